// Every decision of a possession is one draw against fixed bands: a draw just
// below and just above each threshold must give the event of its band.
#include "FixtureGara.h"
#include "engine/Partita.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvana {
namespace {

using test::DrawScriptati;

// Sums one field over twelve consecutive slots, lato+1 to lato+12. With lato 0 that is slots 1 to
// 12, the side whose possession ProntaAlPossesso sets up. With lato 12 it is slots 13 to 24. The
// field is passed as a member pointer, so one helper serves every column the checks count.
double Somma(const Partita& p, int lato, double RigaGara::*campo) {
    double s = 0;
    for (int k = 1; k <= 12; ++k) s += p.Riga(lato + k).*campo;
    return s;
}

// A match ready for a possession of the home side, ball with slot 1.
Partita ProntaAlPossesso(bool live = false) {
    // SchedaMedia is called with 800 and 800. The loop below then overwrites Forza and Condizione
    // on all 24 slots, so the thresholds in these tests do not depend on what the fixture puts in
    // those two fields.
    SchedaPartita s = test::SchedaMedia(800, 800);
    // For a live match, the sheet is marked as the user's with club Id 1. This is the flag that
    // the tactics and user-defence cases need.
    if (live) {
        s.PartitaUtente = true;
        s.IdSquadraUtente = 1;
    }
    Partita p;
    // Prepara must run before the slot fields are written. Otherwise the loop below would be
    // overwritten by the preparation.
    p.Prepara(s);
    // Attack is set to side 0 and the action to slot 1. The possession checks read slot 1 as the
    // shooter or handler and slot 13 as the first opponent.
    p.SquadraInAttacco = 0;
    p.GiocatoreAzione = 1;
    // Every slot gets strength 850 and full condition. The Tiri cases derive their make limits
    // (562, 487, 800) from this setup.
    for (int slot = 1; slot <= 24; ++slot) {
        p.TabellaGara[slot].Forza = 850;
        p.TabellaGara[slot].Condizione = 100;
    }
    return p;
}

// One table-driven case. It holds a label printed on failure, the scripted draws consumed in
// order, an optional setup run before the draws apply, the engine call under test, and a predicate
// on the resulting rows.
struct Caso {
    const char* nome;
    std::initializer_list<double> draws;
    // May be left empty ({}). Esegui then skips it and the match keeps the state ProntaAlPossesso
    // gave it.
    std::function<void(Partita&)> prima;
    std::function<void(Partita&)> azione;
    std::function<bool(const Partita&)> atteso;
};

// Each case gets a fresh match, so no statistic or option from one case leaks into the next. The
// live flag applies to every case in the vector.
void Esegui(const std::vector<Caso>& casi, bool live = false) {
    for (const Caso& c : casi) {
        Partita p = ProntaAlPossesso(live);
        if (c.prima) c.prima(p);
        {
            // The draw script lives only in this inner block, so its lifetime ends before the
            // predicate runs. Every case passes 0.5 as the second argument.
            DrawScriptati d(c.draws, 0.5);
            c.azione(p);
        }
        // The case name is streamed into the failure message. This is the only way to tell which
        // boundary failed among the many cases sharing one test.
        EXPECT_TRUE(c.atteso(p)) << c.nome;
    }
}

// Plays one full possession for the side currently in attack.
auto Azione = [](Partita& p) { p.GiocaAzione(); };
// Exactly one PR among the away slots and one PP among the home slots. Summing over the side
// accepts any slot, so the check does not depend on which player the later draws choose.
bool PallaPersa(const Partita& p) { return Somma(p, 12, &RigaGara::PR) == 1 && Somma(p, 0, &RigaGara::PP) == 1; }
// Slot 1, the handler, must have F and PP of 1, and slot 13 an Fs of 1.
bool FalloAttacco(const Partita& p) { return p.Riga(1).F == 1 && p.Riga(1).PP == 1 && p.Riga(13).Fs == 1; }
// A two by slot 1, with no three and no free throws anywhere on the home side. This separates the
// two-point band from the shooting-foul band above it.
bool TiroDa2(const Partita& p) { return p.Riga(1).T2 == 1 && Somma(p, 0, &RigaGara::T3) == 0 && Somma(p, 0, &RigaGara::TLT) == 0; }
bool TiroDa3(const Partita& p) { return p.Riga(1).T3 == 1 && Somma(p, 0, &RigaGara::T2) == 0; }
// Two TLT among home slots and one F among away slots.
bool TiriLiberi(const Partita& p) { return Somma(p, 0, &RigaGara::TLT) == 2 && Somma(p, 12, &RigaGara::F) == 1; }
// Passes only if Attivita reports zero for all 24 slots, meaning the possession recorded nothing.
bool Niente(const Partita& p) {
    for (int s = 1; s <= 24; ++s)
        if (p.Riga(s).Attivita() != 0) return false;
    return true;
}

// Case names read each draw on a thousand scale: 0.0449 is 44.9. Without tactics the bands here
// are 45, 90, 640 and 890. Each limit is probed 0.1 below and 0.1 above. The last case shows that
// a draw of exactly 890 falls in no band.
TEST(Bande, PossessoSenzaSchermo) {
    Esegui({
        {"44.9 palla persa", {0.0449}, {}, Azione, PallaPersa},
        {"45.1 fallo in attacco", {0.0451}, {}, Azione, FalloAttacco},
        {"89.9 fallo in attacco", {0.0899}, {}, Azione, FalloAttacco},
        {"90.1 tiro da 2", {0.0901}, {}, Azione, TiroDa2},
        {"639.9 tiro da 2", {0.6399}, {}, Azione, TiroDa2},
        {"640.1 tiro da 3", {0.6401}, {}, Azione, TiroDa3},
        {"889.9 tiro da 3", {0.8899}, {}, Azione, TiroDa3},
        {"890.1 fallo subito", {0.8901}, {}, Azione, TiriLiberi},
        {"890 esatto: nessun evento", {0.890}, {}, Azione, Niente},
    });
}

// Each setup first resets Opzioni to its defaults, so only one switch is active at a time. All
// cases run as a live match.
TEST(Bande, PossessoConTattiche) {
    auto utenteAttacca = [](Partita& p) {
        p.Opzioni = OpzioniGara{};
        p.Opzioni.TrePunti = true;
    };
    // Zone, pressing and systematic fouling are tested with side 12 attacking. This leaves side 0
    // defending under those options.
    auto zona = [](Partita& p) {
        p.Opzioni = OpzioniGara{};
        p.Opzioni.Difesa = 2;
        p.SquadraInAttacco = 12;
    };
    auto pressing = [](Partita& p) {
        p.Opzioni = OpzioniGara{};
        p.Opzioni.Pressing = true;
        p.SquadraInAttacco = 12;
    };
    auto sistematico = [](Partita& p) {
        p.Opzioni = OpzioniGara{};
        p.Opzioni.Sistematico = true;
        p.SquadraInAttacco = 12;
    };
    auto contropiede = [](Partita& p) {
        p.Opzioni = OpzioniGara{};
        p.Opzioni.Contropiede = true;
    };
    // With the away side attacking, the shot and foul checks read slot 13 instead of slot 1.
    auto ospite2 = [](const Partita& p) { return p.Riga(13).T2 == 1 && p.Riga(13).TLT == 0 && p.Riga(13).T3 == 0; };
    auto ospite3 = [](const Partita& p) { return p.Riga(13).T3 == 1; };
    auto ospitePersa = [](const Partita& p) { return Somma(p, 0, &RigaGara::PR) == 1; };
    auto ospiteFallo = [](const Partita& p) { return p.Riga(13).F == 1 && p.Riga(13).PP == 1; };
    auto ospiteTiriLiberi = [](const Partita& p) { return Somma(p, 12, &RigaGara::TLT) == 2; };
    // Forcing threes moves the two/three limit from 640 to 550. On the counter-attack the bands
    // become 120, 270, 700 and 900. The zone pushes the foul band from 890 to 901, and a draw of
    // 890.1 becomes a two.
    Esegui(
        {
            {"tiro da 3 forzato: 549.9 tiro da 2", {0.5499}, utenteAttacca, Azione, TiroDa2},
            {"tiro da 3 forzato: 550.1 tiro da 3", {0.5501}, utenteAttacca, Azione, TiroDa3},
            {"contropiede: 119.9 palla persa", {0.1199}, contropiede, Azione, PallaPersa},
            {"contropiede: 120.1 fallo in attacco", {0.1201}, contropiede, Azione, FalloAttacco},
            {"contropiede: 270.1 tiro da 2", {0.2701}, contropiede, Azione, TiroDa2},
            {"contropiede: 699.9 tiro da 2", {0.6999}, contropiede, Azione, TiroDa2},
            {"contropiede: 700.1 tiro da 3", {0.7001}, contropiede, Azione, TiroDa3},
            {"contropiede: 899.9 tiro da 3", {0.8999}, contropiede, Azione, TiroDa3},
            {"zona 3-2: 890.1 diventa tiro da 2", {0.8901}, zona, Azione, ospite2},
            {"zona 3-2: 901.1 fallo subito", {0.9011}, zona, Azione, ospiteTiriLiberi},
            {"pressing: 69.9 palla persa", {0.0699}, pressing, Azione, ospitePersa},
            {"pressing: 119.9 fallo in attacco", {0.1199}, pressing, Azione, ospiteFallo},
            {"pressing: 120.1 tiro da 2", {0.1201}, pressing, Azione, ospite2},
            {"pressing: 620.1 tiro da 3", {0.6201}, pressing, Azione, ospite3},
            {"pressing: 820.1 fallo subito", {0.8201}, pressing, Azione, ospiteTiriLiberi},
            {"fallo sistematico: 69.9 palla persa", {0.0699}, sistematico, Azione, ospitePersa},
            {"fallo sistematico: 70.1 fallo subito", {0.0701}, sistematico, Azione, ospiteTiriLiberi},
        },
        true);
}

// Possessions here consume several draws in order, and only the last probe in each case sits at a
// boundary. For example, 0.95 lands above 890 in the foul band. The two 0.5 draws are fixed, and
// the fourth draw alone decides between free throws and a shot.
TEST(Bande, DentroIlPossesso) {
    // A Spec of "3" on slot 1 makes it the three-point specialist for the cases below.
    auto spec3 = [](Partita& p) { p.TabellaGara[1].Spec = "3"; };
    Esegui({
        // A shooting foul: two free throws above 80, a two-point shot at or below.
        {"80.1 tiri liberi", {0.95, 0.5, 0.5, 0.0801}, {}, Azione, TiriLiberi},
        {"79.9 tiro da 2",
         {0.95, 0.5, 0.5, 0.0799},
         {},
         Azione,
         [](const Partita& p) { return p.Riga(3).T2 == 1 && p.Riga(3).TLT == 0 && p.Riga(15).F == 1; }},
        // A defensive foul before a two-point shot below 175.
        {"174.9 fallo prima del tiro",
         {0.3, 0.1749},
         {},
         Azione,
         [](const Partita& p) { return p.Riga(13).F == 1 && p.Riga(1).Fs == 1 && p.Riga(1).T2 == 1; }},
        {"175.1 nessun fallo", {0.3, 0.1751}, {}, Azione, [](const Partita& p) { return p.Riga(13).F == 0 && p.Riga(1).T2 == 1; }},
        // A three-point specialist turns a two into a three from 600.
        {"specialista 599.9 tiro da 2", {0.3, 0.5, 0.5999}, spec3, Azione, TiroDa2},
        {"specialista 600.1 tiro da 3", {0.3, 0.5, 0.6001}, spec3, Azione, TiroDa3},
        // An assist after a made basket from the two-point band above 380.
        {"380.1 assist",
         {0.3801, 0.5, 0.1},
         {},
         Azione,
         [](const Partita& p) { return p.Riga(1).S2 == 1 && Somma(p, 0, &RigaGara::A) == 1; }},
        {"379.9 nessun assist",
         {0.3799, 0.5, 0.1},
         {},
         Azione,
         [](const Partita& p) { return p.Riga(1).S2 == 1 && Somma(p, 0, &RigaGara::A) == 0; }},
    });
}

// Make limits for strength 850, at home and fresh: a two goes in below 562, a three below 487, a
// free throw below 800. The modifier cases shift the draw. For instance, 110+96=206 points adds
// 350 to a draw, so the two limit falls from 562 to 212. The late-game case takes 300 off, raising
// the limit to 862.
TEST(Bande, Tiri) {
    // Returns a setup that calls EseguiTiro directly with the given code, skipping the possession
    // bands.
    auto tiro = [](CodiceTiro c) { return [c](Partita& p) { p.EseguiTiro(c); }; };
    auto segnati2 = [](const Partita& p) { return p.Riga(1).T2 == 1 && p.Riga(1).S2 == 1; };
    auto sbagliati2 = [](const Partita& p) { return p.Riga(1).T2 == 1 && p.Riga(1).S2 == 0; };
    auto segnati3 = [](const Partita& p) { return p.Riga(1).T3 == 1 && p.Riga(1).S3 == 1; };
    auto sbagliati3 = [](const Partita& p) { return p.Riga(1).T3 == 1 && p.Riga(1).S3 == 0; };
    auto liberoDentro = [](const Partita& p) { return p.Riga(1).TLT == 1 && p.Riga(1).TLS == 1; };
    auto liberoFuori = [](const Partita& p) { return p.Riga(1).TLT == 1 && p.Riga(1).TLS == 0; };
    // Away shooting loses the side term: the two limit drops by 12, from 562 to 550.
    auto ospite = [](Partita& p) { p.SquadraInAttacco = 12; };
    auto ospiteSegna = [](const Partita& p) { return p.Riga(13).S2 == 1; };
    auto ospiteSbaglia = [](const Partita& p) { return p.Riga(13).T2 == 1 && p.Riga(13).S2 == 0; };
    // Slot 1 at strength 900 and condition 50 moves the two limit to between 501.3 and 501.5.
    auto stanco = [](Partita& p) {
        p.TabellaGara[1].Forza = 900;
        p.TabellaGara[1].Condizione = 50;
    };
    auto punteggioAlto = [](Partita& p) {
        p.PuntiCasa = 110;
        p.PuntiOspiti = 96;
    };
    auto finale = [](Partita& p) {
        p.TempoCorrente = 2;
        p.MinutoGara = 69;
        p.PuntiCasa = 55;
        p.PuntiOspiti = 70;
    };
    auto spec3 = [](Partita& p) { p.TabellaGara[1].Spec = "3"; };
    // DifesaTiroDa2 of 1 moves the limit to 582 (562+20). A value of 99 moves it to 552 (562−10).
    auto difesa1 = [](Partita& p) { p.DifesaTiroDa2 = 1; };
    auto difesa99 = [](Partita& p) { p.DifesaTiroDa2 = 99; };
    Esegui({
        // Strength 850 at home, fresh: a two goes in below 562, a three below 487, a free throw below 800.
        {"2: 561.9 dentro", {0.5619}, {}, tiro(CodiceTiro::Due), segnati2},
        {"2: 562.1 fuori", {0.5621}, {}, tiro(CodiceTiro::Due), sbagliati2},
        {"3: 486.9 dentro", {0.4869}, {}, tiro(CodiceTiro::Tre), segnati3},
        {"3: 487.1 fuori", {0.4871}, {}, tiro(CodiceTiro::Tre), sbagliati3},
        {"3 specialista: 516.9 dentro", {0.5169}, spec3, tiro(CodiceTiro::Tre), segnati3},
        {"3 specialista: 517.1 fuori", {0.5171}, spec3, tiro(CodiceTiro::Tre), sbagliati3},
        {"TL: 799.9 dentro", {0.7999}, {}, tiro(CodiceTiro::TL1), liberoDentro},
        {"TL: 800.1 fuori", {0.8001}, {}, tiro(CodiceTiro::TL1), liberoFuori},
        // Away: no side term of 12.
        {"2 ospite: 549.9 dentro", {0.5499}, ospite, tiro(CodiceTiro::Due), ospiteSegna},
        {"2 ospite: 550.1 fuori", {0.5501}, ospite, tiro(CodiceTiro::Due), ospiteSbaglia},
        // Fatigue: energy 50, strength 900: penalty 90.
        {"2 stanco: 501.3 dentro", {0.5013}, stanco, tiro(CodiceTiro::Due), segnati2},
        {"2 stanco: 501.5 fuori", {0.5015}, stanco, tiro(CodiceTiro::Due), sbagliati2},
        // Above 205 points on the board, 350 more.
        {"206 punti: 211.9 dentro", {0.2119}, punteggioAlto, tiro(CodiceTiro::Due), segnati2},
        {"206 punti: 212.1 fuori", {0.2121}, punteggioAlto, tiro(CodiceTiro::Due), sbagliati2},
        // Late in the second half with a side under 60, 300 less.
        {"finale: 861.9 dentro", {0.8619}, finale, tiro(CodiceTiro::Due), segnati2},
        {"finale: 862.1 fuori", {0.8621}, finale, tiro(CodiceTiro::Due), sbagliati2},
        {"difesa 1: 581.9 dentro", {0.5819}, difesa1, tiro(CodiceTiro::Due), segnati2},
        {"difesa 1: 582.1 fuori", {0.5821}, difesa1, tiro(CodiceTiro::Due), sbagliati2},
        {"difesa 99: 551.9 dentro", {0.5519}, difesa99, tiro(CodiceTiro::Due), segnati2},
        {"difesa 99: 552.1 fuori", {0.5521}, difesa99, tiro(CodiceTiro::Due), sbagliati2},
        // The fifth man asked for a three takes a two, drawn afresh.
        {"quinto uomo: tiro da 2",
         {0.99, 0.1},
         [](Partita& p) { p.GiocatoreAzione = 5; },
         tiro(CodiceTiro::Tre),
         [](const Partita& p) { return p.Riga(5).T3 == 0 && p.Riga(5).T2 == 1 && p.Riga(5).S2 == 1; }},
    });
}

// A missed two needs a first draw of 0.9, above the 562 make limit. The next draw then chooses
// between a block (below 120) and a rebound.
TEST(Bande, RimbalziEStoppate) {
    auto tiro2 = [](Partita& p) { p.EseguiTiro(CodiceTiro::Due); };
    auto rimb = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::RI); };
    // Away heights 180, 190, 200, 205 and 210 give rebound limits of 260, 489, 688 and 825 for
    // indices 5 down to 2. The remaining band up to 880 goes to index 1, and draws above 880 go to
    // bench slots 18 to 22.
    auto altezze = [](Partita& p) {
        const double h[5] = {180, 190, 200, 205, 210};
        for (int k = 1; k <= 5; ++k) p.TabellaGara[12 + k].cm = h[k - 1];
    };
    // Only the first height changes, from 180 to 160. Its weight goes below zero and the limits
    // become 302, 568, 798 and 957. For example, a draw of 899.9 is under 957 but over 798, so it
    // gives index 2 (slot 14). A draw of 957.1 gives bench slot 19.
    auto corto = [](Partita& p) {
        const double h[5] = {160, 190, 200, 205, 210};
        for (int k = 1; k <= 5; ++k) p.TabellaGara[12 + k].cm = h[k - 1];
    };
    // Away slot for index k is 12+k, so index 5 is slot 17.
    auto rimbalzo = [](int slot) { return [slot](const Partita& p) { return p.Riga(slot).RI == 1; }; };
    auto stoppata = [](int slot) { return [slot](const Partita& p) { return p.Riga(slot).ST == 1; }; };
    Esegui({
        // After a missed two: a block below 120, a rebound from 120.
        {"119.9 stoppata", {0.9, 0.1199, 0.95}, {}, tiro2, stoppata(13)},
        {"120.1 rimbalzo",
         {0.9, 0.1201, 0.95, 0.5},
         {},
         tiro2,
         [](const Partita& p) { return Somma(p, 12, &RigaGara::RI) == 1 && Somma(p, 12, &RigaGara::ST) == 0; }},
        // Above 920 the shooting club keeps the ball.
        {"920.1 offensivo",
         {0.5, 0.9201},
         {},
         rimb,
         [](const Partita& p) { return Somma(p, 0, &RigaGara::RI) == 1 && p.CambioPossesso && p.SquadraInAttacco == 12; }},
        {"919.9 difensivo",
         {0.5, 0.9199},
         {},
         rimb,
         [](const Partita& p) { return Somma(p, 12, &RigaGara::RI) == 1 && !p.CambioPossesso && p.SquadraInAttacco == 0; }},
        // Heights 180 190 200 205 210: limits 260, 489, 688, 825, then 880 and the bench.
        {"259.9 indice 5", {0.2599, 0.5}, altezze, rimb, rimbalzo(17)},
        {"260.1 indice 4", {0.2601, 0.5}, altezze, rimb, rimbalzo(16)},
        {"488.9 indice 4", {0.4889, 0.5}, altezze, rimb, rimbalzo(16)},
        {"489.1 indice 3", {0.4891, 0.5}, altezze, rimb, rimbalzo(15)},
        {"687.9 indice 3", {0.6879, 0.5}, altezze, rimb, rimbalzo(15)},
        {"688.1 indice 2", {0.6881, 0.5}, altezze, rimb, rimbalzo(14)},
        {"824.9 indice 2", {0.8249, 0.5}, altezze, rimb, rimbalzo(14)},
        {"825.1 indice 1", {0.8251, 0.5}, altezze, rimb, rimbalzo(13)},
        {"879.9 indice 1", {0.8799, 0.5}, altezze, rimb, rimbalzo(13)},
        {"880.1 panchina 6", {0.8801, 0.5}, altezze, rimb, rimbalzo(18)},
        {"995.9 panchina 9", {0.9959, 0.5}, altezze, rimb, rimbalzo(21)},
        {"996.1 panchina 10", {0.9961, 0.5}, altezze, rimb, rimbalzo(22)},
        // A short first player weighs below zero: limits 302, 568, 798 and 957,
        // past 880. The bands are then taken in order, as they come.
        {"corto: 899.9 indice 2", {0.8999, 0.5}, corto, rimb, rimbalzo(14)},
        {"corto: 956.9 indice 2", {0.9569, 0.5}, corto, rimb, rimbalzo(14)},
        {"corto: 957.1 panchina 7", {0.9571, 0.5}, corto, rimb, rimbalzo(19)},
        // Block bands.
        {"stoppata 99.9 panchina 10", {0.9, 0.1, 0.0999}, {}, tiro2, stoppata(22)},
        {"stoppata 100.1 indice 5", {0.9, 0.1, 0.1001}, {}, tiro2, stoppata(17)},
        {"stoppata 339.9 indice 5", {0.9, 0.1, 0.3399}, {}, tiro2, stoppata(17)},
        {"stoppata 340.1 indice 4", {0.9, 0.1, 0.3401}, {}, tiro2, stoppata(16)},
        {"stoppata 899.9 indice 2", {0.9, 0.1, 0.8999}, {}, tiro2, stoppata(14)},
        {"stoppata 900.1 indice 1", {0.9, 0.1, 0.9001}, {}, tiro2, stoppata(13)},
    });
}

TEST(Bande, RimbalzoSegueIQuintiInCampo) {
    // The height bands follow the five on the court through a substitution
    // and a change of height within the same match.
    Partita p = ProntaAlPossesso();
    // Same heights as the altezze setup. Slot 24 also gets 180 so the swap below can change the
    // five on court.
    const double h[5] = {180, 190, 200, 205, 210};
    for (int k = 1; k <= 5; ++k) p.TabellaGara[12 + k].cm = h[k - 1];
    p.TabellaGara[24].cm = 180;
    // Returns the slot index the rebound picked. Each call scripts the first draw and a 0.5 for
    // the second.
    auto rimbalzo = [&p](double R) {
        DrawScriptati d({R, 0.5});
        p.GestisciRimbalzo(CodiceRimbalzo::RI);
        return p.GiocatoreRimbalzo;
    };
    EXPECT_EQ(rimbalzo(0.2), 5);  // bands 260, 489, 688, 825
    EXPECT_EQ(rimbalzo(0.3), 4);
    // After swapping slots 17 and 24, a draw of 0.2 falls past the new limit of 94 and before 383,
    // so it lands at index 4.
    p.Scambia(17, 24);  // 180 for 210 at index 5: bands 94, 383
    EXPECT_EQ(rimbalzo(0.2), 4);
    // Reversing the heights (210 first) reorders the bands to 75, 212, 411 and 640. A draw of 0.3
    // is under 411 and over 212, which gives index 3. Its RI is then checked on slot 15.
    for (int k = 1; k <= 5; ++k) p.TabellaGara[12 + k].cm = h[5 - k];  // bands 75, 212, 411, 640
    EXPECT_EQ(rimbalzo(0.3), 3);
    EXPECT_EQ(p.Riga(15).RI, 1);
}

// With a first draw of 0.5, the second draw picks the handler at limits 210, 420, 630 and 825.
// When the first draw is above 660, a second draw picks from the bench: below 51 gives 9, then 10,
// 6 from 100, 7 from 400 and 8 from 700.
TEST(Bande, PortatorePalleRecuperiAssist) {
    auto scegli = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::G); };
    auto portatore = [](int k) { return [k](const Partita& p) { return p.GiocatoreAzione == k; }; };
    auto persa = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::R); };
    // A steal at index k is checked as PR on away slot 12+k together with PP on home slot k.
    auto recupero = [](int k) { return [k](const Partita& p) { return p.Riga(12 + k).PR == 1 && p.Riga(k).PP == 1; }; };
    auto assist = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::A); };
    auto assistDi = [](int k) { return [k](const Partita& p) { return p.Riga(k).A == 1; }; };
    // With TerminaleCasa at 3, a first draw above 910 goes straight to slot 3 with no second draw.
    // A first draw of 909.9 still goes to the bench and then to slot 6.
    auto terminale3 = [](Partita& p) { p.TerminaleCasa = 3; };
    Esegui({
        {"209.9 indice 1", {0.5, 0.2099}, {}, scegli, portatore(1)},
        {"210.1 indice 2", {0.5, 0.2101}, {}, scegli, portatore(2)},
        {"419.9 indice 2", {0.5, 0.4199}, {}, scegli, portatore(2)},
        {"420.1 indice 3", {0.5, 0.4201}, {}, scegli, portatore(3)},
        {"629.9 indice 3", {0.5, 0.6299}, {}, scegli, portatore(3)},
        {"630.1 indice 4", {0.5, 0.6301}, {}, scegli, portatore(4)},
        {"824.9 indice 4", {0.5, 0.8249}, {}, scegli, portatore(4)},
        {"825.1 indice 5", {0.5, 0.8251}, {}, scegli, portatore(5)},
        {"659.9 quintetto", {0.6599, 0.1}, {}, scegli, portatore(1)},
        {"660.1 panchina 9", {0.6601, 0.0509}, {}, scegli, portatore(9)},
        {"panchina 51.1 indice 10", {0.7, 0.0511}, {}, scegli, portatore(10)},
        {"panchina 99.9 indice 10", {0.7, 0.0999}, {}, scegli, portatore(10)},
        {"panchina 100.1 indice 6", {0.7, 0.1001}, {}, scegli, portatore(6)},
        {"panchina 399.9 indice 6", {0.7, 0.3999}, {}, scegli, portatore(6)},
        {"panchina 400.1 indice 7", {0.7, 0.4001}, {}, scegli, portatore(7)},
        {"panchina 699.9 indice 7", {0.7, 0.6999}, {}, scegli, portatore(7)},
        {"panchina 700.1 indice 8", {0.7, 0.7001}, {}, scegli, portatore(8)},
        {"909.9 panchina", {0.9099, 0.1001}, terminale3, scegli, portatore(6)},
        {"910.1 terminale", {0.9101}, terminale3, scegli, portatore(3)},
        {"recupero 99.9 indice 10", {0.0999}, {}, persa, recupero(10)},
        {"recupero 100.1 indice 1", {0.1001}, {}, persa, recupero(1)},
        {"recupero 399.9 indice 1", {0.3999}, {}, persa, recupero(1)},
        {"recupero 400.1 indice 2", {0.4001}, {}, persa, recupero(2)},
        {"recupero 800.1 indice 4", {0.8001}, {}, persa, recupero(4)},
        {"recupero 900.1 indice 5", {0.9001}, {}, persa, recupero(5)},
        {"assist 29.9 indice 6", {0.0299}, {}, assist, assistDi(6)},
        {"assist 30.1 indice 7", {0.0301}, {}, assist, assistDi(7)},
        {"assist 599.9 indice 2", {0.5999}, {}, assist, assistDi(2)},
        {"assist 600.1 indice 3", {0.6001}, {}, assist, assistDi(3)},
    });
}

TEST(Bande, SpecialistaPrendeLaPalla) {
    // The scorer specialist on the court takes the ball below 105.
    auto conSpecialista = [](Partita& p) { p.Realizzatori[0] = p.Riga(4).Id; };
    auto scegli = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::G); };
    Esegui({
        {"104.9 specialista", {0.5, 0.1049}, conSpecialista, scegli, [](const Partita& p) { return p.GiocatoreAzione == 4; }},
        // Above the limit, the shortcut's draw feeds the bands: 105.1 < 660, then 209.9 gives index 1.
        {"105.1 bande", {0.5, 0.1051, 0.2099}, conSpecialista, scegli, [](const Partita& p) { return p.GiocatoreAzione == 1; }},
        {"specialista con 5 falli: bande",
         {0.5, 0.1, 0.2099},
         [](Partita& p) {
             // Five F on the specialist disables the shortcut. A second draw of 0.1 lies under 105
             // but still falls through to the bands, and the third draw then gives index 1.
             p.Realizzatori[0] = p.Riga(4).Id;
             p.TabellaGara[4].F = 5;
         },
         scegli,
         [](const Partita& p) { return p.GiocatoreAzione == 1; }},
    });
}

TEST(Bande, RecuperoDaGiocatoreConCinqueFalli) {
    // A steal whose stealer has five fouls is a lost ball: no statistic changes.
    Partita p = ProntaAlPossesso();
    // Slot 14 gets five F before a steal with a single draw of 0.5. The checks expect no PR on the
    // away side and no PP on the home side.
    p.TabellaGara[14].F = 5;
    {
        DrawScriptati d({0.5});
        p.GestisciRimbalzo(CodiceRimbalzo::R);
    }
    EXPECT_EQ(Somma(p, 12, &RigaGara::PR), 0);
    EXPECT_EQ(Somma(p, 0, &RigaGara::PP), 0);
}

// Bands that only the user's tactics, the specialists or the state of the
// match open: each threshold just below and just above.
TEST(Bande, PortatoreConIsolamentoEPickAndRoll) {
    // Probed as a live match, since both switches belong to the user's tactics.
    auto scegli = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::G); };
    auto portatore = [](int k) { return [k](const Partita& p) { return p.GiocatoreAzione == k; }; };
    // Isolation moves the first handler limit from 210 to 225.
    auto isolamento = [](Partita& p) { p.Opzioni.Isolamento = true; };
    // Pick-and-roll moves the limits 630 to 600 and 825 to 810.
    auto pickRoll = [](Partita& p) { p.Opzioni.PickRoll = true; };
    Esegui(
        {
            {"isolamento 224.9 indice 1", {0.5, 0.2249}, isolamento, scegli, portatore(1)},
            {"isolamento 225.1 indice 2", {0.5, 0.2251}, isolamento, scegli, portatore(2)},
            {"pick and roll 599.9 indice 3", {0.5, 0.5999}, pickRoll, scegli, portatore(3)},
            {"pick and roll 600.1 indice 4", {0.5, 0.6001}, pickRoll, scegli, portatore(4)},
            {"pick and roll 809.9 indice 4", {0.5, 0.8099}, pickRoll, scegli, portatore(4)},
            {"pick and roll 810.1 indice 5", {0.5, 0.8101}, pickRoll, scegli, portatore(5)},
            // Without the switches the user's side keeps the plain bands.
            {"senza schemi 224.9 indice 2", {0.5, 0.2249}, {}, scegli, portatore(2)},
            {"senza schemi 629.9 indice 3", {0.5, 0.6299}, {}, scegli, portatore(3)},
        },
        true);
}

// The away side attacks with bench slot 7 as handler. UtenteInDifesa decides whether the foul is
// redirected.
TEST(Bande, FalloSulPortatoreDellaPanchina) {
    // The user defends a bench handler (slot 7 of the away side): the foul
    // goes to one of his first four on court, by a fresh draw.
    auto panchina = [](bool utenteInDifesa) {
        return [utenteInDifesa](Partita& p) {
            p.SquadraInAttacco = 12;
            p.GiocatoreAzione = 7;
            p.UtenteInDifesa = utenteInDifesa;
        };
    };
    auto fallo = [](Partita& p) { p.RegistraFallo(); };
    // The foul must land on the given home slot and be the only F on the home side, with the
    // handler in slot 19 marked Fs.
    auto falloDi = [](int slot) {
        return [slot](const Partita& p) { return p.Riga(slot).F == 1 && Somma(p, 0, &RigaGara::F) == 1 && p.Riga(19).Fs == 1; };
    };
    auto attacco = [](Partita& p) { p.GiocaAzione(); };
    // An offensive foul by slot 19 gives F and PP to slot 19, and Fs and PR to the chosen home
    // slot.
    auto subitoDa = [](int slot) {
        return [slot](const Partita& p) { return p.Riga(19).F == 1 && p.Riga(19).PP == 1 && p.Riga(slot).Fs == 1 && p.Riga(slot).PR == 1; };
    };
    // With user defence, a single draw splits slots 1 to 4 in quarters: 0.2499 gives 1, 0.2501
    // gives 2, 0.9999 gives 4. Without it, no draw is scripted and slot 7 is used. In the attack
    // cases a first draw of 0.06 lands in the 45 to 90 offensive-foul band, and the second draw
    // picks the slot.
    Esegui(
        {
            {"difesa 0.2499 indice 1", {0.2499}, panchina(true), fallo, falloDi(1)},
            {"difesa 0.2501 indice 2", {0.2501}, panchina(true), fallo, falloDi(2)},
            {"difesa 0.9999 indice 4", {0.9999}, panchina(true), fallo, falloDi(4)},
            {"senza difesa dell'utente: il suo uomo", {}, panchina(false), fallo, falloDi(7)},
            // An offensive foul of that handler is drawn by one of the four the same way.
            {"in attacco 0.2499 indice 1", {0.06, 0.2499}, panchina(true), attacco, subitoDa(1)},
            {"in attacco 0.7501 indice 4", {0.06, 0.7501}, panchina(true), attacco, subitoDa(4)},
            {"in attacco senza difesa dell'utente", {0.06}, panchina(false), attacco, subitoDa(7)},
        },
        true);
}

// Array index 12 holds the away side's specialists and index 0 the home side's. Slot 15 is away
// index 3 and slot 3 is home index 3.
TEST(Bande, ScorciatoieDegliSpecialisti) {
    // Specialists in slot 3 of each side; heights as in the rebound bands.
    auto specialisti = [](Partita& p) {
        p.Rimbalzisti[12] = p.Stoppatori[12] = p.Difensori[12] = p.Riga(15).Id;
        p.AssistMen[0] = p.Riga(3).Id;
        const double h[5] = {180, 190, 200, 205, 210};
        for (int k = 1; k <= 5; ++k) p.TabellaGara[12 + k].cm = h[k - 1];
    };
    auto rimbalzo = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::RI); };
    auto stoppata = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::ST); };
    auto persa = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::R); };
    auto assist = [](Partita& p) { p.GestisciRimbalzo(CodiceRimbalzo::A); };
    // Requires a count of 1 on the given slot and on its whole side. Slots up to 12 are summed
    // from 0, the rest from 12, so the event must be recorded once and only there.
    auto conta = [](double RigaGara::*campo, int slot) {
        return [campo, slot](const Partita& p) { return p.Riga(slot).*campo == 1 && Somma(p, slot <= 12 ? 0 : 12, campo) == 1; };
    };
    // Shortcut limits are 150 for rebounds and blocks and 200 for steals and assists. Just above
    // each limit the bands decide, giving index 5 or index 1.
    Esegui({
        {"rimbalzo 149.9 specialista", {0.5, 0.5, 0.1499}, specialisti, rimbalzo, conta(&RigaGara::RI, 15)},
        {"rimbalzo 150.1 bande: indice 5", {0.5, 0.5, 0.1501}, specialisti, rimbalzo, conta(&RigaGara::RI, 17)},
        {"stoppata 149.9 specialista", {0.5, 0.1499}, specialisti, stoppata, conta(&RigaGara::ST, 15)},
        {"stoppata 150.1 bande: indice 5", {0.5, 0.1501}, specialisti, stoppata, conta(&RigaGara::ST, 17)},
        {"recupero 199.9 specialista", {0.5, 0.1999}, specialisti, persa, conta(&RigaGara::PR, 15)},
        {"recupero 200.1 bande: indice 1", {0.5, 0.2001}, specialisti, persa, conta(&RigaGara::PR, 13)},
        {"assist 199.9 specialista", {0.5, 0.1999}, specialisti, assist, conta(&RigaGara::A, 3)},
        {"assist 200.1 bande: indice 1", {0.5, 0.2001}, specialisti, assist, conta(&RigaGara::A, 1)},
        // A specialist on the bench takes no shortcut: its draw feeds the bands.
        {"specialista in panchina",
         {0.5, 0.1499},
         [](Partita& p) { p.Stoppatori[12] = p.Riga(20).Id; },
         stoppata,
         conta(&RigaGara::ST, 17)},
    });
}

TEST(Bande, TiriSecondoPunteggioDifesaEMinuto) {
    auto tiro = [](CodiceTiro c) { return [c](Partita& p) { p.EseguiTiro(c); }; };
    auto segnati2 = [](const Partita& p) { return p.Riga(1).T2 == 1 && p.Riga(1).S2 == 1; };
    auto sbagliati2 = [](const Partita& p) { return p.Riga(1).T2 == 1 && p.Riga(1).S2 == 0; };
    auto segnati3 = [](const Partita& p) { return p.Riga(1).T3 == 1 && p.Riga(1).S3 == 1; };
    auto sbagliati3 = [](const Partita& p) { return p.Riga(1).T3 == 1 && p.Riga(1).S3 == 0; };
    // Sets both scores. Their sum selects the score step: 180 leaves the limit at 562, while 181
    // to 205 adds 200 to the draw, giving 362.
    auto punti = [](double casa, double ospiti) {
        return [casa, ospiti](Partita& p) {
            p.PuntiCasa = casa;
            p.PuntiOspiti = ospiti;
        };
    };
    // Sets the period, step and away score, with home fixed at 70.
    auto momento = [](int tempo, int minuto, double ospiti) {
        return [tempo, minuto, ospiti](Partita& p) {
            p.TempoCorrente = tempo;
            p.MinutoGara = minuto;
            p.PuntiCasa = 70;
            p.PuntiOspiti = ospiti;
        };
    };
    auto difesa3 = [](int d) { return [d](Partita& p) { p.DifesaTiroDa3 = d; }; };
    // Second half, steps 59 to 68, with a side under 50: 500 comes off the draw, the limit passes
    // 1000, and even 0.9999 goes in. Step 69 falls back to 300 less (limit 862). A score of 50 or
    // the first period gets no change. DifesaTiroDa3 of 1 moves the three limit from 487 to 507,
    // and 99 moves it to 477.
    Esegui({
        // From 181 to 205 points on the board, 200 more: a two goes in below 362.
        {"180 punti: 561.9 dentro", {0.5619}, punti(100, 80), tiro(CodiceTiro::Due), segnati2},
        {"181 punti: 361.9 dentro", {0.3619}, punti(100, 81), tiro(CodiceTiro::Due), segnati2},
        {"181 punti: 362.1 fuori", {0.3621}, punti(100, 81), tiro(CodiceTiro::Due), sbagliati2},
        {"205 punti: 362.1 fuori", {0.3621}, punti(110, 95), tiro(CodiceTiro::Due), sbagliati2},
        // Second half, steps 59 to 68, a side under 50: 500 less, every shot goes in.
        {"passo 58: 562.1 fuori", {0.5621}, momento(2, 58, 45), tiro(CodiceTiro::Due), sbagliati2},
        {"passo 59: 999.9 dentro", {0.9999}, momento(2, 59, 45), tiro(CodiceTiro::Due), segnati2},
        {"passo 68: 999.9 dentro", {0.9999}, momento(2, 68, 45), tiro(CodiceTiro::Due), segnati2},
        {"passo 69: 300 in meno, 862.1 fuori", {0.8621}, momento(2, 69, 45), tiro(CodiceTiro::Due), sbagliati2},
        {"passo 64 con 50 punti: 562.1 fuori", {0.5621}, momento(2, 64, 50), tiro(CodiceTiro::Due), sbagliati2},
        {"primo tempo, passo 64: 562.1 fuori", {0.5621}, momento(1, 64, 45), tiro(CodiceTiro::Due), sbagliati2},
        // Defence on threes: 1 takes 20 off the draw, 99 adds 10.
        {"difesa 1 sul tiro da 3: 506.9 dentro", {0.5069}, difesa3(1), tiro(CodiceTiro::Tre), segnati3},
        {"difesa 1 sul tiro da 3: 507.1 fuori", {0.5071}, difesa3(1), tiro(CodiceTiro::Tre), sbagliati3},
        {"difesa 99 sul tiro da 3: 476.9 dentro", {0.4769}, difesa3(99), tiro(CodiceTiro::Tre), segnati3},
        {"difesa 99 sul tiro da 3: 477.1 fuori", {0.4771}, difesa3(99), tiro(CodiceTiro::Tre), sbagliati3},
    });
}

TEST(Bande, SoglieDiStanchezzaPerTempo) {
    // The computer's tired player (slot 13, age 27: 3 condition a tick) leaves
    // below the threshold of the period and its step.
    struct Caso {
        int tempo, minuto;
        double condizione;
        bool cambiato;
    };
    // Slot 13 loses 3 condition per tick, and leaves when the result is below the threshold. For
    // example, 72.9−3=69.9 is under 70, while 73−3=70 is not. The threshold is 65 from step 40 and
    // 50 in periods 3 and 4.
    const Caso casi[] = {
        {1, 32, 72.9, true}, {1, 32, 73, false},  // first period, before step 40: 70
        {1, 40, 67.9, true}, {1, 40, 68, false},  // from step 40: 65
        {3, 16, 52.9, true}, {3, 16, 53, false},  // overtime: 50
        {4, 8, 52.9, true},  {4, 8, 53, false},
    };
    for (const Caso& c : casi) {
        Partita p = ProntaAlPossesso();
        // No scripted values and 0.0 as the second argument. It stays alive for the whole
        // iteration, including GestisciCambi.
        DrawScriptati d({}, 0.0);
        p.TempoCorrente = c.tempo;
        p.MinutoGara = c.minuto;
        p.TabellaGara[13].Condizione = c.condizione;
        // The Id is recorded before the call. A change of Id in slot 13 is how the test detects a
        // substitution.
        const int id = p.Riga(13).Id;
        p.GestisciCambi();
        EXPECT_EQ(p.Riga(13).Id != id, c.cambiato) << c.tempo << " " << c.minuto << " " << c.condizione;
    }
}

TEST(Bande, BilanciamentoPerLivello) {
    // Two sides of equal strength: every player gets the level's amount; the
    // user's match 30 less.
    struct Caso {
        double media;
        double aggiunta;
    };
    const Caso casi[] = {{881, -40}, {880, 0},   {850, 0},   {849, -10}, {800, -10}, {799, 30},  {750, 30},  {749, 100}, {720, 100},
                         {719, 110}, {700, 110}, {699, 130}, {680, 130}, {679, 145}, {640, 145}, {639, 180}, {500, 180}};
    // Every case runs twice: as a plain match and as the user's match. The user's match expects 30
    // less strength.
    for (const bool live : {false, true})
        for (const Caso& c : casi) {
            SchedaPartita s = test::SchedaMedia(c.media, c.media);
            // Both sides get the same strength for every player, so the average equals c.media.
            for (SquadraScheda* sq : {&s.Casa, &s.Ospiti})
                for (GiocatoreScheda& g : sq->Giocatori) g.Forza = c.media;
            if (live) {
                s.PartitaUtente = true;
                s.IdSquadraUtente = 1;
            }
            Partita p;
            p.Prepara(s);
            // Checks both ends of each side. For example, an average of 799 expects 829 in a plain
            // match and 799 in the user's match (799+30−30).
            for (const int slot : {1, 12, 13, 24})
                EXPECT_EQ(p.Riga(slot).Forza, c.media + c.aggiunta - (live ? 30 : 0)) << c.media << " live " << live << " slot " << slot;
        }
}

}  // namespace
}  // namespace corvana
