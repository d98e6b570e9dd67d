/*
 * Builds the four side-bar submenus from fixed tables of geometry and buttons, and runs their
 * slide. The constructor taking a type clamps it, turns it into a Definizione and passes that to
 * the general constructor. The general constructor makes one picture button per entry, the close
 * mark and two timers. Timer1 widens the strip by 100 twips per tick until it reaches its stop
 * width; Timer2 narrows it and then closes the widget. A button click hides the menu and opens the
 * button's screen through ApriSchermo with its optional single parameter, then hides the frame's
 * panels or shows its bars again depending on whether the screen opened.
 */
#include "frame/screens/SottoMenu.h"

#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QPainter>

namespace corvana {

namespace {
// Geometry per type, in twips: height, starting width, final width, timer interval (milliseconds,
// as QTimer takes it) and the close mark's left edge. Indexed by the clamped type, in the same
// order as nomi and the tables in voci().
struct Misure {
    int altezza, iniziale, stop, intervallo, chiusuraLeft;
};
const Misure misure[] = {{2010, 90, 7900, 3, 4620}, {1140, 85, 4400, 3, 3960}, {1140, 85, 5235, 2, 4640}, {1140, 80, 5200, 3, 4680}};
const char* nomi[] = {"SottoMenu", "SottoMenu2", "SottoMenu3", "SottoMenu4"};
}  // namespace

// An out-of-range type is clamped, so -1 reads type 0 and 7 reads type 3. The entries of type 3
// have no tooltip.
const std::vector<SottoMenu::Voce>& SottoMenu::voci(int tipo) {
    static const std::vector<Voce> v[4] = {
        {{0, 240, 120, "Calendario Partite", "Calendario_Over.gif", "Calendario", nullptr},
         {1, 960, 120, "Schedule", "Schedule_Over.gif", "Schedule", nullptr},
         {8, 1680, 120, "Classifica", "Classifica_Over.gif", "ClassificaOld", "ModoRosa=0"},
         {2, 2400, 120, "Tabellone Playoff", "TabPlayoff_Over.gif", "TabPlayoff", "TabPlayoffDaMenu=1"},
         {10, 3120, 120, "Calendario Playout", "TabPlayout_Over.gif", "Playout", nullptr},
         {9, 3840, 120, "I migliori", "Migliori_Over.gif", "Migliori", nullptr},
         {3, 240, 840, "Coppa dei Club Europei", "Coppa_EU_Over.gif", "CoppeEuro", nullptr},
         {4, 960, 840, "Trofeo Continentale", "Coppa_UL_Over.gif", "CoppeUleb", nullptr},
         {5, 1680, 840, "Final Eight Coppa di Lega", "Coppa_A1_Over.gif", "FinalEight", "ModoRosa=0"},
         {6, 2400, 840, "Final Four Serie A2", "Coppa_A2_Over.gif", "FinalFour", "ModoRosa=0"},
         {7, 3120, 840, "Coppa Serie B", "Coppa_B1_Over.gif", "CoppaItaliaB", nullptr}},
        {{0, 240, 120, "Gestione Squadra", "Rosa_Over.gif", "Rosa", "ModoRosa=0"},
         {1, 960, 120, "Visualizza Squadra Avversaria", "Avversario_Over.gif", "Rosa", "ModoRosa=1"},
         {2, 1680, 120, "Gestione Schemi ed Allenamenti", "Schemi_Over.gif", "Schemi", nullptr},
         {3, 2400, 120, "Assegnazione numeri di maglia", "Numeri_Over.gif", "Numeri", nullptr},
         {4, 3120, 120, "Infermeria", "Infortuni_Over.gif", "Infortuni", nullptr}},
        {{0, 240, 120, "Mercato", "Mercato_Over.gif", "Mercato", nullptr},
         {1, 960, 120, "Finanze", "Finanze_Over.gif", "Finanze", nullptr},
         {2, 1680, 120, "Palazzetto", "Palazzo_Over.gif", "Palazzetto", nullptr},
         {3, 2400, 120, "Trasferimenti", "Trasferimenti_Over.gif", "Trasferimenti", nullptr},
         {4, 3120, 120, "Staff", "Staff_Over.gif", "Staff", nullptr},
         {5, 3840, 120, "Merchandising", "Merch_Over.gif", "Merchandising", nullptr}},
        {{0, 240, 120, nullptr, "Palmares_Over.gif", "Palmares", nullptr},
         {1, 960, 120, nullptr, "Albo_Over.gif", "Albo", nullptr},
         {2, 1680, 120, nullptr, "AlboTop_Over.gif", "AlboTop", nullptr},
         {3, 2400, 120, nullptr, "Forza_Over.gif", "Forza", nullptr},
         {4, 3120, 120, nullptr, "Ranking_Over.gif", "Ranking", nullptr},
         {5, 3840, 120, nullptr, "Settings_Over.gif", "Preferenze", nullptr}},
    };
    return v[std::clamp(tipo, 0, 3)];
}

SottoMenu::Definizione SottoMenu::definizione(int tipo) {
    tipo = std::clamp(tipo, 0, 3);
    const Misure& m = misure[tipo];
    // Only type 1 (squad) sets avversario, so only its button 1 can be turned off for want of a
    // match.
    return {QLatin1String(nomi[tipo]), m.altezza, m.iniziale, m.stop, m.intervallo, m.chiusuraLeft, voci(tipo), tipo == 1};
}

// tipo_ is set after delegating because the general constructor leaves it at -1, the value a menu
// built from its own Definizione keeps.
SottoMenu::SottoMenu(int tipo, QWidget* desk) : SottoMenu(definizione(tipo), desk) { tipo_ = std::clamp(tipo, 0, 3); }

SottoMenu::SottoMenu(const Definizione& m, QWidget* desk) : ConBordo<QWidget>(desk), tipo_(-1) {
    setObjectName(m.nome);
    setAttribute(Qt::WA_DeleteOnClose);
    altezza_ = m.altezza;
    stop_ = m.stop;
    for (const Voce& v : m.voci) {
        auto* b = new Immagine(this);
        // Each button is also stored with its index in pulsanti_, which is how pulsante() finds
        // it, e.g. index 8 for the standings entry.
        b->setObjectName(QStringLiteral("Puls%1").arg(v.indice));
        b->setGeometry(TwRect(v.left, v.top, 720, 720));
        // the normal picture: the pressed one without its "_Over"
        QString normale = QStringLiteral("Graphics\\Button\\") + QLatin1String(v.premuta);
        // For example, "Calendario_Over.gif" gives "Graphics\Button\Calendario.gif"; the match on
        // "_Over" ignores case.
        normale.replace(QStringLiteral("_Over"), QString(), Qt::CaseInsensitive);
        b->impostaImmagine(normale);
        if (v.tooltip) b->setToolTip(QString::fromUtf8(v.tooltip));
        if (v.tag) b->impostaTag(QLatin1String(v.tag));
        b->setCursor(Qt::PointingHandCursor);
        // The entry is captured by value, so the handler keeps its own copy of the entry's
        // pointers after the Definizione is gone.
        Collega(b, &Immagine::cliccato, this, [this, v, b] { clic(v, b); });
        pulsanti_.emplace_back(v.indice, b);
    }
    Image11 = new Immagine(this);
    Image11->setObjectName(QStringLiteral("Image11"));
    Image11->setGeometry(TwRect(m.chiusuraLeft, 120, 375, 255));
    Image11->setText(QStringLiteral("✕"));
    Image11->setAlignment(Qt::AlignCenter);
    Image11->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    Image11->setCursor(Qt::PointingHandCursor);
    Collega(Image11, &Immagine::cliccato, this, [this] {
        // Timer2 shrinks the strip from whatever width Timer1 had reached.
        Timer1->stop();  // closing while still opening stops the opening
        Timer2->start();
    });

    // Squad: without a match today there is no next opponent to show.
    if (m.avversario) {
        // With no frame, or a frame tagged "NO", button 1 gets the no-opponent picture and is
        // disabled; clic() then ignores it. This is checked only here, as the menu is built.
        MDIMain* f = MDIMain::corrente();
        if (!f || f->tag() == QLatin1String("NO")) {
            Immagine* b = pulsante(1);
            b->impostaImmagine(QStringLiteral("Graphics\\Button\\avversario_no.gif"));
            b->setEnabled(false);
        }
    }

    Timer1 = new QTimer(this);
    Timer1->setInterval(m.intervallo);
    Timer2 = new QTimer(this);
    Timer2->setInterval(m.intervallo);
    Collega(Timer1, &QTimer::timeout, this, &SottoMenu::apri);
    Collega(Timer2, &QTimer::timeout, this, &SottoMenu::chiudi);
    // The strip starts at its initial width and Timer1 adds 100 per tick. For type 0, going from
    // 90 toward 7900 takes 79 ticks at 3 ms to reach 7990, the first width at or past the stop,
    // and the next tick stops the timer.
    imposta(m.iniziale);
    Timer1->start();
}

Immagine* SottoMenu::pulsante(int indice) const {
    for (const auto& [i, b] : pulsanti_)
        if (i == indice) return b;
    return nullptr;
}

// Only the width moves; the height stays the definition's for the whole slide.
void SottoMenu::imposta(int twips) {
    larghezza_ = twips;
    resize(Tw(twips), Tw(altezza_));
}

void SottoMenu::apri() {
    if (larghezza_ >= stop_) Timer1->stop();
    else imposta(larghezza_ + 100);
}

void SottoMenu::chiudi() {
    // Closing takes off 100 per tick while the width is over 100, e.g. from 7990 down to 90. It
    // then stops Timer2, gives the bars back and closes; WA_DeleteOnClose deletes the menu.
    if (larghezza_ > 100) {
        imposta(larghezza_ - 100);
        return;
    }
    Timer2->stop();
    if (MDIMain* f = MDIMain::corrente()) f->MostraBarre();
    close();
}

void SottoMenu::clic(const Voce& v, Immagine* b) {
    if (!b->isEnabled()) return;
    const QString schermo = QLatin1String(v.schermo);
    if (!SchermoDisponibile(schermo)) return;  // its screen is not in the game yet
    // The pressed picture is painted at once with repaint(), so it shows before the screen is
    // made.
    b->impostaImmagine(QStringLiteral("Graphics\\Button\\") + QLatin1String(v.premuta));
    b->repaint();
    ParametriSchermo par;
    if (v.parametro) {
        // The parameter is a single "Key=Value" pair split on '=', e.g. "ModoRosa=1" sets ModoRosa
        // to 1.
        const QStringList kv = QString::fromLatin1(v.parametro).split(u'=');
        par.insert(kv[0], kv[1].toInt());
    }
    // Both timers stop so that no tick resizes or closes the hidden menu while the screen is being
    // made, which may wait in a modal window.
    Timer1->stop();
    Timer2->stop();
    hide();
    // a screen that could not open gives the desk back as the menu's closing does
    const bool aperto = ApriSchermo(schermo, par);
    if (MDIMain* f = MDIMain::corrente()) {
        if (aperto) f->NascondiPannelli();
        else f->MostraBarre();
    }
    // The menu closes either way; whether the screen opened decides only which part of the frame
    // is shown.
    close();
}

void SottoMenu::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 28, 40), 1));
    p.setBrush(QColor(38, 52, 74, 235));
    // The rectangle is inset by half a pixel so the 1-pixel border falls on pixel centres and
    // stays sharp with antialiasing.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

}  // namespace corvana
