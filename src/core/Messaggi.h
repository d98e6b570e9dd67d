#pragma once
// The game's message box service: every notice, refusal and yes/no question
// goes through MostraMessaggio. Kinds ("Merc", "MercSiNo", "Info", …) pick the
// picture; a kind containing "SiNo" asks yes or no and leaves "SI" or "NO" in
// ctx().RispostaMsg, cleared before the question is put: callers act only on
// an explicit "SI". An OK box leaves RispostaMsg as it was.
#include <QString>
#include <exception>

namespace corvana {

class ErroreDb;

void MostraMessaggio(const QString& testo, const QString& tipo, const QString& titolo);

// An error that stopped an action, shown to the player ("att"): `testo` with
// "%1" replaced by the error as a player reads it (a database error in the
// game's words, never the engine's English nor a statement). The text shown
// and the error's whole detail go to the log (corvana.database), which the
// simulator prints on stderr (the detail of a disk's fault as the front end
// wants it, porte().dettaglioDelDisco).
void MostraErrore(const QString& testo, const std::exception& e, const QString& titolo);
// `testo` (an error as the player reads it) and, on a line of its own, the
// engine's words and statement of a database error that came from the
// engine: for a fault of the disk only when `delDisco` asks for them.
QString ConDettaglioDelMotore(const QString& testo, const std::exception& e, bool delDisco);

// A failure, as every end of one tells it: a button's runner (EseguiAzione),
// a screen's making (RegistroSchermi::crea), a handler's edge (AlBordo,
// through the application object). The player reads that nothing was
// changed, and why (TestoNullaModificato); the reason alone when part of
// the work was written before it failed (`scrittaInParte`). The reason is a
// database error in the game's words (a full disk told as a full disk), any
// other error as the game's own fault (ErroreDelGioco).
void MostraFallimento(const std::exception& e, const QString& titolo, bool scrittaInParte = false);
// The words of a failure that changed nothing, with "%1" where the reason goes.
QString TestoNullaModificato();
// A read that only fills what the player looks at (a screen, the desk, its
// top bar, the careers list) failed: he reads what could not be read
// (`cosa`, as "la classifica"), that reading it changed nothing (not that
// nothing was changed: the click before it may have been written), and
// why, the reason as MostraFallimento gives it (a full disk told as a full
// disk, any other error as the game's own fault).
void MostraLetturaFallita(const QString& cosa, const std::exception& e, const QString& titolo);
// Its words for `cosa`, with "%1" where the reason goes.
QString TestoLetturaFallita(const QString& cosa);
// An error that is no database error, as the player reads it: the game's own
// fault, its words kept for whoever reports it.
ErroreDb ErroreDelGioco(const char* cosa);

// The title a stopped season end is told under: its own, whatever click
// ran the step that stopped.
inline constexpr const char* kTitoloFineStagione = "Fine stagione";

// The season end stopped by a step that could not be written (the steps
// before it stay done, the step itself rolled back): why, in the player's
// words, and how it is taken up again once the cause is gone (the front
// end's way, porte().ripresaFineStagione).
void MostraFineStagioneFermata(const std::exception& e);
// What it tells, with "%1" where the error goes.
QString TestoFineStagioneFermata();

// Picture of a message kind, relative to the installation folder
// ("GRAPHICS\MSGBOX\money.gif"); compared exactly, with letter case.
QString ImmagineMessaggio(const QString& tipo);
// True when the kind asks yes or no (it contains "SiNo", case-sensitive).
bool MessaggioSiNo(const QString& tipo);

}  // namespace corvana
