// corvana-sim: plays a career without windows, through the autopilot, on a
// save database of its own in a temporary folder.
#include "Coppe.h"
#include "Impronta.h"
#include "Nazionali.h"
#include "ProfiloSql.h"
#include "Rapporto.h"
#include "RoseStagione.h"
#include "Stagioni.h"

#include "career/Avvio.h"
#include "career/Carriere.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Messaggi.h"
#include "core/Porte.h"
#include "frame/Ricostruzione.h"
#include "league/Classifica.h"
#include "matchday/AgganciGiornata.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "nationals/AvvioTorneo.h"
#include "nationals/TorneoNazionale.h"
#include "platform/base/Casuale.h"
#include "platform/files/FileIntero.h"
#include "platform/files/Percorsi.h"
#include "prematch/Amichevoli.h"
#include "season/FineStagione.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

using namespace corvana;

namespace {

void scrivi(const QString& riga) {
    std::fputs(riga.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

struct Opzioni {
    quint64 seme = 1;
    int squadra = 0;
    QString modo = QStringLiteral("C");
    int giorni = -1;  // no limit
    bool fineRegolare = false;
    bool finePlayoff = false;  // until the last final
    int stagioni = 0;          // season ends to play through (0: none)
    QString cartella;          // the career's own folder (kept; empty: a temporary one)
    bool riprendi = false;     // load the career of `cartella` instead of creating one
    int uccidiAlPasso = 0;     // the process ends inside this step of the season end
    QString conserva;
    QString impronta;  // file for the dump of every table at the end
    bool profiloSql = false;
    QString torneo;         // a national tournament in the new career's first summer ("EURO", "MOND", "OLIM")
    bool durevoli = false;  // every commit synced, as the game on screen
};

// An error as the run tells it: in the game's words (a full disk as a full
// disk), the engine's own and its statement after them, on a line of their
// own, only for a database error that is no fault of the disk.
QString testoErrore(const std::exception& e) {
    const auto* db = dynamic_cast<const ErroreDb*>(&e);
    return ConDettaglioDelMotore(db ? db->perGiocatore() : QString::fromUtf8(e.what()), e, false);
}

bool stagioneRegolareFinita() {
    return DbSav()
               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND Serie IN ('%2')")
                           .arg(TabCalendario(), GironiCampionato().join(QStringLiteral("','"))))
               .toInt() == 0;
}

// The year of the latest game played: the season's, at its last final.
int annoUltimaFinale() {
    return Data::daIso(DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toString())
        .value_or(Data())
        .anno();
}

int squadraPredefinita() {
    return DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie LIKE 'C1%' ORDER BY Id LIMIT 1")).toInt();
}

// ---- the arguments

// Reads the command line into `o`: 0, or the exit status of an option it
// cannot run with, its reason on stderr. --help ends the process here.
int leggiArgomenti(const QCoreApplication& app, Opzioni& o) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Simulatore di Corvana: gioca una carriera senza finestre.\n"
        "Per andare più veloce, il simulatore porta i salvataggi sul disco solo ogni 8 MB di registro, non a ogni azione come "
        "il gioco: dopo una mancanza di corrente può perdere le ultime giornate (mai l'integrità del file). Con "
        "--durable-commits salva come il gioco."));
    parser.addHelpOption();
    const QCommandLineOption seme(QStringLiteral("seed"), QStringLiteral("Seme del generatore."), QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption squadra(
        QStringLiteral("club"), QStringLiteral("Id della squadra dell'utente (predefinita: una squadra di C1)."), QStringLiteral("ID"));
    const QCommandLineOption modo(QStringLiteral("mode"), QStringLiteral("C carriera, N scelta libera."), QStringLiteral("C|N"),
                                  QStringLiteral("C"));
    const QCommandLineOption giorni(QStringLiteral("days"), QStringLiteral("Giorni di gioco da simulare."), QStringLiteral("N"));
    const QCommandLineOption fino(QStringLiteral("until"), QStringLiteral("Fino a: regular-season-end, playoffs-end, season-end."),
                                  QStringLiteral("FASE"));
    const QCommandLineOption stagioni(QStringLiteral("seasons"), QStringLiteral("Stagioni da giocare, fine stagione compresa."),
                                      QStringLiteral("N"));
    const QCommandLineOption cartella(QStringLiteral("folder"),
                                      QStringLiteral("Gioca in questa cartella e lasciaci la carriera (con --resume la riprende)."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption riprendi(
        QStringLiteral("resume"),
        QStringLiteral("Riprende la carriera della cartella di --folder. La ripresa è un nuovo processo, che estrae da capo dal seme di "
                       "--seed: una fine stagione ripresa così, come ogni giorno giocato dopo, dà una carriera valida, ma non quella "
                       "che avrebbe dato una corsa sola senza interruzioni."));
    const QCommandLineOption uccidi(
        QStringLiteral("kill-at-step"),
        QStringLiteral("Termina il processo dentro il passo della fine stagione di numero N (il numero che la carriera ne salva, da 1), "
                       "prima del suo salvataggio."),
        QStringLiteral("N"));
    const QCommandLineOption conserva(QStringLiteral("keep"), QStringLiteral("Lascia qui il database della carriera."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption impronta(
        QStringLiteral("dump"), QStringLiteral("Scrive qui tutte le tabelle del salvataggio alla fine (per confrontare due versioni)."),
        QStringLiteral("FILE"));
    const QCommandLineOption profiloSql(QStringLiteral("sql-profile"),
                                        QStringLiteral("Conta e cronometra le istruzioni SQL della stagione (su stderr)."));
    const QCommandLineOption torneo(
        QStringLiteral("tournament"),
        QStringLiteral("Gioca il torneo nazionale indicato nell'estate della prima stagione, prima delle amichevoli."),
        QStringLiteral("EURO|MOND|OLIM"));
    const QCommandLineOption durevoli(
        QStringLiteral("durable-commits"),
        QStringLiteral("Porta sul disco ogni azione prima di proseguire, come il gioco sullo schermo (più lento)."));
    parser.addOptions(
        {seme, squadra, modo, giorni, fino, stagioni, cartella, riprendi, uccidi, conserva, impronta, profiloSql, torneo, durevoli});
    parser.process(app);

    bool ok = true;
    o.seme = parser.value(seme).toULongLong(&ok);
    if (!ok) {
        std::fputs("--seed vuole un numero intero\n", stderr);
        return 2;
    }
    if (parser.isSet(squadra)) {
        o.squadra = parser.value(squadra).toInt(&ok);
        if (!ok || o.squadra <= 0) {
            std::fputs("--club vuole l'id di una squadra\n", stderr);
            return 2;
        }
    }
    o.modo = parser.value(modo).toUpper();
    if (o.modo != QLatin1String("C") && o.modo != QLatin1String("N")) {
        std::fputs("--mode vuole C o N\n", stderr);
        return 2;
    }
    if (parser.isSet(giorni)) {
        o.giorni = parser.value(giorni).toInt(&ok);
        if (!ok || o.giorni < 0) {
            std::fputs("--days vuole un numero di giorni\n", stderr);
            return 2;
        }
    }
    if (parser.isSet(fino)) {
        const QString f = parser.value(fino);
        if (f == QLatin1String("regular-season-end")) o.fineRegolare = true;
        else if (f == QLatin1String("playoffs-end")) o.finePlayoff = true;
        else if (f == QLatin1String("season-end")) o.stagioni = 1;
        else {
            std::fputs("--until conosce: regular-season-end, playoffs-end, season-end\n", stderr);
            return 2;
        }
    }
    if (parser.isSet(stagioni)) {
        o.stagioni = parser.value(stagioni).toInt(&ok);
        if (!ok || o.stagioni <= 0) {
            std::fputs("--seasons vuole un numero di stagioni\n", stderr);
            return 2;
        }
    }
    o.cartella = parser.value(cartella);
    o.riprendi = parser.isSet(riprendi);
    if (o.riprendi && o.cartella.isEmpty()) {
        std::fputs("--resume vuole --folder\n", stderr);
        return 2;
    }
    if (parser.isSet(uccidi)) {
        o.uccidiAlPasso = parser.value(uccidi).toInt(&ok);
        const std::optional<PassoFineStagione> passo = PassoDelNumero(o.uccidiAlPasso);
        if (!ok || !passo || *passo == PassoFineStagione::Nessuno) {
            std::fputs("--kill-at-step vuole il numero di un passo della fine stagione\n", stderr);
            return 2;
        }
    }
    if (!parser.isSet(giorni) && !o.finePlayoff && o.stagioni == 0) o.fineRegolare = true;
    o.conserva = parser.value(conserva);
    o.impronta = parser.value(impronta);
    o.profiloSql = parser.isSet(profiloSql);
    o.durevoli = parser.isSet(durevoli);
    if (parser.isSet(torneo)) {
        o.torneo = parser.value(torneo).toUpper();
        if (!TorneoDaFormula(o.torneo)) {
            std::fputs("--tournament vuole EURO, MOND o OLIM\n", stderr);
            return 2;
        }
        if (o.riprendi) {
            std::fputs("--tournament vale solo per una carriera nuova\n", stderr);
            return 2;
        }
    }
    return 0;
}

// ---- the opening

// The folder the career lives in: the one of --folder, kept, or a temporary
// one, removed at the end.
struct Cartella {
    QTemporaryDir temporanea;
    QString dir;
    QString salvataggio;  // its DATA/CORVANA.sav
};

// Whether the two paths name one file, by whatever path or link: by the
// files' identity on the disk, not their names.
bool stessoFile(const QString& a, const QString& b) {
    std::error_code errore;
    return std::filesystem::equivalent(QFile::encodeName(a).toStdString(), QFile::encodeName(b).toStdString(), errore) && !errore;
}

// Whether the two files hold the same bytes (false when either cannot be read).
bool stessiByte(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly) || fa.size() != fb.size()) return false;
    while (!fa.atEnd()) {
        const QByteArray blocco = fa.read(1 << 20);
        if (blocco.isEmpty() || fb.read(blocco.size()) != blocco) return false;
    }
    return true;
}

// Makes the career's folder ready, the base database copied in from the
// installation folder (or used where it is, in the installation's own
// DATA), and makes it the game's folder: 0, or the exit status when it
// cannot, its reason on stderr. A folder it refuses is left as it was,
// nothing made in it nor removed.
int preparaCartella(const Opzioni& o, Cartella& c) {
    ImpostaCommitVeloci(!o.durevoli);
    // The installation folder gives the base database.
    const QString installazione = CartellaInstallazione(QCoreApplication::applicationDirPath());
    c.dir = o.cartella.isEmpty() ? c.temporanea.path() : QDir(o.cartella).absolutePath();
    const QString base = RisolviFile(QStringLiteral("DATA/BASE.vrn"), installazione);
    const QString baseCopia = QDir(c.dir).filePath(QStringLiteral("DATA/BASE.vrn"));
    // A career in the installation's own DATA (the installation folder by
    // any path, a folder whose DATA links to it, a base linked to it) plays
    // there as the game does, on the base where it is: the base the copy
    // would come from, which is never removed nor written.
    const bool baseDelGioco = !base.isEmpty() && stessoFile(baseCopia, base);
    // A tournament writes the career's base: only a copy the simulator makes
    // now, never a base the folder holds already (the installation's own, or
    // another installation's, even one byte for byte the same), under
    // whatever letter case the game would find it by.
    const QString basePresente = QFile::exists(baseCopia) ? baseCopia : RisolviFile(QStringLiteral("DATA/BASE.vrn"), c.dir);
    if (!o.torneo.isEmpty() && !basePresente.isEmpty()) {
        const QString quale = baseDelGioco ? QStringLiteral("è quello del gioco installato")
                                           : QStringLiteral("c'è già (%1), forse di un'altra installazione del gioco, e il "
                                                            "simulatore non lo modifica")
                                                 .arg(basePresente);
        std::fprintf(stderr,
                     "--tournament scrive nel database di base della carriera, che in %s %s: giocare il torneo in un'altra "
                     "cartella\n",
                     c.dir.toUtf8().constData(), quale.toUtf8().constData());
        return 2;
    }
    c.salvataggio = QDir(c.dir).filePath(QStringLiteral("DATA/CORVANA.sav"));
    if (o.riprendi && !QFile::exists(c.salvataggio)) {
        std::fprintf(stderr, "nessuna carriera da riprendere in %s\n", c.dir.toUtf8().constData());
        return 2;
    }
    if (!o.riprendi && QFile::exists(c.salvataggio)) {
        std::fprintf(stderr, "la cartella %s contiene già una carriera: riprendila con --resume\n", c.dir.toUtf8().constData());
        return 2;
    }
    // A new career's folder that already holds another base database (the
    // base of another installation of the game, of another version, or
    // anything else under its name) is not the simulator's to replace: one
    // that is the installation's own, byte for byte, is used as it is.
    if (!o.riprendi && !baseDelGioco && !base.isEmpty() && QFile::exists(baseCopia) && !stessiByte(baseCopia, base)) {
        std::fprintf(stderr,
                     "la cartella %s contiene già un database di base (%s) diverso da quello del gioco installato, forse di "
                     "un'altra installazione: il simulatore non lo sostituisce. Scegliere un'altra cartella con --folder, o togliere "
                     "quel file se non serve\n",
                     c.dir.toUtf8().constData(), baseCopia.toUtf8().constData());
        return 2;
    }
    const auto senzaBase = [&installazione] {
        std::fprintf(stderr, "manca il database di base in %s/DATA\n", installazione.toUtf8().constData());
        return 1;
    };
    if (base.isEmpty()) return senzaBase();
    if ((o.cartella.isEmpty() && !c.temporanea.isValid()) || !QDir(c.dir).mkpath(QStringLiteral("DATA"))) {
        std::fprintf(stderr, "impossibile creare la cartella %s\n", c.dir.toUtf8().constData());
        return 1;
    }
    if (!QFile::exists(baseCopia)) {
        QFile sorgente(base);
        if (!sorgente.open(QIODevice::ReadOnly)) return senzaBase();
        FileIntero copia(baseCopia);
        QByteArray blocco;
        while (!(blocco = sorgente.read(1 << 20)).isEmpty() && copia.scrivi(blocco)) {}
        if (sorgente.error() != QFileDevice::NoError) return senzaBase();
        if (const EsitoFile e = copia.conferma(); !e) {
            std::fprintf(stderr, "impossibile copiare il database di base in %s: %s\n", baseCopia.toUtf8().constData(),
                         e.motivo().toUtf8().constData());
            return 1;
        }
    }
    ImpostaPercorsoGioco(c.dir);
    ImpostaSeme(o.seme);
    return 0;
}

// A stop of the run that the game met and told already in its own message
// box, rather than an error that left its work: a day it would not play
// (the backup copy before the Serie A final without room on the disk, which
// the day tells and stops on; a check it failed), a season end the load
// took up and could not finish. It reaches Corsa::fallita() as every
// failure does, with the line that counts it.
class FermataDetta : public std::exception {
public:
    explicit FermataDetta(QString riga) : riga_(std::move(riga)), testo_(riga_.toUtf8()) {}
    const char* what() const noexcept override { return testo_.constData(); }
    const QString& riga() const { return riga_; }

private:
    QString riga_;
    QByteArray testo_;
};

// One run of the simulator on its folder: what it played, what it found
// wrong and how long each stage took.
class Corsa {
public:
    Corsa(Opzioni& o, const Cartella& cartella) : o_(o), cartella_(cartella) {
        totale_.start();
        fase_.start();
    }

    // The run by its kind: the game started in the folder, the career
    // resumed or created, its days played, the season's or the seasons'
    // reports, its log folded back into the file. An error that stops it
    // is one more anomaly (see fallita()), and so are a day the game would
    // not play and a season end the load took up and the run never
    // finished; a start or a career it cannot resume ends it with an exit
    // status.
    std::optional<int> gioca();
    // The run's report and the career kept where asked: the exit status (4
    // when the career or the dump asked for could not be written).
    int rapporto();

private:
    // Where the run is, for what an error that stops it means.
    enum class Tappa { Avvio, Caricamento, Gioco };

    int avvia();
    void collega();
    std::optional<int> riprendi();
    void crea();
    void giocaGiorni();
    void concludiStagioni();
    void concludiStagione();
    void scriviImpronta();
    void ripiega();
    bool conserva();
    std::optional<int> fallita(const std::exception& e);

    void rapportoStagione(bool postStagione, bool seriePlayoff, bool finita, const QString& prefisso);
    void rigaStagione(std::optional<double> secondi);
    void inizioStagione(int anno);
    void controllaNuovaStagione(int anno);
    void fineConclusa(const sim::IstantaneaStagione& prima, int annoPrima, qint64 ms);
    static int annoFatto();

    Opzioni& o_;
    const Cartella& cartella_;
    QElapsedTimer totale_, fase_;
    Tappa tappa_ = Tappa::Avvio;
    QStringList tempi_;
    // The days played and committed, and the games the save holds played.
    int giorniGiocati_ = 0;
    int partite_ = 0;
    QStringList anomalie_;
    bool improntaScritta_ = true;  // the dump asked for, if any, written whole

    sim::Cassa cassaIniziale_;
    int stagioniFinite_ = 0;
    // A summer's national tournament starts at the season end's last
    // screen: the new season is whole (every player back) only after it.
    int annoDaControllare_ = 0;
    // The new career's first season, when a tournament comes before it.
    int primaStagione_ = 0;
    QList<qint64> tempiFine_;
    // Each season's line, printed when the next one starts (or at the
    // run's end): its squads as it started and the seconds it took.
    std::optional<sim::RoseStagione> stagioneInCorso_;
    std::optional<qint64> fineInCorso_;  // the milliseconds of the season end that closed it
    QElapsedTimer orologioStagione_;
    bool regolareFinita_ = false;
    // The season end the load of a resumed career took up and could not
    // finish, as an anomaly.
    QString fineFermata_;
};

// Starts the game in the folder, and checks the new career's club: 0, or
// the exit status of a club it cannot play, its reason on stderr.
int Corsa::avvia() {
    if (const QString avviso = AvviaGioco(); !avviso.isEmpty()) std::fprintf(stderr, "%s\n", avviso.toUtf8().constData());
    if (!o_.riprendi) {
        if (o_.squadra == 0) o_.squadra = squadraPredefinita();
        if (DbSav().scalar(QStringLiteral("SELECT count(*) FROM base.SQUADRE_BASE WHERE Id = ?"), {o_.squadra}).toInt() == 0) {
            std::fprintf(stderr, "--club: nessuna squadra con id %d nel database di base\n", o_.squadra);
            return 2;
        }
    }
    return 0;
}

// ---- the run by kind

std::optional<int> Corsa::gioca() {
    // A season end the load stopped, which no day of the run finished.
    const auto fermataAlCaricamento = [this] { return !fineFermata_.isEmpty() && stagioniFinite_ == 0; };
    try {
        if (const int uscita = avvia()) return uscita;
        collega();
        if (o_.riprendi) {
            if (const std::optional<int> uscita = riprendi()) return uscita;
        } else {
            tappa_ = Tappa::Gioco;
            crea();
        }
        cassaIniziale_ = sim::LeggiCassa();
        sim::AzzeraOfferte();
        giocaGiorni();
        if (o_.stagioni > 0) concludiStagioni();
        else concludiStagione();
        scriviImpronta();
        if (anomalie_.isEmpty() && !fermataAlCaricamento()) ripiega();
    } catch (const std::exception& e) {
        if (const std::optional<int> uscita = fallita(e)) return uscita;
    }
    if (fermataAlCaricamento()) fallita(FermataDetta(fineFermata_));
    return std::nullopt;
}

// The game's logic wired as the simulator plays it, and the season end as
// the run's kind wants it.
void Corsa::collega() {
    CollegaLogicaGioco();
    ImpostaUtenteAttento();
    // A stopped season end is taken up by running the simulator again on
    // the career's folder; a temporary one goes with the run.
    porte().ripresaFineStagione =
        o_.cartella.isEmpty()
            ? QStringLiteral("Per riprenderla da dove si è fermata, bisogna giocare la carriera in una cartella propria (--folder) e "
                             "rilanciare il simulatore con --resume: questa corsa usa una cartella temporanea, cancellata alla fine.")
            : QStringLiteral(
                  "Per riprenderla da dove si è fermata, rilanciare il simulatore con --resume e la stessa cartella di --folder.");
    // Its log is its output: a fault of the disk in the game's words alone.
    porte().dettaglioDelDisco = false;
    sim::OsservaPartite();
    if (o_.uccidiAlPasso > 0)
        ImpostaGuastoFineStagione(static_cast<PassoFineStagione>(o_.uccidiAlPasso), [] {
            std::fflush(stdout);
            std::_Exit(9);
        });
    AgganciGiornata& aggancio = agganciGiornata();
    // A day counts once committed: then it is in the save, whatever stops the run after it.
    aggancio.giornataConfermata = [this, dopo = aggancio.giornataConfermata] {
        ++giorniGiocati_;
        dopo();
    };
    if (o_.stagioni == 0) {
        // The season stops at its last final: its end is left out on
        // purpose, by steps that do nothing (an unset hook is a fault of
        // the wiring, and says so).
        aggancio.fineStagione = [] {};
        aggancio.fineStagionePrimaDelGiorno = [] { return false; };
    } else {
        aggancio.fineStagione = [this, catena = aggancio.fineStagione] {
            rapportoStagione(true, true, true, QStringLiteral("stagione %1: ").arg(annoUltimaFinale()));
            const sim::IstantaneaStagione prima = sim::Istantanea();
            const int annoPrima = annoFatto();
            QElapsedTimer t;
            t.start();
            catena();
            fineConclusa(prima, annoPrima, t.elapsed());
        };
    }
}

// The career of the folder, loaded as the game loads it: nothing, or the
// exit status when there is none to load.
std::optional<int> Corsa::riprendi() {
    // A career whose creation was cut short left nothing behind.
    const Valore primo = DbSav().scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI"));
    if (primo.vuoto()) {
        std::fprintf(stderr,
                     "nessuna carriera salvata in %s (la sua creazione non si è conclusa): per cominciarne una nuova "
                     "usare un'altra cartella, o togliere %s\n",
                     cartella_.dir.toUtf8().constData(), cartella_.salvataggio.toUtf8().constData());
        return 2;
    }
    const int slot = primo.toInt();
    ctx().SlotCarriera = slot;
    tappa_ = Tappa::Caricamento;
    const sim::IstantaneaStagione prima = sim::Istantanea();
    const int annoPrima = annoFatto();
    const bool fineDaCompletare = FineStagioneDaCompletare();
    const qsizetype messaggi = autopilota().messaggi().size();
    QElapsedTimer t;
    t.start();
    // A season end under way is taken up by the load itself.
    const EsitoCaricamento esito = CaricaCarriera(slot);
    tappa_ = Tappa::Gioco;
    if (esito != EsitoCaricamento::Caricata) {
        std::fprintf(stderr, "impossibile caricare la carriera %d\n", slot);
        return 1;
    }
    fineConclusa(prima, annoPrima, t.elapsed());
    // One it could not finish (the game said why, and takes it up at the
    // next day) is a failure of the run unless a later day finishes it.
    if (fineDaCompletare && FineStagioneDaCompletare()) {
        const auto& m = autopilota().messaggi();
        fineFermata_ = QStringLiteral("fine stagione %1 fermata al caricamento: %2")
                           .arg(annoUltimaFinale())
                           .arg(m.size() > messaggi ? m.back().testo : QStringLiteral("(nessun messaggio)"));
    }
    tempi_ << QStringLiteral("caricamento %1 ms").arg(fase_.elapsed());
    // The titles of the earlier runs had their pop-ups there.
    sim::OsservaTitoli();
    return std::nullopt;
}

// A new career, with its first summer's tournament when asked.
void Corsa::crea() {
    const int slot = CreaCarriera({QStringLiteral("Simulatore"), QString::number(o_.squadra), o_.modo, false});
    ctx().SlotCarriera = slot;
    bool torneoAvviato = false;
    if (!o_.torneo.isEmpty()) {
        // The first summer gets the tournament (its year's winners of the
        // base's roll of honour make way for the one played here).
        const QString anno =
            DbSav().scalar(QStringLiteral("SELECT substr(MIN(Data), 1, 4) FROM %1 WHERE PF = 0").arg(TabCalendario())).toString();
        DbSav().exec(QStringLiteral("DELETE FROM base.Tab_Base WHERE Chiave = 'NAZIO' AND Valore = ?"), {anno});
        DbSav().exec(QStringLiteral("INSERT INTO base.Tab_Base (Chiave, Valore, Formula) VALUES ('NAZIO', ?, ?)"), {anno, o_.torneo});
        DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Serie IN ('NAEU', 'NAMO', 'NAOL') AND Anno = ?").arg(TabAlbo()), {anno});
        torneoAvviato = AvviaTorneoNazionaleDovuto();
        if (!torneoAvviato) anomalie_ << QStringLiteral("torneo nazionale %1 non avviato").arg(o_.torneo);
    }
    // The friendlies planner (after the tournament, if one is played): its default choice.
    if (!torneoAvviato) MostraAmichevoli();
    primaStagione_ = DbSav().scalar(QStringLiteral("SELECT substr(MIN(Data), 1, 4) FROM %1 WHERE PF = 0").arg(TabCalendario())).toInt();
    if (!torneoAvviato) inizioStagione(std::exchange(primaStagione_, 0));
    tempi_ << QStringLiteral("creazione %1 ms").arg(fase_.elapsed());
}

// The days, one by one, until the run's end: the days asked for, the
// seasons asked for, or the season's stop (its regular season, its last
// final); a day the game stopped ends the run as an anomaly.
void Corsa::giocaGiorni() {
    fase_.start();
    if (o_.profiloSql) sim::AvviaProfiloSql(DbSav());
    QSet<int> clubCorti;  // league clubs already found short
    for (;;) {
        if (o_.giorni >= 0 && giorniGiocati_ >= o_.giorni) break;
        // A season end's summer tournament is played out before the run stops.
        if (o_.stagioni > 0 && stagioniFinite_ >= o_.stagioni && !TorneoInCorso()) break;
        if (o_.stagioni == 0 && !regolareFinita_ && stagioneRegolareFinita()) {
            regolareFinita_ = true;
            if (o_.fineRegolare) break;
            tempi_ << QStringLiteral("stagione regolare %1 ms").arg(fase_.restart());
        }
        if (o_.stagioni == 0 && ctx().StagioneFinita) break;
        const Pannelli p = RicostruisciPannelli();
        if (!p.dataTrovata) break;
        const sim::FotoMercato mercato = sim::FotografaMercato();
        const int finitePrima = stagioniFinite_;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        const int messaggi = static_cast<int>(autopilota().messaggi().size());
        const Data oggi = ctx().DataCorrente;
        const bool torneoInCorso = TorneoInCorso();
        const EsitoProsegui e = ProseguiGiornata();
        // A day of the season (not its end, nor a summer tournament's).
        if (stagioniFinite_ == finitePrima && !torneoInCorso && !TorneoInCorso())
            anomalie_ << sim::AnomalieGiornataMercato(mercato, clubCorti);
        if (torneoInCorso && !TorneoInCorso()) {
            // The tournament's last day: its champion, and everyone home.
            scrivi(sim::RigaTorneoNazionale());
            for (const QString& a : sim::AnomalieTorneoNazionale())
                anomalie_ << QStringLiteral("torneo nazionale %1: %2").arg(AnnoTorneo()).arg(a);
            if (annoDaControllare_ != 0) controllaNuovaStagione(std::exchange(annoDaControllare_, 0));
            else if (primaStagione_ != 0) inizioStagione(std::exchange(primaStagione_, 0));
        }
        if (e != EsitoProsegui::Giocato) {
            const auto& m = autopilota().messaggi();
            fallita(FermataDetta(QStringLiteral("giornata %1 fermata: %2")
                                     .arg(oggi.testo(), m.size() > messaggi ? m.back().testo : QStringLiteral("(nessun messaggio)"))));
            break;
        }
    }
    RicostruisciPannelli();
    if (o_.profiloSql) sim::StampaProfiloSql(DbSav(), stderr, giorniGiocati_);
}

// A run of whole seasons: each had its report at its last final; the
// season ends it played and the last season's line.
void Corsa::concludiStagioni() {
    tempi_ << QStringLiteral("stagioni %1 ms").arg(fase_.elapsed());
    if (!tempiFine_.isEmpty()) {
        QList<qint64> ordinati = tempiFine_;
        std::sort(ordinati.begin(), ordinati.end());
        tempi_ << QStringLiteral("fine stagione mediana %1 ms su %2").arg(ordinati[ordinati.size() / 2]).arg(ordinati.size());
    }
    if (stagioniFinite_ < o_.stagioni && (o_.giorni < 0 || giorniGiocati_ < o_.giorni))
        anomalie_ << QStringLiteral("%1 fini stagione su %2").arg(stagioniFinite_).arg(o_.stagioni);
    rigaStagione(std::nullopt);
    scrivi(QStringLiteral("Stagioni concluse: %1").arg(stagioniFinite_));
}

// A run within one season: its report where the run stopped.
void Corsa::concludiStagione() {
    tempi_
        << (regolareFinita_ && !o_.fineRegolare ? QStringLiteral("playoff %1 ms") : QStringLiteral("stagione %1 ms")).arg(fase_.elapsed());
    if (o_.finePlayoff && !ctx().StagioneFinita && (o_.giorni < 0 || giorniGiocati_ < o_.giorni))
        anomalie_ << QStringLiteral("la stagione non è finita dopo l'ultima partita");
    fase_.start();
    rapportoStagione(regolareFinita_ && !o_.fineRegolare, regolareFinita_, ctx().StagioneFinita, QString());
    tempi_ << QStringLiteral("rapporto %1 ms").arg(fase_.elapsed());
}

// The dump asked for, whole: one that cannot be written leaves the file that
// was there as it was, and the run says so and fails.
void Corsa::scriviImpronta() {
    if (o_.impronta.isEmpty()) return;
    QString sha;
    if (const EsitoFile e = sim::ScriviImpronta(o_.impronta, sha); !e) {
        improntaScritta_ = false;
        std::fprintf(stderr, "impossibile scrivere le tabelle in %s: %s; il file che c'era prima non è stato modificato\n",
                     o_.impronta.toUtf8().constData(), e.motivo().toUtf8().constData());
    } else {
        std::fprintf(stderr, "Impronta delle tabelle: %s\n", sha.toUtf8().constData());
    }
}

// The career's log folded back into its file now, as the close would, at
// the end of a run that found nothing wrong: a run that succeeds leaves its
// career whole in its file, with no log beside it, and a disk without
// room for it fails the run here as it would fail a day. The close meets
// it in silence, and leaves the log beside the file (whole, and taken up
// by the next start), as it does after a run that has failed already.
void Corsa::ripiega() { DbSav().exec(QStringLiteral("PRAGMA main.wal_checkpoint(TRUNCATE)")); }

// Every failure of the run ends here, whatever met it (the start, the load,
// a day, a season end, the folding of the log): said in the game's words,
// as its screens say it. A start or a load that failed changed nothing (a
// load is rolled back whole) and ends the run with status 1, said as the
// load screen says it; any later failure is one more anomaly, and a season
// end it stopped is told as the game tells it, with the way to take it up.
// A stop the game met and told itself (FermataDetta) is counted by the line
// that quotes it.
std::optional<int> Corsa::fallita(const std::exception& e) {
    switch (tappa_) {
    case Tappa::Avvio:
        std::fprintf(stderr, "%s\n", testoErrore(e).toUtf8().constData());
        return 1;
    case Tappa::Caricamento:
        std::fprintf(stderr, "%s\n", TestoCaricamentoFallito().arg(testoErrore(e)).toUtf8().constData());
        return 1;
    case Tappa::Gioco:
        break;
    }
    if (const auto* detta = dynamic_cast<const FermataDetta*>(&e)) {
        anomalie_ << detta->riga();
    } else if (FineStagioneFermata()) {
        MostraFineStagioneFermata(e);
        anomalie_ << QStringLiteral("fine stagione fermata: ") + autopilota().messaggi().back().testo;
    } else {
        anomalie_ << QStringLiteral("errore: ") + testoErrore(e);
    }
    return std::nullopt;
}

// The season's own report, as its last final leaves it: the same lines
// whether the run ends there or goes on into the next season.
void Corsa::rapportoStagione(bool postStagione, bool seriePlayoff, bool finita, const QString& prefisso) {
    QStringList nuove;
    for (const QString& riga : sim::Rapporto()) scrivi(riga);
    if (postStagione)
        for (const QString& riga : sim::RapportoPlayoff()) scrivi(riga);
    for (const QString& riga : sim::RapportoCoppe()) scrivi(riga);
    nuove << sim::AnomalieCoppe(seriePlayoff);  // the regular season over: the cups too
    scrivi(QStringLiteral("Blocchi mensili: ") + statoGiornata().blocchiMensili.join(u' '));
    QStringList mesi = statoGiornata().blocchiMensili;
    mesi.removeDuplicates();
    if (mesi.size() != statoGiornata().blocchiMensili.size()) nuove << QStringLiteral("un blocco mensile è stato eseguito due volte");
    nuove << sim::Anomalie();
    scrivi(sim::RigaOfferte());
    nuove << sim::AnomalieMercato();
    if (seriePlayoff) nuove << sim::AnomaliePlayoff(finita);
    // Every money change of the season went through the ledger.
    const sim::Cassa cassaFinale = sim::LeggiCassa();
    scrivi(sim::RigaBilancio(cassaIniziale_, cassaFinale));
    if (const QString a = sim::AnomaliaBilancio(cassaIniziale_, cassaFinale); !a.isEmpty()) nuove << a;
    for (const QString& a : nuove) anomalie_ << prefisso + a;
    // The season's records are checked: the next season's start afresh.
    autopilota().svuota();
    sim::OsservaTitoli();
}

void Corsa::rigaStagione(std::optional<double> secondi) {
    if (stagioneInCorso_) scrivi(sim::RigaStagione(*stagioneInCorso_, secondi, sim::MemoriaMassimaMb(), fineInCorso_));
    stagioneInCorso_.reset();
    fineInCorso_.reset();
}

void Corsa::inizioStagione(int anno) {
    if (o_.stagioni == 0) return;
    rigaStagione(orologioStagione_.elapsed() / 1000.0);
    stagioneInCorso_ = sim::LeggiRoseStagione(anno);
    orologioStagione_.start();
}

void Corsa::controllaNuovaStagione(int anno) {
    for (const QString& a : sim::AnomalieNuovaStagione(anno)) anomalie_ << QStringLiteral("nuova stagione %1: %2").arg(anno + 1).arg(a);
    inizioStagione(anno);
}

// A season end that has just finished: what it did and the new season it left.
void Corsa::fineConclusa(const sim::IstantaneaStagione& prima, int annoPrima, qint64 ms) {
    const StatoFineStagione s = LeggiStatoFineStagione();
    if (s.inCorso() || !s.esiste || s.anno <= annoPrima) return;
    for (const QString& riga : sim::RapportoFineStagione(prima, s.anno)) scrivi(riga);
    fineInCorso_ = ms;
    if (TorneoInCorso()) annoDaControllare_ = s.anno;
    else controllaNuovaStagione(s.anno);
    tempiFine_ << ms;
    ++stagioniFinite_;
    // The next season's figures start afresh.
    sim::OsservaPartite();
    sim::AzzeraOfferte();
    statoGiornata().blocchiMensili.clear();
    cassaIniziale_ = sim::LeggiCassa();
}

int Corsa::annoFatto() {
    const StatoFineStagione s = LeggiStatoFineStagione();
    return s.esiste && !s.inCorso() ? s.anno : 0;
}

// ---- the report

// The career kept where --keep asks, before the close: a whole copy of the
// save taken through its open connection, with whatever its log still holds
// (a run that failed may leave the log beside the file, and the file alone
// is no career then), written under a temporary name that takes the old
// copy's place only when complete. Whether it was kept; when not, it says
// why, and nothing is left under either name.
bool Corsa::conserva() {
    if (o_.conserva.isEmpty()) return true;
    const QString dest = QDir(o_.conserva).filePath(QStringLiteral("CORVANA.sav"));
    const QString temporaneo = dest + QStringLiteral(".tmp");
    const auto rimuoviTemporaneo = [&temporaneo] {
        QFile::remove(temporaneo);
        for (const char* accanto : {"-journal", "-wal", "-shm"}) QFile::remove(temporaneo + QLatin1String(accanto));
    };
    rimuoviTemporaneo();
    QString perche;
    if (!QDir().mkpath(o_.conserva)) {
        perche = QStringLiteral("la cartella non si può creare");
    } else {
        try {
            DbSav().copia(temporaneo, ctx().PasswordDb);
            std::error_code errore;
            std::filesystem::rename(QFile::encodeName(temporaneo).toStdString(), QFile::encodeName(dest).toStdString(), errore);
            if (errore) perche = QStringLiteral("la copia non può prendere il posto di %1").arg(dest);
        } catch (const std::exception& e) {
            perche = testoErrore(e);
        }
    }
    if (perche.isEmpty()) return true;
    rimuoviTemporaneo();
    std::fprintf(stderr, "impossibile scrivere il salvataggio in %s: %s\n", o_.conserva.toUtf8().constData(), perche.toUtf8().constData());
    return false;
}

int Corsa::rapporto() {
    // What the save holds, however the run ended.
    try {
        if (ctx().SlotCarriera > 0) partite_ = sim::PartiteGiocate();
    } catch (const std::exception& e) {
        fallita(e);
    }
    scrivi(QStringLiteral("Anomalie: %1").arg(anomalie_.size()));
    for (const QString& riga : sim::RigheAnomalie(anomalie_)) scrivi(riga);
    scrivi(QStringLiteral("Tempi: ") + tempi_.join(QStringLiteral(", ")));
    const bool conservato = conserva();
    ChiudiDatabase();
    scrivi(QStringLiteral("SIM seed=%1 days=%2 games=%3 anomalies=%4 seconds=%5")
               .arg(o_.seme)
               .arg(giorniGiocati_)
               .arg(partite_)
               .arg(anomalie_.size())
               .arg(totale_.elapsed() / 1000.0, 0, 'f', 2));
    if (!anomalie_.isEmpty()) return 3;
    return conservato && improntaScritta_ ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvana-sim"));
    Opzioni o;
    if (const int uscita = leggiArgomenti(app, o)) return uscita;
    Cartella cartella;
    if (const int uscita = preparaCartella(o, cartella)) return uscita;
    Corsa corsa(o, cartella);
    if (const std::optional<int> uscita = corsa.gioca()) return *uscita;
    return corsa.rapporto();
}
