// A whole career played twice gives the same tables: two seasons of a fixed
// seed (league, play-offs and play-outs, the cups, Europe, the summer's
// national tournament and both season ends) through the simulator, whose dump
// of every table must hash to the fingerprint pinned in
// tests/sim/ImprontaCarriera.txt.
//
// A change that must not alter results (a faster query, an index, a
// refactoring) keeps the fingerprint: when this test fails, the change
// altered the career. A change meant to alter results updates the pinned
// file by running this test once with
//
//     CORVANA_AGGIORNA_IMPRONTA=1 build/tests/test_sim --gtest_filter='ImprontaCarriera.*'
//
// and says so in its commit. Each run leaves its dump in
// build/prove/impronta-carriera.dump, to compare with the dump of the build
// before (`corvana-sim --seed 11 --seasons 2 --dump FILE` gives the same file).
#include "support/StagioneGiocata.h"
#include "support/Supporto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

constexpr const char* kSeme = "11";
constexpr const char* kStagioni = "2";

QString filePinnato() { return corvana::test::SorgenteProgetto() + QStringLiteral("tests/sim/ImprontaCarriera.txt"); }

// The pinned fingerprint: the file's line that is not a comment.
QString leggiPinnata() {
    QFile f(filePinnato());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    for (const QByteArray& riga : f.readAll().split('\n'))
        if (!riga.trimmed().isEmpty() && !riga.trimmed().startsWith('#')) return QString::fromLatin1(riga.trimmed());
    return {};
}

bool scriviPinnata(const QString& impronta) {
    QFile f(filePinnato());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    f.write(
        QStringLiteral("# SHA-256 of the table dump of `corvana-sim --seed %1 --seasons %2 --dump FILE`.\n"
                       "# Checked by tests/sim/ImprontaCarrieraTest.cpp; rewritten by running it with CORVANA_AGGIORNA_IMPRONTA=1.\n%3\n")
            .arg(QLatin1String(kSeme), QLatin1String(kStagioni), impronta)
            .toUtf8());
    return f.error() == QFile::NoError;
}

TEST(ImprontaCarriera, TwoSeasonsOfAFixedSeedGiveThePinnedTables) {
    const QString cartella = corvana::test::CartellaGiocoCostruita() + QStringLiteral("../prove/");
    ASSERT_TRUE(QDir().mkpath(cartella));
    const QString dump = cartella + QStringLiteral("impronta-carriera.dump");
    QFile::remove(dump);
    QString uscita;
    const int codice = corvana::test::Simula({QStringLiteral("--seed"), QLatin1String(kSeme), QStringLiteral("--seasons"),
                                              QLatin1String(kStagioni), QStringLiteral("--dump"), dump},
                                             &uscita);
    ASSERT_EQ(codice, 0) << uscita.right(4000).toStdString();
    ASSERT_TRUE(uscita.contains(QStringLiteral("Stagioni concluse: %1").arg(QLatin1String(kStagioni)))) << uscita.right(4000).toStdString();

    // The hash of the file itself, and the simulator's own of what it wrote.
    QFile f(dump);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString impronta = QString::fromLatin1(QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex());
    const auto detta = QRegularExpression(QStringLiteral("Impronta delle tabelle: ([0-9a-f]{64})")).match(uscita);
    ASSERT_TRUE(detta.hasMatch()) << uscita.right(4000).toStdString();
    EXPECT_EQ(detta.captured(1), impronta);

    if (qEnvironmentVariable("CORVANA_AGGIORNA_IMPRONTA") == QLatin1String("1")) {
        ASSERT_TRUE(scriviPinnata(impronta)) << filePinnato().toStdString();
        std::printf("pinned fingerprint updated: %s\n", impronta.toLatin1().constData());
        return;
    }
    const QString pinnata = leggiPinnata();
    ASSERT_FALSE(pinnata.isEmpty()) << "no fingerprint pinned in " << filePinnato().toStdString();
    EXPECT_EQ(impronta, pinnata) << "the career's tables changed (dump in " << dump.toStdString()
                                 << "); if the change is meant to alter results, run this test with CORVANA_AGGIORNA_IMPRONTA=1";
}

}  // namespace
