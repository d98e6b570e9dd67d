#include "eurocups/screens/CelleCoppe.h"

#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"

#include <QLabel>

namespace corvana {

QLabel* TestoCoppa(QWidget* padre, int l, int t, int w, bool grassetto, Qt::Alignment a) {
    return EtichettaTabellone(padre, QRect(l, t, w, 255), grassetto, a);
}

Immagine* FiguraCoppa(QWidget* padre, const QRect& r) {
    auto* i = new Immagine(padre);
    i->setGeometry(TwRect(r.x(), r.y(), r.width(), r.height()));
    i->setScaledContents(true);
    return i;
}

void MostraBandiera(Immagine* figura, const QString& stato) {
    if (stato.isEmpty()) figura->clear();
    else figura->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + stato + QStringLiteral(".ico"));
}

void MostraLogo(Immagine* figura, const QString& logo, bool piccolo) {
    if (logo.isEmpty()) figura->clear();
    else figura->impostaImmagine((piccolo ? QStringLiteral("Graphics\\Loghi\\Small\\") : QStringLiteral("Graphics\\Loghi\\")) + logo);
}

void MostraMarcatore(Immagine* figura, const char* colore) {
    const QString c = QLatin1String(colore);
    figura->impostaImmagine(c == QLatin1String("verde")    ? QStringLiteral("Graphics\\Button\\clas_verde.gif")
                            : c == QLatin1String("gialla") ? QStringLiteral("Graphics\\Button\\clas_gialla.gif")
                                                           : QStringLiteral("Graphics\\Button\\class_rossa.gif"));
}

QWidget* PannelloCoppa(QWidget* padre, const QRect& r) {
    auto* p = new QWidget(padre);
    p->setGeometry(TwRect(r.x(), r.y(), r.width(), r.height()));
    p->hide();
    return p;
}

}  // namespace corvana
