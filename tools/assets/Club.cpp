/*
 * Gives each club its colours, jersey icons and logo. Maglie holds a code-to-colours table; colori
 * resolves a code from that table, then from colour words inside the code, and finally from a hue
 * seeded by the code. ColoriMaglia::kit maps those colours to what a home or away shirt shows, and
 * Maglie::disegna paints the shirt on a 100-unit grid scaled to the icon size. Sigla and LogoClub
 * build the badge: a small plate under 24 px of height, otherwise a shield beside an initials
 * panel. National teams take their flag from Bandiere, and the two special kinds of team get fixed
 * looks; random choices are seeded from names, so the same club draws the same way on every run.
 */
#include "Club.h"
#include "Simboli.h"
#include "Stile.h"
#include "core/SquadreRiservate.h"
#include "platform/gui/Inchiostro.h"

#include <QFile>
#include <QPainterPath>
#include <algorithm>
#include <utility>

namespace corvana::assets {

// When the file cannot be opened, errore names the path; otherwise the text overload parses it.
bool Maglie::carica(const QString& percorso, QString& errore) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) {
        errore = QStringLiteral("cannot read %1").arg(percorso);
        return false;
    }
    return carica(f.readAll(), errore);
}

// Each line reads CODE body trim [extra]. Entries are added to those already held, and a repeated
// code keeps the last line. The first bad line stops loading with its 1-based number, keeping the
// earlier lines.
bool Maglie::carica(const QByteArray& testo, QString& errore) {
    const QStringList righe = QString::fromUtf8(testo).split(u'\n');
    for (int n = 0; n < righe.size(); ++n) {
        const QString r = righe[n].trimmed();  // colours hold '#': comments only start a line
        if (r.isEmpty() || r.startsWith(u'#')) continue;
        const QStringList t = r.simplified().split(u' ');
        ColoriMaglia c;
        // The body and trim are parsed inside the condition, in order; a bad body skips the trim,
        // and either failure rejects the line.
        if (t.size() < 3 || !(c.corpo = ColoreDa(t[1])).isValid() || !(c.finitura = ColoreDa(t[2])).isValid()) {
            errore = QStringLiteral("jerseys, line %1: expected CODE body trim").arg(n + 1);
            return false;
        }
        // An extra colour that is absent or unreadable stays invalid, and disegna then draws no
        // stripe for it.
        c.extra = t.size() > 3 ? ColoreDa(t[3]) : QColor();
        tabella_.insert(t[0].toUpper(), c);
    }
    return true;
}

// *conosciuto starts true and is cleared only in the seeded-hue fallback, so the word match counts
// as known.
ColoriMaglia Maglie::colori(const QString& codice, bool* conosciuto) const {
    const QString k = codice.toUpper();
    if (conosciuto) *conosciuto = true;
    if (tabella_.contains(k)) return tabella_.value(k);
    // Colour words inside the code, in the order they appear.
    static const QList<QPair<QString, QColor>> parole = {
        {"BIANC", QColor(0xF3, 0xEF, 0xE6)},  {"NER", QColor(0x1C, 0x1F, 0x24)},      {"ROSS", QColor(0xB8, 0x32, 0x2A)},
        {"AZZURR", QColor(0x1F, 0x6F, 0xB8)}, {"BLU", QColor(0x1F, 0x3A, 0x8A)},      {"VERD", QColor(0x1E, 0x7A, 0x45)},
        {"GIALL", QColor(0xF2, 0xCD, 0x3C)},  {"GRANAT", QColor(0x6E, 0x1E, 0x2B)},   {"VIOL", QColor(0x55, 0x30, 0x7E)},
        {"ARANC", QColor(0xC8, 0x54, 0x18)},  {"BORDEAUX", QColor(0x5E, 0x1A, 0x33)}, {"CELEST", QColor(0x3C, 0x8D, 0xC8)},
        {"GRIGI", QColor(0x4E, 0x58, 0x64)},  {"ORO", QColor(0xD9, 0xA9, 0x30)},
    };
    // Each colour word adds the position of its first occurrence; sorting by position makes the
    // first word in the code the body. For example "BIANCONERI" finds BIANC at 0 and NER at 6,
    // giving a whitish body with a black trim.
    QList<QPair<int, QColor>> trovati;
    for (const auto& [parola, colore] : parole) {
        int i = k.indexOf(parola);
        if (i >= 0 && !(parola == u"BLU" && k.indexOf(QStringLiteral("AZZURR")) >= 0 && k.indexOf(QStringLiteral("BLU")) < 0))
            trovati.append({i, colore});
    }
    std::sort(trovati.begin(), trovati.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ColoriMaglia c;
    if (trovati.isEmpty()) {
        if (conosciuto) *conosciuto = false;
        // With no colour word, the hue comes from a generator seeded by the code (saturation 150,
        // value 120), so an unknown club keeps the same colour across runs.
        Generatore g(Seme(k));
        c.corpo = QColor::fromHsv(g.intero(0, 359), 150, 120);
        c.finitura = tavolozza::Carta;
        return c;
    }
    c.corpo = trovati[0].second;
    // one colour: its trim the ink that reads on it
    c.finitura = trovati.size() > 1 ? trovati[1].second : InchiostroSu(c.corpo);
    return c;
}

namespace {

// White digits read on `c` (a contrast of 3 at least).
bool ReggeCifreBianche(const QColor& c) { return RapportoDiContrasto(Qt::white, c) >= 3.0; }

// A body as white as the away kit's.
bool Bianca(const QColor& c) { return c.hsvSaturationF() < 0.2 && c.valueF() > 0.8; }

}  // namespace

// scuro is the first of body, then trim, whose contrast with white reaches 3; if neither does, it
// is the ink colour. Home kits never set numero; an away kit sets it to scuro unless the code's
// numbers are painted dark.
ColoriMaglia::Kit ColoriMaglia::kit(bool casa, bool numeriScuri) const {
    // The club's colour that holds white digits: the body's, else the trim's.
    const QColor scuro = ReggeCifreBianche(corpo) ? corpo : ReggeCifreBianche(finitura) ? finitura : tavolozza::Inchiostro;
    Kit k;
    if (casa) {
        // a white club plays at home in its other colour, white on the
        // panels; the chest plain, the court's number written on it in the
        // ink that reads best there
        const bool bianca = Bianca(corpo);
        // A body counts as white when its saturation is below 0.2 and its value above 0.8. Such a
        // club swaps roles at home, wearing scuro with its white as panels, so its home kit never
        // looks like an away kit.
        k.corpo = bianca ? scuro : corpo;
        k.pannelli = bianca ? corpo : finitura;
    } else {
        k.corpo = tavolozza::Carta;
        k.pannelli = scuro;
        if (!numeriScuri) k.numero = scuro;
    }
    return k;
}

bool NumeriScuri(const QString& codice) { return codice.compare(QLatin1String("GIALLA"), Qt::CaseInsensitive) == 0; }

// Everything is drawn on a 100 x 100 grid scaled to lato. The outline is filled first, then
// panels, the extra stripe and the number plate, clipped to the shirt. The trims come last,
// unclipped and over everything.
QImage Maglie::disegna(const QString& codice, bool casa, int lato) const {
    const ColoriMaglia c = colori(codice);
    const ColoriMaglia::Kit k = c.kit(casa, NumeriScuri(codice));
    QImage img(QSize(lato, lato), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Prepara(p);
    p.scale(lato / 100.0, lato / 100.0);
    // A sleeveless basketball shirt.
    QPainterPath maglia;
    maglia.moveTo(26, 4);
    maglia.lineTo(38, 4);
    maglia.cubicTo(40, 18, 60, 18, 62, 4);
    maglia.lineTo(74, 4);
    maglia.cubicTo(74, 22, 80, 30, 88, 34);
    maglia.lineTo(88, 96);
    maglia.lineTo(12, 96);
    maglia.lineTo(12, 34);
    maglia.cubicTo(20, 30, 26, 22, 26, 4);
    maglia.closeSubpath();
    // the edge stands out on the light wood and on the dark desk alike: on
    // a light body a dark grey, on a dark one a lighter tint of it, as an
    // ink is chosen, whichever of the two stands out more from the body
    p.setPen(QPen(InchiostroLeggibile(k.corpo, Mescola(k.corpo, tavolozza::Carta, 0.45), tavolozza::Grigio.darker(150)), 2.5));
    p.setBrush(k.corpo);
    p.drawPath(maglia);
    p.save();
    p.setClipPath(maglia);
    p.setPen(Qt::NoPen);
    p.setBrush(k.pannelli);
    if (casa) {  // home: side panels in the light colour
        p.drawRect(QRectF(12, 34, 8, 62));
        p.drawRect(QRectF(80, 34, 8, 62));
        p.drawRect(QRectF(12, 90, 76, 6));
    } else {  // away: white, with side panels and a hem in the club's colour
        p.drawRect(QRectF(12, 32, 6, 64));
        p.drawRect(QRectF(82, 32, 6, 64));
        p.drawRect(QRectF(12, 91, 76, 5));
    }
    // The extra stripe crosses the body at height 60 to 65 on both home and away kits.
    if (c.extra.isValid()) {
        p.setBrush(c.extra);
        p.drawRect(QRectF(12, 60, 76, 5));
    }
    if (k.numero.isValid()) {  // a dark panel under the white number
        p.setBrush(k.numero);
        p.drawRoundedRect(QRectF(30, 34, 40, 42), 6, 6);
    }
    p.restore();
    // Neck and armhole trims.
    QPen bordo(k.pannelli, 5);
    bordo.setCapStyle(Qt::FlatCap);
    p.setPen(bordo);
    p.setBrush(Qt::NoBrush);
    QPainterPath collo;
    collo.moveTo(38, 5);
    collo.cubicTo(40, 18, 60, 18, 62, 5);
    p.drawPath(collo);
    QPainterPath giro1, giro2;
    giro1.moveTo(26, 5);
    giro1.cubicTo(26, 22, 20, 30, 13, 34);
    giro2.moveTo(74, 5);
    giro2.cubicTo(74, 22, 80, 30, 87, 34);
    p.drawPath(giro1);
    p.drawPath(giro2);
    return img;
}

// Words of two characters or fewer are skipped only when there are several words. Each kept word
// gives its first character, upper-cased, if it is a letter or digit, and the loop stops at three.
// "Aquile Rosse di Roma" gives "ARR".
QString Sigla(const QString& squadra) {
    const QStringList parole = squadra.simplified().split(u' ', Qt::SkipEmptyParts);
    QString s;
    for (const QString& w : parole) {
        if (w.size() <= 2 && parole.size() > 1) continue;  // "di", "la"
        if (w.at(0).isLetterOrNumber()) s += w.at(0).toUpper();
        if (s.size() == 3) break;
    }
    // Fewer than two initials fall back to the first three characters of the first word, so
    // "Virtus" gives "VIR"; an empty name gives "?".
    if (s.size() < 2 && !parole.isEmpty()) s = parole.first().left(3).toUpper();
    return s.isEmpty() ? QStringLiteral("?") : s;
}

QImage LogoClub(const DatiClub& club, const ColoriMaglia& colori, const Bandiere& bandiere, QSize s) {
    QImage img(s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    Prepara(p);
    const double W = s.width(), H = s.height();
    // Below 24 px of height the small plate replaces the shield. piccolo is therefore always false
    // in the code after that branch.
    const bool piccolo = H < 24;
    const bool nazionale = Nazionale(club.id);
    const bool pseudo = SquadraFittizia(club.id);
    const QColor c1 = colori.corpo, c2 = colori.finitura;
    // A national team's plate is its flag clipped to the rounded shape with a gold edge. Other
    // clubs get a plate in the body colour with a trim-coloured wedge on the left and two letters
    // on the right 70%.
    if (piccolo) {  // the small form: a plate with the colours and two letters
        const QRectF r(0.5, 0.5, W - 1, H - 1);
        QPainterPath piastra;
        piastra.addRoundedRect(r, H * 0.25, H * 0.25);
        if (nazionale) {
            p.save();
            p.setClipPath(piastra);
            bandiere.dipingi(p, club.stato, r);
            p.restore();
            p.setPen(QPen(tavolozza::Oro, 1));
            p.setBrush(Qt::NoBrush);
            p.drawPath(piastra);
            return img;
        }
        // Special teams ignore the club colours: All-Star teams use blue, other special teams
        // grey, and both take a light wedge and fixed letters.
        const QColor fondo = pseudo ? (SquadraAllStar(club.id) ? tavolozza::Blu : tavolozza::Grigio) : c1;
        p.setPen(QPen(fondo.darker(160), 1));
        p.setBrush(fondo);
        p.drawPath(piastra);
        p.save();
        p.setClipPath(piastra);
        p.setPen(Qt::NoPen);
        p.setBrush(pseudo ? tavolozza::Carta : c2);
        p.drawPolygon(QPolygonF({{0, 0}, {W * 0.22, 0}, {W * 0.34, H}, {0, H}}));
        p.restore();
        const QString due = pseudo ? (SquadraAllStar(club.id) ? QStringLiteral("AS") : QStringLiteral("SV")) : Sigla(club.squadra).left(2);
        TestoAdattato(p, QRectF(W * 0.3, 0, W * 0.7, H), due, InchiostroSu(fondo), H * 0.62, Qt::AlignCenter, true);
        return img;
    }
    // The emblem: a shield left of the initials.
    const double e = H;  // emblem box is square
    const QRectF em(1, 0.5, e - 2, H - 1);
    QPainterPath scudo;
    scudo.moveTo(em.left(), em.top());
    scudo.lineTo(em.right(), em.top());
    scudo.lineTo(em.right(), em.top() + em.height() * 0.55);
    scudo.quadTo(em.right(), em.bottom() - em.height() * 0.1, em.center().x(), em.bottom());
    scudo.quadTo(em.left(), em.bottom() - em.height() * 0.1, em.left(), em.top() + em.height() * 0.55);
    scudo.closeSubpath();
    // The generator is seeded by name, city and id. Only the ordinary club branch draws from it,
    // to pick the shield's pattern.
    Generatore g(Seme(club.squadra + club.citta) ^ uint32_t(club.id));
    if (nazionale) {
        p.save();
        p.setClipPath(scudo);
        // The flag rect is widened by 30% of the emblem's width on each side, so the shield shows
        // the flag's middle rather than a squeezed whole.
        bandiere.dipingi(p, club.stato, em.adjusted(-em.width() * 0.3, 0, em.width() * 0.3, 0));
        p.restore();
        p.setPen(QPen(tavolozza::Oro, piccolo ? 1 : 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(scudo);
    } else if (pseudo) {
        p.setPen(QPen(tavolozza::Bordo, 1));
        p.setBrush(SquadraAllStar(club.id) ? tavolozza::Blu : tavolozza::Grigio);
        p.drawPath(scudo);
        DisegnaSimbolo(p, SquadraAllStar(club.id) ? QStringLiteral("stella") : QStringLiteral("persona"),
                       em.adjusted(e * 0.2, e * 0.15, -e * 0.2, -e * 0.25), tavolozza::Carta);
    } else {
        p.setPen(QPen(c1.darker(160), piccolo ? 0.8 : 1.2));
        p.setBrush(c1);
        p.drawPath(scudo);
        p.save();
        p.setClipPath(scudo);
        p.setPen(Qt::NoPen);
        p.setBrush(c2);
        // Values 0 to 2 give halves, a band or a sash; any other value gives three vertical
        // stripes at 0.14, 0.43 and 0.72 of the width, each 0.14 wide.
        switch (g.intero(0, 3)) {
        case 0:
            p.drawRect(QRectF(em.center().x(), em.top(), em.width(), em.height()));
            break;  // halves
        case 1:
            p.drawRect(QRectF(em.left(), em.top() + em.height() * 0.38, em.width(), em.height() * 0.2));
            break;  // band
        case 2:
            p.drawPolygon(QPolygonF({em.topLeft(),
                                     {em.left() + em.width() * 0.35, em.top()},
                                     em.bottomRight(),
                                     {em.right() - em.width() * 0.35, em.bottom()}}));
            break;  // sash
        default:
            for (int i = 0; i < 3; ++i)
                p.drawRect(QRectF(em.left() + em.width() * (0.14 + i * 0.29), em.top(), em.width() * 0.14, em.height()));
        }
        p.restore();
        const double d = e * 0.42;
        // A ball of 0.42 of the emblem's side sits over the pattern in the upper middle of the
        // shield.
        Pallone(p, QRectF(em.center().x() - d / 2, em.top() + em.height() * 0.22, d, d), tavolozza::Arancio, tavolozza::Inchiostro);
    }
    // The initials (or the nation code) beside the emblem.
    const QString testo = nazionale
                              ? club.stato.toUpper()
                              : (pseudo ? (SquadraAllStar(club.id) ? QStringLiteral("ALL") : QStringLiteral("SV")) : Sigla(club.squadra));
    const QRectF area(e + 1, 0, W - e - 2, H);
    QColor fondo = nazionale ? tavolozza::Pannello : c1;
    // The panel behind the initials is inset by 14% of the height top and bottom; a national
    // team's panel uses the panel colour rather than a club colour.
    Piastra(p, area.adjusted(0, H * 0.14, 0, -H * 0.14), fondo, fondo.darker(150), H * 0.15);
    const QColor inchiostro = InchiostroSu(fondo);
    TestoAdattato(p, area.adjusted(1, H * 0.14, -1, -H * 0.14), testo, inchiostro, H * 0.55, Qt::AlignCenter, true);
    // A trim-coloured underline is added only for ordinary clubs.
    if (!piccolo && !nazionale && !pseudo) p.fillRect(QRectF(area.left() + 3, H * 0.86 - 2, area.width() - 6, 2), c2);
    return img;
}

}  // namespace corvana::assets
