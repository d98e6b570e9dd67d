#pragma once
// The built base database, opened once for a whole test suite, and small
// helpers to read it.
#include "core/Contesto.h"
#include "platform/db/Database.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace corvana::test {

QString FileBaseCostruito();

class BaseAperta : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static Database& db();
    // Every row of a query, each field as text (Null as "<null>").
    static std::vector<QStringList> righe(const QString& sql, const Parametri& p = {});
    static long long numero(const QString& sql, const Parametri& p = {});
    static QStringList colonna(const QString& sql, const Parametri& p = {});

private:
    static std::unique_ptr<Database> db_;
};

}  // namespace corvana::test
