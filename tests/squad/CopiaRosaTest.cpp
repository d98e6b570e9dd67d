#include "squad/CopiaRosa.h"
#include "aftermath/Condizione.h"
#include "career/Schema.h"
#include "core/Contesto.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// The columns of `assegnate` that the copy keeps but may not learn from a
// match's own update.
QStringList FuoriContratto(const QStringList& assegnate) {
    QStringList fuori;
    for (const QString& c : assegnate)
        if (ColonneCopiaRosa().contains(c, Qt::CaseInsensitive) && !ColonneScrittePartita().contains(c, Qt::CaseInsensitive)) fuori << c;
    return fuori;
}

// A match's update of a player's row reaches the line-ups' copy as written,
// not read again: of the copy's columns it may write only the strength, the
// form and the return date.
TEST(ContrattoCopiaRosa, AMatchsUpdateWritesOfTheCopysColumnsOnlyStrengthFormAndReturnDate) {
    const QStringList assegnate = ColonneAssegnate();
    // The texts are read as they stand: statistics, strength, form, injury, MVP.
    for (const char* c : {"S2", "PG", "Forza", "Forma", "TipoInf", "DataInf", "MVP"})
        EXPECT_TRUE(assegnate.contains(QLatin1String(c), Qt::CaseInsensitive)) << c;
    EXPECT_TRUE(FuoriContratto(assegnate).isEmpty()) << FuoriContratto(assegnate).join(", ").toStdString();
}

TEST(ContrattoCopiaRosa, AnyOtherColumnOfTheCopyIsOutsideTheContract) {
    const struct {
        QStringList assegnate;
        QStringList fuori;
    } casi[] = {
        {{"Forza", "FORMA", "datainf", "PT", "TipoInf"}, {}},
        {{"Forza", "Posiz"}, {"Posiz"}},
        {{"Squadra", "Ruolo", "Stato", "Cognome", "spec"}, {"Squadra", "Ruolo", "Stato", "Cognome", "spec"}},
    };
    for (const auto& c : casi) EXPECT_EQ(FuoriContratto(c.assegnate), c.fuori) << c.assegnate.join(",").toStdString();
}

// A club's players and the count of a club's rows, as the market reads them
// from the copy, are what the table itself gives after any write: club
// numbers stored as texts or reals, one beyond the range of a club id,
// Null ids, countries and roles against empty texts.
TEST(CopiaRosaPerClub, AClubsPlayersAndRowsFromTheCopyAreWhatTheTableGivesAfterAnyWrite) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);
    const QString t = NomeTabella(QStringLiteral("Giocatori_"), 7);
    const auto giocatore = [&](const Valore& id, const Valore& squadra, const Valore& stato, const Valore& ruolo) {
        db->exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Posiz, Forza, Forma, Stato, Ruolo) VALUES (?, ?, 0, 700, 100, ?, ?)").arg(t),
                 {id, squadra, stato, ruolo});
    };
    const auto testo = [](const std::optional<QString>& v) { return v ? QStringLiteral("'") + *v + u'\'' : QStringLiteral("Null"); };
    const auto dallaCopia = [&](const std::vector<GiocatoreDelClub>& giocatori) {
        QStringList r;
        for (const GiocatoreDelClub& g : giocatori)
            r << QStringLiteral("%1 %2 %3").arg(g.conId ? "id" : "-", testo(g.stato), testo(g.ruolo));
        r.sort();
        return r;
    };
    const auto dallaTabella = [&](int club) {
        QStringList r;
        Cursore c = db->query(QStringLiteral("SELECT Id, Stato, Ruolo FROM %1 WHERE Squadra = ?").arg(t), {club});
        const auto campo = [&](int i) { return c.valore(i).isNull() ? std::nullopt : std::optional<QString>(c.valore(i).toString()); };
        while (c.next()) r << QStringLiteral("%1 %2 %3").arg(c.valore(0).isNull() ? "-" : "id", testo(campo(1)), testo(campo(2)));
        r.sort();
        return r;
    };
    giocatore(1, 5, "ITA", "PM");
    giocatore(2, QStringLiteral("5"), "USA", "C");
    giocatore(3, 5.0, Valore::null(), "AG");
    giocatore(Valore::null(), 5, "", Valore::null());
    giocatore(5, static_cast<long long>(4294967301LL), "ITA", "G");  // 2^32 + 5
    giocatore(6, 5.5, "ITA", "G");
    giocatore(7, 999, "FRA", "ap");
    giocatore(8, 999, "ita", "AP/AG");
    // Without a copy of the table nothing is read from it.
    EXPECT_EQ(CopiaRosaAggiornata(*db, t), nullptr);
    copiarosa::righeAggiornate(*db, t);
    struct Caso {
        const char* nome;
        std::function<void()> scrivi;
        bool copia = true;  // a copy is held (once emptied, maybe none until the line-ups read the table again)
    };
    const Caso casi[] = {
        {"the first rows", [] {}},
        {"a country and a role made empty, another made Null",
         [&] {
             db->exec(QStringLiteral("UPDATE %1 SET Stato = '', Ruolo = '' WHERE Id = 3").arg(t));
             db->exec(QStringLiteral("UPDATE %1 SET Stato = NULL WHERE Id = 1").arg(t));
         }},
        {"an id made Null, then the row moved",
         [&] { db->exec(QStringLiteral("UPDATE %1 SET Id = NULL, Squadra = 999 WHERE Id = 2").arg(t)); }},
        {"a row moved to 5 as a text, another deleted",
         [&] {
             db->exec(QStringLiteral("UPDATE %1 SET Squadra = '5' WHERE Id = 7").arg(t));
             db->exec(QStringLiteral("DELETE FROM %1 WHERE Id = 8").arg(t));
         }},
        {"a rolled-back move",
         [&] {
             Transazione tr(*db);
             db->exec(QStringLiteral("UPDATE %1 SET Squadra = 6").arg(t));
         }},
        {"every row deleted", [&] { db->exec(QStringLiteral("DELETE FROM %1").arg(t)); }, false},
        {"new rows", [&] { giocatore(9, 999, "ITA", "C"); }, false},
        {"new rows, read by the line-ups", [&] { copiarosa::righeAggiornate(*db, t); }},
    };
    for (const Caso& c : casi) {
        c.scrivi();
        for (int club : {5, 6, 999}) {
            const copiarosa::Specchio* copia = CopiaRosaAggiornata(*db, t);
            if (!copia) {
                EXPECT_FALSE(c.copia) << c.nome;
                continue;
            }
            EXPECT_EQ(dallaCopia(GiocatoriDelClub(*copia, club)), dallaTabella(club)) << c.nome << ", club " << club;
            EXPECT_EQ(static_cast<long long>(RigheDelClub(*copia, club)),
                      db->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Squadra = ?").arg(t), {club}).toLong())
                << c.nome << ", club " << club;
        }
    }
}

}  // namespace
