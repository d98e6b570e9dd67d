#include "career/screens/Modalita.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Immagine.h"

#include <QLabel>

namespace corvana {

Modalita::Modalita(QWidget* parent) : QWidget(parent) {
    setFixedSize(600, 400);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Modalita.gif"));

    auto etichetta = [this](const QString& testo, QRect r, const char* nome, bool piccola) {
        auto* l = new QLabel(testo, this);
        l->setObjectName(QLatin1String(nome));
        l->setGeometry(r);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setStyleSheet(piccola ? QStringLiteral("color: #c8d2e0; font-size: 11px;")
                                 : QStringLiteral("color: white; font-size: 13px;"));
        return l;
    };
    Label1[0] = etichetta(QStringLiteral("Scegli una squadra, partecipa al campionato al quale è iscritta e portala anno dopo "
                                         "anno, alla vittoria su tutti i campi!"),
                          QRect(30, 90, 250, 110), "Label1_0", false);
    Label2 = etichetta(QStringLiteral("(è possibile scegliere la squadra )"), QRect(30, 205, 250, 30), "Label2", true);
    Label1[1] = etichetta(QStringLiteral("Metti in gioco le tue abilità: valuta le offerte che ti arrivano dalle società e "
                                         "accresci la tua fama fino ad arrivare al vertice!"),
                          QRect(320, 90, 250, 110), "Label1_1", false);
    Label3 = etichetta(QStringLiteral("(ogni anno si può cambiare squadra)"), QRect(320, 205, 250, 30), "Label3", true);

    Image3 = new PulsanteImmagine(QStringLiteral("Graphics\\Button\\continua_big.gif"), this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(131, 270, 48, 48);
    Image1 = new PulsanteImmagine(QStringLiteral("Graphics\\Button\\continua_big.gif"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(421, 270, 48, 48);
    Image2 = new Immagine(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(558, 10, 32, 32);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->impostaImmagine(QStringLiteral("Graphics\\Button\\Indietro.gif"));

    auto scegli = [this](PulsanteImmagine* b, const QString& schermo) {
        if (!SchermoDisponibile(schermo)) return;
        b->impostaImmagine(QStringLiteral("Graphics\\Button\\continua_big_over.gif"));
        b->repaint();
        close();
        ApriSchermo(schermo);
    };
    connect(Image3, &Immagine::cliccato, this, [this, scegli] { scegli(Image3, QStringLiteral("Nuovo")); });
    connect(Image1, &Immagine::cliccato, this, [this, scegli] { scegli(Image1, QStringLiteral("NuovaCarriera")); });
    connect(Image2, &Immagine::cliccato, this, [this] {
        close();
        ApriSchermo(QStringLiteral("Menu"));
    });
    CentraForm(this);
}

}  // namespace corvana
