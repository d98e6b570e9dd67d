#include "career/Avvio.h"
#include "career/Carriere.h"
#include "career/CreazioneCarriera.h"
#include "career/screens/Continua.h"
#include "career/screens/NuovaCarriera.h"
#include "career/screens/Nuovo.h"
#include "career/screens/SchermiCarriera.h"
#include "core/Contesto.h"
#include "core/Staff.h"
#include "core/Svincoli.h"
#include "frame/screens/MsgBoxxo.h"
#include "platform/base/Casuale.h"
#include "platform/base/Orologio.h"
#include "platform/base/Stato.h"
#include "platform/ui/Immagine.h"
#include "season/ArchivioStagione.h"
#include "support/AgganciDiProva.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Figure.h"
#include "support/Impaginazione.h"
#include "support/ScritturaRifiutata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace corvana;

namespace {

using test::Centro;
using test::CliccaNelPunto;

class SchermiCarriera : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
            GTEST_SKIP() << "the generated base database is not built";
        cartella = std::make_unique<test::CartellaGioco>(true);
        ResetStato();
        ImpostaSeme(3);
        AvviaGioco();
        RegistraSchermiCarriera();
        desk = std::make_unique<test::DeskDiProva>();
    }
    void TearDown() override {
        desk.reset();
        ChiudiDatabase();
        ResetStato();
        cartella.reset();
    }
    QString ultimoMessaggio() const { return autopilota().messaggi().isEmpty() ? QString() : autopilota().messaggi().back().testo; }
    long long utenti() { return DbSav().scalar(QStringLiteral("SELECT count(*) FROM UTENTI")).toLong(); }
    std::unique_ptr<test::CartellaGioco> cartella;
    std::unique_ptr<test::DeskDiProva> desk;
};

TEST_F(SchermiCarriera, CareerModeListsWeakC1ClubsRefusesBadInputAndCreates) {
    ApriSchermo(QStringLiteral("NuovaCarriera"));
    auto* s = qobject_cast<NuovaCarriera*>(desk->schermo(QStringLiteral("NuovaCarriera")));
    ASSERT_NE(s, nullptr);
    int mostrate = 0;
    for (int k = 0; k < NuovaCarriera::kRighe; ++k) {
        if (k == 6) {
            EXPECT_FALSE(s->CasaImg[6]->isVisible());
            continue;
        }
        if (!s->CasaImg[k]->isVisible()) continue;
        ++mostrate;
        EXPECT_TRUE(s->ForzaImg[k]->isVisible());
        const int forza = s->Forza[k]->text().toInt();
        EXPECT_GT(forza, 500);
        EXPECT_GE(s->ForzaImg[k]->width(), NuovaCarriera::LarghezzaBarra(forza));
        EXPECT_LE(s->ForzaImg[k]->width(), NuovaCarriera::LarghezzaBarra(forza + 1));
        EXPECT_TRUE(DbSav()
                        .scalar(QStringLiteral("SELECT Serie FROM base.SQUADRE_BASE WHERE Id = ?"), {s->Id[k]->text().toInt()})
                        .toString()
                        .startsWith(QLatin1String("C1")));
    }
    EXPECT_GT(mostrate, 0);
    EXPECT_LE(mostrate, 16);

    test::Clicca(s->SSCommand10);
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Inserire il nome dell'allenatore!"));
    s->Text1->setText(QStringLiteral("Pino L'Aquila"));
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Selezionare una Squadra!"));
    EXPECT_EQ(desk->schermo(QStringLiteral("NuovaCarriera")), s);
    EXPECT_EQ(utenti(), 0);

    test::Clicca(s->CasaImg[0]);
    EXPECT_EQ(s->Id[6]->text(), s->Id[0]->text());
    EXPECT_EQ(s->SquadraL[6]->text(), s->SquadraL[0]->text());
    EXPECT_TRUE(s->CasaImg[6]->isVisible());
    const int club = s->Id[0]->text().toInt();
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk->schermo(QStringLiteral("NuovaCarriera")), nullptr);
    EXPECT_NE(desk->schermo(QStringLiteral("Amichevoli")), nullptr);  // the friendlies planner follows
    EXPECT_EQ(utenti(), 1);
    EXPECT_EQ(ctx().IdSquadraUtente, club);
    EXPECT_EQ(ctx().NomeAllenatore, QStringLiteral("Pino L'Aquila"));
}

// The strength bars of both new-career lists and of their selected club show
// the stars each strength earns: the ten-star picture at its own size, cut
// to the bar's width as the top bar's, never squeezed into it (a C1 club
// near 600 shows two stars of its bar of 27 pixels, not ten slivers).
TEST_F(SchermiCarriera, TheListsStrengthBarsShowTheStarsTheirStrengthsEarnCutNotSqueezed) {
    cartella->collegaGrafica();
    struct Caso {
        const char* lista;
        std::function<QWidget*()> apri;  // the screen showing the list
    } const casi[] = {
        {"career mode",
         [this] {
             ApriSchermo(QStringLiteral("NuovaCarriera"));
             return desk->schermo(QStringLiteral("NuovaCarriera"));
         }},
        {"free mode, Serie A",
         [this] {
             ApriSchermo(QStringLiteral("Nuovo"));
             return desk->schermo(QStringLiteral("Nuovo"));
         }},
        {"free mode, Serie B2",
         [this] {
             ApriSchermo(QStringLiteral("Nuovo"));
             auto* s = qobject_cast<Nuovo*>(desk->schermo(QStringLiteral("Nuovo")));
             if (s) test::Clicca(s->Command6);
             return s;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.lista);
        QWidget* s = c.apri();
        ASSERT_NE(s, nullptr);
        const auto barre = [s] {
            std::vector<Immagine*> v;
            for (int k = 0; k < NuovaCarriera::kRighe; ++k)
                if (auto* b = s->findChild<Immagine*>(QStringLiteral("ForzaImg_%1").arg(k)); b && b->isVisible()) v.push_back(b);
            return v;
        };
        test::Clicca(s->findChild<QWidget*>(QStringLiteral("CasaImg_0")));  // the selected club's bar too
        ASSERT_GE(barre().size(), 3u);
        for (Immagine* b : barre()) {
            EXPECT_EQ(b->pixmap().size(), QSize(142, 13)) << b->objectName().toStdString();  // the ten stars, whole
            EXPECT_GT(b->width(), 0);
            EXPECT_TRUE(test::DisegnataTagliata(b)) << b->objectName().toStdString() << " " << b->width() << "x" << b->height();
        }
        s->close();
        test::Elabora();
    }
}

TEST_F(SchermiCarriera, FreeModePagesSeriesAndStartsAClubOutsideTheLeagues) {
    ApriSchermo(QStringLiteral("Nuovo"));
    auto* s = qobject_cast<Nuovo*>(desk->schermo(QStringLiteral("Nuovo")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Barra->maximum(), 12);  // 18 Serie A clubs
    for (int k = 0; k < 6; ++k) {
        EXPECT_TRUE(s->CasaImg[k]->isVisible());
        EXPECT_TRUE(s->ForzaImg[k]->isVisible());
        EXPECT_GT(s->ForzaImg[k]->width(), 0);
        EXPECT_TRUE(s->LogoTeam[k]->isVisible());
    }
    const QString primo = s->SquadraL[0]->text();
    test::Clicca(s->Image3);
    EXPECT_EQ(s->Barra->value(), 6);
    EXPECT_NE(s->SquadraL[0]->text(), primo);
    test::Clicca(s->Image3);
    test::Clicca(s->Image3);
    EXPECT_EQ(s->Barra->value(), 12);  // the last page is full; a further page-down does nothing
    EXPECT_TRUE(s->CasaImg[5]->isVisible());
    test::Clicca(s->Image2);
    EXPECT_EQ(s->Barra->value(), 6);

    test::Clicca(s->Command4);  // A2: 16 clubs
    EXPECT_EQ(s->Barra->value(), 0);
    EXPECT_EQ(s->Barra->maximum(), 10);

    test::Clicca(s->Image5);  // outside the leagues
    ASSERT_TRUE(s->CasaImg[0]->isVisible());
    test::Clicca(s->CasaImg[0]);
    const int club = s->Id[6]->text().toInt();
    test::Clicca(s->Command1);  // changing series keeps the chosen club
    EXPECT_EQ(s->Id[6]->text().toInt(), club);

    test::Clicca(s->chkAdvanced);
    EXPECT_EQ(s->chkAdvanced->tag(), "1");
    test::Clicca(s->chkAdvanced);
    EXPECT_EQ(s->chkAdvanced->tag(), "0");

    test::Clicca(s->SSCommand10);
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Inserire il nome dell'allenatore!"));
    s->Text1->setText(QStringLiteral("Libero"));
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk->schermo(QStringLiteral("Nuovo")), nullptr);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT TIPO FROM UTENTI")).toString(), "N");
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Id = ?").arg(TabSquadre()), {club}).toString(), "C1A");
}

TEST_F(SchermiCarriera, TheLoadScreenPagesSixCareersDeletesAndLoadsOne) {
    const int a = DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1")).toInt();
    const int vera = CreaCarriera({QStringLiteral("Vero"), QString::number(a), QStringLiteral("C"), false});
    for (int i = 0; i < 6; ++i)
        DbSav().exec(
            QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES (?, ?, 0, '2007-09-01 10:30:00', ?)"),
            {QStringLiteral("Coach %1").arg(i), a, i % 2 ? QStringLiteral("N") : QStringLiteral("C")});
    ctx().CarrieraAttiva = false;
    ctx().SlotCarriera = 84;

    ApriSchermo(QStringLiteral("Continua"));
    auto* s = qobject_cast<Continua*>(desk->schermo(QStringLiteral("Continua")));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Barra->maximum(), 1);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(s->CasaImg[k]->isVisible()) << k;
    EXPECT_EQ(s->COACH[0]->text(), "Vero");
    EXPECT_TRUE(s->Carr[0]->isVisible());
    EXPECT_EQ(s->Carr[0]->toolTip(), QStringLiteral("Modalità Carriera"));
    EXPECT_FALSE(s->Carr[2]->isVisible());  // "Coach 1", free mode
    EXPECT_EQ(s->Tempo[1]->text(), "01/09/2007 10.30");

    test::Clicca(s->SSCommand5);  // nothing selected: no question
    EXPECT_TRUE(autopilota().messaggi().isEmpty());
    EXPECT_FALSE(s->SSCommand5->immagine().isEmpty()) << "the delete button keeps its picture";
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk->schermo(QStringLiteral("Continua")), s);

    test::Clicca(s->CasaImg[1]);
    const int cancellata = s->Id[6]->text().toInt();
    autopilota().impostaRisposta(QStringLiteral("NO"));
    test::Clicca(s->SSCommand5);
    EXPECT_EQ(ultimoMessaggio(), QStringLiteral("Siete sicuri di voler cancellare la partita?"));
    EXPECT_EQ(ElencoCarriere().size(), 7u);
    autopilota().impostaRisposta(QStringLiteral("SI"));
    test::Clicca(s->SSCommand5);
    EXPECT_EQ(ElencoCarriere().size(), 6u);
    EXPECT_EQ(s->Id[6]->text(), "0");
    EXPECT_EQ(s->Barra->maximum(), 0);
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT count(*) FROM UTENTI WHERE ID = ?"), {cancellata}).toLong(), 0);

    test::Clicca(s->CasaImg[0]);
    test::Clicca(s->SSCommand10);
    EXPECT_EQ(desk->schermo(QStringLiteral("Continua")), nullptr);
    EXPECT_EQ(ctx().SlotCarriera, vera);
    EXPECT_TRUE(ctx().CarrieraAttiva);
    EXPECT_EQ(ctx().IdSquadraUtente, a);
}

// Each part of a row picks it, as its logo does, on the three screens that
// list clubs or careers; a click on an empty row picks nothing. Each part is
// clicked on the second row, then on the first, so that every click moves
// the selection.
TEST_F(SchermiCarriera, AClickOnAnyPartOfARowSelectsIt) {
    struct Parte {
        const char* nome;
        std::function<QPoint(int riga)> punto;
    };
    // `id`: the id caption of a row (6: the selected one).
    const auto controlla = [](QWidget* s, const std::function<QString(int)>& id, const std::vector<Parte>& parti) {
        for (const Parte& p : parti)
            for (int riga : {1, 0}) {
                CliccaNelPunto(s, p.punto(riga));
                EXPECT_EQ(id(6).toStdString(), id(riga).toStdString())
                    << s->objectName().toStdString() << ": " << p.nome << ", riga " << riga;
            }
    };
    const auto idDi = [](const auto& etichette) { return [&etichette](int k) { return etichette[static_cast<size_t>(k)]->text(); }; };

    // pictures on request: each screen as it stands on a 1280x1024 desk
    const bool foto = test::SchermateRichieste();
    if (foto) {
        test::CollegaGrafica(*cartella);
        desk->desk()->resize(1280, 1024);
    }
    const int a = DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1")).toInt();
    CreaCarriera({QStringLiteral("Primo"), QString::number(a), QStringLiteral("C"), false});
    CreaCarriera({QStringLiteral("Secondo"), QString::number(a + 1), QStringLiteral("N"), false});
    ApriSchermo(QStringLiteral("Continua"));
    auto* c = qobject_cast<Continua*>(desk->schermo(QStringLiteral("Continua")));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->Carr[0]->isVisible());
    ASSERT_NE(c->Id[0]->text(), c->Id[1]->text());
    controlla(c, idDi(c->Id),
              {{"nome", [&](int k) { return Centro(c, c->SquadraL[static_cast<size_t>(k)]); }},
               {"allenatore", [&](int k) { return Centro(c, c->COACH[static_cast<size_t>(k)]); }},
               {"ultimo salvataggio", [&](int k) { return Centro(c, c->Tempo[static_cast<size_t>(k)]); }},
               // the band behind the row, under its last line
               {"fascia", [&](int k) { return c->Grigio[static_cast<size_t>(k)]->geometry().bottomLeft() + QPoint(200, -6); }},
               {"logo", [&](int k) { return Centro(c, c->CasaImg[static_cast<size_t>(k)]); }}});
    CliccaNelPunto(c, Centro(c, c->Carr[0]));
    EXPECT_EQ(c->Id[6]->text(), c->Id[0]->text()) << "the career-mode mark";
    // An empty row picks nothing.
    CliccaNelPunto(c, Centro(c, c->SquadraL[1]));
    CliccaNelPunto(c, Centro(c, c->COACH[4]));
    EXPECT_EQ(c->Id[6]->text(), c->Id[1]->text());
    if (foto) test::SalvaSchermata(desk->desk(), QStringLiteral("continua_riga_scelta_dal_nome.png"));
    c->close();

    ApriSchermo(QStringLiteral("Nuovo"));
    auto* n = qobject_cast<Nuovo*>(desk->schermo(QStringLiteral("Nuovo")));
    ASSERT_NE(n, nullptr);
    controlla(n, idDi(n->Id),
              {{"nome", [&](int k) { return Centro(n, n->SquadraL[static_cast<size_t>(k)]); }},
               {"forza", [&](int k) { return Centro(n, n->ForzaImg[static_cast<size_t>(k)]); }},
               {"serie", [&](int k) { return Centro(n, n->LogoTeam[static_cast<size_t>(k)]); }},
               {"logo", [&](int k) { return Centro(n, n->CasaImg[static_cast<size_t>(k)]); }}});
    CliccaNelPunto(n, Centro(n, n->SquadraL[2]));
    if (foto) test::SalvaSchermata(desk->desk(), QStringLiteral("nuovo_riga_scelta_dal_nome.png"));
    n->close();

    ApriSchermo(QStringLiteral("NuovaCarriera"));
    auto* nc = qobject_cast<NuovaCarriera*>(desk->schermo(QStringLiteral("NuovaCarriera")));
    ASSERT_NE(nc, nullptr);
    ASSERT_TRUE(nc->CasaImg[1]->isVisible());
    controlla(nc, idDi(nc->Id),
              {{"nome", [&](int k) { return Centro(nc, nc->SquadraL[static_cast<size_t>(k)]); }},
               {"forza", [&](int k) { return Centro(nc, nc->ForzaImg[static_cast<size_t>(k)]); }},
               {"numero della forza", [&](int k) { return Centro(nc, nc->Forza[static_cast<size_t>(k)]); }},
               {"logo", [&](int k) { return Centro(nc, nc->CasaImg[static_cast<size_t>(k)]); }}});
    CliccaNelPunto(nc, Centro(nc, nc->SquadraL[3]));
    EXPECT_EQ(nc->Id[6]->text(), nc->Id[3]->text());
    if (foto) test::SalvaSchermata(desk->desk(), QStringLiteral("nuova_carriera_riga_scelta_dal_nome.png"));
}

TEST_F(SchermiCarriera, EscapeOnTheDeleteQuestionLeavesTheCareerWhole) {
    const int a = DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1")).toInt();
    const int n = CreaCarriera({QStringLiteral("Vero"), QString::number(a), QStringLiteral("C"), false});
    ApriSchermo(QStringLiteral("Continua"));
    auto* s = qobject_cast<Continua*>(desk->schermo(QStringLiteral("Continua")));
    ASSERT_NE(s, nullptr);
    test::Clicca(s->CasaImg[0]);
    ASSERT_EQ(s->Id[6]->text().toInt(), n);

    // The game's own message box, as the player sees it; a yes given to an
    // earlier question is still in the answer.
    PortaMessaggiGui box;
    porte().messaggi = &box;
    ctx().RispostaMsg = QStringLiteral("SI");
    bool domanda = false, apertaDopoEsc = false;
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<MsgBoxxo*>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr);
        domanda = m->msg->text() == QStringLiteral("Siete sicuri di voler cancellare la partita?");
        test::Tasto(m, Qt::Key_Escape);
        m->close();
        apertaDopoEsc = m->isVisible();
        if (apertaDopoEsc) test::Clicca(m->cmdNo);  // the only way out is a button
    });
    test::Clicca(s->SSCommand5);
    porte().messaggi = &autopilota();
    EXPECT_TRUE(domanda);
    EXPECT_TRUE(apertaDopoEsc);
    EXPECT_EQ(ElencoCarriere().size(), 1u);
    EXPECT_TRUE(DbSav().esisteTabella(TabGiocatori(n)));
    EXPECT_EQ(s->Id[6]->text().toInt(), n);
}

TEST_F(SchermiCarriera, TheModeChoicesOpenFreeAndCareerCreation) {
    for (const auto& [pulsante, schermo] : {std::pair{"Image3", "Nuovo"}, std::pair{"Image1", "NuovaCarriera"}}) {
        ApriSchermo(QStringLiteral("Modalita"));
        QWidget* modalita = desk->schermo(QStringLiteral("Modalita"));
        ASSERT_NE(modalita, nullptr);
        EXPECT_EQ(modalita->findChild<QLabel*>("Label3")->text(), QStringLiteral("(ogni anno si può cambiare squadra)"));
        test::Clicca(modalita->findChild<QWidget*>(QLatin1String(pulsante)));
        EXPECT_EQ(desk->schermo(QStringLiteral("Modalita")), nullptr) << pulsante;
        QWidget* aperto = desk->schermo(QLatin1String(schermo));
        ASSERT_NE(aperto, nullptr) << schermo;
        EXPECT_EQ(desk->visibili(), 1);
        aperto->close();
    }
}

// The Continue button of each screen shows its picture, at the picture's own
// size (the picture was missing: the button drew nothing).
TEST_F(SchermiCarriera, EachScreenShowsItsContinueButton) {
    test::CollegaGrafica(*cartella);
    AzzeraImmaginiMancanti();
    for (const char* nome : {"NuovaCarriera", "Nuovo", "Continua"}) {
        ApriSchermo(QLatin1String(nome));
        QWidget* s = desk->schermo(QLatin1String(nome));
        ASSERT_NE(s, nullptr) << nome;
        EXPECT_TRUE(test::PulsanteVisibile(s, "SSCommand10")) << nome;
        s->close();
        test::Elabora();
    }
    EXPECT_TRUE(test::NessunaImmagineMancante());
}

// The Continue of either new-career screen with the creation failing where
// the player meets it: a full disk, a write the save refuses, a fault of the game's own on
// the way (a club let go of a player whose figures could not be archived).
// Or, once the career is written, the friendlies planner failing to open.
enum class Guasto { Nessuno, DiscoPieno, Rifiuto, DelGioco, Pianificatore };

// What a road left: the messages of the failed click and of the one that
// created the career ("Title: text"); right after the failed click, what was
// not as it was; then the tables, the screens on the desk and the draws to come.
struct Creazione {
    std::string errore;
    QStringList fallito, riuscito;
    std::string comeEra;
    QMap<QString, QByteArray> tabelle;
    QStringList schermi;
    std::array<double, 4> prossime{};
    int carriere = 0;
};

std::string Diverso(bool come, const char* cosa) { return come ? std::string() : std::string(cosa) + "; "; }

QStringList DettiDa(qsizetype primo) {
    QStringList r;
    const QList<MessaggioRegistrato>& m = autopilota().messaggi();
    for (qsizetype k = primo; k < m.size(); ++k) r << m[k].titolo + QStringLiteral(": ") + m[k].testo;
    return r;
}

// A fresh installation, the new-career screen `nome` (of class S), a name
// typed and the first club picked; the Continue clicked (with `guasto`
// first, then without).
template <class S>
Creazione CreaConGuasto(const QString& nome, Guasto guasto) {
    Creazione r;
    test::CartellaGioco cartella(true);
    ResetStato();
    ImpostaSeme(3);
    ImpostaAdesso(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    AvviaGioco();
    test::RicollegaLogica();
    RegistraSchermiCarriera();
    {
        // A Serie A club with more than 18 players: the creation lets the
        // weakest go, his figures archived.
        const int club = DbBas().scalar(QStringLiteral("SELECT Id FROM SQUADRE_BASE WHERE Serie = 'A' ORDER BY Id LIMIT 1")).toInt();
        const int giocatori = DbBas().scalar(QStringLiteral("SELECT count(*) FROM GIOCATORI_BASE WHERE Squadra = ?"), {club}).toInt();
        DbBas().exec(QStringLiteral("UPDATE GIOCATORI_BASE SET Squadra = ? WHERE Id IN "
                                    "(SELECT Id FROM GIOCATORI_BASE WHERE Squadra = 999 ORDER BY Id LIMIT ?)"),
                     {club, std::max(0, 20 - giocatori)});
        test::DeskDiProva desk;
        ApriSchermo(nome);
        const QPointer<S> s = qobject_cast<S*>(desk.schermo(nome));
        if (!s) {
            r.errore = "the new-career screen does not open";
        } else {
            s->Text1->setText(QStringLiteral("Pino L'Aquila"));
            test::Clicca(s->CasaImg[0]);
            const QString scelta = s->Id[6]->text();
            const auto clic = [&] {
                const qsizetype primo = autopilota().messaggi().size();
                if (s) test::Clicca(s->SSCommand10);
                test::Elabora();
                return DettiDa(primo);
            };
            if (guasto != Guasto::Nessuno) {
                const QMap<QString, QByteArray> prima = test::ImpronteTabelle(DbSav());
                const int carrieraPrima = ctx().SlotCarriera;
                const bool attivaPrima = ctx().CarrieraAttiva;
                {
                    test::DiscoPieno disco;
                    if (guasto == Guasto::DiscoPieno) disco.riempi();
                    if (guasto == Guasto::Rifiuto) test::RifiutaScrittura(DbSav(), QStringLiteral("INSERT"), QStringLiteral("UTENTI"));
                    if (guasto == Guasto::DelGioco)
                        ImpostaArchiviaGiocatore([](int, int, int) { throw std::runtime_error("archivio non raggiungibile"); });
                    if (guasto == Guasto::Pianificatore)
                        RegistroSchermi::istanza().registra(QStringLiteral("Amichevoli"), QStringLiteral("Amichevoli"),
                                                            [](QWidget*, const ParametriSchermo&) -> QWidget* {
                                                                throw std::runtime_error("pianificatore non disponibile");
                                                            });
                    r.fallito = clic();
                }
                RegistraSchermiCarriera();
                test::AmmettiScrittura(DbSav());
                ImpostaArchiviaGiocatore(StoricizzaGiocatore);
                r.comeEra = Diverso(test::ImpronteTabelle(DbSav()) == prima, "the save changed") +
                            Diverso(s && desk.schermo(nome) == s, "the screen gone") +
                            Diverso(s && s->Id[6]->text() == scelta && s->Text1->text() == QStringLiteral("Pino L'Aquila"),
                                    "the name or the club lost") +
                            Diverso(ctx().CarrieraAttiva == attivaPrima && ctx().SlotCarriera == carrieraPrima, "the context changed") +
                            Diverso(!desk.schermo(QStringLiteral("Amichevoli")), "the friendlies planner opened");
            }
            r.riuscito = clic();
            r.tabelle = test::ImpronteTabelle(DbSav());
            for (QWidget* w : desk.desk()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible()) r.schermi << w->objectName();
            for (double& x : r.prossime) x = Rnd();
            r.carriere = DbSav().scalar(QStringLiteral("SELECT count(*) FROM UTENTI")).toInt();
        }
    }
    ChiudiDatabase();
    ResetStato();
    test::RicollegaLogica();
    return r;
}

// Each failure is told once, under the creation's title, saying nothing was
// changed, and leaves the save, the context and the screen as they were;
// clicked again once the creation can go through, the career is the one
// the click without the failure makes: the same tables, messages, screens
// and draws to come.
TEST(CreazioneFallita, TheFailedCreationIsToldOnceChangesNothingAndAgainEndsAsWithoutTheFailure) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the generated base database is not built";
    const struct {
        const char* nome;
        Guasto guasto;
        const char* perche;
    } casi[] = {
        {"a full disk", Guasto::DiscoPieno,
         "Il disco è pieno. Non si è perso nulla di quanto già salvato: liberare spazio sul disco e proseguire."},
        {"a write refused", Guasto::Rifiuto, "Errore interno del database (codice 19)."},
        {"a fault of the game", Guasto::DelGioco, "Errore interno del gioco (archivio non raggiungibile)."},
    };
    // The career mode and the free mode.
    const struct {
        QString nome;
        Creazione (*crea)(const QString&, Guasto);
    } schermi[] = {{QStringLiteral("NuovaCarriera"), CreaConGuasto<NuovaCarriera>}, {QStringLiteral("Nuovo"), CreaConGuasto<Nuovo>}};
    for (const auto& schermo : schermi) {
        SCOPED_TRACE(schermo.nome.toStdString());
        const Creazione intera = schermo.crea(schermo.nome, Guasto::Nessuno);
        ASSERT_EQ(intera.errore, "");
        EXPECT_EQ(intera.schermi, QStringList{QStringLiteral("Amichevoli")});
        ASSERT_FALSE(intera.tabelle.isEmpty());
        for (const auto& c : casi) {
            SCOPED_TRACE(c.nome);
            const Creazione r = schermo.crea(schermo.nome, c.guasto);
            ASSERT_EQ(r.errore, "");
            EXPECT_EQ(r.fallito, QStringList{QStringLiteral("Nuova Partita: Operazione non riuscita, nulla è stato modificato: ") +
                                             QString::fromUtf8(c.perche)});
            EXPECT_EQ(r.comeEra, "");
            EXPECT_EQ(r.riuscito, intera.riuscito);
            EXPECT_EQ(test::TabelleDiverse(r.tabelle, intera.tabelle), "");
            EXPECT_EQ(r.schermi, intera.schermi);
            EXPECT_EQ(r.prossime, intera.prossime);
        }
    }
}

// The career written, then the friendlies planner failing to open: the
// failure is told by its reason alone (the career stays), and the new-career
// screen is gone, so that no second click makes a second career.
TEST(CreazioneFallita, APlannerThatFailsToOpenAfterTheCareerIsWrittenLeavesNoSecondCareerToMake) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the generated base database is not built";
    const Creazione r = CreaConGuasto<NuovaCarriera>(QStringLiteral("NuovaCarriera"), Guasto::Pianificatore);
    ASSERT_EQ(r.errore, "");
    EXPECT_EQ(r.fallito, QStringList{QStringLiteral("Nuova Partita: Errore interno del gioco (pianificatore non disponibile).")});
    EXPECT_EQ(r.comeEra, "the save changed; the screen gone; the name or the club lost; the context changed; ");
    EXPECT_EQ(r.riuscito, QStringList{});
    EXPECT_EQ(r.carriere, 1);
}

}  // namespace
