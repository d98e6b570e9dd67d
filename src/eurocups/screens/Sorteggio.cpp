/*
 * Stages one cup's group draw as a timed animation over a fixed grid of places that all start
 * hidden. The constructor builds every widget and reads the draw order. A click on the wheel calls
 * Avvia, which starts TimerRuota. Each fifth wheel frame hands over to TimerBiglietto, whose
 * twenty-first step places the club and restarts the wheel for the next one. NumeroEstrazione and
 * PassoAnimazione are shared by both timers, and only one timer runs at a time. After the last
 * club the wheel's box goes, Continue replaces its cover and sorteggioFinito is emitted.
 */
#include "eurocups/screens/Sorteggio.h"

#include "eurocups/screens/CelleCoppe.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QTimer>

namespace corvana {

namespace {

// Style of every placed club other than the user's; the user's label keeps the colour TickRuota
// gave it.
const QString kNormale = QStringLiteral("color: white; background: transparent;");
// The user's club: dark red on a light band in the first cup's grid, the
// highlight colour in the second's.
const QString kUtenteEurolega = QStringLiteral("color: rgb(192, 0, 0); background: rgba(255, 255, 255, 210);");
const QString kUtenteUleb = QStringLiteral("color: rgb(0, 192, 0); background: rgba(255, 255, 255, 210);");

constexpr int kLarghezzaBiglietto = 5250;  // 21 steps of 250 twips

}  // namespace

Sorteggio::Sorteggio(const QString& codice, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint), coppa(codice) {
    setObjectName(eurolega() ? QStringLiteral("Sorteggio") : QStringLiteral("SorteggioUleb"));
    setModal(true);
    const bool eu = eurolega();
    // Sizes are in twips, converted by Tw; the second cup's larger screen holds a three-by-three
    // grid of groups.
    const int larghezza = eu ? 10200 : 11520, altezza = eu ? 8400 : 9240;
    setFixedSize(Tw(larghezza), Tw(altezza));
    SfondoSchermo(this, eu ? QStringLiteral("Graphics\\Form\\Sorteggio.gif") : QStringLiteral("Graphics\\Form\\SorteggioUleb.gif"));

    // Group headers sit side by side for the first cup and in a three-by-three grid for the
    // second: group E (g = 4) of the second cup sits at left 240 + 3720 = 3960, top 720 + 1980 =
    // 2700.
    const int gironi = eu ? 3 : 9;
    const int posti = eu ? 24 : 54;
    for (int g = 0; g < gironi; ++g) {
        const int left = 240 + (eu ? 3300 * g : 3720 * (g % 3));
        const int top = eu ? 720 : 720 + 1980 * (g / 3);
        QLabel* l = TestoCoppa(this, left, top, 3000, true);
        l->setText(QStringLiteral("Girone ") + QChar(u'A' + g));
        l->setStyleSheet(QStringLiteral("color: #7bd88f; background: transparent;"));
        Intestazione.push_back(l);
    }
    // Place k belongs to group k % 3 (first cup) or k % 9 (second), in row k / 3 or k / 9, so
    // consecutive draws fill the groups in turn; in the first cup k = 7 lands in group B, row 2,
    // at left 3540, top 2280.
    for (int k = 0; k < posti; ++k) {
        if (eu) {
            const int left = 240 + 3300 * (k % 3), top = 1080 + 600 * (k / 3);
            OmbraImg.push_back(FiguraCoppa(this, QRect(left + 45, top + 45, 900, 510)));
            Img.push_back(FiguraCoppa(this, QRect(left, top, 900, 510)));
            Label1.push_back(TestoCoppa(this, left + 1020, top, 2200, true));
            Flag.push_back(FiguraCoppa(this, QRect(left + 1020, top + 285, 240, 240)));
            Citta.push_back(TestoCoppa(this, left + 1320, top + 270, 1900));
        } else {
            // In the second cup k = 13 goes to block 4 (group E, left 3960), on its row 1: top 720
            // + 1980 + 300 + 270 = 3270, under that group's header.
            const int blocco = k % 9;
            const int left = 240 + 3720 * (blocco % 3), top = 720 + 1980 * (blocco / 3) + 300 + 270 * (k / 9);
            OmbraImg.push_back(FiguraCoppa(this, QRect(left + 30, top + 30, 465, 270)));
            Img.push_back(FiguraCoppa(this, QRect(left, top, 465, 270)));
            Flag.push_back(FiguraCoppa(this, QRect(left + 540, top + 15, 240, 240)));
            Label1.push_back(TestoCoppa(this, left + 840, top, 2760));
        }
        // The shadow sits down and right of the logo (45 twips in the first cup, 30 in the second)
        // and is created before it, so the logo stacks above it.
        OmbraImg.back()->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
        // every place stays hidden until its club is drawn
        for (QWidget* w : std::initializer_list<QWidget*>{OmbraImg.back(), Img.back(), Flag.back(), Label1.back()}) w->hide();
        if (eu) Citta.back()->hide();
    }

    // The wheel, bottom left, and the ticket that grows beside it.
    const int basso = altezza - (eu ? 2280 : 2340);
    SSPanel2 = new QWidget(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setGeometry(TwRect(240, basso, 1920, 1920));
    SSPanel2->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 90); border-radius: 6px;"));
    // A click on the wheel calls Avvia, which checks isEnabled itself, so disabling the wheel is
    // what stops a second draw.
    imgCage = FiguraCoppa(SSPanel2, QRect(60, 60, 1800, 1800));
    imgCage->setObjectName(QStringLiteral("imgCage"));
    imgCage->impostaImmagine(QStringLiteral("Graphics\\Form\\sorte_01.jpg"));
    imgCage->setCursor(Qt::PointingHandCursor);
    Collega(imgCage, &Immagine::cliccato, this, &Sorteggio::Avvia);
    pnlBiglietto = new QWidget(this);
    pnlBiglietto->setObjectName(QStringLiteral("pnlBiglietto"));
    // The ticket starts zero wide at x 2400 beside the wheel; TickBiglietto widens it step by step
    // up to 5250 twips.
    pnlBiglietto->setGeometry(TwRect(2400, basso + 240, 0, 1440));
    pnlBiglietto->setStyleSheet(QStringLiteral("background: rgb(250, 244, 222); border-radius: 4px;"));
    pnlBiglietto->hide();
    FlagSort = FiguraCoppa(pnlBiglietto, QRect(180, 420, 900, 510));
    NomeBiglietto = TestoCoppa(pnlBiglietto, 1140, 300, 3120, true, Qt::AlignCenter);
    CittaBiglietto = TestoCoppa(pnlBiglietto, 1140, 660, 3120, false, Qt::AlignCenter);
    for (QLabel* l : {NomeBiglietto, CittaBiglietto}) l->setStyleSheet(QStringLiteral("color: rgb(32, 32, 32); background: transparent;"));
    CasaImg = FiguraCoppa(pnlBiglietto, QRect(4320, 360, 720, 720));
    Suggerimento = IstruzioneSchermo(this, QStringLiteral("Premere la ruota per iniziare il sorteggio"),
                                     TwRect(larghezza - 2640, basso + 600, 2400, 600));

    // Continue, under its cover until the last club is placed.
    const QRect continua = TwRect(larghezza - 840, altezza - 840, 690, 690);
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", continua);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    SSCommand10->hide();
    Collega(SSCommand10, &Immagine::cliccato, this, &QDialog::accept);
    // Continue and its cover share one rectangle; the cover is created after the button, so it
    // lies above it until it is hidden.
    Verdino = new Immagine(this);
    Verdino->setObjectName(QStringLiteral("Verdino"));
    Verdino->setGeometry(continua);
    Verdino->setScaledContents(true);
    Verdino->impostaImmagine(QStringLiteral("Graphics\\Form\\Verdino.gif"));

    // Default speeds are one wheel frame every 250 ms and one ticket step every 90 ms, so one club
    // takes 5 × 250 + 21 × 90 = 3140 ms; impostaIntervalli can change both.
    TimerRuota = new QTimer(this);
    TimerRuota->setInterval(250);
    TimerBiglietto = new QTimer(this);
    TimerBiglietto->setInterval(90);
    Collega(TimerRuota, &QTimer::timeout, this, &Sorteggio::TickRuota);
    Collega(TimerBiglietto, &QTimer::timeout, this, &Sorteggio::TickBiglietto);

    // The order also fixes where each club goes: entry k is shown at place k.
    OrdineSorteggio = ::corvana::OrdineSorteggio(coppa);
    if (OrdineSorteggio.empty()) {
        // nothing to draw: an empty grid, and the way out
        imgCage->setEnabled(false);
        Suggerimento->clear();
        Suggerimento->hide();
        Verdino->hide();
        SSCommand10->show();
    }
    CentraForm(this);
}

void Sorteggio::impostaIntervalli(int ruota, int biglietto) {
    TimerRuota->setInterval(ruota);
    TimerBiglietto->setInterval(biglietto);
}

// The check uses isVisibleTo the dialog, so it reports the end of the draw even while the dialog
// itself is not on screen.
bool Sorteggio::finito() const { return SSCommand10->isVisibleTo(this); }

void Sorteggio::Avvia() {
    // Guards against a second click and against an empty order, where the wheel is already
    // disabled.
    if (!imgCage->isEnabled() || OrdineSorteggio.empty()) return;
    imgCage->setEnabled(false);  // one draw
    Suggerimento->clear();
    Suggerimento->hide();  // its plate goes with it
    // Both counters are 1-based: NumeroEstrazione is the entry being drawn, and PassoAnimazione is
    // the next wheel frame or ticket step.
    NumeroEstrazione = 1;
    PassoAnimazione = 1;
    TimerRuota->start();
}

void Sorteggio::TickRuota() {
    // Ticks outside a running draw, before Avvia or after the last club, change nothing.
    if (NumeroEstrazione < 1 || NumeroEstrazione > static_cast<int>(OrdineSorteggio.size())) return;
    // Frame 1 brings back the wheel picture that TickBiglietto hid after the previous club.
    if (PassoAnimazione == 1) imgCage->show();
    // PassoAnimazione runs from 1 to 5 here, giving sorte_01.jpg to sorte_05.jpg.
    imgCage->impostaImmagine(QStringLiteral("Graphics\\Form\\sorte_0%1.jpg").arg(PassoAnimazione));
    const bool quinto = PassoAnimazione == 5;
    ++PassoAnimazione;
    if (!quinto) return;
    // The fifth frame: the club comes out.
    const size_t k = static_cast<size_t>(NumeroEstrazione - 1);
    const PostoSorteggio& p = OrdineSorteggio[k];
    // The user's club gets its colour here, before it is placed; colloca resets the style only for
    // other clubs, so the colour stays. The announcement runs through EseguiAzione under the
    // screen's title.
    if (p.club.utente) {
        Label1[k]->setStyleSheet(eurolega() ? kUtenteEurolega : kUtenteUleb);
        if (eurolega()) Citta[k]->setStyleSheet(kUtenteEurolega);
        // the news not written is told; the draw goes on, already in the calendar
        EseguiAzione([this, &p] { AnnunciaSorteggio(coppa, p.girone); }, TitoloDelloSchermo(this));
    }
    NomeBiglietto->setText(p.club.squadra);
    CittaBiglietto->setText(p.club.citta);
    MostraLogo(FlagSort, p.club.logo, false);
    CasaImg->impostaImmagine(QStringLiteral("Graphics\\Flags_Big\\") + p.club.stato + QStringLiteral(".ico"));
    // The wheel stops, and the counter restarts at 1, now counting ticket steps.
    TimerRuota->stop();
    PassoAnimazione = 1;
    larghezza_ = 0;
    // The width is reset to zero before showing, so the ticket grows from nothing; raise keeps it
    // above the grid widgets it overlaps.
    pnlBiglietto->resize(0, pnlBiglietto->height());
    pnlBiglietto->show();
    pnlBiglietto->raise();
    TimerBiglietto->start();
}

void Sorteggio::TickBiglietto() {
    if (NumeroEstrazione < 1 || NumeroEstrazione > static_cast<int>(OrdineSorteggio.size())) return;
    // Step n gives n × 5250 / 21 twips: step 1 is 250, step 10 is 2500 and step 21 is the full
    // 5250.
    larghezza_ = PassoAnimazione * kLarghezzaBiglietto / 21;
    pnlBiglietto->resize(Tw(larghezza_), pnlBiglietto->height());
    const bool ultimo = PassoAnimazione == 21;
    ++PassoAnimazione;
    if (!ultimo) return;
    TimerBiglietto->stop();
    pnlBiglietto->hide();
    imgCage->hide();
    PassoAnimazione = 1;
    // The club is placed before the increment, so index NumeroEstrazione - 1 still points at the
    // entry just drawn.
    colloca(static_cast<size_t>(NumeroEstrazione - 1));
    ++NumeroEstrazione;
    // While clubs remain, the wheel restarts from frame 1 with the next entry.
    if (NumeroEstrazione <= static_cast<int>(OrdineSorteggio.size())) {
        TimerRuota->start();
        return;
    }
    SSPanel2->hide();  // no empty box where the wheel was
    Verdino->hide();
    SSCommand10->show();
    // The signal comes after Continue is shown, so finito() is already true for any receiver.
    Q_EMIT sorteggioFinito();
}

// Fills and shows place k from entry k; its widgets have been hidden since construction.
void Sorteggio::colloca(size_t k) {
    const ClubCoppa& c = OrdineSorteggio[k].club;
    if (eurolega()) {
        Label1[k]->setText(c.squadra);
        Citta[k]->setText(c.citta);
        Citta[k]->show();
    } else {
        // The second cup has no city label, so name and city share one line, separated by a space.
        Label1[k]->setText(c.squadra + u' ' + c.citta);
    }
    if (!c.utente) Label1[k]->setStyleSheet(kNormale);
    MostraBandiera(Flag[k], c.stato);
    MostraLogo(Img[k], c.logo, !eurolega());
    for (QWidget* w : std::initializer_list<QWidget*>{OmbraImg[k], Img[k], Flag[k], Label1[k]}) w->show();
}

}  // namespace corvana
