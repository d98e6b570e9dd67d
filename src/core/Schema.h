#pragma once
// The one place that defines every table of the game: the base templates,
// the fixed tables of the save database and the career tables. Career
// creation, the base-data generator and the tests all build from here.
#include <QString>
#include <QStringList>
#include <vector>

namespace corvana {

class Database;

struct Colonna {
    QString nome;
    QString tipo;  // INTEGER, REAL, TEXT (declared COLLATE NOCASE), DATE (ISO text)
};

struct Indice {
    QString nome;  // made unique per table by SqlCreaIndici
    QStringList colonne;
    bool unico = false;
    QString dove = {};  // the rows it holds, when not all of them
};

struct DefTabella {
    QString nome;  // base tables: the table's name; career tables: the stem ("Giocatori_")
    std::vector<Colonna> colonne;
    std::vector<Indice> indici;
    // Career tables: the base template the career copies its rows from
    // ("GIOCATORI_BASE"), empty when the career builds the table itself.
    QString modello = {};

    QStringList nomiColonne() const;
    int posizione(const QString& colonna) const;  // 0-based, -1 when absent (any case)
};

// CREATE TABLE for a definition, under `nome` (default: the definition's own
// name) and in `schema` (default: main).
QString SqlCreaTabella(const DefTabella& t, const QString& nome = {}, const QString& schema = {});
// CREATE INDEX statements; each index name carries the table's name.
QStringList SqlCreaIndici(const DefTabella& t, const QString& nome = {}, const QString& schema = {});
// One index of the definition by its short name ("Calen_Key"); empty when the
// definition has no such index.
QString SqlCreaIndice(const DefTabella& t, const QString& indice, const QString& nome = {}, const QString& schema = {});
// DROP INDEX IF EXISTS for the index `indice` of table `nome`.
QString SqlEliminaIndice(const QString& indice, const QString& nome, const QString& schema = {});
// The stored name of an index: NomeIndice (core/Contesto.h).

// Creates the table and its indexes on `db` (no transaction of its own).
void CreaTabella(Database& db, const DefTabella& t, const QString& nome = {}, const QString& schema = {});

// Fixed tables of the save database.
const DefTabella& TabellaTSerie();  // T_SERIE, refilled from the base T_serie
const DefTabella& TabellaUtenti();  // UTENTI, one row per stored career

// UTENTI's SALVA, the time a career was last saved: the stamp of now as every
// writer stores it, "yyyy-MM-dd hh:mm:ss".
QString TimbroSalvataggio();
// Stamps career `slot` as saved now.
void TimbraSalvataggio(int slot);
// The save time as the list of careers shows it: "dd/mm/yyyy hh.mm" (the
// text as stored when it is not a date and time).
QString TempoSalvataggio(const QString& salva);

// The 29 tables of the base database, in a fixed order.
const std::vector<DefTabella>& TabelleBase();
// A base table by name (any case), or nullptr.
const DefTabella* TabellaBase(const QString& nome);

// The 23 career tables, defined by stem; each is stored as
// NomeTabella(stem, slot).
const std::vector<DefTabella>& TabelleCarriera();
// A career table by stem (any case, "Giocatori_"), or nullptr.
const DefTabella* TabellaCarriera(const QString& stem);
// Creates every career table of career `slot` with its indexes, empty.
void CreaTabelleCarriera(Database& db, int slot, const QString& schema = {});

// The 19 statistic columns shared by the player tables, in their order.
const QStringList& ColonneStatistiche();

}  // namespace corvana
