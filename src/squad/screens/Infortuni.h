#pragma once
// The infirmary: every injured player of the user's team with the injury,
// its nominal length, how far the recovery has come and the return date; a
// player without a running therapy offers the paid recovery plan, asked in
// `MsgTerapia`. The list scrolls when there are more rows than fit.
#include "squad/Infortuni.h"

#include <QDialog>
#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Infortuni : public QWidget {
    Q_OBJECT
public:
    explicit Infortuni(QWidget* parent = nullptr);

    void Carica();
    void Terapia(int riga);  // ImgInf
    void Continua();         // SSCommand10
    const std::vector<Infortunato>& infortunati() const { return infortunati_; }

    struct Riga {
        Immagine* Flag = nullptr;
        Immagine* Flag2 = nullptr;
        QLabel* Nome = nullptr;
        QLabel* Tipo = nullptr;
        QLabel* Sfondo = nullptr;
        Immagine* Perc = nullptr;
        QLabel* DataI = nullptr;
        PulsanteImmagine* ImgInf = nullptr;
    };
    std::vector<Riga> Righe;
    QScrollArea* Elenco = nullptr;
    PulsanteImmagine* SSCommand10 = nullptr;

private:
    QWidget* righe_ = nullptr;
    std::vector<Infortunato> infortunati_;
};

// The small confirm dialog of the therapy: a question, Yes and No.
class MsgTerapia : public QDialog {
    Q_OBJECT
public:
    explicit MsgTerapia(const QString& domanda, QWidget* parent = nullptr);
    bool EsitoDialogo = false;
    QLabel* Titolo = nullptr;
    QLabel* msg = nullptr;
    PulsanteImmagine* Command1 = nullptr;  // yes
    PulsanteImmagine* Command2 = nullptr;  // no
};

}  // namespace corvana
