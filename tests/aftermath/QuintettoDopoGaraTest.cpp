// Who a match started and fielded decides what comes after it, whatever the
// players' places: the grade's base and the strength change (a starter
// gains or loses, the others only gain), the tiredness of the user's
// starters out of position and the form back of those who sit out. The
// user's club (3) holds fourteen players at places 1 to 14; each case makes
// its places and the match's answer differ, as a sale, an arrival or an
// unfit player leaves them, and names the five and the players left out.
#include "SupportoDopoGara.h"
#include "aftermath/Statistiche.h"
#include "clubupdate/BloccoMensile.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/GiornataClub.h"
#include "core/Contesto.h"
#include "engine/CaricaPartita.h"
#include "matchday/CollegaGioco.h"
#include "support/FixtureCarriera.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <vector>

namespace corvana {
namespace {

using test::FixtureCarriera;

constexpr int kUtente = FixtureCarriera::kSquadraUtente;
constexpr int kArrivato = 320;  // a centre who joins at place 0
constexpr double kForma = 60;   // every player's form before the day's update

// The user's players: id 300 + k at place k, in these roles.
constexpr const char* kRuoli[14] = {"PM", "G", "AP", "AG", "C", "G", "C", "PM", "AG", "AP", "G", "C", "AP", "PM"};

enum class Cambio {
    TitolareVenduto,      // the starter of place 3 sold: place 6 joins the five, place 13 the twelve
    ArrivoAlPostoZero,    // a centre at place 0 starts first: place 5 leaves the five, place 12 the twelve
    TitolareInfortunato,  // the starter of place 2 injured: skipped, as place 3 and all after him move up
    TitolareSenzaForma,   // the same with no form left, not injured
};

struct CasoQuintetto {
    const char* nome;
    Cambio cambio;
    std::array<int, 5> quintetto;  // the five, by place in the five
    std::vector<int> fuori;        // the players the club does not field, an injured one aside
};

void PrintTo(const CasoQuintetto& c, std::ostream* os) { *os << c.nome; }

bool Grande(const QString& ruolo) { return ruolo == "AG" || ruolo == "C" || ruolo == "AG/C"; }
bool Piccolo(const QString& ruolo) { return ruolo == "PM" || ruolo == "G" || ruolo == "AP" || ruolo == "PM/G" || ruolo == "G/AP"; }

class QuintettoDopoGara : public ::testing::Test {
protected:
    QuintettoDopoGara() {
        CollegaLogicaGioco();
        // The other clubs' line-ups stay as written; October's monthly block is done.
        ImpostaFormazioneAutomatica([](int) {});
        SegnaMeseElaborato(Data(2007, 10, 1));
        ctx().DataCorrente = Data(2007, 10, 21);
        f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 21 WHERE Squadra = ?").arg(giocatori()), {kUtente});
        for (int k = 1; k <= 14; ++k)
            f.giocatore(300 + k, kUtente, QString::fromLatin1(kRuoli[k - 1]), 700, {{"Posiz", k}, {"Forma", kForma}});
        for (int k = 4; k <= 12; ++k) f.giocatore(400 + k, 4, "AP", 700, {{"Posiz", k}});
    }
    ~QuintettoDopoGara() override { RipristinaCollegamenti(); }

    QString giocatori() const { return f.tab(TabGiocatori); }
    Valore campo(const char* nome, int id) {
        return f.valore(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(QLatin1String(nome), giocatori()), {id});
    }
    std::vector<int> rosa() {
        std::vector<int> ids;
        Cursore c = f.sav().query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Id").arg(giocatori()), {kUtente});
        while (c.next()) ids.push_back(c.valore(0).toInt());
        return ids;
    }

    void cambia(Cambio c) {
        switch (c) {
        case Cambio::TitolareVenduto:
            f.sav().exec(QStringLiteral("UPDATE %1 SET Squadra = 21 WHERE Id = 303").arg(giocatori()));
            break;
        case Cambio::ArrivoAlPostoZero:
            f.giocatore(kArrivato, kUtente, "C", 700, {{"Posiz", 0}, {"Forma", kForma}});
            break;
        case Cambio::TitolareInfortunato:
            f.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 0, DATAINF = '2007-11-30', TIPOINF = 3 WHERE Id = 302").arg(giocatori()));
            break;
        case Cambio::TitolareSenzaForma:
            f.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 0 WHERE Id = 302").arg(giocatori()));
            break;
        }
    }

    // The user's league match at home to club 4, played through without its
    // aftermath.
    Partita gioca() {
        Partita p;
        p.Prepara(CaricaSchedaPartita(f.sav(), f.slot(), kUtente, 4, false, kUtente, QStringLiteral("A")));
        p.GiocaTutta();
        return p;
    }

    // The daily update of the league day, with what its matches fielded.
    void aggiorna(std::vector<SquadraInCampo> inCampo) {
        GiornoGiocato g = GiornoDaCalendario(ctx().DataCorrente);
        g.competizioni = {{QStringLiteral("A"), 3}};
        g.inCampo = std::move(inCampo);
        ElaboraGiornata(g);
    }

    // Every player of the user's club after the day's update, as the case
    // says: the fit ones left out get 25 back, the five's big men in its
    // first three places and small players in its last two lose 20, the
    // others keep their form.
    void formeDopoLAggiornamento(const CasoQuintetto& caso, const std::map<int, double>& prima) {
        for (const auto& [id, forma] : prima) {
            const QString ruolo = campo("Ruolo", id).toString();
            const auto nel = std::find(caso.quintetto.begin(), caso.quintetto.end(), id);
            const int posto = nel == caso.quintetto.end() ? 0 : static_cast<int>(nel - caso.quintetto.begin()) + 1;
            const bool stanco = (posto >= 1 && posto <= 3 && Grande(ruolo)) || (posto >= 4 && Piccolo(ruolo));
            const bool riposa = std::count(caso.fuori.begin(), caso.fuori.end(), id) != 0;
            const double atteso = riposa ? forma + 25 : stanco ? forma - 20 : forma;
            EXPECT_EQ(campo("Forma", id).toDouble(), atteso)
                << "player " << id << " (" << ruolo.toStdString() << "), place in the five " << posto << (riposa ? ", left out" : "");
        }
    }

    FixtureCarriera f;
};

class QuintettoDopoGaraCasi : public QuintettoDopoGara, public ::testing::WithParamInterface<CasoQuintetto> {
protected:
    QuintettoDopoGaraCasi() { cambia(GetParam().cambio); }
    // The form of each of the user's players now.
    std::map<int, double> formeDiPartenza() {
        std::map<int, double> forme;
        for (int id : rosa()) forme[id] = campo("Forma", id).toDouble();
        return forme;
    }
};

// A match lost with every player of it at 19 of valuation in 30 minutes:
// a starter's grade is 6.5 and his strength falls by one, another player's
// grade is 7.5 and his strength stays.
TEST_P(QuintettoDopoGaraCasi, TheGradeAndTheStrengthGoByWhoStartedTheMatch) {
    const CasoQuintetto& caso = GetParam();
    Partita p = gioca();
    for (int s = 1; s <= 24; ++s) {
        RigaGara& r = p.TabellaGara[static_cast<size_t>(s)];
        if (!r.Presente) continue;
        r.Min = 30;
        r.VAL = 19;
        r.valScritto = true;
        r.Spec = SpecialitaGara();
        r.InfortunatoInGara = 0;
    }
    p.PuntiCasa = 60;
    p.PuntiOspiti = 80;
    test::Estrazioni e({}, 0.1);  // no form lost, nobody injured
    SalvaStatistiche(p);

    for (int id : rosa()) {
        const bool titolare = std::count(caso.quintetto.begin(), caso.quintetto.end(), id) != 0;
        const bool schierato = std::count(caso.fuori.begin(), caso.fuori.end(), id) == 0 && campo("DATAINF", id).isNull();
        SCOPED_TRACE(testing::Message() << "player " << id << (titolare ? ", a starter" : schierato ? ", on the bench" : ", left out"));
        EXPECT_EQ(campo("PG", id).toInt(), schierato ? 1 : 0);
        if (schierato) {
            EXPECT_EQ(campo("VOTO", id).toDouble(), titolare ? 6.5 : 7.5);
        }
        EXPECT_EQ(campo("Forza", id).toDouble(), titolare ? 699 : 700);
    }
}

// After its match the daily update asks the match; on a league day without
// it, the club's next match (the twelve and the five it will field).
TEST_P(QuintettoDopoGaraCasi, AfterItsMatchTheRestAndTheTirednessGoByWhoItFieldedAndStarted) {
    const std::map<int, double> prima = formeDiPartenza();
    const Partita p = gioca();
    aggiorna({p.InCampo(0), p.InCampo(12)});
    formeDopoLAggiornamento(GetParam(), prima);
}

TEST_P(QuintettoDopoGaraCasi, OnALeagueDayWithoutItsMatchTheyGoByWhoItWillFieldAndStart) {
    const std::map<int, double> prima = formeDiPartenza();
    aggiorna({});
    formeDopoLAggiornamento(GetParam(), prima);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, QuintettoDopoGaraCasi,
    ::testing::Values(CasoQuintetto{"TitolareVendutoEntraIlSesto", Cambio::TitolareVenduto, {301, 302, 304, 305, 306}, {314}},
                      CasoQuintetto{
                          "ArrivoAlPostoZeroEsceIlQuinto", Cambio::ArrivoAlPostoZero, {kArrivato, 301, 302, 303, 304}, {312, 313, 314}},
                      CasoQuintetto{"TitolareInfortunatoSaltato", Cambio::TitolareInfortunato, {301, 303, 304, 305, 306}, {314}},
                      CasoQuintetto{"TitolareSenzaFormaSaltato", Cambio::TitolareSenzaForma, {301, 303, 304, 305, 306}, {302, 314}}),
    [](const ::testing::TestParamInfo<CasoQuintetto>& i) { return std::string(i.param.nome); });

// On the day of its match the club's rest goes by who played it, not by who
// will play next: the starter of place 2 hurt in the match leaves his place
// in the next twelve to the player of place 13, who sat out today and rests.
TEST_F(QuintettoDopoGara, OnTheDayOfItsMatchTheRestGoesByWhoPlayedItNotByWhoWillPlayNext) {
    const Partita p = gioca();
    f.sav().exec(QStringLiteral("UPDATE %1 SET Forma = 0, DATAINF = '2007-11-30', TIPOINF = 3 WHERE Id = 302").arg(giocatori()));
    aggiorna({p.InCampo(0), p.InCampo(12)});
    EXPECT_EQ(campo("Forma", 313).toDouble(), kForma + 25);
    EXPECT_EQ(campo("Forma", 314).toDouble(), kForma + 25);
    EXPECT_EQ(campo("Forma", 312).toDouble(), kForma + 0);
}

// A player of the pools is fielded by nobody: he rests, whatever place he
// kept from his last club.
TEST_F(QuintettoDopoGara, APlayerOfThePoolsRestsWhateverPlaceHeKept) {
    f.giocatore(330, 999, "G", 700, {{"Posiz", 3}, {"Forma", kForma}});
    f.giocatore(331, 995, "C", 700, {{"Posiz", 0}, {"Forma", kForma}});
    aggiorna({});
    EXPECT_EQ(campo("Forma", 330).toDouble(), kForma + 25);
    EXPECT_EQ(campo("Forma", 331).toDouble(), kForma + 25);
}

}  // namespace
}  // namespace corvana
