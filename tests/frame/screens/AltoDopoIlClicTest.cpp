// The top bar after a click that changes the club while its screen stays
// open, as the player meets it: on the main frame of a small career, the
// squad and its contracts reached by clicks from the side bar, an offer for a
// starter accepted, a starter cut, a starter swapped out of the twelve. With
// the screen clicked still open, the top bar shows the club as it now is:
// the bar a desk rebuilt afresh shows, its stars and money, pixel for pixel.
#include "core/Autopilota.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "market/screens/MsgTaglio.h"
#include "market/screens/MsgVendi.h"
#include "platform/ui/Immagine.h"
#include "support/AgganciDiProva.h"
#include "support/FixtureCarriera.h"
#include "support/FixtureSchermi.h"
#include "support/LetturaRifiutata.h"
#include "support/PercorsoContratti.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace corvana;
using test::FixtureCarriera;

namespace altodopoilclic {
namespace {

struct Caso {
    const char* nome;
    void (*prima)(FixtureCarriera&);  // the club before the road
    // the clicks up to the screen of the click, then the click
    QWidget* (*apri)(MDIMain&);
    void (*clic)(QWidget*);
    const char* resta;  // the screen open after the click
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// What the top bar shows, a line a caption or picture on it with the stars'
// widths.
QStringList VistaDellAlto(const corvana::Alto* a) {
    if (!a || !a->isVisible()) return {QStringLiteral("no top bar")};
    QStringList r;
    for (QLabel* l : a->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(a)) continue;
        const auto* i = qobject_cast<Immagine*>(l);
        r << l->objectName() + QStringLiteral(": ") + (i ? i->immagine() : l->text());
    }
    for (const Immagine* f : a->ForzaImg) r << f->objectName() + QStringLiteral(" width: ") + QString::number(f->width());
    return r;
}

// Player 2, the second of the line-up, the strongest: an offer from club 4
// for him, its amount already fixed.
void OffertaPerIlDueForte(FixtureCarriera& f) {
    f.sav().exec(QStringLiteral("UPDATE %1 SET Mercato = 4, Forza = 990 WHERE Id = 2").arg(f.tab(TabGiocatori)));
    f.impostazione(QStringLiteral("OFFERTA"), QStringLiteral("2"), QStringLiteral("1500"));
}

// Thirteen players: the thirteenth, out of the twelve, the strongest.
void TrediciGiocatori(FixtureCarriera& f) {
    for (int posiz = 7; posiz <= 13; ++posiz)
        f.giocatore(30 + posiz, FixtureCarriera::kSquadraUtente, QStringLiteral("G"), posiz == 13 ? 990 : 700, {{"Posiz", posiz}});
}

const Caso kCasi[] = {
    {"CessioneAccettata", OffertaPerIlDueForte, test::ApriContratti,
     [](QWidget* w) { test::DallaRiga<MsgVendi>(w, 2, &Contratti::RigaRoster::Lock, [](MsgVendi* d) { test::Clicca(d->Command1); }); },
     "Contratti"},
    // the squad's screen follows the cut
    {"Taglio", [](FixtureCarriera& f) { f.sav().exec(QStringLiteral("UPDATE %1 SET Forza = 990 WHERE Id = 4").arg(f.tab(TabGiocatori))); },
     test::ApriContratti,
     [](QWidget* w) { test::DallaRiga<MsgTaglio>(w, 4, &Contratti::RigaRoster::Taglio, [](MsgTaglio* d) { test::Clicca(d->Command1); }); },
     "Rosa"},
    // no money moves: the first of the line-up and the thirteenth change places
    {"CambioNeiDodici", TrediciGiocatori, [](MDIMain& frame) -> QWidget* { return test::ApriRosa(frame); },
     [](QWidget* w) {
         auto* r = static_cast<Rosa*>(w);
         test::Clicca(r->Righe[0].Nome);
         test::Clicca(r->Righe[12].Nome);
     },
     "Rosa"},
};

// The frame of a small career (`prima` its club before the road), its
// screens registered; the logic's wiring put back after it.
class FrameDellaCarriera {
public:
    explicit FrameDellaCarriera(void (*prima)(FixtureCarriera&)) {
        test::RegistraSchermiDellaSocieta();
        prima(f);
        frame = test::FrameSulDesk();
    }
    ~FrameDellaCarriera() {
        frame.reset();
        RegistroSchermi::istanza().impostaDesk(desk.desk());
        test::RicollegaLogica();
    }
    FrameDellaCarriera(const FrameDellaCarriera&) = delete;
    FrameDellaCarriera& operator=(const FrameDellaCarriera&) = delete;

    FixtureCarriera f;
    test::DeskDiProva desk;
    std::unique_ptr<MDIMain> frame;
};

class AltoDopoIlClic : public ::testing::TestWithParam<Caso> {};

TEST_P(AltoDopoIlClic, WithItsScreenStillOpenTheTopBarShowsTheClubAsADeskRebuiltAfreshDoes) {
    const Caso& c = GetParam();
    FrameDellaCarriera fc(c.prima);
    MDIMain& frame = *fc.frame;
    const QStringList primaDelClic = VistaDellAlto(frame.alto());
    const QPointer<QWidget> w = c.apri(frame);
    ASSERT_TRUE(w) << "the screen of the click does not open";
    c.clic(w);
    test::Elabora();
    ASSERT_TRUE(test::SchermoSulDesk(frame, c.resta)) << "the screen after the click is not open";
    const QStringList visto = VistaDellAlto(frame.alto());
    const QImage vistoDisegnato = frame.alto()->grab().toImage();

    // the desk rebuilt afresh, behind the screen
    frame.AggiornaPannelli();
    test::Elabora();
    const QStringList fresco = VistaDellAlto(frame.alto());
    EXPECT_NE(fresco, primaDelClic) << "the click changed nothing of the top bar";
    EXPECT_EQ(visto, fresco);
    EXPECT_TRUE(vistoDisegnato == frame.alto()->grab().toImage());
}

INSTANTIATE_TEST_SUITE_P(Desk, AltoDopoIlClic, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The change of the line-up committed, the top bar cannot be read after it
// (the calendar, for its date and match, refused): the click stands as a
// click that worked, and the player reads under the desk's title that the
// bar could not be read, that reading it changed nothing, and why: not
// that nothing was changed.
TEST(AltoIlleggibileDopoIlClic, TheClickStandsAndTheBarsFailureIsToldUnderTheDesksTitle) {
    const Caso& cambio = kCasi[2];
    FrameDellaCarriera fc(cambio.prima);
    MDIMain& frame = *fc.frame;
    const QPointer<QWidget> w = cambio.apri(frame);
    ASSERT_TRUE(w);
    const QStringList prima = VistaDellAlto(frame.alto());
    const qsizetype primo = autopilota().messaggi().size();
    test::RifiutaLettura(fc.f.sav(), fc.f.tab(TabCalendario));
    cambio.clic(w);
    test::Elabora();
    test::AmmettiLettura(fc.f.sav(), fc.f.tab(TabCalendario));
    QStringList detti;
    for (qsizetype k = primo; k < autopilota().messaggi().size(); ++k)
        detti << autopilota().messaggi()[k].titolo + QStringLiteral(": ") + autopilota().messaggi()[k].testo;
    EXPECT_EQ(detti, QStringList{"Corvana: Impossibile leggere i dati della barra in alto: la lettura non ha modificato nulla. Errore "
                                 "interno del database (codice 1)."});
    // the thirteenth first, the first thirteenth, on the squad still open
    ASSERT_EQ(test::SchermoSulDesk(frame, cambio.resta), w);
    EXPECT_EQ(fc.f.sav().scalar(QStringLiteral("SELECT Posiz FROM %1 WHERE Id = 43").arg(fc.f.tab(TabGiocatori))).toInt(), 1);
    // the bar keeps what it showed
    EXPECT_EQ(VistaDellAlto(frame.alto()), prima);
}

}  // namespace

}  // namespace altodopoilclic
