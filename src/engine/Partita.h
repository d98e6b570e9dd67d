#pragma once
// The match engine: one match between two clubs, played possession by
// possession. A `Partita` holds the match table and the whole match context;
// it advances one clock step at a time (`Passo`), so that the day driver can
// run it to its end and the live match screen can drive it from a timer or a
// button, reading its state and changing tactics and players between steps.
// Nothing here waits, yields or touches a widget. Every random decision comes
// from the game's one generator (Rnd), in a fixed order, so a seeded match is
// reproducible.
#include <QChar>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace corvana {

// ---- inputs: plain team sheets ---------------------------------------------

// One player of a club as the set-up reads him.
struct GiocatoreScheda {
    int Id = 0;
    QString Cognome, Nome;
    QString Ruolo;           // PM, G, AP, AG, C, PM/G, G/AP, AP/AG, AG/C
    QString Spec;            // speciality letters, may be empty
    QString Stato, Nascita;  // nationality and birth-country codes
    double Forza = 0;
    double Forma = 100;  // 0 = unfit to play
    double Eta = 25;
    double cm = 200, kg = 95;
    int Posiz = 0;                    // depth chart: 1-5 starters, 6-12 bench, 13-18 others, 0 not placed
    long long Riga = 0;               // his row's rowid in the career's roster, 0 when not read from one
    bool Infortunato = false;         // a return date is set
    QChar Morale = QLatin1Char('=');  // '+', '-' or '='
};

// A club with every player it holds, in stored order.
struct SquadraScheda {
    int Id = 0;
    QString Nome;  // display name: club name, a blank, town
    std::vector<GiocatoreScheda> Giocatori;
};

// The twelve a club fields in a match: its fit players (no injury, some
// form) in line-up order, on equal places in stored order, the first twelve
// of them; fewer when it has fewer. A place left empty in the line-up (a
// player sold) or held by an unfit player moves the next fit one up, from
// beyond the twelfth place too; a player at place 0 (not placed yet) comes
// first. The first `TitolariInCampo` of them start the match.
std::vector<const GiocatoreScheda*> GiocatoriInCampo(const SquadraScheda& sq);
constexpr int TitolariInCampo = 5;
constexpr int MassimoInCampo = 12;

// The user's tactics row and the training levels of the eleven schemes.
struct TatticaUtente {
    int Offensivo = 99;  // 0-4 the go-to scorer's starting position, 99 none, -1 unchanged
    bool TrePunti = false;
    QString Difesa;  // "UO", "32", "23", "BX"
    std::array<double, 11> LivelliSchemi{};
};

// What the live match screen's switches hold. The screen (or a headless
// driver) sets it; the engine reads it at every possession.
struct OpzioniGara {
    bool TrePunti = false;  // "Forza tiro da 3"
    bool Contropiede = false;
    bool Pressing = false;
    bool Sistematico = false;  // systematic foul
    bool Isolamento = false;
    bool PickRoll = false;
    int Difesa = 0;               // 0 none, 1 man-to-man, 2 zone 3-2, 3 zone 2-3, 4 box-and-one
    bool LiveMatch = false;       // stop after every step in the closing minutes
    bool LiveAction = false;      // action animations
    double VelocitaPartita = 10;  // 99 TV mode, otherwise the step count between stops
    int LivelloVelocita = 1;
    bool ModalitaStep = true;
    bool CambiAutomatici = false;
    bool ModoRadio = false;
    bool operator==(const OpzioniGara&) const = default;
};

// Everything a match needs, read from the career or built by a test.
struct SchedaPartita {
    SquadraScheda Casa, Ospiti;
    bool PartitaUtente = false;  // the user's match, with or without a window
    int IdSquadraUtente = 0;
    TatticaUtente Tattica;  // read only for the user's match
    QString SerieCorrente;
    // The side that had the last possession of the match played before (0
    // home, 12 away): the ball changes sides at every clock step, so the
    // first possession goes to the other side. The day driver carries it
    // from one match to the next; a match of its own starts from 0.
    int SquadraInAttacco = 0;
};

// The defence option of a tactics row ("UO", "32", "23", "BX") as OpzioniGara::Difesa.
int DifesaDaTattica(const QString& difesa);
// The switches that the live screen takes from the tactics row when it loads.
OpzioniGara OpzioniDaTattica(const TatticaUtente& t);

// ---- the match table --------------------------------------------------------

// Size groups of the substitution: 1 small, 2 big, 0 any other role. The
// role is read without regard to case or to spaces around it.
int GruppoDiTaglia(const QString& ruolo);

// A player's role in the match table with its size group, worked out when
// the role is set: every substitution asks it of each bench player.
class RuoloGara {
public:
    RuoloGara() = default;
    RuoloGara(const QString& testo) : testo_(testo), gruppo_(GruppoDiTaglia(testo)) {}
    RuoloGara(const char* testo) : RuoloGara(QString::fromUtf8(testo)) {}
    operator const QString&() const { return testo_; }
    const QString& testo() const { return testo_; }
    int gruppo() const { return gruppo_; }
    bool isEmpty() const { return testo_.isEmpty(); }
    void swap(RuoloGara& altro) noexcept {
        testo_.swap(altro.testo_);
        std::swap(gruppo_, altro.gruppo_);
    }

private:
    QString testo_;
    int gruppo_ = 0;
};

// A player's speciality letters in the match table, with the three-point
// shooter's letter worked out when they are set: every shot asks it.
class SpecialitaGara {
public:
    SpecialitaGara() = default;
    SpecialitaGara(const QString& testo) : testo_(testo), da3_(testo.contains(QLatin1Char('3'))) {}
    SpecialitaGara(const char* testo) : SpecialitaGara(QString::fromUtf8(testo)) {}
    operator const QString&() const { return testo_; }
    const QString& testo() const { return testo_; }
    bool TiratoreDa3() const { return da3_; }
    void swap(SpecialitaGara& altro) noexcept {
        testo_.swap(altro.testo_);
        std::swap(da3_, altro.da3_);
    }

private:
    QString testo_;
    bool da3_ = false;
};

// The figures of one slot of the match table: plain values only, so that
// two slots swap them as one block.
struct CifreRiga {
    bool Presente = false;  // the slot holds a player
    int Id = 0;
    double Forza = 0;
    double S2 = 0, T2 = 0, S3 = 0, T3 = 0, TLS = 0, TLT = 0;
    double pt = 0;
    double Min = 0, A = 0, PR = 0, PP = 0, RI = 0, ST = 0, F = 0, Fs = 0;
    double VAL = 0;
    bool ptScritto = false;  // pt and VAL stay "empty" until first written
    bool valScritto = false;
    double Condizione = 0;
    double Eta = 0;
    double cm = 0, kg = 0;
    int InfortunatoInGara = 0;
    // The activity below as a whole number, counted as it happens, and as it
    // stood at the latest rotation: the rotation reads the gain at every turn.
    int Azioni = 0;
    int AzioniAlCambio = 0;
};

// One slot of the match table: a player and his match.
struct RigaGara : CifreRiga {
    QString NomeGiocatore;
    QString Bandiere;
    SpecialitaGara Spec;
    RuoloGara Ruolo;

    // One more of an activity counter (attempts, assists, steals, turnovers,
    // rebounds, blocks, fouls committed or drawn).
    void Conta(double CifreRiga::*campo) {
        this->*campo += 1;
        ++Azioni;
    }
    double Attivita() const { return T2 + T3 + TLT + A + PR + PP + RI + ST + F + Fs; }
    double PuntiDaCanestri() const { return 2 * S2 + 3 * S3 + TLS; }

    // Two slots swap their players: the figures as one block, the texts by
    // their pointers (a text added above is swapped here too).
    friend void swap(RigaGara& a, RigaGara& b) noexcept {
        std::swap(static_cast<CifreRiga&>(a), static_cast<CifreRiga&>(b));
        a.NomeGiocatore.swap(b.NomeGiocatore);
        a.Bandiere.swap(b.Bandiere);
        a.Spec.swap(b.Spec);
        a.Ruolo.swap(b.Ruolo);
    }
};
static_assert(sizeof(RigaGara) == sizeof(CifreRiga) + 2 * sizeof(QString) + sizeof(SpecialitaGara) + sizeof(RuoloGara),
              "a member added to RigaGara must be swapped in swap(RigaGara&, RigaGara&)");

// One play-by-play row.
struct RigaCronaca {
    int Periodo = 0;
    int Minuto = 0;  // clock step of the event plus one
    int Lato = 0;    // 0 home, 12 away
    double IdGiocatore = 0;
    QString Codice, Testo, Punteggio;
    int Progressivo = 0;
};

// A side's box-score totals, with percentages that exist only when there
// were attempts.
struct TotaliSquadra {
    double S2 = 0, T2 = 0, S3 = 0, T3 = 0, TLS = 0, TLT = 0, pt = 0;
    double A = 0, PR = 0, PP = 0, RI = 0, ST = 0, F = 0, Fs = 0, VAL = 0;
    std::optional<double> Perc2, Perc3, PercTL;
};
// A shooting percentage: none without attempts.
std::optional<double> PercentualeTiro(double fatti, double tentati);
// "67%", or the empty text when there is no figure.
QString TestoPercentuale(const std::optional<double>& p);
// A side's shooting percentage on the box scores (the live one and the
// match summary alike): "67%", or "0" with no percent sign for a side that
// took no shot of that kind.
QString TestoPercentualeSquadra(const std::optional<double>& p);

// What kind of competition a code is, for the closing sequence.
enum class TipoCompetizione { Campionato, Spareggio, Coppa, CoppaEuropea, Nazionali, Amichevole, AllStar, Altro };
TipoCompetizione ClassificaCompetizione(const QString& serie);

class Partita;

// The steps after a match that belong to the aftermath. The engine calls
// them, in order, when the match closes; each one is optional.
class ConseguenzePartita {
public:
    virtual ~ConseguenzePartita() = default;
    virtual void RiepilogoLive(const Partita&) {}     // the user's match summary
    virtual void ScriviRisultato(const Partita&) {}   // result row with the MVP
    virtual void AggiornaSerie(const Partita&) {}     // play-off and play-out series
    virtual void SalvaStatistiche(const Partita&) {}  // statistics, strength, form, injuries
    virtual void AssegnaMvp(const Partita&) {}        // one MVP award
    virtual void FineAllStar(const Partita&) {}
    virtual void ChiudiSchermo(const Partita&) {}  // the live screen may close
};

enum class CodiceRimbalzo { G, RI, ST, R, A };
enum class CodiceTiro { Due, Tre, TL1, TL2 };

class Partita {
public:
    // A bound on the repeated draws of one choice; reached only when nobody
    // at all can be chosen.
    static constexpr int MaxTentativi = 200;

    // Every member starts from its own initial value (no blanket zeroing of
    // the whole table first: the set-up of every match starts from here).
    Partita();

    // Set-up from team sheets: clears everything (the side in attack comes
    // from the sheet), loads both sides, picks specialists and go-to
    // scorers, applies morale and the strength balance.
    void Prepara(const SchedaPartita& scheda);
    // Plays one clock step (one possession) and what follows it: rotation,
    // period end, overtime, the close. Returns false once the match is over.
    bool Passo();
    // Plays the match to its end. For the user's match it also takes off the
    // user's fouled-out or injured players (what the live screen's Continue
    // asks the user to do).
    void GiocaTutta();
    bool Finita() const { return PartitaFinita; }

    // ---- operations the live screen uses between steps ----
    void SostituisciGiocatore(int slot);
    void Scambia(int slotA, int slotB);  // manual substitution
    // The user's on-court slots that must leave (five fouls or injured).
    std::vector<int> GiocatoriDaSostituireUtente() const;
    // Takes them off through the size-group substitution; with `ancheStanchi`
    // also the tired ones, as the computer does.
    void CambiObbligatoriUtente(bool ancheStanchi = false);

    // ---- reading the state ----
    const RigaGara& Riga(int slot) const { return TabellaGara[slot]; }
    bool Occupato(int slot) const { return slot >= 1 && slot <= 24 && TabellaGara[slot].Presente; }
    bool Disponibile(int slot) const { return Occupato(slot) && TabellaGara[slot].F < 5 && TabellaGara[slot].InfortunatoInGara == 0; }
    int Minuti() const;  // the clock as shown after the latest step
    int Secondi() const;
    int QuartoOrologio() const;  // 1-4, 0 at minute 0
    bool SostaRichiesta() const { return Sosta; }
    bool AnimazioneRichiesta() const { return Animazione; }
    TotaliSquadra Totali(int lato) const;
    double PunteggioDaCanestri(int lato) const;
    QString TestoRisultato() const;  // "Home - Away 80-75"
    int LatoUtente() const { return SquadraScelta == 2 ? 12 : 0; }

    // ---- engine steps, public for tests and the live screen ----
    void GiocaAzione();
    void RegistraFallo();
    void GestisciRimbalzo(CodiceRimbalzo codice);
    void EseguiTiro(CodiceTiro codice);
    void SegnaMarcatore(int slot, int punti);
    void GestisciCambi();
    void CalcolaPunteggio();
    void AggiornaTabellino();
    void RegistraEvento(int periodo, int minuto, int lato, double idGiocatore, const QString& codice, QString& testo);
    void ScegliMvp();
    void ChiudiPartita();

    // ---- the match table and context ----
    // The match table: slots 1-24, 1-12 home and 13-24 away;
    // element 0 is never used.
    std::array<RigaGara, 25> TabellaGara;

    OpzioniGara Opzioni;
    ConseguenzePartita* Conseguenze = nullptr;
    // The live screen's refresh: run when the match closes, before the
    // closing steps, so that whatever they open shows over the final score.
    std::function<void()> AggiornaSchermo;

    int IdCasa = 0, IdOspiti = 0;
    int IdSquadraUtente = 0;
    QString SerieCorrente;
    bool PartitaLive = false;  // the user's match, with or without a window
    bool CronacaAttiva = false;
    QString NomeSquadraCasa, NomeSquadraOspiti, TitoloPartita;
    int SquadraScelta = 1;  // the side the user directs: 1 home, 2 away
    int TerminaleCasa = 0, TerminaleOspiti = 0;
    double TotaleCasa = 0, TotaleOspiti = 0;
    double ContaCasa = 0, ContaOspiti = 0;
    std::array<int, 13> Realizzatori{}, Rimbalzisti{}, Stoppatori{}, AssistMen{}, Difensori{};
    std::array<double, 11> LivelliSchemi{};
    bool UtenteInAttacco = false, UtenteInDifesa = false;
    int SquadraInAttacco = 0;
    int PeriodoCorrente = 1;
    int TempoCorrente = 1;
    int PassoAttesa = 10;
    int MinutoGara = 1;
    int LunghezzaPeriodo = 80;
    int SogliaPallaPersa = 45, SogliaFalloAttacco = 90, SogliaTiroDa2 = 640, SogliaTiroDa3 = 890;
    int DifesaZona = 0, DifesaTiroDa2 = 0, DifesaTiroDa3 = 0;
    bool TiroSegnato = false;
    int GiocatoreAzione = 0, GiocatoreRimbalzo = 0, GiocatoreDifesa = 0;
    bool CambioPossesso = false;
    double PuntiCasa = 0, PuntiOspiti = 0;
    int ContatoreRotazione = 1;
    bool PartitaInCorso = false;
    bool PartitaFinita = false;
    std::vector<RigaCronaca> CronacaGara;
    int ProgressivoCronaca = 0;
    QString TitoloAzione, CodiceAzione, TestoAzione;
    int IdGiocatoreAzione = 0;
    int ValutazioneMVP = 0, IdMVP = 0, SlotMVP = 0;

    // The latest basket of the user's match, for the scorer panel: the name is
    // the scorer's own, whoever takes his row before the panel is drawn.
    int MarcatoreSlot = 0, MarcatorePunti = 0;
    QString MarcatoreNome;

    // Quarter scores [side 0 home / 1 away][quarter 0-3] and each period's
    // points (halves, then every overtime).
    std::array<std::array<double, 4>, 2> Quarti{};
    std::array<std::vector<double>, 2> PuntiPeriodi;

    // Partial scores for the radio page (fields 3-6), and the last finished
    // period of the user's match.
    std::array<QString, 7> RisultatiRadio;
    int PeriodoRadio = 0;

    int PassiGiocati = 0;

private:
    void InizioPeriodo();
    void FinePeriodo();
    void ImpostaSoglie();
    int Scorciatoia(int idSpecialista, int lato, double limite, double& R);
    template <CodiceRimbalzo codice>
    void Scegli();  // GestisciRimbalzo for one code
    int Terminale(int lato) const { return lato == 0 ? TerminaleCasa : TerminaleOspiti; }
    bool UtenteAttacca() const;
    bool UtenteDifende() const;
    bool DirettoDalComputer(int slot) const;
    void QuintoFallo(int slot);
    void CatturaQuarto(bool fineQuarto);
    QString TestoPunteggio() const;
    void CaricaLato(const SquadraScheda& sq, int offset, bool morale, std::array<QString, 25>& nomi);

    // A side's rebound bounds by the heights of its five on the court, kept
    // while the same heights stand in the same places.
    struct LimitiRimbalzo {
        bool pronti = false;
        std::array<bool, 5> presenti{};
        std::array<double, 5> altezze{};
        double C5 = 0, C4 = 0, C3 = 0, C2 = 0;
        bool crescenti = false;  // 0 <= C5 <= C4 <= C3 <= C2 <= 880
    };
    const LimitiRimbalzo& LimitiDiRimbalzo(int lato);
    std::array<LimitiRimbalzo, 2> Limiti{};

    // Each side's points counted as they are scored (home, away): the score
    // of the closing minutes outside the user's match is read from them.
    std::array<int, 2> PuntiSegnati{};

    bool Supplementare = false;
    int TempoProssimo = 1;
    bool PeriodoDaIniziare = false;
    bool Sosta = false;
    bool Animazione = false;
    double PuntiFinePeriodoPrecedente[2] = {0, 0};
};

}  // namespace corvana
