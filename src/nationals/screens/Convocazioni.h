#pragma once
// The call-up screen of the national team the user coaches: the nation's
// available players of one role at a time, strongest first (twenty at
// most), and the twelve call-up slots. Adding and removing players reloads
// the list; Continue shows once the twelve slots are filled, moves the
// twelve into the national team and opens the draw.
#include <QWidget>
#include <array>

#include "nationals/Convocazioni.h"
#include "platform/ui/Bordo.h"

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Convocazioni : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Convocazioni(QWidget* parent = nullptr);

    static constexpr int Righe = 20;
    // The drop-down's choice (0 "Playmaker" … 4 "Centro", 5 the empty item), -1 none.
    void ScegliRuolo(int ruolo);
    void ApriTendina();
    void CaricaDisponibili();  // the load button
    void Aggiungi(int riga);
    void Elimina(int slot);
    void Continua();
    int ContaConvocati() const;
    int ruolo() const { return ruolo_; }

    struct Riga {
        PulsanteImmagine* Agg = nullptr;
        QLabel *Nome = nullptr, *Forma = nullptr, *Ruolo = nullptr, *Forza = nullptr;
        Immagine *Specialista = nullptr, *SpecialistaDue = nullptr, *ForzaImg = nullptr;
    };
    struct Slot {
        PulsanteImmagine* Eli = nullptr;
        QLabel *NomeCo = nullptr, *RuoloCo = nullptr;
        Immagine *SpecialistaCo = nullptr, *SpecialistaDueCo = nullptr, *ForzaImgCo = nullptr;
    };
    std::array<Riga, Righe> righe;
    std::array<Slot, kConvocati> slot;
    QLabel* lblCombo = nullptr;
    Immagine* cmbImmag = nullptr;
    PulsanteImmagine* cmdEstrai = nullptr;
    std::array<QLabel*, 2> Label15{};
    PulsanteImmagine* SSCommand10 = nullptr;
    Immagine* Verdino = nullptr;

protected:
    bool filtra(QObject* o, QEvent* e) override;

private:
    void PulisciDisponibili();
    void mostraConteggio();
    std::vector<int> esclusi() const;
    int ruolo_ = -1;
    std::array<Disponibile, Righe> mostrati_{};
    std::array<Convocato, kConvocati> convocati_{};
    bool chiuso_ = false;
};

}  // namespace corvana
