/*
 * Builds and advances the two half-season cups from the calendar table alone. TurniCoppeMeta
 * writes each cup's first round; the advance calls then read which rounds exist and have scores in
 * the calendar year of the newest Serie A game, and write the next round from the winners of the
 * newest games, or award the title once the final has a winner. Each round creator first checks
 * that its series has no row yet in the season of the latest played game, so repeated calls write
 * nothing twice.
 */
#include "cups/CoppaItalia.h"

#include "aftermath/Vincitore.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/News.h"
#include "cups/GaraDiCoppa.h"
#include "platform/base/Formato.h"

#include <array>
#include <vector>

namespace corvana {

namespace {

// An empty or unparsable value gives the default Data, which callers test with valida().
Data daIso(const Valore& v) {
    const auto d = Data::daIso(v.toString());
    return d ? *d : Data();
}

// The newest played date of any competition (not valid when none).

// The calendar year of the newest played Serie A game, 0 when none.
int annoUltimaSerieA() {
    const Data d = daIso(UltimaDataGiocataSerieA());
    return d.valida() ? d.anno() : 0;
}

bool haRigheNellaStagione(const QString& serie, const Data& giorno) {
    // The window is half-open: for a day in March of year Y, rows from 1 August of Y−1 up to, not
    // including, 1 August of Y count.
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND Data >= ? AND Data < ? LIMIT 1").arg(TabCalendario()),
                        {serie, InizioStagioneDi(giorno).iso(), InizioStagioneDi(giorno).piuAnni(1).iso()})
                .isEmpty();
}

// The games of `serie` in calendar year `anno`, newest first; equal dates in
// the order they were written.
std::vector<GaraDiCoppa> gareNellAnno(const QString& serie, int anno) {
    std::vector<GaraDiCoppa> r;
    // Matching the first four characters of Data relies on ISO text; rowid keeps one round's games
    // in their written order.
    Cursore q = DbSav().query(QStringLiteral("SELECT Data, Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? "
                                             "ORDER BY Data DESC, rowid")
                                  .arg(TabCalendario()),
                              {serie, QString::number(anno)});
    while (q.next()) r.push_back({q["Casa"].toInt(), q["Ospiti"].toInt(), q["PF"].toInt(), q["PS"].toInt(), daIso(q["Data"])});
    return r;
}

// The winners of the newest `quanti` games of `serie` of the season of `giorno`.
std::vector<int> vincitoriRecenti(const QString& serie, int quanti, const Data& giorno) {
    std::vector<int> r;
    // A drawn score counts as an away win, so a game still at 0–0 yields its away club; only a
    // lower date bound applies, so every later game of the series counts.
    Cursore q = DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND Data >= ? "
                                             "ORDER BY Data DESC, rowid LIMIT ?")
                                  .arg(TabCalendario()),
                              {serie, InizioStagioneDi(giorno).iso(), quanti});
    while (q.next()) r.push_back(q["PF"].toInt() > q["PS"].toInt() ? q["Casa"].toInt() : q["Ospiti"].toInt());
    return r;
}

// Writes the games (home, away) of one round on `data`; the user's games
// carry his club in Vista. A pairing with a missing club is not written.
bool scriviTurno(const QString& serie, const Data& data, const std::vector<std::array<int, 2>>& coppie) {
    Database& db = DbSav();
    const int utente = ctx().IdSquadraUtente;
    bool scritto = false;
    for (const auto& c : coppie) {
        // A zero id comes from classificati's padding when a league has fewer than four matching
        // clubs.
        if (c[0] == 0 || c[1] == 0) continue;
        const int vista = c[0] == utente || c[1] == utente ? utente : 0;
        db.exec(QStringLiteral("INSERT INTO %1 (Data, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, ?, ?, ?, 0, 0, 0, 0, ?)")
                    .arg(TabCalendario()),
                {data.iso(), serie, c[0], c[1], vista});
        scritto = true;
    }
    return scritto;
}

// The clubs of a league's standings: `condizione` on Posizione, in `ordine`.
std::vector<int> classificati(const QString& serie, const QString& condizione, const QString& ordine) {
    std::vector<int> r;
    Cursore q = DbSav().query(
        QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND %2 ORDER BY %3, Id LIMIT 4").arg(TabSquadre(), condizione, ordine), {serie});
    while (q.next()) r.push_back(q["Id"].toInt());
    // Padding to exactly four lets callers index s[0] to s[3] unchecked; the 0 entries make
    // scriviTurno skip their pairings.
    r.resize(4, 0);
    return r;
}

const QString kDifferenza = QStringLiteral("(PF + PFF) - (PS + PSF) DESC");

// The title of a cup final: once a year, then its announcement and the
// user's sponsor bonus.
void titolo(const QString& codice, int anno, int vincitore, double quota, const QString& competizione) {
    // When ScriviAlbo returns false, neither the announcement nor the bonus happens, so a final
    // seen again pays nothing twice.
    if (!ScriviAlbo(codice, QString::number(anno), vincitore)) return;
    MostraVincitore(codice);
    if (vincitore == ctx().IdSquadraUtente) PremioSponsorCoppa(quota, competizione);
}

}  // namespace

// Month 8 of year Y belongs to the season started in Y, month 7 to the one started in Y−1.
Data InizioStagioneDi(const Data& giorno) { return Data(giorno.mese() >= 8 ? giorno.anno() : giorno.anno() - 1, 8, 1); }

bool CreaTurnoCoppaItalia(int turno) {
    const Data d = UltimaDataGiocata();
    if (!d.valida()) return false;
    switch (turno) {
    case 4: {
        if (haRigheNellaStagione(QStringLiteral("CIQ"), d)) return false;
        std::vector<int> s =
            classificati(QStringLiteral("A"), QStringLiteral("Posizione < 5"), QStringLiteral("Posizione, ") + kDifferenza);
        // Places 5-8 by the points they scored away, fewest first.
        const std::vector<int> altri =
            classificati(QStringLiteral("A"), QStringLiteral("Posizione IN (5, 6, 7, 8)"), QStringLiteral("PFF, Posizione"));
        s.insert(s.end(), altri.begin(), altri.end());
        // With places 1-4 followed by the re-ordered 5-8, the games are 1st v 8th, 4th v 5th, 3rd
        // v 6th, 2nd v 7th, written in that order, three days after the latest game.
        return scriviTurno(QStringLiteral("CIQ"), d.piuGiorni(3), {{s[0], s[7]}, {s[3], s[4]}, {s[2], s[5]}, {s[1], s[6]}});
    }
    case 2: {
        if (haRigheNellaStagione(QStringLiteral("CIS"), d)) return false;
        // Newest first with rowid ties keeps the quarter-finals' written order, so the semis pair
        // the 1v8 winner with the 4v5 winner and the 3v6 winner with the 2v7 winner; fewer than
        // four games writes nothing.
        std::vector<int> s = vincitoriRecenti(QStringLiteral("CIQ"), 4, d);
        if (s.size() < 4) return false;
        return scriviTurno(QStringLiteral("CIS"), d.piuGiorni(1), {{s[0], s[1]}, {s[2], s[3]}});
    }
    case 1: {
        if (haRigheNellaStagione(QStringLiteral("CIF"), d)) return false;
        std::vector<int> s = vincitoriRecenti(QStringLiteral("CIS"), 2, d);
        if (s.size() < 2) return false;
        return scriviTurno(QStringLiteral("CIF"), d.piuGiorni(1), {{s[0], s[1]}});
    }
    default:
        return false;
    }
}

bool CreaTurnoFinalFour(int turno) {
    const Data d = UltimaDataGiocata();
    if (!d.valida()) return false;
    if (turno == 2) {
        if (haRigheNellaStagione(QStringLiteral("A24S"), d)) return false;
        const std::vector<int> s = classificati(QStringLiteral("A2"), QStringLiteral("1 = 1"), QStringLiteral("Posizione, ") + kDifferenza);
        // The whole A2 table is ranked; 1st meets 4th and 2nd meets 3rd on day 2 of February of
        // the latest game's year, the final following on day 3.
        return scriviTurno(QStringLiteral("A24S"), Data(d.anno(), 2, 2), {{s[0], s[3]}, {s[1], s[2]}});
    }
    if (turno == 1) {
        if (haRigheNellaStagione(QStringLiteral("A24F"), d)) return false;
        const std::vector<int> s = vincitoriRecenti(QStringLiteral("A24S"), 2, d);
        if (s.size() < 2) return false;
        return scriviTurno(QStringLiteral("A24F"), Data(d.anno(), 2, 3), {{s[0], s[1]}});
    }
    return false;
}

void AvanzaFinalEight() {
    const int y = annoUltimaSerieA();
    if (y == 0) return;
    const std::vector<GaraDiCoppa> quarti = gareNellAnno(QStringLiteral("CIQ"), y);
    if (quarti.empty()) return;
    const Data qd = quarti.front().data;
    bool quartiGiocati = false;
    for (const GaraDiCoppa& g : quarti)
        if (g.data == qd && g.pf != 0 && g.ps != 0) quartiGiocati = true;
    const int yq = qd.anno();
    const std::vector<GaraDiCoppa> semi = gareNellAnno(QStringLiteral("CIS"), yq);
    bool semiGiocate = false;
    // The semis count as played when either of the two newest has a non-zero home score.
    for (size_t i = 0; i < semi.size() && i < 2; ++i)
        if (semi[i].pf != 0) semiGiocate = true;
    const std::vector<GaraDiCoppa> finale = gareNellAnno(QStringLiteral("CIF"), yq);
    // One step per call: semis after the quarters, the final after the semis, then the title once
    // the final is not a draw; a final still at 0–0 awards nothing.
    if (quartiGiocati && semi.empty()) {
        CreaTurnoCoppaItalia(2);
    } else if (semiGiocate && finale.empty()) {
        CreaTurnoCoppaItalia(1);
    } else if (semiGiocate && finale.front().pf != finale.front().ps) {
        // CI pays the sponsor quota 1.0, the A2 final stage 0.5.
        titolo(QStringLiteral("CI"), y, finale.front().vincitore(), 1.0, QStringLiteral("Coppa di Lega"));
    }
}

void AvanzaFinalFour() {
    const int y = annoUltimaSerieA();
    if (y == 0) return;
    const std::vector<GaraDiCoppa> semi = gareNellAnno(QStringLiteral("A24S"), y);
    bool semiGiocate = false;
    for (size_t i = 0; i < semi.size() && i < 2; ++i)
        if (semi[i].pf != 0) semiGiocate = true;
    // Nothing advances until an A2 semi-final has a home score.
    if (!semiGiocate) return;
    const std::vector<GaraDiCoppa> finale = gareNellAnno(QStringLiteral("A24F"), y);
    if (finale.empty()) CreaTurnoFinalFour(1);
    else if (finale.front().pf != finale.front().ps)
        titolo(QStringLiteral("F4"), y, finale.front().vincitore(), 0.5, QStringLiteral("Final Four Serie A2"));
}

// Each creator checks its own series for the season, so calling this again writes nothing new.
void TurniCoppeMeta() {
    CreaTurnoCoppaItalia(4);
    CreaTurnoFinalFour(2);
}

double PremioSponsorCoppa(double quota, const QString& competizione, const QString& premio) {
    // a column of the table, never a value: only the two premium columns
    const QString colonna = premio == QLatin1String("copp_inc") ? QStringLiteral("copp_inc") : QStringLiteral("fina_inc");
    // The bonus is quota times the column's sum over the chosen sponsors, 0 with none: quota 0.5
    // and a sum of 300 give 150, shown as 150.000 since amounts are in thousands.
    const double s =
        quota *
        DbSav().scalar(QStringLiteral("SELECT COALESCE(SUM(%1), 0) FROM %2 WHERE Scelto = 1").arg(colonna, TabSponsor())).toDouble();
    RegistraMovimento(QStringLiteral("Premi Sponsor"), s);
    InserisciNews(2, QStringLiteral("Incasso dagli sponsor"),
                  QStringLiteral("Avete ricevuto ") + FormatoNumero(s) + QStringLiteral(".000 dagli Sponsor per la vittoria in ") +
                      competizione);
    return s;
}

}  // namespace corvana
