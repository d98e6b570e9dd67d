#pragma once
// The live match screen: the user's own match with scoreboard and clock,
// quarter boxes, both box scores, seven commentary lines (paged back by two
// arrows, and by the mouse wheel a page a notch), the scorer panel,
// the tactic switches and defence options, manual substitutions, the go-to
// scorer mark and the player detail panel. It drives the engine's stepper:
// in TV mode a timer plays one possession a tick, in step mode Continue plays
// one stretch. Everything shown is read from the engine after each step; a
// click never runs inside a step.
#include "platform/base/CasualeVista.h"
#include "platform/ui/Bordo.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QTableWidget;
class QTimer;
class QFrame;
class QProgressBar;

namespace corvana {

class Immagine;
class Partita;
struct SceltaAnimazione;

class Gara : public ConBordo<QDialog> {
    Q_OBJECT
public:
    explicit Gara(Partita& p, QWidget* parent = nullptr);
    ~Gara() override;
    Partita& partita() const { return p_; }

    // What the controls run.
    void Continua();             // Continue, and the TV clock's tick when it hands over
    void Tick();                 // one tick of the TV clock
    void Pausa();                // pause and resume of the TV clock (also Ctrl+Enter)
    void PassaAlLive();          // from TV mode to step mode for the closing minutes
    void CliccaNome(int slot);   // selection for a manual substitution
    void ApriScheda(int slot);   // right click on a name: the player card
    void SFive(int slot);        // the go-to scorer mark
    void VerificaOption(int n);  // defence option 1-4
    void CliccaSwitch(Immagine* c);
    void CliccaDidascalia(int i);  // a caption of the switches acts as its switch
    void Movimento(int slot);      // pointer over a name: the detail panel
    void Spegni();
    void Su();
    void Giu();
    // The wheel: `pagine` pages of the commentary on, toward its oldest line
    // (back for a negative count), as many presses of the arrows, down to the
    // page that holds the oldest line.
    void ScorriCronaca(int pagine);
    void Valorizza_MVP();

    bool modoTV() const;
    bool orologioInCorso() const;
    bool terminata() const;
    bool occupato() const { return occupato_; }  // a stretch (or its replay) is under way
    int selezione(int i) const { return i == 0 ? CntUno : CntDue; }
    int terminale() const { return leader_; }  // marked on-court position 1-5 of the user's side

    // Replays of the closing minutes; the default shows the action screen.
    static void impostaRiproduzione(std::function<void(const Partita&, const SceltaAnimazione&)> f);

    QTimer* Timer1 = nullptr;
    QTimer* TimerDett = nullptr;
    QLabel* Label3 = nullptr;   // home name
    QLabel* Label4 = nullptr;   // away name
    QLabel* Label7 = nullptr;   // home score
    QLabel* Label8 = nullptr;   // away score
    QLabel* Label12 = nullptr;  // attendance
    QLabel* Label18 = nullptr;  // gate takings
    // the clock, "10:00"
    QLabel* lblTempo = nullptr;
    Immagine* TimeQrt = nullptr;
    std::array<QLabel*, 5> Casa{}, Fuori{};  // quarters 1-4 and the overtimes
    std::array<QTableWidget*, 2> Tabellino{};
    std::array<QLabel*, 7> CronacaTempo{}, Cronaca{}, CronacaPt{};
    std::array<Immagine*, 7> CronacaIco{};
    Immagine* Up = nullptr;
    Immagine* Down = nullptr;
    QFrame* Realizzato = nullptr;
    Immagine* JerseyLato = nullptr;
    QLabel* Nominativo = nullptr;
    QLabel* Punti = nullptr;
    QFrame* PiccDett = nullptr;  // the player detail panel
    QLabel* lblNome = nullptr;
    std::array<Immagine*, 2> FlagDett{};  // nationality, country of birth
    QLabel* Ruolo = nullptr;
    QLabel* Eta = nullptr;
    QLabel* Altezza = nullptr;
    QLabel* Peso = nullptr;
    QLabel* Forza = nullptr;
    Immagine* ForzaImg = nullptr;
    std::array<Immagine*, 2> Specialista{};
    Immagine* ChkTrePunti = nullptr;
    Immagine* chkControPiede = nullptr;
    Immagine* chkIsolamento = nullptr;
    Immagine* chkPickRoll = nullptr;
    Immagine* chkPressing = nullptr;
    Immagine* chkSistematico = nullptr;
    std::array<Immagine*, 4> Option{};
    std::array<Immagine*, 8> Label15{};
    Immagine* chkLive = nullptr;
    Immagine* chkAction = nullptr;
    QLabel* lblLive = nullptr;
    QLabel* lblAction = nullptr;
    Immagine* cmdStop = nullptr;
    Immagine* SSCommand10 = nullptr;
    Immagine* cmdCambiaLive = nullptr;
    Immagine* cmdRadio = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void reject() override;  // Escape does not leave a match under way
    bool filtra(QObject* o, QEvent* e) override;

private:
    void costruisci();
    void aggiorna();
    void aggiornaTabellino(int lato);
    void aggiornaCronaca();
    void aggiornaSwitch();
    void fineGara();
    void avanzaTratto();
    void fineTratto();
    void fermaOrologio();
    void avviaOrologio();
    bool controlloInCampo();
    void mostraDettaglio();
    void scambia(int a, int b);
    QString nomeGiocatore(double id) const;
    int slotDaCella(int lato, int riga) const { return lato * 12 + riga + 1; }

    Partita& p_;
    // Between the engine's steps the match only shows and waits for the player.
    SoloVista vista_{"la partita in diretta, tra un tratto e l'altro"};
    bool occupato_ = false;  // a step or a message is under way
    bool pausaAutomatica_ = false;
    bool fine_ = false;
    int CntUno = 0, CntDue = 0;
    int leader_ = 1;
    int rigaDettaglio_ = 0;
    int offsetCronaca_ = 0;
    std::array<QString, 2> maglie_;
};

// Wires the day driver's live-match hook to this screen (modal, through
// EseguiModale). The match's closing writes run from its clock or its
// Continue: one refused closes the window and fails the day that plays the
// match, which is rolled back and told (platform/ui/Modale.h).
void CollegaGaraLive();

}  // namespace corvana
