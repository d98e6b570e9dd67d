// The winner of a competition: its roll-of-honour row, the news item and
// the pop-up through the screen port.
#include "aftermath/Vincitore.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FixtureCarriera;

TEST(Vincitore, AlboNotiziaESchermo) {
    FixtureCarriera f;
    f.inserisci(f.tab(TabAlbo), {{"Id", 4}, {"Serie", "A"}, {"Anno", "2006"}});
    f.sav().exec("UPDATE Giocatori_7 SET Nascita = 'USA' WHERE Id = 1");
    ctx().IdSquadraUtente = 3;
    RegistraVincitore("A", "2008", 3);
    RegistraVincitore("A", "2008", 3);  // once only
    EXPECT_EQ(f.conta(TabAlbo(7), "Serie = 'A' AND Anno = '2008' AND Id = 3"), 1);
    // The user's title is marked as his; another club's is not.
    EXPECT_EQ(f.conta(TabAlbo(7), "Serie = 'A' AND Anno = '2008' AND Player = 1"), 1);
    EXPECT_FALSE(ScriviAlbo("A", "2008", 4));
    EXPECT_TRUE(ScriviAlbo("SUP", "2008", 4));
    EXPECT_EQ(f.conta(TabAlbo(7), "Serie = 'SUP' AND Anno = '2008' AND Id = 4 AND Player IS NULL"), 1);
    ASSERT_EQ(f.conta(TabNews(7)), 1);
    EXPECT_EQ(f.valore("SELECT Descrizione FROM News_7").toString(), QStringLiteral("Aquile Bologna è Campione d'Italia"));
    EXPECT_EQ(f.valore("SELECT Oggetto FROM News_7").toString(), QStringLiteral("Campione d'Italia"));
    EXPECT_EQ(f.valore("SELECT Mittente FROM News_7").toString(), QStringLiteral("Federazione Pallacanestro"));

    ASSERT_EQ(autopilota().schermi().size(), 1);
    const SchermoRegistrato& s = autopilota().schermi().front();
    EXPECT_EQ(s.nome, QStringLiteral("AlboVincitore"));
    EXPECT_EQ(s.parametri["Stagione"].toString(), QStringLiteral("Stagione 2008"));
    EXPECT_EQ(s.parametri["Trofeo"].toString(), QStringLiteral("Graphics/Competizioni/Blank_A1.gif"));
    const QVariantList giocatori = s.parametri["Giocatori"].toList();
    ASSERT_EQ(giocatori.size(), 6);
    EXPECT_EQ(giocatori[0].toMap()["BandieraNascita"].toString(), QStringLiteral("Graphics/Flags/USA.ico"));
    EXPECT_FALSE(giocatori[1].toMap().contains("BandieraNascita"));
}

TEST(Vincitore, StagionePiuRecenteQuindiciGiocatoriERassegnaDellaSupercoppa) {
    FixtureCarriera f;
    for (int i = 0; i < 12; ++i) f.giocatore(100 + i, 4, "G", 700, {{"Posiz", 20 - i}});
    f.inserisci(f.tab(TabAlbo), {{"Id", 3}, {"Serie", "SUP"}, {"Anno", "2007"}});
    f.inserisci(f.tab(TabAlbo), {{"Id", 4}, {"Serie", "SUP"}, {"Anno", "2008"}});
    std::vector<int> fasi;
    ImpostaRassegnaStampa([&](int fase) {
        fasi.push_back(fase);
        f.inserisci(f.tab(TabNews), {{"prog", 1}, {"Tipo", 14}, {"Oggetto", "Rassegna"}});
    });
    EXPECT_TRUE(MostraVincitore("SUP"));
    test::RicollegaLogica();
    EXPECT_EQ(fasi, std::vector<int>{0});
    // The press review comes first, then the winner's news.
    EXPECT_EQ(f.valore("SELECT Descrizione FROM News_7 ORDER BY rowid DESC LIMIT 1").toString(),
              QStringLiteral("Delfini Napoli ha vinto la Supercoppa"));
    const QVariantList giocatori = autopilota().schermi().back().parametri["Giocatori"].toList();
    ASSERT_EQ(giocatori.size(), 15);
    EXPECT_EQ(giocatori[0].toMap()["Id"].toInt(), 7);  // the lowest depth first
    EXPECT_FALSE(MostraVincitore("XYZ"));
    EXPECT_FALSE(MostraVincitore("CI"));  // no row in the roll of honour
    EXPECT_EQ(autopilota().schermi().size(), 1);
}

// The card names the season the title belongs to: the lower-series cup of
// September 2007 (entered as 2008) and the Supercup of that October
// (entered as 2007) are both of the season 2008, as the champion of the
// next June; the next October's Supercup is of 2009.
TEST(Vincitore, CupsOfOneAutumnNameOneSeason) {
    FixtureCarriera f;
    ImpostaRassegnaStampa([](int) {});
    struct Caso {
        const char* codice;
        const char* anno;
        const char* stagione;
    };
    const Caso casi[] = {{"CB", "2008", "Stagione 2008"},  {"SUP", "2007", "Stagione 2008"}, {"CI", "2008", "Stagione 2008"},
                         {"A", "2008", "Stagione 2008"},   {"EUR", "2008", "Stagione 2008"}, {"NAEU", "2008", "Stagione 2008"},
                         {"SUP", "2008", "Stagione 2009"}, {"CB", "2009", "Stagione 2009"}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.codice) + " " + k.anno);
        f.inserisci(f.tab(TabAlbo), {{"Id", 3}, {"Serie", k.codice}, {"Anno", k.anno}});
        ASSERT_TRUE(MostraVincitore(QString::fromLatin1(k.codice)));
        EXPECT_EQ(autopilota().schermi().back().parametri["Stagione"].toString(), QString::fromLatin1(k.stagione));
    }
    test::RicollegaLogica();
}

}  // namespace
}  // namespace corvana
