/*
 * Answers the user's pending offers for players and his contract-renewal proposals, one stored row
 * at a time. VerificaOfferte takes the oldest offer of the market table that has come due and
 * checks it again through verifica, whose reasons MotivoDecadenza words. It then draws whether the
 * offer is accepted, moves the wanted player (and any exchange player) between the clubs, books
 * the cash adjustment, and deletes the answered offer with every other one naming a moved player.
 * VerificaRinnovi reads the open PROLUNG_ rows of the settings table, compares each proposal with
 * the player's demand, marks the row answered and writes a news item for each existing player.
 */
#include "clubupdate/Trattative.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/News.h"
#include "core/SquadreRiservate.h"
#include "core/Staff.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "market/Mercato.h"
#include "market/Offerta.h"
#include "market/RinnovoContratti.h"
#include "market/TrattativeInCorso.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

#include <vector>

namespace corvana {

namespace {

// An offer as stored in the market table: g2 is the wanted player, g1 the player offered in
// exchange (an exchange exists only when a player with that id exists), conguaglio the money paid
// on top. chiave, e.g. "12_345" for g1 12 and g2 345, links the offer to its ratio row in the
// settings.
struct Offerta {
    int64_t rowid = 0;
    int g1 = 0;
    int g2 = 0;
    double conguaglio = 0;
    QString chiave() const { return QString::number(g1) + u'_' + QString::number(g2); }
};

// Highest Posiz among a club's players, so a newcomer is placed after them.
int massimaPosizione(int squadra) {
    return static_cast<int>(
        DbSav().scalar(QStringLiteral("SELECT MAX(Posiz) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {squadra}).toLong());
}

// Reads only Squadra, unlike the contract count in verifica, which also counts players whose
// SqPrestito is the club.
long long giocatoriDi(int squadra) {
    return DbSav().scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {squadra}).toLong();
}

// Why a negotiation cannot be concluded with today's figures, the checks of
// the offer made again; Nessuna when it can be answered.
Decadenza verifica(const Offerta& o, const Valore& clubChiesto, int venditore, bool conScambio) {
    // The checks run in this order, so the first failing one is the reason given: a player gone
    // elsewhere is reported before a short seller, missing funds or the contract limit.
    Database& db = DbSav();
    const int utente = ctx().IdSquadraUtente;
    // Gone to another club, to the unattached or to the user himself.
    if ((!clubChiesto.vuoto() && clubChiesto.toInt() != venditore) || venditore == utente || Svincolati(venditore))
        return Decadenza::AltraSocieta;
    // The seller keeps at least its ten players; one given in exchange makes up for him.
    if (giocatoriDi(venditore) - 1 + (conScambio ? 1 : 0) < kMinimoGiocatoriCedente) return Decadenza::CedenteCorto;
    // Only a positive adjustment is checked against the cash; zero or a negative one passes.
    if (o.conguaglio > 0 && CassaSquadra() < o.conguaglio) return Decadenza::Fondi;
    // Applied only without a valid exchange, since a player given in exchange keeps the user's
    // count level; counts players of the user's own and those on loan to him.
    if (!conScambio &&
        db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ? OR SqPrestito = ?").arg(TabGiocatori()), {utente, utente})
                .toLong() >= kMassimoContratti)
        return Decadenza::Contratti;
    return Decadenza::Nessuna;
}

}  // namespace

// Nessuna gives an empty string; the other texts end the news sentences written in
// VerificaOfferte.
QString MotivoDecadenza(Decadenza d) {
    switch (d) {
    case Decadenza::Fondi:
        return QStringLiteral("non ci sono fondi sufficienti!");
    case Decadenza::Contratti:
        return QString::fromUtf8("avete già 24 giocatori sotto contratto!");
    case Decadenza::AltraSocieta:
        return QString::fromUtf8("il giocatore non fa più parte della società a cui era stata fatta l'offerta.");
    case Decadenza::CedenteCorto:
        return QString::fromUtf8("non può restare con meno di 10 giocatori.");
    case Decadenza::Nessuna:
        break;
    }
    return {};
}

void VerificaOfferte() {
    Database& db = DbSav();
    const QString mercato = TabMercato();
    const int utente = ctx().IdSquadraUtente;

    // Each pass deletes the offer it reads, so the next query finds the following due offer, and
    // the loop ends when no row with Settimane below 1 is left.
    for (;;) {
        Offerta o;
        {
            Cursore c = db.query(
                QStringLiteral("SELECT rowid, Giocatore1, Giocatore2, conguaglio FROM %1 WHERE Settimane < 1 ORDER BY rowid LIMIT 1")
                    .arg(mercato));
            if (!c.next()) return;
            o.rowid = c.valore(0).toLong();
            o.g1 = c.valore(1).toInt();
            o.g2 = c.valore(2).toInt();
            o.conguaglio = c.valore(3).toDouble();
        }
        // Each answer on its own: should it fail, the negotiation and the
        // money stay as they were. (Opened only for an offer that has come
        // due: a block closed without its work tells every reader of the
        // written rows that they are all unknown.)
        Transazione t(db);
        const QString chiave = o.chiave();
        // The ratio, and the club the offer was made to (older offers have none).
        double rapporto = 0;
        Valore clubChiesto;
        {
            Cursore c =
                db.query(QStringLiteral("SELECT Valore, Descr FROM %1 WHERE Chiave = 'MERXATO' AND Formula = ? ORDER BY rowid LIMIT 1")
                             .arg(TabImpostazioni()),
                         {chiave});
            // With no ratio row the ratio stays 0, so valoreOfferta is 0 and acceptance then needs
            // forza/2 + r to be at most 0.
            if (c.next()) {
                rapporto = c.valore(0).toDouble();
                // An empty Descr leaves clubChiesto empty, which makes verifica skip the check on
                // the club the offer was made to.
                if (!c.valore(1).vuoto() && !c.valore(1).toString().isEmpty()) clubChiesto = c.valore(1);
            }
        }

        QString cognome, nome;
        double forza = 0;
        int venditore = 0;
        {
            Cursore c =
                db.query(QStringLiteral("SELECT Cognome, Nome, Forza, Squadra FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {o.g2});
            if (!c.next()) {
                // The wanted player no longer exists: the offer lapses.
                CancellaTrattative(QStringLiteral("rowid = ?"), {o.rowid});
                t.conferma();
                continue;
            }
            cognome = c.valore(0).toString();
            nome = c.valore(1).toString();
            forza = c.valore(2).toDouble();
            venditore = c.valore(3).toInt();
        }
        const QString giocatore = cognome + u' ' + nome;

        // An exchange player who is no longer the user's cannot be given.
        const Valore squadraScambio = db.scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {o.g1});
        // Finding g1 at all marks an exchange; it is valid only while he still plays for the user.
        const bool conScambio = !squadraScambio.isEmpty();
        const bool scambioValido = conScambio && squadraScambio.toInt() == utente;

        // verifica gets the valid flag, so an invalid exchange is checked as a plain purchase and
        // is then refused at the draw below.
        const Decadenza d = verifica(o, clubChiesto, venditore, scambioValido);
        // A short seller is reported as that club refusing, every other reason as the negotiation
        // lapsing; both delete the offer.
        if (d == Decadenza::CedenteCorto) {
            InserisciNews(3, QStringLiteral("Offerta rifiutata"),
                          QStringLiteral("La Società ") + LeggiNomeCompletoSquadra(venditore).toString() +
                              QStringLiteral(" ha rifiutato la vostra offerta per il giocatore ") + giocatore.trimmed() +
                              QStringLiteral(": ") + MotivoDecadenza(d));
        } else if (d != Decadenza::Nessuna) {
            InserisciNews(3, QStringLiteral("Trattativa saltata"),
                          QStringLiteral("La trattativa per il giocatore ") + giocatore.trimmed() + QString::fromUtf8(" è saltata: ") +
                              MotivoDecadenza(d));
        }
        if (d != Decadenza::Nessuna) {
            CancellaTrattative(QStringLiteral("rowid = ?"), {o.rowid});
            t.conferma();
            continue;
        }

        // r is Rnd() scaled by 1000/3. Example: ratio 1.0 and StelleGM 20 give 1.0 × 500 × 1.2 =
        // 600; a player of forza 800 accepts when 600 ≥ 400 + r, that is when r is at most 200. A
        // ratio above 1.1 is accepted whatever the draw.
        const float r = static_cast<float>(Rnd() * 1000 / 3);
        const double valoreOfferta = rapporto * 500 * (staff().StelleGM / 100.0 + 1);
        bool accettata = valoreOfferta >= forza / 2 + r || rapporto > 1.1;
        if (conScambio && !scambioValido) accettata = false;

        if (!accettata) {
            InserisciNews(3, QStringLiteral("Offerta rifiutata"),
                          QStringLiteral("Il giocatore ") + giocatore + QStringLiteral(" ha rifiutato la vostra offerta di contratto."));
            CancellaTrattative(QStringLiteral("rowid = ?"), {o.rowid});
            t.conferma();
            continue;
        }

        InserisciNews(4, QStringLiteral("Ingaggio giocatore"), QStringLiteral("Hai ingaggiato il giocatore ") + giocatore);
        // Booked with the sign turned, so a positive adjustment is money paid out.
        RegistraMovimento(QStringLiteral("Mercato"), -o.conguaglio);

        // Only a valid exchange reaches this point, an invalid one having been refused above; the
        // exchange player moves first and the seller's line-up is rebuilt with him.
        if (conScambio) {
            const int n = massimaPosizione(utente) + 1;
            ArchiviaStatisticheGiocatore(o.g1, 0, 0);
            RegistraTrasferimento(o.g1, utente, venditore, 0);
            db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = ? WHERE Id = ?").arg(TabGiocatori()), {venditore, n, o.g1});
            FormazioneClub(venditore);
        }

        const int n = massimaPosizione(venditore) + 1;
        // Statistics are archived before Squadra changes; the logged fee is the adjustment.
        ArchiviaStatisticheGiocatore(o.g2, 0, 0);
        RegistraTrasferimento(o.g2, venditore, utente, o.conguaglio);
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = ? WHERE Id = ?").arg(TabGiocatori()), {utente, n, o.g2});
        FormazioneClub(utente);

        // The answered offer and every other one that names a player who moved.
        if (conScambio)
            CancellaTrattative(QStringLiteral("rowid = ? OR Giocatore1 IN (?, ?) OR Giocatore2 IN (?, ?)"),
                               {o.rowid, o.g2, o.g1, o.g2, o.g1});
        else CancellaTrattative(QStringLiteral("rowid = ? OR Giocatore1 = ? OR Giocatore2 = ?"), {o.rowid, o.g2, o.g2});
        t.conferma();
    }
}

void VerificaRinnovi() {
    Database& db = DbSav();
    const QString tab = TabImpostazioni();
    const QString giocatori = TabGiocatori();

    // Each pass sets the row's Chiave to PROLUNG_XXXX or its Descr to X, so the query never reads
    // it again and the loop ends when no open proposal is left. Unlike VerificaOfferte, these
    // updates run without a Transazione.
    for (;;) {
        int64_t rowid = 0;
        QString chiave;
        double proposta = 0;
        int anni = 0;
        {
            Cursore c = db.query(
                QStringLiteral("SELECT rowid, Chiave, Valore, Formula FROM %1 WHERE Descr = '0' AND Chiave LIKE 'PROLUNG\\_%' ESCAPE '\\' "
                               "AND Chiave <> 'PROLUNG_XXXX' ORDER BY rowid LIMIT 1")
                    .arg(tab));
            if (!c.next()) return;
            rowid = c.valore(0).toLong();
            chiave = c.valore(1).toString();
            proposta = c.valore(2).toDouble();
            anni = static_cast<int>(c.valore(3).toLong());
        }
        // The id follows the 8-character prefix PROLUNG_: PROLUNG_345 gives 345, saturated into
        // int range.
        const int id = Satura<int>(std::trunc(Val(chiave.mid(8))));

        QString cognome;
        double eta = 0, etaMax = 0, stipendio = 0, forza = 0;
        {
            Cursore c =
                db.query(QStringLiteral("SELECT Cognome, Eta, EtaMax, Stipendio, Forza FROM %1 WHERE Id = ? LIMIT 1").arg(giocatori), {id});
            if (!c.next()) {
                // A proposal for a player who does not exist is closed unanswered.
                db.exec(QStringLiteral("UPDATE %1 SET Chiave = 'PROLUNG_XXXX' WHERE rowid = ?").arg(tab), {rowid});
                continue;
            }
            cognome = c.valore(0).toString();
            eta = c.valore(1).toDouble();
            etaMax = c.valore(2).toDouble();
            stipendio = c.valore(3).toDouble();
            forza = c.valore(4).toDouble();
        }

        // Used only in the texts: the proposal times 36, passed through CLng and /100*100. The
        // stored Stipendio is the proposal itself.
        const QString annuo = FormatoNumero(static_cast<double>(CLng(proposta * 36) / 100 * 100));
        QString testo = QStringLiteral("Il giocatore ") + cognome;
        bool rifiuto = false;
        // A player who would pass EtaMax within the years asked refuses outright: age 33 with 3
        // years and EtaMax 35 gives 36 > 35.
        if (eta + anni > etaMax) {
            rifiuto = true;
            testo +=
                QStringLiteral(" ha rifiutato la vostra proposta di rinnovo perchè pensa di ritirarsi dall'attività cestistica prima della "
                               "scadenza proposta.");
        } else {
            // Example: stipendio 1000, r 100, forza 600, 3 years gives a demand of 1000 + 100 +
            // 600 × 0.7 × 1.5 = 1730, and 1520 for one year less. A proposal of 1400 with StelleGM
            // 20 is worth 1680, which falls short of 1730 but exceeds 1520, so it draws a
            // counter-offer for fewer years. A counter-offer comes only for proposals of 3 years
            // or more.
            const float r = static_cast<float>(Rnd() * 200);
            const double richiesta = stipendio + r + forza * 0.7 * (anni / 2.0);
            const double richiestaMeno = stipendio + r + forza * 0.7 * ((anni - 1) / 2.0);
            const double offerta = (staff().StelleGM / 100.0 + 1) * proposta;
            // Accepted: the proposal becomes the salary and anni the duration.
            if (offerta >= richiesta) {
                testo += TestoRinnovoAccettato(anni);
                db.exec(QStringLiteral("UPDATE %1 SET Stipendio = ?, Durata = ? WHERE Id = ?").arg(giocatori), {proposta, anni, id});
            } else if (anni > 2 && offerta > richiestaMeno) {
                testo += QStringLiteral(" ha rifiutato la vostra proposta di rinnovo, ma ritiene che per la somma proposta (") + annuo +
                         QStringLiteral("€) ci si possa accordare per un numero inferiore di anni (la proposta effettuata era di ") +
                         QString::number(anni) + QStringLiteral(" anni).");
            } else {
                rifiuto = true;
                testo += QStringLiteral(" ritiene che la proposta di contratto, sia molto lontana dalle sue aspettative. (") + annuo +
                         QStringLiteral("€ per ") + QString::number(anni) + QStringLiteral(" anni).");
            }
        }

        // A counter-offer is not a refusal: it closes the row as an acceptance does.
        if (rifiuto) {
            db.exec(QStringLiteral("UPDATE %1 SET Descr = 'X' WHERE rowid = ?").arg(tab), {rowid});
            // Counts this player's refused rows, including the one just marked. The first refusal
            // gives 1 and no extra text; exactly the second adds the closing sentence.
            const int64_t rifiuti = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Chiave = ? AND Descr = 'X'").arg(tab),
                                              {QStringLiteral("PROLUNG_") + QString::number(id)})
                                        .toLong();
            if (rifiuti == 2) testo += QStringLiteral("\nDa questo momento le trattative sono interrotte.");
        } else {
            db.exec(QStringLiteral("UPDATE %1 SET Chiave = 'PROLUNG_XXXX' WHERE rowid = ?").arg(tab), {rowid});
        }
        // Every proposal answered here, accepted, countered or refused, gives a news item of type
        // 8.
        InserisciNews(8, QStringLiteral("Prolungamento contratto ") + cognome, testo);
    }
}

}  // namespace corvana
