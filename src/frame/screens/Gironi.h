#pragma once
// Small modal pop-ups that other screens place next to the control that
// opened them: the group pickers ("ab" for the two B1 groups, "ABCD" for B2,
// "ABCDEFGH" for C1) and the drop-down list `Tendina` of the squad and
// call-up screens.
#include "platform/ui/Bordo.h"

#include <QDialog>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QLabel;

namespace corvana {

class Immagine;

class Gironi : public ConBordo<QDialog> {
    Q_OBJECT
public:
    // `nome`: "ab", "ABCD" or "ABCDEFGH".
    Gironi(const QString& nome, QWidget* parent = nullptr);
    std::optional<QString> scelta() const { return scelta_; }
    Immagine* Giron(int i) const { return pulsanti_.at(static_cast<size_t>(i)); }
    int evidenziato() const { return evidenziato_; }
    void sopra(int i);  // the mouse over button i

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString immagine(int i, bool over) const;
    QString nome_;
    std::vector<QString> lettere_;
    std::vector<Immagine*> pulsanti_;
    int evidenziato_ = 99;
    std::optional<QString> scelta_;
};

// Shows a group picker at `posizione` (desk coordinates of `parent`) and
// returns the chosen letter; closing it without a choice returns nothing and
// leaves `GironeScelto()` as it was.
std::optional<QString> ScegliGirone(const QString& nome, QPoint posizione, QWidget* parent);
// The letter chosen last in any picker ("" before the first choice).
QString GironeScelto();

class Tendina : public ConBordo<QDialog> {
    Q_OBJECT
public:
    // `seleziona(k)` applies entry k (0-5) of the caller's list while the
    // mouse moves over row k; a click closes the list.
    Tendina(std::function<void(int)> seleziona, QWidget* parent = nullptr);
    std::array<QLabel*, 6> lblCombo;
    void sopra(int k);

protected:
    bool filtra(QObject* o, QEvent* e) override;

private:
    std::function<void(int)> seleziona_;
};

}  // namespace corvana
