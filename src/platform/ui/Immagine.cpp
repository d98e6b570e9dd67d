/*
 * Loads the game's pictures by relative path and shows them in labels, recording each path that
 * could not be shown. Immagine either stretches its picture or, once inProporzione is called,
 * rescales the loaded original whenever its room changes. It turns a left press and a release
 * inside it into premuto and cliccato. PulsanteImmagine swaps in the _over and _giu variants of
 * its normal picture on hover and press. The free functions style screens and captions, make rows
 * of widgets clickable, draw check and option boxes from a label's tag, centre a form and fit text
 * to a label, including a plate under a caption painted from the picture behind it.
 */
#include "platform/ui/Immagine.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Bordo.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QtDebug>
#include <algorithm>
#include <map>
#include <utility>

namespace corvana {

namespace {
QStringList& mancanti() {
    static QStringList m;
    return m;
}
const AzzeraStato azzeraMancanti(
    "immaginiMancanti", [] { mancanti().clear(); }, [] { mancanti() << QStringLiteral("immagine di prova"); },
    [] { return ConfrontaParti({"mancanti"}, std::tie(mancanti()), std::tuple(QStringList())); });
}  // namespace

QPixmap CaricaImmagine(const QString& relativo) {
    // An empty path gives a null pixmap and is not recorded as missing.
    if (relativo.isEmpty()) return {};  // no picture asked for
    const QString p = RisolviFile(relativo);
    QPixmap px;
    // A path that does not resolve or fails to decode is recorded and warned about only the first
    // time. Paths are matched as spelt, so two spellings of one file count twice.
    if ((p.isEmpty() || !px.load(p)) && !mancanti().contains(relativo)) {
        mancanti() << relativo;
        qCWarning(logImmagini).noquote() << "Immagine mancante:" << relativo;
    }
    return px;
}

QStringList ImmaginiMancanti() { return mancanti(); }

void AzzeraImmaginiMancanti() { mancanti().clear(); }

Immagine::Immagine(QWidget* parent) : ConBordo<QLabel>(parent) { setScaledContents(true); }

void Immagine::impostaImmagine(const QString& relativo) {
    percorso_ = relativo;
    // The unscaled original is kept so that mostra can scale it again for every new size.
    originale_ = CaricaImmagine(relativo);
    mostra();
}

void Immagine::inProporzione() {
    // A picture given straight to the label, with none loaded, becomes the original to scale.
    if (originale_.isNull()) originale_ = pixmap();
    proporzionata_ = true;
    setScaledContents(false);
    setAlignment(Qt::AlignCenter);
    mostra();
}

// The picture as loaded, or, in proportion, scaled to fit the room inside
// the control's frame and padding (at the display's pixel density).
void Immagine::mostra() {
    // Stretched mode leaves the scaling to QLabel's scaled contents. A null original also clears
    // the label.
    if (!proporzionata_ || originale_.isNull()) return setPixmap(originale_);
    const qreal densita = devicePixelRatioF();
    // Scaled in device pixels, then marked with the ratio: a 100 by 50 room at ratio 2 gets a 200
    // by 100 pixmap, drawn at 100 by 50.
    QPixmap adattata = originale_.scaled(contentsRect().size() * densita, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    adattata.setDevicePixelRatio(densita);
    setPixmap(adattata);
}

bool Immagine::evento(QEvent* e) {
    const bool fatto = ConBordo<QLabel>::evento(e);
    // its room changed (its size, the frame or padding of a style sheet); a
    // picture cleared stays cleared
    if ((e->type() == QEvent::Resize || e->type() == QEvent::ContentsRectChange) && proporzionata_ && !pixmap().isNull()) mostra();
    return fatto;
}

void Immagine::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Remembered so that only a release that follows a left press on this widget counts as a
        // click.
        giu_ = true;
        Q_EMIT premuto();
    }
    QLabel::mousePressEvent(e);
}

void Immagine::mouseReleaseEvent(QMouseEvent* e) {
    const bool eraGiu = giu_;
    giu_ = false;
    // A release outside the widget's rect ends the press without a click.
    if (eraGiu && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) Q_EMIT cliccato();
    QLabel::mouseReleaseEvent(e);
}

void Immagine::enterEvent(QEnterEvent* e) {
    Q_EMIT entrato();
    QLabel::enterEvent(e);
}

void Immagine::leaveEvent(QEvent* e) {
    Q_EMIT uscito();
    QLabel::leaveEvent(e);
}

// ---------------------------------------------------------------------------

PulsanteImmagine::PulsanteImmagine(const QString& normale, QWidget* parent) : Immagine(parent) {
    setCursor(Qt::PointingHandCursor);
    impostaNormale(normale);
}

void PulsanteImmagine::impostaNormale(const QString& normale) {
    normale_ = normale;
    impostaImmagine(normale);
}

QString PulsanteImmagine::variante(const QString& percorso, const QString& suffisso) {
    const int punto = percorso.lastIndexOf(u'.');
    // Example: "Ok.gif" with "_over" gives "Ok_over.gif". A name without a dot gets the suffix at
    // its end.
    return punto < 0 ? percorso + suffisso : percorso.left(punto) + suffisso + percorso.mid(punto);
}

void PulsanteImmagine::enterEvent(QEnterEvent* e) {
    const QString over = variante(normale_, QStringLiteral("_over"));
    // Checked first, so a button without a hover picture keeps its normal one and no missing
    // picture is recorded.
    if (!RisolviFile(over).isEmpty()) impostaImmagine(over);
    Immagine::enterEvent(e);
}

void PulsanteImmagine::leaveEvent(QEvent* e) {
    impostaImmagine(normale_);
    Immagine::leaveEvent(e);
}

void PulsanteImmagine::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        QString giu = variante(normale_, QStringLiteral("_giu"));
        // The pressed picture falls back to the hover one. With neither, the button looks
        // unchanged.
        if (RisolviFile(giu).isEmpty()) giu = variante(normale_, QStringLiteral("_over"));
        if (!RisolviFile(giu).isEmpty()) impostaImmagine(giu);
    }
    Immagine::mousePressEvent(e);
}

void PulsanteImmagine::mouseReleaseEvent(QMouseEvent* e) {
    // A release outside keeps the pressed picture until leaveEvent puts the normal one back.
    if (rect().contains(e->position().toPoint())) impostaImmagine(normale_);
    Immagine::mouseReleaseEvent(e);
}

Immagine* SfondoSchermo(QWidget* schermo, const QString& immagine) {
    auto* sfondo = new Immagine(schermo);
    sfondo->setGeometry(schermo->rect());
    sfondo->impostaImmagine(immagine);
    return sfondo;
}

QColor ColoreDesk() { return QColor(0x1b, 0x22, 0x30); }

void SchermoScuro(QWidget* schermo) {
    // Starts from the screen's own palette, so only the window and text colours change. Autofill
    // makes the widget paint its Window colour.
    QPalette p = schermo->palette();
    p.setColor(QPalette::Window, ColoreDesk());
    p.setColor(QPalette::WindowText, QColor(0xf2, 0xf0, 0xe8));
    schermo->setPalette(p);
    schermo->setAutoFillBackground(true);
}

QLabel* TitoloSchermo(QWidget* schermo, const QString& testo, const QRect& r) {
    auto* l = new QLabel(testo, schermo);
    l->setGeometry(r);
    l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    return l;
}

QLabel* EtichettaSchermo(QWidget* schermo, const QString& nome, const QString& testo, const QRect& r, const char* stile) {
    auto* l = new QLabel(testo, schermo);
    l->setObjectName(nome);
    l->setGeometry(r);
    l->setStyleSheet(QLatin1String(stile));
    return l;
}

void ComeComando(QWidget* w) {
    w->setCursor(Qt::PointingHandCursor);
    w->setStyleSheet(QStringLiteral("color: white; background: #2F4A66; border: 1px solid #4F6F91; border-radius: 4px;"));
}

namespace {
// The clicks of one widget, seen before it: a press inside it, then the
// release inside it.
class ClicDiRiga : public ConBordo<QObject> {
public:
    ClicDiRiga(QWidget* w, std::function<void()> azione) : ConBordo<QObject>(w), azione_(std::move(azione)) {}

protected:
    bool filtra(QObject* o, QEvent* e) override {
        // Anything other than a left press or release goes on to the widget untouched.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(o, e);
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return QObject::eventFilter(o, e);
        if (e->type() == QEvent::MouseButtonPress) {
            giu_ = true;
            // Left presses and releases are eaten here, so the widget's own handlers never see
            // them.
            return true;
        }
        const bool eraGiu = std::exchange(giu_, false);
        // The action runs only for a release inside the filtered widget that follows a press seen
        // here.
        if (eraGiu && static_cast<QWidget*>(o)->rect().contains(m->position().toPoint()) && azione_) azione_();
        return true;
    }

private:
    std::function<void()> azione_;
    bool giu_ = false;
};
}  // namespace

void CliccabileCome(QWidget* w, std::function<void()> azione) { w->installEventFilter(new ClicDiRiga(w, std::move(azione))); }

void RigaSelezionabile(Immagine* figura, std::initializer_list<QWidget*> parti, const std::function<void()>& azione) {
    // The picture clicks through its cliccato signal and the other parts through one filter each.
    // All of them run the same action.
    Collega(figura, &Immagine::cliccato, figura, azione);
    for (QWidget* parte : parti) CliccabileCome(parte, azione);
}

QLabel* IstruzioneSchermo(QWidget* schermo, const QString& testo, const QRect& r) {
    auto* l = new QLabel(testo, schermo);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 128, 0); font-weight: bold; background: rgb(250, 250, 246);"
                                    " border: 1px solid rgb(0, 128, 0); border-radius: 6px; padding: 1px 6px;"));
    return l;
}

PulsanteImmagine* NuovoPulsante(QWidget* padre, const char* nome, const char* immagine, const QRect& r) {
    // Written with backslashes. Per Percorsi.h, RisolviFile accepts either slash and any letter
    // case.
    auto* b = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\") + QLatin1String(immagine), padre);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(r);
    return b;
}

// ---------------------------------------------------------------------------

void ImpostaCheck(Immagine* c, bool inverti, bool stile) {
    bool ok = false;
    int stato = c->tag().toInt(&ok);
    if (!ok) stato = 0;  // a Tag that is not a number reads as not checked
    if (inverti) {
        // Only tag "1" reads as checked. Inverting writes "0" for it and "1" for anything else, so
        // a tag of "2" shows unchecked and inverts to checked.
        stato = stato == 1 ? 0 : 1;
        c->impostaTag(QString::number(stato));
    }
    const QString nome = stile ? QStringLiteral("CheckV_") : QStringLiteral("Check_");
    c->impostaImmagine(QStringLiteral("Graphics\\Button\\") + nome +
                       (stato == 1 ? QStringLiteral("True.gif") : QStringLiteral("False.gif")));
}

void ImpostaOpzione(Immagine* c, bool inverti, bool stile) {
    // Only the exact text "True" counts as chosen. Any other tag, the empty one included, inverts
    // to "True".
    if (inverti) c->impostaTag(c->tag() == QLatin1String("True") ? QStringLiteral("False") : QStringLiteral("True"));
    const bool scelto = c->tag() == QLatin1String("True");
    const QString nome = stile ? QStringLiteral("OptionV_") : QStringLiteral("Option_");
    c->impostaImmagine(QStringLiteral("Graphics\\Button\\") + nome + (scelto ? QStringLiteral("True.gif") : QStringLiteral("False.gif")));
}

namespace {
// A property name on the parent, written by RiservaMargineSuperiore and read by CentraForm.
const char* const margineSuperiore = "corvanaMargineSuperiore";
}

void RiservaMargineSuperiore(QWidget* parent, int pixel) { parent->setProperty(margineSuperiore, pixel); }

void NellaFasciaDelTitolo(QWidget* pulsante, int fascia) {
    // clear of the screen's frame (three pixels) and of the band's line
    const int lato = fascia - 7;
    const int larga = pulsante->parentWidget() ? pulsante->parentWidget()->width() : lato;
    // Example: a 30-pixel band gives 23-pixel sides. In an 800-pixel-wide parent the button lands
    // at x = 769, y = 3.
    pulsante->setGeometry(larga - lato - 8, 3, lato, lato);
}

void CentraForm(QWidget* s) {
    QRect area;
    if (QWidget* p = s->parentWidget()) {
        area = p->rect();
        // An unset property reads as 0. The top is held at the bottom, so the area never turns
        // inside out.
        area.setTop(std::min(p->property(margineSuperiore).toInt(), area.bottom()));
        // a dialog is a window of its own: its place is on the screen
        if (s->isWindow()) area.moveTopLeft(p->mapToGlobal(area.topLeft()));
    } else if (const QScreen* sc = s->screen() ? s->screen() : QGuiApplication::primaryScreen()) {
        area = sc->availableGeometry();
    }
    // Example: an 800 by 600 parent with 40 rows reserved leaves 560 rows, and a 400 by 300 form
    // goes to x = 200, y = 40 + 130 = 170. A form wider than the area gets a negative x.
    const int x = area.x() + (area.width() - s->width()) / 2;
    const int y = area.y() + std::max(0, (area.height() - s->height()) / 2);
    s->move(x, y);
}

void BarraTagliata(Immagine* barra, Qt::Alignment verticale) {
    barra->setScaledContents(false);
    // The bar keeps its natural size and is aligned left, so a wider bar is cut on the right. Only
    // the vertical flags of verticale are used.
    barra->setAlignment(Qt::AlignLeft | (verticale & Qt::AlignVertical_Mask));
}

void TestoAccorciato(QLabel* l, const QString& testo, const QString& coda) {
    const QFontMetrics fm(l->font());
    const int spazio = l->contentsRect().width() - 2 * l->margin();
    const QString intero = testo + coda;
    const bool entra = fm.horizontalAdvance(intero) <= spazio;
    // Only testo is elided, so coda always stays whole. The tooltip carries the full text whenever
    // it was cut and is cleared when it fits.
    l->setText(entra ? intero : fm.elidedText(testo, Qt::ElideRight, std::max(0, spazio - fm.horizontalAdvance(coda))) + coda);
    l->setToolTip(entra ? QString() : intero);
}

namespace {

// The picture of `figura` as drawn under the box `r` of `padre` (in its
// coordinates), as large as the box: transparent where `figura` draws
// nothing.
QImage FiguraSotto(const Immagine* figura, const QWidget* padre, const QRect& r) {
    QImage sotto(r.size(), QImage::Format_ARGB32);
    sotto.fill(Qt::transparent);
    QImage img = figura->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.isNull() || r.isEmpty()) return sotto;
    const QRect spazio = figura->contentsRect();
    // Where QLabel would draw the picture: aligned in the contents rect, or stretched over all of
    // it when scaled contents are on.
    QRect disegno = QStyle::alignedRect(figura->layoutDirection(), figura->alignment(), img.size(), spazio);
    if (figura->hasScaledContents()) {
        img = img.scaled(spazio.size());
        disegno = spazio;
    }
    // The corner of r is mapped from padre through the window into figura, then made relative to
    // the drawn picture's corner.
    const QPoint inizio = figura->mapFrom(figura->window(), padre->mapTo(figura->window(), r.topLeft())) - disegno.topLeft();
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (img.valid(inizio + QPoint(x, y))) sotto.setPixel(x, y, img.pixel(inizio + QPoint(x, y)));
    return sotto;
}

// The colour most of the opaque pixels of `img` show; invalid with none.
QColor ColorePrevalente(const QImage& img) {
    std::map<QRgb, int> colori;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (const QRgb c = img.pixel(x, y); qAlpha(c) == 255) ++colori[c];
    if (colori.empty()) return {};
    return QColor::fromRgb(
        std::max_element(colori.cbegin(), colori.cend(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
}

}  // namespace

QColor ColoreSotto(const Immagine* figura, const QWidget* padre, const QRect& r) { return ColorePrevalente(FiguraSotto(figura, padre, r)); }

void ScrittaSullaFigura(QLabel* l, const QString& testo, const QRect& posto, const Immagine* figura) {
    const QFontMetrics fm(l->font());
    const int bianco = fm.horizontalAdvance(u' ');
    // A space's width of margin on each side, so the plate runs a little past the text.
    l->setContentsMargins(bianco, 0, bianco, 0);
    l->setGeometry(posto);
    TestoAccorciato(l, testo);
    const int largo = l->text().isEmpty() ? 0 : fm.horizontalAdvance(l->text()) + 2 * bianco;
    // The label shrinks to the text and its margins, centred in posto at posto's full height.
    // Empty text gives a width of 0.
    l->setGeometry(QStyle::alignedRect(l->layoutDirection(), Qt::AlignCenter, QSize(largo, posto.height()), posto));
    // The plate: the picture as drawn under it, whatever stands out there
    // from the colour it shows most (a line across it) painted over in
    // that colour; so its gradient runs on under the name unbroken.
    if (largo == 0) return;
    const QImage img = FiguraSotto(figura, l->parentWidget(), l->geometry());
    const QColor prevalente = ColorePrevalente(img);
    if (!prevalente.isValid()) return;
    const QRgb fondo = prevalente.rgb();
    QImage piastra(l->size(), QImage::Format_RGB32);
    for (int y = 0; y < piastra.height(); ++y)
        for (int x = 0; x < piastra.width(); ++x) {
            const QRgb c = qAlpha(img.pixel(x, y)) == 255 ? img.pixel(x, y) : fondo;
            const int scarto = std::abs(qRed(c) - qRed(fondo)) + std::abs(qGreen(c) - qGreen(fondo)) + std::abs(qBlue(c) - qBlue(fondo));
            // A pixel whose summed channel distance exceeds 48 is painted over. Against
            // (100,100,100), a pixel (130,120,110) differs by 60 and becomes the prevalent colour.
            piastra.setPixel(x, y, scarto > 48 ? fondo : c);
        }
    QPalette tavolozza = l->palette();
    tavolozza.setBrush(QPalette::Window, QBrush(piastra));
    // The plate becomes the Window brush, and autofill paints it behind the text.
    l->setPalette(tavolozza);
    l->setAutoFillBackground(true);
}

}  // namespace corvana
