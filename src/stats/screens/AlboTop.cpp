/*
 * Builds the most-titled-clubs page: ten competition buttons, a title bar and seven two-line rows.
 * Each row holds the title count, the club's logo, its name, and on a second line its flag and
 * town. Scegli loads a competition's records into righe_, sets its title and gives the pager the
 * count with a page of seven, starting at the first record. Carica fills the seven rows from
 * posizione(). When the read fails, the list stays empty, a message is shown and the page still
 * shows the competition's title.
 */
#include "stats/screens/AlboTop.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace corvana {

namespace albotop {
namespace {
constexpr int kRighe = 7;
// Row r's top in twips: 1680 + 540·r, so row 6 starts at 4920. Each row holds two 255-twip text
// lines plus margin.
int topRiga(int r) { return 1680 + 540 * r; }
}  // namespace
}  // namespace albotop

AlboTop::AlboTop(QWidget* parent) : PaginaStoria("AlboTop", 7335, 6435, QStringLiteral("Squadre più titolate"), 720, parent) {
    Pulsanti = PulsantiCompetizioni(this,
                                    {QPoint(360, 1200), QPoint(1080, 1200), QPoint(360, 1920), QPoint(1080, 1920), QPoint(360, 2640),
                                     QPoint(1080, 2640), QPoint(360, 3360), QPoint(1080, 4200), QPoint(360, 4920), QPoint(1080, 4920)},
                                    [this](const QString& c) { Scegli(c); });
    TitoloComp = new QLabel(this);
    TitoloComp->setObjectName(QStringLiteral("TitoloComp"));
    TitoloComp->setGeometry(TwRect(1920, 1200, 4560, 345));
    TitoloComp->setAlignment(Qt::AlignCenter);
    TitoloComp->setStyleSheet(QStringLiteral("background: rgb(0,128,64); color: white; font-weight: bold;"));
    for (int r = 0; r < albotop::kRighe; ++r) {
        const size_t s = static_cast<size_t>(r);
        const int y = albotop::topRiga(r);
        // Even rows get a 525-high band, four in all (rows 0, 2, 4, 6). This leaves 15 twips of
        // the 540 pitch unbanded.
        if (r % 2 == 0) bande_.emplace_back(1920, y, 4560, 525);
        Vitt[s] = new QLabel(this);
        // The count is lowered by 120 twips so it sits between the name line and the town line.
        Vitt[s]->setGeometry(TwRect(1920, y + 120, 375, 255));
        Vitt[s]->setAlignment(Qt::AlignCenter);
        Vitt[s]->setStyleSheet(QStringLiteral("color: rgb(0,128,0); font-family: Verdana; font-weight: bold;"));
        Img[s] = new Immagine(this);
        Img[s]->setGeometry(TwRect(2280, y + 30, 855, 465));
        // The logo stays hidden until Carica finds one for the row's record.
        Img[s]->hide();
        Squadra[s] = new QLabel(this);
        Squadra[s]->setGeometry(TwRect(3240, y, 2655, 255));
        Squadra[s]->setStyleSheet(QStringLiteral("font-weight: bold;"));
        Flag[s] = new Immagine(this);
        // The flag and town form the second line, 255 twips below the club name.
        Flag[s]->setGeometry(TwRect(3240, y + 255, 240, 240));
        CIT[s] = new QLabel(this);
        CIT[s]->setGeometry(TwRect(3540, y + 255, 2415, 255));
    }
    // The arrows' scroll area spans the seven rows: 7 × 540 = 3780 twips.
    frecce(6600, 1680, 4950, TwRect(1920, albotop::topRiga(0), 4560, albotop::kRighe * 540));
    CentraForm(this);
    Scegli(QStringLiteral("A"));
}

void AlboTop::Scegli(const QString& codice) {
    codice_ = codice;
    try {
        righe_ = CaricaAlboTop(codice);
    } catch (const ErroreDb& e) {
        // Clearing stops a failed load from leaving the previous competition's clubs under the new
        // title.
        righe_.clear();
        MostraLetturaFallita(QStringLiteral("l'albo d'oro"), e, TitoloDelloSchermo(this));
    }
    TitoloComp->setText(TitoloAlbo(codice));
    imposta(static_cast<int>(righe_.size()), albotop::kRighe);
    // The list opens at its first record, where the ranking starts, whereas the roll of honour
    // opens on its last page.
    vaiA(0);
}

void AlboTop::Carica() {
    for (int r = 0; r < albotop::kRighe; ++r) {
        const size_t s = static_cast<size_t>(r);
        // k is the record on widget row r; with posizione() at 7, row 0 shows record 7.
        const size_t k = static_cast<size_t>(posizione() + r);
        // The three labels and the flag are blanked on every row first, so rows past the end of
        // the list come out empty.
        for (QLabel* l : {Vitt[s], Squadra[s], CIT[s]}) l->clear();
        Flag[s]->clear();
        Img[s]->hide();
        if (k >= righe_.size()) continue;
        const RigaAlboTop& x = righe_[k];
        Vitt[s]->setText(QString::number(x.Titoli));
        Squadra[s]->setText(x.Squadra);
        CIT[s]->setText(x.Citta);
        if (!x.Bandiera.isEmpty()) Flag[s]->impostaImmagine(x.Bandiera);
        if (!x.Logo.isEmpty()) {
            Img[s]->impostaImmagine(x.Logo);
            Img[s]->show();
        }
    }
}

}  // namespace corvana
