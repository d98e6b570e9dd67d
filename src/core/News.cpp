/*
 * Posts news items into the career's news table and names their default senders. InserisciNews,
 * inside one transaction, takes the next sequence number from UltimoProgNews and dates the item by
 * the latest calendar date with a nonzero PF. It uses MittenteNews for the sender when the caller
 * gives none. InserisciPromemoria maps each season reminder to a fixed type, subject and text, and
 * posts it through InserisciNews.
 */
#include "core/News.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "platform/base/Data.h"

namespace corvana {

QString MittenteNews(int tipo) {
    const StaffCarriera& s = staff();
    switch (tipo) {
    case 1:
        return QStringLiteral("Ufficio Tecnico");
    case 2:
        return QStringLiteral("Direzione Finanziaria");
    case 3:
    case 4:
        return QStringLiteral("Direzione Amministrativa");
    case 5:
    case 6:
        return s.NomeFisio;
    case 7:
    case 8:
    case 13:
    case 16:
        return s.NomeGM;
    case 9:
    case 10:
    case 15:
        return QStringLiteral("Direzione Marketing");
    case 11:
        return QStringLiteral("Federazione Pallacanestro");
    case 12:
        return s.NomeVice;
    case 14:
        return QStringLiteral("Rassegna Stampa");
    case 17:
        return QStringLiteral("Comunicato Stampa");
    default:
        return {};
    }
}

// With prog values 3, 7, Null and '12a', the three branches give 7, 0 and 12, so the result is 12
// and the next item gets 13.
int64_t UltimoProgNews(Database& db, const QString& tabella) {
    // The greatest of the sequence numbers read as numbers (Val), through
    // the index on them, without a walk of every news item: the last number
    // in the index's order (numbers come before texts there, and Val keeps
    // their order), 0 when one is Null (Val's reading of it), and every text
    // or blob read by Val (none, as the game writes them).
    return db
        .scalar(QStringLiteral("SELECT MAX(v) FROM (SELECT (SELECT Val(prog) FROM %1 WHERE prog < '' ORDER BY prog DESC LIMIT 1) AS v "
                               "UNION ALL SELECT 0 WHERE EXISTS (SELECT 1 FROM %1 WHERE prog IS NULL) "
                               "UNION ALL SELECT Val(prog) FROM %1 WHERE prog >= '')")
                    .arg(tabella))
        .toLong();
}

void InserisciNews(int tipo, const QString& oggetto, const QString& descrizione, const QString& mittente) {
    if (ctx().ModalitaNazionale && (tipo == 5 || tipo == 6)) return;
    Database& db = DbSav();
    Transazione t(db);
    const QString news = TabNews();
    // The read of the last number and the insert below happen in the one transaction, which is
    // committed only after the insert.
    const int64_t prog = UltimoProgNews(db, news) + 1;
    // With no calendar row where PF is nonzero, MAX yields Null, and the item takes the career's
    // start date in ISO form.
    const Valore ultima = db.scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(TabCalendario()));
    const QString data = ultima.vuoto() ? ctx().DataInizio.iso() : ultima.toString();
    const QString chi = mittente.isEmpty() ? MittenteNews(tipo) : mittente;
    const int letto = (tipo == 14 || tipo == 16) ? 1 : 0;
    db.exec(
        QStringLiteral("INSERT INTO %1 (prog, Data, Tipo, Mittente, Oggetto, Descrizione, letto) VALUES (?, ?, ?, ?, ?, ?, ?)").arg(news),
        {static_cast<long long>(prog), data, tipo, chi.isEmpty() ? Valore::null() : Valore(chi), oggetto, descrizione, letto});
    t.conferma();
}

// Types 9, 10 and 15 get the marketing office as sender through MittenteNews, and type 12 gets the
// staff's NomeVice.
void InserisciPromemoria(Promemoria p) {
    switch (p) {
    case Promemoria::Sponsor:
        InserisciNews(9, QStringLiteral("Sponsor"),
                      QStringLiteral("Come ogni anno, è necessario stipulare il contratto con gli Sponsor per la stagione"));
        return;
    case Promemoria::SponsorTecnico:
        InserisciNews(9, QStringLiteral("Sponsor Tecnico"),
                      QStringLiteral("Come ogni anno, è necessario stipulare il contratto con lo Sponsor Tecnico per la stagione"));
        return;
    case Promemoria::DirittiTV:
        InserisciNews(10, QStringLiteral("Diritti TV"),
                      QStringLiteral("Come ogni anno, è necessario stipulare il contratto dei Diritti TV per la stagione"));
        return;
    case Promemoria::Merchandising:
        InserisciNews(15, QStringLiteral("Merchandising"),
                      QStringLiteral("E' opportuno verificare la produzione del Merchandising per la stagione"));
        return;
    case Promemoria::Allenamenti:
        InserisciNews(12, QStringLiteral("Allenamenti"), QStringLiteral("E' necessario impostare il programma degli allenamenti"));
        return;
    }
}

}  // namespace corvana
