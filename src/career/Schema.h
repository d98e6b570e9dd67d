#pragma once
// The one place that defines every table of the game: the base templates,
// the fixed tables of the save database and the career tables. Career
// creation, the base-data generator and the tests all build from here.
#include <QString>
#include <QStringList>
#include <vector>

namespace corvana {

struct Colonna {
    QString nome;
    QString tipo;  // INTEGER, REAL, TEXT (declared COLLATE NOCASE), DATE (ISO text)
};

struct Indice {
    QString nome;  // made unique per table by SqlCreaIndici
    QStringList colonne;
    bool unico = false;
};

struct DefTabella {
    QString nome;
    std::vector<Colonna> colonne;
    std::vector<Indice> indici;
};

// CREATE TABLE for a definition, under `nome` (default: the definition's own
// name) and in `schema` (default: main).
QString SqlCreaTabella(const DefTabella& t, const QString& nome = {}, const QString& schema = {});
// CREATE INDEX statements; each index name carries the table's name.
QStringList SqlCreaIndici(const DefTabella& t, const QString& nome = {}, const QString& schema = {});

// Fixed tables of the save database.
const DefTabella& TabellaTSerie();  // T_SERIE, refilled from the base T_serie
const DefTabella& TabellaUtenti();  // UTENTI, one row per stored career

}  // namespace corvana
