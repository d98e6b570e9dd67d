/*
 * Builds the sponsor screen: two rows of headings, eight offer rows each with a tick box and six
 * amount labels, five note lines and Continue. After the layout, the rows are filled from
 * OfferteSponsor. Each box's ticked state lives in its tag, "0" or "1", which the fill sets for
 * signed offers and Continua reads to collect the choice. Whether the choice is accepted is up to
 * FirmaSponsor; the screen leaves only when the signing is written and FirmaSponsor returns true.
 */
#include "club/screens/Sponsor.h"

#include "club/ContrattiStagione.h"
#include "club/screens/SchermiContratti.h"
#include "core/Letture.h"
#include "eurocups/CalendarioCoppe.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QLabel>

namespace corvana {

Sponsor::Sponsor(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(780, 560);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Sponsor.gif"));
    TitoloSchermo(this, QStringLiteral("Contratti disponibili (selezionarne 3)"), QRect(30, 48, 500, 20));

    // Column x positions: box, company, position, league premium, cup, play-off, contract, European.
    const int x[] = {30, 60, 200, 250, 350, 450, 550, 650};
    // Text passes through fromUtf8 because headings such as "Società" are not ASCII.
    const auto testa = [this](const char* testo, int x0, int y, int w) {
        EtichettaContratti(this, QString::fromUtf8(testo), QRect(x0, y, w, 18));
    };
    testa("Società", x[1], 80, 130);
    // "Campionato" sits on the upper heading row over both the "Pos" and the "Incasso" columns.
    testa("Campionato", x[2], 80, 140);
    testa("Pos", x[2], 98, 45);
    testa("Incasso", x[3], 98, 95);
    testa("Coppa Lega", x[4], 80, 95);
    testa("Vittoria", x[4], 98, 95);
    testa("Play Off", x[5], 80, 95);
    testa("Incasso", x[5], 98, 95);
    testa("Contratto", x[6], 80, 95);
    testa("Incasso", x[6], 98, 95);
    testa("Coppe", x[7], 80, 95);
    testa("Incasso*", x[7], 98, 95);
    for (int i = 0; i < kOfferte; ++i) {
        // Rows are 28 px apart, so row 7 starts at y = 320, above the notes at 360.
        const int y = 124 + i * 28;
        chkSponsor[i] = new Immagine(this);
        chkSponsor[i]->setObjectName(QStringLiteral("chkSponsor_%1").arg(i));
        chkSponsor[i]->setGeometry(x[0], y + 2, 16, 16);
        chkSponsor[i]->setCursor(Qt::PointingHandCursor);
        // Every box starts unticked; the fill below marks the signed offers.
        chkSponsor[i]->impostaTag(QStringLiteral("0"));
        Collega(chkSponsor[i], &Immagine::cliccato, this, [this, i] { Spunta(i); });
        Societa[i] = EtichettaContratti(this, QStringLiteral("Sponsor %1").arg(i + 1), QRect(x[1], y, 130, 20));
        CampPos[i] = EtichettaContratti(this, QString(), QRect(x[2], y, 45, 20));
        CampSoldi[i] = EtichettaContratti(this, QString(), QRect(x[3], y, 95, 20));
        CoppaSoldi[i] = EtichettaContratti(this, QString(), QRect(x[4], y, 95, 20));
        PlayOffSoldi[i] = EtichettaContratti(this, QString(), QRect(x[5], y, 95, 20));
        ContrattoSoldi[i] = EtichettaContratti(this, QString(), QRect(x[6], y, 95, 20));
        CoppeSoldi[i] = EtichettaContratti(this, QString(), QRect(x[7], y, 95, 20));
    }
    // The competitions by the names the base data gives them.
    const QString note[] = {QStringLiteral("Contratto: incasso alla 5ta giornata, data massima per la scelta degli sponsor"),
                            QStringLiteral("Campionato: incasso alla 17ma e alla 34ma giornata se raggiunta la posizione"),
                            QStringLiteral("Final Eight: incasso al termine della coppa solo in caso di vittoria finale, ") +
                                LeggiDescrizioneSerie(QStringLiteral("A2")).toString() + QStringLiteral(" 50%"),
                            QStringLiteral("PlayOff: incasso al termine del campionato solo in caso di raggiungimento obiettivo"),
                            QStringLiteral("Coppe: incasso in caso di vittoria, per il ") + kTrofeoContinentale +
                                QStringLiteral(" il premio è ridotto del 50%")};
    for (int n = 0; n < 5; ++n) {
        QLabel* l = EtichettaContratti(this, note[n], QRect(30, 360 + n * 22, 600, 20));
        l->setStyleSheet(QStringLiteral("color: #c8d2e0; font-size: 11px;"));
    }
    SSCommand10 = NuovoPulsante(this, "SSCommand10", "Continua.gif", QRect(650, 500, 110, 40));
    Collega(SSCommand10, &Immagine::cliccato, this, &Sponsor::Continua);
    CentraForm(this);

    // Counts the signed offers, to lock the boxes below.
    int firmati = 0;
    int i = 0;
    for (const OffertaSponsor& o : OfferteSponsor()) {
        // Offers beyond the eighth are dropped. With fewer offers, the remaining rows keep only
        // their placeholder name.
        if (i >= kOfferte) break;
        CampSoldi[i]->setText(ImportoContratto(o.campionato, QString()));
        CampPos[i]->setText(QString::number(o.posizione));
        CoppaSoldi[i]->setText(ImportoContratto(o.coppa, QString()));
        CoppeSoldi[i]->setText(ImportoContratto(o.coppe, QString()));
        PlayOffSoldi[i]->setText(ImportoContratto(o.playoff, QString()));
        ContrattoSoldi[i]->setText(ImportoContratto(o.contratto, QString()));
        if (o.scelto) {
            chkSponsor[i]->impostaTag(QStringLiteral("1"));
            ++firmati;
        }
        ++i;
    }
    // This runs after the fill, so every box already carries its final tag when passed to
    // ImpostaCheck.
    for (Immagine* c : chkSponsor) {
        ImpostaCheck(c, false, false);
        // the signed sponsors can no longer be changed this season
        if (firmati == 3) c->setEnabled(false);
    }
}

void Sponsor::Spunta(int offerta) {
    // Out-of-range indices and disabled boxes are ignored, so once three sponsors are signed
    // clicks change nothing.
    if (offerta < 0 || offerta >= kOfferte || !chkSponsor[offerta]->isEnabled()) return;
    ImpostaCheck(chkSponsor[offerta], true, false);
}

void Sponsor::Continua() {
    SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_Over.gif"));
    SSCommand10->repaint();
    std::vector<int> scelte;
    // The choice is the ascending list of offer indices whose box tag is "1".
    for (int i = 0; i < kOfferte; ++i)
        if (chkSponsor[i]->tag() == QLatin1String("1")) scelte.push_back(i);
    // Stays false unless FirmaSponsor ran and returned true.
    bool firmati = false;
    // any choice but three is refused with the game's message, the boxes as they are
    if (!EseguiAzione([&] { firmati = FirmaSponsor(scelte); }, TitoloDelloSchermo(this)) || !firmati) {
        SSCommand10->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"));
        return;
    }
    LasciaSchermo(this, chiuso_, DopoIlContratto());
}

}  // namespace corvana
