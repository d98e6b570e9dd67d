/*
 * Builds SQLite statements from table definitions: one CREATE TABLE listing each column with its
 * mapped type, and one CREATE INDEX per index. The table name defaults to the definition's own,
 * and the schema prefix is added only when a schema is given. The fixed save-database tables are
 * function-local statics, built on their first call and shared after that.
 */
#include "career/Schema.h"

namespace corvana {

namespace {
QString tipoSql(const QString& tipo) {
    // TEXT columns compare case-insensitively; any other type passes through unchanged, so a type
    // that carries constraints, such as the UTENTI key, keeps them.
    if (tipo == QLatin1String("TEXT")) return QStringLiteral("TEXT COLLATE NOCASE");
    if (tipo == QLatin1String("DATE")) return QStringLiteral("DATE");
    return tipo;
}
}  // namespace

QString SqlCreaTabella(const DefTabella& t, const QString& nome, const QString& schema) {
    QStringList cols;
    for (const Colonna& c : t.colonne) cols << c.nome + u' ' + tipoSql(c.tipo);
    const QString n = nome.isEmpty() ? t.nome : nome;
    return QStringLiteral("CREATE TABLE %1%2 (%3)")
        .arg(schema.isEmpty() ? QString() : schema + u'.', n, cols.join(QStringLiteral(", ")));
}

QStringList SqlCreaIndici(const DefTabella& t, const QString& nome, const QString& schema) {
    const QString n = nome.isEmpty() ? t.nome : nome;
    QStringList r;
    for (const Indice& i : t.indici) {
        // The schema qualifies only the index name, since SQLite takes the indexed table from the
        // index's own schema; with table UTENTI and index X the index is named UTENTI_X.
        r << QStringLiteral("CREATE %1INDEX %2%3_%4 ON %5 (%6)")
                 .arg(i.unico ? QStringLiteral("UNIQUE ") : QString(),
                      schema.isEmpty() ? QString() : schema + u'.', n, i.nome, n, i.colonne.join(QStringLiteral(", ")));
    }
    return r;
}

const DefTabella& TabellaTSerie() {
    static const DefTabella t{QStringLiteral("T_SERIE"),
                              {{"ID", "TEXT"}, {"DESCRIZIONE", "TEXT"}, {"LOGO", "TEXT"}, {"LOGO_BL", "TEXT"},
                               {"NEUTRO", "TEXT"}, {"TIPOGIO", "TEXT"}, {"LIMITESTRA", "INTEGER"}},
                              {}};
    return t;
}

const DefTabella& TabellaUtenti() {
    static const DefTabella t{QStringLiteral("UTENTI"),
                              {{"ID", "INTEGER PRIMARY KEY AUTOINCREMENT"}, {"GIOCATORE", "TEXT"}, {"SQUADRA", "INTEGER"},
                               {"ALLENAMENTO", "INTEGER"}, {"SALVA", "TEXT"}, {"TIPO", "TEXT"}},
                              {}};
    return t;
}

}  // namespace corvana
