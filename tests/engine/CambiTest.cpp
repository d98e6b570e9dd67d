// Fouls, substitutions within a size group, rotation and fatigue, the MVP and
// the closing sequence.
#include "FixtureGara.h"
#include "engine/Partita.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace corvana {
namespace {

using test::DrawScriptati;

Partita PartitaPreparata(bool partitaUtente = false) {
    SchedaPartita s = test::SchedaMedia(800, 800);
    if (partitaUtente) {
        s.PartitaUtente = true;
        s.IdSquadraUtente = 1;  // the user plays at home
    }
    Partita p;
    p.Prepara(s);
    return p;
}

TEST(Falli, QuintoFalloDifensivoEsceDalCampo) {
    // A computer player at four fouls commits the fifth and is replaced at once
    // by the best bench player of his size group.
    for (bool partitaUtente : {false, true}) {
        Partita p = PartitaPreparata(partitaUtente);
        const int id = p.Riga(13).Id;  // away PM
        p.TabellaGara[13].F = 4;
        p.SquadraInAttacco = 0;
        p.GiocatoreAzione = 1;
        p.RegistraFallo();
        EXPECT_NE(p.Riga(13).Id, id) << partitaUtente;
        EXPECT_EQ(p.Riga(13).Ruolo.isEmpty(), false);
        // The fouled-out player now sits on the bench with his five fouls.
        int dove = 0;
        for (int s = 18; s <= 24; ++s)
            if (p.Riga(s).Id == id) dove = s;
        ASSERT_NE(dove, 0);
        EXPECT_EQ(p.Riga(dove).F, 5);
        EXPECT_EQ(p.Riga(1).Fs, 1);
    }
}

TEST(Falli, QuintoFalloDellUtenteRestaFinoAlCambio) {
    Partita p = PartitaPreparata(true);
    const int id = p.Riga(1).Id;
    p.TabellaGara[1].F = 4;
    p.SquadraInAttacco = 12;
    p.GiocatoreAzione = 1;
    p.RegistraFallo();
    EXPECT_EQ(p.Riga(1).Id, id);
    EXPECT_EQ(p.Riga(1).F, 5);
    EXPECT_EQ(p.GiocatoriDaSostituireUtente(), std::vector<int>{1});
    // A fifth foul is never charged again: the foul goes nowhere.
    p.RegistraFallo();
    EXPECT_EQ(p.Riga(1).F, 5);
    // The headless driver takes him off as the live screen asks the user to.
    p.CambiObbligatoriUtente();
    EXPECT_NE(p.Riga(1).Id, id);
    EXPECT_TRUE(p.GiocatoriDaSostituireUtente().empty());
}

TEST(Falli, FalloInAttaccoFinoAlQuinto) {
    Partita p = PartitaPreparata();
    const int id = p.Riga(2).Id;
    for (int i = 1; i <= 5; ++i) {
        p.SquadraInAttacco = 0;
        p.GiocatoreAzione = 2;
        DrawScriptati d({0.06});
        p.GiocaAzione();
        if (i < 5) {
            EXPECT_EQ(p.Riga(2).F, i);
        }
    }
    // Fifth offensive foul: off the court, turnovers and drawn fouls booked.
    EXPECT_NE(p.Riga(2).Id, id);
    for (int s = 6; s <= 12; ++s)
        if (p.Riga(s).Id == id) {
            EXPECT_EQ(p.Riga(s).F, 5);
            EXPECT_EQ(p.Riga(s).PP, 5);
        }
    EXPECT_EQ(p.Riga(14).Fs, 5);
    EXPECT_EQ(p.Riga(14).PR, 5);
}

TEST(Falli, NessunoDisponibileAlRimbalzo) {
    // Every player of the rebounding club fouled out: the draws stop after a
    // bounded number of tries and nobody is credited.
    Partita p = PartitaPreparata();
    for (int s = 13; s <= 24; ++s) p.TabellaGara[s].F = 5;
    p.SquadraInAttacco = 0;
    DrawScriptati d({}, 0.5);  // never an offensive rebound
    p.GestisciRimbalzo(CodiceRimbalzo::RI);
    double rimbalzi = 0;
    for (int s = 1; s <= 24; ++s) rimbalzi += p.Riga(s).RI;
    EXPECT_EQ(rimbalzi, 0);
    EXPECT_LE(d.usate(), 2 * Partita::MaxTentativi);
    p.GestisciRimbalzo(CodiceRimbalzo::ST);
    EXPECT_EQ(p.GiocatoreRimbalzo, 0);
}

TEST(Cambi, GruppoDiTaglia) {
    struct Candidato {
        int slot;
        const char* ruolo;
        double forza, condizione, falli;
        int infortunato;
    };
    struct Caso {
        const char* nome;
        const char* esce;
        std::vector<Candidato> panchina;
        int atteso;
    };
    const std::vector<Caso> casi = {
        {"il primo vince a parità", "G", {{6, "G", 820, 100, 0, 0}, {7, "G", 830, 90, 0, 0}}, 6},
        {"il più forte riposato vince", "G", {{6, "G", 820, 100, 0, 0}, {7, "PM", 850, 100, 0, 0}}, 7},
        {"AP/AG è un lungo", "AP/AG", {{6, "AP", 900, 100, 0, 0}, {7, "AG/C", 700, 100, 0, 0}}, 7},
        {"G/AP è un piccolo", "G/AP", {{6, "C", 900, 100, 0, 0}, {7, "PM/G", 700, 100, 0, 0}}, 7},
        {"cinque falli mai", "C", {{6, "C", 990, 100, 5, 0}, {7, "AG", 600, 100, 0, 0}}, 7},
        {"infortunato mai", "C", {{6, "C", 990, 100, 0, 1}, {7, "AG", 600, 100, 0, 0}}, 7},
        {"stanchezza azzera", "C", {{6, "C", 150, 0, 0, 0}}, 0},
        {"ruolo vuoto esce come lungo", "", {{6, "PM", 900, 100, 0, 0}, {7, "C", 700, 100, 0, 0}}, 7},
        {"nessuno del gruppo", "PM", {{6, "C", 900, 100, 0, 0}}, 0},
        {"ruolo in minuscole tra spazi", " g/ap ", {{6, "C", 900, 100, 0, 0}, {7, "pm ", 700, 100, 0, 0}}, 7},
        {"ruolo sconosciuto mai in campo", "C", {{6, "X", 900, 100, 0, 0}, {7, "AG", 700, 100, 0, 0}}, 7},
    };
    for (const Caso& c : casi) {
        Partita p = PartitaPreparata();
        for (int s = 6; s <= 12; ++s) p.TabellaGara[s] = RigaGara{};
        for (const Candidato& k : c.panchina) {
            RigaGara& r = p.TabellaGara[k.slot];
            r.Presente = true;
            r.Id = 900 + k.slot;
            r.Ruolo = k.ruolo;
            r.Forza = k.forza;
            r.Condizione = k.condizione;
            r.F = k.falli;
            r.InfortunatoInGara = k.infortunato;
        }
        p.TabellaGara[3].Ruolo = c.esce;
        p.TabellaGara[3].Min = 7;
        const int uscente = p.Riga(3).Id;
        p.SostituisciGiocatore(3);
        if (c.atteso == 0) {
            EXPECT_EQ(p.Riga(3).Id, uscente) << c.nome;
        } else {
            EXPECT_EQ(p.Riga(3).Id, 900 + c.atteso) << c.nome;
            EXPECT_EQ(p.Riga(c.atteso).Id, uscente) << c.nome;
            EXPECT_EQ(p.Riga(c.atteso).Min, 7) << c.nome;  // his minutes travel with him
        }
    }
}

TEST(Rotazione, FaticaEMinuti) {
    Partita p = PartitaPreparata();
    p.TabellaGara[1].Eta = 22;
    p.TabellaGara[2].Eta = 24;
    p.TabellaGara[6].Condizione = 95;
    DrawScriptati d({}, 0.0);  // no injury
    p.TempoCorrente = 1;
    for (int tick = 1; tick <= 16; ++tick) {
        p.MinutoGara = 4 * tick + 1;  // not a multiple of 8: no tired-player changes
        p.GestisciCambi();
        if (tick == 2) {
            EXPECT_EQ(p.Riga(6).Condizione, 99);
        } else if (tick == 3) {
            EXPECT_EQ(p.Riga(6).Condizione, 100);
        } else if (tick == 10) {
            EXPECT_EQ(p.Riga(2).Condizione, 70);
        } else if (tick == 11) {
            EXPECT_LT(p.Riga(2).Condizione, 70);
        }
    }
    EXPECT_EQ(p.Riga(1).Condizione, 68);
    EXPECT_EQ(p.Riga(1).Min, 16);
    EXPECT_EQ(p.Riga(6).Min, 0);
    // Condition never falls below 0.
    p.TabellaGara[3].Condizione = 1;
    p.GestisciCambi();
    EXPECT_EQ(p.Riga(3).Condizione, 0);
}

// The five on the court are the five most active since the last rotation,
// the most active first and the lower slot first on equal activity; an
// injured player ranks below every idle one. Each takes the rotation's
// draws in that order, so the draw that injures names the rank.
TEST(Rotazione, ICinquePiuAttiviPrendonoLeEstrazioniInOrdine) {
    struct Caso {
        const char* nome;
        std::array<int, 12> azioni;
        int infortunato;
        std::array<int, 5> ordine;
    };
    const Caso casi[] = {
        {"i cinque in campo", {3, 7, 7, 1, 5}, 0, {2, 3, 5, 1, 4}},
        {"uno dalla panchina", {1, 2, 3, 4, 5, 0, 0, 0, 10}, 0, {9, 5, 4, 3, 2}},
        {"due dalla panchina, in fondo", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 6}, 0, {11, 12, 1, 2, 3}},
        {"tutti fermi", {}, 0, {1, 2, 3, 4, 5}},
        {"un infortunato sotto i fermi", {}, 2, {1, 3, 4, 5, 6}},
        {"tre dalla panchina tra quelli in campo", {2, 0, 9, 0, 2, 0, 4, 0, 2, 0, 0, 8}, 0, {3, 12, 7, 1, 5}},
    };
    // The draw of rank r injures: r harmless draws before it.
    const std::initializer_list<double> estrazioni[5] = {
        {0.99999}, {0, 0.99999}, {0, 0, 0.99999}, {0, 0, 0, 0.99999}, {0, 0, 0, 0, 0.99999}};
    for (const Caso& c : casi) {
        for (int rango = 0; rango < 5; ++rango) {
            SCOPED_TRACE(std::string(c.nome) + ", rango " + std::to_string(rango));
            Partita p = PartitaPreparata(true);  // the user's side keeps its injured player where he is
            for (int s = 1; s <= 12; ++s) {
                p.TabellaGara[s].Azioni = c.azioni[s - 1];
                p.TabellaGara[s].AzioniAlCambio = 0;
                p.TabellaGara[s].InfortunatoInGara = s == c.infortunato ? 1 : 0;
            }
            DrawScriptati d(estrazioni[rango], 0.0);
            p.MinutoGara = 5;
            p.GestisciCambi();
            for (int s = 1; s <= 12; ++s) {
                const bool inCampo = std::find(c.ordine.begin(), c.ordine.end(), s) != c.ordine.end();
                EXPECT_EQ(p.Riga(s).InfortunatoInGara, s == c.ordine[rango] || s == c.infortunato ? 1 : 0) << s;
                EXPECT_EQ(p.Riga(s).Min, inCampo ? 1 : 0) << s;
            }
        }
    }
}

TEST(Rotazione, StanchiSostituitiOgniOttoPassi) {
    // At step 32 of the second half the threshold is 56, at step 40 it is 50, at 36 nobody is looked at.
    struct Caso {
        int minuto;
        bool cambiato;
    };
    for (const Caso& c : {Caso{32, true}, Caso{40, false}, Caso{36, false}}) {
        Partita p = PartitaPreparata();
        DrawScriptati d({}, 0.0);
        p.TempoCorrente = 2;
        p.MinutoGara = c.minuto;
        p.TabellaGara[13].Condizione = 55;  // loses 3 on this tick: 52
        const int id = p.Riga(13).Id;
        p.GestisciCambi();
        EXPECT_EQ(p.Riga(13).Id != id, c.cambiato) << c.minuto;
    }
}

TEST(Rotazione, NelLiveLaRotazioneNonToccaLaSquadraDellUtente) {
    // The user's tired starter stays on, automatic changes or not: on the live
    // screen the user makes his own side's changes; the computer's is changed.
    for (const bool automatici : {false, true}) {
        Partita p = PartitaPreparata(true);
        ASSERT_TRUE(p.PartitaLive);
        p.Opzioni.CambiAutomatici = automatici;
        DrawScriptati d({}, 0.0);
        p.TempoCorrente = 2;
        p.MinutoGara = 32;
        p.TabellaGara[1].Condizione = 10;
        p.TabellaGara[13].Condizione = 10;
        const int utente = p.Riga(1).Id, computer = p.Riga(13).Id;
        p.GestisciCambi();
        EXPECT_EQ(p.Riga(1).Id, utente) << automatici;
        EXPECT_NE(p.Riga(13).Id, computer) << automatici;
    }
}

TEST(Rotazione, InfortunioInPartita) {
    // A draw above 3998 of 4000 injures the player: the computer replaces him.
    Partita p = PartitaPreparata();
    const int id = p.Riga(1).Id;
    {
        DrawScriptati d({0.99999}, 0.0);
        p.MinutoGara = 5;
        p.GestisciCambi();
    }
    EXPECT_NE(p.Riga(1).Id, id);
    for (int s = 6; s <= 12; ++s)
        if (p.Riga(s).Id == id) {
            EXPECT_EQ(p.Riga(s).InfortunatoInGara, 1);
            EXPECT_EQ(p.Riga(s).Forza, 0);
        }
    // The user's injured player stays until the user acts.
    Partita u = PartitaPreparata(true);
    const int idu = u.Riga(1).Id;
    {
        DrawScriptati d({0.99999}, 0.0);
        u.MinutoGara = 5;
        u.GestisciCambi();
    }
    EXPECT_EQ(u.Riga(1).Id, idu);
    EXPECT_EQ(u.Riga(1).InfortunatoInGara, 1);
    EXPECT_EQ(u.GiocatoriDaSostituireUtente(), std::vector<int>{1});
}

// Who started a match is the five on the court at its tip-off, each by his
// place in the five: a swap the user makes before it changes them; the
// substitutions after it move the players, who keep whether they started.
// The players fielded are the twelve of each side, wherever they sit.
TEST(Quintetto, ChiHaIniziatoSonoICinqueInCampoAllaPalla) {
    Partita p = PartitaPreparata(true);
    std::array<int, 12> casa{}, ospiti{};
    for (size_t k = 0; k < 12; ++k) {
        casa[k] = p.Riga(static_cast<int>(k) + 1).Id;
        ospiti[k] = p.Riga(static_cast<int>(k) + 13).Id;
    }
    p.Scambia(2, 9);  // the user's swap before the tip-off
    p.Passo();
    const std::array<int, 5> iniziati{casa[0], casa[8], casa[2], casa[3], casa[4]};
    EXPECT_EQ(p.InCampo(0).Quintetto, iniziati);
    p.Scambia(1, 7);  // and one after it
    p.GiocaTutta();

    const SquadraInCampo c = p.InCampo(0), o = p.InCampo(12);
    EXPECT_EQ(c.Squadra, 1);
    EXPECT_EQ(o.Squadra, 2);
    EXPECT_EQ(c.Quintetto, iniziati);
    EXPECT_EQ(o.Quintetto, (std::array<int, 5>{ospiti[0], ospiti[1], ospiti[2], ospiti[3], ospiti[4]}));
    for (const auto& [lato, dodici] : {std::pair{c, casa}, std::pair{o, ospiti}}) {
        std::vector<int> schierati = lato.Giocatori;
        std::sort(schierati.begin(), schierati.end());
        std::vector<int> attesi(dodici.begin(), dodici.end());
        std::sort(attesi.begin(), attesi.end());
        EXPECT_EQ(schierati, attesi);
    }
    // The computer's rotation took some of its starters off the court.
    std::array<int, 5> allaFine{};
    for (size_t k = 0; k < 5; ++k) allaFine[k] = p.Riga(static_cast<int>(k) + 13).Id;
    EXPECT_NE(allaFine, o.Quintetto);
}

TEST(Mvp, MiglioreValutazione) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, double>> val;
        int slot;
    };
    const std::vector<Caso> casi = {
        {"casa batte ospiti a pari valutazione", {{4, 20}, {15, 20}, {2, 5}}, 4},
        {"stessa squadra: lo slot più basso", {{7, 12}, {3, 12}}, 3},
        {"nessuno positivo: il migliore comunque", {{1, -3}, {2, -1}, {13, -1}}, 2},
        {"tutti a zero: il primo slot", {}, 1},
    };
    for (const Caso& c : casi) {
        Partita p = PartitaPreparata();
        for (int s = 1; s <= 24; ++s) p.TabellaGara[s].VAL = -10;
        if (c.val.empty())
            for (int s = 1; s <= 24; ++s) p.TabellaGara[s].VAL = 0;
        for (auto [s, v] : c.val) p.TabellaGara[s].VAL = v;
        p.ScegliMvp();
        EXPECT_EQ(p.SlotMVP, c.slot) << c.nome;
        EXPECT_EQ(p.IdMVP, p.Riga(c.slot).Id) << c.nome;
    }
}

// Records the order of the closing steps; the MVP award counts only when the
// player already has a statistics row, as a cup's table does.
class Registro : public ConseguenzePartita {
public:
    QStringList passi;
    bool rigaCoppa = false;
    int premi = 0;
    void RiepilogoLive(const Partita&) override { passi << "riepilogo"; }
    void ScriviRisultato(const Partita&) override { passi << "risultato"; }
    void AggiornaSerie(const Partita&) override { passi << "serie"; }
    void SalvaStatistiche(const Partita&) override {
        passi << "statistiche";
        rigaCoppa = true;
    }
    void AssegnaMvp(const Partita&) override {
        passi << "mvp";
        if (rigaCoppa) ++premi;
    }
    void FineAllStar(const Partita&) override { passi << "allstar"; }
    void ChiudiSchermo(const Partita&) override { passi << "chiudi"; }
};

TEST(Chiusura, SequenzaPerCompetizione) {
    struct Caso {
        const char* serie;
        const char* passi;
    };
    const std::vector<Caso> casi = {
        {"A", "risultato statistiche mvp chiudi"},
        {"B1A", "risultato statistiche mvp chiudi"},
        {"A2QP", "risultato serie statistiche mvp chiudi"},
        {"C1AO1", "risultato serie statistiche mvp chiudi"},
        {"SUP", "risultato statistiche mvp chiudi"},
        {"CIQ", "risultato statistiche mvp chiudi"},
        {"EU1A", "risultato statistiche mvp chiudi"},
        {"NE1A", "risultato statistiche mvp chiudi"},
        {"FRIE", "risultato chiudi"},
        {"STAR", "risultato allstar"},
        {"XYZ", "risultato mvp"},
    };
    for (const Caso& c : casi) {
        Partita p;
        Registro r;
        p.Conseguenze = &r;
        p.Prepara(test::SchedaMedia(800, 800, c.serie));
        p.ChiudiPartita();
        EXPECT_EQ(r.passi.join(' '), QString(c.passi)) << c.serie;
    }
    // A player's first MVP in a European cup is counted.
    Partita p;
    Registro r;
    p.Conseguenze = &r;
    p.Prepara(test::SchedaMedia(800, 800, "EU1A"));
    p.ChiudiPartita();
    EXPECT_EQ(r.premi, 1);
}

}  // namespace
}  // namespace corvana
