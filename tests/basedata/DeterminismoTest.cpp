// The generator: the same sources and seed give the same rows; faulty
// sources give a clear error and leave the previous file as it was; changed
// sources, once the base is made from them anew, give the tests a season
// played on the new base.
#include "GeneraBase.h"

#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/db/Database.h"
#include "support/StagioneGiocata.h"
#include "support/Supporto.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace corvana::test {
namespace {

QString Dati() { return SorgenteProgetto() + QStringLiteral("data"); }

// Every table's rows, in stored order, as text.
std::map<QString, QStringList> Contenuto(const QString& file) {
    auto db = Database::apri(file, PasswordGioco());
    std::map<QString, QStringList> r;
    for (const DefTabella& t : TabelleBase()) {
        Cursore c = db->query("SELECT * FROM " + t.nome + " ORDER BY rowid");
        QStringList& righe = r[t.nome];
        while (c.next()) {
            QStringList campi;
            for (int i = 0; i < c.colonne(); ++i) {
                const Valore v = c.valore(i);
                campi << QString::number(static_cast<int>(v.tipo())) + u':' + v.toString();
            }
            righe << campi.join(u'|');
        }
    }
    return r;
}

TEST(GeneratoreBase, DueGenerazioniDalleStesseFontiDannoLeStesseRighe) {
    QTemporaryDir dir;
    const QString a = dir.filePath("a/BASE.vrn"), b = dir.filePath("b/BASE.vrn"), c = dir.filePath("c/BASE.vrn");
    const basedata::Riepilogo ra = basedata::GeneraBase(Dati(), a);
    basedata::GeneraBase(Dati(), b);
    EXPECT_EQ(ra.squadre, 374);
    const auto ca = Contenuto(a), cb = Contenuto(b);
    ASSERT_EQ(ca.size(), 29u);
    for (const auto& [tabella, righe] : ca) EXPECT_EQ(righe, cb.at(tabella)) << tabella.toStdString();
    EXPECT_FALSE(QFile::exists(a + ".tmp"));

    // Another seed draws other players on the same clubs and calendars.
    basedata::GeneraBase(Dati(), c, basedata::SemeBase + 1);
    const auto cc = Contenuto(c);
    EXPECT_NE(ca.at("GIOCATORI_BASE"), cc.at("GIOCATORI_BASE"));
    EXPECT_EQ(ca.at("CALENDARIO18_BASE"), cc.at("CALENDARIO18_BASE"));
    EXPECT_EQ(ca.at("T_serie"), cc.at("T_serie"));

    // The file the build installed is the one these sources give.
    const QString installato = CartellaGiocoCostruita() + "DATA/BASE.vrn";
    if (QFile::exists(installato)) {
        const auto ci = Contenuto(installato);
        for (const auto& [tabella, righe] : ca) EXPECT_EQ(righe, ci.at(tabella)) << tabella.toStdString();
    }
}

// A copy of the sources in a temporary folder, to spoil one file.
class FontiCopiate : public ::testing::Test {
protected:
    void SetUp() override { copia(); }
    void copia() {
        dir_ = std::make_unique<QTemporaryDir>();
        QDirIterator it(Dati(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            const QString rel = QDir(Dati()).relativeFilePath(f);
            if (rel.startsWith("assets/")) continue;
            QDir().mkpath(QFileInfo(dir_->filePath("dati/" + rel)).path());
            ASSERT_TRUE(QFile::copy(f, dir_->filePath("dati/" + rel)));
        }
        uscita_ = dir_->filePath("DATA/BASE.vrn");
        QDir().mkpath(dir_->filePath("DATA"));
        QFile f(uscita_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the previous file");
    }
    void sostituisci(const QString& file, const QString& da, const QString& a) {
        QFile f(dir_->filePath("dati/" + file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString t = QString::fromUtf8(f.readAll());
        f.close();
        ASSERT_TRUE(t.contains(da));
        t.replace(da, a);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(t.toUtf8());
    }
    QString genera() {
        try {
            basedata::GeneraBase(dir_->filePath("dati"), uscita_);
        } catch (const basedata::ErroreSorgenti& e) {
            return e.messaggio();
        }
        return {};
    }
    void previoIntatto() {
        QFile f(uscita_);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("the previous file"));
        EXPECT_FALSE(QFile::exists(uscita_ + ".tmp"));
    }
    std::unique_ptr<QTemporaryDir> dir_;
    QString uscita_;
};

TEST_F(FontiCopiate, FontiDifettoseDannoUnErroreChiaroENonToccanoIlFile) {
    struct Caso {
        const char* file;
        const char* da;
        const char* a;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"squadre.csv", "\n10;A;", "\n2;A;", "id 2"},      // 2 is a market flag, never a club
        {"squadre.csv", ";ITA;", ";ITA;extra;", "campi"},  // a record with a field too many
        {"squadre.csv", "\n443;C1A;", "\n443;C1B;", "443"},
        {"competizioni.csv", "STAR;All Star Game", "STAR;Partita delle stelle", "Star"},
        {"competizioni.csv", "\nSVIN;", "\nSVIX;", "SVIN"},  // a club level without its row
        {"calendario.csv", "CALENDARIO4_BASE;3;28/02/2008", "CALENDARIO4_BASE;3;29/02/2008", "29 febbraio"},
        {"stagioni_passate.csv", "0;CAMPIONE;10", "0;CAMPIONE;7", "club 10"},
        {"nazioni.csv", "ESP;C;SPA", "ESP;C;XYZ", "gruppo"},
    };
    for (const Caso& c : casi) {
        copia();
        sostituisci(c.file, c.da, c.a);
        const QString m = genera();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.messaggio))) << c.file << ": " << m.toStdString();
        previoIntatto();
    }
}

TEST_F(FontiCopiate, UnFileMancanteENominatoNellErrore) {
    ASSERT_TRUE(QFile::remove(dir_->filePath("dati/arbitri.csv")));
    EXPECT_TRUE(genera().contains("arbitri.csv"));
    previoIntatto();
}

// The city of club 3 in the career of the played season in `stagione`.
QString CittaNellaStagione(const QString& stagione) {
    auto db = Database::apri(stagione + QStringLiteral("/DATA/CORVANA.sav"), PasswordGioco());
    const int slot = db->scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt();
    return db->scalar(QStringLiteral("SELECT Citta FROM %1 WHERE Id = 3").arg(TabSquadre(slot))).toString();
}

// The played seasons the tests copy, and what the tests work out from them,
// go with the base they were played on: the same base keeps them; a change
// of the data, the base made from it anew (the simulator not rebuilt),
// plays the season again on the new base and works its results out anew.
TEST_F(FontiCopiate, UnaBaseRifattaDaDatiCambiatiRigiocaLaStagioneEIRisultatiCheNeDerivano) {
    const QString gioco = dir_->filePath(QStringLiteral("gioco/"));
    QDir().mkpath(gioco + QStringLiteral("DATA"));
    const QString base = gioco + QStringLiteral("DATA/BASE.vrn");
    basedata::GeneraBase(dir_->filePath("dati"), base);
    int calcoli = 0;
    // the season of a day and what a test works out from it: the city it holds
    const auto giocata = [&](QString& stagione) {
        QString errore;
        stagione = StagioneGiocataSu(gioco, 7, &errore, 0, 1);
        EXPECT_FALSE(stagione.isEmpty()) << errore.toStdString();
        return QString::fromUtf8(CalcolatoUnaVoltaSu(stagione, QStringLiteral("citta"), [&](bool& valido) {
            ++calcoli;
            valido = true;
            return CittaNellaStagione(stagione).toUtf8();
        }));
    };
    QString prima, ancora, dopo;
    EXPECT_EQ(giocata(prima), QStringLiteral("Milano"));
    EXPECT_EQ(giocata(ancora), QStringLiteral("Milano"));
    EXPECT_EQ(ancora, prima);
    EXPECT_EQ(calcoli, 1);

    sostituisci("squadre.csv", "\n3;A;Stambecchi;Milano;", "\n3;A;Stambecchi;Monza;");
    basedata::GeneraBase(dir_->filePath("dati"), base);
    EXPECT_EQ(giocata(dopo), QStringLiteral("Monza"));
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(CittaNellaStagione(dopo), QStringLiteral("Monza"));
    EXPECT_EQ(calcoli, 2);
    // the season of the old base goes with it: one generation is kept
    EXPECT_FALSE(QFileInfo::exists(prima));
    EXPECT_EQ(QDir(QFileInfo(dopo).path()).entryList({QStringLiteral("stagione-*")}, QDir::Dirs), QStringList{QFileInfo(dopo).fileName()});
}

// What a test works out from a played season goes with the build of the
// test program that worked it out: a new build works it out anew and the
// old build's result is not kept beside it.
TEST_F(FontiCopiate, UnNuovoProgrammaDiProvaRicalcolaENonTieneIlCalcoloDelVecchio) {
    const QString gioco = dir_->filePath(QStringLiteral("gioco/"));
    QDir().mkpath(gioco + QStringLiteral("DATA"));
    basedata::GeneraBase(dir_->filePath("dati"), gioco + QStringLiteral("DATA/BASE.vrn"));
    QString errore;
    const QString stagione = StagioneGiocataSu(gioco, 7, &errore, 0, 1);
    ASSERT_FALSE(stagione.isEmpty()) << errore.toStdString();
    // what an older build left, with its lock, and another test's result
    const QString calcolati = stagione + QStringLiteral("/calcolati/");
    QDir().mkpath(calcolati);
    for (const char* f : {"citta-1-2", "citta-1-2.lock", "citta-vecchia-1-2"}) {
        QFile vecchio(calcolati + QLatin1String(f));
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("Pavia");
    }
    int calcoli = 0;
    const QByteArray citta = CalcolatoUnaVoltaSu(stagione, QStringLiteral("citta"), [&](bool& valido) {
        ++calcoli;
        valido = true;
        return CittaNellaStagione(stagione).toUtf8();
    });
    EXPECT_EQ(citta, QByteArray("Milano"));
    EXPECT_EQ(calcoli, 1);
    const QStringList rimasti = QDir(calcolati).entryList(QDir::Files);
    EXPECT_EQ(rimasti.size(), 2) << rimasti.join(u' ').toStdString();
    EXPECT_TRUE(rimasti.contains(QStringLiteral("citta-vecchia-1-2")));
    EXPECT_FALSE(rimasti.contains(QStringLiteral("citta-1-2")));
}

}  // namespace
}  // namespace corvana::test
