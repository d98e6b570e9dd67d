#pragma once
// The preferences screen: general options and the competitions whose
// results and standings are shown after a day. Continue saves them.
#include "platform/ui/Bordo.h"

#include <QHash>
#include <QWidget>

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Preferenze : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Preferenze(QWidget* parent);
    // The check boxes from the BATCH rows (unticked for every row).
    void Carica();
    // The BATCH rows from the check boxes.
    void Salva();
    void continua();
    Immagine* casella(const QString& codice) const { return caselle_.value(codice); }
    PulsanteImmagine* SSCommand1;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QHash<QString, Immagine*> caselle_;
};

}  // namespace corvana
