/*
 * Builds the attendance chart data. CaricaGraficoAffluenza reads up to 40 'CAPIENZA' rows ordered
 * by date, then the 'HI_SP' record, and passes the record to ScalaPerRecord for the axis. Without
 * any attendance row the chart is returned invisible and the record is not read.
 */
#include "club/Affluenza.h"

#include "core/Contesto.h"
#include "platform/base/Numeri.h"

namespace corvana {

ScalaAffluenza ScalaPerRecord(std::optional<long long> record) {
    ScalaAffluenza s;
    // Integer division rounds up, so a whole thousand moves up one: 7000 gives 8000, and 5400
    // gives 6000.
    if (record) s.massimo = static_cast<int>((*record / 1000 + 1) * 1000);
    const int ampiezza = s.massimo - s.minimo;
    // For example, a 6000 ceiling gives six divisions; a 10000 ceiling gives five, from the 2000
    // step.
    if (s.massimo < 8000) {
        s.divisioni = ampiezza / 1000;
    } else {
        for (int passo : {2000, 1500, 2500, 3000})
            if (s.massimo % passo == 0) {
                s.divisioni = ampiezza / passo;
                break;
            }
    }
    // A ceiling of one thousand, or one no step divides: round steps of its own.
    if (!s.divisioni || *s.divisioni < 2) {
        const ScalaTonda t = ScalaSuPassiTondi(s.minimo, s.massimo, 8);
        s.massimo = static_cast<int>(t.massimo);
        s.divisioni = t.divisioni;
    }
    return s;
}

GraficoAffluenza CaricaGraficoAffluenza() {
    GraficoAffluenza g;
    g.etichette.fill(QStringLiteral("0"));
    Database& db = DbSav();
    Cursore c =
        db.query(QStringLiteral("SELECT Data, Valore FROM %1 WHERE Chiave = 'CAPIENZA' ORDER BY Data, rowid LIMIT ?").arg(TabStat()),
                 {kSlotAffluenza});
    // The chart becomes visible on the first row read; unused slots keep the label "0" and zero
    // spectators.
    for (int i = 0; i < kSlotAffluenza && c.next(); ++i) {
        g.visibile = true;
        const std::optional<Data> d = Data::daIso(c.valore(0).toString());
        // A date that cannot be parsed as ISO is shown as its raw text.
        g.etichette[i] = d ? d->testo() : c.valore(0).toString();
        g.spettatori[i] = c.valore(1).toDouble();
    }
    if (!g.visibile) return g;
    const Valore record =
        db.scalar(QStringLiteral("SELECT Valore FROM %1 WHERE Chiave = 'HI_SP' ORDER BY rowid LIMIT 1").arg(TabImpostazioni()));
    // A missing record leaves the default 0-10000 scale for ScalaPerRecord to divide.
    g.scala = ScalaPerRecord(record.isEmpty() ? std::nullopt : std::optional<long long>(record.toLong()));
    return g;
}

}  // namespace corvana
