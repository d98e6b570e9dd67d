/*
 * Turns computer clubs' open requests for the user's players into answers. RichiesteAperte lists
 * them, ImportoRichiesta fixes each amount by storing it, and DomandaRichiesta words the question.
 * AccettaRichiesta or RifiutaRichiesta settles each request in its own transaction.
 * RispondiRichiesteAperte runs that sequence for every request without a window.
 */
#include "market/RispostaOfferta.h"

#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/News.h"
#include "core/Offerte.h"
#include "core/Svincoli.h"
#include "core/Trasferimenti.h"
#include "market/ValoreGiocatore.h"
#include "platform/base/Casuale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"

namespace corvana {

namespace {

bool clubEsistente(int id) {
    if (id <= 2) return false;  // 0 none, 1 and 2 are the listing flags
    // Any other id counts only when the clubs table holds a row for it.
    return !DbSav().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ? LIMIT 1").arg(TabSquadre()), {id}).isEmpty();
}

}  // namespace

std::vector<RichiestaAperta> RichiesteAperte() {
    std::vector<RichiestaAperta> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Id, Mercato, SqPrestito FROM %1 WHERE Squadra = ? AND Mercato <> 0 ORDER BY Posiz, Id").arg(TabGiocatori()),
        {ctx().IdSquadraUtente});
    // Every row is collected before filtering, so clubEsistente's own queries never run while this
    // cursor is being read.
    std::vector<RichiestaAperta> tutte;
    while (c.next()) {
        RichiestaAperta a;
        a.idGiocatore = c.valore(0).toInt();
        a.club = c.valore(1).toInt();
        // Any nonzero SqPrestito marks a loan request, and zero marks a sale.
        a.tipo = c.valore(2).toLong() != 0 ? TipoRichiesta::Prestito : TipoRichiesta::Vendita;
        tutte.push_back(a);
    }
    for (const RichiestaAperta& a : tutte)
        if (clubEsistente(a.club)) r.push_back(a);
    return r;
}

double ImportoRichiesta(int idGiocatore, TipoRichiesta tipo) {
    const double memorizzato = LeggiOfferta(idGiocatore);
    // A stored nonzero amount is returned rounded, with no new draw.
    if (memorizzato != 0) return static_cast<double>(CLng(memorizzato));
    Cursore c = DbSav().query(QStringLiteral("SELECT Forza, Eta, RO FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {idGiocatore});
    // A missing player yields 0, and nothing is stored.
    if (!c.next()) return 0;
    const double forza = c.valore(0).toDouble();
    const double eta = c.valore(1).toDouble();
    const bool daSvincolati = c.valore(2).toInt() == 99;
    const double r = Rnd();
    const double importo = tipo == TipoRichiesta::Vendita ? ImportoAcquisto(forza, eta, r)
                                                          : ImportoPrestito(forza, eta, r, CalcolaFrazioneStagione(), daSvincolati);
    // a stored 0 (a loan priced in August) is no amount: it is replaced
    Transazione t(DbSav());
    // Cancelling and then adding replaces whatever was stored. A loan drawn while the season share
    // is 0 stores 0 again, so the next call draws anew.
    CancellaOfferta(idGiocatore);
    AggiungiOfferta(idGiocatore, importo);
    t.conferma();
    return importo;
}

QString DomandaRichiesta(int idGiocatore, TipoRichiesta tipo, double importo) {
    const int club = DbSav().scalar(QStringLiteral("SELECT Mercato FROM %1 WHERE Id = ?").arg(TabGiocatori()), {idGiocatore}).toInt();
    QString testo = tipo == TipoRichiesta::Vendita ? QStringLiteral("Volete cedere il giocatore ")
                                                   : QStringLiteral("Volete cedere in prestito per una stagione il giocatore ");
    // The amount is held in thousands, so it is multiplied by 1000 before being formatted in euro.
    testo += LeggiCognomeGiocatore(idGiocatore).toString() + QStringLiteral(" per la cifra di ") + FormatoNumero(importo * 1000) +
             QStringLiteral("€ alla squadra ") + LeggiNomeSquadra(club).toString() + u' ' + LeggiCittaSquadra(club).toString() + u'?';
    return testo;
}

namespace {
void rifiuta(int idGiocatore) {
    // Opens no transaction of its own; RifiutaRichiesta supplies one.
    CancellaOfferta(idGiocatore);
    DbSav().exec(QStringLiteral("UPDATE %1 SET Mercato = 0, SqPrestito = 0 WHERE Id = ?").arg(TabGiocatori()), {idGiocatore});
}
}  // namespace

void RifiutaRichiesta(int idGiocatore) {
    Transazione t(DbSav());
    rifiuta(idGiocatore);
    t.conferma();
}

EsitoRichiesta AccettaRichiesta(int idGiocatore, TipoRichiesta tipo, double importo) {
    Database& db = DbSav();
    Valore mercato, cognome;
    {
        Cursore c = db.query(QStringLiteral("SELECT Mercato, Cognome FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {idGiocatore});
        if (c.next()) {
            mercato = c.valore(0);
            cognome = c.valore(1);
        }
    }
    const int club = mercato.toInt();
    const bool esiste = clubEsistente(club);
    const bool pieno =
        esiste && db.scalar(QStringLiteral("SELECT COUNT(Id) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {club}).toLong() >= 18;
    // A full club, with 18 players or more, gives Interrotta and the broken-off message. A club
    // that does not exist gives Rifiutata with no message. In both cases the request is cleared in
    // RifiutaRichiesta's own transaction.
    if (pieno || !esiste) {
        RifiutaRichiesta(idGiocatore);
        if (pieno)
            MostraMessaggio(QStringLiteral("La trattativa è stata interrotta perchè il giocatore non gradisce la destinazione proposta"),
                            QStringLiteral("Merc"), QString());
        return pieno ? EsitoRichiesta::Interrotta : EsitoRichiesta::Rifiutata;
    }

    Transazione t(db);
    CancellaOfferta(idGiocatore);
    ArchiviaStatisticheGiocatore(idGiocatore, 0, 0);
    const int utente = ctx().IdSquadraUtente;
    const bool vendita = tipo == TipoRichiesta::Vendita;
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0, Forma = 100, DATAINF = NULL, TIPOINF = 0, TERAPIA = 0, Durata = 3, "
                           "Mercato = 0, SqPrestito = ? WHERE Id = ?")
                .arg(TabGiocatori()),
            {club, vendita ? 0 : utente, idGiocatore});
    if (vendita) {
        RegistraMovimento(QStringLiteral("Vendita Giocatori"), importo);
        InserisciNews(4, QStringLiteral("Cessione giocatore"),
                      QStringLiteral("Il giocatore ") + cognome.toString() + QStringLiteral(" è stato venduto."));
        RegistraTrasferimento(idGiocatore, utente, club, importo);
    } else {
        RegistraMovimento(QStringLiteral("Prestito Giocatori"), importo);
        InserisciNews(4, QStringLiteral("Prestito giocatore"),
                      QStringLiteral("Il giocatore ") + cognome.toString() + QStringLiteral(" è stato ceduto in prestito."));
    }
    // The asking club's line-up is rebuilt before the commit, inside the same transaction.
    FormazioneClub(club);
    t.conferma();
    return EsitoRichiesta::Ceduto;
}

int RispondiRichiesteAperte() {
    int risposte = 0;
    // The list is read once at the start, and each request is then priced and asked in turn.
    for (const RichiestaAperta& r : RichiesteAperte()) {
        const double importo = ImportoRichiesta(r.idGiocatore, r.tipo);
        // The answer is cleared before each question, so an earlier "SI" cannot accept this
        // request.
        ctx().RispostaMsg.clear();
        MostraMessaggio(DomandaRichiesta(r.idGiocatore, r.tipo, importo), QStringLiteral("MercSiNo"), QStringLiteral("Offerta di Mercato"));
        if (ctx().RispostaMsg == QLatin1String("SI")) AccettaRichiesta(r.idGiocatore, r.tipo, importo);
        else RifiutaRichiesta(r.idGiocatore);
        // Every request is counted, whether accepted, refused or broken off.
        ++risposte;
    }
    return risposte;
}

}  // namespace corvana
