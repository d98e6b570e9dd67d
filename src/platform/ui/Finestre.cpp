#include "platform/ui/Finestre.h"
#include "platform/ui/Bordo.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace corvana {

namespace {

class CondottaFinestre : public ConBordo<QObject> {
public:
    explicit CondottaFinestre(QObject* parent) : ConBordo<QObject>(parent) {
        setObjectName(QStringLiteral("CondottaFinestre"));
        const QPalette p = QToolTip::palette();
        // The platform's own tooltip colours, given as the tooltip's own
        // style sheet: it comes after those of the control and wins over them.
        stile_ =
            QStringLiteral("QToolTip { color: %1; background: %2; border: 1px solid %1; border-radius: 0px; }")
                .arg(p.color(QPalette::Inactive, QPalette::ToolTipText).name(), p.color(QPalette::Inactive, QPalette::ToolTipBase).name());
    }

protected:
    bool filtra(QObject* o, QEvent* e) override {
        const QEvent::Type t = e->type();
        if ((t != QEvent::Polish && t != QEvent::StyleChange && t != QEvent::Hide) || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (w->windowType() == Qt::ToolTip) {
            // Qt sets the tooltip's style sheet again each time it places it
            // for another control: ours goes back on at once.
            if (t != QEvent::Hide && qobject_cast<QLabel*>(w) && w->styleSheet() != stile_) w->setStyleSheet(stile_);
        } else if (t == QEvent::Hide && w->isWindow()) {
            restituisciAttivazione(w);
        }
        return false;
    }

private:
    // `chiusa` has gone while the game was in front: once the closing is
    // over, the window in front takes the activation (a modal one still
    // open, or the nearest window the closed one stood over). It is asked
    // for even when that window looks active already: the activation Qt
    // queued for the closed window as it showed may arrive only after it is
    // gone, and leave none. A window closing while the player is in another
    // program changes nothing.
    void restituisciAttivazione(QWidget* chiusa) {
        if (QGuiApplication::applicationState() != Qt::ApplicationActive) return;
        QPointer<QWidget> sotto = chiusa->parentWidget();
        Rinvia(0, this, [sotto] {
            QWidget* davanti = QApplication::activeModalWidget();
            for (QWidget* w = sotto; !davanti && w; w = w->window()->parentWidget())
                if (w->window()->isVisible()) davanti = w->window();
            if (davanti) davanti->activateWindow();
        });
    }

    QString stile_;
};

}  // namespace

void ImpostaCondottaFinestre(QApplication& app) {
    if (app.findChild<QObject*>(QStringLiteral("CondottaFinestre"), Qt::FindDirectChildrenOnly)) return;
    app.installEventFilter(new CondottaFinestre(&app));
}

}  // namespace corvana
