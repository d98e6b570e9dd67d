/*
 * Reads the European cups' calendar and clubs into plain values for the screens. The opening view
 * and a group's matchday are limited to this season, while the knockout reads go by calendar year.
 * gara turns a row selected as Casa, Ospiti, PF, PS, Data into a GaraCoppa, fetching each club
 * through LeggiClubCoppa. The draw's reveal order is rebuilt from the unplayed first round that
 * the draw wrote. AnnunciaSorteggio is the only writer here.
 */
#include "eurocups/VisteCoppeEuropee.h"

#include "core/Contesto.h"
#include "core/News.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/LettureCoppeEuropee.h"

namespace corvana {

namespace {

// The code of this season's latest played game of a cup, or empty.
QString ultimaSerieGiocata(const QString& modello) {
    // When several played games share the newest date, the one written first wins, because rowid
    // ascends after the date descends.
    return DbSav()
        .scalar(QStringLiteral("SELECT Serie FROM %1 WHERE PF <> 0 AND Serie LIKE ? AND Data > ? ORDER BY Data DESC, rowid LIMIT 1")
                    .arg(TabCalendario()),
                {modello, DataInizioStagione().iso()})
        .toString();
}

// The column order is fixed: every query that feeds this must select Casa, Ospiti, PF, PS, Data in
// that order.
GaraCoppa gara(const Cursore& c) {
    GaraCoppa g;
    g.casa = LeggiClubCoppa(c.valore(0).toInt());
    g.ospiti = LeggiClubCoppa(c.valore(1).toInt());
    g.pf = c.valore(2).toInt();
    g.ps = c.valore(3).toInt();
    g.data = c.valore(4).toString();
    return g;
}

}  // namespace

ClubCoppa LeggiClubCoppa(int id) {
    ClubCoppa c;
    Cursore q = DbSav().query(QStringLiteral("SELECT Squadra, Citta, Stato, Logo FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    // An id with no row gives the default club: id 0, empty texts, not the user's.
    if (!q.next()) return c;
    c.id = id;
    c.squadra = q.valore(0).toString();
    c.citta = q.valore(1).toString();
    c.stato = q.valore(2).toString();
    c.logo = q.valore(3).toString();
    c.utente = id == ctx().IdSquadraUtente;
    return c;
}

QString VistaInizialeEurolega() {
    const QString s = ultimaSerieGiocata(QStringLiteral("EU%"));
    // The prefix match ignores case. E.g. "eu2b" opens EU2D, and any other played code, such as a
    // knockout round, opens EUQU.
    if (s.isEmpty() || s.startsWith(QLatin1String("EU1"), Qt::CaseInsensitive)) return QStringLiteral("EU1A");
    if (s.startsWith(QLatin1String("EU2"), Qt::CaseInsensitive)) return QStringLiteral("EU2D");
    return QStringLiteral("EUQU");
}

QString VistaInizialeUleb() {
    // Upper-cased first, so the exact comparisons below ignore case; ULP4, ULP2 and ULP1 all fall
    // through to ULFI.
    const QString s = ultimaSerieGiocata(QStringLiteral("UL%")).toUpper();
    if (s == QLatin1String("ULP16")) return s;
    if (s == QLatin1String("ULP8")) return s;
    if (s.isEmpty() || s.startsWith(QLatin1String("UL1"))) return QStringLiteral("UL1A");
    return QStringLiteral("ULFI");
}

int GiornataPredefinita(const QString& serie) {
    const Valore g = DbSav().scalar(QStringLiteral("SELECT MAX(Gio) FROM %1 WHERE PF <> 0 AND Serie = ? AND Data > ?").arg(TabCalendario()),
                                    {serie, DataInizioStagione().iso()});
    // MAX over no rows is null, so a group with nothing played opens on round 1.
    return g.vuoto() ? 1 : g.toInt();
}

std::vector<GaraCoppa> GareDellaGiornata(const QString& serie, int gio) {
    std::vector<GaraCoppa> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Casa, Ospiti, PF, PS, Data FROM %1 WHERE Serie = ? AND Gio = ? AND Data > ? ORDER BY Data, rowid")
            .arg(TabCalendario()),
        {serie, gio, DataInizioStagione().iso()});
    while (c.next()) r.push_back(gara(c));
    return r;
}

int AnnoFasiFinali(const QString& modello) {
    // Covers every season and unplayed games too. ISO text sorts like the dates it holds, so
    // MAX(Data) is the newest date; a missing or unreadable date gives 0.
    const Valore d = DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie LIKE ?").arg(TabCalendario()), {modello});
    const auto data = Data::daIso(d.toString());
    return data ? data->anno() : 0;
}

std::vector<IncontroCoppaEuropea> IncontriDelTurno(const QString& serie, int anno, int quanti) {
    std::vector<IncontroCoppaEuropea> r;
    Database& db = DbSav();
    // The year is compared as text with the first four characters of the ISO date.
    Cursore c = db.query(
        QStringLiteral("SELECT Casa, Ospiti, PF, PS, Data FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? ORDER BY Data, rowid LIMIT ?")
            .arg(TabCalendario()),
        {serie, QString::number(anno), quanti});
    while (c.next()) r.push_back({gara(c), {}});
    for (IncontroCoppaEuropea& i : r) {
        const int a = i.prima.casa.id, b = i.prima.ospiti.id;
        // Numbered parameters let ?3 and ?4 fill both IN lists. Games on the first game's own date
        // are left out, so the first game itself is not listed again.
        Cursore altre =
            db.query(QStringLiteral("SELECT Casa, PF, PS FROM %1 WHERE Serie = ?1 AND substr(Data, 1, 4) = ?2 AND Casa IN (?3, ?4) "
                                    "AND Ospiti IN (?3, ?4) AND Data <> ?5 ORDER BY Data, rowid")
                         .arg(TabCalendario()),
                     {serie, QString::number(anno), a, b, i.prima.data});
        while (altre.next()) {
            const int pf = altre.valore(1).toInt(), ps = altre.valore(2).toInt();
            // A game with pf 0 counts as unplayed. Scores are flipped when the other club hosts:
            // e.g. a return won 85-78 at home by the first game's away club shows as 78-85.
            if (pf == 0) i.altre.push_back(QString());
            else if (altre.valore(0).toInt() == a) i.altre.push_back(QStringLiteral("%1-%2").arg(pf).arg(ps));
            else i.altre.push_back(QStringLiteral("%1-%2").arg(ps).arg(pf));
        }
    }
    return r;
}

int GironiSorteggio(const QString& coppa) {
    if (coppa == QLatin1String("EUR1")) return 3;
    if (coppa == QLatin1String("ULEB")) return 9;
    return 0;
}

std::vector<PostoSorteggio> OrdineSorteggio(const QString& coppa) {
    const int gironi = GironiSorteggio(coppa);
    // Any code other than EUR1 reads the UL1 groups. For an unknown code gironi is 0, no group is
    // read and the result is empty.
    const QString prefisso = coppa == QLatin1String("EUR1") ? QStringLiteral("EU1") : QStringLiteral("UL1");
    std::vector<std::vector<std::pair<int, int>>> prime(static_cast<size_t>(gironi));
    for (int g = 0; g < gironi; ++g) {
        Cursore c =
            DbSav().query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = ? AND Gio = 1 AND PF = 0 AND Data > ? ORDER BY rowid")
                              .arg(TabCalendario()),
                          {prefisso + QChar(u'A' + g), DataInizioStagione().iso()});
        while (c.next()) prime[static_cast<size_t>(g)].emplace_back(c.valore(0).toInt(), c.valore(1).toInt());
    }
    std::vector<PostoSorteggio> r;
    // Three groups have four first-round games each, nine groups three. A group with any other
    // count makes the whole result empty.
    const size_t giochi = gironi == 3 ? 4 : 3;
    for (const auto& p : prime)
        if (p.size() != giochi) return r;  // a group without its first round: nothing to reveal
    // E.g. ULEB gives 3 games × 2 sides × 9 groups = 54 places, the first nine being the home
    // clubs of each group's first game, A to I.
    for (size_t i = 0; i < giochi; ++i)
        for (int lato = 0; lato < 2; ++lato)
            for (int g = 0; g < gironi; ++g) {
                const auto& [casa, ospiti] = prime[static_cast<size_t>(g)][i];
                r.push_back({LeggiClubCoppa(lato == 0 ? casa : ospiti), QChar(u'A' + g)});
            }
    return r;
}

void AnnunciaSorteggio(const QString& coppa, QChar girone) {
    // Only the two known codes post a news item; any other code posts nothing.
    if (coppa == QLatin1String("EUR1"))
        InserisciNews(13, QStringLiteral("Sorteggio ") + kCoppaDeiClubEuropei,
                      QStringLiteral("Sono stati sorteggiati i gironi del campionato di %1. Siamo inseriti nel girone %2")
                          .arg(kCoppaDeiClubEuropei, girone));
    else if (coppa == QLatin1String("ULEB"))
        InserisciNews(
            13, QStringLiteral("Sorteggio ") + kTrofeoContinentale,
            QStringLiteral("Sono stati sorteggiati i gironi del %1. Siamo inseriti nel girone %2").arg(kTrofeoContinentale, girone));
}

}  // namespace corvana
