#include "frame/screens/MDIMain.h"
#include "career/Avvio.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/audio/Audio.h"
#include "platform/ui/Immagine.h"

#include <QPainter>
#include <QResizeEvent>

namespace corvana {

namespace {
// The desk: the frame's client area, painted with the background picture.
class Desk : public QWidget {
public:
    explicit Desk(QWidget* parent) : QWidget(parent), sfondo_(CaricaImmagine(QStringLiteral("Graphics\\Form\\Sfondo.jpg"))) {
        setObjectName(QStringLiteral("Desk"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0x1b, 0x22, 0x30));
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (sfondo_.isNull()) return;
        QPainter(this).drawPixmap(rect(), sfondo_);
    }

private:
    QPixmap sfondo_;
};
}  // namespace

MDIMain::MDIMain(QWidget* parent) : QMainWindow(parent), desk_(new Desk(this)) {
    setObjectName(QStringLiteral("MDIMain"));
    setWindowTitle(QStringLiteral("Corvana 2008... Versione 1.1"));
    setCentralWidget(desk_);
    setMinimumSize(1024, 700);
    RegistroSchermi::istanza().impostaDesk(desk_);
}

MDIMain::~MDIMain() { FermaAudio(); }

bool MDIMain::carica() {
    ctx().MusicaAttiva = AudioDisponibile();
    try {
        AvviaGioco();
    } catch (const ErroreDb& e) {
        MostraMessaggio(e.messaggio(), QStringLiteral("att"), QStringLiteral("Corvana"));
        return false;
    }
    showMaximized();
    ApriSchermo(QStringLiteral("Menu"));
    return true;
}

void MDIMain::closeEvent(QCloseEvent* e) {
    FermaAudio();
    QMainWindow::closeEvent(e);
}

}  // namespace corvana
