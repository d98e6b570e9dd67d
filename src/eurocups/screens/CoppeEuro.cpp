/*
 * Builds the Coppa dei Club Europei screen and switches between its views. The screen has a strip
 * of eight phase buttons, a title band and three panels at the same spot: the group view, the
 * knockout view and a plain panel that covers both until the first load. Girone_Click turns a
 * button index into a series code in GironeCorrente, sets the title and shows one panel. It then
 * calls CaricaGiornata or CaricaFinals, which fill the widgets from the cup readers.
 * GironeCorrente and giornata_ are the state shared by the click handlers and CaricaGiornata.
 */
#include "eurocups/screens/CoppeEuro.h"

#include "core/Letture.h"
#include "eurocups/VisteCoppeEuropee.h"
#include "eurocups/screens/CelleCoppe.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <tuple>

namespace corvana {

namespace coppeeuro {
namespace {

// One phase button: the series code Girone_Click stores, the widget name, the image file and the
// left edge inside the strip.
struct Pulsante {
    const char* codice;
    const char* nome;
    const char* immagine;
    int left;
};
// The array position is the index Girone_Click receives, so the order matters. Positions 0-2 are
// the first phase, 3-6 the second and 7 the knockout rounds. Within a phase the left edges step by
// 720, and the larger jumps (2520 to 4080, 6240 to 7680) leave room for the Top 16 and Finals
// labels at 3120 and 6720.
const Pulsante kPulsanti[8] = {{"EU1A", "Girone0", "EU1A.gif", 1080}, {"EU1B", "Girone1", "EU1B.gif", 1800},
                               {"EU1C", "Girone2", "EU1C.gif", 2520}, {"EU2D", "Girone3", "EU2D.gif", 4080},
                               {"EU2E", "Girone4", "EU2E.gif", 4800}, {"EU2F", "Girone5", "EU2F.gif", 5520},
                               {"EU2G", "Girone6", "EU2G.gif", 6240}, {"EUQU", "Girone7", "EUQU.gif", 7680}};

// Tops of the table's eight rows inside the group view.
constexpr int kRiga[8] = {2280, 2565, 2845, 3135, 3415, 3705, 3995, 4275};
// Tops of the quarter-final lines 4-7: series 3, 2, 1 and 4 from the top.
constexpr int kQuarto[4] = {1080, 720, 360, 1440};

// Also sets the banner's width. 10755 - 2 * 240 = 10275, so the banner starts at 240 and ends at
// 10515, 240 from the right edge.
constexpr int kLarghezza = 10755;

}  // namespace
}  // namespace coppeeuro

// Builds every widget, centres the screen and shows the plain panel, then loads a first view.
// Girone_Click hides the plain panel, so it must come after PanelBianco->show().
CoppeEuro::CoppeEuro(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CoppeEuro"));
    setFixedSize(Tw(coppeeuro::kLarghezza), Tw(7815));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\CoppeEuro.gif"));

    auto* striscia = new QWidget(this);
    striscia->setObjectName(QStringLiteral("Euro_Butt"));
    striscia->setGeometry(TwRect(240, 960, 8535, 690));
    Label2 = TestoCoppa(striscia, 120, 60, 855, true, Qt::AlignRight | Qt::AlignVCenter);
    Label3 = TestoCoppa(striscia, 3120, 180, 855, true, Qt::AlignRight | Qt::AlignVCenter);
    Label4 = TestoCoppa(striscia, 6720, 180, 855, true, Qt::AlignRight | Qt::AlignVCenter);
    Label2->setText(QStringLiteral("Prima Fase "));
    Label3->setText(QStringLiteral("Top 16"));
    Label4->setText(QStringLiteral("Finals"));
    for (QLabel* l : {Label2, Label3, Label4}) l->setStyleSheet(kStileIntestazioneCoppa);
    Label2->setWordWrap(true);  // on two lines, as the strip has room for
    // The height is raised to 540 after word wrap is turned on, so both lines of "Prima Fase" fit.
    // The width is left as TestoCoppa set it.
    Label2->resize(Label2->width(), Tw(540));
    for (int i = 0; i < 8; ++i) {
        const coppeeuro::Pulsante& p = coppeeuro::kPulsanti[i];
        Girone[static_cast<size_t>(i)] = NuovoPulsante(striscia, p.nome, p.immagine, TwRect(p.left, 0, 690, 690));
        // i is captured by value, so each button calls Girone_Click with its own position in
        // kPulsanti.
        Collega(Girone[static_cast<size_t>(i)], &Immagine::cliccato, this, [this, i] { Girone_Click(i); });
    }
    // the title's band inside the screen's frame, as far from its right edge as from its left
    auto* banner = FiguraCoppa(this, QRect(240, 1790, coppeeuro::kLarghezza - 2 * 240, 510));
    banner->impostaImmagine(QStringLiteral("Graphics\\Form\\BannerCoppa.gif"));
    Tit_Up = TestoCoppa(this, 360, 1920, 8535, true);
    Tit_Up->setObjectName(QStringLiteral("Tit_Up"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(10080, 60, 600, 600));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &CoppeEuro::Continua);

    // The group view.
    PanelEurolegaPrima = PannelloCoppa(this, QRect(240, 2340, 10095, 4815));
    PanelEurolegaPrima->setObjectName(QStringLiteral("PanelEurolegaPrima"));
    QWidget* g = PanelEurolegaPrima;
    Command1 = NuovoPulsante(g, "Command1", "Sx.gif", TwRect(120, 0, 420, 420));
    Command2 = NuovoPulsante(g, "Command2", "Dx.gif", TwRect(2640, 0, 420, 420));
    Collega(Command1, &Immagine::cliccato, this, &CoppeEuro::Command1_Click);
    Collega(Command2, &Immagine::cliccato, this, &CoppeEuro::Command2_Click);
    lblGiornata = TestoCoppa(g, 600, 80, 1980, true, Qt::AlignCenter);
    for (size_t k = 0; k < 4; ++k) LineaGara(g, 540 + 300 * static_cast<int>(k), Flag[k], lblHome[k], lblRis[k], FlagA[k], lblAway[k]);
    TestoCoppa(g, 120, 1740, 3000, true)->setText(QStringLiteral("Classifica Girone"));
    IntestazioniTabella(g, 2010);
    for (size_t b = 0; b < 4; ++b) {
        // Shaded stripes on rows 0, 2, 4 and 6. righeFinali hides stripes 2 and 3 together with
        // rows 4-7.
        Banda[b] = new QWidget(g);
        Banda[b]->setGeometry(TwRect(0, coppeeuro::kRiga[2 * b], 9720, 285));
        Banda[b]->setStyleSheet(QStringLiteral("background: rgba(224, 224, 224, 40);"));
    }
    for (size_t k = 0; k < 8; ++k) {
        const int t = coppeeuro::kRiga[k];
        Marcatore[k] = FiguraCoppa(g, QRect(0, t, 285, 285));
        Posto[k] = TestoCoppa(g, 0, t + 15, 285, true, Qt::AlignCenter);
        Posto[k]->setText(QString::number(k + 1));
        // The first-phase colours: places 1-5 green, 6 yellow, 7 and 8 red. Girone_Click recolours
        // rows 2 and 3 on each group change.
        MostraMarcatore(Marcatore[k], k < 5 ? "verde" : k == 5 ? "gialla" : "rossa");
        Logo[k] = FiguraCoppa(g, QRect(360, t + 8, 465, 270));
        FlClassUl[k] = FiguraCoppa(g, QRect(900, t + 22, 240, 240));
        lblSquadra[k] = TestoCoppa(g, 1200, t + 15, 3780);
        const auto c = CifreTabella(g, t + 15);
        // Unpacks CifreTabella's seven cells, in order, into the points, G, V, P, PF, PS and DIFF
        // columns of row k.
        std::tie(Punti[k], G[k], V[k], P[k], PF[k], PS[k], DIFF[k]) = std::tuple(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    }

    // The knockout view.
    PanelFinals = PannelloCoppa(this, QRect(240, 2340, 10095, 4815));
    PanelFinals->setObjectName(QStringLiteral("PanelFinals"));
    QWidget* f = PanelFinals;
    TestoCoppa(f, 120, 0, 2055, true)->setText(QStringLiteral("Quarti di Finale"));
    // Quarter-final series i goes to slot i + 4 at top kQuarto[i]. For example, series 2 lands in
    // slot 6 at 360, the first line of the block.
    for (size_t i = 0; i < 4; ++i) {
        const size_t k = i + 4;
        const int t = coppeeuro::kQuarto[i];
        Flag[k] = FiguraCoppa(f, QRect(120, t, 240, 240));
        lblHome[k] = TestoCoppa(f, 480, t, 3255);
        FlagA[k] = FiguraCoppa(f, QRect(3840, t, 240, 240));
        lblAway[k] = TestoCoppa(f, 4200, t, 3000);
        lblRis[k] = TestoCoppa(f, 7320, t, 735, true, Qt::AlignCenter);
        // Cells for games 2 and 3 of each series; CaricaFinals fills them only when those games
        // exist.
        lblRisDue[k] = TestoCoppa(f, 8160, t, 735, true, Qt::AlignCenter);
        lblRisTre[k] = TestoCoppa(f, 9000, t, 735, true, Qt::AlignCenter);
    }
    auto* linea = new QWidget(f);
    linea->setGeometry(TwRect(0, 2040, 9840, 15));
    linea->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 120);"));
    TestoCoppa(f, 120, 2280, 3135, true)->setText(QStringLiteral("Final Four - Semifinali"));
    for (size_t s = 0; s < 2; ++s) {
        // The two semi-finals sit side by side, slot 8 at left 120 and slot 9 at 4320. In each,
        // the home club is at top 2640 and the away club at 3000.
        const size_t k = 8 + s;
        const int l = s == 0 ? 120 : 4320;
        Flag[k] = FiguraCoppa(f, QRect(l, 2640, 240, 240));
        // each score a blank and more after its flag and before its club
        RisSeH[k] = TestoCoppa(f, l + 240, 2640, 420, true, Qt::AlignRight | Qt::AlignVCenter);
        lblHome[k] = TestoCoppa(f, l + 720, 2640, 3300);
        FlagA[k] = FiguraCoppa(f, QRect(l, 3000, 240, 240));
        lblRisSe[k] = TestoCoppa(f, l + 240, 3000, 420, true, Qt::AlignRight | Qt::AlignVCenter);
        lblAway[k] = TestoCoppa(f, l + 720, 3000, 3300);
    }
    TestoCoppa(f, 120, 3600, 3135, true)->setText(QStringLiteral("Final Four - Finale"));
    Flag[10] = FiguraCoppa(f, QRect(120, 3960, 240, 240));
    // The final uses game slot 10, but its points go into lblRis 12 and 13.
    lblRis[12] = TestoCoppa(f, 360, 3960, 420, true, Qt::AlignRight | Qt::AlignVCenter);
    lblHome[10] = TestoCoppa(f, 840, 3960, 3300);
    FlagA[10] = FiguraCoppa(f, QRect(120, 4320, 240, 240));
    lblRis[13] = TestoCoppa(f, 360, 4320, 420, true, Qt::AlignRight | Qt::AlignVCenter);
    lblAway[10] = TestoCoppa(f, 840, 4320, 3300);
    FiguraCoppa(f, QRect(5640, 3600, 1200, 1200))->impostaImmagine(QStringLiteral("Graphics\\Competizioni\\Blank_EU.gif"));

    // Same origin as the two views but 360 taller, so it covers them completely while shown.
    PanelBianco = PannelloCoppa(this, QRect(240, 2340, 10095, 5175));
    PanelBianco->setObjectName(QStringLiteral("PanelBianco"));
    PanelBianco->setStyleSheet(QStringLiteral("background: rgb(240, 240, 236);"));

    CentraForm(this);
    const QString vista = VistaInizialeEurolega();
    PanelBianco->show();
    // "EUQU" opens the knockout view (7), "EU2D" the first second-phase group (3), and any other
    // value the first group (0).
    Girone_Click(vista == QLatin1String("EUQU") ? 7 : vista == QLatin1String("EU2D") ? 3 : 0);
}

// Shows or hides table rows 4-7 (places 5-8) and their stripes. The second phase uses groups of
// four and so hides them.
void CoppeEuro::righeFinali(bool visibili) {
    for (size_t k = 4; k < 8; ++k)
        for (QWidget* w : std::initializer_list<QWidget*>{Marcatore[k], Posto[k], Logo[k], FlClassUl[k], lblSquadra[k], Punti[k], G[k],
                                                          V[k], P[k], PF[k], PS[k], DIFF[k]})
            w->setVisible(visibili);
    Banda[2]->setVisible(visibili);
    Banda[3]->setVisible(visibili);
}

// Indices outside 0-7 are ignored. giornata_ goes back to 0, so CaricaGiornata picks the group's
// default matchday. For example, index 4 selects "EU2E": rows 4-7 are hidden and places 3 and 4
// turn red.
void CoppeEuro::Girone_Click(int indice) {
    if (indice < 0 || indice > 7) return;
    GironeCorrente = QLatin1String(coppeeuro::kPulsanti[indice].codice);
    giornata_ = 0;
    Tit_Up->setText(LeggiDescrizioneSerie(GironeCorrente).toString());
    PanelBianco->hide();
    if (indice == 7) {
        PanelEurolegaPrima->hide();
        PanelFinals->show();
        CaricaFinals();
        return;
    }
    PanelFinals->hide();
    PanelEurolegaPrima->show();
    const bool primaFase = indice <= 2;
    righeFinali(primaFase);
    // A group of four: its last two places are out.
    MostraMarcatore(Marcatore[2], primaFase ? "verde" : "rossa");
    MostraMarcatore(Marcatore[3], primaFase ? "verde" : "rossa");
    CaricaGiornata();
}

// Does nothing while no matchday is set (0) or at matchday 1; otherwise steps back one and
// reloads.
void CoppeEuro::Command1_Click() {
    if (giornata_ == 0 || giornata_ == 1) return;
    --giornata_;
    CaricaGiornata();
}

// Stops at 14. It does nothing at 0 as well, so the arrows stay idle for a group that is not drawn
// yet.
void CoppeEuro::Command2_Click() {
    if (giornata_ == 0 || giornata_ == 14) return;
    ++giornata_;
    CaricaGiornata();
}

// Clears game slots 0-7 and table rows 0-7 first, so a matchday with fewer games or a shorter
// table leaves blanks instead of stale values.
void CoppeEuro::CaricaGiornata() {
    // Collects row k's seven number cells in the column order that MostraRigaGirone takes.
    const auto cifre = [this](size_t k) { return std::array<QLabel*, 7>{Punti[k], G[k], V[k], P[k], PF[k], PS[k], DIFF[k]}; };
    for (size_t k = 0; k < 8; ++k) {
        MostraGara(nullptr, Flag[k], lblHome[k], lblRis[k], FlagA[k], lblAway[k]);
        MostraRigaGirone(nullptr, Logo[k], FlClassUl[k], lblSquadra[k], cifre(k));
    }
    lblGiornata->clear();
    // A group not drawn yet shows nothing.
    if (ClassificaGirone(GironeCorrente).empty()) return;
    // The default matchday is read only when none is set, so the arrows' choice survives the
    // reload.
    if (giornata_ == 0) giornata_ = GiornataPredefinita(GironeCorrente);
    lblGiornata->setText(QStringLiteral("Risultati Giornata %1").arg(giornata_));
    const std::vector<GaraCoppa> gare = GareDellaGiornata(GironeCorrente, giornata_);
    // At most four games fit the view; any more are dropped.
    for (size_t k = 0; k < gare.size() && k < 4; ++k) MostraGara(&gare[k], Flag[k], lblHome[k], lblRis[k], FlagA[k], lblAway[k]);
    // The table as it stood after the matchday on show, from the season's start.
    const std::vector<RigaGirone> tabella = ClassificaGirone(GironeCorrente, DataInizioStagione(), giornata_);
    for (size_t k = 0; k < tabella.size() && k < 8; ++k) MostraRigaGirone(&tabella[k], Logo[k], FlClassUl[k], lblSquadra[k], cifre(k));
}

// Fills the knockout view for the year AnnoFasiFinali returns. A 0 year returns early and leaves
// the cells as they are.
void CoppeEuro::CaricaFinals() {
    const int anno = AnnoFasiFinali(QStringLiteral("EU%"));
    if (anno == 0) return;
    // Writes the home and away club names and flags of game slot k from one game.
    const auto squadre = [this](size_t k, const GaraCoppa& g) {
        NomeClubCoppa(lblHome[k], g.casa.nome(), g.casa.utente);
        NomeClubCoppa(lblAway[k], g.ospiti.nome(), g.ospiti.utente);
        MostraBandiera(Flag[k], g.casa.stato);
        MostraBandiera(FlagA[k], g.ospiti.stato);
    };
    // Up to four series, into slots 4-7. The first game's score goes in lblRis, and the later
    // games' scores come from altre.
    const std::vector<IncontroCoppaEuropea> quarti = IncontriDelTurno(QStringLiteral("EUQU"), anno, 4);
    for (size_t p = 0; p < quarti.size(); ++p) {
        const size_t k = p + 4;
        squadre(k, quarti[p].prima);
        lblRis[k]->setText(quarti[p].prima.punteggio());
        // games 2 and 3 with the game-1 host's points first
        if (quarti[p].altre.size() > 0) lblRisDue[k]->setText(quarti[p].altre[0]);
        if (quarti[p].altre.size() > 1) lblRisTre[k]->setText(quarti[p].altre[1]);
    }
    // Semi-finals into slots 8 and 9. Their points are shown only once the game is played,
    // otherwise left empty.
    const std::vector<IncontroCoppaEuropea> semi = IncontriDelTurno(QStringLiteral("EUF2"), anno, 2);
    for (size_t p = 0; p < semi.size(); ++p) {
        const size_t k = p + 8;
        const GaraCoppa& g = semi[p].prima;
        squadre(k, g);
        RisSeH[k]->setText(g.giocata() ? QString::number(g.pf) : QString());
        lblRisSe[k]->setText(g.giocata() ? QString::number(g.ps) : QString());
    }
    // The final's clubs go into slot 10 and its points into lblRis 12 and 13, blank until played.
    const std::vector<IncontroCoppaEuropea> finale = IncontriDelTurno(QStringLiteral("EUF1"), anno, 1);
    if (!finale.empty()) {
        const GaraCoppa& g = finale.front().prima;
        squadre(10, g);
        lblRis[12]->setText(g.giocata() ? QString::number(g.pf) : QString());
        lblRis[13]->setText(g.giocata() ? QString::number(g.ps) : QString());
    }
}

void CoppeEuro::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

}  // namespace corvana
