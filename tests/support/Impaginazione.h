#pragma once
// What a player can read on a screen: every visible caption whole inside its
// control and inside the windows around it, and no two captions (nor a
// caption and a clickable picture) drawn over each other; pictures inside the
// screen's frame and in their own shape (a logo at its own shape in a place
// of another shape in the middle of it); no caption written over a small
// picture's own sign (a drop-down's arrow under the choice written on its
// plate too); a caption the player clicks drawn as a control; every table
// (a table's widget, or a grid of captions) with its cells and headers whole
// and each header over its column; a strength bar's stars apart from the
// captions on their line and under nothing painted over them; a caption's
// text a blank and more clear of anything else drawn on its line (a frame,
// a picture, a line on the picture it is written on, another caption). For
// screen tests: DifettiImpaginazione(screen) lists what is wrong, one line
// each, naming the control and its text, and counts the table cells and
// headers it looked at; TestiSulleLinee the captions that
// run into a line of the screen's background picture, PulsantiSulleLinee the
// buttons its title band's edge runs across, FigureSulleLinee the logos and
// flags a line of it cuts or crowds; MostraTitolo whether the screen
// names itself at its top; PosizioniDi and PosizioniCambiate what moved
// while a screen's figures changed; FuoriCentro a picture drawn off the
// middle of the place it should sit centred on; FuoriDallaFinestra a window
// that opens past the game's window. With
// CORVANA_IMPAGINAZIONE_TRACCIA set, every caption and where it is drawn goes
// to the log.
#include "platform/ui/Immagine.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QTableWidget>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace corvana::test {

// What the table checks looked at, summed over the screens they were given:
// a check that stops finding the tables, or finds them empty, shows here.
struct ConteggioTabelle {
    int celle = 0;         // a table's cells and the captions of a column of captions
    int intestazioni = 0;  // header sections, and the captions heading a column of captions
};

namespace impaginazione {

// A caption as drawn: where its text lies (in the screen's coordinates) and
// the room its control gives it.
struct Scritta {
    QWidget* controllo = nullptr;
    QString testo;
    QRect testoRect;  // the text's own box, aligned as the control aligns it
};

inline QString Nome(const QWidget* w) {
    QString n = w->objectName();
    if (n.isEmpty()) n = QString::fromLatin1(w->metaObject()->className());
    return n;
}

inline QString Descrivi(const QWidget* w, const QString& testo) { return QStringLiteral("%1 \"%2\"").arg(Nome(w), testo.left(60)); }

// A box as a message names it: "x,y wxh".
inline QString Riquadro(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

// The sides of `dentro` that lie past `area`'s ("left right", "bottom").
inline QString LatiFuori(const QRect& dentro, const QRect& area) {
    QStringList lati;
    if (dentro.left() < area.left()) lati << QStringLiteral("left");
    if (dentro.right() > area.right()) lati << QStringLiteral("right");
    if (dentro.top() < area.top()) lati << QStringLiteral("top");
    if (dentro.bottom() > area.bottom()) lati << QStringLiteral("bottom");
    return lati.join(u' ');
}

// The part of the screen `s` where `w` can be seen: its own rectangle cut by
// every window around it up to the screen. `scorrendo` false: a list that
// scrolls does not cut (its rows scroll into view), only the windows do.
// The screen's own frame (its border line) is no room for a caption or a logo.
constexpr int kCornice = 3;

inline QRect AreaVisibile(const QWidget* w, const QWidget* s, bool scorrendo = true) {
    QRect area(w->mapTo(s, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != s; p = p->parentWidget()) {
        // a scrolling list's viewport and its frame
        const auto* lista = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        const bool vista = (lista && lista->viewport() == p) || qobject_cast<const QAbstractScrollArea*>(p);
        // a row scrolled half into view is no cut: the list stops looking
        if (!scorrendo && vista) break;
        area &= QRect(p->mapTo(s, QPoint(0, 0)), p->size());
    }
    return area & (scorrendo ? s->rect() : s->rect().adjusted(kCornice, kCornice, -kCornice, -kCornice));
}

inline bool Visibile(const QWidget* w, const QWidget* s) { return w->isVisibleTo(s) && !AreaVisibile(w, s).isEmpty(); }

// A picture button, or a picture or caption the player clicks (the hand over it).
inline bool Cliccabile(const QLabel* l) {
    return qobject_cast<const PulsanteImmagine*>(l) ||
           (l->testAttribute(Qt::WA_SetCursor) && l->cursor().shape() == Qt::PointingHandCursor);
}

// Whether `i` shows a figure whose shape is its own (a club's logo, a flag,
// a portrait, a shirt), not a bar, a band or a frame that stretches to its
// place.
inline bool Figura(const Immagine* i) {
    static const QRegularExpression cartelle(QStringLiteral("^graphics[\\\\/](loghi|flags|flags_big|portrait|jersey)[\\\\/]"),
                                             QRegularExpression::CaseInsensitiveOption);
    return cartelle.match(i->immagine()).hasMatch();
}

// How far the picture of `i` is drawn out of its own proportions (0: at its
// shape, 0.4: squeezed or stretched by two fifths); a picture drawn at its
// own size or fitted into its place keeps them.
inline double FuoriProporzione(const Immagine* i) {
    const QSize px = i->pixmap().size();
    if (px.isEmpty() || !i->hasScaledContents()) return 0;
    const double forma = double(px.width()) / px.height(), posto = double(i->width()) / std::max(1, i->height());
    return std::abs(posto / forma - 1.0);
}

// The plain text a label shows.
inline QString TestoMostrato(const QLabel* l) {
    const QString t = l->text();
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t))) {
        QTextDocument d;
        d.setHtml(t);
        return d.toPlainText();
    }
    return t;
}

// True when `a` is painted after (over) `b`: siblings paint in the order of
// their parent's children, a child after its parent.
inline bool DipintoSopra(const QWidget* a, const QWidget* b) {
    const auto catena = [](const QWidget* w) {
        std::vector<const QWidget*> c;
        for (; w; w = w->parentWidget()) c.insert(c.begin(), w);
        return c;
    };
    const auto ca = catena(a), cb = catena(b);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return false;  // a holds b
    if (i == cb.size()) return true;   // b holds a
    const QObjectList& figli = ca[i - 1]->children();
    return figli.indexOf(ca[i]) > figli.indexOf(cb[i]);
}

// Where a label's text `testo` is drawn, in the screen `s`'s coordinates:
// its own box, aligned as the label aligns it.
inline QRect BoxTesto(const QLabel* l, const QString& testo, const QWidget* s) {
    const QFontMetrics fm(l->font());
    const QRect cr = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
    QRect br;
    if (l->wordWrap()) {
        br = fm.boundingRect(QRect(cr.topLeft(), QSize(cr.width(), 100000)), int(l->alignment()) | Qt::TextWordWrap, testo);
        br = QStyle::alignedRect(l->layoutDirection(), l->alignment(), br.size(), cr);
    } else {
        int larga = 0;
        const QStringList righe = testo.split(u'\n');
        for (const QString& r : righe) larga = std::max(larga, fm.horizontalAdvance(r));
        const int alta = fm.ascent() + fm.descent() + (static_cast<int>(righe.size()) - 1) * fm.lineSpacing();
        br = QStyle::alignedRect(l->layoutDirection(), l->alignment(), QSize(larga, alta), cr);
    }
    return br.translated(l->mapTo(s, QPoint(0, 0)));
}

// The font a table's header writes its titles in: the header's own, bold
// where a style sheet of the table or of the windows around it asks for
// bold header sections.
inline QFont CarattereTitoli(const QHeaderView* h) {
    QFont f = h->font();
    QStringList fogli{qApp->styleSheet()};
    for (const QWidget* w = h; w; w = w->parentWidget()) fogli << w->styleSheet();
    for (const QString& foglio : fogli) {
        const qsizetype i = foglio.indexOf(QLatin1String("QHeaderView::section"));
        if (i < 0) continue;
        const qsizetype apre = foglio.indexOf(u'{', i), chiude = foglio.indexOf(u'}', i);
        if (apre >= 0 && chiude > apre && foglio.mid(apre, chiude - apre).contains(QLatin1String("bold"))) f.setBold(true);
    }
    return f;
}

// The screen's background picture as drawn (scaled to the screen), or none:
// a picture control or a plain label showing a picture over the whole screen.
inline QImage SfondoDi(const QWidget* s) {
    for (const QLabel* l : s->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->isVisibleTo(s) && !l->pixmap().isNull() && l->geometry() == s->rect()) return l->pixmap().toImage().scaled(s->size());
    return {};
}

// Whether a line of the background (a frame, a court's side) runs down
// beside a text's end: a column within two pixels of the box `r`'s left or
// right end lighter or darker than the background four pixels either side.
inline bool LineaAccanto(const QImage& sfondo, const QRect& r) {
    const auto colonna = [&](int x) {
        if (x < 0 || x >= sfondo.width()) return -1.0;
        double somma = 0;
        int n = 0;
        for (int y = std::max(0, r.top()); y <= std::min(sfondo.height() - 1, r.bottom()); ++y, ++n) somma += qGray(sfondo.pixel(x, y));
        return n ? somma / n : -1.0;
    };
    for (int x : {r.left() - 2, r.left() - 1, r.left(), r.left() + 1, r.right() - 1, r.right(), r.right() + 1, r.right() + 2}) {
        const double c = colonna(x), a = colonna(x - 4), b = colonna(x + 4);
        if (c >= 0 && a >= 0 && b >= 0 && std::abs(c - (a + b) / 2) > 6 && std::abs(a - b) < 6) return true;
    }
    return false;
}

// Whether a line of the background (the edge of a title band) runs level
// through row `y` across the whole picture: in nineteen of its twenty
// stretches that row stands out from the rows three pixels above and below
// it. The lines of a court drawn on the background stop short of its sides.
inline bool LineaDaParteAParte(const QImage& sfondo, int y) {
    if (y < 3 || y + 3 >= sfondo.height()) return false;
    const auto riga = [&](int yy, int x0, int x1) {
        double somma = 0;
        for (int x = x0; x <= x1; ++x) somma += qGray(sfondo.pixel(x, yy));
        return somma / (x1 - x0 + 1);
    };
    int linee = 0;
    for (int k = 0; k < 20; ++k) {
        const int x0 = sfondo.width() * k / 20, x1 = sfondo.width() * (k + 1) / 20 - 1;
        const double c = riga(y, x0, x1), su = riga(y - 3, x0, x1), giu = riga(y + 3, x0, x1);
        linee += std::abs(c - su) > 12 && std::abs(c - giu) > 12;
    }
    return linee >= 19;
}

// The first row from `da` to `a` through which a line of the background
// runs from side to side, or -1.
inline int LineaFra(const QImage& sfondo, int da, int a) {
    for (int y = da; y <= a; ++y)
        if (LineaDaParteAParte(sfondo, y)) return y;
    return -1;
}

// Where a one-line caption puts ink: its glyphs' own box, not the line's
// (a digit on a shirt's number panel fills the panel, not the line above and
// below it). A caption on several lines is taken whole.
inline QRect Inchiostro(const Scritta& sc) {
    const QFontMetrics fm(sc.controllo->font());
    if (sc.testo.contains(QLatin1Char('\n')) || sc.testoRect.height() > fm.height() + 1) return sc.testoRect;
    const QRect glifi = fm.tightBoundingRect(sc.testo);
    return glifi.translated(sc.testoRect.left(), sc.testoRect.top() + fm.ascent()) & sc.testoRect;
}

// The sign test of SegnoSotto() on a picture `img` drawn at `disegno` inside
// its label, under the box `dentro` (in the label's coordinates).
inline bool SegnoSottoIn(const QImage& img, const QRect& disegno, const QRect& dentro) {
    const auto opaco = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qAlpha(img.pixel(x, y)) > 200;
    };
    // The picture's pixels under the caption, its rim left out (the edge of
    // the picture is no sign).
    std::vector<QRgb> sotto;
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            const int px = x - disegno.left(), py = y - disegno.top();
            bool pieno = true;
            for (int dy = -1; dy <= 1 && pieno; ++dy)
                for (int dx = -1; dx <= 1 && pieno; ++dx) pieno = opaco(px + dx, py + dy);
            if (pieno) sotto.push_back(img.pixel(px, py));
        }
    if (sotto.size() < 16) return false;
    // The ground is the colour most of them have there: a plain plate under
    // the caption (a shirt's number panel) is ground, a digit or a mark drawn
    // on it is a sign.
    QHash<QRgb, int> colori;
    for (QRgb c : sotto) ++colori[c & 0xFFF0F0F0];
    QRgb fondo = colori.constBegin().key();
    for (auto c = colori.constBegin(); c != colori.constEnd(); ++c)
        if (c.value() > colori.value(fondo)) fondo = c.key();
    const auto segno = std::count_if(sotto.cbegin(), sotto.cend(), [fondo](QRgb c) {
        return std::abs(qRed(c) - qRed(fondo)) + std::abs(qGreen(c) - qGreen(fondo)) + std::abs(qBlue(c) - qBlue(fondo)) > 150;
    });
    return segno * 12 > static_cast<long>(sotto.size());
}

// Whether the small picture `l` (a badge, an icon, or a strip no taller than
// one: a drop-down's plate) shows a sign of its own (a digit, an arrow, a
// pictogram) under the box `r` (in the screen `s`'s coordinates): one pixel
// in twelve of its inside there stands out from the ground there, the
// commonest colour under the box; along a strip, in any stretch of it as wide
// as it is tall. A caption written there draws a second sign over the first;
// a plain plate under it is ground.
inline bool SegnoSotto(const QLabel* l, const QRect& r, const QWidget* s) {
    if (l->pixmap().isNull()) return false;
    QImage img = l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRect spazio = l->contentsRect();
    QRect disegno = QStyle::alignedRect(l->layoutDirection(), l->alignment(), img.size(), spazio);
    if (l->hasScaledContents()) {
        img = img.scaled(spazio.size());
        disegno = spazio;
    }
    if (disegno.height() > 64) return false;
    const QRect dentro = r.translated(-l->mapTo(s, QPoint(0, 0))) & disegno;
    if (dentro.isEmpty()) return false;
    // a strip, stretch by stretch
    if (disegno.width() > 64) {
        const int passo = std::max(8, disegno.height());
        for (int x = dentro.left(); x <= dentro.right(); x += passo / 2) {
            const QRect tratto(x, dentro.top(), std::min(passo, dentro.right() - x + 1), dentro.height());
            if (tratto.width() >= passo / 2 && SegnoSottoIn(img, disegno, tratto)) return true;
        }
        return false;
    }
    return SegnoSottoIn(img, disegno, dentro);
}

// A caption whose words stand apart by runs of three blanks or more: words
// set out in columns by blanks, which fall over their columns in no font but
// the one they were counted in (a table's header written as one caption).
inline bool ParoleIncolonnate(const QString& testo) {
    static const QRegularExpression blanchi(QStringLiteral("\\S {3,}\\S"));
    return blanchi.match(testo).hasMatch();
}

// A caption that is a figure (a score, an amount, a date): no header of a
// column, whatever stands under it.
inline bool Cifra(const QString& testo) {
    static const QRegularExpression cifra(QStringLiteral("^[-+]?[0-9][0-9.,:/%+ -]*$"));
    return cifra.match(testo.trimmed()).hasMatch();
}

// Where a control stands in the screen `s`'s coordinates.
inline QRect PostoDi(const QWidget* w, const QWidget* s) { return QRect(w->mapTo(s, QPoint(0, 0)), w->size()); }

// From the left end of the texts `testi` (boxes in one coordinate system) to
// the right end, as a box as high as the first; empty with no text.
inline QRect Estensione(const std::vector<QRect>& testi) {
    QRect e;
    for (const QRect& r : testi)
        if (!r.isEmpty()) e = e.isNull() ? r : e.united(QRect(r.left(), e.top(), r.width(), e.height()));
    return e;
}

// Whether the box `a` stands over `b` along the line: a pixel of the one
// above a pixel of the other.
inline bool SopraLungoLaRiga(const QRect& a, const QRect& b) {
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right();
}

// A column of a table drawn with captions: three or more captions one under
// the other at one left edge, of one width and height, each a row's pitch
// below the one before (no gap wider than a row), top to bottom.
struct ColonnaDiScritte {
    std::vector<const Scritta*> celle;
    QRect posto;  // the room its cells take, in the screen's coordinates
    int passo = 0;
};

inline std::vector<ColonnaDiScritte> ColonneDiScritte(const std::vector<Scritta>& scritte, const QWidget* s) {
    std::map<std::tuple<int, int, int>, std::vector<const Scritta*>> pile;  // left edge, width, height
    for (const Scritta& sc : scritte) {
        const QRect p = PostoDi(sc.controllo, s);
        pile[{p.left(), p.width(), p.height()}].push_back(&sc);
    }
    std::vector<ColonnaDiScritte> colonne;
    for (auto& [chiave, pila] : pile) {
        const int alta = std::get<2>(chiave);
        const auto cima = [&](size_t k) { return PostoDi(pila[k]->controllo, s).top(); };
        std::sort(pila.begin(), pila.end(),
                  [&](const Scritta* a, const Scritta* b) { return PostoDi(a->controllo, s).top() < PostoDi(b->controllo, s).top(); });
        for (size_t i = 0; i + 2 < pila.size();) {
            const int passo = cima(i + 1) - cima(i);
            size_t j = i + 1;
            while (j + 1 < pila.size() && std::abs(cima(j + 1) - cima(j) - passo) <= 1) ++j;
            if (passo < alta - 1 || passo > 2 * alta || j - i < 2) {
                ++i;
                continue;
            }
            ColonnaDiScritte c;
            c.celle.assign(pila.begin() + static_cast<std::ptrdiff_t>(i), pila.begin() + static_cast<std::ptrdiff_t>(j) + 1);
            c.posto = PostoDi(c.celle.front()->controllo, s).united(PostoDi(c.celle.back()->controllo, s));
            c.passo = passo;
            colonne.push_back(std::move(c));
            i = j + 1;
        }
    }
    return colonne;
}

// The tables of screen `s` whose texts are not whole or not in their place:
// a cell or a header section wider than its column (the view elides it), a
// header that does not stand over the texts of its column, a cell beside
// the other texts of its column; for a table's widget and for a table drawn
// with captions (their cuts are the captions' own) alike. Rows and columns
// hidden by the program are left out; a cell with a tooltip may be
// shortened.
inline QStringList DifettiTabelle(QWidget* s, const std::vector<Scritta>& scritte, ConteggioTabelle* conta) {
    QStringList difetti;
    ConteggioTabelle n;
    // `chi` (a header, a cell) writing at `testo` beside the texts of its column at `colonna`
    const auto accanto = [&](const QString& chi, const QRect& testo, const QRect& colonna) {
        if (!colonna.isNull() && !SopraLungoLaRiga(testo, colonna))
            difetti << QStringLiteral("%1 at x %2-%3, its column's texts at x %4-%5")
                           .arg(chi)
                           .arg(testo.left())
                           .arg(testo.right())
                           .arg(colonna.left())
                           .arg(colonna.right());
    };
    for (QTableWidget* t : s->findChildren<QTableWidget*>()) {
        if (!Visibile(t, s)) continue;
        // a table of a league's or a group's size shows every row
        if (t->rowCount() <= 20 && t->verticalScrollBar()->maximum() > 0)
            difetti << QStringLiteral("rows below the fold: %1 shows %2 of %3 rows")
                           .arg(Nome(t))
                           .arg(t->rowCount() - t->verticalScrollBar()->maximum())
                           .arg(t->rowCount());
        if (t->horizontalScrollBar()->maximum() > 0)
            difetti << QStringLiteral("columns past the right edge: %1, %2 px of columns in %3 px")
                           .arg(Nome(t))
                           .arg(t->horizontalHeader()->length())
                           .arg(t->viewport()->width());
        const QHeaderView* h = t->horizontalHeader();
        const QFont carattereTitoli = CarattereTitoli(h);
        const QPoint vista = t->viewport()->mapTo(s, QPoint(0, 0));
        // a cell's text room: its width (across the columns it spans) less
        // the view's margins on either side
        const int margini = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        const auto stanza = [&](const QTableWidgetItem* it) { return t->visualItemRect(it).width() - margini; };
        for (int c = 0; c < t->columnCount(); ++c) {
            if (t->isColumnHidden(c)) continue;
            std::vector<QRect> testi;  // where the column's cells write, in the screen's coordinates
            for (int r = 0; r < t->rowCount(); ++r) {
                const QTableWidgetItem* it = t->item(r, c);
                if (!it || it->text().isEmpty() || t->isRowHidden(r)) continue;
                ++n.celle;
                // the item's own font over the table's; the view elides a
                // text a fraction of a pixel too wide
                const QFontMetricsF fm(it->data(Qt::FontRole).isValid() ? it->font().resolve(t->font()) : t->font());
                const double largo = fm.horizontalAdvance(it->text());
                if (largo > stanza(it) && it->toolTip().isEmpty())
                    difetti << QStringLiteral("cell cut: %1 row %2 column %3 \"%4\", %5 px in %6 px")
                                   .arg(Nome(t))
                                   .arg(r)
                                   .arg(c)
                                   .arg(it->text())
                                   .arg(largo, 0, 'f', 1)
                                   .arg(stanza(it));
                const QRect cella = t->visualItemRect(it).adjusted(margini / 2, 0, -margini / 2, 0);
                const int allineamento = it->textAlignment() ? it->textAlignment() : int(Qt::AlignLeft | Qt::AlignVCenter);
                testi.push_back(QStyle::alignedRect(t->layoutDirection(), Qt::Alignment(allineamento),
                                                    QSize(std::min(cella.width(), int(std::ceil(largo))), cella.height()), cella)
                                    .translated(vista));
            }
            const QString titolo = t->model()->headerData(c, Qt::Horizontal).toString();
            if (!h->isVisible() || titolo.isEmpty()) continue;
            ++n.intestazioni;
            const QFontMetrics fm(carattereTitoli);
            const int spazio = t->columnWidth(c) - 4;  // the header section's own margins
            if (fm.horizontalAdvance(titolo) > spazio)
                difetti << QStringLiteral("header cut: %1 column %2 \"%3\", %4 px in %5 px")
                               .arg(Nome(t))
                               .arg(c)
                               .arg(titolo)
                               .arg(fm.horizontalAdvance(titolo))
                               .arg(spazio);
            const QVariant verso = t->model()->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole);
            const QRect sezione(h->mapTo(s, QPoint(h->sectionViewportPosition(c) + 2, 0)), QSize(spazio, h->height()));
            const QRect testo =
                QStyle::alignedRect(t->layoutDirection(), verso.isValid() ? Qt::Alignment(verso.toInt()) : h->defaultAlignment(),
                                    QSize(std::min(spazio, fm.horizontalAdvance(titolo)), fm.height()), sezione);
            accanto(QStringLiteral("a header beside its column: %1 column %2 \"%3\"").arg(Nome(t)).arg(c).arg(titolo), testo,
                    Estensione(testi));
        }
    }
    // The tables drawn with captions: each column's captions over one
    // another's texts, and the caption heading it (the nearest within a row
    // above it, no wider than its room and centred over it, not a figure)
    // over them too.
    for (const ColonnaDiScritte& c : ColonneDiScritte(scritte, s)) {
        n.celle += static_cast<int>(c.celle.size());
        for (const Scritta* sc : c.celle) {
            std::vector<QRect> altri;
            for (const Scritta* a : c.celle)
                if (a != sc) altri.push_back(a->testoRect);
            accanto(QStringLiteral("a cell beside its column: ") + Descrivi(sc->controllo, sc->testo), sc->testoRect, Estensione(altri));
        }
        // the nearest, and of those on one line the one over most of its room
        const Scritta* testa = nullptr;
        std::pair<int, int> migliore;  // its bottom, its room over the column's
        for (const Scritta& h : scritte) {
            const QRect p = PostoDi(h.controllo, s);
            if (p.bottom() >= c.posto.top() || c.posto.top() - p.bottom() - 1 > c.passo || p.width() > c.posto.width() + 8 ||
                p.center().x() < c.posto.left() || p.center().x() > c.posto.right() || Cifra(h.testo))
                continue;
            const std::pair<int, int> questa{p.bottom(), std::min(p.right(), c.posto.right()) - std::max(p.left(), c.posto.left())};
            if (testa && questa <= migliore) continue;
            testa = &h;
            migliore = questa;
        }
        if (!testa) continue;
        ++n.intestazioni;
        std::vector<QRect> testi;
        for (const Scritta* sc : c.celle) testi.push_back(sc->testoRect);
        accanto(QStringLiteral("a header beside its column: ") + Descrivi(testa->controllo, testa->testo), testa->testoRect,
                Estensione(testi));
    }
    if (conta) {
        conta->celle += n.celle;
        conta->intestazioni += n.intestazioni;
    }
    return difetti;
}

}  // namespace impaginazione

// Where the picture of `l` is drawn, in the screen `s`'s coordinates: the
// whole room inside its frame and padding when stretched to it, else its own
// size placed in that room as the label aligns it; empty without a picture.
inline QRect DoveDisegnata(const QLabel* l, const QWidget* s) {
    const QPixmap px = l->pixmap();
    if (px.isNull()) return {};
    QRect r = l->contentsRect();
    if (!l->hasScaledContents())
        r = QStyle::alignedRect(l->layoutDirection(), QStyle::visualAlignment(l->layoutDirection(), l->alignment()),
                                (QSizeF(px.size()) / px.devicePixelRatio()).toSize(), r);
    return r.translated(l->mapTo(s, QPoint(0, 0)));
}

// A picture that sits centred on `posto` (its card, its plate; in `s`'s
// coordinates): nothing when the middle of the picture as drawn is within a
// pixel of the place's middle, else what is off and by how much.
inline QString FuoriCentro(const QLabel* l, const QRect& posto, const QWidget* s) {
    using namespace impaginazione;
    const QRect r = DoveDisegnata(l, s);
    if (r.isEmpty()) return QStringLiteral("%1 draws no picture").arg(Nome(l));
    const QPointF scarto = QRectF(r).center() - QRectF(posto).center();
    if (std::abs(scarto.x()) <= 1 && std::abs(scarto.y()) <= 1) return {};
    return QStringLiteral("%1 drawn at %2, %3,%4 px off the middle of its place %5")
        .arg(Nome(l), Riquadro(r))
        .arg(scarto.x())
        .arg(scarto.y())
        .arg(Riquadro(posto));
}

// Whether `i` shows a strength bar's stars ("Forza50", "Forza100").
inline bool BarraDiStelle(const Immagine* i) {
    static const QRegularExpression stelle(QStringLiteral("^graphics[\\\\/]form[\\\\/]forza(50|100)\\.gif$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return stelle.match(i->immagine()).hasMatch();
}

// Where the picture of `l` puts ink (its pixels not transparent), in the
// screen `s`'s coordinates, within the part of it that shows; empty
// without.
inline QRect InchiostroDellaFigura(const QLabel* l, const QWidget* s) {
    const QRect dove = DoveDisegnata(l, s);
    const QRect mostrata = dove & impaginazione::AreaVisibile(l, s);
    if (mostrata.isEmpty()) return {};
    QImage img = l->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (img.size() != dove.size()) img = img.scaled(dove.size());
    QRect r;
    for (int y = mostrata.top(); y <= mostrata.bottom(); ++y)
        for (int x = mostrata.left(); x <= mostrata.right(); ++x)
            if (qAlpha(img.pixel(x - dove.left(), y - dove.top())) > 64) r |= QRect(x, y, 1, 1);
    return r;
}

namespace impaginazione {

// The strength bars of screen `s` whose stars run into one of its captions
// `scritte` on their line, less than a blank of the caption's font between
// the caption's text and the stars' ink ("29★★★★": an age and its stars
// read as one word, a column of stars as part of the column beside it), or
// whose stars a control painted over them covers (the widest stars under
// the panel beside their column).
inline QStringList StelleAttaccate(QWidget* s, const std::vector<Scritta>& scritte) {
    QStringList difetti;
    QList<QWidget*> tutti;  // looked for at the first bar of stars
    for (Immagine* b : s->findChildren<Immagine*>()) {
        if (!Visibile(b, s) || !BarraDiStelle(b) || b->pixmap().isNull()) continue;
        const QRect stelle = InchiostroDellaFigura(b, s);
        if (stelle.isEmpty()) continue;
        for (const Scritta& sc : scritte) {
            const QRect t = sc.testoRect;
            if (std::min(t.bottom(), stelle.bottom()) - std::max(t.top(), stelle.top()) < 1) continue;  // another line
            const int distanza = t.right() < stelle.left() ? stelle.left() - t.right() - 1 : t.left() - stelle.right() - 1;
            const int bianco = QFontMetrics(sc.controllo->font()).horizontalAdvance(u' ');
            if (distanza < bianco)
                difetti << QStringLiteral("stars run into a caption: %1 at %2 and %3 at %4 (%5 px apart, a blank is %6)")
                               .arg(Nome(b), Riquadro(stelle), Descrivi(sc.controllo, sc.testo), Riquadro(t))
                               .arg(distanza)
                               .arg(bianco);
        }
        // a picture or a filled patch painted over the stars
        if (tutti.isEmpty()) tutti = s->findChildren<QWidget*>();
        for (QWidget* w : tutti) {
            if (w == b || !Visibile(w, s) || w->isAncestorOf(b) || !DipintoSopra(w, b)) continue;
            const auto* l = qobject_cast<const QLabel*>(w);
            const bool dipinge =
                (l && !l->pixmap().isNull()) || w->autoFillBackground() ||
                (w->styleSheet().contains(QLatin1String("background")) && !w->styleSheet().contains(QLatin1String("transparent")));
            const QRect sopra = AreaVisibile(w, s) & stelle;
            if (dipinge && !sopra.isEmpty())
                difetti << QStringLiteral("stars covered: %1 under %2, %3 px of them").arg(Nome(b), Nome(w)).arg(sopra.width());
        }
    }
    return difetti;
}

// Two captions drawn over each other or run together: less than the width
// of a thin space between their texts on a line.
inline bool Attaccate(const Scritta& a, const Scritta& b) {
    const QRect i = a.testoRect.adjusted(-1, 0, 2, 0) & b.testoRect.adjusted(-1, 0, 2, 0);
    return !i.isEmpty() && i.height() > 1;
}

// A caption's shadow: the same text a pixel or two aside.
inline bool Ombra(const Scritta& a, const Scritta& b) {
    const QPoint d = a.testoRect.topLeft() - b.testoRect.topLeft();
    return a.testo == b.testo && std::abs(d.x()) <= 3 && std::abs(d.y()) <= 3;
}

// What each control of the screen `s` draws by itself, its children left
// out (a picture's pixels, a caption's glyphs, a frame's border, a filled
// plate): the control rendered alone on a transparent picture, the part of
// it that shows on the screen. Each control is rendered once, when first
// asked for.
class DisegniPropri {
public:
    explicit DisegniPropri(const QWidget* s) : s_(s) {}
    // The colour `w` draws at `p` (in the screen's coordinates), its alpha
    // not premultiplied; transparent where it draws nothing or does not show.
    QRgb colore(QWidget* w, const QPoint& p) {
        return in(fatti_, w, p, [&] { return disegna(w); });
    }
    // The same for a caption `l` without its text: its frame and its plate.
    QRgb senzaTesto(QLabel* l, const QPoint& p) {
        return in(senzaTesto_, l, p, [&] {
            // the text put back as it was: a label shows a text or a
            // picture, never both, and its text is all this takes away
            const QString testo = l->text();
            l->setText(QString());
            auto fatto = disegna(l);
            l->setText(testo);
            return fatto;
        });
    }

private:
    using Disegno = std::pair<QRect, QImage>;
    template <class F>
    static QRgb in(std::map<const QWidget*, Disegno>& fatti, const QWidget* w, const QPoint& p, F fai) {
        auto it = fatti.find(w);
        if (it == fatti.end()) it = fatti.emplace(w, fai()).first;
        const auto& [dove, img] = it->second;
        return dove.contains(p) ? img.pixel(p - dove.topLeft()) : qRgba(0, 0, 0, 0);
    }
    Disegno disegna(QWidget* w) const {
        const QRect dove = AreaVisibile(w, s_);
        if (dove.isEmpty()) return {};
        QImage img(dove.size(), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        // its window background only where it fills it itself: a container
        // that does not shows what lies behind it
        w->render(&img, QPoint(), QRegion(dove.translated(-w->mapTo(s_, QPoint(0, 0)))),
                  w->autoFillBackground() ? QWidget::RenderFlags(QWidget::DrawWindowBackground) : QWidget::RenderFlags());
        return {dove, img.convertToFormat(QImage::Format_ARGB32)};
    }
    const QWidget* s_;
    std::map<const QWidget*, Disegno> fatti_, senzaTesto_;
};

// Whether two pixels side by side, `a` and `b`, make an edge: another
// opacity (a plate's or a picture's end), or another colour past what a
// gradient or a dithered picture shifts from one pixel to the next.
inline bool Staccati(QRgb a, QRgb b) {
    if (std::abs(qAlpha(a) - qAlpha(b)) > 64) return true;
    if (qAlpha(a) <= 64) return false;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 60;
}

// Where a one-line caption's glyphs stand along its line: its text box
// without the blanks it begins or ends with, which draw nothing.
inline QRect TestoSenzaBianchi(const Scritta& sc) {
    const auto* l = qobject_cast<const QLabel*>(sc.controllo);
    if (sc.testo.contains(u'\n') || !l || l->wordWrap()) return sc.testoRect;
    const QFontMetrics fm(sc.controllo->font());
    qsizetype inizio = 0, fine = sc.testo.size();
    while (inizio < fine && sc.testo[inizio].isSpace()) ++inizio;
    while (fine > inizio && sc.testo[fine - 1].isSpace()) --fine;
    const QRect t = sc.testoRect;
    const int sinistra = t.left() + fm.horizontalAdvance(sc.testo.left(inizio));
    return QRect(sinistra, t.top(), t.left() + fm.horizontalAdvance(sc.testo.left(fine)) - sinistra, t.height()) & t;
}

// The captions `scritte` of screen `s` whose text stands less than a blank
// of its own font from another thing drawn on its line: "612" against the
// side line of the court it is written on, a caption against a frame's
// border, a picture, a panel's edge or another caption's glyphs. The rule:
// - the text is where its font's metrics put it, aligned as its control
//   aligns it (its advance, not the control's rectangle, the blanks it
//   begins or ends with left out); its line is the rows its glyphs ink
//   (the whole box for a caption on several lines);
// - what is drawn is what each control paints by itself (DisegniPropri): a
//   picture's pixels that are not transparent, a caption's glyphs, a
//   frame's border, a panel's or a plate's fill; a control that paints
//   nothing (a container with no background of its own, a transparent click
//   zone, a hidden control) draws nothing, and what another control painted
//   over it hides (a shirt over the court) does not show;
// - a thing stands where what a control paints changes, along the line or
//   from one row of it to the next (Staccati): where a picture, a panel or
//   a frame begins or ends, a line on a picture, a glyph's side. So a fill
//   or a gradient is no thing, and the ground a caption is written on (the
//   panel around it, the court) counts by its lines and its edges alone;
//   the caption's own control by its frame and its plate's edges (drawn
//   without its text);
// - less than a blank: such a change within the width of a space in the
//   caption's font left or right of the text, or under or over it.
// Left to other checks: the screen's own background (a picture or a
// control over the whole screen) to TestiSulleLinee(); a strength bar's
// stars to StelleAttaccate(); two captions run into each other (a shadow
// among them) to the overlap check; and a small picture painted under a
// caption that holds its text (a badge's digit, a shirt's number, a figure
// on its bar, the choice written on a drop-down's plate), which the caption
// is written on, to SegnoSotto().
inline QStringList ScritteAttaccate(QWidget* s, const std::vector<Scritta>& scritte) {
    QStringList difetti;
    DisegniPropri disegni(s);
    std::vector<QWidget*> tutti;
    for (QWidget* w : s->findChildren<QWidget*>())
        if (Visibile(w, s) && !PostoDi(w, s).contains(s->rect())) tutti.push_back(w);
    std::map<const QWidget*, const Scritta*> scrittaDi;
    for (const Scritta& sc : scritte) scrittaDi[sc.controllo] = &sc;
    std::set<std::pair<const QWidget*, const QWidget*>> coppie;  // two captions, named once
    for (const Scritta& sc : scritte) {
        const QRect t = TestoSenzaBianchi(sc);
        if (t.isEmpty()) continue;
        const QFontMetrics fm(sc.controllo->font());
        const int bianco = fm.horizontalAdvance(u' ');
        const QRect riga = Inchiostro(sc);
        const QRect testo(t.left(), riga.top(), t.width(), riga.height());
        // the text's line, a blank either side
        const QRect zona = testo.adjusted(-bianco, 0, bianco, 0) & s->rect();
        // what a control paints there; the caption's own control without
        // its text
        auto* propria = static_cast<QLabel*>(sc.controllo);
        const auto tinta = [&](QWidget* w, const QPoint& p) {
            return w == propria ? disegni.senzaTesto(propria, p) : disegni.colore(w, p);
        };
        std::vector<QWidget*> vicini;
        for (QWidget* w : tutti)
            if (AreaVisibile(w, s).intersects(zona)) vicini.push_back(w);
        // how far the pixel at column `x` stands from the text (-1 under or over it)
        const auto lontano = [&](int x) { return x < t.left() ? t.left() - x - 1 : x > t.right() ? x - t.right() - 1 : -1; };
        for (QWidget* w : vicini) {
            const bool proprio = w == sc.controllo;
            if (const auto a = scrittaDi.find(w); !proprio && a != scrittaDi.end() &&
                                                  (Attaccate(sc, *a->second) || coppie.count(std::minmax<const QWidget*>(sc.controllo, w))))
                continue;
            if (auto* i = qobject_cast<Immagine*>(w); i && BarraDiStelle(i)) continue;
            if (const auto* l = qobject_cast<const QLabel*>(w); l && !proprio && DipintoSopra(sc.controllo, w)) {
                const QRect figura = DoveDisegnata(l, s);
                if (figura.height() <= 64 && figura.contains(testo)) continue;
            }
            // the controls painted over it, which hide what it paints under
            // their own opaque pixels (the caption's own without its text)
            std::vector<QWidget*> sopra;
            for (QWidget* v : vicini)
                if (v != w && DipintoSopra(v, w)) sopra.push_back(v);
            const auto mostrato = [&](const QPoint& p) {
                return std::none_of(sopra.cbegin(), sopra.cend(), [&](QWidget* v) { return qAlpha(tinta(v, p)) > 200; });
            };
            // the nearest change in what it paints: between each pixel of
            // the line and the one before it along the line (as far from
            // the text as the one of the two farther from it) and the one
            // above it
            int distanza = bianco;
            for (int y = zona.top(); y <= zona.bottom(); ++y)
                for (int x = zona.left(); x <= zona.right(); ++x) {
                    const QPoint p(x, y);
                    for (const QPoint& q : {QPoint(x - 1, y), QPoint(x, y - 1)}) {
                        if (!zona.contains(q)) continue;
                        const int d = std::max(lontano(p.x()), lontano(q.x()));
                        if (d < distanza && Staccati(tinta(w, p), tinta(w, q)) && mostrato(p) && mostrato(q)) distanza = d;
                    }
                }
            if (distanza >= bianco) continue;
            QString cosa;
            if (proprio) cosa = QStringLiteral("its own frame or plate");
            else if (const auto a = scrittaDi.find(w); a != scrittaDi.end()) {
                cosa = Descrivi(w, a->second->testo);
                coppie.insert(std::minmax<const QWidget*>(sc.controllo, w));
            } else if (auto* i = qobject_cast<Immagine*>(w); i && !i->immagine().isEmpty()) cosa = Descrivi(i, i->immagine());
            else cosa = Nome(w);
            difetti << QStringLiteral("less than a blank from %1: %2 at %3, %4 (a blank is %5 px)")
                           .arg(cosa, Descrivi(sc.controllo, sc.testo), Riquadro(t),
                                distanza < 0 ? QStringLiteral("under or over its text") : QStringLiteral("%1 px apart").arg(distanza))
                           .arg(bianco);
        }
    }
    return difetti;
}

}  // namespace impaginazione

// Cut or overlapping captions of the visible screen `s`: labels (and the
// picture controls that show a text), text buttons, table headers and cells
// (see DifettiTabelle, whose count `conta` adds up), words set out in
// columns by blanks, strength bars' stars run into a caption or covered
// (StelleAttaccate), and captions less than a blank from what is drawn on
// their line (ScritteAttaccate). A text shortened with "…" is fine when its
// tooltip holds it whole.
inline QStringList DifettiImpaginazione(QWidget* s, ConteggioTabelle* conta = nullptr) {
    using namespace impaginazione;
    QStringList difetti;
    std::vector<Scritta> scritte;
    std::vector<QWidget*> pulsanti;  // clickable pictures without a text
    std::vector<QWidget*> macchie;   // pictures and plain coloured patches
    std::vector<QLabel*> semplici;   // captions the player clicks, drawn as plain text

    const auto taglio = [&](QWidget* w, const QString& testo, const QRect& testoRect) {
        const QRect area = AreaVisibile(w, s, false);
        if (!area.contains(testoRect)) {
            difetti << QStringLiteral("cut (%1): %2, text %3x%4 in %5x%6")
                           .arg(LatiFuori(testoRect, area), Descrivi(w, testo))
                           .arg(testoRect.width())
                           .arg(testoRect.height())
                           .arg(area.width())
                           .arg(area.height());
        }
    };
    const auto accorciato = [&](QWidget* w, const QString& testo) {
        if (testo.contains(QChar(0x2026)) && w->toolTip().isEmpty())
            difetti << QStringLiteral("shortened without a tooltip: %1").arg(Descrivi(w, testo));
    };

    for (QLabel* l : s->findChildren<QLabel*>()) {
        if (!Visibile(l, s)) continue;
        const QString testo = TestoMostrato(l);
        if (testo.trimmed().isEmpty()) {
            // a picture button, or a picture the player clicks
            auto* i = qobject_cast<Immagine*>(l);
            const auto fuoriForma = [&](const char* cosa) {
                difetti << QStringLiteral("%1: %2 \"%3\" picture %4x%5 in %6x%7")
                               .arg(QLatin1String(cosa), Nome(i), i->immagine())
                               .arg(i->pixmap().width())
                               .arg(i->pixmap().height())
                               .arg(i->width())
                               .arg(i->height());
            };
            // a logo, a flag, a portrait at its own shape, in the middle of
            // its place when its place is of another shape
            if (i && Figura(i) && FuoriProporzione(i) > 0.1) fuoriForma("a picture drawn out of its proportions");
            if (i && Figura(i) && !i->hasScaledContents() && !i->pixmap().isNull())
                if (const QString fuori = FuoriCentro(i, QRect(i->mapTo(s, QPoint(0, 0)), i->size()), s); !fuori.isEmpty())
                    difetti << QStringLiteral("a picture off the middle of its place: ") + fuori;
            if (i && Cliccabile(l)) {
                pulsanti.push_back(i);
                // a button's picture keeps its shape (a round button no ellipse)
                if (!Figura(i) && FuoriProporzione(i) > 0.25) fuoriForma("button stretched");
            } else if (!l->pixmap().isNull() || l->styleSheet().contains(QLatin1String("background"))) macchie.push_back(l);
            // a picture (a logo, a flag, a banner) whole inside the windows
            // around it and inside the screen's frame; only the screen's own
            // background covers the frame
            const QRect propria(l->mapTo(s, QPoint(0, 0)), l->size());
            const bool sfondo = propria.contains(s->rect());
            if (!l->pixmap().isNull() && !sfondo && !AreaVisibile(l, s, false).contains(propria))
                difetti << QStringLiteral("picture cut: %1 at %2")
                               .arg(Descrivi(l, qobject_cast<Immagine*>(l) ? static_cast<Immagine*>(l)->immagine() : QString()),
                                    Riquadro(propria));
            continue;
        }
        const QRect br = BoxTesto(l, testo, s);
        const bool cliccabile = l->testAttribute(Qt::WA_SetCursor) && l->cursor().shape() == Qt::PointingHandCursor;
        const QString stile = l->styleSheet();
        if (cliccabile && !l->autoFillBackground() && !stile.contains(QLatin1String("background")) &&
            !stile.contains(QLatin1String("border")))
            semplici.push_back(l);
        // a pixel of the font's own leading is no cut
        taglio(l, testo, br.adjusted(1, 1, -1, -1));

        accorciato(l, testo);
        if (ParoleIncolonnate(testo)) difetti << QStringLiteral("words set out in columns with blanks: %1").arg(Descrivi(l, testo));
        scritte.push_back({l, testo, br & AreaVisibile(l, s)});
        if (qEnvironmentVariableIsSet("CORVANA_IMPAGINAZIONE_TRACCIA"))
            qInfo("%s %d,%d %dx%d", qPrintable(Descrivi(l, testo)), br.x(), br.y(), br.width(), br.height());
    }
    // A caption the player clicks shows itself a control (a plate or a
    // frame), unless it is a sign (a close cross) or a cell of a list: in a
    // scrolling list, or a column of such captions.
    for (QLabel* l : semplici) {
        const QString t = TestoMostrato(l);
        if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetterOrNumber(); })) continue;
        bool inLista = false;
        for (const QWidget* p = l->parentWidget(); p && p != s && !inLista; p = p->parentWidget())
            inLista = qobject_cast<const QAbstractScrollArea*>(p) != nullptr;
        if (inLista) continue;
        const QRect r(l->mapTo(s, QPoint(0, 0)), l->size());
        const bool colonna = std::any_of(semplici.begin(), semplici.end(), [&](QLabel* a) {
            const QRect ra(a->mapTo(s, QPoint(0, 0)), a->size());
            return a != l && ra.left() == r.left() && ra.width() == r.width() && ra.top() != r.top();
        });
        if (!colonna) difetti << QStringLiteral("a control drawn as a plain caption: %1").arg(Descrivi(l, t));
    }
    for (QAbstractButton* b : s->findChildren<QAbstractButton*>()) {
        if (!Visibile(b, s) || b->text().isEmpty()) continue;
        const QFontMetrics fm(b->font());
        const int larga = fm.horizontalAdvance(QString(b->text()).remove(u'&')) + b->iconSize().width() * !b->icon().isNull();
        if (larga > b->width())
            difetti << QStringLiteral("cut: %1, text %2 px in %3 px").arg(Descrivi(b, b->text())).arg(larga).arg(b->width());
    }
    difetti << DifettiTabelle(s, scritte, conta) << StelleAttaccate(s, scritte) << ScritteAttaccate(s, scritte);

    // Overlaps: two captions (a shadow, the same text one pixel aside, is
    // one caption) drawn over each other or run together, or a caption over
    // a clickable picture.
    const auto sopra = [](const QRect& a, const QRect& b) {
        const QRect i = a & b;
        return i.width() > 1 && i.height() > 1;
    };
    for (size_t i = 0; i < pulsanti.size(); ++i)
        for (size_t j = i + 1; j < pulsanti.size(); ++j)
            if (sopra(AreaVisibile(pulsanti[i], s), AreaVisibile(pulsanti[j], s)))
                difetti << QStringLiteral("buttons over each other: %1 and %2").arg(Nome(pulsanti[i]), Nome(pulsanti[j]));
    for (size_t i = 0; i < scritte.size(); ++i) {
        for (size_t j = i + 1; j < scritte.size(); ++j)
            if (!Ombra(scritte[i], scritte[j]) && Attaccate(scritte[i], scritte[j]))
                difetti << QStringLiteral("overlap or run together: %1 and %2 (%3 px apart)")
                               .arg(Descrivi(scritte[i].controllo, scritte[i].testo), Descrivi(scritte[j].controllo, scritte[j].testo))
                               .arg(std::max(scritte[i].testoRect.left(), scritte[j].testoRect.left()) -
                                    std::min(scritte[i].testoRect.right(), scritte[j].testoRect.right()) - 1);
        for (QWidget* p : pulsanti) {
            if (p->parentWidget() == scritte[i].controllo || !sopra(scritte[i].testoRect, AreaVisibile(p, s))) continue;
            // a caption that lets the clicks through to the picture it stands
            // in (the choice written on a drop-down's plate) is that
            // picture's own: it keeps off the picture's sign (the arrow)
            if (scritte[i].controllo->testAttribute(Qt::WA_TransparentForMouseEvents) &&
                AreaVisibile(p, s).contains(scritte[i].testoRect)) {
                if (SegnoSotto(static_cast<QLabel*>(p), Inchiostro(scritte[i]), s))
                    difetti << QStringLiteral("caption over a picture's own sign: %1 over %2")
                                   .arg(Descrivi(scritte[i].controllo, scritte[i].testo), Nome(p));
                continue;
            }
            difetti << QStringLiteral("caption over a button: %1 under %2").arg(Descrivi(scritte[i].controllo, scritte[i].testo), Nome(p));
        }
        for (QWidget* m : macchie) {
            if (!sopra(scritte[i].testoRect, AreaVisibile(m, s))) continue;
            if (DipintoSopra(m, scritte[i].controllo))
                difetti << QStringLiteral("caption covered: %1 under %2").arg(Descrivi(scritte[i].controllo, scritte[i].testo), Nome(m));
            else if (SegnoSotto(static_cast<QLabel*>(m), Inchiostro(scritte[i]), s))
                difetti << QStringLiteral("caption over a picture's own sign: %1 over %2")
                               .arg(Descrivi(scritte[i].controllo, scritte[i].testo), Nome(m));
        }
    }
    return difetti;
}

// Whether screen `s` shows `titolo` as its title: a bold caption in its top
// band, above everything else it writes.
inline bool MostraTitolo(QWidget* s, const QString& titolo) {
    using namespace impaginazione;
    const QList<QLabel*> scritte = s->findChildren<QLabel*>();
    for (QLabel* l : scritte) {
        if (!Visibile(l, s) || TestoMostrato(l).trimmed() != titolo) continue;
        const bool grassetto = l->font().bold() || l->styleSheet().contains(QLatin1String("bold"));
        const int alto = l->mapTo(s, QPoint(0, 0)).y();
        const bool sotto = std::all_of(scritte.cbegin(), scritte.cend(), [&](QLabel* a) {
            return a == l || !Visibile(a, s) || TestoMostrato(a).trimmed().isEmpty() || a->mapTo(s, QPoint(0, 0)).y() > alto;
        });
        if (grassetto && alto < 48 && sotto) return true;
    }
    return false;
}

// The captions and pictures written straight on the screen `s`'s background
// picture, each with that picture.
template <class F>
void SulloSfondo(QWidget* s, F f) {
    const QImage sfondo = impaginazione::SfondoDi(s);
    if (sfondo.isNull()) return;
    for (QLabel* l : s->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (impaginazione::Visibile(l, s)) f(l, sfondo);
}

// Picture buttons placed straight on the screen's background picture that a
// line of it runs across: a button half in the title band, half out of it.
inline QStringList PulsantiSulleLinee(QWidget* s) {
    using namespace impaginazione;
    QStringList difetti;
    SulloSfondo(s, [&](QLabel* l, const QImage& sfondo) {
        auto* i = qobject_cast<Immagine*>(l);
        if (!i || !Cliccabile(l) || i->pixmap().isNull()) return;
        const QRect r = i->geometry();
        if (const int y = LineaFra(sfondo, r.top() + 3, r.bottom() - 3); y >= 0)
            difetti
                << QStringLiteral("a line of the background across a button: %1 at %2, the line at y %3").arg(Nome(i), Riquadro(r)).arg(y);
    });
    return difetti;
}

// Figures placed straight on the screen's background picture (a logo, a
// flag) that a line of it runs across or comes within six pixels of, above
// or below: a shield's flat top just under a title band's edge looks cut by
// it. Picture buttons have PulsantiSulleLinee().
inline QStringList FigureSulleLinee(QWidget* s) {
    using namespace impaginazione;
    QStringList difetti;
    SulloSfondo(s, [&](QLabel* l, const QImage& sfondo) {
        auto* i = qobject_cast<Immagine*>(l);
        if (!i || !Figura(i) || i->pixmap().isNull()) return;
        // where the picture is drawn: its whole place, or its own size aligned in it
        const QRect r = i->hasScaledContents() ? i->geometry()
                                               : QStyle::alignedRect(i->layoutDirection(), i->alignment(),
                                                                     i->pixmap().deviceIndependentSize().toSize(), i->contentsRect())
                                                     .translated(i->pos());
        if (const int y = LineaFra(sfondo, r.top() - 6, r.bottom() + 6); y >= 0)
            difetti << QStringLiteral("a line of the background on a picture: %1 at %2, the line at y %3")
                           .arg(Descrivi(i, i->immagine()), Riquadro(r))
                           .arg(y);
    });
    return difetti;
}

// Plain panels (a box, a band: a coloured patch with no text or picture of
// its own) that the screen `s` shows with nothing on them: a frame left
// when what it held has gone.
inline QStringList PannelliVuoti(QWidget* s) {
    using namespace impaginazione;
    // a patch, or a container that draws nothing itself (a list's or a
    // chart's viewport shows what it scrolls: no panel)
    const auto semplice = [](const QWidget* w) {
        if (qobject_cast<const QAbstractScrollArea*>(w->parentWidget())) return false;
        const char* classe = w->metaObject()->className();
        if (auto* l = qobject_cast<const QLabel*>(w)) return l->text().isEmpty() && l->pixmap().isNull();
        return qstrcmp(classe, "QWidget") == 0 || qstrcmp(classe, "QFrame") == 0;
    };
    const auto pieno = [](const QWidget* w) {
        const QString stile = w->styleSheet();
        return w->autoFillBackground() || (stile.contains(QLatin1String("background")) && !stile.contains(QLatin1String("transparent")));
    };
    const QList<QWidget*> tutti = s->findChildren<QWidget*>();
    QStringList difetti;
    for (QWidget* p : tutti) {
        if (!semplice(p) || !pieno(p) || !Visibile(p, s)) continue;
        const QRect area = AreaVisibile(p, s);
        if (area.width() < 24 || area.height() < 24) continue;
        // what shows on it, and what it covers (a view it hides while that
        // has nothing to show); the screen's background is neither
        const auto qualcosa = [&](bool sopra) {
            return std::any_of(tutti.cbegin(), tutti.cend(), [&](QWidget* w) {
                if (w == p || semplice(w) || !Visibile(w, s) || w->isAncestorOf(p) || DipintoSopra(w, p) != sopra) return false;
                if (!sopra && QRect(w->mapTo(s, QPoint(0, 0)), w->size()).contains(s->rect())) return false;
                const QRect i = AreaVisibile(w, s) & area;
                return i.width() > 2 && i.height() > 2;
            });
        };
        if (!qualcosa(true) && !qualcosa(false)) difetti << QStringLiteral("a blank panel: %1 at %2").arg(Nome(p), Riquadro(area));
    }
    return difetti;
}

// Captions written straight on the screen's background picture that run
// into one of its lines: a frame or the side of a court drawn on it beside
// the text's ends, or a line across the whole picture (the edge of the title
// band) through its ink or within two pixels above or below it.
inline QStringList TestiSulleLinee(QWidget* s) {
    using namespace impaginazione;
    QStringList difetti;
    SulloSfondo(s, [&](QLabel* l, const QImage& sfondo) {
        const QString testo = TestoMostrato(l);
        if (testo.trimmed().isEmpty()) return;
        const QRect box = BoxTesto(l, testo, s);
        if (LineaAccanto(sfondo, box)) difetti << QStringLiteral("touches a line of the background: %1").arg(Descrivi(l, testo));
        const QRect inchiostro = Inchiostro({l, testo, box});
        if (const int y = LineaFra(sfondo, inchiostro.top() - 2, inchiostro.bottom() + 2); y >= 0)
            difetti << QStringLiteral("a line across the background at y %1 touches %2, its ink at y %3-%4")
                           .arg(y)
                           .arg(Descrivi(l, testo))
                           .arg(inchiostro.top())
                           .arg(inchiostro.bottom());
    });
    return difetti;
}

// Whether the bar `b` draws its picture as a bar cut to its width does: at
// the picture's own size from the bar's left end, its whole height inside
// the bar (placed as the bar aligns it), nothing past the picture's end. A
// picture squeezed or stretched to the bar's place, centred in it, or cut at
// its top and foot by a lower bar draws other pixels.
inline bool DisegnataTagliata(QLabel* b) {
    const QImage figura = b->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (figura.isNull() || b->width() <= 0 || b->height() <= 0) return true;
    if (b->contentsRect().height() < figura.height()) return false;
    QImage disegno(b->size(), QImage::Format_ARGB32);
    disegno.fill(Qt::transparent);
    b->render(&disegno, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect dove = QStyle::alignedRect(b->layoutDirection(), (b->alignment() & Qt::AlignVertical_Mask) | Qt::AlignLeft, figura.size(),
                                           b->contentsRect());
    const auto vicini = [](QRgb a, QRgb c) {
        if (std::abs(qAlpha(a) - qAlpha(c)) > 8) return false;
        return qAlpha(a) < 32 || std::abs(qRed(a) - qRed(c)) + std::abs(qGreen(a) - qGreen(c)) + std::abs(qBlue(a) - qBlue(c)) <= 24;
    };
    for (int y = 0; y < disegno.height(); ++y)
        for (int x = 0; x < disegno.width(); ++x) {
            const QPoint p = QPoint(x, y) - dove.topLeft();
            if (!vicini(disegno.pixel(x, y), figura.rect().contains(p) ? figura.pixel(p) : qRgba(0, 0, 0, 0))) return false;
        }
    return true;
}

// The strength bars (a row of stars) of screen `s` that draw their stars
// otherwise than cut to the bar's width: squeezed or stretched to it, all
// ten stars in a bar that earns two.
inline QStringList BarreDiStelleNonTagliate(QWidget* s) {
    using namespace impaginazione;
    QStringList difetti;
    for (Immagine* i : s->findChildren<Immagine*>()) {
        if (!Visibile(i, s) || !BarraDiStelle(i) || DisegnataTagliata(i)) continue;
        difetti << QStringLiteral("a strength bar not cut to its width: %1, its picture %2x%3 drawn in %4x%5")
                       .arg(Nome(i))
                       .arg(i->pixmap().width())
                       .arg(i->pixmap().height())
                       .arg(i->width())
                       .arg(i->height());
    }
    return difetti;
}

// Where the captions and pictures of screen `s` stand, to compare with
// PosizioniCambiate() once the figures it shows have changed.
using Posizioni = std::vector<std::pair<QPointer<QLabel>, QRect>>;
inline Posizioni PosizioniDi(QWidget* s) {
    Posizioni p;
    for (QLabel* l : s->findChildren<QLabel*>())
        if (impaginazione::Visibile(l, s)) p.emplace_back(l, QRect(l->mapTo(s, QPoint(0, 0)), l->size()));
    return p;
}

// The captions and pictures of `prima` still shown on `s` that now stand
// elsewhere or take another size: a score that reaches two digits moves
// nothing around it, nor itself.
inline QStringList PosizioniCambiate(QWidget* s, const Posizioni& prima) {
    using namespace impaginazione;
    QStringList difetti;
    for (const auto& [l, r] : prima) {
        if (!l || !Visibile(l, s)) continue;
        const QRect ora(l->mapTo(s, QPoint(0, 0)), l->size());
        if (ora != r) difetti << QStringLiteral("moved: %1 from %2 to %3").arg(Descrivi(l, TestoMostrato(l)), Riquadro(r), Riquadro(ora));
    }
    return difetti;
}

// A window that opens over the game (a picker, a dialog) whole inside the
// game's window `finestra`.
inline QStringList FuoriDallaFinestra(const QWidget* w, const QWidget* finestra) {
    const QRect r = w->frameGeometry(), f = finestra->geometry();
    if (f.contains(r)) return {};
    return {QStringLiteral("past the window's edge (%1): %2 at %3, the window %4")
                .arg(impaginazione::LatiFuori(r, f), impaginazione::Nome(w), impaginazione::Riquadro(r), impaginazione::Riquadro(f))};
}

}  // namespace corvana::test
