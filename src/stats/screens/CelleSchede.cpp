/*
 * Builds the widgets that the screens and cards share. Each one is placed and sized in twips
 * through Tw and TwRect and parented to the widget passed in, so Qt deletes it along with that
 * widget. PreparaSchermo sets a widget's name, size and Tahoma 8.25 font, and PreparaScheda adds
 * modality on top of it. NuovaTabella fixes a table's columns and look once, and CellaTesto then
 * fills its read-only items one at a time. The cell helpers return parentless widgets for the
 * caller to place, and DipingiFondo only paints, so it belongs inside a paintEvent.
 */
#include "stats/screens/CelleSchede.h"

#include "core/Letture.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Carattere.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "platform/ui/Twips.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <algorithm>

namespace corvana {

void PreparaSchermo(QWidget* schermo, const char* nome, int larghezza, int altezza) {
    schermo->setObjectName(QLatin1String(nome));
    schermo->resize(Tw(larghezza), Tw(altezza));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    schermo->setFont(f);
}

void PreparaScheda(QDialog* scheda, const char* nome, int larghezza, int altezza) {
    PreparaSchermo(scheda, nome, larghezza, altezza);
    scheda->setModal(true);
}

// The font is the screen's point size plus piu, so a screen font of 8 points with piu 2 gives a
// 10-point title.
QLabel* TitoloDellaBanda(QWidget* schermo, const QString& titolo, const QRect& r, int piu) {
    auto* l = new QLabel(titolo, schermo);
    l->setObjectName(QStringLiteral("TitoloBanda"));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QFont f = schermo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + piu);
    l->setFont(f);
    ColoreTesto(l, Qt::white);
    // Letting mouse events pass through means a click on the title reaches whatever lies under it
    // on the band.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// testa and piede are in twips, and a piede of zero or less paints no bottom band.
void DipingiFondo(QWidget* schermo, int testa, int piede) {
    QPainter p(schermo);
    const QRect r = schermo->rect();
    p.fillRect(r, QColor(246, 243, 234));
    p.fillRect(QRect(0, 0, r.width(), Tw(testa)), QColor(38, 52, 74));
    if (piede > 0) p.fillRect(QRect(0, r.height() - Tw(piede), r.width(), Tw(piede)), QColor(38, 52, 74));
    p.setPen(QColor(20, 28, 40));
    // The rectangle is shrunk by one pixel on the right and bottom so the pen's edge stays inside
    // the widget.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// A card without a parent widget stays where it is. The centring offset is mapped to global
// coordinates because moving a top-level dialog takes screen positions.
void CentraScheda(QDialog* scheda) {
    if (QWidget* p = scheda->parentWidget())
        scheda->move(p->mapToGlobal(QPoint((p->width() - scheda->width()) / 2, (p->height() - scheda->height()) / 2)));
}

// The picture is 300 twips square at top 30, and clicking it closes the card.
Immagine* ChiusuraScheda(QDialog* scheda, int left) {
    Immagine* c = ImmagineScheda(scheda, "Image1", left, 30, 300, 300);
    c->setText(QStringLiteral("✕"));
    c->setAlignment(Qt::AlignCenter);
    c->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    c->setCursor(Qt::PointingHandCursor);
    c->setToolTip(QStringLiteral("Chiudi"));
    Collega(c, &Immagine::cliccato, scheda, &QDialog::close);
    return c;
}

// Every label is 255 twips high whatever its text.
QLabel* EtichettaScheda(QWidget* padre, const QString& testo, int left, int top, int width, bool grassetto) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(TwRect(left, top, width, 255));
    if (grassetto) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
}

Immagine* ImmagineScheda(QWidget* padre, const char* nome, int left, int top, int width, int height) {
    auto* i = new Immagine(padre);
    i->setObjectName(QLatin1String(nome));
    i->setGeometry(TwRect(left, top, width, height));
    return i;
}

// Rows are 240 twips high and the header 255 twips, while the column widths in larghezze are plain
// pixels.
QTableWidget* NuovaTabella(QWidget* padre, const QStringList& intestazioni, const std::vector<int>& larghezze) {
    auto* t = new QTableWidget(0, static_cast<int>(intestazioni.size()), padre);
    t->setHorizontalHeaderLabels(intestazioni);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(Tw(240));
    t->horizontalHeader()->setFixedHeight(Tw(255));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    t->setShowGrid(false);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RotellaPerRighe(t, 1);  // the table scrolls by rows
    t->setFrameShape(QFrame::NoFrame);
    t->setAlternatingRowColors(true);
    t->setStyleSheet(
        QStringLiteral("QTableWidget { background: white; alternate-background-color: rgb(255,255,128); } "
                       "QTableWidget::item { padding: 0px; } "
                       "QHeaderView::section { background: rgb(38,52,74); color: white; font-weight: bold; border: none; padding: 0px; }"));
    // every column at the width given, the narrowest too: the header would
    // widen it to its style's least and push the last ones past the edge
    if (!larghezze.empty()) t->horizontalHeader()->setMinimumSectionSize(*std::min_element(larghezze.begin(), larghezze.end()));
    for (size_t c = 0; c < larghezze.size(); ++c) t->setColumnWidth(static_cast<int>(c), larghezze[c]);
    return t;
}

void CellaTesto(QTableWidget* t, int riga, int colonna, const QString& testo, Qt::Alignment allineamento, bool grassetto,
                const QColor& colore) {
    auto* it = new QTableWidgetItem(testo);
    it->setTextAlignment(allineamento | Qt::AlignVCenter);
    it->setForeground(colore);
    if (grassetto) {
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
    }
    t->setItem(riga, colonna, it);
}

// The nationality flag moves to 120 twips only when no birth flag is given. A birth flag always
// stands at 240, and each flag is 16 pixels square.
QWidget* CellaBandiere(const QString& bandiera, const QString& bandieraNascita) {
    auto* w = new QWidget;
    const auto bandierina = [w](const QString& immagine, int left) {
        auto* f = new Immagine(w);
        f->setGeometry(Tw(left), 0, 16, 16);
        f->impostaImmagine(immagine);
        return f;
    };
    if (!bandiera.isEmpty()) bandierina(bandiera, bandieraNascita.isEmpty() ? 120 : 0);
    if (!bandieraNascita.isEmpty()) bandierina(bandieraNascita, 240);
    return w;
}

// Every entry takes a 16-pixel place even when its picture is empty, so icons line up across rows,
// and the trailing stretch packs them to the left.
QWidget* CellaIcone(const std::vector<std::pair<QString, QString>>& icone) {
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(2, 0, 2, 0);
    h->setSpacing(3);
    for (const auto& [immagine, suggerimento] : icone) {
        auto* i = new Immagine(w);
        i->setFixedSize(16, 16);
        if (!immagine.isEmpty()) {
            i->impostaImmagine(immagine);
            i->setToolTip(suggerimento);
        }
        h->addWidget(i);
    }
    h->addStretch(1);
    return w;
}

// Each place is cleared first so it does not keep an earlier player's icon. For "3M" both icons
// show; for "3" or "3MX" only the first shows; an empty string leaves both blank.
void MostraSpecialita(Immagine* prima, Immagine* seconda, const QString& lettere) {
    Immagine* posti[] = {prima, seconda};
    for (int k = 0; k < 2; ++k) {
        Immagine* i = posti[k];
        i->clear();
        i->setToolTip({});
        // the second icon only for a pair of letters
        if (k >= lettere.size() || (k == 1 && lettere.size() != 2)) continue;
        const QString lettera = lettere.mid(k, 1);
        i->impostaImmagine(QStringLiteral("Graphics\\MsgBox\\") + lettera + QStringLiteral(".gif"));
        i->setToolTip(DescriviSpecialita(lettera).toString());
    }
}

// A negative width is clamped to zero, which leaves no part of the bar showing.
Immagine* BarraImmagine(QWidget* padre, const QString& immagine, int larghezzaTwips) {
    auto* b = new Immagine(padre);
    BarraTagliata(b);
    b->impostaImmagine(immagine);
    b->setFixedWidth(Tw(std::max(0, larghezzaTwips)));
    return b;
}

}  // namespace corvana
