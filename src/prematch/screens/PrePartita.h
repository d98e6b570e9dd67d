#pragma once
// The screen before the user's match: both clubs with their available and
// unavailable players, the head-to-head count, the comparison of the season,
// the referees, and the options of the live match (display mode, interval or
// TV speed, live-action replays, automatic substitutions, the radio page).
// With `multa`, the opening books the fine the player accepted at the
// advance for a twelve over the nationality limits. Continue stores the
// options and plays the day; Back returns to the desk, and the next advance
// asks for the fine again (a Back that cannot be written is told under the
// screen's title, its heading TitoloVerde, and the screen stays).
#include "platform/ui/Bordo.h"
#include "prematch/InfoPrePartita.h"
#include "prematch/PreferenzeGara.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;

class PrePartita : public ConBordo<QWidget> {
    Q_OBJECT
public:
    PrePartita(int idCasa, int idOspiti, const QString& serie, QWidget* parent = nullptr, bool multa = false);

    void Continua();    // SSCommand10
    void Indietro();    // SSCommand1
    void CambiaModo();  // cmdScore
    void CambiaAzioni();
    void CambiaSoloQui();
    void CambiaRadio();
    void Meno();  // Image3
    void Piu();   // Image6
    SceltePrePartita scelte() const;

    // The panels: [0] home, [1] away.
    struct Pannello {
        Immagine* Bandiera = nullptr;  // the club's country, before its name
        QLabel* Nome = nullptr;
        QLabel* Coach = nullptr;
        QLabel* Serie = nullptr;
        Immagine* Forza = nullptr;
        Immagine* Campo = nullptr;           // the court drawing the starters stand on
        std::vector<Immagine*> Maglie;       // court spots 0-4, Tag = player id
        std::vector<Immagine*> Foto;         // the starters' photos beside their jerseys, Tag = player id
        std::vector<QLabel*> Disponibili;    // 12 rows
        std::vector<QLabel*> Indisponibili;  // 5 rows
        std::vector<Immagine*> Infortuni;    // 5 injury icons
    };
    std::array<Pannello, 2> Pannelli;
    QLabel* Precedenti = nullptr;
    std::array<QLabel*, 3> Arbitro{};
    std::array<QLabel*, 6> ConfrontoCasa{}, ConfrontoOspiti{};  // record, 2, 3, free throws, rebounds, assists
    QLabel* TitoloVerde = nullptr;
    QLabel* Luogo = nullptr;   // the arena and its seats, or the round
    QLabel* DatP = nullptr;    // the date
    QLabel* Label2 = nullptr;  // "Tv" / "Step"
    QLabel* lblMinuti = nullptr;
    QLabel* lblDuePunti = nullptr;  // between minutes and seconds
    QLabel* lblSecondi = nullptr;
    QLabel* lblVelocita = nullptr;
    Immagine* cmdScore = nullptr;
    Immagine* CmdAzioni = nullptr;
    Immagine* SoloQui = nullptr;
    Immagine* cmdRadio = nullptr;
    Immagine* Image11 = nullptr;
    Immagine* SSCommand10 = nullptr;
    Immagine* SSCommand1 = nullptr;
    const DatiPrePartita& dati() const { return dati_; }

protected:
    bool filtra(QObject* o, QEvent* e) override;

private:
    QWidget* pannello(int lato, const PannelloSquadra& s);
    Immagine* campo(QWidget* padre, int lato, const PannelloSquadra& s);
    QWidget* panchina(QWidget* padre, int lato, const PannelloSquadra& s);
    void mostraModo();
    void Carica_Tempo();
    void schedaGiocatore(Immagine* controllo);
    // The music again, the crowd stopped, the desk rebuilt. After a day that
    // failed, whose runner told the player why, a desk that cannot be read is
    // not told again.
    static void TornaAlDesk(bool dopoErrore = false);

    int idCasa_, idOspiti_;
    QString serie_;
    DatiPrePartita dati_;
    bool modoTV_ = false;
    bool azioniLive_ = true;
    int indiceDurata_ = 5;
    int indiceVelocita_ = 3;
    bool radioDisponibile_ = false;
    bool avviata_ = false;
};

}  // namespace corvana
