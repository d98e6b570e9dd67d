/*
 * Builds the roll-of-honour page: ten competition buttons, a title bar and fifteen rows of year,
 * flag, logo and winner, all placed in twips. Scegli loads one competition's records into righe_
 * and gives the pager their count with a page of fifteen. Carica then fills the fifteen widget
 * rows starting from posizione(). When the read fails, the page keeps an empty list, shows a
 * message and still sets the competition's title.
 */
#include "stats/screens/Albo.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>

namespace corvana {

namespace albo {
namespace {
constexpr int kRighe = 15;
// Row i's top in twips: row 0 starts at 1365 and each following row 285 lower, so row 14 starts at
// 5355.
int topRiga(int i) { return 1365 + 285 * i; }
}  // namespace
}  // namespace albo

Albo::Albo(QWidget* parent) : PaginaStoria("Albo", 7335, 6435, QStringLiteral("Albo d'Oro"), 720, parent) {
    Pulsanti = PulsantiCompetizioni(this,
                                    {QPoint(360, 960), QPoint(1080, 960), QPoint(360, 1680), QPoint(1080, 1680), QPoint(360, 2400),
                                     QPoint(1080, 2400), QPoint(360, 3120), QPoint(1080, 4200), QPoint(360, 4920), QPoint(1080, 4920)},
                                    [this](const QString& c) { Scegli(c); });
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(TwRect(1920, 960, 4560, 345));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background: rgb(0,128,64); color: white; font-weight: bold;"));
    for (int i = 0; i < albo::kRighe; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Only even rows get a background band, starting 15 twips above the text. That gives eight
        // bands, for rows 0, 2, ... 14.
        if (i % 2 == 0) bande_.emplace_back(1920, albo::topRiga(i) - 15, 4560, 285);
        Anno[s] = new QLabel(this);
        Anno[s]->setGeometry(TwRect(1980, albo::topRiga(i), 495, 255));
        Anno[s]->setStyleSheet(QStringLiteral("font-weight: bold;"));
        Flag[s] = new Immagine(this);
        Flag[s]->setGeometry(TwRect(2505, albo::topRiga(i), 240, 240));  // a blank after the year
        Logo[s] = new Immagine(this);
        Logo[s]->setGeometry(TwRect(2880, albo::topRiga(i) - 15, 465, 270));
        // Logos start hidden; Carica shows one only for a record that has a logo.
        Logo[s]->hide();
        A[s] = new QLabel(this);
        A[s]->setGeometry(TwRect(3480, albo::topRiga(i), 3000, 255));
    }
    // The arrows' scroll area spans all fifteen rows: 15 × 285 = 4275 twips, measured from the
    // first band's top.
    frecce(6600, 1320, 5160, TwRect(1920, albo::topRiga(0) - 15, 4560, albo::kRighe * 285));
    CentraForm(this);
    Scegli(QStringLiteral("A"));
}

void Albo::Scegli(const QString& codice) {
    codice_ = codice;
    try {
        righe_ = CaricaAlbo(codice);
    } catch (const ErroreDb& e) {
        // Clearing stops a failed load from leaving the previous competition's winners under the
        // new title.
        righe_.clear();
        MostraLetturaFallita(QStringLiteral("l'albo d'oro"), e, TitoloDelloSchermo(this));
    }
    Label1->setText(TitoloAlbo(codice));
    imposta(static_cast<int>(righe_.size()), albo::kRighe);
    vaiA(massimo());  // the latest winners, the newest at the bottom
}

void Albo::Carica() {
    for (int i = 0; i < albo::kRighe; ++i) {
        const size_t s = static_cast<size_t>(i);
        // k is the record shown on widget row i. For example, with posizione() at 30, row 0 shows
        // record 30 and row 14 shows record 44.
        const size_t k = static_cast<size_t>(posizione() + i);
        // Every row is blanked first, so rows past the end of the list show nothing instead of
        // keeping the previous page's text.
        Anno[s]->clear();
        A[s]->clear();
        Flag[s]->clear();
        Logo[s]->hide();
        if (k >= righe_.size()) continue;
        const RigaAlbo& r = righe_[k];
        Anno[s]->setText(r.Anno);
        A[s]->setText(r.Nome);
        if (!r.Bandiera.isEmpty()) Flag[s]->impostaImmagine(r.Bandiera);
        if (!r.Logo.isEmpty()) {
            Logo[s]->impostaImmagine(r.Logo);
            Logo[s]->show();
        }
    }
}

}  // namespace corvana
