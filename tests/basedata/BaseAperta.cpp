/*
 * Opens the built base file with the game password into one static handle shared by every fixture
 * of a suite, and turns query results into text rows, a first column or one integer for the tests.
 */
#include "BaseAperta.h"

namespace corvana::test {

std::unique_ptr<Database> BaseAperta::db_;

QString FileBaseCostruito() { return QStringLiteral(CORVANA_GAME_DIR "/DATA/BASE.vrn"); }

void BaseAperta::SetUpTestSuite() {
    // Opens only when no handle is held, so a repeated suite setup reuses the open one;
    // TearDownTestSuite releases it.
    if (!db_) db_ = Database::apri(FileBaseCostruito(), PasswordGioco());
}

void BaseAperta::TearDownTestSuite() { db_.reset(); }

Database& BaseAperta::db() { return *db_; }

std::vector<QStringList> BaseAperta::righe(const QString& sql, const Parametri& p) {
    std::vector<QStringList> r;
    Cursore c = db().query(sql, p);
    while (c.next()) {
        QStringList l;
        for (int i = 0; i < c.colonne(); ++i) {
            const Valore v = c.valore(i);
            l << (v.isNull() ? QStringLiteral("<null>") : v.toString());
        }
        r.push_back(l);
    }
    return r;
}

long long BaseAperta::numero(const QString& sql, const Parametri& p) { return db().scalar(sql, p).toLong(); }

QStringList BaseAperta::colonna(const QString& sql, const Parametri& p) {
    QStringList r;
    // value(0) yields an empty string for a row without columns instead of failing.
    for (const QStringList& l : righe(sql, p)) r << l.value(0);
    return r;
}

}  // namespace corvana::test
