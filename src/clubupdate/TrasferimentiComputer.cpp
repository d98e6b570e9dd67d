#include "clubupdate/TrasferimentiComputer.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace corvana {

namespace {

const QString kPiccoli = QStringLiteral("'PM','G','AP','PM/G','G/AP'");
const QString kGrandi = QStringLiteral("'C','AG','AG/C','AP/AG'");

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

// The origin keeps more than the limit of the player's size group.
bool eccedenzaNelGruppo(int squadra, const QString& ruolo) {
    const std::optional<char> gruppo = GruppoRuolo(ruolo);
    if (!gruppo) return false;
    const int n = static_cast<int>(DbSav()
                                       .scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ? AND Ruolo IN (%2)")
                                                   .arg(Tab(QStringLiteral("Giocatori_")), *gruppo == 'S' ? kPiccoli : kGrandi),
                                               {squadra})
                                       .toLong());
    return n > (*gruppo == 'S' ? 6 : 4);
}

// The market standing of the clubs, as two scratch tables: the players of
// each club per market level (its 'MERCATO' rows) and each club's players
// foreign to it. Built for each search, or once for a market session and
// then kept current for the clubs whose players move.
int sessioni = 0;
bool tabelleAttuali = false;

const QString kMercatoClub = QStringLiteral("temp.TmpMercatoClub");
const QString kStranieriClub = QStringLiteral("temp.TmpStranieriClub");

// The rows of both tables for the clubs `filtroMercato` / `filtroStranieri`
// (SQL conditions on the market row t and on S.Id, their values in `p`).
void riempiTabelle(const QString& filtroMercato, const QString& filtroStranieri, const Parametri& p) {
    Database& db = DbSav();
    db.exec(QStringLiteral("INSERT INTO %1 (Squadra, Descr, Giocatori) SELECT g.Squadra, t.Descr, COUNT(g.Id) FROM %2 t, %3 g "
                           "WHERE t.Chiave = 'MERCATO' AND g.Squadra = CAST(Val(t.Valore) AS INTEGER)%4 GROUP BY g.Squadra, t.Descr")
                .arg(kMercatoClub, Tab(QStringLiteral("Tab_")), Tab(QStringLiteral("Giocatori_")), filtroMercato),
            p);
    db.exec(QStringLiteral("INSERT INTO %1 (Id, Stranieri) SELECT S.Id, COUNT(G.Id) FROM %2 S, %3 G WHERE S.Stato <> G.Stato AND S.Id = G.Squadra%4 "
                           "GROUP BY S.Id")
                .arg(kStranieriClub, Tab(QStringLiteral("Squadre_")), Tab(QStringLiteral("Giocatori_")), filtroStranieri),
            p);
}

void preparaTabelle() {
    if (sessioni > 0 && tabelleAttuali) return;
    Database& db = DbSav();
    // Emptied rather than dropped: a table cannot be dropped while the day's
    // own queries are still open.
    db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS TmpMercatoClub (Squadra INTEGER, Descr TEXT COLLATE NOCASE, Giocatori INTEGER)"));
    db.exec(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS TmpStranieriClub (Id INTEGER, Stranieri INTEGER)"));
    db.exec(QStringLiteral("DELETE FROM %1").arg(kMercatoClub));
    db.exec(QStringLiteral("DELETE FROM %1").arg(kStranieriClub));
    riempiTabelle({}, {}, {});
    tabelleAttuali = sessioni > 0;
}

// The players of clubs `a` and `b` changed: their rows are worked out again.
void aggiornaTabelle(int a, int b) {
    if (sessioni == 0 || !tabelleAttuali) return;
    Database& db = DbSav();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Squadra IN (?, ?)").arg(kMercatoClub), {a, b});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Id IN (?, ?)").arg(kStranieriClub), {a, b});
    // The clubs picked by their market rows: each such row is read once.
    riempiTabelle(QStringLiteral(" AND CAST(Val(t.Valore) AS INTEGER) IN (?1, ?2)"), QStringLiteral(" AND S.Id IN (?1, ?2)"), {a, b});
}

// The clubs among `candidati` (an SQL subquery of club ids, its values bound
// in `parametri`) with a market level, neither the user's nor `esclusa`,
// below 18 players and with a level from forza − 15 to forza + 70.
std::vector<int> destinazioni(const QString& candidati, Parametri parametri, int esclusa, double forza) {
    preparaTabelle();
    const QString sql = QStringLiteral("SELECT m.Squadra FROM %1 m WHERE m.Squadra NOT IN (995, 997, 998, 999) AND m.Squadra IN (%2) "
                                       "AND m.Squadra <> ? AND m.Squadra <> ? AND m.Giocatori < 18 AND Val(m.Descr) BETWEEN ? AND ? "
                                       "ORDER BY m.Squadra, m.Descr")
                            .arg(kMercatoClub, candidati);
    parametri.push_back(ctx().IdSquadraUtente);
    parametri.push_back(esclusa);
    parametri.push_back(forza - 15);
    parametri.push_back(forza + 70);
    std::vector<int> r;
    Cursore c = DbSav().query(sql, parametri);
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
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

// Clubs with one to seven players foreign to them.
QString clubConStranieri(const QString& filtro) {
    return QStringLiteral("SELECT S.Id FROM %1 S, %2 X WHERE X.Id = S.Id AND X.Stranieri < 8%3").arg(Tab(QStringLiteral("Squadre_")), kStranieriClub, filtro);
}

QString clubDelPaese(const QString& filtro) {
    return QStringLiteral("SELECT Id FROM %1 WHERE Stato = ?%2").arg(Tab(QStringLiteral("Squadre_")), filtro);
}

}  // namespace

std::optional<char> GruppoRuolo(const QString& ruolo) {
    static const QStringList piccoli{"PM", "PM/G", "G", "G/AP", "AP"};
    static const QStringList grandi{"C", "AG", "AG/C", "AP/AG"};
    const QString r = ruolo.trimmed();
    if (piccoli.contains(r, Qt::CaseInsensitive)) return 'S';
    if (grandi.contains(r, Qt::CaseInsensitive)) return 'B';
    return std::nullopt;
}

SessioneTrasferimenti::SessioneTrasferimenti() { ++sessioni; }

SessioneTrasferimenti::~SessioneTrasferimenti() {
    if (--sessioni == 0) tabelleAttuali = false;
}

Data UltimaDataGiocata() {
    const Valore v = DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(Tab(QStringLiteral("Calendario_"))));
    return Data::daIso(v.toString()).value_or(Data());
}

bool TrasferisciGiocatore(int idGiocatore, int fineStagione) {
    const std::optional<DatiGiocatore> g = leggiGiocatore(idGiocatore);
    if (!g) return false;
    const QString candidati = clubConStranieri(QStringLiteral(" AND S.Id < 900")) + QStringLiteral(" UNION ") +
                              clubDelPaese(QStringLiteral(" AND Id < 900"));
    const std::vector<int> possibili = destinazioni(candidati, {g->stato}, g->squadra, g->forza);
    if (possibili.empty()) {
        // Nobody wants him: he joins the free agents.
        archivia(g->id, fineStagione);
        DbSav().exec(QStringLiteral("UPDATE %1 SET Squadra = 999 WHERE Id = ?").arg(Tab(QStringLiteral("Giocatori_"))), {g->id});
        aggiornaTabelle(g->squadra, 999);
        return true;
    }
    const int destinazione = scegli(possibili);
    if (!eccedenzaNelGruppo(g->squadra, g->ruolo)) return false;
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
    Database& db = DbSav();
    const QString giocatori = Tab(QStringLiteral("Giocatori_"));
    if (contaGiocatori(g->squadra) <= 10) return false;
    const int connazionali = static_cast<int>(
        db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Stato = ? AND Squadra = ?").arg(giocatori), {g->stato, g->squadra}).toLong());
    if (connazionali <= 6) {
        const Valore statoClub = LeggiStatoSquadra(g->squadra);
        if (statoClub.vuoto() || statoClub.toString().compare(g->stato, Qt::CaseInsensitive) == 0) return false;
    }

    // Where he may go: a foreigner never to B1, B2 or C1; an Italian of 890
    // or less only to Italian clubs.
    const bool italiano = g->stato.compare(QLatin1String("ITA"), Qt::CaseInsensitive) == 0;
    const QString fuoriSerieMinori =
        QStringLiteral(" AND Serie NOT LIKE 'B1%' AND Serie NOT LIKE 'B2%' AND Serie NOT LIKE 'C1%'");
    QStringList parti;
    if (!italiano || g->forza > 890)
        parti << clubConStranieri(italiano ? QString() : QString(fuoriSerieMinori).replace(QLatin1String("Serie"), QLatin1String("S.Serie")));
    parti << clubDelPaese(italiano ? QString() : fuoriSerieMinori);
    const std::vector<int> possibili = destinazioni(parti.join(QStringLiteral(" UNION ")), {g->stato}, g->squadra, g->forza);
    if (possibili.empty()) return false;
    const int destinazione = scegli(possibili);
    if (!eccedenzaNelGruppo(g->squadra, g->ruolo)) return false;
    if (contaGiocatori(destinazione) >= 18) return false;
    sposta(*g, destinazione);
    return true;
}

}  // namespace corvana
