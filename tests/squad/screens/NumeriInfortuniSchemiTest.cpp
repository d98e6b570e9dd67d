// The shirt numbers, the infirmary with its therapy dialog, the scheme
// programme and the training camp, driven as a player uses them.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "frame/screens/MsgBoxxo.h"
#include "platform/base/Casuale.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/Numeri.h"
#include "squad/screens/Infortuni.h"
#include "squad/screens/Numeri.h"
#include "squad/screens/Schemi.h"
#include "squad/screens/SchermiSquadra.h"
#include "support/AppSchermi.h"
#include "support/Figure.h"
#include "support/FixtureCarriera.h"
#include "support/Impaginazione.h"
#include "support/Modali.h"
#include "support/PercorsoSquadra.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>

using namespace corvana;
using corvana::test::Clicca;
using corvana::test::FixtureCarriera;

namespace {

class SchermiSquadra : public ::testing::Test {
protected:
    void SetUp() override {
        RegistraSchermiSquadra();
        test::ContaRitorniAlDesk();
    }
    template <class T>
    T* apri(const char* nome) {
        ApriSchermo(QLatin1String(nome));
        return qobject_cast<T*>(desk.schermo(QLatin1String(nome)));
    }
    double soldi() { return f.valore("SELECT Soldi FROM Squadre_7 WHERE Id = 3").toDouble(); }
    FixtureCarriera f;
    test::DeskDiProva desk;
};

TEST_F(SchermiSquadra, NumeriNumbersEveryoneAndThePickerOffersOnlyFreeNumbers) {
    ASSERT_TRUE(AssegnaNumeroMaglia(2, 4));
    ASSERT_TRUE(AssegnaNumeroMaglia(7, 6));  // a player of another club: stale, dropped on opening
    f.sav().exec("UPDATE Squadre_7 SET Maglia = 'GIALLA' WHERE Id = 3");
    auto* n = apri<Numeri>("Numeri");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(NumeroMaglia(7), 0);
    EXPECT_EQ(n->Label1->text(), "Cliccare sulla maglia per assegnare il numero");
    EXPECT_EQ(n->Posti[1].Nome->text(), "Giocatore 2 ");
    EXPECT_EQ(n->Posti[1].Numero->text(), "4");
    EXPECT_EQ(n->Posti[0].Numero->text(), "");
    EXPECT_TRUE(n->Posti[5].Maglia->isVisible());
    EXPECT_FALSE(n->Posti[6].Maglia->isVisible());  // six players
    EXPECT_EQ(n->Posti[0].Numero->palette().color(QPalette::WindowText), QColor::fromRgb(ctx().ColoreNormale));

    // The picker for the first player: 4 is taken, the rest free.
    Clicca(n->Posti[0].Numero);
    auto* s = qobject_cast<AssegnaNumero*>(desk.schermo("AssegnaNumero"));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(s->Giocatore->text(), "Giocatore 1 ");
    EXPECT_FALSE(s->Numero[0]->isVisible());
    for (int i = 1; i < 18; ++i) EXPECT_TRUE(s->Numero[static_cast<size_t>(i)]->isVisible()) << i + 4;
    Clicca(s->SSCommand10);  // back: nothing stored
    EXPECT_EQ(desk.schermo("AssegnaNumero"), nullptr);
    EXPECT_TRUE(n->isVisible());
    EXPECT_EQ(NumeroMaglia(1), 0);
    Clicca(n->Posti[0].Numero);
    s = qobject_cast<AssegnaNumero*>(desk.schermo("AssegnaNumero"));
    ASSERT_NE(s, nullptr);
    Clicca(s->Numero[17]);
    EXPECT_EQ(NumeroMaglia(1), 21);
    EXPECT_EQ(n->Posti[0].Numero->text(), "21");  // at once, no delay

    // Everyone else: the smallest free numbers in order.
    Clicca(n->SSCommand1);
    EXPECT_EQ(n->Posti[2].Numero->text(), "5");
    EXPECT_EQ(n->Posti[3].Numero->text(), "6");
    EXPECT_EQ(n->Posti[5].Numero->text(), "8");
    EXPECT_TRUE(GiocatoriSenzaNumero().empty());
    Clicca(n->Posti[12].Numero);  // an empty place: nothing
    EXPECT_EQ(desk.schermo("AssegnaNumero"), nullptr);
    // The player's own number is not offered again; with a new one he keeps one row.
    Clicca(n->Posti[0].Numero);
    s = qobject_cast<AssegnaNumero*>(desk.schermo("AssegnaNumero"));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->Numero[17]->isVisible());
    Clicca(s->Numero[10]);
    EXPECT_EQ(NumeroMaglia(1), 14);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'NUM' AND Valore = '1'"), 1);
    Clicca(n->SSCommand10);
    EXPECT_EQ(desk.schermo("Numeri"), nullptr);
    EXPECT_EQ(test::RitorniAlDesk(), 1);
}

// The shirts' numbers stand whole on the shirt's plain number panel, two
// digits too, whatever font the system gives for the shirts' own family:
// the numbers' picker (4 to 21) and the list, each with the family resolved
// as this machine resolves it and as three others of different widths.
TEST_F(SchermiSquadra, NumeriTwoDigitNumbersStandOnTheShirtsPanelWhateverTheFont) {
    test::CollegaGrafica(f.cartella());
    const QString famiglia = QStringLiteral("Comic Sans MS");
    const auto suSegni = [](QWidget* s) {
        QStringList d = test::DifettiImpaginazione(s);
        d = d.filter(QStringLiteral("picture's own sign"));
        return d.join(u'\n').toStdString();
    };
    for (const QString& sostituto :
         {QString(), QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"), QStringLiteral("DejaVu Sans Mono")}) {
        SCOPED_TRACE(sostituto.toStdString());
        QFont::removeSubstitutions(famiglia);
        if (!sostituto.isEmpty()) QFont::insertSubstitution(famiglia, sostituto);
        auto* n = apri<Numeri>("Numeri");
        ASSERT_NE(n, nullptr);
        Clicca(n->Posti[0].Numero);
        auto* s = qobject_cast<AssegnaNumero*>(desk.schermo("AssegnaNumero"));
        ASSERT_NE(s, nullptr);
        ASSERT_FALSE(s->Maglia[17]->pixmap().isNull());
        EXPECT_EQ(s->Numero[17]->text(), "21");
        EXPECT_EQ(suSegni(s), "");
        Clicca(s->Numero[14]);
        EXPECT_EQ(n->Posti[0].Numero->text(), "18");
        EXPECT_EQ(suSegni(n), "");
        Clicca(n->SSCommand10);
        EXPECT_EQ(desk.schermo("Numeri"), nullptr);
    }
    QFont::removeSubstitutions(famiglia);
}

TEST_F(SchermiSquadra, InfortuniListsEveryInjuredPlayerAndSellsTheTherapy) {
    staff().StelleFisio = 3;
    f.inserisci(TabImpostazioni(7), {{"Chiave", "INFO"}, {"Valore", "2"}, {"Formula", "Contrattura"}});
    f.sav().exec("DELETE FROM Calendario_7 WHERE PF = 0 AND Data < '2007-12-02'");
    for (int i = 0; i < 6; ++i)
        f.giocatore(60 + i, 3, "G", 700, {{"Cognome", QStringLiteral("Ferito%1").arg(i)}, {"TIPOINF", 2}, {"DATAINF", "2007-12-07"}});
    auto* s = apri<Infortuni>("Infortuni");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Righe.size(), 6u);
    EXPECT_EQ(s->Righe[0].Nome->text(), "Ferito0");
    EXPECT_EQ(s->Righe[0].Tipo->text(), "Contrattura (10gg.)");
    EXPECT_EQ(s->Righe[0].DataI->text(), "07/12/2007");
    EXPECT_EQ(s->Righe[0].Perc->width(), Tw(712));
    EXPECT_GT(s->Elenco->verticalScrollBar()->maximum(), 0);  // the sixth row scrolls into view

    // The sixth: declined first, then bought.
    s->Elenco->ensureWidgetVisible(s->Righe[5].ImgInf);
    QString domanda;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<MsgTerapia*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        domanda = d->msg->text();
        test::Clic(d->Command2);
    });
    Clicca(s->Righe[5].ImgInf);
    EXPECT_EQ(domanda, "Volete avviare la terapia di recupero per Ferito5 pagando una somma di 70.000?");
    EXPECT_DOUBLE_EQ(soldi(), 5000);
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<MsgTerapia*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        test::Clic(d->Command1);
    });
    Clicca(s->Righe[5].ImgInf);
    EXPECT_DOUBLE_EQ(soldi(), 4930);
    EXPECT_EQ(f.valore("SELECT DATAINF FROM Giocatori_7 WHERE Id = 65").toString(), "2007-11-30");
    ASSERT_EQ(s->Righe.size(), 6u);  // reloaded: earlier return, full bar, no button
    EXPECT_EQ(s->Righe[5].DataI->text(), "30/11/2007");
    EXPECT_EQ(s->Righe[5].Perc->width(), Tw(1425));
    EXPECT_FALSE(s->Righe[5].ImgInf->isVisibleTo(s));
    EXPECT_TRUE(s->Righe[4].ImgInf->isVisibleTo(s));
    Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("Infortuni"), nullptr);
}

TEST_F(SchermiSquadra, InfortuniWithoutInjuredPlayersIsEmpty) {
    auto* s = apri<Infortuni>("Infortuni");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Righe.empty());
}

TEST_F(SchermiSquadra, SchemiProgrammeAndTheTrainingCampByItsFlag) {
    f.impostazione("SCHEMA", "0", "Uomo", "50");
    f.impostazione("SCHEMA", "5", "Due", "80");
    f.impostazione("SCHEMA", "10", "Riposo", "50");
    f.impostazione("ALLENA", "1", "5");
    auto* s = apri<Schemi>("Schemi");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nome[0]->text(), "Difesa a Uomo");
    EXPECT_EQ(s->Effic[0]->width(), Tw(1200));
    EXPECT_EQ(s->Effic[5]->width(), Tw(1920));
    EXPECT_FALSE(s->Effic[10]->isVisible());  // rest has no bar
    EXPECT_TRUE(s->Localit[10]->isVisible());
    EXPECT_FALSE(s->Localit[3]->isVisible());  // no level row: not offered
    EXPECT_EQ(s->Allen[0]->text(), "Tiro da 2 punti");
    EXPECT_TRUE(s->EliminaGiorno[0]->isVisible());
    for (int i = 0; i < 7; ++i) Clicca(s->Localit[0]);  // the seventh day is refused
    EXPECT_EQ(s->giorni().size(), 6u);
    EXPECT_EQ(s->Allen[5]->text(), "Difesa a Uomo");
    EXPECT_TRUE(s->EliminaGiorno[5]->isVisible());
    EXPECT_FALSE(s->EliminaGiorno[4]->isVisible());
    Clicca(s->EliminaGiorno[5]);
    EXPECT_TRUE(s->EliminaGiorno[4]->isVisible());
    EXPECT_EQ(s->Allen[5]->text(), "");
    Clicca(s->Localit[10]);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'ALLENA'"), 1);  // nothing saved before Continue

    // The camp: two centres refused, one trains and the button goes.
    ASSERT_TRUE(s->cmdAllenamenti->isVisible());
    Clicca(s->cmdAllenamenti);
    EXPECT_FALSE(s->isVisible());
    auto* a = qobject_cast<Allenamenti*>(desk.schermo("Allenamenti"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->NomeCentro[2]->text(), "Health & Sport Center");
    EXPECT_EQ(a->Costo[0]->text(), "300.000 €");
    EXPECT_EQ(a->ForzaImg[1]->width(), Tw(1188));
    EXPECT_EQ(a->BarraStato[1]->width(), Tw(594));
    Clicca(a->chkScelto[0]);
    Clicca(a->chkScelto[4]);
    Clicca(a->SSCommand10);
    EXPECT_NE(desk.schermo("Allenamenti"), nullptr);
    EXPECT_EQ(autopilota().messaggi().back().titolo, "Allenamenti");
    Clicca(a->chkScelto[0]);
    Clicca(a->SSCommand10);
    EXPECT_EQ(desk.schermo("Allenamenti"), nullptr);
    EXPECT_DOUBLE_EQ(soldi(), 4880);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->cmdAllenamenti->isVisible());
    EXPECT_EQ(s->giorni().size(), 6u);  // the unsaved days are still there

    Clicca(s->SSCommand10);
    EXPECT_EQ(desk.schermo("Schemi"), nullptr);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'ALLENA'"), 6);
    EXPECT_EQ(f.conta(TabImpostazioni(7), "Chiave = 'ALLENA' AND Valore = '6' AND Formula = '10'"), 1);

    // Opened again with the camp done: no camp button.
    s = apri<Schemi>("Schemi");
    EXPECT_FALSE(s->cmdAllenamenti->isVisible());
    EXPECT_EQ(s->giorni().size(), 6u);
}

}  // namespace

namespace {

// What a camp's Continue leaves: the career's tables, the draws to come, the
// messages the player read ("Title: text") and whether the camp stayed.
struct EsitoRitiro {
    QMap<QString, QByteArray> tabelle;
    std::array<double, 4> prossime{};
    QStringList detti;
    bool rimasto = false;
};

// The camp chosen and confirmed, the game's own message box answered; with
// `rifiutato` its last write is refused once (after the fatigue is drawn),
// then Continue clicked again.
EsitoRitiro Ritiro(bool rifiutato) {
    EsitoRitiro e;
    FixtureCarriera f;
    test::DeskDiProva desk;
    PortaMessaggiGui box;
    porte().messaggi = &box;
    RegistraSchermiSquadra();
    f.impostazione("ALLENA", "1", "5");
    ApriSchermo(QStringLiteral("Schemi"));
    auto* s = qobject_cast<Schemi*>(desk.schermo("Schemi"));
    if (!s) return e;
    Clicca(s->cmdAllenamenti);
    auto* a = qobject_cast<Allenamenti*>(desk.schermo("Allenamenti"));
    if (!a) return e;
    Clicca(a->chkScelto[1]);
    ImpostaSeme(17);
    if (rifiutato) {
        test::RifiutaScrittura(f.sav(), QStringLiteral("UPDATE OF Allenamento"), QStringLiteral("UTENTI"));
        const auto risposta = test::RispostaModale::quando<MsgBoxxo>([&](MsgBoxxo* b) {
            e.detti << b->Titolo->text() + QStringLiteral(": ") + b->msg->text();
            test::Clicca(b->Command1);
        });
        test::Clicca(a->SSCommand10);
        e.rimasto = desk.schermo("Allenamenti") == a;
        test::AmmettiScrittura(f.sav());
    }
    test::Clicca(a->SSCommand10);
    e.tabelle = test::ImpronteTabelle(f.sav());
    for (double& x : e.prossime) x = Rnd();
    porte().messaggi = &autopilota();
    return e;
}

// A button of the squad's screens runs through the game's one runner: the
// camp's write refused, the player reads that nothing was changed under the
// screen's title and the camp stays; clicked again, the camp ends as without
// the refusal, the same fatigue drawn.
TEST(SchermiSquadraRitentati, TheCampRefusedThenClickedAgainEndsAsWithoutTheRefusal) {
    const EsitoRitiro intero = Ritiro(false);
    const EsitoRitiro ritentato = Ritiro(true);
    ASSERT_FALSE(intero.tabelle.isEmpty());
    ASSERT_EQ(ritentato.detti.size(), 1);
    EXPECT_TRUE(ritentato.detti[0].startsWith(QStringLiteral("Schemi ed allenamenti: Operazione non riuscita, nulla è stato modificato: ")))
        << ritentato.detti[0].toStdString();
    EXPECT_TRUE(ritentato.rimasto);
    EXPECT_EQ(test::TabelleDiverse(ritentato.tabelle, intero.tabelle), "");
    EXPECT_EQ(ritentato.prossime, intero.prossime);
}

}  // namespace
