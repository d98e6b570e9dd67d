#pragma once
// Tooltips as the player sees them, for screen tests:
//   SuggerimentoAlPassaggio(w, p)  the mouse brought over `w` at `p` and left
//                                  there, as the player rests it: the tooltip
//                                  Qt then shows (or none);
//   SuggerimentoChiesto(w, p)      the tooltip `w` shows for `p` when Qt asks
//                                  for it, wherever the mouse is;
//   ColoriSuggerimento(t)          its text against its plate, as drawn;
//   DifettiSuggerimenti(s)         what is wrong with the tooltips of screen
//                                  `s`, one line each.
// Qt shows a tooltip after the mouse has rested a while (and sooner right
// after another one): the control under the mouse is given a style that asks
// for no wait, and a key press first ends the short spell after an earlier
// tooltip, so the tooltip comes with the next events, never after a wait on
// the clock. The rest is Qt's own road: a tooltip only over the window in
// front, through whatever lies over the control.
#include "support/AppSchermi.h"
#include "support/Impaginazione.h"
#include "support/Leggibilita.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QTest>
#include <QToolTip>
#include <QWindow>

namespace corvana::test {

namespace suggerimenti {

// Qt's tooltip delays at nothing, every other answer the widget's style's.
class SenzaAttesa : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint h, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override {
        if (h == SH_ToolTip_WakeUpDelay || h == SH_ToolTip_FallAsleepDelay) return 0;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

// One for the whole program: a style outlives the widgets that use it.
inline QStyle* StileSenzaAttesa() {
    static QStyle* s = new SenzaAttesa(QApplication::style()->name());
    return s;
}

}  // namespace suggerimenti

// The tooltip on show, or nullptr.
inline QLabel* SuggerimentoMostrato() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible())
            if (auto* l = qobject_cast<QLabel*>(w)) return l;
    return nullptr;
}

// Takes away the tooltip on show at once.
inline void ChiudiSuggerimento() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() == Qt::ToolTip && w->isVisible()) w->close();
}

inline QLabel* SuggerimentoAlPassaggio(QWidget* w, QPoint p) {
    ChiudiSuggerimento();
    QWidget* finestra = w->window();
    const QPoint inFinestra = w->mapTo(finestra, p);
    QWidget* sotto = finestra->childAt(inFinestra);
    if (!sotto) sotto = finestra;
    QPointer<QWidget> guardia(sotto);
    QStyle* suo = sotto->testAttribute(Qt::WA_SetStyle) ? sotto->style() : nullptr;
    sotto->setStyle(suggerimenti::StileSenzaAttesa());
    QTest::keyClick(sotto, Qt::Key_Shift);
    // on the window itself, not the first window found at that place; from
    // a pixel aside, as a move to where the mouse already is moves nothing
    QWindow* vetro = finestra->windowHandle();
    const QPoint punto = vetro->mapFromGlobal(finestra->mapToGlobal(inFinestra));
    QTest::mouseMove(vetro, punto + QPoint(1, 0));
    QTest::mouseMove(vetro, punto);
    QLabel* t = nullptr;
    for (int giro = 0; giro < 5 && !t; ++giro) {
        QCoreApplication::processEvents();
        t = SuggerimentoMostrato();
    }
    if (guardia) guardia->setStyle(suo);
    return t;
}

inline QLabel* SuggerimentoChiesto(QWidget* w, QPoint p) {
    ChiudiSuggerimento();
    QHelpEvent e(QEvent::ToolTip, p, w->mapToGlobal(p));
    QApplication::sendEvent(w, &e);
    return SuggerimentoMostrato();
}

// The tooltip's text against its plate, read where its text is drawn.
inline ColoriScritta ColoriSuggerimento(QLabel* t) {
    return LeggiScritta(t->grab().toImage(), impaginazione::BoxTesto(t, impaginazione::TestoMostrato(t), t));
}

// Each control of the visible screen `s` that has a tooltip shows it
// readable: its text at a contrast of 4.5 at least on its plate. A caption
// cut short shows its tooltip when the mouse rests on it, the whole text in
// it. The tooltip is taken away after.
inline QStringList DifettiSuggerimenti(QWidget* s) {
    using namespace impaginazione;
    QStringList difetti;
    // The tooltip `t` shown for control `w`, which should show `atteso`.
    const auto leggi = [&](QWidget* w, QLabel* t, const QString& atteso, const char* quando) {
        if (!t || t->text() != atteso) {
            difetti << QStringLiteral("no tooltip %1: %2%3")
                           .arg(QLatin1String(quando), Descrivi(w, atteso),
                                t ? QStringLiteral(", another one shown: \"%1\"").arg(t->text().left(60)) : QString());
            return;
        }
        const ColoriScritta c = ColoriSuggerimento(t);
        if (c.contrasto() < 4.5)
            difetti << QStringLiteral("tooltip hard to read %1: %2, %3 on %4, contrast %5")
                           .arg(QLatin1String(quando), Descrivi(w, atteso), c.inchiostro.name(), c.fondo.name())
                           .arg(c.contrasto(), 0, 'f', 2);
    };
    // the controls, not the tooltips Qt makes their children (each goes when the next one shows)
    std::vector<QPointer<QWidget>> controlli{s};
    for (QWidget* w : s->findChildren<QWidget*>())
        if (w->windowType() != Qt::ToolTip) controlli.emplace_back(w);
    for (QWidget* w : controlli) {
        if (!w || w->toolTip().isEmpty() || (w != s && !Visibile(w, s))) continue;
        const QPoint centro = AreaVisibile(w, s).center() - w->mapTo(s, QPoint(0, 0));
        leggi(w, SuggerimentoChiesto(w, centro), w->toolTip(), "when asked");
        auto* l = qobject_cast<QLabel*>(w);
        const QString mostrato = l ? TestoMostrato(l) : QString();
        if (!mostrato.contains(QChar(0x2026))) continue;
        // the parts of the cut text stand in the tooltip, in their order
        qsizetype da = 0;
        for (const QString& parte : mostrato.split(QChar(0x2026), Qt::SkipEmptyParts))
            if ((da = l->toolTip().indexOf(parte, da)) < 0) break;
            else da += parte.size();
        if (da < 0)
            difetti << QStringLiteral("the tooltip does not hold the whole text: %1, its tooltip \"%2\"")
                           .arg(Descrivi(l, mostrato), l->toolTip());
        leggi(l, SuggerimentoAlPassaggio(l, centro), l->toolTip(), "on hover");
    }
    ChiudiSuggerimento();
    return difetti;
}

}  // namespace corvana::test
