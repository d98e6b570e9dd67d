/*
 * Checks that CaricaStaff fills the staff() record from the Staff_7 rows marked Scelto = 1. There
 * is one name and star count for each of the four kinds GM, FISIO, PREP and vice, with the kind
 * matched in any case. Candidate rows with Scelto = 0 are ignored. A kind with no hired row comes
 * back with an empty name and 0 stars.
 */
#include "core/Staff.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

TEST(Staff, QuattroRuoliPerTipo) {
    FixtureCarriera f;
    CaricaStaff();
    const StaffCarriera& s = staff();
    // The fixture's sample data holds both the hired GM and a candidate of the same kind.
    EXPECT_EQ(s.NomeGM, "Galli Marco");  // not the candidate "Conti Piero"
    EXPECT_EQ(s.StelleGM, 3);
    EXPECT_EQ(s.NomeFisio, "Fabbri Luigi");
    EXPECT_EQ(s.StelleFisio, 2);
    EXPECT_EQ(s.NomePreparatore, "Pace Andrea");
    EXPECT_EQ(s.StellePreparatore, 4);
    EXPECT_EQ(s.NomeVice, "Villa Carlo");
    EXPECT_EQ(s.StelleVice, 1);
}

TEST(Staff, AssunzioneCambiaSoloQuelRuolo) {
    FixtureCarriera f;
    CaricaStaff();
    // A copy is needed because the reference returned by staff() is overwritten by the next
    // CaricaStaff.
    const StaffCarriera prima = staff();
    // Hiring: the hired row of the kind goes, the candidate is marked.
    f.inserisci(TabStaff(7), {{"Tipo", "PREP"}, {"Nome", "Riva Elio"}, {"stelle", 5}, {"Scelto", 0}});
    // Hiring is mimicked in the table itself: the old hired row of that kind is removed and the
    // candidate is marked.
    f.sav().exec("DELETE FROM Staff_7 WHERE Tipo = 'PREP' AND Scelto = 1");
    f.sav().exec("UPDATE Staff_7 SET Scelto = 1 WHERE Nome = 'Riva Elio'");
    CaricaStaff();
    const StaffCarriera& s = staff();
    EXPECT_EQ(s.NomePreparatore, "Riva Elio");
    EXPECT_EQ(s.StellePreparatore, 5);
    EXPECT_EQ(s.NomeGM, prima.NomeGM);
    EXPECT_EQ(s.NomeFisio, prima.NomeFisio);
    EXPECT_EQ(s.NomeVice, prima.NomeVice);
    EXPECT_EQ(s.StelleVice, prima.StelleVice);
}

TEST(Staff, RuoloMancanteEOrdineQualsiasi) {
    // Without the sample data, only the rows inserted below exist.
    FixtureCarriera f({.esempio = false});
    // Written in any order and in any case; no fitness coach hired.
    f.inserisci(TabStaff(7), {{"Tipo", "vice"}, {"Nome", "Villa Carlo"}, {"stelle", 2}, {"Scelto", 1}});
    f.inserisci(TabStaff(7), {{"Tipo", "GM"}, {"Nome", "Galli Marco"}, {"stelle", 4}, {"Scelto", 1}});
    f.inserisci(TabStaff(7), {{"Tipo", "FISIO"}, {"Nome", "Fabbri Luigi"}, {"stelle", 3}, {"Scelto", 1}});
    f.inserisci(TabStaff(7), {{"Tipo", "PREP"}, {"Nome", "Candidato"}, {"stelle", 5}, {"Scelto", 0}});
    // Stale values are planted so the test can show that a missing kind is cleared rather than
    // kept.
    staff().NomePreparatore = "vecchio";
    staff().StellePreparatore = 9;
    CaricaStaff();
    const StaffCarriera& s = staff();
    EXPECT_EQ(s.NomeVice, "Villa Carlo");
    EXPECT_EQ(s.StelleVice, 2);
    EXPECT_EQ(s.NomeGM, "Galli Marco");
    EXPECT_EQ(s.NomeFisio, "Fabbri Luigi");
    EXPECT_EQ(s.NomePreparatore, "");
    EXPECT_EQ(s.StellePreparatore, 0);
}

}  // namespace
