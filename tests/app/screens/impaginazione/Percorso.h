#pragma once
// The layout walk: the player's career loaded from the load screen and
// played by clicks (test::Giocatore) through the season's end, the summer
// and the next season's first matches, each screen of the table (Schermi.h)
// looked at in every view its buttons open, on a career at its widest
// (Carriera.h). What it finds wrong goes to `difetti`, view by view; what
// it looked at to `visti`, which its floors read (Soglie.h).
#include "app/screens/impaginazione/Schermi.h"
#include "app/screens/impaginazione/Soglie.h"
#include "engine/screens/Gara.h"
#include "frame/RiepilogoGara.h"
#include "support/Giocatore.h"
#include "support/Impaginazione.h"

#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace corvana::impaginazione {

// The walk of the layout test, with what it found and saw.
class Percorso {
public:
    std::map<QString, QStringList> difetti;
    Visti visti;  // the table cells and headers, widest figures and full strength bars looked at, in every view
    void cammina();

private:
    void guarda(const SchermoDaLeggere& r, QWidget* s, const QString& vista = {});
    bool modale(QWidget* m);
    bool scegli(QWidget* m);
    QPointer<QWidget> apri(const SchermoDaLeggere& r);
    void chiudi(QPointer<QWidget> s, const std::vector<QPointer<QWidget>>& prima);
    void viste(const SchermoDaLeggere& r, QWidget* s, bool afresco);
    void perNome(Quando quando);
    void scrivania();

    std::unique_ptr<test::Giocatore> g_;
    QWidget* desk_ = nullptr;
    const SchermoDaLeggere* attesa_ = nullptr;  // the opened row waiting for its modal window
    QPointer<QWidget> ultimaModale_;            // the modal window seen last
    QPointer<Gara> gara_;
    test::Posizioni inizioGara_;
    // the summary of the user's match as the live match was looked at, its figures at their widest
    std::optional<RiepilogoGara> riepilogoLargo_;
    // The choice to make in the next group picker or drop-down list, and
    // what came of it: the picker opened, the choice made (its text), or
    // the picker had no such choice.
    std::optional<int> scelta_;
    bool sceltaAperta_ = false, sceltaOltre_ = false;
    QString sceltaFatta_;
};

}  // namespace corvana::impaginazione
