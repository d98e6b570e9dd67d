/*
 * Shows the lower-series cup one phase at a time, selected by a code in FaseVisualizzata: nine
 * buttons set that code and call Carica. Carica sends "CBG" codes to Gironi and "CBF4" to Final,
 * and reads any other code as a first-phase round numbered by its last character. The three panels
 * and the pnlNiente notice share one rectangle, and each view leaves exactly one of them visible.
 * All figures are read from GareCoppaB, ClassificaGironeCoppaB and LeggiClubCoppaB each time a
 * view is loaded, and Continua leaves the screen through LasciaSchermo, guarded by chiuso_.
 */
#include "cups/screens/CoppaItaliaB.h"

#include "cups/VisteCoppe.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"

#include <QLabel>

namespace corvana {

namespace coppaitaliab {
namespace {

const QString kNormale = QStringLiteral("white");
const QString kUtente = QStringLiteral("rgb(192, 0, 0)");  // the user's club's games

// Every panel gets the same rectangle as pnlNiente, so switching views is only a matter of which
// one is shown.
QWidget* pannello(QWidget* padre) {
    auto* p = new QWidget(padre);
    p->setGeometry(TwRect(240, 1920, 10920, 6240));
    return p;
}

QLabel* testo(QWidget* padre, int l, int t, int w, bool grassetto = false, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    return EtichettaTabellone(padre, QRect(l, t, w, 255), grassetto, a, 8.25, kNormale);
}

// The plain branch resets a label's style because labels are reused across rounds and groups, and
// a row highlighted for the user's club would otherwise keep its highlight.
void colore(QLabel* l, bool utente) {
    l->setStyleSheet(utente ? QStringLiteral("color: %1; background: rgba(255, 255, 255, 210); font-weight: bold;").arg(kUtente)
                            : QStringLiteral("color: %1; background: transparent;").arg(kNormale));
}

}  // namespace
}  // namespace coppaitaliab

CoppaItaliaB::CoppaItaliaB(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("CoppaItaliaB"));
    setFixedSize(Tw(11400), Tw(8400));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\CoppaItaliaB.gif"));

    struct Fase {
        // A reference to the member pointer, so the loop below stores each new button into its
        // member field.
        PulsanteImmagine*& p;
        const char* nome;
        const char* immagine;
        int left, top, w, h;
        const char* codice;
    };
    // The second-phase button and the group A button both carry "CBGA", so either one opens group
    // A.
    const Fase fasi[] = {{Image2, "Image2", "PrimaFase1.gif", 240, 720, 1500, 420, "CBEL1"},
                         {Image3, "Image3", "PrimaFase2.gif", 1860, 720, 1500, 420, "CBEL2"},
                         {Image4, "Image4", "PrimaFase3.gif", 3480, 720, 1500, 420, "CBEL3"},
                         {Image5, "Image5", "SecondaFase.gif", 5100, 720, 1500, 420, "CBGA"},
                         {Image6, "Image6", "FinalFour.gif", 6720, 720, 1500, 420, "CBF4"},
                         {Image9, "Image9", "GirABlu.gif", 240, 1320, 1800, 360, "CBGA"},
                         {Image10, "Image10", "GirBBlu.gif", 2160, 1320, 1800, 360, "CBGB"},
                         {Image11, "Image11", "GirCBlu.gif", 4080, 1320, 1800, 360, "CBGC"},
                         {Image12, "Image12", "GirDBlu.gif", 6000, 1320, 1800, 360, "CBGD"}};
    for (const Fase& f : fasi) {
        f.p = NuovoPulsante(this, f.nome, f.immagine, TwRect(f.left, f.top, f.w, f.h));
        const QString codice = QLatin1String(f.codice);
        // The code is captured by value, and each click reloads that phase from its first page.
        Collega(f.p, &Immagine::cliccato, this, [this, codice] {
            FaseVisualizzata = codice;
            Carica(false);
        });
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(10560, 120, 690, 690));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &CoppaItaliaB::Continua);

    // First-phase round.
    SSPanel1 = coppaitaliab::pannello(this);
    Titolo = EtichettaTabellone(SSPanel1, QRect(0, 0, 8000, 360), true, Qt::AlignLeft | Qt::AlignVCenter, 11, coppaitaliab::kNormale);
    for (size_t k = 0; k < 16; ++k) {
        // Sixteen rows 300 apart: k=15 sits at 480+4500=4980, above the scroll arrows at 5760.
        const int top = 480 + 300 * static_cast<int>(k);
        PartitaB[k] = coppaitaliab::testo(SSPanel1, 120, top, 7800);
        Risul[k] = coppaitaliab::testo(SSPanel1, 8040, top, 1000, true, Qt::AlignCenter);
    }
    Image8 = NuovoPulsante(SSPanel1, "Image8", "Scroll_Sinistra.gif", TwRect(9360, 5760, 420, 420));
    Image7 = NuovoPulsante(SSPanel1, "Image7", "Scroll_Destra.gif", TwRect(9960, 5760, 420, 420));
    // The right arrow shows page two (games 16-31) and the left arrow page one.
    Collega(Image7, &Immagine::cliccato, this, [this] { Carica(true); });
    Collega(Image8, &Immagine::cliccato, this, [this] { Carica(false); });

    // Group.
    SSPanel2 = coppaitaliab::pannello(this);
    TitoloGir = EtichettaTabellone(SSPanel2, QRect(0, 0, 8000, 360), true, Qt::AlignLeft | Qt::AlignVCenter, 11, coppaitaliab::kNormale);
    const char* giornate[] = {"Prima Giornata", "Seconda Giornata", "Terza Giornata"};
    for (int g = 0; g < 3; ++g) {
        // Each matchday heading is followed by its two games 300 and 600 below, and games are
        // indexed 2g+k: the second matchday's games, slots 2 and 3, stand at 1740 and 2040.
        const int top = 480 + 960 * g;
        coppaitaliab::testo(SSPanel2, 120, top, 4000, true)->setText(QLatin1String(giornate[g]));
        for (int k = 0; k < 2; ++k) {
            const size_t i = static_cast<size_t>(2 * g + k);
            RisultGir[i] = coppaitaliab::testo(SSPanel2, 240, top + 300 * (k + 1), 7800);
            lblPunteggio[i] = coppaitaliab::testo(SSPanel2, 8040, top + 300 * (k + 1), 1000, true, Qt::AlignCenter);
        }
    }
    coppaitaliab::testo(SSPanel2, 120, 3480, 4000, true)->setText(QStringLiteral("Classifica Girone"));
    for (size_t r = 0; r < 4; ++r) {
        const int top = 3840 + 420 * static_cast<int>(r);
        // The logo starts 60 above its row and is 360 high, so it is centred on the 255-high text.
        CasaImgUleb[r] = LogoTabellone(SSPanel2, QRect(240, top - 60, 540, 360));
        NomeUleb[r] = coppaitaliab::testo(SSPanel2, 960, top, 3600, true);
        PtsUleb[r] = coppaitaliab::testo(SSPanel2, 4680, top, 600, true, Qt::AlignCenter);
        RecordUleb[r] = coppaitaliab::testo(SSPanel2, 5400, top, 4200);
    }

    // Semi-finals and final.
    SSPanel3 = coppaitaliab::pannello(this);
    coppaitaliab::testo(SSPanel3, 120, 0, 6000, true)->setText(QStringLiteral("Final Four - Semifinali"));
    coppaitaliab::testo(SSPanel3, 120, 3240, 6000, true)->setText(QStringLiteral("Final Four - Finalissima"));
    for (size_t s = 0; s < 6; ++s) {
        // Slots 0-3 are the two semi-finals, two per line (s/2 gives top 480 or 1800), and slots
        // 4-5 are the final at 3720; even slots sit left and odd slots right, so game i fills
        // slots 2i and 2i+1.
        const int top = s < 4 ? 480 + 1320 * static_cast<int>(s / 2) : 3720;
        const int left = s % 2 == 0 ? 240 : 5640;
        CasaImg[s] = LogoTabellone(SSPanel3, QRect(left, top, 900, 510), s >= 4 ? 60 : 0);
        Sq[s] = coppaitaliab::testo(SSPanel3, left + 1020, top, 3000, true);
        Citta[s] = coppaitaliab::testo(SSPanel3, left + 1020, top + 255, 3000);
        Punti[s] = coppaitaliab::testo(SSPanel3, left + 4080, top, 900, true, Qt::AlignCenter);
    }

    pnlNiente = new QLabel(QStringLiteral("Fase ancora non disputata!"), this);
    pnlNiente->setObjectName(QStringLiteral("pnlNiente"));
    pnlNiente->setGeometry(TwRect(240, 1920, 10920, 6240));
    pnlNiente->setAlignment(Qt::AlignCenter);
    pnlNiente->setStyleSheet(QStringLiteral("color: rgb(32, 40, 48); background: rgb(240, 240, 236); font-weight: bold;"));
    // Gironi gives this notice focus when a group has no games; this focus policy is what lets it
    // accept focus.
    pnlNiente->setFocusPolicy(Qt::StrongFocus);

    CentraForm(this);
    // The constructor opens on FaseInizialeCoppaB's phase, first page.
    FaseVisualizzata = FaseInizialeCoppaB();
    Carica(false);
}

void CoppaItaliaB::Carica(bool parteDue) {
    // Each call first returns to the round panel and hides the notice, so a previous "not yet
    // played" view or another panel never lingers; Gironi and Final then switch panels themselves.
    pnlNiente->hide();
    SSPanel1->show();
    SSPanel2->hide();
    SSPanel3->hide();
    if (FaseVisualizzata.startsWith(QLatin1String("CBG"))) {
        Gironi();
        return;
    }
    if (FaseVisualizzata == QLatin1String("CBF4")) {
        Final();
        return;
    }
    // The round number is the code's last character: "CBEL2" gives 2.
    const int n = FaseVisualizzata.right(1).toInt();
    Titolo->setText(QStringLiteral("Prima Fase - Gara %1").arg(n));
    for (size_t k = 0; k < 16; ++k) {
        PartitaB[k]->clear();
        Risul[k]->clear();
    }
    // Round 3 has no paging arrows; in the other rounds page one shows only the right arrow and
    // page two only the left.
    Image7->setVisible(n != 3 && !parteDue);
    Image8->setVisible(n != 3 && parteDue);
    const std::vector<GaraCoppaB> gare = GareCoppaB(QStringLiteral("CBEL"), n);
    // Page two shows games 16-31: with 20 games it fills four rows, and all 16 rows were cleared
    // above.
    const size_t da = parteDue ? 16 : 0;
    for (size_t k = da; k < gare.size() && k < da + 16; ++k) {
        const GaraCoppaB& g = gare[k];
        PartitaB[k - da]->setText(g.casa.nome() + QStringLiteral(" - ") + g.ospiti.nome());
        Risul[k - da]->setText(QStringLiteral("%1-%2").arg(g.pf).arg(g.ps));
        coppaitaliab::colore(PartitaB[k - da], g.utente);
    }
}

void CoppaItaliaB::Gironi() {
    // The group's letter is the code's last character: "CBGC" gives "Girone C".
    TitoloGir->setText(QStringLiteral("Seconda Fase - Girone ") + FaseVisualizzata.right(1));
    const std::vector<GaraCoppaB> gare = GareCoppaB(FaseVisualizzata);
    // No games means the group is not yet drawn: the round panel Carica showed is hidden and the
    // notice is raised over it with focus.
    if (gare.empty()) {
        SSPanel1->hide();
        pnlNiente->show();
        pnlNiente->raise();
        pnlNiente->setFocus();
        return;
    }
    // Only six game slots exist; extra games are ignored and missing ones are left cleared.
    for (size_t k = 0; k < 6; ++k) {
        RisultGir[k]->clear();
        lblPunteggio[k]->clear();
        if (k >= gare.size()) continue;
        const GaraCoppaB& g = gare[k];
        RisultGir[k]->setText(g.casa.nome() + QStringLiteral(" - ") + g.ospiti.nome());
        coppaitaliab::colore(RisultGir[k], g.utente);
        // A zero home score counts as not yet played, so the score stays blank.
        if (g.pf != 0) lblPunteggio[k]->setText(QStringLiteral("%1-%2").arg(g.pf).arg(g.ps));
    }
    const std::vector<RigaGironeCoppaB> classifica = ClassificaGironeCoppaB(FaseVisualizzata);
    for (size_t r = 0; r < 4; ++r) {
        const bool c = r < classifica.size();
        const ClubCoppaB club = c ? LeggiClubCoppaB(classifica[r].squadra) : ClubCoppaB{};
        NomeUleb[r]->setText(c ? club.nome() : QString());
        // Two points a win: a record of 2 wins shows 4.
        PtsUleb[r]->setText(c ? QString::number(classifica[r].vinte * 2) : QString());
        RecordUleb[r]->setText(c ? RecordGironeCoppaB(classifica[r]) : QString());
        // The logo is hidden for an empty standings row or a club without a logo.
        CasaImgUleb[r]->setVisible(c && !club.logo.isEmpty());
        if (c && !club.logo.isEmpty()) CasaImgUleb[r]->impostaImmagine(QStringLiteral("Graphics\\Loghi\\") + club.logo);
    }
    SSPanel1->hide();
    SSPanel2->show();
    SSPanel3->hide();
}

void CoppaItaliaB::Final() {
    // All six slots are cleared and their logos hidden first, because a later game may fill only
    // some of them.
    for (size_t s = 0; s < 6; ++s) {
        Sq[s]->clear();
        Citta[s]->clear();
        Punti[s]->clear();
        CasaImg[s]->hide();
    }
    const std::vector<GaraCoppaB> gare = GareCoppaB(QStringLiteral("CBF4"));
    // Falling back to "CBEL1" cannot loop, since Carica sends that code to the round view and not
    // back here.
    if (gare.empty()) {  // no semi-final yet: round 1
        FaseVisualizzata = QStringLiteral("CBEL1");
        Carica(false);
        return;
    }
    // At most three games: two semi-finals, then the final in slots 4 and 5.
    for (size_t i = 0; i < gare.size() && i < 3; ++i) {
        const GaraCoppaB& g = gare[i];
        const size_t s = 2 * i;
        for (const auto& [slot, club] : {std::pair{s, g.casa}, std::pair{s + 1, g.ospiti}}) {
            Sq[slot]->setText(club.squadra);
            Citta[slot]->setText(club.citta);
            if (!club.logo.isEmpty()) {
                CasaImg[slot]->impostaImmagine(QStringLiteral("Graphics\\Loghi\\") + club.logo);
                CasaImg[slot]->show();
            }
        }
        // As in the groups, a zero home score means not yet played and both scores stay blank.
        if (g.pf != 0) {
            Punti[s]->setText(QString::number(g.pf));
            Punti[s + 1]->setText(QString::number(g.ps));
        }
    }
    SSPanel1->hide();
    SSPanel2->hide();
    SSPanel3->show();
}

// Leaves the screen through the shared LasciaSchermo, passing the guard flag and
// "AggiornaPannelli".
void CoppaItaliaB::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

}  // namespace corvana
