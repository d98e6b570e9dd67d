/*
 * Turns the deal composed on the market screen into an answer. The selection functions fill an
 * Affare and reset its money to the balance after each change. InviaOfferta works on a copy, runs
 * its checks in order and asks the user to confirm through ctx().RispostaMsg. It then either
 * stores a negotiation with memorizza, or decides on the spot from accetta, the seller's roster
 * size and, for a free agent, the user's average strength. A yes goes through firma, which moves
 * players, money and logs in one transaction; a no takes the target off the market through
 * toglieDalMercato.
 */
#include "market/Offerta.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Impostazioni.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/News.h"
#include "core/Offerte.h"
#include "core/Staff.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "market/TrattativeInCorso.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

#include <cmath>

namespace corvana {

namespace {

// saldo() is in thousands and offerta in euro, hence the factor: a price of 850 with an exchange
// worth 300 gives 550000. A negative balance gives a negative amount, which InviaOfferta raises to
// 0 and DomandaOfferta shows as 0.
void azzeraOfferta(Affare& a) { a.offerta = a.saldo() * 1000; }

// The texts are read as UTF-8 for their accented letters; the type and the title are plain
// Latin-1.
void messaggio(const char* testo, const char* tipo, const char* titolo) {
    MostraMessaggio(QString::fromUtf8(testo), QLatin1String(tipo), QLatin1String(titolo));
}

// The answer at once, with the ratio of money to price: from 1.01 yes,
// below 0.85 no, in between a draw with a chance of ratio / 2.
bool accetta(double rapporto) {
    // Example of the middle band: a ratio of 0.9 passes when Rnd() * 50 is at most 22.5.
    if (rapporto >= 1.01) return true;
    if (rapporto < 0.85) return false;
    return Rnd() * 50 <= 25 * rapporto;
}

// The player leaves the market after a refusal.
void toglieDalMercato(int id) {
    Transazione t(DbSav());
    // Only the Mercato column changes, the same mark firma clears on every player it moves.
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = 0 WHERE Id = ?").arg(TabGiocatori()), {id});
    t.conferma();
}

void firma(const Affare& a, double offertaMigliaia) {
    Database& db = DbSav();
    const int utente = ctx().IdSquadraUtente;
    const int club = LeggiSquadraGiocatore(a.obiettivo).toInt();
    // Read before the transaction, from the target's current club: one past its highest Posiz. The
    // same slot is given to the target at the user's club and to the exchanged player at the
    // seller.
    const int posto =
        static_cast<int>(db.scalar(QStringLiteral("SELECT MAX(Posiz) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {club}).toLong()) + 1;
    const bool prestito = a.tipo == TipoAffare::Prestito;

    Transazione t(db);
    // A loan writes only the news and no transfer log row. Every other signing logs a move from
    // his club to the user at the amount offered, in thousands.
    if (prestito) {
        InserisciNews(4, QStringLiteral("Nuovo acquisto"),
                      QStringLiteral("Il nuovo giocatore in prestito ") + a.cognome + QString::fromUtf8(" è già a disposizione del Coach"));
    } else {
        InserisciNews(4, QStringLiteral("Nuovo acquisto"),
                      QStringLiteral("Il nuovo acquisto ") + a.cognome + QString::fromUtf8(" è già a disposizione del Coach"));
        RegistraTrasferimento(a.obiettivo, club, utente, offertaMigliaia);
    }
    // The cash leaves in thousands for every kind of deal, a loan included; an offer of 0 writes a
    // movement of zero.
    RegistraMovimento(QStringLiteral("Mercato"), -offertaMigliaia);

    // The exchanged player is logged at ValoreScambio of his strength and age, not at the offered
    // amount, and loses any offer stored on him. He joins the seller at slot posto with Mercato
    // cleared, and his SqPrestito is cleared only when it equals his old Mercato value.
    if (a.scambio != 0) {
        // He leaves with no request open on him.
        ArchiviaStatisticheGiocatore(a.scambio, 0, 0);
        RegistraTrasferimento(a.scambio, utente, club,
                              ValoreScambio(LeggiForzaGiocatore(a.scambio).toDouble(), LeggiEtaGiocatore(a.scambio).toDouble()));
        CancellaOfferta(a.scambio);
        db.exec(QStringLiteral("UPDATE %1 SET SqPrestito = CASE WHEN Mercato <> 0 AND SqPrestito = Mercato THEN 0 ELSE SqPrestito END, "
                               "Mercato = 0, Squadra = ?, Posiz = ? WHERE Id = ?")
                    .arg(TabGiocatori()),
                {club, posto, a.scambio});
    }

    ArchiviaStatisticheGiocatore(a.obiettivo, 0, 0);
    switch (a.tipo) {
    // SqPrestito takes the seller's id and Durata becomes 0. Salary example: a Forza of 790 gives
    // (790 - 600) / 19.0 * 1000 = 10000, and any Forza of 600 or less gives 0.
    case TipoAffare::Prestito:
        // the lending club stays the owner; the salary follows the strength, never below 0
        db.exec(QStringLiteral("UPDATE %1 SET Stipendio = MAX(0, (Forza - 600) / 19.0 * 1000), SqPrestito = ?, Mercato = 0, Squadra = ?, "
                               "Durata = 0, Posiz = ? WHERE Id = ?")
                    .arg(TabGiocatori()),
                {club, utente, posto, a.obiettivo});
        break;
    case TipoAffare::Svincolato:
        // bound to the club for the season
        db.exec(QStringLiteral("UPDATE %1 SET Mercato = 0, RO = 99, Squadra = ?, Posiz = ? WHERE Id = ?").arg(TabGiocatori()),
                {utente, posto, a.obiettivo});
        break;
    default:
        db.exec(QStringLiteral("UPDATE %1 SET Mercato = 0, Squadra = ?, Posiz = ? WHERE Id = ?").arg(TabGiocatori()),
                {utente, posto, a.obiettivo});
        break;
    }
    // Both rosters have changed, so FormazioneClub runs for the user's club and for the seller
    // before the commit.
    FormazioneClub(utente);
    FormazioneClub(club);
    t.conferma();
}

void memorizza(const Affare& a, double offertaMigliaia, double saldoEuro, double offertaEuro) {
    Transazione t(DbSav());
    // Giocatore1 is the player given (0 when none), Giocatore2 the target and conguaglio the money
    // in thousands; Settimane comes from Casuale(7).
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Giocatore1, Giocatore2, conguaglio, Settimane) VALUES (?, ?, ?, ?)").arg(TabMercato()),
                 {a.scambio, a.obiettivo, offertaMigliaia, Casuale(7)});
    // The stored ratio has no general-manager bonus, unlike the immediate answer, and a balance of
    // 0 is stored as 1. The key joins the two ids: no exchange and target 512 give "0_512".
    const double rapporto = saldoEuro > 0 ? offertaEuro / saldoEuro : 1.0;
    // with the club asked: the answer is given only while he is still there
    AggiungiImpostazione(QStringLiteral("MERXATO"), TestoNumero(rapporto), QString::number(a.scambio) + u'_' + QString::number(a.obiettivo),
                         QString::number(LeggiSquadraGiocatore(a.obiettivo).toInt()));
    t.conferma();
}

}  // namespace

void ScegliObiettivo(Affare& a, const RigaMercato& r) {
    a.obiettivo = r.id;
    a.cognome = r.cognome;
    a.prezzo = r.prezzo;
    a.tipo = r.tipo;
    // a loan or a free agent comes without an exchange: one chosen before
    // would be given away for nothing
    if (r.tipo == TipoAffare::Prestito || r.tipo == TipoAffare::Svincolato) TogliScambio(a);
    // For the other kinds an exchange chosen earlier is kept, so the reset amount is the new price
    // less its value.
    azzeraOfferta(a);
}

// Only the target is cleared: tipo and any exchange remain. With no target saldo() is 0, so the
// money goes to 0.
void TogliObiettivo(Affare& a) {
    a.obiettivo = 0;
    a.cognome.clear();
    a.prezzo = 0;
    azzeraOfferta(a);
}

bool ScegliScambio(Affare& a, const RigaPropria& r) {
    // With no target, tipo is the one chosen last (Trattativa at the start), so an exchange may be
    // picked first; ScegliObiettivo then drops it if the target turns out to be a loan or a free
    // agent.
    if (!r.offribile() || a.tipo == TipoAffare::Prestito || a.tipo == TipoAffare::Svincolato) return false;
    a.scambio = r.id;
    a.cognomeScambio = r.cognome;
    a.valoreScambio = r.valore;
    azzeraOfferta(a);
    return true;
}

void TogliScambio(Affare& a) {
    a.scambio = 0;
    a.cognomeScambio.clear();
    a.valoreScambio = 0;
    azzeraOfferta(a);
}

QString MessaggioOffertaMassima() {
    return QStringLiteral("L'importo offerto non può superare ") + FormatoNumero(kOffertaMassima) + QString::fromUtf8(" €.");
}

bool ImpostaOfferta(Affare& a, double euro) {
    // NaN and infinities fail isfinite; the amount kept is the whole number CLng returns.
    if (!std::isfinite(euro) || euro < 0 || euro > kOffertaMassima) return false;
    a.offerta = static_cast<double>(CLng(euro));
    return true;
}

QString DomandaOfferta(const Affare& a) {
    QString d = QStringLiteral("Confermate l'offerta di ") + FormatoNumero(std::max(0.0, a.offerta)) + QString::fromUtf8("€ ");
    if (a.scambio != 0) d += QStringLiteral("più il cartellino di ") + a.cognomeScambio + u' ';
    return d + QStringLiteral("per il giocatore ") + a.cognome + u'?';
}

EsitoOfferta InviaOfferta(const Affare& dato) {
    if (dato.obiettivo == 0) return EsitoOfferta::Nessuna;
    // A copy, so the clamps below never change the deal on the screen.
    Affare a = dato;
    // a player given worth more than the target: no money either way
    if (a.saldo() < 0) a.offerta = 0;
    if (a.offerta < 0) a.offerta = 0;
    const int utente = ctx().IdSquadraUtente;
    Database& db = DbSav();

    // Checked before the confirmation question, so a player on loan is refused without asking.
    if (db.scalar(QStringLiteral("SELECT SqPrestito FROM %1 WHERE Id = ?").arg(TabGiocatori()), {a.obiettivo}).toInt() != 0) {
        messaggio("Il giocatore è attualmente in prestito e non può essere contrattato!", "att", "Mercato");
        return EsitoOfferta::Fermata;
    }
    // Cleared first, so an earlier "SI" left in the context cannot confirm this deal.
    ctx().RispostaMsg.clear();
    MostraMessaggio(DomandaOfferta(a), QStringLiteral("MercSiNo"), QStringLiteral("Mercato"));
    if (ctx().RispostaMsg != QLatin1String("SI")) return EsitoOfferta::Fermata;

    // Players lent out still count: a row counts when the user's club holds him or has lent him.
    const long long contratti =
        db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ? OR SqPrestito = ?").arg(TabGiocatori()), {utente, utente})
            .toLong();
    if (InTrattativa(a.obiettivo) || (a.scambio != 0 && InTrattativa(a.scambio))) {
        messaggio("Il giocatore è già coinvolto in un'altra trattativa!", "Merc", "Mercato");
        return EsitoOfferta::Fermata;
    }
    // CassaSquadra is in thousands and the offer in euro: cash of 500 covers up to 500000 €. An
    // offer of 0 skips the check.
    if (a.offerta > 0 && CassaSquadra() * 1000 < a.offerta) {
        messaggio("Non ci sono fondi sufficienti!", "Merc", "Offerta non possibile");
        return EsitoOfferta::Fermata;
    }
    // With an exchange, one player leaves for each who arrives, so the count does not grow and the
    // limit is not checked.
    if (a.scambio == 0 && contratti >= kMassimoContratti) {
        messaggio("Avete già 24 giocatori sotto contratto!", "Merc", "Offerta non possibile");
        return EsitoOfferta::Fermata;
    }
    if (a.scambio == 0 && SoloConScambio(a.tipo)) {
        messaggio("Il giocatore è disponibile solo per scambio!", "Merc", "Offerta non possibile");
        return EsitoOfferta::Fermata;
    }

    // Example: 250000 € gives 250 thousand for the log, the cash movement and the stored
    // negotiation. saldoEuro is 0 when the player given is worth more.
    const double offertaMigliaia = static_cast<double>(CLng(a.offerta / 1000));
    const double saldoEuro = std::max(0.0, a.saldo()) * 1000;

    // Negotiations wait for the daily update. The limit of four pending ones is checked only here,
    // after every earlier check has passed.
    if (!AffareImmediato(a.tipo)) {
        if (NumeroTrattative() >= kMassimoTrattative) {
            messaggio("E' possibile effettuare solo 4 trattative in contemporanea!\nAttendere l'esito di quest'ultima.", "Stop",
                      "Impossibile avanzare offerte");
            return EsitoOfferta::Fermata;
        }
        memorizza(a, offertaMigliaia, saldoEuro, a.offerta);
        return EsitoOfferta::Memorizzata;
    }

    // A club never lets a player go when it would be left with fewer than
    // ten: it turns the offer down as any refused deal.
    const int club = LeggiSquadraGiocatore(a.obiettivo).toInt();
    // Example: a seller with 10 players and no exchange would keep 9, below 10, so it refuses.
    // With an exchange it keeps 10 and the offer goes on to the ratio. A free agent has no club to
    // protect.
    const bool cedenteCorto = a.tipo != TipoAffare::Svincolato &&
                              db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {club}).toLong() -
                                      1 + (a.scambio != 0 ? 1 : 0) <
                                  kMinimoGiocatoriCedente;

    // Money against price, helped by the general manager; a balance of 0
    // weighs as an offer equal to the price.
    const double quoziente = saldoEuro > 0 ? a.offerta / saldoEuro : 1.0;
    // Example: 900000 € against a balance of 1000000 €, with 5 stars, gives 0.9 × 1.05 = 0.945, a
    // draw. A balance of 0 gives 1 + stars / 100: accepted outright from one star, a draw at zero
    // stars.
    const double rapporto = quoziente * (1 + staff().StelleGM / 100.0);
    if (cedenteCorto || !accetta(rapporto)) {
        toglieDalMercato(a.obiettivo);
        MostraMessaggio(QStringLiteral("La Società ") + LeggiNomeCompletoSquadra(club).toString() +
                            QStringLiteral(" considera la vostra offerta di Mercato inadeguata alla contrattazione"),
                        QStringLiteral("Merc"), QStringLiteral("Mercato"));
        return EsitoOfferta::Rifiutata;
    }
    // A free agent who would say yes may still refuse a weaker club. With an average Forza of 700
    // and 2 stars the bar is 700 × 1.05 = 735, so a player of 740 says no.
    if (a.tipo == TipoAffare::Svincolato) {
        const double media =
            db.scalar(QStringLiteral("SELECT AVG(Forza) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {utente}).toDouble();
        if (LeggiForzaGiocatore(a.obiettivo).toDouble() > media * (1 + (staff().StelleGM + 3) / 100.0)) {
            toglieDalMercato(a.obiettivo);
            MostraMessaggio(QStringLiteral("Il giocatore ") + a.cognome +
                                QStringLiteral(" desidera giocare ad altri livelli competitivi e non gradisce la vostra offerta."),
                            QStringLiteral("Merc"), QStringLiteral("Mercato"));
            return EsitoOfferta::Rifiutata;
        }
    }
    // Nothing is moved before this point: every earlier return wrote nothing, only the stored
    // negotiation, or only the Mercato mark.
    firma(a, offertaMigliaia);
    MostraMessaggio((a.tipo == TipoAffare::Prestito ? QStringLiteral("Hai ottenuto il prestito del giocatore ")
                                                    : QStringLiteral("Hai ingaggiato il giocatore ")) +
                        a.cognome + u'.',
                    QStringLiteral("Merc"), QStringLiteral("Mercato"));
    return EsitoOfferta::Conclusa;
}

}  // namespace corvana
