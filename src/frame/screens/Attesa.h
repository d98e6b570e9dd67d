#pragma once
// The progress windows shown while the game works: `WaitLight` while the
// day's matches are simulated, `WaitSettimanale` during the monthly club
// update, and `Wait`, the large window with the summary of the user's match
// and the bar of the day's remaining matches. The progress port drives them.
#include "core/Porte.h"
#include "platform/ui/Bordo.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class AzzeraStato;
class Immagine;
class PulsanteImmagine;
class Partita;
class Wait;
struct RiepilogoGara;

// WaitLight and WaitSettimanale: a caption, a growing bar, a message.
class AttesaLeggera : public ConBordo<QWidget> {
    Q_OBJECT
public:
    AttesaLeggera(const QString& nome, QWidget* parent);
    void avanzamento(int fatto, int totale, const QString& testo);
    int larghezzaBarra() const { return barra_; }  // twips
    QLabel* Label1;
    QLabel* lblRisultati;
    QWidget* Perc;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int piena_;
    int barra_ = 0;
};

class Wait : public ConBordo<QWidget> {
    Q_OBJECT
public:
    explicit Wait(QWidget* parent);
    ~Wait() override;
    void avanzamento(int fatto, int totale, const QString& testo);
    void riempi(const RiepilogoGara& r);
    bool riepilogo() const { return riepilogo_; }  // it holds the summary of the user's match
    // The day's matches are done: the progress area gives way to a close
    // button, and the summary stays above the desk's screens until closed.
    void concludi();
    bool concluso() const;
    // True while the game waits for the player to close it (AttendiRiepilogoGara).
    bool inAttesa() const { return inAttesa_; }
    int larghezzaBarra() const { return barra_; }
    PulsanteImmagine* Chiudi;
    QLabel* lblRisultati;
    QWidget* Perc;
    QLabel *CasaNome, *OspitiNome, *ptCasa, *ptOspiti;
    Immagine *Home, *Away, *PlayPic, *MvpTeam, *ForzaImg;
    QLabel* lblNome;
    // the club comparison and the player table, by name ("DueCasa", "S2_3")
    QLabel* campo(const QString& nome) const;
    // flags: 0 and 25 the card's, r and r + 12 those of table row r
    std::array<Immagine*, 26> Flag{};

Q_SIGNALS:
    void chiuso();

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    bool filtra(QObject* o, QEvent* e) override;

private:
    friend void AttendiRiepilogoGara();
    QLabel* crea(const QString& nome, int l, int t, int w, const QString& testo = {}, bool grassetto = false);
    int barra_ = 0;
    bool riepilogo_ = false;
    bool inAttesa_ = false;
};

// The GUI side of the progress port.
class PortaProgressoGui final : public PortaProgresso {
public:
    void inizio(const QString& finestra, const QString& testo) override;
    void avanzamento(int fatto, int totale, const QString& testo) override;
    void fine(const QString& finestra) override;
    Wait* wait();  // the large window, created when needed

private:
    QWidget* finestra(const QString& nome, bool crea);
    QString ultima_;  // the progress window last used
    static const AzzeraStato azzeramento_;
};
PortaProgressoGui& progressoGui();

// After the user's match: the summary in `Wait` (hidden while it is filled).
void MostraRiepilogoGara(const Partita& p);

// The summary of the user's match is the day's next window once the day's
// games are all played (concluded): whatever the day shows after it (a
// question, a screen, another progress window, the desk's bars) waits here
// until the player has closed it, nothing else on the desk answering
// meanwhile. Returns at once when no concluded summary is open. It is a wait
// of the day's (EseguiAttesa): the game ending while it waits throws
// Interruzione, the day under way abandoned; an error a handler lets out
// while it waits is thrown here, and the day fails with it.
void AttendiRiepilogoGara();

}  // namespace corvana
