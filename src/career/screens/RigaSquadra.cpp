/*
 * Creates and fills the widgets of one club row: CreaRigaSquadra makes a shadow, a clickable logo,
 * a white name label, a trimmed strength bar and a hidden id label under `padre`, naming them with
 * the row index. MostraSquadraScelta copies one row's logo, name, id and bar width into another
 * row, such as the chosen-club slot. LogoLivelloSerie turns a series level into its logo path.
 */
#include "career/screens/RigaSquadra.h"
#include "platform/ui/Immagine.h"

#include <QLabel>

namespace corvana {

RigaSquadra CreaRigaSquadra(QWidget* padre, int k, const QRect& logo, const QRect& nome, const QRect& barra) {
    RigaSquadra r;
    r.ombra = new Immagine(padre);
    // The shadow is offset by 3 pixels each way and created first, so the later logo sibling
    // stacks above it.
    r.ombra->setGeometry(logo.translated(3, 3));
    r.ombra->impostaImmagine(QStringLiteral("Graphics\\Form\\Ombra.gif"));
    r.logo = new Immagine(padre);
    r.logo->setObjectName(QStringLiteral("CasaImg_%1").arg(k));
    r.logo->setGeometry(logo);
    r.logo->setScaledContents(true);
    r.logo->setCursor(Qt::PointingHandCursor);
    r.nome = new QLabel(padre);
    r.nome->setObjectName(QStringLiteral("SquadraL_%1").arg(k));
    r.nome->setGeometry(nome);
    r.nome->setStyleSheet(QStringLiteral("color: white;"));
    r.nome->setWordWrap(true);
    r.forza = new Immagine(padre);
    r.forza->setObjectName(QStringLiteral("ForzaImg_%1").arg(k));
    r.forza->setGeometry(barra);
    BarraTagliata(r.forza);  // as many stars as the strength earns, never ten squeezed
    r.id = new QLabel(padre);
    r.id->setObjectName(QStringLiteral("Id_%1").arg(k));
    // The id label only carries data for the screens and is never shown.
    r.id->hide();
    return r;
}

QString LogoLivelloSerie(int livello) {
    static const char* const loghi[] = {"Graphics\\Loghi\\Serie\\A.gif",  "Graphics\\Loghi\\Serie\\A2.gif",
                                        "Graphics\\Loghi\\Serie\\B1.gif", "Graphics\\Loghi\\Serie\\B2.gif",
                                        "Graphics\\Loghi\\Serie\\C1.gif", "Graphics\\Loghi\\Serie\\Dalt.gif"};
    // Any level outside 0-5, such as -1 or 9, falls back to index 5, the logo of the clubs outside
    // the leagues.
    return QLatin1String(loghi[livello >= 0 && livello < 6 ? livello : 5]);
}

void MostraSquadraScelta(const RigaSquadra& da, const RigaSquadra& scelta) {
    scelta.logo->impostaImmagine(da.logo->immagine());
    scelta.logo->setFrameStyle(QFrame::Box | QFrame::Plain);
    scelta.nome->setText(da.nome->text());
    scelta.id->setText(da.id->text());
    scelta.forza->impostaImmagine(da.forza->immagine());
    // Only the width is copied, so the stars match the source while the slot keeps its own height.
    scelta.forza->resize(da.forza->width(), scelta.forza->height());
    scelta.ombra->show();
    scelta.logo->show();
    scelta.forza->show();
    // Raising the logo keeps the boxed logo above the shadow that was just shown.
    scelta.logo->raise();
}

}  // namespace corvana
