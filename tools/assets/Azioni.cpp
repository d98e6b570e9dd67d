/*
 * Builds, for each play name in NomiAzioni, a compact JSON animation of a basketball action: its
 * outcome, points and caption, plus the court places of five attackers, five defenders and the
 * ball on every frame. DescriviAzione reads everything from the upper-cased name, lays down
 * keyframe paths (Tappa lists) for each player and the ball, and sorts the player paths by frame.
 * It then samples every path once per frame through A, and Coppia rounds each sample into the
 * JSON. A name outside NomiAzioni yields an empty QByteArray.
 */
#include "Azioni.h"
#include "Stile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <cmath>
#include <vector>

namespace corvana::assets {
namespace {

// The basket sits at (BX, BY) with its rim at ALTEZZA_CANESTRO; BY is half the 15 written out as
// the court's width, so the basket is on the court's middle line.
constexpr double BX = 1.2, BY = 7.5, ALTEZZA_CANESTRO = 3.05;
constexpr int FPS = 12;

// A keyframe: frame f, court place x, y and height h. A expects a path's keyframes in ascending f.
struct Tappa {
    int f;
    double x, y, h;
};
using Percorso = std::vector<Tappa>;

// One path sampled at one frame.
struct Punto3 {
    double x, y, h;
};

// Interpolates p at frame f. Before the first keyframe it returns the first one, and after the
// last it returns the last, so p must not be empty. Between keyframes a and b, x and y follow
// smoothstep s while h stays linear in t. For example, with a.f 0, b.f 10 and f 2, t is 0.2 and s
// is 0.104. std::max(1, …) keeps two keyframes on one frame from dividing by zero. With equal
// frames, the earlier keyframe is the one matched.
Punto3 A(const Percorso& p, int f) {
    if (f <= p.front().f) return {p.front().x, p.front().y, p.front().h};
    for (size_t i = 1; i < p.size(); ++i) {
        if (f <= p[i].f) {
            const Tappa& a = p[i - 1];
            const Tappa& b = p[i];
            const double t = double(f - a.f) / std::max(1, b.f - a.f);
            const double s = t * t * (3 - 2 * t);  // eased
            return {a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s, a.h + (b.h - a.h) * t};
        }
    }
    return {p.back().x, p.back().y, p.back().h};
}

// Ball flight from (x0,y0) to the basket as a parabola, frames [f0, f1].
void Tiro(Percorso& palla, int f0, int f1, double x0, double y0, double apice) {
    // Adds one keyframe per frame f0+1 … f1 and none for f0, which already holds the ball at 2.2
    // m. With n of zero or less, nothing is added.
    const int n = f1 - f0;
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n;
        // The height rises linearly from 2.2 to 0.25 above the rim, plus a bump 4·apice·t(1−t)
        // that is largest at t 0.5. For example, with apice 1.1 the midpoint is 2.2 + 0.55 + 1.1 =
        // 3.85 m, and the end is 3.3 m.
        const double h = 2.2 + (ALTEZZA_CANESTRO + 0.25 - 2.2) * t + 4 * apice * t * (1 - t);
        palla.push_back({f0 + i, x0 + (BX - x0) * t, y0 + (BY - y0) * t, h});
    }
}

// esito is one of the four strings below and is compared literally later on, so it chooses the
// ball's path.
struct Descrizione {
    QString esito;  // segnato, sbagliato, palla_persa, fallo
    int punti = 0;
    QString testo;
};

// Rounds to centimetres, so 3.14159 becomes 3.14. Height is added only for the ball.
QJsonArray Coppia(const Punto3& p, bool conAltezza) {
    QJsonArray a{std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
    if (conAltezza) a.append(std::round(p.h * 100) / 100);
    return a;
}

}  // namespace

// The only names DescriviAzione accepts, matched with case.
QStringList NomiAzioni() {
    return {"T2_Schierato",   "T2_Pivot",
            "T2_AP",          "T2_G",
            "T2_AG",          "T2_Esterno",
            "Contropiede_T2", "S2_Schierato",
            "S2_Pivot",       "S2_AP",
            "S2_G",           "S2_AG",
            "S2_Esterno",     "S2_DopoOttoMetri",
            "Contropiede_S2", "Contropiede_S3",
            "S3_Ap",          "S3_Ag",
            "S3_OttoMetri",   "S3_Gu",
            "Contropiede_T3", "T3_Ap",
            "T3_Ag",          "T3_OttoMetri",
            "T3_Gu",          "Contropiede_PP",
            "S2_PallaPersa",  "Contropiede_FalloAtt",
            "PPR_Schierato",  "TLS",
            "TLS_Giro",       "TLT_Ferro",
            "TLT_Tabella",    "TLT_Giro"};
}

// The branch order matters. A name starting with TL is a free throw before anything else: TLS
// scores 1 and TLT misses. Next come turnovers and attacking fouls. Any other name scores if it
// holds S2 or S3, worth 3 when it holds a '3'. So "Contropiede_S3" scores 3, and "T3_Ap" is a
// missed three worth 0.
QByteArray DescriviAzione(const QString& nome) {
    if (!NomiAzioni().contains(nome)) return {};
    const QString n = nome.toUpper();
    Generatore g(Seme(nome));
    const bool contropiede = n.startsWith(QStringLiteral("CONTROPIEDE"));
    const bool libero = n.startsWith(QStringLiteral("TL"));
    Descrizione d;
    if (libero) {
        d.punti = n.startsWith(QStringLiteral("TLS")) ? 1 : 0;
        d.esito = d.punti ? QStringLiteral("segnato") : QStringLiteral("sbagliato");
        d.testo = d.punti ? QStringLiteral("Tiro libero segnato") : QStringLiteral("Tiro libero sbagliato");
    } else if (n.contains(QStringLiteral("PALLAPERSA")) || n.endsWith(QStringLiteral("_PP")) || n.startsWith(QStringLiteral("PPR"))) {
        d.esito = QStringLiteral("palla_persa");
        d.testo = QStringLiteral("Palla persa");
    } else if (n.contains(QStringLiteral("FALLOATT"))) {
        d.esito = QStringLiteral("fallo");
        d.testo = QStringLiteral("Fallo in attacco");
    } else {
        const bool segnato = n.contains(QStringLiteral("S2")) || n.contains(QStringLiteral("S3"));
        d.punti = segnato ? (n.contains(u'3') ? 3 : 2) : 0;
        d.esito = segnato ? QStringLiteral("segnato") : QStringLiteral("sbagliato");
        d.testo = QStringLiteral("Tiro da %1 %2")
                      .arg(n.contains(u'3') ? QStringLiteral("tre") : QStringLiteral("due"),
                           segnato ? QStringLiteral("segnato") : QStringLiteral("sbagliato"));
    }

    // Where the shot comes from.
    QPointF tiro(6.0, 7.5);
    // A '3' in the name picks the three-point spots. A name matching no branch keeps (6.0, 7.5).
    const bool daTre = n.contains(u'3');
    if (daTre) {
        if (n.endsWith(QStringLiteral("_AP"))) tiro = {3.2, 13.7};
        else if (n.endsWith(QStringLiteral("_AG"))) tiro = {1.0, 0.9};
        else if (n.contains(QStringLiteral("OTTOMETRI"))) tiro = {8.8, 7.5};
        else if (n.endsWith(QStringLiteral("_GU"))) tiro = {7.6, 4.2};
    } else if (n.contains(QStringLiteral("PIVOT"))) tiro = {2.3, 8.6};
    else if (n.endsWith(QStringLiteral("_AP"))) tiro = {4.2, 11.8};
    else if (n.endsWith(QStringLiteral("_AG"))) tiro = {3.0, 4.0};
    else if (n.endsWith(QStringLiteral("_G"))) tiro = {5.6, 6.2};
    else if (n.contains(QStringLiteral("ESTERNO"))) tiro = {5.2, 10.8};
    else if (n.contains(QStringLiteral("DOPOOTTO"))) tiro = {4.5, 7.0};
    else if (n.contains(QStringLiteral("SCHIERATO"))) tiro = {4.8, 5.0};
    // Fast breaks and free throws override the spot picked above. "Contropiede_T3" ends in '3' and
    // shoots from (7.8, 9.5).
    if (contropiede) tiro = n.endsWith(u'3') ? QPointF(7.8, 9.5) : QPointF(2.0, 7.0);
    if (libero) tiro = {5.8, 7.5};

    // Starting places: the set offence, or everyone running from midcourt.
    std::vector<QPointF> att = {{8.6, 7.5}, {6.4, 2.2}, {6.4, 12.8}, {3.2, 3.6}, {2.6, 10.6}};
    if (contropiede) att = {{13.5, 6.5}, {13.8, 2.5}, {13.8, 12.5}, {14.0, 5.0}, {14.0, 10.0}};
    if (libero) att = {{5.8, 7.5}, {8.5, 4.0}, {8.5, 11.0}, {3.4, 5.3}, {2.4, 9.7}};
    // Each defender starts the fraction k of the way from his attacker toward the basket. For a
    // set play, (8.6, 7.5) with k 0.22 gives (6.972, 7.5). On a fast break the first two defenders
    // are 0.75 of the way back and the rest only 0.05.
    std::vector<QPointF> dif;
    for (size_t i = 0; i < att.size(); ++i) {
        const QPointF a = att[i];
        const double k = contropiede ? (i < 2 ? 0.75 : 0.05) : 0.22;
        dif.push_back(QPointF(a.x() + (BX - a.x()) * k, a.y() + (BY - a.y()) * k));
    }
    // Free throws replace the derived places with fixed lane spots.
    if (libero) dif = {{9.5, 7.5}, {3.4, 9.7}, {2.4, 5.3}, {4.4, 9.7}, {4.4, 5.3}};

    // A name holding PIVOT or ending in _AG gives attacker 4, then AP gives 2, then AG gives 3,
    // and otherwise 0. "S2_Pivot" gives 4, and "T3_Ap", upper-cased to "T3_AP", gives 2.
    const int tiratore = n.contains(QStringLiteral("PIVOT")) || n.endsWith(QStringLiteral("_AG"))
                             ? 4
                             : (n.contains(QStringLiteral("AP")) ? 2 : (n.contains(QStringLiteral("AG")) ? 3 : 0));
    // fine is inizioTiro + 26 whatever the play, so free throws, fast breaks and set plays end at
    // frame 40, 46 and 52.
    const int inizioTiro = libero ? 14 : (contropiede ? 20 : 26);
    const int volo = libero ? 12 : 12;
    const int fine = inizioTiro + volo + 14;

    // Every path starts with a keyframe at frame 0, so A never meets an empty path.
    std::vector<Percorso> percorsiA(5), percorsiD(5);
    for (int i = 0; i < 5; ++i) {
        percorsiA[i].push_back({0, att[i].x(), att[i].y(), 0});
        percorsiD[i].push_back({0, dif[i].x(), dif[i].y(), 0});
        // The fast-break midpoint pulls x to 0.35·x + 2.5, near the basket end. A set play jitters
        // each attacker with draws of g, so those places change only with the generator built from
        // the name.
        if (!libero) {  // everyone moves a little: cuts and screens
            const double jx = g.tra(-1.2, 1.2), jy = g.tra(-1.2, 1.2);
            const QPointF meta = contropiede ? QPointF(att[i].x() * 0.35 + 2.5, att[i].y()) : att[i] + QPointF(jx, jy);
            percorsiA[i].push_back({inizioTiro - 8, meta.x(), meta.y(), 0});
            const QPointF dm = contropiede ? QPointF(meta.x() + 1.2, meta.y() + 0.4)
                                           : QPointF(meta.x() + (BX - meta.x()) * 0.25, meta.y() + (BY - meta.y()) * 0.25);
            percorsiD[i].push_back({inizioTiro - 6, dm.x(), dm.y(), 0});
        }
    }
    // The shooter reaches his spot.
    percorsiA[tiratore].push_back({inizioTiro - 2, tiro.x(), tiro.y(), 0});
    // The shooter's defender closes out at inizioTiro, two frames after the shooter arrives.
    percorsiD[tiratore].push_back({inizioTiro, tiro.x() + (BX - tiro.x()) * 0.15 + 0.3, tiro.y() + (BY - tiro.y()) * 0.15, 0});

    Percorso palla;
    // The free-throw ball is dribbled in place and reaches 2.2 m at inizioTiro, where Tiro's arc
    // starts.
    if (libero) {
        palla.push_back({0, 5.8, 7.5, 1.0});
        palla.push_back({6, 5.8, 7.5, 0.2});  // a bounce before the throw
        palla.push_back({10, 5.8, 7.5, 1.8});
        palla.push_back({inizioTiro, 5.8, 7.5, 2.2});
    } else {
        // Passes: from the point guard along two team-mates to the shooter.
        palla.push_back({0, att[0].x(), att[0].y(), 1.0});
        // The passer is never the shooter. The ball is read off the paths as they stand here,
        // before the sort below, and each is still in frame order at this point.
        const int passatore = tiratore == 0 ? 1 : 0;
        const Punto3 pp = A(percorsiA[passatore], inizioTiro - 12);
        palla.push_back({inizioTiro - 12, pp.x, pp.y, 1.1});
        const Punto3 st = A(percorsiA[tiratore], inizioTiro - 2);
        palla.push_back({inizioTiro - 2, st.x, st.y, 1.2});
        // Only a shot lifts the ball to 2.2 m. For a turnover or a foul it stays at hand height.
        const bool tira = d.esito == u"segnato" || d.esito == u"sbagliato";
        palla.push_back({inizioTiro, st.x, st.y, tira ? 2.2 : 1.1});
    }
    // The release point is kept before any outcome keyframes are added after it.
    const double ox = palla.back().x, oy = palla.back().y;
    // The stolen ball is dribbled every 4 frames from inizioTiro+6, bouncing between 0.2 and 1.0 m
    // as f % 8 changes. Its x is capped at 14, the court length written into campo.
    if (d.esito == u"palla_persa") {
        // A defender steals the pass and runs the other way.
        const Punto3 ladro = A(percorsiD[tiratore], inizioTiro);
        palla.push_back({inizioTiro + 3, ladro.x, ladro.y, 1.0});
        for (int f = inizioTiro + 6; f <= fine; f += 4)
            palla.push_back({f, std::min(14.0, ladro.x + (f - inizioTiro) * 0.35), ladro.y, f % 8 < 4 ? 0.2 : 1.0});
        percorsiD[tiratore].push_back({inizioTiro + 3, ladro.x, ladro.y, 0});
        percorsiD[tiratore].push_back({fine, std::min(14.0, ladro.x + (fine - inizioTiro) * 0.35), ladro.y, 0});
    } else if (d.esito == u"fallo") {
        // Drive to the basket, contact with a set defender, whistle.
        palla.push_back({inizioTiro + 8, 2.6, 7.8, 1.0});
        percorsiA[tiratore].push_back({inizioTiro + 8, 2.8, 7.8, 0});
        percorsiD[tiratore].push_back({inizioTiro + 6, 2.2, 7.7, 0});
        palla.push_back({fine, 2.6, 7.8, 0.1});
    } else {
        // Tiro also picks a high arc for a T3 name that misses, since d.punti is 0 there.
        const bool tre = d.punti == 3 || n.contains(QStringLiteral("T3"));
        Tiro(palla, inizioTiro, inizioTiro + volo, ox, oy, tre ? 1.6 : (libero ? 0.9 : 1.1));
        const int arrivo = inizioTiro + volo;
        if (d.esito == u"segnato") {
            // A rolling make spends frames arrivo+1 … arrivo+6 on a 0.23 m circle round the rim.
            // The drop then comes 3 frames after the last keyframe, whichever that is.
            if (n.contains(QStringLiteral("GIRO"))) {  // rolls round the rim, then drops in
                for (int i = 1; i <= 6; ++i)
                    palla.push_back({arrivo + i, BX + 0.23 * std::cos(i * 1.1), BY + 0.23 * std::sin(i * 1.1), ALTEZZA_CANESTRO + 0.1});
            }
            palla.push_back({palla.back().f + 3, BX, BY, 1.6});
            palla.push_back({fine, BX + 0.6, BY + 0.4, 0.2});
        } else {
            // The rebound spot is drawn even when no TABELLA or GIRO keyframe comes before it.
            QPointF rimbalzo(3.2 + g.tra(-0.6, 0.6), 7.5 + g.tra(-2.5, 2.5));
            // The board is behind the basket: x 0.95 is less than BX.
            if (n.contains(QStringLiteral("TABELLA"))) palla.push_back({arrivo + 1, 0.95, BY, 3.5});  // off the board
            if (n.contains(QStringLiteral("GIRO")))
                for (int i = 1; i <= 6; ++i)
                    palla.push_back({arrivo + i, BX + 0.23 * std::cos(i * 1.1), BY + 0.23 * std::sin(i * 1.1), ALTEZZA_CANESTRO + 0.1});
            // For a missed free throw with GIRO, the rim keyframes run 27 to 32, and the rebound
            // follows at 36, 38 and 40.
            palla.push_back({palla.back().f + 4, rimbalzo.x(), rimbalzo.y(), 3.6});
            palla.push_back({fine - 2, rimbalzo.x(), rimbalzo.y(), 2.6});
            palla.push_back({fine, rimbalzo.x(), rimbalzo.y(), 2.6});
            // A defender goes up for the rebound.
            percorsiD[3].push_back({fine - 2, rimbalzo.x(), rimbalzo.y(), 0});
        }
    }
    // Paths must be in frame order.
    for (auto* gruppo : {&percorsiA, &percorsiD})
        for (auto& pc : *gruppo) std::stable_sort(pc.begin(), pc.end(), [](const Tappa& a, const Tappa& b) { return a.f < b.f; });

    // One entry for each frame 0 … fine, so "fotogrammi" is fine + 1.
    QJsonArray frames;
    for (int f = 0; f <= fine; ++f) {
        QJsonArray a, di;
        for (int i = 0; i < 5; ++i) {
            a.append(Coppia(A(percorsiA[i], f), false));
            di.append(Coppia(A(percorsiD[i], f), false));
        }
        QJsonObject fr;
        fr.insert(QStringLiteral("attacco"), a);
        fr.insert(QStringLiteral("difesa"), di);
        fr.insert(QStringLiteral("palla"), Coppia(A(palla, f), true));
        frames.append(fr);
    }
    QJsonObject o;
    o.insert(QStringLiteral("nome"), nome);
    o.insert(QStringLiteral("descrizione"), d.testo);
    o.insert(QStringLiteral("esito"), d.esito);
    o.insert(QStringLiteral("punti"), d.punti);
    o.insert(QStringLiteral("fps"), FPS);
    o.insert(QStringLiteral("fotogrammi"), int(frames.size()));
    o.insert(QStringLiteral("tiratore"), tiratore);
    // Court size and basket are written out for the reader of the JSON. They do not feed the paths
    // above.
    o.insert(QStringLiteral("campo"), QJsonObject{{QStringLiteral("lunghezza"), 14},
                                                  {QStringLiteral("larghezza"), 15},
                                                  {QStringLiteral("canestro"), QJsonArray{BX, BY, ALTEZZA_CANESTRO}}});
    o.insert(QStringLiteral("frames"), frames);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

}  // namespace corvana::assets
