/*
 * Reads and marks the career's news table, one page of ten items at a time, newest first by prog,
 * and maps a news type to its icon and to the screen its "Vedi" button opens. Every query builds
 * its table name from TabNews() on the save database.
 */
#include "frame/Posta.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"

namespace corvana {

PaginaNews CaricaPaginaNews(int primaRiga) {
    PaginaNews p;
    Database& db = DbSav();
    const QString t = TabNews();
    p.totale = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(t)).toInt();
    // Up shows whenever the page does not start at the newest item, and down shows while items lie
    // beyond this page. With 25 items, primaRiga 10 shows down (10 < 15) but primaRiga 15 does
    // not. On an empty table both keep their default true.
    if (p.totale > 0) {
        p.su = primaRiga >= 1;
        p.giu = primaRiga < p.totale - 10;
    }
    // A negative primaRiga is read as 0; rows past the last item keep their defaults, with prog 0.
    auto c = db.query(QStringLiteral("SELECT prog, Data, Tipo, Mittente, Oggetto, Descrizione, letto FROM %1 "
                                     "ORDER BY prog DESC LIMIT 10 OFFSET ?")
                          .arg(t),
                      {std::max(0, primaRiga)});
    for (size_t i = 0; i < p.righe.size() && c.next(); ++i) {
        VoceNews& v = p.righe[i];
        v.prog = c["prog"].toInt();
        v.tipo = c["Tipo"].toInt();
        v.letto = c["letto"].toInt() == 1;
        v.mittente = c["Mittente"].toString();
        // A date that does not parse as ISO is shown as stored.
        const auto d = Data::daIso(c["Data"].toString());
        v.data = d ? d->testo() : c["Data"].toString();
        v.oggetto = c["Oggetto"].toString();
        v.descrizione = c["Descrizione"].toString();
    }
    return p;
}

namespace {
// The read marks of one click, in a transaction of their own.
void segna(const QString& condizione, const Parametri& p = {}) {
    Database& db = DbSav();
    Transazione t(db);
    // The condition is appended to the UPDATE text, so an empty one marks every row.
    db.exec(QStringLiteral("UPDATE %1 SET letto = 1%2").arg(TabNews(), condizione), p);
    t.conferma();
}
}  // namespace

void SegnaNewsLetta(int prog) { segna(QStringLiteral(" WHERE prog = ?"), {prog}); }

void SegnaTutteLeNewsLette() { segna({}); }

bool NewsNonLette() { return DbSav().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE letto = 0").arg(TabNews())).toInt() > 0; }

QString IconaNews(int tipo) {
    static const char* icone[] = {nullptr,         "Lavori.Gif",  "Soldi.Gif",  "Contratto.Gif", "Contratto.Gif", "Ambulanza.gif",
                                  "Ambulanza.gif", "Mercato.gif", "Moneta.gif", "Sponsor.gif",   "TV.gif",        "Albo.gif",
                                  "Rosa.gif",      "sort.gif",    "news.gif",   "Sponsor.gif",   "Mercato.gif",   "news.gif"};
    // Index 0 holds no icon, and the guard keeps tipo inside 1 to 17, the table's range.
    if (tipo < 1 || tipo > 17) return {};
    return QStringLiteral("Graphics\\TipoNews\\") + QLatin1String(icone[tipo]);
}

QString SchermoNews(int tipo) {
    switch (tipo) {
    case 1:
        return QStringLiteral("Palazzetto");
    case 2:
    case 9:
    case 10:
        return QStringLiteral("Finanze");
    case 3:
    case 4:
    case 8:
        return QStringLiteral("Contratti");
    case 5:
        return QStringLiteral("Infortuni");
    case 6:
        return QStringLiteral("Rosa");
    case 7:
        return QStringLiteral("Mercato");
    case 11:
        return QStringLiteral("Albo");
    case 12:
        return QStringLiteral("Schemi");
    case 14:
        return QStringLiteral("Calendario");
    case 15:
        return QStringLiteral("Merchandising");
    case 16:
        return QStringLiteral("Trasferimenti");
    default:
        return {};
    }
}

}  // namespace corvana
