#include "engine/CopiaRosa.h"
#include "aftermath/Condizione.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "engine/Partita.h"
#include "platform/db/Database.h"

#include <sqlcipher/sqlite3.h>

#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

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

// The assignments of the texts that write a column the copy learns from a
// match's own update without handing it back as the note of its place in
// ColonneScrittePartita: the copy never learns what they wrote.
QStringList SenzaNota(const std::vector<Assegnata>& assegnazioni) {
    QStringList r;
    for (const Assegnata& a : assegnazioni)
        for (qsizetype nota = 0; nota < ColonneScrittePartita().size(); ++nota)
            if (ColonneScrittePartita()[nota].compare(a.colonna, Qt::CaseInsensitive) == 0 &&
                !a.valore.startsWith(QStringLiteral("Annota(%1,").arg(nota)))
                r << a.colonna + QStringLiteral(" = ") + a.valore;
    return r;
}

// A match's update of a player's row reaches the line-ups' copy as written,
// not read again: of the copy's columns it may write only those the copy
// learns that way, each handed back as its note.
TEST(ContrattoCopiaRosa, AMatchsUpdateWritesOfTheCopysColumnsOnlyThoseItHandsBackToTheCopy) {
    const std::vector<Assegnata> assegnazioni = AssegnazioniDeiTesti();
    QStringList assegnate;
    for (const Assegnata& a : assegnazioni) assegnate << a.colonna;
    // The texts are read as they stand: statistics, strength, form, injury, MVP.
    for (const char* c : {"S2", "PG", "Forza", "Forma", "TipoInf", "DataInf", "MVP"})
        EXPECT_TRUE(assegnate.contains(QLatin1String(c), Qt::CaseInsensitive)) << c;
    EXPECT_TRUE(FuoriContratto(assegnate).isEmpty()) << FuoriContratto(assegnate).join(", ").toStdString();
    EXPECT_TRUE(SenzaNota(assegnazioni).isEmpty()) << SenzaNota(assegnazioni).join("; ").toStdString();
}

TEST(ContrattoCopiaRosa, AnyOtherColumnOfTheCopyOrOneWrittenWithoutItsNoteIsOutsideTheContract) {
    const struct {
        QStringList assegnate;
        QStringList fuori;
    } casi[] = {
        {{"Forza", "FORMA", "datainf", "mvp", "PT", "TipoInf"}, {}},
        {{"Forza", "Posiz"}, {"Posiz"}},
        {{"Squadra", "Ruolo", "Stato", "Cognome", "spec"}, {"Squadra", "Ruolo", "Stato", "Cognome", "spec"}},
    };
    for (const auto& c : casi) EXPECT_EQ(FuoriContratto(c.assegnate), c.fuori) << c.assegnate.join(",").toStdString();
    const struct {
        std::vector<Assegnata> assegnazioni;
        QStringList senzaNota;
    } note[] = {
        {{{"PT", "COALESCE(PT,0) + ?"}, {"mvp", "Annota(3, COALESCE(MVP, 0) + 1)"}, {"DataInf", "Annota(2, ?)"}}, {}},
        {{{"MVP", "COALESCE(MVP, 0) + 1"}}, {"MVP = COALESCE(MVP, 0) + 1"}},
        {{{"Forma", "Annota(0, Forma - ?)"}}, {"Forma = Annota(0, Forma - ?)"}},
    };
    for (const auto& c : note) EXPECT_EQ(SenzaNota(c.assegnazioni), c.senzaNota) << c.senzaNota.join(";").toStdString();
}

// A career's roster table on a database of its own, for the copy's tests.
struct TabellaRosa {
    TabellaRosa() {
        db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
        CreaTabelleCarriera(*db, 7);
    }
    void giocatore(int id, int squadra, int posiz) {
        db->exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Posiz, Forza, Forma, Stato, Ruolo, Cognome, Nome, Eta, cm, kg, spec) "
                                "VALUES (?, ?, ?, 700, 100, 'ITA', 'AP', 'Rossi', 'Mario', 25, 200, 95, 'R')")
                     .arg(t),
                 {id, squadra, posiz});
    }
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    const QString t = TabGiocatori(7);
};

// The columns of the table `tabella` that the statements prepared while
// one lives read, as SQLite's authoriser names them.
class ColonneLette {
public:
    ColonneLette(Database& db, const QString& tabella) : db_(db), tabella_(tabella) { db_.impostaAutorizzazione(&leggi, this); }
    ~ColonneLette() { db_.impostaAutorizzazione(nullptr, nullptr); }
    QStringList colonne() const {
        QStringList c(colonne_.begin(), colonne_.end());
        c.sort();
        return c;
    }

private:
    static int leggi(void* io, int azione, const char* tabella, const char* colonna, const char*, const char*) {
        auto* l = static_cast<ColonneLette*>(io);
        if (azione == SQLITE_READ && tabella && colonna && l->tabella_.compare(QString::fromUtf8(tabella), Qt::CaseInsensitive) == 0)
            l->colonne_.insert(QString::fromUtf8(colonna).toLower());
        return SQLITE_OK;
    }
    Database& db_;
    QString tabella_;
    QSet<QString> colonne_;
};

// Every column the copy reads of the roster table, by its first walk, by the
// rows it reads again and by a club's sheet, is one it keeps: one the
// contract above holds (the league day's form rules take the return date
// and whether the MVP counter is empty from it).
TEST(ContrattoCopiaRosa, EveryColumnTheCopyReadsIsOneItKeeps) {
    TabellaRosa r;
    for (int id = 1; id <= 6; ++id) r.giocatore(id, 5, id);
    QStringList lette;
    const auto leggendo = [&](const std::function<void()>& letture) {
        const ColonneLette l(*r.db, r.t);
        letture();
        lette << l.colonne();
    };
    leggendo([&] { copiarosa::righeAggiornate(*r.db, r.t); });
    r.db->exec(QStringLiteral("UPDATE %1 SET Forma = 90 WHERE Id = 1").arg(r.t));
    leggendo([&] { ASSERT_NE(CopiaRosaAggiornata(*r.db, r.t), nullptr); });
    leggendo([&] {
        std::vector<GiocatoreScheda> scheda;
        ASSERT_TRUE(GiocatoriScheda(*r.db, r.t, 5, scheda));
        EXPECT_EQ(scheda.size(), 6u);
    });
    lette.removeAll(QStringLiteral("rowid"));
    lette.removeDuplicates();
    lette.sort();
    QStringList tenute;
    for (const QString& c : ColonneCopiaRosa()) tenute << c.toLower();
    tenute.sort();
    EXPECT_EQ(lette, tenute);
}

// A row of the copy as the table gives it: what a line-up, a match sheet
// and the league day's form rules take of it (not the place the club's last
// line-up gave it, nor the sheet's names, read with a club's first sheet).
QString ComeLaTabella(const copiarosa::Riga& r) {
    const copiarosa::Voce& v = r.voce;
    const copiarosa::DatiScheda& d = r.scheda;
    return QStringLiteral("club %1 id %2%3%4 strength %5%6 role '%7'%8 form %9/%10%11 country '%12'%13 place %14/%15%16%17")
        .arg(r.squadra)
        .arg(v.id)
        .arg(v.idNullo ? " null" : "", r.idIntero ? "" : " not whole")
        .arg(v.forza)
        .arg(r.numero ? "" : " not a number", v.ruolo, r.ruoloNullo ? " null" : "")
        .arg(v.forma)
        .arg(d.forma)
        .arg(d.formaNumero ? "" : " not a number", v.stato, r.statoNullo ? " null" : "")
        .arg(v.scritto ? QString::number(*v.scritto) : QStringLiteral("none"))
        .arg(d.posiz)
        .arg(d.infortunato ? " injured" : "", d.mvpVuoto ? " MVP empty" : "");
}

// After each kind of a match's own update of a row, and after a match's
// usual one, the copy holds the row as the table gives it when the row is
// read again: no column the copy keeps is written behind its back.
TEST(ContrattoCopiaRosa, AfterEachKindOfAMatchsUpdateTheCopyHoldsTheRowAsTheTableGivesIt) {
    TabellaRosa r;
    for (int id = 1; id <= 6; ++id) r.giocatore(id, 5, id);
    const auto statistiche = [](Assegnazioni& a) {
        a.aggiungi(Assegnazioni::Statistiche, 5, 8, 1, 3, 2, 2, 14, 30, 4, 1, 2, 6, 1, 3, 2, 15, 6.5, 1);
    };
    const struct {
        const char* nome;
        std::function<void(Assegnazioni&)> assegna;
    } casi[] = {
        {"statistics", statistiche},
        {"strength", [](Assegnazioni& a) { a.aggiungi(Assegnazioni::Forza, 2); }},
        {"form loss", [](Assegnazioni& a) { a.aggiungi(Assegnazioni::PerditaForma, 12); }},
        {"rest", [](Assegnazioni& a) { a.aggiungi(Assegnazioni::Riposo); }},
        {"form loss and rest", [](Assegnazioni& a) { a.aggiungi(Assegnazioni::PerditaERiposo, 12, 12, 12); }},
        {"injury", [](Assegnazioni& a) { a.aggiungi(Assegnazioni::Infortunio, 2, QStringLiteral("2007-10-20")); }},
        {"MVP", [](Assegnazioni& a) { a.aggiungi(Assegnazioni::Mvp); }},
        {"a match's row",
         [&](Assegnazioni& a) {
             statistiche(a);
             a.aggiungi(Assegnazioni::Forza, -1);
             a.aggiungi(Assegnazioni::PerditaForma, 5);
             a.aggiungi(Assegnazioni::Mvp);
         }},
    };
    for (const auto& c : casi) {
        // The row as a match finds it: below full form, fit, no MVP counter yet.
        r.db->exec(QStringLiteral("UPDATE %1 SET Forza = 700, Forma = 70, DATAINF = NULL, TIPOINF = 0, MVP = NULL WHERE Id = 2").arg(r.t));
        const int64_t rowid = r.db->scalar(QStringLiteral("SELECT rowid FROM %1 WHERE Id = 2").arg(r.t)).toLong();
        copiarosa::righeAggiornate(*r.db, r.t);
        Assegnazioni a;
        c.assegna(a);
        ScriviRigaRosa(*r.db, r.t, rowid, a);
        const copiarosa::Specchio* copia = CopiaRosaAggiornata(*r.db, r.t);
        ASSERT_NE(copia, nullptr) << c.nome;
        const QString tenuta = ComeLaTabella(copia->righe.at(rowid));
        // Written again as it is, the row is read from the table.
        r.db->exec(QStringLiteral("UPDATE %1 SET Forza = Forza WHERE rowid = ?").arg(r.t), {static_cast<long long>(rowid)});
        const QString letta = ComeLaTabella(CopiaRosaAggiornata(*r.db, r.t)->righe.at(rowid));
        EXPECT_EQ(tenuta, letta) << c.nome;
    }
}

// A copy made anew for a table its connection read before, another table
// read in between (as a career loaded again after another), holds every
// row of it, not only those written since.
TEST(CopiaRosaRiletta, ACopyMadeAgainForATableReadBeforeHoldsEveryRow) {
    TabellaRosa r;
    CreaTabelleCarriera(*r.db, 8);
    const QString altra = TabGiocatori(8);
    for (int id = 1; id <= 6; ++id) r.giocatore(id, 5, id);
    r.db->exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Forza, Forma) VALUES (1, 5, 700, 100)").arg(altra));
    const auto righe = [&] { return copiarosa::righeAggiornate(*r.db, r.t).righe.size(); };
    EXPECT_EQ(righe(), 6u);
    EXPECT_EQ(copiarosa::righeAggiornate(*r.db, altra).righe.size(), 1u);
    EXPECT_EQ(righe(), 6u);
    r.db->exec(QStringLiteral("UPDATE %1 SET Forma = 90 WHERE Id = 1").arg(r.t));
    copiarosa::righeAggiornate(*r.db, altra);
    EXPECT_EQ(righe(), 6u);
}

// A club's players and the count of a club's rows, as the market reads them
// from the copy, are what the table itself gives after any write: club
// numbers stored as texts or reals, one beyond the range of a club id,
// Null ids, countries and roles against empty texts.
TEST(CopiaRosaPerClub, AClubsPlayersAndRowsFromTheCopyAreWhatTheTableGivesAfterAnyWrite) {
    QTemporaryDir dir;
    auto db = Database::apri(dir.filePath("s.sav"), PasswordGioco(), true);
    CreaTabelleCarriera(*db, 7);
    const QString t = TabGiocatori(7);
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
