#include "clubupdate/TrasferimentiComputer.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "engine/Partita.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace corvana {

namespace {

struct DatiGiocatore {
    int id = 0;
    int squadra = 0;
    QString stato;
    QString ruolo;
    double forza = 0;
    double eta = 0;
};

std::optional<DatiGiocatore> leggiGiocatore(int id) {
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Id, Squadra, Stato, Ruolo, Forza, Eta FROM %1 WHERE Id = ? LIMIT 1").arg(Tab(QStringLiteral("Giocatori_"))),
        {id});
    if (!c.next()) return std::nullopt;
    DatiGiocatore g;
    g.id = c.valore(0).toInt();
    g.squadra = c.valore(1).toInt();
    g.stato = c.valore(2).toString();
    g.ruolo = c.valore(3).toString();
    g.forza = c.valore(4).toDouble();
    g.eta = c.valore(5).toDouble();
    return g;
}

int contaGiocatori(int squadra) {
    return static_cast<int>(
        DbSav().scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(Tab(QStringLiteral("Giocatori_"))), {squadra}).toLong());
}

// A club's players with an id, as the reasons to leave count them: all, those
// of the country `stato`, and those of each size group by the role codes of
// the groups; countries and roles compared without regard to case.
struct Conteggi {
    int giocatori = 0;
    int connazionali = 0;
    int piccoli = 0;
    int grandi = 0;
};

Conteggi contaSquadra(int squadra, const QString& stato) {
    static const QStringList piccoli{"pm", "g", "ap", "pm/g", "g/ap"};
    static const QStringList grandi{"c", "ag", "ag/c", "ap/ag"};
    const QString paese = ChiaveNocase(stato);
    Conteggi n;
    Cursore c = DbSav().query(QStringLiteral("SELECT Ruolo, Stato FROM %1 WHERE Squadra = ? AND Id IS NOT NULL").arg(Tab(QStringLiteral("Giocatori_"))),
                              {squadra});
    while (c.next()) {
        ++n.giocatori;
        const Valore s = c.valore(1);
        if (!s.isNull() && ChiaveNocase(s.toString()) == paese) ++n.connazionali;
        const Valore r = c.valore(0);
        if (r.isNull()) continue;
        const QString ruolo = ChiaveNocase(r.toString());
        if (piccoli.contains(ruolo))
            ++n.piccoli;
        else if (grandi.contains(ruolo))
            ++n.grandi;
    }
    return n;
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
struct StatoMercato {
    std::map<int, std::vector<LivelloClub>> livelli;  // each club's levels by their text, as the database orders them
    std::map<int, int> stranieri;                      // the clubs that have foreign players
    std::map<int, std::vector<DatiClub>> club;         // the clubs' rows by id
    std::map<int, std::vector<RigheLivello>> righe;    // each club's 'MERCATO' rows by level, in the order of `livelli`
};

double livello(const Valore& descr) { return descr.isNumero() ? descr.toDouble() : Val(descr.toString()); }

int sessioni = 0;
std::optional<StatoMercato> statoSessione;

// Every club's foreign players: for each pair of a club's row and one of
// its players whose countries differ (letters compared without regard to
// case), the players with an id.
void leggiStranieri(StatoMercato& m) {
    Cursore c = DbSav().query(QStringLiteral("SELECT S.Id, COUNT(G.Id) FROM %1 S, %2 G WHERE S.Stato <> G.Stato AND S.Id = G.Squadra GROUP BY S.Id")
                                  .arg(Tab(QStringLiteral("Squadre_")), Tab(QStringLiteral("Giocatori_"))));
    while (c.next()) m.stranieri[c.valore(0).toInt()] = c.valore(1).toInt();
}

// A club's levels from its market rows and its players (`righe` rows,
// `conId` of them with an id): a level counts the players once for each
// market row that holds it; a club without players has none.
void poniLivelli(StatoMercato& m, int club, int64_t righe, int64_t conId) {
    m.livelli.erase(club);
    const auto mercato = m.righe.find(club);
    if (mercato == m.righe.end() || righe == 0) return;
    std::vector<LivelloClub>& livelli = m.livelli[club];
    for (const RigheLivello& r : mercato->second) livelli.push_back({r.livello, static_cast<int>(conId * r.righe)});
}

StatoMercato nuovoStato() {
    Database& db = DbSav();
    StatoMercato m;
    {
        // The market rows, grouped by club as a whole number and by level
        // (a row without a club number names no club).
        Cursore c = db.query(QStringLiteral("SELECT CAST(Val(Valore) AS INTEGER), Descr, COUNT(*) FROM %1 WHERE Chiave = 'MERCATO' "
                                            "GROUP BY CAST(Val(Valore) AS INTEGER), Descr ORDER BY CAST(Val(Valore) AS INTEGER), Descr")
                                 .arg(Tab(QStringLiteral("Tab_"))));
        while (c.next())
            if (c.valore(0).tipo() == Valore::Tipo::Intero) m.righe[c.valore(0).toInt()].push_back({livello(c.valore(1)), c.valore(2).toInt()});
    }
    {
        // The clubs' players, by a club number that is a whole number.
        Cursore c = db.query(QStringLiteral("SELECT Squadra, COUNT(*), COUNT(Id) FROM %1 GROUP BY Squadra").arg(Tab(QStringLiteral("Giocatori_"))));
        while (c.next())
            if (c.valore(0).tipo() == Valore::Tipo::Intero) poniLivelli(m, c.valore(0).toInt(), c.valore(1).toLong(), c.valore(2).toLong());
    }
    leggiStranieri(m);
    Cursore c = db.query(QStringLiteral("SELECT Id, Stato, Serie FROM %1").arg(Tab(QStringLiteral("Squadre_"))));
    while (c.next()) {
        DatiClub d;
        if (!c.valore(1).isNull()) d.stato = ChiaveNocase(c.valore(1).toString());
        // As "Serie NOT LIKE 'B1%'": a club without a league is left out too.
        const QString serie = ChiaveNocase(c.valore(2).toString());
        d.serieMaggiore = !c.valore(2).isNull() && !serie.startsWith(u"b1") && !serie.startsWith(u"b2") && !serie.startsWith(u"c1");
        m.club[c.valore(0).toInt()].push_back(d);
    }
    return m;
}

// The players of clubs `a` and `b` changed: their levels and foreign
// players are worked out again from their players' rows, the market rows
// being those read with the standing (nothing in a session writes them).
// The foreign players are counted as leggiStranieri counts them; a club
// without any such pair has no count.
void aggiornaTabelle(int a, int b) {
    if (!statoSessione) return;
    StatoMercato& m = *statoSessione;
    for (int club : {a, b}) {
        struct Giocatore {
            bool conId;
            std::optional<QString> stato;
        };
        std::vector<Giocatore> rosa;
        {
            Cursore c = DbSav().query(QStringLiteral("SELECT Id, Stato FROM %1 WHERE Squadra = ?").arg(Tab(QStringLiteral("Giocatori_"))), {club});
            while (c.next()) {
                const Valore stato = c.valore(1);
                rosa.push_back({!c.valore(0).isNull(), stato.isNull() ? std::nullopt : std::optional<QString>(ChiaveNocase(stato.toString()))});
            }
        }
        const auto conId = std::count_if(rosa.begin(), rosa.end(), [](const Giocatore& g) { return g.conId; });
        poniLivelli(m, club, static_cast<int64_t>(rosa.size()), conId);
        m.stranieri.erase(club);
        const auto righe = m.club.find(club);
        if (righe == m.club.end()) continue;
        bool coppie = false;
        int stranieri = 0;
        for (const DatiClub& d : righe->second) {
            if (!d.stato) continue;
            for (const Giocatore& g : rosa) {
                if (!g.stato || *g.stato == *d.stato) continue;
                coppie = true;
                if (g.conId) ++stranieri;
            }
        }
        if (coppie) m.stranieri[club] = stranieri;
    }
}

// The clubs a player may go to, besides their market level: those of his
// country, and with `conStranieri` those with one to seven foreign players;
// with `serieMaggiori` none of B1, B2 or C1, with `sotto900` no id from 900.
struct Candidati {
    bool conStranieri = false;
    bool serieMaggiori = false;
    bool sotto900 = false;
};

bool candidato(const StatoMercato& m, int id, const Candidati& k, const QString& stato) {
    const auto righe = m.club.find(id);
    if (righe == m.club.end() || (k.sotto900 && id >= 900)) return false;
    const auto stranieri = m.stranieri.find(id);
    const bool pochiStranieri = k.conStranieri && stranieri != m.stranieri.end() && stranieri->second < 8;
    for (const DatiClub& d : righe->second)
        if ((!k.serieMaggiori || d.serieMaggiore) && (pochiStranieri || d.stato == stato)) return true;
    return false;
}

// The clubs with a market level, neither the user's nor a pool, that
// `ammessa` accepts, below 18 players and with a level from forza − 15 to
// forza + 70: a club once for each such level, by id.
template <typename Ammessa>
std::vector<int> clubAlLivello(double forza, Ammessa ammessa) {
    std::optional<StatoMercato> locale;
    if (sessioni > 0 && !statoSessione) statoSessione = nuovoStato();
    if (!statoSessione) locale = nuovoStato();
    const StatoMercato& m = statoSessione ? *statoSessione : *locale;
    const int utente = ctx().IdSquadraUtente;
    std::vector<int> r;
    for (const auto& [club, livelli] : m.livelli) {
        if (club == 995 || club == 997 || club == 998 || club == 999 || club == utente) continue;
        if (!ammessa(m, club)) continue;
        for (const LivelloClub& l : livelli)
            if (l.giocatori < 18 && l.livello >= forza - 15 && l.livello <= forza + 70) r.push_back(club);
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

// A player leaving his club in the season has his statistics archived first.
void archivia(int id, int fineStagione) {
    if (!dataEstiva().valida()) ArchiviaStatisticheGiocatore(id, fineStagione, 0);
}

// The move itself: archive, change club, new line-ups, log row.
void sposta(const DatiGiocatore& g, int destinazione) {
    Database& db = DbSav();
    archivia(g.id, 0);
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Mercato = 0 WHERE Id = ?").arg(Tab(QStringLiteral("Giocatori_"))),
            {destinazione, g.id});
    FormazioneClub(g.squadra);
    FormazioneClub(destinazione);
    aggiornaTabelle(g.squadra, destinazione);
    const Data giorno = dataEstiva().valida() ? dataEstiva() : UltimaDataGiocata();
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES (?, ?, ?, ?, ?)").arg(Tab(QStringLiteral("Trasferimenti_"))),
            {(giorno.valida() ? giorno : DataTrasferimento()).iso(), g.id, g.squadra, destinazione, ValoreGiocatore(g.forza, g.eta)});
}

}  // namespace

std::optional<char> GruppoRuolo(const QString& ruolo) {
    // The same groups as the substitutions'.
    switch (GruppoDiTaglia(ruolo)) {
    case 1: return 'S';
    case 2: return 'B';
    default: return std::nullopt;
    }
}

std::vector<int> ClubAlLivello(double forza) {
    return clubAlLivello(forza, [](const StatoMercato&, int) { return true; });
}

SessioneTrasferimenti::SessioneTrasferimenti() { ++sessioni; }

SessioneTrasferimenti::~SessioneTrasferimenti() {
    if (--sessioni == 0) statoSessione.reset();
}

bool TrasferisciGiocatore(int idGiocatore, int fineStagione) {
    const std::optional<DatiGiocatore> g = leggiGiocatore(idGiocatore);
    if (!g) return false;
    const std::vector<int> possibili = destinazioni({true, false, true}, g->stato, g->squadra, g->forza);
    if (possibili.empty()) {
        // Nobody wants him: he joins the free agents.
        archivia(g->id, fineStagione);
        DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = ?").arg(Tab(QStringLiteral("Giocatori_"))), {g->id});
        aggiornaTabelle(g->squadra, 999);
        return true;
    }
    const int destinazione = scegli(possibili);
    if (!eccedenzaNelGruppo(contaSquadra(g->squadra, g->stato), g->ruolo)) return false;
    if (contaGiocatori(destinazione) >= 18) return false;
    sposta(*g, destinazione);
    return true;
}

void AggiornaSvincolati() {
    Database& db = DbSav();
    const QString giocatori = Tab(QStringLiteral("Giocatori_"));
    std::vector<int> ids;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = 995 AND Mercato = 1 ORDER BY Id").arg(giocatori));
        while (c.next()) ids.push_back(c.valore(0).toInt());
    }
    for (int id : ids) {
        const float x = static_cast<float>(1000 * Rnd());
        if (x > 920) db.exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = ?").arg(giocatori), {id});
    }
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
    if (g->squadra == 997 || g->squadra == 998) return false;
    if (LeggiSerieSquadra(g->squadra).toString().compare(QLatin1String("DALT"), Qt::CaseInsensitive) == 0) return false;

    // Reasons to leave: a squad above ten and a surplus of his nationality,
    // or he is foreign to his club.
    const Conteggi n = contaSquadra(g->squadra, g->stato);
    if (n.giocatori <= 10) return false;
    if (n.connazionali <= 6) {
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
    if (contaGiocatori(destinazione) >= 18) return false;
    sposta(*g, destinazione);
    return true;
}

}  // namespace corvana
