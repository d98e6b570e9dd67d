/*
 * Builds the pieces both bracket screens are made of. Each helper turns a twips rectangle into
 * pixels with TwRect, creates a child of `padre` and returns it for the caller to keep. MostraClub
 * later fills or empties the club cells built from these pieces. A logo place starts hidden, so an
 * empty slot shows nothing until MostraClub gives it a picture.
 */
#include "playoffs/screens/Celle.h"

#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace corvana {

QLabel* EtichettaTabellone(QWidget* padre, const QRect& r, bool grassetto, Qt::Alignment allinea, double punti, const QString& colore) {
    auto* l = new QLabel(padre);
    l->setGeometry(TwRect(r.x(), r.y(), r.width(), r.height()));
    l->setAlignment(allinea);
    QFont f = l->font();
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colore));
    return l;
}

Immagine* LogoTabellone(QWidget* padre, const QRect& r, int cornice) {
    auto* i = new Immagine(padre);
    // The frame widens the place by `cornice` on every side: with cornice 45, a 465 by 270 place
    // at x 120 becomes 555 by 360 at x 75. The padding of Tw(cornice) pixels below keeps the
    // picture inside the rectangle the caller asked for.
    i->setGeometry(TwRect(r.x() - cornice, r.y() - cornice, r.width() + 2 * cornice, r.height() + 2 * cornice));
    i->inProporzione();  // a club's logo keeps its shape in any place
    // The dark frame behind the logo comes and goes with it.
    if (cornice > 0) i->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 90); border-radius: 4px; padding: %1px;").arg(Tw(cornice)));
    i->hide();
    return i;
}

QLabel* CasellaTabellone(QWidget* padre, const QRect& r) {
    auto* c = new QLabel(padre);
    c->setObjectName(QStringLiteral("Casella"));
    c->setGeometry(TwRect(r.x(), r.y(), r.width(), r.height()));
    c->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 16); border: 1px solid rgb(92, 104, 124); border-radius: 4px;"));
    return c;
}

void TitoloConOmbra(QWidget* padre, const QRect& titolo, QLabel*& verde, QLabel*& ombra) {
    // Room to the left for the longer titles: both are right-aligned.
    const QRect r(titolo.x() - 1500, titolo.y(), titolo.width() + 1500, titolo.height());
    // The shadow is created first, so the white title created after it is stacked above it.
    ombra = EtichettaTabellone(padre, r.translated(45, 30), true, Qt::AlignRight | Qt::AlignVCenter, 12, QStringLiteral("rgb(64, 64, 64)"));
    ombra->setObjectName(QStringLiteral("TitoloOmbra"));
    verde = EtichettaTabellone(padre, r, true, Qt::AlignRight | Qt::AlignVCenter, 12);
    verde->setObjectName(QStringLiteral("TitoloVerde"));
}

void ScriviTitolo(QLabel* verde, QLabel* ombra, const QString& testo) {
    verde->setText(testo);
    ombra->setText(testo);
}

void MostraClub(const ClubTabellone& c, Immagine* logo, QLabel* nome, QLabel* citta, bool piccolo) {
    if (nome) TestoAccorciato(nome, c.nome);
    if (citta) TestoAccorciato(citta, c.citta);
    if (!logo) return;
    // A cleared and hidden logo keeps the previous club's picture from showing in an empty slot.
    if (c.id == 0 || c.logo.isEmpty()) {  // no club, or one without a row
        logo->clear();
        logo->hide();
        return;
    }
    // The name and town labels are already filled above, so a cell with a name but no logo file
    // still shows its text.
    logo->impostaImmagine((piccolo ? QStringLiteral("Graphics\\Loghi\\Small\\") : QStringLiteral("Graphics\\Loghi\\")) + c.logo);
    logo->show();
}

}  // namespace corvana
