/*
 * Builds the user's season schedule in twips: RigheSchedule fixed rows under three bold headings,
 * with arrows, wheel scrolling over the rows and a Close button. Each row holds a competition
 * logo, date, venue, opponent logo and name, and the result. InizioElenco is the index of the game
 * on the first row. Su, Giu and Scorri move it and call Carica, which reads that window into
 * righe_ through CaricaSchedule and redraws every row. righe_ also backs the right click on an
 * opponent's name, which filtra turns into SchedaRiga.
 */
#include "league/screens/Schedule.h"

#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"
#include "stats/screens/CelleSchede.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace corvana {

namespace schedule {
namespace {
constexpr int kRiga = 255;
constexpr int kPrima = 1080;
// Row r's top in twips, with rows 255 apart: row 0 is at 1080 and row 2 at 1590.
int topRiga(int r) { return kPrima + kRiga * r; }
}  // namespace
}  // namespace schedule

Schedule::Schedule(QWidget* parent) : ConBordo<QWidget>(parent) {
    PreparaSchermo(this, "Schedule", 7800, 7080);

    auto* titolo = new QLabel(QStringLiteral("Calendario della stagione"), this);
    titolo->setGeometry(TwRect(360, 180, 5000, 330));
    titolo->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 14px;"));
    const auto intestazione = [this](const char* nome, const QString& testo, int left, int width) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        l->setGeometry(TwRect(left, 780, width, 255));
        Grassetto(l, true);
    };
    intestazione("Label1", QStringLiteral("Data"), 660, 1000);
    intestazione("Label2", QStringLiteral("Avversario"), 2880, 2400);
    intestazione("Label3", QStringLiteral("Risultato"), 6000, 1200);
    const auto etichetta = [this](int left, int r, int width, Qt::Alignment a) {
        auto* l = new QLabel(this);
        l->setGeometry(TwRect(left, schedule::topRiga(r), width, schedule::kRiga));
        l->setAlignment(a | Qt::AlignVCenter);
        return l;
    };
    for (int r = 0; r < RigheSchedule; ++r) {
        const size_t i = static_cast<size_t>(r);
        Serie[i] = new Immagine(this);
        Serie[i]->setGeometry(TwRect(360, schedule::topRiga(r) + 8, 240, 240));
        Serie[i]->setScaledContents(true);
        lblData[i] = etichetta(660, r, 1000, Qt::AlignLeft);
        lblLuogo[i] = etichetta(1680, r, 900, Qt::AlignLeft);
        Logo[i] = new Immagine(this);
        Logo[i]->setGeometry(TwRect(2580, schedule::topRiga(r) + 8, 240, 240));
        Logo[i]->setScaledContents(true);
        lblSquadra[i] = etichetta(2880, r, 3000, Qt::AlignLeft);
        lblSquadra[i]->setObjectName(QStringLiteral("lblSquadra%1").arg(r));
        // Only the opponent labels get the filter; filtra matches the clicked object against them.
        lblSquadra[i]->installEventFilter(this);
        lblPt[i] = etichetta(6000, r, 1200, Qt::AlignLeft);
        // The result in the bold of the screen's own font, set once: only its
        // colour changes as the rows fill.
        Grassetto(lblPt[i], true);
    }
    Up = NuovoPulsante(this, "Up", "Scroll_verde_alto.gif", TwRect(7320, 1080, 300, 300));
    Up->setToolTip(QStringLiteral("Partite precedenti"));
    Down = NuovoPulsante(this, "Down", "Scroll_verde_basso.gif", TwRect(7320, 6120, 300, 300));
    Down->setToolTip(QStringLiteral("Partite successive"));
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(6510, 6540, 480, 480));  // round, as drawn
    SSCommand10->setToolTip(QStringLiteral("Chiudi"));
    Collega(Up, &Immagine::cliccato, this, &Schedule::Su);
    Collega(Down, &Immagine::cliccato, this, &Schedule::Giu);
    // The wheel acts over the rows' own rectangle: RigheSchedule rows of 255 twips starting at
    // 1080.
    RotellaPerFrecce(Up, Down, this, TwRect(360, schedule::kPrima, 6840, RigheSchedule * schedule::kRiga), [this](int n) { Scorri(n); });
    Collega(SSCommand10, &Immagine::cliccato, this, &Schedule::Chiudi);

    CentraForm(this);
    InizioElenco = InizioSchedule();
    // the wheel's last page: the last game on the last row
    ultima_ = std::max(0, PartiteSchedule() - RigheSchedule);
    Carica();
}

void Schedule::Carica() {
    righe_ = CaricaSchedule(InizioElenco);
    for (size_t r = 0; r < static_cast<size_t>(RigheSchedule); ++r) {
        for (QLabel* l : {lblData[r], lblLuogo[r], lblSquadra[r], lblPt[r]}) l->clear();
        // The result colour is reset to the normal one before each refill, so a row that held a
        // lost game does not stay red.
        ColoreTesto(lblPt[r], QColor::fromRgb(ctx().ColoreNormale));
        Serie[r]->hide();
        Logo[r]->hide();
        // Rows past the loaded games stay empty, which is what Giu shows after the last game.
        if (r >= righe_.size()) continue;
        const PartitaUtente& p = righe_[r];
        Serie[r]->impostaImmagine(QStringLiteral("Graphics\\Competizioni\\") + p.LogoSerie);
        Serie[r]->setToolTip(p.DescrizioneSerie);
        Serie[r]->show();
        lblData[r]->setText(p.Data);
        lblLuogo[r]->setText(p.Luogo);
        Logo[r]->impostaImmagine(QStringLiteral("Graphics\\Loghi\\Small\\") + p.LogoAvversario);
        Logo[r]->show();
        lblSquadra[r]->setText(p.NomeAvversario);
        lblPt[r]->setText(p.Risultato);
        // Only a game with a result is coloured: ColoreEvidenza for a win and pure red otherwise.
        // An unplayed game keeps the normal colour.
        if (!p.Risultato.isEmpty()) ColoreTesto(lblPt[r], QColor::fromRgb(p.Vinta ? ctx().ColoreEvidenza : 0xFF0000));
    }
}

void Schedule::Su() {
    // This stops at the first game. Giu has no upper bound, and Carica shows empty rows past the
    // end.
    if (InizioElenco <= 0) return;
    --InizioElenco;
    Carica();
}

void Schedule::Giu() {
    ++InizioElenco;
    Carica();
}

void Schedule::Scorri(int righe) {
    // SpostaPagina receives ultima_ as its bound. Carica runs only when SpostaPagina reports that
    // the start moved.
    if (SpostaPagina(InizioElenco, righe, ultima_)) Carica();
}

void Schedule::SchedaRiga(int r) {
    // A row without a game names nobody.
    if (r < 0 || r >= static_cast<int>(righe_.size())) return;
    // The card opens only when the DatiTeam screen is available, and it receives the opponent's
    // Avversario as its id.
    if (SchermoDisponibile(QStringLiteral("DatiTeam")))
        ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), righe_[static_cast<size_t>(r)].Avversario}});
}

bool Schedule::filtra(QObject* o, QEvent* e) {
    // A right-button press on an opponent label opens that row's card and is consumed. Every other
    // event goes on to QWidget::eventFilter.
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        for (int r = 0; r < RigheSchedule; ++r)
            if (o == lblSquadra[static_cast<size_t>(r)]) {
                SchedaRiga(r);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

void Schedule::Chiudi() {
    close();
    // The bars are shown again after closing, but only when there is a current MDIMain.
    if (MDIMain* f = MDIMain::corrente()) f->MostraBarre();
}

void Schedule::paintEvent(QPaintEvent*) {
    DipingiFondo(this, 660);
    QPainter p(this);
    // Bands go on the even rows: for 21 rows, (21 + 1) / 2 = 11 bands, the last on row 20. They
    // are painted on the widget itself, beneath its child labels.
    for (int k = 0; k < (RigheSchedule + 1) / 2; ++k)
        p.fillRect(TwRect(300, schedule::topRiga(2 * k), 6960, schedule::kRiga), QColor(224, 224, 224));
}

}  // namespace corvana
