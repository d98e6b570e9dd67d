// Realism run: 1,000 matches between clubs of one league, and the mean and
// spread of each team's figures per match, with the home win share. Prints a
// table; the timing it reports means nothing.
#include "engine/Partita.h"
#include "platform/base/Casuale.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

using namespace corvana;

namespace {

// Players get fixed offsets and heights per slot. The offsets as written add to 0, so subtracting
// their mean leaves the first twelve averaging exactly media. Players 13 and 14 repeat the +60 and
// +45 slots. Only the third player gets Spec "3".
SquadraScheda Club(int id, double media) {
    static const char* ruoli[12] = {"PM", "G", "AP", "AG", "C", "PM", "G", "AP", "AG", "C", "G/AP", "AG/C"};
    static const double scarti[12] = {60, 45, 35, 25, 15, 0, -10, -20, -30, -35, -40, -45};
    static const double altezze[12] = {185, 193, 200, 206, 212, 186, 194, 199, 205, 211, 197, 208};
    double somma = 0;
    for (double s : scarti) somma += s;
    SquadraScheda sq;
    sq.Id = id;
    sq.Nome = QStringLiteral("Club %1").arg(id);
    for (int i = 0; i < 14; ++i) {
        GiocatoreScheda g;
        g.Id = id * 100 + i + 1;
        g.Cognome = QStringLiteral("C%1").arg(g.Id);
        g.Ruolo = ruoli[i % 12];
        g.Forza = media + scarti[i % 12] - somma / 12;
        g.Eta = 20 + (i * 5) % 14;
        g.cm = altezze[i % 12];
        g.kg = g.cm - 100;
        g.Posiz = i + 1;
        if (i == 2) g.Spec = "3";
        sq.Giocatori.push_back(g);
    }
    return sq;
}

// Keeps a running sum, a sum of squares and a count. media is 0 when nothing has been added.
struct Misura {
    const char* nome;
    double somma = 0, quadrati = 0;
    long n = 0;
    void aggiungi(double x) {
        somma += x;
        quadrati += x * x;
        ++n;
    }
    double media() const { return n ? somma / n : 0; }
    // Population spread sqrt(E[x²] - mean²), floored at 0 against rounding below zero. Values 2
    // and 4 give 10 - 9 = 1, so the spread is 1. A single value gives 0.
    double scarto() const { return n > 1 ? std::sqrt(std::max(0.0, quadrati / n - media() * media())) : 0; }
};

void Realismo(const char* lega, double minimo, double massimo, int partite) {
    ImpostaSeme(12345);
    std::vector<SquadraScheda> club;
    // Strengths are spread evenly, with i/17 putting club 1 at minimo and club 18 at massimo. For
    // Serie A that is 800 to 880 in steps of about 4.7.
    for (int i = 0; i < 18; ++i) club.push_back(Club(i + 1, minimo + (massimo - minimo) * i / 17.0));
    Misura punti{"punti"}, t2{"tiri da 2"}, p2{"% da 2"}, t3{"tiri da 3"}, p3{"% da 3"}, tl{"tiri liberi"}, ptl{"% liberi"},
        rimb{"rimbalzi"}, ass{"assist"}, perse{"palle perse"}, rec{"recuperi"}, stop{"stoppate"}, falli{"falli"}, scarto{"scarto finale"};
    int vinteCasa = 0, supplementari = 0;
    Partita p;
    for (int i = 0; i < partite; ++i) {
        // b is a plus 1 to 17, modulo 18, so a club never meets itself.
        const int a = static_cast<int>(Rnd() * 18), b = (a + 1 + static_cast<int>(Rnd() * 17)) % 18;
        SchedaPartita s;
        s.Casa = club[a];
        s.Ospiti = club[b];
        s.SerieCorrente = "A";
        s.SquadraInAttacco = p.SquadraInAttacco;  // one match after the other, as on a day of the game
        p.Prepara(s);
        p.GiocaTutta();
        vinteCasa += p.PuntiCasa > p.PuntiOspiti;
        // A match whose TempoCorrente ends above 2 counts as having gone to overtime.
        supplementari += p.TempoCorrente > 2;
        scarto.aggiungi(std::abs(p.PuntiCasa - p.PuntiOspiti));
        // Each match adds one sample per measure for each side, taken from Totali at 0 and 12. The
        // three percentages are added only when Totali gives a value.
        for (int lato : {0, 12}) {
            const TotaliSquadra t = p.Totali(lato);
            punti.aggiungi(t.pt);
            t2.aggiungi(t.T2);
            t3.aggiungi(t.T3);
            tl.aggiungi(t.TLT);
            if (t.Perc2) p2.aggiungi(*t.Perc2);
            if (t.Perc3) p3.aggiungi(*t.Perc3);
            if (t.PercTL) ptl.aggiungi(*t.PercTL);
            rimb.aggiungi(t.RI);
            ass.aggiungi(t.A);
            perse.aggiungi(t.PP);
            rec.aggiungi(t.PR);
            stop.aggiungi(t.ST);
            falli.aggiungi(t.F);
        }
    }
    std::printf("\n%s: %d partite, club da %.0f a %.0f; per squadra e partita (media, scarto tipo)\n", lega, partite, minimo, massimo);
    for (const Misura* m : {&punti, &t2, &p2, &t3, &p3, &tl, &ptl, &rimb, &ass, &perse, &rec, &stop, &falli, &scarto})
        std::printf("  %-14s %7.2f  %6.2f\n", m->nome, m->media(), m->scarto());
    std::printf("  vittorie in casa %.1f%%, supplementari %.1f%%\n", 100.0 * vinteCasa / partite, 100.0 * supplementari / partite);
}

// The user's match played without a window, schemes trained to 50: how often
// the user's club wins against an equal club, at home and away.
void PartitaUtente(int partite) {
    // The fixed seed makes the run repeat, and both clubs are set to 840.
    ImpostaSeme(777);
    int vinte = 0;
    for (int i = 0; i < partite; ++i) {
        SchedaPartita s;
        s.Casa = Club(1, 840);
        s.Ospiti = Club(2, 840);
        s.SerieCorrente = "A";
        s.PartitaUtente = true;
        // Even matches make the user the home club (id 1), odd ones the away club (id 2).
        s.IdSquadraUtente = i % 2 == 0 ? 1 : 2;
        s.Tattica.LivelliSchemi.fill(50);
        s.Tattica.Difesa = "UO";
        Partita p;
        p.Prepara(s);
        p.GiocaTutta();
        const bool casaVince = p.PuntiCasa > p.PuntiOspiti;
        // The user wins when being home matches whether the home side won. Home and winning, or
        // away with the home side not winning, both count.
        vinte += (s.IdSquadraUtente == 1) == casaVince;
    }
    std::printf("\nPartita dell'utente senza finestra (840 contro 840, %d partite): vittorie dell'utente %.1f%%\n", partite,
                100.0 * vinte / partite);
}

// Runs once (Iterations(1)), printing three league tables and the user's win share.
void BM_Realismo(benchmark::State& state) {
    for (auto _ : state) {
        Realismo("Serie A", 800, 880, 1000);
        Realismo("Serie A2", 750, 800, 1000);
        Realismo("C1", 580, 660, 1000);
        PartitaUtente(1000);
    }
}
BENCHMARK(BM_Realismo)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
