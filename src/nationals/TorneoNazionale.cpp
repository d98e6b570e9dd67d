/*
 * Defines the three tournament kinds and reads the running tournament's marks from the career. The
 * newest national calendar row gives the tournament year and kind, and the first 'SQUADRA'
 * settings row tells whether a tournament runs and which side the user manages.
 */
#include "nationals/TorneoNazionale.h"

#include "core/Contesto.h"

namespace corvana {

QString Torneo::codice(const char* fase) const { return QLatin1String(prefisso) + QLatin1String(fase); }

// Letters count up from 'A': for MOND, group 0 is "NM1A" and group 3 is "NM1D".
QString Torneo::girone(int g) const { return codice("1") + QChar(u'A' + g); }

const std::array<Torneo, 3>& Tornei() {
    // Fields are in Torneo's declaration order; nazioni() gives 16 for EURO, 24 for MOND and 12
    // for OLIM.
    static const std::array<Torneo, 3> t{{
        {"EURO", "NE", "NAEU", "CalendarioEuropei", "SorteggioEuropei", "Campionato Europeo", "NAZ_EU%", 4, 4},
        {"MOND", "NM", "NAMO", "CalendarioMondiali", "SorteggioMondiali", "Campionato Mondiale", "NAZ_%", 4, 6},
        {"OLIM", "NO", "NAOL", "CalendarioOlimpiadi", "SorteggioOlimpiadi", "Torneo Olimpico", "NAZ_%", 2, 6},
    }};
    return t;
}

const Torneo* TorneoDaFormula(const QString& formula) {
    for (const Torneo& t : Tornei())
        if (formula.compare(QLatin1String(t.formula), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

const Torneo* TorneoDaSerie(const QString& serie) {
    for (const Torneo& t : Tornei())
        if (serie.startsWith(QLatin1String(t.prefisso), Qt::CaseInsensitive)) return &t;
    return nullptr;
}

namespace {
// The newest national game: its date and code.
std::pair<QString, QString> ultimaPartitaNazionale() {
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Data, Serie FROM %1 WHERE Serie LIKE 'N%' ORDER BY Data DESC, rowid DESC LIMIT 1").arg(TabCalendario()));
    if (!c.next()) return {};
    return {c.valore(0).toString(), c.valore(1).toString()};
}
}  // namespace

// With no game the date is empty, and an empty text converts to 0.
int AnnoTorneo() { return ultimaPartitaNazionale().first.left(4).toInt(); }

const Torneo* UltimoTorneo() { return TorneoDaSerie(ultimaPartitaNazionale().second); }

int SquadraGestita() {
    return DbSav()
        .scalar(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'SQUADRA' ORDER BY rowid LIMIT 1").arg(TabImpostazioni()))
        .toInt();
}

bool TorneoInCorso() { return SquadraGestita() != 0; }

bool FinaleNazionaliGiocata() {
    if (!TorneoInCorso()) return false;
    const Torneo* t = UltimoTorneo();
    if (!t) return false;
    // The tournament year's final counts as played once its PF is not 0.
    return !DbSav()
                .scalar(
                    QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND PF <> 0 AND substr(Data, 1, 4) = ? LIMIT 1").arg(TabCalendario()),
                    {t->codice("FI"), QString::number(AnnoTorneo())})
                .isEmpty();
}

}  // namespace corvana
