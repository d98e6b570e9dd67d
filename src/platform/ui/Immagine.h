#pragma once
// A picture control: a label that shows a picture from the installation
// folder, carries a Tag text and reports mouse presses, clicks and hovering;
// what those run stops at its edge (ConBordo, platform/ui/Bordo.h).
// A missing picture leaves an empty place and is logged once.
#include "platform/ui/Bordo.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>

#include <functional>
#include <initializer_list>

namespace corvana {

QPixmap CaricaImmagine(const QString& relativo);

// The pictures asked for and not found since the last reset, each once, in
// the order they were first asked for (the "Immagine mancante" log).
QStringList ImmaginiMancanti();
void AzzeraImmaginiMancanti();

class Immagine : public ConBordo<QLabel> {
    Q_OBJECT
public:
    explicit Immagine(QWidget* parent = nullptr);
    // Loads a picture by its game path ("GRAPHICS\\Button\\ok.gif").
    void impostaImmagine(const QString& relativo);
    QString immagine() const { return percorso_; }
    QString tag() const { return tag_; }
    void impostaTag(const QString& t) { tag_ = t; }
    // From now on the picture is drawn as large as the control holds it at
    // its own proportions, centred in it (a club's logo in a square place),
    // in place of being stretched to the control's shape.
    void inProporzione();

Q_SIGNALS:
    void premuto();
    void cliccato();
    void entrato();
    void uscito();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool evento(QEvent* e) override;

private:
    void mostra();
    QString percorso_;
    QString tag_;
    QPixmap originale_;  // the picture as loaded
    bool giu_ = false;
    bool proporzionata_ = false;
};

// A picture button: the normal picture, its `_over` variant while the mouse
// is over it and its `_giu` variant while pressed (falling back to `_over`).
// Releasing the mouse outside leaves the pressed look and does not click.
class PulsanteImmagine : public Immagine {
    Q_OBJECT
public:
    explicit PulsanteImmagine(const QString& normale, QWidget* parent = nullptr);
    void impostaNormale(const QString& normale);
    static QString variante(const QString& percorso, const QString& suffisso);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QString normale_;
};

// The background picture of a screen, filling it (its size already set).
Immagine* SfondoSchermo(QWidget* schermo, const QString& immagine);
// The colour of the main frame's desk, and the look of a screen laid out on
// it without a background picture: that dark colour behind light text (its
// tables keep their own light rows and dark text).
QColor ColoreDesk();
void SchermoScuro(QWidget* schermo);
// A screen's bold white title label.
QLabel* TitoloSchermo(QWidget* schermo, const QString& testo, const QRect& r);
// A named label of a screen, placed, with its style sheet.
QLabel* EtichettaSchermo(QWidget* schermo, const QString& nome, const QString& testo, const QRect& r, const char* stile = "color: white;");

// A caption that works as a control (a tab, a filter): white on a plate,
// under the pointing hand, so that the player sees a control and not a
// heading.
void ComeComando(QWidget* w);

// A part of a list row (its name, a figure, the band behind it) that
// selects the row as the row's picture does: a click on it (the left button
// pressed and released inside it) runs `azione`. The widget keeps its
// tooltip, its look and its cursor: the pointing hand stays the row's
// picture's, the control the row shows.
void CliccabileCome(QWidget* w, std::function<void()> azione);
// A list row that its picture `figura` selects, as every other part of it
// (`parti`: its name, its figures, the band behind it) does: a click on any
// of them runs `azione`.
void RigaSelezionabile(Immagine* figura, std::initializer_list<QWidget*> parti, const std::function<void()>& azione);

// A short instruction to the player on a screen: bold green on a light
// plate, readable over any background picture, wrapped when long.
QLabel* IstruzioneSchermo(QWidget* schermo, const QString& testo, const QRect& r);

// A bar (a strength's row of stars, a strip of a figure) that its control's
// width cuts: the picture drawn at its own size from the control's left end,
// never squeezed or stretched to the control, so that a shorter bar shows
// fewer stars and a bar as wide as the picture shows it whole. `verticale`
// places the picture in a control taller than it.
void BarraTagliata(Immagine* barra, Qt::Alignment verticale = Qt::AlignVCenter);

// Shows `testo` in `l` whole when it fits the label's width; otherwise cut
// at its end with "…" (the start of a name always shows) and whole in the
// tooltip. A `coda` written after it (a club's points after its name) always
// shows whole: the text gives way to it.
void TestoAccorciato(QLabel* l, const QString& testo, const QString& coda = {});

// Writes `testo` in `l`, a caption on the picture `figura` (a player's name
// on the court), centred on the place `posto` (in the caption's parent's
// coordinates) and cut at its end past it (whole in its tooltip), on a
// plate as wide as the text and a blank either side, in the colour the
// picture shows most under the place: no line of the picture runs under
// the text or against its ends. An empty text leaves no plate.
void ScrittaSullaFigura(QLabel* l, const QString& testo, const QRect& posto, const Immagine* figura);

// The colour the picture of `figura` shows most as drawn under the box `r`
// of `padre` (in its coordinates); invalid where it draws nothing there.
QColor ColoreSotto(const Immagine* figura, const QWidget* padre, const QRect& r);

// A named picture button on `padre`, its normal picture under Graphics/Button.
PulsanteImmagine* NuovoPulsante(QWidget* padre, const char* nome, const char* immagine, const QRect& r);

// Picture check box: Tag "1" checked, "0" not; `inverti` toggles first;
// `stile` picks the V style of the live match screen.
void ImpostaCheck(Immagine* controllo, bool inverti, bool stile);
// Picture option button: Tag exactly "True" when selected.
void ImpostaOpzione(Immagine* controllo, bool inverti, bool stile);

// A round button (Continue, back) in the title band along the top of its
// screen, the band `fascia` pixels tall with its edge line: at the band's
// right end, whole inside it. The screen's size is set first.
void NellaFasciaDelTitolo(QWidget* pulsante, int fascia);

// Centres a screen in its parent (or on the display when it has none),
// below the strip its parent keeps clear along its top edge; a screen taller
// than the room left starts right under the strip.
void CentraForm(QWidget* schermo);
// The strip along the top of `parent` that screens opened on it keep clear
// of (the main frame's top bar); 0 for none.
void RiservaMargineSuperiore(QWidget* parent, int pixel);

}  // namespace corvana
