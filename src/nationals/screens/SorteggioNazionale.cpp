/*
 * Runs the animated draw of a national tournament. The screen lays out one box per group, with a
 * place for each nation, and a click on the wheel fetches the draw order and reveals it place by
 * place. Two timers take turns: TickRuota plays five wheel frames, TickBiglietto unrolls the
 * ticket with the drawn nation, and posa moves NumeroEstrazione on and then either restarts the
 * wheel or ends the draw. At the end Continue replaces its cover and sorteggioFinito is emitted.
 * Continue then calls ConcludiSorteggio and closes the screen only if that succeeds.
 */
#include "nationals/screens/SorteggioNazionale.h"

#include "core/Contesto.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "nationals/TorneoNazionale.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace corvana {

namespace {

// The screen's sizes and its group boxes, in twips.
struct Disposizione {
    int larghezza, altezza;
    int colonne;  // group boxes side by side (the others below)
    int larghezzaBox, altezzaBox;
    int primaRiga;  // top of the first row of boxes
    int ruotaTop;   // the wheel's box, the ticket beside it
};
Disposizione disposizione(const Torneo& t) {
    // With four nations per group there are two columns of shorter boxes, with the rest below, on
    // a taller screen; otherwise every group sits in one row, colonne equals gironi, and the
    // screen is wide when there are four groups.
    if (t.perGirone == 4) return {7695, 9285, 2, 3480, 3000, 720, 6960};
    return {t.gironi == 4 ? 14565 : 7665, 7020, t.gironi, 3480, 4140, 720, 5040};
}

QLabel* etichetta(QWidget* padre, const QRect& r, const QString& stile, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(padre);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setStyleSheet(stile);
    return l;
}

const QString kNome = QStringLiteral("color: black; font-family: Tahoma; font-size: 8.25pt; font-weight: bold; background: transparent;");
const QString kUtente = QStringLiteral("color: rgb(192, 0, 0);");

}  // namespace

SorteggioNazionale::SorteggioNazionale(const Torneo& torneo, QWidget* parent) : QWidget(parent), torneo_(torneo) {
    setObjectName(QLatin1String(torneo.sorteggio));
    const Disposizione d = disposizione(torneo);
    setFixedSize(Tw(d.larghezza), Tw(d.altezza));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\%1.gif").arg(QLatin1String(torneo.sorteggio)));
    if (MDIMain* f = MDIMain::corrente()) f->NascondiPannelli();

    posti_ = torneo.nazioni();
    const int G = torneo.gironi;
    // The group boxes with their captions (the prompt is caption 3).
    Label11.assign(5, nullptr);
    Img.assign(static_cast<size_t>(posti_), nullptr);
    OmbraImg.assign(static_cast<size_t>(posti_), nullptr);
    Label1.assign(25, nullptr);
    for (int g = 0; g < G; ++g) {
        // For example, group D (g = 3) with two columns gets left 240 + 1 × 3600 = 3840 and top
        // 720 + 1 × 3120 = 3840.
        const int left = 240 + (g % d.colonne) * (d.larghezzaBox + 120);
        const int top = d.primaRiga + (g / d.colonne) * (d.altezzaBox + 120);
        auto* box = new QWidget(this);
        box->setObjectName(QStringLiteral("Box%1").arg(g));
        box->setGeometry(TwRect(left, top, d.larghezzaBox, d.altezzaBox));
        box->setStyleSheet(QStringLiteral("background: rgba(250, 250, 246, 235); border-radius: 6px;"));
        QLabel* titolo = etichetta(this, TwRect(left + 120, top + 30, 2400, 300),
                                   QStringLiteral("color: rgb(0, 128, 0); font-weight: bold; background: transparent;"));
        titolo->setText(QStringLiteral("Girone ") + QChar(u'A' + g));
        // The group captions skip index 3, which belongs to the prompt, so the fourth group's
        // caption and any later one go to index 4.
        Label11[static_cast<size_t>(g < 3 ? g : 4)] = titolo;
        for (int riga = 0; riga < torneo.perGirone; ++riga) {
            // Places are numbered across the groups first: with four groups, the second nation of
            // group B is 1 × 4 + 1 = 5, so the draw fills the first place of every group before
            // any second place.
            const size_t k = static_cast<size_t>(riga * G + g);
            const int y = top + 390 + riga * 600;
            auto* ombra = new Immagine(this);
            ombra->setGeometry(TwRect(left + 45, y - 30, 1050, 600));
            ombra->setScaledContents(true);
            ombra->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
            auto* logo = new Immagine(this);
            logo->setObjectName(QStringLiteral("Img%1").arg(k));
            logo->setGeometry(TwRect(left + 120, y, 900, 510));
            logo->setStyleSheet(QStringLiteral("border: 1px solid rgb(80, 80, 80);"));
            // The name fills the box from 1140 twips in to 60 twips short of its right edge.
            QLabel* nome = etichetta(this, TwRect(left + 1140, y + 120, d.larghezzaBox - 1200, 255), kNome);
            nome->setObjectName(QStringLiteral("Label1_%1").arg(k));
            OmbraImg[k] = ombra;
            Img[k] = logo;
            Label1[k] = nome;
        }
    }
    // The wheel and the ticket.
    SSPanel2 = new QWidget(this);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setGeometry(TwRect(240, d.ruotaTop, 1860, 1860));
    SSPanel2->setStyleSheet(QStringLiteral("background: rgba(250, 250, 246, 235); border-radius: 6px;"));
    imgCage = new Immagine(this);
    imgCage->setObjectName(QStringLiteral("imgCage"));
    imgCage->setGeometry(TwRect(270, d.ruotaTop + 30, 1800, 1800));
    imgCage->setScaledContents(true);
    imgCage->impostaImmagine(QStringLiteral("Graphics\\Form\\Ruota.jpg"));
    imgCage->setCursor(Qt::PointingHandCursor);
    imgCage->setToolTip(QStringLiteral("SorteggioNazionale"));
    Collega(imgCage, &Immagine::cliccato, this, &SorteggioNazionale::Avvia);
    // between the wheel and the Continue button's place
    Label11[3] = IstruzioneSchermo(this, QStringLiteral("Premere la ruota per iniziare il sorteggio"),
                                   TwRect(2280, d.ruotaTop + 960, d.larghezza - 900 - 120 - 2280, 510));

    pnlBiglietto = new QWidget(this);
    pnlBiglietto->setObjectName(QStringLiteral("pnlBiglietto"));
    // The ticket starts with no width, and TickBiglietto widens it.
    pnlBiglietto->setGeometry(TwRect(2280, d.ruotaTop + 180, 0, 735));
    pnlBiglietto->setStyleSheet(QStringLiteral("background: rgb(250, 244, 220); border: 1px solid rgb(120, 100, 60);"));
    FlagSort = new Immagine(pnlBiglietto);
    FlagSort->setGeometry(TwRect(60, 105, 900, 510));
    // Label1[24] is the ticket's name, which lies past every group place.
    Label1[24] = etichetta(pnlBiglietto, TwRect(1020, 240, 3000, 255), kNome + QStringLiteral(" border: none;"), Qt::AlignCenter);
    CasaImg = new Immagine(pnlBiglietto);
    CasaImg->setGeometry(TwRect(4080, 30, 720, 720));
    CasaImg->setStyleSheet(QStringLiteral("border: none;"));
    pnlBiglietto->hide();
    Giornata = new QLabel(this);
    Giornata->setObjectName(QStringLiteral("Giornata"));
    // Giornata is never shown; TickRuota appends its style sheet to colour the user's nation.
    Giornata->setStyleSheet(kUtente);
    Giornata->hide();

    // Continue, under its cover until the draw is over.
    const QRect continua = TwRect(d.larghezza - 900, d.altezza - 900, 720, 720);
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", continua);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    SSCommand10->hide();
    Collega(SSCommand10, &Immagine::cliccato, this, &SorteggioNazionale::Continua);
    Verdino = new Immagine(this);
    Verdino->setObjectName(QStringLiteral("Verdino"));
    Verdino->setGeometry(continua);
    Verdino->setScaledContents(true);
    Verdino->impostaImmagine(QStringLiteral("Graphics\\Form\\Verdino.gif"));

    // Every place stays hidden until its nation is revealed.
    for (size_t k = 0; k < static_cast<size_t>(posti_); ++k) {
        Label1[k]->hide();
        Img[k]->hide();
        OmbraImg[k]->hide();
    }
    TimerRuota = new QTimer(this);
    // The wheel changes frame every 250 ms, and the ticket grows every 100 ms.
    TimerRuota->setInterval(250);
    TimerBiglietto = new QTimer(this);
    TimerBiglietto->setInterval(100);
    Collega(TimerRuota, &QTimer::timeout, this, &SorteggioNazionale::TickRuota);
    Collega(TimerBiglietto, &QTimer::timeout, this, &SorteggioNazionale::TickBiglietto);
    CentraForm(this);
}

void SorteggioNazionale::Avvia() {
    if (avviato_) return;  // the wheel turns once
    // an order that cannot be read leaves the wheel to be clicked again
    squadre_ = OrdineSorteggio(torneo_);
    avviato_ = true;
    // Places beyond the length of the order are never drawn.
    posti_ = std::min(posti_, static_cast<int>(squadre_.size()));
    NumeroEstrazione = 1;
    Fotogramma = 1;
    imgCage->setCursor(Qt::ArrowCursor);  // further clicks do nothing
    Label11[3]->setText(QString());
    Label11[3]->hide();  // its plate goes with it
    // With nothing to draw, posa ends the draw at once.
    if (posti_ == 0) {
        posa();
        return;
    }
    TimerRuota->start();
}

void SorteggioNazionale::TickRuota() {
    // A tick that comes after the end, or past the last place, does nothing.
    if (finito_ || NumeroEstrazione > posti_) return;
    // The previous turn's ticket hid the wheel, so the first frame brings it back.
    if (Fotogramma == 1) imgCage->show();
    imgCage->impostaImmagine(QStringLiteral("Graphics\\Form\\sorte_0%1.jpg").arg(Fotogramma));
    imgCage->repaint();
    // Ticks show sorte_01 to sorte_05, and the fifth tick also stops the wheel, so each turn spins
    // for five ticks, about 1.25 s.
    if (++Fotogramma <= 5) return;
    TimerRuota->stop();
    Fotogramma = 1;
    const NazioneVista& n = squadre_[static_cast<size_t>(NumeroEstrazione - 1)];
    if (n.id == 0) {  // a place the calendar leaves empty: nothing to reveal
        posa();
        return;
    }
    QLabel* nome = Label1[static_cast<size_t>(NumeroEstrazione - 1)];
    // The user's nation gets Giornata's colour appended to the name style; the text itself is set
    // only when the ticket is done.
    nome->setStyleSheet(n.id == ctx().IdSquadraUtente ? kNome + Giornata->styleSheet() : kNome);
    Label1[24]->setText(n.nome);
    FlagSort->impostaImmagine(QStringLiteral("Graphics\\Loghi\\") + n.logo);
    CasaImg->impostaImmagine(QStringLiteral("Graphics\\Flags_Big\\") + n.stato + QStringLiteral(".ico"));
    // The width is reset to zero before each ticket.
    pnlBiglietto->resize(0, pnlBiglietto->height());
    pnlBiglietto->show();
    pnlBiglietto->raise();
    TimerBiglietto->start();
}

void SorteggioNazionale::TickBiglietto() {
    if (!pnlBiglietto->isVisible()) return;
    // The width grows by 250 twips a tick: 250 at frame 1 and 5250 at frame 21, after about 2.1 s,
    // when the ticket closes.
    pnlBiglietto->resize(Tw(Fotogramma * 250), pnlBiglietto->height());
    if (++Fotogramma <= 21) return;
    TimerBiglietto->stop();
    pnlBiglietto->hide();
    imgCage->hide();
    Fotogramma = 1;
    // NumeroEstrazione counts from 1, so the revealed place is its value minus one.
    const size_t s = static_cast<size_t>(NumeroEstrazione - 1);
    Label1[s]->setText(Label1[24]->text());
    // The place's flag is copied from the ticket, not loaded again.
    Img[s]->setPixmap(FlagSort->pixmap());
    Label1[s]->show();
    Img[s]->show();
    OmbraImg[s]->show();
    posa();
}

// The turn is over: the next one, or the end of the draw.
void SorteggioNazionale::posa() {
    ++NumeroEstrazione;
    // While places remain, the wheel starts the next turn.
    if (NumeroEstrazione <= posti_) {
        TimerRuota->start();
        return;
    }
    finito_ = true;
    imgCage->hide();
    SSPanel2->hide();  // no empty box where the wheel was
    SSCommand10->show();
    SSCommand10->raise();
    Verdino->hide();
    // This is emitted once, after the last place.
    Q_EMIT sorteggioFinito();
}

void SorteggioNazionale::Continua() {
    // Continue acts only after the draw, and one press at a time.
    if (!finito_ || chiuso_) return;
    chiuso_ = true;
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big_over.gif"));
    SSCommand10->repaint();
    // The draw stays until the desk has come back in national mode: while the
    // tournament waits the desk shows its top bar alone, nothing to go on with.
    if (!EseguiAzione(ConcludiSorteggio, TitoloDelloSchermo(this))) {
        SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"));
        chiuso_ = false;
        return;
    }
    // This is reached only when ConcludiSorteggio succeeded.
    close();
}

}  // namespace corvana
