#pragma once
// The news inbox: the career's items newest first, ten to a page, read
// flags, and where an item's "Vedi" leads.
#include <QString>
#include <array>

namespace corvana {

struct VoceNews {
    int prog = 0;  // 0: an empty row
    int tipo = 0;
    bool letto = false;
    QString mittente, data, oggetto, descrizione;  // data as "05/11/2008"
};

struct PaginaNews {
    std::array<VoceNews, 10> righe;  // every row refilled: an empty one holds no item
    int totale = 0;
    bool su = true;  // the arrows; both shown on an empty inbox
    bool giu = true;
};

// The ten items from position `primaRiga` (0 = newest).
PaginaNews CaricaPaginaNews(int primaRiga);
// The read marks: one item's, or every item's; each in one transaction.
void SegnaNewsLetta(int prog);
void SegnaTutteLeNewsLette();
bool NewsNonLette();

// Icon of a news type under Graphics\TipoNews (empty for an unknown type).
QString IconaNews(int tipo);
// The screen an item's "Vedi" opens (empty: no button, types 13 and 17).
QString SchermoNews(int tipo);

}  // namespace corvana
