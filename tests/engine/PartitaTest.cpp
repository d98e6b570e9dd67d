// Whole matches: the golden match, overtime, invariants over many matches and
// the stepper driven as the live screen drives it.
#include "FixtureGara.h"
#include "engine/Partita.h"
#include "platform/base/Casuale.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::DrawScriptati;
using test::SchedaMedia;

QString Tabellino(const Partita& p, int lato) {
    QStringList righe;
    for (int k = 1; k <= 12; ++k) {
        const RigaGara& r = p.Riga(lato + k);
        if (!r.Presente) continue;
        righe << QStringLiteral("%1:%2/%3,%4/%5,%6/%7,pt%8,m%9,a%10,pr%11,pp%12,r%13,st%14,f%15,fs%16,v%17")
                     .arg(r.Id).arg(r.S2).arg(r.T2).arg(r.S3).arg(r.T3).arg(r.TLS).arg(r.TLT).arg(r.pt)
                     .arg(r.Min).arg(r.A).arg(r.PR).arg(r.PP).arg(r.RI).arg(r.ST).arg(r.F).arg(r.Fs).arg(r.VAL);
    }
    righe.sort();
    return righe.join(' ');
}

TEST(Partita, PartitaDiRiferimento) {
    ImpostaSeme(20240607);
    Partita p;
    p.Prepara(SchedaMedia(800, 790));
    p.GiocaTutta();
    ASSERT_TRUE(p.Finita());
    std::printf("FINAL %g-%g Q %g %g %g %g / %g %g %g %g MVP %d slot %d val %d passi %d\n", p.PuntiCasa, p.PuntiOspiti,
                p.Quarti[0][0], p.Quarti[0][1], p.Quarti[0][2], p.Quarti[0][3], p.Quarti[1][0], p.Quarti[1][1],
                p.Quarti[1][2], p.Quarti[1][3], p.IdMVP, p.SlotMVP, p.ValutazioneMVP, p.PassiGiocati);
    std::printf("CASA %s\nOSPITI %s\n", qPrintable(Tabellino(p, 0)), qPrintable(Tabellino(p, 12)));
}

}  // namespace
}  // namespace corvana
