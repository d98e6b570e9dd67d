// The simulator refuses what it cannot run with a message and a status
// that says so, and never reports success for a career it could not keep.
#include "career/Avvio.h"
#include "core/Contesto.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "support/Processi.h"
#include "support/ScritturaRifiutata.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace corvana;

namespace {

struct Uscita {
    int codice = -1;
    QString errori;
};

// Runs the built simulator on the installation folder `installazione`,
// from the folder `daDove` when given.
Uscita simula(const QString& installazione, const QStringList& argomenti, const QString& daDove = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANA_DIR"), installazione);
    p.setProcessEnvironment(env);
    if (!daDove.isEmpty()) p.setWorkingDirectory(daDove);
    p.start(test::CartellaGiocoCostruita() + QStringLiteral("corvana-sim"), argomenti);
    EXPECT_TRUE(p.waitForFinished(300000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << "the simulator crashed";
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

TEST(Simulatore, RefusesWhatItCannotRunAndSaysSo) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("DATA"));
    const QString base = dir.filePath(QStringLiteral("DATA/BASE.vrn"));
    // An empty base database.
    QFile(base).open(QIODevice::WriteOnly);
    Uscita u = simula(dir.path(), {QStringLiteral("--days"), QStringLiteral("0")});
    EXPECT_EQ(u.codice, 1);
    EXPECT_TRUE(u.errori.contains(QStringLiteral("DATA/BASE.vrn"))) << u.errori.toStdString();
    // A club that does not exist.
    QFile::remove(base);
    ASSERT_TRUE(QFile::copy(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"), base));
    u = simula(dir.path(), {QStringLiteral("--club"), QStringLiteral("999999"), QStringLiteral("--days"), QStringLiteral("0")});
    EXPECT_EQ(u.codice, 2);
    EXPECT_TRUE(u.errori.contains(QStringLiteral("--club"))) << u.errori.toStdString();
}

TEST(Simulatore, ACareerThatCannotBeKeptIsAFailure) {
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("DATA"));
    ASSERT_TRUE(
        QFile::copy(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"), dir.filePath(QStringLiteral("DATA/BASE.vrn"))));
    // A file stands where the folder would go.
    QFile(dir.filePath(QStringLiteral("occupato"))).open(QIODevice::WriteOnly);
    Uscita u = simula(dir.path(), {QStringLiteral("--days"), QStringLiteral("0"), QStringLiteral("--keep"),
                                   dir.filePath(QStringLiteral("occupato/qui"))});
    EXPECT_NE(u.codice, 0);
    EXPECT_TRUE(u.errori.contains(QStringLiteral("impossibile scrivere il salvataggio"))) << u.errori.toStdString();
    // Kept where it can be: a whole save database.
    u = simula(dir.path(),
               {QStringLiteral("--days"), QStringLiteral("0"), QStringLiteral("--keep"), dir.filePath(QStringLiteral("tenuto"))});
    EXPECT_EQ(u.codice, 0) << u.errori.toStdString();
    auto db = Database::apri(dir.filePath(QStringLiteral("tenuto/CORVANA.sav")), PasswordGioco());
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM UTENTI")).toInt(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("tenuto/CORVANA.sav.tmp"))));
}

// The game holding a DATA folder: the simulator on the same folder is
// refused before it reads or writes anything, and the game goes on.
TEST(Simulatore, IsRefusedOnTheDataFolderOfARunningGame) {
    test::CartellaGioco g(true);
    ResetStato();
    AvviaGioco();
    DbSav().exec(QStringLiteral("CREATE TABLE Segno (v TEXT)"));
    const Uscita u = simula(g.percorso(), {QStringLiteral("--folder"), g.percorso(), QStringLiteral("--resume"), QStringLiteral("--days"),
                                           QStringLiteral("1")});
    EXPECT_EQ(u.codice, 1);
    EXPECT_TRUE(u.errori.contains(MessaggioCartellaInUso())) << u.errori.toStdString();
    EXPECT_NO_THROW(DbSav().exec(QStringLiteral("INSERT INTO Segno VALUES ('gioco')")));
    EXPECT_EQ(DbSav().scalar(QStringLiteral("SELECT count(*) FROM Segno")).toInt(), 1);
    ChiudiDatabase();
    ResetStato();
}

// A save whose first career's creation was cut short holds no career: a
// resume says so and stops as on a wrong option.
TEST(Simulatore, ResumingASaveWithoutACareerSaysSo) {
    test::CartellaGioco g(true);
    ResetStato();
    AvviaGioco();
    ChiudiDatabase();
    ResetStato();
    const Uscita u = simula(g.percorso(), {QStringLiteral("--folder"), g.percorso(), QStringLiteral("--resume"), QStringLiteral("--days"),
                                           QStringLiteral("1")});
    EXPECT_EQ(u.codice, 2);
    EXPECT_TRUE(u.errori.contains(QStringLiteral("nessuna carriera salvata in"))) << u.errori.toStdString();
    EXPECT_FALSE(u.errori.contains(QStringLiteral("Errore del database"))) << u.errori.toStdString();
}

// A database error the game meets and shows in its message box (here the
// season end taken up by the load, whose first step cannot be written) is
// printed as the game shows it, with the simulator's way to take it up.
TEST(Simulatore, ADatabaseErrorShownInAMessageIsPrinted) {
    QTemporaryDir dir;
    ASSERT_TRUE(test::CopiaStagioneGiocata(7, dir.path()));
    {
        auto db = Database::apri(dir.filePath(QStringLiteral("DATA/CORVANA.sav")), PasswordGioco());
        const int slot = db->scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt();
        ASSERT_GT(slot, 0);
        test::RifiutaScrittura(*db, QStringLiteral("INSERT"), QStringLiteral("Tab_%1").arg(slot),
                               QStringLiteral("NEW.Chiave = 'FINESTAGIONE'"), true);
    }
    QString uscita;
    const int codice = test::Simula(
        {QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--seasons"), QStringLiteral("1")}, &uscita);
    EXPECT_EQ(codice, 3) << uscita.right(3000).toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("La chiusura della stagione si è interrotta: Errore interno del database (codice 19).\n"
                                               "Per riprenderla da dove si è fermata, rilanciare il simulatore con --resume e la stessa "
                                               "cartella di --folder.")))
        << uscita.right(3000).toStdString();
    // The simulator has no top bar.
    EXPECT_FALSE(uscita.contains(QStringLiteral("barra in alto"))) << uscita.right(3000).toStdString();
    // The engine's own words with it, for whoever reads the log.
    EXPECT_TRUE(uscita.contains(QStringLiteral("scrittura rifiutata"))) << uscita.right(3000).toStdString();
}

// Runs the built simulator as test::Simula does, on a disk that takes no
// file past `byte` bytes, as a full disk: the limit holds in its process
// alone. Its exit code (-1 when it did not finish normally), its output in
// `uscita`.
int simulaSuDiscoPieno(rlim_t byte, const QStringList& argomenti, QString* uscita) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CORVANA_DIR"), test::CartellaGiocoCostruita());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setChildProcessModifier([byte] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{byte, byte};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(125);
    });
    p.start(test::CartellaGiocoCostruita() + QStringLiteral("corvana-sim"), argomenti);
    const bool finito = p.waitForFinished(-1);
    *uscita = QString::fromUtf8(p.readAll());
    if (!finito || p.exitStatus() != QProcess::NormalExit) return -1;
    return p.exitCode();
}

// The files of a DATA folder by name, with their bytes.
QMap<QString, QByteArray> fileDati(const QString& cartella) {
    QMap<QString, QByteArray> r;
    const QDir dati(cartella + QStringLiteral("/DATA"));
    for (const QString& f : dati.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(dati.filePath(f));
        r.insert(f, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illeggibile)"));
    }
    return r;
}

// A career as the simulator leaves it (closed cleanly, its log folded back
// into the file) resumed on a disk that cannot take the log's shared index:
// the start says so in the game's words and stops as on a refused file;
// nothing in DATA changes, and with room again the career goes on.
TEST(Simulatore, ACareerResumedOnAFullDiskIsRefusedAtTheStartUntouched) {
    QTemporaryDir dir;
    ASSERT_EQ(test::Simula({QStringLiteral("--days"), QStringLiteral("0"), QStringLiteral("--folder"), dir.path()}), 0);
    const auto prima = fileDati(dir.path());
    ASSERT_EQ(prima.keys(), QStringList({QStringLiteral("BASE.vrn"), QStringLiteral("CORVANA.sav")}));
    const QStringList riprendi{QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--days"),
                               QStringLiteral("1")};
    QString uscita;
    EXPECT_EQ(simulaSuDiscoPieno(8 * 1024, riprendi, &uscita), 1) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(MessaggioFileNonApribile(dir.filePath(QStringLiteral("DATA/CORVANA.sav"))))) << uscita.toStdString();
    EXPECT_FALSE(uscita.contains(QStringLiteral("Errore del database"))) << uscita.toStdString();
    EXPECT_TRUE(fileDati(dir.path()) == prima) << "DATA changed: " << fileDati(dir.path()).keys().join(u' ').toStdString();
    EXPECT_EQ(test::Simula(riprendi, &uscita), 0) << uscita.right(3000).toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("days=1 "))) << uscita.right(3000).toStdString();
}

// Runs the built simulator from a process the test forked, where Qt's own
// handling of processes is not at hand: its exit code (-1 when it did not
// finish normally), a line break, and its output.
QString simulaDaQui(const QStringList& argomenti) {
    const QByteArray programma = QFile::encodeName(test::CartellaGiocoCostruita() + QStringLiteral("corvana-sim"));
    std::vector<QByteArray> testi{programma};
    for (const QString& a : argomenti) testi.push_back(a.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& t : testi) argv.push_back(t.data());
    argv.push_back(nullptr);
    const test::FiglioFinito f = test::InUnFiglioCheScrive([&](int tubo) {
        ::dup2(tubo, 1);
        ::dup2(tubo, 2);
        ::setenv("CORVANA_DIR", QFile::encodeName(test::CartellaGiocoCostruita()).constData(), 1);
        ::execv(programma.constData(), argv.data());
        ::_exit(127);
    });
    return QString::number(WIFEXITED(f.stato) ? WEXITSTATUS(f.stato) : -1) + u'\n' + QString::fromUtf8(f.scritto);
}

// A career as the simulator leaves it, resumed where the start passes but
// the load's writes find no room (a disk with 40 KB free, or a limit on the
// size of the files it writes, which the system reports as an I/O error):
// the simulator says so in the game's words, as the load screen does, with
// none of the engine's nor a statement, and fails. The load is undone
// whole: with room again the career loads and plays on.
TEST(Simulatore, ALoadTheDiskHasNoRoomForIsToldInTheGamesWords) {
    QTemporaryDir dir;
    ASSERT_EQ(test::Simula({QStringLiteral("--days"), QStringLiteral("0"), QStringLiteral("--folder"), dir.path()}), 0);
    const QStringList riprendi{QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--days"),
                               QStringLiteral("1")};
    const QString pieno = QStringLiteral("Impossibile caricare la partita: Il disco è pieno. Non si è perso nulla di quanto già "
                                         "salvato: liberare spazio sul disco e proseguire.");
    const auto vale = [&](const char* caso, int codice, const QString& uscita) {
        SCOPED_TRACE(caso);
        EXPECT_EQ(codice, 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(pieno)) << uscita.toStdString();
        for (const char* motore : {"Errore del database", "RELEASE", "disk", "(13)", "(10)"})
            EXPECT_FALSE(uscita.contains(QLatin1String(motore))) << motore << "\n" << uscita.toStdString();
    };
    QString uscita;
    // 200 KB: the start's log index and trial fit, the load's log does not.
    vale("limite alla dimensione dei file", simulaSuDiscoPieno(200 * 1024, riprendi, &uscita), uscita);
    const QString suDisco = test::SuDiscoPiccolo(dir.filePath(QStringLiteral("DATA")), fileDati(dir.path()), 40 * 1024,
                                                 [&riprendi] { return simulaDaQui(riprendi); });
    const bool discoMontato = suDisco != test::kSenzaDiscoPiccolo;
    if (discoMontato) vale("disco con 40 KB liberi", suDisco.section(u'\n', 0, 0).toInt(), suDisco.section(u'\n', 1));
    EXPECT_EQ(test::Simula(riprendi, &uscita), 0) << uscita.right(3000).toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral(" days=1 "))) << uscita.right(3000).toStdString();
    if (!discoMontato) GTEST_SKIP() << "the system lets no test mount a small disk: tried under a file-size limit only";
}

// A load the database itself refuses (a write of it aborted, no fault of
// the disk) is said in the game's words too, the engine's following for
// whoever reads the log, and fails the run.
TEST(Simulatore, ALoadTheDatabaseRefusesIsPrintedWithTheEnginesWords) {
    QTemporaryDir dir;
    ASSERT_EQ(test::Simula({QStringLiteral("--days"), QStringLiteral("0"), QStringLiteral("--folder"), dir.path()}), 0);
    {
        auto db = Database::apri(dir.filePath(QStringLiteral("DATA/CORVANA.sav")), PasswordGioco());
        test::RifiutaScrittura(*db, QStringLiteral("DELETE"), QStringLiteral("T_SERIE"), {}, true);
    }
    QString uscita;
    EXPECT_EQ(
        test::Simula({QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--days"), QStringLiteral("1")},
                     &uscita),
        1)
        << uscita.toStdString();
    EXPECT_TRUE(
        uscita.contains(QStringLiteral("Impossibile caricare la partita: Errore interno del database (codice 19).\n  dal database: ")))
        << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("scrittura rifiutata"))) << uscita.toStdString();
}

// A resumed career whose season end, taken up by the load, stops (on a full
// disk, or at a step its file refuses): the game's message is printed, none
// of the days asked for is played, and the run fails as one to the season's
// end does, the stop among its anomalies. With room again the season end is
// taken up and the run ends cleanly.
TEST(Simulatore, ASeasonEndTheLoadCannotFinishFailsTheRun) {
    struct Caso {
        const char* nome;
        const char* giorni;
        bool discoPieno;  // else the season end's first step is refused
    };
    const Caso casi[] = {
        {"disco pieno, nessun giorno", "0", true},
        {"disco pieno, tre giorni", "3", true},
        {"passo rifiutato, due giorni", "2", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(test::CopiaStagioneGiocata(7, dir.path()));
        if (!c.discoPieno) {
            auto db = Database::apri(dir.filePath(QStringLiteral("DATA/CORVANA.sav")), PasswordGioco());
            test::RifiutaScrittura(*db, QStringLiteral("INSERT"),
                                   QStringLiteral("Tab_%1").arg(db->scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt()),
                                   QStringLiteral("NEW.Chiave = 'FINESTAGIONE'"), true);
        }
        const QStringList riprendi{QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--days"),
                                   QString::fromLatin1(c.giorni)};
        QString uscita;
        // The load's writes fit, the season end's do not.
        const int codice = c.discoPieno ? simulaSuDiscoPieno(2 * 1024 * 1024, riprendi, &uscita) : test::Simula(riprendi, &uscita);
        EXPECT_EQ(codice, 3) << uscita.right(3000).toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("\n  fine stagione 2008 fermata al caricamento: La chiusura della stagione si è "
                                                   "interrotta: ")))
            << uscita.right(3000).toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral(" days=0 "))) << uscita.right(3000).toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral(" anomalies=1 "))) << uscita.right(3000).toStdString();
        // A full disk is said in the game's words alone, in the list as in the log.
        if (c.discoPieno) {
            for (const char* motore : {"Errore del database (", "dal database", "RELEASE", "disk"})
                EXPECT_FALSE(uscita.contains(QLatin1String(motore))) << motore << "\n" << uscita.right(3000).toStdString();
        }
        // The stop's message quoted whole, each of its lines within the list.
        const QString lista = uscita.section(QStringLiteral("\nAnomalie: 1\n"), 1).section(QStringLiteral("\nTempi:"), 0, 0);
        ASSERT_FALSE(lista.isEmpty()) << uscita.right(3000).toStdString();
        for (const QString& riga : lista.split(u'\n'))
            EXPECT_TRUE(riga.startsWith(QStringLiteral("  "))) << "outside the anomaly list: " << riga.toStdString();
        if (c.discoPieno && QLatin1String(c.giorni) == QLatin1String("0")) {
            EXPECT_EQ(test::Simula(riprendi, &uscita), 0) << uscita.right(3000).toStdString();
            EXPECT_TRUE(uscita.contains(QStringLiteral("Fine della stagione 2008"))) << uscita.right(3000).toStdString();
        }
    }
}

// The game's words for a full disk, wherever the simulator meets it.
const QString kDiscoPieno = QStringLiteral("Il disco è pieno. Non si è perso nulla di quanto già salvato: liberare spazio sul disco e "
                                           "proseguire.");
// What of the engine's own would show in a message: its words, its codes, a statement.
const char* const kDalMotore[] = {
    "Errore del database (", "dal database", "disk", "(13)", "(10)", "RELEASE", "SAVEPOINT", "UPDATE ", "INSERT ", "SELECT ", "PRAGMA"};

// A career as the simulator leaves it (20 days played, closed cleanly)
// resumed for one day on a disk with any room, from too little for the load
// to enough for the whole run: a disk with that many bytes free, and a limit
// on the size of the files the run writes. Wherever the run meets the full
// disk (the load, the day's writes, the save's time after them, the log
// folded back into the file at its end), it says so in the game's words,
// with none of the engine's nor a statement, and fails; or it succeeds,
// its career whole in its file (no log left beside it, which a copy of the
// file would miss). Each way is seen on each kind of disk: the load
// refused (status 1), a later write refused (3), the run whole (0).
TEST(Simulatore, AFullDiskAnywhereInTheRunIsToldInTheGamesWords) {
    QString errore;
    const QString carriera = test::StagioneGiocata(4, &errore, 0, 20);
    ASSERT_FALSE(carriera.isEmpty()) << errore.toStdString();
    // `dati`: the files of the career's DATA after the run.
    const auto vale = [](const QString& punto, int codice, const QString& uscita, const QStringList& dati, QSet<int>& esiti) {
        SCOPED_TRACE(punto.toStdString());
        esiti.insert(codice);
        if (codice == 0) {
            EXPECT_TRUE(uscita.contains(QStringLiteral(" days=1 "))) << uscita.toStdString();
            EXPECT_FALSE(dati.contains(QStringLiteral("CORVANA.sav-wal")))
                << "a log left beside the file: " << dati.join(u' ').toStdString();
            return;
        }
        EXPECT_TRUE(codice == 1 || codice == 3) << codice << "\n" << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(kDiscoPieno)) << uscita.toStdString();
        for (const char* motore : kDalMotore)
            EXPECT_FALSE(uscita.contains(QLatin1String(motore))) << motore << "\n" << uscita.toStdString();
    };
    const auto copia = [&carriera](const QTemporaryDir& dir) { return test::CopiaDatiInstallazione(carriera, dir.path()); };
    const auto riprendi = [](const QString& cartella) {
        return QStringList{QStringLiteral("--folder"), cartella, QStringLiteral("--resume"), QStringLiteral("--days"), QStringLiteral("1")};
    };
    // The career's file is 1.8 MB. Under a size limit its load fails up to
    // about 552 KB, its day up to about 700 KB, the folding of its log into
    // the file (which writes past the limit) up to about 1.75 MB.
    QSet<int> esiti;
    for (const int kb : {40, 300, 600, 680, 1024, 1600, 4096}) {
        const QTemporaryDir dir;
        ASSERT_TRUE(copia(dir));
        QString uscita;
        const int codice = simulaSuDiscoPieno(static_cast<rlim_t>(kb) * 1024, riprendi(dir.path()), &uscita);
        vale(QStringLiteral("limite di %1 KB").arg(kb), codice, uscita, fileDati(dir.path()).keys(), esiti);
    }
    EXPECT_EQ(esiti, (QSet<int>{0, 1, 3}));
    // With that many bytes free its load fails up to about 552 KB, its day
    // (and the save's time after it) up to about 726 KB.
    esiti.clear();
    for (const int kb : {40, 300, 600, 700, 720, 1024}) {
        const QTemporaryDir dir;
        ASSERT_TRUE(copia(dir));
        // The disk goes with the child: its DATA is listed there, on the last line.
        const QString r = test::SuDiscoPiccolo(dir.filePath(QStringLiteral("DATA")), fileDati(dir.path()), kb * 1024, [&] {
            return simulaDaQui(riprendi(dir.path())) + u'\n' + fileDati(dir.path()).keys().join(u' ');
        });
        if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk: tried under a file-size limit only";
        const QString uscita = r.section(u'\n', 1, -2);
        vale(QStringLiteral("%1 KB liberi").arg(kb), r.section(u'\n', 0, 0).toInt(), uscita, r.section(u'\n', -1).split(u' '), esiti);
    }
    EXPECT_EQ(esiti, (QSet<int>{0, 1, 3}));
}

// A season end that a day of the run starts and cannot finish (on a full
// disk, or at a step its file refuses) is told as the game tells it, with
// the simulator's way to take it up: a full disk in the game's words alone,
// a refused write with the engine's after them, for whoever reads the log.
// The run fails; with room again the season end is taken up and finishes.
TEST(Simulatore, ASeasonEndADayCannotFinishIsToldWithTheWayToTakeItUp) {
    struct Caso {
        const char* nome;
        bool discoPieno;  // else the season end's first step is refused
    };
    const Caso casi[] = {{"disco pieno", true}, {"passo rifiutato", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        // The season played but for its last final, whose day starts the season end.
        ASSERT_TRUE(test::CopiaStagioneGiocata(7, dir.path(), 0, 154));
        if (!c.discoPieno) {
            auto db = Database::apri(dir.filePath(QStringLiteral("DATA/CORVANA.sav")), PasswordGioco());
            test::RifiutaScrittura(*db, QStringLiteral("INSERT"),
                                   QStringLiteral("Tab_%1").arg(db->scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt()),
                                   QStringLiteral("NEW.Chiave = 'FINESTAGIONE'"), true);
        }
        const QStringList riprendi{QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--seasons"),
                                   QStringLiteral("1")};
        QString uscita;
        // The last final's writes fit, the season end's do not.
        const int codice = c.discoPieno ? simulaSuDiscoPieno(3 * 1024 * 1024, riprendi, &uscita) : test::Simula(riprendi, &uscita);
        EXPECT_EQ(codice, 3) << uscita.right(3000).toStdString();
        const QString perche = c.discoPieno ? kDiscoPieno : QStringLiteral("Errore interno del database (codice 19).");
        EXPECT_TRUE(uscita.contains(QStringLiteral("\nAnomalie: 1\n  fine stagione fermata: La chiusura della stagione si è interrotta: ") +
                                    perche +
                                    QStringLiteral("\n    Per riprenderla da dove si è fermata, rilanciare il simulatore con --resume e la "
                                                   "stessa cartella di --folder.\n")))
            << uscita.right(3000).toStdString();
        if (c.discoPieno) {
            for (const char* motore : kDalMotore)
                EXPECT_FALSE(uscita.contains(QLatin1String(motore))) << motore << "\n" << uscita.right(3000).toStdString();
            EXPECT_EQ(test::Simula(riprendi, &uscita), 0) << uscita.right(3000).toStdString();
            EXPECT_TRUE(uscita.contains(QStringLiteral("Fine della stagione 2008"))) << uscita.right(3000).toStdString();
        } else {
            EXPECT_TRUE(uscita.contains(QStringLiteral("\n  dal database: Errore del database (19): scrittura rifiutata")))
                << uscita.right(3000).toStdString();
        }
    }
}

// The installation folder as the career's, by whatever path names it (its
// own, from inside it as . or ./, through one of its folders, a link to
// it, or a folder whose DATA links to its DATA): the career is made and
// kept in the installation's DATA, as the game keeps its own, on the base
// where it is, which stays as it was; resumed there, it plays on. A
// tournament, which would write the installation's base, is refused in
// words before anything is touched.
TEST(Simulatore, TheInstallationsOwnFolderPlaysOnItsBaseWhereItIs) {
    const QString baseCostruita = test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn");
    QFile f(baseCostruita);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray base = f.readAll();
    struct Caso {
        const char* nome;
        std::function<QString(const QString& radice, const QString& installazione)> cartella;
        bool daDentro;  // run from inside the installation folder
    };
    const Caso casi[] = {
        {"its own path", [](const QString&, const QString& i) { return i; }, false},
        {". from inside it", [](const QString&, const QString&) { return QStringLiteral("."); }, true},
        {"./ from inside it", [](const QString&, const QString&) { return QStringLiteral("./"); }, true},
        {"through its DATA", [](const QString&, const QString& i) { return i + QStringLiteral("/DATA/.."); }, false},
        {"a link to it",
         [](const QString& r, const QString& i) {
             EXPECT_TRUE(QFile::link(i, r + QStringLiteral("/collegamento")));
             return r + QStringLiteral("/collegamento/");
         },
         false},
        {"a folder whose DATA links to its DATA",
         [](const QString& r, const QString& i) {
             EXPECT_TRUE(QDir().mkpath(r + QStringLiteral("/altra")));
             EXPECT_TRUE(QFile::link(i + QStringLiteral("/DATA"), r + QStringLiteral("/altra/DATA")));
             return r + QStringLiteral("/altra");
         },
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const QString installazione = dir.filePath(QStringLiteral("installazione"));
        ASSERT_TRUE(QDir().mkpath(installazione + QStringLiteral("/DATA")));
        ASSERT_TRUE(QFile::copy(baseCostruita, installazione + QStringLiteral("/DATA/BASE.vrn")));
        const QString cartella = c.cartella(dir.path(), installazione);
        const QString daDove = c.daDentro ? installazione : QString();
        const auto basePrima = [&] { return fileDati(installazione).value(QStringLiteral("BASE.vrn")) == base; };
        // The tournament first, while the installation holds nothing else.
        Uscita u = simula(installazione,
                          {QStringLiteral("--folder"), cartella, QStringLiteral("--days"), QStringLiteral("0"),
                           QStringLiteral("--tournament"), QStringLiteral("EURO")},
                          daDove);
        EXPECT_EQ(u.codice, 2) << u.errori.toStdString();
        EXPECT_TRUE(u.errori.contains(QStringLiteral("--tournament scrive nel database di base della carriera"))) << u.errori.toStdString();
        EXPECT_EQ(fileDati(installazione).keys().join(u' ').toStdString(), "BASE.vrn");
        EXPECT_TRUE(basePrima());
        u = simula(installazione, {QStringLiteral("--folder"), cartella, QStringLiteral("--days"), QStringLiteral("0")}, daDove);
        EXPECT_EQ(u.codice, 0) << u.errori.toStdString();
        EXPECT_EQ(fileDati(installazione).keys().join(u' ').toStdString(), "BASE.vrn CORVANA.sav");
        EXPECT_TRUE(basePrima());
        if (&c == &casi[0]) {
            u = simula(installazione,
                       {QStringLiteral("--folder"), cartella, QStringLiteral("--resume"), QStringLiteral("--days"), QStringLiteral("1")},
                       daDove);
            EXPECT_EQ(u.codice, 0) << u.errori.toStdString();
            EXPECT_TRUE(basePrima());
        }
    }
}

// The files under a folder by their paths, with their bytes (a missing
// folder holds none).
QMap<QString, QByteArray> fileSotto(const QString& cartella) {
    QMap<QString, QByteArray> r;
    QDirIterator it(cartella, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        QByteArray byte("(cartella)");
        if (!it.fileInfo().isDir()) {
            QFile file(f);
            byte = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(illeggibile)");
        }
        r.insert(QDir(cartella).relativeFilePath(f), byte);
    }
    return r;
}

// A folder the simulator refuses is left as it was, refused before anything
// is made or removed in it: a missing one to resume is not made, an empty
// one stays empty, and one that holds another base database (another
// installation of the game, of another version) keeps it, never replaced.
// One whose base is the installation's own, byte for byte, takes the new
// career on it as it is. A tournament, which writes the career's base, is
// played only on a base the simulator copies in: at another installation's
// base, the same or not, by whatever letter case the game finds it, it is
// refused in words.
TEST(Simulatore, AFolderItRefusesIsLeftAsItWas) {
    const QString baseCostruita = test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn");
    // An installation of the game in `cartella`: its base the one built here,
    // or another version of it; `dati` its DATA folder and base as named there.
    const auto altraInstallazione = [&baseCostruita](const QString& cartella, bool stessaBase,
                                                     const QString& dati = QStringLiteral("DATA/BASE.vrn")) {
        const QString base = cartella + u'/' + dati;
        EXPECT_TRUE(QDir().mkpath(QFileInfo(base).path()));
        EXPECT_TRUE(QFile::copy(baseCostruita, base));
        if (!stessaBase) Database::apri(base, PasswordGioco())->exec(QStringLiteral("CREATE TABLE AltraVersione (x)"));
    };
    struct Caso {
        const char* nome;
        std::function<void(const QString& cartella)> prepara;
        QStringList argomenti;
        int codice;
        const char* detto;  // on stderr
    };
    const QStringList riprendi{QStringLiteral("--resume"), QStringLiteral("--days"), QStringLiteral("1")};
    const QStringList nuova{QStringLiteral("--days"), QStringLiteral("0")};
    const QStringList torneo = nuova + QStringList{QStringLiteral("--tournament"), QStringLiteral("OLIM")};
    const char* const torneoRifiutato =
        "--tournament scrive nel database di base della carriera, che in %1 c'è già (%1/DATA/BASE.vrn), forse di un'altra "
        "installazione del gioco, e il simulatore non lo modifica: giocare il torneo in un'altra cartella";
    const Caso casi[] = {
        {"a missing folder to resume", [](const QString&) {}, riprendi, 2, "nessuna carriera da riprendere in"},
        {"an empty folder to resume", [](const QString& c) { EXPECT_TRUE(QDir().mkpath(c)); }, riprendi, 2,
         "nessuna carriera da riprendere in"},
        {"another installation's base", [&](const QString& c) { altraInstallazione(c, false); }, nuova, 2,
         "diverso da quello del gioco installato, forse di un'altra installazione: il simulatore non lo sostituisce"},
        {"another installation of the same base", [&](const QString& c) { altraInstallazione(c, true); }, nuova, 0, ""},
        {"a tournament at another installation of the same base", [&](const QString& c) { altraInstallazione(c, true); }, torneo, 2,
         torneoRifiutato},
        {"a tournament at another installation's base", [&](const QString& c) { altraInstallazione(c, false); }, torneo, 2,
         torneoRifiutato},
        {"a tournament at another installation of the same base, named in small letters",
         [&](const QString& c) { altraInstallazione(c, true, QStringLiteral("data/base.vrn")); }, torneo, 2,
         "--tournament scrive nel database di base della carriera, che in %1 c'è già (%1/data/base.vrn)"},
        {"a tournament in an empty folder", [](const QString& c) { EXPECT_TRUE(QDir().mkpath(c)); }, torneo, 0, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        const QString cartella = dir.filePath(QStringLiteral("cartella/qui"));
        c.prepara(cartella);
        const QMap<QString, QByteArray> prima = fileSotto(dir.path());
        const Uscita u = simula(test::CartellaGiocoCostruita(), QStringList{QStringLiteral("--folder"), cartella} + c.argomenti);
        EXPECT_EQ(u.codice, c.codice) << u.errori.toStdString();
        const QString detto = QString::fromUtf8(c.detto);
        EXPECT_TRUE(u.errori.contains(detto.contains(QLatin1String("%1")) ? detto.arg(cartella) : detto)) << u.errori.toStdString();
        const QMap<QString, QByteArray> dopo = fileSotto(dir.path());
        if (c.codice != 0) {
            EXPECT_EQ(dopo.keys(), prima.keys());
            EXPECT_TRUE(dopo == prima) << "a file changed";
        } else {
            const QString base = QStringLiteral("cartella/qui/DATA/BASE.vrn");
            if (prima.contains(base)) {
                EXPECT_TRUE(dopo.value(base) == prima.value(base)) << "the base changed";
            }
            EXPECT_TRUE(dopo.contains(QStringLiteral("cartella/qui/DATA/CORVANA.sav"))) << dopo.keys().join(u' ').toStdString();
        }
    }
}

// The summary line of a run that failed says what its save holds: the days
// played and committed in it (the last final's, whose day started the season
// end that stopped, among them) and the season's games played.
TEST(Simulatore, TheSummaryLineOfAFailedRunSaysWhatTheSaveHolds) {
    struct Caso {
        const char* nome;
        int seme;
        int giorni;  // the played season's, where the run takes it up
        const char* evento;
        const char* tabella;  // the refused write, on the career's table
        const char* quando;
        QStringList argomenti;
        int giorniGiocati;
    };
    const Caso casi[] = {
        {"the season end the last final starts is refused",
         7,
         154,
         "INSERT",
         "Tab_",
         "NEW.Chiave = 'FINESTAGIONE'",
         {QStringLiteral("--seasons"), QStringLiteral("1")},
         1},
        {"a day is refused", 4, 20, "UPDATE", "Calendario_", "", {QStringLiteral("--days"), QStringLiteral("2")}, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        ASSERT_TRUE(test::CopiaStagioneGiocata(c.seme, dir.path(), 0, c.giorni));
        const QString salvataggio = dir.filePath(QStringLiteral("DATA/CORVANA.sav"));
        int slot = 0;
        {
            auto db = Database::apri(salvataggio, PasswordGioco());
            slot = db->scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI")).toInt();
            test::RifiutaScrittura(*db, QString::fromLatin1(c.evento), QString::fromLatin1(c.tabella) + QString::number(slot),
                                   QString::fromLatin1(c.quando), /*nelFile=*/true);
        }
        QString uscita;
        EXPECT_EQ(test::Simula(QStringList{QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume")} + c.argomenti, &uscita), 3)
            << uscita.right(3000).toStdString();
        const int partite = Database::apri(salvataggio, PasswordGioco())
                                ->scalar(QStringLiteral("SELECT count(*) FROM Calendario_%1 WHERE PF <> 0").arg(slot))
                                .toInt();
        EXPECT_GT(partite, 0);
        EXPECT_TRUE(uscita.contains(QStringLiteral(" days=%1 games=%2 ").arg(c.giorniGiocati).arg(partite)))
            << partite << " games held\n"
            << uscita.right(3000).toStdString();
    }
}

// A career on the day before game 1 of the Serie A final, resumed on a disk
// with room for its days but not for the backup copy taken before that game
// (under a limit on the size of the files written, or on a disk with that
// much room): the run stops there and says so in the game's words, with
// none of the engine's nor a statement, and leaves nothing of the copy in
// DATA. With room again the copy is taken and the days are played.
TEST(Simulatore, ABackupCopyTheDiskHasNoRoomForIsToldInTheGamesWords) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(3, &errore, 0, 143).isEmpty()) << errore.toStdString();
    const auto riprendi = [](const QString& cartella) {
        return QStringList{QStringLiteral("--folder"), cartella, QStringLiteral("--resume"), QStringLiteral("--days"), QStringLiteral("3")};
    };
    // `dati`: the files of the career's DATA after the run.
    const auto vale = [](const QString& punto, int codice, const QString& uscita, const QStringList& dati) {
        SCOPED_TRACE(punto.toStdString());
        EXPECT_EQ(codice, 3) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral(" fermata: Impossibile creare la copia di sicurezza: ") + kDiscoPieno))
            << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral(" days=0 "))) << uscita.toStdString();
        for (const char* motore : kDalMotore)
            EXPECT_FALSE(uscita.contains(QLatin1String(motore))) << motore << "\n" << uscita.toStdString();
        EXPECT_TRUE(dati.filter(QStringLiteral("corvana.bak")).isEmpty()) << dati.join(u' ').toStdString();
    };
    for (const int kb : {800, 1200, 1800}) {
        QTemporaryDir dir;
        ASSERT_TRUE(test::CopiaStagioneGiocata(3, dir.path(), 0, 143));
        QString uscita;
        const int codice = simulaSuDiscoPieno(static_cast<rlim_t>(kb) * 1024, riprendi(dir.path()), &uscita);
        vale(QStringLiteral("limite di %1 KB").arg(kb), codice, uscita, fileDati(dir.path()).keys());
        if (kb == 800) {
            EXPECT_EQ(test::Simula(riprendi(dir.path()), &uscita), 0) << uscita.right(3000).toStdString();
            EXPECT_TRUE(uscita.contains(QStringLiteral(" days=3 "))) << uscita.right(3000).toStdString();
            EXPECT_TRUE(fileDati(dir.path()).contains(QStringLiteral("corvana.bak")));
        }
    }
    for (const int kb : {800, 1200}) {
        QTemporaryDir dir;
        ASSERT_TRUE(test::CopiaStagioneGiocata(3, dir.path(), 0, 143));
        // The disk goes with the child: its DATA is listed there, on the last line.
        const QString r = test::SuDiscoPiccolo(dir.filePath(QStringLiteral("DATA")), fileDati(dir.path()), kb * 1024, [&] {
            return simulaDaQui(riprendi(dir.path())) + u'\n' + fileDati(dir.path()).keys().join(u' ');
        });
        if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk: tried under a file-size limit only";
        vale(QStringLiteral("%1 KB liberi").arg(kb), r.section(u'\n', 0, 0).toInt(), r.section(u'\n', 1, -2),
             r.section(u'\n', -1).split(u' '));
    }
}

// The dump of the tables asked for, on a disk without room for it (the dump's
// folder a small disk holding the dump of an earlier run, 8 KB free): the
// run says so in the game's words and fails, and the earlier dump stays
// byte for byte, nothing beside it. With room, the dump is written whole,
// its digest the one printed.
TEST(Simulatore, ADumpTheDiskHasNoRoomForLeavesTheOldOneWholeAndFailsTheRun) {
    QTemporaryDir dir, uscite;
    ASSERT_TRUE(test::CopiaStagioneGiocata(4, dir.path(), 0, 20));
    const QString impronta = uscite.filePath(QStringLiteral("impronta.txt"));
    const QStringList argomenti{
        QStringLiteral("--folder"), dir.path(), QStringLiteral("--resume"), QStringLiteral("--days"), QStringLiteral("0"),
        QStringLiteral("--dump"),   impronta};
    const QByteArray vecchia("== UTENTI\tID\n");
    // The child says: the run's status and output, then the folder's files
    // and the dump's bytes.
    const QString r = test::SuDiscoPiccolo(uscite.path(), {{QStringLiteral("impronta.txt"), vecchia}}, 8 * 1024, [&] {
        QFile f(impronta);
        return simulaDaQui(argomenti) + u'\n' + QDir(uscite.path()).entryList(QDir::Files | QDir::Hidden).join(u' ') + u'\n' +
               QString::fromLatin1((f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray()).toHex());
    });
    if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
    const QString uscita = r.section(u'\n', 1, -3);
    EXPECT_EQ(r.section(u'\n', 0, 0).toInt(), 4) << uscita.toStdString();
    EXPECT_TRUE(uscita.contains(QStringLiteral("impossibile scrivere le tabelle in %1: il disco è pieno; il file che c'era prima non è "
                                               "stato modificato")
                                    .arg(impronta)))
        << uscita.toStdString();
    EXPECT_FALSE(uscita.contains(QStringLiteral("Impronta delle tabelle"))) << uscita.toStdString();
    EXPECT_EQ(r.section(u'\n', -2, -2), QStringLiteral("impronta.txt riempitivo"));
    EXPECT_EQ(r.section(u'\n', -1), QString::fromLatin1(vecchia.toHex()));

    QString conSpazio;
    EXPECT_EQ(test::Simula(argomenti, &conSpazio), 0) << conSpazio.right(3000).toStdString();
    QFile f(impronta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray scritta = f.readAll();
    EXPECT_TRUE(scritta.startsWith("== ")) << scritta.left(100).toStdString();
    EXPECT_TRUE(conSpazio.contains(QStringLiteral("Impronta delle tabelle: ") +
                                   QString::fromLatin1(QCryptographicHash::hash(scritta, QCryptographicHash::Sha256).toHex())))
        << conSpazio.right(3000).toStdString();
    EXPECT_EQ(QDir(uscite.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("impronta.txt")});
}

// The dump written where the user says, beside files of his whose names are
// of the kind the dump's new file has on the way (a year-month archive, and
// another): the run ends well and leaves them byte for byte.
TEST(Simulatore, ADumpLeavesTheUsersFilesBesideItByteForByte) {
    QTemporaryDir uscite;
    const QString impronta = uscite.filePath(QStringLiteral("risultati.txt"));
    const QMap<QString, QByteArray> accanto{{QStringLiteral("risultati.txt.202612"), "i risultati di dicembre\n"},
                                            {QStringLiteral("risultati.txt.c0ffee"), "un file dell'utente\n"}};
    for (auto it = accanto.cbegin(); it != accanto.cend(); ++it) {
        QFile f(uscite.filePath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(it.value()) == it.value().size());
    }
    QString uscita;
    EXPECT_EQ(test::Simula({QStringLiteral("--seed"), QStringLiteral("3"), QStringLiteral("--days"), QStringLiteral("2"),
                            QStringLiteral("--dump"), impronta},
                           &uscita),
              0)
        << uscita.right(3000).toStdString();
    EXPECT_EQ(
        QDir(uscite.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList({QStringLiteral("risultati.txt"), QStringLiteral("risultati.txt.202612"), QStringLiteral("risultati.txt.c0ffee")}));
    for (auto it = accanto.cbegin(); it != accanto.cend(); ++it) {
        QFile f(uscite.filePath(it.key()));
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(nessun file)"), it.value()) << it.key().toStdString();
    }
}

// A new career's folder on a disk without room for the base the simulator
// copies into it (under a limit on the size of the files written, or on a
// small disk with 400 KB free): the run says so in the game's words and
// stops, nothing of the copy left in DATA.
TEST(Simulatore, ABaseCopyTheDiskHasNoRoomForIsToldAndLeavesNothing) {
    const QString pieno = QStringLiteral("impossibile copiare il database di base in %1: il disco è pieno");
    const auto vale = [&](const char* caso, int codice, const QString& uscita, const QString& dir, const QString& dati) {
        SCOPED_TRACE(caso);
        EXPECT_EQ(codice, 1) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(pieno.arg(dir + QStringLiteral("/DATA/BASE.vrn")))) << uscita.toStdString();
        EXPECT_EQ(dati, QString()) << uscita.toStdString();
    };
    const auto argomenti = [](const QString& dir) {
        return QStringList{QStringLiteral("--days"), QStringLiteral("0"), QStringLiteral("--folder"), dir};
    };
    const auto dati = [](const QString& dir) {
        return QDir(dir + QStringLiteral("/DATA")).entryList(QDir::Files | QDir::Hidden).join(u' ');
    };
    {
        QTemporaryDir dir;
        QString uscita;
        const int codice = simulaSuDiscoPieno(400 * 1024, argomenti(dir.path()), &uscita);
        vale("limite alla dimensione dei file", codice, uscita, dir.path(), dati(dir.path()));
    }
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("DATA")));
    const QString r = test::SuDiscoPiccolo(dir.filePath(QStringLiteral("DATA")), {}, 400 * 1024, [&] {
        return simulaDaQui(argomenti(dir.path())) + u'\n' + dati(dir.path()).remove(QStringLiteral("riempitivo")).trimmed();
    });
    if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk: tried under a file-size limit only";
    vale("disco con 400 KB liberi", r.section(u'\n', 0, 0).toInt(), r.section(u'\n', 1, -2), dir.path(), r.section(u'\n', -1));
}

// A run that fails with its log still beside the save (the season end of a
// career resumed on a disk with 1,200 KB free, where the log cannot be folded
// back into the file) keeps with --keep a whole copy of its career: one file
// that opens whole and holds what the save and its log hold. Where the copy
// finds no room either (a limit on the size of every file the run writes),
// the run says that none could be kept and leaves nothing under its name.
TEST(Simulatore, AFailedRunKeepsAWholeCopyOfItsCareerOrSaysNoneCouldBeKept) {
    QString errore;
    ASSERT_FALSE(test::StagioneGiocata(3, &errore, 0, 151).isEmpty()) << errore.toStdString();
    const auto argomenti = [](const QString& cartella) {
        return QStringList{QStringLiteral("--folder"),          cartella,
                           QStringLiteral("--resume"),          QStringLiteral("--until"),
                           QStringLiteral("season-end"),        QStringLiteral("--keep"),
                           cartella + QStringLiteral("/tenuto")};
    };
    const QStringList salvataggio{QStringLiteral("CORVANA.sav"), QStringLiteral("CORVANA.sav-wal")};
    {
        SCOPED_TRACE("1200 KB liberi");
        QTemporaryDir dir;
        ASSERT_TRUE(test::CopiaStagioneGiocata(3, dir.path(), 0, 151));
        // The save and its log as the run leaves them, carried off the small disk before it goes.
        const QString lasciato = dir.filePath(QStringLiteral("lasciato"));
        const QString r = test::SuDiscoPiccolo(dir.filePath(QStringLiteral("DATA")), fileDati(dir.path()), 1200 * 1024, [&] {
            const QString esito = simulaDaQui(argomenti(dir.path()));
            QDir().mkpath(lasciato);
            for (const QString& f : salvataggio) QFile::copy(dir.filePath(QStringLiteral("DATA/") + f), lasciato + u'/' + f);
            return esito + u'\n' + fileDati(dir.path()).keys().join(u' ');
        });
        if (r == test::kSenzaDiscoPiccolo) GTEST_SKIP() << "the system lets no test mount a small disk";
        const QString uscita = r.section(u'\n', 1, -2);
        EXPECT_EQ(r.section(u'\n', 0, 0).toInt(), 3) << uscita.toStdString();
        ASSERT_TRUE(r.section(u'\n', -1).split(u' ').contains(QStringLiteral("CORVANA.sav-wal"))) << "the run left no log beside its save\n"
                                                                                                  << uscita.toStdString();
        EXPECT_FALSE(uscita.contains(QStringLiteral("impossibile scrivere il salvataggio"))) << uscita.toStdString();
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("tenuto"))).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("CORVANA.sav")});
        std::unique_ptr<Database> tenuto;
        ASSERT_NO_THROW(tenuto = Database::apri(dir.filePath(QStringLiteral("tenuto/CORVANA.sav")), PasswordGioco()))
            << "the kept copy does not open\n"
            << uscita.toStdString();
        EXPECT_EQ(tenuto->difetti(), QString());
        auto lasciata = Database::apri(lasciato + QStringLiteral("/CORVANA.sav"), PasswordGioco());
        EXPECT_EQ(test::TabelleDiverse(test::ImpronteTabelle(*tenuto), test::ImpronteTabelle(*lasciata)), "");
    }
    {
        SCOPED_TRACE("limite di 1200 KB");
        QTemporaryDir dir;
        ASSERT_TRUE(test::CopiaStagioneGiocata(3, dir.path(), 0, 151));
        QString uscita;
        EXPECT_EQ(simulaSuDiscoPieno(1200 * 1024, argomenti(dir.path()), &uscita), 3) << uscita.toStdString();
        EXPECT_TRUE(fileDati(dir.path()).contains(QStringLiteral("CORVANA.sav-wal"))) << uscita.toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("impossibile scrivere il salvataggio in ") + dir.filePath(QStringLiteral("tenuto"))))
            << uscita.toStdString();
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("tenuto"))).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

// Its help says that a resumed run draws anew.
TEST(Simulatore, TheHelpSaysThatAResumedSeasonEndDrawsAnew) {
    QString uscita;
    EXPECT_EQ(test::Simula({QStringLiteral("--help")}, &uscita), 0) << uscita.toStdString();
    EXPECT_TRUE(uscita.simplified().contains(QStringLiteral(
        "La ripresa è un nuovo processo, che estrae da capo dal seme di --seed: una fine stagione ripresa così, come ogni giorno "
        "giocato dopo, dà una carriera valida, ma non quella che avrebbe dato una corsa sola senza interruzioni.")))
        << uscita.toStdString();
}

}  // namespace

namespace {

// What a run of the simulator says of itself, for the cases below.
struct Caso {
    const char* nome;
    std::function<QStringList(const QString& cartella)> argomenti;
};

// Runs that must end cleanly, each over the checks it used to trip: a career
// kept from its own folder; a resumed career's earlier titles (their pop-ups
// were another run's); a best-of-three round still being played when the
// run stops; a cup's final played before the run stops, Serie A's last
// round not yet, in one run or resumed in steps.
TEST(Simulatore, RunsThatEndCleanly) {
    const Caso casi[] = {
        {"kept from its own folder",
         [](const QString& d) { return QStringList{"--days", "0", "--folder", d + "/carriera", "--keep", d + "/tenuto"}; }},
        {"resumed after a season with titles",
         [](const QString& d) {
             EXPECT_TRUE(test::CopiaStagioneGiocata(7, d));
             return QStringList{"--folder", d, "--resume", "--seasons", "2"};
         }},
        {"stopped inside a round",
         [](const QString&) {
             return QStringList{"--days", "100", "--seed", "3"};
         }},
        {"stopped after a cup's final",
         [](const QString&) {
             return QStringList{"--days", "65", "--seed", "6"};
         }},
        {"resumed in steps after a cup's final",
         [](const QString& d) {
             EXPECT_EQ(test::Simula({"--seed", "5", "--days", "10", "--folder", d}), 0);
             EXPECT_EQ(test::Simula({"--folder", d, "--resume", "--days", "101"}), 0);
             return QStringList{"--folder", d, "--resume", "--days", "1"};
         }},
    };
    for (const Caso& c : casi) {
        QTemporaryDir dir;
        QString uscita;
        const int codice = test::Simula(c.argomenti(dir.path()), &uscita);
        EXPECT_EQ(codice, 0) << c.nome << "\n" << uscita.right(3000).toStdString();
        EXPECT_TRUE(uscita.contains(QStringLiteral("anomalies=0"))) << c.nome << "\n" << uscita.right(3000).toStdString();
        // A step left out on purpose (the season end of a run that stops
        // before it) is no fault of the wiring.
        EXPECT_FALSE(uscita.contains(QStringLiteral("non collegato"))) << c.nome << "\n" << uscita.right(3000).toStdString();
        if (QFile::exists(dir.filePath(QStringLiteral("tenuto/CORVANA.sav"))))
            EXPECT_EQ(Database::apri(dir.filePath(QStringLiteral("tenuto/CORVANA.sav")), PasswordGioco())
                          ->scalar(QStringLiteral("SELECT count(*) FROM UTENTI"))
                          .toInt(),
                      1);
        else EXPECT_NE(QString::fromLatin1(c.nome), QStringLiteral("kept from its own folder")) << "nothing kept";
    }
}

}  // namespace
