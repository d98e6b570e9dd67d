#pragma once
// The screens of the game by name, and the GUI side of the screen port:
// opening a screen creates it as a child window of the main frame's desk.
#include "core/Parametri.h"
#include "platform/base/Stato.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <functional>

class QLabel;

namespace corvana {

class RegistroSchermi final : public PortaSchermi {
public:
    using Fabbrica = std::function<QWidget*(QWidget* desk, const ParametriSchermo&)>;

    // The factory of a screen made from the desk alone.
    template <class Schermo>
    static Fabbrica Di() {
        return [](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new Schermo(desk); };
    }

    static RegistroSchermi& istanza();
    // The screen `nome`, made by `f`, with its title, the heading the player
    // reads on it: whatever it tells, and what fails in its handlers or in
    // its making, is told under it (its code reads it from its window,
    // TitoloDi, or from here).
    void registra(const QString& nome, const QString& titolo, Fabbrica f) {
        fabbriche_.insert(nome, std::move(f));
        titoli_.insert(nome, titolo);
    }
    // A screen that takes parameters names them (`chiavi`), and its factory
    // reads them with Parametro(): opening it with another name (a misspelt
    // key, which would read as 0) is a fault, reported on stderr and in the
    // game's message box.
    void registra(const QString& nome, const QString& titolo, QStringList chiavi, Fabbrica f) {
        chiavi_.insert(nome, std::move(chiavi));
        registra(nome, titolo, std::move(f));
    }
    // A screen the game may ask for again while it is open (the season end's
    // screens, when the chain is taken up again): the open one comes to the
    // front instead of a second one.
    void registraUnica(const QString& nome, const QString& titolo, Fabbrica f) {
        registra(nome, titolo, std::move(f));
        uniche_.insert(nome);
    }
    void registraUnica(const QString& nome, const QString& titolo, QStringList chiavi, Fabbrica f) {
        chiavi_.insert(nome, std::move(chiavi));
        registraUnica(nome, titolo, std::move(f));
    }
    // A screen that writes as it opens (offers drawn the first time a season
    // shows them, a pool of candidates): `apertura` runs through EseguiAzione
    // under `titolo` before the screen is made. When it fails the player
    // reads why under that title and no screen is made: the opening is
    // refused (ApriSchermo answers false) and whoever asked for the screen
    // stays as it was.
    void registraConApertura(const QString& nome, const QString& titolo, std::function<void()> apertura, Fabbrica f);
    // A screen whose heading changes with what it shows (the pre-match: the
    // competition and the day, as the player reads it at the top; the squad
    // screen: the user's squad or the opponent's): once made, its title is
    // what its heading, the label `intestazione` of its class (a caption,
    // or a picture with its words), shows (its
    // words: TestoIntestazione), the title of the view asked for while that
    // shows nothing (an empty heading, or one not made yet). The heading is
    // read only from a widget of that class: another with the screen's name
    // has none. `vista`, when given, is the heading of the view its
    // parameters ask for (the squad screen's "ModoRosa": the user's squad or
    // the opponent's), read from them alone: what fails before that view is
    // made, or as it is made, is told under it; without it, under the
    // registered title.
    using Vista = std::function<QString(const ParametriSchermo&)>;
    template <class Schermo, class Etichetta>
    void registraIntestazione(const QString& nome, Etichetta* Schermo::*intestazione, Vista vista = nullptr) {
        intestazioni_.insert(nome, [intestazione](const QWidget* w) -> const QLabel* {
            const auto* schermo = qobject_cast<const Schermo*>(w);
            return schermo ? schermo->*intestazione : nullptr;
        });
        if (vista) viste_.insert(nome, std::move(vista));
    }
    // The title of the screen `nome`; of the screen made, `schermo`, as its
    // heading reads now; of one being made, or not made yet, as the view
    // asked for.
    QString titolo(const QString& nome, const QWidget* schermo = nullptr) const;
    // The title of the view of `nome` its parameters `p` ask for.
    QString titolo(const QString& nome, const ParametriSchermo& p) const;
    bool esiste(const QString& nome) const { return fabbriche_.contains(nome); }
    // The screen whose factory runs now (the innermost), or an empty name.
    QString inCreazione() const { return inCreazione_.isEmpty() ? QString() : inCreazione_.back().nome; }
    QStringList nomi() const { return fabbriche_.keys(); }
    // The desk's rebuild, which screens and logic ask for by the name
    // "AggiornaPannelli" where a next screen would go: an action of the
    // frame, not a screen. Without one the name goes to the autopilot.
    void impostaAggiornaPannelli(std::function<void()> azione) { aggiornaPannelli_ = std::move(azione); }
    // Creates and shows the screen; returns it (nullptr for an unknown name,
    // a screen refused as it opened, or one done before it returns: a modal
    // window). While it is made and first shown it only shows: its draws
    // are not the game's (SoloVista), but for the game's own work it runs
    // (its opening, any action through the runner; DelGioco). Its making is
    // a piece of work of its own: when it fails, no screen is made, its draws
    // go back, and the opening is refused (ApriSchermo answers false), told
    // as a runner tells a failure (MostraFallimento) under the title of the
    // view asked for (titolo(nome, p)); but the game
    // ending passes through, and so does a failure SQLite answered by
    // ending the open transaction (the day fails whole), or one of a screen
    // made as a step of a runner's action (not from a handler called while
    // it waits), which fails that action as its other steps do.
    QWidget* crea(const QString& nome, const ParametriSchermo& p = {});
    // Opens a registered screen; a name without a screen goes to the autopilot.
    void apri(const QString& nome, const ParametriSchermo& p) override;
    // Within its scope, the screen the next apri() opens tells `rifiutata`
    // whether its opening was refused (ApriSchermo's answer); what opens
    // inside that one's opening answers only its own asker.
    class Richiesta {
    public:
        explicit Richiesta(bool& rifiutata);
        ~Richiesta();
        Richiesta(const Richiesta&) = delete;
        Richiesta& operator=(const Richiesta&) = delete;

    private:
        bool* fuori_;
    };

    void impostaDesk(QWidget* desk) { desk_ = desk; }
    QWidget* desk() const { return desk_; }

private:
    // The same, telling `rifiutata` whether its own opening was refused
    // (not one of a screen opened while it was made).
    QWidget* crea(const QString& nome, const ParametriSchermo& p, bool& rifiutata);

    // The screens and the desk's rebuild: the game's, registered by the
    // wiring at start (RegistraTuttiGliSchermi()), or the ones a test
    // registers. The one reset drops them all, as a new process has none
    // (a screen a test did not register is not in the game for it); the
    // wiring that follows registers the game's again.
    QHash<QString, Fabbrica> fabbriche_;
    QHash<QString, QString> titoli_;
    using Intestazione = std::function<const QLabel*(const QWidget* schermo)>;
    QHash<QString, Intestazione> intestazioni_;
    QHash<QString, Vista> viste_;
    std::function<void()> aggiornaPannelli_;
    QSet<QString> uniche_;
    QHash<QString, QStringList> chiavi_;
    // The desk follows its frame, and is gone with it: no reset.
    QPointer<QWidget> desk_;
    // Where the refusal of the opening asked for goes, until apri() takes
    // it; and the refusal of the screen being made, for its own opening to
    // tell. Each set for one scope and put back after it: nothing to reset.
    bool* richiesta_ = nullptr;
    bool* rifiutata_ = nullptr;
    // The screens being made, innermost last, each with the title of its view.
    struct InCreazione {
        QString nome, titolo;
    };
    QList<InCreazione> inCreazione_;
    static const AzzeraStato azzeramento_;
};

// The title of the screen `parte` belongs to (the screen itself, a control
// or a dialog of it), as the registry gives it: the one every failure of
// that screen is told under, its runner's and its edge's, and every notice
// of its that has no title of its own in the game's texts. Read from its
// window (TitoloDi); while the registry still makes it, from the registry,
// by the screen's name or as the screen it is making: the view asked for.
// A screen stands on the desk, or is a window of its own: a widget inside
// one that has the name of a screen (the club card's "Rosa") is not that
// screen.
QString TitoloDelloSchermo(const QWidget* parte);

// Opens a screen by name through the screen port. False when the screen
// refused to open (its opening could not be written, and the player was
// told); a screen refused while this one was made answers its own asker.
bool ApriSchermo(const QString& nome, const ParametriSchermo& p = {});
bool SchermoDisponibile(const QString& nome);
// A screen's way out: closes it once (`chiuso` guards a second click while it
// goes) and opens the named screen; "AggiornaPannelli" gives the desk back.
// When the named screen refuses to open, this one stays as it was, open to
// a second click, and the answer is false.
bool LasciaSchermo(QWidget* schermo, bool& chiuso, const QString& poi, const ParametriSchermo& p = {});

// Runs what a button asks of the game: the one runner of every button. A
// failure of any kind (the action's transaction rolled back, its random
// draws put back with those the click made before it) is shown in the
// game's message box under `titolo`, and the answer is then false. The
// player reads what is true: nothing was changed, with the reason (a
// database error in the game's words, any other error as the game's own
// fault); the reason alone when part of the click was committed before the
// failure (a day played, then a screen after it); the season end's stop,
// once, under its own title, when the action went on with it and it stopped
// on the way (a stop that stood before the click, not taken up in it, is
// none of its failures: what failed is told as its own). A failure ends
// continue-until: no next day starts on its own after it. The game ending
// (Interruzione) passes through. An outermost action that worked and
// committed something has the top bar read the present again before the
// answer (MDIMain::PresenteConfermato): a bar that cannot be read is told
// as the bar's own failure, and the answer stays true.
bool EseguiAzione(const std::function<void()>& azione, const QString& titolo);
// The same, for a screen that goes on differently when its click failed
// after part of it was written (a career made, then the planner that
// follows it not opened): what the click left.
enum class EsitoAzione { Riuscita, NullaScritto, ScrittaInParte };
EsitoAzione EseguiAzioneConEsito(const std::function<void()>& azione, const QString& titolo);
// Whether a button's action is running: what fails inside it (the desk asked
// back as the action's last step) is the runner's to tell.
bool AzioneInCorso();
// Whether the code running is a step of a runner's action itself, not a
// handler called while the action waits (in a modal window, in a loop of
// its own).
bool PassoDiUnAzione();

}  // namespace corvana
