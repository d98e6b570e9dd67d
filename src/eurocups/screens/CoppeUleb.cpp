#include "eurocups/screens/CoppeUleb.h"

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

namespace coppeuleb {
namespace {

// One bar button: the index Girone_Click receives, the series code, the image file and the left
// edge in the bar.
struct Pulsante {
    int indice;
    const char* codice;
    const char* immagine;
    int left;
};
// The bar order. Groups 8-16 step by 700 from 1440 to 7040. The gap to 8940 holds the "Fase
// Finale" label at 7770, and the knockout buttons 101-103 follow.
const Pulsante kPulsanti[12] = {{8, "UL1A", "UL1A.gif", 1440},     {9, "UL1B", "UL1B.gif", 2140},   {10, "UL1C", "UL1C.gif", 2840},
                                {11, "UL1D", "UL1D.gif", 3540},    {12, "UL1E", "UL1E.gif", 4240},  {13, "UL1F", "UL1F.gif", 4940},
                                {14, "UL1G", "UL1G.gif", 5640},    {15, "UL1H", "UL1H.gif", 6340},  {16, "UL1I", "UL1I.gif", 7040},
                                {101, "ULP16", "ULP16.gif", 8940}, {102, "ULP8", "ULP8.gif", 9640}, {103, "ULFI", "ULFI.gif", 10340}};

// Finds a button by its index rather than its position; an unknown index gives nullptr.
const Pulsante* pulsante(int indice) {
    for (const Pulsante& p : kPulsanti)
        if (p.indice == indice) return &p;
    return nullptr;
}

}  // namespace
}  // namespace coppeuleb

CoppeUleb::CoppeUleb(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CoppeUleb"));
    setFixedSize(Tw(11400), Tw(8400));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\CoppeUleb.gif"));

    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("ULEB_Butt"));
    barra->setGeometry(TwRect(0, 960, 11400, 690));
    QLabel* regolare = TestoCoppa(barra, 60, 60, 1320, true, Qt::AlignRight | Qt::AlignVCenter);
    regolare->setText(QStringLiteral("Regular Season "));
    QLabel* finale = TestoCoppa(barra, 7770, 60, 1110, true, Qt::AlignRight | Qt::AlignVCenter);
    finale->setText(QStringLiteral("Fase Finale"));
    for (QLabel* l : {regolare, finale}) {
        l->setStyleSheet(kStileIntestazioneCoppa);
        l->setWordWrap(true);  // on two lines, as the bar has room for
        // After word wrap is on, each label is raised to 540 tall so both of its lines show inside
        // the 690-tall bar.
        l->resize(l->width(), Tw(540));
    }
    for (size_t i = 0; i < 12; ++i) {
        const coppeuleb::Pulsante& p = coppeuleb::kPulsanti[i];
        // Names the widget after the index, for example "Girone101" for the round of 32. The
        // Latin-1 copy is held in nome so constData stays valid during the call.
        const QByteArray nome = QStringLiteral("Girone%1").arg(p.indice).toLatin1();
        Girone[i] = NuovoPulsante(barra, nome.constData(), p.immagine, TwRect(p.left, 0, 690, 690));
        const int indice = p.indice;
        // The index is captured by value, so each button passes its own code to Girone_Click.
        Collega(Girone[i], &Immagine::cliccato, this, [this, indice] { Girone_Click(indice); });
    }
    auto* banner = FiguraCoppa(this, QRect(240, 1790, 10920, 510));
    banner->impostaImmagine(QStringLiteral("Graphics\\Form\\BannerCoppa.gif"));
    Tit_Up = TestoCoppa(this, 360, 1920, 9000, true);
    Tit_Up->setObjectName(QStringLiteral("Tit_Up"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(10620, 120, 600, 600));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &CoppeUleb::Continua);

    // Every panel below is placed on this same area, so they are stacked and only the one shown is
    // seen.
    const QRect area(240, 2400, 10920, 5760);
    // The group view.
    PanelUlebSeason = PannelloCoppa(this, area);
    PanelUlebSeason->setObjectName(QStringLiteral("PanelUlebSeason"));
    QWidget* g = PanelUlebSeason;
    Command3 = NuovoPulsante(g, "Command3", "Sx.gif", TwRect(120, 0, 420, 420));
    Command4 = NuovoPulsante(g, "Command4", "Dx.gif", TwRect(2640, 0, 420, 420));
    Collega(Command3, &Immagine::cliccato, this, &CoppeUleb::Command3_Click);
    Collega(Command4, &Immagine::cliccato, this, &CoppeUleb::Command4_Click);
    lblGiornataUleb = TestoCoppa(g, 600, 80, 1980, true, Qt::AlignCenter);
    for (size_t k = 0; k < 3; ++k)
        LineaGara(g, 600 + 330 * static_cast<int>(k), FlagUleb[k], lblHomeUleb[k], lblRisUleb[k], FlagUlebA[k], lblAwayUleb[k]);
    TestoCoppa(g, 120, 1800, 3000, true)->setText(QStringLiteral("Classifica Girone"));
    IntestazioniTabella(g, 2100);
    for (size_t k = 0; k < 6; ++k) {
        // Row tops run from 2430 to 4080 in steps of 330. Even rows get a stripe starting 22 above
        // the row.
        const int t = 2430 + 330 * static_cast<int>(k);
        if (k % 2 == 0) {
            auto* banda = new QWidget(g);
            banda->setGeometry(TwRect(0, t - 22, 9900, 330));
            banda->setStyleSheet(QStringLiteral("background: rgba(224, 224, 224, 40);"));
        }
        Marcatore[k] = FiguraCoppa(g, QRect(0, t - 22, 285, 285));
        // Places 1-3 green, 4 yellow, 5 and 6 red. Unlike the other cup screen, these colours
        // never change after construction.
        MostraMarcatore(Marcatore[k], k < 3 ? "verde" : k == 3 ? "gialla" : "rossa");
        TestoCoppa(g, 0, t - 8, 285, true, Qt::AlignCenter)->setText(QString::number(k + 1));
        LogoUl[k] = FiguraCoppa(g, QRect(360, t - 15, 465, 270));
        FlClass[k] = FiguraCoppa(g, QRect(900, t, 240, 240));
        lblSquadraUl[k] = TestoCoppa(g, 1200, t, 3800);
        const auto c = CifreTabella(g, t);
        std::tie(PuntiUl[k], GUL[k], VUL[k], PUL[k], PFUL[k], PSUL[k], DIFFUL[k]) = std::tuple(c[0], c[1], c[2], c[3], c[4], c[5], c[6]);
    }

    // The two-legged rounds: the eighth-finals' eight lines, the round of 32's sixteen.
    PanelUlebOttaviI = PannelloCoppa(this, area);
    PanelUlebOttaviI->setObjectName(QStringLiteral("PanelUlebOttaviI"));
    PanelUlebSedicesimi = PannelloCoppa(this, area);
    PanelUlebSedicesimi->setObjectName(QStringLiteral("PanelUlebSedicesimi"));
    TestoCoppa(PanelUlebOttaviI, 120, 0, 3000, true)->setText(QStringLiteral("Ottavi di Finale"));
    TestoCoppa(PanelUlebSedicesimi, 120, 0, 3000, true)->setText(QStringLiteral("Sedicesimi di Finale"));
    for (QWidget* p : {PanelUlebOttaviI, PanelUlebSedicesimi}) {
        TestoCoppa(p, 8280, 0, 1080, true, Qt::AlignCenter)->setText(QStringLiteral("Andata"));
        TestoCoppa(p, 9480, 0, 1080, true, Qt::AlignCenter)->setText(QStringLiteral("Ritorno"));
    }
    for (size_t i = 0; i < 24; ++i) {
        QWidget* p = i < 8 ? PanelUlebOttaviI : PanelUlebSedicesimi;
        const int t = 360 + (i < 8 ? 420 * static_cast<int>(i) : 330 * static_cast<int>(i - 8));
        FlagOtt[i] = FiguraCoppa(p, QRect(120, t, 240, 240));
        lblHomeOtt[i] = TestoCoppa(p, 420, t, 3600);
        FlagAOtt[i] = FiguraCoppa(p, QRect(4140, t, 240, 240));
        lblAwayOtt[i] = TestoCoppa(p, 4440, t, 3600);
        lblRisUnoOtt[i] = TestoCoppa(p, 8280, t, 1080, true, Qt::AlignCenter);
        lblRisDueOtt[i] = TestoCoppa(p, 9480, t, 1080, true, Qt::AlignCenter);
    }

    // The final phase: each tie on two lines, the home club above.
    PanelUlebFinals = PannelloCoppa(this, area);
    PanelUlebFinals->setObjectName(QStringLiteral("PanelUlebFinals"));
    QWidget* f = PanelUlebFinals;
    TestoCoppa(f, 120, 0, 3000, true)->setText(QStringLiteral("Quarti di Finale"));
    TestoCoppa(f, 5640, 0, 3000, true)->setText(QStringLiteral("Semifinali"));
    TestoCoppa(f, 5640, 2040, 3000, true)->setText(QStringLiteral("Finale"));
    // Builds one club line: a flag at l, the name 300 to its right, and the score 3960 to its
    // right.
    const auto linea = [&](size_t k, int l, int t) {
        FlagFinalsUleb[k] = FiguraCoppa(f, QRect(l, t, 240, 240));
        lblTeamUleb[k] = TestoCoppa(f, l + 300, t, 3600);
        lblRisFinalsUleb[k] = TestoCoppa(f, l + 3960, t, 780, true, Qt::AlignCenter);
    };
    // Quarter-final i: home club in slot i, away club in slot i + 4, 300 lower. For example, i = 1
    // puts slot 1 at 1200 and slot 5 at 1500.
    for (size_t i = 0; i < 4; ++i) {
        linea(i, 120, 420 + 780 * static_cast<int>(i));
        linea(i + 4, 120, 720 + 780 * static_cast<int>(i));
    }
    // Semi-finals in the right column: home slots 8 and 9 at 420 and 1200, away slots 10 and 11 at
    // 720 and 1500.
    for (size_t i = 0; i < 2; ++i) {
        linea(8 + i, 5640, 420 + 780 * static_cast<int>(i));
        linea(10 + i, 5640, 720 + 780 * static_cast<int>(i));
    }
    // The final under its heading at 2040: home slot 12 at 2460 and away slot 13 at 2760.
    linea(12, 5640, 2460);
    linea(13, 5640, 2760);
    FiguraCoppa(f, QRect(7200, 3360, 1500, 1500))->impostaImmagine(QStringLiteral("Graphics\\Competizioni\\Blank_UL.gif"));

    // Girone_Click hides this panel. CaricaGiornataUleb shows it over a matchday that has no
    // games.
    PanelBianco = PannelloCoppa(this, area);
    PanelBianco->setObjectName(QStringLiteral("PanelBianco"));
    PanelBianco->setStyleSheet(QStringLiteral("background: rgb(240, 240, 236);"));

    CentraForm(this);
    // The first group is always loaded first, which also sets giornata_. The next line then
    // switches to a knockout view unless the starting view is "UL1A": "ULP16" goes to 101, "ULP8"
    // to 102 and any other value to 103.
    Girone_Click(8);
    const QString vista = VistaInizialeUleb();
    if (vista != QLatin1String("UL1A")) Girone_Click(vista == QLatin1String("ULP16") ? 101 : vista == QLatin1String("ULP8") ? 102 : 103);
}

// Indices with no button are ignored. All four views are hidden before one is shown, so exactly
// one is visible. Indices up to 16 can only be the groups 8-16.
void CoppeUleb::Girone_Click(int indice) {
    const coppeuleb::Pulsante* p = coppeuleb::pulsante(indice);
    if (!p) return;
    SerieUleb = QLatin1String(p->codice);
    Tit_Up->setText(LeggiDescrizioneSerie(SerieUleb).toString());
    PanelBianco->hide();
    for (QWidget* w : {PanelUlebSeason, PanelUlebSedicesimi, PanelUlebOttaviI, PanelUlebFinals}) w->hide();
    if (indice <= 16) {
        PanelUlebSeason->show();
        CaricaGiornataUleb();
    } else if (indice == 101) {
        PanelUlebSedicesimi->show();
        CaricaSedicesimiUleb();
    } else if (indice == 102) {
        PanelUlebOttaviI->show();
        CaricaOttaviUleb();
    } else {
        PanelUlebFinals->show();
        CaricaFinalsUleb();
    }
}

// Stops at matchday 1, and does nothing at 0 when no matchday is set.
void CoppeUleb::Command3_Click() {
    if (giornata_ <= 1) return;
    --giornata_;
    CaricaGiornataUleb();
}

// Stops at 10. It does nothing at 0, before any matchday is set.
void CoppeUleb::Command4_Click() {
    if (giornata_ == 0 || giornata_ >= 10) return;
    ++giornata_;
    CaricaGiornataUleb();
}

// Clears the three game lines and six table rows before loading. giornata_ is not reset by
// Girone_Click, so switching group keeps the matchday number.
void CoppeUleb::CaricaGiornataUleb() {
    PanelBianco->hide();  // a matchday with games after one without
    const auto cifre = [this](size_t k) { return std::array<QLabel*, 7>{PuntiUl[k], GUL[k], VUL[k], PUL[k], PFUL[k], PSUL[k], DIFFUL[k]}; };
    for (size_t k = 0; k < 3; ++k) MostraGara(nullptr, FlagUleb[k], lblHomeUleb[k], lblRisUleb[k], FlagUlebA[k], lblAwayUleb[k]);
    for (size_t k = 0; k < 6; ++k) MostraRigaGirone(nullptr, LogoUl[k], FlClass[k], lblSquadraUl[k], cifre(k));
    // The matchday stays as the player leaves it, from group to group.
    if (giornata_ == 0) giornata_ = GiornataPredefinita(SerieUleb);
    lblGiornataUleb->setText(QStringLiteral("Risultati Giornata %1").arg(giornata_));
    const std::vector<GaraCoppa> gare = GareDellaGiornata(SerieUleb, giornata_);
    // With no games, the cleared view stays under the plain panel. raise keeps the plain panel
    // above the group panel whatever their stacking order. giornata_ keeps its value, so the
    // arrows still move on.
    if (gare.empty()) {
        PanelBianco->show();
        PanelBianco->raise();
        return;
    }
    for (size_t k = 0; k < gare.size() && k < 3; ++k)
        MostraGara(&gare[k], FlagUleb[k], lblHomeUleb[k], lblRisUleb[k], FlagUlebA[k], lblAwayUleb[k]);
    // The table as it stood after the matchday on show, counted from the season's start.
    const std::vector<RigaGirone> tabella = ClassificaGirone(SerieUleb, DataInizioStagione(), giornata_);
    for (size_t k = 0; k < tabella.size() && k < 6; ++k) MostraRigaGirone(&tabella[k], LogoUl[k], FlClass[k], lblSquadraUl[k], cifre(k));
}

// Writes up to quanti ties of serie onto lines primaRiga onward. It does nothing when the year is
// 0. The lines are not cleared first, so a tie missing from the result keeps its earlier text.
void CoppeUleb::turnoDoppio(const QString& serie, int quanti, size_t primaRiga) {
    const int anno = AnnoFasiFinali(QStringLiteral("UL%"));
    if (anno == 0) return;
    const std::vector<IncontroCoppaEuropea> turno = IncontriDelTurno(serie, anno, quanti);
    for (size_t p = 0; p < turno.size(); ++p) {
        const size_t i = primaRiga + p;
        const GaraCoppa& g = turno[p].prima;
        NomeClubCoppa(lblHomeOtt[i], g.casa.nome(), g.casa.utente);
        NomeClubCoppa(lblAwayOtt[i], g.ospiti.nome(), g.ospiti.utente);
        MostraBandiera(FlagOtt[i], g.casa.stato);
        MostraBandiera(FlagAOtt[i], g.ospiti.stato);
        lblRisUnoOtt[i]->setText(g.punteggio());
        // the second leg with the first leg's host's points first
        if (!turno[p].altre.empty()) lblRisDueOtt[i]->setText(turno[p].altre.front());
    }
}

void CoppeUleb::CaricaSedicesimiUleb() { turnoDoppio(QStringLiteral("ULP16"), 16, 8); }

void CoppeUleb::CaricaOttaviUleb() { turnoDoppio(QStringLiteral("ULP8"), 8, 0); }

void CoppeUleb::CaricaFinalsUleb() {
    const int anno = AnnoFasiFinali(QStringLiteral("UL%"));
    if (anno == 0) return;
    // Writes club c's name, flag and score into final-phase slot k.
    const auto mostra = [this](size_t k, const ClubCoppa& c, const QString& punteggio) {
        NomeClubCoppa(lblTeamUleb[k], c.nome(), c.utente);
        MostraBandiera(FlagFinalsUleb[k], c.stato);
        lblRisFinalsUleb[k]->setText(punteggio);
    };
    struct Turno {
        const char* serie;
        int quanti;
        size_t casa, ospiti;
    };
    // Each round gives the first home slot and the first away slot. For example, in "ULP2" tie 1
    // goes to home slot 9 and away slot 11. The home line shows the first game's score, and the
    // away line shows the next game's score.
    for (const Turno& t : {Turno{"ULP4", 4, 0, 4}, Turno{"ULP2", 2, 8, 10}, Turno{"ULP1", 1, 12, 13}}) {
        const std::vector<IncontroCoppaEuropea> turno = IncontriDelTurno(QLatin1String(t.serie), anno, t.quanti);
        for (size_t p = 0; p < turno.size(); ++p) {
            mostra(t.casa + p, turno[p].prima.casa, turno[p].prima.punteggio());
            // single games: no second score
            mostra(t.ospiti + p, turno[p].prima.ospiti, turno[p].altre.empty() ? QString() : turno[p].altre.front());
        }
    }
}

void CoppeUleb::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

}  // namespace corvana
