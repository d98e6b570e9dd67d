#pragma once
// What the market's screens build their lists of players from, in pixels:
// the white label, a row's small icon, a player's flags and the scrolling
// area of the rows.
#include "platform/ui/Immagine.h"
#include "platform/ui/Rotella.h"
#include "stats/FigureStatistiche.h"

#include <QLabel>
#include <QRect>
#include <QScrollArea>
#include <QString>
#include <utility>

namespace corvana {

// A label's text in white at `r`.
inline QLabel* EtichettaBianca(QWidget* padre, const QString& testo, const QRect& r, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(testo, padre);
    l->setGeometry(r);
    l->setAlignment(a);
    l->setStyleSheet(QStringLiteral("color: white;"));
    return l;
}

// An icon at `r`: its picture (none yet when empty) and its tooltip.
inline Immagine* IconaDiRiga(QWidget* padre, const QRect& r, const QString& immagine = {}, const QString& suggerimento = {}) {
    auto* i = new Immagine(padre);
    i->setGeometry(r);
    if (!immagine.isEmpty()) i->impostaImmagine(immagine);
    if (!suggerimento.isEmpty()) i->setToolTip(suggerimento);
    return i;
}

// A player's two flag icons side by side from `x`, `y`, the second hidden
// until MostraBandiere shows it.
inline std::pair<Immagine*, Immagine*> IconeBandiere(QWidget* padre, int x, int y) {
    Immagine* prima = IconaDiRiga(padre, QRect(x, y, 16, 16));
    Immagine* seconda = IconaDiRiga(padre, QRect(x + 18, y, 16, 16));
    seconda->hide();
    return {prima, seconda};
}

// A player's flags on his two icons (IconeBandiere): his country's, and his
// birth country's when that is another; alone, his country's moves to the
// middle of the two places.
inline void MostraBandiere(Immagine* prima, Immagine* seconda, const QString& stato, const QString& nascita) {
    prima->impostaImmagine(ImmagineBandiera(stato));
    if (nascita.isEmpty() || nascita.compare(stato, Qt::CaseInsensitive) == 0) {
        prima->move(prima->x() + (seconda->x() - prima->x()) / 2, prima->y());
    } else {
        seconda->impostaImmagine(ImmagineBandiera(nascita));
        seconda->show();
    }
}

// A list's scrolling area at `r`, rows of `riga` pixels, clear of frame and
// background, down only, that the wheel turns a row at a time.
inline QScrollArea* AreaDiRighe(QWidget* padre, const QRect& r, int riga) {
    auto* a = new QScrollArea(padre);
    a->setGeometry(r);
    a->setFrameShape(QFrame::NoFrame);
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    a->setStyleSheet(QStringLiteral("background: transparent;"));
    a->viewport()->setAutoFillBackground(false);
    RotellaPerRighe(a, riga);
    return a;
}

}  // namespace corvana
