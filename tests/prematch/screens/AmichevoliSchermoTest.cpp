#include "career/screens/SchermiCarriera.h"
#include "core/Contesto.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/Amichevoli.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/FixtureCarriera.h"
#include "support/Rotella.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The sample's played games moved to the season before: the September
// dates are all ahead of the career.
void PartiteDellaStagionePrima(test::FixtureCarriera& f) {
    f.sav().exec(QStringLiteral("UPDATE %1 SET Data = '2007-06-10' WHERE PF <> 0").arg(f.tab(TabCalendario)));
}

// The planner opened on the desk, with the built game's pictures.
Amichevoli* ApriPlanner(const test::FixtureCarriera& f, const test::DeskDiProva& desk) {
    test::CollegaGrafica(f.cartella());
    RegistraSchermiCarriera();
    autopilota().svuota();
    ApriSchermo(QStringLiteral("Amichevoli"));
    return qobject_cast<Amichevoli*>(desk.schermo(QStringLiteral("Amichevoli")));
}

TEST(SchermoAmichevoli, PicksUpToFiveFriendliesAndContinueWritesThem) {
    test::FixtureCarriera f;
    PartiteDellaStagionePrima(f);
    test::DeskDiProva desk;
    auto* s = ApriPlanner(f, desk);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Titolo->text(), "Serie A");  // the base data's name
    EXPECT_EQ(s->Dat[0]->text(), "13/09/2007");
    EXPECT_EQ(s->Dat[4]->text(), "30/09/2007");
    for (int r = 0; r < 5; ++r) EXPECT_FALSE(s->Dat[r]->isVisible());
    EXPECT_FALSE(s->ab->isVisible());
    EXPECT_FALSE(s->SSCommand2->isVisible());
    // Serie A without the user's club 3: only club 4.
    EXPECT_TRUE(s->Logo[0]->isVisible());
    EXPECT_FALSE(s->Logo[1]->isVisible());
    EXPECT_EQ(s->Team[0]->text(), "Delfini Napoli");

    for (int i = 0; i < 6; ++i) test::Clicca(s->Logo[0]);  // the sixth pick changes nothing
    EXPECT_EQ(s->NumeroAmichevoli, 5);
    EXPECT_EQ(s->NomeLocalit[1]->text(), "Napoli");  // a new friendly is away
    test::Clicca(s->Localit[1]);
    EXPECT_EQ(s->NomeLocalit[1]->text(), "Bologna");
    // Each heading stands over its column's values.
    const std::pair<const char*, QWidget*> colonne[] = {
        {"Data", s->Dat[1]}, {"Avversario", s->TeamScelto[1]}, {"Luogo", s->NomeLocalit[1]}};
    for (const auto& [titolo, valore] : colonne) {
        QLabel* intestazione = nullptr;
        for (QLabel* l : s->findChildren<QLabel*>())
            if (l->text() == QLatin1String(titolo)) intestazione = l;
        ASSERT_NE(intestazione, nullptr) << titolo;
        const QFontMetrics fm(intestazione->font());
        const int da = intestazione->x(), a = da + fm.horizontalAdvance(intestazione->text());
        EXPECT_TRUE(da < valore->x() + valore->width() && a > valore->x()) << titolo << " far from its values";
    }
    EXPECT_FALSE(s->Elimina[3]->isVisible());
    EXPECT_TRUE(s->Elimina[4]->isVisible());
    test::Clicca(s->Elimina[4]);
    EXPECT_EQ(s->NumeroAmichevoli, 4);
    EXPECT_TRUE(s->Elimina[3]->isVisible());

    test::Clicca(s->Command6);  // B2 shows its two group buttons
    EXPECT_TRUE(s->ab->isVisible());
    EXPECT_FALSE(s->EF->isVisible());
    EXPECT_EQ(s->Titolo->text(), "Serie B2");

    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo(QStringLiteral("Amichevoli")), nullptr);
    Cursore c = f.sav().query(QStringLiteral("SELECT Data, Gio, Casa, Ospiti, Vista FROM %1 WHERE Serie = 'FRIE' AND PF = 0 ORDER BY rowid")
                                  .arg(f.tab(TabCalendario)));
    int n = 0;
    const char* date[] = {"2007-09-13", "2007-09-15", "2007-09-16", "2007-09-28"};
    while (c.next()) {
        EXPECT_EQ(c.valore(0).toString(), QLatin1String(date[n]));
        EXPECT_EQ(c.valore(1).toInt(), n + 1);
        EXPECT_EQ(c.valore(2).toInt(), n == 1 ? 3 : 4);
        EXPECT_EQ(c.valore(3).toInt(), n == 1 ? 4 : 3);
        EXPECT_EQ(c.valore(4).toInt(), 3);
        ++n;
    }
    EXPECT_EQ(n, 4);
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 9, 13));
}

// The European clubs fill two pages: the wheel over the clubs or over the
// arrows turns them as the arrows do, a page a notch, and no further than
// the two; over a list of one page it turns nothing.
TEST(SchermoAmichevoli, TheEuropeanClubsPagesTurnUnderTheWheelAsUnderTheirArrows) {
    test::FixtureCarriera f;
    PartiteDellaStagionePrima(f);
    for (int k = 0; k < 40; ++k)
        f.squadra(500 + k, QStringLiteral("Europa %1").arg(k, 2, 10, QLatin1Char('0')), QStringLiteral("Citta"), "ULE",
                  {{"Logo", "L004.gif"}});
    test::DeskDiProva desk;
    auto* s = ApriPlanner(f, desk);
    ASSERT_NE(s, nullptr);
    const auto primo = [s] { return s->Team[0]->text(); };

    test::GiraRotella(s->Logo[4], 1);
    EXPECT_EQ(primo(), "Delfini Napoli") << "Serie A has one page";
    test::Clicca(s->cmdUleb);
    ASSERT_EQ(primo(), "Europa 00 Citta");
    test::GiraRotella(s->Logo[4], 1);
    EXPECT_EQ(primo(), "Europa 32 Citta");
    EXPECT_TRUE(s->SSCommand1->isVisible());
    EXPECT_FALSE(s->SSCommand2->isVisible());
    test::GiraRotella(s->Team[10], 3);
    EXPECT_EQ(primo(), "Europa 32 Citta") << "past the second page";
    test::GiraRotella(s->SSCommand1, -1);
    EXPECT_EQ(primo(), "Europa 00 Citta") << "a notch back over the arrow";
    test::GiraRotella(s->Logo[4], -2);
    EXPECT_EQ(primo(), "Europa 00 Citta") << "before the first page";
    test::Clicca(s->SSCommand2);
    EXPECT_EQ(primo(), "Europa 32 Citta");
    test::Clicca(s->SSCommand1);
    EXPECT_EQ(primo(), "Europa 00 Citta");
}

// A town longer than the row's place is cut at its end with "…" and read
// whole in its tooltip, the user's town at home as the opponent's away; the
// friendly is written at home or away as the row says, whatever its cut.
TEST(SchermoAmichevoli, ALongTownIsCutInItsRowWholeInItsTooltipAndPlayedWhereTheRowSays) {
    const QString lunga = QStringLiteral("Barcellona Pozzo di Gotto Marina");
    struct Caso {
        const char* nome;
        int club;  // the club of the long town
        bool casa;
    } const casi[] = {{"at home, the user's town", 3, true}, {"away, the opponent's town", 4, false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        test::FixtureCarriera f;
        PartiteDellaStagionePrima(f);
        f.sav().exec(QStringLiteral("UPDATE %1 SET Citta = ? WHERE Id = ?").arg(f.tab(TabSquadre)), {lunga, c.club});
        test::DeskDiProva desk;
        auto* s = ApriPlanner(f, desk);
        ASSERT_NE(s, nullptr);
        test::Clicca(s->Logo[0]);  // Delfini, away
        if (c.casa) test::Clicca(s->Localit[0]);
        QLabel* luogo = s->NomeLocalit[0];
        EXPECT_EQ(s->Luogo(0), lunga);
        EXPECT_TRUE(luogo->text().endsWith(QChar(0x2026))) << luogo->text().toStdString();
        EXPECT_TRUE(lunga.startsWith(luogo->text().chopped(1))) << luogo->text().toStdString();
        EXPECT_LE(QFontMetrics(luogo->font()).horizontalAdvance(luogo->text()), luogo->contentsRect().width());
        EXPECT_EQ(luogo->toolTip(), lunga);
        if (test::SchermateRichieste())
            test::FotografaSchermo(s, QStringLiteral("amichevoli_citta_lunga_%1.png").arg(c.casa ? "casa" : "fuori"));
        test::Clicca(s->SSCommand10);
        Cursore r = f.sav().query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = 'FRIE' AND PF = 0").arg(f.tab(TabCalendario)));
        ASSERT_TRUE(r.next());
        EXPECT_EQ(r.valore(0).toInt(), c.casa ? 3 : 4);
        EXPECT_EQ(r.valore(1).toInt(), c.casa ? 4 : 3);
        EXPECT_FALSE(r.next());
    }
}

// A day already played on 15/09: the planner offers the dates after it,
// each row with its own date and round, and never one the career has left
// behind.
TEST(SchermoAmichevoli, OnlyTheDatesAfterTheLastPlayedDayAreOffered) {
    test::FixtureCarriera f;
    PartiteDellaStagionePrima(f);
    f.partita("2007-09-15", "CBEL", 4, 21, 80, 70, {{"Gio", 1}});
    test::DeskDiProva desk;
    auto* s = ApriPlanner(f, desk);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Dat[0]->text(), "16/09/2007");
    EXPECT_EQ(s->Dat[1]->text(), "28/09/2007");
    EXPECT_EQ(s->Dat[2]->text(), "30/09/2007");
    for (int i = 0; i < 5; ++i) test::Clicca(s->Logo[0]);  // three dates, three friendlies
    EXPECT_EQ(s->NumeroAmichevoli, 3);
    EXPECT_FALSE(s->Dat[3]->isVisible());
    if (test::SchermateRichieste()) test::FotografaSchermo(s, QStringLiteral("amichevoli_tre_date.png"));
    test::Clicca(s->SSCommand10);
    Cursore c =
        f.sav().query(QStringLiteral("SELECT Data, Gio FROM %1 WHERE Serie = 'FRIE' AND PF = 0 ORDER BY rowid").arg(f.tab(TabCalendario)));
    QStringList scritte;
    while (c.next()) scritte << c.valore(0).toString() + u'/' + c.valore(1).toString();
    EXPECT_EQ(scritte.join(u' '), "2007-09-16/3 2007-09-28/4 2007-09-30/5");
    EXPECT_EQ(ctx().DataCorrente, Data(2007, 9, 16));
}

}  // namespace
