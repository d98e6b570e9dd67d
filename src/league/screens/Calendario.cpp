/*
 * Builds the round fixtures screen on a fixed grid of fourteen row slots laid out in twips. Each
 * slot has a shaded band, two logos, two names, two towns and the two scores. The constructor
 * creates every widget once and then loads the user's league. From then on CaricaGiornataSerie
 * refills the slots from a VistaGiornata, which also carries the series and round that the arrows
 * and series buttons work from. Slots past the round's game count are blanked and hidden rather
 * than destroyed.
 */
#include "league/screens/Calendario.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "frame/screens/Schermi.h"
#include "league/screens/SelettoreSerie.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/screens/CelleSchede.h"

#include <QLabel>

namespace corvana {

namespace calendario {
namespace {
// A B2 group's round with its play-off games has up to fourteen.
constexpr int kRighe = 14;
// Row height and the top of the first row, in twips.
constexpr int kRiga = 330;
constexpr int kPrima = 1320;
// Top of slot r: the last one, r = 13, starts at 1320 + 330 × 13 = 5610 and ends at 5940, above
// the series buttons at 6240.
int topRiga(int r) { return kPrima + kRiga * r; }
const QColor verde(0, 128, 0);
}  // namespace
}  // namespace calendario

Calendario::Calendario(QWidget* parent) : ConBordo<QWidget>(parent) {
    PreparaSchermo(this, "Calendario", 9600, 7200);

    // The shadow is created first, so the white title made after it is stacked above it, sitting
    // 40 twips left of and 30 twips above the shadow.
    TitoloOmbra = new QLabel(this);
    TitoloOmbra->setGeometry(TwRect(400, 270, 7200, 330));
    TitoloOmbra->setStyleSheet(QStringLiteral("color: rgb(64,64,64); font-weight: bold; font-size: 14px;"));
    TitoloVerde = new QLabel(this);
    TitoloVerde->setObjectName(QStringLiteral("TitoloVerde"));
    TitoloVerde->setGeometry(TwRect(360, 240, 7200, 330));
    TitoloVerde->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14px;"));
    // round, at its picture's shape
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(8700, 6360, 600, 600));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Calendario::Continua);

    Label14 = NuovoPulsante(this, "Label14", "Scroll_Sinistra.gif", TwRect(3240, 840, 360, 360));
    Label14->setToolTip(QStringLiteral("Giornata precedente"));
    Label7 = NuovoPulsante(this, "Label7", "Scroll_Destra.gif", TwRect(6000, 840, 360, 360));
    Label7->setToolTip(QStringLiteral("Giornata successiva"));
    Collega(Label14, &Immagine::cliccato, this, &Calendario::Precedente);
    Collega(Label7, &Immagine::cliccato, this, &Calendario::Successiva);
    lblData = new QLabel(this);
    lblData->setObjectName(QStringLiteral("lblData"));
    lblData->setGeometry(TwRect(3660, 870, 2280, 300));
    lblData->setAlignment(Qt::AlignCenter);
    StileTesto(lblData, true, calendario::verde);

    // Each text cell takes the full height of its slot, vertically centred.
    const auto etichetta = [this](int left, int r, int width, Qt::Alignment a, bool grassetto) {
        auto* l = new QLabel(this);
        l->setGeometry(TwRect(left, calendario::topRiga(r), width, calendario::kRiga));
        l->setAlignment(a | Qt::AlignVCenter);
        Grassetto(l, grassetto);
        return l;
    };
    for (int r = 0; r < calendario::kRighe; ++r) {
        Riga x{};
        // Made first in the slot so that the labels and logos created after it are drawn over the
        // band. The band is inset 15 twips at top and bottom.
        x.ImgOmbra = new QLabel(this);
        x.ImgOmbra->setGeometry(TwRect(240, calendario::topRiga(r) + 15, 9120, calendario::kRiga - 30));
        x.ImgOmbra->setStyleSheet(QStringLiteral("background: rgba(38,52,74,28); border-radius: 4px;"));
        // the logos at their own shape, as wide as they are drawn
        x.CasaImg = new Immagine(this);
        x.CasaImg->setGeometry(TwRect(300, calendario::topRiga(r) + 30, 480, 270));
        x.CasaImg->inProporzione();
        x.Label1 = etichetta(840, r, 2020, Qt::AlignLeft, true);
        x.Label5 = etichetta(2880, r, 1260, Qt::AlignLeft, false);
        // The home score is right-aligned and the away score left-aligned, so the two sit on
        // either side of the gap between 4620 and 4980.
        x.Label3 = etichetta(4140, r, 480, Qt::AlignRight, true);
        x.Label4 = etichetta(4980, r, 480, Qt::AlignLeft, true);
        x.FuoriImg = new Immagine(this);
        x.FuoriImg->setGeometry(TwRect(5520, calendario::topRiga(r) + 30, 480, 270));
        x.FuoriImg->inProporzione();
        x.Label2 = etichetta(6060, r, 2020, Qt::AlignLeft, true);
        x.Label6 = etichetta(8100, r, 1260, Qt::AlignLeft, false);
        Righe.push_back(x);
    }
    // Switching league keeps the round number now shown and asks for that round in the new league.
    Selettore = new SelettoreSerie(
        Qt::Horizontal, [this](const QString& s) { CaricaGiornataSerie(s, vista_.Giornata); }, this);
    Selettore->setGeometry(TwRect(360, 6240, 4200, 780));

    CentraForm(this);
    // The user's own league or group, at the lowest round still to play.
    const QString serie = LeggiSerieSquadra(ctx().IdSquadraUtente).toString();
    CaricaGiornataSerie(serie, GiornataApertura(serie));
}

void Calendario::CaricaGiornataSerie(const QString& serie, int giornata) {
    // Qualified to reach the free loader; unqualified, the name would find this member and
    // recurse.
    vista_ = corvana::CaricaGiornataSerie(serie, giornata);
    lblData->setText(vista_.Etichetta);
    // A round without games keeps the title shown last.
    if (!vista_.Titolo.isEmpty()) {
        TitoloVerde->setText(vista_.Titolo);
        TitoloOmbra->setText(vista_.Titolo);
    }
    for (size_t r = 0; r < Righe.size(); ++r) {
        const Riga& x = Righe[r];
        const bool presente = r < vista_.Gare.size();
        // Every label and tooltip is cleared on every slot, because TestoAccorciato leaves a
        // tooltip that would otherwise outlive a shorter round.
        for (QLabel* l : {x.Label1, x.Label5, x.Label3, x.Label2, x.Label6, x.Label4}) {
            l->clear();
            l->setToolTip(QString());
        }
        // Only slots with a game show their logos and band; games past the fourteenth slot are not
        // shown.
        for (QWidget* w : std::initializer_list<QWidget*>{x.CasaImg, x.FuoriImg, x.ImgOmbra}) w->setVisible(presente);
        if (!presente) continue;
        const GaraGiornata& g = vista_.Gare[r];
        const auto lato = [](QLabel* nome, QLabel* citta, Immagine* logo, const QString& n, const QString& c, const QString& l,
                             bool utente) {
            // The user's club is drawn in the same green as the date label, all other clubs in
            // black.
            const QColor colore = utente ? calendario::verde : QColor(Qt::black);
            StileTesto(nome, true, colore);
            ColoreTesto(citta, colore);
            // a long name or town cut at its end, whole in its tooltip
            TestoAccorciato(nome, n);
            TestoAccorciato(citta, c);
            logo->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + l);
        };
        lato(x.Label1, x.Label5, x.CasaImg, g.SquadraCasa, g.CittaCasa, g.LogoCasa, g.UtenteCasa);
        lato(x.Label2, x.Label6, x.FuoriImg, g.SquadraOspiti, g.CittaOspiti, g.LogoOspiti, g.UtenteOspiti);
        // PF is the home side's points and PS the away side's, each under its own club.
        x.Label3->setText(QString::number(g.PF));
        x.Label4->setText(QString::number(g.PS));
    }
}

void Calendario::Precedente() {
    // Stops at round 1.
    if (vista_.Giornata > 1) CaricaGiornataSerie(vista_.Serie, vista_.Giornata - 1);
}

void Calendario::Successiva() {
    // Stops at the last round UltimaGiornataSerie reports for the series shown.
    if (vista_.Giornata < UltimaGiornataSerie(vista_.Serie)) CaricaGiornataSerie(vista_.Serie, vista_.Giornata + 1);
}

void Calendario::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

void Calendario::paintEvent(QPaintEvent*) { DipingiFondo(this, 780, 1080); }

}  // namespace corvana
