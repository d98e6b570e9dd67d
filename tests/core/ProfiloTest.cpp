#include "core/Profilo.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

TEST(Profilo, EsempiCalcolati) {
    EXPECT_EQ(CalcolaProfilo({"PM", 25, 185, 80, "A", 800}), (ValoriAttributi{1096, 1006, 748, 825, 903, 490, 683, 645}));
    EXPECT_EQ(CalcolaProfilo({"C", 30, 210, 110, "R", 850}), (ValoriAttributi{596, 681, 937, 988, 528, 1448, 681, 937}));
}

TEST(Profilo, TiroDaTreTagliatoSoloPerIlCentro) {
    // Same player as AG/C: passing base 15 and no cut of the three-point score.
    // Raw 20, 20, 35, 38, 25, 65, 20, 35: T = 418.
    const ValoriAttributi agc = CalcolaProfilo({"AG/C", 30, 210, 110, "R", 850});
    EXPECT_EQ(agc[4], 732);
    EXPECT_EQ(agc[0], 650);
}

TEST(Profilo, SpecialitaNullaEFisicoMancante) {
    // No speciality: passing loses its 15 (raw 50, T = 481).
    EXPECT_EQ(CalcolaProfilo({"PM", 25, 185, 80, "", 800})[0], 931);
    // Without weight (or height) the build counts as average: no division by zero.
    EXPECT_EQ(CalcolaProfilo({"G", 24, 195, 0, "", 700}), CalcolaProfilo({"G", 24, 195, 97, "", 700}));
    // Without height either the rules still give whole, finite skills spread
    // around the strength: raw 39, 236, 29, 33, 235, -212, 26, 29 (T = 575).
    const ValoriAttributi senzaAltezza = CalcolaProfilo({"G", 24, 0, 0, "", 700});
    EXPECT_EQ(senzaAltezza, (ValoriAttributi{574, 2493, 477, 516, 2483, -1869, 448, 477}));
    int somma = 0;
    for (int v : senzaAltezza) somma += v;
    EXPECT_NEAR(somma / 8.0, 700, 1);
}

TEST(Profilo, PunteggiNegativiTroncatiVersoZero) {
    // A 40-year-old centre, 230 cm, 130 kg: speed raw -18, two-point raw
    // int(-18 / 1.9) + 40 = -9 + 40 = 31 (toward zero, not down), T = 359.
    const ValoriAttributi v = CalcolaProfilo({"C", 40, 230, 130, "", 700});
    EXPECT_EQ(v[1], 31);
    EXPECT_EQ(v[3], 795);
}

TEST(Profilo, DalGiocatoreDellaCarriera) {
    FixtureCarriera f;
    f.sav().exec("UPDATE Giocatori_7 SET Eta = 25, cm = 185, kg = 80, spec = 'A', Forza = 800 WHERE Id = 1");
    f.sav().exec("UPDATE Giocatori_7 SET Eta = 30, cm = 210, kg = 110, spec = 'R', Forza = 850 WHERE Id = 5");
    f.sav().exec("UPDATE Giocatori_7 SET kg = NULL, cm = NULL, spec = NULL WHERE Id = 2");
    EXPECT_EQ(CalcolaProfiloGiocatore(1), (ValoriAttributi{1096, 1006, 748, 825, 903, 490, 683, 645}));
    EXPECT_EQ(CalcolaProfiloGiocatore(5), (ValoriAttributi{596, 681, 937, 988, 528, 1448, 681, 937}));
    // Null height, weight and specialities read as 0 and none.
    const double forza2 = f.valore("SELECT Forza FROM Giocatori_7 WHERE Id = 2").toDouble();
    const double eta2 = f.valore("SELECT Eta FROM Giocatori_7 WHERE Id = 2").toDouble();
    const QString ruolo2 = f.valore("SELECT Ruolo FROM Giocatori_7 WHERE Id = 2").toString();
    EXPECT_EQ(CalcolaProfiloGiocatore(2), CalcolaProfilo({ruolo2, eta2, 0, 0, "", forza2}));
    EXPECT_EQ(CalcolaProfiloGiocatore(9999), ValoriAttributi{});
}

}  // namespace
