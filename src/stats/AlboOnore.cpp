/*
 * Reads the honours data for the honours screens: a fixed table of ten competitions, a lookup of a
 * title by its code, and two queries over the career's roll of honour joined to the clubs table by
 * club id. CaricaAlbo gives one row per year and club, while CaricaAlboTop counts titles per club.
 * Both turn a country code into a flag path and a logo file into a path, each under its own
 * folder. Both read through DbSav, so a career must be loaded before either is called.
 */
#include "stats/AlboOnore.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "stats/FigureStatistiche.h"

namespace corvana {

const std::array<CompetizioneAlbo, 10>& CompetizioniAlbo() {
    // A function-local static, built once on first call; the returned reference stays valid for
    // the whole run, and the position of each entry is the index callers see.
    static const std::array<CompetizioneAlbo, 10> c{{{"A", "Command1", "A.gif", "Serie A"},
                                                     {"EUR", "cmdEuro", "Euro.gif", "Coppa dei Club Europei"},
                                                     {"ULE", "cmdUleb", "Uleb.gif", "Trofeo Continentale"},
                                                     {"CI", "Command2", "f8.gif", "Final Eight Coppa di Lega"},
                                                     {"SUP", "Command3", "Cup.gif", "Supercoppa"},
                                                     {"F4", "Command4", "F4.gif", "Final Four Serie A2"},
                                                     {"CB", "Image4", "CB.gif", "Coppa Serie B"},
                                                     {"NAEU", "Image5", "NAEU.gif", "Campionati Europei"},
                                                     {"NAOL", "Image6", "NAOL.gif", "Olimpiadi"},
                                                     {"NAMO", "Image7", "NAMO.gif", "Campionati Mondiali"}}};
    return c;
}

QString TitoloAlbo(const QString& codice) {
    // A linear scan over the ten entries with an exact, case-sensitive comparison, so "a" matches
    // nothing and gets an empty string.
    for (const CompetizioneAlbo& c : CompetizioniAlbo())
        if (codice == QLatin1String(c.Codice)) return QString::fromUtf8(c.Titolo);
    return {};
}

namespace {
// An empty file name gives an empty path rather than the bare folder, so callers can test isEmpty
// to hide the picture; ("Graphics\\Loghi\\Small\\", "aq.gif") gives
// "Graphics\\Loghi\\Small\\aq.gif".
QString logo(const char* cartella, const QString& file) { return file.isEmpty() ? QString() : QLatin1String(cartella) + file; }
}  // namespace

std::vector<RigaAlbo> CaricaAlbo(const QString& codice) {
    std::vector<RigaAlbo> r;
    // IFNULL turns a missing town, country or logo into '', so the string handling below never
    // meets a null.
    Cursore c = DbSav().query(
        QStringLiteral("SELECT DISTINCT a.Anno, s.Id, s.Squadra, IFNULL(s.Citta, ''), IFNULL(s.Stato, ''), IFNULL(s.Logo, '') "
                       "FROM %1 a JOIN %2 s ON s.Id = a.Id WHERE a.Serie = ? ORDER BY a.Anno, s.Id")
            .arg(TabAlbo(), TabSquadre()),
        {codice});
    while (c.next()) {
        RigaAlbo x;
        x.Anno = c.valore(0).toString();
        x.Id = static_cast<int>(c.valore(1).toLong());
        // trimmed drops the space left by an empty town, giving "Aquile" rather than "Aquile ".
        x.Nome = (c.valore(2).toString() + u' ' + c.valore(3).toString()).trimmed();
        x.Bandiera = ImmagineBandiera(c.valore(4).toString());
        x.Logo = logo("Graphics\\Loghi\\Small\\", c.valore(5).toString());
        r.push_back(std::move(x));
    }
    return r;
}

std::vector<RigaAlboTop> CaricaAlboTop(const QString& codice) {
    std::vector<RigaAlboTop> r;
    // COUNT(a.Anno) counts every joined row without DISTINCT, so a title recorded twice adds two
    // here even though CaricaAlbo shows it once.
    Cursore c =
        DbSav().query(QStringLiteral("SELECT COUNT(a.Anno), s.Squadra, IFNULL(s.Citta, ''), IFNULL(s.Stato, ''), IFNULL(s.Logo, '') "
                                     "FROM %1 a JOIN %2 s ON s.Id = a.Id WHERE a.Serie = ? "
                                     "GROUP BY s.Squadra, s.Citta, s.Stato, s.Logo ORDER BY COUNT(a.Anno) DESC, s.Squadra, s.Citta")
                          .arg(TabAlbo(), TabSquadre()),
                      {codice});
    while (c.next()) {
        RigaAlboTop x;
        x.Titoli = static_cast<int>(c.valore(0).toLong());
        x.Squadra = c.valore(1).toString();
        x.Citta = c.valore(2).toString();
        x.Bandiera = ImmagineBandiera(c.valore(3).toString());
        // The logo comes from the larger logo folder, not the Small one CaricaAlbo uses.
        x.Logo = logo("GRAPHICS\\Loghi\\", c.valore(4).toString());
        r.push_back(std::move(x));
    }
    return r;
}

}  // namespace corvana
