#pragma once
// Helpers of the tests of the user's club's season-end decisions: the
// career fixture with the season end's hooks set, the stage marker put at
// a step, and a fault that stops the chain at a later step so that only the
// steps under test run.
#include "clubupdate/AiutoClub.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "market/RinnovoContratti.h"
#include "season/FineStagione.h"

#include <gtest/gtest.h>

namespace corvana::test {

// Thrown by the fault set at the step that ends a test's run.
struct Fermata {};

class FineStagioneDiProva : public ::testing::Test {
protected:
    void SetUp() override {
        CollegaFineStagione();
        autopilota().impostaRisposta(QStringLiteral("SI"));
    }
    void TearDown() override { RicollegaLogica(); }
    // The season end of 2008 with `fatto` the last step done.
    void segna(PassoFineStagione fatto) {
        fx.sav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'FINESTAGIONE'").arg(fx.tab(TabImpostazioni)));
        fx.impostazione(QStringLiteral("FINESTAGIONE"), QStringLiteral("2008"), QString::number(static_cast<int>(fatto)),
                        QStringLiteral("Fine stagione"));
    }
    // The chain stops inside `passo` (nothing of it is written).
    void fermaA(PassoFineStagione passo) {
        ImpostaGuastoFineStagione(passo, [] { throw Fermata{}; });
    }
    PassoFineStagione fatto() { return LeggiStatoFineStagione().fatto; }
    QStringList titoli() const {
        QStringList r;
        for (const MessaggioRegistrato& m : autopilota().messaggi()) r << m.titolo;
        return r;
    }
    QStringList testi(const QString& titolo) const {
        QStringList r;
        for (const MessaggioRegistrato& m : autopilota().messaggi())
            if (m.titolo == titolo) r << m.testo;
        return r;
    }
    void imposta(int id, const QString& campi, const Parametri& p = {}) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = %3").arg(fx.tab(TabGiocatori), campi).arg(id), p);
    }
    void soldi(int club, double migliaia) {
        fx.sav().exec(QStringLiteral("UPDATE %1 SET Soldi = ? WHERE Id = ?").arg(fx.tab(TabSquadre)), {migliaia, club});
    }
    double soldi(int club) {
        return fx.valore(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(fx.tab(TabSquadre)), {club}).toDouble();
    }
    FixtureCarriera fx;
};

}  // namespace corvana::test
