/*
 * Builds the calendar screen of one national tournament: phase buttons with captions, a
 * first-round panel, an optional second-phase panel and a knockout bracket panel. All labels,
 * flags and bracket drawings are made once in the constructor. After that, PrimaFase, SecondaFase
 * and FaseFinale refill them from the VisteNazionali reads each time a phase or group button is
 * clicked. mostraPannello keeps only one panel visible. The group letter chosen on non-European
 * screens is kept per tournament in a static array, so it lasts across screen openings until
 * AzzeraStato clears it. Continua closes the screen once and runs ChiudiCalendarioNazionale.
 */
#include "nationals/screens/CalendarioNazionale.h"

#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "nationals/FineTorneo.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"
#include "platform/base/Stato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "squad/screens/ControlliSquadra.h"

#include <QLabel>
#include <QPainter>

namespace corvana {

namespace {

// A tournament is treated as European when its groups have four teams.
bool europei(const Torneo& t) { return t.perGirone == 4; }
// A tournament is treated as World when its formula reads "MOND".
bool mondiali(const Torneo& t) { return QLatin1String(t.formula) == QLatin1String("MOND"); }

// The group each screen kind shows, for the whole program run.
std::array<QString, 3>& lettereGirone() {
    // Holds one letter for each of the three tournaments, indexed by position in Tornei(). Empty
    // means no group has been chosen yet.
    static std::array<QString, 3> lettere;
    return lettere;
}
// The index is the pointer difference from Tornei().data(), so `t` must be an element of Tornei()
// and its index must be under 3.
QString& letteraGirone(const Torneo& t) { return lettereGirone()[static_cast<size_t>(&t - Tornei().data())]; }
// Registers three callbacks under the name "lettereGirone": one empties every letter, one sets the
// second tournament's letter to "C", and one compares the letters with an all-empty array.
const AzzeraStato azzeraLettere(
    "lettereGirone", [] { lettereGirone() = {}; }, [] { lettereGirone()[1] = QStringLiteral("C"); },
    [] { return ConfrontaParti({"lettereGirone"}, std::tie(lettereGirone()), std::tuple(std::array<QString, 3>{})); });

// The label is owned by `padre`, placed in twips and 240 twips high by default, in white Tahoma
// 8.25pt. Bold is appended to the style sheet, so callers can append more to it or replace it.
QLabel* testo(QWidget* padre, int l, int t, int w, const QString& s = {}, bool grassetto = false,
              Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter, int h = 240) {
    auto* e = new QLabel(s, padre);
    e->setGeometry(TwRect(l, t, w, h));
    e->setAlignment(a);
    e->setStyleSheet(QStringLiteral("color: white; background: transparent; font-family: Tahoma; font-size: 8.25pt;%1")
                         .arg(grassetto ? QStringLiteral(" font-weight: bold;") : QString()));
    return e;
}

// A 240 by 240 twip flag image scaled to its box. The image itself is set later through
// ImpostaBandiera.
Immagine* bandiera(QWidget* padre, int l, int t) {
    auto* b = new Immagine(padre);
    b->setGeometry(TwRect(l, t, 240, 240));
    b->setScaledContents(true);
    return b;
}

// Like bandiera, but takes its own rectangle and loads the named image at once.
Immagine* figura(QWidget* padre, const QString& nome, const QRect& r) {
    auto* f = new Immagine(padre);
    f->setGeometry(r);
    f->setScaledContents(true);
    f->impostaImmagine(nome);
    return f;
}

// A game line at (l, t): flag, code, "-", code, flag, score.
CalendarioNazionale::RigaGara rigaGara(QWidget* p, int l, int t) {
    // Offsets from `l`: home flag 0, home code 300, dash 900, away code 1080, away flag 1680,
    // score 1980 (900 wide), so one line spans 2880 twips. The dash label is not kept because it
    // never changes.
    CalendarioNazionale::RigaGara r;
    r.Casa = bandiera(p, l, t);
    r.Ca = testo(p, l + 300, t, 600);
    testo(p, l + 900, t, 120, QStringLiteral("-"), false, Qt::AlignCenter);
    r.Os = testo(p, l + 1080, t, 600);
    r.Ospiti = bandiera(p, l + 1680, t);
    r.RisF1 = testo(p, l + 1980, t, 900, {}, true, Qt::AlignCenter);
    return r;
}

// Labels and tooltips show the nation's code, not its name. The score stays empty until the game
// is played.
void mostraGara(const CalendarioNazionale::RigaGara& r, const GaraVista& g) {
    ImpostaBandiera(r.Casa, g.casa.stato);
    r.Casa->setToolTip(g.casa.stato);
    ImpostaBandiera(r.Ospiti, g.ospiti.stato);
    r.Ospiti->setToolTip(g.ospiti.stato);
    r.Ca->setText(g.casa.stato);
    r.Os->setText(g.ospiti.stato);
    r.RisF1->setText(g.risultato());
}

// Used for lines beyond the games read, so that a line filled by an earlier view shows nothing
// old.
void svuotaGara(const CalendarioNazionale::RigaGara& r) {
    ImpostaBandiera(r.Casa, {});
    ImpostaBandiera(r.Ospiti, {});
    r.Casa->setToolTip({});
    r.Ospiti->setToolTip({});
    for (QLabel* l : {r.Ca, r.Os, r.RisF1}) l->clear();
}

// A group's table: the flag, the name, then the figures' columns (points,
// won, lost, scored, conceded, difference), each of its width and under its
// heading. A table line; `x` the left of each (pf and ps < 0: none).
constexpr int kLarghezzeCifre[8] = {0, 0, 360, 360, 360, 540, 540, 540};
// Entries 0 and 1 are the flag and name columns, which have no heading. intestazioneTabella starts
// at 2.
constexpr const char* kTitoliCifre[8] = {nullptr, nullptr, "pt", "v", "p", "pf", "ps", "diff."};

CalendarioNazionale::RigaTabella rigaTabella(QWidget* p, int t, const std::array<int, 8>& x, int larghezzaNome) {
    CalendarioNazionale::RigaTabella r;
    // A label is made only for a column whose x is zero or more. Column 2 (points) is bold.
    // Example: the European first round passes -1 for columns 5 and 6, so PF and PS stay null.
    const auto cifra = [&](int c) { return x[c] >= 0 ? testo(p, x[c], t, kLarghezzeCifre[c], {}, c == 2, Qt::AlignCenter) : nullptr; };
    r.Clas = bandiera(p, x[0], t);
    r.Naz = testo(p, x[1], t, larghezzaNome);
    r.pt = cifra(2);
    r.V = cifra(3);
    r.P = cifra(4);
    r.PF = cifra(5);
    r.PS = cifra(6);
    r.DIFF = cifra(7);
    return r;
}

// The headings of a group's table at the height `t`, each over its column.
void intestazioneTabella(QWidget* p, int t, const std::array<int, 8>& x) {
    // Starts at 2 because the flag and name columns carry no heading.
    for (int c = 2; c < 8; ++c)
        if (x[c] >= 0) testo(p, x[c], t, kLarghezzeCifre[c], QLatin1String(kTitoliCifre[c]), true, Qt::AlignCenter);
}

// Points, won and lost go back to "0", not to blank. Only PF and PS can be null in the layouts
// built here, so only they are checked.
void svuotaTabella(const CalendarioNazionale::RigaTabella& r) {
    ImpostaBandiera(r.Clas, {});
    r.Clas->setToolTip({});
    r.Naz->clear();
    r.DIFF->clear();
    for (QLabel* l : {r.pt, r.V, r.P}) l->setText(QStringLiteral("0"));
    for (QLabel* l : {r.PF, r.PS})
        if (l) l->clear();
}

// With `nome` false, only the nation's code fills the name column. That suits the 840-twip name
// column of the European first-round quarters.
void mostraTabella(const CalendarioNazionale::RigaTabella& r, const RigaGirone& g, bool nome) {
    ImpostaBandiera(r.Clas, g.stato);
    r.Clas->setToolTip(g.stato);
    r.Naz->setText(nome ? (g.squadra + u' ' + g.citta).trimmed() : g.stato);
    r.pt->setText(QString::number(g.punti()));
    r.V->setText(QString::number(g.vinte));
    r.P->setText(QString::number(g.perse));
    if (r.PF) r.PF->setText(QString::number(g.fatti));
    if (r.PS) r.PS->setText(QString::number(g.subiti));
    r.DIFF->setText(TestoDifferenza(g.differenza()));
}

// A group's games and table into its cells.
void mostraGirone(const std::vector<CalendarioNazionale::RigaGara>& gare, const std::vector<CalendarioNazionale::RigaTabella>& tabella,
                  const GironeVista& v, bool nomi) {
    // Lines past the games read are cleared. Games past the lines built are not shown.
    for (size_t k = 0; k < gare.size(); ++k) {
        if (k < v.gare.size()) mostraGara(gare[k], v.gare[k]);
        else svuotaGara(gare[k]);
    }
    for (size_t r = 0; r < tabella.size(); ++r) {
        if (r < v.tabella.size()) mostraTabella(tabella[r], v.tabella[r], nomi);
        else svuotaTabella(tabella[r]);
    }
}

// Null checks are needed because Pas and Passa exist only in the eighth-finals slots.
void nascondiSlot(const CalendarioNazionale::SlotGara& s) {
    for (QWidget* w : std::initializer_list<QWidget*>{s.Casa, s.Ospiti, s.Ca, s.Os, s.PC, s.PF, s.Pas, s.Passa})
        if (w) w->hide();
}

// PC gets the home points and PF the away points. Pas and Passa are left to the caller, and the
// six widgets shown here must all exist.
void mostraSlot(const CalendarioNazionale::SlotGara& s, const GaraVista& g) {
    ImpostaBandiera(s.Casa, g.casa.stato);
    ImpostaBandiera(s.Ospiti, g.ospiti.stato);
    s.Ca->setText(g.casa.nome);
    s.Os->setText(g.ospiti.nome);
    s.PC->setText(g.giocata ? QString::number(g.pf) : QString());
    s.PF->setText(g.giocata ? QString::number(g.ps) : QString());
    for (QWidget* w : std::initializer_list<QWidget*>{s.Casa, s.Ospiti, s.Ca, s.Os, s.PC, s.PF}) w->show();
}

// A knockout game with its home side on one line and its away side on
// another (or both on one line: the final).
CalendarioNazionale::SlotGara slotGara(QWidget* p, bool destra, int xBandiera, int xNome, int larghezzaNome, int xPunti, int yCasa,
                                       int yOspiti) {
    // Both flags share one x, and so do both names. The 195-twip score labels sit 30 twips lower
    // than their 255-twip name lines, which centres them vertically on the same row.
    CalendarioNazionale::SlotGara s;
    const Qt::Alignment a = destra ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
    s.Casa = bandiera(p, xBandiera, yCasa);
    s.Ospiti = bandiera(p, xBandiera, yOspiti);
    s.Ca = testo(p, xNome, yCasa, larghezzaNome, {}, false, a, 255);
    s.Os = testo(p, xNome, yOspiti, larghezzaNome, {}, false, a, 255);
    s.PC = testo(p, xPunti, yCasa + 30, 345, {}, true, Qt::AlignCenter, 195);
    s.PF = testo(p, xPunti, yOspiti + 30, 345, {}, true, Qt::AlignCenter, 195);
    return s;
}

// The table row is picked by the tournament's position in Tornei(). An entry left null is returned
// as null.
const char* pulsantiFase(const Torneo& t, int indice, bool giu) {
    // 8 the first round, 0 the second phase, 1 the knockout rounds: normal, pressed.
    static const char* nomi[3][3][2] = {{{"GRAPHICS\\BUTTON\\Europei_F1.gif", "GRAPHICS\\BUTTON\\Europei_F1_giu.gif"},
                                         {"GRAPHICS\\BUTTON\\Europei_F2.gif", "GRAPHICS\\BUTTON\\Europei_F2_giu.gif"},
                                         {"GRAPHICS\\BUTTON\\Europei_FF.gif", "GRAPHICS\\BUTTON\\Europei_FF_giu.gif"}},
                                        {{"GRAPHICS\\BUTTON\\Mondiali_P.gif", "GRAPHICS\\BUTTON\\Mondiali_P_giu.gif"},
                                         {"GRAPHICS\\BUTTON\\Mondiali_8.gif", "GRAPHICS\\BUTTON\\Mondiali_8_giu.gif"},
                                         {"GRAPHICS\\BUTTON\\Mondiali_F.gif", "GRAPHICS\\BUTTON\\Mondiali_F_giu.gif"}},
                                        {{"GRAPHICS\\BUTTON\\Olimpiadi_P.gif", "GRAPHICS\\BUTTON\\Olimpiadi_P_GIU.gif"},
                                         {nullptr, nullptr},
                                         {"GRAPHICS\\BUTTON\\Olimpiadi_F.gif", "GRAPHICS\\BUTTON\\Olimpiadi_F_GIU.gif"}}};
    // Example: indice 8 maps to column 0, indice 0 to column 1, and any other value (here 1) to
    // column 2.
    const int fase = indice == 8 ? 0 : indice == 0 ? 1 : 2;
    return nomi[&t - Tornei().data()][fase][giu ? 1 : 0];
}

// `indice` counts from 1. World tournaments use the four-entry table and all others the two-entry
// one.
const char* pulsanteGruppo(const Torneo& t, int indice, bool giu) {
    static const char* gruppiMondiali[4][2] = {{"GRAPHICS\\BUTTON\\Mondiali_A.gif", "GRAPHICS\\BUTTON\\Mondiali_A_giu.gif"},
                                               {"GRAPHICS\\BUTTON\\Mondiali_B.gif", "GRAPHICS\\BUTTON\\Mondiali_B_giu.gif"},
                                               {"GRAPHICS\\BUTTON\\Mondiali_C.gif", "GRAPHICS\\BUTTON\\Mondiali_C_giu.gif"},
                                               {"GRAPHICS\\BUTTON\\Mondiali_D.gif", "GRAPHICS\\BUTTON\\Mondiali_D_giu.gif"}};
    static const char* olimpiadi[2][2] = {{"GRAPHICS\\BUTTON\\Olimpiadi_A.gif", "GRAPHICS\\BUTTON\\Olimpiadi_A_giu.gif"},
                                          {"GRAPHICS\\BUTTON\\Olimpiadi_B.gif", "GRAPHICS\\BUTTON\\Olimpiadi_B_giu.gif"}};
    return mondiali(t) ? gruppiMondiali[indice - 1][giu ? 1 : 0] : olimpiadi[indice - 1][giu ? 1 : 0];
}

// Example: "C" gives 'C' - 'A' = 2, which is the third file. An empty letter gives 0.
// QStringList::value returns an empty string for an index outside 0 to 3.
QString gironeBlu(const QString& lettera) {
    static const QStringList nomi{"Graphics\\Button\\GirABlu.gif", "Graphics\\Button\\GirBBlu.gif", "Graphics\\Button\\GirCBlu.gif",
                                  "Graphics\\Button\\GirDBlu.gif"};
    return nomi.value(lettera.isEmpty() ? 0 : lettera.at(0).unicode() - u'A');
}

// The knockout views are wider than designed, so that the longest nation's
// name ("Bosnia ed Erzegovina") stands whole beside its score: every name of
// the bracket is this wide, and the eighth-finals' halves grow by half of the
// screen's widening each.
constexpr int kNomeTabellone = 1920;
// kMezzo is 1080 twips.
constexpr int kAllargamento = 2160, kMezzo = kAllargamento / 2;
// The panel is 12975 by 5535 twips, placed at (240, 1440). It is shared by the European first
// round, the second phase and the bracket.
const QRect kPannello = TwRect(240, 1440, 10815 + kAllargamento, 5535);

// The bracket drawn over a knockout panel's background: a box behind every
// team line and the lines that lead each pair to the next round (twips).
class Disegno : public ConBordo<QWidget> {
public:
    // Mouse events pass through to the widgets underneath. The size is copied from the parent's
    // rect, so the parent must already have its geometry when this is built.
    explicit Disegno(QWidget* padre) : ConBordo<QWidget>(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(padre->rect());
    }
    // The box starts 30 twips above the line and is 300 high, so a 255-twip line sits inside it
    // with a margin.
    void casella(int left, int top, int right) { caselle_.push_back(TwRect(left, top - 30, right - left, 300)); }
    // A pair's two boxes, whose right (or left) edges at `da` join at `x`,
    // from there to `verso` at the pair's middle height.
    void coppia(int da, int x, int verso, int y1, int y2) {
        // Example: y1 = 375 and y2 = 975 give m = 675. Two horizontal stubs run from `da` to `x`,
        // a vertical line joins them at `x`, and one more runs from `x` to `verso` at 675.
        const int m = (y1 + y2) / 2;
        for (int y : {y1, y2}) linee_.push_back(QLine(Tw(da), Tw(y), Tw(x), Tw(y)));
        linee_.push_back(QLine(Tw(x), Tw(y1), Tw(x), Tw(y2)));
        linee_.push_back(QLine(Tw(x), Tw(m), Tw(verso), Tw(m)));
    }
    void linea(int x1, int y1, int x2, int y2) { linee_.push_back(QLine(Tw(x1), Tw(y1), Tw(x2), Tw(y2))); }
    // Only one highlight is kept, so a later call replaces the earlier one.
    void evidenzia(int left, int top, int right, int bottom) { evidenza_ = TwRect(left, top, right - left, bottom - top); }

protected:
    // Lines are painted first and the boxes over them, so line ends are hidden under the box
    // fills. The orange highlight is painted last, on top.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 104, 124), 2));
        for (const QLine& l : linee_) p.drawLine(l);
        p.setPen(QPen(QColor(90, 104, 124), 1));
        p.setBrush(QColor(30, 42, 60, 230));
        for (const QRect& r : caselle_) p.drawRoundedRect(r, 3, 3);
        if (!evidenza_.isNull()) {
            p.setPen(QPen(QColor(232, 140, 40), 2));
            p.drawRoundedRect(evidenza_, 4, 4);
        }
    }

private:
    std::vector<QRect> caselle_;
    std::vector<QLine> linee_;
    // Stays null until evidenzia is called, and a null rectangle is not drawn.
    QRect evidenza_;
};

}  // namespace

// The fixed size is 13560 by 7980 twips. The object name and background come from the tournament's
// calendar name.
CalendarioNazionale::CalendarioNazionale(const Torneo& torneo, QWidget* parent) : QWidget(parent), torneo_(torneo) {
    setObjectName(QLatin1String(torneo.calendario));
    setFixedSize(Tw(11400 + kAllargamento), Tw(7980));
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\%1.gif").arg(QLatin1String(torneo.calendario)));
    if (MDIMain* f = MDIMain::corrente()) f->NascondiPannelli();

    // European screens open with a different title. PrimaFase overwrites this text anyway.
    TitFase = testo(this, 240, 660, 6000, europei(torneo) ? QStringLiteral("Calendario Gironi") : QStringLiteral("Classifiche Gironi"),
                    true, Qt::AlignLeft | Qt::AlignVCenter, 360);
    TitFase->setObjectName(QStringLiteral("TitFase"));
    // The appended font-size comes later in the style sheet than testo's 8.25pt, so it takes
    // effect.
    TitFase->setStyleSheet(TitFase->styleSheet() + QStringLiteral(" font-size: 11pt;"));
    // The phase buttons, each with its caption below.
    struct Fase {
        int indice;
        QString didascalia;
    };
    // Index 8 (first round) is always first and 1 (final phase) always last. Index 0 is added only
    // for European or World tournaments.
    std::vector<Fase> fasi{{8, QStringLiteral("Turno Preliminare")}};
    if (europei(torneo)) fasi.push_back({0, QStringLiteral("Turno di Qualificazione")});
    if (mondiali(torneo)) fasi.push_back({0, QStringLiteral("Ottavi di Finale")});
    fasi.push_back({1, QStringLiteral("Fase Finale")});
    // The last button always lands at x = 10200. Example with three phases: x starts at 10200 -
    // 2880 = 7320, then moves to 8760 and 10200.
    int x = 10200 - 1440 * static_cast<int>(fasi.size() - 1);
    for (const Fase& f : fasi) {
        // under the title's band, not across its edge
        PulsanteImmagine* b = NuovoPulsante(this, "Girone", "continua_big.gif", TwRect(x + 75, 480, 540, 540));
        b->setObjectName(QStringLiteral("Girone%1").arg(f.indice));
        b->impostaNormale(QLatin1String(pulsantiFase(torneo, f.indice, false)));
        b->setToolTip(f.didascalia);
        const int indice = f.indice;
        // `indice` is captured by value, because `f` does not outlive the loop.
        Collega(b, &Immagine::cliccato, this, [this, indice] { Girone_Click(indice); });
        Girone[f.indice] = b;
        testo(this, x - 300, 1035, 1290, f.didascalia, false, Qt::AlignHCenter | Qt::AlignTop, 420)->setWordWrap(true);
        x += 1440;
    }
    // Continua is placed at the right edge, which moves with kAllargamento.
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "continua_big.gif", TwRect(10440 + kAllargamento, 7140, 720, 720));
    SSCommand10->setToolTip(QStringLiteral("Continua"));
    Collega(SSCommand10, &Immagine::cliccato, this, &CalendarioNazionale::Continua);

    // The panels must exist before the Girone_Click calls below, because those calls fill them.
    costruisciGironi();
    costruisciSecondaFase();
    costruisciTabellone();
    CentraForm(this);

    // The first round, then the phase of the last game played.
    Girone_Click(8);
    // Girone_Click(8) has already filled the first round and set its group letter, so switching to
    // a later phase here only changes which panel is visible.
    switch (VistaIniziale(torneo)) {
    case VistaCalendario::SecondaFase:
        Girone_Click(0);
        break;
    case VistaCalendario::FaseFinale:
        Girone_Click(1);
        break;
    case VistaCalendario::Gironi:
        break;
    }
}

// Reads the shared per-tournament letter, which Giro_Click and PrimaFase may have changed.
QString CalendarioNazionale::lettera() const { return letteraGirone(torneo_); }

// European screens get four group quarters and no group buttons, so pnlF1Butt and GironeLogo stay
// unset. Other screens get one group view and a bar with one button per group.
void CalendarioNazionale::costruisciGironi() {
    const bool e = europei(torneo_);
    if (!e) {
        pnlF1Butt = new QWidget(this);
        pnlF1Butt->setObjectName(QStringLiteral("pnlF1Butt"));
        pnlF1Butt->setGeometry(TwRect(240, 1440, 10815, 720));
        for (int i = 1; i <= torneo_.gironi; ++i) {
            PulsanteImmagine* b = NuovoPulsante(pnlF1Butt, "Giro", "continua_big.gif", TwRect(120 + (i - 1) * 840, 15, 690, 690));
            b->setObjectName(QStringLiteral("Giro%1").arg(i));
            b->impostaNormale(QLatin1String(pulsanteGruppo(torneo_, i, false)));
            Collega(b, &Immagine::cliccato, this, [this, i] { Giro_Click(i); });
            Giro[i] = b;
        }
        GironeLogo = figura(pnlF1Butt, gironeBlu(QStringLiteral("A")), TwRect(8400, 120, 2280, 480));
        GironeLogo->setObjectName(QStringLiteral("GironeLogo"));
    }
    pnlF1 = new QWidget(this);
    pnlF1->setObjectName(QStringLiteral("pnlF1"));
    pnlF1->setGeometry(e ? kPannello : TwRect(240, 2220, 10815 + kAllargamento, 4755));
    // A round robin of n teams has n(n-1)/2 games and n/2 per day. Example: four teams give 6
    // games, 2 a day, over 3 days.
    const int gruppi = e ? 4 : 1, gare = torneo_.perGirone * (torneo_.perGirone - 1) / 2, perGiorno = torneo_.perGirone / 2;
    gareF1.assign(static_cast<size_t>(gruppi), {});
    tabelleF1.assign(static_cast<size_t>(gruppi), {});
    for (int g = 0; g < gruppi; ++g) {
        // European: four quarters; World and Olympic: the one group across.
        const int x0 = e ? (g % 2) * 5415 : 0, y0 = e ? (g / 2) * 2640 : 0, riga = e ? 240 : 225;
        if (e) figura(pnlF1, gironeBlu(QString(QChar(u'A' + g))), TwRect(x0 + 120, y0, 1500, 300));
        int y = y0 + (e ? 330 : 0);
        for (int k = 0; k < gare; ++k) {
            // A "Giorno" heading goes before every perGiorno-th game and takes a line of its own.
            if (k % perGiorno == 0) {
                testo(pnlF1, x0 + 120, y, 1500, QStringLiteral("Giorno %1").arg(k / perGiorno + 1), true);
                y += riga;
            }
            gareF1[static_cast<size_t>(g)].push_back(rigaGara(pnlF1, x0 + 240, y));
            y += riga;
        }
        const int xt = x0 + (e ? 3000 : 3840), yt = y0 + (e ? 330 : 0);
        if (e) {
            // The European tables drop the scored and conceded columns (-1) to fit the quarter.
            const std::array<int, 8> colonne{xt, xt + 300, xt + 1140, xt + 1440, xt + 1740, -1, -1, xt + 1980};
            intestazioneTabella(pnlF1, yt, colonne);
            for (int r = 0; r < torneo_.perGirone; ++r)
                tabelleF1[static_cast<size_t>(g)].push_back(rigaTabella(pnlF1, yt + 255 * (r + 1), colonne, 840));
        } else {
            const std::array<int, 8> colonne{xt, xt + 300, xt + 2760, xt + 3180, xt + 3600, xt + 4020, xt + 4620, xt + 5220};
            intestazioneTabella(pnlF1, yt, colonne);
            // Only index 0 is filled when there is a single group view.
            for (int r = 0; r < torneo_.perGirone; ++r) tabelleF1[0].push_back(rigaTabella(pnlF1, yt + 300 * (r + 1), colonne, 2400));
        }
    }
    const char* nota = e                   ? "Accedono al Turno di Qualificazione le prime tre classificate di ogni girone"
                       : mondiali(torneo_) ? "Accedono agli Ottavi di Finale le prime quattro classificate di ogni girone"
                                           : "Accedono ai Quarti di Finale le prime quattro classificate di ogni girone";
    testo(pnlF1, e ? 120 : 3840, e ? 5295 : 2400, e ? 10000 : 6600, QLatin1String(nota));
}

// Only European and World tournaments have a second phase. For others pnlF2 stays unset, and
// SecondaFase and mostraPannello skip it.
void CalendarioNazionale::costruisciSecondaFase() {
    if (!europei(torneo_) && !mondiali(torneo_)) return;
    pnlF2 = new QWidget(this);
    pnlF2->setObjectName(QStringLiteral("pnlF2"));
    pnlF2->setGeometry(kPannello);
    if (europei(torneo_)) {
        for (size_t g = 0; g < 2; ++g) {
            const int x0 = static_cast<int>(g) * 5415;
            testo(pnlF2, x0 + 120, 0, 3000, g == 0 ? QStringLiteral("Girone E") : QStringLiteral("Girone F"), true);
            int y = 300;
            // Nine game lines with a heading every three, so three days of three games.
            for (int k = 0; k < 9; ++k) {
                if (k % 3 == 0) {
                    testo(pnlF2, x0 + 120, y, 1500, QStringLiteral("Giorno %1").arg(k / 3 + 1), true);
                    y += 225;
                }
                gareF2[g].push_back(rigaGara(pnlF2, x0 + 240, y));
                y += 225;
            }
            const std::array<int, 8> colonne{x0 + 120, x0 + 420, x0 + 2160, x0 + 2520, x0 + 2880, x0 + 3240, x0 + 3780, x0 + 4320};
            intestazioneTabella(pnlF2, 3060, colonne);
            // Six table lines, 255 twips apart, starting under the headings at 3060.
            for (int r = 0; r < 6; ++r) tabelleF2[g].push_back(rigaTabella(pnlF2, 3315 + 255 * r, colonne, 1740));
        }
        testo(pnlF2, 120, 5295, 10000, QStringLiteral("Accedono ai Quarti di Finale le prime quattro classificate di ogni girone"));
        return;
    }
    // The World eighth-finals: eight games, two columns, each with its qualifier.
    Immagine* sfondo = figura(pnlF2, QStringLiteral("GRAPHICS\\Form\\Ottavi.gif"), TwRect(120, 0, 10500 + kAllargamento, 5250));
    sfondo->setObjectName(QStringLiteral("Image4"));
    auto* disegno = new Disegno(pnlF2);
    for (size_t k = 0; k < 8; ++k) {
        const int r = static_cast<int>(k % 4), yc = 255 + 1080 * r, yo = 855 + 1080 * r, yq = 555 + 1080 * r;
        SlotGara s;
        // the names between flag and score, clear of both; the scores a blank
        // and more inside their boxes
        if (k < 4) {
            disegno->casella(180, yc, 2445 + kMezzo);
            disegno->casella(180, yo, 2445 + kMezzo);
            disegno->casella(2700 + kMezzo, yq, 5000 + kMezzo);
            // The pair's right edges at 3525 join at 3650 and lead to the qualifier box at 3780,
            // with each line's middle 120 twips below its top.
            disegno->coppia(2445 + kMezzo, 2570 + kMezzo, 2700 + kMezzo, yc + 120, yo + 120);
            s = slotGara(pnlF2, false, 260, 600, 1215 + kMezzo, 2025 + kMezzo, yc, yo);
            s.Pas = bandiera(pnlF2, 2760 + kMezzo, 540 + 1080 * r);
            s.Passa = testo(pnlF2, 3120 + kMezzo, yq, 1815, {}, false, Qt::AlignLeft | Qt::AlignVCenter, 255);
        } else {
            const int d = kAllargamento;
            disegno->casella(8270 + kMezzo, yc, 10505 + d);
            disegno->casella(8270 + kMezzo, yo, 10505 + d);
            disegno->casella(5600 + kMezzo, yq, 8000 + kMezzo);
            disegno->coppia(8270 + kMezzo, 8145 + kMezzo, 8000 + kMezzo, yc + 120, yo + 120);
            // The right column mirrors the left: names are right-aligned from 9845, 2415 wide,
            // ending before the flag at 12365.
            s = slotGara(pnlF2, true, 10205 + d, 8645 + kMezzo + 120, 1455 + kMezzo - 120, 8345 + kMezzo, yc, yo);
            s.Pas = bandiera(pnlF2, 7700 + kMezzo, 540 + 1080 * r);
            // Both widths end at the same right edge, 7590 + kMezzo. For the last row only, the
            // label starts 120 twips further right.
            s.Passa = r == 3 ? testo(pnlF2, 5775 + kMezzo, yq, 1815, {}, false, Qt::AlignRight | Qt::AlignVCenter, 255)
                             : testo(pnlF2, 5655 + kMezzo, yq, 1935, {}, false, Qt::AlignRight | Qt::AlignVCenter, 255);
        }
        ottavi[k] = s;
    }
    // The drawing goes below the labels and the background below the drawing, so the flags and
    // text stay on top.
    disegno->lower();
    sfondo->lower();
}

void CalendarioNazionale::costruisciTabellone() {
    pnlFF = new QWidget(this);
    pnlFF->setObjectName(QStringLiteral("pnlFF"));
    pnlFF->setGeometry(kPannello);
    const bool e = europei(torneo_);
    // Four columns of boxes, each a flag, a name and a score: the
    // quarter-finals at both edges, the semi-finals and the final's two sides
    // in the middle, every name given the room of the longest nation's.
    constexpr int N = kNomeTabellone, B = N + 900;
    // With N 1920 and B 2820: qfS 180, sfS 3255, sfD 6970, qfD 10080, and fine 12900. The assert
    // checks that 12960 fits the 12975-twip panel.
    constexpr int qfS = 180, sfS = qfS + B + 255, sfD = sfS + B + 895, qfD = sfD + B + 290, fine = qfD + B;
    static_assert(fine + 60 <= 10815 + kAllargamento, "the bracket fits its panel");
    Immagine* sfondo = figura(pnlFF, QStringLiteral("GRAPHICS\\Form\\Europei.gif"), TwRect(120, 0, fine - 60, 5250));
    sfondo->setObjectName(QStringLiteral("Image3"));
    auto* disegno = new Disegno(pnlFF);
    // A game's two lines in a column: on the left side the flag outside and
    // the score inside (right), mirrored on the right side.
    const auto slot = [&](bool destra, int box, int yCasa, int yOspiti) {
        return destra ? slotGara(pnlFF, true, box + B - 300, box + B - 420 - N, N, box + 90, yCasa, yOspiti)
                      : slotGara(pnlFF, false, box + 60, box + 420, N, box + 465 + N, yCasa, yOspiti);
    };
    // Quarter-finals left and right, semi-finals in the middle, the final
    // below them with its two sides facing, the champion under the final.
    const int qf[2][2] = {{270, 870}, {1670, 2270}};
    for (int i = 0; i < 2; ++i) {
        const int a = qf[i][0], b = qf[i][1];
        for (int y : {a, b}) {
            disegno->casella(qfS, y, qfS + B);
            disegno->casella(qfD, y, qfD + B);
        }
        disegno->coppia(qfS + B, qfS + B + 125, sfS, a + 120, b + 120);
        disegno->coppia(qfD, qfD - 125, sfD + B, a + 120, b + 120);
        // Slots 0 and 1 are the left quarter-finals and slots 2 and 3 the right ones. FaseFinale
        // fills them in game-number order, so the first two quarter-finals read go left.
        tabellone[static_cast<size_t>(i)] = slot(false, qfS, a, b);
        tabellone[static_cast<size_t>(i + 2)] = slot(true, qfD, a, b);
    }
    for (int y : {570, 1950, 3510}) {
        disegno->casella(sfS, y, sfS + B);
        disegno->casella(sfD, y, sfD + B);
    }
    // Here `x` equals `verso`, so the pair has no outgoing stub. The line below runs from the
    // pair's middle (690 + 2070) / 2 = 1380 down to the final's line middle at 3630.
    disegno->coppia(sfS + B, sfS + B + 125, sfS + B + 125, 690, 2070);
    disegno->coppia(sfD, sfD - 125, sfD - 125, 690, 2070);
    disegno->linea(sfS + B + 125, 1380, sfS + B + 125, 3630);
    disegno->linea(sfD - 125, 1380, sfD - 125, 3630);
    tabellone[4] = slot(false, sfS, 570, 1950);
    tabellone[5] = slot(true, sfD, 570, 1950);
    // The final: home side centre left, away side centre right, on one line.
    SlotGara finale = slot(false, sfS, 3510, 3510);
    finale.Ospiti->move(Tw(sfD + B - 300), Tw(3510));
    finale.Os->move(Tw(sfD + B - 420 - N), Tw(3510));
    finale.Os->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    finale.PF->move(Tw(sfD + 90), Tw(3540));
    tabellone[6] = finale;
    // The champion's box in the middle, as wide as a name.
    const int centro = (sfS + B + sfD) / 2, larghezzaVi = std::max(1815, N + 240), leftVi = centro + 135 - larghezzaVi / 2;
    disegno->evidenzia(leftVi - 360, 4380, leftVi + larghezzaVi + 120, 4740);
    disegno->lower();
    sfondo->lower();
    Vincitori = bandiera(pnlFF, leftVi - 240, 4425);
    Vincitori->setObjectName(QStringLiteral("Vincitori"));
    Vi = testo(pnlFF, leftVi, 4440, larghezzaVi, {}, true, Qt::AlignCenter, 255);
    Vi->setObjectName(QStringLiteral("Vi"));
    // The tournament's position in Tornei() picks its caption and trophy, so it must be under 3.
    const int i = static_cast<int>(&torneo_ - Tornei().data());
    const char* campioni[] = {"Campione d'Europa", "Campione del Mondo", "Campione Olimpico"};
    QLabel* didascalia = testo(pnlFF, centro - 1072, 4800, 2175, QLatin1String(campioni[i]), true, Qt::AlignCenter, 255);
    didascalia->setObjectName(QStringLiteral("Label9_56"));
    // This replaces testo's whole style sheet, so the caption falls back to the default font size.
    didascalia->setStyleSheet(QStringLiteral("color: rgb(0, 160, 0); background: transparent; font-family: Tahoma; font-weight: bold;"));
    const char* trofei[] = {"Graphics\\Competizioni\\Blank_Europei.gif", "Graphics\\Competizioni\\Blank_Mondiali.gif",
                            "Graphics\\Competizioni\\Blank_Olimpiadi.gif"};
    figura(pnlFF, QLatin1String(trofei[i]), TwRect(centro + (e ? -2932 : -2452), e ? 4200 : 4080, 1080, 1080))
        ->setObjectName(QStringLiteral("Image2"));
}

// Null panels are skipped. The group button bar is visible only together with the first-round
// panel.
void CalendarioNazionale::mostraPannello(QWidget* p) {
    for (QWidget* w : {pnlF1, pnlF2, pnlFF})
        if (w) w->setVisible(w == p);
    if (pnlF1Butt) pnlF1Butt->setVisible(p == pnlF1);
}

// Indexes without a button are ignored. repaint() paints the pressed image at once, so it stays
// visible while the fill runs its queries, before the normal image comes back.
void CalendarioNazionale::Girone_Click(int indice) {
    const auto it = Girone.find(indice);
    if (it == Girone.end()) return;
    PulsanteImmagine* b = it->second;
    b->impostaImmagine(QLatin1String(pulsantiFase(torneo_, indice, true)));
    b->repaint();
    if (indice == 8) PrimaFase();
    else if (indice == 0) SecondaFase();
    else FaseFinale();
    b->impostaImmagine(QLatin1String(pulsantiFase(torneo_, indice, false)));
    b->repaint();
}

void CalendarioNazionale::Giro_Click(int indice) {
    const auto it = Giro.find(indice);
    if (it == Giro.end()) return;
    // Example: indice 2 stores "B". The letter is kept in the shared array, so a screen opened
    // later starts on this group.
    letteraGirone(torneo_) = QString(QChar(u'A' + indice - 1));
    it->second->impostaImmagine(QLatin1String(pulsanteGruppo(torneo_, indice, true)));
    it->second->repaint();
    PrimaFase();
    it->second->impostaImmagine(QLatin1String(pulsanteGruppo(torneo_, indice, false)));
    it->second->repaint();
}

// The title is set here for every tournament, replacing the constructor's text.
void CalendarioNazionale::PrimaFase() {
    TitFase->setText(QStringLiteral("Calendario Turno Preliminare"));
    if (europei(torneo_)) {
        // European groups show nation codes (nomi false) to fit their narrow name column.
        for (int g = 0; g < 4; ++g)
            mostraGirone(gareF1[static_cast<size_t>(g)], tabelleF1[static_cast<size_t>(g)], VistaGirone(torneo_.girone(g)), false);
    } else {
        QString& lettera = letteraGirone(torneo_);
        // Defaults to group A when nothing has been chosen or after a reset. The series is the
        // first-round code followed by the letter.
        if (lettera.isEmpty()) lettera = QStringLiteral("A");
        GironeLogo->impostaImmagine(gironeBlu(lettera));
        mostraGirone(gareF1[0], tabelleF1[0], VistaGirone(torneo_.codice("1") + lettera), true);
    }
    mostraPannello(pnlF1);
}

void CalendarioNazionale::SecondaFase() {
    // Screens without a second phase panel do nothing here.
    if (!pnlF2) return;
    if (europei(torneo_)) {
        TitFase->setText(QStringLiteral("Calendario Turno di Qualificazione"));
        const std::array<GironeVista, 2> v = VistaSecondaFaseEuropei();
        for (size_t g = 0; g < 2; ++g) mostraGirone(gareF2[g], tabelleF2[g], v[g], true);
    } else {
        TitFase->setText(QStringLiteral("Ottavi di Finale"));
        // Every slot is hidden first, so a slot without a game stays blank.
        for (const SlotGara& s : ottavi) nascondiSlot(s);
        const std::vector<GaraVista> gare = GareFase(torneo_.codice("OT"));
        for (size_t k = 0; k < gare.size() && k < ottavi.size(); ++k) {
            const SlotGara& s = ottavi[k];
            mostraSlot(s, gare[k]);
            if (!gare[k].giocata) continue;
            // The qualifier is copied from the widgets mostraSlot has just filled, so that call
            // must come first. Equal points count as an away win.
            const bool casa = gare[k].pf > gare[k].ps;
            s.Pas->setPixmap((casa ? s.Casa : s.Ospiti)->pixmap());
            s.Passa->setText((casa ? s.Ca : s.Os)->text());
            s.Pas->show();
            s.Passa->show();
        }
    }
    mostraPannello(pnlF2);
}

void CalendarioNazionale::FaseFinale() {
    // The champion stays hidden until the final has been played.
    for (const SlotGara& s : tabellone) nascondiSlot(s);
    Vi->hide();
    Vincitori->hide();
    TitFase->setText(QStringLiteral("Calendario Fase Finale"));
    const struct {
        const char* fase;
        size_t primo, quanti;
    } stadi[] = {{"QU", 0, 4}, {"SE", 4, 2}, {"FI", 6, 1}};
    for (const auto& st : stadi) {
        const std::vector<GaraVista> gare = GareFase(torneo_.codice(st.fase));
        for (size_t k = 0; k < gare.size() && k < st.quanti; ++k) {
            const SlotGara& s = tabellone[st.primo + k];
            mostraSlot(s, gare[k]);
            if (st.primo == 6 && gare[k].giocata) {
                const bool casa = gare[k].pf > gare[k].ps;
                Vi->setText((casa ? s.Ca : s.Os)->text());
                Vincitori->setPixmap((casa ? s.Casa : s.Ospiti)->pixmap());
                Vi->show();
                Vincitori->show();
            }
        }
    }
    mostraPannello(pnlFF);
}

void CalendarioNazionale::Continua() {
    // A second click after the first is ignored. The title is read while the screen is still open,
    // and the closing action runs after close().
    if (chiuso_) return;
    chiuso_ = true;
    const QString titolo = TitoloDelloSchermo(this);
    close();
    EseguiAzione([] { ChiudiCalendarioNazionale(); }, titolo);
}

}  // namespace corvana
