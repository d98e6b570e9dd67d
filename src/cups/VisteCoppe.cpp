/*
 * Reads the cup brackets, the lower-series cup games and the All-Star players from the career, and
 * turns them into texts and plain structs for the screens. The Serie A cup and final-four views
 * fill fixed arrays through riempi for the year of the newest played Serie A game. The
 * lower-series cup reads keep only rows dated after InizioStagioneCoppaB.
 */
#include "cups/VisteCoppe.h"

#include "core/Contesto.h"
#include "core/Letture.h"

namespace corvana {

namespace {

// Formats the points as "PF-PS", so 85 and 78 give "85-78".
IncontroCoppa incontro(int casa, int ospiti, int pf, int ps) {
    return {LeggiNomeCompletoSquadra(casa).toString() + QStringLiteral(" - ") + LeggiNomeCompletoSquadra(ospiti).toString(),
            QStringLiteral("%1-%2").arg(pf).arg(ps)};
}

// Fills places da … da + quanti - 1 from the games the query reads.
template <size_t N>
void riempi(std::array<IncontroCoppa, N>& righe, size_t da, size_t quanti, const QString& sql, const Parametri& p) {
    // Stops at whichever comes first: `quanti` rows, the end of the array or the end of the query.
    // Places with no row keep their empty texts.
    Cursore q = DbSav().query(sql, p);
    for (size_t i = da; i < da + quanti && i < N && q.next(); ++i)
        righe[i] = incontro(q.valore(0).toInt(), q.valore(1).toInt(), q.valore(2).toInt(), q.valore(3).toInt());
}

// Takes the year as the first four characters of the newest played Serie A date. When there is no
// such date, it falls back to a fixed year text.
QString annoSerieATesto() {
    const QString d = UltimaDataGiocataSerieA().toString();
    return d.size() >= 4 ? d.left(4) : QStringLiteral("1999");
}

// The games of a round (bound: code, calendar year) in the order they were played and written.
QString gareAnno() {
    return QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? ORDER BY Data, rowid")
        .arg(TabCalendario());
}

}  // namespace

VistaFinalEight CaricaFinalEight() {
    VistaFinalEight v;
    const QString y = annoSerieATesto();
    // The quarter-finals are the CIQ games of that year's latest CIQ date. Their year then selects
    // the semi-finals and the final, which fill semi[0], semi[1] and semi[2].
    const QString qd =
        DbSav()
            .scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie = 'CIQ' AND substr(Data, 1, 4) = ?").arg(TabCalendario()), {y})
            .toString();
    if (qd.isEmpty()) return v;  // only the headings
    riempi(v.quarti, 0, 4,
           QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = 'CIQ' AND Data = ? ORDER BY rowid").arg(TabCalendario()),
           {qd});
    const QString yq = qd.left(4);
    riempi(v.semi, 0, 2, gareAnno(), {QStringLiteral("CIS"), yq});
    riempi(v.semi, 2, 1, gareAnno(), {QStringLiteral("CIF"), yq});
    return v;
}

// Leaves the quarter-finals empty and reads the A24S and A24F rows for the Serie A year.
VistaFinalEight CaricaFinalFour() {
    VistaFinalEight v;
    const QString y = annoSerieATesto();
    riempi(v.semi, 0, 2, gareAnno(), {QStringLiteral("A24S"), y});
    riempi(v.semi, 2, 1, gareAnno(), {QStringLiteral("A24F"), y});
    return v;
}

ClubCoppaB LeggiClubCoppaB(int id) {
    ClubCoppaB c;
    c.id = id;
    Cursore q = DbSav().query(QStringLiteral("SELECT Squadra, Citta, Logo FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    if (q.next()) {
        c.squadra = q.valore(0).toString();
        c.citta = q.valore(1).toString();
        c.logo = q.valore(2).toString();
    }
    return c;
}

QString FaseInizialeCoppaB() {
    Cursore q = DbSav().query(QStringLiteral("SELECT Serie, Gio FROM %1 WHERE Serie LIKE 'CB%' AND PF <> 0 AND Data > ? "
                                             "ORDER BY Data DESC, rowid LIMIT 1")
                                  .arg(TabCalendario()),
                              {InizioStagioneCoppaB().iso()});
    // Looks at the newest game with PF <> 0 since the season start. A CBEL game gives its round,
    // so day 2 gives "CBEL2"; a semi-final or the final gives "CBF4"; a group code is returned as
    // it is.
    if (!q.next()) return QStringLiteral("CBEL1");
    const QString serie = q.valore(0).toString();
    if (serie == QLatin1String("CBEL")) return QStringLiteral("CBEL") + QString::number(q.valore(1).toInt());
    if (serie == QLatin1String("CBSE") || serie == QLatin1String("CBFI")) return QStringLiteral("CBF4");
    return serie;
}

std::vector<GaraCoppaB> GareCoppaB(const QString& serie, int gio) {
    std::vector<GaraCoppaB> r;
    const bool finale = serie == QLatin1String("CBF4");
    // In the non-final filter, gio 0 matches every day, so gio is bound twice. "CBF4" binds no
    // code or day.
    const QString filtro = finale ? QStringLiteral("Serie IN ('CBSE', 'CBFI')") : QStringLiteral("Serie = ? AND (? = 0 OR Gio = ?)");
    Parametri p;
    if (!finale) p = {serie, gio, gio};
    // The season start is always the last bound value, whichever filter is used.
    p.push_back(InizioStagioneCoppaB().iso());
    Cursore q = DbSav().query(
        QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE %2 AND Data > ? ORDER BY Data, rowid").arg(TabCalendario(), filtro), p);
    const int u = ctx().IdSquadraUtente;
    while (q.next()) {
        GaraCoppaB g;
        g.casa = LeggiClubCoppaB(q.valore(0).toInt());
        g.ospiti = LeggiClubCoppaB(q.valore(1).toInt());
        g.pf = q.valore(2).toInt();
        g.ps = q.valore(3).toInt();
        g.utente = g.casa.id == u || g.ospiti.id == u;
        r.push_back(g);
    }
    return r;
}

QString RecordGironeCoppaB(const RigaGironeCoppaB& r) {
    const int d = r.differenza();
    // Only a positive difference gets a "+". A negative one already prints its "-", and zero shows
    // as " 0". For example, 245 and 230 give "(245PF - 230PS) +15".
    return QStringLiteral("%1V %2P (%3PF - %4PS)%5%6")
        .arg(r.vinte)
        .arg(r.perse)
        .arg(r.puntiFatti)
        .arg(r.puntiSubiti)
        .arg(d > 0 ? QStringLiteral(" +") : QStringLiteral(" "))
        .arg(d);
}

std::vector<GiocatoreAllStar> SelezioneAllStar(int squadra) {
    std::vector<GiocatoreAllStar> r;
    Cursore q = DbSav().query(
        QStringLiteral("SELECT Id, Cognome, Ruolo, Stato, Forza FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id").arg(TabGiocatori()),
        {squadra});
    // punti always starts at 0 here.
    while (q.next())
        r.push_back(
            {q.valore(0).toInt(), q.valore(1).toString(), q.valore(2).toString(), q.valore(3).toString(), q.valore(4).toDouble(), 0});
    return r;
}

GiocatoreAllStar LeggiGiocatoreAllStar(int id) {
    GiocatoreAllStar g;
    Cursore q = DbSav().query(QStringLiteral("SELECT Id, Cognome, Ruolo, Stato, Forza FROM %1 WHERE Id = ?").arg(TabGiocatori()), {id});
    // An id with no row leaves the default: id 0 and empty texts.
    if (q.next())
        g = {q.valore(0).toInt(), q.valore(1).toString(), q.valore(2).toString(), q.valore(3).toString(), q.valore(4).toDouble(), 0};
    return g;
}

// A strength of 750 gives 200. The cast truncates, so 700.1 gives 0.
int LarghezzaForzaAllStar(double forza) { return forza > 700 ? static_cast<int>((forza - 700) * 4) : 0; }

}  // namespace corvana
