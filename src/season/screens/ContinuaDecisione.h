#pragma once
// The Continue of a season-end screen where the person decides: the screen
// steps aside while its decision and the season end's next steps run (they
// may open message boxes and the next screens); it closes when the decision
// is written, and comes back as it was when nothing could be written.
#include "season/FineStagione.h"

#include <QString>
#include <functional>

class QWidget;

namespace corvana {

class PulsanteImmagine;

// `chiuso` guards a second click while the decision runs; a failure is told
// under `titolo`, the screen's.
void ContinuaDecisione(QWidget* schermo, PulsanteImmagine* continua, bool& chiuso, PassoFineStagione passo, const QString& titolo,
                       const std::function<void()>& decisione);

}  // namespace corvana
