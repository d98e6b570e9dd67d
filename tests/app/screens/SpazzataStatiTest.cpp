// The sweep (support/Spazzata.h) in the states a player meets every season,
// reached as the game reaches them: a season of the real base played by the
// simulator (StagioneGiocata) is loaded from the menu and played on by the
// walker (support/Giocatore.h), by clicks, until the game itself puts each
// window of the state's row in front: the pre-match on a day the user plays,
// the live match its Continue opens, the summary of the user's match the
// day waits on, the results and brackets after the day (the play-offs), the
// cups' Final Eight and Final Four, the All-Star game's squads and result,
// the season end's screens, the summer's national tournament to its winner
// and the friendlies.
// Each is swept where it stands, with the career's reads and then its
// writes refused, with the checks of the sweep of the screens on their own
// (SpazzataTest.cpp): no error past an edge, nothing written, every failure
// under its screen's title, and the floors of what it reached. Then the
// player goes on from it as he would have.
//
// Two windows of a season are in no row: the registration, which the game
// asks for only of a squad that needs it, as no row's season does; and the
// day's progress windows, with nothing to click while the day runs. A window
// a gesture of the sweep closes is swept again when the game next shows it
// (spazza() says how).
#include "app/screens/MotiviDellaSpazzata.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Orologio.h"
#include "support/AppSchermi.h"
#include "support/Giocatore.h"
#include "support/Spazzata.h"
#include "support/StagioneGiocata.h"

#include <QFileInfo>
#include <QPointer>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace corvana::test {
namespace {

// Far more of the player's actions than the road to a state takes.
constexpr int kAzioni = 3000;

// A moment of the road a window is swept at, and whether the game is at it
// now: for a window the row sweeps twice (the national calendar, and again
// after the final), or in its state alone where the road puts it in front in
// others too (the national coach's pre-match, not the next season's league
// one).
struct Momento {
    const char* nome;
    bool (*adesso)();
};

// A window of a state, swept when the game puts it in front.
struct DaSpazzare {
    const char* nome;  // its object name: a screen of the registry, or a window of the game's own
    // why the refused reads, or the refused writes, have nothing to refuse
    const char* senzaLetture = nullptr;
    const char* senzaScritture = nullptr;
    // why a gesture of its own may close it for good before every control
    // is touched (a window the game opens on its own road, not by name)
    const char* chiusoPerche = nullptr;
    // swept at this moment only, the first time it is in front then (none:
    // the first time it is in front)
    const Momento* momento = nullptr;
};

// What the sweeps made of a window are kept under: its name, and its moment.
QString Chiave(const DaSpazzare& d) {
    return QLatin1String(d.nome) + (d.momento ? QStringLiteral(" ") + QLatin1String(d.momento->nome) : QString());
}

struct Stato {
    const char* nome;
    int seme;     // the played season's
    int squadra;  // the user's club (0: the simulator's own C1 club)
    int giorni;   // the days of the season played when the career is loaded (0: to its last final)
    // the match of the first day is made ready and played (its pre-match, the live match)
    bool partita;
    // the windows swept, each the first time the game puts it in front
    std::vector<DaSpazzare> finestre;
    // the days the walk may play on before every window of the row has been
    // in front (one the sweep closed for good comes back on a later day)
    int giorniMassimi;
};

void PrintTo(const Stato& s, std::ostream* os) { *os << s.nome; }

using schermi::kNienteDaLeggere;
using schermi::kNienteDaScrivere;
const char* const kDellaGara =
    "a failure in the live match fails the day that waits on it: the window goes with the day, rolled back, and only the day "
    "played again opens it";
const char* const kGaraSenzaScritture =
    "the live match keeps its play in memory and writes at its final whistle, which the sweep's ticks of its clock do not reach";
const char* const kFinaleSenzaRadio =
    "game 1 of the final is the day's only game: the radio page, where a league day's live match reads, has no other game to read";
const char* const kNazionaleSenzaRadio =
    "a national team's match has no radio page, where a league day's live match reads: its series give none";
const char* const kDelRiepilogo = "its one control closes it, and the day it ends goes on only once the sweep is over";
const char* const kRiepilogoMuto = "it shows what the day filled in; its one control, its close, reads and writes nothing";

// The summer's tournament with the user coaching a national team in it (not
// looking on at one he turned down, nor the next season's league): its days;
// and once its final is played, its calendar, whose way out writes the
// winner and sends the players home, and the winner.
bool DelCommissarioTecnico() { return Nazionale(ctx().IdSquadraUtente); }
const Momento kDelCommissarioTecnico{"del commissario tecnico", &DelCommissarioTecnico};
const Momento kDopoLaFinale{"dopo la finale", [] { return DelCommissarioTecnico() && FinaleNazionaliGiocata(); }};

// clang-format off
const std::vector<Stato> kStati{
    // a home match of Serie A on 13 January 2008, on TV
    {"GiornoDiPartita", 7, 20, 61, true,
     {{"PrePartita"}, {"Gara", nullptr, kGaraSenzaScritture, kDellaGara},
      {"RiepilogoGara", kRiepilogoMuto, kRiepilogoMuto, kDelRiepilogo}, {"Risultati", nullptr, kNienteDaScrivere}}, 14},
    // the eve of game 1 of the Serie A final: its pre-match, the match, the bracket after it
    {"Playoff", 7, 20, 145, true,
     {{"PrePartita"}, {"Gara", kFinaleSenzaRadio, kGaraSenzaScritture, kDellaGara},
      {"RiepilogoGara", kRiepilogoMuto, kRiepilogoMuto, kDelRiepilogo}, {"TabPlayoff", kNienteDaLeggere, kNienteDaScrivere}}, 14},
    // the All-Star game of 11 December 2007: its squads as the call-up of
    // 10 December shows them, its result after the day (a C1 club's career:
    // the call-up and the game come for every career)
    {"AllStar", 5, 0, 30, false,
     {{"AllStar", kNienteDaLeggere, kNienteDaScrivere}, {"AllStarRisu", kNienteDaLeggere, kNienteDaScrivere}}, 40},
    // the Serie A cup's Final Eight
    {"FinalEight", 7, 5, 63, false, {{"FinalEight", kNienteDaLeggere, kNienteDaScrivere}}, 10},
    // the Serie A2 cup's Final Four
    {"FinalFour", 7, 36, 74, false, {{"FinalFour", kNienteDaLeggere, kNienteDaScrivere}}, 10},
    // the season played to its last final: its end, the national team's
    // summer tournament (the Olympics of 2008): its call-ups, draw and
    // calendar, the national coach's match days (the pre-match, the live
    // match, its summary), the calendar after the final and the winner;
    // then the friendlies
    {"FineStagione", 7, 20, 0, false,
     {{"Riepilogo"}, {"CambiaSquadra"}, {"RinnContratti"}, {"PremiAnnuali"}, {"Convocazioni"}, {"SorteggioOlimpiadi"},
      {"CalendarioOlimpiadi"}, {"PrePartita", nullptr, nullptr, nullptr, &kDelCommissarioTecnico},
      {"Gara", kNazionaleSenzaRadio, kGaraSenzaScritture, kDellaGara, &kDelCommissarioTecnico},
      {"RiepilogoGara", kRiepilogoMuto, kRiepilogoMuto, kDelRiepilogo, &kDelCommissarioTecnico},
      {"CalendarioOlimpiadi", nullptr, nullptr, nullptr, &kDopoLaFinale},
      {"AlboVincitore", kNienteDaLeggere, kNienteDaScrivere, nullptr, &kDopoLaFinale},
      {"Amichevoli"}}, 120},
};
// clang-format on

// The screens port of the game, as the walker wires it, keeping the
// parameters each screen was last opened with: a screen the sweep closes is
// opened again as the game opened it.
class PortaRicordata final : public PortaSchermi {
public:
    explicit PortaRicordata(PortaSchermi* gioco) : gioco_(gioco) {}
    void apri(const QString& nome, const ParametriSchermo& p) override {
        parametri_[nome] = p;
        gioco_->apri(nome, p);
    }
    PortaSchermi* delGioco() const { return gioco_; }
    ParametriSchermo parametri(const QString& nome) const {
        const auto it = parametri_.find(nome);
        return it == parametri_.end() ? ParametriSchermo{} : it->second;
    }

private:
    PortaSchermi* gioco_;
    std::map<QString, ParametriSchermo> parametri_;
};

class SpazzataStati : public ::testing::TestWithParam<Stato> {
protected:
    // `w`, in front as the game put it, swept with the reads and then the
    // writes refused, as far as it stays in front; the player waits
    // meanwhile. A window a gesture closed for good is swept with the
    // refusal it still lacks the next time the game puts it in front; but a
    // screen of the registry the game showed as a window of its own (the
    // All-Star game's, the winner's), shown once, is opened again by name
    // for it, with the parameters the game gave, as a sweep opens again a
    // screen of the registry its own gesture closed.
    void spazza(Giocatore& g, const DaSpazzare& d, QWidget* w, const PortaRicordata& porta) {
        SCOPED_TRACE(Chiave(d).toStdString());
        const QString nome = QLatin1String(d.nome);
        g.aspetta();
        const auto riprendi = qScopeGuard([&g] { g.riprendi(); });
        const bool perNome = w->isWindow() && RegistroSchermi::istanza().esiste(nome);
        QPointer<QWidget> davanti = w;
        for (const Rifiutate r : {Rifiutate::Letture, Rifiutate::Scritture}) {
            const QString passata = Chiave(d) + (r == Rifiutate::Letture ? QStringLiteral(" letture") : QStringLiteral(" scritture"));
            if (fatte_.contains(passata)) continue;
            if (!davanti) davanti = inFronte(g, nome);
            if (!davanti && !perNome) return;  // closed by the sweep: the next time it is in front
            SCOPED_TRACE(r == Rifiutate::Letture ? "every read refused" : "every write refused");
            Resoconto resoconto;
            {
                const ErroriDeiGestoriAttesi attesi;
                Rifiuti rifiuti(r, {&DbSav(), &DbBas()});
                Spazzino spazzino(nome, porta.parametri(nome), {}, rifiuti, DbSav(), *g.frame());
                if (davanti) spazzino.partiDa(davanti);
                resoconto = spazzino.spazza();
                rifiuti.spegni();
            }
            ControllaSpazzata(resoconto, r == Rifiutate::Letture ? d.senzaLetture : d.senzaScritture, {});
            EXPECT_TRUE(!resoconto.chiuso || d.chiusoPerche)
                << Chiave(d).toStdString() << " closed by a gesture before every control was touched";
            fatte_ << passata;
            davanti = nullptr;
        }
    }

    bool spazzata(const DaSpazzare& d) const {
        return fatte_.contains(Chiave(d) + QStringLiteral(" letture")) && fatte_.contains(Chiave(d) + QStringLiteral(" scritture"));
    }

    // What the window `nome` in front now is swept as: the first window of
    // the row of that name not swept yet whose moment is now; none when
    // every one is swept or none's moment is now.
    const DaSpazzare* daSpazzare(const Stato& s, const QString& nome) const {
        for (const DaSpazzare& d : s.finestre)
            if (nome == QLatin1String(d.nome) && !spazzata(d) && (!d.momento || d.momento->adesso())) return &d;
        return nullptr;
    }

    // The window of that name in front: a screen on the desk, the summary,
    // or the modal window up.
    static QWidget* inFronte(Giocatore& g, const QString& nome) {
        if (QWidget* m = QApplication::activeModalWidget(); m && m->objectName() == nome && m->isVisible()) return m;
        return g.schermo(nome);
    }

    QSet<QString> fatte_;  // the sweeps made: "name letture", "name scritture" (the name with its moment)
};

TEST_P(SpazzataStati, EachWindowOfTheStateSweptWhereTheGamePutsItWithEveryReadAndThenEveryWriteRefused) {
    const Stato& s = GetParam();
    if (!QFileInfo::exists(CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"))) GTEST_SKIP() << "the base database is not built";
    Applicazione();
    QString errore;
    ASSERT_FALSE(StagioneGiocata(s.seme, &errore, s.squadra, s.giorni).isEmpty()) << errore.toStdString();
    NelCicloDegliEventi([&] {
        Giocatore g(static_cast<unsigned long long>(s.seme));
        ASSERT_TRUE(CopiaStagioneGiocata(s.seme, g.cartella().percorso(), s.squadra, s.giorni));
        g.frame()->resize(1280, 1024);
        // the game's clock, the walk's and the sweep's: a second on at each
        // of the player's actions and inputs
        g.orologioDelGiocatore(kOraDellaSpazzata);
        g.caricaLaPrimaCarriera();
        PortaRicordata porta(porte().schermi);
        porte().schermi = &porta;
        const auto rimetti = qScopeGuard([&porta] { porte().schermi = porta.delGioco(); });
        // each window of the row swept the first time it is in front (at
        // its moment), then the player's own step on it
        QSet<QString> conPasso;
        for (const DaSpazzare& d : s.finestre) {
            const QString nome = QLatin1String(d.nome);
            const Giocatore::Passo suo = g.passoDi(nome);
            if (!suo || conPasso.contains(nome)) continue;  // a modal window, seen below; a window met before
            conPasso << nome;
            g.passo(nome, [&, nome, suo](QWidget* w) {
                if (const DaSpazzare* d = daSpazzare(s, nome)) spazza(g, *d, w, porta);
                if (QWidget* ora = inFronte(g, nome)) suo(ora);
            });
        }
        g.osservaModali([&](QWidget* m) {
            const DaSpazzare* d = daSpazzare(s, m->objectName());
            if (!d) return false;
            const QPointer<QWidget> mp(m);
            spazza(g, *d, m, porta);
            return !mp || !mp->isVisible();  // gone with the sweep: nothing left to answer
        });

        g.avvia();
        g.gioca([] { return true; }, 50);
        ASSERT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
        if (s.partita) {
            ASSERT_TRUE(statoFrame().partita.giocaOggi) << "no match of the user's club on " << ctx().DataCorrente.testo().toStdString();
            ASSERT_TRUE(g.preparaPartita()) << g.errore().toStdString();
            g.scrivania(true);
        }
        const Data inizio = ctx().DataCorrente, limite = inizio.piuGiorni(s.giorniMassimi);
        g.gioca(
            [&] {
                if (ctx().DataCorrente > limite) return true;
                for (const DaSpazzare& d : s.finestre)
                    if (!spazzata(d)) return false;
                return true;
            },
            kAzioni);
        EXPECT_TRUE(g.errore().isEmpty()) << g.errore().toStdString();
        for (const DaSpazzare& d : s.finestre)
            EXPECT_TRUE(spazzata(d)) << Chiave(d).toStdString() << " not swept with both refusals on the road from "
                                     << inizio.testo().toStdString() << " to " << ctx().DataCorrente.testo().toStdString()
                                     << " (seen: " << g.schermiVisti().join(QStringLiteral(", ")).toStdString() << ")";
    });
}

INSTANTIATE_TEST_SUITE_P(Stati, SpazzataStati, ::testing::ValuesIn(kStati),
                         [](const ::testing::TestParamInfo<Stato>& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace corvana::test
