#include "Coppe.h"

#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"

namespace corvana::sim {

namespace {

QString cal() { return Tab(QStringLiteral("Calendario_")); }
QString albo() { return Tab(QStringLiteral("Albo_")); }

int conta(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

// The titles of `codice` won in this career (after the past seasons' copy).
int titoli(const QString& codice) {
    return conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND rowid > (SELECT count(*) FROM base.ALBO_BASE)").arg(albo()), {codice});
}

int popup(const QString& codice) {
    int n = 0;
    for (const SchermoRegistrato& s : autopilota().schermi())
        if (s.nome == QLatin1String("AlboVincitore") && s.parametri.value(QStringLiteral("Codice")).toString() == codice) ++n;
    return n;
}

struct Coppa {
    const char* codice;  // honours code
    const char* nome;
    std::vector<std::pair<const char*, int>> turni;  // round code, games
};
const std::vector<Coppa>& coppe() {
    static const std::vector<Coppa> c{{"CI", "Coppa di Lega", {{"CIQ", 4}, {"CIS", 2}, {"CIF", 1}}},
                                      {"F4", "Final Four Serie A2", {{"A24S", 2}, {"A24F", 1}}}};
    return c;
}

}  // namespace

QStringList RapportoCoppe() {
    QStringList r;
    for (const Coppa& c : coppe()) {
        QStringList turni;
        for (const auto& [serie, n] : c.turni)
            turni << QStringLiteral("%1 %2").arg(QLatin1String(serie)).arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ?").arg(cal()), {QLatin1String(serie)}));
        const Valore id = DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND rowid > (SELECT count(*) FROM base.ALBO_BASE) "
                                                        "ORDER BY rowid DESC LIMIT 1").arg(albo()),
                                         {QLatin1String(c.codice)});
        r << QStringLiteral("%1: %2 (%3; titoli %4, annunci %5)")
                 .arg(QLatin1String(c.nome), id.isEmpty() ? QStringLiteral("-") : LeggiNomeCompletoSquadra(id).toString(), turni.join(QStringLiteral(", ")))
                 .arg(titoli(QLatin1String(c.codice)))
                 .arg(popup(QLatin1String(c.codice)));
    }
    r << QStringLiteral("All Star Game: %1 giocate, %2 da giocare")
             .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF <> 0").arg(cal())))
             .arg(conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF = 0").arg(cal())));
    return r;
}

QStringList AnomalieCoppe() {
    QStringList r;
    for (const Coppa& c : coppe()) {
        // Each round once a season, complete, or not at all: the rows of the
        // round's latest season (seasons run from August).
        for (const auto& [serie, n] : c.turni) {
            const int righe = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ?1 AND Year(Data) - IIf(Month(Data) < 8, 1, 0) = "
                                                   "(SELECT Year(MAX(Data)) - IIf(Month(MAX(Data)) < 8, 1, 0) FROM %1 WHERE Serie = ?1)")
                                        .arg(cal()),
                                    {QLatin1String(serie)});
            if (righe != 0 && righe != n) r << QStringLiteral("%1: %2 partite invece di %3").arg(QLatin1String(serie)).arg(righe).arg(n);
        }
        const int doppi = conta(QStringLiteral("SELECT count(*) FROM (SELECT Anno FROM %1 WHERE Serie = ? GROUP BY Anno HAVING count(*) > 1)").arg(albo()),
                                {QLatin1String(c.codice)});
        if (doppi > 0) r << QStringLiteral("%1: titolo assegnato due volte in un anno").arg(QLatin1String(c.codice));
        const int giocata = conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ? AND PF <> 0").arg(cal()), {QLatin1String(c.turni.back().first)});
        if (giocata != titoli(QLatin1String(c.codice)))
            r << QStringLiteral("%1: %2 finali giocate, %3 titoli").arg(QLatin1String(c.codice)).arg(giocata).arg(titoli(QLatin1String(c.codice)));
        if (popup(QLatin1String(c.codice)) != titoli(QLatin1String(c.codice)))
            r << QStringLiteral("%1: %2 titoli, %3 annunci").arg(QLatin1String(c.codice)).arg(titoli(QLatin1String(c.codice))).arg(popup(QLatin1String(c.codice)));
    }
    if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = 'STAR' AND PF = 0").arg(cal())) == 0) {
        if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Chiave = 'STAR'").arg(Tab(QStringLiteral("Tab_")))) > 0)
            r << QStringLiteral("All Star Game giocato con righe STAR rimaste");
        if (conta(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra IN (997, 998)").arg(Tab(QStringLiteral("Giocatori_")))) > 0)
            r << QStringLiteral("giocatori rimasti nelle selezioni All Star");
    }
    return r;
}

}  // namespace corvana::sim
