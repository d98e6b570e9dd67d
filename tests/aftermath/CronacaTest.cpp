// The report of the user's match: headline, grades, subject and the
// technical sponsor's win bonus.
#include "aftermath/Cronaca.h"
#include "core/Contesto.h"
#include "support/FixtureCarriera.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FixtureCarriera;

// A report with the user's club "Aquile Bologna" (players 1-3 graded, at
// home unless a town is given).
ResocontoPartita Resoconto(double utente, double avversari, std::array<double, 4> pu, std::array<double, 4> pa, const QString& citta = {}) {
    ResocontoPartita r;
    r.PartitaUtenteGiocata = true;
    r.UtenteInCasa = citta.isEmpty();
    r.CittaPartita = citta;
    r.SquadraUtentePartita = QStringLiteral("Aquile Bologna");
    // The margin is from the user's side: 80-79 gives +1, and 70-90 gives -20.
    r.ScartoUtente = utente - avversari;
    r.PunteggioUtente = QStringLiteral("%1-%2").arg(utente).arg(avversari);
    r.PeriodiUtente = pu;
    r.PeriodiAvversari = pa;
    // An MVP is named only on a win.
    r.MvpUtente = r.ScartoUtente > 0 ? QStringLiteral("Giocatore 1") : QString();
    // The user's slots start at 0 at home and at 12 away; graded players 1-3 fill lato+1 to
    // lato+3, and the opponents' players 7-9 fill the other side, each with grade 6.5.
    const int lato = r.UtenteInCasa ? 0 : 12, altro = 12 - lato;
    for (int i = 1; i <= 3; ++i) {
        r.VotiPartita[lato + i] = {i, 10.0, 6.5};
        r.VotiPartita[altro + i] = {i + 6, 10.0, 6.5};
    }
    // The home club comes first: an away 80-77 reads Delfini Napoli-Aquile Bologna 77-80.
    r.RisultatoPartita = r.UtenteInCasa ? QStringLiteral("Aquile Bologna-Delfini Napoli %1-%2").arg(utente).arg(avversari)
                                        : QStringLiteral("Delfini Napoli-Aquile Bologna %1-%2").arg(avversari).arg(utente);
    return r;
}

TEST(Cronaca, TitoloSecondoRisultatoEPeriodi) {
    struct Caso {
        ResocontoPartita r;
        const char* atteso;
    };
    // Each case varies the result, the venue and the quarter scores, and the expected headline
    // changes with all three.
    const Caso casi[] = {
        {Resoconto(80, 79, {15, 15, 28, 22}, {20, 20, 20, 19}), "Ultimo quarto decisivo, la squadra dimostra carattere"},
        {Resoconto(95, 75, {30, 20, 20, 25}, {14, 20, 20, 21}), "Basta il primo quarto per decidere la partita: 95-75"},
        {Resoconto(86, 70, {20, 20, 25, 21}, {18, 17, 15, 20}), "Aquile Bologna esce dagli spogliatoi con la determinazione perfetta"},
        {Resoconto(80, 77, {20, 20, 20, 20}, {20, 19, 20, 18}, "Napoli"), "Violato il campo di Napoli: 80-77"},
        {Resoconto(80, 76, {20, 20, 20, 20}, {20, 19, 20, 17}, "Napoli"), "Vittoria tra gli applausi a Napoli"},
        {Resoconto(100, 75, {25, 25, 25, 25}, {20, 20, 20, 15}, "Napoli"), "Aquile Bologna formato trasferta, +25 a Napoli"},
        {Resoconto(80, 81, {20, 20, 20, 20}, {20, 20, 20, 21}), "Finale mozzafiato, la Aquile Bologna esce sconfitta in casa"},
        {Resoconto(80, 82, {20, 20, 20, 20}, {20, 20, 20, 22}), "Sconfitta casalinga di un soffio per la Aquile Bologna"},
        {Resoconto(70, 90, {15, 20, 20, 15}, {20, 25, 20, 25}, "Napoli"), "Disastro in trasferta, Aquile Bologna -20 a Napoli"},
        {Resoconto(80, 84, {20, 20, 30, 10}, {20, 20, 20, 24}, "Napoli"), "Gli ultimi 10 minuti sono fatali alla Aquile Bologna"},
        {Resoconto(70, 80, {20, 20, 15, 15}, {20, 20, 20, 20}, "Napoli"), "Aquile Bologna, a Napoli c'è poco da salvare: -10"},
    };
    // The expected text is also streamed, so a failure names its case.
    for (const Caso& c : casi) EXPECT_EQ(TitoloCronaca(c.r), QString::fromUtf8(c.atteso)) << c.atteso;

    // Grades decide before the margin: a home win with the worse grades.
    ResocontoPartita r = Resoconto(82, 75, {20, 20, 22, 20}, {20, 20, 18, 17});
    EXPECT_EQ(TitoloCronaca(r), QStringLiteral("Gran giornata per Giocatore 1 vittoria al sicuro"));
    // Slot 1 holds the user's player 1 at home; dropping his grade to 4.0 changes the headline
    // while the score stays the same.
    r.VotiPartita[1].Voto = 4.0;
    EXPECT_EQ(TitoloCronaca(r), QStringLiteral("Poche idee, ma la vittoria arriva comunque"));
    // The MVP played for the opponent: the phrase names nobody.
    r = Resoconto(81, 80, {20, 20, 21, 20}, {20, 20, 20, 20});
    r.MvpUtente.clear();
    EXPECT_EQ(TitoloCronaca(r), QStringLiteral("Vittoria in volata per la Aquile Bologna grazie a"));
}

TEST(Cronaca, NotiziaVotiOggettoEPremioDelloSponsor) {
    FixtureCarriera f;
    // One technical sponsor, chosen, paying 4.5 on a win.
    f.inserisci(f.tab(TabTecnico), {{"Id", 1}, {"contratto", 100.0}, {"Vittoria", 4.5}, {"Scelto", 1}});
    ResocontoPartita& r = resoconto();
    r = Resoconto(95, 75, {30, 20, 20, 25}, {14, 20, 20, 21});
    // Slot 4 is on the user's home side, so player 6 joins the list without a grade and prints as
    // ne.
    r.VotiPartita[4] = {6, std::nullopt, std::nullopt};  // did not play
    const double soldi = f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble();
    PubblicaCronacaPartita();
    Cursore c = f.sav().query("SELECT Tipo, Oggetto, Descrizione, Mittente, letto FROM News_7");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.valore(0).toInt(), 14);
    // The half-time score is added: 30+20 for the user and 14+20 for the opponent give 50-34.
    EXPECT_EQ(c.valore(1).toString(), QStringLiteral("Aquile Bologna-Delfini Napoli 95-75 (50-34)"));
    EXPECT_EQ(c.valore(2).toString(),
              QStringLiteral("Basta il primo quarto per decidere la partita: 95-75\r\n\r\nVoti: Giocatore 1 6.5 Giocatore 2 6.5 "
                             "Giocatore 3 6.5 Giocatore 6 ne ") +
                  QStringLiteral("  ").repeated(8) + QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(c.valore(3).toString(), QStringLiteral("Rassegna Stampa"));
    EXPECT_EQ(c.valore(4).toInt(), 1);
    // A win books the sponsor's Vittoria amount of 4.5 into the club's money.
    EXPECT_DOUBLE_EQ(f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble(), soldi + 4.5);
    // After publishing, the played flag is off, and the repeat call below adds no news.
    EXPECT_FALSE(resoconto().PartitaUtenteGiocata);
    EXPECT_TRUE(resoconto().EventiPartita);

    // Reported once; a defeat books no bonus.
    PubblicaCronacaPartita();
    EXPECT_EQ(f.conta(TabNews(7)), 1);
    // r refers to resoconto() itself, so assigning a new report sets the played flag again, this
    // time with an away defeat.
    r = Resoconto(70, 90, {15, 20, 20, 15}, {20, 25, 20, 25}, "Napoli");
    PubblicaCronacaPartita();
    EXPECT_EQ(f.conta(TabNews(7)), 2);
    // There is still one sponsor entry, because the defeat adds none.
    EXPECT_EQ(f.conta(TabFinanze(7), "Tipo = 'Sponsor Tecnico'"), 1);
    // The home club comes first again with the half-time score: Napoli 20+25 = 45 and the user
    // 15+20 = 35.
    EXPECT_EQ(f.valore("SELECT Oggetto FROM News_7 ORDER BY prog DESC LIMIT 1").toString(),
              QStringLiteral("Delfini Napoli-Aquile Bologna 90-70 (45-35)"));
}

}  // namespace
}  // namespace corvana
