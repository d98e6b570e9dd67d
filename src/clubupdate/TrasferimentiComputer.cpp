#include "clubupdate/TrasferimentiComputer.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/LivelliMercato.h"
#include "core/SquadreRiservate.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "engine/CopiaRosa.h"
#include "engine/Partita.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "platform/base/Stato.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corvana {

namespace {

int contaGiocatori(int squadra) {
    return static_cast<int>(
        DbSav().scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {squadra}).toLong());
}

// A club's player as the counts and the market standing see him: with an id
// or not, his country as the database compares the text (letters without
// regard to case; none without one), and his size group by the role codes of
// the groups compared without regard to case (0 none, 1 small, 2 big).
struct GiocatoreClub {
    bool conId = false;
    std::optional<QString> stato;
    int gruppo = 0;
};

// Makes a GiocatoreClub of a player's Id, Stato and Ruolo, each country's and
// role's text worked out once: a walk of the players meets few of them.
class LettoreGiocatori {
public:
    GiocatoreClub operator()(const Valore& id, const Valore& stato, const Valore& ruolo);
    GiocatoreClub operator()(const GiocatoreDelClub& g);

private:
    QHash<QString, QString> paesi_;
    QHash<QString, int> gruppi_;
};

GiocatoreClub LettoreGiocatori::operator()(const Valore& id, const Valore& stato, const Valore& ruolo) {
    const auto testo = [](const Valore& v) { return v.isNull() ? std::nullopt : std::optional<QString>(v.toString()); };
    return (*this)({!id.isNull(), testo(stato), testo(ruolo)});
}

GiocatoreClub LettoreGiocatori::operator()(const GiocatoreDelClub& letto) {
    static const QStringList piccoli{"pm", "g", "ap", "pm/g", "g/ap"};
    static const QStringList grandi{"c", "ag", "ag/c", "ap/ag"};
    GiocatoreClub g;
    g.conId = letto.conId;
    if (letto.stato) {
        const QString& testo = *letto.stato;
        auto paese = paesi_.constFind(testo);
        if (paese == paesi_.cend()) paese = paesi_.insert(testo, ChiaveNocase(testo));
        g.stato = *paese;
    }
    if (letto.ruolo) {
        const QString& testo = *letto.ruolo;
        auto gruppo = gruppi_.constFind(testo);
        if (gruppo == gruppi_.cend()) {
            const QString r = ChiaveNocase(testo);
            gruppo = gruppi_.insert(testo, piccoli.contains(r) ? 1 : grandi.contains(r) ? 2 : 0);
        }
        g.gruppo = *gruppo;
    }
    return g;
}

// A club's players with an id, as the reasons to leave count them: all, those
// of each country, and those of each size group.
struct Conteggi {
    int giocatori = 0;
    QHash<QString, int> paesi;
    int piccoli = 0;
    int grandi = 0;
    int connazionali(const QString& stato) const { return paesi.value(ChiaveNocase(stato)); }
};

// The player counted `quanti` times (-1 takes him away).
void conta(Conteggi& n, const GiocatoreClub& g, int quanti = 1) {
    if (!g.conId) return;
    n.giocatori += quanti;
    if (g.stato) n.paesi[*g.stato] += quanti;
    if (g.gruppo == 1) n.piccoli += quanti;
    else if (g.gruppo == 2) n.grandi += quanti;
}

Conteggi leggiConteggi(int squadra, LettoreGiocatori& leggi) {
    Conteggi n;
    Cursore c = DbSav().query(QStringLiteral("SELECT Id, Stato, Ruolo FROM %1 WHERE Squadra = ? AND Id IS NOT NULL").arg(TabGiocatori()),
                              {squadra});
    while (c.next()) conta(n, leggi(c.valore(0), c.valore(1), c.valore(2)));
    return n;
}

Conteggi leggiConteggi(int squadra) {
    LettoreGiocatori leggi;
    return leggiConteggi(squadra, leggi);
}

struct DatiGiocatore {
    int id = 0;
    int squadra = 0;
    QString stato;
    QString ruolo;
    double forza = 0;
    double eta = 0;
    GiocatoreClub club;  // as the counts see him
};

// The player on the cursor's row, read as "SELECT Id, Squadra, Stato, Ruolo, Forza, Eta".
DatiGiocatore datiGiocatore(const Cursore& c) {
    DatiGiocatore g;
    g.id = c.valore(0).toInt();
    g.squadra = c.valore(1).toInt();
    g.stato = c.valore(2).toString();
    g.ruolo = c.valore(3).toString();
    g.forza = c.valore(4).toDouble();
    g.eta = c.valore(5).toDouble();
    static LettoreGiocatori leggi;  // its texts follow from its keys alone: no reset
    g.club = leggi(c.valore(0), c.valore(2), c.valore(3));
    return g;
}

const QString kColonneDati = QStringLiteral("Id, Squadra, Stato, Ruolo, Forza, Eta");

std::optional<DatiGiocatore> leggiGiocatore(int id) {
    Cursore c = DbSav().query(QStringLiteral("SELECT %2 FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori(), kColonneDati), {id});
    if (!c.next()) return std::nullopt;
    return datiGiocatore(c);
}

// The club keeps more than the limit of the player's size group.
bool eccedenzaNelGruppo(const Conteggi& n, const QString& ruolo) {
    const std::optional<char> gruppo = GruppoRuolo(ruolo);
    if (!gruppo) return false;
    return *gruppo == 'S' ? n.piccoli > 6 : n.grandi > 4;
}

// The market standing of the clubs: each club's market levels (its
// 'MERCATO' rows) with the club's number of players, each club's players
// foreign to it, and the clubs' countries and leagues. Worked out for each
// search, or once for a market session (nothing in it changes a club's
// country or league) and then kept current for the clubs whose players move.
struct LivelloClub {
    double livello = 0;  // the level as stored, read as a number
    int giocatori = 0;
};
// A club's row: its country as the database compares it, and whether its
// league is known and none of B1, B2 or C1.
struct DatiClub {
    std::optional<QString> stato;
    bool serieMaggiore = false;
};
// A club's market level and how many of its 'MERCATO' rows hold it.
struct RigheLivello {
    double livello = 0;
    int righe = 0;
};
// What the standing reads of the market rows and of the clubs' rows.
struct BaseMercato {
    std::map<int, std::vector<DatiClub>> club;       // the clubs' rows by id
    std::map<int, std::vector<RigheLivello>> righe;  // each club's 'MERCATO' rows by level, in the order of the levels
};
struct StatoMercato {
    std::shared_ptr<const BaseMercato> base;
    std::map<int, std::vector<LivelloClub>> livelli;  // each club's levels by their text, as the database orders them
    std::map<int, int> stranieri;                     // the clubs that have foreign players
    std::map<int, Conteggi> conteggi;                 // each club's counts (a pool's read again after a move)
    LettoreGiocatori lettore;
};

double livello(const Valore& descr) { return descr.isNumero() ? descr.toDouble() : Val(descr.toString()); }

int sessioni = 0;
std::optional<StatoMercato> statoSessione;

// A club's levels from its market rows and its players (`righe` rows,
// `conId` of them with an id): a level counts the players once for each
// market row that holds it; a club without players has none.
void poniLivelli(StatoMercato& m, int club, int64_t righe, int64_t conId) {
    m.livelli.erase(club);
    const auto mercato = m.base->righe.find(club);
    if (mercato == m.base->righe.end() || righe == 0) return;
    std::vector<LivelloClub>& livelli = m.livelli[club];
    for (const RigheLivello& r : mercato->second) livelli.push_back({r.livello, static_cast<int>(conId * r.righe)});
}

// A club's levels and foreign players from its players `rosa`. The foreign
// players: for each pair of one of the club's rows and one of its players
// whose countries differ (neither without one), the players with an id; a
// club without any such pair has no count.
void poniClub(StatoMercato& m, int club, const std::vector<GiocatoreClub>& rosa) {
    const auto conId = std::count_if(rosa.begin(), rosa.end(), [](const GiocatoreClub& g) { return g.conId; });
    poniLivelli(m, club, static_cast<int64_t>(rosa.size()), conId);
    m.stranieri.erase(club);
    const auto righe = m.base->club.find(club);
    if (righe == m.base->club.end()) return;
    bool coppie = false;
    int stranieri = 0;
    for (const DatiClub& d : righe->second) {
        if (!d.stato) continue;
        for (const GiocatoreClub& g : rosa) {
            if (!g.stato || *g.stato == *d.stato) continue;
            coppie = true;
            if (g.conId) ++stranieri;
        }
    }
    if (coppie) m.stranieri[club] = stranieri;
}

// The market rows and the clubs' rows as last read, and what they were read
// from: kept while neither table is written (their versions, the file's
// schema, and the data other connections wrote, as they were then).
struct BaseLetta {
    uint64_t connessione = 0;  // the number of the connection read through (Database::numero)
    QString tab, squadre;
    uint64_t versioneTab = 0, versioneSquadre = 0;
    int64_t schema = -1, dati = -1;
    std::shared_ptr<const BaseMercato> base;
};

BaseLetta& baseLetta() {
    static BaseLetta b;
    return b;
}

std::shared_ptr<const BaseMercato> leggiBase(Database& db, const QString& tab, const QString& squadre) {
    auto m = std::make_shared<BaseMercato>();
    {
        // The market rows, grouped by club as a whole number and by level
        // (a row without a club number names no club).
        Cursore c = db.query(QStringLiteral("SELECT CAST(Val(Valore) AS INTEGER), Descr, COUNT(*) FROM %1 WHERE Chiave = 'MERCATO' "
                                            "GROUP BY CAST(Val(Valore) AS INTEGER), Descr ORDER BY CAST(Val(Valore) AS INTEGER), Descr")
                                 .arg(tab));
        while (c.next())
            if (c.valore(0).tipo() == Valore::Tipo::Intero)
                m->righe[c.valore(0).toInt()].push_back({livello(c.valore(1)), c.valore(2).toInt()});
    }
    {
        Cursore c = db.query(QStringLiteral("SELECT Id, Stato, Serie FROM %1").arg(squadre));
        while (c.next()) {
            DatiClub d;
            if (!c.valore(1).isNull()) d.stato = ChiaveNocase(c.valore(1).toString());
            // As "Serie NOT LIKE 'B1%'": a club without a league is left out too.
            const QString serie = ChiaveNocase(c.valore(2).toString());
            d.serieMaggiore = !c.valore(2).isNull() && !serie.startsWith(u"b1") && !serie.startsWith(u"b2") && !serie.startsWith(u"c1");
            m->club[c.valore(0).toInt()].push_back(d);
        }
    }
    return m;
}

// The standing without any club's players: the market rows, the clubs'
// countries and leagues.
StatoMercato statoSenzaGiocatori() {
    Database& db = DbSav();
    const QString tab = TabImpostazioni(), squadre = TabSquadre();
    const uint64_t versioneTab = db.versioneTabella(tab), versioneSquadre = db.versioneTabella(squadre);
    const int64_t schema = db.scalar(QStringLiteral("PRAGMA main.schema_version")).toLong();
    const int64_t dati = db.scalar(QStringLiteral("PRAGMA main.data_version")).toLong();
    BaseLetta& b = baseLetta();
    if (!b.base || b.connessione != db.numero() || b.tab != tab || b.squadre != squadre || b.versioneTab != versioneTab ||
        b.versioneSquadre != versioneSquadre || b.schema != schema || b.dati != dati)
        b = {db.numero(), tab, squadre, versioneTab, versioneSquadre, schema, dati, leggiBase(db, tab, squadre)};
    StatoMercato m;
    m.base = b.base;
    return m;
}

StatoMercato nuovoStato() {
    StatoMercato m = statoSenzaGiocatori();
    // The clubs' players and counts, in one walk, by a club number that is a
    // whole number (a pool is never a destination: its levels and foreign
    // players are never read).
    std::map<int, std::vector<GiocatoreClub>> rose;
    {
        Cursore c = DbSav().query(QStringLiteral("SELECT Squadra, Id, Stato, Ruolo FROM %1").arg(TabGiocatori()));
        while (c.next()) {
            const Valore squadra = c.valore(0);
            if (squadra.tipo() != Valore::Tipo::Intero) continue;
            const int club = squadra.toInt();
            std::vector<GiocatoreClub>& rosa = rose[club];
            rosa.push_back(m.lettore(c.valore(1), c.valore(2), c.valore(3)));
            conta(m.conteggi[club], rosa.back());
        }
    }
    for (const auto& [club, rosa] : rose)
        if (!SquadraFittizia(club)) poniClub(m, club, rosa);
    return m;
}

// The session's standing, worked out at its first use; none outside a session.
StatoMercato* standingSessione() {
    if (sessioni > 0 && !statoSessione) statoSessione = nuovoStato();
    return statoSessione ? &*statoSessione : nullptr;
}

// A club's counts; in a session from its standing, kept current by the moves.
Conteggi contaSquadra(int squadra) {
    StatoMercato* m = standingSessione();
    if (!m) return leggiConteggi(squadra);
    auto n = m->conteggi.find(squadra);
    if (n == m->conteggi.end()) n = m->conteggi.emplace(squadra, leggiConteggi(squadra, m->lettore)).first;
    return n->second;
}

// Club `club`'s counts, levels and foreign players from its players' rows as
// they are now: the line-ups' copy of them `copia` (brought up to date) when
// they hold one, which is what the walk of all the players gives for it.
void leggiRosaClub(StatoMercato& m, int club, const copiarosa::Specchio* copia) {
    std::vector<GiocatoreClub> rosa;
    Conteggi& n = m.conteggi[club] = Conteggi();
    if (copia) {
        for (const GiocatoreDelClub& g : GiocatoriDelClub(*copia, club)) rosa.push_back(m.lettore(g));
    } else {
        Cursore c = DbSav().query(QStringLiteral("SELECT Id, Stato, Ruolo FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {club});
        while (c.next()) rosa.push_back(m.lettore(c.valore(0), c.valore(1), c.valore(2)));
    }
    for (const GiocatoreClub& g : rosa) conta(n, g);
    poniClub(m, club, rosa);
}

const copiarosa::Specchio* copiaRosa() { return CopiaRosaAggiornata(DbSav(), TabGiocatori()); }

// Player `g` left his club for `destinazione`, and the two clubs got their
// line-ups: their levels, foreign players and counts are worked out again
// from their players' rows, the market rows being those read with the
// standing (nothing in a session writes them).
void aggiornaTabelle(const DatiGiocatore& g, int destinazione) {
    if (!statoSessione) return;
    StatoMercato& m = *statoSessione;
    // The line-ups may send players to kSvincolatiOfferti: its counts are
    // read again when next asked for.
    m.conteggi.erase(kSvincolatiOfferti);
    for (int club : {g.squadra, destinazione}) {
        // A pool has no levels nor foreign players here, nor a line-up: one
        // other than kSvincolatiOfferti has only lost the mover.
        if (SquadraFittizia(club)) {
            const auto n = m.conteggi.find(club);
            if (n != m.conteggi.end() && club == g.squadra) conta(n->second, g.club, -1);
            continue;
        }
        leggiRosaClub(m, club, copiaRosa());
    }
}

// The clubs a player may go to, besides their market level: those of his
// country, and with `conStranieri` those with one to seven foreign players;
// with `serieMaggiori` none of B1, B2 or C1, with `nessunaRiservata` none of
// the reserved clubs (SquadraRiservata).
struct Candidati {
    bool conStranieri = false;
    bool serieMaggiori = false;
    bool nessunaRiservata = false;
};

bool candidato(const StatoMercato& m, int id, const Candidati& k, const QString& stato) {
    const auto righe = m.base->club.find(id);
    if (righe == m.base->club.end() || (k.nessunaRiservata && SquadraRiservata(id))) return false;
    const auto stranieri = m.stranieri.find(id);
    const bool pochiStranieri = k.conStranieri && stranieri != m.stranieri.end() && stranieri->second < 8;
    for (const DatiClub& d : righe->second)
        if ((!k.serieMaggiori || d.serieMaggiore) && (pochiStranieri || d.stato == stato)) return true;
    return false;
}

// Whether a club at market level `livello` signs a player of strength
// `forza`: from 15 below his strength to 70 above it.
bool livelloAdatto(double livello, double forza) { return livello >= forza - 15 && livello <= forza + 70; }

// The clubs with a market level, neither the user's nor a pool, that
// `ammessa` accepts, below 18 players and with a level from forza − 15 to
// forza + 70: a club once for each such level, by id.
template <typename Ammessa>
std::vector<int> clubAlLivello(double forza, Ammessa ammessa) {
    std::optional<StatoMercato> locale;
    const int utente = ctx().IdSquadraUtente;
    const auto escluso = [utente](int club) { return SquadraFittizia(club) || club == utente; };
    if (!standingSessione()) {
        // For this search only: the players of the clubs with a level for
        // him, read club by club (most clubs have none, and there is no
        // walk of every player).
        locale = statoSenzaGiocatori();
        const copiarosa::Specchio* copia = copiaRosa();
        for (const auto& [club, righe] : locale->base->righe)
            if (!escluso(club) &&
                std::any_of(righe.begin(), righe.end(), [forza](const RigheLivello& r) { return livelloAdatto(r.livello, forza); }))
                leggiRosaClub(*locale, club, copia);
    }
    const StatoMercato& m = statoSessione ? *statoSessione : *locale;
    std::vector<int> r;
    for (const auto& [club, livelli] : m.livelli) {
        if (escluso(club)) continue;
        const auto adatto = [forza](const LivelloClub& l) { return l.giocatori < 18 && livelloAdatto(l.livello, forza); };
        // The levels first: most clubs have none for him.
        const auto n = std::count_if(livelli.begin(), livelli.end(), adatto);
        if (n == 0 || !ammessa(m, club)) continue;
        r.insert(r.end(), static_cast<size_t>(n), club);
    }
    return r;
}

// The clubs among the candidates, not `esclusa`, at a level for `forza`.
std::vector<int> destinazioni(const Candidati& k, const QString& stato, int esclusa, double forza) {
    const QString paese = ChiaveNocase(stato);
    return clubAlLivello(forza, [&](const StatoMercato& m, int club) { return club != esclusa && candidato(m, club, k, paese); });
}

int scegli(const std::vector<int>& elenco) {
    const auto n = static_cast<int64_t>(elenco.size());
    const int64_t i = std::clamp<int64_t>(Int(static_cast<double>(n) * Rnd()), 0, n - 1);
    return elenco[static_cast<size_t>(i)];
}

// The summer market's date, while one runs (not valid otherwise).
Data& dataEstiva() {
    static Data d;
    return d;
}

// Every part of the market's state: the sessions, the session's standing,
// the rows last read (each field), the summer's date.
auto partiMercato(const int& n, const std::optional<StatoMercato>& stato, const BaseLetta& b, const Data& estiva) {
    const auto& [connessione, tab, squadre, versioneTab, versioneSquadre, schema, dati, base] = b;
    return std::tie(n, stato, connessione, tab, squadre, versioneTab, versioneSquadre, schema, dati, base, estiva);
}

const AzzeraStato azzeraMercato(
    "mercato",
    [] {
        sessioni = 0;
        statoSessione.reset();
        baseLetta() = BaseLetta{};
        dataEstiva() = Data{};
    },
    [] {
        sessioni = 2;
        statoSessione.emplace();
        baseLetta() = {5, TabImpostazioni(7), TabSquadre(7), 3, 4, 1, 2, std::make_shared<const BaseMercato>()};
        dataEstiva() = Data(2008, 7, 1);
    },
    [] {
        const std::optional<StatoMercato> nessuno;
        const BaseLetta nuova;
        const Data nessuna;
        const int zero = 0;
        return ConfrontaParti(
            {"sessioni", "statoSessione", "baseLetta.connessione", "baseLetta.tab", "baseLetta.squadre", "baseLetta.versioneTab",
             "baseLetta.versioneSquadre", "baseLetta.schema", "baseLetta.dati", "baseLetta.base", "dataEstiva"},
            partiMercato(sessioni, statoSessione, baseLetta(), dataEstiva()), partiMercato(zero, nessuno, nuova, nessuna));
    });

// A player leaving his club in the season has his statistics archived first.
void archivia(int id, int fineStagione) {
    if (!dataEstiva().valida()) ArchiviaStatisticheGiocatore(id, fineStagione, 0);
}

// The move itself: archive, change club, new line-ups, log row.
void sposta(const DatiGiocatore& g, int destinazione) {
    Database& db = DbSav();
    archivia(g.id, 0);
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Mercato = 0 WHERE Id = ?").arg(TabGiocatori()), {destinazione, g.id});
    FormazioneClub(g.squadra);
    FormazioneClub(destinazione);
    aggiornaTabelle(g, destinazione);
    const Data giorno = dataEstiva().valida() ? dataEstiva() : UltimaDataGiocata();
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES (?, ?, ?, ?, ?)").arg(TabTrasferimenti()),
            {(giorno.valida() ? giorno : DataTrasferimento()).iso(), g.id, g.squadra, destinazione, ValoreGiocatore(g.forza, g.eta)});
}

}  // namespace

std::optional<char> GruppoRuolo(const QString& ruolo) {
    // The same groups as the substitutions'.
    switch (GruppoDiTaglia(ruolo)) {
    case 1:
        return 'S';
    case 2:
        return 'B';
    default:
        return std::nullopt;
    }
}

std::vector<int> ClubAlLivello(double forza) {
    return clubAlLivello(forza, [](const StatoMercato&, int) { return true; });
}

SessioneTrasferimenti::SessioneTrasferimenti() { ++sessioni; }

SessioneTrasferimenti::~SessioneTrasferimenti() {
    if (--sessioni == 0) statoSessione.reset();
}

EsitoCessione TrasferisciGiocatore(int idGiocatore, int fineStagione) {
    const std::optional<DatiGiocatore> g = leggiGiocatore(idGiocatore);
    if (!g) return EsitoCessione::Rimasto;
    const std::vector<int> possibili = destinazioni({true, false, true}, g->stato, g->squadra, g->forza);
    if (possibili.empty()) {
        if (TrattenutoDalClub(g->squadra, g->forza)) return EsitoCessione::Trattenuto;
        // Nobody wants him: he joins the free agents.
        archivia(g->id, fineStagione);
        DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Id = ?").arg(TabGiocatori()), {kSvincolatiOfferti, g->id});
        aggiornaTabelle(*g, kSvincolatiOfferti);
        return EsitoCessione::Uscito;
    }
    const int destinazione = scegli(possibili);
    // Its callers change rosters between the calls (new players, line-ups),
    // which the session's counts do not follow: they are read afresh.
    if (!eccedenzaNelGruppo(leggiConteggi(g->squadra), g->ruolo)) return EsitoCessione::Rimasto;
    if (contaGiocatori(destinazione) >= 18) return EsitoCessione::Rimasto;
    sposta(*g, destinazione);
    return EsitoCessione::Uscito;
}

void AggiornaSvincolati() {
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    std::vector<int> ids;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND Mercato = 1 ORDER BY Id").arg(giocatori),
                             {kSvincolatiNascosti});
        while (c.next()) ids.push_back(c.valore(0).toInt());
    }
    for (int id : ids) {
        const float x = static_cast<float>(1000 * Rnd());
        if (x > 920) db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Id = ?").arg(giocatori), {kSvincolatiOfferti, id});
    }
    if (statoSessione) {
        statoSessione->conteggi.erase(kSvincolatiNascosti);
        statoSessione->conteggi.erase(kSvincolatiOfferti);
    }
}

std::map<int, int> RoseIniziali() {
    std::map<int, int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT G.Squadra, count(*) FROM base.GIOCATORI_BASE G JOIN %1 S ON S.Id = G.Squadra "
                                             "WHERE S.Serie IN (%2) AND S.Id <> ? GROUP BY G.Squadra ORDER BY G.Squadra")
                                  .arg(TabSquadre(), SerieMercato()),
                              {ctx().IdSquadraUtente});
    while (c.next()) r[c.valore(0).toInt()] = c.valore(1).toInt();
    return r;
}

void SvincolaOltreRosa(const std::map<int, int>& rose) {
    const SessioneTrasferimenti sessione;
    Database& db = DbSav();
    const QString giocatori = TabGiocatori();
    const int utente = ctx().IdSquadraUtente;
    for (const auto& [club, n] : rose) {
        if (club == utente || SquadraFittizia(club)) continue;
        int troppi = contaSquadra(club).giocatori - n;
        if (troppi <= 0) continue;
        Conteggi conti = leggiConteggi(club);
        std::vector<DatiGiocatore> rosa;
        {
            Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? AND (Nascosto = 0 OR Nascosto IS NULL) "
                                                "ORDER BY Eta DESC, Forza, Id")
                                     .arg(giocatori),
                                 {club});
            while (c.next())
                if (const std::optional<DatiGiocatore> g = leggiGiocatore(c.valore(0).toInt())) rosa.push_back(*g);
        }
        bool svincolati = false;
        for (const DatiGiocatore& g : rosa) {
            if (troppi == 0) break;
            if (TrattenutoDalClub(club, g.forza)) continue;
            if (!eccedenzaNelGruppo(conti, g.ruolo)) continue;
            archivia(g.id, 0);
            db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Mercato = 0, Posiz = 0 WHERE Id = ?").arg(giocatori),
                    {kSvincolatiOfferti, g.id});
            aggiornaTabelle(g, kSvincolatiOfferti);
            const Data giorno = dataEstiva().valida() ? dataEstiva() : DataTrasferimento();
            db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES (?, ?, ?, ?, 0)").arg(TabTrasferimenti()),
                    {giorno.iso(), g.id, club, kSvincolatiOfferti});
            conta(conti, g.club, -1);
            --troppi;
            svincolati = true;
        }
        if (svincolati) FormazioneClub(club);
    }
}

int IngaggiaSvincolati(const std::map<int, int>& rose) {
    const SessioneTrasferimenti sessione;
    // A session of its own needs the players of the clubs that sign only:
    // their counts are read when asked for, their levels and foreign
    // players below, and no walk of every player.
    const bool propria = sessioni == 1 && !statoSessione;
    if (propria) statoSessione = statoSenzaGiocatori();
    StatoMercato& m = *standingSessione();
    const int utente = ctx().IdSquadraUtente;
    std::map<int, int> mancano;  // the clubs still short, by how many
    for (const auto& [club, n] : rose) {
        if (club == utente || SquadraFittizia(club)) continue;
        const int posti = std::min(n, 18) - contaSquadra(club).giocatori;
        if (posti > 0) mancano[club] = posti;
    }
    if (mancano.empty()) return 0;
    if (propria) {
        const copiarosa::Specchio* copia = copiaRosa();
        for (const auto& [club, posti] : mancano) leggiRosaClub(m, club, copia);
    }
    std::vector<DatiGiocatore> liberi;
    {
        // Through the free players' own index: the retired ones in kSvincolatiOfferti are never read.
        const QString giocatori = TabGiocatori();
        Cursore c =
            DbSav().query(QStringLiteral("SELECT %3 FROM %1 INDEXED BY %2 WHERE Squadra IN (%4) AND (Ritiro = 0 OR Ritiro IS NULL) "
                                         "AND (Nascosto = 0 OR Nascosto IS NULL) AND (SqPrestito = 0 OR SqPrestito IS NULL) "
                                         "ORDER BY Forza DESC, Id")
                              .arg(giocatori, NomeIndice(QStringLiteral("Svincolati"), giocatori), kColonneDati, ElencoSvincolati()));
        while (c.next())
            if (!c.valore(0).isNull()) liberi.push_back(datiGiocatore(c));  // a row without an id is nobody to sign
    }
    // Each player, the strongest first, goes where the market would send him
    // by his country (a foreigner never to B1, B2 or C1; an Italian of 890 or
    // less only to an Italian club), among the clubs still short: at random
    // among those whose level suits him (from 15 below to 70 above his
    // strength). A club signs nobody whose strength its level does not suit:
    // what free players cannot fill, its caller fills with newcomers.
    int firmati = 0;
    for (const DatiGiocatore& g : liberi) {
        if (mancano.empty()) break;
        const bool italiano = g.stato.compare(QLatin1String("ITA"), Qt::CaseInsensitive) == 0;
        const Candidati k{!italiano || g.forza > 890, !italiano, false};
        const QString paese = ChiaveNocase(g.stato);
        std::vector<int> adatti;
        for (const auto& [club, posti] : mancano) {
            const auto livelli = m.livelli.find(club);
            if (livelli == m.livelli.end() || livelli->second.empty() || !candidato(m, club, k, paese)) continue;
            const double livello = livelli->second.front().livello;
            if (livelloAdatto(livello, g.forza)) adatti.push_back(club);
        }
        if (adatti.empty()) continue;
        const int destinazione = scegli(adatti);
        sposta(g, destinazione);
        ++firmati;
        if (--mancano[destinazione] == 0) mancano.erase(destinazione);
    }
    return firmati;
}

MercatoDopoStagione::MercatoDopoStagione(const Data& data) { dataEstiva() = data; }

MercatoDopoStagione::~MercatoDopoStagione() { dataEstiva() = Data(); }

bool TrasferimentoDiSessione(int idGiocatore, double r, double soglia) {
    if (!(r > soglia && r <= soglia + 16)) return false;
    return TrasferimentoDiMercato(idGiocatore);
}

bool TrasferimentoDiMercato(int idGiocatore) {
    const std::optional<DatiGiocatore> g = leggiGiocatore(idGiocatore);
    if (!g || g->squadra == ctx().IdSquadraUtente) return false;
    // The All-Star squads only hold players lent for one game.
    if (SquadraAllStar(g->squadra)) return false;
    if (LeggiSerieSquadra(g->squadra).toString().compare(QLatin1String("DALT"), Qt::CaseInsensitive) == 0) return false;

    // Reasons to leave: a squad above ten and a surplus of his nationality,
    // or he is foreign to his club.
    const Conteggi n = contaSquadra(g->squadra);
    if (n.giocatori <= 10) return false;
    if (n.connazionali(g->stato) <= 6) {
        const Valore statoClub = LeggiStatoSquadra(g->squadra);
        if (statoClub.vuoto() || statoClub.toString().compare(g->stato, Qt::CaseInsensitive) == 0) return false;
    }

    // Where he may go: a foreigner never to B1, B2 or C1; an Italian of 890
    // or less only to Italian clubs.
    const bool italiano = g->stato.compare(QLatin1String("ITA"), Qt::CaseInsensitive) == 0;
    const std::vector<int> possibili = destinazioni({!italiano || g->forza > 890, !italiano, false}, g->stato, g->squadra, g->forza);
    if (possibili.empty()) return false;
    const int destinazione = scegli(possibili);
    if (!eccedenzaNelGruppo(n, g->ruolo)) return false;
    if (contaSquadra(destinazione).giocatori >= 18) return false;
    sposta(*g, destinazione);
    return true;
}

}  // namespace corvana
