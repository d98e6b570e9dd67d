#include "frame/screens/MDIMain.h"
#include "career/Avvio.h"
#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/Schermi.h"
#include "frame/screens/SottoMenu.h"
#include "platform/audio/Audio.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Interruzione.h"
#include "platform/db/Conferme.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <utility>

namespace corvana {

namespace {
// The desk: the frame's client area, painted with the background picture.
class Desk : public ConBordo<QWidget> {
public:
    explicit Desk(QWidget* parent) : ConBordo<QWidget>(parent), sfondo_(CaricaImmagine(QStringLiteral("Graphics\\Form\\Sfondo.jpg"))) {
        setObjectName(QStringLiteral("Desk"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, ColoreDesk());
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (sfondo_.isNull()) return;
        QPainter(this).drawPixmap(rect(), sfondo_);
    }

private:
    QPixmap sfondo_;
};

// The frame on show, empty once it is gone: it follows the frame, no reset.
QPointer<MDIMain>& frameCorrente() {
    static QPointer<MDIMain> f;
    return f;
}
}  // namespace

MDIMain::MDIMain(QWidget* parent) : ConBordo<QMainWindow>(parent), desk_(new Desk(this)) {
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Corvana 2008... ") + VersioneGioco());
    setCentralWidget(desk_);
    setMinimumSize(1024, 700);
    RegistroSchermi::istanza().impostaDesk(desk_);
    frameCorrente() = this;
}

MDIMain::~MDIMain() {
    FermaAudio();
    if (frameCorrente() == this) frameCorrente() = nullptr;
}

MDIMain* MDIMain::corrente() { return frameCorrente(); }

bool MDIMain::carica() {
    // the game's start is the game's own work, though a handler runs it
    const LavoroDelGioco lavoro;
    ctx().MusicaAttiva = AudioDisponibile();
    QString avviso;
    try {
        avviso = AvviaGioco();
    } catch (const ErroreDb& e) {
        // The start's own failures say which file, what is wrong and what to
        // do; an error of the engine's that reaches here is a read of the
        // files that failed.
        if (e.dalMotore()) MostraLetturaFallita(QStringLiteral("i file del gioco"), e, kTitoloScrivania);
        else MostraErrore(QStringLiteral("%1"), e, kTitoloScrivania);
        return false;
    }
    // The whole screen even where no window manager maximises windows.
    if (const QScreen* schermo = screen()) setGeometry(schermo->availableGeometry());
    showMaximized();
    AvviaMusica(this);
    ApriSchermo(QStringLiteral("Menu"));
    if (!avviso.isEmpty()) MostraMessaggio(avviso, QStringLiteral("att"), kTitoloScrivania);
    return true;
}

void MDIMain::closeEvent(QCloseEvent* e) {
    FermaAudio();
    QMainWindow::closeEvent(e);
}

void MDIMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    posiziona();
}

void MDIMain::posiziona() {
    const int W = desk_->width(), H = desk_->height();
    if (alto_) alto_->move(Tw(50), Tw(50));
    // screens open below the top bar, never across it
    RiservaMargineSuperiore(desk_, alto_ ? alto_->geometry().bottom() + Tw(50) : 0);
    if (lato_) lato_->move(Tw(50), std::max(alto_ ? alto_->geometry().bottom() + 8 : 0, H / 2 - lato_->height() / 2 - Tw(500)));
    if (classLato_) classLato_->move(W - classLato_->width() - Tw(200), lato_ ? lato_->y() : Tw(1500));
    if (bottom_) bottom_->move(W - bottom_->width() - Tw(200), H - bottom_->height() - Tw(500));
}

void MDIMain::AggiornaPannelli() { ricostruisci(false); }

void TornaAlDeskDopoErrore() {
    if (MDIMain* f = MDIMain::corrente()) f->AggiornaPannelliDopoErrore();
    else ApriSchermo(QStringLiteral("AggiornaPannelli"));
}

void MDIMain::AggiornaPannelliDopoErrore() { ricostruisci(true); }

bool MDIMain::ricostruisci(bool taci) {
    if (inRicostruzione_) return true;
    // the desk comes back after the summary of the user's match
    try {
        ChiamaAggancio("attendiRiepilogoGara", agganciFrame().attendiRiepilogoGara);
    } catch (const Interruzione&) {
        return true;  // the game is ending: no desk to rebuild
    }
    inRicostruzione_ = true;
    giornoInCoda_ = false;

    // What the desk shows, read first: a desk that cannot be read stays as
    // it was, its bars back to click. Asked for by a button's action, the
    // action fails with it (its runner tells the player); otherwise the frame
    // tells him, unless he has just read why.
    Pannelli p;
    unsigned long conferme = 0;
    try {
        p = RicostruisciPannelli();
        conferme = ScrittureConfermate();
    } catch (const std::exception& e) {
        inRicostruzione_ = false;
        if (AzioneInCorso()) throw;
        if (!taci) MostraLetturaFallita(QStringLiteral("i dati della scrivania"), e, kTitoloScrivania);
        MostraBarre();
        if (classLato_) classLato_->show();
        return false;
    }

    // Fresh top, bottom and side bars; the standings panel stays and is cleared.
    delete alto_;
    delete bottom_;
    delete lato_;
    if (QWidget* cal = desk_->findChild<QWidget*>(QStringLiteral("Calendario"), Qt::FindDirectChildrenOnly)) cal->close();
    alto_ = new Alto(desk_);
    bottom_ = new Bottom(desk_);
    lato_ = new Lato(desk_);
    if (!classLato_) classLato_ = new ClassLato(desk_);
    classLato_->svuota();
    alto_->hide();
    bottom_->hide();
    lato_->hide();

    Collega(alto_, &Alto::attivato, this, &MDIMain::AttivaAlto, Qt::QueuedConnection);
    // queued: the day's work rebuilds (and so deletes) the bar whose button was clicked
    Collega(bottom_, &Bottom::avanza, this, &MDIMain::Avanza, Qt::QueuedConnection);
    Collega(bottom_, &Bottom::continuaFino, this, &MDIMain::ContinuaFino, Qt::QueuedConnection);
    Collega(bottom_, &Bottom::menu, this, &MDIMain::TornaAlMenu, Qt::QueuedConnection);
    Collega(lato_, &Lato::pulsante, this, &MDIMain::apriSottoMenu, Qt::QueuedConnection);
    Collega(lato_, &Lato::rosa, this, [this] {
        if (!SchermoDisponibile(QStringLiteral("Rosa"))) return;
        NascondiPannelli();
        ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});
    });
    Collega(lato_, &Lato::cerca, this, [] {
        if (SchermoDisponibile(QStringLiteral("Cerca"))) ApriSchermo(QStringLiteral("Cerca"));
    });
    Collega(lato_, &Lato::volume, this, [this] {
        CambiaSuono();
        if (lato_) lato_->aggiornaSegnali();
    });

    tag_ = p.partita.giocaOggi ? QStringLiteral("SI") : QStringLiteral("NO");
    alto_->riempi(p);
    altoLettoAlle_ = conferme;
    bottom_->riempi(p);
    classLato_->riempi(p);
    posiziona();
    if (p.soloAlto) {
        // No day may start now: the day buttons and the rest stay away
        // from the screen that is open.
        classLato_->hide();
        alto_->show();
        inRicostruzione_ = false;
        return true;
    }
    classLato_->show();
    classLato_->raise();

    if (p.continua) {
        // the next day starts from the event loop: no nesting, the window
        // stays alive; the top bar stays, as over a day started with the
        // advance button (and over whatever the day then shows)
        NascondiPannelli();
        alto_->show();
        alto_->raise();
        giornoInCoda_ = true;
        inRicostruzione_ = false;
        Rinvia(0, this, [this] {
            if (!giornoInCoda_) return;
            giornoInCoda_ = false;
            ChiamaAggancio("proseguiGiornata", agganciFrame().proseguiGiornata);
        });
        return true;
    }
    if (p.nazionale) lato_->nascondiNazionale();
    for (QWidget* w : {static_cast<QWidget*>(alto_), static_cast<QWidget*>(bottom_), static_cast<QWidget*>(lato_)}) {
        w->show();
        w->raise();
    }
    inRicostruzione_ = false;
    return true;
}

void MDIMain::AttivaAlto() {
    if (inRicostruzione_) return AggiornaPannelli();
    // A season end an error stopped is taken up where it stopped; a step
    // that stops it again says so, and the desk comes back as it stands.
    if (FineStagioneFermata())
        EseguiAzione([] { ChiamaAggancio("riprendiFineStagioneFermata", agganciFrame().riprendiFineStagioneFermata); }, kTitoloScrivania);
    AggiornaPannelli();
    // The friendlies planner or the summer's tournament waiting with no
    // screen of theirs on the desk (one whose making failed): it comes back
    // in front, as the day's advance brings it back.
    const StatoFrame& st = statoFrame();
    const QString attesa = st.AmichevoliAperte ? QStringLiteral("Amichevoli") : st.TorneoInAttesa;
    if (attesa.isEmpty()) return;
    const QWidget* s = desk_->findChild<QWidget*>(attesa, Qt::FindDirectChildrenOnly);
    if (!s || !s->isVisible()) ApriSchermo(attesa);
}

void MDIMain::PresenteCambiato() {
    if (!alto_ || !ctx().DbSalvataggio) return;
    if (!DbSav().inTransazione()) return AggiornaAlto();
    if (std::exchange(presenteInCoda_, true)) return;
    // a read from the event loop, inside the action: what fails stops at its edge
    Rinvia(0, this, [this] {
        presenteInCoda_ = false;
        if (alto_ && ctx().DbSalvataggio) alto_->Cassa->setText(CassaUtente());
    });
}

void MDIMain::AggiornaAlto() {
    if (!alto_ || inRicostruzione_ || !ctx().DbSalvataggio) return;
    // read once for these commits, whether it can be or not: a failure is told once
    altoLettoAlle_ = ScrittureConfermate();
    try {
        alto_->riempi(LeggiPannelloAlto());
    } catch (const ErroreDb& e) {
        // the bar keeps what it showed; the day itself is whole
        MostraLetturaFallita(QStringLiteral("i dati della barra in alto"), e, kTitoloScrivania);
    }
}

void MDIMain::PresenteConfermato() {
    if (ScrittureConfermate() == altoLettoAlle_ || !ctx().DbSalvataggio || DbSav().inTransazione()) return;
    AggiornaAlto();
}

void MDIMain::PresenteAnnullato() {
    if (!alto_ || inRicostruzione_ || !ctx().DbSalvataggio) return;
    try {
        if (DbSav().inTransazione()) alto_->Cassa->setText(CassaUtente());
        else alto_->riempi(LeggiPannelloAlto());
    } catch (const std::exception&) {
        // what failed is told next, this with it
    }
}

void MDIMain::NascondiPannelli() {
    for (QWidget* w : {static_cast<QWidget*>(lato_), static_cast<QWidget*>(bottom_), static_cast<QWidget*>(classLato_)})
        if (w) w->hide();
}

void MDIMain::Scarica() {
    if (QWidget* cal = desk_->findChild<QWidget*>(QStringLiteral("Calendario"), Qt::FindDirectChildrenOnly)) cal->close();
    delete alto_;
    delete bottom_;
    delete lato_;
    delete classLato_;
    RiservaMargineSuperiore(desk_, 0);
}

void MDIMain::MostraBarre() {
    AbilitaBarre(true);
    if (lato_) {
        lato_->show();
        lato_->aggiornaSegnali();
    }
    if (bottom_) bottom_->show();
}

void MDIMain::AbilitaBarre(bool si) {
    if (lato_) lato_->setEnabled(si);
    if (bottom_) bottom_->setEnabled(si);
}

void MDIMain::apriSottoMenu(int k) {
    if (!lato_) return;
    if (k == 4) {
        if (!SchermoDisponibile(QStringLiteral("News"))) return;
        ApriSchermo(QStringLiteral("News"));
        AbilitaBarre(false);
        return;
    }
    const int top = lato_->y() + lato_->Image1[static_cast<size_t>(k)]->y();
    if (ctx().ModalitaNazionale && k <= 1) {
        const QString nome = k == 0 ? QStringLiteral("SottoMenuNaz") : QStringLiteral("SottoMenu2Naz");
        if (!SchermoDisponibile(nome)) return;
        ApriSchermo(nome, {{QStringLiteral("Top"), top}, {QStringLiteral("Left"), Tw(1950)}});
    } else {
        auto* s = new SottoMenu(k, desk_);
        s->move(Tw(1950), top);
        s->show();
        s->raise();
    }
    AbilitaBarre(false);
}

void MDIMain::Avanza() { ChiamaAggancio("proseguiGiornata", agganciFrame().proseguiGiornata); }

void MDIMain::ContinuaFino() {
    if (!agganciFrame().proseguiGiornata) {
        AggancioMancante("proseguiGiornata");
        return;
    }
    AvviaContinuaFino();
    agganciFrame().proseguiGiornata();
}

void MDIMain::TornaAlMenu() {
    Scarica();
    ApriSchermo(QStringLiteral("Menu"));
}

}  // namespace corvana
