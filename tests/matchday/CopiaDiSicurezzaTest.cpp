// The backup copy before game 1 of the Serie A final, on a disk without room
// for it, where the player meets it: the advance tells it in the game's words
// and waits, the old copy stays as it was and nothing of the new one is left;
// with room again the advance takes the copy and the day ends as on the road
// without the full disk.
#include "career/Carriere.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/db/Database.h"
#include "support/DiscoPieno.h"
#include "support/Processi.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

// A Serie A career on the day before game 1 of its final.
constexpr int kSeme = 3;
constexpr int kGiorni = 143;

const QString kCopiaSenzaSpazio = QStringLiteral(
    "Impossibile creare la copia di sicurezza: Il disco è pieno. Non si è perso nulla di quanto già salvato: liberare spazio sul "
    "disco e proseguire.");

QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The advance as the day button runs it, the user's line-up set first.
EsitoProsegui avanza() {
    if (RicostruisciPannelli().partita.giocaOggi) PreparaPartitaUtente();
    return ProseguiGiornata();
}

// The career loaded as the game loads it, with a copy an earlier final left
// (marked, to be told from a new one): an empty text, or why it cannot be.
QString caricaConCopiaVecchia(const test::CartellaGioco& g) {
    QString errore;
    if (test::StagioneGiocata(kSeme, &errore, 0, kGiorni).isEmpty()) return errore;
    const int slot = test::AvviaStagioneGiocata(kSeme, g.percorso(), 0, kGiorni);
    if (slot == 0 || CaricaCarriera(slot) != EsitoCaricamento::Caricata || !CopiaDiSicurezza())
        return QStringLiteral("carriera non caricata o copia non fatta");
    Database::apri(g.file(QStringLiteral("DATA/corvana.bak")), PasswordGioco())->exec(QStringLiteral("CREATE TABLE CopiaVecchia (x)"));
    autopilota().svuota();
    return {};
}

// The copies in a DATA folder, whole or not.
QStringList copie(const QString& dati) {
    return QDir(dati).entryList({QStringLiteral("corvana.bak*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// What the player reads after an advance on a disk without room for the
// copy: the message, in the game's words, and nothing of the engine's.
void controllaMessaggi(const QStringList& messaggi) {
    EXPECT_EQ(messaggi, QStringList{kCopiaSenzaSpazio});
    for (const QString& m : messaggi)
        for (const char* motore : {"Errore interno", "Errore del database", "disk", "SELECT", "sqlcipher", "copia_sicurezza"})
            EXPECT_FALSE(m.contains(QLatin1String(motore))) << motore;
}

QStringList testi() {
    QStringList r;
    for (const MessaggioRegistrato& m : autopilota().messaggi()) r << m.testo;
    return r;
}

// Under a limit on the size of the files written (which the system refuses
// as a full disk refuses them), from no byte at all to half the save: the
// copy, byte by byte or by rows, does not fit.
TEST(CopiaDiSicurezza, ADiskWithoutRoomForTheCopyStopsTheDayInTheGamesWordsAndWithRoomItEndsAsWithout) {
    // The road without the full disk.
    QMap<QString, QByteArray> senzaDiscoPieno;
    qint64 salvataggio = 0;
    {
        test::CartellaGioco g;
        ASSERT_EQ(caricaConCopiaVecchia(g), QString());
        const Pannelli p = RicostruisciPannelli();
        ASSERT_EQ(p.partita.serie, QStringLiteral("FP"));
        ASSERT_EQ(p.partita.giornata, 1);
        salvataggio = QFile(g.file(QStringLiteral("DATA/CORVANA.sav"))).size();
        ASSERT_EQ(avanza(), EsitoProsegui::Giocato);
        EXPECT_EQ(testi(), QStringList());
        senzaDiscoPieno = test::ImpronteTabelle(DbSav());
        test::ChiudiStagioneGiocata();
    }
    for (const qint64 limite : {qint64{0}, qint64{64 * 1024}, salvataggio / 2}) {
        SCOPED_TRACE(limite);
        test::CartellaGioco g;
        ASSERT_EQ(caricaConCopiaVecchia(g), QString());
        const QString copia = g.file(QStringLiteral("DATA/corvana.bak"));
        const QByteArray vecchia = leggi(copia);
        const Data oggi = ctx().DataCorrente;
        EsitoProsegui esito{};
        {
            test::DiscoPieno disco;
            disco.riempiOltre(limite);
            EXPECT_NO_THROW(esito = avanza());
        }
        EXPECT_EQ(esito, EsitoProsegui::Fermato);
        controllaMessaggi(testi());
        // The day waits; the old copy is as it was, and the new one left nothing.
        EXPECT_EQ(RicostruisciPannelli().partita.serie, QStringLiteral("FP"));
        EXPECT_EQ(ctx().DataCorrente, oggi);
        EXPECT_EQ(copie(g.file(QStringLiteral("DATA"))), QStringList{QStringLiteral("corvana.bak")});
        EXPECT_TRUE(leggi(copia) == vecchia) << "the old copy changed";
        // With room, the same advance takes a new copy and plays the day.
        autopilota().svuota();
        ASSERT_EQ(avanza(), EsitoProsegui::Giocato);
        EXPECT_EQ(testi(), QStringList());
        EXPECT_EQ(copie(g.file(QStringLiteral("DATA"))), QStringList{QStringLiteral("corvana.bak")});
        {
            auto nuova = Database::apri(copia, PasswordGioco());
            EXPECT_EQ(nuova->difetti(), QString());
            EXPECT_FALSE(nuova->esisteTabella(QStringLiteral("CopiaVecchia")));
        }
        EXPECT_EQ(test::TabelleDiverse(test::ImpronteTabelle(DbSav()), senzaDiscoPieno), "");
        test::ChiudiStagioneGiocata();
    }
}

// A copy that fails for another reason (its temporary file's place is
// taken by a folder the game cannot clear) is told, and the day goes on as
// on the road without it: waiting would not make the copy possible.
TEST(CopiaDiSicurezza, ACopyThatFailsForAnotherReasonIsToldAndTheDayGoesOn) {
    test::CartellaGioco g;
    ASSERT_EQ(caricaConCopiaVecchia(g), QString());
    const QString copia = g.file(QStringLiteral("DATA/corvana.bak"));
    const QByteArray vecchia = leggi(copia);
    ASSERT_TRUE(QDir().mkpath(copia + QStringLiteral(".tmp/occupato")));
    const Data oggi = ctx().DataCorrente;
    EXPECT_EQ(avanza(), EsitoProsegui::Giocato);
    const QStringList letti = testi();
    ASSERT_EQ(letti.size(), 1) << letti.join(u'\n').toStdString();
    EXPECT_TRUE(letti[0].startsWith(QStringLiteral("Impossibile creare la copia di sicurezza: "))) << letti[0].toStdString();
    EXPECT_FALSE(letti[0].contains(QStringLiteral("disco è pieno"))) << letti[0].toStdString();
    EXPECT_TRUE(leggi(copia) == vecchia) << "the old copy changed";
    RicostruisciPannelli();
    EXPECT_NE(ctx().DataCorrente, oggi);
    test::ChiudiStagioneGiocata();
}

// On a real disk with little room left (enough for the day's writes, not
// for a copy of the save), where the system says the disk is full: the same
// words, the same day waiting, the same copies.
TEST(CopiaDiSicurezza, OnASmallDiskTheCopyWithoutRoomIsToldInTheGamesWords) {
    test::CartellaGioco g;
    ASSERT_EQ(caricaConCopiaVecchia(g), QString());
    test::ChiudiStagioneGiocata();
    QMap<QString, QByteArray> dati;
    for (const QString& f : QDir(g.file(QStringLiteral("DATA"))).entryList(QDir::Files | QDir::Hidden | QDir::System))
        dati.insert(f, leggi(g.file(QStringLiteral("DATA/") + f)));
    // In whole blocks of the disk.
    const qint64 salvataggio = dati.value(QStringLiteral("CORVANA.sav")).size() / 4096 * 4096;
    for (const qint64 libero : {salvataggio / 2 / 4096 * 4096, salvataggio * 3 / 4 / 4096 * 4096}) {
        SCOPED_TRACE(libero);
        // The child says: the advance's outcome, the copies left, whether
        // the old one is as it was, then what the player read.
        const QString r = test::SuDiscoPiccolo(g.file(QStringLiteral("DATA")), dati, libero, [&]() -> QString {
            try {
                const int slot = test::AvviaComeIlSimulatore(kSeme);
                if (slot == 0 || CaricaCarriera(slot) != EsitoCaricamento::Caricata) return QStringLiteral("non caricata");
                autopilota().svuota();
                const EsitoProsegui e = avanza();
                const bool intatta = leggi(g.file(QStringLiteral("DATA/corvana.bak"))) == dati.value(QStringLiteral("corvana.bak"));
                return QStringList{QString::number(static_cast<int>(e)), copie(g.file(QStringLiteral("DATA"))).join(u' '),
                                   intatta ? QStringLiteral("intatta") : QStringLiteral("cambiata")}
                           .join(u'\n') +
                       u'\n' + testi().join(u'\n');
            } catch (const std::exception& e) {
                return QString::fromUtf8(e.what());
            }
        });
        if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk: tried under a file-size limit only";
        const QStringList righe = r.split(u'\n');
        ASSERT_GE(righe.size(), 3) << r.toStdString();
        EXPECT_EQ(righe[0].toInt(), static_cast<int>(EsitoProsegui::Fermato)) << r.toStdString();
        EXPECT_EQ(righe[1], QStringLiteral("corvana.bak")) << r.toStdString();
        EXPECT_EQ(righe[2], QStringLiteral("intatta")) << r.toStdString();
        controllaMessaggi(righe.mid(3));
    }
}

}  // namespace
