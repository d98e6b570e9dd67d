#include "core/Record.h"
#include "core/Contesto.h"
#include "core/Impostazioni.h"

namespace corvana {

SerieCorrenteRisultati SerieRisultatiAttuale() {
    const int id = ctx().IdSquadraUtente;
    SerieCorrenteRisultati s;
    // The played games from the latest back, through the index of the played
    // games: the walk stops where the run does, without passing the games
    // still to play.
    const QString cal = TabCalendario();
    Cursore c = DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 INDEXED BY %2 WHERE (Casa = ? OR Ospiti = ?) AND PF <> 0 "
                                             "AND Serie <> 'FRIE' ORDER BY Data DESC, rowid DESC")
                                  .arg(cal, NomeIndice(QStringLiteral("Giocate"), cal)),
                              {id, id});
    while (c.next()) {
        const bool casa = c.valore(0).toLong() == id;
        const double pf = c.valore(2).toDouble(), ps = c.valore(3).toDouble();
        const double nostri = casa ? pf : ps, loro = casa ? ps : pf;
        if (nostri == loro) continue;  // a draw neither counts nor breaks the run
        const QChar esito = nostri > loro ? u'V' : u'P';
        if (!s.Tipo.isNull() && s.Tipo != esito) break;
        s.Tipo = esito;
        ++s.Conta;
    }
    return s;
}

SerieCorrenteRisultati AggiornaSerieRisultati() {
    const SerieCorrenteRisultati s = SerieRisultatiAttuale();
    if (s.Tipo == u'V') RegistraRecord(s.Conta, QStringLiteral("SER_V"));
    else if (s.Tipo == u'P') RegistraRecord(s.Conta, QStringLiteral("SER_N"));
    return s;
}

void RegistraRecord(int valore, const QString& chiave) {
    Database& db = DbSav();
    Transazione t(db);
    const QString tab = TabImpostazioni();
    Valore riga, attuale;
    {
        Cursore c = db.query(QStringLiteral("SELECT rowid, Valore FROM %1 WHERE Chiave = ? ORDER BY rowid LIMIT 1").arg(tab), {chiave});
        if (c.next()) {
            riga = c.valore(0);
            attuale = c.valore(1);
        }
    }
    if (riga.isEmpty()) AggiungiImpostazione(chiave, QString::number(valore));
    else if (valore > attuale.toDouble())  // a stored text that is not a number reads as 0
        db.exec(QStringLiteral("UPDATE %1 SET Valore = ? WHERE rowid = ?").arg(tab), {QString::number(valore), riga});
    t.conferma();
}

}  // namespace corvana
