/*
 * A group picker and a drop-down list, both small frameless modal dialogs. `Gironi` lays out one
 * picture button per group letter, swaps pictures as the mouse moves over them, and on a click
 * stores the letter in the dialog and in a shared last-choice string before accepting.
 * `ScegliGirone` builds a picker, keeps it inside the game's window and the display, runs it and
 * returns its choice. The shared string is registered with `AzzeraStato` under "ultimoGirone".
 * `Tendina` turns the row under the mouse green, passes that row to the caller's callback, and
 * closes on a mouse release.
 */
#include "frame/screens/Gironi.h"

#include "platform/base/Stato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace corvana {

namespace {
QString& ultimoGirone() {
    static QString g;
    return g;
}
const AzzeraStato azzeraGirone(
    "ultimoGirone", [] { ultimoGirone().clear(); }, [] { ultimoGirone() = QStringLiteral("B"); },
    [] { return ConfrontaParti({"ultimoGirone"}, std::tie(ultimoGirone()), std::tuple(QString())); });
}  // namespace

Gironi::Gironi(const QString& nome, QWidget* parent) : ConBordo<QDialog>(parent, Qt::FramelessWindowHint | Qt::Dialog), nome_(nome) {
    setObjectName(nome);
    setModal(true);
    // The name's length gives the count: "ab" gives 2, "ABCD" gives 4 and "ABCDEFGH" gives 8; any
    // length from 4 to 7 gives 4.
    const int n = nome.size() >= 8 ? 8 : nome.size() >= 4 ? 4 : 2;
    // the buttons four to a row, clear of the frame drawn around them
    constexpr int kMargine = 4, kLato = 32;
    // For 8 buttons: 8 + 32*4 = 136 wide and 8 + 32*2 = 72 high; for 2 buttons: 72 by 40.
    resize(2 * kMargine + kLato * std::min(n, 4), 2 * kMargine + kLato * ((n + 3) / 4));
    for (int i = 0; i < n; ++i) {
        lettere_.push_back(QString(QChar(u'A' + i)));
        auto* b = new Immagine(this);
        b->setObjectName(QStringLiteral("Giron%1").arg(i));
        b->setGeometry(kMargine + kLato * (i % 4), kMargine + kLato * (i / 4), kLato, kLato);
        b->impostaImmagine(immagine(i, false));
        b->setCursor(Qt::PointingHandCursor);
        Collega(b, &Immagine::entrato, this, [this, i] { sopra(i); });
        Collega(b, &Immagine::cliccato, this, [this, i] {
            scelta_ = lettere_[static_cast<size_t>(i)];
            // Set before accept(), so `GironeScelto()` already holds the letter when exec()
            // returns.
            ultimoGirone() = *scelta_;
            accept();
        });
        pulsanti_.push_back(b);
    }
}

QString Gironi::immagine(int i, bool over) const {
    // the two-group picker spells its files in lower case
    const QString l = nome_ == QLatin1String("ab") ? lettere_[static_cast<size_t>(i)].toLower() : lettere_[static_cast<size_t>(i)];
    return QStringLiteral("Graphics\\Button\\giro_") + l + (over ? QStringLiteral("_over.gif") : QStringLiteral(".gif"));
}

void Gironi::sopra(int i) {
    pulsanti_[static_cast<size_t>(i)]->impostaImmagine(immagine(i, true));
    // 99 means nothing is lit yet. Hovering the lit button again leaves it lit.
    if (evidenziato_ != i && evidenziato_ != 99)
        pulsanti_[static_cast<size_t>(evidenziato_)]->impostaImmagine(immagine(evidenziato_, false));
    evidenziato_ = i;
}

void Gironi::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(245, 245, 240));
    p.setPen(QColor(40, 40, 40));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

std::optional<QString> ScegliGirone(const QString& nome, QPoint posizione, QWidget* parent) {
    Gironi g(nome, parent);
    // below the button where there is room, otherwise as low as the game's
    // window (and the display) lets it stand: never past their edges
    QRect r(parent ? parent->mapToGlobal(posizione) : posizione, g.size());
    QRect stanza = parent ? parent->window()->geometry() : QRect();
    if (const QScreen* schermo = parent ? parent->screen() : QGuiApplication::primaryScreen())
        stanza = stanza.isValid() ? stanza & schermo->availableGeometry() : schermo->availableGeometry();
    if (stanza.isValid()) {
        // Right and bottom are clamped before left and top. A dialog larger than the room
        // therefore keeps its top-left inside it. Example: right limit 1000, width 136, x 950
        // gives left 865.
        r.moveRight(std::min(r.right(), stanza.right()));
        r.moveBottom(std::min(r.bottom(), stanza.bottom()));
        r.moveLeft(std::max(r.left(), stanza.left()));
        r.moveTop(std::max(r.top(), stanza.top()));
    }
    g.move(r.topLeft());
    g.exec();
    // Empty when the picker closed without a click.
    return g.scelta();
}

QString GironeScelto() { return ultimoGirone(); }

// ---- drop-down list ---------------------------------------------------------

Tendina::Tendina(std::function<void(int)> seleziona, QWidget* parent)
    : ConBordo<QDialog>(parent, Qt::FramelessWindowHint | Qt::Popup), seleziona_(std::move(seleziona)) {
    setObjectName(QStringLiteral("Tendina"));
    setModal(true);
    resize(Tw(1845), Tw(1695));
    setStyleSheet(QStringLiteral("QDialog { background: white; border: 1px solid #404040; }"));
    const char* testi[] = {" Playmaker", " Guardia", " Ala Piccola", " Ala Grande", " Centro", ""};
    for (int k = 0; k < 6; ++k) {
        auto* l = new QLabel(QString::fromLatin1(testi[k]), this);
        l->setObjectName(QStringLiteral("lblCombo%1").arg(k));
        // Rows are 255 twips apart, starting at 50; the first row is indented 50 and the others
        // 45.
        l->setGeometry(TwRect(k == 0 ? 50 : 45, 50 + 255 * k - (k > 0 ? 0 : 0), 1755, 255));
        l->setFont(QFont(QStringLiteral("Tahoma"), 8));
        l->setAutoFillBackground(true);
        QPalette pa = l->palette();
        pa.setColor(QPalette::Window, Qt::white);
        l->setPalette(pa);
        l->setMouseTracking(true);
        l->installEventFilter(this);
        lblCombo[static_cast<size_t>(k)] = l;
    }
}

void Tendina::sopra(int k) {
    for (int r = 0; r < 6; ++r) {
        QPalette pa = lblCombo[static_cast<size_t>(r)]->palette();
        pa.setColor(QPalette::Window, r == k ? QColor(0, 192, 0) : QColor(Qt::white));
        lblCombo[static_cast<size_t>(r)]->setPalette(pa);
    }
    // Runs on every hover, not only on the final click.
    if (seleziona_) seleziona_(k);
}

bool Tendina::filtra(QObject* o, QEvent* e) {
    for (int k = 0; k < 6; ++k) {
        if (o != lblCombo[static_cast<size_t>(k)]) continue;
        if (e->type() == QEvent::Enter) sopra(k);
        else if (e->type() == QEvent::MouseButtonRelease) accept();
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace corvana
