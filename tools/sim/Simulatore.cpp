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
#include "frame/Ricostruzione.h"
#include "league/Classifica.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "nationals/AvvioTorneo.h"
#include "nationals/TorneoNazionale.h"
#include "platform/base/Casuale.h"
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
    QString torneo;  // a national tournament in the new career's first summer ("EURO", "MOND", "OLIM")
};

bool stagioneRegolareFinita() {
    return DbSav()
               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PF = 0 AND Serie IN ('%2')")
                           .arg(Tab(QStringLiteral("Calendario_")), GironiCampionato().join(QStringLiteral("','"))))
               .toInt() == 0;
}

// The year of the latest game played: the season's, at its last final.
int annoUltimaFinale() {
    return Data::daIso(
               DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(Tab(QStringLiteral("Calendario_")))).toString())
        .value_or(Data())
        .anno();
}

int squadraPredefinita() {
    return DbSav().scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie LIKE 'C1%' ORDER BY Id LIMIT 1")).toInt();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvana-sim"));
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
    const QCommandLineOption riprendi(QStringLiteral("resume"), QStringLiteral("Riprende la carriera della cartella di --folder."));
    const QCommandLineOption uccidi(
        QStringLiteral("kill-at-step"),
        QStringLiteral("Termina il processo dentro il passo N (1-21) della fine stagione, prima del suo salvataggio."),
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

    Opzioni o;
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
        if (!ok || o.uccidiAlPasso < 1 || o.uccidiAlPasso > static_cast<int>(PassoFineStagione::Premi)) {
            std::fputs("--kill-at-step vuole un passo da 1 a 21\n", stderr);
            return 2;
        }
    }
    if (!parser.isSet(giorni) && !o.finePlayoff && o.stagioni == 0) o.fineRegolare = true;
    o.conserva = parser.value(conserva);
    o.impronta = parser.value(impronta);
    o.profiloSql = parser.isSet(profiloSql);
    ImpostaCommitVeloci(!parser.isSet(durevoli));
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

    // The installation folder gives the base database; the career lives apart.
    const QString installazione = CartellaInstallazione(QCoreApplication::applicationDirPath());
    QTemporaryDir temp;
    const QString dir = o.cartella.isEmpty() ? temp.path() : QDir(o.cartella).absolutePath();
    if ((o.cartella.isEmpty() && !temp.isValid()) || !QDir(dir).mkpath(QStringLiteral("DATA"))) {
        std::fprintf(stderr, "impossibile creare la cartella %s\n", dir.toUtf8().constData());
        return 1;
    }
    const QString salvataggio = QDir(dir).filePath(QStringLiteral("DATA/CORVANA.sav"));
    if (o.riprendi && !QFile::exists(salvataggio)) {
        std::fprintf(stderr, "nessuna carriera da riprendere in %s\n", dir.toUtf8().constData());
        return 2;
    }
    if (!o.riprendi && QFile::exists(salvataggio)) {
        std::fprintf(stderr, "la cartella %s contiene già una carriera: riprendila con --resume\n", dir.toUtf8().constData());
        return 2;
    }
    ImpostaPercorsoGioco(installazione);
    const QString base = RisolviFile(QStringLiteral("DATA/BASE.vrn"));
    const QString baseCopia = QDir(dir).filePath(QStringLiteral("DATA/BASE.vrn"));
    if (!o.riprendi) QFile::remove(baseCopia);
    if (base.isEmpty() || (!QFile::exists(baseCopia) && !QFile::copy(base, baseCopia))) {
        std::fprintf(stderr, "manca il database di base in %s/DATA\n", installazione.toUtf8().constData());
        return 1;
    }
    ImpostaPercorsoGioco(dir);
    ImpostaSeme(o.seme);

    QElapsedTimer totale, fase;
    totale.start();
    QStringList tempi;
    int giorniGiocati = 0;
    int partite = 0;
    QStringList anomalie;
    fase.start();
    try {
        if (const QString avviso = AvviaGioco(); !avviso.isEmpty()) std::fprintf(stderr, "%s\n", avviso.toUtf8().constData());
        if (!o.riprendi) {
            if (o.squadra == 0) o.squadra = squadraPredefinita();
            if (DbSav().scalar(QStringLiteral("SELECT count(*) FROM base.SQUADRE_BASE WHERE Id = ?"), {o.squadra}).toInt() == 0) {
                std::fprintf(stderr, "--club: nessuna squadra con id %d nel database di base\n", o.squadra);
                return 2;
            }
        }
    } catch (const ErroreDb& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    try {
        CollegaLogicaGioco();
        ImpostaUtenteAttento();
        sim::OsservaPartite();
        if (o.uccidiAlPasso > 0)
            ImpostaGuastoFineStagione(static_cast<PassoFineStagione>(o.uccidiAlPasso), [] {
                std::fflush(stdout);
                std::_Exit(9);
            });
        sim::Cassa cassaIniziale;
        int stagioniFinite = 0;
        // A summer's national tournament starts at the season end's last
        // screen: the new season is whole (every player back) only after it.
        int annoDaControllare = 0;
        // The new career's first season, when a tournament comes before it.
        int primaStagione = 0;
        QList<qint64> tempiFine;
        // The season's own report, as its last final leaves it: the same
        // lines whether the run ends there or goes on into the next season.
        const auto rapportoStagione = [&](bool postStagione, bool seriePlayoff, bool finita, const QString& prefisso) {
            QStringList nuove;
            for (const QString& riga : sim::Rapporto()) scrivi(riga);
            if (postStagione)
                for (const QString& riga : sim::RapportoPlayoff()) scrivi(riga);
            for (const QString& riga : sim::RapportoCoppe()) scrivi(riga);
            nuove << sim::AnomalieCoppe(seriePlayoff);  // the regular season over: the cups too
            scrivi(QStringLiteral("Blocchi mensili: ") + statoGiornata().blocchiMensili.join(u' '));
            QStringList mesi = statoGiornata().blocchiMensili;
            mesi.removeDuplicates();
            if (mesi.size() != statoGiornata().blocchiMensili.size())
                nuove << QStringLiteral("un blocco mensile è stato eseguito due volte");
            nuove << sim::Anomalie();
            scrivi(sim::RigaOfferte());
            nuove << sim::AnomalieMercato();
            if (seriePlayoff) nuove << sim::AnomaliePlayoff(finita);
            // Every money change of the season went through the ledger.
            const sim::Cassa cassaFinale = sim::LeggiCassa();
            scrivi(sim::RigaBilancio(cassaIniziale, cassaFinale));
            if (const QString a = sim::AnomaliaBilancio(cassaIniziale, cassaFinale); !a.isEmpty()) nuove << a;
            for (const QString& a : nuove) anomalie << prefisso + a;
            // The season's records are checked: the next season's start afresh.
            autopilota().svuota();
            sim::OsservaTitoli();
        };
        // Each season's line, printed when the next one starts (or at the
        // run's end): its squads as it started and the seconds it took.
        std::optional<sim::RoseStagione> stagioneInCorso;
        std::optional<qint64> fineInCorso;  // the milliseconds of the season end that closed it
        QElapsedTimer orologioStagione;
        const auto rigaStagione = [&](std::optional<double> secondi) {
            if (stagioneInCorso) scrivi(sim::RigaStagione(*stagioneInCorso, secondi, sim::MemoriaMassimaMb(), fineInCorso));
            stagioneInCorso.reset();
            fineInCorso.reset();
        };
        const auto inizioStagione = [&](int anno) {
            if (o.stagioni == 0) return;
            rigaStagione(orologioStagione.elapsed() / 1000.0);
            stagioneInCorso = sim::LeggiRoseStagione(anno);
            orologioStagione.start();
        };
        const auto controllaNuovaStagione = [&](int anno) {
            for (const QString& a : sim::AnomalieNuovaStagione(anno))
                anomalie << QStringLiteral("nuova stagione %1: %2").arg(anno + 1).arg(a);
            inizioStagione(anno);
        };
        // A season end that has just finished: what it did and the new season it left.
        const auto fineConclusa = [&](const sim::IstantaneaStagione& prima, int annoPrima, qint64 ms) {
            const StatoFineStagione s = LeggiStatoFineStagione();
            if (s.inCorso() || !s.esiste || s.anno <= annoPrima) return;
            for (const QString& riga : sim::RapportoFineStagione(prima, s.anno)) scrivi(riga);
            fineInCorso = ms;
            if (TorneoInCorso()) annoDaControllare = s.anno;
            else controllaNuovaStagione(s.anno);
            tempiFine << ms;
            ++stagioniFinite;
            // The next season's figures start afresh.
            sim::OsservaPartite();
            sim::AzzeraOfferte();
            statoGiornata().blocchiMensili.clear();
            cassaIniziale = sim::LeggiCassa();
        };
        const auto annoFatto = [] {
            const StatoFineStagione s = LeggiStatoFineStagione();
            return s.esiste && !s.inCorso() ? s.anno : 0;
        };
        AgganciGiornata& aggancio = agganciGiornata();
        if (o.stagioni == 0) {
            // The season stops at its last final: its end is left out on
            // purpose, by steps that do nothing (an unset hook is a fault of
            // the wiring, and says so).
            aggancio.fineStagione = [] {};
            aggancio.riprendiFineStagione = [] { return false; };
        } else {
            aggancio.fineStagione = [&, catena = aggancio.fineStagione] {
                rapportoStagione(true, true, true, QStringLiteral("stagione %1: ").arg(annoUltimaFinale()));
                const sim::IstantaneaStagione prima = sim::Istantanea();
                const int annoPrima = annoFatto();
                QElapsedTimer t;
                t.start();
                catena();
                fineConclusa(prima, annoPrima, t.elapsed());
            };
        }
        if (o.riprendi) {
            // A career whose creation was cut short left nothing behind.
            const Valore primo = DbSav().scalar(QStringLiteral("SELECT MIN(ID) FROM UTENTI"));
            if (primo.vuoto()) {
                std::fprintf(stderr,
                             "nessuna carriera salvata in %s (la sua creazione non si è conclusa): per cominciarne una nuova "
                             "usare un'altra cartella, o togliere %s\n",
                             dir.toUtf8().constData(), salvataggio.toUtf8().constData());
                return 2;
            }
            const int slot = primo.toInt();
            ctx().SlotCarriera = slot;
            const sim::IstantaneaStagione prima = sim::Istantanea();
            const int annoPrima = annoFatto();
            QElapsedTimer t;
            t.start();
            // A season end under way is taken up by the load itself.
            if (CaricaCarriera(slot) != EsitoCaricamento::Caricata) {
                std::fprintf(stderr, "impossibile caricare la carriera %d\n", slot);
                return 1;
            }
            fineConclusa(prima, annoPrima, t.elapsed());
            tempi << QStringLiteral("caricamento %1 ms").arg(fase.elapsed());
            // The titles of the earlier runs had their pop-ups there.
            sim::OsservaTitoli();
        } else {
            const int slot = CreaCarriera({QStringLiteral("Simulatore"), QString::number(o.squadra), o.modo, false});
            ctx().SlotCarriera = slot;
            bool torneoAvviato = false;
            if (!o.torneo.isEmpty()) {
                // The first summer gets the tournament (its year's winners of the
                // base's roll of honour make way for the one played here).
                const QString anno =
                    DbSav()
                        .scalar(
                            QStringLiteral("SELECT substr(MIN(Data), 1, 4) FROM %1 WHERE PF = 0").arg(Tab(QStringLiteral("Calendario_"))))
                        .toString();
                DbSav().exec(QStringLiteral("DELETE FROM base.Tab_Base WHERE Chiave = 'NAZIO' AND Valore = ?"), {anno});
                DbSav().exec(QStringLiteral("INSERT INTO base.Tab_Base (Chiave, Valore, Formula) VALUES ('NAZIO', ?, ?)"),
                             {anno, o.torneo});
                DbSav().exec(
                    QStringLiteral("DELETE FROM %1 WHERE Serie IN ('NAEU', 'NAMO', 'NAOL') AND Anno = ?").arg(Tab(QStringLiteral("Albo_"))),
                    {anno});
                torneoAvviato = AvviaTorneoNazionaleDovuto();
                if (!torneoAvviato) anomalie << QStringLiteral("torneo nazionale %1 non avviato").arg(o.torneo);
            }
            // The friendlies planner (after the tournament, if one is played): its default choice.
            if (!torneoAvviato) MostraAmichevoli();
            primaStagione =
                DbSav()
                    .scalar(QStringLiteral("SELECT substr(MIN(Data), 1, 4) FROM %1 WHERE PF = 0").arg(Tab(QStringLiteral("Calendario_"))))
                    .toInt();
            if (!torneoAvviato) inizioStagione(std::exchange(primaStagione, 0));
            tempi << QStringLiteral("creazione %1 ms").arg(fase.elapsed());
        }
        cassaIniziale = sim::LeggiCassa();
        sim::AzzeraOfferte();

        fase.start();
        if (o.profiloSql) sim::AvviaProfiloSql(DbSav());
        bool regolareFinita = false;
        QSet<int> clubCorti;  // league clubs already found short
        for (;;) {
            if (o.giorni >= 0 && giorniGiocati >= o.giorni) break;
            // A season end's summer tournament is played out before the run stops.
            if (o.stagioni > 0 && stagioniFinite >= o.stagioni && !TorneoInCorso()) break;
            if (o.stagioni == 0 && !regolareFinita && stagioneRegolareFinita()) {
                regolareFinita = true;
                if (o.fineRegolare) break;
                tempi << QStringLiteral("stagione regolare %1 ms").arg(fase.restart());
            }
            if (o.stagioni == 0 && ctx().StagioneFinita) break;
            const Pannelli p = RicostruisciPannelli();
            if (!p.dataTrovata) break;
            const sim::FotoMercato mercato = sim::FotografaMercato();
            const int finitePrima = stagioniFinite;
            if (p.partita.giocaOggi) PreparaPartitaUtente();
            const int messaggi = static_cast<int>(autopilota().messaggi().size());
            const Data oggi = ctx().DataCorrente;
            const bool torneoInCorso = TorneoInCorso();
            const EsitoProsegui e = ProseguiGiornata();
            // A day of the season (not its end, nor a summer tournament's).
            if (stagioniFinite == finitePrima && !torneoInCorso && !TorneoInCorso())
                anomalie << sim::AnomalieGiornataMercato(mercato, clubCorti);
            if (torneoInCorso && !TorneoInCorso()) {
                // The tournament's last day: its champion, and everyone home.
                scrivi(sim::RigaTorneoNazionale());
                for (const QString& a : sim::AnomalieTorneoNazionale())
                    anomalie << QStringLiteral("torneo nazionale %1: %2").arg(AnnoTorneo()).arg(a);
                if (annoDaControllare != 0) controllaNuovaStagione(std::exchange(annoDaControllare, 0));
                else if (primaStagione != 0) inizioStagione(std::exchange(primaStagione, 0));
            }
            if (e != EsitoProsegui::Giocato) {
                const auto& m = autopilota().messaggi();
                anomalie << QStringLiteral("giornata %1 fermata: %2")
                                .arg(oggi.testo(), m.size() > messaggi ? m.back().testo : QStringLiteral("(nessun messaggio)"));
                break;
            }
            ++giorniGiocati;
        }
        RicostruisciPannelli();
        if (o.profiloSql) sim::StampaProfiloSql(DbSav(), stderr, giorniGiocati);
        if (o.stagioni > 0) {
            tempi << QStringLiteral("stagioni %1 ms").arg(fase.elapsed());
            if (!tempiFine.isEmpty()) {
                QList<qint64> ordinati = tempiFine;
                std::sort(ordinati.begin(), ordinati.end());
                tempi << QStringLiteral("fine stagione mediana %1 ms su %2").arg(ordinati[ordinati.size() / 2]).arg(ordinati.size());
            }
            if (stagioniFinite < o.stagioni && (o.giorni < 0 || giorniGiocati < o.giorni))
                anomalie << QStringLiteral("%1 fini stagione su %2").arg(stagioniFinite).arg(o.stagioni);
            rigaStagione(std::nullopt);
            scrivi(QStringLiteral("Stagioni concluse: %1").arg(stagioniFinite));
        } else {
            tempi << (regolareFinita && !o.fineRegolare ? QStringLiteral("playoff %1 ms") : QStringLiteral("stagione %1 ms"))
                         .arg(fase.elapsed());
            if (o.finePlayoff && !ctx().StagioneFinita && (o.giorni < 0 || giorniGiocati < o.giorni))
                anomalie << QStringLiteral("la stagione non è finita dopo l'ultima partita");
            fase.start();
            rapportoStagione(regolareFinita && !o.fineRegolare, regolareFinita, ctx().StagioneFinita, QString());
            tempi << QStringLiteral("rapporto %1 ms").arg(fase.elapsed());
        }
        partite = sim::PartiteGiocate();
        if (!o.impronta.isEmpty()) {
            const QString sha = sim::ScriviImpronta(o.impronta);
            if (sha.isEmpty()) std::fprintf(stderr, "impossibile scrivere %s\n", o.impronta.toUtf8().constData());
            else std::fprintf(stderr, "Impronta delle tabelle: %s\n", sha.toUtf8().constData());
        }
    } catch (const std::exception& e) {
        anomalie << QStringLiteral("errore: ") + QString::fromUtf8(e.what());
    }

    scrivi(QStringLiteral("Anomalie: %1").arg(anomalie.size()));
    for (const QString& a : anomalie) scrivi(QStringLiteral("  ") + a);
    scrivi(QStringLiteral("Tempi: ") + tempi.join(QStringLiteral(", ")));
    ChiudiDatabase();
    bool conservato = true;
    if (!o.conserva.isEmpty()) {
        // A copy under a temporary name takes the old one's place only when complete.
        const QString dest = QDir(o.conserva).filePath(QStringLiteral("CORVANA.sav"));
        const QString temporaneo = dest + QStringLiteral(".tmp");
        QFile::remove(temporaneo);
        std::error_code errore;
        conservato = QDir().mkpath(o.conserva) && QFile::copy(salvataggio, temporaneo);
        if (conservato) std::filesystem::rename(QFile::encodeName(temporaneo).toStdString(), QFile::encodeName(dest).toStdString(), errore);
        if (!conservato || errore) {
            QFile::remove(temporaneo);
            conservato = false;
            std::fprintf(stderr, "impossibile scrivere il salvataggio in %s\n", o.conserva.toUtf8().constData());
        }
    }
    scrivi(QStringLiteral("SIM seed=%1 days=%2 games=%3 anomalies=%4 seconds=%5")
               .arg(o.seme)
               .arg(giorniGiocati)
               .arg(partite)
               .arg(anomalie.size())
               .arg(totale.elapsed() / 1000.0, 0, 'f', 2));
    if (!anomalie.isEmpty()) return 3;
    return conservato ? 0 : 4;
}
