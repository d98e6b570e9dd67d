#pragma once
// A small career for the tests of game logic, built the way the game builds
// one, in a throw-away installation folder:
//
//   DATA/BASE.vrn     every base table of core/Schema, with a few rows
//                     (competitions, nations, name pools, clubs, players)
//   DATA/CORVANA.sav  made by the game's start-up (AvviaGioco), with the
//                     career tables of one career number, its UTENTI row and
//                     the T_SERIE copy; the base database is attached to the
//                     save connection as "base" and open as DbBase
//
// The context is set for that career: SlotCarriera, IdSquadraUtente,
// PasswordDb, DataInizio (01/09/2007), CarrieraAttiva. It starts from the
// process state as it started (ResetStato(): the autopilot's records empty,
// its answer yes), then seeds the random generator with 1. Destruction
// closes both databases and resets the process state again.
//
// The sample ("esempio", on by default) is the same every time:
//
//   clubs      3 Aquile Bologna (A, the user's club, Soldi 5000)
//              4 Delfini Napoli (A)   21 Falchi Pavia (A2)   443 Lupi Lecco (C1A)
//              591 Orsi Sondrio (DALT)   601 Titani Atene (EU, GRE)
//              901 Italia (NAZ_EU_HI, no town)   995 and 999 the two pools
//   players    1–6 club 3, 7–10 club 4, 11–13 club 21, 14–15 club 443,
//              16–17 club 601, 18 club 591, 19 pool 999, 20 pool 995
//              (base templates and career alike)
//   calendar   (career only)  2007-09-20 FRIE 3–21 90–60 · 2007-10-07 A 3–4 80–70
//              · 2007-10-14 A 4–3 75–72 · 2007-10-21 A 3–4 unplayed
//              · 2007-12-02 A 4–3 unplayed
//   Tab_       the Tab_Base rows (STATI ITA/USA/SEN/SWE/GRE/ESP/RUS, INFO,
//              NAZIO) and BATCH/RIGE
//   Staff_     hired GM "Galli Marco" 3★, FISIO "Fabbri Luigi" 2★,
//              PREP "Pace Andrea" 4★, VICE "Villa Carlo" 1★; candidate GM
//              "Conti Piero" 5★
//   T_serie    A, A2, C1A, FRIE, CIQ, EU1A (base and the save copy)
//   names      Giovani_Base: ITA three rows, SCA one, AFR one (EST none)
//
// Tests add rows with the helpers below; the columns not given take the
// defaults of a fresh row (statistics 0, flags 0, others Null or the values
// listed at each helper).
#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "support/Supporto.h"

#include <QString>
#include <utility>
#include <vector>

namespace corvana::test {

// Column values by name, for the row helpers.
using Campi = std::vector<std::pair<QString, Valore>>;

class FixtureCarriera {
public:
    static constexpr int kSlot = 7;
    static constexpr int kSquadraUtente = 3;

    struct Opzioni {
        int slot = kSlot;
        int squadraUtente = kSquadraUtente;
        bool esempio = true;  // the sample rows above; false: every table empty
        // The built DATA/BASE.vrn of the game in place of the small one: the
        // sample career then copies the real clubs, players and Tab_Base rows
        // (the calendar, staff and BATCH rows stay as above).
        bool baseCostruita = false;
    };

    FixtureCarriera();
    explicit FixtureCarriera(Opzioni opzioni);
    ~FixtureCarriera();
    FixtureCarriera(const FixtureCarriera&) = delete;
    FixtureCarriera& operator=(const FixtureCarriera&) = delete;

    Database& sav();   // the save connection (base attached as "base")
    Database& base();  // the base database's own connection
    const CartellaGioco& cartella() const { return cartella_; }
    int slot() const { return opzioni_.slot; }
    QString tab(const TabellaDiCarriera& t) const { return t(opzioni_.slot); }  // TabGiocatori → TabGiocatori(7)

    // Inserts one row into `tabella` of the save connection ("base.X" for a
    // base table); only the columns named are written.
    void inserisci(const QString& tabella, const Campi& campi);

    // Career rows. A club: Stato ITA, Soldi 1000, Logo "L<id>.gif".
    void squadra(int id, const QString& nome, const QString& citta, const QString& serie, const Campi& altri = {});
    // A player: Cognome "Giocatore <id>", Posiz 0, Stato/Nascita/Nazionale
    // ITA, Forma 100, Eta 25, cm 200, kg 95, Stipendio 200, Durata 1,
    // EtaMax 35, statistics and flags 0.
    void giocatore(int id, int squadra, const QString& ruolo, double forza, const Campi& altri = {});
    // A game on an ISO date; unplayed while pf is 0.
    void partita(const QString& data, const QString& serie, int casa, int ospiti, int pf = 0, int ps = 0, const Campi& altri = {});
    void impostazione(const QString& chiave, const Valore& valore, const Valore& formula = Valore(), const Valore& descr = Valore());
    // An empty picture file Graphics/Portrait/<cartella>/<nome>.
    void ritratto(const QString& cartella, const QString& nome);

    // Watches the player rows of the ids `primo` to `ultimo`: giocatoriRiscritti()
    // then names the ones written since, each once and in increasing order,
    // whether or not a value changed.
    void sorvegliaGiocatori(int primo, int ultimo);
    std::vector<int> giocatoriRiscritti();

    // Counting and reading helpers for assertions (SQL on the save connection).
    long long conta(const QString& tabella, const QString& condizione = QString(), const Parametri& p = {});
    Valore valore(const QString& sql, const Parametri& p = {});

    // Campi with the default columns of a fresh player row.
    static Campi CampiGiocatore(int id, int squadra, const QString& ruolo, double forza);

private:
    void creaBase();
    void riempiEsempio();
    Opzioni opzioni_;
    CartellaGioco cartella_;
};

}  // namespace corvana::test
