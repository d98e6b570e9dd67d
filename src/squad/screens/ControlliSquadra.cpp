/*
 * Builds and updates the small widgets the squad screens share: labels and pictures placed from
 * twips rectangles, bar pictures whose width follows a value, and icons chosen by a flag code, a
 * speciality letter or a morale sign. Every label gets the same 11-pixel Tahoma and the normal
 * text colour, set through its palette; the highlight colour comes from the context.
 * CarattereNumeriMaglia shrinks a font until every number from 10 to 99 fits a given box.
 */
#include "squad/screens/ControlliSquadra.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

namespace corvana {

QFont CarattereSquadra() {
    QFont f(QStringLiteral("Tahoma"));
    // A pixel size rather than a point size keeps the text the same number of pixels on any screen
    // resolution.
    f.setPixelSize(11);
    return f;
}

QFont CarattereNumeriMaglia(QFont f, const QSize& stanza) {
    // Two pixels less in each direction leaves one pixel free on every side.
    const QSize dentro = stanza - QSize(2, 2);
    // Starts at the size the font actually resolves to; if nothing fits, the loop ends with the
    // font at 7 pixels, the last size set.
    for (int pixel = QFontInfo(f).pixelSize(); pixel >= 7; --pixel) {
        f.setPixelSize(pixel);
        const QFontMetrics fm(f);
        QSize segno;
        // The box is widened over all ninety numbers, because digits differ in width and the
        // widest pair decides the fit.
        for (int n = 10; n <= 99; ++n) segno = segno.expandedTo(fm.tightBoundingRect(QString::number(n)).size());
        if (segno.width() <= dentro.width() && segno.height() <= dentro.height()) break;
    }
    return f;
}

QLabel* Etichetta(QWidget* padre, const QString& nome, int left, int top, int width, int height, const QString& testo) {
    auto* e = new QLabel(testo, padre);
    e->setObjectName(nome);
    e->setGeometry(TwRect(left, top, width, height));
    e->setFont(CarattereSquadra());
    ColoreTesto(e, ColoreTestoNormale());
    return e;
}

Immagine* Figura(QWidget* padre, const QString& nome, int left, int top, int width, int height) {
    auto* i = new Immagine(padre);
    i->setObjectName(nome);
    i->setGeometry(TwRect(left, top, width, height));
    return i;
}

Immagine* Barra(QWidget* padre, const QString& nome, const QString& figura, int left, int top, int height) {
    // The bar starts at zero width; ImpostaLarghezza sets its width later.
    Immagine* b = Figura(padre, nome, left, top, 0, height);
    BarraTagliata(b);
    b->impostaImmagine(figura);
    return b;
}

// Tw converts twips to pixels; a negative result is raised to 0 and the height is kept.
void ImpostaLarghezza(Immagine* barra, int larghezzaTwips) { barra->resize(std::max(0, Tw(larghezzaTwips)), barra->height()); }

void ImpostaBandiera(Immagine* f, const QString& codice) {
    if (codice.isEmpty()) {
        f->clear();
        return;
    }
    f->impostaImmagine(QStringLiteral("GRAPHICS\\FLAGS\\") + codice + QStringLiteral(".ICO"));
}

void ImpostaSpecialita(Immagine* icona, const QString& lettera) {
    // The tag is set even for an empty letter, so it always matches what the icon shows.
    icona->impostaTag(lettera);
    if (lettera.isEmpty()) {
        icona->clear();
        icona->setToolTip(QString());
        // With no speciality the icon is hidden as well as cleared.
        icona->hide();
        return;
    }
    icona->impostaImmagine(QStringLiteral("Graphics\\MsgBox\\") + lettera + QStringLiteral(".gif"));
    icona->setToolTip(DescriviSpecialita(lettera).toString());
    icona->show();
}

void ImpostaMorale(Immagine* icona, const QString& tendenza) {
    if (tendenza == QLatin1String("+")) {
        icona->impostaImmagine(QStringLiteral("Graphics\\Form\\mor_+.gif"));
        icona->setToolTip(QStringLiteral("Morale alto"));
    } else if (tendenza == QLatin1String("-")) {
        icona->impostaImmagine(QStringLiteral("Graphics\\Form\\mor_-.gif"));
        icona->setToolTip(QStringLiteral("Morale basso"));
    } else {
        icona->impostaImmagine(QStringLiteral("Graphics\\Form\\mor_=.gif"));
        icona->setToolTip(QStringLiteral("Morale normale"));
    }
}

void ColoreTesto(QLabel* l, const QColor& c) {
    QPalette p = l->palette();
    // WindowText is the palette role QLabel draws its text with.
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

QColor ColoreTestoNormale() { return QColor(236, 240, 245); }
QColor ColoreTestoEvidenza() { return QColor::fromRgb(ctx().ColoreEvidenza); }

}  // namespace corvana
