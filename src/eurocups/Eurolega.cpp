/*
 * Writes the first European cup's phases into the calendar. Each phase is skipped, returning
 * false, once its codes already exist this season. Progress is read back from the calendar: group
 * tables through ClassificheGironi, quarter-final series rebuilt by ContaSerieQuarti, and
 * semi-final winners from the EUF2 rows. GestisciFaseEurolega dispatches on the phase name.
 * AvanzaQuartiEurolega runs after each quarter-final day, prunes the games no longer needed and
 * writes the semi-finals once all four series are decided. Every refusal goes through rifiuta,
 * which prefixes the cup's name and throws FaseNonPossibile.
 */
#include "eurocups/Eurolega.h"

#include "core/Contesto.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/ClassificaGirone.h"
#include "eurocups/LettureCoppeEuropee.h"

#include <array>

namespace corvana {

namespace eurolega {
namespace {

[[noreturn]] void rifiuta(const QString& perche) { throw FaseNonPossibile(kCoppaDeiClubEuropei + QStringLiteral(": ") + perche); }

// codice("EU1", u'B') gives "EU1B".
QString codice(const char* prefisso, QChar lettera) { return QLatin1String(prefisso) + lettera; }

// The group phases: three groups of eight from four pots of six, then four
// groups of four from the sixteen qualified clubs.
bool primaFase() {
    // One row of any first-phase group is enough to count the draw as done.
    if (StagioneHaGare(QStringLiteral("EU1%"))) return false;
    const std::vector<int> elenco = ElencoPartecipantiCoppa(QStringLiteral("EUR"));
    // 24 is 4 pots x 6. Only the 24 strongest are dealt, even when more clubs are entered.
    if (elenco.size() < 24) rifiuta(QStringLiteral("servono 24 squadre iscritte con giocatori, ce ne sono %1.").arg(elenco.size()));
    // The year of the earliest game to play, read anew for each group.
    InserisciGironi(QStringLiteral("CALENDARIO8_BASE"), SorteggiaGironi(elenco, 4, 6, 3, 2), QStringLiteral("EU1"), u'A',
                    RegolaAnno::Divisa, [] { return AnnoGareDaGiocare(true, kCoppaDeiClubEuropei); });
    return true;
}

bool secondaFase() {
    if (StagioneHaGare(QStringLiteral("EU2%"))) return false;
    // Throws while any first-phase game of this season is still unplayed.
    ControllaGironiConclusi(QStringLiteral("EU1%"), kCoppaDeiClubEuropei);
    std::vector<int> qualificate;
    RigaGirone migliore;  // the best sixth; on a full tie the earlier group's
    const std::vector<QString> gironi{codice("EU1", u'A'), codice("EU1", u'B'), codice("EU1", u'C')};
    const std::vector<std::vector<RigaGirone>> classifiche = ClassificheGironi(gironi);
    for (int k = 0; k < 3; ++k) {
        const QString& g = gironi[static_cast<size_t>(k)];
        const std::vector<RigaGirone>& cl = classifiche[static_cast<size_t>(k)];
        if (cl.size() != 8) rifiuta(QStringLiteral("il girone %1 ha %2 squadre invece di 8.").arg(g).arg(cl.size()));
        // Five clubs from each of three groups make 15; the best sixth makes 16.
        for (size_t p = 0; p < 5; ++p) qualificate.push_back(cl[p].id);
        const RigaGirone& sesta = cl[5];
        // Group A's sixth is taken as it is. A later sixth replaces it only with more wins, or
        // with equal wins and a strictly larger points difference.
        if (k == 0 || sesta.vinte > migliore.vinte || (sesta.vinte == migliore.vinte && sesta.differenza() > migliore.differenza()))
            migliore = sesta;
    }
    qualificate.push_back(migliore.id);
    // One pot of sixteen; every date in the year of the latest game to play.
    const int anno = AnnoGareDaGiocare(false, kCoppaDeiClubEuropei);
    // The single pot holds the qualified clubs in the order pushed: A's top five, then B's, C's
    // and the best sixth. Each of the 4 groups draws 4, and 4 x 4 = 16.
    InserisciGironi(QStringLiteral("CALENDARIO4_BASE"), SorteggiaGironi(qualificate, 1, 16, 4, 4), QStringLiteral("EU2"), u'D',
                    RegolaAnno::Unica, [anno] { return anno; });
    return true;
}

// Quarter-finals: the winner of group i against the runner-up of group 5 - i,
// at home in games 1 and 3.
bool quarti() {
    if (StagioneHaGare(QStringLiteral("EUQU"))) return false;
    ControllaGironiConclusi(QStringLiteral("EU2%"), kCoppaDeiClubEuropei);
    std::array<int, 4> primi{}, secondi{};
    const std::vector<QString> gironi{codice("EU2", u'D'), codice("EU2", u'E'), codice("EU2", u'F'), codice("EU2", u'G')};
    const std::vector<std::vector<RigaGirone>> classifiche = ClassificheGironi(gironi);
    for (int k = 0; k < 4; ++k) {
        const QString& g = gironi[static_cast<size_t>(k)];
        const std::vector<RigaGirone>& cl = classifiche[static_cast<size_t>(k)];
        if (cl.size() != 4) rifiuta(QStringLiteral("il girone %1 ha %2 squadre invece di 4.").arg(g).arg(cl.size()));
        primi[static_cast<size_t>(k)] = cl[0].id;
        secondi[static_cast<size_t>(k)] = cl[1].id;
    }
    // The quarter-finals are dated in the year of the last played EU2G game.
    const int anno = AnnoUltimaGara(QStringLiteral("EU2G"));
    if (anno == 0) rifiuta(QStringLiteral("nessuna partita del girone EU2G giocata."));
    // Only the first date is checked; the other two fall later in April.
    ControllaDataTurno(Data(anno, 4, 5), kCoppaDeiClubEuropei);
    Transazione t(DbSav());
    for (size_t i = 0; i < 4; ++i) {
        // Pairs group D's winner with G's runner-up, E's with F's, F's with E's and G's with D's.
        const int a = primi[i], b = secondi[3 - i];
        // Rounds 1, 2 and 3: the group winner hosts games 1 and 3.
        InserisciGaraCoppa(Data(anno, 4, 5), 1, QStringLiteral("EUQU"), a, b);
        InserisciGaraCoppa(Data(anno, 4, 11), 2, QStringLiteral("EUQU"), b, a);
        InserisciGaraCoppa(Data(anno, 4, 13), 3, QStringLiteral("EUQU"), a, b);
    }
    SegnaGareUtente(QStringLiteral("EUQU"));
    t.conferma();
    return true;
}

// Semi-finals: the winners of series 1 and 2, and of series 3 and 4.
bool semifinali(const std::vector<SerieQuarti>& serie) {
    if (StagioneHaGare(QStringLiteral("EUF2"))) return false;
    if (serie.size() != 4) rifiuta(QStringLiteral("i quarti di finale hanno %1 serie invece di 4.").arg(serie.size()));
    for (const SerieQuarti& s : serie)
        if (!s.decisa()) rifiuta(QStringLiteral("una serie dei quarti di finale non è ancora decisa."));
    // The semi-finals take the year of the last played quarter-final.
    const int anno = AnnoUltimaGara(QStringLiteral("EUQU"));
    const Data data(anno, 4, 28);
    ControllaDataTurno(data, kCoppaDeiClubEuropei);
    Transazione t(DbSav());
    InserisciGaraCoppa(data, std::nullopt, QStringLiteral("EUF2"), serie[0].vincitore(), serie[1].vincitore());
    InserisciGaraCoppa(data, std::nullopt, QStringLiteral("EUF2"), serie[2].vincitore(), serie[3].vincitore());
    SegnaGareUtente(QStringLiteral("EUF2"));
    t.conferma();
    return true;
}

bool finale() {
    if (StagioneHaGare(QStringLiteral("EUF1"))) return false;
    std::vector<int> vincitori;
    // The two most recent EUF2 rows of this season.
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = 'EUF2' AND Data > ? ORDER BY Data DESC, rowid LIMIT 2")
            .arg(TabCalendario()),
        {DataInizioStagione().iso()});
    while (c.next()) {
        const int pf = c.valore(2).toInt(), ps = c.valore(3).toInt();
        // An unplayed semi-final reads 0-0, so it is refused here as well.
        if (pf == ps) rifiuta(QStringLiteral("una semifinale non ha un vincitore."));
        vincitori.push_back(pf > ps ? c.valore(0).toInt() : c.valore(1).toInt());
    }
    if (vincitori.size() != 2) rifiuta(QStringLiteral("le semifinali sono %1 invece di 2.").arg(vincitori.size()));
    // The final takes the year of the last played semi-final.
    const Data data(AnnoUltimaGara(QStringLiteral("EUF2")), 4, 30);
    ControllaDataTurno(data, kCoppaDeiClubEuropei);
    Transazione t(DbSav());
    InserisciGaraCoppa(data, std::nullopt, QStringLiteral("EUF1"), vincitori[0], vincitori[1]);
    SegnaGareUtente(QStringLiteral("EUF1"));
    t.conferma();
    return true;
}

}  // namespace
}  // namespace eurolega

bool GestisciFaseEurolega(const QString& fase, const std::vector<SerieQuarti>& serie) {
    if (fase == QLatin1String("Gir")) return eurolega::primaFase();
    if (fase == QLatin1String("SecGir")) return eurolega::secondaFase();
    if (fase == QLatin1String("Quarti")) return eurolega::quarti();
    if (fase == QLatin1String("Semi")) return eurolega::semifinali(serie);
    if (fase == QLatin1String("Fina")) return eurolega::finale();
    // Any other phase name writes nothing.
    return false;
}

std::vector<SerieQuarti> ContaSerieQuarti() {
    struct Gara {
        int casa, ospiti, pf, ps;
        bool senzaPunti;
        int64_t riga;
    };
    std::vector<Gara> gare;
    {
        // This season's quarter-final rows in date order. The four game 1s share 5 April, so they
        // come first.
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Casa, Ospiti, PF, PS, rowid FROM %1 WHERE Serie = 'EUQU' AND Data > ? ORDER BY Data, rowid")
                .arg(TabCalendario()),
            {DataInizioStagione().iso()});
        while (c.next()) {
            const Valore pf = c.valore(2);
            // A row counts as without points only when PF is numeric and 0; a NULL PF is not
            // listed.
            gare.push_back({c.valore(0).toInt(), c.valore(1).toInt(), pf.toInt(), c.valore(3).toInt(),
                            pf.isNumero() && pf.toDouble() == 0.0, c.valore(4).toLong()});
        }
    }
    std::vector<SerieQuarti> serie;
    if (gare.empty()) return serie;
    // Zero rows means the quarter-finals are not written yet. One to three rows cannot open four
    // series.
    if (gare.size() < 4) eurolega::rifiuta(QStringLiteral("i quarti di finale hanno %1 partite invece di almeno 4.").arg(gare.size()));
    for (size_t i = 0; i < gare.size(); ++i) {
        const Gara& g = gare[i];
        // Each of the first four rows opens a series, whose clubs are those of its game 1.
        if (i < 4) {
            serie.push_back({g.casa, g.ospiti, 0, 0, {}});  // each series opens with its game 1
        }
        SerieQuarti* s = nullptr;
        for (SerieQuarti& x : serie)
            if ((x.casa == g.casa && x.ospiti == g.ospiti) || (x.casa == g.ospiti && x.ospiti == g.casa)) s = &x;
        if (!s) eurolega::rifiuta(QStringLiteral("una partita dei quarti di finale non appartiene a nessuna serie."));
        if (g.senzaPunti) s->senzaPunti.push_back(g.riga);
        if (g.pf == 0 && g.ps == 0) continue;  // not played yet
        if (g.pf == g.ps) eurolega::rifiuta(QStringLiteral("una partita dei quarti di finale è finita in parità."));
        const int vincitore = g.pf > g.ps ? g.casa : g.ospiti;
        // The win goes to whichever club of game 1 it belongs to. If b, away in game 1, wins game
        // 2 at home, vinteOspiti grows.
        ++(vincitore == s->casa ? s->vinteCasa : s->vinteOspiti);
    }
    return serie;
}

void AvanzaQuartiEurolega() {
    const std::vector<SerieQuarti> serie = ContaSerieQuarti();
    int decise = 0;
    for (const SerieQuarti& s : serie) {
        if (!s.decisa()) continue;
        ++decise;
        // The games the series no longer needs.
        for (const int64_t riga : s.senzaPunti)
            DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(TabCalendario()), {static_cast<long long>(riga)});
    }
    // The series keep their first-game order, so the semi-finals pair series 1 with 2 and 3 with
    // 4.
    if (decise == 4 && serie.size() == 4) GestisciFaseEurolega(QStringLiteral("Semi"), serie);
}

}  // namespace corvana
