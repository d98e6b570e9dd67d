#pragma once
// The main frame of the whole game: maximised, with its background picture;
// every screen opens inside its desk. While a career is on, the desk shows
// its four panels (top bar, side bar, bottom bar, standings), rebuilt from
// the career's tables after every action.
#include "frame/screens/Pannelli.h"
#include "platform/ui/Bordo.h"

#include <QMainWindow>
#include <QPointer>

namespace corvana {

// The desk's own title, the game's name: over what its bars' buttons and its
// rebuild tell the player.
inline const QString kTitoloScrivania = QStringLiteral("Corvana");

class MDIMain : public ConBordo<QMainWindow> {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;
    // The frame's load: start-up of the databases, then the main menu. On a
    // database error shows it and returns false (the game then ends).
    bool carica();
    QWidget* desk() const { return desk_; }

    // The frame in use (nullptr when there is none).
    static MDIMain* corrente();

    // The rebuild: reads the game's present and refills the panels; while
    // continue-until runs, starts the next day instead (from the event loop,
    // so the window stays responsive). A rebuild never starts another one. A
    // desk that cannot be read is told and shows again the bars it showed.
    void AggiornaPannelli();
    // The rebuild after a click whose failure the player has just been told
    // (a day that failed on its way or after it was played): a desk that
    // cannot be read now either is not told a second time, and shows again
    // the bars it showed before the click.
    void AggiornaPannelliDopoErrore();
    // A click on the top bar: the rebuild, after taking up a season end an
    // error stopped; then the friendlies planner or the summer's tournament,
    // waiting with no screen of theirs on the desk, back in front.
    void AttivaAlto();
    // "SI" when the user's club plays today, "NO" otherwise (last rebuild).
    QString tag() const { return tag_; }

    // The game's present changed (logic's one notice: a booking, a change of
    // club, a step of the season's end committed or stopped). With nothing
    // being written the top bar is read again at once, so that a window the
    // change opens next never stands over a bar ahead of it (a stop's line
    // comes once the stop is told). While a write is under way (a day being
    // played, its live match or a question up) only the money is read, once
    // the event loop is back and once for however many bookings came: the
    // rest would show the day half played, and the day reads the whole bar
    // once it is committed, a click's runner once its action is over
    // (PresenteConfermato).
    void PresenteCambiato();
    // The top bar read again now (a day just committed, its screens about
    // to show): the date, the money, the user's next match and both clubs'
    // strength; the rest of the desk as it is. A bar that cannot be read
    // keeps what it showed, and the player reads why under the desk's title.
    void AggiornaAlto();
    // A button's action is over and committed something (its outermost
    // runner, the click a success): the top bar reads the present again, as
    // AggiornaAlto, so that the club it shows is the club as it now is while
    // the screen clicked stays open (a sale, a cut, a change of the line-up).
    // Once only: a bar read whole since the last commit (the day's own read,
    // a rebuild, a notice with nothing being written) is not read again.
    void PresenteConfermato();
    // A button's action failed and what it wrote is undone: the top bar reads
    // the present again before the player reads why, so that nothing it showed
    // of the undone work (a day's takings) stands behind "nothing was
    // changed" (inside a write still under way, the money alone). A bar that
    // cannot be read keeps what it showed: the failure told next says why.
    void PresenteAnnullato();
    // Hides the side bar, the bottom bar and the standings panel (a screen
    // opens over the desk).
    void NascondiPannelli();
    // Unloads the four panels (back to the menu, or a day is played).
    void Scarica();
    // Side and bottom bar enabled and shown again (a submenu or the inbox closed).
    void MostraBarre();
    void AbilitaBarre(bool si);
    // True while a day is waiting to start (continue-until).
    bool giornoInCoda() const { return giornoInCoda_; }

    Alto* alto() const { return alto_; }
    Bottom* bottom() const { return bottom_; }
    Lato* lato() const { return lato_; }
    ClassLato* classLato() const { return classLato_; }

    // The advance buttons (through the frame's hooks).
    void Avanza();
    void ContinuaFino();
    void TornaAlMenu();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void apriSottoMenu(int k);
    void posiziona();
    // The rebuild; false when the desk could not be read (then told unless
    // `taci`, or left to the runner of the action under way).
    bool ricostruisci(bool taci);
    QWidget* desk_;
    QPointer<Alto> alto_;
    QPointer<Bottom> bottom_;
    QPointer<Lato> lato_;
    QPointer<ClassLato> classLato_;
    QString tag_ = QStringLiteral("NO");
    bool inRicostruzione_ = false;
    bool giornoInCoda_ = false;
    bool presenteInCoda_ = false;
    // The career's commits counted when the top bar was last read whole.
    unsigned long altoLettoAlle_ = 0;
};

// The desk back after an action that failed and whose runner told the
// player why: a desk that cannot be read is not told again. Without the main
// window (a screen alone), the desk is asked for by name.
void TornaAlDeskDopoErrore();

}  // namespace corvana
