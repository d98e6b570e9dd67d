#pragma once
// The line-ups' copy of the roster table: the career's players as the
// automatic line-up reads them, kept in memory from one line-up to the next
// and brought up to date from the rows the database names as written
// (Database::righeScritte, whose one reader of the roster table it is).
// The same copy gives a match sheet its players, says whether a player
// has a single row, and tells the league day's form rules who a club that
// did not play will field (InCampoDallaCopia) and which rows they may write.
//
// What it relies on: every write to the roster table is named by the
// database, except a match's own update of a player's row, which tells the
// copy what it wrote (RigaGiocatoreScritta) and writes, of the columns the
// copy keeps (ColonneCopiaRosa, every column it reads), only the strength,
// the form, the return date and the MVP counter (ColonneScrittePartita).
// The update's texts (aftermath/Condizione.cpp) carry that contract beside
// them; tests check the texts, the columns the copy reads, and the copy
// after each kind of such an update against the table read afresh.
#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace corvana {

class Cursore;
class Database;
class Valore;
struct GiocatoreScheda;
struct SquadraInCampo;

// The row `rowid` of the career's roster table `tabella` was just written by
// the caller alone (the written rows named since the mark `segno`,
// Database::righeNominate, are that row), changing at most its strength,
// form, return date and MVP counter, to `forza`, `forma`, `ritorno` and
// `mvp` unless Empty (not written). The line-ups take the row as written
// instead of reading it again; when they hold no such row, or the strength
// or form is not a number, they read it.
void RigaGiocatoreScritta(Database& db, const QString& tabella, size_t segno, int64_t rowid, const Valore& forza, const Valore& forma,
                          const Valore& ritorno, const Valore& mvp);

// The players of club `squadra` as a match sheet reads them from the roster
// table `tabella` (the rows of that club number, in the players' Id order,
// the row's number settling equal Ids, without
// flags or morale), from the line-ups' copy of the table brought up to date;
// false, and nothing read, when they hold no copy of that table yet or one
// of the club's Ids is neither a whole number nor Null.
bool GiocatoriScheda(Database& db, const QString& tabella, int squadra, std::vector<GiocatoreScheda>& giocatori);

// Whether each of the players `ids` has exactly one row in the career's
// roster table `tabella`, as the line-ups' copy of the table, brought up to
// date first, says; nullopt when they hold no copy of that table yet.
std::optional<bool> UnaRigaPerGiocatore(Database& db, const QString& tabella, const std::vector<int>& ids);

// The roster table's columns the copy keeps (every column it reads of the
// table), and those of them that a match's own update of a row may write,
// handing each back as the connection's note of its place in the list
// (names without regard to case).
const QStringList& ColonneCopiaRosa();
const QStringList& ColonneScrittePartita();

// What the line-ups (squad/Formazione.cpp) share with their copy.
namespace copiarosa {

struct Voce {
    int id = 0;
    double forza = 0;
    QString ruolo;
    int forma = 0;
    QString stato;
    std::optional<int64_t> scritto;  // the place stored before this line-up, when a whole number
    int posiz = 0;
    bool scartato = false;
    int64_t rowid = 0;
    bool idNullo = false;  // the Id holds Null (`id` is then 0)
    bool abile() const { return forma != 0; }
};

// Whether row `a` comes before row `b` in the players' Id order, as
// "ORDER BY Id, rowid" gives it: a Null Id first, equal Ids by row number.
inline bool primaPerId(const Voce& a, const Voce& b) {
    if (a.idNullo != b.idNullo) return a.idNullo;
    if (a.id != b.id) return a.id < b.id;
    return a.rowid < b.rowid;
}

constexpr size_t kMassimoRosa = 18;

// The columns a line-up reads, from Id on. Most players are Italian: that
// country, exactly as written, comes as the number 0, which spares a text
// for each of them.
QString colonneVoce();
QString statoVoce(const Valore& v);
// A player's row from column `primo` on; `forza` is its strength field.
Voce voce(const Cursore& r, int primo, const Valore& forza);
Voce voce(const Cursore& r, int primo);

// The rest of a player's row as a match sheet and the league day's form
// rules read it. The form, the place, the return date and the MVP counter
// come with the line-up's columns; the others (`nota`) are read with a
// club's first sheet, and kept up to date from then on.
struct DatiScheda {
    double forma = 0;
    bool formaNumero = true;   // the form is a number (not Null, not a text)
    int posiz = 0;             // the stored place
    bool infortunato = false;  // a return date is set
    bool mvpVuoto = false;     // the MVP counter is Null
    bool nota = false;
    QString cognome, nome, spec;
    double eta = 0, cm = 0, kg = 0;
};

// The club of a row whose club number is not a whole number, or one beyond
// the range of a club id: a look-up by club never finds it.
constexpr int kNessunClub = std::numeric_limits<int>::min();

// The roster table's rows as the line-ups read them, kept in step with the
// database through the rows it names as written, and through what a match
// tells of its own writes. A club whose rows did not change since its
// line-up was worked out, and whose stored places are still the ones it was
// given, has that line-up again: it is not worked out anew. The same copy
// gives the match sheets their players and says whether a player has a
// single row.
struct Riga {
    int squadra = 0;       // kNessunClub when not a whole number
    bool numero = true;    // the strength is a number
    Voce voce;             // as stored; `posiz` is the place its club's last line-up gave it
    bool idIntero = true;  // the Id is a whole number, as a look-up by Id finds it
    // The country and the role that hold Null (their texts are then empty);
    // a Null Id is marked in `voce`.
    bool statoNullo = false, ruoloNullo = false;
    DatiScheda scheda;

    bool stessiDati(const Riga& o) const {
        return squadra == o.squadra && numero == o.numero && voce.id == o.voce.id && idIntero == o.idIntero && voce.forza == o.voce.forza &&
               voce.ruolo == o.voce.ruolo && voce.forma == o.voce.forma && voce.stato == o.voce.stato && voce.idNullo == o.voce.idNullo &&
               statoNullo == o.statoNullo && ruoloNullo == o.ruoloNullo;
    }
};

struct Club {
    std::vector<int64_t> righe;
    bool corrente = false;  // its stored places were its line-up for these rows and `stato`
    QString stato;
};

struct Specchio {
    const Database* db = nullptr;
    uint64_t connessione = 0;                            // the number of `db`'s connection
    bool di(const Database& d, const QString& t) const;  // a copy of table `t` on `d`
    QString tabella;
    std::unordered_map<int64_t, Riga> righe;
    QHash<int, Club> club;
    std::unordered_map<int, int> perId;  // rows by Id, of those whose Id is a whole number
    int nonNumeri = 0;                   // rows whose strength is not a number
    // Every club's nationality, by id (the first row of an id), and the
    // clubs' table's version it was read at.
    QHash<int, QString> stati;
    uint64_t versioneStati = 0;
    bool statiLetti = false;

    // The row `rowid` as stored now, or gone when null. A row whose
    // line-up data changed takes away its old and its new club's line-ups.
    void aggiorna(int64_t rowid, const Riga* nuova) {
        const auto it = righe.find(rowid);
        if (it != righe.end()) {
            Riga& vecchia = it->second;
            if (nuova && vecchia.stessiDati(*nuova)) {
                vecchia.voce.scritto = nuova->voce.scritto;
                vecchia.scheda = nuova->scheda;
                return;
            }
            Club& c = club[vecchia.squadra];
            c.corrente = false;
            c.righe.erase(std::find(c.righe.begin(), c.righe.end(), rowid));
            if (!vecchia.numero) --nonNumeri;
            contaId(vecchia, -1);
            if (!nuova) {
                righe.erase(it);
                return;
            }
            vecchia = *nuova;
        } else if (nuova) {
            righe.emplace(rowid, *nuova);
        } else {
            return;
        }
        Club& c = club[nuova->squadra];
        c.corrente = false;
        c.righe.push_back(rowid);
        if (!nuova->numero) ++nonNumeri;
        contaId(*nuova, 1);
    }

    void contaId(const Riga& r, int quanti) {
        if (!r.idIntero) return;
        const auto n = perId.try_emplace(r.voce.id, 0).first;
        if ((n->second += quanti) == 0) perId.erase(n);
    }

    // Whether every row of the club holds the place its line-up gave it.
    bool alPosto(const Club& c) const {
        for (int64_t rowid : c.righe) {
            const Voce& v = righe.at(rowid).voce;
            if (v.scritto != v.posiz) return false;
        }
        return true;
    }

    // The club's players strongest first, on equal strength in the players' Id order.
    std::vector<Voce> rosa(const Club& c) const {
        std::vector<const Voce*> ordine;
        ordine.reserve(c.righe.size());
        for (int64_t rowid : c.righe) ordine.push_back(&righe.at(rowid).voce);
        std::sort(ordine.begin(), ordine.end(),
                  [](const Voce* a, const Voce* b) { return a->forza > b->forza || (a->forza == b->forza && primaPerId(*a, *b)); });
        std::vector<Voce> voci;
        voci.reserve(kMassimoRosa);
        for (const Voce* v : ordine) {
            voci.push_back(*v);
            voci.back().posiz = 0;
        }
        return voci;
    }
};

// The copy of the loaded career's roster table on `db`, brought up to date
// (the clubs' nationalities too).
Specchio& specchio(Database& db);
// The copy of the roster table `tabella` on `db`, its rows brought up to date.
Specchio& righeAggiornate(Database& db, const QString& tabella);

}  // namespace copiarosa

// The line-ups' copy of the career's roster table `tabella`, brought up to
// date, when they hold one; null, and nothing read, otherwise.
const copiarosa::Specchio* CopiaRosaAggiornata(Database& db, const QString& tabella);

// Who club `squadra` will field and start in its next match, as its match
// sheet from the copy `copia` gives it (InCampoDaScheda), read from the copy
// as it stands, with nothing asked of the database; nullopt when one of the
// club's Ids is neither a whole number nor Null (the order is then the
// database's: LeggiSquadraInCampo reads it).
std::optional<SquadraInCampo> InCampoDallaCopia(const copiarosa::Specchio& copia, int squadra);

// A club's player as the market counts him: whether his Id is set, and his
// country and role, none when Null.
struct GiocatoreDelClub {
    bool conId = false;
    std::optional<QString> stato;
    std::optional<QString> ruolo;
};

// The players of club `squadra` in the copy `copia` (the rows a
// "WHERE Squadra = ?" finds in its table), in no particular order.
std::vector<GiocatoreDelClub> GiocatoriDelClub(const copiarosa::Specchio& copia, int squadra);

// How many rows of the copy's table hold club `squadra`, as
// "SELECT COUNT(*) ... WHERE Squadra = ?" counts them.
size_t RigheDelClub(const copiarosa::Specchio& copia, int squadra);

}  // namespace corvana
