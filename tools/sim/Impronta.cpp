#include "Impronta.h"

#include "core/Contesto.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringList>

namespace corvana::sim {

namespace {

// A value as text with its kind, so that 1, 1.0, '1' and Null all differ.
QByteArray testo(const Valore& v) {
    switch (v.tipo()) {
    case Valore::Tipo::Empty:
    case Valore::Tipo::Null:
        return QByteArrayLiteral("N");
    case Valore::Tipo::Intero:
        return "I" + QByteArray::number(static_cast<qlonglong>(v.toLong()));
    case Valore::Tipo::Reale:
        return "R" + QByteArray::number(v.toDouble(), 'g', 17);
    case Valore::Tipo::Testo: {
        QByteArray t = v.toString().toUtf8();
        t.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n");
        return "T" + t;
    }
    }
    return {};
}

}  // namespace

EsitoFile ScriviImpronta(const QString& percorso, QString& sha) {
    Database& db = DbSav();
    QStringList tabelle;
    {
        Cursore c = db.query(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY name"));
        while (c.next()) tabelle << c.valore(0).toString();
    }
    FileIntero f(percorso);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The rows reach the file a megabyte at a time; once a write fails, the
    // dump ends there, its failure confirmed (the file there before kept).
    QByteArray blocco;
    const auto scrivi = [&](const QByteArray& riga) {
        blocco += riga;
        hash.addData(riga);
        if (blocco.size() < (1 << 20)) return true;
        const bool scritto = f.scrivi(blocco);
        blocco.clear();
        return scritto;
    };
    for (const QString& t : tabelle) {
        // The players table is rewritten in club order every summer: its rows
        // are listed by Id, the order the game reads them in (and the rowid
        // order of a table never rewritten, where both agree).
        static const QRegularExpression tabellaGiocatori(QStringLiteral("^%1\\d+$").arg(QRegularExpression::escape(TabGiocatori.stem())),
                                                         QRegularExpression::CaseInsensitiveOption);
        const bool giocatori = tabellaGiocatori.match(t).hasMatch();
        Cursore c = db.query(QStringLiteral("SELECT * FROM main.\"%1\" ORDER BY %2")
                                 .arg(t, giocatori ? QStringLiteral("Id, rowid") : QStringLiteral("rowid")));
        QByteArray intestazione = "== " + t.toUtf8();
        // The save stamp is the wall clock's time: the one value two runs never share.
        int timbro = -1;
        for (int i = 0; i < c.colonne(); ++i) {
            intestazione += '\t' + c.nomeColonna(i).toUtf8();
            if (t.compare(QLatin1String("UTENTI"), Qt::CaseInsensitive) == 0 &&
                c.nomeColonna(i).compare(QLatin1String("SALVA"), Qt::CaseInsensitive) == 0)
                timbro = i;
        }
        if (!scrivi(intestazione + '\n')) return f.conferma();
        while (c.next()) {
            QByteArray riga;
            for (int i = 0; i < c.colonne(); ++i) {
                if (i > 0) riga += '\t';
                riga += i == timbro ? QByteArrayLiteral("-") : testo(c.valore(i));
            }
            if (!scrivi(riga + '\n')) return f.conferma();
        }
    }
    f.scrivi(blocco);
    const EsitoFile esito = f.conferma();
    if (esito) sha = QString::fromLatin1(hash.result().toHex());
    return esito;
}

}  // namespace corvana::sim
