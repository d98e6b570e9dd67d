/*
 * Keeps the music and crowd players, their three timers and the track pop-up in one static state
 * that every function here reaches through sm(). AvviaMusica fills that state for a frame. A 5 s
 * timer starts a track whenever music is on, not suspended and silent. A 100 ms timer starts the
 * next crowd sound when neither player sounds. A 150 ms timer steps the fade-out. SfumaMusica
 * starts the fade, SuonaFolla holds the crowd back while the fade runs, and the fade's last step
 * releases it. The azzeraMusica reset returns the state to its default-built value.
 */
#include "frame/screens/Musica.h"

#include "core/Contesto.h"
#include "frame/Sonoro.h"
#include "platform/audio/Audio.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace corvana {

namespace {

// The pop-up with the artist and title of the track that just started: it
// rises from the bottom-left corner, stays, and sinks out of sight.
class Id3 : public ConBordo<QWidget> {
public:
    // The timer's period is changed from phase to phase by passo: 100 ms while moving, 5000 ms for
    // the pause.
    explicit Id3(QWidget* parent) : ConBordo<QWidget>(parent) {
        setObjectName(QStringLiteral("Id3"));
        resize(Tw(3975), Tw(675));
        Label1 = new QLabel(this);
        Label1->setGeometry(TwRect(720, 120, 3135, 255));
        Label2 = new QLabel(this);
        Label2->setGeometry(TwRect(720, 360, 3135, 255));
        for (QLabel* l : {Label1, Label2}) {
            l->setFont(QFont(QStringLiteral("Tahoma"), 8));
            l->setStyleSheet(QStringLiteral("color: white;"));
        }
        Label1->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
        timer_.setInterval(100);
        Collega(&timer_, &QTimer::timeout, this, [this] { passo(); });
    }
    void mostra(const QString& artista, const QString& titolo) {
        Label1->setText(artista);
        Label2->setText(titolo);
        // The pop-up starts 460 twips lower than flush with the parent's bottom edge, so that the
        // rise of 23 steps of 20 twips ends with its bottom exactly on that edge.
        if (parentWidget()) move(Tw(50), parentWidget()->height() - height() + Tw(460));
        // Resetting phase and counter lets a new track restart the animation from the bottom even
        // while an earlier pop-up is still moving.
        fase_ = 0;
        contatore_ = 0;
        show();
        raise();
        timer_.start(100);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(30, 40, 60, 230));
        p.setPen(QColor(90, 110, 140));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        p.setPen(Qt::white);
        // The note is drawn in the left strip that the labels, starting at 720 twips, leave free.
        p.drawText(QRect(Tw(120), 0, Tw(520), height()), Qt::AlignCenter, QStringLiteral("♪"));
    }

private:
    void passo() {
        if (fase_ == 0) {  // rises 460 twips in 2.3 s
            move(x(), y() - Tw(20));
            // After the 23rd step the same timer is restarted at 5000 ms, so its next tick marks
            // the end of the pause.
            if (++contatore_ >= 23) {
                fase_ = 1;
                timer_.start(5000);
            }
        } else if (fase_ == 1) {  // stays 5 s
            fase_ = 2;
            contatore_ = 0;
            timer_.start(100);
        } else {  // sinks 1200 twips in 6 s
            move(x(), y() + Tw(20));
            // Sixty steps of 20 twips put the pop-up's top 525 twips below the parent's bottom
            // edge (1200 down, minus its 675 height) before it is hidden.
            if (++contatore_ >= 60) {
                timer_.stop();
                hide();
            }
        }
    }
    QLabel* Label1;
    QLabel* Label2;
    QTimer timer_;
    int fase_ = 0;
    int contatore_ = 0;
};

// The notice shown once per start when there is no music.
class NoMusic : public ConBordo<QDialog> {
public:
    // The dialog has no frame and no button but the ✕ picture. With the box checked, a click on it
    // removes Sound/nomusic.txt, and AvviaMusica shows this notice only while that file still
    // resolves.
    explicit NoMusic(QWidget* parent) : ConBordo<QDialog>(parent, Qt::FramelessWindowHint | Qt::Dialog) {
        setObjectName(QStringLiteral("noMusic"));
        setModal(true);
        resize(Tw(4575), Tw(2055));
        auto* l1 = new QLabel(QStringLiteral("Nessuna colonna sonora trovata!"), this);
        l1->setGeometry(TwRect(240, 240, 4000, 255));
        l1->setFont(QFont(QStringLiteral("Tahoma"), 8, QFont::Bold));
        auto* l2 = new QLabel(QStringLiteral("Se vuoi ascoltare musica mentre giochi a Corvana 2008 devi semplicemente copiare i tuoi "
                                             "files mp3 preferiti nella cartella \\Sound del gioco!"),
                              this);
        l2->setGeometry(TwRect(240, 600, 4100, 900));
        l2->setWordWrap(true);
        Check1 = new QCheckBox(QStringLiteral("Non mostrare più in futuro"), this);
        Check1->setGeometry(TwRect(240, 1560, 3500, 300));
        auto* chiudi = new Immagine(this);
        chiudi->setGeometry(TwRect(4270, 0, 300, 300));
        chiudi->setText(QStringLiteral("✕"));
        chiudi->setAlignment(Qt::AlignCenter);
        Collega(chiudi, &Immagine::cliccato, this, [this] {
            if (Check1->isChecked()) QFile::remove(RisolviFile(QStringLiteral("Sound/nomusic.txt")));
            accept();
        });
    }
    QCheckBox* Check1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(250, 250, 245));
        p.setPen(QColor(40, 40, 40));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// passiSfumatura counts fade steps, and the tenth one closes the music. indiceFolla is the value
// handed to ProssimaFolla, and popup is created when the first track is shown.
struct StatoMusica {
    QPointer<QWidget> frame;
    std::unique_ptr<LettoreAudio> musica, folla;
    // children of the frame: gone with it (a screen shown after the frame
    // has closed finds none)
    QPointer<QTimer> timerMusica;
    QPointer<QTimer> timerFolla;
    QPointer<QTimer> timerStoppa;
    int passiSfumatura = 0;
    int indiceFolla = 0;
    bool follaInAttesa = false;  // the crowd starts when the fade has ended
    QPointer<Id3> popup;
};

// A function-local static, built on first use and shared by every function here and by the reset.
StatoMusica& sm() {
    static StatoMusica s;
    return s;
}

// A negative pick means there is no track, and the music is switched off in the context so that
// the 5 s timer stops trying. The volume is set again before each track, so a fade that lowered it
// does not carry over to the next one.
void suonaBrano() {
    StatoMusica& s = sm();
    const int r = playlist().scegli();
    if (r < 0) {
        ctx().MusicaAttiva = false;
        return;
    }
    const Brano& b = playlist().brano(r);
    s.musica->impostaVolume(VolumeMusica);
    s.musica->apriESuona(b.percorso);
    if (s.frame) {
        if (!s.popup) s.popup = new Id3(s.frame);
        s.popup->mostra(b.artista, b.titolo);
    }
}

// AvviaMusica registers this as the audio stop. After closing, it puts the music volume back, so a
// fade cut short does not leave the next track quiet.
void fermaTutto() {
    StatoMusica& s = sm();
    if (s.musica) {
        s.musica->chiudi();
        s.musica->impostaVolume(VolumeMusica);
    }
    if (s.folla) s.folla->chiudi();
    if (s.timerStoppa) s.timerStoppa->stop();
}

// As before the first frame: nothing plays, no players, timers or pop-up
// (a frame still open loses them, and a new start makes them anew).
const AzzeraStato azzeraMusica(
    "musica",
    [] {
        // Stops playback first, then deletes the timers and the pop-up (a QPointer whose object
        // has already gone is null, and deleting null does nothing). Assigning a default
        // StatoMusica then destroys both players.
        StatoMusica& s = sm();
        fermaTutto();
        for (QObject* o : std::initializer_list<QObject*>{s.timerMusica, s.timerFolla, s.timerStoppa, s.popup}) delete o;
        s = StatoMusica{};
    },
    [] {
        // a frame of the probe's own, kept for the run: the reset lets it be
        static const QPointer<QWidget> frame = new QWidget;
        // Sets every field away from its default value, so the check below can see that the reset
        // clears each one.
        StatoMusica& s = sm();
        s.frame = frame;
        s.musica = std::make_unique<LettoreAudio>();
        s.folla = std::make_unique<LettoreAudio>();
        s.timerMusica = new QTimer(frame);
        s.timerFolla = new QTimer(frame);
        s.timerStoppa = new QTimer(frame);
        s.passiSfumatura = 2;
        s.indiceFolla = 3;
        s.follaInAttesa = true;
        s.popup = new Id3(frame);
    },
    [] {
        // The structured binding must name every field of StatoMusica, so adding a field without
        // listing it here fails to compile. The state is then compared field by field with one
        // that is default-built.
        const auto campi = [](const StatoMusica& s) {
            const auto& [frame, musica, folla, timerMusica, timerFolla, timerStoppa, passiSfumatura, indiceFolla, follaInAttesa, popup] = s;
            return std::tie(frame, musica, folla, timerMusica, timerFolla, timerStoppa, passiSfumatura, indiceFolla, follaInAttesa, popup);
        };
        const StatoMusica nuovo;
        return ConfrontaParti({"frame", "musica", "folla", "timerMusica", "timerFolla", "timerStoppa", "passiSfumatura", "indiceFolla",
                               "follaInAttesa", "popup"},
                              campi(sm()), campi(nuovo));
    });

}  // namespace

void AvviaMusica(QWidget* frame) {
    StatoMusica& s = sm();
    // s.frame is a QPointer: while the frame lives, a second call does nothing; after the frame is
    // destroyed it reads null, and a new call builds everything afresh.
    if (s.frame) return;
    s.frame = frame;
    s.musica = std::make_unique<LettoreAudio>();
    s.folla = std::make_unique<LettoreAudio>();
    RegistraArrestoAudio(fermaTutto);

    s.timerMusica = new QTimer(frame);
    s.timerMusica->setInterval(5000);
    Collega(s.timerMusica, &QTimer::timeout, frame, [] {
        StatoMusica& m = sm();
        // Checks every 5 s. MusicaSospesa holds the music back without switching it off, so the
        // next track waits until it is cleared.
        if (ctx().MusicaAttiva && !ctx().MusicaSospesa && !m.musica->suona()) {
            FermaAudio();
            suonaBrano();
        }
    });
    s.timerFolla = new QTimer(frame);
    s.timerFolla->setInterval(100);
    Collega(s.timerFolla, &QTimer::timeout, frame, [] {
        StatoMusica& m = sm();
        // Loops the crowd: at the first 100 ms tick when neither player sounds, the next crowd
        // sound starts.
        if (ctx().MusicaAttiva && !m.musica->suona() && !m.folla->suona()) SuonaFolla();
    });
    s.timerStoppa = new QTimer(frame);
    s.timerStoppa->setInterval(150);
    Collega(s.timerStoppa, &QTimer::timeout, frame, [] {
        StatoMusica& m = sm();
        // SfumaMusica resets the count to 0, so ten ticks, about 1.5 s, lower the volume through
        // VolumeSfumatura. The tenth then closes the music, stops this timer and starts a crowd
        // that was waiting.
        ++m.passiSfumatura;
        m.musica->impostaVolume(VolumeSfumatura(m.passiSfumatura));
        if (m.passiSfumatura >= 10) {
            m.musica->chiudi();
            m.timerStoppa->stop();
            if (m.follaInAttesa) {
                m.follaInAttesa = false;
                SuonaFolla();
            }
        }
    });

    if (ctx().MusicaAttiva) {
        playlist().carica(PercorsoGioco() + QStringLiteral("Sound"));
        // The notice appears only when the Sound folder gave no track and the nomusic.txt marker
        // still resolves. It runs modally before the first track.
        if (playlist().numero() == 0 && !RisolviFile(QStringLiteral("Sound/nomusic.txt")).isEmpty()) {
            NoMusic n(frame);
            CentraForm(&n);
            n.exec();
        }
        suonaBrano();
    }
    // The 5 s timer starts whatever the sound setting is, which is how turning the sound on later
    // gets a track playing.
    s.timerMusica->start();
}

void CambiaSuono() {
    if (ctx().MusicaAttiva) {
        FermaAudio();
        FermaFolla();
        ctx().MusicaAttiva = false;
    } else {
        ctx().MusicaAttiva = true;  // the music timer starts a track at its next tick
    }
}

void SfumaMusica() {
    StatoMusica& s = sm();
    // Before AvviaMusica there is no fade timer and the call does nothing; a call during a fade
    // restarts it from step 0.
    if (!s.timerStoppa) return;
    s.passiSfumatura = 0;
    s.timerStoppa->start();
}

// Resets the index that SuonaFolla passes to ProssimaFolla.
void MescolaFolla() { sm().indiceFolla = 0; }

void SuonaFolla() {
    StatoMusica& s = sm();
    // Does nothing before AvviaMusica has made the players.
    if (!s.folla) return;
    // while the music still sounds (the fade), the crowd waits for its end
    if (s.musica->suona() && s.timerStoppa && s.timerStoppa->isActive()) {
        s.follaInAttesa = true;
        return;
    }
    s.indiceFolla = ProssimaFolla(s.indiceFolla);
    s.folla->impostaVolume(VolumeFolla);
    // When the crowd file does not resolve nothing plays, but the 100 ms timer is still started
    // and tries the next sound at its next silent tick.
    const QString f = RisolviFile(FileFolla(s.indiceFolla));
    if (!f.isEmpty()) s.folla->apriESuona(f);
    if (s.timerFolla && !s.timerFolla->isActive()) s.timerFolla->start();
}

void FermaFolla() {
    StatoMusica& s = sm();
    // Clearing the waiting flag keeps a fade that ends later from starting the crowd again; the
    // volume is put back for the next sound.
    s.follaInAttesa = false;
    if (s.folla) {
        s.folla->chiudi();
        s.folla->impostaVolume(VolumeFolla);
    }
    if (s.timerFolla) s.timerFolla->stop();
}

// Both players read nullptr before AvviaMusica and after the reset.
LettoreAudio* LettoreMusica() { return sm().musica.get(); }
LettoreAudio* LettoreFolla() { return sm().folla.get(); }
int IndiceFolla() { return sm().indiceFolla; }

}  // namespace corvana
