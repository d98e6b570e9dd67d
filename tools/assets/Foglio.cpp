// The contact sheet: one picture with a sample of every family.
#include "Generatore.h"
#include "Stile.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>

namespace corvana::assets {

using namespace tavolozza;

namespace {

struct Famiglia {
    QString titolo;
    QStringList file;  // relative paths under the installation folder (on disk names)
    int massimo;       // largest side a sample is shown at
};

QStringList Primi(const QString& radice, const QString& cartella, const QStringList& filtri, int quanti) {
    QDir d(radice + cartella);
    QStringList l = d.entryList(filtri, QDir::Files, QDir::Name);
    QStringList out;
    const int passo = std::max<int>(1, int(l.size()) / std::max(1, quanti));
    for (int i = 0; i < l.size() && out.size() < quanti; i += passo) out << cartella + u'/' + l[i];
    return out;
}

}  // namespace

QImage FoglioProvini(const QString& radice) {
    const QString B = QStringLiteral("Graphics/Button/");
    std::vector<Famiglia> famiglie = {
        {QStringLiteral("Schermate iniziali"),
         {QStringLiteral("Graphics/Form/Splash.png"), QStringLiteral("Graphics/Form/Sfondo.png"), QStringLiteral("Graphics/Form/Menu.png"),
          QStringLiteral("Graphics/Form/Modalita.png"), QStringLiteral("Graphics/Form/Crediti.png"), QStringLiteral("Graphics/Form/MsgBox.png")},
         200},
        {QStringLiteral("Menu: normale e _over"),
         {B + "Nuova.png", B + "Nuova_over.png", B + "Carica.png", B + "Carica_over.png", B + "Esci.png", B + "Esci_Over.png",
          B + "continua_big.png", B + "continua_big_over.png", B + "Indietro.png"},
         240},
        {QStringLiteral("Pulsanti: normale, _giu, _over"),
         {B + "ok.png", B + "ok_giu.png", B + "Si.png", B + "Si_giu.png", B + "Conferma.png", B + "Conferma_Giu.png",
          B + "A.png", B + "A_giu.png", B + "Euro.png", B + "Euro_giu.png", B + "GirA.png", B + "GirA_giu.png",
          B + "Princ_calen_norm.png", B + "Princ_calen_over.png", B + "Princ_news!_norm.png", B + "Rosa_Over.png",
          B + "Mercato_Over.png", B + "giro_a.png", B + "giro_a_over.png", B + "Check_True.png", B + "Option_True.png",
          B + "Sx_giu.png", B + "Scroll_verde_alto.png", B + "prep_live.png", B + "Gara_Rosso.png", B + "Best_3.png"},
         80},
        {QStringLiteral("Form, MsgBox, TipoNews"), {}, 48},
        {QStringLiteral("Competizioni: loghi, _mini, trofei, classifiche"), {}, 50},
        {QStringLiteral("Loghi dei club (grande e piccolo)"), {}, 60},
        {QStringLiteral("Maglie (trasferta, casa)"), {}, 32},
        {QStringLiteral("Bandiere (16 e 48)"), {}, 48},
        {QStringLiteral("Ritratti bi, bl, br, ca, ne"), {}, 75},
        {QStringLiteral("Arene e ruota del sorteggio"), {}, 160},
    };
    auto& varie = famiglie[3].file;
    varie << QStringLiteral("Graphics/Form/Forza100.png") << QStringLiteral("Graphics/Form/Forza50.png")
          << Primi(radice, QStringLiteral("Graphics/Form"), {QStringLiteral("Dig_Q*.png"), QStringLiteral("mor_*.png"), QStringLiteral("Staff_*.png"), QStringLiteral("Stella_*.png")}, 12)
          << Primi(radice, QStringLiteral("Graphics/MsgBox"), {QStringLiteral("*.png")}, 16)
          << Primi(radice, QStringLiteral("Graphics/TipoNews"), {QStringLiteral("*.png")}, 12);
    famiglie[4].file << Primi(radice, QStringLiteral("Graphics/Competizioni"), {QStringLiteral("Comp_*.png")}, 16)
                     << Primi(radice, QStringLiteral("Graphics/Competizioni"), {QStringLiteral("Blank_*.png"), QStringLiteral("Classifica_*.png")}, 15);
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

    const int larghezza = 1400;
    // First pass lays out, second draws.
    QImage foglio;
    for (int passata = 0; passata < 2; ++passata) {
        QPainter p;
        if (passata == 1) {
            p.begin(&foglio);
            Prepara(p);
        }
        int y = 12;
        for (const Famiglia& f : famiglie) {
            if (passata == 1) {
                p.setPen(ArancioChiaro);
                p.setFont(Carattere(corpo::Medio));
                p.drawText(QPointF(12, y + 14), f.titolo);
            }
            y += 22;
            int x = 12, riga = 0;
            for (const QString& rel : f.file) {
                QImage img(radice + rel);
                if (img.isNull()) continue;
                QSize s = img.size();
                if (std::max(s.width(), s.height()) > f.massimo) s.scale(f.massimo, f.massimo, Qt::KeepAspectRatio);
                if (x + s.width() > larghezza - 12) {
                    x = 12;
                    y += riga + 8;
                    riga = 0;
                }
                if (passata == 1) {
                    p.fillRect(QRect(x - 1, y - 1, s.width() + 2, s.height() + 2), Pannello.lighter(110));
                    p.drawImage(QRect(QPoint(x, y), s), img);
                }
                x += s.width() + 8;
                riga = std::max(riga, s.height());
            }
            y += riga + 14;
        }
        if (passata == 0) {
            foglio = QImage(QSize(larghezza, y + 8), QImage::Format_RGB32);
            foglio.fill(Notte.darker(120));
        }
    }
    return foglio;
}

}  // namespace corvana::assets
