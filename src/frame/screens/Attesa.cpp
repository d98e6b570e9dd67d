/*
 * Runs the progress windows on the desk and the summary of the user's match. AttesaLeggera is a
 * small window with a bar and a line of text; Wait is the large one, with progress at its foot,
 * which becomes a summary with an OK button once riempi has filled it. PortaProgressoGui, a single
 * instance from progressoGui, finds windows by object name among the desk's direct children,
 * remembers the last one started in ultima_, and sends inizio, avanzamento and fine to it. Once
 * the summary is concluded, the next window the port creates first waits, through
 * AttendiRiepilogoGara, until the summary is closed.
 */
#include "frame/screens/Attesa.h"

#include "frame/RiepilogoGara.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Stato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "platform/ui/RicevitoreProgresso.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <utility>
#include <vector>

namespace corvana {

namespace {

// Left edge of the flag column of the player table (twips): every row's
// nationality there, the country of birth beside it, a blank and more
// before the name.
constexpr int BandiereTabella = 3660;
// The player table: the name wide enough for a long first name and surname,
// the made/attempted pairs (two figures each, a gap before the next pair),
// then one column per figure, bold headings apart.
constexpr int kLarghezzaNome = 1800;
// The pairs start at 6000 twips, each 705 wide.
constexpr int kCoppie = 4200 + kLarghezzaNome, kCoppia = 705;
// The ten single-figure columns start at 6000 + 3 × 705 = 8115.
constexpr int kCifre = kCoppie + 3 * kCoppia, kColonnaCifre = 405;
// The window is 8115 + 10 × 405 + 150 = 12315 twips wide.
constexpr int kLarghezzaRiepilogo = kCifre + 10 * kColonnaCifre + 150;

// At 3 of 4 done with a full width of 7250 this gives 5438 twips; more done than the total is
// clamped to full.
int larghezza(int fatto, int totale, int piena) {
    if (totale <= 0) totale = 1;  // no division by an empty run
    return std::clamp(static_cast<int>(std::lround(static_cast<double>(fatto) / totale * piena)), 0, piena);
}

// Fills the rounded panel, then a dark strip 22 pixels tall across the top carrying the title.
void pannello(QWidget* w, const QColor& fondo) {
    QPainter p(w);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 70, 90), 1));
    p.setBrush(fondo);
    p.drawRoundedRect(QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    p.setBrush(QColor(38, 52, 74));
    p.drawRoundedRect(QRectF(0.5, 0.5, w->width() - 1, 22), 6, 6);
    p.setPen(Qt::white);
    p.drawText(QRect(8, 0, w->width() - 16, 22), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Corvana"));
}

// Position and width in twips, height always 255; one Tahoma font at 11 pixels, bold on request.
QLabel* etichetta(QWidget* p, const QString& nome, int l, int t, int w, const QString& testo = {}, bool grassetto = false) {
    auto* e = new QLabel(testo, p);
    e->setObjectName(nome);
    e->setGeometry(TwRect(l, t, w, 255));
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    f.setBold(grassetto);
    e->setFont(f);
    return e;
}

// Returns the green inner bar, not the frame; callers later reach the frame through its parent.
// The frame is 55 twips wider than full and the bar starts at 25, with width 0.
QWidget* barra(QWidget* p, int l, int t, int piena) {
    auto* cornice = new QWidget(p);
    cornice->setObjectName(QStringLiteral("Image1"));
    cornice->setGeometry(TwRect(l, t, piena + 55, 195));
    cornice->setStyleSheet(QStringLiteral("background: #dde2ea; border: 1px solid #506080;"));
    auto* perc = new QWidget(cornice);
    perc->setObjectName(QStringLiteral("Perc"));
    perc->setGeometry(Tw(25), Tw(15), 0, Tw(165));
    perc->setStyleSheet(QStringLiteral("background: #2f9e44; border: none;"));
    return perc;
}

}  // namespace

// ---- light windows --------------------------------------------------------

AttesaLeggera::AttesaLeggera(const QString& nome, QWidget* parent) : ConBordo<QWidget>(parent) {
    // The object name decides the variant: "WaitSettimanale" gets its own caption and a full bar
    // of 7245, any other name 7250.
    setObjectName(nome);
    setAttribute(Qt::WA_DeleteOnClose);
    const bool settimanale = nome == QLatin1String("WaitSettimanale");
    piena_ = settimanale ? 7245 : 7250;
    resize(Tw(settimanale ? 10035 : 10065), Tw(1155));
    Label1 = etichetta(this, QStringLiteral("Label1"), 240, 420, 2200,
                       settimanale ? QStringLiteral("Elaborazione in corso:") : QStringLiteral("Simulazione in corso:"), true);
    Perc = barra(this, 2520, 450, piena_);
    lblRisultati = etichetta(this, QStringLiteral("lblRisultati"), 600, 780, 9225, QStringLiteral("Preparazione partite..."));
    CentraForm(this);
}

// A null text leaves the label as it is; a non-null empty text clears it.
void AttesaLeggera::avanzamento(int fatto, int totale, const QString& testo) {
    barra_ = larghezza(fatto, totale, piena_);
    Perc->resize(Tw(barra_), Perc->height());
    if (!testo.isNull()) lblRisultati->setText(testo);
}

void AttesaLeggera::paintEvent(QPaintEvent*) { pannello(this, QColor(248, 248, 244)); }

// ---- the large window -------------------------------------------------------

Wait::Wait(QWidget* parent) : ConBordo<QWidget>(parent) {
    // The port finds this window by the name "Wait" until concludi renames it.
    setObjectName(QStringLiteral("Wait"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Tw(kLarghezzaRiepilogo), Tw(9645));
    // Player of the Game
    crea(QStringLiteral("TitoloMvp"), 240, 480, 3000, QStringLiteral("Player of the Game"), true);
    // Photo and logo of the MVP, empty until riempi.
    PlayPic = new Immagine(this);
    PlayPic->setObjectName(QStringLiteral("PlayPic"));
    PlayPic->setGeometry(TwRect(240, 840, 990, 1320));
    MvpTeam = new Immagine(this);
    MvpTeam->setObjectName(QStringLiteral("MvpTeam"));
    MvpTeam->setGeometry(TwRect(1320, 1680, 870, 480));
    lblNome = crea(QStringLiteral("lblNome"), 1320, 840, 2600, {}, true);
    crea(QStringLiteral("Ruolo"), 1320, 1080, 900);
    crea(QStringLiteral("Eta"), 2280, 1080, 1000);
    crea(QStringLiteral("Label17"), 1320, 1320, 1200);
    crea(QStringLiteral("Label20"), 2520, 1320, 1200);
    ForzaImg = new Immagine(this);
    ForzaImg->setObjectName(QStringLiteral("ForzaImg"));
    BarraTagliata(ForzaImg, Qt::AlignTop);
    // Width 0 until riempi gives it the card's larghezzaForza.
    ForzaImg->setGeometry(TwRect(1320, 2280, 0, 195));
    // Each entry names a bold value label at x 240 and its caption, named "Titolo_" plus that
    // name, at x 840, rows 255 twips apart.
    const char* carta[][2] = {
        {"lblPunti", " Punti Realizzati"}, {"lblDue", " Tiri da due Punti"}, {"lblTre", " Tiri da tre Punti"},
        {"lblLunetta", " Tiri Liberi"},    {"lblRimbalzi", " Rimbalzi"},     {"lblAssist", " Assist - Palle Recuperate"},
        {"lblRec", " Valutazione"},        {"lblSubiti", " Falli Subiti"},   {"lblStop", " Stoppate"}};
    for (int i = 0; i < 9; ++i) {
        crea(QLatin1String(carta[i][0]), 240, 2640 + 255 * i, 600, {}, true);
        crea(QStringLiteral("Titolo_") + QLatin1String(carta[i][0]), 840, 2640 + 255 * i, 2800, QString::fromUtf8(carta[i][1]));
    }
    // Statistiche di Squadra
    crea(QStringLiteral("TitoloSquadre"), 4200, 480, 3000, QStringLiteral("Statistiche di Squadra"), true);
    Home = new Immagine(this);
    Home->setObjectName(QStringLiteral("Home"));
    Home->setGeometry(TwRect(4200, 840, 870, 480));
    Away = new Immagine(this);
    Away->setObjectName(QStringLiteral("Away"));
    Away->setGeometry(TwRect(10200, 840, 870, 480));
    CasaNome = crea(QStringLiteral("CasaNome"), 5160, 840, 2400, {}, true);
    OspitiNome = crea(QStringLiteral("OspitiNome"), 7680, 840, 2400, {}, true);
    OspitiNome->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ptCasa = crea(QStringLiteral("ptCasa"), 5160, 1080, 800, {}, true);
    ptOspiti = crea(QStringLiteral("ptOspiti"), 9280, 1080, 800, {}, true);
    ptOspiti->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Labels named CasaUno … CasaQuattro and FuoriUno … FuoriQuattro, which riempi writes by the
    // same names.
    const char* quarti[] = {"Uno", "Due", "Tre", "Quattro"};
    for (int q = 0; q < 4; ++q) {
        crea(QStringLiteral("Casa") + QLatin1String(quarti[q]), 6000 + 360 * q, 1080, 360);
        crea(QStringLiteral("Fuori") + QLatin1String(quarti[q]), 7800 + 360 * q, 1080, 360);
    }
    struct Linea {
        const char* titolo;
        const char* casa;
        const char* percCasa;
        const char* ospiti;
        const char* percOspiti;
    };
    // riempi builds these names from a prefix plus "Casa" or "Ospiti"; only the away assists are
    // "AssistFuori", which riempi writes by that exact name.
    const Linea linee[] = {{"Tiri da due Punti", "DueCasa", "lblDueCasaPerc", "DueOspiti", "lblDueOspitiPerc"},
                           {"Tiri da tre Punti", "TreCasa", "lblTreCasaPerc", "TreOspiti", "lblTreOspitiPerc"},
                           {"Tiri Liberi", "TLCasa", "lblTlCasaPerc", "TLOspiti", "lblTlOspitiPerc"},
                           {"Rimbalzi", "RiCasa", nullptr, "RiOspiti", nullptr},
                           {"Assist", "AssistCasa", nullptr, "AssistFuori", nullptr},
                           {"Palle Recuperate/Perse", "PalleCasa", nullptr, "PalleOspiti", nullptr},
                           {"Falli Subiti/Fatti", "FalliCasa", nullptr, "FalliOspiti", nullptr},
                           {"Stoppate", "StopCasa", nullptr, "StopOspiti", nullptr},
                           {"Valutazione", "ValCasa", nullptr, "ValOspiti", nullptr}};
    for (int i = 0; i < 9; ++i) {
        const int t = 1440 + 240 * i;
        crea(QStringLiteral("Linea%1").arg(i), 6480, t, 2400, QString::fromUtf8(linee[i].titolo))->setAlignment(Qt::AlignCenter);
        crea(QLatin1String(linee[i].casa), 4800, t, 720);
        crea(QLatin1String(linee[i].ospiti), 9600, t, 720)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Only the three shooting lines carry a percentage, showing "100%" until riempi writes it.
        if (linee[i].percCasa) {
            crea(QLatin1String(linee[i].percCasa), 5640, t, 720, QStringLiteral("100%"));
            crea(QLatin1String(linee[i].percOspiti), 8880, t, 720, QStringLiteral("100%"))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Dettaglio Giocatori
    crea(QStringLiteral("TitoloGiocatori"), 4200, 3720, 3000, QStringLiteral("Dettaglio Giocatori"), true);
    // Three pair headings, then ten headings for the single columns.
    const char* intest[] = {"2p", "3p", "tl", "Pt", "Min", "A", "Rec", "Per", "Rim", "St", "Ff", "Fs", "Val"};
    crea(QStringLiteral("Label1_0"), 4200, 3960, kLarghezzaNome, QStringLiteral("Giocatore"), true);
    for (int c = 0; c < 13; ++c) {
        QLabel* l = crea(QStringLiteral("Intest%1").arg(c), c < 3 ? kCoppie + kCoppia * c : kCifre + kColonnaCifre * (c - 3), 3960,
                         c < 3 ? 630 : kColonnaCifre, QLatin1String(intest[c]), true);
        if (c < 3) l->setAlignment(Qt::AlignCenter);  // over its pair, made/attempted
    }
    // Same order as ColonnaRiepilogo; riempi uses an identical list to find each "name_row" label.
    const char* colonne[] = {"S2", "T2", "S3", "T3", "TLS", "TLT", "PT", "Min", "A", "RI", "PR", "PP", "ST", "F", "Fs", "VAL"};
    for (int r = 1; r <= 12; ++r) {
        const int t = 3960 + 240 * r;
        crea(QStringLiteral("Label1_%1").arg(r), 4200, t, kLarghezzaNome - 120);
        // the columns under their headings: A, Rec, Per, Rim (the figures come A, RI, PR, PP)
        static const int posto[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 9, 10, 12, 13, 14, 15};
        for (int c = 0; c < 16; ++c) {
            const int d = posto[c];
            if (d < 6) {
                // made and attempted in pairs, read as "3 / 6": the stroke a
                // blank after the made, the attempted a blank after it
                const int coppia = kCoppie + kCoppia * (d / 2);
                // In the first pair the made figure spans 6000–6225 right-aligned, the stroke
                // 6255–6375, the attempted 6405–6615 left-aligned.
                QLabel* l = crea(QStringLiteral("%1_%2").arg(QLatin1String(colonne[c])).arg(r), d % 2 ? coppia + 405 : coppia, t,
                                 d % 2 ? 210 : 225);
                l->setAlignment((d % 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
                if (d % 2 == 0) {  // shown with the row's figures
                    // One hidden stroke per pair; riempi shows it only when the made cell has a
                    // text.
                    QLabel* barra = crea(QStringLiteral("Barra%1_%2").arg(d / 2).arg(r), coppia + 255, t, 120, QStringLiteral("/"));
                    barra->setAlignment(Qt::AlignCenter);
                    barra->hide();
                }
            } else {
                crea(QStringLiteral("%1_%2").arg(QLatin1String(colonne[c])).arg(r), kCifre + kColonnaCifre * (d - 6), t, kColonnaCifre);
            }
        }
    }
    // Flag 0 is the MVP nationality and 25 the MVP birth country; 1–12 are the rows' nationalities
    // and 13–24 their birth countries one column to the right, so flag 13 sits on row 1.
    for (int i = 0; i < 26; ++i) {
        auto* f = new Immagine(this);
        f->setObjectName(QStringLiteral("Flag%1").arg(i));
        const int top = (i == 0 || i == 25) ? 2280 : 3960 + 240 * (i <= 12 ? i : i - 12);
        f->setGeometry(TwRect(i == 0 ? 3000 : i == 25 ? 3300 : (i <= 12 ? BandiereTabella : BandiereTabella + 240), top, 240, 240));
        f->hide();
        Flag[static_cast<size_t>(i)] = f;
    }
    // progress of the day's other matches
    crea(QStringLiteral("Label1_Sim"), 240, 8880, 2200, QStringLiteral("Simulazione in corso:"), true);
    // The frame is 8800 twips wide; Wait::avanzamento keeps the bar 50 twips short of it.
    Perc = barra(this, 2400, 8910, 8800 - 55);
    lblRisultati = crea(QStringLiteral("lblRisultati"), 600, 9240, 9225);
    // once the day's matches are done the summary stays until the player closes it
    Chiudi = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\ok.gif"), this);
    Chiudi->setObjectName(QStringLiteral("Chiudi"));
    Chiudi->setGeometry(TwRect(4642, 8925, 2070, 540));
    Chiudi->hide();
    // Until concludi shows it the button cannot be clicked; a click closes the window, which
    // WA_DeleteOnClose then deletes.
    Collega(Chiudi, &Immagine::cliccato, this, &QWidget::close);
    CentraForm(this);
}

Wait::~Wait() {
    // concludi already stops the crowd, so only a window closed before concluding stops it here.
    if (!concluso()) FermaFolla();
}

void Wait::concludi() {
    FermaFolla();
    setObjectName(QStringLiteral("RiepilogoGara"));  // the progress port never finds it again
    for (const char* nome : {"Label1_Sim", "lblRisultati"})
        if (QLabel* l = campo(QLatin1String(nome))) l->hide();
    // The bar's frame, so bar and frame vanish together.
    Perc->parentWidget()->hide();
    // concluso reads this button's visibility, so from here on the window counts as concluded.
    Chiudi->show();
    show();
    raise();
    // above the screens the day opens after it, until closed
    if (parentWidget()) parentWidget()->installEventFilter(this);
}

// isVisibleTo holds even while the window itself is hidden.
bool Wait::concluso() const { return Chiudi->isVisibleTo(this); }

void Wait::closeEvent(QCloseEvent* e) {
    QWidget::closeEvent(e);
    // AttendiRiepilogoGara's loop ends on this signal.
    Q_EMIT chiuso();
}

bool Wait::filtra(QObject* o, QEvent* e) {
    // Whenever the parent gains a child, a raise is passed to Rinvia, keeping the summary above
    // what opens after it.
    if (o == parentWidget() && e->type() == QEvent::ChildAdded) Rinvia(0, this, [this] { raise(); });
    return QWidget::eventFilter(o, e);
}

QLabel* Wait::crea(const QString& nome, int l, int t, int w, const QString& testo, bool grassetto) {
    return etichetta(this, nome, l, t, w, testo, grassetto);
}

// Searches every descendant by name; a null result makes scrivi and riempi skip the label.
QLabel* Wait::campo(const QString& nome) const { return findChild<QLabel*>(nome); }

void Wait::avanzamento(int fatto, int totale, const QString& testo) {
    barra_ = larghezza(fatto, totale, 8800);
    Perc->resize(std::min(Tw(barra_), Perc->parentWidget()->width() - Tw(50)), Perc->height());
    if (!testo.isNull()) lblRisultati->setText(testo);
    // Progress on a hidden Wait brings it into view.
    if (!isVisible()) show();
}

void Wait::riempi(const RiepilogoGara& r) {
    auto scrivi = [this](const QString& nome, const QString& testo) {
        if (QLabel* l = campo(nome)) l->setText(testo);
    };
    // fine reads this through riepilogo(), so a filled window is concluded instead of closed.
    riepilogo_ = true;
    const CartaMvp& c = r.mvp;
    if (c.presente) {
        // With no photo path the picture stays as it was.
        if (!c.foto.isEmpty()) {
            PlayPic->impostaImmagine(c.foto);
            PlayPic->show();
        }
        MvpTeam->impostaImmagine(c.logo);
        scrivi(QStringLiteral("Label17"), c.altezza);
        scrivi(QStringLiteral("Label20"), c.peso);
        scrivi(QStringLiteral("lblNome"), c.nome);
        ForzaImg->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza100.GIF"));
        ForzaImg->resize(Tw(c.larghezzaForza), ForzaImg->height());
        ForzaImg->show();
        scrivi(QStringLiteral("lblPunti"), c.punti);
        scrivi(QStringLiteral("lblDue"), c.due);
        scrivi(QStringLiteral("lblTre"), c.tre);
        scrivi(QStringLiteral("lblLunetta"), c.tl);
        scrivi(QStringLiteral("lblRimbalzi"), c.rimbalzi);
        scrivi(QStringLiteral("lblAssist"), c.assistRecuperi);
        scrivi(QStringLiteral("lblRec"), c.valutazione);
        scrivi(QStringLiteral("lblSubiti"), c.subiti);
        scrivi(QStringLiteral("lblStop"), c.stoppate);
        scrivi(QStringLiteral("Eta"), c.eta);
        scrivi(QStringLiteral("Ruolo"), c.ruolo);
        // both flags side by side, or the nationality alone in the middle of the pair
        Flag[0]->impostaImmagine(c.bandiera);
        Flag[0]->show();
        if (!c.bandieraNascita.isEmpty()) {
            Flag[25]->impostaImmagine(c.bandieraNascita);
            Flag[25]->show();
        } else {
            // Without a birth flag the nationality moves to 3150, midway between the two flag
            // places at 3000 and 3300.
            Flag[0]->move(Tw(3150), Flag[0]->y());
        }
    }
    const LatoRiepilogo* lati[2] = {&r.casa, &r.ospiti};
    const char* quarti[] = {"Uno", "Due", "Tre", "Quattro"};
    for (int s = 0; s < 2; ++s) {
        const LatoRiepilogo& l = *lati[s];
        const QString pre = s == 0 ? QStringLiteral("Casa") : QStringLiteral("Fuori");
        for (int q = 0; q < 4; ++q) scrivi(pre + QLatin1String(quarti[q]), l.quarti[static_cast<size_t>(q)]);
    }
    Home->impostaImmagine(r.casa.logo);
    Away->impostaImmagine(r.ospiti.logo);
    CasaNome->setText(r.casa.nome);
    OspitiNome->setText(r.ospiti.nome);
    ptCasa->setText(r.casa.punti);
    ptOspiti->setText(r.ospiti.punti);
    auto lato = [&](const LatoRiepilogo& l, bool casa) {
        const QString o = casa ? QStringLiteral("Casa") : QStringLiteral("Ospiti");
        scrivi(QStringLiteral("Due") + o, l.due);
        scrivi(QStringLiteral("Tre") + o, l.tre);
        scrivi(QStringLiteral("TL") + o, l.tl);
        scrivi(QStringLiteral("lblDue") + o + QStringLiteral("Perc"), l.percDue);
        scrivi(QStringLiteral("lblTre") + o + QStringLiteral("Perc"), l.percTre);
        scrivi(QStringLiteral("lblTl") + o + QStringLiteral("Perc"), l.percTl);
        scrivi(QStringLiteral("Ri") + o, l.rimbalzi);
        // The away label was created as "AssistFuori", so the pattern used for the others does not
        // apply.
        scrivi(casa ? QStringLiteral("AssistCasa") : QStringLiteral("AssistFuori"), l.assist);
        scrivi(QStringLiteral("Palle") + o, l.palle);
        scrivi(QStringLiteral("Falli") + o, l.falli);
        scrivi(QStringLiteral("Stop") + o, l.stoppate);
        scrivi(QStringLiteral("Val") + o, l.valutazione);
    };
    lato(r.casa, true);
    lato(r.ospiti, false);
    const char* colonne[] = {"S2", "T2", "S3", "T3", "TLS", "TLT", "PT", "Min", "A", "RI", "PR", "PP", "ST", "F", "Fs", "VAL"};
    for (int i = 0; i < 12; ++i) {
        const RigaRiepilogo& riga = r.righe[static_cast<size_t>(i)];
        if (QLabel* nome = campo(QStringLiteral("Label1_%1").arg(i + 1))) TestoAccorciato(nome, riga.nome);
        Immagine* naz = Flag[static_cast<size_t>(i + 1)];
        Immagine* nascita = Flag[static_cast<size_t>(i + 13)];
        // the row's flags side by side from the left edge of their column,
        // as a column's texts stand, whether it has one or two
        if (!riga.vuota) {
            // Each shown flag takes 240 twips from the column's edge, so a row with only a birth
            // flag shows it at the edge; empty rows leave both hidden.
            int x = BandiereTabella;
            for (const auto& [f, figura] : {std::pair{naz, riga.bandiera}, std::pair{nascita, riga.bandieraNascita}}) {
                f->setVisible(!figura.isEmpty());
                if (figura.isEmpty()) continue;
                f->impostaImmagine(figura);
                f->move(Tw(x), f->y());
                x += 240;
            }
        }
        for (int c = 0; c < NumeroColonne; ++c) {
            QLabel* l = campo(QStringLiteral("%1_%2").arg(QLatin1String(colonne[c])).arg(i + 1));
            if (!l) continue;
            l->setText(riga.valori[static_cast<size_t>(c)]);
            const Evidenza e = riga.evidenza[static_cast<size_t>(c)];
            // Green is 00c000 and red is plain red; unmarked cells keep their style.
            if (e != Evidenza::Nessuna) StileTesto(l, true, e == Evidenza::Verde ? QColor(0x00, 0xc0, 0x00) : QColor(Qt::red));
        }
        for (int k = 0; k < 3; ++k)
            if (QLabel* barra = campo(QStringLiteral("Barra%1_%2").arg(k).arg(i + 1)))
                barra->setVisible(!riga.valori[static_cast<size_t>(2 * k)].isEmpty());
    }
}

void Wait::paintEvent(QPaintEvent*) { pannello(this, QColor(248, 248, 244)); }

// ---- the progress port -------------------------------------------------------

PortaProgressoGui& progressoGui() {
    // One port for the whole run.
    static PortaProgressoGui p;
    return p;
}
const AzzeraStato PortaProgressoGui::azzeramento_(
    "progressoGui", [] { progressoGui().ultima_.clear(); }, [] { progressoGui().ultima_ = QStringLiteral("Wait"); },
    [] {
        const auto campi = [](const PortaProgressoGui& p) {
            const auto& [ultima] = p;
            return std::tie(ultima);
        };
        const PortaProgressoGui nuova;
        return ConfrontaParti({"ultima"}, campi(progressoGui()), campi(nuova));
    });

// Only the desk's direct children are searched; with no desk there is no window. Creation first
// waits for any concluded summary.
QWidget* PortaProgressoGui::finestra(const QString& nome, bool crea) {
    QWidget* desk = RegistroSchermi::istanza().desk();
    if (!desk) return nullptr;
    if (auto* w = desk->findChild<QWidget*>(nome, Qt::FindDirectChildrenOnly)) return w;
    if (!crea) return nullptr;
    // new work of the day comes after the summary of the user's match
    AttendiRiepilogoGara();
    // "Wait" makes the large window and any other name the light one.
    QWidget* w = nome == QLatin1String("Wait") ? static_cast<QWidget*>(new Wait(desk)) : new AttesaLeggera(nome, desk);
    w->show();
    w->raise();
    return w;
}

void PortaProgressoGui::inizio(const QString& nome, const QString& testo) {
    QWidget* w = finestra(nome, true);
    if (!w) return;
    ultima_ = nome;
    // A screen that takes progress itself is told through RicevitoreProgresso.
    if (auto* r = dynamic_cast<RicevitoreProgresso*>(w)) r->inizioProgresso();
    // The light window restarts at zero; an empty text goes as null, so its previous line stays.
    if (auto* l = qobject_cast<AttesaLeggera*>(w)) l->avanzamento(0, 1, testo.isEmpty() ? QString() : testo);
    w->show();
    w->raise();
    // Paints and handles queued events, but user input is left for later, so no clicks land while
    // the work runs.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PortaProgressoGui::avanzamento(int fatto, int totale, const QString& testo) {
    // the window started last that is still open; WaitLight when there is none
    QWidget* w = ultima_.isEmpty() ? nullptr : finestra(ultima_, false);
    // If the last window is gone, an open Wait takes the progress; failing that a WaitLight is
    // created and remembered.
    if (!w) {
        if (QWidget* wait = finestra(QStringLiteral("Wait"), false)) w = wait;
        else w = finestra(ultima_ = QStringLiteral("WaitLight"), true);
    }
    if (auto* l = qobject_cast<AttesaLeggera*>(w)) l->avanzamento(fatto, totale, testo);
    else if (auto* g = qobject_cast<Wait*>(w)) g->avanzamento(fatto, totale, testo);
    else if (auto* r = dynamic_cast<RicevitoreProgresso*>(w)) r->avanzamentoProgresso(fatto, totale);
    // As in inizio, the bar repaints without user input being handled.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// A screen of its own is only told; a filled Wait is concluded and kept; any other window is
// renamed, hidden and closed. ultima_ is forgotten when it names this window.
void PortaProgressoGui::fine(const QString& nome) {
    if (QWidget* w = finestra(nome, false)) {
        if (auto* r = dynamic_cast<RicevitoreProgresso*>(w)) {
            r->fineProgresso();  // a screen of its own stays open
            if (ultima_ == nome) ultima_.clear();
            return;
        }
        if (auto* g = qobject_cast<Wait*>(w); g && g->riepilogo()) {
            g->concludi();
            if (ultima_ == nome) ultima_.clear();
            return;
        }
        w->setObjectName(QString());  // going away: never found again
        w->hide();
        w->close();
    }
    if (ultima_ == nome) ultima_.clear();
}

// Makes Wait the target of later progress, creating it when absent.
Wait* PortaProgressoGui::wait() {
    ultima_ = QStringLiteral("Wait");
    return qobject_cast<Wait*>(finestra(ultima_, true));
}

// Hidden while riempi writes every label, then shown raised.
void MostraRiepilogoGara(const Partita& p) {
    Wait* w = progressoGui().wait();
    if (!w) return;
    w->hide();
    w->riempi(CreaRiepilogo(p));
    w->show();
    w->raise();
}

// Picks a visible, concluded Wait not already waited on (the last found), disables every other
// enabled desk child and runs a local loop until it closes or is destroyed.
void AttendiRiepilogoGara() {
    QWidget* desk = RegistroSchermi::istanza().desk();
    if (!desk) return;
    QPointer<Wait> w;
    for (Wait* r : desk->findChildren<Wait*>(QString(), Qt::FindDirectChildrenOnly))
        if (r->isVisible() && r->concluso() && !r->inAttesa()) w = r;
    if (!w) return;
    // Nothing else on the desk answers until the summary is closed.
    std::vector<QPointer<QWidget>> spenti;
    for (QWidget* altro : desk->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (altro != w && altro->isEnabled()) {
            altro->setEnabled(false);
            spenti.emplace_back(altro);
        }
    // However the wait ends, the desk answers again; a summary still open
    // (the wait failed) is waited for again by what shows next.
    struct Fine {
        // References to locals declared before it, so its destructor re-enables the desk and
        // clears the flag on any exit, an exception included.
        const std::vector<QPointer<QWidget>>& spenti;
        const QPointer<Wait>& w;
        ~Fine() {
            for (const QPointer<QWidget>& altro : spenti)
                if (altro) altro->setEnabled(true);
            if (w) w->inAttesa_ = false;
        }
    } fine{spenti, w};
    QEventLoop ciclo;
    Collega(w, &Wait::chiuso, &ciclo, &QEventLoop::quit);
    Collega(w, &QObject::destroyed, &ciclo, &QEventLoop::quit);
    // Set only after both signals are connected; Fine clears it.
    w->inAttesa_ = true;
    w->raise();
    // A wait of the day's: an error out of a handler meanwhile fails the day.
    EseguiAttesa(ciclo);
}

}  // namespace corvana
