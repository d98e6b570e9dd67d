#pragma once
// The user's club sells its merchandise to the crowd of its matches: four
// articles, stock produced ("C" rows of Merch_) less stock sold ("R" rows).
#include <QString>

namespace corvana {

// Unit price in euro of an article 1–4 (10, 7, 40, 15); 0 for another type.
double PrezzoArticolo(int tipo);

// The stock of an article: produced less sold; 0 without rows.
double CalcolaGiacenza(int tipo);

// Sells to `acquirenti` buyers: shares them at random over the four articles,
// sells at most the stock of each, writes one sale row per article, books
// each article's takings as "Vendita Merchandising" (thousands of euro), and
// warns the marketing office's way when this sale emptied the store.
void VendiMerchandising(double acquirenti);

}  // namespace corvana
