// The backup copy taken before game 1 of the Serie A final, on a disk without
// room for it, as the player meets it: by clicks alone, the autopilot off and
// the game's own message box. A Serie A career is loaded from the menu; the
// disk is full when the day of game 1 of the final begins. The player reads
// why the day did not go on, in the game's words, and once; the desk comes
// back whole on the eve of the final, nothing of that day played, the old
// copy as it was and nothing of the new one left. He frees the room and
// clicks the same day's button again: the copy is taken and the day is
// played, and the career ends the road as it does without the full disk,
// row for row.
//
// The roads: on the finalist's match day, the advance (the only day's button
// there); on the eve of a club out of the play-offs, continue-until (to the
// season's end) or the advance (one day); and continue-until clicked days
// before, the disk filling as the eve's last screen is answered, so that the
// copy stops the run.
//
// The full disk is a limit on the size of the files the process writes (the
// system refuses a write past it, as a disk with no room left refuses it), of
// no byte. No limit refuses the copy and leaves room for the day's writes:
// those go to the end of the save's log, which the load's compaction made
// longer than the copy.
#include "app/screens/SemeDellaStagione.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "frame/screens/MDIMain.h"
#include "frame/screens/MsgBoxxo.h"
#include "frame/screens/Pannelli.h"
#include "platform/db/Database.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/DiscoPieno.h"
#include "support/Giocatore.h"
#include "support/SchermataGioco.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace corvana;

namespace copiaprimadellafinale {
namespace {

using schermi::kSeme;
// The days of that seed's season before game 1 of its Serie A final, with
// either club of the eve's cases managing it.
constexpr int kVigilia = 145;
// Far more of the player's actions than any road here takes.
constexpr int kAzioni = 400;

const QString kCopiaSenzaSpazio = QStringLiteral(
    "Copia di sicurezza: Impossibile creare la copia di sicurezza: Il disco è pieno. Non si è perso nulla di quanto già salvato: "
    "liberare spazio sul disco e proseguire.");

struct Caso {
    const char* nome;
    int squadra;        // the user's Serie A club
    int giorni;         // the days of the season played when the career is loaded
    bool unGiorno;      // the advance clicked, not continue-until
    bool copiaVecchia;  // a copy an earlier final left is in DATA
    // Where the road ends: the desk of the day after (empty), or this screen.
    const char* meta;
    // The disk fills as the eve's last screen is answered, in a run of
    // continue-until, not before the click on the eve's desk.
    bool inCorsa = false;
};

const Caso kCasi[] = {
    {"finalista", 20, kVigilia, true, true, ""},
    {"eliminata_continua_fino", 5, kVigilia, false, false, "Riepilogo"},
    {"eliminata_avanza", 5, kVigilia, true, true, ""},
    // out in the quarter-finals; continue-until clicked days before the final
    {"continua_fino_in_corsa", 5, 141, false, true, "Riepilogo", true},
};

// The day of game 1 of the Serie A final, once it is drawn.
std::optional<Data> GaraUnoDellaFinale() {
    return Data::daIso(
        DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE Serie = 'FP' AND Gio = 1").arg(TabCalendario())).toString());
}

// The next day of games: its first game not played.
std::optional<Data> ProssimoGiorno() {
    return Data::daIso(DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF < 1").arg(TabCalendario())).toString());
}

int giocateIl(const Data& giorno) {
    return DbSav()
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF <> 0 AND Data = ?").arg(TabCalendario()), {giorno.iso()})
        .toInt();
}

QByteArray leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The copies in a DATA folder, whole or not.
QStringList copie(const QString& dati) {
    return QDir(dati).entryList({QStringLiteral("corvana.bak*")}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System);
}

// What the desk shows: each bar on show, and whether it takes clicks; on it,
// every part on show: its text (whole, from its tooltip when cut) or its
// picture, and whether it takes clicks.
QString Scrivania(MDIMain* f) {
    QStringList r;
    for (QWidget* barra : {static_cast<QWidget*>(f->alto()), static_cast<QWidget*>(f->lato()), static_cast<QWidget*>(f->bottom()),
                           static_cast<QWidget*>(f->classLato())}) {
        if (!barra || !barra->isVisible()) continue;
        r << barra->objectName() + (barra->isEnabled() ? QString() : QStringLiteral(" (spenta)"));
        for (const QLabel* l : barra->findChildren<QLabel*>()) {
            if (!l->isVisible()) continue;
            QString parte = QStringLiteral("  ") + l->objectName() + QStringLiteral(": ");
            if (const auto* i = qobject_cast<const Immagine*>(l)) parte += i->immagine();
            else parte += l->toolTip().isEmpty() ? l->text() : l->toolTip();
            if (!l->isEnabled()) parte += QStringLiteral(" (spento)");
            r << parte;
        }
    }
    return r.join(u'\n');
}

struct Esito {
    QString errore;
    Data finale;                // the day of game 1 of the final
    QString prima;              // the desk the player clicked, the disk full
    QStringList conDiscoPieno;  // the message boxes shown while the disk was full, "Title: text"
    // After them, the disk still full:
    QString dopo;                 // the desk
    QString partita;              // its match: series and game
    bool barre = false;           // its side and bottom bars and its standings on show and taking clicks
    bool pulsanteAttivo = false;  // the day's button the player clicked, on show and taking clicks
    Data data;                    // the game's present
    int giocateAllaFinale = -1;   // the games of the final's day played
    QStringList copieDopo;        // in DATA
    bool vecchiaIntatta = false;  // the old copy (or its absence) as it was
    // At the road's end, the same button clicked with room:
    QStringList copieAllaFine;
    QString copiaNuova;  // what is wrong with the copy in DATA, if anything
    int giocateAllaFinaleInFine = -1;
    QStringList letti;  // the messages read on the way, "Title: text"
    QString meta;       // the screen in front, or the game's date
    QMap<QString, QByteArray> impronta;
};

// The career of `c` loaded from the menu, the match made ready when it is
// the user's; the day's button clicked (continue-until or the advance), on to
// the road's end. With `pieno`, the disk is full when the day of game 1 of
// the final begins; the player frees the room once the desk is back, and
// clicks the same button again.
Esito Percorri(const Caso& c, bool pieno) {
    Esito e;
    test::Giocatore g(kSeme);
    if (!test::CopiaStagioneGiocata(kSeme, g.cartella().percorso(), c.squadra, c.giorni)) {
        e.errore = QStringLiteral("la stagione giocata non si copia");
        return e;
    }
    const QString dati = g.cartella().file(QStringLiteral("DATA"));
    const QString copia = g.cartella().file(QStringLiteral("DATA/corvana.bak"));
    if (c.copiaVecchia) {
        // an earlier final's copy, marked to be told from a new one
        if (!QFile::copy(g.cartella().file(QStringLiteral("DATA/CORVANA.sav")), copia)) {
            e.errore = QStringLiteral("nessuna copia vecchia");
            return e;
        }
        Database::apri(copia, PasswordGioco())->exec(QStringLiteral("CREATE TABLE CopiaVecchia (x)"));
    }
    const QByteArray vecchia = leggi(copia);
    g.frame()->resize(1280, 1024);
    // seconds pass between the player's clicks: each desk rebuilt writes the save stamp
    g.orologioDelGiocatore(QDateTime(QDate(2008, 6, 1), QTime(21, 0)));
    g.caricaLaPrimaCarriera();
    test::DiscoPieno disco;
    // The pictures taken while the disk is full, saved once it has room.
    QMap<QString, QPixmap> foto;
    const auto fotografa = [&](const char* cosa) {
        if (test::SchermateRichieste())
            foto.insert(QStringLiteral("copia_%1_%2.png").arg(QLatin1String(c.nome), QLatin1String(cosa)),
                        test::FinestraDiGioco(g.frame()));
    };
    g.osservaModali([&](QWidget* m) {
        if (!disco.pieno()) return false;
        const auto* b = qobject_cast<MsgBoxxo*>(m);
        e.conDiscoPieno << (b ? b->Titolo->text() + QStringLiteral(": ") + b->msg->text()
                              : QString::fromLatin1(m->metaObject()->className()));
        if (e.conDiscoPieno.size() == 1) fotografa("messaggio");
        return false;
    });
    // In a run, the disk fills as the standings of the final's eve are left.
    g.osservaSchermi([&](QWidget* s) {
        if (pieno && c.inCorsa && !disco.pieno() && s->objectName() == QLatin1String("TabPlayoff") && GaraUnoDellaFinale() &&
            ProssimoGiorno() == GaraUnoDellaFinale())
            disco.riempi();
    });

    // The desk, the career loaded.
    g.avvia();
    g.gioca([] { return true; }, 50);
    if (statoFrame().partita.giocaOggi) g.preparaPartita();
    if (!g.errore().isEmpty()) {
        e.errore = g.errore();
        return e;
    }
    MDIMain* f = g.frame();
    if (pieno) {
        if (!c.inCorsa) {
            e.prima = Scrivania(f);
            disco.riempi();
        }
        g.scrivania(c.unGiorno);
        if (c.inCorsa) g.gioca([&disco] { return disco.pieno(); }, kAzioni);
        e.finale = GaraUnoDellaFinale().value_or(Data());
        e.dopo = Scrivania(f);
        e.partita = QStringLiteral("%1 %2").arg(statoFrame().partita.serie).arg(statoFrame().partita.giornata);
        e.barre = f->lato() && f->lato()->isVisible() && f->lato()->isEnabled() && f->bottom() && f->bottom()->isVisible() &&
                  f->bottom()->isEnabled() && f->classLato() && f->classLato()->isVisible();
        if (f->bottom()) {
            const QWidget* tasto = c.unGiorno ? f->bottom()->Image3 : f->bottom()->Image1;
            e.pulsanteAttivo = tasto->isVisible() && tasto->isEnabled();
        }
        e.data = ctx().DataCorrente;
        e.giocateAllaFinale = giocateIl(e.finale);
        e.copieDopo = copie(dati);
        e.vecchiaIntatta = leggi(copia) == vecchia;
        fotografa("scrivania");
        disco.libera();  // the player frees the room
        for (auto i = foto.cbegin(); i != foto.cend(); ++i) test::SalvaQuadro(i.value(), i.key());
    }
    // The day's button (again), and on to the road's end.
    const Data oggi = ctx().DataCorrente;
    const qsizetype letti = g.messaggi().size();
    g.scrivania(c.unGiorno);
    if (*c.meta) g.giocaFinoA(QLatin1String(c.meta), kAzioni);
    else g.gioca([oggi] { return ctx().DataCorrente > oggi; }, kAzioni);
    e.errore = g.errore();
    if (!e.errore.isEmpty()) return e;
    e.meta = *c.meta ? (g.schermo(QLatin1String(c.meta)) ? QLatin1String(c.meta) : QStringLiteral("nessuno schermo"))
                     : ctx().DataCorrente.testo();
    e.letti = g.messaggi().mid(letti);
    e.giocateAllaFinaleInFine = giocateIl(GaraUnoDellaFinale().value_or(Data()));
    e.copieAllaFine = copie(dati);
    {
        auto nuova = Database::apri(copia, PasswordGioco());
        e.copiaNuova = nuova->difetti();
        if (nuova->esisteTabella(QStringLiteral("CopiaVecchia"))) e.copiaNuova += QStringLiteral("la copia vecchia");
    }
    e.impronta = test::ImpronteTabelle(DbSav(), test::Righe::InOrdine);
    return e;
}

// The road of case `c` with the disk full at the copy, and without.
void Confronta(const Caso& c) {
    const Esito senza = Percorri(c, false);
    ASSERT_TRUE(senza.errore.isEmpty()) << senza.errore.toStdString();
    const Esito con = Percorri(c, true);
    ASSERT_TRUE(con.errore.isEmpty()) << con.errore.toStdString();

    // The first message the player reads is the copy's, once, in the game's words.
    EXPECT_EQ(con.conDiscoPieno, QStringList{kCopiaSenzaSpazio});
    for (const QString& m : con.conDiscoPieno)
        for (const char* motore : {"database", "SQL", "codice", "errore interno", "sqlcipher", "disk"})
            EXPECT_FALSE(m.contains(QLatin1String(motore), Qt::CaseInsensitive)) << motore;
    // The desk after it, whole, on the eve of game 1 of the final
    // (the one the player clicked, when he clicked on the eve), its
    // day's button usable; nothing of that day played.
    EXPECT_EQ(con.partita, QStringLiteral("FP 1"));
    if (!c.inCorsa) {
        EXPECT_EQ(con.dopo, con.prima);
    }
    EXPECT_TRUE(con.barre) << con.dopo.toStdString();
    EXPECT_TRUE(con.pulsanteAttivo) << con.dopo.toStdString();
    EXPECT_EQ(con.data.testo(), con.finale.testo());
    EXPECT_EQ(con.giocateAllaFinale, 0);
    // The old copy as it was (or still none), nothing of the new one.
    EXPECT_EQ(con.copieDopo, c.copiaVecchia ? QStringList{QStringLiteral("corvana.bak")} : QStringList());
    EXPECT_TRUE(con.vecchiaIntatta);

    // With room, the same click: the copy taken, the day played, and
    // the road's end as without the full disk.
    EXPECT_EQ(con.copieAllaFine, QStringList{QStringLiteral("corvana.bak")});
    EXPECT_EQ(con.copiaNuova, QString());
    EXPECT_GT(con.giocateAllaFinaleInFine, 0);
    EXPECT_EQ(con.letti, senza.letti);
    EXPECT_EQ(con.meta, senza.meta);
    EXPECT_EQ(test::TabelleDiverse(con.impronta, senza.impronta), "");
}

TEST(CopiaPrimaDellaFinale, ADiskWithoutRoomForTheCopyStopsTheDayInTheGamesWordsOnAWholeDeskAndWithRoomTheDayEndsAsWithout) {
    if (!QFileInfo::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn")))
        GTEST_SKIP() << "the base database is not built";
    test::Applicazione();
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        QString errore;
        ASSERT_FALSE(test::StagioneGiocata(kSeme, &errore, c.squadra, c.giorni).isEmpty()) << errore.toStdString();
        Confronta(c);
    }
}

}  // namespace

}  // namespace copiaprimadellafinale
