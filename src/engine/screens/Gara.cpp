/*
 * Runs one match on screen: a scoreboard with quarters, crowd and last scorer, two box scores, a
 * hover panel of player details, a paged commentary, tactical switches and match buttons. Timer1
 * ticks (started only in TV mode) or the Continua button call Continua. Continua checks the user's
 * five and lets avanzaTratto step the engine until it asks for a stop, possibly waiting for an
 * AzioneGara replay. occupato_ keeps ticks, clicks and swaps out while a stretch runs. Once fine_
 * is set, Continua and the window's close both end the screen. Switches are written back into
 * p_.Opzioni, and aggiorna is lent to the engine through AggiornaSchermo until the destructor.
 */
#include "engine/screens/Gara.h"

#include "core/Contesto.h"
#include "core/GaraUtente.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "engine/Partita.h"
#include "engine/screens/AzioneGara.h"
#include "frame/screens/Attesa.h"
#include "frame/screens/Musica.h"
#include "frame/screens/Schermi.h"
#include "matchday/AgganciGiornata.h"
#include "platform/base/Formato.h"
#include "platform/db/Database.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace corvana {

namespace {

// A hook, set by the wiring: not state, no reset.
std::function<void(const Partita&, const SceltaAnimazione&)>& riproduzione() {
    // A single function for the whole program. When it is set, avanzaTratto hands each replay to
    // it and goes straight on, without opening AzioneGara or waiting for it.
    static std::function<void(const Partita&, const SceltaAnimazione&)> f;
    return f;
}

// Sixteen captions in the order of Col below; cNumero is their count and the tables' column count.
const QStringList intestazioni{"", "Giocatore", "2p", "3p", "1p", "M", "Pt", "A", "Pr", "Pp", "R", "St", "F", "Fs", "Va", "En"};
enum Col { cStella, cNome, c2, c3, c1, cM, cPt, cA, cPr, cPp, cR, cSt, cF, cFs, cVa, cEn, cNumero };

// At least two digits, zero-padded: 5 gives "05", while 123 stays "123".
QString due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Whole numbers only: the engine's doubles are shown with no decimal places.
QString num(double v) { return QString::number(v, 'f', 0); }

bool dbAperto() { return ctx().DbSalvataggio != nullptr; }

// The clock text of a commentary row: minutes and seconds of the period's step.
QString tempoCronaca(int periodo, int passo) {
    // Each step is 15 seconds, four to a minute. Period 1, step 9: 2 minutes, total 9, seconds 15
    // × (9 − 8) = 15, giving "02:15". Period 2 adds 20 minutes and 80 steps, so step 9 gives
    // "22:15". From period 3, each overtime adds 5 minutes and 20 steps after 40:00: period 4,
    // step 0 gives "45:00".
    int minuti = 0, totale = 0;
    if (periodo < 3) {
        minuti = passo / 4 + (periodo == 2 ? 20 : 0);
        totale = 80 * (periodo - 1) + passo;
    } else {
        minuti = 40 + 5 * (periodo - 3) + passo / 4;
        totale = 160 + 20 * (periodo - 3) + passo;
    }
    return due(minuti) + QLatin1Char(':') + due(15 * (totale - 4 * minuti));
}

QTableWidgetItem* cella(QTableWidget* t, int r, int c) {
    // Cells are made on their first write with only the enabled flag, so the user can neither
    // select nor edit them.
    QTableWidgetItem* it = t->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        it->setFlags(Qt::ItemIsEnabled);
        t->setItem(r, c, it);
    }
    return it;
}

void scrivi(QTableWidget* t, int r, int c, const QString& s) {
    QTableWidgetItem* it = cella(t, r, c);
    // Unchanged text is not written again, so each refresh touches only the cells whose figures
    // moved.
    if (it->text() != s) it->setText(s);
}

// Row `r`'s energy bar at `energia` (0-100); none in a row without a player.
// The bar is painted again at every change: its own repaint waits for a
// change wider than one of its chunks, and a bar would go on showing the
// energy of minutes before.
void mostraEnergia(QTableWidget* t, int r, std::optional<int> energia) {
    auto* bar = qobject_cast<QProgressBar*>(t->cellWidget(r, cEn));
    if (!energia) {
        if (!bar) return;
        bar->hide();
        // A row that lost its player drops its bar; a player arriving later gets a fresh one from
        // the branch below.
        t->removeCellWidget(r, cEn);
        return;
    }
    if (!bar) {
        bar = new QProgressBar(t);
        bar->setRange(0, 100);
        bar->setTextVisible(false);
        bar->setMaximumHeight(10);
        bar->setValue(*energia);
        t->setCellWidget(r, cEn, bar);
        return;
    }
    // Same value as shown: nothing to repaint.
    if (bar->value() == *energia) return;
    bar->setValue(*energia);
    bar->update();
}

}  // namespace

// The engine's hook points at this screen's aggiorna. Clearing it leaves no call into a destroyed
// screen.
Gara::~Gara() { p_.AggiornaSchermo = nullptr; }

// An empty function brings back the AzioneGara dialog path.
void Gara::impostaRiproduzione(std::function<void(const Partita&, const SceltaAnimazione&)> f) { riproduzione() = std::move(f); }

Gara::Gara(Partita& p, QWidget* parent) : ConBordo<QDialog>(parent), p_(p) {
    setObjectName(QStringLiteral("Gara"));
    // A match without its own title is headed "home - away".
    setWindowTitle(p.TitoloPartita.isEmpty() ? p.NomeSquadraCasa + QStringLiteral(" - ") + p.NomeSquadraOspiti : p.TitoloPartita);
    costruisci();
    // The final score is on the screen before the match's closing opens anything over it.
    p_.AggiornaSchermo = [this] { aggiorna(); };
    // The jerseys of the scorer panel.
    if (dbAperto()) {
        try {
            // l 0 reads the home jersey and l 1 the away one. A database error leaves any jersey
            // not yet read as it was, and the screen goes on.
            for (int l = 0; l < 2; ++l) maglie_[static_cast<size_t>(l)] = LeggiMagliaSquadra(l == 0 ? p.IdCasa : p.IdOspiti).toString();
        } catch (const ErroreDb& e) {
            ProseguiSenzaLettura(e);
        }
    }
    // The switches as the engine took them from the tactics row.
    ChkTrePunti->impostaTag(p_.Opzioni.TrePunti ? QStringLiteral("1") : QStringLiteral("0"));
    for (Immagine* c : {ChkTrePunti, chkControPiede, chkIsolamento, chkPickRoll, chkPressing, chkSistematico}) ImpostaCheck(c, false, true);
    chkLive->impostaTag(p_.Opzioni.LiveMatch ? QStringLiteral("1") : QStringLiteral("0"));
    chkAction->impostaTag(p_.Opzioni.LiveAction ? QStringLiteral("1") : QStringLiteral("0"));
    // This must come after the two live switches get their tags, because VerificaOption ends in
    // aggiornaSwitch. aggiornaSwitch writes every switch, LiveMatch and LiveAction included, back
    // into p_.Opzioni. A Difesa outside 1-4 leaves all four defences off and writes nothing.
    if (p_.Opzioni.Difesa >= 1 && p_.Opzioni.Difesa <= 4) VerificaOption(p_.Opzioni.Difesa);
    ImpostaCheck(chkLive, false, false);
    ImpostaCheck(chkAction, false, false);
    chkLive->hide();
    lblLive->hide();
    chkAction->hide();
    lblAction->hide();
    cmdCambiaLive->hide();
    cmdRadio->hide();
    const int terminale = p_.LatoUtente() == 0 ? p_.TerminaleCasa : p_.TerminaleOspiti;
    // The user's leader is the engine's terminal value for his side when it lies in 1-5, otherwise
    // 1. Continua writes it back before each stretch.
    leader_ = terminale >= 1 && terminale <= 5 ? terminale : 1;

    Timer1 = new QTimer(this);
    // Clock speed: level 3 ticks every 350 ms, level 2 every 700 ms, any other level every 1000
    // ms.
    Timer1->setInterval(p_.Opzioni.LivelloVelocita == 3 ? 350 : p_.Opzioni.LivelloVelocita == 2 ? 700 : 1000);
    // The clock plays the match (its final whistle writes it): what fails
    // ends here, failing the day that waits for the match.
    Collega(Timer1, &QTimer::timeout, this, &Gara::Tick);
    TimerDett = new QTimer(this);
    // Hover delay before the detail panel. The timer is not single-shot, so the panel is refreshed
    // every 600 ms until Spegni stops it.
    TimerDett->setInterval(600);
    Collega(TimerDett, &QTimer::timeout, this, &Gara::mostraDettaglio);
    // VelocitaPartita 99 plays by itself from the start. Otherwise the user advances with the
    // Continua button and the pause button stays hidden.
    if (modoTV()) {
        SSCommand10->hide();
        cmdStop->show();
        avviaOrologio();
    } else {
        cmdStop->hide();
    }
    aggiorna();
    CentraForm(this);  // below the frame's top bar
}

void Gara::costruisci() {
    resize(1270, 760);  // the two box scores side by side, without scrolling
    auto* v = new QVBoxLayout(this);
    // Scoreboard.
    auto* tab = new QGridLayout;
    Label3 = new QLabel(p_.NomeSquadraCasa, this);
    Label4 = new QLabel(p_.NomeSquadraOspiti, this);
    Label7 = new QLabel(QStringLiteral("0"), this);
    Label8 = new QLabel(QStringLiteral("0"), this);
    lblTempo = new QLabel(QStringLiteral("00:00"), this);
    TimeQrt = new Immagine(this);
    // Dig_Q0 shows until aggiorna shows the engine's quarter.
    TimeQrt->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Dig_Q0.gif"));
    TimeQrt->setFixedSize(60, 14);  // picture controls keep their picture's shape
    QFont grande = font();
    grande.setPointSize(grande.pointSize() + 8);
    grande.setBold(true);
    for (QLabel* l : {Label7, Label8, lblTempo}) l->setFont(grande);
    // The clock one caption, minutes, colon and seconds as its font spaces
    // them (its figures all of one width, the colon midway between them), at
    // the left of its column: the room the column has over goes after the
    // quarter's lights, never inside the time.
    auto* orologio = new QHBoxLayout;
    orologio->addWidget(lblTempo);
    orologio->addWidget(TimeQrt);
    tab->addWidget(Label3, 0, 0);
    tab->addWidget(Label7, 0, 1);
    tab->addWidget(Label4, 1, 0);
    tab->addWidget(Label8, 1, 1);
    tab->addLayout(orologio, 0, 2, 2, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // Four quarter columns plus a fifth for all the overtimes together, hidden until aggiorna sees
    // period 3 or later.
    const QStringList quarti{"1°", "2°", "3°", "4°", "Suppl."};
    std::array<QLabel*, 5> titoliQuarti{};
    for (int q = 0; q < 5; ++q) {
        auto* titolo = new QLabel(quarti[q], this);
        titoliQuarti[static_cast<size_t>(q)] = titolo;
        if (q == 4) {
            // aggiorna finds this caption by this object name.
            titolo->setObjectName(QStringLiteral("TitoloSupplementari"));
            titolo->hide();
        }
        tab->addWidget(titolo, 2, 3 + q);
        Casa[static_cast<size_t>(q)] = new QLabel(this);
        Fuori[static_cast<size_t>(q)] = new QLabel(this);
        tab->addWidget(Casa[static_cast<size_t>(q)], 0, 3 + q);
        tab->addWidget(Fuori[static_cast<size_t>(q)], 1, 3 + q);
    }
    // The overtime figures start hidden, like their caption.
    Casa[4]->hide();
    Fuori[4]->hide();
    // The crowd and the takings of the user's match, worked out at its set-up.
    const IncassiPartita& incassi = garaUtente().Incassi;
    // Without figures from the set-up, both labels show "n.d.".
    Label12 = new QLabel(incassi.Calcolati ? FormatoNumero(static_cast<double>(incassi.Presenze)) : QStringLiteral("n.d."), this);
    Label18 = new QLabel(incassi.TestoIncasso.isEmpty() ? QStringLiteral("n.d.") : incassi.TestoIncasso, this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label18->setObjectName(QStringLiteral("Label18"));
    tab->addWidget(new QLabel(QStringLiteral("Spettatori"), this), 0, 8);
    tab->addWidget(Label12, 0, 9);
    tab->addWidget(new QLabel(QStringLiteral("Incasso"), this), 1, 8);
    tab->addWidget(Label18, 1, 9);
    // Scorer panel.
    Realizzato = new QFrame(this);
    Realizzato->setFrameShape(QFrame::StyledPanel);
    auto* rl = new QHBoxLayout(Realizzato);
    JerseyLato = new Immagine(Realizzato);
    JerseyLato->setFixedSize(32, 32);
    Nominativo = new QLabel(Realizzato);
    Punti = new QLabel(Realizzato);
    rl->addWidget(JerseyLato);
    rl->addWidget(Nominativo);
    rl->addWidget(Punti);
    tab->addWidget(Realizzato, 0, 10, 2, 1);  // beside the crowd and the takings, never over them
    Realizzato->hide();
    // Every figure of the scoreboard as wide as its widest value, and the
    // scorer's panel keeping its place while hidden: a score that reaches two
    // or three digits, or the panel coming and going, moves nothing; the
    // clubs' names take the room left.
    const auto largo = [](QLabel* l, const char* campione) {
        // Fixed to the sample's width plus 8 pixels, so that "888" fits any three-digit score.
        l->setFixedWidth(l->fontMetrics().horizontalAdvance(QLatin1String(campione)) + 8);
        l->setAlignment(Qt::AlignCenter);
    };
    for (QLabel* l : {Label7, Label8}) largo(l, "888");
    largo(lblTempo, "88:88");
    for (size_t q = 0; q < Casa.size(); ++q) {
        largo(Casa[q], "888");
        largo(Fuori[q], "888");
        largo(titoliQuarti[q], "Suppl.");
    }
    largo(Label12, "888.888");
    largo(Label18, "8.888.888");
    // Tw takes twips. The scorer's name gets a fixed width, so a long name does not widen the
    // panel.
    Nominativo->setFixedWidth(Tw(3000));
    largo(Punti, "+8");
    QSizePolicy tieni = Realizzato->sizePolicy();
    tieni.setRetainSizeWhenHidden(true);
    Realizzato->setSizePolicy(tieni);
    v->addLayout(tab);

    // Box scores, home on the left, away on the right.
    auto* box = new QHBoxLayout;
    for (int l = 0; l < 2; ++l) {
        // Fourteen rows: 0-11 are the side's twelve slots, 12 the team totals, 13 the shooting
        // percentages.
        auto* t = new QTableWidget(14, cNumero, this);
        t->setObjectName(l == 0 ? QStringLiteral("TabellinoCasa") : QStringLiteral("TabellinoOspiti"));
        t->setHorizontalHeaderLabels(intestazioni);
        t->verticalHeader()->hide();
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setMouseTracking(true);
        t->viewport()->installEventFilter(this);
        t->horizontalHeader()->setMinimumSectionSize(18);
        for (int c = 0; c < cNumero; ++c)
            // the base's longest surname and first name whole, a three-figure team total of points and rating
            t->setColumnWidth(c, c == cNome ? 166 : c == cEn ? 34 : c == cStella ? 16 : c <= c1 ? 42 : c == cVa || c == cPt ? 30 : 26);
        for (int r = 0; r < 14; ++r) t->setRowHeight(r, 20);
        scrivi(t, 12, cNome, QStringLiteral("Totali di squadra"));
        const int lato = l;
        Collega(t, &QTableWidget::cellClicked, this, [this, lato](int r, int c) {
            // Rows 12 and 13 are team rows, so clicks there do nothing. The star column picks the
            // leader and the name column picks players to swap.
            if (r >= 12) return;
            if (c == cStella) SFive(slotDaCella(lato, r));
            else if (c == cNome) CliccaNome(slotDaCella(lato, r));
        });
        Collega(t, &QTableWidget::cellEntered, this, [this, lato](int r, int c) {
            // Moving over a name schedules its detail panel; any other cell hides the panel.
            if (r < 12 && c == cNome) Movimento(slotDaCella(lato, r));
            else Spegni();
        });
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        Collega(t, &QWidget::customContextMenuRequested, this, [this, t, lato](const QPoint& pos) {
            const QModelIndex i = t->indexAt(pos);
            // A right-click on a player's name opens his card page.
            if (i.isValid() && i.row() < 12 && i.column() == cNome) ApriScheda(slotDaCella(lato, i.row()));
        });
        Tabellino[static_cast<size_t>(l)] = t;
        box->addWidget(t);
    }
    v->addLayout(box, 1);

    // Player detail panel: flags and name, role, age, height, weight, the
    // strength as a figure and a bar, the specialities as pictures.
    PiccDett = new QFrame(this);
    PiccDett->setObjectName(QStringLiteral("PiccDett"));
    PiccDett->setFrameShape(QFrame::Box);
    PiccDett->setAutoFillBackground(true);
    auto* dl = new QGridLayout(PiccDett);
    dl->setHorizontalSpacing(6);
    dl->setVerticalSpacing(2);
    auto* testa = new QHBoxLayout;
    for (Immagine*& f : FlagDett) {
        f = new Immagine(PiccDett);
        f->setFixedSize(16, 16);
        testa->addWidget(f);
    }
    lblNome = new QLabel(PiccDett);
    testa->addWidget(lblNome, 1);
    dl->addLayout(testa, 0, 0, 1, 4);
    const auto campo = [&](const char* didascalia, int r, int c) {
        dl->addWidget(new QLabel(QString::fromUtf8(didascalia), PiccDett), r, c);
        auto* l = new QLabel(PiccDett);
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));
        dl->addWidget(l, r, c + 1);
        return l;
    };
    Ruolo = campo("Ruolo", 1, 0);
    Eta = campo("Età", 1, 2);
    Altezza = campo("Altezza", 2, 0);
    Peso = campo("Peso", 2, 2);
    Forza = campo("Forza", 3, 0);
    // ForzaImg's width is set per player in mostraDettaglio; only its height stays fixed.
    ForzaImg = new Immagine(PiccDett);
    BarraTagliata(ForzaImg);
    ForzaImg->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza100.gif"));
    ForzaImg->setFixedHeight(13);
    dl->addWidget(ForzaImg, 3, 2, 1, 2, Qt::AlignLeft);
    auto* spec = new QHBoxLayout;
    for (Immagine*& sp : Specialista) {
        sp = new Immagine(PiccDett);
        sp->setFixedSize(15, 16);
        spec->addWidget(sp);
    }
    spec->addStretch(1);
    dl->addLayout(spec, 4, 0, 1, 4);
    PiccDett->hide();

    // Commentary, switches and the match buttons.
    auto* basso = new QHBoxLayout;
    auto* cr = new QGridLayout;
    // Seven lines a page; the paging steps below also move by seven.
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        CronacaTempo[k] = new QLabel(this);
        CronacaIco[k] = new Immagine(this);
        CronacaIco[k]->setFixedSize(15, 16);
        CronacaIco[k]->setScaledContents(true);
        // The icon keeps its place when hidden, so empty lines keep the text column where it is.
        QSizePolicy tieniIcona = CronacaIco[k]->sizePolicy();
        tieniIcona.setRetainSizeWhenHidden(true);
        CronacaIco[k]->setSizePolicy(tieniIcona);
        Cronaca[k] = new QLabel(this);
        CronacaPt[k] = new QLabel(this);
        // each line as tall as its text, the time and the score as wide as
        // their widest: the lines never move as they fill
        for (QLabel* l : {CronacaTempo[k], Cronaca[k], CronacaPt[k]}) l->setFixedHeight(std::max(16, l->fontMetrics().height()));
        CronacaTempo[k]->setFixedWidth(CronacaTempo[k]->fontMetrics().horizontalAdvance(QStringLiteral("88:88")) + 6);
        // "188-188" serves as the widest score a line shows.
        CronacaPt[k]->setFixedWidth(CronacaPt[k]->fontMetrics().horizontalAdvance(QStringLiteral("188-188")) + 6);
        cr->addWidget(CronacaTempo[k], i, 0);
        cr->addWidget(CronacaIco[k], i, 1);
        cr->addWidget(Cronaca[k], i, 2);
        cr->addWidget(CronacaPt[k], i, 3);
    }
    cr->setColumnStretch(2, 1);
    // Up is hidden while the newest page shows; Su and aggiorna hide it again on reaching the top.
    Up = new Immagine(this);
    Up->setText(QStringLiteral("▲"));
    Down = new Immagine(this);
    Down->setText(QStringLiteral("▼"));
    cr->addWidget(Up, 0, 4);
    cr->addWidget(Down, 6, 4);
    Up->hide();
    Collega(Up, &Immagine::cliccato, this, &Gara::Su);
    Collega(Down, &Immagine::cliccato, this, &Gara::Giu);
    // RotellaPerFrecce passes a count of pages, which ScorriCronaca turns into seven lines each.
    const auto pagine = [this](int n) { ScorriCronaca(n); };
    RotellaPerFrecce(Up, Down, this, cr, pagine, Pressione::Pagina);
    basso->addLayout(cr, 3);

    auto* tt = new QGridLayout;
    tt->addWidget(new QLabel(QStringLiteral("<b>Tattica Offensiva</b>"), this), 0, 0, 1, 2);
    tt->addWidget(new QLabel(QStringLiteral("<b>Tattica Difensiva</b>"), this), 0, 2, 1, 2);
    // didascalia is both the caption's slot in Label15 and the key that CliccaDidascalia maps back
    // to a switch. Slots 2 and 5 hold the first and fourth defence captions, which map to no
    // switch, so clicking them does nothing.
    const auto sw = [&](Immagine*& c, int didascalia, const char* testo, int r, int col) {
        c = new Immagine(this);
        c->setFixedSize(16, 16);
        c->impostaTag(QStringLiteral("0"));
        Immagine* cap = new Immagine(this);
        cap->setText(QString::fromUtf8(testo));
        Label15[static_cast<size_t>(didascalia)] = cap;
        tt->addWidget(c, r, col);
        tt->addWidget(cap, r, col + 1);
        Collega(c, &Immagine::cliccato, this, [this, c] { CliccaSwitch(c); });
        Collega(cap, &Immagine::cliccato, this, [this, didascalia] { CliccaDidascalia(didascalia); });
    };
    sw(ChkTrePunti, 0, "Forza tiro da 3", 1, 0);
    sw(chkControPiede, 1, "Contropiede", 2, 0);
    sw(chkIsolamento, 6, "Isolamento", 3, 0);
    sw(chkPickRoll, 7, "Pick and Roll", 4, 0);
    sw(chkPressing, 3, "Pressing", 1, 2);
    sw(chkSistematico, 4, "Fallo Sistematico", 2, 2);
    // Defences use the tags "True" and "False", while switches use "1" and "0"; aggiornaSwitch
    // reads each kind its own way.
    const char* difese[4] = {"Difesa a Uomo", "Difesa a Zona 3-2", "Difesa a Zona 2-3", "Box-and-one"};
    for (int n = 1; n <= 4; ++n) {
        Immagine* o = new Immagine(this);
        o->setFixedSize(16, 16);
        o->impostaTag(QStringLiteral("False"));
        ImpostaOpzione(o, false, true);
        Option[static_cast<size_t>(n - 1)] = o;
        auto* cap = new Immagine(this);
        cap->setText(QString::fromUtf8(difese[n - 1]));
        if (n == 1) Label15[2] = cap;
        if (n == 4) Label15[5] = cap;
        tt->addWidget(o, 2 + n, 2);
        tt->addWidget(cap, 2 + n, 3);
        Collega(o, &Immagine::cliccato, this, [this, n] { VerificaOption(n); });
    }
    // The live switches stay hidden until Valorizza_MVP or PassaAlLive shows them.
    chkLive = new Immagine(this);
    lblLive = new QLabel(QStringLiteral("Live Match"), this);
    chkAction = new Immagine(this);
    chkLive->setFixedSize(16, 16);
    chkAction->setFixedSize(16, 16);
    lblAction = new QLabel(QStringLiteral("Live Action"), this);
    tt->addWidget(chkLive, 5, 0);
    tt->addWidget(lblLive, 5, 1);
    tt->addWidget(chkAction, 6, 0);
    tt->addWidget(lblAction, 6, 1);
    Collega(chkLive, &Immagine::cliccato, this, [this] { CliccaSwitch(chkLive); });
    Collega(chkAction, &Immagine::cliccato, this, [this] { CliccaSwitch(chkAction); });
    basso->addLayout(tt, 2);

    auto* cmd = new QVBoxLayout;
    cmdStop = new Immagine(this);
    cmdStop->setFixedSize(32, 32);
    cmdStop->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Gara_Rosso.gif"));
    cmdStop->setToolTip(QStringLiteral("Pausa / Riprendi (Ctrl+Invio)"));
    Collega(cmdStop, &Immagine::cliccato, this, &Gara::Pausa);
    // Continua: hidden in TV mode while the clock runs, shown again when the match ends or the
    // user passes to live.
    SSCommand10 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\continua_big.gif"), this);
    SSCommand10->setFixedSize(48, 48);
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &Gara::Continua);
    cmdCambiaLive = new Immagine(this);
    cmdCambiaLive->setText(QStringLiteral("Passa al Live Match!"));
    // The offer comes and goes at 37:15; its place is kept meanwhile, so the
    // pause button under it never moves from where the player clicks it.
    cmdCambiaLive->setFixedWidth(std::max(Tw(2535), cmdCambiaLive->sizeHint().width()));
    QSizePolicy tieniPosto = cmdCambiaLive->sizePolicy();
    tieniPosto.setRetainSizeWhenHidden(true);
    cmdCambiaLive->setSizePolicy(tieniPosto);
    Collega(cmdCambiaLive, &Immagine::cliccato, this, &Gara::PassaAlLive);
    cmdRadio = new Immagine(this);
    cmdRadio->setFixedSize(32, 32);
    cmdRadio->impostaImmagine(QStringLiteral("Graphics\\Button\\prep_radio.gif"));
    cmdRadio->setToolTip(QStringLiteral("Risultati parziali"));
    // The page heads itself with the competition's name: what it cannot read it tells itself.
    Collega(cmdRadio, &Immagine::cliccato, this, [this] {
        // The radio page opens with caller "D", the user's series and the engine's radio period.
        ApriSchermo(QStringLiteral("Programma"), {{QStringLiteral("chiamante"), QStringLiteral("D")},
                                                  {QStringLiteral("serie"), garaUtente().SerieRadio},
                                                  {QStringLiteral("periodo"), p_.PeriodoRadio}});
    });
    cmd->addWidget(cmdCambiaLive);
    cmd->addWidget(cmdRadio, 0, Qt::AlignHCenter);
    cmd->addStretch(1);
    cmd->addWidget(cmdStop, 0, Qt::AlignHCenter);
    cmd->addWidget(SSCommand10, 0, Qt::AlignHCenter);
    basso->addLayout(cmd);
    v->addLayout(basso);
}

// 99 is the TV speed. PassaAlLive sets 10, which ends TV mode.
bool Gara::modoTV() const { return p_.Opzioni.VelocitaPartita == 99; }
bool Gara::orologioInCorso() const { return Timer1 && Timer1->isActive(); }
bool Gara::terminata() const { return fine_; }

void Gara::avviaOrologio() {
    // PartitaInCorso follows the clock. The button's picture is red while the clock runs and green
    // while it is stopped.
    Timer1->start();
    p_.PartitaInCorso = true;
    cmdStop->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Gara_Rosso.gif"));
}

void Gara::fermaOrologio() {
    Timer1->stop();
    p_.PartitaInCorso = false;
    cmdStop->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Gara_Verde.gif"));
}

void Gara::Pausa() {
    // Any press withdraws the live offer, even after the match has ended.
    cmdCambiaLive->hide();
    if (fine_) return;
    // Resuming is possible only in TV mode; outside it the clock never runs and Continua does the
    // stepping.
    if (Timer1->isActive()) fermaOrologio();
    else if (modoTV()) avviaOrologio();
}

void Gara::keyPressEvent(QKeyEvent* e) {
    // Ctrl+Enter pauses and resumes the clock; no other key acts.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && (e->modifiers() & Qt::ControlModifier)) {
        Pausa();
        return;
    }
    // Every other key is swallowed here, so Escape or Enter never reach QDialog's own handling and
    // cannot close the screen.
    e->accept();
}

void Gara::reject() {
    // Before the final whistle, closing the window does nothing; after it, the screen closes as
    // accepted.
    if (fine_) accept();
}

void Gara::Tick() {
    // A stretch is still running, or waiting for a replay to close, so this tick is skipped.
    if (occupato_) return;
    if (fine_) {
        fermaOrologio();
        return;
    }
    // Automatic pauses come at 10:00, 20:00, 30:00 and 37:15; the last one also offers the live
    // match. pausaAutomatica_ lets the first tick after the user resumes pass the same moment
    // without pausing again.
    if (modoTV() && !pausaAutomatica_) {
        const int m = p_.Minuti(), s = p_.Secondi();
        if (s == 0 && (m == 10 || m == 20 || m == 30)) {
            pausaAutomatica_ = true;
            Pausa();
            return;
        }
        if (m == 37 && s == 15) {
            pausaAutomatica_ = true;
            Pausa();
            cmdCambiaLive->show();
            return;
        }
    }
    // Cleared so that the next stop moment pauses again.
    pausaAutomatica_ = false;
    Continua();
}

bool Gara::controlloInCampo() {
    const int lato = p_.LatoUtente();
    // Only the user's five on court are checked, slots side+1 to side+5: with side 12 these are
    // 13-17.
    for (int k = 1; k <= 5; ++k) {
        const int s = lato + k;
        if (!p_.Occupato(s)) continue;
        const RigaGara& r = p_.Riga(s);
        QString testo, tipo;
        if (r.F >= 5) {
            testo = r.NomeGiocatore + QStringLiteral(" ha 5 falli!");
            tipo = QStringLiteral("Falli");
        } else if (r.InfortunatoInGara == 1) {
            testo = r.NomeGiocatore + QStringLiteral(" ha subito un infortunio!");
            tipo = QStringLiteral("Info");
        } else {
            continue;
        }
        // The clock stops before the box shows, so that no tick can ask again.
        if (modoTV()) fermaOrologio();
        // The first player with five fouls or an injury stops the stretch, and the user must
        // replace him before Continua steps on.
        MostraMessaggio(testo, tipo, QStringLiteral("Sostituzione!"));
        return false;
    }
    return true;
}

void Gara::Continua() {
    if (occupato_) return;
    if (fine_) {
        accept();
        return;
    }
    // Set before anything else runs; fineTratto clears it, or the failed check just below does.
    occupato_ = true;
    cmdRadio->hide();
    Spegni();
    if (!controlloInCampo()) {
        occupato_ = false;
        return;
    }
    (p_.LatoUtente() == 0 ? p_.TerminaleCasa : p_.TerminaleOspiti) = leader_;
    // The leader chosen in the table reaches the engine just before it plays.
    avanzaTratto();
}

// One stretch: the steps up to the engine's next stop. A replay of the
// closing minutes is shown without a loop of its own: the stretch goes on
// when the replay screen closes, and nothing else runs meanwhile.
void Gara::avanzaTratto() {
    // A finished match takes no step, and fineTratto then refreshes and closes the match.
    bool avanti = !p_.Finita();
    while (avanti) {
        {
            // Held only across Passo; ScegliAnimazione's draws come after it is released.
            const LavoroDelGioco passo;  // the engine's step draws the game's own
            avanti = p_.Passo();
        }
        // A replay needs the engine's request and both Live Match and Live Action switched on.
        if (p_.AnimazioneRichiesta() && chkLive->tag() == QLatin1String("1") && chkAction->tag() == QLatin1String("1")) {
            const SceltaAnimazione s = ScegliAnimazione(p_.CodiceAzione, p_.TestoAzione, p_.SquadraInAttacco, p_.CambioPossesso);
            if (s.valida) {
                // The hook runs in place, and the loop goes on with the next step.
                if (riproduzione()) {
                    riproduzione()(p_, s);
                } else {
                    // Deleted on close and opened without blocking, so this method returns and the
                    // finished handler picks the stretch up again.
                    auto* a = new AzioneGara(p_, s, this);
                    a->setAttribute(Qt::WA_DeleteOnClose);
                    // Decided now, while the engine's state is that of this step. On close, the
                    // stretch ends if the engine asked for a stop or has no more steps; otherwise
                    // stepping resumes.
                    const bool sosta = p_.SostaRichiesta() || !avanti;
                    Collega(a, &QDialog::finished, this, [this, sosta] {
                        if (sosta) fineTratto();
                        else avanzaTratto();
                    });
                    a->open();
                    // occupato_ stays set while the dialog is open, so ticks, Continua and swaps
                    // wait for it.
                    return;
                }
            }
        }
        // On a stop request the stretch ends here until the next tick or click.
        if (p_.SostaRichiesta()) break;
    }
    fineTratto();
}

void Gara::fineTratto() {
    aggiorna();
    // In radio mode, the radio button appears from period 3 on at whole ten minutes, such as
    // 30:00; Continua hides it again.
    if (p_.Finita()) fineGara();
    else if (p_.Opzioni.ModoRadio && p_.PeriodoRadio >= 3 && p_.Secondi() == 0 && p_.Minuti() % 10 == 0) cmdRadio->show();
    // Cleared last, so nothing starts a stretch while this one closes.
    occupato_ = false;
}

void Gara::fineGara() {
    // Set first. From here Tick stops the clock, Pausa and PassaAlLive do nothing, and Continua or
    // closing the window end the screen.
    fine_ = true;
    fermaOrologio();
    cmdStop->hide();
    cmdCambiaLive->hide();
    SSCommand10->show();
    Valorizza_MVP();
}

void Gara::PassaAlLive() {
    // Switches from TV mode to step mode: the clock stops for good, Continua steps by hand, Live
    // Match is on and Live Action off.
    if (fine_) return;
    cmdCambiaLive->hide();
    cmdCambiaLive->setToolTip(QStringLiteral("Passa alla modalità Step-by-Step"));
    fermaOrologio();
    cmdStop->hide();
    SSCommand10->show();
    chkLive->impostaTag(QStringLiteral("1"));
    ImpostaCheck(chkLive, false, false);
    chkAction->impostaTag(QStringLiteral("0"));
    ImpostaCheck(chkAction, false, false);
    for (QWidget* w : {static_cast<QWidget*>(chkLive), static_cast<QWidget*>(lblLive), static_cast<QWidget*>(chkAction),
                       static_cast<QWidget*>(lblAction)})
        w->show();
    p_.Opzioni.LiveMatch = true;
    p_.Opzioni.LiveAction = false;
    p_.Opzioni.ModalitaStep = true;
    // Not 99, so modoTV is false from here on.
    p_.Opzioni.VelocitaPartita = 10;
}

void Gara::Valorizza_MVP() {
    const int m = p_.Minuti();
    const double v = p_.Opzioni.VelocitaPartita;
    // Outside TV mode, the live switch shows from minute 35, or already from minute 30 at speed
    // 40. Example: at 31:00 speed 40 shows it and speed 10 does not. Live Action shows only in
    // step mode.
    if ((v != 99 && m >= 35) || (v == 40 && m >= 30)) {
        chkLive->show();
        lblLive->show();
        if (p_.Opzioni.ModalitaStep) {
            chkAction->show();
            lblAction->show();
        }
    }
}

void Gara::CliccaSwitch(Immagine* c) {
    // The two live switches are drawn with stileV false, as in the constructor; every other switch
    // with true.
    const bool stileV = c != chkLive && c != chkAction;
    ImpostaCheck(c, true, stileV);
    aggiornaSwitch();
}

void Gara::CliccaDidascalia(int i) {
    // Caption slots 2 and 5 belong to defence captions and have no switch here.
    Immagine* mappa[8] = {ChkTrePunti, chkControPiede, nullptr, chkPressing, chkSistematico, nullptr, chkIsolamento, chkPickRoll};
    if (i >= 0 && i < 8 && mappa[i]) CliccaSwitch(mappa[i]);
}

void Gara::VerificaOption(int n) {
    // Only the chosen defence becomes "True"; any n outside 1-4 turns all four off.
    for (int k = 1; k <= 4; ++k) {
        Option[static_cast<size_t>(k - 1)]->impostaTag(k == n ? QStringLiteral("True") : QStringLiteral("False"));
        ImpostaOpzione(Option[static_cast<size_t>(k - 1)], false, true);
    }
    aggiornaSwitch();
}

// The switches reach the engine's options, read at its next possession.
void Gara::aggiornaSwitch() {
    // Switch tags are read as numbers: "1" is on, "0" or any other text off.
    const auto on = [](Immagine* c) { return c->tag().toInt() == 1; };
    OpzioniGara& o = p_.Opzioni;
    o.TrePunti = on(ChkTrePunti);
    o.Contropiede = on(chkControPiede);
    o.Isolamento = on(chkIsolamento);
    o.PickRoll = on(chkPickRoll);
    o.Pressing = on(chkPressing);
    o.Sistematico = on(chkSistematico);
    // 0 when no defence is chosen, otherwise the number of the one tagged "True".
    o.Difesa = 0;
    for (int k = 1; k <= 4; ++k)
        if (Option[static_cast<size_t>(k - 1)]->tag() == QLatin1String("True")) o.Difesa = k;
    o.LiveMatch = on(chkLive);
    o.LiveAction = on(chkAction);
}

void Gara::CliccaNome(int slot) {
    const int lato = p_.LatoUtente();
    // Only the user's own occupied rows, and never while a stretch runs. With side 0 these are
    // slots 1-12.
    if (slot <= lato || slot > lato + 12 || !p_.Occupato(slot) || occupato_) return;
    // The first click marks a player and a second click on him unmarks him. A click on another
    // player swaps the two in the engine and clears both marks. Example: 3 then 8 swaps slots 3
    // and 8.
    if (CntUno == slot) {
        CntUno = 0;
    } else if (CntUno == 0) {
        CntUno = slot;
    } else {
        CntDue = slot;
        scambia(CntUno, CntDue);
        CntUno = CntDue = 0;
    }
    aggiorna();
}

void Gara::scambia(int a, int b) { p_.Scambia(a, b); }

void Gara::SFive(int slot) {
    const int lato = p_.LatoUtente();
    // Only the user's first five. Example: with side 12, slot 14 makes player 2 the leader.
    if (slot <= lato || slot > lato + 5) return;
    leader_ = slot - lato;
    aggiorna();
}

void Gara::ApriScheda(int slot) {
    // Empty rows and players without an id open nothing, and the page opens only when it is
    // available.
    if (!p_.Occupato(slot) || p_.Riga(slot).Id == 0) return;
    if (SchermoDisponibile(QStringLiteral("DatiGioc"))) ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), p_.Riga(slot).Id}});
}

void Gara::Movimento(int slot) {
    // Each entry restarts the 600 ms wait, so the panel shows the row where the pointer settles.
    if (slot != rigaDettaglio_) TimerDett->stop();
    rigaDettaglio_ = slot;
    TimerDett->start();
}

void Gara::Spegni() {
    // Stopping the timer matters: otherwise its next timeout would bring the hidden panel back.
    TimerDett->stop();
    PiccDett->hide();
}

bool Gara::filtra(QObject* o, QEvent* e) {
    // The pointer leaving a table's viewport hides the panel; the event itself goes on unfiltered.
    if (e->type() == QEvent::Leave) Spegni();
    return QDialog::eventFilter(o, e);
}

void Gara::mostraDettaglio() {
    const int r = rigaDettaglio_;
    if (!p_.Occupato(r)) return;  // an empty row shows nothing and changes nothing
    const RigaGara& g = p_.Riga(r);
    // Role and strength as the player's record stands now; the rest from the match table.
    QString ruolo = g.Ruolo;
    double forza = g.Forza;
    if (dbAperto()) {
        try {
            const Valore rv = LeggiRuoloGiocatore(g.Id), fv = LeggiForzaGiocatore(g.Id);
            if (!rv.vuoto()) ruolo = rv.toString();
            if (!fv.vuoto()) forza = fv.toDouble();
        } catch (const ErroreDb& e) {
            ProseguiSenzaLettura(e);
        }
    }
    // The row's flag files: "ITA.ICO", or "ITA.ICO_ARG.ico" for a player born abroad.
    const QStringList bandiere = g.Bandiere.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    // One flag per listed file, up to FlagDett's size. Extra files are ignored, and missing ones
    // hide their flag.
    for (size_t i = 0; i < FlagDett.size(); ++i) {
        const bool c = static_cast<qsizetype>(i) < bandiere.size();
        if (c) FlagDett[i]->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + bandiere[static_cast<qsizetype>(i)]);
        FlagDett[i]->setVisible(c);
    }
    lblNome->setText(QStringLiteral("<b>%1</b>").arg(g.NomeGiocatore.toHtmlEscaped()));
    Ruolo->setText(ruolo);
    Eta->setText(num(g.Eta));
    Altezza->setText(num(g.cm) + QStringLiteral(" cm"));
    Peso->setText(num(g.kg) + QStringLiteral(" kg"));
    Forza->setText(num(forza));
    // (strength - 700) x 4 twips: 1200 for the strongest player, none from 700 down
    ForzaImg->setFixedWidth(Tw(std::max(0, static_cast<int>(std::lround((forza - 700) * 4)))));
    for (size_t i = 0; i < Specialista.size(); ++i) {
        // One picture per letter of the speciality text, up to Specialista's size; a missing
        // letter hides its picture.
        const QString lettera = g.Spec.testo().mid(static_cast<qsizetype>(i), 1);
        Specialista[i]->setVisible(!lettera.isEmpty());
        if (lettera.isEmpty()) continue;
        Specialista[i]->impostaImmagine(QStringLiteral("Graphics\\MsgBox\\") + lettera + QStringLiteral(".gif"));
        Specialista[i]->setToolTip(DescriviSpecialita(lettera).toString());
    }
    // Slots 1-12 are in the home table and 13-24 in the away one. Slot 15 is row (15 − 1) % 12 = 2
    // of the away table.
    QTableWidget* t = Tabellino[r <= 12 ? 0 : 1];
    const QRect cellaNome = t->visualRect(t->model()->index((r - 1) % 12, cNome));
    // The panel opens at the top right of the name cell, 3 pixels lower, in this screen's
    // coordinates.
    const QPoint pos = t->viewport()->mapTo(this, cellaNome.topRight() + QPoint(0, 3));
    PiccDett->adjustSize();
    PiccDett->move(pos);
    PiccDett->raise();
    PiccDett->show();
}

QString Gara::nomeGiocatore(double id) const {
    // Id 0, or an id not among the present rows, gives an empty name; the id is compared as an
    // int.
    if (id == 0) return {};
    for (int s = 1; s <= 24; ++s)
        if (p_.TabellaGara[static_cast<size_t>(s)].Presente && p_.TabellaGara[static_cast<size_t>(s)].Id == static_cast<int>(id))
            return p_.TabellaGara[static_cast<size_t>(s)].NomeGiocatore;
    return {};
}

void Gara::aggiorna() {
    // Writes only when the text differs.
    const auto imposta = [](QLabel* l, const QString& t) {
        if (l->text() != t) l->setText(t);
    };
    imposta(Label7, num(p_.PuntiCasa));
    imposta(Label8, num(p_.PuntiOspiti));
    imposta(lblTempo, due(p_.Minuti()) + QLatin1Char(':') + due(p_.Secondi()));
    // The quarter picture follows QuartoOrologio's number.
    TimeQrt->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Dig_Q%1.gif").arg(p_.QuartoOrologio()));
    double somma[2] = {0, 0};
    for (int q = 0; q < 4; ++q) {
        imposta(Casa[static_cast<size_t>(q)], num(p_.Quarti[0][static_cast<size_t>(q)]));
        imposta(Fuori[static_cast<size_t>(q)], num(p_.Quarti[1][static_cast<size_t>(q)]));
        somma[0] += p_.Quarti[0][static_cast<size_t>(q)];
        somma[1] += p_.Quarti[1][static_cast<size_t>(q)];
    }
    // The overtimes together, once the match has gone past regulation time.
    if (p_.PeriodoCorrente >= 3) {
        // The overtimes' total is the score less the four quarters: a score of 88 with quarters
        // summing to 80 shows 8. Once shown, the column stays.
        imposta(Casa[4], num(p_.PuntiCasa - somma[0]));
        imposta(Fuori[4], num(p_.PuntiOspiti - somma[1]));
        Casa[4]->show();
        Fuori[4]->show();
        if (auto* t = findChild<QLabel*>(QStringLiteral("TitoloSupplementari"))) t->show();
    }
    aggiornaTabellino(0);
    aggiornaTabellino(1);
    // the panel follows the rows at once: never a player who has just left his place
    if (PiccDett->isVisible()) mostraDettaglio();
    // The live refresh always shows the newest lines.
    offsetCronaca_ = 0;
    // After each refresh, paging starts again from the newest page.
    Up->hide();
    aggiornaCronaca();
    // The scorer panel shows once the engine names a valid, occupied scorer slot. It is never
    // hidden here, so it keeps the last scorer.
    if (p_.MarcatoreSlot >= 1 && p_.MarcatoreSlot <= 24 && p_.Occupato(p_.MarcatoreSlot)) {
        const int s = p_.MarcatoreSlot;
        const QString maglia = maglie_[s <= 12 ? 0 : 1];
        // Home slots (1-12) use the jersey's "_H.ICO" picture and away slots ".ICO".
        JerseyLato->impostaImmagine(QStringLiteral("GRAPHICS\\JERSEY\\") + maglia +
                                    (s <= 12 ? QStringLiteral("_H.ICO") : QStringLiteral(".ICO")));
        Nominativo->setText(p_.MarcatoreNome);
        Punti->setText(QStringLiteral("+%1").arg(p_.MarcatorePunti));
        Realizzato->show();
    }
    Valorizza_MVP();
}

void Gara::aggiornaTabellino(int l) {
    QTableWidget* t = Tabellino[static_cast<size_t>(l)];
    // l 0 is home (slots 1-12) and l 1 away (13-24); utente marks the user's own table.
    const int lato = l * 12;
    const bool utente = lato == p_.LatoUtente();
    for (int r = 0; r < 12; ++r) {
        const int s = lato + r + 1;
        const RigaGara& g = p_.Riga(s);
        // An empty slot clears every text column and drops its energy bar.
        if (!g.Presente) {
            for (int c = 0; c < cEn; ++c) scrivi(t, r, c, QString());
            mostraEnergia(t, r, std::nullopt);
            continue;
        }
        // the marks' column: a player injured in the game, else a starter
        // (the user's leader apart); the name whole beside it
        QString stella;
        // The injury cross takes precedence over the starter marks. In the user's table, the
        // leader's row among the first five gets a dot instead of a star.
        if (g.InfortunatoInGara == 1) stella = QStringLiteral("✚");
        else if (r < 5) stella = utente && leader_ == r + 1 ? QStringLiteral("●") : QStringLiteral("*");
        scrivi(t, r, cStella, stella);
        scrivi(t, r, cNome, g.NomeGiocatore);
        QTableWidgetItem* it = cella(t, r, cNome);
        const bool scelto = s == CntUno || s == CntDue;
        // A player marked for a swap is amber, the first five are light green and the others
        // white. Five fouls or an injury turn the name red.
        it->setBackground(scelto ? QColor(255, 220, 120) : r < 5 ? QColor(235, 245, 235) : QColor(Qt::white));
        it->setForeground(g.F >= 5 || g.InfortunatoInGara == 1 ? QColor(192, 0, 0) : QColor(Qt::black));
        scrivi(t, r, c2, num(g.S2) + QLatin1Char('/') + num(g.T2));
        scrivi(t, r, c3, num(g.S3) + QLatin1Char('/') + num(g.T3));
        scrivi(t, r, c1, num(g.TLS) + QLatin1Char('/') + num(g.TLT));
        scrivi(t, r, cM, num(g.Min));
        // Points and rating stay blank until the engine has written them.
        scrivi(t, r, cPt, g.ptScritto ? num(g.pt) : QString());
        scrivi(t, r, cA, num(g.A));
        scrivi(t, r, cPr, num(g.PR));
        scrivi(t, r, cPp, num(g.PP));
        scrivi(t, r, cR, num(g.RI));
        scrivi(t, r, cSt, num(g.ST));
        scrivi(t, r, cF, num(g.F));
        scrivi(t, r, cFs, num(g.Fs));
        scrivi(t, r, cVa, g.valScritto ? num(g.VAL) : QString());
        // Condition is clamped to 0-100 before it reaches the bar.
        mostraEnergia(t, r, static_cast<int>(std::clamp(g.Condizione, 0.0, 100.0)));
    }
    // Row 12 holds the totals under the "Totali di squadra" caption written at set-up; row 13
    // holds the percentages.
    const TotaliSquadra tot = p_.Totali(lato);
    scrivi(t, 12, c2, num(tot.S2) + QLatin1Char('/') + num(tot.T2));
    scrivi(t, 12, c3, num(tot.S3) + QLatin1Char('/') + num(tot.T3));
    scrivi(t, 12, c1, num(tot.TLS) + QLatin1Char('/') + num(tot.TLT));
    scrivi(t, 12, cPt, num(tot.pt));
    scrivi(t, 12, cA, num(tot.A));
    scrivi(t, 12, cPr, num(tot.PR));
    scrivi(t, 12, cPp, num(tot.PP));
    scrivi(t, 12, cR, num(tot.RI));
    scrivi(t, 12, cSt, num(tot.ST));
    scrivi(t, 12, cF, num(tot.F));
    scrivi(t, 12, cFs, num(tot.Fs));
    scrivi(t, 12, cVa, num(tot.VAL));
    // Without attempts of a kind the percentage reads "0".
    scrivi(t, 13, c2, TestoPercentualeSquadra(tot.Perc2));
    scrivi(t, 13, c3, TestoPercentualeSquadra(tot.Perc3));
    scrivi(t, 13, c1, TestoPercentualeSquadra(tot.PercTL));
}

void Gara::aggiornaCronaca() {
    for (int i = 0; i < 7; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Every line is cleared first, so a short last page leaves no old text.
        CronacaTempo[k]->clear();
        Cronaca[k]->clear();
        CronacaPt[k]->clear();
        CronacaIco[k]->hide();
    }
    const int n = static_cast<int>(p_.CronacaGara.size());
    // An offset beyond the lines leaves the page empty.
    if (offsetCronaca_ > n) return;
    // Newest first, by sequence number.
    std::vector<const RigaCronaca*> righe;
    righe.reserve(p_.CronacaGara.size());
    for (const RigaCronaca& r : p_.CronacaGara) righe.push_back(&r);
    // Newest first by Progressivo; stable_sort keeps lines with equal numbers in their stored
    // order.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaCronaca* a, const RigaCronaca* b) { return a->Progressivo > b->Progressivo; });
    QString ultimoTempo;
    for (int i = 0; i < 7 && offsetCronaca_ + i < n; ++i) {
        const RigaCronaca& r = *righe[static_cast<size_t>(offsetCronaca_ + i)];
        const size_t k = static_cast<size_t>(i);
        const QString tempo = tempoCronaca(r.Periodo, r.Minuto);
        // A time equal to the line above is left blank, so each moment shows its time once.
        CronacaTempo[k]->setText(tempo == ultimoTempo ? QString() : tempo);
        ultimoTempo = tempo;
        CronacaIco[k]->impostaImmagine(QStringLiteral("Graphics\\MsgBox\\") + r.Codice + QStringLiteral(".gif"));
        CronacaIco[k]->show();
        Cronaca[k]->setText(nomeGiocatore(r.IdGiocatore) + QLatin1Char(' ') + r.Testo);
        // Only scoring codes show the running score.
        if (r.Codice == QLatin1String("2S") || r.Codice == QLatin1String("3S") || r.Codice == QLatin1String("TLS"))
            CronacaPt[k]->setText(r.Punteggio);
    }
}

void Gara::Giu() {
    // Each click moves seven lines older; past the oldest line the page comes out empty.
    offsetCronaca_ += 7;
    Up->show();
    aggiornaCronaca();
}

void Gara::Su() {
    // Never moves above the newest page; Up hides once there.
    if (offsetCronaca_ >= 7) {
        offsetCronaca_ -= 7;
        aggiornaCronaca();
    }
    if (offsetCronaca_ <= 0) Up->hide();
}

void Gara::ScorriCronaca(int pagine) {
    // down to the page that holds the oldest line
    const int n = static_cast<int>(p_.CronacaGara.size());
    // The deepest offset is the start of the page holding the oldest line: 20 lines give (19 / 7)
    // × 7 = 14. When SpostaPagina returns false, nothing changes.
    if (!SpostaPagina(offsetCronaca_, 7 * pagine, (n - 1) / 7 * 7)) return;
    Up->setVisible(offsetCronaca_ > 0);
    aggiornaCronaca();
}

void CollegaGaraLive() {
    // Installs the match day's live-match hook.
    agganciGiornata().partitaLive = [](Partita& p) {
        {
            // The screen lives only in this block, so its destructor clears the engine's hook
            // before the crowd stops and the summary opens.
            Gara g(p, RegistroSchermi::istanza().desk());
            EseguiModale(g);
        }
        // The crowd of the pre-match screen ends with the match.
        FermaFolla();
        MostraRiepilogoGara(p);
    };
}

}  // namespace corvana
