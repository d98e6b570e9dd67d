// Every picture the code asks for exists in the installation folder: the
// picture names written whole in the sources, and the names the code builds
// from data (club logos and jerseys, flags, portraits, commentary codes, the
// submenu table, ...). A new name built from data must be added to the table
// below, with the data it is built from.
#include "club/GestioneStaff.h"
#include "club/Palazzetto.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/SquadreRiservate.h"
#include "engine/Partita.h"
#include "engine/screens/AzioneGara.h"
#include "frame/Posta.h"
#include "frame/screens/Gironi.h"
#include "frame/screens/Pannelli.h"
#include "frame/screens/SottoMenu.h"
#include "league/screens/SelettoreSerie.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/screens/SchermiNazionali.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Immagine.h"
#include "support/AppSchermi.h"
#include "support/Supporto.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>

using namespace corvana;

namespace {

// The endings that mark a literal as a picture name; Figura matches them in any case, so ".ICO"
// and ".Gif" count too.
const QStringList Estensioni{".gif", ".jpg", ".jpeg", ".ico", ".png", ".bmp"};

// True when the string ends with any of the extensions, in any case; a template such as
// "Arena_%1.jpg" also passes, so the callers drop '%' names themselves where they must.
bool Figura(const QString& s) {
    for (const QString& e : Estensioni)
        if (s.endsWith(e, Qt::CaseInsensitive)) return true;
    return false;
}

// One string literal found in a source file, with the line it sits on.
struct Letterale {
    QString file;  // relative to src/
    // Counted from 1, one step per newline before the literal.
    int riga = 0;
    QString testo;  // unescaped
};

// The string literals of a C++ source, comments left out.
std::vector<Letterale> Letterali(const QString& percorso, const QString& relativo) {
    // A file that cannot be opened yields no literals, so its names are simply not among those
    // checked.
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString testo = QString::fromUtf8(f.readAll());
    std::vector<Letterale> out;
    // Newlines are counted before the comment checks below, so lines inside block comments and the
    // ends of line comments still move the count on.
    int riga = 1;
    bool blocco = false;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo[i];
        const QChar dopo = i + 1 < testo.size() ? testo[i + 1] : QChar();
        if (c == u'\n') {
            ++riga;
            continue;
        }
        if (blocco) {
            if (c == u'*' && dopo == u'/') blocco = false, ++i;
            continue;
        }
        if (c == u'/' && dopo == u'/') {
            while (i < testo.size() && testo[i] != u'\n') ++i;
            // Steps back onto the newline so that the loop's ++i lands on it and the check at the
            // top counts the line.
            --i;
            continue;
        }
        if (c == u'/' && dopo == u'*') {
            blocco = true;
            continue;
        }
        // For '"' the index moves from the opening quote to the closing one (+2), for an escaped
        // '\"' by +3; the loop's ++i then steps past it, so the quote inside never opens a string.
        if (c == u'\'') {  // a character literal: '"' must not open a string
            i += testo[i + 1] == u'\\' ? 3 : 2;
            continue;
        }
        // Only a double quote starts a string literal; every other character outside comments is
        // ignored.
        if (c != u'"') continue;
        QString s;
        // The literal ends at its closing quote or at the end of the line, whichever comes first;
        // adjacent literals such as "a" "b" are kept as two entries, not joined.
        for (++i; i < testo.size() && testo[i] != u'"' && testo[i] != u'\n'; ++i) {
            if (testo[i] == u'\\' && i + 1 < testo.size()) s += testo[++i];
            else s += testo[i];
        }
        // The line recorded is the one the literal is on, since the inner loop stops at a newline.
        out.push_back({relativo, riga, s});
    }
    return out;
}

// Walks src/ and its subfolders over .cpp and .h files; each literal's file is the path after
// src/, e.g. "frame/Posta.cpp", which is the form Costruzione::file is compared with.
std::vector<Letterale> LetteraliDelGioco() {
    const QString src = test::SorgenteProgetto() + QStringLiteral("src/");
    std::vector<Letterale> tutti;
    QDirIterator it(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        for (Letterale& l : Letterali(p, p.mid(src.size()))) tutti.push_back(std::move(l));
    }
    return tutti;
}

// ---- the data the names are built from -------------------------------------

Database& Base() {
    // Opened once, on the first call, from the built game's DATA folder; the static keeps it open
    // for every later query of the test program.
    static std::shared_ptr<Database> db =
        Database::apri(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"), PasswordGioco(), false);
    return *db;
}

// Returns the first column of each row as text, in row order, dropping empty values; duplicates
// remain unless the SQL itself removes them with DISTINCT or UNION.
QStringList Colonna(const QString& sql, const Parametri& p = {}) {
    QStringList v;
    Cursore c = Base().query(sql, p);
    while (c.next())
        if (!c.valore(0).toString().isEmpty()) v << c.valore(0).toString();
    return v;
}

// Wraps each part in the prefix and suffix, keeping order: Con("Graphics\\Flags\\", {"ITA"},
// ".ico") gives Graphics\Flags\ITA.ico; no parts give an empty list.
QStringList Con(const QString& prima, const QStringList& parti, const QString& dopo = {}) {
    QStringList v;
    for (const QString& p : parti) v << prima + p + dopo;
    return v;
}

// Callers add only a folder in front of these values, so the names are checked exactly as the Logo
// column stores them.
QStringList LoghiClub() { return Colonna(QStringLiteral("SELECT DISTINCT Logo FROM SQUADRE_BASE")); }

// Small flags for club countries, player nationalities and birth places; UNION leaves each country
// once across the three columns.
QStringList Bandiere() {
    return Con(QStringLiteral("Graphics\\Flags\\"),
               Colonna(QStringLiteral("SELECT Stato FROM SQUADRE_BASE UNION SELECT Stato FROM GIOCATORI_BASE"
                                      " UNION SELECT Nascita FROM GIOCATORI_BASE")),
               QStringLiteral(".ico"));
}

// The large flag of a player's nationality.
QStringList BandiereGrandi() {
    // Player nationalities only, without the birth places Bandiere also covers, with folder and
    // extension spelled as the career card's literal spells them.
    return Con(QStringLiteral("GRAPHICS\\FLAGS_BIG\\"), Colonna(QStringLiteral("SELECT DISTINCT Stato FROM GIOCATORI_BASE")),
               QStringLiteral(".ICO"));
}

// The large flag of a club's country (the draw screens' ticket).
QStringList BandiereGrandiClub() {
    // Club countries only; the national teams' big flags are built separately by
    // BandiereGrandiNazioni.
    return Con(QStringLiteral("Graphics\\Flags_Big\\"), Colonna(QStringLiteral("SELECT DISTINCT Stato FROM SQUADRE_BASE")),
               QStringLiteral(".ico"));
}

// The five frames of the draw screens' wheel.
QStringList FotogrammiRuota() { return Con(QStringLiteral("Graphics\\Form\\sorte_0"), {"1", "2", "3", "4", "5"}, QStringLiteral(".jpg")); }

// Each jersey gives two names, its "_H.ICO" picture and its plain ".ICO" one: a jersey X yields
// GRAPHICS\JERSEY\X_H.ICO and GRAPHICS\JERSEY\X.ICO.
QStringList Maglie() {
    const QStringList m = Colonna(QStringLiteral("SELECT DISTINCT Maglia FROM SQUADRE_BASE"));
    return Con(QStringLiteral("GRAPHICS\\JERSEY\\"), m, QStringLiteral("_H.ICO")) +
           Con(QStringLiteral("GRAPHICS\\JERSEY\\"), m, QStringLiteral(".ICO"));
}

// Both logo columns of T_serie, taken as stored with no suffix; UNION removes repeats between
// them.
QStringList LoghiCompetizioni() {
    return Con(QStringLiteral("GRAPHICS\\Competizioni\\"),
               Colonna(QStringLiteral("SELECT LOGO_BL FROM T_serie UNION SELECT LOGO FROM T_serie")));
}

// The subfolder is the first two characters of the photo name, e.g. a photo "ab123.jpg" gives
// Graphics/Portrait/ab/ab123.jpg; these names use forward slashes like the literal in
// core/Letture.cpp.
QStringList Ritratti() {
    QStringList v;
    for (const QString& f : Colonna(QStringLiteral("SELECT DISTINCT foto FROM GIOCATORI_BASE")))
        v << QStringLiteral("Graphics/Portrait/") + f.left(2) + u'/' + f;
    return v;
}

// The speciality letters of the base's players and every letter the game describes.
QStringList Specialita() {
    // Each character of a spec value is a separate letter, so "RB" adds R and B; the set removes
    // repeats and sorts them.
    std::set<QString> lettere;
    for (const QString& s : Colonna(QStringLiteral("SELECT DISTINCT spec FROM GIOCATORI_BASE")))
        for (const QChar c : s) lettere.insert(QString(c));
    // These letters are added even when no player of the base has them.
    for (const char* c : {"R", "B", "3", "M", "A", "S"}) lettere.insert(QLatin1String(c));
    QStringList v;
    for (const QString& l : lettere) {
        // Besides listing the picture, fails the test for any letter DescriviSpecialita has no
        // description for.
        EXPECT_FALSE(DescriviSpecialita(l).vuoto()) << "unknown speciality " << l.toStdString();
        v << QStringLiteral("Graphics\\MsgBox\\") + l + QStringLiteral(".gif");
    }
    return v;
}

// Every commentary code the engine writes, over a few seeded live matches.
QStringList CodiciCronaca() {
    // Six seeded matches between two made-up teams; the codes of all their commentary lines are
    // gathered into one set, so each code is checked once.
    std::set<QString> codici;
    for (unsigned seme = 1; seme <= 6; ++seme) {
        SchedaPartita s;
        for (int lato = 0; lato < 2; ++lato) {
            SquadraScheda& q = lato == 0 ? s.Casa : s.Ospiti;
            q.Id = lato + 1;
            q.Nome = QStringLiteral("Squadra%1").arg(lato);
            // Five roles twice, then two dual roles, one per squad slot.
            static const char* ruoli[] = {"PM", "G", "AP", "AG", "C", "PM", "G", "AP", "AG", "C", "G/AP", "AG/C"};
            for (int i = 0; i < 12; ++i) {
                GiocatoreScheda g;
                // Home players get Ids 100 to 111 and away players 200 to 211; strength falls by 9
                // per slot, home from 830 to 731 and away 10 lower, 820 to 721.
                g.Id = 100 * (lato + 1) + i;
                g.Cognome = QStringLiteral("G%1").arg(g.Id);
                g.Ruolo = QLatin1String(ruoli[i]);
                g.Stato = g.Nascita = QStringLiteral("ITA");
                g.Forza = 830 - 9 * i - 10 * lato;
                g.Posiz = i + 1;
                q.Giocatori.push_back(g);
            }
        }
        // A user match for team 1, so the user's forced substitutions can come up and are handled
        // in the loop below.
        s.PartitaUtente = true;
        s.IdSquadraUtente = 1;
        s.SerieCorrente = QStringLiteral("A");
        // Seeded before Prepara, so each of the six matches plays out the same way on every run.
        ImpostaSeme(seme);
        Partita p;
        p.Opzioni.VelocitaPartita = 99;
        p.Prepara(s);
        // The inner loop runs steps until Passo returns false or a pause is asked for; the outer
        // loop then settles any forced substitution for the user and resumes until the match is
        // over.
        while (!p.Finita()) {
            if (!p.GiocatoriDaSostituireUtente().empty()) p.CambiObbligatoriUtente(false);
            while (p.Passo() && !p.SostaRichiesta()) {}
        }
        for (const RigaCronaca& r : p.CronacaGara) codici.insert(r.Codice);
    }
    // At least ten different codes, so a run that writes little commentary fails here instead of
    // checking a near-empty list.
    EXPECT_GE(codici.size(), 10u);
    QStringList v;
    for (const QString& c : codici) v << QStringLiteral("Graphics\\MsgBox\\") + c + QStringLiteral(".gif");
    return v;
}

// The national menu's entries plus the entries of submenu types 0 to 3; each gives its pressed
// picture and that name with "_Over" removed in any case, so "X_Over.gif" also yields "X.gif".
QStringList VociSottoMenu() {
    QStringList v;
    std::vector<SottoMenu::Voce> voci = VociMenuNazionali();
    for (int tipo = 0; tipo < 4; ++tipo) voci.insert(voci.end(), SottoMenu::voci(tipo).begin(), SottoMenu::voci(tipo).end());
    for (const SottoMenu::Voce& x : voci) {
        QString normale = QLatin1String(x.premuta);
        normale.replace(QStringLiteral("_Over"), QString(), Qt::CaseInsensitive);
        v << QStringLiteral("Graphics\\Button\\") + QLatin1String(x.premuta) << QStringLiteral("Graphics\\Button\\") + normale;
    }
    return v;
}

// Builds group widgets for two, four and eight groups and takes each button's picture before and
// after sopra(i), so both of its states are listed; widgets need the application object first.
QStringList PulsantiGironi() {
    test::Applicazione();
    QStringList v;
    for (const char* nome : {"ab", "ABCD", "ABCDEFGH"}) {
        Gironi g(QString::fromLatin1(nome));
        for (int i = 0; i < static_cast<int>(QByteArray(nome).size()); ++i) {
            v << g.Giron(i)->immagine();
            g.sopra(i);
            v << g.Giron(i)->immagine();
        }
    }
    return v;
}

// Each side bar button's picture at rest and after its entrato signal fires.
QStringList PulsantiLato() {
    test::Applicazione();
    Lato l(nullptr);
    QStringList v;
    for (Immagine* b : l.Image1) {
        v << b->immagine();
        Q_EMIT b->entrato();
        v << b->immagine();
    }
    // with unread news
    v << QStringLiteral("Graphics\\Button\\Princ_news!_norm.gif") << QStringLiteral("Graphics\\Button\\Princ_news!_over.gif");
    return v;
}

// The series selector with a callback that does nothing; only the pictures its buttons show at
// rest are listed.
QStringList PulsantiSerie() {
    test::Applicazione();
    SelettoreSerie s(Qt::Horizontal, [](const QString&) {});
    QStringList v;
    for (Immagine* b : s.Pulsanti) v << b->immagine();
    return v;
}

// One widget reused for eight names: check boxes tagged "0" and "1" and option buttons tagged
// "True" and "False", each in both styles.
QStringList Caselle() {
    test::Applicazione();
    QStringList v;
    Immagine c;
    for (const char* tag : {"0", "1"})
        for (bool stile : {false, true}) {
            c.impostaTag(QLatin1String(tag));
            ImpostaCheck(&c, false, stile);
            v << c.immagine();
        }
    for (const char* tag : {"True", "False"})
        for (bool stile : {false, true}) {
            c.impostaTag(QLatin1String(tag));
            ImpostaOpzione(&c, false, stile);
            v << c.immagine();
        }
    return v;
}

QStringList IconeNews() {
    QStringList v;
    // News types 1 to 17.
    for (int t = 1; t <= 17; ++t) v << IconaNews(t);
    return v;
}

QStringList IconeMessaggi() {
    QStringList v;
    // The empty type is included as well, so the icon returned for it is checked too.
    for (const char* t : {"Merc", "MercSiNo", "Info", "Falli", "Lavori", "TV", "Riti", "Nume", "SortSiNo", "att", "attSiNo", ""})
        v << ImmagineMessaggio(QLatin1String(t));
    return v;
}

// The arena picture for every capacity band (no club has a picture of its own).
QStringList Arene() {
    QStringList v;
    // Capacities 1, 751, 1501, ... up to 32251, 44 values 750 apart, so every capacity band at
    // least 750 seats wide yields its picture.
    for (double posti = 1; posti <= 33000; posti += 750) v << ImmagineArena(posti, 0);
    return v;
}

QStringList IconeStaff() {
    QStringList v;
    // Staff roles 1 to 4.
    for (int ruolo = 1; ruolo <= 4; ++ruolo)
        v << QStringLiteral("Graphics\\Form\\Staff_") + CodiceRuoloStaff(ruolo) + QStringLiteral(".gif");
    return v;
}

// The series logos of the team card, one for each kind of competition a club plays in.
QStringList LoghiSerieScheda() {
    return Con(QStringLiteral("Graphics\\Competizioni\\Comp_"), {"A1", "A2", "B1", "B2", "C1", "EU", "UL", "FEC", "FIBA"},
               QStringLiteral(".gif"));
}

// The squad screen's section buttons, each with the picture of its pressed state.
QStringList SezioniRosa() {
    QStringList v;
    // Each section's button and its "_giu" picture.
    for (const char* n : {"Rosa_Disp", "Rosa_Stat", "Rosa_Coppe", "Rosa_Campo"})
        v << QStringLiteral("GRAPHICS\\BUTTON\\%1.gif").arg(QLatin1String(n))
          << QStringLiteral("GRAPHICS\\BUTTON\\%1_giu.gif").arg(QLatin1String(n));
    return v;
}

// The small competition logos of the season schedule: each series logo with "_mini".
QStringList LoghiCompetizioniMini() {
    QStringList v;
    // l is taken by value, so replace changes only the copy: a logo "X.GIF" gives
    // Graphics\Competizioni\X_mini.gif, and a logo without ".gif" is listed unchanged.
    for (QString l : Colonna(QStringLiteral("SELECT LOGO_BL FROM T_serie")))
        v << QStringLiteral("Graphics\\Competizioni\\") +
                 l.replace(QStringLiteral(".gif"), QStringLiteral("_mini.gif"), Qt::CaseInsensitive);
    return v;
}

// The national tournaments' screen backgrounds, named after their screens.
QStringList SfondiNazionali(bool sorteggi) {
    QStringList v;
    // sorteggi picks each tournament's draw background, otherwise its calendar background.
    for (const Torneo& t : Tornei())
        v << QStringLiteral("Graphics\\Form\\") + QLatin1String(sorteggi ? t.sorteggio : t.calendario) + QStringLiteral(".gif");
    return v;
}
// The big flags of the national teams (the draw's ticket).
QStringList BandiereGrandiNazioni() {
    // The national teams are the SQUADRE_BASE rows whose Id lies between kPrimaNazionale and
    // kUltimaNazionale, both ends included.
    return Con(QStringLiteral("Graphics\\Flags_Big\\"),
               Colonna(QStringLiteral("SELECT Stato FROM SQUADRE_BASE WHERE Id BETWEEN ? AND ?"), {kPrimaNazionale, kUltimaNazionale}),
               QStringLiteral(".ico"));
}
// The same five frames as FotogrammiRuota; a name built twice is checked only once, since the loop
// below skips names it has already seen.
QStringList Ruota() { return Con(QStringLiteral("Graphics\\Form\\sorte_0"), {"1", "2", "3", "4", "5"}, QStringLiteral(".jpg")); }

// Dig_Q0.gif to Dig_Q4.gif.
QStringList Quarti() { return Con(QStringLiteral("GRAPHICS\\Form\\Dig_Q"), {"0", "1", "2", "3", "4"}, QStringLiteral(".gif")); }
// GirABlu.gif to GirDBlu.gif.
QStringList GironiBlu() { return Con(QStringLiteral("Graphics\\Button\\Gir"), {"A", "B", "C", "D"}, QStringLiteral("Blu.gif")); }

// An optional file the code looks for before loading it (a player's own photo).
QStringList Facoltativa() { return {}; }

// The names each partial literal of the sources builds: (file, literal) -> names.
struct Costruzione {
    // Path under src/, compared with Letterale::file.
    const char* file;
    // The literal as Letterali returns it, with single backslashes; it must equal the source
    // literal exactly, case included.
    const char* letterale;
    // Called only by the second test, so database queries and match runs happen only there.
    std::function<QStringList()> nomi;
};

std::vector<Costruzione> Costruzioni() {
    // Lambdas, so the logo query runs only when an entry's names are asked for; the many entries
    // sharing them each query again, and repeats are skipped by the check loop.
    const auto loghi = [] { return Con(QStringLiteral("GRAPHICS\\Loghi\\"), LoghiClub()); };
    const auto piccoli = [] { return Con(QStringLiteral("GRAPHICS\\Loghi\\Small\\"), LoghiClub()); };
    // Order does not matter: the second test looks up each literal across the whole table, and
    // every entry must still match some literal.
    return {
        // the callers' bare names (checked on their own) under Graphics/Button
        {"platform/ui/Immagine.cpp", "GRAPHICS\\BUTTON\\", [] { return QStringList(); }},
        {"platform/ui/Immagine.cpp", "Graphics\\Button\\", Caselle},
        {"frame/Ricostruzione.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"frame/Ricostruzione.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"frame/Ricostruzione.cpp", "GRAPHICS\\Competizioni\\", LoghiCompetizioni},
        {"frame/Posta.cpp", "Graphics\\TipoNews\\", IconeNews},
        {"frame/RiepilogoGara.cpp", "Graphics\\Flags\\", Bandiere},
        {"frame/RiepilogoGara.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"frame/screens/SottoMenu.cpp", "Graphics\\Button\\", VociSottoMenu},
        {"frame/screens/Gironi.cpp", "Graphics\\Button\\giro_", PulsantiGironi},
        {"frame/screens/Pannelli.cpp", "Graphics\\Button\\princ_", PulsantiLato},
        {"frame/screens/Pannelli.cpp", "Graphics\\Button\\Princ_", PulsantiLato},
        {"aftermath/Vincitore.cpp", "Graphics/Flags/", Bandiere},
        {"aftermath/Vincitore.cpp", "Graphics/Loghi/", loghi},
        {"engine/screens/Gara.cpp", "GRAPHICS\\Form\\Dig_Q%1.gif", Quarti},
        {"engine/screens/Gara.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"engine/screens/Gara.cpp", "Graphics\\MsgBox\\", [] { return CodiciCronaca() + Specialita(); }},
        {"engine/screens/Gara.cpp", "Graphics\\Flags\\", Bandiere},
        {"engine/screens/AzioneGara.cpp", "Graphics\\Flags\\", Bandiere},
        {"career/screens/NuovaCarriera.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"career/screens/Continua.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"career/screens/Nuovo.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"season/screens/CambiaSquadra.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"league/screens/ClassificaOld.cpp", "Graphics\\Button\\Gir%1Blu.gif", GironiBlu},
        {"league/screens/ClassificaOld.cpp", "GRAPHICS\\Loghi\\Small\\", piccoli},
        {"league/screens/SelettoreSerie.cpp", "GRAPHICS\\BUTTON\\%1.gif", PulsantiSerie},
        {"league/screens/Risultati.cpp", "Graphics\\Button\\Gir%1Blu.gif", GironiBlu},
        {"league/screens/Risultati.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"league/screens/Risultati.cpp", "Graphics\\Flags\\", Bandiere},
        {"league/screens/Programma.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"league/screens/Calendario.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"league/screens/Schedule.cpp", "Graphics\\Competizioni\\", LoghiCompetizioniMini},
        {"league/screens/Schedule.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"core/Letture.cpp", "Graphics/Portrait/", Ritratti},
        // the portraits of generated players are drawn from the folder's own listing
        {"core/Nomi.cpp", "Graphics/Portrait/", Facoltativa},
        {"core/Messaggi.cpp", "GRAPHICS\\MSGBOX\\", IconeMessaggi},
        {"prematch/screens/PrePartita.cpp", "GRAPHICS\\FLAGS\\", Bandiere},
        {"prematch/screens/PrePartita.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"prematch/screens/PrePartita.cpp", "Graphics\\MsgBox\\", Specialita},
        {"prematch/screens/Amichevoli.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"club/Palazzetto.cpp", "GRAPHICS\\Arena\\Arena_%1.jpg", Arene},
        {"club/screens/Staff.cpp", "Graphics\\Form\\Staff_%1.gif", IconeStaff},
        {"club/screens/StaffChange.cpp", "Graphics\\Form\\Staff_%1.gif", IconeStaff},
        {"cups/screens/PremiAnnuali.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"cups/screens/PremiAnnuali.cpp", "Graphics\\Flags\\", Bandiere},
        {"cups/screens/CoppaItaliaB.cpp", "Graphics\\Loghi\\", loghi},
        {"cups/screens/AllStar.cpp", "Graphics\\Flags\\", Bandiere},
        {"eurocups/screens/CelleCoppe.cpp", "Graphics\\Flags\\", Bandiere},
        {"eurocups/screens/CelleCoppe.cpp", "Graphics\\Loghi\\", loghi},
        {"eurocups/screens/CelleCoppe.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"eurocups/screens/Sorteggio.cpp", "Graphics\\Form\\sorte_0%1.jpg", FotogrammiRuota},
        {"eurocups/screens/Sorteggio.cpp", "Graphics\\Flags_Big\\", BandiereGrandiClub},
        {"playoffs/screens/Celle.cpp", "Graphics\\Loghi\\", loghi},
        {"playoffs/screens/Celle.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"stats/SchedaSquadra.cpp", "Graphics\\Competizioni\\", LoghiSerieScheda},
        {"stats/SchedaSquadra.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"stats/SchedaSquadra.cpp", "Graphics\\Loghi\\", loghi},
        {"stats/FigureStatistiche.cpp", "GRAPHICS\\FLAGS\\", Bandiere},
        {"stats/screens/Migliori.cpp", "GRAPHICS\\Loghi\\Small\\", piccoli},
        {"stats/screens/CelleSchede.cpp", "Graphics\\MsgBox\\", Specialita},
        {"stats/screens/DatiTeam.cpp", "Graphics\\MsgBox\\", Specialita},
        {"squad/screens/Numeri.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"squad/screens/ControlliSquadra.cpp", "GRAPHICS\\FLAGS\\", Bandiere},
        {"squad/screens/ControlliSquadra.cpp", "Graphics\\MsgBox\\", Specialita},
        {"squad/screens/Rosa.cpp", "GRAPHICS\\BUTTON\\", SezioniRosa},
        {"squad/screens/Rosa.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"stats/StoriaSocieta.cpp", "Graphics\\Flags\\", Bandiere},
        {"nationals/screens/CalendarioNazionale.cpp", "Graphics\\Form\\%1.gif", [] { return SfondiNazionali(false); }},
        {"nationals/screens/SorteggioNazionale.cpp", "Graphics\\Form\\%1.gif", [] { return SfondiNazionali(true); }},
        {"nationals/screens/SorteggioNazionale.cpp", "Graphics\\Form\\sorte_0%1.jpg", Ruota},
        {"nationals/screens/SorteggioNazionale.cpp", "Graphics\\Loghi\\", loghi},
        {"nationals/screens/SorteggioNazionale.cpp", "Graphics\\Flags_Big\\", BandiereGrandiNazioni},
        {"stats/AlboOnore.cpp", "GRAPHICS\\Loghi\\", loghi},
        {"stats/AlboOnore.cpp", "Graphics\\Loghi\\Small\\", piccoli},
        {"stats/SchedaCarriera.cpp", "GRAPHICS\\JERSEY\\", Maglie},
        {"stats/SchedaCarriera.cpp", "GRAPHICS\\FLAGS_BIG\\", BandiereGrandi},
        {"market/screens/Mercato.cpp", "Graphics\\MsgBox\\", Specialita},
        {"market/screens/Mercato.cpp", "GRAPHICS\\Loghi\\", loghi},
        // a player's own photo, a club's own arena: loaded only when the file exists
        {"stats/SchedaGiocatore.cpp", "GRAPHICS\\PLAYERS\\%1.JPG", Facoltativa},
        {"club/Palazzetto.cpp", "Graphics\\Arena\\%1.jpg", Facoltativa},
        {"core/Letture.cpp", "Graphics/Players/%1.jpg", Facoltativa},
        // the action descriptions, not pictures: their own test checks them
        {"engine/screens/AzioneGara.cpp", "Graphics/Azioni/", Facoltativa},
    };
}

// Returns the name when RisolviFile finds no file for it in the built game, an empty string when
// it does.
QString Mancante(const QString& nome) { return RisolviFile(nome, test::CartellaGiocoCostruita()).isEmpty() ? nome : QString(); }

// Every file under Graphics by its name without extension, in lower case.
QSet<QString> FigureInstallate() {
    // Compared without folder, extension or case: Graphics/Button/Ok.GIF is stored as "ok"; a file
    // with no dot keeps its whole name, since left(-1) returns everything.
    QSet<QString> v;
    QDirIterator it(test::CartellaGiocoCostruita() + QStringLiteral("Graphics"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The file name after the last '/'; QDirIterator gives '/'-separated paths.
        const QString f = it.next().section(u'/', -1);
        v.insert(f.left(f.lastIndexOf(u'.')).toLower());
    }
    return v;
}

// The widgets built below load their pictures from the built game.
void GiocoCostruito() {
    // The application comes first, then the game path; the file cache and the missing-pictures
    // record are cleared so that only widgets built after this call are reported by
    // NessunaImmagineMancante.
    test::Applicazione();
    ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
    SvuotaCacheFile();
    AzzeraImmaginiMancanti();
}

}  // namespace

TEST(ImmaginiRichieste, OgniNomeScrittoNelCodiceEsiste) {
    const QSet<QString> installate = FigureInstallate();
    QStringList mancanti;
    int controllati = 0;
    for (const Letterale& l : LetteraliDelGioco()) {
        // Skips literals that are not picture names, templates with '%' and wildcard patterns.
        if (!Figura(l.testo) || l.testo.contains(u'%') || l.testo.contains(u'*')) continue;
        // A whole path under graphics, in any case, is resolved against the installation.
        const bool intero = l.testo.startsWith(QStringLiteral("graphics"), Qt::CaseInsensitive);
        // A bare name has no folder; literals starting with '.' or '_' are endings added to built
        // names, and they and other partial paths are left to the second test or not checked.
        const bool nudo = !l.testo.contains(u'/') && !l.testo.contains(u'\\') && !l.testo.startsWith(u'.') && !l.testo.startsWith(u'_');
        if (!intero && !nudo) continue;
        ++controllati;
        // a bare name (a picture button's, an icon's) is a file of some folder
        // under Graphics, or the end of a longer name the code builds
        const QString stem = l.testo.left(l.testo.lastIndexOf(u'.')).toLower();
        const bool trovato =
            intero ? Mancante(l.testo).isEmpty() : installate.contains(stem) || l.testo == u"True.gif" || l.testo == u"False.gif";
        if (!trovato) mancanti << QStringLiteral("%1:%2 %3").arg(l.file).arg(l.riga).arg(l.testo);
    }
    // More than 100 checked literals, so a wrong source folder or a broken scanner fails instead
    // of passing with nothing checked.
    EXPECT_GT(controllati, 100);
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.size() << " pictures missing:\n" << mancanti.join(u'\n').toStdString();
}

TEST(ImmaginiRichieste, OgniNomeCostruitoDaiDatiEsiste) {
    // Without the built base database the data-built names cannot be listed, so the test is
    // skipped.
    if (!QFile::exists(test::CartellaGiocoCostruita() + QStringLiteral("DATA/BASE.vrn"))) GTEST_SKIP() << "no base database built";
    GiocoCostruito();
    // Which table entry covers each partial literal, and the names it builds.
    const std::vector<Costruzione> tabella = Costruzioni();
    std::set<std::pair<QString, QString>> usate;
    QStringList sconosciuti, mancanti;
    for (const Letterale& l : LetteraliDelGioco()) {
        if (!l.testo.startsWith(QStringLiteral("graphics"), Qt::CaseInsensitive)) continue;
        // Whole names are the first test's; templates such as "Graphics\Form\Staff_%1.gif" and
        // folder prefixes stay here.
        if (Figura(l.testo) && !l.testo.contains(u'%')) continue;  // a whole name: the test above
        bool noto = false;
        for (const Costruzione& c : tabella)
            if (l.file == QLatin1String(c.file) && l.testo == QLatin1String(c.letterale)) noto = true;
        if (!noto) sconosciuti << QStringLiteral("%1:%2 \"%3\"").arg(l.file).arg(l.riga).arg(l.testo);
        // Every partial literal found is recorded, for the reverse check below.
        usate.insert({l.file, l.testo});
    }
    EXPECT_TRUE(sconosciuti.isEmpty()) << "picture names built by code this test does not know (add them to Costruzioni()):\n"
                                       << sconosciuti.join(u'\n').toStdString();
    std::set<QString> giaControllati;
    for (const Costruzione& c : tabella) {
        // Every table entry must still be found in the sources.
        EXPECT_TRUE(usate.count({QLatin1String(c.file), QLatin1String(c.letterale)}))
            << "no longer in the code: " << c.file << " \"" << c.letterale << "\"";
        for (const QString& n : c.nomi()) {
            // Names are checked once across all entries, ignoring case; the set's size is then the
            // number of distinct names checked.
            if (!giaControllati.insert(n.toLower()).second) continue;
            if (!Mancante(n).isEmpty()) mancanti << QStringLiteral("%1 (%2)").arg(n, QLatin1String(c.file));
        }
    }
    // More than 500 distinct names, so an empty table or an empty database fails.
    EXPECT_GT(giaControllati.size(), 500u);
    EXPECT_TRUE(mancanti.isEmpty()) << mancanti.size() << " pictures missing:\n" << mancanti.join(u'\n').toStdString();
    // Widgets built while listing names report pictures they failed to load; none may have been
    // recorded since GiocoCostruito.
    EXPECT_TRUE(test::NessunaImmagineMancante());  // nor did the widgets built for the names above
}

// The side bar's pictures name the submenus their buttons open: the caption
// drawn on each button's pictures is part of the button's tool tip.
TEST(ImmaginiRichieste, LeDidascalieDellaBarraLateraleDiconoCosaAprono) {
    GiocoCostruito();
    QFile f(test::SorgenteProgetto() + QStringLiteral("data/assets/manifesto.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString manifesto = QString::fromUtf8(f.readAll());
    Lato l(nullptr);
    // The first four side bar buttons, in order: index k ties each manifest name to Image1[k].
    const char* nomi[] = {"calen", "team", "cassa", "desk"};
    for (int k = 0; k < 4; ++k)
        for (const char* stato : {"norm", "over"}) {
            // Matches a manifest line such as: pulsante Princ_calen_norm.gif "caption";
            // MultilineOption lets ^ match at the start of any line, and the caption inside the
            // quotes is captured.
            const QRegularExpression riga(
                QStringLiteral("^pulsante Princ_%1_%2\\.gif \"([^\"]+)\"").arg(QLatin1String(nomi[k]), QLatin1String(stato)),
                QRegularExpression::MultilineOption);
            const QRegularExpressionMatch m = riga.match(manifesto);
            // Stops the test when the manifest has no line for a button, since the tool tip check
            // needs its caption.
            ASSERT_TRUE(m.hasMatch()) << nomi[k];
            // Both the norm and the over caption must appear in the button's tool tip.
            EXPECT_TRUE(l.Image1[static_cast<size_t>(k)]->toolTip().contains(m.captured(1)))
                << nomi[k] << ": the picture says \"" << m.captured(1).toStdString() << "\", the button opens \""
                << l.Image1[static_cast<size_t>(k)]->toolTip().toStdString() << "\"";
        }
}
