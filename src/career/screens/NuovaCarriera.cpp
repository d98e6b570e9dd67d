/*
 * Builds the career-mode new-game screen. It holds up to 16 clubs in two columns of eight, each
 * with a logo, name, strength bar and number. There is a chosen-club panel at index 6, a
 * coach-name field and Continue. Clicking a filled row copies it into the panel through
 * MostraSquadraScelta. Continue hands the coach name, the panel's hidden id, "C" and false to
 * CreaNuovaCarriera through Crea, which the other new-career screen also calls. Carica fills the
 * rows from the game's own draw of clubs, skipping index 6.
 */
#include "career/screens/NuovaCarriera.h"

#include "career/CreazioneCarriera.h"
#include "career/screens/RigaSquadra.h"
#include "core/Letture.h"
#include "frame/screens/Schermi.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Numeri.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace corvana {

// 4 twips per point above 500, floored at zero: a mean of 620 gives Tw(480), and any mean of 500
// or less gives an empty bar. The cast truncates the fraction before the conversion.
int NuovaCarriera::LarghezzaBarra(double media) { return std::max(0, Tw(static_cast<int>(4 * (media - 500)))); }

NuovaCarriera::NuovaCarriera(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Corvana"));
    setFixedSize(820, 600);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\NuovaCarriera.gif"));

    auto titolo = [this](const QString& t, const QRect& r) { return TitoloSchermo(this, t, r); };
    titolo(QStringLiteral("Squadre disponibili"), QRect(20, 10, 300, 20));
    titolo(QStringLiteral("Squadra Selezionata"), QRect(560, 10, 240, 20));
    titolo(QStringLiteral("Nome Manager"), QRect(560, 170, 240, 20));

    // the first rows and the selected club a little below the title band's
    // edge, so that the line does not seem to cut the logos' flat tops
    constexpr int alto = 50;
    for (int k = 0; k < kRighe; ++k) {
        QRect logo, nome, barra, numero;
        if (k == 6) {
            logo = QRect(560, alto, 60, 36);
            nome = QRect(630, alto, 180, 36);
            barra = QRect(560, alto + 48, 0, 13);  // the stars' own height
        } else {
            // Index 6 is the panel, so indices 7 to 16 shift down to list rows 6 to 15. Rows 0-7
            // go in the left column at x 20 and rows 8-15 in the right at x 280, each 62 pixels
            // below the last. Example: k 10 is r 9, so right column, y 50 + 62 = 112.
            const int r = k < 6 ? k : k - 1;  // 16 list rows in two columns of 8
            const int x = r < 8 ? 20 : 280;
            const int y = alto + (r % 8) * 62;
            logo = QRect(x, y, 60, 36);
            nome = QRect(x + 66, y, 180, 20);
            // Width starts at zero; Carica resizes each bar from the club's mean.
            barra = QRect(x + 66, y + 22, 0, 13);
            numero = QRect(x + 200, y + 20, 46, 16);
        }
        const RigaSquadra riga = CreaRigaSquadra(this, k, logo, nome, barra);
        ImgOmbra[k] = riga.ombra;
        CasaImg[k] = riga.logo;
        SquadraL[k] = riga.nome;
        ForzaImg[k] = riga.forza;
        Id[k] = riga.id;
        if (k != 6) {
            // The panel has no number label, so Forza[6] stays null; the clear in Carica checks
            // for that.
            Forza[k] = new QLabel(this);
            Forza[k]->setObjectName(QStringLiteral("Forza_%1").arg(k));
            Forza[k]->setGeometry(numero);
            Forza[k]->setStyleSheet(QStringLiteral("color: #ffd43b;"));
        }
        if (k != 6) RigaSelezionabile(CasaImg[k], {ImgOmbra[k], SquadraL[k], ForzaImg[k], Forza[k]}, [this, k] { scegli(k); });
    }
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(kLunghezzaNomeAllenatore);
    Text1->setGeometry(560, 195, 240, 26);

    SSCommand10 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"), this);
    SSCommand10->setObjectName(QStringLiteral("SSCommand10"));
    SSCommand10->setGeometry(690, 540, 110, 40);
    SSCommand8 = new PulsanteImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Indietro.gif"), this);
    SSCommand8->setObjectName(QStringLiteral("SSCommand8"));
    SSCommand8->setGeometry(640, 540, 40, 40);  // the round picture at its own shape
    Collega(SSCommand10, &Immagine::cliccato, this, [this] { continua(); });
    Collega(SSCommand8, &Immagine::cliccato, this, [this] {
        close();
        ApriSchermo(QStringLiteral("Menu"));
    });
    CentraForm(this);
    Carica();
}

void NuovaCarriera::Carica(const QString&) {
    for (int k = 0; k < kRighe; ++k) {
        SquadraL[k]->clear();
        if (Forza[k]) Forza[k]->clear();
        CasaImg[k]->hide();
        ImgOmbra[k]->hide();
        ForzaImg[k]->hide();
    }
    int k = 0;
    // The clubs on offer are drawn by the game itself: the career made
    // from them goes on from those draws.
    for (const SquadraProposta& s : DelGioco(SquadreCarriera)) {
        // The counter jumps over the panel's index, so the seventh club goes to row 7; any club
        // past the sixteenth is dropped.
        if (k == 6) k = 7;
        if (k >= kRighe) break;
        CasaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Loghi\\") + s.logo);
        CasaImg[k]->setToolTip(LeggiDescrizioneSerie(s.serie).toString());
        CasaImg[k]->show();
        ImgOmbra[k]->show();
        SquadraL[k]->setText(s.squadra + u' ' + s.citta);
        ForzaImg[k]->impostaImmagine(QStringLiteral("GRAPHICS\\Form\\Forza100.gif"));
        ForzaImg[k]->resize(LarghezzaBarra(s.media), ForzaImg[k]->height());
        ForzaImg[k]->show();
        // Forza[k] is never null here, as k never equals 6 at this point.
        Forza[k]->setText(QString::number(Int(s.media)));
        Id[k]->setText(QString::number(s.id));
        ++k;
    }
}

void NuovaCarriera::scegli(int k) {
    if (!CasaImg[k]->isVisible()) return;  // only a row with a club
    MostraSquadraScelta({ImgOmbra[k], CasaImg[k], SquadraL[k], ForzaImg[k], Id[k]},
                        {ImgOmbra[6], CasaImg[6], SquadraL[6], ForzaImg[6], Id[6]});
}

void NuovaCarriera::Crea(QWidget* schermo, PulsanteImmagine* continua, const DatiNuovaCarriera& d) {
    continua->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua_over.gif"));
    continua->repaint();
    int n = 0;
    // n stays 0 unless the lambda completes and the creation returns a positive number.
    const EsitoAzione esito = EseguiAzioneConEsito([&] { n = CreaNuovaCarriera(d); }, TitoloDelloSchermo(schermo));
    continua->impostaImmagine(QStringLiteral("GRAPHICS\\BUTTON\\Continua.gif"));
    // Once the career is written the screen goes, even when what follows it
    // (the friendlies planner) failed: a second click would make a second career.
    if (n > 0 || esito == EsitoAzione::ScrittaInParte) schermo->close();
}

// The coach name and the panel's hidden id go as text, unchecked here; "C" and false are passed as
// they stand.
void NuovaCarriera::continua() { Crea(this, SSCommand10, {Text1->text(), Id[6]->text(), QStringLiteral("C"), false}); }

}  // namespace corvana
