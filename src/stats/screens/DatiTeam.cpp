/*
 * Builds the team card as a frameless modal dialog and fills it from one already-read
 * SchedaSquadra. The constructor lays out the header fields, a tab strip whose image is covered by
 * three clickable areas, and three panels that share one rectangle. It then fills every field with
 * riepilogo, rosa, storia and trasferimenti, so the widgets they write to must already exist.
 * Scheda switches which panel shows, and filtra calls it when a tab area is clicked. ApriDatiTeam
 * reads the card first, so a read failure never builds the dialog.
 */
#include "stats/screens/DatiTeam.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "stats/FigureStatistiche.h"
#include "stats/screens/CelleSchede.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>
#include <vector>

namespace corvana {

namespace datiteam {
namespace {

// A title band in the same dark colour that paintEvent uses for the card's top strip, with white
// bold text set a little in from the left.
QLabel* barraTitolo(QWidget* padre, const QString& testo, int left, int top, int width) {
    auto* l = EtichettaScheda(padre, testo, left, top, width);
    l->setStyleSheet(QStringLiteral("background: rgb(38,52,74); color: white; font-weight: bold; padding-left: 4px;"));
    return l;
}

// Unpacks a 0xRRGGBB value and ignores any bits above the low 24. For example, 0xC00000 gives red
// 192, green 0, blue 0.
QColor colore(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// One strip image per tab. The index is the same i that Scheda takes and matches the letters
// "RST".
const char* kSchede[3] = {"Graphics\\Form\\team_roster.gif", "Graphics\\Form\\team_storia.gif", "Graphics\\Form\\team_trasfe.gif"};

// The history's columns: a season's widest European round ("Coppa dei Club
// Europei - Quarti di finale") whole.
const std::vector<int> kColonneStoria{40, 100, 30, 156, 256, 120};
// The three panels as wide as the history's columns and a scroll bar beside
// them; the card as wide as the panels and their margins.
constexpr int kPannello = 10770, kLarghezza = kPannello + 480;

}  // namespace
}  // namespace datiteam

// The order of the steps matters. Every widget is built first, then the four fillers write into
// them, and then Scheda(0) runs. Until then tab_ is empty and all three panels overlap visibly.
// Because "R" differs from the empty tab_, Scheda(0) shows the roster panel and hides the other
// two.
DatiTeam::DatiTeam(SchedaSquadra scheda, QWidget* parent)
    : ConBordo<QDialog>(parent, Qt::Dialog | Qt::FramelessWindowHint), scheda_(std::move(scheda)) {
    PreparaScheda(this, "DatiTeam", datiteam::kLarghezza, 8535);
    TitoloDellaBanda(this, QStringLiteral("Scheda Squadra"), TwRect(120, 0, 4800, 675), 3);

    Image1 = ChiusuraScheda(this, datiteam::kLarghezza - 330);

    CasaImg = ImmagineScheda(this, "CasaImg", 120, 720, 855, 465);
    JerseyLato = ImmagineScheda(this, "JerseyLato", 1125, 720, 480, 480);
    lblSquadra = EtichettaScheda(this, {}, 1695, 720, 3480, true);
    Flag = ImmagineScheda(this, "Flag", 1700, 960, 240, 240);
    lblCitta = EtichettaScheda(this, {}, 2020, 960, 3015);
    LogoTeam = ImmagineScheda(this, "LogoTeam", 5160, 720, 510, 510);
    // Stays hidden unless riepilogo finds a league logo to show.
    LogoTeam->hide();
    Serie = EtichettaScheda(this, {}, 5760, 720, 2895, true);
    Posizione = EtichettaScheda(this, {}, 5760, 960, 3255);
    EtichettaScheda(this, QStringLiteral("Coach"), 120, 1320, 700, true);
    lblCoach = EtichettaScheda(this, {}, 840, 1320, 2535);
    EtichettaScheda(this, QStringLiteral("Record Stagionale:"), 5160, 1320, 1800, true);
    Record = EtichettaScheda(this, {}, 7020, 1320, 2055);
    EtichettaScheda(this, QStringLiteral("Forza"), 120, 1560, 600, true);
    Forza = EtichettaScheda(this, {}, 720, 1560, 495);
    Forza->setAlignment(Qt::AlignCenter);
    // The bar starts with zero width. riepilogo gives it its width from the summary's
    // LarghezzaBarra.
    ForzaImg = BarraImmagine(this, QStringLiteral("GRAPHICS\\Form\\Forza100.gif"), 0);
    ForzaImg->setObjectName(QStringLiteral("ForzaImg"));
    ForzaImg->move(Tw(1320), Tw(1560));
    ForzaImg->setFixedHeight(Tw(195));
    EtichettaScheda(this, QStringLiteral("MVP:"), 5160, 1560, 600, true);
    MVP = EtichettaScheda(this, {}, 5820, 1560, 3495);

    // The tab strip and its three panels.
    Base = ImmagineScheda(this, "Base", 120, 1920, 5400, 360);
    Base->impostaImmagine(QLatin1String(datiteam::kSchede[0]));
    // Three areas 1800 wide cover the 5400-wide strip exactly. Area i spans from 120+1800i, so
    // area 2 runs from 3720 to 5520, which is the strip's right edge.
    for (int i = 0; i < 3; ++i) {
        auto* area = new QWidget(this);
        area->setObjectName(QStringLiteral("Base_Cl%1").arg(i));
        area->setGeometry(TwRect(120 + 1800 * i, 1920, 1800, 360));
        area->setCursor(Qt::PointingHandCursor);
        area->installEventFilter(this);
        Base_Cl[static_cast<size_t>(i)] = area;
    }
    // All three panels get the same rectangle, so only their visibility decides which one is seen.
    const QRect pannello = TwRect(240, 2280, datiteam::kPannello, 5415);
    PnlA = new QWidget(this);
    PnlB = new QWidget(this);
    pnlC = new QWidget(this);
    PnlA->setObjectName(QStringLiteral("PnlA"));
    PnlB->setObjectName(QStringLiteral("PnlB"));
    pnlC->setObjectName(QStringLiteral("pnlC"));
    for (QWidget* p : {PnlA, PnlB, pnlC}) p->setGeometry(pannello);

    Rosa = NuovaTabella(PnlA, {"", "Roster Squadra", "", "", "", "", "Pg", "Pts", "2p", "3p", "tl", "A", "Ri", "Pr", "Val", "Min"},
                        // the header's title and the longest surname with the age whole, the flags of a
                        // player of two nations side by side and the injury's mark
                        {34, 112, 28, 40, 70, 25, 25, 34, 38, 38, 38, 31, 31, 29, 34, 41});
    Rosa->setObjectName(QStringLiteral("Rosa"));
    // The roster's name header is left-aligned in the dialog's own font, so it lines up with the
    // left-aligned names below it.
    Rosa->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Rosa->horizontalHeaderItem(1)->setFont(font());
    Rosa->setGeometry(0, 0, pannello.width(), pannello.height());

    Storia = NuovaTabella(PnlB, {"Anno", "Serie", "Pos", "Post Season", "Competizioni internazionali", "Trofei"}, datiteam::kColonneStoria);
    Storia->setObjectName(QStringLiteral("Storia"));
    Storia->setGeometry(0, 0, pannello.width(), Tw(4140));
    datiteam::barraTitolo(PnlB, QStringLiteral("Palmares"), 90, 4230, 4290);
    // Trofei, left[] and the first entries of TrofeiSquadra() are indexed together. Each count
    // label sits 300 to the right of its icon and a little lower.
    for (size_t k = 0; k < Trofei.size(); ++k) {
        static const int left[] = {130, 780, 1425, 2085, 2760, 3345, 3990};
        auto* t = ImmagineScheda(PnlB, "", left[k], 4545, 300, 300);
        t->impostaImmagine(QLatin1String(TrofeiSquadra()[k].Immagine));
        t->setToolTip(QString::fromUtf8(TrofeiSquadra()[k].Didascalia));
        Trofei[k] = EtichettaScheda(PnlB, QStringLiteral("0"), left[k] + 300, 4785, 300);
        Trofei[k]->setAlignment(Qt::AlignCenter);
    }
    // This panel covers the club trophy row (4500 to 5100, 120 to 4695) and paints its own
    // background. When riepilogo shows it in national mode, it hides the club trophies beneath it.
    pnlNaz = new QWidget(PnlB);
    pnlNaz->setGeometry(TwRect(120, 4500, 4575, 600));
    pnlNaz->setAutoFillBackground(true);
    // Pairs each tooltip with the member that receives its count label. storia later writes the
    // counts through WinEuro, WinMond and WinOlim, so these must exist before it runs.
    const std::pair<const char*, QLabel**> naz[] = {
        {"Campionati Europei", &WinEuro}, {"Campionati Mondiali", &WinMond}, {"Olimpiadi", &WinOlim}};
    const char* immaginiNaz[] = {"Graphics\\Competizioni\\Blank_Europei.gif", "Graphics\\Competizioni\\Blank_Mondiali.gif",
                                 "Graphics\\Competizioni\\Blank_Olimpiadi.gif"};
    for (int k = 0; k < 3; ++k) {
        auto* t = ImmagineScheda(pnlNaz, "", 100 + 1500 * k, 45, 300, 300);
        t->impostaImmagine(QLatin1String(immaginiNaz[k]));
        t->setToolTip(QLatin1String(naz[k].first));
        *naz[k].second = EtichettaScheda(pnlNaz, QStringLiteral("0"), 420 + 1500 * k, 285, 400);
    }
    datiteam::barraTitolo(PnlB, QStringLiteral("Confronti diretti"), 5160, 4230, 4290);
    lblIO = EtichettaScheda(PnlB, {}, 5040, 4545, 4395);  // "Precedenti con" the longest club whole
    lblIO->setAlignment(Qt::AlignCenter);
    EtichettaScheda(PnlB, QStringLiteral("In casa"), 6000, 4785, 900);
    PrecCasa = EtichettaScheda(PnlB, {}, 6960, 4785, 2055);
    EtichettaScheda(PnlB, QStringLiteral("In trasferta"), 5880, 5025, 1020);
    PrecFuori = EtichettaScheda(PnlB, {}, 6960, 5025, 2055);

    // Arrivals and departures use the same columns and widths.
    const QStringList colTr{"Mese", "", "Giocatore", "", "Squadra", "Cifra"};
    // the amount as wide as the most an offer books
    const std::vector<int> largTr{58, 36, 200, 25, 200, 120};
    datiteam::barraTitolo(pnlC, QStringLiteral("Acquisti Recenti"), 0, 0, datiteam::kPannello);
    Acquisti = NuovaTabella(pnlC, colTr, largTr);
    Acquisti->setObjectName(QStringLiteral("Acquisti"));
    Acquisti->setGeometry(TwRect(0, 270, datiteam::kPannello, 2430));
    datiteam::barraTitolo(pnlC, QStringLiteral("Cessioni Recenti"), 0, 2700, datiteam::kPannello);
    Cessioni = NuovaTabella(pnlC, colTr, largTr);
    Cessioni->setObjectName(QStringLiteral("Cessioni"));
    Cessioni->setGeometry(TwRect(0, 2970, datiteam::kPannello, 2430));

    EtichettaScheda(this, QStringLiteral("Prossima Partita"), 120, 7740, 1800, true);
    Prox = EtichettaScheda(this, {}, 1920, 7740, 8000);

    // The fillers only set contents. Everything is read from scheda_, which was loaded before the
    // dialog was built.
    riepilogo();
    rosa();
    storia();
    trasferimenti();
    Scheda(0);
    CentraScheda(this);
}

// Copies the summary into the header and the history panel. An empty image path leaves that
// widget's current image, and an empty flag also hides Flag. A missing strength shows as empty
// text.
void DatiTeam::riepilogo() {
    const RiepilogoSquadra& r = scheda_.Riepilogo;
    lblSquadra->setText(r.Nome);
    lblCitta->setText(r.Citta);
    lblCoach->setText(r.Coach);
    Flag->setVisible(!r.Bandiera.isEmpty());
    if (!r.Bandiera.isEmpty()) Flag->impostaImmagine(r.Bandiera);
    if (!r.Maglia.isEmpty()) JerseyLato->impostaImmagine(r.Maglia);
    if (!r.Logo.isEmpty()) CasaImg->impostaImmagine(r.Logo);
    if (!r.LogoSerie.isEmpty()) {
        LogoTeam->impostaImmagine(r.LogoSerie);
        LogoTeam->show();
    }
    Serie->setText(r.Serie);
    Posizione->setText(r.Posizione);
    Record->setText(r.Record);
    MVP->setText(r.Mvp);
    Forza->setText(r.Forza ? QString::number(*r.Forza) : QString());
    ForzaImg->setFixedWidth(Tw(r.LarghezzaBarra));
    for (size_t k = 0; k < Trofei.size(); ++k) Trofei[k]->setText(QString::number(r.Trofei[k]));
    pnlNaz->setVisible(ctx().ModalitaNazionale);
    lblIO->setText(r.TitoloPrecedenti);
    PrecCasa->setText(r.PrecCasa);
    PrecFuori->setText(r.PrecFuori);
}

// Makes one row per player plus a final totals row. With an empty roster only the totals row
// remains, at row 0.
void DatiTeam::rosa() {
    const RosaSquadra& r = scheda_.Rosa;
    Rosa->setRowCount(static_cast<int>(r.Righe.size()) + 1);
    // Writes the ten figures into columns 6 to 15. Points (c 1, column 7), valuation (c 8, column
    // 14) and minutes (c 9, column 15) are bold and coloured red, orange and teal; the rest are
    // plain black.
    const auto cifre = [this](int i, const RigaRosa& x) {
        const QString celle[] = {x.PG, x.Pts, x.T2, x.T3, x.TL, x.AS, x.RI, x.PR, x.VAL, x.MIN};
        for (int c = 0; c < 10; ++c) {
            const QColor col = c == 1 ? QColor(192, 0, 0) : c == 8 ? QColor(255, 128, 0) : c == 9 ? QColor(0, 192, 192) : QColor(Qt::black);
            CellaTesto(Rosa, i, 6 + c, celle[c], Qt::AlignCenter, c == 1 || c == 8 || c == 9, col);
        }
    };
    for (int i = 0; i < static_cast<int>(r.Righe.size()); ++i) {
        const RigaRosa& x = r.Righe[static_cast<size_t>(i)];
        Rosa->setCellWidget(i, 0, CellaBandiere(ImmagineBandiera(x.Stato), ImmagineBandiera(x.Nascita)));
        CellaTesto(Rosa, i, 1, x.Nome, Qt::AlignLeft);
        std::vector<std::pair<QString, QString>> icone;
        // Adds one icon per character of the player's speciality string. The image path is built
        // from that character, and its tooltip is the speciality's description.
        for (const QChar c : x.Spec)
            icone.emplace_back(QStringLiteral("Graphics\\MsgBox\\") + c + QStringLiteral(".gif"),
                               DescriviSpecialita(QString(c)).toString());
        Rosa->setCellWidget(i, 2, CellaIcone(icone));
        CellaTesto(Rosa, i, 3, x.Ruolo, Qt::AlignCenter, false, QColor(0, 0, 128));
        Rosa->setCellWidget(i, 4, BarraImmagine(nullptr, QStringLiteral("GRAPHICS\\Form\\Forza50.gif"), x.LarghezzaForza));
        // Only an injured player gets the injury icon, with the injury text as its tooltip.
        if (!x.Infortunio.isEmpty()) Rosa->setCellWidget(i, 5, CellaIcone({{QStringLiteral("GRAPHICS\\Form\\Inf.gif"), x.Infortunio}}));
        cifre(i, x);
    }
    const int t = static_cast<int>(r.Righe.size());
    // The totals row spans the six identity columns, so its label takes that space and its figures
    // from column 6 line up with the players' figures.
    Rosa->setSpan(t, 0, 1, 6);
    CellaTesto(Rosa, t, 0, r.Totali.Nome, Qt::AlignLeft, true);
    cifre(t, r.Totali);
    Prox->setText(r.Prossima);
}

// Fills one row per season. Each row's trophy icons take their captions from TrofeiSquadra() in
// the same index order.
void DatiTeam::storia() {
    const StoriaSquadra& s = scheda_.Storia;
    Storia->setRowCount(static_cast<int>(s.Righe.size()));
    for (int i = 0; i < static_cast<int>(s.Righe.size()); ++i) {
        const RigaStoria& r = s.Righe[static_cast<size_t>(i)];
        CellaTesto(Storia, i, 0, QString::number(r.Anno), Qt::AlignRight, true);
        // a season without a league's record ("n.d.") under the middle of its header
        CellaTesto(Storia, i, 1, r.Serie, r.SenzaLega ? Qt::AlignCenter : Qt::AlignLeft, r.StileSerie.Grassetto,
                   datiteam::colore(r.StileSerie.Colore));
        CellaTesto(Storia, i, 2, r.Pos);
        CellaTesto(Storia, i, 3, r.Post, Qt::AlignLeft, r.StilePost.Grassetto, datiteam::colore(r.StilePost.Colore));
        CellaTesto(Storia, i, 4, r.Fiba, Qt::AlignLeft, r.StileFiba.Grassetto, datiteam::colore(r.StileFiba.Colore));
        std::vector<std::pair<QString, QString>> icone;
        for (size_t k = 0; k < r.Trofei.size(); ++k) icone.emplace_back(r.Trofei[k], QString::fromUtf8(TrofeiSquadra()[k].Didascalia));
        Storia->setCellWidget(i, 5, CellaIcone(icone));
    }
    WinEuro->setText(QString::number(s.WinEuro));
    WinMond->setText(QString::number(s.WinMond));
    WinOlim->setText(QString::number(s.WinOlim));
}

// Both tables get exactly nine rows of fixed height and no vertical scroll bar. Rows past the end
// of the list stay blank.
void DatiTeam::trasferimenti() {
    const auto lista = [](QTableWidget* t, const std::vector<RigaTrasferimento>& righe) {
        t->setRowCount(9);
        // nine rows as tall as their flags: every one in view
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setMinimumSectionSize(Tw(240));
        t->verticalHeader()->setDefaultSectionSize(Tw(240));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        for (int i = 0; i < static_cast<int>(righe.size()); ++i) {
            const RigaTrasferimento& r = righe[static_cast<size_t>(i)];
            CellaTesto(t, i, 0, r.Mese);
            t->setCellWidget(i, 1, CellaBandiere(ImmagineBandiera(r.Stato), ImmagineBandiera(r.Nascita)));
            CellaTesto(t, i, 2, r.Nome, Qt::AlignLeft);
            if (!r.BandieraSquadra.isEmpty()) t->setCellWidget(i, 3, CellaIcone({{r.BandieraSquadra, QString()}}));
            CellaTesto(t, i, 4, r.Squadra, Qt::AlignLeft);
            CellaTesto(t, i, 5, r.Importo, Qt::AlignRight);
        }
    };
    lista(Acquisti, scheda_.Trasferimenti.Acquisti);
    lista(Cessioni, scheda_.Trasferimenti.Cessioni);
}

// An index outside 0 to 2 is ignored. The index picks a letter from "RST", so 1 gives "S".
// Choosing the tab already shown changes nothing.
void DatiTeam::Scheda(int i) {
    if (i < 0 || i > 2) return;
    const QString lettera = QStringLiteral("RST").mid(i, 1);
    if (lettera == tab_) return;  // the tab already shown
    tab_ = lettera;
    Base->impostaImmagine(QLatin1String(datiteam::kSchede[i]));
    PnlA->setVisible(i == 0);
    PnlB->setVisible(i == 1);
    pnlC->setVisible(i == 2);
}

// A left-button release over one of the three tab areas switches to that tab and consumes the
// event. Any other event goes on to QDialog's own filter.
bool DatiTeam::filtra(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        for (int i = 0; i < 3; ++i)
            if (o == Base_Cl[static_cast<size_t>(i)]) {
                Scheda(i);
                return true;
            }
    return QDialog::eventFilter(o, e);
}

// Draws a cream background, a dark strip 675 high under the title, and a one-pixel border. The
// rectangle is shrunk by one so its right and bottom lines stay inside the widget.
void DatiTeam::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(246, 243, 234));
    p.fillRect(QRect(0, 0, width(), Tw(675)), QColor(38, 52, 74));
    p.setPen(QColor(20, 28, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Reads the card before building the dialog. On ErroreDb it reports the failure under the title
// registered for "DatiTeam" and returns nullptr, so the caller gets no window.
QWidget* ApriDatiTeam(int id, QWidget* parent) {
    try {
        return new DatiTeam(CaricaSchedaSquadra(id), parent);
    } catch (const ErroreDb& e) {
        MostraLetturaFallita(QStringLiteral("la scheda della squadra"), e, RegistroSchermi::istanza().titolo(QStringLiteral("DatiTeam")));
        return nullptr;
    }
}

}  // namespace corvana
