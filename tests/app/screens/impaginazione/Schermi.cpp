#include "app/screens/impaginazione/Schermi.h"
#include "career/screens/Continua.h"
#include "club/screens/Merchandising.h"
#include "eurocups/screens/CoppeEuro.h"
#include "eurocups/screens/CoppeUleb.h"
#include "eurocups/screens/Sorteggio.h"
#include "frame/screens/SottoMenu.h"
#include "league/screens/Calendario.h"
#include "league/screens/ClassificaOld.h"
#include "league/screens/Forza.h"
#include "league/screens/Risultati.h"
#include "league/screens/SelettoreSerie.h"
#include "market/screens/Cella.h"
#include "market/screens/Cerca.h"
#include "market/screens/Contratti.h"
#include "market/screens/Mercato.h"
#include "market/screens/Trasferimenti.h"
#include "nationals/screens/Convocazioni.h"
#include "nationals/screens/SorteggioNazionale.h"
#include "platform/base/Formato.h"
#include "platform/ui/Immagine.h"
#include "playoffs/screens/TabPlayoff.h"
#include "prematch/screens/Amichevoli.h"
#include "squad/screens/Rosa.h"
#include "stats/screens/DatiTeam.h"
#include "stats/screens/Migliori.h"
#include "support/AppSchermi.h"
#include "support/Impaginazione.h"
#include "support/NumeriSulCampo.h"

#include <QLineEdit>
#include <QTimer>
#include <optional>

namespace corvana::impaginazione {

// The base's widest town, which NomiPiuLunghi gives a third of the season's
// clubs and the user's club.
QString& CittaPiuLarga() {
    static QString c;
    return c;
}

void Clic(QWidget* w) { test::Clicca(w); }

// A submenu slid open to its end, its timer run at once.
void Aperto(QWidget* m) {
    auto* s = static_cast<SottoMenu*>(m);
    s->Timer1->setInterval(0);
    while (s->Timer1->isActive()) QCoreApplication::processEvents();
}

namespace {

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

// The squad screen's court: each shirt's number read at a glance
// (support/NumeriSulCampo.h), and some measured there.
QStringList NumeriDelCampo(QWidget* s) {
    auto* r = static_cast<Rosa*>(s);
    test::MisureNumeri misure;
    QStringList d = test::NumeriIlleggibili(r, &misure);
    if (r->pnlCampo->isVisibleTo(r) && misure.numeri == 0) d << QStringLiteral("no shirt's number on the court to read");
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

// The card of the club `id` (the user's unless said) on its tab `scheda`
// (roster, history, transfers), at the season's end unless said.
SchermoDaLeggere SchedaSquadra(int scheda, const char* vista, Quando quando = Quando::FineStagione, int id = kClub) {
    return {"DatiTeam", quando,  {{"id", id}}, [scheda](QWidget* d) { static_cast<DatiTeam*>(d)->Scheda(scheda); },
            vista,      nullptr, true,         true};
}

}  // namespace

// The screens' names the table opens, with their parameters and clicks.
const std::vector<SchermoDaLeggere>& Schermi() {
    using F = Quando;
    static const std::vector<SchermoDaLeggere> s{
        // the squad
        [] {
            SchermoDaLeggere r{"Rosa", F::FineStagione, {{"ModoRosa", 0}}};
            r.controlli = NumeriDelCampo;
            return r;
        }(),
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
        {"Mercato", F::FineStagione, {}, [](QWidget* m) { Clic(static_cast<Mercato*>(m)->Puls[Mercato::Prestiti]); }, "Mercato/Prestiti"},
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
        // its players lent out to other clubs
        {"Contratti",
         F::FineStagione,
         {{"ChiamanteContratti", "R"}},
         [](QWidget* c) { Clic(static_cast<Contratti*>(c)->lblPresta); },
         "Contratti/Prestiti"},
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
        // the season just archived in the histories of a relegated club and of a promoted one
        SchedaSquadra(1, "DatiTeam/Storia/Nuova stagione", F::NuovaStagione),
        SchedaSquadra(1, "DatiTeam/Storia/Nuova stagione/Promossa", F::NuovaStagione, kClubDeiPrestiti),
        // and of a foreign club, without a league's record
        SchedaSquadra(1, "DatiTeam/Storia/Nuova stagione/Estera", F::NuovaStagione, kClubEstero),
    };
    return s;
}

QString Vista(const SchermoDaLeggere& r) { return QLatin1String(r.vista ? r.vista : r.nome); }

}  // namespace corvana::impaginazione
