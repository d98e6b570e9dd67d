/*
 * Builds the free-mode new-game screen: six clickable club rows, a seventh slot showing the chosen
 * club, a coach-name field, an advanced-mode check, six series buttons and a vertical scroll bar
 * with page arrows. A series button stores a filter, resets the bar to the top and calls Carica.
 * Carica asks SquadreLibere for the filter's clubs and fills the six rows starting at the bar's
 * value, so any later scroll reloads the page with the kept filter. Clicking a filled row copies
 * it into slot 6 through MostraSquadraScelta. Continue passes the typed name, slot 6's hidden id,
 * "N" and whether the check's tag is 1 to NuovaCarriera::Crea.
 */
#include "career/screens/Nuovo.h"

#include "career/CreazioneCarriera.h"
#include "career/screens/NuovaCarriera.h"
#include "career/screens/RigaSquadra.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace corvana {

Nuovo::Nuovo(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(760, 560);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Nuovo.gif"));
    auto titolo = [this](const QString& t, const QRect& r) { return TitoloSchermo(this, t, r); };
    titolo(QStringLiteral("Seleziona una squadra"), QRect(20, 70, 300, 20));
    titolo(QStringLiteral("Squadre disponibili"), QRect(20, 95, 300, 20));
    titolo(QStringLiteral("Squadra Selezionata"), QRect(500, 70, 240, 20));
    titolo(QStringLiteral("Nome Manager"), QRect(500, 200, 240, 20));
    titolo(QStringLiteral("Modalità Avanzata"), QRect(530, 262, 200, 20));

    // Carica indexes this cache with LivelloSerie of each club's series, so each row can show its
    // series logo without rebuilding the path.
    for (int i = 0; i < 6; ++i) Logo[static_cast<size_t>(i)] = LogoLivelloSerie(i);

    for (int k = 0; k < kRighe; ++k) {
        // Row 6 is the chosen-club slot on the right; rows 0-5 stack 62 pixels apart, so row 2's
        // logo sits at y = 125 + 2 * 62 = 249.
        const QRect logo = k == 6 ? QRect(500, 100, 60, 36) : QRect(80, 125 + k * 62, 60, 36);
        const QRect nome = k == 6 ? QRect(570, 100, 180, 36) : QRect(146, 125 + k * 62, 250, 20);
        // Bars are created with zero width; Carica and MostraSquadraScelta later resize them to
        // the club's strength.
        const QRect barra = k == 6 ? QRect(500, 148, 0, 13) : QRect(146, 147 + k * 62, 0, 13);  // the stars' own height
        const RigaSquadra riga = CreaRigaSquadra(this, k, logo, nome, barra);
        ImgOmbra[k] = riga.ombra;
        CasaImg[k] = riga.logo;
        SquadraL[k] = riga.nome;
        ForzaImg[k] = riga.forza;
        Id[k] = riga.id;
        // LogoTeam and ombraSerie have only six entries, so the series logo and its shadow exist
        // for list rows alone and index 6 must never be touched.
        if (k < 6) {
            ombraSerie[k] = new Immagine(this);
            ombraSerie[k]->setGeometry(23, 128 + k * 62, 40, 36);
            ombraSerie[k]->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
            LogoTeam[k] = new Immagine(this);
            LogoTeam[k]->setObjectName(QStringLiteral("LogoTeam_%1").arg(k));
            LogoTeam[k]->setGeometry(20, 125 + k * 62, 40, 36);
            LogoTeam[k]->setScaledContents(true);
        }
        // Row 6 only receives a copy of a chosen row; it is skipped here also because LogoTeam[6]
        // and ombraSerie[6] would be out of range.
        if (k != 6)
            RigaSelezionabile(CasaImg[k], {ImgOmbra[k], SquadraL[k], ForzaImg[k], LogoTeam[k], ombraSerie[k]}, [this, k] { scegli(k); });
    }
    // The chosen slot stays hidden until scegli fills it; its name and id labels are simply empty
    // until then.
    CasaImg[6]->hide();
    ImgOmbra[6]->hide();
    ForzaImg[6]->hide();

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(kLunghezzaNomeAllenatore);
    Text1->setGeometry(500, 225, 240, 26);
    chkAdvanced = new Immagine(this);
    chkAdvanced->setObjectName(QStringLiteral("chkAdvanced"));
    chkAdvanced->setGeometry(500, 260, 24, 24);
    // A tag of "0" keeps continua's test `tag().toInt() == 1` false, so a new career starts
    // without advanced mode unless the box is clicked.
    chkAdvanced->impostaTag(QStringLiteral("0"));
    ImpostaCheck(chkAdvanced, false, false);
    Collega(chkAdvanced, &Immagine::cliccato, this, [this] { ImpostaCheck(chkAdvanced, true, false); });

    Barra = new QScrollBar(Qt::Vertical, this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setGeometry(410, 150, 16, 300);
    // The range stays 0-0 until Carica sets the maximum from the number of clubs found.
    Barra->setRange(0, 0);
    // Every value change, whether from the arrows, the wheel or dragging, reloads the page with
    // the filter already stored.
    Collega(Barra, &QScrollBar::valueChanged, this, [this] { Carica(); });

    auto pulsante = [this](const char* nome, const char* immagine, const QRect& r) { return NuovoPulsante(this, nome, immagine, r); };
    // the series buttons square, as drawn
    Command1 = pulsante("Command1", "A.gif", QRect(20, 14, 46, 46));
    Command4 = pulsante("Command4", "A2.gif", QRect(72, 14, 46, 46));
    Image4 = pulsante("Image4", "b1.gif", QRect(124, 14, 46, 46));
    Command6 = pulsante("Command6", "b2.gif", QRect(176, 14, 46, 46));
    Image1 = pulsante("Image1", "C1.gif", QRect(228, 14, 46, 46));
    Image5 = pulsante("Image5", "dalt.gif", QRect(280, 14, 46, 46));
    Image2 = pulsante("Image2", "Scroll_verde_alto.gif", QRect(410, 120, 24, 24));
    Image3 = pulsante("Image3", "Scroll_verde_basso.gif", QRect(410, 455, 24, 24));
    // the wheel over the six rows, from the series logos to the bars, and over the arrows
    RotellaPerRighe(Barra, this, QRect(20, 125, 390, 6 * 62), {Image2, Image3});
    SSCommand10 = pulsante("SSCommand10", "Continua.gif", QRect(630, 500, 110, 40));
    SSCommand8 = pulsante("SSCommand8", "Indietro.gif", QRect(580, 500, 40, 40));  // round, at its own shape

    // Each series button maps to the Serie codes it covers, so B2 lists four groups and C1 eight.
    const std::pair<PulsanteImmagine*, QStringList> serie[] = {
        {Command1, {"A"}},
        {Command4, {"A2"}},
        {Image4, {"B1A", "B1B"}},
        {Command6, {"B2A", "B2B", "B2C", "B2D"}},
        {Image1, {"C1A", "C1B", "C1C", "C1D", "C1E", "C1F", "C1G", "C1H"}},
        {Image5, {"DALT"}},
    };
    for (const auto& [b, f] : serie) {
        // `f = f` copies the list into the lambda, because the `serie` array is local to the
        // constructor and gone once it returns.
        Collega(b, &Immagine::cliccato, this, [this, f = f] {
            // Without the blocker, setValue(0) would fire valueChanged and run Carica with the old
            // filter before the new one is loaded.
            const QSignalBlocker blocco(Barra);
            Barra->setValue(0);
            Carica(f);
        });
    }
    Collega(Image2, &Immagine::cliccato, this, [this] {
        // Page up moves six rows and stops at 0; the resulting valueChanged reloads the list.
        if (Barra->value() > 0) Barra->setValue(std::max(0, Barra->value() - 6));
    });
    Collega(Image3, &Immagine::cliccato, this, [this] {
        // Page down moves six rows and is clamped to the bar's maximum, so the last page always
        // holds the last six clubs.
        if (Barra->value() < Barra->maximum()) Barra->setValue(std::min(Barra->maximum(), Barra->value() + 6));
    });
    Collega(SSCommand10, &Immagine::cliccato, this, [this] { continua(); });
    Collega(SSCommand8, &Immagine::cliccato, this, [this] {
        // The screen closes before the menu opens.
        close();
        ApriSchermo(QStringLiteral("Menu"));
    });
    CentraForm(this);
    Carica();
}

void Nuovo::Carica(const QStringList& filtro) {
    // Scroll-driven calls pass no filter, so they keep the last series chosen.
    if (!filtro.isEmpty()) filtro_ = filtro;
    const std::vector<SquadraProposta> squadre = SquadreLibere(filtro_);
    {
        const QSignalBlocker blocco(Barra);
        // The maximum is count − 6, so 14 clubs give a maximum of 8 and the last page shows clubs
        // 8-13. The blocker stops a value clamped by setMaximum from re-entering Carica through
        // valueChanged.
        Barra->setMaximum(std::max(0, static_cast<int>(squadre.size()) - 6));
    }
    // All six rows are cleared and hidden first, so a short last page leaves no stale clubs
    // behind.
    for (int k = 0; k < 6; ++k) {
        SquadraL[k]->clear();
        Id[k]->clear();
        CasaImg[k]->hide();
        ImgOmbra[k]->hide();
        ForzaImg[k]->hide();
        LogoTeam[k]->hide();
        ombraSerie[k]->hide();
    }
    // This value may already have been clamped by the new maximum above.
    const int da = Barra->value();
    int k = 0;
    // Filling stops at six rows or at the end of the list, whichever comes first; rows left over
    // stay hidden.
    for (int p = da; p < static_cast<int>(squadre.size()) && k < 6; ++p, ++k) {
        const SquadraProposta& s = squadre[static_cast<size_t>(p)];
        CasaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + s.logo);
        CasaImg[k]->show();
        ImgOmbra[k]->show();
        ombraSerie[k]->show();
        LogoTeam[k]->impostaImmagine(Logo[static_cast<size_t>(LivelloSerie(s.serie))]);
        LogoTeam[k]->show();
        SquadraL[k]->setText(s.squadra + u' ' + s.citta);
        ForzaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza100.gif"));
        // The full hundred-strength image is cut to the width LarghezzaBarra gives for the club's
        // average.
        ForzaImg[k]->resize(NuovaCarriera::LarghezzaBarra(s.media), ForzaImg[k]->height());
        ForzaImg[k]->show();
        // The hidden id travels with the row; scegli copies it into Id[6], which is what continua
        // sends.
        Id[k]->setText(QString::number(s.id));
    }
}

void Nuovo::scegli(int k) {
    // Carica hides the logos of empty rows, so clicks on them do nothing.
    if (!CasaImg[k]->isVisible()) return;  // only a row with a club
    MostraSquadraScelta({ImgOmbra[k], CasaImg[k], SquadraL[k], ForzaImg[k], Id[k]},
                        {ImgOmbra[6], CasaImg[6], SquadraL[6], ForzaImg[6], Id[6]});
}

void Nuovo::continua() {
    NuovaCarriera::Crea(this, SSCommand10, {Text1->text(), Id[6]->text(), QStringLiteral("N"), chkAdvanced->tag().toInt() == 1});
}

}  // namespace corvana
