// The season's contract screens: each signs the offer it highlights.
#include "club/screens/DirittiTV.h"
#include "club/screens/SchermiContratti.h"
#include "club/screens/Sponsor.h"
#include "club/screens/Tecnico.h"
#include "core/Autopilota.h"
#include "platform/ui/Immagine.h"
#include "season/NuovaStagione.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/FixtureCarriera.h"
#include "support/SchermataGioco.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

using test::Clicca;

class SchermiContrattiTest : public ::testing::Test {
protected:
    void SetUp() override { RegistraSchermiContratti(); }
    template <class S>
    S* apri(const char* nome) {
        autopilota().svuota();
        RegistroSchermi::istanza().crea(QLatin1String(nome));
        return qobject_cast<S*>(desk.schermo(QLatin1String(nome)));
    }
    QString firmati(const TabellaDiCarriera& tabella, const char* chiave) {
        return fx
            .valore(QStringLiteral("SELECT group_concat(%1) FROM (SELECT %1 FROM %2 WHERE Scelto = 1 ORDER BY %1)")
                        .arg(QLatin1String(chiave), fx.tab(tabella)))
            .toString();
    }
    // The screen closed and the desk came back (no ledger screen yet).
    void tornatoAlDesk(const char* nome) {
        EXPECT_EQ(desk.schermo(QLatin1String(nome)), nullptr);
        ASSERT_FALSE(autopilota().schermi().isEmpty());
        EXPECT_EQ(autopilota().schermi().back().nome, "AggiornaPannelli");
    }
    test::FixtureCarriera fx;
    test::DeskDiProva desk;
};

TEST_F(SchermiContrattiTest, TechnicalSponsorSignsTheHighlightedOfferForTheSeason) {
    auto* t = apri<Tecnico>("Tecnico");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(fx.conta(fx.tab(TabTecnico)), 5);
    EXPECT_EQ(t->scelta(), 0);
    EXPECT_EQ(t->SSRibbon1[0]->immagine(), "GRAPHICS\\BUTTON\\Tecnico_Giu.gif");
    EXPECT_TRUE(t->RSE()[4]->text().endsWith(QStringLiteral("€")));
    const QString importo = t->RSE()[3]->text();
    Clicca(t->SSRibbon1[3]);
    EXPECT_EQ(t->SSRibbon1[3]->immagine(), "GRAPHICS\\BUTTON\\Tecnico_Giu.gif");
    EXPECT_EQ(t->SSRibbon1[0]->immagine(), "GRAPHICS\\BUTTON\\Base_Su.gif");
    Clicca(t->SSCommand10);
    EXPECT_EQ(firmati(TabTecnico, "Id"), "3");
    tornatoAlDesk("Tecnico");

    // signed: the same offers, highlighted, and the choice can no longer change
    t = apri<Tecnico>("Tecnico");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->RSE()[3]->text(), importo);
    EXPECT_EQ(t->scelta(), 3);
    EXPECT_FALSE(t->SSRibbon1[1]->isEnabled());
    Clicca(t->SSRibbon1[1]);
    EXPECT_EQ(t->scelta(), 3);
    Clicca(t->SSCommand10);
    EXPECT_EQ(firmati(TabTecnico, "Id"), "3");
}

TEST_F(SchermiContrattiTest, SponsorNotesNameTheCompetitionsAsTheGameDoes) {
    auto* s = apri<Sponsor>("Sponsor");
    ASSERT_NE(s, nullptr);
    QStringList note;
    for (const QLabel* l : s->findChildren<QLabel*>())
        if (l->text().contains(u':') && l->text().contains(QStringLiteral("incasso"))) note << l->text();
    ASSERT_EQ(note.size(), 5) << note.join(u'|').toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("Final Eight: incasso al termine della coppa solo in caso di vittoria finale, Serie A2 50%")))
        << note.join(u'|').toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("Coppe: incasso in caso di vittoria, per il Trofeo Continentale il premio è ridotto del 50%")))
        << note.join(u'|').toStdString();
}

TEST_F(SchermiContrattiTest, SponsorsRefuseTwoAndFourTicksAndSignThree) {
    auto* s = apri<Sponsor>("Sponsor");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(fx.conta(fx.tab(TabSponsor)), 8);
    for (int i = 0; i < Sponsor::kOfferte; ++i) {
        const int pos = s->CampPos[i]->text().toInt();
        EXPECT_TRUE(pos >= 1 && pos <= 14) << i;
        EXPECT_FALSE(s->ContrattoSoldi[i]->text().isEmpty());
        EXPECT_EQ(s->chkSponsor[i]->immagine(), "Graphics\\Button\\Check_False.gif");
    }
    const QString refuso = QStringLiteral("Attenzione! E' necessario selezionare 3 sponsor!");
    Clicca(s->chkSponsor[1]);
    Clicca(s->chkSponsor[4]);
    EXPECT_EQ(s->chkSponsor[4]->immagine(), "Graphics\\Button\\Check_True.gif");
    Clicca(s->SSCommand10);
    ASSERT_EQ(autopilota().messaggi().size(), 1);
    EXPECT_EQ(autopilota().messaggi().back().testo, refuso);
    EXPECT_EQ(autopilota().messaggi().back().titolo, "Sponsor");
    EXPECT_EQ(desk.schermo("Sponsor"), s);  // the screen stays, the boxes as they are
    EXPECT_EQ(s->chkSponsor[1]->tag(), "1");
    Clicca(s->chkSponsor[6]);
    Clicca(s->chkSponsor[7]);
    Clicca(s->SSCommand10);
    ASSERT_EQ(autopilota().messaggi().size(), 2);
    EXPECT_EQ(autopilota().messaggi().back().testo, refuso);
    EXPECT_EQ(firmati(TabSponsor, "Id"), "");
    Clicca(s->chkSponsor[4]);  // untick one of four
    Clicca(s->SSCommand10);
    EXPECT_EQ(firmati(TabSponsor, "Id"), "1,6,7");
    tornatoAlDesk("Sponsor");

    s = apri<Sponsor>("Sponsor");
    ASSERT_NE(s, nullptr);
    for (int i : {1, 6, 7}) EXPECT_EQ(s->chkSponsor[i]->tag(), "1");
    for (Immagine* c : s->chkSponsor) EXPECT_FALSE(c->isEnabled());
    Clicca(s->SSCommand10);
    EXPECT_EQ(firmati(TabSponsor, "Id"), "1,6,7");
}

// The TV rights before a contract is signed, as every season opens them:
// the five offers drawn alike, none as the chosen contract, until the player
// clicks one. Continue with no click signs the second offer; the signed
// offer then opens drawn as chosen and another may be signed in its place.
// The next season's rollover clears the contract: none drawn as chosen again.
TEST_F(SchermiContrattiTest, TvRightsDrawNoOfferAsChosenBeforeOneIsSignedAndCanChange) {
    // the offers drawn as chosen, by picture, and whether the five look alike
    const auto scelte = [](DirittiTV* tv) {
        QStringList r;
        for (int i = 0; i < 5; ++i)
            if (tv->SSRibbon1[i]->immagine() != QLatin1String("GRAPHICS\\BUTTON\\Base_Su.gif")) r << QString::number(i + 1);
        return r.join(u',');
    };
    const auto uguali = [](DirittiTV* tv) {
        const QImage prima = tv->SSRibbon1[0]->grab().toImage();
        for (int i = 1; i < 5; ++i)
            if (tv->SSRibbon1[i]->grab().toImage() != prima) return false;
        return true;
    };
    test::CollegaGrafica(fx.cartella());
    auto* tv = apri<DirittiTV>("DirittiTV");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(fx.conta(fx.tab(TabTv)), 5);
    EXPECT_EQ(firmati(TabTv, "TV"), "");
    EXPECT_EQ(scelte(tv), "") << "an offer drawn as the chosen contract though none is signed";
    EXPECT_TRUE(uguali(tv));
    EXPECT_EQ(tv->RSE()[2]->text(), tv->IT()[2]->text());
    Clicca(tv->SSRibbon1[3]);
    EXPECT_EQ(scelte(tv), "4");
    EXPECT_FALSE(uguali(tv));
    Clicca(tv->SSRibbon1[0]);
    EXPECT_EQ(scelte(tv), "1");
    // left without Continue (the game quit, say): nothing signed
    tv->close();
    test::Elabora();
    EXPECT_EQ(firmati(TabTv, "TV"), "");

    // opened again, nothing signed: none chosen; Continue with no click signs the second
    tv = apri<DirittiTV>("DirittiTV");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(scelte(tv), "");
    EXPECT_EQ(tv->scelta(), 1);
    Clicca(tv->SSCommand10);
    EXPECT_EQ(firmati(TabTv, "TV"), "2");
    tornatoAlDesk("DirittiTV");

    tv = apri<DirittiTV>("DirittiTV");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(scelte(tv), "2");
    test::SalvaFinestraDiGioco(tv, QStringLiteral("diritti_tv_firmato.png"));
    Clicca(tv->SSRibbon1[4]);
    EXPECT_EQ(scelte(tv), "5");
    Clicca(tv->SSCommand10);
    EXPECT_EQ(firmati(TabTv, "TV"), "5");

    // the next season: the contract cleared, new offers, none chosen
    AzzeraSquadre();
    tv = apri<DirittiTV>("DirittiTV");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(firmati(TabTv, "TV"), "");
    EXPECT_FALSE(tv->RSE()[0]->text().isEmpty());
    EXPECT_EQ(scelte(tv), "");
    EXPECT_TRUE(uguali(tv));
    test::SalvaFinestraDiGioco(tv, QStringLiteral("diritti_tv_nuova_stagione.png"));
    tv->close();
    test::Elabora();
}

TEST_F(SchermiContrattiTest, ALowLeaguesSignedTvContractStaysAsItWasWhenReopened) {
    fx.sav().exec(QStringLiteral("UPDATE %1 SET Serie = 'B2A' WHERE Id = 3").arg(fx.tab(TabSquadre)));
    const auto righe = [&] {
        QStringList r;
        Cursore c =
            fx.sav().query(QStringLiteral("SELECT TV, Campionato, ITALIA, PlayOff, Coppe, Scelto FROM %1 ORDER BY TV").arg(fx.tab(TabTv)));
        while (c.next())
            r << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(c.valore(0).toString(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toString(),
                          c.valore(4).toString(), c.valore(5).toString());
        return r.join(u'|');
    };
    auto* tv = apri<DirittiTV>("DirittiTV");
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->RSE()[0]->text(), QStringLiteral("0€"));  // no league money in B2
    Clicca(tv->SSRibbon1[3]);
    Clicca(tv->SSCommand10);
    const QString firmato = righe();
    const QString playoff = fx.valore(QStringLiteral("SELECT PlayOff FROM %1 WHERE TV = 4").arg(fx.tab(TabTv))).toString();
    for (int volta = 0; volta < 2; ++volta) {
        tv = apri<DirittiTV>("DirittiTV");
        ASSERT_NE(tv, nullptr);
        EXPECT_EQ(tv->scelta(), 3);
        EXPECT_EQ(tv->SSRibbon1[3]->immagine(), "GRAPHICS\\BUTTON\\Tv_Giu.gif");
        Clicca(tv->SSCommand10);
        EXPECT_EQ(righe(), firmato) << volta;
    }
    EXPECT_EQ(fx.valore(QStringLiteral("SELECT PlayOff FROM %1 WHERE TV = 4").arg(fx.tab(TabTv))).toString(), playoff);
}

// Each screen's Continue shows its picture at the picture's own size (the
// picture was missing: the button drew nothing).
TEST_F(SchermiContrattiTest, EachScreenShowsItsContinueButton) {
    test::CollegaGrafica(fx.cartella());
    AzzeraImmaginiMancanti();
    for (const char* nome : {"Tecnico", "DirittiTV", "Sponsor"}) {
        QWidget* s = apri<QWidget>(nome);
        ASSERT_NE(s, nullptr) << nome;
        EXPECT_TRUE(test::PulsanteVisibile(s, "SSCommand10")) << nome;
        s->close();
        test::Elabora();
    }
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

}  // namespace
