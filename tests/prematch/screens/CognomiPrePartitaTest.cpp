// The base's players as the player meets them on the pre-match screen, which
// names them by surname: a new free-mode game with the A2 club Pantere
// Verona (whose twelve once held two Ghidini), chosen by clicks, played to
// its first pre-match. Each side's names stand once.
#include "career/screens/Modalita.h"
#include "career/screens/Nuovo.h"
#include "core/Contesto.h"
#include "prematch/screens/PrePartita.h"
#include "support/Giocatore.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

constexpr int kPantereVerona = 22;

void FinoAllaPrimaPrePartita() {
    test::Giocatore g(2009);
    g.passo("Modalita", [](QWidget* s) { test::Clic(static_cast<Modalita*>(s)->Image3); });
    g.passo("Nuovo", [](QWidget* s) {
        auto* n = static_cast<Nuovo*>(s);
        n->Text1->clear();
        test::Scrivi(n->Text1, QStringLiteral("Mario Rossi"));
        test::Clic(n->Command4);  // the A2 clubs, six a page
        for (int pagina = 0; pagina < 4; ++pagina) {
            for (int k = 0; k < 6; ++k)
                if (n->Id[static_cast<size_t>(k)]->text() == QString::number(kPantereVerona)) {
                    test::Clic(n->CasaImg[static_cast<size_t>(k)]);
                    test::Clic(n->SSCommand10);
                    return;
                }
            test::Clic(n->Image3);
        }
    });
    g.iniziaCarriera();
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_EQ(ctx().IdSquadraUtente, kPantereVerona);
    g.frame()->resize(1280, 1024);
    auto* p = qobject_cast<PrePartita*>(g.giocaFinoA(QStringLiteral("PrePartita"), 200));
    ASSERT_NE(p, nullptr) << g.errore().toStdString();
    for (const PrePartita::Pannello& lato : p->Pannelli) {
        QStringList nomi;
        for (const auto* righe : {&lato.Disponibili, &lato.Indisponibili})
            for (const QLabel* l : *righe)
                if (l && !l->text().isEmpty()) nomi << l->text();
        EXPECT_GE(nomi.size(), 10) << lato.Nome->text().toStdString();
        QStringList ripetuti;
        for (const QString& n : nomi)
            if (nomi.count(n) > 1 && !ripetuti.contains(n)) ripetuti << n;
        EXPECT_TRUE(ripetuti.isEmpty()) << lato.Nome->text().toStdString() << ": " << ripetuti.join(", ").toStdString();
    }
    if (test::SchermateRichieste()) test::FotografaSchermo(g.frame(), QStringLiteral("PrePartitaPantereVerona.png"));
}

TEST(CognomiPrePartita, TheFirstPreMatchOfAClubOfTheBaseNamesEachPlayerOnce) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    FinoAllaPrimaPrePartita();
}

}  // namespace
