/*
 * Builds the hiring screen for one staff role and runs it. The constructor lays out four candidate
 * rows (name, star strip, fee, hire button) and a back button, then calls Carica, which fills the
 * rows from CandidatiStaff for the role and keeps that list in candidati_. A hire button calls
 * ingaggia with its row index, and that index picks the matching entry of candidati_. chiuso_ is
 * checked at the top of ingaggia and is handed to LasciaSchermo by both the hire path and the back
 * path.
 */
#include "club/screens/StaffChange.h"

#include "club/screens/Staff.h"
#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QLabel>

namespace corvana {

StaffChange::StaffChange(int ruolo, QWidget* parent) : QWidget(parent), ruolo_(ruolo) {
    setFixedSize(600, 400);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\StaffChange.gif"));
    Image1 = new Immagine(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(20, 50, 64, 64);
    for (int k = 0; k < kRighe; ++k) {
        // Rows are 64 px apart, so row 0 starts at y = 130 and row 3 at y = 322; each row's fee
        // label and star strip sit 22 and 26 px below its name.
        const int y = 130 + k * 64;
        StaffN[k] =
            EtichettaSchermo(this, QStringLiteral("StaffN_%1").arg(k), {}, QRect(20, y, 300, 22), "color: white; font-weight: bold;");
        ForzaImg[k] = new Immagine(this);
        ForzaImg[k]->setObjectName(QStringLiteral("ForzaImg_%1").arg(k));
        ForzaImg[k]->move(20, y + 26);
        Contr[k] = EtichettaSchermo(this, QStringLiteral("Contr_%1").arg(k), {}, QRect(180, y + 22, 200, 22), "color: #ffd43b;");
        DettGio[k] = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Ingaggia.gif"), this);
        DettGio[k]->setObjectName(QStringLiteral("DettGio_%1").arg(k));
        DettGio[k]->setGeometry(440, y + 6, 138, 36);
        DettGio[k]->setToolTip(QStringLiteral("Metti sotto contratto"));
        // k is captured by value, so each button hires the candidate of its own row rather than
        // the last row's.
        Collega(DettGio[k], &PulsanteImmagine::cliccato, this, [this, k] { ingaggia(k); });
    }
    Image2 = NuovoPulsante(this, "Image2", "Indietro.gif", QRect(556, 8, 32, 32));
    NellaFasciaDelTitolo(Image2, 36);  // whole inside the title band
    Image2->setToolTip(QStringLiteral("Indietro"));
    Collega(Image2, &PulsanteImmagine::cliccato, this, &StaffChange::indietro);
    CentraForm(this);
    // Carica runs last, because it writes into every widget made above.
    Carica();
}

void StaffChange::Carica() {
    const QString codice = CodiceRuoloStaff(ruolo_);
    // An empty role code leaves the header picture as it was; otherwise the code is set into the
    // Staff_%1.gif path.
    if (!codice.isEmpty()) Image1->impostaImmagine(QStringLiteral("Graphics\\Form\\Staff_%1.gif").arg(codice));
    // The list is kept so that ingaggia reaches the same candidate the row shows.
    candidati_ = CandidatiStaff(ruolo_);
    for (int k = 0; k < kRighe; ++k) {
        // Rows past the end of the list are hidden. For example, with 2 candidates, rows 2 and 3
        // lose their name, stars, fee and button.
        const bool pieno = k < static_cast<int>(candidati_.size());
        for (QWidget* w : std::initializer_list<QWidget*>{StaffN[k], ForzaImg[k], Contr[k], DettGio[k]}) w->setVisible(pieno);
        if (!pieno) continue;
        const CandidatoStaff& c = candidati_[static_cast<size_t>(k)];
        StaffN[k]->setText(c.nome);
        ImpostaStelle(ForzaImg[k], c.stelle);
        // The fee is not read from the candidate; it is worked out from his stars through
        // CompensoStaff.
        Contr[k]->setText(QStringLiteral("Contratto: ") + FormatoSoldi(CompensoStaff(c.stelle)));
    }
}

void StaffChange::ingaggia(int riga) {
    // A click after the screen has been left, or on a row the last reload left empty, does
    // nothing.
    if (chiuso_ || riga >= static_cast<int>(candidati_.size())) return;
    bool ingaggiato = false;
    // IngaggiaStaff is passed the candidate's own riga value, not the index of the row on screen.
    const long long candidato = candidati_[static_cast<size_t>(riga)].riga;
    // not hired (or not written): the candidates stay
    if (!EseguiAzione([&] { ingaggiato = IngaggiaStaff(ruolo_, candidato); }, TitoloDelloSchermo(this)) || !ingaggiato) return;
    // hired; a staff screen that cannot open leaves this one, its list read again
    if (!LasciaSchermo(this, chiuso_, QStringLiteral("Staff"))) Carica();
}

// Going back hires no one, and the result of LasciaSchermo is not used.
void StaffChange::indietro() { LasciaSchermo(this, chiuso_, QStringLiteral("Staff")); }

}  // namespace corvana
