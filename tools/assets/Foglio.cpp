// The contact sheet: one picture with a sample of every family.
#include "Generatore.h"
#include "Stile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace corvana::assets {

namespace {

// One labelled group of samples on the sheet; `file` entries are paths joined straight onto the
// installation folder, and any sample whose larger side exceeds `massimo` is shrunk to fit a
// `massimo` square.
struct Famiglia {
    QString titolo;
    QStringList file;  // relative paths under the installation folder (on disk names)
    int massimo;       // largest side a sample is shown at
};

// Takes up to `quanti` files spread evenly through the folder's name-sorted listing by stepping
// `size / quanti`; e.g. 40 files and quanti 12 give step 3 and indices 0, 3, …, 33. With fewer
// files than `quanti` the step is 1 and all are taken, and a missing folder yields an empty list.
// `radice` is joined by plain concatenation, so it must already end with a separator.
QStringList Primi(const QString& radice, const QString& cartella, const QStringList& filtri, int quanti) {
    QDir d(radice + cartella);
    QStringList l = d.entryList(filtri, QDir::Files, QDir::Name);
    QStringList out;
    const int passo = std::max<int>(1, int(l.size()) / std::max(1, quanti));
    for (int i = 0; i < l.size() && out.size() < quanti; i += passo) out << cartella + u'/' + l[i];
    return out;
}

// A half court with an action's ball path and the players at the shot.
QImage DiagrammaAzione(const QString& percorso) {
    // The picture size is fixed; a file that cannot be opened gives the bare background. `punto`
    // reads a pair as [row, column] at 10 px per unit, offset by (10, 20), so [3, 7.5] lands at
    // (85, 50) and the 15 by 14 unit court fills 150 by 140 px.
    QImage img(QSize(170, 180), QImage::Format_RGB32);
    img.fill(tavolozza::Notte);
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return img;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    const QJsonArray frames = o.value(QStringLiteral("frames")).toArray();
    QPainter p(&img);
    Prepara(p);
    auto punto = [](const QJsonArray& a) { return QPointF(10 + a[1].toDouble() * 10, 20 + a[0].toDouble() * 10); };
    p.fillRect(QRectF(10, 20, 150, 140), tavolozza::Parquet.darker(130));
    p.setPen(QPen(tavolozza::Carta, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(10, 20, 150, 140));
    // The lane runs from 5.05 to 9.95 units across and 5.8 units down from the baseline.
    p.drawRect(QRectF(10 + 5.05 * 10, 20, 4.9 * 10, 5.8 * 10));
    // An arc of radius 6.75 units centred on the hoop at (85, 32); Qt angles are in sixteenths of
    // a degree, so starting at 180° and sweeping 180° draws the half that bulges away from the
    // baseline.
    p.drawArc(QRectF(10 + 7.5 * 10 - 67.5, 20 + 12 - 67.5, 135, 135), 180 * 16, 180 * 16);
    p.setPen(QPen(tavolozza::Arancio, 2));
    p.drawEllipse(QPointF(10 + 75, 20 + 12), 2.5, 2.5);
    QPolygonF via;
    // The ball path joins each frame's "palla" position in frame order.
    for (const auto& fr : frames) via << punto(fr.toObject().value(QStringLiteral("palla")).toArray());
    p.setPen(QPen(tavolozza::Arancio, 1.5, Qt::DashLine));
    p.drawPolyline(via);
    // Player positions come from the middle frame, e.g. index 4 of 9 frames; with no frames the
    // empty object draws no players.
    const QJsonObject meta = frames.isEmpty() ? QJsonObject() : frames[frames.size() / 2].toObject();
    // Attackers are filled in blue, defenders in the paper colour, both as 3.5 px dots.
    for (const auto& [chiave, colore] :
         {std::pair{QStringLiteral("attacco"), tavolozza::Blu}, std::pair{QStringLiteral("difesa"), tavolozza::Carta}}) {
        p.setPen(Qt::NoPen);
        p.setBrush(colore);
        for (const auto& g : meta.value(chiave).toArray()) p.drawEllipse(punto(g.toArray()), 3.5, 3.5);
    }
    p.setPen(tavolozza::Carta);
    p.setFont(Carattere(corpo::Piccolo));
    p.drawText(QRectF(0, 0, 170, 18), Qt::AlignCenter, o.value(QStringLiteral("nome")).toString());
    p.drawText(QRectF(0, 162, 170, 18), Qt::AlignCenter,
               QStringLiteral("%1, %2 fotogrammi").arg(o.value(QStringLiteral("esito")).toString()).arg(frames.size()));
    return img;
}

// The waveform of a crowd sound.
QImage Onda(const QString& percorso) {
    // The file is read as a 44-byte header followed by little-endian 16-bit samples, so fewer than
    // 46 bytes (no whole sample) leaves the strip blank and `n` is the sample count.
    QImage img(QSize(260, 44), QImage::Format_RGB32);
    img.fill(tavolozza::Notte);
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return img;
    const QByteArray b = f.readAll();
    if (b.size() < 46) return img;
    const qsizetype n = (b.size() - 44) / 2;
    QPainter p(&img);
    p.setPen(tavolozza::ArancioChiaro);
    // Each of the 260 columns covers its share of the samples, reading every 7th one for its
    // minimum and maximum. Both start at 0, so each stroke reaches the centre line at y 22. Full
    // scale 32768 maps to 20 px, so 16384 reaches y 12.
    for (int x = 0; x < 260; ++x) {
        int lo = 0, hi = 0;
        for (qsizetype i = n * x / 260; i < n * (x + 1) / 260; i += 7) {
            const int v = qFromLittleEndian<qint16>(b.constData() + 44 + 2 * i);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        p.drawLine(x, 22 - hi * 20 / 32768, x, 22 - lo * 20 / 32768);
    }
    p.setPen(tavolozza::Carta);
    p.setFont(Carattere(corpo::Piccolo));
    // The duration reads `n` at 22050 samples a second, e.g. 44100 samples show "2.0 s".
    p.drawText(QPointF(4, 12), QStringLiteral("%1  %2 s").arg(percorso.section(u'/', -1)).arg(n / 22050.0, 0, 'f', 1));
    return img;
}

}  // namespace

// The sheet stacks the families top to bottom at a fixed width of 1400 px, wrapping samples into
// rows. Action diagrams and sound waves are drawn in memory and shown with the last family.
QImage FoglioProvini(const QString& radice) {
    const QString B = QStringLiteral("Graphics/Button/");
    std::vector<Famiglia> famiglie = {
        {QStringLiteral("Schermate iniziali"),
         {QStringLiteral("Graphics/Form/Splash.png"), QStringLiteral("Graphics/Form/Sfondo.png"), QStringLiteral("Graphics/Form/Menu.png"),
          QStringLiteral("Graphics/Form/Modalita.png"), QStringLiteral("Graphics/Form/Crediti.png"),
          QStringLiteral("Graphics/Form/MsgBox.png")},
         200},
        {QStringLiteral("Menu: normale e _over"),
         {B + "Nuova.png", B + "Nuova_over.png", B + "Carica.png", B + "Carica_over.png", B + "Esci.png", B + "Esci_Over.png",
          B + "continua_big.png", B + "continua_big_over.png", B + "Indietro.png"},
         240},
        {QStringLiteral("Pulsanti: normale, _giu, _over"),
         {B + "ok.png",
          B + "ok_giu.png",
          B + "Si.png",
          B + "Si_giu.png",
          B + "Conferma.png",
          B + "Conferma_Giu.png",
          B + "A.png",
          B + "A_giu.png",
          B + "Euro.png",
          B + "Euro_giu.png",
          B + "GirA.png",
          B + "GirA_giu.png",
          B + "Princ_calen_norm.png",
          B + "Princ_calen_over.png",
          B + "Princ_news!_norm.png",
          B + "Rosa_Over.png",
          B + "Mercato_Over.png",
          B + "giro_a.png",
          B + "giro_a_over.png",
          B + "Check_True.png",
          B + "Option_True.png",
          B + "Sx_giu.png",
          B + "Scroll_verde_alto.png",
          B + "prep_live.png",
          B + "Gara_Rosso.png",
          B + "Best_3.png"},
         80},
        {QStringLiteral("Form, MsgBox, TipoNews"), {}, 48},
        {QStringLiteral("Competizioni: loghi, _mini, trofei, classifiche"), {}, 50},
        {QStringLiteral("Loghi dei club (grande e piccolo)"), {}, 60},
        {QStringLiteral("Maglie (trasferta, casa)"), {}, 32},
        {QStringLiteral("Bandiere (16 e 48)"), {}, 48},
        {QStringLiteral("Ritratti bi, bl, br, ca, ne"), {}, 75},
        {QStringLiteral("Arene e ruota del sorteggio"), {}, 160},
        {QStringLiteral("Azioni (percorso della palla) e suoni della folla"), {}, 260},
    };
    // Families are reached by position in the list above, so reordering or inserting a family
    // means updating these indices.
    auto& varie = famiglie[3].file;
    varie << QStringLiteral("Graphics/Form/Forza100.png") << QStringLiteral("Graphics/Form/Forza50.png")
          << Primi(
                 radice, QStringLiteral("Graphics/Form"),
                 {QStringLiteral("Dig_Q*.png"), QStringLiteral("mor_*.png"), QStringLiteral("Staff_*.png"), QStringLiteral("Stella_*.png")},
                 12)
          << Primi(radice, QStringLiteral("Graphics/MsgBox"), {QStringLiteral("*.png")}, 16)
          << Primi(radice, QStringLiteral("Graphics/TipoNews"), {QStringLiteral("*.png")}, 12);
    famiglie[4].file << Primi(radice, QStringLiteral("Graphics/Competizioni"), {QStringLiteral("Comp_*.png")}, 16)
                     << Primi(radice, QStringLiteral("Graphics/Competizioni"),
                              {QStringLiteral("Blank_*.png"), QStringLiteral("Classifica_*.png")}, 15);
    famiglie[5].file << Primi(radice, QStringLiteral("Graphics/Loghi"), {QStringLiteral("*.png")}, 14)
                     << Primi(radice, QStringLiteral("Graphics/Loghi/Small"), {QStringLiteral("*.png")}, 10);
    famiglie[6].file << Primi(radice, QStringLiteral("Graphics/JERSEY"), {QStringLiteral("*.png")}, 28);
    famiglie[7].file << Primi(radice, QStringLiteral("Graphics/Flags"), {QStringLiteral("*.png")}, 20)
                     << Primi(radice, QStringLiteral("Graphics/Flags_Big"), {QStringLiteral("*.png")}, 16);
    for (const QString& c : {QStringLiteral("bi"), QStringLiteral("bl"), QStringLiteral("br"), QStringLiteral("ca"), QStringLiteral("ne")})
        famiglie[8].file << Primi(radice, QStringLiteral("Graphics/Portrait/") + c, {QStringLiteral("*.jpg")}, 4);
    famiglie[9].file << QStringLiteral("Graphics/Arena/Arena_005.png") << QStringLiteral("Graphics/Arena/Arena_050.png")
                     << QStringLiteral("Graphics/Arena/Arena_100.png") << QStringLiteral("Graphics/Form/sorte_01.png")
                     << QStringLiteral("Graphics/Form/sorte_03.png") << QStringLiteral("Graphics/Form/TabPlayoff.png");

    // Families that are not pictures are shown as drawings of their content.
    std::vector<QImage> disegnati;
    for (const QString& a :
         {QStringLiteral("S3_Ap"), QStringLiteral("Contropiede_S2"), QStringLiteral("S2_PallaPersa"), QStringLiteral("TLT_Tabella")})
        disegnati.push_back(DiagrammaAzione(radice + QStringLiteral("Graphics/Azioni/") + a + QStringLiteral(".json")));
    // Sound files are numbered with two zero-padded digits, "01" to "06".
    for (int n = 1; n <= 6; ++n) disegnati.push_back(Onda(radice + QStringLiteral("Sound/%1.vr3").arg(n, 2, 10, QChar(u'0'))));

    const int larghezza = 1400;
    // First pass lays out, second draws.
    QImage foglio;
    // Pass 0 never begins its painter and only accumulates `y` to size the sheet. Pass 1 repeats
    // the same layout while drawing, so any change to spacing must stay identical in both branches
    // or samples fall off the image.
    for (int passata = 0; passata < 2; ++passata) {
        QPainter p;
        if (passata == 1) {
            p.begin(&foglio);
            Prepara(p);
        }
        int y = 12;
        for (const Famiglia& f : famiglie) {
            if (passata == 1) {
                p.setPen(tavolozza::ArancioChiaro);
                p.setFont(Carattere(corpo::Medio));
                p.drawText(QPointF(12, y + 14), f.titolo);
            }
            y += 22;
            int x = 12, riga = 0;
            // The last family is found by address, and it alone gets "#i" markers that point into
            // `disegnati`.
            const bool ultima = &f == &famiglie.back();
            QStringList voci = f.file;
            if (ultima)
                for (size_t i = 0; i < disegnati.size(); ++i) voci << QStringLiteral("#%1").arg(i);
            for (const QString& rel : voci) {
                // "#i" entries take the drawn image at index i and the rest load from disk; files
                // that are missing or unreadable give a null image and take no space.
                QImage img = rel.startsWith(u'#') ? disegnati[size_t(rel.mid(1).toInt())] : QImage(radice + rel);
                if (img.isNull()) continue;
                QSize s = img.size();
                // Scaling keeps the aspect ratio, e.g. 400 by 200 with a cap of 80 becomes 80 by
                // 40; smaller samples stay at their own size.
                if (std::max(s.width(), s.height()) > f.massimo) s.scale(f.massimo, f.massimo, Qt::KeepAspectRatio);
                // A sample that would cross the 12 px right margin starts a new row below the
                // tallest sample of the current one, kept in `riga`.
                if (x + s.width() > larghezza - 12) {
                    x = 12;
                    y += riga + 8;
                    riga = 0;
                }
                if (passata == 1) {
                    // A lighter panel 1 px larger on each side frames every sample.
                    p.fillRect(QRect(x - 1, y - 1, s.width() + 2, s.height() + 2), tavolozza::Pannello.lighter(110));
                    p.drawImage(QRect(QPoint(x, y), s), img);
                }
                x += s.width() + 8;
                riga = std::max(riga, s.height());
            }
            y += riga + 14;
        }
        if (passata == 0) {
            // The final `y` of the layout pass plus an 8 px bottom margin sets the sheet height
            // before anything is drawn.
            foglio = QImage(QSize(larghezza, y + 8), QImage::Format_RGB32);
            foglio.fill(tavolozza::Notte.darker(120));
        }
    }
    return foglio;
}

}  // namespace corvana::assets
