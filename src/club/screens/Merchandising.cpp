/*
 * Shows one panel per merchandise article, with its season figures and a batch chooser, and
 * produces the chosen batch. lotti_ holds each panel's current batch: the arrows step it through
 * LottoVicino, mostraLotto stores and labels it, and produci passes it to ProduciMerchandising.
 * Panels are numbered 0–3 and articles 1–4, so every call between the two adds or subtracts one.
 * After a production the article is read again, which also sets its batch back to 1.
 */
#include "club/screens/Merchandising.h"

#include "frame/screens/Schermi.h"
#include "platform/base/Formato.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QLabel>

namespace corvana {

namespace {

QString pezzi(double n) { return FormatoNumero(n); }
QString euroConSimbolo(double n) { return FormatoNumero(n) + QStringLiteral(" €"); }

}  // namespace

Merchandising::Merchandising(QWidget* parent) : QWidget(parent) {
    setFixedSize(900, 580);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\Merchandising.gif"));
    for (int k = 0; k < kArticoli; ++k) {
        // The panels fill a 2 × 2 grid; for example, panel k = 3 sits at x 460, y 288.
        const int x = 20 + (k % 2) * 440, y = 52 + (k / 2) * 236;
        auto* riquadro = new QLabel(this);
        riquadro->setGeometry(x, y, 420, 224);
        riquadro->setStyleSheet(QStringLiteral("background: rgba(20, 32, 48, 170); border: 1px solid #5a6b80; border-radius: 6px;"));
        Label1[k] = EtichettaSchermo(this, QStringLiteral("Label1_%1").arg(k), DescrizioneArticolo(k + 1), QRect(x + 12, y + 8, 396, 22),
                                     "color: #ffd43b; font-weight: bold;");
        // Each caption is paired with the member array that keeps its value label, so one loop
        // fills all six arrays. nomi runs in the same order and supplies the object names.
        const std::pair<const char*, std::array<QLabel*, kArticoli>*> righe[] = {
            {"Attualmente in magazzino:", &qt_saldo}, {"Quantità prodotta nell'anno:", &qt_prod}, {"Pezzi venduti:", &qt_vend},
            {"Costo di produzione:", &imp_prod},      {"Ricavi di vendita:", &imp_vend},          {"Saldo Prodotto:", &imp_saldo}};
        const char* nomi[] = {"qt_saldo", "qt_prod", "qt_vend", "imp_prod", "imp_vend", "imp_saldo"};
        for (int r = 0; r < 6; ++r) {
            // Six rows of 22 pixels starting at y + 36 end at y + 168, above the button row at y +
            // 176.
            const int yr = y + 36 + r * 22;
            EtichettaSchermo(this, QStringLiteral("Didascalia_%1_%2").arg(k).arg(r), QString::fromUtf8(righe[r].first),
                             QRect(x + 12, yr, 200, 20));
            // as wide as the panel holds, up to the right end of its button: the most a club holds whole
            QLabel* v = EtichettaSchermo(this, QStringLiteral("%1_%2").arg(QLatin1String(nomi[r])).arg(k), QStringLiteral("0"),
                                         QRect(x + 212, yr, 196, 20), "color: white; font-weight: bold;");
            v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            (*righe[r].second)[k] = v;
        }
        const int yb = y + 176;
        // the lot's figures a blank inside their white plate, between its arrows
        Image1[k] = NuovoPulsante(this, "", "Sx.gif", QRect(x + 8, yb, 28, 28));
        Image1[k]->setObjectName(QStringLiteral("Image1_%1").arg(k));
        lblArt[k] = EtichettaSchermo(this, QStringLiteral("lblArt_%1").arg(k), {}, QRect(x + 40, yb, 128, 28),
                                     "color: black; background: white; font-weight: bold; padding: 0 4px;");
        lblArt[k]->setAlignment(Qt::AlignCenter);
        Image2[k] = NuovoPulsante(this, "", "Dx.gif", QRect(x + 172, yb, 28, 28));
        Image2[k]->setObjectName(QStringLiteral("Image2_%1").arg(k));
        Image3[k] = NuovoPulsante(this, "", "Conferma.gif", QRect(x + 270, yb - 4, 138, 36));
        Image3[k]->setObjectName(QStringLiteral("Image3_%1").arg(k));
        Image3[k]->setToolTip(QStringLiteral("Produci Articoli"));
        EtichettaSchermo(this, QStringLiteral("Produci_%1").arg(k), QStringLiteral("Produci Articoli"), QRect(x + 204, yb, 64, 28),
                         "color: white; font-size: 10px;")
            ->setWordWrap(true);
        // k is captured by value, so each arrow acts on its own panel.
        Collega(Image1[k], &PulsanteImmagine::cliccato, this, [this, k] { mostraLotto(k, LottoVicino(lotti_[k], -1)); });
        Collega(Image2[k], &PulsanteImmagine::cliccato, this, [this, k] { mostraLotto(k, LottoVicino(lotti_[k], +1)); });
        Collega(Image3[k], &PulsanteImmagine::cliccato, this, [this, k] { produci(k); });
    }
    // under the four panels, as the arena's, not across the title's band
    Image4 = NuovoPulsante(this, "Image4", "continua_big.gif", QRect(836, 522, 48, 48));
    Image4->setToolTip(QStringLiteral("Continua"));
    Collega(Image4, &PulsanteImmagine::cliccato, this, [this] { LasciaSchermo(this, chiuso_, QStringLiteral("AggiornaPannelli")); });
    CentraForm(this);
    // Articles are loaded by their 1-based number, and each load also sets that panel's batch to
    // 1.
    for (int t = 1; t <= kArticoli; ++t) Carica_Merch(t);
}

void Merchandising::Carica_Merch(int articolo) {
    const int k = articolo - 1;
    const SituazioneArticolo s = CaricaArticolo(articolo);
    qt_prod[k]->setText(pezzi(s.prodotti));
    imp_prod[k]->setText(euroConSimbolo(s.costo));
    qt_vend[k]->setText(pezzi(s.venduti));
    imp_vend[k]->setText(euroConSimbolo(s.ricavi));
    // Stock and balance come from the summed rows: stock is produced minus sold, and balance is
    // takings minus cost.
    qt_saldo[k]->setText(pezzi(s.giacenza()));
    imp_saldo[k]->setText(euroConSimbolo(s.saldo()));
    mostraLotto(k, 1);
}

void Merchandising::mostraLotto(int pannello, int lotto) {
    // The batch is stored before it is shown, so produci uses the batch the label names.
    lotti_[pannello] = lotto;
    const LottoMerchandising l = LottoProduzione(pannello + 1, lotto);
    // For article 1, batch 1, the label gives 100 pieces and the 700 euro they cost.
    lblArt[pannello]->setText(QString::number(l.quantita) + QStringLiteral(" per ") + FormatoNumero(l.costo()) + QStringLiteral("€"));
}

void Merchandising::produci(int pannello) {
    EseguiAzione(
        [this, pannello] {
            // The panel is reloaded only when a batch was made; after a no, its figures and its
            // batch stay as they were.
            if (ProduciMerchandising(pannello + 1, lotti_[pannello])) Carica_Merch(pannello + 1);
        },
        TitoloDelloSchermo(this));
}

}  // namespace corvana
