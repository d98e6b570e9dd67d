#pragma once
// The game's message box service: every notice, refusal and yes/no question
// goes through MostraMessaggio. Kinds ("Merc", "MercSiNo", "Info", …) pick the
// picture; a kind containing "SiNo" asks yes or no and leaves "SI" or "NO" in
// ctx().RispostaMsg, cleared before the question is put: callers act only on
// an explicit "SI". An OK box leaves RispostaMsg as it was.
#include <QString>

namespace corvana {

void MostraMessaggio(const QString& testo, const QString& tipo, const QString& titolo);

// Picture of a message kind, relative to the installation folder
// ("GRAPHICS\MSGBOX\money.gif"); compared exactly, with letter case.
QString ImmagineMessaggio(const QString& tipo);
// True when the kind asks yes or no (it contains "SiNo", case-sensitive).
bool MessaggioSiNo(const QString& tipo);

}  // namespace corvana
