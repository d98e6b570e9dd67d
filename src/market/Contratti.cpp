/*
 * Reads the user's roster and loaned-out players from the save database and carries out the
 * release and extension actions. leggiRighe builds each contract row from the player table, the
 * open requests and the set of players under negotiation. riga narrows it to one player, and the
 * release and extension functions use that row to decide whether the player belongs to the user's
 * club and may be acted on. An extension's state sits in the settings table under "PROLUNG_" plus
 * the player id: statoRinnovo reads that key and ProponiRinnovo writes it. Both write paths run
 * inside a Transazione confirmed after their last write.
 */
#include "market/Contratti.h"

#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Impostazioni.h"
#include "core/Messaggi.h"
#include "core/News.h"
#include "core/Offerte.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "market/RispostaOfferta.h"
#include "market/TrattativeInCorso.h"
#include "platform/base/Formato.h"
#include "squad/Rosa.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <optional>

namespace corvana {

namespace {

// The roster rows: the players of the user's club, or one of them.
std::vector<RigaContratto> leggiRighe(std::optional<int> soloId) {
    // Keyed by player; a second request for the same player replaces the first, so a player shows
    // one request at most.
    QHash<int, TipoRichiesta> richieste;
    for (const RichiestaAperta& r : RichiesteAperte()) richieste.insert(r.idGiocatore, r.tipo);
    const QSet<int> inTrattativa = GiocatoriInTrattativa();
    // The parameter order follows the placeholders: the club first, then the player id, which is
    // only present when the id clause is appended.
    const Parametri p = soloId ? Parametri{ctx().IdSquadraUtente, *soloId} : Parametri{ctx().IdSquadraUtente};
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Id, Cognome, Stato, Nascita, Ruolo, Forza, Eta, Stipendio, Durata, EtaMax, RO, SqPrestito "
                                     "FROM %1 WHERE Squadra = ?%2 ORDER BY Posiz, Id")
                          .arg(TabGiocatori(), soloId ? QStringLiteral(" AND Id = ?") : QString()),
                      p);
    std::vector<RigaContratto> righe;
    while (c.next()) {
        RigaContratto r;
        r.id = c["Id"].toInt();
        r.cognome = c["Cognome"].toString();
        r.stato = c["Stato"].toString();
        r.nascita = c["Nascita"].toString();
        r.ruolo = c["Ruolo"].toString();
        r.forza = c["Forza"].toInt();
        r.eta = c["Eta"].toInt();
        r.stipendioAnnuo = StipendioAnnuo(c["Stipendio"].toDouble());
        // Only the shown years are clamped. The extension test below reads the raw Durata, so any
        // value of 1 or less, negative included, allows an extension.
        r.anni = std::max(0, c["Durata"].toInt());
        const Valore etaMax = c["EtaMax"];
        // The first matching case wins: retirement age, then the bound flag, then a loan. Only a
        // player with none of these and not under negotiation may be released or extended.
        // Example: Eta 34 with EtaMax 34 gives Ritiro and neither action.
        if (!etaMax.vuoto() && r.eta >= etaMax.toInt()) {
            r.statoContratto = StatoContratto::Ritiro;
        } else if (c["RO"].toInt() == 99) {
            r.statoContratto = StatoContratto::Vincolato;
        } else if (c["SqPrestito"].toInt() != 0) {
            r.statoContratto = StatoContratto::InPrestito;
        } else if (!inTrattativa.contains(r.id)) {
            r.taglio = true;
            r.rinnovo = c["Durata"].toInt() <= 1;
        }
        // An open offer or loan request shows over any status; the release
        // and extension stay as they are.
        const auto q = richieste.constFind(r.id);
        if (q != richieste.constEnd())
            r.statoContratto = *q == TipoRichiesta::Prestito ? StatoContratto::RichiestaPrestito : StatoContratto::Offerta;
        righe.push_back(r);
    }
    return righe;
}

std::optional<RigaContratto> riga(int idGiocatore) {
    std::vector<RigaContratto> r = leggiRighe(idGiocatore);
    // Empty when the player is not in the user's club; release and extension then refuse.
    if (r.empty()) return std::nullopt;
    return r.front();
}

enum class Rinnovo { Possibile, InValutazione, Concluso };

Rinnovo statoRinnovo(int idGiocatore) {
    Database& db = DbSav();
    const QString tab = TabImpostazioni();
    const QString chiave = QStringLiteral("PROLUNG_") + QString::number(idGiocatore);
    // A pending proposal is checked first, so it hides a concluded state.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = ? AND Descr IN ('0', '1', '2') LIMIT 1").arg(tab), {chiave}).isEmpty())
        return Rinnovo::InValutazione;
    // Exactly two 'X' rows count as concluded.
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chiave = ? AND Descr = 'X'").arg(tab), {chiave}).toInt() == 2)
        return Rinnovo::Concluso;
    return Rinnovo::Possibile;
}

}  // namespace

QString ImmagineStato(StatoContratto s) {
    switch (s) {
    case StatoContratto::Ritiro:
    case StatoContratto::Vincolato:
        return QStringLiteral("GRAPHICS\\Form\\Lock.gif");
    case StatoContratto::InPrestito:
        return QStringLiteral("GRAPHICS\\Form\\prestato.gif");
    case StatoContratto::Offerta:
        return QStringLiteral("GRAPHICS\\Form\\Offerta.gif");
    case StatoContratto::RichiestaPrestito:
        return QStringLiteral("GRAPHICS\\Form\\Prestamelo.gif");
    case StatoContratto::Nessuno:
        break;
    }
    return {};
}

QString DidascaliaStato(StatoContratto s) {
    switch (s) {
    case StatoContratto::Ritiro:
        return QStringLiteral("Il giocatore si ritirerà al termine del contratto");
    case StatoContratto::Vincolato:
        return QStringLiteral("Il giocatore è stato acquistato dai Free Agents ed è vincolato per una stagione");
    case StatoContratto::InPrestito:
        return QStringLiteral("Il giocatore è in prestito");
    case StatoContratto::Offerta:
        return QStringLiteral("C'è un'offerta per questo giocatore!");
    case StatoContratto::RichiestaPrestito:
        return QStringLiteral("C'è una richiesta di prestito per questo giocatore!");
    case StatoContratto::Nessuno:
        break;
    }
    return {};
}

std::vector<RigaContratto> RigheContratti() { return leggiRighe(std::nullopt); }

std::vector<RigaPrestito> RighePrestiti() {
    const int utente = ctx().IdSquadraUtente;
    // Picks players whose SqPrestito is the user's club while their Squadra is another club. The
    // LEFT JOIN keeps a player whose club row is missing; his club name is then a lone space.
    Cursore c = DbSav().query(QStringLiteral("SELECT G.Id, G.Cognome, G.Stato, G.Nascita, G.Squadra, S.Squadra AS NomeSq, S.Citta, "
                                             "G.PG, G.PT, G.VAL, G.MINU, G.VOTO FROM %1 G LEFT JOIN %2 S ON S.Id = G.Squadra "
                                             "WHERE G.SqPrestito = ? AND G.Squadra <> ? ORDER BY G.Posiz, G.Id")
                                  .arg(TabGiocatori(), TabSquadre()),
                              {utente, utente});
    std::vector<RigaPrestito> righe;
    while (c.next()) {
        RigaPrestito r;
        r.id = c["Id"].toInt();
        r.cognome = c["Cognome"].toString();
        r.stato = c["Stato"].toString();
        r.nascita = c["Nascita"].toString();
        r.squadra = c["Squadra"].toInt();
        r.nomeSquadra = c["NomeSq"].toString() + u' ' + c["Citta"].toString();
        r.partite = c["PG"].toInt();
        // With no games the averages stay 0, which avoids dividing by zero. Example: PT 120 over
        // PG 10 gives 12 points a game.
        if (r.partite != 0) {
            r.punti = c["PT"].toDouble() / r.partite;
            r.valutazione = c["VAL"].toDouble() / r.partite;
            r.minuti = c["MINU"].toDouble() / r.partite;
            r.voto = c["VOTO"].toDouble() / r.partite;
        }
        righe.push_back(r);
    }
    return righe;
}

double MonteIngaggi() {
    return StipendioAnnuo(
        DbSav()
            .scalar(QStringLiteral("SELECT SUM(Stipendio) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente})
            .toDouble());
}

// ---- release -------------------------------------------------------------------

double PenaleTaglio(int idGiocatore) {
    // Example: 250,000 a year gives a 100,000 penalty; 0 for a player not in the user's club.
    const std::optional<RigaContratto> r = riga(idGiocatore);
    return r ? r->stipendioAnnuo * 4 / 10 : 0.0;
}

QString DomandaTaglio(int idGiocatore) {
    const std::optional<RigaContratto> r = riga(idGiocatore);
    return QStringLiteral("Siete sicuri di voler tagliare il giocatore ") + (r ? r->cognome : QString()) +
           QStringLiteral(" pagando una penale di ") + FormatoNumero(r ? r->stipendioAnnuo * 4 / 10 : 0.0) + u'?';
}

bool TagliaGiocatore(int idGiocatore) {
    const std::optional<RigaContratto> r = riga(idGiocatore);
    // Refuses before the transaction opens, so nothing is written for a player outside the club or
    // one not releasable because of his status or a negotiation.
    if (!r || !r->taglio) return false;
    const int utente = ctx().IdSquadraUtente;
    Database& db = DbSav();
    Transazione t(db);
    SvincolaGiocatore(idGiocatore, utente, QStringLiteral("Taglio giocatore"),
                      QStringLiteral("Il giocatore ") + r->cognome + QStringLiteral(" è stato tagliato."));
    // Released with his penalty paid: fit, and a new contract's three years.
    db.exec(
        QStringLiteral("UPDATE %1 SET Forma = 100, DATAINF = NULL, TIPOINF = 0, TERAPIA = 0, Durata = 3 WHERE Id = ?").arg(TabGiocatori()),
        {idGiocatore});
    // The amount passed is the negative penalty divided by 1000: a 100,000 penalty is booked as
    // -100.
    RegistraMovimento(QStringLiteral("Taglio Giocatori"), -(r->stipendioAnnuo * 4 / 10) / 1000);
    t.conferma();
    return true;
}

// ---- extension -----------------------------------------------------------------

bool RinnovoProponibile(int idGiocatore) {
    // The messages appear only here; ProponiRinnovo repeats the check without a message.
    switch (statoRinnovo(idGiocatore)) {
    case Rinnovo::InValutazione:
        MostraMessaggio(QStringLiteral("Il giocatore sta valutando l'offerta di contratto proposta"), QStringLiteral("Merc"),
                        QStringLiteral("Rinnovo"));
        return false;
    case Rinnovo::Concluso:
        MostraMessaggio(QStringLiteral("Il giocatore ritiene di aver concluso le trattative di rinnovo con la squadra, e si riserva di "
                                       "rivedere il contratto a fine stagione."),
                        QStringLiteral("Merc"), QStringLiteral("Rinnovo"));
        return false;
    case Rinnovo::Possibile:
        break;
    }
    return true;
}

bool ProponiRinnovo(int idGiocatore, double stipendioAnnuo, int anni) {
    // isfinite rejects NaN, which the comparison below would let through, and the infinities.
    if (!std::isfinite(stipendioAnnuo) || stipendioAnnuo < 0 || anni < 2 || anni > 4) return false;
    const std::optional<RigaContratto> r = riga(idGiocatore);
    if (!r || !r->rinnovo || statoRinnovo(idGiocatore) != Rinnovo::Possibile) return false;
    Transazione t(DbSav());
    // Stores the yearly figure divided by 36 (360,000 becomes 10,000) under the same key
    // statoRinnovo reads, so a second proposal is refused while this one is pending.
    AggiungiImpostazione(QStringLiteral("PROLUNG_") + QString::number(idGiocatore), TestoNumero(stipendioAnnuo / 36), QString::number(anni),
                         QStringLiteral("2"));
    t.conferma();
    return true;
}

}  // namespace corvana
