#pragma once
// The club's merchandise production: four articles made in batches of 100,
// 250, 500 or 1,000 pieces (the larger the batch, the lower the unit cost),
// and each article's season so far (produced, sold, stock, cost, takings).
// Sales are made at the matches (aftermath/Merchandising).
#include <QString>

namespace corvana {

constexpr int kArticoli = 4;
constexpr int kLotti = 4;

struct LottoMerchandising {
    int quantita = 0;
    double costoUnitario = 0;                                  // euro
    double costo() const { return quantita * costoUnitario; }  // euro
};

// Batch 1–4 of article 1–4; an empty batch (0 pieces) outside those.
LottoMerchandising LottoProduzione(int articolo, int lotto);
// The batch next to `lotto` by `passo` (−1 or +1), or `lotto` itself at either end.
int LottoVicino(int lotto, int passo);
// "Sciarpa (prezzo di vendita: 10 €)" and the others.
QString DescrizioneArticolo(int articolo);

struct SituazioneArticolo {
    double prodotti = 0, costo = 0;  // pieces and euro of the production rows
    double venduti = 0, ricavi = 0;  // pieces and euro of the sales rows
    double giacenza() const { return prodotti - venduti; }
    double saldo() const { return ricavi - costo; }
};
// Sums of the article's rows, production and sales told apart by their sign.
SituazioneArticolo CaricaArticolo(int articolo);

// Asks "Confermi la produzione dell'articolo?"; on yes writes the production
// row and books its cost as "Produz. Merchandising", in one transaction.
// The club's money is not tested. False when the answer is no or the
// article or batch does not exist (nothing written).
bool ProduciMerchandising(int articolo, int lotto);

}  // namespace corvana
