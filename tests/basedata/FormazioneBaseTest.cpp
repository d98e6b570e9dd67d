// The game's own automatic line-up, run on every base roster copied into a
// career, keeps the depth chart the base data ships and creates nobody.
#include "BaseAperta.h"

#include "core/Schema.h"
#include "platform/base/Stato.h"
#include "squad/Formazione.h"

#include <QTemporaryDir>

#include <map>

namespace corvana::test {
namespace {

TEST(FormazioneDelGioco, SulleRoseDellaBaseRitrovaIPostiSalvati) {
    QTemporaryDir dir;
    // The global state is reset before and after the test so the context set here does not carry
    // over into other tests.
    ResetStato();
    ctx().DbSalvataggio = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    ctx().SlotCarriera = 1;
    Database& db = *ctx().DbSalvataggio;
    // The built base is attached so its template tables can be copied into career slot 1; the
    // copies are positional, so the career columns must match the base's order.
    db.attach(FileBaseCostruito(), "base", PasswordGioco());
    CreaTabelleCarriera(db, 1);
    db.exec("INSERT INTO Giocatori_1 SELECT * FROM base.GIOCATORI_BASE");
    db.exec("INSERT INTO Squadre_1 SELECT * FROM base.SQUADRE_BASE");

    auto posti = [&] {
        std::map<int, std::pair<int, int>> r;  // player → (club, place)
        Cursore c = db.query("SELECT Id, Squadra, Posiz FROM Giocatori_1");
        while (c.next()) r[c.valore(0).toInt()] = {c.valore(1).toInt(), c.valore(2).toInt()};
        return r;
    };
    const auto prima = posti();
    std::vector<int> club;
    {
        Cursore c = db.query("SELECT Id FROM Squadre_1 WHERE Id < 900 ORDER BY Id");
        while (c.next()) club.push_back(c.valore(0).toInt());
    }
    // Only clubs with an Id under 900 get a line-up, and the built base holds 344 of them.
    ASSERT_EQ(club.size(), 344u);
    {
        // Every club's line-up runs inside one transaction, committed only after the last club.
        Transazione t(db);
        for (int id : club) ImpostaFormazione(id);
        t.conferma();
    }
    const auto dopo = posti();
    EXPECT_EQ(dopo.size(), prima.size()) << "the line-up created or removed players";
    int diversi = 0;
    for (const auto& [id, p] : prima) {
        const auto it = dopo.find(id);
        // A player counts as changed if he is gone or his club or place differs.
        if (it == dopo.end() || it->second != p) {
            // Only the first five changes are reported, but every change is counted.
            if (++diversi <= 5)
                ADD_FAILURE() << "player " << id << " of club " << p.first << ": place " << p.second << " became "
                              << (it == dopo.end() ? -1 : it->second.second);
        }
    }
    EXPECT_EQ(diversi, 0);
    ResetStato();
}

}  // namespace
}  // namespace corvana::test
