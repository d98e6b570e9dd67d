// The pre-match screen on a small career, as the player sees it: the two
// clubs' starters standing on the court drawing in their jerseys, the header
// of the match, and the automatic-substitution button.
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "prematch/screens/PrePartita.h"
#include "prematch/screens/SchermiPartita.h"
#include "support/AppSchermi.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/Leggibilita.h"
#include "support/SchermataGioco.h"

#include <QLabel>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <vector>

using namespace corvana;
using corvana::test::FixtureCarriera;

namespace {

class PrePartitaSchermo : public test::FixtureSchermi {
protected:
    PrePartitaSchermo() : FixtureSchermi(1024) {}
    void SetUp() override {
        FixtureSchermi::SetUp();
        f.cartella().collegaGrafica();
        RegistraSchermiPartita();
        ctx().DataCorrente = Data(2007, 10, 21);  // Aquile - Delfini, unplayed
    }
    // The screen of today's match, shown on the desk.
    PrePartita* apri(int casa, int ospiti, const QString& serie = QStringLiteral("A")) {
        auto* pre = new PrePartita(casa, ospiti, serie, frame->desk());
        pre->show();
        test::Elabora();
        if (test::SchermateRichieste()) test::SalvaSchermata(pre, QStringLiteral("prepartita_%1_%2.png").arg(casa).arg(ospiti));
        return pre;
    }
    // The rectangle of a widget in the screen's coordinates.
    static QRect nelloSchermo(const QWidget* w, const QWidget* schermo) { return QRect(w->mapTo(schermo, QPoint(0, 0)), w->size()); }

    FixtureCarriera f;
};

TEST_F(PrePartitaSchermo, StartersStandOnTheCourtInTheirClubsJerseys) {
    PrePartita* pre = apri(3, 4);
    for (int lato = 0; lato < 2; ++lato) {
        const PrePartita::Pannello& p = pre->Pannelli[static_cast<size_t>(lato)];
        const PannelloSquadra& s = lato == 0 ? pre->dati().Casa : pre->dati().Ospiti;
        ASSERT_NE(p.Campo, nullptr);
        EXPECT_TRUE(p.Campo->isVisible());
        EXPECT_FALSE(p.Campo->pixmap().isNull()) << "no court drawing, side " << lato;
        const QRect campo = nelloSchermo(p.Campo, pre);
        EXPECT_TRUE(nelloSchermo(p.Campo->parentWidget(), pre).contains(campo)) << "the court cut by its panel, side " << lato;
        EXPECT_TRUE(pre->rect().contains(campo));
        ASSERT_EQ(p.Maglie.size(), 5u);
        ASSERT_EQ(p.Foto.size(), 5u);
        for (int r = 0; r < 5; ++r) {
            Immagine* m = p.Maglie[static_cast<size_t>(r)];
            EXPECT_TRUE(m->isVisible()) << lato << "/" << r;
            // the club's own jersey, home kit on the left and away kit on the right
            EXPECT_EQ(m->immagine(),
                      QStringLiteral("GRAPHICS\\JERSEY\\") + s.Maglia + (lato == 0 ? QStringLiteral("_H.ICO") : QStringLiteral(".ICO")));
            EXPECT_FALSE(m->pixmap().isNull()) << lato << "/" << r;
            const QRect rm = nelloSchermo(m, pre);
            EXPECT_TRUE(campo.contains(rm)) << "jersey off the court " << lato << "/" << r;
            // the photo beside it never hides it
            EXPECT_FALSE(rm.intersects(nelloSchermo(p.Foto[static_cast<size_t>(r)], pre))) << lato << "/" << r;
            for (int altro = 0; altro < r; ++altro)
                EXPECT_FALSE(rm.intersects(nelloSchermo(p.Maglie[static_cast<size_t>(altro)], pre))) << lato << "/" << r;
            if (r < static_cast<int>(s.Disponibili.size())) {
                const QString id = QString::number(s.Disponibili[static_cast<size_t>(r)].Id);
                EXPECT_EQ(m->tag(), id);
                EXPECT_EQ(p.Foto[static_cast<size_t>(r)]->tag(), id);
            } else {
                EXPECT_TRUE(m->tag().isEmpty());  // a spot without a player keeps the jersey alone
            }
        }
    }
    pre->close();
}

// The contrast of `colore` with the court drawing under `r` (the court's
// coordinates), the worst quarter of the court's pixels aside (its lines).
double ContrastoSulCampo(const QImage& campo, const QRect& r, const QColor& colore) {
    std::vector<double> k;
    const QRect dentro = r.intersected(campo.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) k.push_back(test::Contrasto(colore, campo.pixelColor(x, y)));
    if (k.empty()) return 0;
    std::sort(k.begin(), k.end());
    return k[k.size() / 4];
}

// Two clubs of one colour meet (both in orange): the home five in the home
// kit, the visitors in their away kit, told apart at a glance; every name
// and every row of strength stars on the court reads on the wood.
TEST_F(PrePartitaSchermo, TwoClubsOfOneColourWearKitsApartAndNamesAndStarsReadOnTheCourt) {
    f.sav().exec(QStringLiteral("UPDATE %1 SET Maglia = 'ARANCIO' WHERE Id IN (3, 4)").arg(f.tab(TabSquadre)));
    PrePartita* pre = apri(3, 4);
    std::array<QColor, 2> maglie;
    for (int lato = 0; lato < 2; ++lato) {
        SCOPED_TRACE(lato == 0 ? "home" : "away");
        const PrePartita::Pannello& p = pre->Pannelli[static_cast<size_t>(lato)];
        ASSERT_FALSE(p.Campo->pixmap().isNull());
        const QImage campo = p.Campo->pixmap().toImage().scaled(p.Campo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int nomi = 0, stelle = 0;
        for (int r = 0; r < 5; ++r) {
            QLabel* nome = p.Disponibili[static_cast<size_t>(r)];
            if (nome->text().isEmpty()) continue;
            ++nomi;
            const QRect testo = nome->fontMetrics().boundingRect(nome->contentsRect(), static_cast<int>(nome->alignment()), nome->text());
            const double k = ContrastoSulCampo(campo, testo.translated(nome->pos()), nome->palette().color(nome->foregroundRole()));
            EXPECT_GE(k, 4.5) << nome->text().toStdString();
        }
        for (Immagine* b : p.Campo->findChildren<Immagine*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!b->immagine().endsWith(QStringLiteral("Forza50.gif")) || b->width() == 0) continue;
            ++stelle;
            const QColor stella = test::ColoreDominante(b->pixmap().toImage());
            EXPECT_GE(ContrastoSulCampo(campo, b->geometry(), stella), 3.0) << "the stars of row at " << b->y();
        }
        EXPECT_GT(nomi, 0);
        EXPECT_GT(stelle, 0);
        maglie[static_cast<size_t>(lato)] = test::ColoreMaglia(p.Maglie[0]->pixmap().toImage());
    }
    // the two shirts' colours apart at a glance
    EXPECT_GE(test::DifferenzaColore(maglie[0], maglie[1]), 35.0)
        << qPrintable(maglie[0].name()) << " at home, " << qPrintable(maglie[1].name()) << " away";
    pre->close();
}

// The header as the desk's bars give it: the competition with the round
// when the match has a place, the arena with its seats (or the round alone),
// and the date; never a piece joined to a missing one.
TEST_F(PrePartitaSchermo, TheHeaderNamesCompetitionRoundPlaceAndDate) {
    struct Caso {
        const char* nome;
        const char* serie;
        const char* citta;  // the home club's town
        const char* arena;  // the home club's arena
        const char* titolo;
        const char* luogo;
    };
    const Caso casi[] = {
        {"league day", "A", "Bologna", "Palasport Aquile", "Serie A, 1^ Giornata", "Palasport Aquile (3.000)"},
        {"home club without a town", "A", "", "Palasport Aquile", "Serie A, 1^ Giornata", "Palasport Aquile (3.000)"},
        {"home club without an arena", "A", "", "", "Serie A", "1^ Giornata"},
        {"neutral ground", "CIQ", "Bologna", "Palasport Aquile", "Coppa Italia - Quarti, Quarti di Finale", "Campo neutro (3.000)"},
        {"friendly", "FRIE", "Bologna", "Palasport Aquile", "Amichevole, Amichevole", "Palasport Aquile (3.000)"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        f.sav().exec(QStringLiteral("UPDATE %1 SET Citta = ?, Luogo = ? WHERE Id = 3").arg(f.tab(TabSquadre)),
                     {QString::fromUtf8(c.citta), QString::fromUtf8(c.arena)});
        PrePartita* pre = apri(3, 4, QLatin1String(c.serie));
        EXPECT_EQ(pre->TitoloVerde->text(), QString::fromUtf8(c.titolo));
        EXPECT_EQ(pre->Luogo->text(), QString::fromUtf8(c.luogo));
        EXPECT_EQ(pre->DatP->text(), QStringLiteral("21 ottobre 2007"));
        pre->close();
        test::Elabora();
    }
}

// A Serie A match, as the player switches the live-action replays and the
// live results of the group off: each option keeps a picture of its own,
// and the radio page's button shows its own picture, never an option's.
TEST_F(PrePartitaSchermo, EachOptionSwitchedOffAndTheRadioPageButtonShowTheirOwnPictures) {
    PrePartita* pre = apri(3, 4, QStringLiteral("A"));
    ASSERT_TRUE(pre->cmdRadio->isEnabled());
    ASSERT_TRUE(pre->Image11->isVisible());
    if (pre->scelte().AzioniLive) test::Clicca(pre->CmdAzioni);
    if (pre->scelte().Radio) test::Clicca(pre->cmdRadio);
    ASSERT_FALSE(pre->scelte().AzioniLive);
    ASSERT_FALSE(pre->scelte().Radio);
    test::SalvaFinestraDiGioco(frame.get(), QStringLiteral("prepartita_serie_a_opzioni_spente.png"));
    const auto disegno = [](QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage replay = disegno(pre->CmdAzioni), radio = disegno(pre->cmdRadio);
    EXPECT_TRUE(radio != replay) << "the radio switched off shows the picture of the replays switched off";
    // the radio page's button: a picture, and none of the options' pictures
    ASSERT_FALSE(pre->Image11->pixmap().isNull()) << "the radio page's button has no picture";
    const QImage programma = disegno(pre->Image11).scaled(replay.size());
    EXPECT_TRUE(programma != replay) << "the radio page's button shows the replays' picture";
    EXPECT_TRUE(programma != radio) << "the radio page's button shows the radio's picture";
    pre->close();
    test::Elabora();

    // a friendly offers no radio: its button differs from the radio switched off
    PrePartita* amichevole = apri(3, 4, QStringLiteral("FRIE"));
    EXPECT_FALSE(amichevole->cmdRadio->isEnabled());
    EXPECT_FALSE(amichevole->Image11->isVisible());
    EXPECT_TRUE(disegno(amichevole->cmdRadio) != radio) << "a radio not offered looks like one switched off";
    amichevole->close();
}

// The All-Star game's pre-match: the foreigners' selection (at home) stands
// under no country's flag, the Italians' selection under Italy's.
TEST_F(PrePartitaSchermo, TheAllStarForeignersStandUnderNoCountrysFlag) {
    f.squadra(997, QStringLiteral("All Star Stranieri"), QString(), QStringLiteral("STAR"), {{"Maglia", QStringLiteral("ALLSTAR")}});
    f.squadra(998, QStringLiteral("All Star Italiani"), QString(), QStringLiteral("STAR"), {{"Maglia", QStringLiteral("ALLSTAR")}});
    // twelve a side, the foreigners of five countries
    const char* nazioni[] = {"USA", "SEN", "SWE", "GRE", "ESP"};
    const char* ruoli[] = {"PM", "G", "AP", "AG", "C", "PM", "G", "AP", "AG", "C", "AP", "AG"};
    for (int i = 0; i < 12; ++i) {
        const QString stato = QString::fromLatin1(nazioni[i % 5]);
        f.giocatore(101 + i, 997, QLatin1String(ruoli[i]), 900 - i, {{"Posiz", i + 1}, {"Stato", stato}, {"Nascita", stato}});
        f.giocatore(121 + i, 998, QLatin1String(ruoli[i]), 900 - i, {{"Posiz", i + 1}});
    }
    f.partita(QStringLiteral("2007-12-11"), QStringLiteral("STAR"), 997, 998, 0, 0, {{"Vista", 3}});
    ctx().DataCorrente = Data(2007, 12, 11);
    PrePartita* pre = apri(997, 998, QStringLiteral("STAR"));
    const PrePartita::Pannello& stranieri = pre->Pannelli[0];
    const PrePartita::Pannello& italiani = pre->Pannelli[1];
    ASSERT_NE(stranieri.Bandiera, nullptr);
    ASSERT_NE(italiani.Bandiera, nullptr);
    EXPECT_TRUE(stranieri.Nome->text().contains(QStringLiteral("All Star Stranieri")));
    EXPECT_TRUE(stranieri.Bandiera->pixmap().isNull()) << "the foreigners under the flag " << stranieri.Bandiera->immagine().toStdString();
    EXPECT_TRUE(italiani.Bandiera->immagine().endsWith(QStringLiteral("ITA.ICO"))) << italiani.Bandiera->immagine().toStdString();
    EXPECT_FALSE(italiani.Bandiera->pixmap().isNull());
    // each player keeps his own country's flag
    const auto bandiere = [&](const PrePartita::Pannello& p) {
        QStringList b;
        for (Immagine* i : p.Campo->findChildren<Immagine*>())
            if (i->immagine().contains(QStringLiteral("FLAGS"))) b << i->immagine().section(u'\\', -1);
        b.sort();
        return b.join(u',');
    };
    EXPECT_EQ(bandiere(stranieri), QStringLiteral("ESP.ICO,GRE.ICO,SEN.ICO,SWE.ICO,USA.ICO"));
    EXPECT_EQ(bandiere(italiani), QStringLiteral("ITA.ICO,ITA.ICO,ITA.ICO,ITA.ICO,ITA.ICO"));
    test::SalvaFinestraDiGioco(frame.get(), QStringLiteral("prepartita_allstar.png"));
    pre->close();
}

}  // namespace
