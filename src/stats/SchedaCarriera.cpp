/*
 * Loads a player's career card and saves its contract state. The header part gives the flag,
 * class, size, the enabled boxes, contract ticks, the user's jersey and the shirt number. The
 * table part gives season lines, a career line, a coloured star per season and this season's
 * single-match highs. The chart part gives the valuations of the season under way.
 * CaricaTabellaCarriera needs PreparaStoricoGiocatore to fill temp.TmpStoricoGiocatore before
 * reading it, and the column order of kSomme must match the offsets that linea reads.
 */
#include "stats/SchedaCarriera.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"
#include "stats/StoricoGiocatore.h"

#include <algorithm>
#include <cmath>

namespace corvana {

CaselleStato RegoleCaselle(int eta, int etaMax, int ro, int sqPrestito) {
    CaselleStato c;
    // Later rules overwrite earlier ones, so their order sets priority: a loan disables both
    // boxes, RO 99 enables only the second unless on loan, and age at or past the maximum disables
    // both.
    if (eta >= etaMax) c = {false, false};
    if (ro == 99) c = {false, true};
    if (sqPrestito != 0) c = {false, false};
    return c;
}

// One column holds both ticks: 1 transferable, 2 on loan, 0 neither; transferable wins when both
// are ticked.
int StatoContrattuale(bool cedibile, bool prestito) { return cedibile ? 1 : prestito ? 2 : 0; }

SchedaCarriera CaricaSchedaCarriera(int id) {
    SchedaCarriera s;
    s.Testata = CaricaTestataGiocatore(id);
    // A player who does not exist comes back with only the header, and the row query below is not
    // run.
    if (!s.Testata.Esiste) return s;
    Database& db = DbSav();
    Cursore c = db.query(
        QStringLiteral("SELECT Stato, cm, kg, Eta, EtaMax, RO, SqPrestito, Cedibile FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id});
    // The header's Esiste check above is taken as proof that this row exists.
    c.next();
    const QString stato = c.valore(0).toString();
    if (!stato.isEmpty()) s.BandieraGrande = QStringLiteral("GRAPHICS\\FLAGS_BIG\\") + stato + QStringLiteral(".ICO");
    if (!s.Testata.Classe.isEmpty()) s.Classe = QStringLiteral("Giocatore ") + s.Testata.Classe;
    s.Altezza = c.valore(1).toString() + QStringLiteral(" cm");
    s.Peso = c.valore(2).toString() + QStringLiteral(" kg");
    s.Attive = RegoleCaselle(static_cast<int>(c.valore(3).toLong()), static_cast<int>(c.valore(4).toLong()),
                             static_cast<int>(c.valore(5).toLong()), static_cast<int>(c.valore(6).toLong()));
    // Decodes the value StatoContrattuale writes, so at most one of the two is set.
    const long long stat = c.valore(7).toLong();
    s.Cedibile = stat == 1;
    s.Prestito = stat == 2;
    // the user's jersey, whichever club the player is registered with
    const QString maglia = LeggiMagliaSquadra(ctx().IdSquadraUtente).toString();
    if (!maglia.isEmpty()) s.Maglia = QStringLiteral("GRAPHICS\\JERSEY\\") + maglia + QStringLiteral(".ICO");
    // The shirt number sits in the settings table under key NUM, with the player id as text in
    // Valore; the earliest such row wins.
    s.Numero =
        db.scalar(
              QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'NUM' AND Valore = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
              {QString::number(id)})
            .toString();
    return s;
}

QString ImmagineStella(ColoreStella s) {
    switch (s) {
    case ColoreStella::Verde:
        return QStringLiteral("Graphics\\Form\\Stella_Verde.gif");
    case ColoreStella::Gialla:
        return QStringLiteral("Graphics\\Form\\Stella_Gialla.gif");
    case ColoreStella::Rossa:
        return QStringLiteral("Graphics\\Form\\Stella_Rossa.gif");
    case ColoreStella::Nessuna:
        break;
    }
    return {};
}

namespace {

// The totals of a line, in the order of the columns they feed.
const char* kSomme = "SUM(PG), SUM(PT), SUM(S2), SUM(T2), SUM(S3), SUM(T3), SUM(TLS), SUM(TLT), SUM(A), SUM(PR), SUM(PP), SUM(RI), "
                     "SUM(F), SUM(FS), SUM(ST), SUM(VAL), SUM(MINU), SUM(VOTO), SUM(MVP)";

// A percentage of a season line: rounded, two digits at least ("67%", "00%").
QString percentualeStagione(double fatti, double tentati) {
    if (tentati <= 0) return {};
    // floor(x + 0.5) rounds halves up, padded to two digits: 2 of 3 gives 66.67 + 0.5, so "67%";
    // none made gives "00%".
    return QStringLiteral("%1%").arg(static_cast<long long>(std::floor(fatti * 100.0 / tentati + 0.5)), 2, 10, QLatin1Char('0'));
}
// A percentage of the career line: the whole part ("66%").
QString percentualeCarriera(const Valore& fatti, double tentati) {
    if (tentati <= 0 || fatti.vuoto()) return {};
    // Truncates instead: 2 of 3 gives "66%"; an empty string when the made total is null or
    // nothing was attempted.
    return QString::number(static_cast<long long>(std::floor(fatti.toDouble() * 100.0 / tentati))) + u'%';
}

// Fills a season or career line from the totals at `primo` (games first);
// the valuation in tenths for the star, when there are games.
std::optional<long long> linea(LineaCarriera& l, const Cursore& c, int primo, bool carriera) {
    // Offsets follow kSomme: 0 games, 1 points, 2 to 7 made and attempted pairs, 8 to 17 the
    // averaged columns, 18 MVP; v(15) is the valuation total.
    const auto v = [&](int k) { return c.valore(primo + k).toDouble(); };
    const double pg = v(0);
    l.Celle[carriera::cPG] = QString::number(static_cast<long long>(pg));
    // Without games, only the games cell is filled and no star value is returned.
    if (pg <= 0) return std::nullopt;
    l.Celle[carriera::cPt] = MediaPartita(v(1), pg);
    if (carriera) {
        l.Celle[carriera::cT2] = percentualeCarriera(c.valore(primo + 2), v(3));
        l.Celle[carriera::cT3] = percentualeCarriera(c.valore(primo + 4), v(5));
        l.Celle[carriera::cTL] = percentualeCarriera(c.valore(primo + 6), v(7));
    } else {
        l.Celle[carriera::cT2] = percentualeStagione(v(2), v(3));
        l.Celle[carriera::cT3] = percentualeStagione(v(4), v(5));
        l.Celle[carriera::cTL] = percentualeStagione(v(6), v(7));
        // The MVP count goes only on season lines; the career line leaves it empty.
        l.Celle[carriera::cMVP] = QString::number(static_cast<long long>(v(18)));
    }
    const carriera::ColonnaCarriera medie[] = {carriera::cA,  carriera::cPR, carriera::cPP,   carriera::cRI,  carriera::cFF,
                                               carriera::cFs, carriera::cST, carriera::cVALU, carriera::cMin, carriera::cVOTO};
    // medie[k] takes the total at offset 8 + k, from assists at 8 to marks at 17.
    for (int k = 0; k < 10; ++k) l.Celle[medie[k]] = MediaPartita(v(8 + k), pg);
    // The average valuation in tenths, rounded: 95 over 10 games gives 9.5, returned as 95.
    return std::llround(v(15) / pg * 10.0);
}

}  // namespace

TabellaCarrieraGiocatore CaricaTabellaCarriera(int id) {
    TabellaCarrieraGiocatore t;
    Database& db = DbSav();
    // Rebuilds the temp history for this player; both queries below read it, so they must come
    // after this call.
    PreparaStoricoGiocatore(id, false);
    // Kept parallel to Stagioni, so index k pairs each season with its valuation.
    std::vector<std::optional<long long>> valutazioni;
    {
        Cursore c = db.query(
            QStringLiteral("SELECT Anno, %1 FROM temp.TmpStoricoGiocatore GROUP BY Anno ORDER BY Anno").arg(QLatin1String(kSomme)));
        while (c.next()) {
            LineaCarriera l;
            l.Celle[carriera::cAnno] = c.valore(0).toString();
            valutazioni.push_back(linea(l, c, 1, false));
            t.Stagioni.push_back(std::move(l));
        }
    }
    Cursore c = db.query(QStringLiteral("SELECT %1 FROM temp.TmpStoricoGiocatore").arg(QLatin1String(kSomme)));
    std::optional<long long> media;
    // The career line is filled only when there are games; otherwise there are no stars and no
    // highs, and the table is returned as it stands.
    if (c.next() && c.valore(0).toDouble() > 0) media = linea(t.Medie, c, 0, true);
    if (!media) return t;

    // A season a tenth above the career: green; down to half a point below: yellow; lower: red.
    for (size_t k = 0; k < t.Stagioni.size(); ++k) {
        if (!valutazioni[k]) continue;
        const long long v = *valutazioni[k];
        // Compared in tenths against a career of 95: 96 is green, 90 to 95 yellow, and 89 red.
        t.Stagioni[k].Stella = v > *media ? ColoreStella::Verde : v < *media - 5 ? ColoreStella::Rossa : ColoreStella::Gialla;
    }

    // This season's best single-match figures with the user's club.
    Cursore h = db.query(
        QStringLiteral("SELECT MAX(PT), MAX(A), MAX(PR), MAX(PP), MAX(RI), MAX(F), MAX(FS), MAX(ST), MAX(VAL), MAX(MINU), MAX(VOTO), "
                       "MAX(CASE WHEN S2 > 0 THEN S2 END), MAX(CASE WHEN T2 > 0 THEN T2 END), "
                       "MAX(CASE WHEN S3 > 0 THEN S3 END), MAX(CASE WHEN T3 > 0 THEN T3 END), "
                       "MAX(CASE WHEN TLS > 0 THEN TLS END), MAX(CASE WHEN TLT > 0 THEN TLT END), SUM(PG), SUM(PT) "
                       "FROM %1 WHERE Id = ?")
            .arg(TabGiocatoriCarriera()),
        {id});
    // An aggregate without GROUP BY always yields one row, even when the player has no rows, and
    // then every value is null.
    h.next();
    const carriera::ColonnaCarriera massimi[] = {carriera::cPt,   carriera::cA,   carriera::cPR,  carriera::cPP,
                                                 carriera::cRI,   carriera::cFF,  carriera::cFs,  carriera::cST,
                                                 carriera::cVALU, carriera::cMin, carriera::cVOTO};
    // A null maximum leaves its cell empty; offsets 0 to 10 follow the order of massimi.
    for (int k = 0; k < 11; ++k) t.High.Celle[massimi[k]] = h.valore(k).vuoto() ? QString() : FormatoValore(h.valore(k).toDouble());
    const carriera::ColonnaCarriera coppie[] = {carriera::cT2, carriera::cT3, carriera::cTL};
    for (int k = 0; k < 3; ++k) {
        const Valore fatti = h.valore(11 + 2 * k), tentati = h.valore(12 + 2 * k);
        // Each side is its own maximum over all matches; an empty side keeps the slash, so both
        // empty gives "/".
        t.High.Celle[coppie[k]] = (fatti.vuoto() ? QString() : QString::number(fatti.toLong())) + u'/' +
                                  (tentati.vuoto() ? QString() : QString::number(tentati.toLong()));
    }
    if (!h.valore(17).vuoto()) t.TotPres = h.valore(17).toString();
    if (!h.valore(18).vuoto()) t.TotPts = FormatoNumero(h.valore(18).toDouble());
    return t;
}

GraficoValutazioni CaricaGraficoValutazioni(int id) {
    GraficoValutazioni g;
    // The season under way began in the year before its calendar's last date.
    const int anno = AnnoUltimaData() - 1;
    // Rows are read in rowid order, so the points follow the order in which they were inserted.
    Cursore c = DbSav().query(QStringLiteral("SELECT VAL FROM %1 WHERE Id = ? AND Anno = ? ORDER BY rowid").arg(TabGiocatoriCarriera()),
                              {id, anno});
    std::optional<double> massimo, minimo;
    while (c.next()) {
        const Valore v = c.valore(0);
        g.Punti.push_back(v.vuoto() ? 0.0 : v.toDouble());
        if (v.vuoto()) continue;  // an empty valuation is drawn as 0 but sets no bound
        massimo = std::max(massimo.value_or(v.toDouble()), v.toDouble());
        minimo = std::min(minimo.value_or(v.toDouble()), v.toDouble());
    }
    // The axis top is at least 20; above 18 it adds 2 of headroom, so a maximum of 23 gives 25.
    // The bottom stays 0 unless some valuation is negative.
    g.Massimo = massimo && *massimo > 18 ? *massimo + 2 : 20;
    g.Minimo = minimo && *minimo < 0 ? *minimo : 0;
    g.Asse = ScalaSuPassiTondi(g.Minimo, g.Massimo, 7);
    g.Visibile = !g.Punti.empty();
    // A short series is padded with zeros to 30 points, so the chart spans at least 30 positions;
    // a longer series keeps its length.
    if (g.Visibile && g.Punti.size() < 30) g.Punti.resize(30, 0.0);
    return g;
}

void SalvaStatoContrattuale(int id, bool cedibile, bool prestito) {
    Database& db = DbSav();
    Transazione t(db);
    // Writes the single code that CaricaSchedaCarriera decodes into Cedibile and Prestito, inside
    // a transaction that conferma commits.
    db.exec(QStringLiteral("UPDATE %1 SET Cedibile = ? WHERE Id = ?").arg(TabGiocatori()), {StatoContrattuale(cedibile, prestito), id});
    t.conferma();
}

}  // namespace corvana
