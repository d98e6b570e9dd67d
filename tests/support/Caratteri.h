#pragma once
// The fonts a screen writes its captions in, read as the display draws them
// (QFontInfo), for screen tests: a caption keeps the family and the size it
// was first shown in whatever the player clicks, scrolls or fills again.
//   CaratteriDi(s)                   every caption screen `s` shows now, with
//                                    its font;
//   CaratteriCambiati(s, prima, cosa) the captions of `prima` that `s` still
//                                    shows in another family or size, one
//                                    line each, `cosa` naming what came in
//                                    between ("a click on Giornata successiva");
//   Disegnato(x)                     the font a widget (or a font) is drawn in.
// A caption's weight may change with what it says (the user's club in bold),
// its family and size never do.
#include "support/Impaginazione.h"

#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <utility>
#include <vector>

namespace corvana::test {

struct CarattereDisegnato {
    QString famiglia;
    int pixel = 0;
    bool grassetto = false;

    bool stessoCorpo(const CarattereDisegnato& o) const { return famiglia == o.famiglia && pixel == o.pixel; }
    // "Tahoma 11 px bold"
    QString descritto() const {
        return QStringLiteral("%1 %2 px%3").arg(famiglia).arg(pixel).arg(grassetto ? QStringLiteral(" bold") : QString());
    }
};

inline CarattereDisegnato Disegnato(const QFont& f) {
    const QFontInfo i(f);
    return {i.family(), i.pixelSize(), i.bold()};
}

inline CarattereDisegnato Disegnato(const QWidget* w) { return Disegnato(w->font()); }

// The captions a screen shows, each with the font it was drawn in then.
using Caratteri = std::vector<std::pair<QPointer<QLabel>, CarattereDisegnato>>;

inline bool ScrittaMostrata(const QLabel* l, const QWidget* s) {
    return l->isVisibleTo(s) && !impaginazione::TestoMostrato(l).trimmed().isEmpty();
}

inline Caratteri CaratteriDi(QWidget* s) {
    Caratteri c;
    for (QLabel* l : s->findChildren<QLabel*>())
        if (ScrittaMostrata(l, s)) c.emplace_back(l, Disegnato(l));
    return c;
}

inline QStringList CaratteriCambiati(QWidget* s, const Caratteri& prima, const QString& cosa) {
    QStringList d;
    for (const auto& [l, era] : prima) {
        if (!l || !ScrittaMostrata(l, s)) continue;
        const CarattereDisegnato ora = Disegnato(l);
        if (!ora.stessoCorpo(era))
            d << QStringLiteral("%1 written in %2, in %3 after %4")
                     .arg(impaginazione::Descrivi(l, impaginazione::TestoMostrato(l)), era.descritto(), ora.descritto(), cosa);
    }
    return d;
}

}  // namespace corvana::test
