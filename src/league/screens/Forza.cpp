/*
 * Builds the team-strength screen in twips: a title, a series heading, 18 rows of position, club
 * name and strength, grey bands behind alternate rows, a vertical series selector and a Continue
 * button. The constructor lays out every widget once and then calls Carica for the series that
 * SerieInizialeForza picks from the user's series. The selector calls the same Carica for each
 * series chosen. Carica only rewrites texts and the visibility of two bands on these fixed
 * widgets.
 */
#include "league/screens/Forza.h"

#include "frame/Ricostruzione.h"
#include "frame/screens/Schermi.h"
#include "league/screens/SelettoreSerie.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/screens/CelleSchede.h"

#include <QLabel>

namespace corvana {

namespace forza {
namespace {
// Row r's top edge in twips, with rows 240 apart: row 0 is at 1560 and row 2 at 2040.
int topRiga(int r) { return 1560 + 240 * r; }
}  // namespace
}  // namespace forza

Forza::Forza(QWidget* parent) : ConBordo<QWidget>(parent) {
    PreparaSchermo(this, "Forza", 8400, 7200);

    auto* titolo = new QLabel(QStringLiteral("Forza delle squadre"), this);
    titolo->setGeometry(TwRect(360, 180, 5000, 330));
    titolo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14px;"));
    // The bands behind every second row: rows 3 to 13 always, row 1, and
    // rows 15 and 17 by the size of the series.
    for (int k = 0; k < 9; ++k) {
        // k 0–5 give 0-based rows 2, 4 … 12, and k 6 and 7 give rows 14 and 16, the two bands
        // Carica toggles. k 8 gives row 0.
        const int riga = k < 6 ? 2 + 2 * k : k == 6 ? 14 : k == 7 ? 16 : 0;  // 0-based
        auto* b = new QLabel(this);
        b->setGeometry(TwRect(1680, forza::topRiga(riga), 4815, 255));
        b->setStyleSheet(QStringLiteral("background: rgb(224,224,224);"));
        Shape1[static_cast<size_t>(k)] = b;
    }
    Serie = new QLabel(this);
    Serie->setObjectName(QStringLiteral("Serie"));
    Serie->setGeometry(TwRect(1920, 1080, 4335, 300));
    Serie->setAlignment(Qt::AlignCenter);
    Serie->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13px;"));
    for (int r = 0; r < 18; ++r) {
        const size_t i = static_cast<size_t>(r);
        Pos[i] = new QLabel(this);
        Pos[i]->setGeometry(TwRect(1680, forza::topRiga(r), 255, 255));
        Pos[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Team[i] = new QLabel(this);
        Team[i]->setGeometry(TwRect(2040, forza::topRiga(r), 3495, 255));
        ForzaSquadra[i] = new QLabel(this);
        ForzaSquadra[i]->setGeometry(TwRect(5640, forza::topRiga(r), 735, 255));
        ForzaSquadra[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ForzaSquadra[i]->setStyleSheet(QStringLiteral("font-weight: bold;"));
    }
    Selettore = new SelettoreSerie(
        Qt::Vertical, [this](const QString& s) { Carica(s); }, this);
    Selettore->setGeometry(TwRect(7080, 1080, 780, 4200));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(7050, 6480, 600, 600));  // round, as drawn
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Forza::Continua);

    CentraForm(this);
    Carica(SerieInizialeForza(statoFrame().SerieUtente));
}

void Forza::Carica(const QString& serie) {
    vista_ = CaricaForza(serie);
    // A code outside the leagues keeps the title.
    if (!vista_.Titolo.isEmpty()) Serie->setText(vista_.Titolo);
    // Only bands 6 and 7 depend on the view; the other seven stay visible.
    Shape1[6]->setVisible(vista_.Fascia15);
    Shape1[7]->setVisible(vista_.Fascia17);
    // All 18 rows are rewritten each time. Rows past the view's count are emptied, so a shorter
    // series leaves no names from the previous one; rows in the view beyond 18 are not shown.
    for (size_t r = 0; r < 18; ++r) {
        const bool c = r < vista_.Righe.size();
        // The position is the row index plus one, not a value read from the view.
        Pos[r]->setText(c ? QString::number(r + 1) : QString());
        Team[r]->setText(c ? vista_.Righe[r].Nome : QString());
        ForzaSquadra[r]->setText(c ? QString::number(vista_.Righe[r].Mostrata) : QString());
    }
}

void Forza::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

// The bands are labels placed in the constructor, so painting draws only the background.
void Forza::paintEvent(QPaintEvent*) { DipingiFondo(this, 660); }

}  // namespace corvana
