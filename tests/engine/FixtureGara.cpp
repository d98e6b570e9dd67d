/*
 * Builds the fixtures for the match tests. SquadraMedia fills a club sheet from four fixed
 * twelve-entry tables, cycled by player index. SchedaMedia pairs two such clubs. DrawScriptati
 * replaces the global draw source with a scripted queue until it is destroyed.
 */
#include "FixtureGara.h"

#include "platform/base/Casuale.h"

namespace corvana::test {

SquadraScheda SquadraMedia(int idSquadra, double media, int n) {
    static const char* ruoli[12] = {"PM", "G", "AP", "AG", "C", "PM", "G", "AP", "AG", "C", "G/AP", "AG/C"};
    static const double scarti[12] = {40, 30, 20, 10, 0, -5, -10, -15, -20, -25, -30, -35};
    static const double altezze[12] = {185, 192, 200, 206, 212, 186, 193, 199, 205, 211, 196, 208};
    static const double eta[12] = {27, 22, 30, 25, 31, 21, 28, 23, 33, 26, 19, 29};
    double somma = 0;
    for (double s : scarti) somma += s;
    SquadraScheda sq;
    sq.Id = idSquadra;
    sq.Nome = QStringLiteral("Club%1 Citta%1").arg(idSquadra);
    for (int i = 0; i < n; ++i) {
        GiocatoreScheda g;
        // Club 1 gets ids 101..112 and club 2 gets 201..212, which the golden box scores in the
        // match tests rely on.
        g.Id = idSquadra * 100 + i + 1;
        g.Cognome = QStringLiteral("Cognome%1").arg(g.Id);
        g.Nome = QStringLiteral("Nome%1").arg(g.Id);
        g.Ruolo = ruoli[i % 12];
        // The offsets sum to -40, so subtracting somma/12 adds 40/12 ≈ 3.33 to each, and twelve
        // players then average exactly `media`. With media 800 the first player has 843.33.
        g.Forza = media + scarti[i % 12] - somma / 12;
        g.Forma = 100;
        g.Eta = eta[i % 12];
        g.cm = altezze[i % 12];
        g.kg = g.cm - 100;
        g.Posiz = i + 1;
        g.Stato = "ITA";
        g.Nascita = "ITA";
        sq.Giocatori.push_back(g);
    }
    return sq;
}

SchedaPartita SchedaMedia(double mediaCasa, double mediaOspiti, const QString& serie) {
    SchedaPartita s;
    s.Casa = SquadraMedia(1, mediaCasa);
    s.Ospiti = SquadraMedia(2, mediaOspiti);
    s.SerieCorrente = serie;
    // 99 matches neither club id (1 and 2), so the sheet is no club's user match.
    s.IdSquadraUtente = 99;
    return s;
}

DrawScriptati::DrawScriptati(std::initializer_list<double> valori, double dopo)
    : coda_(std::make_shared<std::deque<double>>(valori)), usate_(std::make_shared<int>(0)) {
    // The lambda captures copies of the shared pointers, so the queue and counter outlive any copy
    // of the source that the engine keeps.
    auto coda = coda_;
    auto usate = usate_;
    ImpostaSorgente([coda, usate, dopo]() {
        // Every draw is counted, including those answered with `dopo` after the queue runs dry.
        ++*usate;
        if (coda->empty()) return dopo;
        const double v = coda->front();
        coda->pop_front();
        return v;
    });
}

DrawScriptati::~DrawScriptati() { RipristinaSorgente(); }

}  // namespace corvana::test
