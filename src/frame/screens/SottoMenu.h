#pragma once
// The four sliding submenus of the side bar (and the national-mode menus
// that replace the first two during a tournament): a strip of picture
// buttons that slides open to the right of the side bar; each button opens
// a screen over the desk, the close image slides the strip shut.
#include "platform/ui/Bordo.h"

#include <QTimer>
#include <QWidget>
#include <vector>

namespace corvana {

class Immagine;

class SottoMenu : public ConBordo<QWidget> {
    Q_OBJECT
public:
    struct Voce {
        int indice, left, top;
        const char* tooltip;
        const char* premuta;  // pressed picture
        const char* schermo;
        const char* parametro;  // set before showing ("ModoRosa=0", "TabPlayoffDaMenu=1") or nullptr
        const char* tag = nullptr;
    };
    // A menu of its own (the national-mode menus): its name, height, widths
    // from and to (twips), timer interval, the close mark's left edge and
    // its buttons; `avversario`: button 1 shows the next opponent, off
    // without a match today.
    struct Definizione {
        QString nome;
        int altezza, iniziale, stop, intervallo, chiusuraLeft;
        std::vector<Voce> voci;
        bool avversario = false;
    };
    // `tipo` 0 competitions, 1 squad, 2 club, 3 desk.
    SottoMenu(int tipo, QWidget* desk);
    SottoMenu(const Definizione& d, QWidget* desk);
    int larghezzaTwips() const { return larghezza_; }
    int tipo() const { return tipo_; }
    Immagine* pulsante(int indice) const;  // Puls(i)
    Immagine* chiusura() const { return Image11; }
    QTimer* Timer1;
    QTimer* Timer2;

    static const std::vector<Voce>& voci(int tipo);
    static Definizione definizione(int tipo);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void apri();
    void chiudi();
    void clic(const Voce& v, Immagine* b);
    void imposta(int twips);
    int tipo_;
    int larghezza_;
    int stop_;
    int altezza_;
    Immagine* Image11;
    std::vector<std::pair<int, Immagine*>> pulsanti_;
};

}  // namespace corvana
