/*
 * Serves as the base of the offer screens. A subclass passes the background, column headings,
 * note, highlight picture and signing function, then fills the amounts through Mostra. A click on
 * an offer goes to Scegli, which only moves the highlight. Continua hands scelta_ to firma_ and
 * leaves for DopoIlContratto only if the signing is written.
 */
#include "club/screens/SceltaOfferta.h"

#include "club/screens/SchermiContratti.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QLabel>

namespace corvana {

SceltaOfferta::SceltaOfferta(QWidget* parent, const QString& sfondo, const QStringList& colonne, const QString& nota,
                             const QString& evidenziata, std::function<void(int)> firma)
    : QWidget(parent), evidenziata_(evidenziata), firma_(std::move(firma)) {
    setWindowTitle(QStringLiteral("Corvana"));
    // 200 px go to the button column, 150 px to each amount column and 20 px to the margin. Two
    // columns give 520, raised to the 560 minimum; three columns give 670.
    const int larghezza = 200 + 150 * static_cast<int>(colonne.size()) + 20;
    setFixedSize(std::max(larghezza, 560), 400);
    SfondoSchermo(this, sfondo);
    // colonne_[c][i] is the label of column c for offer i.
    colonne_.resize(static_cast<size_t>(colonne.size()));
    for (int c = 0; c < colonne.size(); ++c) EtichettaContratti(this, colonne[c], QRect(200 + 150 * c, 60, 145, 20));
    for (int i = 0; i < 5; ++i) {
        const int y = 90 + i * 46;
        SSRibbon1[i] = NuovoPulsante(this, "", "Base_Su.gif", QRect(30, y, 138, 36));
        SSRibbon1[i]->setObjectName(QStringLiteral("SSRibbon1_%1").arg(i));
        SSRibbon1[i]->setToolTip(QStringLiteral("Offerta %1").arg(i + 1));
        for (int c = 0; c < colonne.size(); ++c)
            colonne_[static_cast<size_t>(c)][i] = EtichettaContratti(this, QString(), QRect(200 + 150 * c, y + 8, 145, 20));
        Collega(SSRibbon1[i], &Immagine::cliccato, this, [this, i] { Scegli(i); });
    }
    // The note and Continue are placed from width(), so they follow the width computed above.
    Label1 = EtichettaContratti(this, nota, QRect(30, 325, width() - 180, 40), "Label1");
    Label1->setWordWrap(true);
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(width() - 130, 345, 110, 40));
    Collega(SSCommand10, &Immagine::cliccato, this, &SceltaOfferta::Continua);
    CentraForm(this);
}

void SceltaOfferta::Mostra(const std::vector<std::vector<double>>& importi, int scelta, bool bloccata, bool evidenzia) {
    // importi is indexed [offer][column], the reverse of colonne_. Missing rows or columns leave
    // the label blank; with three rows, offers 4 and 5 read empty.
    for (size_t c = 0; c < colonne_.size(); ++c)
        for (size_t i = 0; i < 5; ++i)
            colonne_[c][i]->setText(i < importi.size() && c < importi[i].size() ? ImportoContratto(importi[i][c], QStringLiteral("€"))
                                                                                : QString());
    scelta_ = scelta;
    evidenzia_ = evidenzia;
    // A locked choice disables all five buttons, and Scegli then ignores clicks on them.
    for (PulsanteImmagine* b : SSRibbon1) b->setEnabled(!bloccata);
    Evidenzia_Scelta();
}

void SceltaOfferta::Evidenzia_Scelta() {
    // Only the selected offer gets the highlight picture, and only when evidenzia_ is set; every
    // other button is reset to Base_Su.
    for (int i = 0; i < 5; ++i)
        SSRibbon1[i]->impostaNormale(evidenzia_ && i == scelta_ ? evidenziata_ : QStringLiteral("GRAPHICS\\BUTTON\\Base_Su.gif"));
}

void SceltaOfferta::Scegli(int offerta) {
    // Indices outside 0–4 and disabled (locked) buttons change nothing.
    if (offerta < 0 || offerta > 4 || !SSRibbon1[offerta]->isEnabled()) return;
    scelta_ = offerta;
    evidenzia_ = true;
    Evidenzia_Scelta();
}

void SceltaOfferta::Continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_Over.gif"));
    SSCommand10->repaint();
    // On failure the screen stays open with the same selection and the normal Continue picture.
    if (!EseguiAzione([this] { firma_(scelta_); }, TitoloDelloSchermo(this))) {
        SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"));
        return;
    }
    LasciaSchermo(this, chiuso_, DopoIlContratto());
}

}  // namespace corvana
