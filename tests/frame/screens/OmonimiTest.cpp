// A widget that has the name of a screen but is not that screen (as the
// club's card has a "Rosa" and the player's card a "Carriera"): the title a
// screen's boxes go under while the registry makes it, asked from inside
// such a widget of it, is the title of the screen being made; and the
// heading of a screen titled by its heading (the pre-match, the results,
// the radio page) is never read from a widget of another class.
#include "frame/screens/Schermi.h"
#include "league/screens/Programma.h"
#include "league/screens/Risultati.h"
#include "league/screens/SchermiLega.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/SchermiPartita.h"
#include "squad/screens/SchermiSquadra.h"
#include "support/AppSchermi.h"

#include <QLabel>
#include <QMap>
#include <array>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A widget of a class of its own, named as a screen, whose bytes past a
// plain widget's all point at a label of its own: read as a screen of
// another class, its heading would be that label, "intruso".
class Omonimo : public QWidget {
public:
    Omonimo(const QString& nome, QWidget* padre) : QWidget(padre), intruso_(QStringLiteral("intruso"), this) {
        setObjectName(nome);
        esche_.fill(&intruso_);
    }

private:
    std::array<const QLabel*, 2048> esche_{};
    QLabel intruso_;
};
// every screen titled by its heading has its heading within those bytes
static_assert(sizeof(QWidget) + sizeof(std::array<const QLabel*, 2048>) >= sizeof(PrePartita));
static_assert(sizeof(QWidget) + sizeof(std::array<const QLabel*, 2048>) >= sizeof(Risultati));
static_assert(sizeof(QWidget) + sizeof(std::array<const QLabel*, 2048>) >= sizeof(Programma));

const QStringList kOmonimi{QStringLiteral("Rosa"), QStringLiteral("PrePartita"), QStringLiteral("Risultati"), QStringLiteral("Programma")};

class Omonimi : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraSchermiSquadra();
        RegistraSchermiPartita();
        RegistraSchermiLega();
    }
    test::DeskDiProva desk;
};

TEST_F(Omonimi, AWidgetWithAnotherScreensNameInsideAScreenIsNotThatScreen) {
    QMap<QString, QString> titoli;
    RegistroSchermi::istanza().registra(QStringLiteral("Ospite"), QStringLiteral("Scheda dell'ospite"),
                                        [&](QWidget* d, const ParametriSchermo&) -> QWidget* {
                                            auto* schermo = new QWidget(d);
                                            for (const QString& nome : kOmonimi)
                                                titoli.insert(nome, TitoloDelloSchermo(new QLabel(new Omonimo(nome, schermo))));
                                            return schermo;
                                        });
    ASSERT_TRUE(ApriSchermo(QStringLiteral("Ospite")));
    QStringList chiesti = kOmonimi;
    chiesti.sort();
    ASSERT_EQ(titoli.keys(), chiesti);
    for (const QString& nome : kOmonimi) EXPECT_EQ(titoli.value(nome), QStringLiteral("Scheda dell'ospite")) << nome.toStdString();
}

TEST_F(Omonimi, AScreensHeadingIsReadOnlyFromAWidgetOfItsClass) {
    const RegistroSchermi& r = RegistroSchermi::istanza();
    for (const QString& nome : {QStringLiteral("PrePartita"), QStringLiteral("Risultati"), QStringLiteral("Programma")}) {
        const Omonimo omonimo(nome, desk.desk());
        EXPECT_EQ(r.titolo(nome, &omonimo), r.titolo(nome)) << nome.toStdString();
    }
}

}  // namespace
