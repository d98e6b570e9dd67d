#pragma once
// The filter dialogs of the market: one picture check box per band (age,
// salary, strength: the ticked bands must be neighbours) or per class (role,
// nationality: any choice). Each opens with nothing ticked and hands back
// what was ticked; it closes only through its confirm picture.
#include "market/FiltriMercato.h"

#include <QDialog>
#include <optional>
#include <vector>

namespace corvana {

class Immagine;
class PulsanteImmagine;

class DettFiltro : public QDialog {
    Q_OBJECT
public:
    DettFiltro(FamigliaFasce f, QWidget* parent);
    DettFiltro(FamigliaClassi f, QWidget* parent);

    std::vector<bool> spuntate() const;
    QString didascalia() const;  // the search panel's caption of the choice

    std::vector<Immagine*> chk;
    PulsanteImmagine* Image1;

protected:
    void reject() override {}

private:
    void costruisci(const QString& nome, const QStringList& righe);
    void conferma();
    std::optional<FamigliaFasce> fasce_;
    FamigliaClassi classi_ = FamigliaClassi::Ruolo;
};

}  // namespace corvana
