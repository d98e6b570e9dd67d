#include "squad/CopiaRosa.h"
#include "aftermath/Condizione.h"

#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The columns of `assegnate` that the copy keeps but may not learn from a
// match's own update.
QStringList FuoriContratto(const QStringList& assegnate) {
    QStringList fuori;
    for (const QString& c : assegnate)
        if (ColonneCopiaRosa().contains(c, Qt::CaseInsensitive) && !ColonneScrittePartita().contains(c, Qt::CaseInsensitive)) fuori << c;
    return fuori;
}

// A match's update of a player's row reaches the line-ups' copy as written,
// not read again: of the copy's columns it may write only the strength, the
// form and the return date.
TEST(ContrattoCopiaRosa, AMatchsUpdateWritesOfTheCopysColumnsOnlyStrengthFormAndReturnDate) {
    const QStringList assegnate = ColonneAssegnate();
    // The texts are read as they stand: statistics, strength, form, injury, MVP.
    for (const char* c : {"S2", "PG", "Forza", "Forma", "TipoInf", "DataInf", "MVP"})
        EXPECT_TRUE(assegnate.contains(QLatin1String(c), Qt::CaseInsensitive)) << c;
    EXPECT_TRUE(FuoriContratto(assegnate).isEmpty()) << FuoriContratto(assegnate).join(", ").toStdString();
}

TEST(ContrattoCopiaRosa, AnyOtherColumnOfTheCopyIsOutsideTheContract) {
    const struct {
        QStringList assegnate;
        QStringList fuori;
    } casi[] = {
        {{"Forza", "FORMA", "datainf", "PT", "TipoInf"}, {}},
        {{"Forza", "Posiz"}, {"Posiz"}},
        {{"Squadra", "Ruolo", "Stato", "Cognome", "spec"}, {"Squadra", "Ruolo", "Stato", "Cognome", "spec"}},
    };
    for (const auto& c : casi) EXPECT_EQ(FuoriContratto(c.assegnate), c.fuori) << c.assegnate.join(",").toStdString();
}

}  // namespace
