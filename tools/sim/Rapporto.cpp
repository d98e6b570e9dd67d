#include "Rapporto.h"

#include "core/Contesto.h"
#include "league/Classifica.h"
#include "platform/base/Formato.h"

#include <cmath>

namespace corvana::sim {

namespace {
QString cal() { return Tab(QStringLiteral("Calendario_")); }
QString sq() { return Tab(QStringLiteral("Squadre_")); }
QString gironi() { return QStringLiteral("'") + GironiCampionato().join(QStringLiteral("','")) + u'\''; }
QString nome(int id) {
    Cursore q = DbSav().query(QStringLiteral("SELECT Squadra, Citta FROM %1 WHERE Id = ?").arg(sq()), {id});
    return q.next() ? (q["Squadra"].toString() + u' ' + q["Citta"].toString()).trimmed() : QStringLiteral("?");
}
QString cifra(double v, int decimali = 1) { return FormatoNumero(v, decimali); }
}  // namespace

int PartiteGiocate() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0").arg(cal())).toInt(); }

QStringList Anomalie() {
    QStringList r;
    Database& db = DbSav();
    Cursore doppie = db.query(QStringLiteral(
        "SELECT Data, Id, count(*) AS n FROM (SELECT Data, Casa AS Id FROM %1 UNION ALL SELECT Data, Ospiti FROM %1) "
        "GROUP BY Data, Id HAVING count(*) > 1 ORDER BY Data, Id").arg(cal()));
    while (doppie.next())
        r << QStringLiteral("club %1 due volte il %2").arg(doppie["Id"].toInt()).arg(doppie["Data"].toString());
    const Data oggi = ctx().DataCorrente;
    if (oggi.valida()) {
        Cursore arretrate = db.query(QStringLiteral("SELECT Data, Serie, Casa, Ospiti FROM %1 WHERE PF = 0 AND Data < ? ORDER BY Data").arg(cal()),
                                     {oggi.iso()});
        while (arretrate.next())
            r << QStringLiteral("partita non giocata prima della data corrente: %1 %2 %3-%4")
                     .arg(arretrate["Data"].toString(), arretrate["Serie"].toString())
                     .arg(arretrate["Casa"].toInt())
                     .arg(arretrate["Ospiti"].toInt());
    }
    Cursore soldi = db.query(QStringLiteral("SELECT Id, Soldi FROM %1").arg(sq()));
    while (soldi.next())
        if (!std::isfinite(soldi["Soldi"].toDouble())) r << QStringLiteral("soldi non finiti: club %1").arg(soldi["Id"].toInt());
    Cursore forza = db.query(QStringLiteral("SELECT Id, Forza FROM %1").arg(Tab(QStringLiteral("Giocatori_"))));
    while (forza.next())
        if (!std::isfinite(forza["Forza"].toDouble())) r << QStringLiteral("forza non finita: giocatore %1").arg(forza["Id"].toInt());
    return r;
}

QStringList Rapporto() {
    QStringList r;
    Database& db = DbSav();
    r << QStringLiteral("Prime classificate della stagione regolare:");
    for (const QString& g : GironiCampionato()) {
        const Valore id = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Posizione = 1").arg(sq()), {g});
        r << QStringLiteral("  %1: %2").arg(g, -4).arg(id.isEmpty() ? QStringLiteral("-") : nome(id.toInt()));
    }
    r << QStringLiteral("Albo d'oro:");
    // Only the titles won in this career: the rows after the past seasons' copy.
    Cursore albo = db.query(QStringLiteral("SELECT Serie, Anno, Id FROM %1 WHERE rowid > (SELECT count(*) FROM base.ALBO_BASE) "
                                           "ORDER BY rowid")
                                .arg(Tab(QStringLiteral("Albo_"))));
    int titoli = 0;
    while (albo.next()) {
        r << QStringLiteral("  %1 %2: %3").arg(albo["Serie"].toString(), albo["Anno"].toString(), nome(albo["Id"].toInt()));
        ++titoli;
    }
    if (titoli == 0) r << QStringLiteral("  (nessun titolo assegnato)");

    const QString serieUtente =
        db.cerca(sq(), ctx().IdSquadraUtente, QStringLiteral("Serie")).toString();
    r << QStringLiteral("Classifica %1 (squadra dell'utente: %2):").arg(serieUtente, nome(ctx().IdSquadraUtente));
    Cursore cl = db.query(QStringLiteral("SELECT Id, Vinte + VinteF AS V, Perse + PERSEF AS P, PF + PFF AS F, PS + PSF AS S "
                                         "FROM %1 WHERE Serie = ? ORDER BY Posizione, Id")
                              .arg(sq()),
                          {serieUtente});
    int pos = 0;
    while (cl.next())
        r << QStringLiteral("  %1. %2 %3 V %4 P %5  %6-%7")
                 .arg(++pos, 2)
                 .arg(nome(cl["Id"].toInt()), -36)
                 .arg(cl["V"].toInt() * 2, 3)
                 .arg(cl["V"].toInt(), 2)
                 .arg(cl["P"].toInt(), 2)
                 .arg(cl["F"].toInt())
                 .arg(cl["S"].toInt());

    // League-wide averages per team and game, from the players' season figures.
    const int gare = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal(), gironi())).toInt();
    if (gare > 0) {
        Cursore s = db.query(QStringLiteral("SELECT sum(PT) PT, sum(T2) T2, sum(S2) S2, sum(T3) T3, sum(S3) S3, sum(TLT) TLT, "
                                            "sum(TLS) TLS, sum(RI) RI, sum(A) A, sum(PP) PP, sum(PR) PR, sum(ST) ST, sum(F) F "
                                            "FROM %1 G JOIN %2 S ON S.Id = G.Squadra WHERE S.Serie IN (%3)")
                                 .arg(Tab(QStringLiteral("Giocatori_")), sq(), gironi()));
        s.next();
        const double n = 2.0 * gare;
        const auto media = [&](const char* c) { return s[QLatin1String(c)].toDouble() / n; };
        const auto perc = [&](const char* fatti, const char* tentati) {
            const double t = s[QLatin1String(tentati)].toDouble();
            return t > 0 ? cifra(100.0 * s[QLatin1String(fatti)].toDouble() / t) + u'%' : QStringLiteral("-");
        };
        r << QStringLiteral("Medie per squadra e partita (%1 partite di campionato):").arg(gare);
        r << QStringLiteral("  punti %1 | da 2: %2 tentati, %3 | da 3: %4 tentati, %5 | liberi: %6 tentati, %7")
                 .arg(cifra(media("PT")), cifra(media("T2")), perc("S2", "T2"), cifra(media("T3")), perc("S3", "T3"),
                      cifra(media("TLT")), perc("TLS", "TLT"));
        r << QStringLiteral("  rimbalzi %1 | assist %2 | palle perse %3 | recuperi %4 | stoppate %5 | falli %6")
                 .arg(cifra(media("RI")), cifra(media("A")), cifra(media("PP")), cifra(media("PR")), cifra(media("ST")),
                      cifra(media("F")));
        const double casa =
            db.scalar(QStringLiteral("SELECT 1.0 * sum(PF > PS) / count(*) FROM %1 WHERE PF <> 0 AND Serie IN (%2)").arg(cal(), gironi()))
                .toDouble();
        r << QStringLiteral("  vittorie in casa: %1%").arg(cifra(100.0 * casa));
    }
    Cursore rose = db.query(QStringLiteral("SELECT min(n) AS minimo, max(n) AS massimo FROM (SELECT S.Id, count(G.Id) AS n FROM %1 S "
                                           "LEFT JOIN %2 G ON G.Squadra = S.Id WHERE S.Serie IN (%3) AND S.Id <> ? GROUP BY S.Id)")
                                .arg(sq(), Tab(QStringLiteral("Giocatori_")), gironi()),
                            {ctx().IdSquadraUtente});
    if (rose.next())
        r << QStringLiteral("Rose delle squadre del computer: da %1 a %2 giocatori; squadra dell'utente: %3")
                 .arg(rose["minimo"].toInt())
                 .arg(rose["massimo"].toInt())
                 .arg(db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(Tab(QStringLiteral("Giocatori_"))),
                                {ctx().IdSquadraUtente})
                          .toInt());
    return r;
}

}  // namespace corvana::sim
