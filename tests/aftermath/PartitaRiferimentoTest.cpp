// The match engine's reference match, closed through the career's
// aftermath: the rows it leaves in the database are compared with a
// readable copy kept beside this test (PartitaRiferimento.txt). Set
// CORVANA_AGGIORNA_RIFERIMENTO=1 to write the copy again after an intended
// change, and review the difference.
#include "aftermath/Conseguenze.h"
#include "core/Contesto.h"
#include "engine/FixtureGara.h"
#include "platform/base/Casuale.h"
#include "support/FixtureCarriera.h"

#include <QFile>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FixtureCarriera;

// Every row of a table, one line each, columns by name.
QString Righe(Database& db, const QString& tabella, const QString& colonne, const QString& ordine) {
    QString out = QStringLiteral("== %1\n").arg(tabella);
    Cursore c = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(colonne, tabella, ordine));
    while (c.next()) {
        QStringList campi;
        for (int i = 0; i < c.colonne(); ++i) {
            const Valore v = c.valore(i);
            campi << c.nomeColonna(i) + u'=' + (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        out += campi.join(u' ') + u'\n';
    }
    return out;
}

TEST(PartitaRiferimento, RigheScritteDallaChiusura) {
    FixtureCarriera::Opzioni o;
    o.esempio = false;
    FixtureCarriera f(o);
    const SchedaPartita scheda = test::SchedaMedia(800, 790);
    f.squadra(1, "Club1", "Citta1", "A");
    f.squadra(2, "Club2", "Citta2", "A");
    for (const SquadraScheda* sq : {&scheda.Casa, &scheda.Ospiti})
        for (const GiocatoreScheda& g : sq->Giocatori)
            f.giocatore(g.Id, sq->Id, g.Ruolo, g.Forza, {{"Posiz", g.Posiz}, {"Cognome", g.Cognome}, {"Nome", g.Nome}});
    f.partita("2007-10-14", "A", 2, 1, 81, 80);
    f.partita("2007-10-21", "A", 1, 2);
    f.partita("2008-02-10", "A", 2, 1);
    ctx().DataCorrente = Data(2007, 10, 21);

    ConseguenzeCarriera conseguenze;
    Partita p;
    p.Conseguenze = &conseguenze;
    {
        Transazione t(f.sav());  // the day's transaction
        ImpostaSeme(20240607);
        p.Prepara(scheda);
        p.GiocaTutta();
        t.conferma();
    }
    // The engine's own reference result: the same match.
    ASSERT_EQ(p.PuntiCasa, 77);
    ASSERT_EQ(p.PuntiOspiti, 79);

    Database& db = f.sav();
    const QString stat = QStringLiteral("PG, MINU, PT, VAL, T2, S2, T3, S3, TLT, TLS, A, RI, PR, PP, F, FS, ST, VOTO, MVP");
    QString dump;
    dump += Righe(db, TabCalendario(7), "Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista, MVP, DesMvp", "Data, rowid");
    dump += Righe(db, TabGiocatori(7), "Id, Squadra, Posiz, Forza, Forma, TipoInf, DataInf, " + stat, "Id");
    dump += Righe(db, TabGiocatoriCoppe(7), "*", "Id");
    dump += Righe(db, TabGiocatoriCarriera(7), "*", "rowid");
    dump += Righe(db, TabSeriePlayoff(7), "*", "rowid");
    dump += Righe(db, TabNews(7), "prog, Data, Tipo, Oggetto, Descrizione", "prog");
    dump += Righe(db, TabFinanze(7), "*", "rowid");

    const QString percorso = test::SorgenteProgetto() + QStringLiteral("tests/aftermath/PartitaRiferimento.txt");
    if (qEnvironmentVariableIntValue("CORVANA_AGGIORNA_RIFERIMENTO") == 1) {
        QFile w(percorso);
        ASSERT_TRUE(w.open(QIODevice::WriteOnly | QIODevice::Truncate));
        w.write(dump.toUtf8());
    }
    QFile r(percorso);
    ASSERT_TRUE(r.open(QIODevice::ReadOnly)) << "missing " << qPrintable(percorso);
    const QString atteso = QString::fromUtf8(r.readAll());
    const QStringList a = atteso.split(u'\n'), b = dump.split(u'\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i), y = b.value(i);
        ASSERT_EQ(y, x) << "first difference at line " << i + 1;
    }
}

}  // namespace
}  // namespace corvana
