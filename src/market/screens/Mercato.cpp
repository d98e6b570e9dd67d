/*
 * Runs the transfer market screen: five tabs that show clubs' rosters league by league, three
 * sales lists, and a filtered search, each drawn into a scroll area by `riempi`. The listed
 * players live in `rosa_`, `vendita_` and `ricerca_`, and their row widgets in `Rosa`, `Vendita`
 * and `Ricerca_`. A left click on a name picks the deal's target in `affare_`, and a click on one
 * of the user's own players below picks the player given in exchange. `aggiornaScelta` then
 * repaints the choices and the deal's figures. The filter dialogs write `filtri_`, which each tab
 * change resets, and `Picture6_Click` sends the offer.
 */
#include "market/screens/Mercato.h"

#include "core/Letture.h"
#include "frame/screens/Schermi.h"
#include "market/Ricerca.h"
#include "market/screens/Cella.h"
#include "market/screens/DettFiltro.h"
#include "market/screens/MsgOfferta.h"
#include "market/screens/PezziDelleListe.h"
#include "platform/base/Data.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"
#include "squad/Rosa.h"
#include "stats/FigureStatistiche.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <span>

namespace corvana {

namespace mercato {
namespace {

const QString kTitolo = QStringLiteral("Mercato");
// The row height in pixels: row k stands at k × 20 in every list, and each list's window is cut
// down to a multiple of it.
constexpr int kAltezza = 20;
// Tells `riempi` which set of columns to draw: the roster's statistics, or the market columns,
// with the swap mark only for sales and the deal marks only for search.
enum TipoLista { kRosa, kVendita, kRicerca };

// A text cell at a fixed rectangle; its clicks come through the `Cella` signals wired by the
// callers.
Cella* cella(QWidget* padre, const QString& t, const QRect& r, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* c = new Cella(padre);
    c->setText(t);
    c->setGeometry(r);
    c->setAlignment(a);
    return c;
}

// A filter's button: its caption on a plate, as the tabs are drawn.
Cella* filtro(QWidget* padre, const QString& t, const QRect& r) {
    Cella* c = cella(padre, t, r, Qt::AlignCenter);
    ComeComando(c);
    return c;
}

// A list's header: each title over its column at the height `y`, the
// amounts' title at the right end of its column, where the amounts stand.
struct Titolo {
    const char* testo;
    int x, w;
};
// The "€" title alone is right-aligned, matching the right-aligned amounts in the rows below it.
void intestazione(QWidget* padre, std::span<const Titolo> titoli, int y) {
    for (const Titolo& t : titoli) {
        const QString s = QString::fromUtf8(t.testo);
        EtichettaBianca(padre, s, QRect(t.x, y, t.w, 18),
                        s == QStringLiteral("€") ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A strength's bar at all its stars (the five-star picture whole), after
// the room of the strength's three figures; what follows a bar on its line
// stands a gap after its widest stars.
constexpr int kStellePiene = Tw(LarghezzaMassimaForzaRosa), kCifreForza = 26, kStacco = 6;

// The clubs' rosters: the strength, its bar, the form.
constexpr int kRosaForza = 226, kRosaBarra = kRosaForza + kCifreForza, kRosaForma = 330;
// Keeps a full bar plus its gap from running into the form column: 226 + 26 = 252, so the widest
// bar may take at most 330 − 252 − 6 = 72 pixels.
static_assert(kRosaBarra + kStellePiene + kStacco <= kRosaForma);

// The lists of players for sale and of the search: the strength, its bar,
// the form; and their header.
constexpr int kAffariForza = 662, kAffariBarra = kAffariForza + kCifreForza, kAffariForma = kAffariBarra + kStellePiene + kStacco;
// The header's x positions reuse the constants that `riempi` draws the sales and search rows with,
// so moving a column here moves its cells too. The "Squadra" column is 430 wide, like the club
// cell in the rows.
constexpr Titolo kTitoliAffari[] = {{"Giocatore", 40, 110},
                                    {"Squadra", 172, 430},
                                    {"€", 603, 53},
                                    {"Val", kAffariForza, kCifreForza},
                                    {"Stato", kAffariForma, 34},
                                    {"Ruo", kAffariForma + 38, 40},
                                    {"Età", kAffariForma + 80, 26},
                                    {"Stipendio", kAffariForma + 108, 70}};

// The own roster, in three columns of six players: the role, then the
// strength's bar, the next column's name a gap after its widest stars.
constexpr int kPropriBarra = 240, kColonnaPropri = kPropriBarra + kStellePiene + kStacco;

// The strength bar: empty up to 700, four twips a point above, all its
// stars at the most (as the squad's grid's).
void barra(QWidget* padre, double forza, int x, int y) {
    // The icon starts at zero width and is given its real width only after `BarraTagliata`. That
    // width is the strength converted by `LarghezzaForzaRosa` and then by `Tw` into pixels.
    auto* b = IconaDiRiga(padre, QRect(x, y + 4, 0, 13), QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
    BarraTagliata(b);
    b->resize(Tw(LarghezzaForzaRosa(forza)), 13);
}

void specialita(QWidget* padre, const QString& spec, int x, int y) {
    // Only the first two characters of `spec` are drawn, each as its own 16-pixel icon 18 pixels
    // apart and named after the letter. "AB" gives A.gif at x and B.gif at x + 18, and an empty
    // string draws nothing.
    for (int k = 0; k < std::min<qsizetype>(2, spec.size()); ++k) {
        const QString l = spec.mid(k, 1);
        IconaDiRiga(padre, QRect(x + k * 18, y + 2, 16, 16), QStringLiteral("Graphics\\MsgBox\\") + l + QStringLiteral(".gif"),
                    DescriviSpecialita(l).toString());
    }
}

QString decimale(double v) { return FormatoNumero(v, 1); }
// A missing figure gives an empty cell rather than "0%". A present one is treated as a fraction
// and scaled by 100 before formatting.
QString percento(const std::optional<double>& p) { return p ? FormatoNumero(*p * 100) + u'%' : QString(); }

// A list's window holds whole rows only: a row cut at its foot would lose
// the tails of its commas ("2,6" read as "2.6").
QRect righeIntere(QRect r) {
    // Integer division rounds the height down to whole rows. 274 becomes 260 (13 rows), 322
    // becomes 320 (16), and 312 becomes 300 (15).
    r.setHeight(r.height() / kAltezza * kAltezza);
    return r;
}

// Amounts are held in thousands, and ".000" is appended to the formatted figure: 1500 shows as the
// formatting of 1500 followed by ".000".
QString euro(double migliaia) { return FormatoNumero(migliaia) + QStringLiteral(".000"); }

}  // namespace
}  // namespace mercato

// Builds every widget of all three panels once. All the panels share the rectangle `contenuto`,
// and `Img_Click` keeps only the current tab's panel visible.
Mercato::Mercato(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Mercato"));
    setWindowTitle(QStringLiteral("Corvana"));
    // the lists' last column clear of their scroll bar; a club's name with
    // its market marks whole in the sales and search lists
    setFixedSize(1180, 720);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Mercato.gif"));
    TitoloSchermo(this, mercato::kTitolo, QRect(20, 8, 300, 24));

    const char* schede[] = {"Squadre", "Trasferibili", "Prestiti", "Free Agents", "Ricerca"};
    for (int i = 0; i < 5; ++i) {
        Puls[i] = mercato::cella(this, QLatin1String(schede[i]), QRect(12, 60 + i * 40, 116, 32), Qt::AlignCenter);
        Puls[i]->setObjectName(QStringLiteral("Puls%1").arg(i));
        Puls[i]->setCursor(Qt::PointingHandCursor);
        // the selected tab's own picture takes its click: the lists only, the browsed club stays
        Collega(Puls[i], &Cella::sinistro, this, [this, i] { i == scheda_ ? Img_Click(i) : Puls_Click(i); });
    }

    // The one rectangle under the tab column that the roster, sales and search panels all occupy.
    const QRect contenuto(140, 44, 1028, 372);
    // tab 0: the clubs league by league
    PanelContatta = new QWidget(this);
    PanelContatta->setObjectName(QStringLiteral("PanelContatta"));
    PanelContatta->setGeometry(contenuto);
    const char* leghe[] = {"A.gif", "A2.gif", "B1.gif", "B2.gif", "C1.gif", "Euro.gif", "Uleb.gif", "Fiba.gif"};
    const char* nomiLeghe[] = {"Command1", "Command4", "Command6", "Image10", "ImageC1", "cmdEuro", "cmdUleb", "Image11"};
    for (int i = 0; i < 8; ++i) {
        // the league pictures square, as drawn; the rest of the tab below them
        LegaPuls[i] = NuovoPulsante(PanelContatta, nomiLeghe[i], leghe[i], QRect(i * 100 + 30, 0, 38, 38));
        // The index is cast straight to `Lega`, so the order of `leghe` and `nomiLeghe` must
        // follow the order of that enum's values.
        Collega(LegaPuls[i], &Immagine::cliccato, this, [this, i] { Lega_Click(static_cast<Lega>(i)); });
    }
    SSCommand1 = NuovoPulsante(PanelContatta, "SSCommand1", "Scroll_Sinistra.gif", QRect(0, 44, 28, 28));
    CasaImg = IconaDiRiga(PanelContatta, QRect(34, 42, 32, 32));
    CasaImg->inProporzione();  // the club's logo at its own shape between the arrows
    SSCommand2 = NuovoPulsante(PanelContatta, "SSCommand2", "Scroll_Destra.gif", QRect(72, 44, 28, 28));
    Label8 = EtichettaBianca(PanelContatta, QString(), QRect(110, 44, 500, 28));
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The arrows step `corrente_` through `squadre_` one club at a time and stop at either end.
    Collega(SSCommand1, &Immagine::cliccato, this, &Mercato::SSCommand1_Click);
    Collega(SSCommand2, &Immagine::cliccato, this, &Mercato::SSCommand2_Click);
    // These x positions match the roster columns in `riempi`: price at 150, role at 366, age at
    // 406, games at 470, three averages 36 apart from 498, three percentages 38 apart from 606,
    // and three counts 30 apart from 724. The speciality icons at 434 have no title.
    constexpr mercato::Titolo kTitoliRosa[] = {{"Roster Squadra", 40, 110},
                                               {"€", 150, 55},
                                               {"Val", mercato::kRosaForza, mercato::kCifreForza},
                                               {"Stato", mercato::kRosaForma, 34},
                                               {"Ruo", 366, 40},
                                               {"Età", 406, 26},
                                               {"PG", 470, 26},
                                               {"Pts", 498, 34},
                                               {"Val", 534, 34},
                                               {"Min", 570, 34},
                                               {"%2", 606, 36},
                                               {"%3", 644, 36},
                                               {"%tl", 682, 36},
                                               {"As", 724, 28},
                                               {"Pr", 754, 28},
                                               {"Ri", 784, 28}};
    mercato::intestazione(PanelContatta, kTitoliRosa, 78);
    // the last column a blank and more clear of the scroll bar
    scorriRosa = AreaDiRighe(PanelContatta, mercato::righeIntere(QRect(0, 98, 832, 274)), mercato::kAltezza);

    // tabs 1-3: the sales lists
    PanelVendita = new QWidget(this);
    PanelVendita->setObjectName(QStringLiteral("PanelVendita"));
    PanelVendita->setGeometry(contenuto);
    const char* filtriVendita[] = {"Ruolo", "Nazionalità", "Forza"};
    for (int i = 0; i < 3; ++i) {
        // Each sales filter calls `Filtro_Click` with its own index 0 to 2: role, nationality,
        // strength.
        FiltriVendita[i] = mercato::filtro(PanelVendita, QString::fromUtf8(filtriVendita[i]), QRect(i * 110, 0, 100, 24));
        FiltriVendita[i]->setObjectName(QStringLiteral("Image%1").arg(3 + i));
        FiltriVendita[i]->setToolTip(QStringLiteral("Filtra la lista"));
        Collega(FiltriVendita[i], &Cella::sinistro, this, [this, i] { Filtro_Click(i); });
    }
    mercato::intestazione(PanelVendita, mercato::kTitoliAffari, 30);
    scorriVendita = AreaDiRighe(PanelVendita, mercato::righeIntere(QRect(0, 50, 1028, 322)), mercato::kAltezza);

    // tab 4: the search
    pnlRicerca = new QWidget(this);
    pnlRicerca->setObjectName(QStringLiteral("pnlRicerca"));
    pnlRicerca->setGeometry(contenuto);
    const char* filtriRicerca[] = {"Ruolo", "Forza", "Nazionalità", "Età", "Stipendio"};
    // Pointers to the caption members, so that one loop creates all five. Their order follows
    // `filtriRicerca`.
    QLabel** didascalie[] = {&lblRuoli, &lblForza, &lblPassaporto, &lblEta, &lblStipendio};
    for (int i = 0; i < 5; ++i) {
        FiltriRicerca[i] = mercato::filtro(pnlRicerca, QString::fromUtf8(filtriRicerca[i]), QRect(i * 114, 0, 110, 20));
        // Search filter i becomes filter 3 + i: role 3, strength 4, nationality 5, age 6, salary
        // 7, the numbers the switch in `Filtro_Click` expects.
        Collega(FiltriRicerca[i], &Cella::sinistro, this, [this, i] { Filtro_Click(3 + i); });
        *didascalie[i] = EtichettaBianca(pnlRicerca, QString(), QRect(i * 114, 20, 110, 18), Qt::AlignCenter);
        (*didascalie[i])->setStyleSheet(QStringLiteral("color: #FFD27F;"));
    }
    const char* nomiFiltri[] = {"Image14", "Image15", "Image17", "Image18", "Image19"};
    for (int i = 0; i < 5; ++i) FiltriRicerca[i]->setObjectName(QLatin1String(nomiFiltri[i]));
    lblRuoli->setObjectName(QStringLiteral("lblRuoli"));
    lblForza->setObjectName(QStringLiteral("lblForza"));
    lblPassaporto->setObjectName(QStringLiteral("lblPassaporto"));
    lblEta->setObjectName(QStringLiteral("lblEta"));
    lblStipendio->setObjectName(QStringLiteral("lblStipendio"));
    // the two buttons at their pictures' own width, beside the filters
    Image20 = NuovoPulsante(pnlRicerca, "Image20", "Cerca.gif", QRect(580, 2, 138, 36));
    Image20->setToolTip(QStringLiteral("Cerca"));
    Image21 = NuovoPulsante(pnlRicerca, "Image21", "Pulisci.gif", QRect(724, 2, 84, 36));
    Image21->setToolTip(QStringLiteral("Pulisci la ricerca"));
    // "Cerca" runs the search with the filters chosen so far. "Pulisci" goes through
    // `Puls_Click(Ricerca)`, whose `Img_Click` empties the filters, the captions and the results,
    // and which also sends the club browser back to the first Serie A club.
    Collega(Image20, &Immagine::cliccato, this, &Mercato::Carica_Ricerca);
    Collega(Image21, &Immagine::cliccato, this, [this] { Puls_Click(Ricerca); });
    mercato::intestazione(pnlRicerca, mercato::kTitoliAffari, 42);
    scorriRicerca = AreaDiRighe(pnlRicerca, mercato::righeIntere(QRect(0, 60, 1028, 312)), mercato::kAltezza);

    // the own roster, three columns of six
    EtichettaBianca(this, QStringLiteral("Giocatore in contropartita"), QRect(20, 424, 300, 18))
        ->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // Filled once here from `ParametriRosa`, and not refreshed by the rest of the screen.
    Parametri = EtichettaBianca(this, QString(), QRect(20, 572, 1120, 20));
    Parametri->setObjectName(QStringLiteral("Parametri"));

    // the deal
    EtichettaBianca(this, QStringLiteral("Cassa"), QRect(20, 606, 60, 22));
    // The club's cash, set once at load. `Label5` and `lblOfferta` follow the deal and are blank
    // while no target is chosen.
    Label3 = EtichettaBianca(this, QString(), QRect(80, 606, 130, 22), Qt::AlignRight | Qt::AlignVCenter);
    Label3->setObjectName(QStringLiteral("Label3"));
    EtichettaBianca(this, QStringLiteral("Valore scambio"), QRect(230, 606, 110, 22));
    Label5 = EtichettaBianca(this, QString(), QRect(340, 606, 130, 22), Qt::AlignRight | Qt::AlignVCenter);
    Label5->setObjectName(QStringLiteral("Label5"));
    EtichettaBianca(this, QStringLiteral("Somma offerta"), QRect(490, 606, 110, 22));
    lblOfferta = EtichettaBianca(this, QString(), QRect(600, 606, 120, 22), Qt::AlignRight | Qt::AlignVCenter);
    lblOfferta->setObjectName(QStringLiteral("lblOfferta"));
    // Shown only while `affare_.importoModificabile()` holds, as `aggiornaScelta` decides.
    Image13 = NuovoPulsante(this, "Image13", "Modifica.gif", QRect(726, 602, 30, 30));
    Image13->setToolTip(QStringLiteral("Modifica l'importo"));
    cmdCerca = NuovoPulsante(this, "cmdCerca", "Cerca.gif", QRect(20, 650, 138, 36));
    cmdCerca->setToolTip(QStringLiteral("Ricerca Giocatore"));
    Image8 = NuovoPulsante(this, "Image8", "offerte_over.gif", QRect(180, 644, 48, 48));
    Image8->setToolTip(QStringLiteral("Trattative in corso"));
    Picture6 = NuovoPulsante(this, "Picture6", "faiofferta.gif", QRect(840, 650, 138, 36));
    // below the lists, clear of the title bar and the league tabs
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(1050, 650, 110, 40));
    Collega(Image13, &Immagine::cliccato, this, &Mercato::Image13_Click);
    Collega(cmdCerca, &Immagine::cliccato, this, &Mercato::cmdCerca_Click);
    Collega(Image8, &Immagine::cliccato, this, &Mercato::Image8_Click);
    Collega(Picture6, &Immagine::cliccato, this, &Mercato::Picture6_Click);
    Collega(SSCommand10, &Immagine::cliccato, this, &Mercato::Continua);

    // the load
    CentraForm(this);
    Parametri->setText(ParametriRosa());
    Label3->setText(mercato::euro(CassaSquadra()));
    // The own roster is built before the first tab, so the first `aggiornaScelta` already finds
    // its rows. `Puls_Click(Rose)` then shows tab 0 with the first Serie A club loaded.
    caricaPropri();
    Puls_Click(Rose);
}

// ---- tabs and lists -----------------------------------------------------------

void Mercato::Puls_Click(int i) {
    // Unlike a click on the tab already selected, a tab change also resets the league browser.
    Img_Click(i);
    // the club browser starts again at the first Serie A club
    Lega_Click(Lega::A);
}

void Mercato::Img_Click(int i) {
    // `scheda_` is set first, because `righeVisibili` reads it once the lists are rebuilt.
    scheda_ = i;
    // the tabs' plates; each cell's font is its own, whole, whatever the sheet
    for (int j = 0; j < 5; ++j)
        Puls[j]->setStyleSheet(j == i ? QStringLiteral("color: #1B2A3A; background: #F5A623; font-weight: bold; border-radius: 4px;")
                                      : QStringLiteral("color: white; background: #2F4A66; border-radius: 4px;"));
    // Filters never carry over from one list to another: every tab change, including a click on
    // the tab already shown, starts with none.
    filtri_ = {};
    PanelContatta->setVisible(i == Rose);
    PanelVendita->setVisible(i >= Cedibili && i <= Svincolati);
    pnlRicerca->setVisible(i == Ricerca);
    if (i >= Cedibili && i <= Svincolati) {
        // The three sales tabs differ only in the list they ask `ListaMercato` for.
        lista_ = i == Cedibili ? ListaVendita::Cedibili : i == Prestiti ? ListaVendita::Prestiti : ListaVendita::Svincolati;
        Carica_Mercato();
    }
    if (i == Ricerca) {
        lblEta->setText(NessunaFascia(FamigliaFasce::Eta));
        lblRuoli->setText(DidascaliaClassi(FamigliaClassi::Ruolo, {}));
        lblStipendio->setText(NessunaFascia(FamigliaFasce::Stipendio));
        lblPassaporto->setText(DidascaliaClassi(FamigliaClassi::Nazionalita, {}));
        lblForza->setText(NessunaFascia(FamigliaFasce::Forza));
        // The search tab opens empty, as `kRigheRicerca` blank rows, until "Cerca" is pressed.
        ricerca_.clear();
        Ricerca_ = riempi(scorriRicerca, ricerca_, kRigheRicerca, mercato::kRicerca);
    }
    // A tab change drops the player offered in exchange but keeps the chosen target, whose row is
    // highlighted again if it appears in the new list.
    InizializzaSquadra();
}

void Mercato::Lega_Click(Lega l) {
    // Always restarts at the league's first club; an empty league is handled in `Carica_Avv`.
    squadre_ = SquadreLega(l);
    corrente_ = 0;
    Carica_Avv();
}

void Mercato::SSCommand1_Click() {
    // Already at the first club: nothing changes.
    if (corrente_ <= 0) return;
    --corrente_;
    Carica_Avv();
}

void Mercato::SSCommand2_Click() {
    // Already at the last club, or the league is empty: nothing changes.
    if (corrente_ + 1 >= static_cast<int>(squadre_.size())) return;
    ++corrente_;
    Carica_Avv();
}

void Mercato::Carica_Avv() {
    // a league without clubs shows an empty panel
    if (squadre_.empty()) {
        CasaImg->clear();
        Label8->clear();
        rosa_.clear();
    } else {
        const SquadraMercato& s = squadre_[static_cast<size_t>(corrente_)];
        if (s.logo.isEmpty()) CasaImg->clear();
        else CasaImg->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + s.logo);
        Label8->setText(s.nome + u' ' + s.citta);
        rosa_ = GiocatoriSquadra(s.id);
    }
    // The roster always shows at least 14 rows, blank ones included.
    Rosa = riempi(scorriRosa, rosa_, 14, mercato::kRosa);
}

void Mercato::Carica_Mercato() {
    vendita_ = ListaMercato(lista_, filtri_);
    Vendita = riempi(scorriVendita, vendita_, kRigheVendita, mercato::kVendita);
}

void Mercato::Carica_Ricerca() {
    ricerca_ = RicercaMercato(filtri_);
    Ricerca_ = riempi(scorriRicerca, ricerca_, kRigheRicerca, mercato::kRicerca);
}

// Rebuilds one list from `righe` and returns the row widgets, which the caller stores in `Rosa`,
// `Vendita` or `Ricerca_`. The content is narrower than the area by the scroll bar's width, and at
// least `minimo` rows high: 3 players with a minimum of 14 give 280 pixels, 11 rows of them blank.
std::vector<Mercato::Riga> Mercato::riempi(QScrollArea* area, const std::vector<RigaMercato>& righe, int minimo, int tipo) {
    auto* lista = new QWidget;
    const int n = std::max(static_cast<int>(righe.size()), minimo);
    lista->setFixedSize(area->width() - area->verticalScrollBar()->sizeHint().width(), n * mercato::kAltezza);
    std::vector<Riga> ui;
    for (int k = 0; k < static_cast<int>(righe.size()); ++k) {
        const RigaMercato& g = righe[static_cast<size_t>(k)];
        const int y = k * mercato::kAltezza;
        Riga r;
        r.id = g.id;
        const auto [bandiera, nascita] = IconeBandiere(lista, 0, y + 2);
        MostraBandiere(bandiera, nascita, g.stato, g.nascita);
        r.Nome = mercato::cella(lista, g.cognome, QRect(40, y, 110, mercato::kAltezza));
        r.Nome->setCursor(Qt::PointingHandCursor);
        // The row index k is resolved again in `Nome_Click` through `righeVisibili`, so a row
        // vector is valid only for the tab currently shown. A right click goes by id instead and
        // opens the player's sheet.
        Collega(r.Nome, &Cella::sinistro, this, [this, k] { Nome_Click(k); });
        Collega(r.Nome, &Cella::destro, this, [this, id = g.id] { apriGiocatore(id); });
        if (tipo == mercato::kRosa) {
            r.Costo =
                EtichettaBianca(lista, FormatoNumero(g.prezzo), QRect(150, y, 55, mercato::kAltezza), Qt::AlignRight | Qt::AlignVCenter);
            // An injury icon appears only when a date is set. If the date does not parse as ISO,
            // the tooltip shows a default `Data`.
            if (!g.dataInfortunio.vuoto())
                IconaDiRiga(lista, QRect(208, y + 2, 16, 16), QStringLiteral("GRAPHICS\\Form\\Inf.gif"),
                            QStringLiteral("Infortunato fino al ") + Data::daIso(g.dataInfortunio.toString()).value_or(Data()).testo());
            // The strength is truncated to an integer for display, so 812.7 shows as "812".
            EtichettaBianca(lista, QString::number(static_cast<int>(g.forza)),
                            QRect(mercato::kRosaForza, y, mercato::kCifreForza, mercato::kAltezza));
            mercato::barra(lista, g.forza, mercato::kRosaBarra, y);
            EtichettaBianca(lista, QString::number(g.forma), QRect(mercato::kRosaForma, y, 34, mercato::kAltezza));
            EtichettaBianca(lista, g.ruolo, QRect(366, y, 40, mercato::kAltezza));
            EtichettaBianca(lista, QString::number(g.eta), QRect(406, y, 26, mercato::kAltezza));
            mercato::specialita(lista, g.spec, 434, y);
            // The games cell appears whenever the count is known, but the averages only after at
            // least one game. A player with 0 games shows "0" and blank averages.
            if (g.partite) r.PG = EtichettaBianca(lista, QString::number(*g.partite), QRect(470, y, 26, mercato::kAltezza));
            if (g.partite.value_or(0) > 0) {
                // Points, rating and minutes fall under the Pts, Val and Min titles at 498, 534
                // and 570; assists, steals and rebounds under As, Pr and Ri at 724, 754 and 784.
                const double v[] = {g.punti, g.valutazione, g.minuti};
                for (int c = 0; c < 3; ++c) EtichettaBianca(lista, mercato::decimale(v[c]), QRect(498 + c * 36, y, 34, mercato::kAltezza));
                const double w[] = {g.assist, g.palleRubate, g.rimbalzi};
                for (int c = 0; c < 3; ++c) EtichettaBianca(lista, mercato::decimale(w[c]), QRect(724 + c * 30, y, 28, mercato::kAltezza));
            }
            // "100%" beside "100%" a clear gap apart
            const std::optional<double> p[] = {g.perc2, g.perc3, g.percTl};
            for (int c = 0; c < 3; ++c) EtichettaBianca(lista, mercato::percento(p[c]), QRect(606 + c * 38, y, 36, mercato::kAltezza));
        } else {
            // The sales and search lists share these columns; only the deal marks and the swap
            // icon tell them apart.
            IconaDiRiga(lista, QRect(152, y + 2, 16, 16), ImmagineBandiera(g.statoSquadra));
            // the club's name and town, and in the search its market marks, whole, a blank and
            // more after its flag
            r.Sq = mercato::cella(lista, g.nomeSquadra + (tipo == mercato::kRicerca ? SegniAffare(g.tipo) : QString()),
                                  QRect(172, y, 430, mercato::kAltezza));
            // A right click on the club opens its sheet, and `apriSquadra` checks whether one
            // exists.
            Collega(r.Sq, &Cella::destro, this, [this, s = g.squadra] { apriSquadra(s); });
            r.Costo =
                EtichettaBianca(lista, FormatoNumero(g.prezzo), QRect(603, y, 53, mercato::kAltezza), Qt::AlignRight | Qt::AlignVCenter);
            EtichettaBianca(lista, QString::number(static_cast<int>(g.forza)),
                            QRect(mercato::kAffariForza, y, mercato::kCifreForza, mercato::kAltezza));
            mercato::barra(lista, g.forza, mercato::kAffariBarra, y);
            EtichettaBianca(lista, QString::number(g.forma), QRect(mercato::kAffariForma, y, 34, mercato::kAltezza));
            EtichettaBianca(lista, g.ruolo, QRect(mercato::kAffariForma + 38, y, 40, mercato::kAltezza));
            EtichettaBianca(lista, QString::number(g.eta), QRect(mercato::kAffariForma + 80, y, 26, mercato::kAltezza));
            EtichettaBianca(lista, FormatoNumero(g.stipendioAnnuo), QRect(mercato::kAffariForma + 108, y, 70, mercato::kAltezza),
                            Qt::AlignRight | Qt::AlignVCenter);
            // The swap icon marks only players who can be sold without an exchange, and only in
            // the sales lists.
            if (tipo == mercato::kVendita && g.tipo == TipoAffare::Cedibile)
                r.FlagScambio =
                    IconaDiRiga(lista, QRect(mercato::kAffariForma + 184, y + 2, 16, 16), QStringLiteral("GRAPHICS\\Form\\scambio.gif"),
                                QStringLiteral("Giocatore cedibile senza scambio"));
            mercato::specialita(lista, g.spec, mercato::kAffariForma + 204, y);
        }
        ui.push_back(r);
    }
    // The old list is deleted later rather than at once, so its row widgets, still referenced by
    // the stored row vectors until the caller replaces them, stay alive through the
    // `aggiornaScelta` call below.
    if (QWidget* vecchia = area->takeWidget()) vecchia->deleteLater();
    area->setWidget(lista);
    aggiornaScelta();
    return ui;
}

// Reloads the user's roster and rebuilds its panel from scratch. Only the first 18 players are
// placed, six to a column: player 7 goes to column 1, row 1, at x `kColonnaPropri` and y 20.
void Mercato::caricaPropri() {
    propri_ = RosaPropria();
    // built afresh: the greyed players follow the pending negotiations
    delete pnlPropri;
    pnlPropri = new QWidget(this);
    pnlPropri->setObjectName(QStringLiteral("SSPanel1"));
    pnlPropri->setGeometry(20, 446, 3 * mercato::kColonnaPropri, 120);
    Propri.clear();
    for (int k = 0; k < static_cast<int>(propri_.size()) && k < 18; ++k) {
        const RigaPropria& g = propri_[static_cast<size_t>(k)];
        const int x = (k / 6) * mercato::kColonnaPropri;
        const int y = (k % 6) * 20;
        RigaPropriaUi r;
        r.id = g.id;
        r.Nome = mercato::cella(pnlPropri, g.cognome, QRect(x, y, 110, 20));
        r.Nome->setObjectName(QStringLiteral("Nome%1").arg(101 + k));
        r.Nome->setCursor(Qt::PointingHandCursor);
        // greyed and deaf while named in a pending negotiation
        r.Nome->setEnabled(!g.inTrattativa);
        Collega(r.Nome, &Cella::sinistro, this, [this, k] { Propria_Click(k); });
        Collega(r.Nome, &Cella::destro, this, [this, id = g.id] { apriGiocatore(id); });
        r.Costo = EtichettaBianca(pnlPropri, FormatoNumero(g.valore), QRect(x + 112, y, 60, 20), Qt::AlignRight | Qt::AlignVCenter);
        r.Lock = IconaDiRiga(pnlPropri, QRect(x + 178, y + 2, 16, 16), ImmagineStato(g.blocco), DidascaliaStato(g.blocco));
        EtichettaBianca(pnlPropri, g.ruolo, QRect(x + 198, y, 40, 20));
        mercato::barra(pnlPropri, g.forza, x + mercato::kPropriBarra, y);
        Propri.push_back(r);
    }
    // The panel is created while the screen may already be visible, and Qt does not show a new
    // child of a visible widget until it is shown explicitly.
    pnlPropri->show();
    aggiornaScelta();
}

void Mercato::RicaricaPropri() {
    // Rebuilds the own roster and shows the screen again, which `Image8_Click` hides.
    caricaPropri();
    show();
}

// ---- the deal -----------------------------------------------------------------

std::vector<RigaMercato>& Mercato::righeVisibili() {
    // Returns the data behind the rows of the tab shown; any tab other than the roster and the
    // search is a sales tab.
    if (scheda_ == Rose) return rosa_;
    if (scheda_ == Ricerca) return ricerca_;
    return vendita_;
}

void Mercato::Nome_Click(int riga) {
    const std::vector<RigaMercato>& righe = righeVisibili();
    // An index outside the current data is ignored.
    if (riga < 0 || riga >= static_cast<int>(righe.size())) return;
    const RigaMercato& g = righe[static_cast<size_t>(riga)];
    if (affare_.obiettivo == g.id) TogliObiettivo(affare_);  // a second click clears the choice
    else ScegliObiettivo(affare_, g);
    aggiornaScelta();
}

void Mercato::Propria_Click(int riga) {
    // A click on the player already chosen clears him. If `ScegliScambio` refuses the player,
    // nothing changes and nothing is repainted.
    if (riga < 0 || riga >= static_cast<int>(propri_.size())) return;
    const RigaPropria& g = propri_[static_cast<size_t>(riga)];
    if (affare_.scambio == g.id) {
        TogliScambio(affare_);
    } else if (!ScegliScambio(affare_, g)) {
        return;
    }
    aggiornaScelta();
}

void Mercato::InizializzaSquadra() {
    // Clears only the player offered in exchange; the target stays.
    TogliScambio(affare_);
    aggiornaScelta();
}

void Mercato::aggiornaScelta() {
    // All three lists are repainted, the hidden ones too, so a target chosen in one tab appears
    // highlighted wherever its id is listed.
    for (std::vector<Riga>* v : {&Rosa, &Vendita, &Ricerca_})
        for (Riga& r : *v)
            if (r.Nome) r.Nome->aspetto(r.id == affare_.obiettivo ? Cella::Aspetto::Scelta : Cella::Aspetto::Normale);
    // A player greyed out by a pending negotiation shows as disabled even if he is the exchange
    // choice.
    for (RigaPropriaUi& r : Propri)
        r.Nome->aspetto(!r.Nome->isEnabled()      ? Cella::Aspetto::Spenta
                        : r.id == affare_.scambio ? Cella::Aspetto::Scelta
                                                  : Cella::Aspetto::Normale);
    // A target id of 0 means no target: the balance and the offer are left blank.
    if (affare_.obiettivo == 0) {
        Label5->clear();
        lblOfferta->clear();
    } else {
        Label5->setText(mercato::euro(affare_.saldo()));
        lblOfferta->setText(FormatoNumero(affare_.offerta));
    }
    Image13->setVisible(affare_.importoModificabile());
}

void Mercato::Image13_Click() {
    // `ChiediImporto` starts from the current offer. If it returns no value, the offer is
    // unchanged, though the labels are refreshed.
    if (!affare_.importoModificabile()) return;
    if (const std::optional<double> v = ChiediImporto(affare_.offerta, this)) ImpostaOfferta(affare_, *v);
    aggiornaScelta();
}

void Mercato::Filtro_Click(int quale) {
    // 0-2 the sales list's role, nationality, strength; 3-7 the search's
    // role, strength, nationality, age, salary
    std::unique_ptr<DettFiltro> d;
    std::vector<bool>* scelta = nullptr;
    QLabel* didascalia = nullptr;
    switch (quale) {
    case 0:
    case 3:
        d = std::make_unique<DettFiltro>(FamigliaClassi::Ruolo, this);
        // The sales filters and the search filters write the same fields of `filtri_`. The caption
        // is set only for the search filters, 3 to 7.
        scelta = &filtri_.ruoli;
        didascalia = lblRuoli;
        break;
    case 1:
    case 5:
        d = std::make_unique<DettFiltro>(FamigliaClassi::Nazionalita, this);
        scelta = &filtri_.nazionalita;
        didascalia = lblPassaporto;
        break;
    case 2:
    case 4:
        d = std::make_unique<DettFiltro>(FamigliaFasce::Forza, this);
        scelta = &filtri_.forza;
        didascalia = lblForza;
        break;
    case 6:
        d = std::make_unique<DettFiltro>(FamigliaFasce::Eta, this);
        scelta = &filtri_.eta;
        didascalia = lblEta;
        break;
    case 7:
        d = std::make_unique<DettFiltro>(FamigliaFasce::Stipendio, this);
        scelta = &filtri_.stipendio;
        didascalia = lblStipendio;
        break;
    default:
        return;
    }
    QWidget* sotto =
        quale < 3 ? static_cast<QWidget*>(FiltriVendita[static_cast<size_t>(quale)]) : FiltriRicerca[static_cast<size_t>(quale - 3)];
    // The dialog opens just below the button that called it, its top-left corner at the button's
    // bottom-left corner.
    d->move(sotto->mapToGlobal(QPoint(0, sotto->height())));
    d->exec();
    *scelta = d->spuntate();
    if (quale < 3) {
        Carica_Mercato();  // the sales list follows at once
    } else {
        didascalia->setText(d->didascalia());  // the search applies it at the next search
    }
}

void Mercato::Image8_Click() {
    // The market is hidden while the negotiations screen is open; `RicaricaPropri` shows it again.
    hide();
    ApriSchermo(QStringLiteral("Offerte"));
}

void Mercato::cmdCerca_Click() { ApriSchermo(QStringLiteral("Cerca")); }

void Mercato::Picture6_Click() {
    // `esito` stays `Fermata` unless the action sets it, and `Fermata` and any outcome without its
    // own case leave the screen and the deal as they are. The deal is copied first, so the action
    // works on a fixed snapshot.
    EsitoOfferta esito = EsitoOfferta::Fermata;
    const Affare a = affare_;
    EseguiAzione([&] { esito = InviaOfferta(a); }, TitoloDelloSchermo(this));
    switch (esito) {
    case EsitoOfferta::Memorizzata:
    case EsitoOfferta::Conclusa:
        // A stored or completed offer closes the market with "AggiornaPannelli", the same way as
        // `Continua`.
        LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli"));
        return;
    case EsitoOfferta::Rifiutata:
        // he left the market: the list without him, the balance emptied
        TogliObiettivo(affare_);
        // On a roster tab the rows are not reloaded: the refused player's row stays, only no
        // longer highlighted.
        if (scheda_ == Ricerca) Carica_Ricerca();
        else if (scheda_ != Rose) Carica_Mercato();
        aggiornaScelta();
        return;
    default:
        return;
    }
}

void Mercato::Continua() { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); }

void Mercato::apriGiocatore(int id) {
    // Opens the player's sheet only when that screen can be opened; otherwise the right click does
    // nothing.
    if (SchermoDisponibile(QStringLiteral("DatiGioc"))) ApriSchermo(QStringLiteral("DatiGioc"), {{QStringLiteral("id"), id}});
}

void Mercato::apriSquadra(int id) {
    // Needs both a club with a sheet and the team screen available; otherwise nothing happens.
    if (SquadraConScheda(id) && SchermoDisponibile(QStringLiteral("DatiTeam")))
        ApriSchermo(QStringLiteral("DatiTeam"), {{QStringLiteral("id"), id}});
}

}  // namespace corvana
