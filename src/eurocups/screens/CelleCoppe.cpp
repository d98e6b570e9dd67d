/*
 * Builds and fills the widgets shared by the European cup screens, every place given in twips.
 * LineaGara, CifreTabella and IntestazioniTabella create a line's widgets at fixed x positions.
 * MostraGara and MostraRigaGirone later fill those widgets from a game or a table row, and empty
 * them when given null. NomeClubCoppa keeps each label's first style sheet in a property, so the
 * user's gold band can be undone when the same label later shows another club.
 */
#include "eurocups/screens/CelleCoppe.h"

#include "core/Contesto.h"
#include "eurocups/VisteCoppeEuropee.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"
#include "playoffs/screens/Celle.h"

#include <QLabel>

namespace corvana {

QLabel* TestoCoppa(QWidget* padre, int l, int t, int w, bool grassetto, Qt::Alignment a) {
    // The height is fixed at 255 twips; only the left edge, top and width vary.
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
    // Only "verde" and "gialla" are matched; any other text, "rossa" included, shows the red
    // marker.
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

namespace {
// Left edges in twips of the seven table columns, each 660 wide, in the order of the headings.
constexpr std::array<int, 7> kColonne{5100, 5760, 6360, 6960, 7560, 8280, 9000};
// Name of the dynamic property that holds the style sheet a label had before it was first named.
const char* const kStileProprio = "stileProprio";
const QString kStileUtente = QStringLiteral("color: rgb(20, 28, 40); background: rgb(255, 214, 120); font-weight: bold;");
}  // namespace

void NomeClubCoppa(QLabel* etichetta, const QString& nome, bool utente) {
    // the label's own look, kept the first time it is named
    if (!etichetta->property(kStileProprio).isValid()) etichetta->setProperty(kStileProprio, etichetta->styleSheet());
    etichetta->setText(nome);
    // Without the saved style, a label that once showed the user's club would keep the gold band
    // for the next club.
    etichetta->setStyleSheet(utente ? kStileUtente : etichetta->property(kStileProprio).toString());
}

void LineaGara(QWidget* padre, int top, Immagine*& bandieraCasa, QLabel*& casa, QLabel*& punteggio, Immagine*& bandieraOspiti,
               QLabel*& ospiti) {
    // Fixed x positions: home flag at 120, home name from 420 to 4020, score from 4080 to 4980
    // bold and centred, away flag at 5040, away name from 5340.
    bandieraCasa = FiguraCoppa(padre, QRect(120, top, 240, 240));
    casa = TestoCoppa(padre, 420, top, 3600);
    punteggio = TestoCoppa(padre, 4080, top, 900, true, Qt::AlignCenter);
    bandieraOspiti = FiguraCoppa(padre, QRect(5040, top, 240, 240));
    ospiti = TestoCoppa(padre, 5340, top, 3600);
}

void MostraGara(const GaraCoppa* g, Immagine* bandieraCasa, QLabel* casa, QLabel* punteggio, Immagine* bandieraOspiti, QLabel* ospiti) {
    NomeClubCoppa(casa, g ? g->casa.nome() : QString(), g && g->casa.utente);
    NomeClubCoppa(ospiti, g ? g->ospiti.nome() : QString(), g && g->ospiti.utente);
    // An unplayed game (pf 0) shows both names with an empty score.
    punteggio->setText(g ? g->punteggio() : QString());
    MostraBandiera(bandieraCasa, g ? g->casa.stato : QString());
    MostraBandiera(bandieraOspiti, g ? g->ospiti.stato : QString());
}

void IntestazioniTabella(QWidget* padre, int top) {
    const char* colonne[] = {"Pts", "G", "V", "P", "PF", "PS", "Diff"};
    // The heading labels stay owned by `padre` and are not returned.
    for (size_t c = 0; c < 7; ++c) TestoCoppa(padre, kColonne[c], top, 660, true, Qt::AlignCenter)->setText(QLatin1String(colonne[c]));
}

std::array<QLabel*, 7> CifreTabella(QWidget* padre, int top) {
    std::array<QLabel*, 7> r{};
    for (size_t c = 0; c < 7; ++c) r[c] = TestoCoppa(padre, kColonne[c], top, 660, c == 0, Qt::AlignCenter);
    return r;
}

void MostraRigaGirone(const RigaGirone* r, Immagine* logo, Immagine* bandiera, QLabel* squadra, const std::array<QLabel*, 7>& cifre) {
    MostraLogo(logo, r ? r->logo : QString(), true);
    MostraBandiera(bandiera, r ? r->stato : QString());
    // The id != 0 test keeps an empty or unknown row from being highlighted when the user's id is
    // 0.
    NomeClubCoppa(squadra, r ? r->nome() : QString(), r && r->id != 0 && r->id == ctx().IdSquadraUtente);
    if (!r) {
        for (QLabel* l : cifre) l->clear();
        return;
    }
    // Six plain numbers in heading order; the seventh column, the difference, is formatted by
    // TestoDifferenza.
    const int numeri[] = {r->punti(), r->giocate(), r->vinte, r->perse, r->fatti, r->subiti};
    for (size_t c = 0; c < 6; ++c) cifre[c]->setNum(numeri[c]);
    cifre[6]->setText(TestoDifferenza(r->differenza()));
}

}  // namespace corvana
