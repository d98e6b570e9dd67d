#pragma once
// A season of the real base played by the simulator to its last final (a C1
// user, a fixed seed), with its end not yet begun: made once beside the
// built game and reused while the simulator is the same build and the base
// the same data (the base is made anew from data/ without relinking the
// simulator). Tests copy it and load it as the game loads a career.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace corvana::test {

// The folder holding DATA/BASE.vrn and DATA/CORVANA.sav of the played season
// of `seme` (made on the first call; other test processes wait for it).
// Empty, with the reason in `errore`, when the simulator failed. With
// `squadra`, the user manages that club of the base (free choice) in place
// of the simulator's own C1 club. With `giorni`, the season stops after that
// many days instead of at its last final.
QString StagioneGiocata(int seme, QString* errore = nullptr, int squadra = 0, int giorni = 0);
// The same season played on the base of the installation folder
// `installazione` (with its trailing "/") by the built simulator, kept in
// the folder "prove" beside that installation.
QString StagioneGiocataSu(const QString& installazione, int seme, QString* errore = nullptr, int squadra = 0, int giorni = 0);

// Copies that season's DATA folder into `cartella` (an installation folder).
bool CopiaStagioneGiocata(int seme, const QString& cartella, int squadra = 0, int giorni = 0);
// The DATA folder of the installation `da` into the installation `a`: the
// base and the save, and the save's log when there is one (a log `a` had
// goes first). False when the base or the save could not be copied.
bool CopiaDatiInstallazione(const QString& da, const QString& a);

// Copies the played season into the installation folder `cartella` and
// starts the game on it as the simulator plays (hooks wired, the careful
// user's policy, the seed): the career is not loaded yet. Returns its slot,
// 0 when the season could not be made or copied. With `squadra` and
// `giorni`, the season of StagioneGiocata(seme, …, squadra, giorni).
int AvviaStagioneGiocata(int seme, const QString& cartella, int squadra = 0, int giorni = 0);
// The same start on the career already in the game's folder.
int AvviaComeIlSimulatore(int seme);
void ChiudiStagioneGiocata();

// What a test works out from the played season of `seme` (with `squadra`)
// and would work out alike every time with this build of its program (a
// run of the game without a fault, to compare runs with one against):
// worked out once by `calcola`, by the first test process that asks, and
// kept in the file `nome` beside the season, which the other processes
// read; a new build of the test program, of the simulator or of the base
// works it out anew. A result `calcola` leaves not `valido` (a run that went
// wrong) is returned, not kept. `intanto`, the asker's own work, runs once:
// at once while another process is working the result out, so as not to
// wait idle, else after. Empty, with the reason in `errore`, when the season
// could not be made.
QByteArray CalcolatoUnaVolta(int seme, int squadra, const QString& nome, const std::function<QByteArray(bool& valido)>& calcola,
                             const std::function<void()>& intanto = {}, QString* errore = nullptr);
// The same, kept beside the played season in the folder `stagione` (as
// StagioneGiocata or StagioneGiocataSu give it; empty when it could not be
// made).
QByteArray CalcolatoUnaVoltaSu(const QString& stagione, const QString& nome, const std::function<QByteArray(bool& valido)>& calcola,
                               const std::function<void()>& intanto = {}, QString* errore = nullptr);

// Runs the built simulator with `argomenti`; its exit code (-1 when it did
// not finish normally), its output in `uscita`.
int Simula(const QStringList& argomenti, QString* uscita = nullptr);

}  // namespace corvana::test
