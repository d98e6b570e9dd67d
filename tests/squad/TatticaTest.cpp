/*
 * Tests the team tactic kept as one row of Tattica_7 (go-to role Offensivo, three-point flag
 * tiro3punti, defence code difesa). CaricaTattica reads the row into a Tattica, recreating it from
 * base.TATTICA_BASE when it is absent, and SalvaTattica writes it back. The saved row is also read
 * by CaricaSchedaPartita and turned into match options by OpzioniDaTattica.
 */
#include "squad/Tattica.h"
#include "core/Contesto.h"
#include "engine/CaricaPartita.h"
#include "support/FixtureCarriera.h"

#include <functional>
#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

// Holds raw stored values, so cases can write what the editor would not, such as -1 or an unknown
// defence.
struct RigaTattica {
    Valore offensivo, tre, difesa;
};

class TatticaTest : public ::testing::Test {
protected:
    void riga(const RigaTattica& r) {
        // Emptied first so each case starts from exactly the one row letta expects.
        f.sav().exec("DELETE FROM Tattica_7");
        f.inserisci(TabTattica(7), {{"Offensivo", r.offensivo}, {"tiro3punti", r.tre}, {"difesa", r.difesa}});
    }
    RigaTattica letta() {
        Cursore c = f.sav().query("SELECT Offensivo, tiro3punti, difesa FROM Tattica_7");
        EXPECT_TRUE(c.next());
        RigaTattica r{c.valore(0), c.valore(1), c.valore(2)};
        // A save that appended a row instead of updating the existing one would leave two rows and
        // fail here.
        EXPECT_FALSE(c.next()) << "one row only";
        return r;
    }
    FixtureCarriera f;
};

TEST_F(TatticaTest, LoadAndSaveCases) {
    struct Caso {
        const char* nome;
        RigaTattica prima;
        // what the box shows
        bool tre;
        const char* difesa;
        int offensivo;
        // the user's change before Continue (empty: none)
        std::function<void(Tattica&)> cambia;
        RigaTattica dopo;
    };
    // A stored 99 means no go-to role. A loaded 7 lies outside 0-4, so it shows as 99 and is
    // written back as 99; NessunTerminale chosen by the user is also saved as 99.
    const Caso casi[]{
        {"new career: empty role, written back as 99", {99, 0, "UO"}, false, "UO", 99, {}, {99, 0, "UO"}},
        {"Centro", {99, 0, "UO"}, false, "UO", 99, [](Tattica& t) { t.offensivo = 4; }, {4, 0, "UO"}},
        {"the empty entry", {2, 1, "32"}, true, "32", 2, [](Tattica& t) { t.offensivo = NessunTerminale; }, {99, 1, "32"}},
        {"tiro3punti -1 is not ticked and goes back as 0", {1, -1, "23"}, false, "23", 1, {}, {1, 0, "23"}},
        {"an unknown defence chooses nothing and is kept", {3, 0, "ZZ"}, false, "ZZ", 3, {}, {3, 0, "ZZ"}},
        {"an option clicked replaces it", {3, 0, "ZZ"}, false, "ZZ", 3, [](Tattica& t) { t.difesa = "BX"; }, {3, 0, "BX"}},
        {"a go-to role outside 0-4 reads as none", {7, 1, "UO"}, true, "UO", 99, {}, {99, 1, "UO"}},
    };
    for (const Caso& c : casi) {
        riga(c.prima);
        Tattica t = CaricaTattica();
        EXPECT_EQ(t.trePunti, c.tre) << c.nome;
        EXPECT_EQ(t.difesa, c.difesa) << c.nome;
        EXPECT_EQ(t.offensivo, c.offensivo) << c.nome;
        if (c.cambia) c.cambia(t);
        SalvaTattica(t);
        const RigaTattica r = letta();
        EXPECT_EQ(r.offensivo.toInt(), c.dopo.offensivo.toInt()) << c.nome;
        EXPECT_EQ(r.tre.toInt(), c.dopo.tre.toInt()) << c.nome;
        EXPECT_EQ(r.difesa.toString(), c.dopo.difesa.toString()) << c.nome;
    }
    EXPECT_EQ(IndiceDifesa("BX"), 3);
    // Defence codes match case-sensitively: BX is index 3, while bx is unknown.
    EXPECT_EQ(IndiceDifesa("bx"), -1);
}

TEST_F(TatticaTest, AMissingRowComesBackFromTheTemplateWithoutAGoToRole) {
    f.inserisci("base.TATTICA_BASE", {{"Offensivo", 2}, {"tiro3punti", 1}, {"difesa", "23"}});
    ASSERT_EQ(f.conta(TabTattica(7)), 0);
    const Tattica t = CaricaTattica();
    EXPECT_TRUE(t.trePunti);
    EXPECT_EQ(t.difesa, "23");
    // The template's Offensivo 2 is not carried over, but its three-point flag and defence are,
    // and the rebuilt row is stored.
    EXPECT_EQ(t.offensivo, NessunTerminale);
    EXPECT_EQ(f.conta(TabTattica(7)), 1);
    // Without a template either, a plain man-to-man row.
    f.sav().exec("DELETE FROM Tattica_7");
    f.sav().exec("DELETE FROM base.TATTICA_BASE");
    // With neither a row nor a template, an empty defence is saved as man-to-man UO beside the
    // given role.
    SalvaTattica({false, QString(), 1});
    const RigaTattica r = letta();
    EXPECT_EQ(r.offensivo.toInt(), 1);
    EXPECT_EQ(r.difesa.toString(), "UO");
}

TEST_F(TatticaTest, SavedTacticsReachTheNextUserMatch) {
    riga({99, 0, "UO"});
    SalvaTattica({true, "BX", 2});
    const SchedaPartita s = CaricaSchedaPartita(f.sav(), 7, 3, 4, true, 3, "A");
    EXPECT_TRUE(s.Tattica.TrePunti);
    EXPECT_EQ(s.Tattica.Difesa, "BX");
    EXPECT_EQ(s.Tattica.Offensivo, 2);
    const OpzioniGara o = OpzioniDaTattica(s.Tattica);
    EXPECT_TRUE(o.TrePunti);
    // The match option holds 4 for BX, where IndiceDifesa gives 3.
    EXPECT_EQ(o.Difesa, 4);
    // A stored -1 does not force the three-point game in the match either.
    riga({99, -1, "UO"});
    EXPECT_FALSE(CaricaSchedaPartita(f.sav(), 7, 3, 4, true, 3, "A").Tattica.TrePunti);
}

}  // namespace
