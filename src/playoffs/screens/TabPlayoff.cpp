/*
 * Builds the play-off bracket screen with three layouts on one widget: the Serie A/A2 bracket
 * placed straight on the screen, a fifteen-row B1 table panel and a seven-series panel for one B2
 * or C1 group. Carica normalises the series asked for, sets the title and hides both panels. It
 * sets the visibility of every A/A2 widget gathered in tabelloneA_, then shows the one layout that
 * series uses and fills it from that layout's loader. The five series buttons stay visible only
 * when the screen is opened with TabPlayoffDaMenu set to 1.
 */
#include "playoffs/screens/TabPlayoff.h"

#include <algorithm>

#include "frame/Ricostruzione.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/Tabellone.h"
#include "playoffs/screens/Celle.h"

#include <QFrame>
#include <QLabel>

namespace corvana {

namespace {

// The style rule is tied to the frame's object name because QLabel derives from QFrame, and an
// unnamed QFrame rule would also paint every label on the panel. The panel starts hidden until
// Carica picks it.
QFrame* pannello(QWidget* padre, const QRect& r, const char* nome) {
    auto* p = new QFrame(padre);
    p->setObjectName(QLatin1String(nome));
    p->setGeometry(TwRect(r.x(), r.y(), r.width(), r.height()));
    p->setFrameShape(QFrame::StyledPanel);
    p->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: rgb(24, 36, 52); border: 1px solid rgb(70, 90, 120); }").arg(QLatin1String(nome)));
    p->hide();
    return p;
}

}  // namespace

TabPlayoff::TabPlayoff(const ParametriSchermo& parametri, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabPlayoff"));
    setFixedSize(Tw(12150), Tw(7845));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\TabPlayoffSfondo.gif"));
    Image6 = new Immagine(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setGeometry(TwRect(240, 840, 11625, 5250));
    Image6->setScaledContents(true);
    Image6->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\TabPlayoff.gif"));
    TitoloConOmbra(this, QRect(2160, 75, 3735, 450), TitoloVerde, TitoloOmbra);  // in the title band, over its line

    // Serie A and A2: quarter-finals down both edges, semi-finals inside,
    // the final in the middle. A club cell: logo, name, town below.
    // The cell stands in a slot frame of its own, drawn under it: the names
    // never float beside an empty slot.
    const auto cella = [this](Immagine*& logo, QLabel*& nome, QLabel*& citta, bool sinistra, int top, int xLogo, int xNome, int largo) {
        // The slot frame covers the logo (870 wide) and the name column together. For a left
        // quarter-final (logo 270, name 1200, width 1290), the cell runs from 270 to 2490, and the
        // frame is drawn at 225, 2310 wide and 570 tall.
        const int inizio = std::min(xLogo, xNome), fine = std::max(xLogo + 870, xNome + largo);
        // The frame is created before the logo and labels, so they are stacked over it.
        tabelloneA_.push_back(CasellaTabellone(this, QRect(inizio - 45, top - 45, fine - inizio + 90, 570)));
        logo = LogoTabellone(this, QRect(xLogo, top, 870, 480));
        const QRect r(xNome, top, largo, 240);
        const Qt::Alignment a = (sinistra ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
        nome = EtichettaTabellone(this, r, true, a);
        citta = EtichettaTabellone(this, r.translated(0, 240), false, a);
        // Every part of the cell joins tabelloneA_, so Carica can hide it for B1, B2 and C1.
        tabelloneA_.insert(tabelloneA_.end(), {logo, nome, citta});
    };
    const int righe[] = {1410, 2460, 3510, 4560};
    // Cells 0–3 run down the left edge and 4–7 down the right; both columns use the rows in
    // righe[k % 4].
    for (size_t k = 0; k < 8; ++k) {
        const bool sinistra = k < 4;
        cella(QuartiImg[k], Quarti[k], QuartiLu[k], sinistra, righe[k % 4], sinistra ? 270 : 10890, sinistra ? 1200 : 9540, 1290);
    }
    const QString giallo = QStringLiteral("rgb(255, 212, 59)");
    // These points are where the four quarter-final scores sit; each 900-wide label starts 300
    // twips to the left of its point.
    const QPoint posQuarti[] = {{1320, 2040}, {1440, 4080}, {10200, 2040}, {10200, 4200}};
    for (size_t k = 0; k < 4; ++k)
        Label2[k] =
            EtichettaTabellone(this, QRect(posQuarti[k].x() - 300, posQuarti[k].y(), 900, 270), true, Qt::AlignCenter, 8.25, giallo);
    for (size_t k = 0; k < 4; ++k) {
        const bool sinistra = k < 2;
        // Semi-final cells 0 and 1 are on the left and 2 and 3 on the right; even indexes take the
        // upper row (1920) and odd ones the lower row (4065).
        cella(SemifinaliImg[k], Semifinali[k], SemifinaliLu[k], sinistra, k % 2 ? 4065 : 1920, sinistra ? 2610 : 8550,
              sinistra ? 3525 : 7160, sinistra ? 1500 : 1330);
    }
    Label3[0] = EtichettaTabellone(this, QRect(3420, 3120, 900, 270), true, Qt::AlignCenter, 8.25, giallo);
    Label3[1] = EtichettaTabellone(this, QRect(7620, 3120, 900, 270), true, Qt::AlignCenter, 8.25, giallo);
    // the final's score on a plate a blank wider than it either side
    Label3[2] = EtichettaTabellone(this, QRect(5640, 3090, 690, 330), true, Qt::AlignCenter, 9.75);
    Label3[2]->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0); background: white; border-radius: 3px;"));
    for (int k = 0; k < 2; ++k) {
        const size_t i = static_cast<size_t>(k);
        const int top = k == 0 ? 1995 : 4080;
        // The upper finalist's name (1755) and town (1995) sit above its logo at 2460. The lower
        // finalist's logo is at 3510, with its name (4080) and town (4320) below it.
        Finale[i] = EtichettaTabellone(this, QRect(5160, top - (k == 0 ? 240 : 0), 1935, 240), true, Qt::AlignCenter, 6.75);
        FinaleLu[i] = EtichettaTabellone(this, QRect(5160, top + (k == 0 ? 0 : 240), 1935, 240), false, Qt::AlignCenter, 6.75);
        FinaleImg[i] = LogoTabellone(this, QRect(5625, k == 0 ? 2460 : 3510, 870, 480));
    }
    // Seven lines for the final's games, from 4560 down, 240 twips apart.
    for (int g = 0; g < 7; ++g)
        Label4[static_cast<size_t>(g)] = EtichettaTabellone(this, QRect(5340, 4560 + 240 * g, 1500, 240), true, Qt::AlignCenter);
    // The bracket drawing joins tabelloneA_, so it is hidden along with its cells.
    tabelloneA_.push_back(Image6);
    for (QLabel* l : Label2) tabelloneA_.push_back(l);
    for (QLabel* l : Label3) tabelloneA_.push_back(l);
    for (QLabel* l : Label4) tabelloneA_.push_back(l);
    for (size_t k = 0; k < 2; ++k) tabelloneA_.insert(tabelloneA_.end(), {Finale[k], FinaleLu[k], FinaleImg[k]});

    // B1: one table of fifteen series.
    PanelB1 = pannello(this, QRect(225, 765, 11655, 6015), "PanelB1");
    // Row tops leave gaps for the three section titles at 135, 3015 and 4695: eight quarter-final
    // rows, four semi-final rows, then three final rows.
    const int topB1[] = {480, 795, 1095, 1410, 1710, 2025, 2325, 2640, 3360, 3675, 4005, 4320, 5040, 5360, 5680};
    for (int r = 0; r < 15; ++r) {
        const size_t i = static_cast<size_t>(r);
        const int top = topB1[r];
        // Small framed logos (cornice 45); their clubs' names are written into Gara and GaraOsp,
        // not into labels of the cell.
        Logo[i] = LogoTabellone(PanelB1, QRect(120, top, 465, 270), 45);
        LogoOsp[i] = LogoTabellone(PanelB1, QRect(3120, top, 465, 270), 45);
        Gara[i] = EtichettaTabellone(PanelB1, QRect(720, top, 2280, 270));  // cut a blank and more before the guest's logo
        GaraOsp[i] = EtichettaTabellone(PanelB1, QRect(3720, top, 2260, 270));
        Serie[i] = EtichettaTabellone(PanelB1, QRect(6000, top, 700, 270), true, Qt::AlignCenter, 8.25, QStringLiteral("rgb(0, 192, 0)"));
        // Pointers to the five game fields of row i let one loop place them: each column is 940
        // wide, starting every 960 twips from 6720.
        const std::array<QLabel**, 5> gare{&GaraUno[i], &GaraDue[i], &GaraTre[i], &GaraQuattro[i], &GaraCinque[i]};
        for (int g = 0; g < 5; ++g)
            *gare[static_cast<size_t>(g)] = EtichettaTabellone(PanelB1, QRect(6720 + 960 * g, top, 940, 270), false, Qt::AlignCenter);
    }
    const std::pair<int, const char*> titoliB1[] = {{135, "Quarti di Finale (al meglio delle 3 gare)"},
                                                    {3015, "Semifinali (al meglio delle 5 gare)"},
                                                    {4695, "Finali (Andata e Ritorno)"}};
    for (size_t t = 0; t < 3; ++t) {
        Label10[t] = EtichettaTabellone(PanelB1, QRect(120, titoliB1[t].first, 6000, 270), true);
        // The titles are decoded from UTF-8.
        Label10[t]->setText(QString::fromUtf8(titoliB1[t].second));
    }

    // One B2 or C1 group: seven series.
    PanelB2 = pannello(this, QRect(225, 840, 11655, 5895), "PanelB2");
    // Seven series per group: four quarter-finals, two semi-finals and the final, with gaps for
    // the titles at 2895 and 4455.
    const int topB2[] = {480, 1080, 1680, 2280, 3240, 3840, 4800};
    for (int k = 0; k < 7; ++k) {
        const int top = topB2[k];
        for (int lato = 0; lato < 2; ++lato) {
            // Index c = 2k + lato: the even index is the series' first club on the left and the
            // odd index its second club on the right. caricaGirone reads rows and win counts with
            // the same indexing.
            const size_t c = static_cast<size_t>(2 * k + lato);
            CasaImg[c] = LogoTabellone(PanelB2, QRect(lato == 0 ? 120 : 7680, top, 855, 465), 60);
            // the name a blank and more clear of the logo's frame beside it
            const QRect nome = lato == 0 ? QRect(1095, top, 2550, 240) : QRect(5040, top, 2520, 240);
            const Qt::Alignment a = (lato == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
            Sq[c] = EtichettaTabellone(PanelB2, nome, true, a);
            Citta[c] = EtichettaTabellone(PanelB2, nome.translated(0, 240), false, a);
            Punti[c] = EtichettaTabellone(PanelB2, QRect(lato == 0 ? 3720 : 4320, top, 555, 465), true, Qt::AlignCenter, 15.75, giallo);
        }
        Risult[static_cast<size_t>(k)] = EtichettaTabellone(PanelB2, QRect(8640, top, 2900, 465));
    }
    const int topTitoli[] = {135, 2895, 4455};
    for (int t = 0; t < 3; ++t)
        Label10[static_cast<size_t>(t + 3)] = EtichettaTabellone(PanelB2, QRect(120, topTitoli[t], 6000, 270), true);
    Label10[3]->setText(QStringLiteral("Quarti di Finale (al meglio delle 3 gare)"));
    Label10[5]->setText(QStringLiteral("Finale Promozione (al meglio delle 5 gare)"));

    // Continue and the five series buttons.
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(11400, 120, 690, 690));
    NellaFasciaDelTitolo(SSCommand10, 40);  // whole inside the title band
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &TabPlayoff::Continua);
    const std::tuple<PulsanteImmagine**, const char*, const char*, int> serie[] = {{&Command1, "Command1", "A.gif", 8280},
                                                                                   {&Command2, "Command2", "A2.gif", 9000},
                                                                                   {&Command3, "Command3", "B1.gif", 9720},
                                                                                   {&Image5, "Image5", "B2.gif", 10440},
                                                                                   {&Image1, "Image1", "C1.gif", 11160}};
    // Each button is placed 240 twips to the left of the left value in its row, on the line at
    // 6795.
    for (const auto& [b, nome, img, left] : serie) *b = NuovoPulsante(this, nome, img, TwRect(left - 240, 6795, 690, 690));
    Collega(Command1, &Immagine::cliccato, this, [this] { Carica(QStringLiteral("A")); });
    Collega(Command2, &Immagine::cliccato, this, [this] { Carica(QStringLiteral("A2")); });
    Collega(Command3, &Immagine::cliccato, this, [this] { Carica(QStringLiteral("B1")); });
    Collega(Image5, &Immagine::cliccato, this, [this] { scegliGirone(Image5, "ABCD", QStringLiteral("B2")); });
    Collega(Image1, &Immagine::cliccato, this, [this] { scegliGirone(Image1, "ABCDEFGH", QStringLiteral("C1")); });
    // When the screen is not opened from the menu, all five buttons are hidden and it shows only
    // the series it opens on.
    if (Parametro<int>(parametri, "TabPlayoffDaMenu") != 1)
        for (PulsanteImmagine* b : {Command1, Command2, Command3, Image5, Image1}) b->hide();

    CentraForm(this);
    // When the parameter `serie` is absent, the user's series from the frame state is passed as
    // the default.
    const QString inizio = Parametro<QString>(parametri, "serie", statoFrame().SerieUtente);
    Carica(SerieTabelloneIniziale(inizio));
}

void TabPlayoff::scegliGirone(PulsanteImmagine* pulsante, const char* picker, const QString& livello) {
    // Uses the same picker offset as the play-out screen: 1535 twips to the left of the button and
    // 600 below it.
    const QPoint dove = pulsante->pos() + QPoint(Tw(400) - Tw(1935), Tw(600));
    if (const auto g = ScegliGirone(QLatin1String(picker), dove, this)) Carica(livello + *g);
}

void TabPlayoff::Carica(const QString& serie) {
    // Stores the normalised code, so the three loaders and the layout checks below all read the
    // same value.
    serie_ = SistemaSerieTabellone(serie);
    ScriviTitolo(TitoloVerde, TitoloOmbra, TitoloTabellone(serie_));
    PanelB1->hide();
    PanelB2->hide();
    // the bracket of A and A2 only under its own title: its loader shows
    // and hides its logos and the final's score again
    const bool a = serie_ != QLatin1String("B1") && !serie_.startsWith(QLatin1String("B2")) && !serie_.startsWith(QLatin1String("C1"));
    for (QWidget* w : tabelloneA_) w->setVisible(a);
    // B1 is matched whole; B2 and C1 are matched by prefix, because their codes carry a group
    // letter.
    if (serie_ == QLatin1String("B1")) {
        caricaB1();
        PanelB1->show();
        // The panel is raised above every sibling on the screen, including the bracket drawing and
        // the title.
        PanelB1->raise();
    } else if (serie_.startsWith(QLatin1String("B2")) || serie_.startsWith(QLatin1String("C1"))) {
        caricaGirone();
        PanelB2->show();
        PanelB2->raise();
    } else {
        caricaA();
    }
}

void TabPlayoff::caricaA() {
    const VistaTabelloneA v = CaricaTabelloneA(serie_);
    for (size_t k = 0; k < 8; ++k) MostraClub(v.quarti[k], QuartiImg[k], Quarti[k], QuartiLu[k]);
    for (size_t k = 0; k < 4; ++k) Label2[k]->setText(v.punteggiQuarti[k]);
    for (size_t k = 0; k < 4; ++k) MostraClub(v.semifinali[k], SemifinaliImg[k], Semifinali[k], SemifinaliLu[k]);
    for (size_t k = 0; k < 2; ++k) Label3[k]->setText(v.punteggiSemifinali[k]);
    Label3[2]->setText(v.punteggioFinale);
    Label3[2]->setVisible(!v.punteggioFinale.isEmpty());  // the white plate on the trophy only under a score
    for (size_t k = 0; k < 2; ++k) MostraClub(v.finale[k], FinaleImg[k], Finale[k], FinaleLu[k]);
    for (size_t g = 0; g < 7; ++g) Label4[g]->setText(v.gareFinale[g]);
}

void TabPlayoff::caricaB1() {
    // The loader returns exactly fifteen rows, one for each row placed in the constructor.
    const std::array<RigaTabellone, 15> righe = CaricaTabelloneB1();
    for (size_t i = 0; i < righe.size(); ++i) {
        const RigaTabellone& r = righe[i];
        // An empty slot (id 0) gets no text. trimmed() drops the joining blank when the town is
        // empty, so "Roma" with no town becomes "Roma".
        const auto nome = [](const ClubTabellone& c) { return c.id == 0 ? QString() : (c.nome + u' ' + c.citta).trimmed(); };
        // Small logos are used here (piccolo), and the name and town labels are left out because
        // the names go into the row's own labels below.
        MostraClub(r.primo, Logo[i], nullptr, nullptr, true);
        MostraClub(r.secondo, LogoOsp[i], nullptr, nullptr, true);
        for (auto [l, club, grassetto] :
             {std::tuple{Gara[i], r.primo, r.primoGrassetto}, std::tuple{GaraOsp[i], r.secondo, r.secondoGrassetto}}) {
            QFont f = l->font();
            f.setBold(grassetto);
            l->setFont(f);
            TestoAccorciato(l, nome(club));  // in its type: a long name and town cut at its end, whole in its tooltip
        }
        Serie[i]->setText(r.serie);
        const std::array<QLabel*, 5> gare{GaraUno[i], GaraDue[i], GaraTre[i], GaraQuattro[i], GaraCinque[i]};
        for (size_t g = 0; g < 5; ++g) gare[g]->setText(r.gare[g]);
    }
}

void TabPlayoff::caricaGirone() {
    const bool c1 = serie_.startsWith(QLatin1String("C1"));
    // The panel is shared by B2 and C1 groups, so this title is rewritten on every load.
    Label10[4]->setText(c1 ? QStringLiteral("Semifinali (al meglio delle 3 gare)") : QStringLiteral("Semifinali (al meglio delle 5 gare)"));
    const VistaTabelloneGirone v = CaricaTabelloneGirone(serie_);
    for (size_t k = 0; k < 7; ++k) {
        // Row k fills widgets 2k and 2k + 1, which are the left and right club of series k. Its
        // win counts follow the same indexes.
        MostraClub(v.righe[k].primo, CasaImg[2 * k], Sq[2 * k], Citta[2 * k]);
        MostraClub(v.righe[k].secondo, CasaImg[2 * k + 1], Sq[2 * k + 1], Citta[2 * k + 1]);
        Punti[2 * k]->setText(v.vinte[2 * k]);
        Punti[2 * k + 1]->setText(v.vinte[2 * k + 1]);
        Risult[k]->setText(v.risultati[k]);
    }
}

// Leaves the screen in the same way as the play-out screen.
void TabPlayoff::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

}  // namespace corvana
