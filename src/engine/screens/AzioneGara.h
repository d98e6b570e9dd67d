#pragma once
// The action replay of the closing minutes: the choice of the description(s)
// for a possession's event code, and the small modal screen that plays them
// and then shows the player and the outcome. The screen closes itself after
// the outcome, and after a time-out whatever the player does.
#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

namespace corvana {

class Animazione;
class Immagine;
class Partita;

// What one possession replays.
struct SceltaAnimazione {
    bool valida = false;
    QString primo, secondo;  // description names, without folder and suffix
    int puntiPrimo = 0, puntiSecondo = 0;
    QString testo;  // outcome text; two texts joined by "_" for a pair of free throws
    int lato = 0;   // side of the action: 0 home, 12 away
};
// Draws the description(s) of `codice` (one draw from the game's generator
// per description); an unknown or empty code gives no replay and no draw.
SceltaAnimazione ScegliAnimazione(const QString& codice, const QString& testoAzione, int squadraInAttacco, bool cambioPossesso);

class AzioneGara : public QDialog {
    Q_OBJECT
public:
    AzioneGara(const Partita& p, const SceltaAnimazione& s, QWidget* parent = nullptr);
    // Milliseconds: start delay, outcome display and the overall time-out.
    static void impostaTempi(int inizio, int esito, int limite);
    QLabel* PtCasa = nullptr;
    QLabel* PtOspiti = nullptr;
    QLabel* Cron = nullptr;
    Animazione* Fls = nullptr;

private:
    void inizia();
    void fineFilmato();
    void fineEsito();
    const Partita& p_;
    SceltaAnimazione s_;
    bool secondo_ = false;
    QLabel* nome_ = nullptr;
    Immagine* flag_ = nullptr;
    Immagine* foto_ = nullptr;
    QTimer* timerFine_ = nullptr;
};

}  // namespace corvana
