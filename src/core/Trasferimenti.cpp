/*
 * Writes rows of the transfer log. RegistraTrasferimento stamps each row with DataTrasferimento,
 * which tries the latest played game, then the calendar's earliest game, then the context's dates.
 */
#include "core/Trasferimenti.h"
#include "core/Contesto.h"
#include "core/Letture.h"

namespace corvana {

Data DataTrasferimento() {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    Data d = UltimaDataGiocata();
    if (!d.valida()) d = Data::daIso(db.scalar(QStringLiteral("SELECT MIN(Data) FROM %1").arg(cal)).toString()).value_or(Data());
    if (!d.valida()) d = ctx().DataCorrente.valida() ? ctx().DataCorrente : ctx().DataInizio;
    // Only the year and month are kept: a game on day 17 logs on day 1 of that month.
    return Data(d.anno(), d.mese(), 1);
}

void RegistraTrasferimento(int gioc, int da, int a, double cifra) {
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Data, Gioc, Da, A, Cifra) VALUES (?, ?, ?, ?, ?)").arg(TabTrasferimenti()),
                 {DataTrasferimento().iso(), gioc, da, a, cifra});
}

}  // namespace corvana
