#pragma once
// The squad screen: the players of the user's club (own view) or of the
// day's opponent in depth-chart order, a grid of eighteen rows with flags,
// specialities, morale, form, strength, profile and salary, the league or
// cup statistics, and the starting five on a half court. In the own view
// the user sets the standing tactics (saved by Continue), swaps two rows by
// clicking their names and lets the automatic line-up order the squad; in
// the opponent view the last meetings of the two clubs stand in the place
// of the tactics.
//
// Opened by name with the parameter "ModoRosa" (0 own view, other values
// the opponent). Opening it again while it stands hidden (the contracts
// screen or the player card in front of it) shows it again and reloads the
// grid with the roster as it now stands.
#include "squad/Rosa.h"
#include "squad/Tattica.h"

#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Rosa : public QWidget {
    Q_OBJECT
public:
    explicit Rosa(int modoRosa, QWidget* parent = nullptr);
    // Its heading: the user's squad's, or the opponent's view's; the title a
    // failure of that view is told under, before it is made too.
    static QString Intestazione(bool avversaria);

    enum Sezione { Disposizione = 0, Campionato = 1, Coppa = 2, Campo = 3 };

    void CaricaQuintetto();
    void CaricaGiocatori();
    // The roster changed (a player sold, released, placed anew): the grid
    // and the court read again.
    void RicaricaRosa();
    void CaricaStatistiche();
    void CaricaPrec();
    void VerificaOption(int quale);  // 1-4
    void MostraSezione(Sezione s);
    void ClicNome(int riga);
    void Ordina();                   // SSCommand1
    void Contratti();                // SSCommand11
    void Carriera(int riga);         // DettGio
    void Continua();                 // SSCommand10
    void ApriTendina();              // cmbImmag, lblCombo
    void ScegliTerminale(int voce);  // entry 0-5 of the role list

    const VistaRosa& vista() const { return vista_; }
    const Tattica& tattica() const { return tattica_; }
    const std::vector<GiocatoreRosa>& righe() const { return righe_; }
    int selezionata() const { return selezionata_; }
    Sezione sezione() const { return sezione_; }

    // One grid row.
    struct Riga {
        PulsanteImmagine* DettGio = nullptr;
        Immagine* Flag = nullptr;
        Immagine* Flag2 = nullptr;  // birth country
        Immagine* Nome = nullptr;
        Immagine* ImgInf = nullptr;
        Immagine* SpecialistaDue = nullptr;
        Immagine* Specialista = nullptr;
        Immagine* Morale = nullptr;
        QLabel* Forza = nullptr;
        QLabel* PercForma = nullptr;
        Immagine* BarraStato = nullptr;
        QLabel* Ruolo = nullptr;
        QLabel* Eta = nullptr;
        Immagine* ForzaImg = nullptr;
        std::array<QLabel*, 12> Info{};  // cm, kg, the eight skills, salary, years
        std::array<QLabel*, 13> Stat{};  // the statistics columns
    };
    std::array<Riga, RigheRosa> Righe;

    // One place on the court.
    struct Posto {
        Immagine* JerseyHome = nullptr;
        QLabel* Numero = nullptr;
        QLabel* NomeH = nullptr;
        Immagine* ForzaImgH = nullptr;
        Immagine* Flag = nullptr;
        Immagine* Flag2 = nullptr;
        Immagine* Specialista = nullptr;
        Immagine* Specialista2 = nullptr;
    };
    std::array<Posto, 5> Posti;

    QLabel* Titolo = nullptr;
    std::array<QLabel*, 3> Gruppi{};      // group headers
    std::array<QWidget*, 3> PanelInfo{};  // attribute columns of each group
    std::array<QWidget*, 3> PanelStat{};  // statistics columns of each group
    std::array<QWidget*, 3> TitoliInfo{};
    std::array<QWidget*, 3> TitoliStat{};
    QLabel* TitoloCampo = nullptr;    // the club over the court
    QLabel* TitoloSezione = nullptr;  // Label10(3)
    QWidget* pnlCampo = nullptr;
    Immagine* Image2 = nullptr;  // the court
    QLabel* lblCoach = nullptr;
    QLabel* Label7 = nullptr;         // starters' average
    QLabel* Label8 = nullptr;         // bench average
    QLabel* TitoloTattica = nullptr;  // Label10(4)
    QWidget* BoxTattica = nullptr;
    Immagine* ChkTrePunti = nullptr;
    std::array<Immagine*, 4> Option{};
    Immagine* cmbImmag = nullptr;
    QLabel* lblCombo = nullptr;
    QWidget* pnlPrec = nullptr;
    std::array<QLabel*, 2> Dat{}, Comp{}, Part{};
    std::array<PulsanteImmagine*, 4> Sezioni{};  // ribDisp, ribStat, RibCoppe, ribCampo
    PulsanteImmagine* SSCommand1 = nullptr;
    PulsanteImmagine* SSCommand11 = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;
    QLabel* Verdino = nullptr;

Q_SIGNALS:
    // Another screen changed the roster: the grid reloads.
    void txtRosa();
    // The go-to role changed: its label follows.
    void lblCambia();

private:
    void creaRiga(int r);
    void creaCampo();
    void creaTattica();
    void inchiostroNumeri();
    void mostraRiga(int r);
    void mostraSelezione();
    void mostraTattica();
    bool azione(const std::function<void()>& f);

    VistaRosa vista_;
    Tattica tattica_;
    std::vector<GiocatoreRosa> righe_;
    int selezionata_ = -1;
    Sezione sezione_ = Campo;
};

}  // namespace corvana
