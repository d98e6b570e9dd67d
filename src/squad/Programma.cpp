/*
 * Maps scheme ids to display names and moves the weekly programme and the schemes' levels between
 * code and the save database's settings table. Every reader and writer goes through schemaValido,
 * so an id outside 0 to NumeroSchemi − 1 is dropped on load and refused on save. SalvaSettimana
 * replaces all ALLENA rows in one transaction, writing the days from 1, which is the order
 * CaricaSettimana reads them back in.
 */
#include "squad/Programma.h"

#include "core/Contesto.h"
#include "core/Impostazioni.h"
#include "platform/db/Database.h"

#include <algorithm>

namespace corvana {

namespace {
bool schemaValido(int id) { return id >= 0 && id < NumeroSchemi; }
}  // namespace

QString NomeSchema(int id) {
    static const char* const nomi[NumeroSchemi] = {"Difesa a Uomo", "Zona 2-3",        "Zona 3-2",        "Box-and-one",
                                                   "Pressing",      "Tiro da 2 punti", "Tiro da 3 punti", "Contropiede",
                                                   "Isolamento",    "Pick-and-Roll",   "Riposo"};
    // The index is used only after the range check, so 11 or −1 gives an empty string.
    return schemaValido(id) ? QString::fromLatin1(nomi[id]) : QString();
}

std::array<std::optional<double>, NumeroSchemi> LivelliSchemi() {
    std::array<std::optional<double>, NumeroSchemi> r;
    // Valore holds the scheme id and Descr the level; rowid order decides which duplicate row
    // comes first.
    Cursore c = DbSav().query(QStringLiteral("SELECT Valore, Descr FROM %1 WHERE Chiave = 'SCHEMA' ORDER BY rowid").arg(TabImpostazioni()));
    while (c.next()) {
        const QString v = c.valore(0).toString();
        bool ok = false;
        const int id = v.trimmed().toInt(&ok);
        // The first row for an id wins, because later rows find the slot already filled; a stored
        // 120 reads as 100 and −5 as 0.
        if (ok && schemaValido(id) && !r[static_cast<size_t>(id)])
            r[static_cast<size_t>(id)] = std::clamp(Val(c.valore(1).toString()), 0.0, 100.0);
    }
    return r;
}

std::vector<int> CaricaSettimana() {
    std::vector<int> r;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'ALLENA' ORDER BY Val(Valore), rowid").arg(TabImpostazioni()));
    // Only valid ids count towards the six: with rows holding ids 3, 15 and 4, the 15 is skipped
    // and the result is {3, 4}.
    while (c.next() && static_cast<int>(r.size()) < GiorniProgramma) {
        bool ok = false;
        const int id = c.valore(0).toString().trimmed().toInt(&ok);
        if (ok && schemaValido(id)) r.push_back(id);
    }
    return r;
}

bool SalvaSettimana(const std::vector<int>& schemi) {
    // All checks run before the transaction opens, so a false return leaves the table as it was.
    if (static_cast<int>(schemi.size()) > GiorniProgramma || !std::all_of(schemi.begin(), schemi.end(), schemaValido)) return false;
    Database& db = DbSav();
    Transazione t(db);
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'ALLENA'").arg(TabImpostazioni()));
    // Index d becomes day d + 1, so the first element is stored as day "1".
    for (size_t d = 0; d < schemi.size(); ++d)
        AggiungiImpostazione(QStringLiteral("ALLENA"), QString::number(d + 1), QString::number(schemi[d]));
    t.conferma();
    return true;
}

}  // namespace corvana
