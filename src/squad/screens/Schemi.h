#pragma once
// The weekly scheme programme: the eleven schemes with their levels, six
// training days to give them, and the way to the monthly training camp
// while it is still to be done. Continue saves the programme; the monthly
// update trains the schemes by it.
#include <QWidget>
#include <array>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Schemi : public QWidget {
    Q_OBJECT
public:
    explicit Schemi(QWidget* parent = nullptr);

    void CaricaSettimana();
    void AggiungiSchema(int schema);  // Localit
    void Elimina(int indice);         // the last day's remove button
    void Allenamenti();               // cmdAllenamenti
    void Continua();                  // SSCommand10
    const std::vector<int>& giorni() const { return giorni_; }

    std::array<QLabel*, 11> Nome{};
    std::array<PulsanteImmagine*, 11> Localit{};
    std::array<Immagine*, 11> Effic{};
    std::array<QLabel*, 6> Allen{};  // days 1-6
    std::array<PulsanteImmagine*, 6> EliminaGiorno{};
    PulsanteImmagine* cmdAllenamenti = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

private:
    void mostraGiorni();
    void tornaDalRitiro();
    std::vector<int> giorni_;
};

// The training camp: five centres with price, efficiency and fatigue; one
// ticked centre and Continue send the healthy players there.
class Allenamenti : public QWidget {
    Q_OBJECT
public:
    explicit Allenamenti(QWidget* parent = nullptr);

    void Scegli(int centro);  // chkScelto
    void Continua();          // SSCommand10

    std::array<QLabel*, 5> NomeCentro{};
    std::array<Immagine*, 5> chkScelto{};
    std::array<QLabel*, 5> Costo{};
    std::array<Immagine*, 5> ForzaImg{};
    std::array<Immagine*, 5> BarraStato{};
    PulsanteImmagine* SSCommand10 = nullptr;

Q_SIGNALS:
    void chiuso();
};

}  // namespace corvana
