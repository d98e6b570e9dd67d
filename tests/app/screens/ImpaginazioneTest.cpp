// Every screen readable at 1280×1024 with the real base's figures and its
// longest names: a Serie A club (four-digit attributes, an 18-club league)
// played to its last play-off final by the simulator, every club named as
// the base's club of the widest name (and its arena), every player as the
// widest surname and first name, every national team as the widest nation,
// the shooting percentages at 100%, a club at twelve players with its best
// player listed, four pending negotiations, every figure a screen shows at
// its widest, each kind held by a floor (CifrePiuLarghe: a player's season,
// the salaries, the offers and fees, the contracts on offer, the arena's
// works; SoldiPiuLarghi: the club's money, the season's ledger and the
// merchandising's; the amount offered, OffertaPiuLarga; the live match and
// its summary at the end of their widest game, PartitaPiuLarga; the next
// season's first round at the widest scores, CifrePiuLargheNuovaStagione);
// loaded from the load screen by the player, and taken by clicks through
// the season's end (the coach staying at his club), the summer's draw and
// the friendlies planner (a friendly in the base's widest town, away and
// at home) to the next season's first matches. On
// each screen of the table no caption is cut or drawn over another, no
// table's cell or header is cut or off its column (see
// support/Impaginazione.h), no picture button is shrunk or stretched, no
// logo or flag is drawn out of its shape or against a line of the
// background, a window that opens over the game stays inside it, the
// screen fits the desk, the picture buttons of a row write their captions
// at one size, the live match's scoreboard moves nothing as the score
// grows, every tooltip reads dark on its plate, a cut caption's shown
// when the mouse rests on it (see support/Suggerimenti.h), after a group
// picker too, every strength bar shows its stars cut to its width, not
// squeezed into it, apart from the captions beside it and under nothing,
// and the mouse wheel scrolls every list that scrolls by
// whole rows, over its bar and over its rows, and turns every list paged by
// arrows.
//
// Each screen is looked at in every view its buttons open too, not only in
// the one it opens on: a row names the controls whose clicks change what the
// screen shows (a screen that only shows, every button but its Continue), and
// each is clicked in turn on the screen opened afresh; a group picker or a
// drop-down list a click opens is answered with each of its choices, each
// choice a view of its own ("Calendario/C1/D"). Every caption the screen
// showed before the click and still shows keeps its family and size (see
// support/Caratteri.h).
//
// To add a screen: one row in kSchermi (the table must hold every screen the
// game registers). A row opened "at the season end" is opened by name while
// the season's summary waits, with its parameters and its clicks (a modal
// window, or one its clicks open, is looked at while it is open); the others
// are looked at as the player's walk reaches them, or on the desk of the
// next season, where the league's screens are opened by name again.
#include "support/Impaginazione.h"
#include "Disegni.h"
#include "Generatore.h"
#include "Manifesto.h"
#include "Stile.h"
#include "aftermath/Merchandising.h"
#include "aftermath/Vincitore.h"
#include "career/CreazioneCarriera.h"
#include "career/screens/Continua.h"
#include "club/GestioneStaff.h"
#include "club/Palazzetto.h"
#include "club/ProduzioneMerchandising.h"
#include "club/screens/Merchandising.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Profilo.h"
#include "engine/Partita.h"
#include "engine/screens/Gara.h"
#include "eurocups/screens/CoppeEuro.h"
#include "eurocups/screens/CoppeUleb.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/Ricostruzione.h"
#include "frame/RiepilogoGara.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "league/screens/Calendario.h"
#include "league/screens/Forza.h"
#include "league/screens/SelettoreSerie.h"
#include "market/Offerta.h"
#include "market/screens/Cella.h"
#include "market/screens/Cerca.h"
#include "market/screens/Mercato.h"
#include "market/screens/MsgOfferta.h"
#include "market/screens/Trasferimenti.h"
#include "matchday/screens/Attesa.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/screens/Convocazioni.h"
#include "nationals/screens/SorteggioNazionale.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "prematch/screens/Amichevoli.h"
#include "season/FineStagione.h"
#include "squad/Rosa.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "support/Caratteri.h"
#include "support/FixtureCarriera.h"
#include "support/Giocatore.h"
#include "support/Rotella.h"
#include "support/SchermoDiProva.h"
#include "support/StagioneGiocata.h"
#include "support/Suggerimenti.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>

using namespace corvana;

namespace {

constexpr int kSeme = 2009;
constexpr int kClub = 12;  // Felvetri Cantù, Serie A

enum class Quando {
    FineStagione,   // opened by name while the season's summary waits
    Percorso,       // as the player's walk reaches it (a screen or a modal window)
    Scrivania,      // on the desk of the next season, from its bars
    NuovaStagione,  // opened by name on the desk of the next season
};

// The controls of a screen whose clicks show its other views, in a fixed order.
using Viste = std::function<std::vector<QWidget*>(QWidget*)>;

struct SchermoDaLeggere {
    const char* nome;
    Quando quando;
    ParametriSchermo parametri = {};
    // clicks that bring the part to look at in front (opened rows and
    // modal windows)
    std::function<void(QWidget*)> prepara = {};
    const char* vista = nullptr;   // the row's own name when a screen has several
    const char* titolo = nullptr;  // the title the screen shows in its top band, where it draws none in its picture
    // captions checked against the lines of the background picture
    bool lineeSfondo = true;
    // the modal window this row's opening (or its clicks) shows is the one looked at
    bool modale = false;
    // the game's window for this row, where not the whole 1280×1024 display
    QSize finestra = {};
    // the controls whose clicks open the screen's other views
    Viste viste = {};
    // its strength bars stretched to their widths, as this screen draws them
    bool barreStirate = false;
    // what else each view of the screen must show, one line a fault
    std::function<QStringList(QWidget*)> controlli = {};
};

// Row `r` with the views that the controls `v` open.
SchermoDaLeggere ConViste(SchermoDaLeggere r, Viste v) {
    r.viste = std::move(v);
    return r;
}

// Row `r`, whose strength bars stretch their stars to their widths.
SchermoDaLeggere ConBarreStirate(SchermoDaLeggere r) {
    r.barreStirate = true;
    return r;
}

// The base's widest town, which NomiPiuLunghi gives a third of the season's
// clubs and the user's club.
QString& CittaPiuLarga() {
    static QString c;
    return c;
}

// The friendlies planner's views: a friendly against a club of the base's
// widest town, away (his town in the row's place), then switched home (the
// user's town there), then taken back, so that the walk plans its own.
std::vector<QWidget*> AmichevoleLontana(QWidget* s) {
    auto* a = static_cast<Amichevoli*>(s);
    std::vector<QWidget*> v;
    for (int k = 0; k < Amichevoli::kPosti; ++k)
        if (a->Logo[static_cast<size_t>(k)]->isVisible() &&
            a->Team[static_cast<size_t>(k)]->property("citta").toString() == CittaPiuLarga()) {
            v.push_back(a->Logo[static_cast<size_t>(k)]);
            break;
        }
    v.push_back(a->Localit[0]);
    v.push_back(a->Elimina[0]);
    return v;
}

// Each friendly the planner shows is played in the base's widest town, away
// and at home alike: the walk's club is of that town.
QStringList LuoghiPiuLarghi(QWidget* s) {
    auto* a = static_cast<Amichevoli*>(s);
    QStringList d;
    for (int r = 0; r < a->NumeroAmichevoli; ++r)
        if (a->Luogo(r) != CittaPiuLarga())
            d << QStringLiteral("friendly %1 played at \"%2\", not in the base's widest town \"%3\"")
                     .arg(r)
                     .arg(a->Luogo(r), CittaPiuLarga());
    return d;
}

// A screen that only shows (the league's, the cups', the statistics'): every
// picture button and clickable picture it shows but its own Continue and
// Back, which close it.
std::vector<QWidget*> OgniPulsante(QWidget* s) {
    std::vector<QWidget*> v;
    for (Immagine* i : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(i, s) || !test::impaginazione::Cliccabile(i) || i->pixmap().isNull()) continue;
        if (i->toolTip() == QLatin1String("Continua") || i->toolTip() == QLatin1String("Indietro")) continue;
        v.push_back(i);
    }
    return v;
}

// A laptop's display: a window that opens over the game stays inside it too.
constexpr QSize kPortatile(1280, 800);

void Clic(QWidget* w) { test::Clicca(w); }

// A deal composed on the market: the dearest player of the transfer list
// chosen, and the amount's dialog opened (the walk types the widest offer
// in it, see Percorso::modale).
void OffertaPiuLarga(QWidget* s) {
    auto* m = static_cast<Mercato*>(s);
    Clic(m->Puls[Mercato::Cedibili]);
    const Mercato::Riga* piuCaro = nullptr;
    double prezzo = -1;
    for (const Mercato::Riga& r : m->Vendita)
        if (const std::optional<double> p = r.Costo ? LeggiNumero(r.Costo->text()) : std::nullopt; p && *p > prezzo) {
            prezzo = *p;
            piuCaro = &r;
        }
    if (!piuCaro) return;
    Clic(piuCaro->Nome);
    Clic(m->Image13);
}

// The merchandising's panels each on its largest lot, by its arrows.
void LottiPiuGrandi(QWidget* s) {
    auto* m = static_cast<Merchandising*>(s);
    for (PulsanteImmagine* p : m->Image2)
        for (int k = 1; k < kLotti; ++k) Clic(p);
}

// A search by name on the search screen: the first letter of the longest
// surname finds players.
void Cerca(QWidget* s, bool squadre) {
    auto* c = static_cast<class Cerca*>(s);
    c->Text1->setText(QStringLiteral("a"));
    Clic(squadre ? c->Image3 : c->DettGio);
}

// A submenu slid open to its end, its timer run at once.
void Aperto(QWidget* m) {
    auto* s = static_cast<SottoMenu*>(m);
    s->Timer1->setInterval(0);
    while (s->Timer1->isActive()) QCoreApplication::processEvents();
}

// The C1 button of a league screen's series buttons: its group picker.
template <class S>
void GironiC1(QWidget* s) {
    Clic(static_cast<S*>(s)->Selettore->Pulsanti[4]);
}

// A tournament's draw run by the player to its end, its timers' ticks run at
// once.
void SorteggioConcluso(QWidget* s) {
    auto* d = static_cast<SorteggioNazionale*>(s);
    Clic(d->imgCage);
    for (int passi = 0; passi < 10000 && !d->finito(); ++passi) {
        if (d->TimerRuota->isActive()) d->TickRuota();
        else d->TickBiglietto();
    }
}

// The user's club card on its tab `scheda` (roster, history, transfers).
SchermoDaLeggere SchedaSquadra(int scheda, const char* vista) {
    return {"DatiTeam",
            Quando::FineStagione,
            {{"id", kClub}},
            [scheda](QWidget* d) { static_cast<DatiTeam*>(d)->Scheda(scheda); },
            vista,
            nullptr,
            true,
            true};
}

// The screens' names the table opens, with their parameters and clicks.
const std::vector<SchermoDaLeggere>& Schermi() {
    using F = Quando;
    static const std::vector<SchermoDaLeggere> s{
        // the squad
        {"Rosa", F::FineStagione, {{"ModoRosa", 0}}},
        {"Rosa", F::FineStagione, {{"ModoRosa", 0}}, [](QWidget* r) { Clic(static_cast<Rosa*>(r)->Sezioni[0]); }, "Rosa/Informazioni"},
        {"Rosa", F::FineStagione, {{"ModoRosa", 0}}, [](QWidget* r) { Clic(static_cast<Rosa*>(r)->Sezioni[1]); }, "Rosa/Statistiche"},
        {"Numeri", F::FineStagione},
        {"Infortuni", F::FineStagione},
        {"Schemi", F::FineStagione},
        // the league and the cups
        ConViste({"ClassificaOld", F::FineStagione}, OgniPulsante),
        {"ClassificaOld", F::FineStagione, {}, GironiC1<ClassificaOld>, "ClassificaOld/Gironi C1", nullptr, true, true, kPortatile},
        ConViste({"Risultati", F::FineStagione, {{"serie", "A"}}}, OgniPulsante),
        {"Risultati", F::FineStagione, {{"serie", "A"}}, GironiC1<Risultati>, "Risultati/Gironi C1", nullptr, true, true, kPortatile},
        ConViste({"Calendario", F::FineStagione}, OgniPulsante),
        {"Calendario", F::FineStagione, {}, GironiC1<Calendario>, "Calendario/Gironi C1", nullptr, true, true, kPortatile},
        ConViste({"Schedule", F::FineStagione}, OgniPulsante),
        ConViste({"Forza", F::FineStagione}, OgniPulsante),
        {"Forza", F::FineStagione, {}, GironiC1<Forza>, "Forza/Gironi C1", nullptr, true, true, kPortatile},
        {"Programma",
         F::FineStagione,
         {{"chiamante", "P"}, {"serie", "A"}, {"titolo", "Serie A"}, {"periodo", 0}},
         {},
         nullptr,
         nullptr,
         true,
         true},
        {"TabPlayoff", F::FineStagione},
        ConViste({"TabPlayoff", F::FineStagione, {{"TabPlayoffDaMenu", 1}}, {}, "TabPlayoff/Dal menu"}, OgniPulsante),
        {"TabPlayoff",
         F::FineStagione,
         {{"TabPlayoffDaMenu", 1}},
         [](QWidget* t) { Clic(static_cast<TabPlayoff*>(t)->Image1); },
         "TabPlayoff/Gironi C1",
         nullptr,
         true,
         true,
         kPortatile},
        ConViste({"Playout", F::FineStagione}, OgniPulsante),
        ConViste({"CoppeEuro", F::FineStagione}, OgniPulsante),
        {"CoppeEuro", F::FineStagione, {}, [](QWidget* c) { Clic(static_cast<CoppeEuro*>(c)->Girone[0]); }, "CoppeEuro/Girone A"},
        ConViste({"CoppeUleb", F::FineStagione}, OgniPulsante),
        {"CoppeUleb", F::FineStagione, {}, [](QWidget* c) { Clic(static_cast<CoppeUleb*>(c)->Girone[0]); }, "CoppeUleb/Girone A"},
        {"Sorteggio", F::FineStagione, {}, {}, nullptr, nullptr, true, true},
        {"SorteggioUleb", F::FineStagione, {}, {}, nullptr, nullptr, true, true},
        ConViste({"FinalEight", F::FineStagione}, OgniPulsante),
        ConViste({"FinalFour", F::FineStagione}, OgniPulsante),
        ConViste({"CoppaItaliaB", F::FineStagione}, OgniPulsante),
        // the players' bars stretched to their strengths, as these two screens draw them
        ConBarreStirate({"AllStar", F::FineStagione, {}, {}, nullptr, nullptr, true, true}),
        ConBarreStirate({"AllStarRisu", F::FineStagione, {}, {}, nullptr, nullptr, true, true}),
        ConViste({"Ranking", F::FineStagione}, OgniPulsante),
        {"ConvocazioniRoster", F::FineStagione, {{"anno", 0}}},
        // the market
        {"Mercato", F::FineStagione, {}, {}, nullptr, "Mercato"},
        {"Mercato",
         F::FineStagione,
         {},
         [](QWidget* m) { Clic(static_cast<Mercato*>(m)->Puls[Mercato::Svincolati]); },
         "Mercato/Free Agents"},
        {"Mercato", F::FineStagione, {}, [](QWidget* m) { Clic(static_cast<Mercato*>(m)->Puls[Mercato::Ricerca]); }, "Mercato/Ricerca"},
        {"Mercato",
         F::FineStagione,
         {},
         [](QWidget* m) {
             Clic(static_cast<Mercato*>(m)->Puls[Mercato::Ricerca]);
             Clic(static_cast<Mercato*>(m)->Image20);
         },
         "Mercato/Ricerca/Risultati"},
        {"Mercato",
         F::FineStagione,
         {},
         [](QWidget* m) { Clic(static_cast<Mercato*>(m)->FiltriVendita[1]); },
         "Mercato/Filtro",
         nullptr,
         true,
         true},
        // a deal for the dearest player of the transfer list, the widest amount offered
        {"Mercato", F::FineStagione, {}, OffertaPiuLarga, "Mercato/Offerta"},
        {"Offerte", F::FineStagione},
        {"Cerca", F::FineStagione, {}, [](QWidget* c) { Cerca(c, false); }, "Cerca/Giocatori"},
        {"Cerca", F::FineStagione, {}, [](QWidget* c) { Cerca(c, true); }, "Cerca/Squadre"},
        {"Trasferimenti", F::FineStagione, {}, {}, nullptr, "Trasferimenti"},
        {"Trasferimenti",
         F::FineStagione,
         {},
         [](QWidget* t) { Clic(static_cast<Trasferimenti*>(t)->Image3); },
         "Trasferimenti/Tagli",
         "Trasferimenti"},
        {"Contratti", F::FineStagione, {{"ChiamanteContratti", "R"}}},
        // the club
        {"Finanze", F::FineStagione},
        {"Palazzetto", F::FineStagione},
        {"Merchandising", F::FineStagione},
        // each article's largest lot, its caption the widest
        {"Merchandising", F::FineStagione, {}, LottiPiuGrandi, "Merchandising/Lotti maggiori"},
        {"Staff", F::FineStagione},
        {"StaffChange", F::FineStagione, {{"tipo", 1}}},
        {"Tecnico", F::FineStagione},
        {"Sponsor", F::FineStagione},
        {"DirittiTV", F::FineStagione},
        // statistics and history
        ConViste({"Migliori", F::FineStagione}, OgniPulsante),
        {"Migliori",
         F::FineStagione,
         {},
         [](QWidget* m) { Clic(static_cast<Migliori*>(m)->ImageC1); },
         "Migliori/Gironi C1",
         nullptr,
         true,
         true,
         kPortatile},
        SchedaSquadra(0, "DatiTeam"),
        SchedaSquadra(1, "DatiTeam/Storia"),
        SchedaSquadra(2, "DatiTeam/Trasferimenti"),
        {"DatiGioc", F::FineStagione, {{"id", 0}, {"DaRinnovi", false}}, {}, nullptr, nullptr, true, true},
        {"Carriera", F::FineStagione, {{"IdGiocatoreCarriera", 0}, {"ChiamanteCarriera", ""}}},
        ConViste({"Palmares", F::FineStagione}, OgniPulsante),
        ConViste({"Albo", F::FineStagione}, OgniPulsante),
        ConViste({"AlboTop", F::FineStagione}, OgniPulsante),
        {"AlboVincitore", F::FineStagione, {}, {}, nullptr, nullptr, true, true},
        // the game's own pages
        {"Preferenze", F::FineStagione, {}, {}, nullptr, "Opzioni"},
        {"News", F::FineStagione},
        {"Menu", F::FineStagione},
        {"Modalita", F::FineStagione},
        {"Crediti", F::FineStagione},
        // the clubs' names of the base run over the court drawn on the background: still open
        {"NuovaCarriera", F::FineStagione, {}, {}, nullptr, nullptr, false},
        {"Nuovo", F::FineStagione},
        // each stored career selected
        ConViste({"Continua", F::FineStagione},
                 [](QWidget* c) {
                     std::vector<QWidget*> v;
                     for (Immagine* i : static_cast<Continua*>(c)->CasaImg)
                         if (i->isVisible() && i->cursor().shape() == Qt::PointingHandCursor) v.push_back(i);
                     return v;
                 }),
        {"SottoMenuNaz", F::FineStagione, {{"Left", 0}, {"Top", 0}}, Aperto},
        {"SottoMenu2Naz", F::FineStagione, {{"Left", 0}, {"Top", 0}}, Aperto},
        // "Girone D" ends on a line of the court drawn on the background: still open
        {"SorteggioEuropei", F::FineStagione, {}, {}, nullptr, nullptr, false},
        {"SorteggioEuropei", F::FineStagione, {}, SorteggioConcluso, "SorteggioEuropei/Sorteggio concluso", nullptr, false},
        ConViste({"CalendarioEuropei", F::FineStagione}, OgniPulsante),
        {"SorteggioMondiali", F::FineStagione},
        {"SorteggioMondiali", F::FineStagione, {}, SorteggioConcluso, "SorteggioMondiali/Sorteggio concluso"},
        ConViste({"CalendarioMondiali", F::FineStagione}, OgniPulsante),
        // the walk
        {"Riepilogo", F::Percorso},
        // each role of its drop-down chosen
        ConViste({"Convocazioni", F::Percorso}, [](QWidget* c) { return std::vector<QWidget*>{static_cast<Convocazioni*>(c)->cmbImmag}; }),
        {"CambiaSquadra", F::Percorso},
        {"RinnContratti", F::Percorso},
        {"PremiAnnuali", F::Percorso},
        {"SorteggioOlimpiadi", F::Percorso},
        {"CalendarioOlimpiadi", F::Percorso},
        // its "Data" heading ends on the court's side line drawn on the background: still open;
        // a friendly in the base's widest town, away and at home
        [] {
            SchermoDaLeggere r = ConViste({"Amichevoli", F::Percorso, {}, {}, nullptr, nullptr, false}, AmichevoleLontana);
            r.controlli = LuoghiPiuLarghi;
            return r;
        }(),
        {"PrePartita", F::Percorso},
        {"RiepilogoGara", F::Percorso},
        {"Gara", F::Percorso},
        {"MsgBoxxo", F::Percorso},
        // the desk of the next season, its four submenus
        {"Scrivania", F::Scrivania},
        {"SottoMenu", F::Scrivania},
        {"SottoMenu2", F::Scrivania},
        {"SottoMenu3", F::Scrivania},
        {"SottoMenu4", F::Scrivania},
        // the league's screens again with the next season's groups and rounds
        ConViste({"Calendario", F::NuovaStagione, {}, {}, "Calendario/Nuova stagione"}, OgniPulsante),
        ConViste({"ClassificaOld", F::NuovaStagione, {}, {}, "ClassificaOld/Nuova stagione"}, OgniPulsante),
        // the first round's results at the widest scores
        ConViste({"Risultati", F::NuovaStagione, {{"serie", "A"}}, {}, "Risultati/Nuova stagione"}, OgniPulsante),
    };
    return s;
}

QString Vista(const SchermoDaLeggere& r) { return QLatin1String(r.vista ? r.vista : r.nome); }

// ---- the caption sizes the pictures draw ---------------------------------------

// The size, in the screen's pixels, at which the picture button `i` writes
// its caption (the size its row of the manifest gives, or its own); 0 for a
// picture without a caption or not drawn by the manifest.
double CorpoMostrato(const Immagine* i) {
    static const QHash<QString, assets::Voce> voci = [] {
        QHash<QString, assets::Voce> v;
        assets::Manifesto m;
        QString errore;
        if (!assets::Manifesto::leggi(QStringLiteral(CORVANA_ASSETS_DATA "/manifesto.txt"), m, errore)) return v;
        for (const assets::Voce& voce : assets::VociDaDisegnare(m)) {
            if (voce.tipo != u"pulsante" || voce.testo.isEmpty()) continue;
            v.insert((voce.cartella + u'/' + voce.nome).toLower(), voce);
            for (const QString& s : voce.varianti) v.insert((voce.cartella + u'/' + assets::NomeVariante(voce.nome, s)).toLower(), voce);
        }
        return v;
    }();
    const auto it = voci.constFind(QString(i->immagine()).replace(u'\\', u'/').toLower());
    if (it == voci.constEnd() || i->pixmap().isNull()) return 0;
    const double corpo = assets::CorpoDidascalia(*it);
    const QSize d = it->dimensione;
    return i->hasScaledContents() ? corpo * std::min(double(i->width()) / d.width(), double(i->height()) / d.height()) : corpo;
}

// The picture buttons of a screen write their captions no smaller than the
// smallest type the pictures are drawn with: a picture drawn much smaller
// than its own size leaves its caption unreadable.
QStringList DidascalieIllegibili(QWidget* s) {
    QStringList difetti;
    for (Immagine* i : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(i, s)) continue;
        const double c = CorpoMostrato(i);
        if (c > 0 && c < assets::corpo::Minimo - 0.5)
            difetti << QStringLiteral("caption too small to read: %1 \"%2\" picture %3x%4 drawn at %5x%6, its caption at %7 px")
                           .arg(test::impaginazione::Nome(i), QFileInfo(QString(i->immagine()).replace(u'\\', u'/')).fileName())
                           .arg(i->pixmap().width())
                           .arg(i->pixmap().height())
                           .arg(i->width())
                           .arg(i->height())
                           .arg(c, 0, 'f', 1);
    }
    return difetti;
}

// The picture buttons of one row (or one column) of a screen, side by side,
// write their captions at one size.
QStringList DidascalieDiverse(QWidget* s) {
    QStringList difetti;
    std::map<std::tuple<QWidget*, char, int, int>, std::vector<std::pair<Immagine*, double>>> file;
    for (Immagine* i : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(i, s)) continue;
        const double c = CorpoMostrato(i);
        if (c <= 0) continue;
        file[{i->parentWidget(), 'r', i->y(), i->height()}].emplace_back(i, c);
        file[{i->parentWidget(), 'c', i->x(), i->width()}].emplace_back(i, c);
    }
    std::set<std::pair<Immagine*, Immagine*>> detti;
    for (const auto& [chiave, fila] : file) {
        const auto [piccolo, grande] =
            std::minmax_element(fila.begin(), fila.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        if (grande->second - piccolo->second > 0.5 && detti.insert({piccolo->first, grande->first}).second)
            difetti << QStringLiteral("captions of different sizes in one %1: %2 at %3 px, %4 at %5 px")
                           .arg(std::get<1>(chiave) == 'r' ? QStringLiteral("row") : QStringLiteral("column"))
                           .arg(QFileInfo(QString(piccolo->first->immagine()).replace(u'\\', u'/')).fileName())
                           .arg(piccolo->second, 0, 'f', 1)
                           .arg(QFileInfo(QString(grande->first->immagine()).replace(u'\\', u'/')).fileName())
                           .arg(grande->second, 0, 'f', 1);
    }
    return difetti;
}

// An arrow that moves a list up or down: its picture, or its sign.
bool FrecciaDiElenco(const Immagine* i) {
    const QString figura = QFileInfo(QString(i->immagine()).replace(u'\\', u'/')).fileName();
    return figura.startsWith(QLatin1String("Scroll_verde_"), Qt::CaseInsensitive) || i->text() == QStringLiteral("▲") ||
           i->text() == QStringLiteral("▼");
}

// The lists of screen `s` that scroll, turned with the mouse wheel: a notch
// over the bar, and over the rows of a scroll area, moves each by three of
// its rows, as the wheel moves every list of the game. Each list is put back
// where it stood. A list paged by arrows takes the wheel too, over its rows
// and over each arrow shown.
QStringList ListeFuoriRotella(QWidget* s) {
    QStringList d;
    for (Immagine* i : s->findChildren<Immagine*>())
        if (test::impaginazione::Visibile(i, s) && FrecciaDiElenco(i) && !SottoRotella(i))
            d << QStringLiteral("a list paged by arrows that the mouse wheel does not turn: %1 in %2")
                     .arg(test::impaginazione::Nome(i), test::impaginazione::Nome(i->parentWidget()));
    for (QScrollBar* b : s->findChildren<QScrollBar*>()) {
        if (b->orientation() != Qt::Vertical || b->maximum() <= b->minimum() || !test::impaginazione::Visibile(b, s)) continue;
        QAbstractScrollArea* area = nullptr;
        for (QWidget* p = b->parentWidget(); p && p != s && !area; p = p->parentWidget())
            if (auto* a = qobject_cast<QAbstractScrollArea*>(p); a && a->verticalScrollBar() == b) area = a;
        QWidget* lista = area ? static_cast<QWidget*>(area) : b;
        const QString nome = test::impaginazione::Nome(lista) + QStringLiteral(" in ") + test::impaginazione::Nome(lista->parentWidget());
        const int riga = RigaRotella(b);
        if (riga == 0) {
            d << QStringLiteral("a list the mouse wheel does not scroll by rows: %1").arg(nome);
            continue;
        }
        const int prima = b->value();
        std::vector<std::pair<QWidget*, const char*>> sopra{{b, "its bar"}};
        if (area) sopra.emplace_back(area->viewport(), "its rows");
        for (const auto& [w, dove] : sopra) {
            b->setValue(b->minimum());
            test::GiraRotella(w, 1);
            const int atteso = std::min(b->maximum(), b->minimum() + 3 * riga);
            if (b->value() != atteso)
                d << QStringLiteral("a notch of the wheel over %1 of %2 scrolls it %3, not three rows (%4)")
                         .arg(QLatin1String(dove), nome)
                         .arg(b->value() - b->minimum())
                         .arg(atteso - b->minimum());
        }
        b->setValue(prima);
    }
    return d;
}

// What is wrong on screen `s` of the desk `desk` read as row `r` says: its
// captions and tables (the cells and headers looked at counted in `tabelle`;
// also against the lines of its background), its title (the bold
// caption its top band shows), the sizes of its buttons' captions, its
// strength bars and lists, what the row asks for, and the screen itself
// past the desk's edges.
QStringList Difetti(QWidget* s, QWidget* desk, const SchermoDaLeggere& r, test::ConteggioTabelle* tabelle) {
    test::Elabora();
    QStringList d = test::DifettiImpaginazione(s, tabelle);
    if (r.lineeSfondo) d << test::TestiSulleLinee(s);
    d << test::PulsantiSulleLinee(s) << test::FigureSulleLinee(s) << test::PannelliVuoti(s);
    d << DidascalieDiverse(s) << DidascalieIllegibili(s);
    if (!r.barreStirate) d << test::BarreDiStelleNonTagliate(s);
    if (r.controlli) d << r.controlli(s);
    const char* titolo = r.titolo;
    if (titolo && !test::MostraTitolo(s, QString::fromUtf8(titolo)))
        d << QStringLiteral("no title \"%1\" at the top of the screen").arg(QString::fromUtf8(titolo));
    if (s->parentWidget() == desk && !desk->rect().contains(s->geometry()))
        d << QStringLiteral("the screen (%1,%2 %3x%4) runs past the desk (%5x%6)")
                 .arg(s->x())
                 .arg(s->y())
                 .arg(s->width())
                 .arg(s->height())
                 .arg(desk->width())
                 .arg(desk->height());
    // a window of its own over the game stays inside the game's window
    if (s->isWindow()) d << test::FuoriDallaFinestra(s, desk->window());
    // its tooltips readable, a cut caption's on hover
    d << test::DifettiSuggerimenti(s);
    d << ListeFuoriRotella(s);
    return d;
}

// ---- the base's longest names in the played season ----------------------------------

// The row of `sql` (read from the base) whose first column is the widest
// in the game's font, its columns as texts.
QStringList PiuLargo(Database& base, const QString& sql) {
    const QFontMetrics fm(QApplication::font());
    QStringList largo{QString()};
    for (Cursore c = base.query(sql); c.next();) {
        if (fm.horizontalAdvance(c.valore(0).toString()) <= fm.horizontalAdvance(largo[0])) continue;
        largo.clear();
        for (int k = 0; k < c.colonne(); ++k) largo << c.valore(k).toString();
    }
    return largo;
}

// The number of the career's tables in the save `sav` (its last career's).
QString NumeroCarriera(Database& sav) {
    QString n;
    Cursore c = sav.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Squadre%'"));
    static const QRegularExpression carriera(QStringLiteral("^Squadre_(\\d+)$"));
    while (c.next())
        if (const auto m = carriera.match(c.valore(0).toString()); m.hasMatch()) n = m.captured(1);
    return n;
}

// The season in the installation folder `cartella` filled with the base's
// longest names and the widest figures. The clubs take in turn the name and
// town of the base's club of the widest name and town, of the widest name
// alone and of the widest town alone, the user's club the last of the three
// (his home friendly is played in the widest town); every other player has
// the widest surname and first name of a player, the others the widest surname alone
// (each pair as one player of the base has it); every arena, coach and
// national team is the widest of the base. Every shooting percentage is 100%;
// the best player of another Serie A club is transfer-listed at a club of
// twelve players; the user's club has four pending negotiations. The load
// screen lists a second career beside this one, of the base's club of the
// widest name and town, its coach of the longest name the new career takes.
void NomiPiuLunghi(const QString& cartella) {
    auto base = Database::apri(cartella + QStringLiteral("DATA/BASE.vrn"), PasswordGioco());
    auto sav = Database::apri(cartella + QStringLiteral("DATA/CORVANA.sav"), PasswordGioco());
    const QString n = NumeroCarriera(*sav);
    ASSERT_FALSE(n.isEmpty());
    const auto tab = [&](const char* t) { return QLatin1String(t) + n; };
    const QString club = QStringLiteral("FROM SQUADRE_BASE WHERE Id < 900 AND Serie NOT LIKE 'NAZ%'");
    const QStringList nomeCitta = PiuLargo(*base, QStringLiteral("SELECT Squadra || ' ' || Citta, Squadra, Citta, Id ") + club);
    const QStringList nome = PiuLargo(*base, QStringLiteral("SELECT Squadra, Squadra, Citta ") + club);
    const QStringList citta = PiuLargo(*base, QStringLiteral("SELECT Citta, Squadra, Citta ") + club);
    CittaPiuLarga() = citta[0];
    const QString luogo = PiuLargo(*base, QStringLiteral("SELECT Luogo ") + club)[0];
    const QString coach = PiuLargo(*base, QStringLiteral("SELECT Coach ") + club)[0];
    const QString nazione = PiuLargo(*base, QStringLiteral("SELECT Squadra FROM SQUADRE_BASE WHERE Serie LIKE 'NAZ%'"))[0];
    const QStringList giocatore = PiuLargo(*base, QStringLiteral("SELECT Cognome || ' ' || Nome, Cognome, Nome FROM GIOCATORI_BASE"));
    const QStringList cognome = PiuLargo(*base, QStringLiteral("SELECT Cognome, Cognome, Nome FROM GIOCATORI_BASE"));
    ASSERT_EQ(nomeCitta.size(), 4);
    ASSERT_EQ(citta.size(), 3);
    ASSERT_EQ(giocatore.size(), 3);
    Database& db = *sav;
    for (int terzo : {0, 1, 2}) {
        const QStringList& c = terzo == 0 ? nomeCitta : terzo == 1 ? nome : citta;
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Citta = ?, Luogo = ?, Coach = ? WHERE Id < 900 AND Serie NOT LIKE 'NAZ%' "
                               "AND Id % 3 = ?")
                    .arg(tab("Squadre_")),
                {c[1], c[2], luogo, coach, terzo});
    }
    // the coach's club of the base's widest town, named as the base's club there
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Citta = ? WHERE Id = ?").arg(tab("Squadre_")), {citta[1], citta[2], kClub});
    for (int pari : {0, 1}) {
        const QStringList& g = pari ? cognome : giocatore;
        db.exec(QStringLiteral("UPDATE %1 SET Cognome = ?, Nome = ? WHERE Id % 2 = ?").arg(tab("Giocatori_")), {g[1], g[2], pari});
    }
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Serie LIKE 'NAZ%'").arg(tab("Squadre_")), {nazione});
    // its coach of the longest name the new career takes: the widest coach over and over
    QString allenatore = coach;
    while (allenatore.size() < kLunghezzaNomeAllenatore) allenatore += u' ' + coach;
    db.exec(QStringLiteral("INSERT INTO UTENTI (GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) "
                           "SELECT ?, ?, ALLENAMENTO, SALVA, TIPO FROM UTENTI WHERE ID = ?"),
            {NomeAllenatoreValido(allenatore), nomeCitta[3].toInt(), n.toInt()});
    for (const char* t : {"Giocatori_", "Giocatori_Coppe_"})
        db.exec(QStringLiteral("UPDATE %1 SET S2 = T2, S3 = T3, TLS = TLT").arg(tab(t)));
    // the strongest player of another Serie A club, transfer-listed, his club at twelve
    const int migliore = db.scalar(QStringLiteral("SELECT G.Id FROM %1 G JOIN %2 S ON S.Id = G.Squadra WHERE S.Serie = 'A' AND "
                                                  "G.Squadra <> ? ORDER BY G.Forza DESC, G.Id LIMIT 1")
                                       .arg(tab("Giocatori_"), tab("Squadre_")),
                                   {kClub})
                             .toInt();
    const int suo = db.scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ?").arg(tab("Giocatori_")), {migliore}).toInt();
    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Id = ?").arg(tab("Giocatori_")), {migliore});
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = 995 WHERE Id IN (SELECT Id FROM %1 WHERE Squadra = ? AND Id <> ? ORDER BY Forza, Id "
                           "LIMIT max(0, (SELECT count(*) FROM %1 WHERE Squadra = ?) - 12))")
                .arg(tab("Giocatori_")),
            {suo, migliore, suo});
    // four negotiations: the next strongest players of other Serie A clubs, each for a player of the user's
    const QString mercato = tab("Mercato_");
    db.exec(QStringLiteral("DELETE FROM %1").arg(mercato));
    db.exec(QStringLiteral("INSERT INTO %1 (Giocatore1, Giocatore2, conguaglio, Settimane) "
                           "SELECT A.Id, (SELECT Id FROM %2 WHERE Squadra = ? ORDER BY Forza, Id LIMIT 1), 99999, 2 FROM %2 A "
                           "JOIN %3 S ON S.Id = A.Squadra WHERE S.Serie = 'A' AND A.Squadra <> ? AND A.Id <> ? ORDER BY A.Forza DESC, A.Id "
                           "LIMIT 4")
                .arg(mercato, tab("Giocatori_"), tab("Squadre_")),
            {kClub, kClub, migliore});
}

// ---- the widest figures -----------------------------------------------------------------------

// The widest salary a row of the game's tables holds: five figures of
// thousands, as the base's salaries reach, each figure a nine.
constexpr double kStipendioPiuLargo = 99999;

// The most a club holds, thousands of euro: the most the game lets it offer
// (kOffertaMassima; no club holds more). The club's money reads widest as a
// debt as deep, with its sign.
constexpr double kCassaPiuLarga = kOffertaMassima / 1000;

// The most an offer books, thousands of euro: the widest amount typed,
// rounded to whole thousands as the market keeps it (a pending offer's
// money, the fee of a transfer the user made).
const double kOffertaPiuLarga = static_cast<double>(CLng(kCassaPiuLarga));

// The contracts' amounts at the most their draws give (thousands of euro,
// as club/ContrattiStagione.cpp draws them for a club of Serie A, whose
// league multiplier is the highest): a sponsor's contract and its league,
// Final Eight, play-off and European premiums; a TV's league and Italian
// cup, play-off and European amounts a game; the technical sponsor's
// contract and win premium. A staff candidate at the most stars.
constexpr double kSponsorContratto = 500, kSponsorCampionato = 1000, kSponsorCoppa = 2000, kSponsorPlayoff = 5000, kSponsorCoppe = 8000;
constexpr int kSponsorPosizione = 14;  // the lowest place a sponsor's league premium asks for
constexpr double kTVCampionato = 80, kTVPlayoff = 160, kTVCoppe = 200;
constexpr double kTecnicoContratto = 200, kTecnicoVittoria = 10;
constexpr int kStelleStaff = 5;

// The highest strength a player reaches: a strength bar at all its stars.
constexpr double kForzaPiuAlta = 989;

// A build at which a player of the highest strength has a skill of each
// column of his card (passing on the left, rebounds on the right) drawn at
// all the stars of its bar, and at four figures: a playmaker and guard of
// forty, 230 cm and 125 kg, a passer.
const DatiProfilo kStelleDelleAbilita{QStringLiteral("PM/G"), 40, 230, 125, QStringLiteral("A"), kForzaPiuAlta};

// The widest a player's points, valuation, rebounds and assists a game
// reach: two figures.
constexpr double kMediaPiuLarga = 22.2;

// A side's points at the end of the widest game (PartitaPiuLarga's), and
// so the widest score a game shows: three figures.
constexpr int kPuntiPiuLarghi = 240;

// The ways the game's screens write an amount of `migliaia` thousands of
// euro: as money ("1.234.000 €"), as thousands ("1.234.000"), in euro
// ("1.234.000", "1.234.000€", "1.234.000 €").
QStringList ComeSoldi(double migliaia) {
    const QString euro = FormatoNumero(migliaia * 1000);
    return {FormatoSoldi(migliaia), FormatoNumero(migliaia) + QStringLiteral(".000"), euro, euro + QStringLiteral("€"),
            euro + QStringLiteral(" €")};
}

// A kind of figure the walk drives to its widest: the screens that show it
// (the table's names; none: every screen), the texts its widest values
// read as there, and how many of those captions and table cells the walk
// must see: a floor, a little under what the walk saw when it was set, that
// a walk no longer driving it, or no longer looking at it, falls under. A
// kind `perForma` counts a text of the same figures as one of those (a
// club's money the days moved by a few thousands).
struct CifraLarga {
    QString cosa;
    QStringList schermi;
    QStringList testi;
    int soglia = 0;
    bool perForma = false;
};

// A text with each of its digits a nine: the shape of a figure, as wide as
// any other figure of that shape in the game's fonts, whose digits are all
// as wide.
QString Forma(QString testo) {
    for (QChar& c : testo)
        if (c.isDigit()) c = u'9';
    return testo;
}

// The kinds of figures at their widest, as CifrePiuLarghe filled the season.
std::vector<CifraLarga>& CifreLarghe() {
    static std::vector<CifraLarga> c;
    return c;
}

// The season in the installation folder `cartella` with every figure its
// screens show at the widest the game gives it, each kind of them in
// CifreLarghe() with its floor.
//
// A player's season: the first player of every club (in the line-up's
// order) has the widest season a player has, in the league and the cups:
// 48 games (two figures), points, valuation, rebounds and assists at two
// figures a game (22.2, a season's total of four), minutes at 40, steals,
// turnovers, blocks and fouls drawn at one (2.2), so that his club's
// together stay at the figures a club's reach (three of valuation and
// minutes a game, two of the rest); fouls at the five that send him off,
// his grade at the top one (10), his shooting whole (100%); his last game
// with the user's club is the widest a player has (as PartitaPiuLarga's).
// Every game played has a score of three figures, each side a hundred
// points more (every margin, and so every standing, as it was); the
// transfer-listed best player and the first of every club have the highest
// strength a player reaches, at all the stars of a strength bar, the
// listed one's price five figures of thousands; the user's first player has
// the build that draws two of his skills, one in each column of his card,
// at all the stars of their bars and at four figures (kStelleDelleAbilita).
//
// The money (the club's, the ledger's and the merchandising's apart,
// SoldiPiuLarghi): every player of the user's club and the first of every
// other is paid the widest salary; every pending offer of the user's, and
// every transfer's fee, is the most an offer books; every contract on offer
// is at the most its draw gives, every staff candidate at the most stars;
// the arena's works in progress are the largest order, at its cost and its
// weeks.
void CifrePiuLarghe(const QString& cartella) {
    auto sav = Database::apri(cartella + QStringLiteral("DATA/CORVANA.sav"), PasswordGioco());
    Database& db = *sav;
    const QString n = NumeroCarriera(db);
    ASSERT_FALSE(n.isEmpty());
    const auto tab = [&](const char* t) { return QLatin1String(t) + n; };
    const QString primi = QStringLiteral("(SELECT (SELECT Id FROM %1 G WHERE G.Squadra = S.Squadra ORDER BY Posiz, Id LIMIT 1) FROM %1 S "
                                         "GROUP BY Squadra)")
                              .arg(tab("Giocatori_"));
    constexpr int kPartite = 48;
    const auto aPartita = [](double media) { return std::floor(media * kPartite); };
    for (const char* t : {"Giocatori_", "Giocatori_Coppe_"})
        db.exec(QStringLiteral("UPDATE %1 SET PG = ?1, PT = ?2, VAL = ?2, A = ?2, RI = ?2, MINU = ?3, PR = ?4, PP = ?4, ST = ?4, FS = ?4, "
                               "F = ?5, VOTO = ?6, T2 = ?2, S2 = ?2, T3 = ?2, S3 = ?2, TLT = ?2, TLS = ?2 WHERE Id IN %2")
                    .arg(tab(t), primi),
                {kPartite, aPartita(kMediaPiuLarga), aPartita(40), aPartita(2.2), aPartita(5), aPartita(10)});
    db.exec(
        QStringLiteral("UPDATE %1 SET PT = 60, VAL = 60, MINU = 40, A = 22, RI = 22, PR = 2, PP = 2, ST = 2, FS = 2, F = 5, VOTO = 10, "
                       "S2 = 10, T2 = 22, S3 = 10, T3 = 20, TLS = 10, TLT = 10 WHERE rowid IN (SELECT max(rowid) FROM %1 WHERE Id IN %2 "
                       "GROUP BY Id)")
            .arg(tab("Giocatori_Carriera_"), primi));
    db.exec(QStringLiteral("UPDATE %1 SET PF = PF + 100, PS = PS + 100 WHERE PF <> 0 OR PS <> 0").arg(tab("Calendario_")));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = ?1 WHERE Id IN %2 OR Id = (SELECT Id FROM %1 WHERE Mercato = 1 ORDER BY Forza DESC, "
                           "Id LIMIT 1)")
                .arg(tab("Giocatori_"), primi),
            {kForzaPiuAlta});
    db.exec(QStringLiteral("UPDATE %1 SET Ruolo = ?, Eta = ?, cm = ?, kg = ?, spec = ? WHERE Id = (SELECT Id FROM %1 WHERE Squadra = ? "
                           "ORDER BY Posiz, Id LIMIT 1)")
                .arg(tab("Giocatori_")),
            {kStelleDelleAbilita.ruolo, kStelleDelleAbilita.eta, kStelleDelleAbilita.cm, kStelleDelleAbilita.kg, kStelleDelleAbilita.spec,
             kClub});
    std::vector<CifraLarga>& cifre = CifreLarghe();
    cifre.clear();
    cifre.push_back({QStringLiteral("the widest averages of a season"), {}, {FormatoNumero(kMediaPiuLarga, 1)}, 240});
    const ValoriAttributi abilita = CalcolaProfilo(kStelleDelleAbilita);
    cifre.push_back({QStringLiteral("the skills at four figures and all their stars"),
                     {QStringLiteral("DatiGioc")},
                     {QString::number(abilita[0]), QString::number(abilita[5])},
                     2});

    // the players' contracts
    db.exec(QStringLiteral("UPDATE %1 SET Stipendio = ? WHERE Id IN %2 OR Squadra = ?").arg(tab("Giocatori_"), primi),
            {kStipendioPiuLargo, kClub});
    const int rosa = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(tab("Giocatori_")), {kClub}).toInt();
    cifre.push_back({QStringLiteral("the players' widest salaries"),
                     {QStringLiteral("Contratti"), QStringLiteral("RinnContratti")},
                     {FormatoNumero(StipendioAnnuo(kStipendioPiuLargo)), FormatoNumero(StipendioAnnuo(kStipendioPiuLargo * rosa))},
                     15});

    // the market's offers and the fees they book
    db.exec(QStringLiteral("UPDATE %1 SET conguaglio = ?").arg(tab("Mercato_")), {kOffertaPiuLarga});
    db.exec(QStringLiteral("UPDATE %1 SET Cifra = ?").arg(tab("Trasferimenti_")), {kOffertaPiuLarga});
    cifre.push_back({QStringLiteral("the widest amount offered"), {QStringLiteral("Mercato")}, {FormatoNumero(kOffertaMassima)}, 1});
    cifre.push_back({QStringLiteral("the most an offer books"),
                     {QStringLiteral("Offerte"), QStringLiteral("Trasferimenti"), QStringLiteral("DatiTeam")},
                     ComeSoldi(kOffertaPiuLarga),
                     34});

    // the contracts on offer, and the staff's
    const auto righe = [&](const char* t) { return db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(tab(t))).toInt(); };
    ASSERT_EQ(righe("Sponsor_"), 8);
    ASSERT_EQ(righe("TV_"), 5);
    ASSERT_EQ(righe("Tecnico_"), 5);
    db.exec(QStringLiteral("UPDATE %1 SET base_inc = ?, camp_inc = ?, camp_pos = ?, fina_inc = ?, play_inc = ?, copp_inc = ?")
                .arg(tab("Sponsor_")),
            {kSponsorContratto, kSponsorCampionato, kSponsorPosizione, kSponsorCoppa, kSponsorPlayoff, kSponsorCoppe});
    db.exec(QStringLiteral("UPDATE %1 SET Campionato = ?1, ITALIA = ?1, PlayOff = ?2, Coppe = ?3").arg(tab("TV_")),
            {kTVCampionato, kTVPlayoff, kTVCoppe});
    db.exec(QStringLiteral("UPDATE %1 SET contratto = ?, Vittoria = ?").arg(tab("Tecnico_")), {kTecnicoContratto, kTecnicoVittoria});
    // the pool of candidates, four of each role (as the game draws it), at the most stars, named as the user's coach
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(tab("Staff_")));
    const QString allenatore = db.scalar(QStringLiteral("SELECT Coach FROM %1 WHERE Id = ?").arg(tab("Squadre_")), {kClub}).toString();
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        for (int k = 0; k < 4; ++k)
            db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Nome, stelle, Scelto) VALUES (?, ?, ?, 0)").arg(tab("Staff_")),
                    {CodiceRuoloStaff(ruolo), allenatore, kStelleStaff});
    QStringList contratti{QString::number(kSponsorPosizione), QStringLiteral("Contratto: ") + FormatoSoldi(CompensoStaff(kStelleStaff))};
    for (double d : {kSponsorContratto, kSponsorCampionato, kSponsorCoppa, kSponsorPlayoff, kSponsorCoppe, kTVCampionato, kTVPlayoff,
                     kTVCoppe, kTecnicoContratto, kTecnicoVittoria})
        contratti << ComeSoldi(d);
    cifre.push_back({QStringLiteral("the contracts on offer at the most their draws give"),
                     {QStringLiteral("Sponsor"), QStringLiteral("DirittiTV"), QStringLiteral("Tecnico"), QStringLiteral("StaffChange")},
                     contratti,
                     76});

    // the arena's works
    db.exec(QStringLiteral("DELETE FROM %1").arg(tab("Lavori_")));
    db.exec(QStringLiteral("INSERT INTO %1 (Posti, Importo, Settimane) VALUES (?, ?, ?)").arg(tab("Lavori_")),
            {kMassimoLavori, CostoLavori(kMassimoLavori), kMassimoLavori / kPassoLavori});
    cifre.push_back({QStringLiteral("the largest works"),
                     {QStringLiteral("Palazzetto")},
                     {FormatoNumero(kMassimoLavori), FormatoNumero(CostoLavori(kMassimoLavori)) + QStringLiteral(".000"),
                      QStringLiteral("Settimane al termine dei lavori: %1").arg(kMassimoLavori / kPassoLavori)},
                     3});

    // the scores: the results of the next season's first round (see
    // CifrePiuLargheNuovaStagione), the live match and its summary
    cifre.push_back({QStringLiteral("the results' scores at three figures"),
                     {QStringLiteral("Risultati")},
                     {QString::number(kPuntiPiuLarghi), QString::number(kPuntiPiuLarghi - 1)},
                     126});
    cifre.push_back({QStringLiteral("the widest game's points"),
                     {QStringLiteral("Gara"), QStringLiteral("RiepilogoGara")},
                     {QString::number(kPuntiPiuLarghi)},
                     6});
}

// The club's money, the season's ledger and the merchandising's at their
// widest as the season's summary waits (the days to the last final moved
// them): every club in debt by the most a club holds; the ledger books
// each kind the season booked, income and expenses apart, at twelve figures
// of euro, its expenses together the most a club holds and the season's
// loss as wide as each income; each article made for the most a club holds
// at its cheapest lot, the largest, the first two unsold (their balance a
// loss as wide), the other two sold for as much.
void SoldiPiuLarghi() {
    Database& db = DbSav();
    // the clubs' money
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = ?").arg(Tab(QStringLiteral("Squadre_"))), {-kCassaPiuLarga});
    CifreLarghe().push_back(
        {QStringLiteral("the club's money in debt by the most a club holds"),
         {QStringLiteral("Finanze"), QStringLiteral("Mercato"), QStringLiteral("CambiaSquadra"), QStringLiteral("Scrivania")},
         ComeSoldi(-kCassaPiuLarga),
         15,
         true});

    // the ledger, in whole euro: each income as wide as the loss, the
    // expenses shared evenly (the last one the rest)
    const QString finanze = Tab(QStringLiteral("Finanze_"));
    const auto tipi = [&](const char* segno) {
        QStringList t;
        for (Cursore c = db.query(
                 QStringLiteral("SELECT DISTINCT Tipo FROM %1 WHERE Importo %2 0 ORDER BY Tipo").arg(finanze, QLatin1String(segno)));
             c.next();)
            t << c.valore(0).toString();
        return t;
    };
    const QStringList entrate = tipi(">"), uscite = tipi("<");
    // twelve figures each: the most a club holds shared among no more than nine
    ASSERT_TRUE(!entrate.isEmpty() && entrate.size() <= 8 && !uscite.isEmpty() && uscite.size() <= 9)
        << entrate.size() << " kinds of income, " << uscite.size() << " of expenses";
    const qint64 tutto = static_cast<qint64>(kOffertaMassima);
    const qint64 entrata = tutto / (entrate.size() + 1), uscita = tutto / uscite.size();
    db.exec(QStringLiteral("DELETE FROM %1").arg(finanze));
    for (const QString& t : entrate)
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Importo) VALUES (?, ?)").arg(finanze), {t, entrata / 1000.0});
    for (qsizetype k = 0; k < uscite.size(); ++k)
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Importo) VALUES (?, ?)").arg(finanze),
                {uscite[k], -(k + 1 < uscite.size() ? uscita : tutto - uscita * (uscite.size() - 1)) / 1000.0});
    const qint64 totaleEntrate = entrata * entrate.size();
    CifreLarghe().push_back({QStringLiteral("the season's ledger at twelve figures"),
                             {QStringLiteral("Finanze")},
                             {FormatoNumero(entrata), FormatoNumero(uscita), FormatoNumero(tutto - uscita * (uscite.size() - 1)),
                              FormatoNumero(totaleEntrate), FormatoNumero(tutto)},
                             11});
    CifreLarghe().push_back({QStringLiteral("the season's loss"), {QStringLiteral("Finanze")}, {FormatoNumero(totaleEntrate - tutto)}, 1});

    // the merchandising, in whole euro and pieces
    const QString merch = Tab(QStringLiteral("Merch_"));
    const auto euro = [](qint64 e) { return FormatoNumero(static_cast<double>(e)) + QStringLiteral(" €"); };
    QStringList articoli;
    db.exec(QStringLiteral("DELETE FROM %1").arg(merch));
    for (int a = 1; a <= kArticoli; ++a) {
        // the largest lot, as its panel's caption reads it
        const LottoMerchandising lotto = LottoProduzione(a, kLotti);
        articoli << QString::number(lotto.quantita) + QStringLiteral(" per ") + FormatoNumero(lotto.costo()) + QStringLiteral("€");
        const qint64 unitario = static_cast<qint64>(lotto.costoUnitario);
        const qint64 prodotti = tutto / unitario, costo = prodotti * unitario;
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Segno, Importo, Qta) VALUES (?, 'C', ?, ?)").arg(merch),
                {QString::number(a), static_cast<double>(costo), static_cast<double>(prodotti)});
        articoli << FormatoNumero(static_cast<double>(prodotti)) << euro(costo);
        if (a <= 2) {
            articoli << euro(-costo);
            continue;
        }
        const qint64 prezzo = static_cast<qint64>(PrezzoArticolo(a)), venduti = tutto / prezzo;
        db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Segno, Importo, Qta) VALUES (?, 'R', ?, ?)").arg(merch),
                {QString::number(a), static_cast<double>(venduti * prezzo), static_cast<double>(venduti)});
        articoli << FormatoNumero(static_cast<double>(venduti)) << euro(venduti * prezzo)
                 << FormatoNumero(static_cast<double>(prodotti - venduti));
    }
    CifreLarghe().push_back(
        {QStringLiteral("the merchandising at the most a club holds"), {QStringLiteral("Merchandising")}, articoli, 38});
}

// The next season's desk with the user's club's money at its widest again
// (the season's end and the new season's first days moved it), and the
// first round of every league played, each game at the widest score: the
// home side at the points of the widest game, the away side one less.
void CifrePiuLargheNuovaStagione() {
    Database& db = DbSav();
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = ? WHERE Id = ?").arg(Tab(QStringLiteral("Squadre_"))),
            {-kCassaPiuLarga, ctx().IdSquadraUtente});
    db.exec(QStringLiteral("UPDATE %1 SET PF = ?, PS = ? WHERE Gio = 1 AND (Serie IN ('A', 'A2') OR Serie LIKE 'B1_' OR Serie LIKE "
                           "'B2_' OR Serie LIKE 'C1_')")
                .arg(Tab(QStringLiteral("Calendario_"))),
            {kPuntiPiuLarghi, kPuntiPiuLarghi - 1});
}

// How many captions and table cells of screen `s`, row `nome` of the
// table, show each kind of figure at its widest: added to `viste`, by kind.
void ContaCifreLarghe(QWidget* s, const QString& nome, std::map<QString, int>& viste) {
    std::vector<QString> testi;
    for (QLabel* l : s->findChildren<QLabel*>())
        if (test::impaginazione::Visibile(l, s)) testi.push_back(l->text().trimmed());
    for (QTableWidget* t : s->findChildren<QTableWidget*>()) {
        if (!test::impaginazione::Visibile(t, s)) continue;
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c)) testi.push_back(t->item(r, c)->text().trimmed());
    }
    for (const CifraLarga& k : CifreLarghe()) {
        if (!k.schermi.isEmpty() && !k.schermi.contains(nome)) continue;
        QStringList forme;
        for (const QString& t : k.testi) forme << Forma(t);
        int& n = viste[k.cosa];
        for (const QString& t : testi) n += k.perForma ? forme.contains(Forma(t)) : k.testi.contains(t);
    }
}

// The strength bars of screen `s` cut to their widths that show all their
// stars: the whole picture drawn.
int StellePiene(QWidget* s) {
    int n = 0;
    for (Immagine* b : s->findChildren<Immagine*>()) {
        if (!test::impaginazione::Visibile(b, s) || !test::BarraDiStelle(b) || b->pixmap().isNull() || b->hasScaledContents()) continue;
        n += (test::DoveDisegnata(b, s) & test::impaginazione::AreaVisibile(b, s)).width() >= b->pixmap().width();
    }
    return n;
}

// The live match `p` at the end of its widest game, each figure at the
// most figures the engine gives it: every player of both sides 40 minutes,
// five fouls, two steals, two turnovers and two fouls drawn; the first four
// two figures of shots made and taken, of points, assists and rebounds, and
// two blocks, the bench a valuation below zero. So each side has three
// figures of points and valuation, two of every other count but its blocks,
// and its free throws whole (100%).
void PartitaPiuLarga(Partita& p) {
    for (int lato : {0, 12}) {
        for (int k = 1; k <= 12; ++k) {
            RigaGara& r = p.TabellaGara[static_cast<size_t>(lato + k)];
            if (!r.Presente) continue;
            const double d = k <= 4 ? 1 : 0;
            r.S2 = 10 * d;
            r.T2 = 22 * d;
            r.S3 = 10 * d;
            r.T3 = 20 * d;
            r.TLS = r.TLT = 10 * d;
            r.pt = r.PuntiDaCanestri();
            r.Min = 40;
            r.A = r.RI = 22 * d;
            r.ST = 2 * d;
            r.PR = r.PP = r.Fs = 2;
            r.F = 5;
            r.VAL = k <= 4 ? 60 : -12;
            r.ptScritto = r.valScritto = true;
        }
        const double punti = p.Totali(lato).pt;
        (lato == 0 ? p.PuntiCasa : p.PuntiOspiti) = punti;
        for (double& q : p.Quarti[lato == 0 ? 0 : 1]) q = punti / 4;
    }
}

// ---- the walk -------------------------------------------------------------------------------

class Percorso {
public:
    std::map<QString, QStringList> difetti;
    test::ConteggioTabelle tabelle;      // the table cells and headers looked at, in every view
    std::map<QString, int> cifreLarghe;  // the widest figures seen, by kind (CifreLarghe()), in every view
    std::map<QString, int> stellePiene;  // the strength bars seen at all their stars, by the table's name, in every view
    void cammina();

private:
    void guarda(const SchermoDaLeggere& r, QWidget* s, const QString& vista = {});
    bool modale(QWidget* m);
    bool scegli(QWidget* m);
    QPointer<QWidget> apri(const SchermoDaLeggere& r);
    void chiudi(QPointer<QWidget> s, const std::vector<QPointer<QWidget>>& prima);
    void viste(const SchermoDaLeggere& r, QWidget* s, bool afresco);
    void perNome(Quando quando);
    void scrivania();

    std::unique_ptr<test::Giocatore> g_;
    QWidget* desk_ = nullptr;
    const SchermoDaLeggere* attesa_ = nullptr;  // the opened row waiting for its modal window
    QPointer<QWidget> ultimaModale_;            // the modal window seen last
    QPointer<Gara> gara_;
    test::Posizioni inizioGara_;
    // the summary of the user's match as the live match was looked at, its figures at their widest
    std::optional<RiepilogoGara> riepilogoLargo_;
    // The choice to make in the next group picker or drop-down list, and
    // what came of it: the picker opened, the choice made (its text), or
    // the picker had no such choice.
    std::optional<int> scelta_;
    bool sceltaAperta_ = false, sceltaOltre_ = false;
    QString sceltaFatta_;
};

void Percorso::guarda(const SchermoDaLeggere& r, QWidget* s, const QString& vista) {
    const QString nome = vista.isEmpty() ? Vista(r) : vista;
    QStringList d = Difetti(s, desk_, r, &tabelle);
    std::map<QString, int> larghe;
    ContaCifreLarghe(s, QLatin1String(r.nome), larghe);
    stellePiene[QLatin1String(r.nome)] += StellePiene(s);
    for (const auto& [cosa, n] : larghe) {
        cifreLarghe[cosa] += n;
        if (n && qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) qInfo("%s: %d of %s", qPrintable(nome), n, qPrintable(cosa));
    }
    if (test::SchermateRichieste())
        test::SalvaSchermata(s->isWindow() ? s : g_->frame(),
                             QStringLiteral("impaginazione_%1.png").arg(QString(nome).replace(u'/', u'_').replace(u' ', u'_')));
    difetti[nome] << d;
}

// A group picker or a drop-down list opened while a view waits for its
// choice: answered with it as the player does (the letter clicked, the
// list's row under the mouse and clicked), or closed when it has no such
// choice.
bool Percorso::scegli(QWidget* m) {
    if (!scelta_) return false;
    const int k = *scelta_;
    if (auto* g = qobject_cast<Gironi*>(m)) {
        sceltaAperta_ = true;
        const auto lettere = g->findChildren<Immagine*>(QRegularExpression(QStringLiteral("^Giron\\d+$")));
        if (k >= lettere.size()) {
            sceltaOltre_ = true;
            g->reject();
            return true;
        }
        Clic(g->Giron(k));
        sceltaFatta_ = g->scelta().value_or(QString());
        return true;
    }
    if (auto* t = qobject_cast<Tendina*>(m)) {
        sceltaAperta_ = true;
        if (k >= static_cast<int>(t->lblCombo.size())) {
            sceltaOltre_ = true;
            t->reject();
            return true;
        }
        sceltaFatta_ = t->lblCombo[static_cast<size_t>(k)]->text().trimmed();
        if (sceltaFatta_.isEmpty()) sceltaFatta_ = QStringLiteral("vuota");
        t->sopra(k);
        test::Clic(t->lblCombo[static_cast<size_t>(k)]);
        return true;
    }
    return false;
}

// A modal window in front: looked at when a row waits for it (the opened
// row's, or a row of the walk by its name); the live match at its start and
// at its end. A window the player's steps do not answer is closed here.
bool Percorso::modale(QWidget* m) {
    if (scegli(m)) return true;
    // the amount offered for a player: the widest the game takes, typed and confirmed
    if (auto* o = qobject_cast<MsgOfferta*>(m)) {
        o->Text1->setText(FormatoNumero(kOffertaMassima));
        Clic(o->Command1);
        return true;
    }
    const QString nome = m->objectName().isEmpty() ? QLatin1String(m->metaObject()->className()) : m->objectName();
    if (auto* g = qobject_cast<Gara*>(m)) {
        if (gara_ != g) {
            gara_ = g;
            test::Elabora();
            inizioGara_ = test::PosizioniDi(g);
        } else if (g->terminata() && !difetti.count(QStringLiteral("Gara"))) {
            // at the end of its widest game, and the summary of that game;
            // the match's own figures back once looked at
            Partita& p = g->partita();
            const Partita giocata = p;
            PartitaPiuLarga(p);
            p.AggiornaSchermo();
            riepilogoLargo_ = CreaRiepilogo(p);
            for (QTableWidget* t : g->Tabellino)
                if (const QTableWidgetItem* totale = t->item(12, 6); !totale || totale->text() != QString::number(kPuntiPiuLarghi))
                    difetti[QStringLiteral("Gara")] << QStringLiteral("the widest points of a side not in its box score: %1")
                                                           .arg(totale ? totale->text() : QStringLiteral("no cell"));
            for (const SchermoDaLeggere& r : Schermi())
                if (QLatin1String(r.nome) == QLatin1String("Gara")) guarda(r, g);
            difetti[QStringLiteral("Gara")] << test::PosizioniCambiate(g, inizioGara_);
            p.TabellaGara = giocata.TabellaGara;
            p.PuntiCasa = giocata.PuntiCasa;
            p.PuntiOspiti = giocata.PuntiOspiti;
            p.Quarti = giocata.Quarti;
            p.AggiornaSchermo();
        }
        return false;
    }
    const bool rispostaDalGiocatore = qobject_cast<MsgBoxxo*>(m) || qobject_cast<AzioneGara*>(m) || qobject_cast<MsgVendi*>(m) ||
                                      qobject_cast<AlboVincitore*>(m) || qobject_cast<AllStar*>(m) || qobject_cast<Sorteggio*>(m);
    // the draw once every club is placed
    if (auto* d = qobject_cast<Sorteggio*>(m); d && !d->finito()) return false;
    if (ultimaModale_ != m) {
        ultimaModale_ = m;
        const SchermoDaLeggere* r = attesa_;
        if (!r)
            for (const SchermoDaLeggere& x : Schermi())
                if (x.quando == Quando::Percorso && nome == QLatin1String(x.nome) && !difetti.count(Vista(x))) r = &x;
        if (r) {
            if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
                qInfo("modale %s %d,%d %dx%d in %d,%d %dx%d", qPrintable(nome), m->frameGeometry().x(), m->frameGeometry().y(),
                      m->frameGeometry().width(), m->frameGeometry().height(), desk_->window()->geometry().x(),
                      desk_->window()->geometry().y(), desk_->window()->geometry().width(), desk_->window()->geometry().height());
            attesa_ = nullptr;
            if (r->modale && r->prepara && (r->quando == Quando::FineStagione || r->quando == Quando::NuovaStagione) &&
                nome != QLatin1String(r->nome)) {
                // a window the row's clicks opened: as it shows
            } else if (r->modale && r->prepara) {
                r->prepara(m);
            }
            guarda(*r, m);
        }
    }
    if (rispostaDalGiocatore) return false;
    static_cast<QDialog*>(m)->done(QDialog::Rejected);
    return true;
}

// The windows on the desk now, to tell the ones a screen opens from them.
std::vector<QPointer<QWidget>> SulDesk(QWidget* desk) {
    std::vector<QPointer<QWidget>> v;
    for (QWidget* w : desk->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible()) v.emplace_back(w);
    return v;
}

// Row `r`'s screen opened by name, with its parameters and its clicks (a
// modal row's window is looked at by modale() meanwhile).
QPointer<QWidget> Percorso::apri(const SchermoDaLeggere& r) {
    ParametriSchermo p = r.parametri;
    // the season that ends
    if (p.contains(QStringLiteral("anno"))) p.insert(QStringLiteral("anno"), ctx().DataCorrente.anno());
    // a player of the user's club: the card and the career of the first of the roster
    for (const char* chiave : {"id", "IdGiocatoreCarriera"})
        if (p.contains(QLatin1String(chiave)) && p.value(QLatin1String(chiave)).toInt() == 0)
            p.insert(QLatin1String(chiave), DbSav()
                                                .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id LIMIT 1")
                                                            .arg(Tab(QStringLiteral("Giocatori_"))),
                                                        {ctx().IdSquadraUtente})
                                                .toInt());
    if (r.finestra.isValid()) g_->frame()->resize(r.finestra);
    test::Elabora();
    attesa_ = r.modale ? &r : nullptr;
    QPointer<QWidget> s;
    if (QLatin1String(r.nome) == QLatin1String("AlboVincitore")) MostraVincitore(QStringLiteral("A"));
    else if (QLatin1String(r.nome) == QLatin1String("AllStarRisu")) ApriSchermo(QStringLiteral("AllStarRisu"), p);
    else s = RegistroSchermi::istanza().crea(QLatin1String(r.nome), p);
    test::Elabora();
    if (s && r.prepara) r.prepara(s);
    test::Elabora();
    return s;
}

// Closes the screen `s` and every window it opened on the desk in its place
// or beside it (Staff, Offerte): those not among `prima`.
void Percorso::chiudi(QPointer<QWidget> s, const std::vector<QPointer<QWidget>>& prima) {
    attesa_ = nullptr;
    delete s;
    g_->frame()->resize(1280, 1024);
    for (QWidget* w : desk_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && std::find(prima.begin(), prima.end(), w) == prima.end() && !qobject_cast<SottoMenu*>(w)) delete w;
    test::Elabora();
}

// Every other view of row `r`'s screen: each control of the row's views
// clicked in turn, on the screen opened afresh for each (`afresco`; else on
// the screen `s` itself, one click after the other), each choice of the picker a click
// opens a view of its own. A click that closes the screen, or opens another
// one in its place, opens no view of it.
void Percorso::viste(const SchermoDaLeggere& r, QWidget* s, bool afresco) {
    if (!r.viste) return;
    QStringList nomi;
    {
        const auto prima = SulDesk(desk_);
        QPointer<QWidget> primo = afresco ? apri(r) : QPointer<QWidget>(s);
        if (!primo) return;
        for (QWidget* c : r.viste(primo)) {
            QString n = c->toolTip().isEmpty() ? test::impaginazione::Nome(c) : c->toolTip();
            n.replace(u'/', u'-');
            while (nomi.contains(n)) n += u'+';
            nomi << n;
        }
        if (afresco) chiudi(primo, prima);
    }
    for (int k = 0; k < nomi.size(); ++k)
        for (int scelta = 0;; ++scelta) {
            const auto prima = SulDesk(desk_);
            QPointer<QWidget> vista = afresco ? apri(r) : QPointer<QWidget>(s);
            if (!vista) return;
            const std::vector<QWidget*> controlli = r.viste(vista);
            if (k >= static_cast<int>(controlli.size())) {
                difetti[Vista(r)] << QStringLiteral("a view's control went missing: %1").arg(nomi[k]);
                if (afresco) chiudi(vista, prima);
                return;
            }
            scelta_ = scelta;
            sceltaAperta_ = sceltaOltre_ = false;
            sceltaFatta_.clear();
            if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
                qInfo("%s/%s #%d", qPrintable(Vista(r)), qPrintable(nomi[k]), scelta);
            const test::Caratteri caratteri = test::CaratteriDi(vista);
            Clic(controlli[static_cast<size_t>(k)]);
            test::Elabora();
            scelta_.reset();
            const QList<QWidget*> ora = desk_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            const bool altro = std::any_of(ora.cbegin(), ora.cend(), [&](QWidget* w) {
                return w != vista && w->isVisible() && !qobject_cast<SottoMenu*>(w) &&
                       std::find(prima.begin(), prima.end(), w) == prima.end();
            });
            if (!sceltaOltre_ && vista && vista->isVisible() && !altro) {
                const QString nome = Vista(r) + u'/' + nomi[k] + (sceltaAperta_ ? u'/' + sceltaFatta_ : QString());
                guarda(r, vista, nome);
                // its captions in the fonts they were first shown in
                difetti[nome] << test::CaratteriCambiati(vista, caratteri, QStringLiteral("a click on ") + nomi[k]);
            }
            if (afresco) chiudi(vista, prima);
            if (!afresco && (!vista || !vista->isVisible())) return;
            if (!sceltaAperta_ || sceltaOltre_) break;
        }
}

// The rows opened by name (while the season's summary waits, or on the
// desk of the next season), each looked at in every view and closed.
void Percorso::perNome(Quando quando) {
    for (const SchermoDaLeggere& r : Schermi()) {
        if (r.quando != quando) continue;
        if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) qInfo("%s", qPrintable(Vista(r)));
        const auto prima = SulDesk(desk_);
        QPointer<QWidget> s = apri(r);
        if (s && !r.modale) guarda(r, s);
        if (attesa_) difetti[Vista(r)] << QStringLiteral("no modal window opened");
        if (!s && !r.modale) difetti[Vista(r)] << QStringLiteral("the screen did not open, or closed itself");
        attesa_ = nullptr;
        chiudi(s, prima);
        if (!r.modale) viste(r, nullptr, true);
    }
}

// The desk of the next season, its figures at their widest
// (CifrePiuLargheNuovaStagione): its bars, then each submenu of the side bar
// opened (its slide run to its end) and closed; then the rows opened by name
// there.
void Percorso::scrivania() {
    MDIMain* f = g_->frame();
    CifrePiuLargheNuovaStagione();
    f->AggiornaAlto();
    for (const SchermoDaLeggere& r : Schermi())
        if (r.quando == Quando::Scrivania && QLatin1String(r.nome) == QLatin1String("Scrivania")) guarda(r, f->desk());
    for (int k = 0; k < 4; ++k) {
        Clic(f->lato()->Image1[static_cast<size_t>(k)]);
        auto* m = f->desk()->findChild<SottoMenu*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(m, nullptr) << k;
        Aperto(m);
        for (const SchermoDaLeggere& r : Schermi())
            if (r.quando == Quando::Scrivania && m->objectName() == QLatin1String(r.nome)) guarda(r, m);
        QPointer<SottoMenu> chiuso(m);
        Clic(m->chiusura());
        m->Timer2->setInterval(0);
        while (chiuso) test::Elabora();
    }
    perNome(Quando::NuovaStagione);
}

void Percorso::cammina() {
    g_ = std::make_unique<test::Giocatore>(kSeme);
    test::Giocatore& g = *g_;
    // the coach stays at his club, of the base's widest town: the planner's
    // friendly at home is played there
    test::StradeDelNo resta;
    resta.restaNelClub = true;
    g.prendi(resta);
    ASSERT_TRUE(test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), kClub));
    NomiPiuLunghi(g.cartella().percorso());
    CifrePiuLarghe(g.cartella().percorso());
    if (::testing::Test::HasFatalFailure()) return;
    g.frame()->resize(1280, 1024);
    desk_ = g.frame()->desk();
    g.osservaModali([this](QWidget* m) { return modale(m); });

    // The career loaded from the menu's load screen, the first one listed.
    g.passo(QStringLiteral("Menu"), [](QWidget* s) { Clic(s->findChild<QWidget*>(QStringLiteral("SSCommand2"))); });
    g.passo(QStringLiteral("Continua"), [](QWidget* s) {
        auto* c = static_cast<Continua*>(s);
        Clic(c->CasaImg[0]);
        Clic(c->SSCommand10);
    });
    // The national team's call-ups: the walker's own step (the strongest of
    // each role in turn, until the twelve are called).
    g.osservaSchermi([&](QWidget* s) {
        for (const SchermoDaLeggere& r : Schermi())
            if (r.quando == Quando::Percorso && s->objectName() == QLatin1String(r.nome) && !difetti.count(Vista(r))) {
                if (auto* w = qobject_cast<Wait*>(s); w && riepilogoLargo_) w->riempi(*riepilogoLargo_);
                guarda(r, s);
                viste(r, s, false);
            }
    });
    g.avvia();
    g.giocaFinoA(QStringLiteral("Riepilogo"), 50);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    ASSERT_EQ(LeggiSerieSquadra(ctx().IdSquadraUtente).toString(), "A");
    g.visita([this](MDIMain& f) {
        SoldiPiuLarghi();
        f.AggiornaAlto();
        perNome(Quando::FineStagione);
    });

    // The season's end by its screens, the summer's draw, and the new
    // season to its first matches; then its desk.
    g.gioca([] { return LeggiStatoFineStagione().esiste && !FineStagioneDaCompletare() && !ctx().StagioneFinita; }, 20000);
    ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.giocaGiorni(20, 2000);
    EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
    g.visita([this](MDIMain&) { scrivania(); });
    g_.reset();
}

const char* const kFiglio = "CORVANA_IMPAGINAZIONE_FIGLIO";

// The walk itself, in the process of its own that the layout test below
// starts on a display as large as the player's.
TEST(ImpaginazioneFiglio, EveryScreenOfTheTable) {
    if (qEnvironmentVariableIsEmpty(kFiglio)) GTEST_SKIP() << "run by the layout test in a process of its own";
    test::Applicazione();
    const QSize display = QGuiApplication::primaryScreen()->size();
    if (display.width() < 1280 || display.height() < 1024) GTEST_SKIP() << "a display of 1280x1024 is needed";
    Percorso p;
    p.cammina();
    for (const SchermoDaLeggere& r : Schermi())
        if (!p.difetti.count(Vista(r))) ADD_FAILURE() << Vista(r).toStdString() << ": never shown";
    // every view, the rows' own and the ones their buttons open
    for (const auto& [vista, d] : p.difetti)
        EXPECT_TRUE(d.isEmpty()) << vista.toStdString() << ":\n  " << d.join(QStringLiteral("\n  ")).toStdString();
    // the tables and the widest figures the walk looked at (14905 cells and
    // 833 headers when these floors were set; each kind of widest figure's
    // floor in CifreLarghe()): a check that stops finding them, or a kind of
    // figure no longer driven to its widest or no longer looked at, fails here
    EXPECT_GE(p.tabelle.celle, 14000) << "table cells looked at";
    EXPECT_GE(p.tabelle.intestazioni, 780) << "table headers looked at";
    for (const CifraLarga& k : CifreLarghe())
        EXPECT_GE(p.cifreLarghe[k.cosa], k.soglia) << "seen at their widest: " << k.cosa.toStdString();
    // the strength bars at all their stars, screen by screen (52 on eight
    // screens when these floors were set): a screen no longer shown with
    // its widest stars fails here
    const std::map<QString, int> stellePiene{
        {QStringLiteral("Carriera"), 1}, {QStringLiteral("Cerca"), 10},   {QStringLiteral("Contratti"), 1}, {QStringLiteral("DatiGioc"), 3},
        {QStringLiteral("DatiTeam"), 1}, {QStringLiteral("Mercato"), 25}, {QStringLiteral("Offerte"), 1},   {QStringLiteral("Rosa"), 3}};
    for (const auto& [nome, soglia] : stellePiene)
        EXPECT_GE(p.stellePiene[nome], soglia) << "strength bars at all their stars on " << nome.toStdString();
    if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA")) {
        qInfo("table cells %d, headers %d", p.tabelle.celle, p.tabelle.intestazioni);
        for (const auto& [cosa, n] : p.cifreLarghe) qInfo("%s: %d", qPrintable(cosa), n);
        for (const auto& [nome, n] : p.stellePiene) qInfo("bars at all their stars on %s: %d", qPrintable(nome), n);
    }
}

// The display a process's windows stand on is made with its application,
// once per process: the walk runs in a child process of this test program,
// its offscreen display as large as the player's (1280x1024), and the
// display of this one, which the other screen tests share, stays as it was.
TEST(Impaginazione, EveryScreenOfTheTableReadableAt1280x1024WithTheBasesLongestNames) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, kClub).isEmpty()) << errore.toStdString();
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QLatin1String(kFiglio), QStringLiteral("1"));
    ambiente.remove(QStringLiteral("GTEST_OUTPUT"));  // the report of this process is this one's own
    QTemporaryFile schermo;
    const QString piattaforma = ambiente.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (piattaforma == QLatin1String("offscreen")) {
        ASSERT_TRUE(schermo.open());
        schermo.write(
            R"({"screens": [{"name": "Schermo", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        schermo.flush();
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + schermo.fileName());
    }
    QProcess figlio;
    figlio.setProcessEnvironment(ambiente);
    figlio.setProcessChannelMode(QProcess::MergedChannels);
    figlio.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                 {QStringLiteral("--gtest_filter=ImpaginazioneFiglio.EveryScreenOfTheTable")});
    ASSERT_TRUE(figlio.waitForStarted()) << figlio.errorString().toStdString();
    figlio.waitForFinished(-1);
    const QString rapporto = QString::fromUtf8(figlio.readAll());
    if (rapporto.contains(QLatin1String("[  SKIPPED ]"))) GTEST_SKIP() << "a display of 1280x1024 is needed";
    EXPECT_TRUE(figlio.exitStatus() == QProcess::NormalExit && figlio.exitCode() == 0) << "the walk, in its own process:\n"
                                                                                       << rapporto.toStdString();
}

// ---- the table checks themselves ----------------------------------------------------

// A fault of a table the layout checks must find, on a small screen made
// with it and without it: the same screen, the one fault apart.
struct TabellaDaControllare {
    const char* nome;
    const char* difetto;                       // what the checks say of it
    std::function<void(QWidget*, bool)> crea;  // the screen, with the fault or without it
    bool tabella = true;                       // a table whose cells and headers the checks count
};
void PrintTo(const TabellaDaControllare& t, std::ostream* os) { *os << t.nome; }

// A table's widget of one column of `larghezza` pixels under `titolo`, its
// header written as `verso` aligns it, its figures `cifre` at its right end.
QTableWidget* TabellaDiCifre(QWidget* s, const QString& titolo, int larghezza, const QStringList& cifre,
                             Qt::Alignment verso = Qt::AlignCenter) {
    auto* t = new QTableWidget(static_cast<int>(cifre.size()), 1, s);
    t->setHorizontalHeaderLabels({titolo});
    t->horizontalHeaderItem(0)->setTextAlignment(verso | Qt::AlignVCenter);
    t->verticalHeader()->hide();
    t->setColumnWidth(0, larghezza);
    for (int r = 0; r < static_cast<int>(cifre.size()); ++r) {
        auto* it = new QTableWidgetItem(cifre[r]);
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(r, 0, it);
    }
    t->setGeometry(10, 10, larghezza + 20, 160);
    return t;
}

// A column of captions under a caption heading it (none without a title),
// as the game's lists draw them: each at `x`, `larghezza` wide, a row of 20
// pixels apart.
void ColonnaDiScritte(QWidget* s, const QString& titolo, Qt::Alignment versoTitolo, const QStringList& celle,
                      const std::vector<Qt::Alignment>& versi, int x = 10, int larghezza = 80) {
    if (!titolo.isEmpty()) {
        auto* t = new QLabel(titolo, s);
        t->setGeometry(x, 8, larghezza, 20);
        t->setAlignment(versoTitolo | Qt::AlignVCenter);
    }
    for (int r = 0; r < static_cast<int>(celle.size()); ++r) {
        auto* c = new QLabel(celle[r], s);
        c->setGeometry(x, 30 + 20 * r, larghezza, 18);
        c->setAlignment(versi[static_cast<size_t>(r)] | Qt::AlignVCenter);
    }
}

// A strength bar at all its stars at `x`, `y` of `s`, as the game draws it:
// the five-star picture of the built game (whatever game folder an earlier
// test of the program left set, often one without pictures), cut to its
// width.
void BarraPiena(QWidget* s, int x, int y) {
    const QString prima = PercorsoGioco();
    ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
    auto* b = new Immagine(s);
    BarraTagliata(b);
    b->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza50.gif"));
    b->setGeometry(x, y, b->pixmap().width(), 13);
    if (!prima.isEmpty()) ImpostaPercorsoGioco(prima);
    ASSERT_FALSE(b->pixmap().isNull()) << "the built game's strength bar";
}

const TabellaDaControllare kTabelleDaControllare[] = {
    {"UnaCifraPiuLargaDellaSuaColonna", "cell cut",
     [](QWidget* s, bool difetto) {
         TabellaDiCifre(s, QStringLiteral("Pt"), difetto ? 20 : 40, {"88", "240"});
     }},
    {"UnTitoloPiuLargoDellaSuaColonna", "header cut",
     [](QWidget* s, bool difetto) {
         TabellaDiCifre(s, QStringLiteral("Valutazione"), difetto ? 40 : 90, {"8", "12"});
     }},
    {"UnTitoloAccantoAllaSuaColonna", "a header beside its column",
     [](QWidget* s, bool difetto) {
         TabellaDiCifre(s, QStringLiteral("€"), 120, {"9.758", "12.345"}, difetto ? Qt::AlignLeft : Qt::AlignRight);
     }},
    {"UnTitoloAccantoAllaSuaColonnaDiScritte", "a header beside its column",
     [](QWidget* s, bool difetto) {
         ColonnaDiScritte(s, QStringLiteral("€"), difetto ? Qt::AlignLeft : Qt::AlignRight, {"9.758", "12.345", "6.168", "99.999"},
                          {4, Qt::AlignRight});
     }},
    {"UnaScrittaFuoriDallaSuaColonna", "a cell beside its column",
     [](QWidget* s, bool difetto) {
         ColonnaDiScritte(s, QStringLiteral("Ruolo"), Qt::AlignLeft, {"PM", "AP/AG", "C", "G"},
                          {Qt::AlignLeft, difetto ? Qt::AlignRight : Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}, 10, 200);
     }},
    {"UnaTestataScrittaConGliSpazi", "words set out in columns with blanks",
     [](QWidget* s, bool difetto) {
         // the header one caption set out with blanks over two columns, or a title over each
         if (difetto) {
             auto* l = new QLabel(QStringLiteral("Giocatore                      Squadra"), s);
             l->setGeometry(10, 8, 300, 20);
         }
         const QString giocatore = difetto ? QString() : QStringLiteral("Giocatore"),
                       squadra = difetto ? QString() : QStringLiteral("Squadra");
         ColonnaDiScritte(s, giocatore, Qt::AlignLeft, {"Bergamaschi", "Gudmundsson", "Rossi"}, {3, Qt::AlignLeft}, 10, 120);
         ColonnaDiScritte(s, squadra, Qt::AlignLeft, {"Stambecchi", "Garonda", "Validea"}, {3, Qt::AlignLeft}, 150, 120);
     },
     false},
    {"UnTitoloSullaLineaSottoLaFascia", "a line across the background",
     [](QWidget* s, bool difetto) {
         // the background: a dark picture with a title band whose edge is an orange line at y 36
         QImage sfondo(s->size(), QImage::Format_RGB32);
         sfondo.fill(QColor(30, 38, 52));
         for (int y = 36; y < 38; ++y)
             for (int x = 0; x < sfondo.width(); ++x) sfondo.setPixel(x, y, qRgb(240, 130, 40));
         auto* fondo = new QLabel(s);
         fondo->setGeometry(s->rect());
         fondo->setPixmap(QPixmap::fromImage(sfondo));
         auto* l = new QLabel(QStringLiteral("Corvana 2008"), s);
         l->setGeometry(30, difetto ? 30 : 46, 300, 32);
         l->setStyleSheet(QStringLiteral("color: white; font-size: 26px; font-weight: bold;"));
     },
     false},
    {"StelleAttaccateAllaCifra", "stars run into a caption",
     [](QWidget* s, bool difetto) {
         // a skill's four figures in bold, then its stars: right after them, or a gap after them
         auto* cifra = new QLabel(QStringLiteral("1824"), s);
         QFont grassetto = cifra->font();
         grassetto.setBold(true);
         cifra->setFont(grassetto);
         cifra->setGeometry(10, 10, 60, 18);
         BarraPiena(s, 10 + QFontMetrics(grassetto).horizontalAdvance(cifra->text()) + (difetto ? 0 : 8), 12);
     },
     false},
    {"StelleCoperte", "stars covered",
     [](QWidget* s, bool difetto) {
         // the panel beside the stars' column over their widest end, or clear of it
         BarraPiena(s, 10, 12);
         auto* pannello = new QWidget(s);
         pannello->setAutoFillBackground(true);
         pannello->setGeometry(difetto ? 70 : 90, 4, 120, 40);
     },
     false},
};

class ControlloTabelle : public ::testing::TestWithParam<TabellaDaControllare> {};

// The layout checks find each fault of a table where it is, and nothing on
// the same screen without it; the cells and headers they looked at are
// counted either way.
TEST_P(ControlloTabelle, FindsTheFaultAndNothingWithoutIt) {
    const TabellaDaControllare& caso = GetParam();
    for (bool difetto : {true, false}) {
        SCOPED_TRACE(difetto ? "with the fault" : "without it");
        test::ConteggioTabelle conta;
        const QStringList d = test::SuSchermoDiProva(
            caso.crea, difetto, [&](QWidget* s) { return test::DifettiImpaginazione(s, &conta) + test::TestiSulleLinee(s); });
        const QStringList trovati = d.filter(QLatin1String(caso.difetto));
        if (difetto) EXPECT_FALSE(trovati.isEmpty()) << d.join(u'\n').toStdString();
        else EXPECT_TRUE(d.isEmpty()) << d.join(u'\n').toStdString();
        if (caso.tabella) {
            EXPECT_GE(conta.celle, 2);
            EXPECT_GE(conta.intestazioni, 1);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Difetti, ControlloTabelle, ::testing::ValuesIn(kTabelleDaControllare),
                         [](const ::testing::TestParamInfo<TabellaDaControllare>& i) { return std::string(i.param.nome); });

// A group picker opened from a button at the foot of a screen that stands
// low in the game's window (the leaders' C1 button) opens inside the window,
// above its bottom edge, and inside the display.
TEST(Impaginazione, AGroupPickerOpenedNearTheWindowsBottomEdgeStaysInsideIt) {
    test::DeskDiProva desk;  // the game's window, 1280×800, with the built pictures
    QWidget& finestra = *desk.desk();
    auto* schermo = new QWidget(&finestra);
    schermo->setGeometry(300, 360, 640, 420);
    schermo->show();
    for (const QPoint& sotto : {QPoint(424, 395), QPoint(620, 410)}) {
        SCOPED_TRACE(sotto.x());
        QStringList difetti;
        auto risposta = test::RispostaModale::quando<Gironi>([&](Gironi* g) {
            difetti = test::FuoriDallaFinestra(g, &finestra);
            g->reject();
        });
        EXPECT_FALSE(ScegliGirone(QStringLiteral("ABCDEFGH"), sotto, schermo).has_value());
        EXPECT_EQ(risposta->risposte(), 1);
        EXPECT_TRUE(difetti.isEmpty()) << difetti.join(u'\n').toStdString();
    }
}

// The desk's standings panel filled as the desk fills it on a day of the
// user's match, for every league and group of the base, each club at the most
// points its table allows (every game won at home and away): each of the
// series' groups (the C1's eight among them), and a European group of the
// base's eight widest clubs. No line is cut, none is shortened without the
// tooltip the mouse shows over it, and each line ends with its club's
// points, whole.
TEST(Impaginazione, TheDesksStandingsPanelShowsEachClubsPointsWholeInEveryLeagueAndGroup) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::FixtureCarriera f([] {
        test::FixtureCarriera::Opzioni o;
        o.baseCostruita = true;
        return o;
    }());
    test::DeskDiProva desk;
    ClassLato pannello(desk.desk());
    pannello.show();
    Database& db = f.sav();
    const QString squadre = f.tab("Squadre_");
    db.exec(
        QStringLiteral("UPDATE %1 SET Vinte = 2 * ((SELECT count(*) FROM %1 AS o WHERE o.Serie = %1.Serie) - 1), VinteF = 0").arg(squadre));
    // The European group: its eight clubs the widest of the base in the panel's font, each winning at home.
    const QString girone = QStringLiteral("EU1A");
    const QFontMetrics fm(pannello.ClassificaLbl[0]->font());
    std::vector<std::pair<int, int>> larghe;  // width, club
    for (Cursore c =
             db.query(QStringLiteral("SELECT Id, Squadra || ' ' || Citta FROM %1 WHERE Id < 900 AND Serie NOT LIKE 'NAZ%'").arg(squadre));
         c.next();)
        larghe.emplace_back(fm.horizontalAdvance(c.valore(1).toString()), c.valore(0).toInt());
    std::sort(larghe.rbegin(), larghe.rend());
    ASSERT_GE(larghe.size(), 8u);
    for (size_t i = 0; i < 8; ++i)
        for (size_t j = 0; j < 8; ++j)
            if (i != j) f.partita(QStringLiteral("2007-11-07"), girone, larghe[i].second, larghe[j].second, 80, 70);

    QStringList serie;
    for (Cursore c = db.query(QStringLiteral("SELECT DISTINCT Serie FROM %1 ORDER BY Serie").arg(squadre)); c.next();)
        serie << c.valore(0).toString();
    serie << girone;
    QStringList mostrate;
    for (const QString& s : serie) {
        const int punti =
            s == girone ? 14 : 4 * (db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Serie = ?").arg(squadre), {s}).toInt() - 1);
        Pannelli p;
        p.classifica = ClassificaLato(s);
        pannello.riempi(p);
        // its lines, and a shortened one whole in the tooltip the mouse shows over it
        QStringList difetti = test::DifettiImpaginazione(&pannello) + test::DifettiSuggerimenti(&pannello);
        bool righe = false;
        for (QLabel* l : pannello.ClassificaLbl) {
            if (l->text().isEmpty()) continue;
            righe = true;
            if (!l->text().endsWith(u' ' + QString::number(punti)))
                difetti << QStringLiteral("the points not whole: \"%1\" for %2").arg(l->text()).arg(punti);
        }
        if (!righe) continue;
        mostrate << s;
        EXPECT_TRUE(difetti.isEmpty()) << s.toStdString() << ":\n  " << difetti.join(QStringLiteral("\n  ")).toStdString();
    }
    for (const char* s : {"A", "A2", "B1A", "B2D", "C1A", "C1G", "EU1A"})
        EXPECT_TRUE(mostrate.contains(QLatin1String(s))) << s << " not shown; shown: " << mostrate.join(u' ').toStdString();
}

// The table names every screen the game opens by name.
TEST(Impaginazione, TheTableHoldsEveryScreenOfTheGame) {
    test::Applicazione();
    RegistraTuttiGliSchermi();
    QStringList mancanti;
    for (const QString& nome : RegistroSchermi::istanza().nomi())
        if (std::none_of(Schermi().begin(), Schermi().end(), [&](const SchermoDaLeggere& r) { return nome == QLatin1String(r.nome); }))
            mancanti << nome;
    mancanti.sort();
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
