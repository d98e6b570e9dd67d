/*
 * Adds scalar SQL functions to a SQLite connection. The local helper numero turns any SQL value
 * into a double, reading text through Val's leading number. Each function reads its arguments that
 * way or as an ISO date and sends its answer back through sqlite3_result_*. RegistraFunzioni binds
 * each one under a fixed name and argument count.
 */
#include "platform/db/Funzioni.h"
#include "platform/base/Data.h"
#include "platform/base/Numeri.h"
#include "platform/db/Valore.h"

#include <sqlcipher/sqlite3.h>

namespace corvana {

namespace {

// Integers and reals pass straight through and NULL counts as 0. Any other value goes through its
// text bytes to Val, so the text ' 12abc' gives 12.
double numero(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return static_cast<double>(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return sqlite3_value_double(v);
    case SQLITE_NULL:
        return 0.0;
    default: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return t ? Val(QUtf8StringView(t, sqlite3_value_bytes(v))) : 0.0;
    }
    }
}

void fVal(sqlite3_context* c, int, sqlite3_value** a) {
    const double d = numero(a[0]);
    // Whole values under 9e15 in magnitude come back as integers, so Val('42') gives the integer
    // 42 while 2.5 stays real. The bound keeps the int64 cast in range and within the doubles that
    // hold every integer exactly.
    if (std::abs(d) < 9e15 && d == static_cast<double>(static_cast<int64_t>(d))) sqlite3_result_int64(c, static_cast<int64_t>(d));
    else sqlite3_result_double(c, d);
}

// Parte picks the field: 0 for the year, 1 for the month, any other value for the day.
template <int Parte>
void fParteData(sqlite3_context* c, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    const auto d = Data::daIso(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(a[0]))));
    // Text that daIso cannot read as a date gives NULL, the same as a NULL argument.
    if (!d) {
        sqlite3_result_null(c);
        return;
    }
    sqlite3_result_int(c, Parte == 0 ? d->anno() : Parte == 1 ? d->mese() : d->giorno());
}

void fIIf(sqlite3_context* c, int, sqlite3_value** a) {
    // NULL is false. Text is true only when its leading number is not zero, so 'abc' is false.
    // SQLite evaluates both branches before the call.
    const bool vero = sqlite3_value_type(a[0]) != SQLITE_NULL && numero(a[0]) != 0.0;
    sqlite3_result_value(c, vero ? a[1] : a[2]);
}

template <int64_t (*F)(double)>
void fIntero(sqlite3_context* c, int, sqlite3_value** a) {
    // NULL stays NULL here, unlike numero, which would turn it into 0.
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    sqlite3_result_int64(c, F(numero(a[0])));
}

int64_t interoFloor(double x) { return Int(x); }
int64_t interoFix(double x) { return Fix(x); }
int64_t interoPari(double x) { return CLng(x); }

void registraFunzione(sqlite3* db, const char* nome, int n, void (*f)(sqlite3_context*, int, sqlite3_value**)) {
    // SQLITE_DETERMINISTIC lets SQLite reuse a call's result for equal arguments. There is no user
    // data or destructor, and the return code is ignored.
    sqlite3_create_function_v2(db, nome, n, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, f, nullptr, nullptr, nullptr);
}

}  // namespace

void RegistraFunzioni(sqlite3* db) {
    registraFunzione(db, "Val", 1, fVal);
    registraFunzione(db, "Year", 1, fParteData<0>);
    registraFunzione(db, "Month", 1, fParteData<1>);
    registraFunzione(db, "Day", 1, fParteData<2>);
    registraFunzione(db, "IIf", 3, fIIf);
    registraFunzione(db, "Int", 1, fIntero<interoFloor>);
    registraFunzione(db, "Fix", 1, fIntero<interoFix>);
    registraFunzione(db, "CInt", 1, fIntero<interoPari>);
    registraFunzione(db, "CLng", 1, fIntero<interoPari>);
}

}  // namespace corvana
