// The generated pictures and sounds: every file the game loads exists in the
// installation folder, loads, and has the size its control shows.
#include "Azioni.h"
#include "Club.h"
#include "Disegni.h"
#include "Generatore.h"
#include "Manifesto.h"
#include "Stile.h"
#include "Uscita.h"

#include "core/Contesto.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "support/Leggibilita.h"
#include "support/Supporto.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace corvana;
using namespace corvana::assets;

namespace {

// Text drawing needs a GUI application object (offscreen in the tests).
class AmbienteGui : public ::testing::Environment {
public:
    // Creates the application object only when none exists yet, so a test binary that already made
    // one keeps it. The argument count and array are static because Qt requires argc and argv to
    // stay valid for the whole life of the application object.
    void SetUp() override {
        if (!QGuiApplication::instance()) {
            static int argc = 1;
            static char nome[] = "test_assets";
            static char* argv[] = {nome, nullptr};
            // The object is kept in app_ for the rest of the run, so every test that draws text,
            // fonts or pictures finds it already in place.
            app_ = new QGuiApplication(argc, argv);
        }
    }

private:
    QGuiApplication* app_ = nullptr;
};
// Registering at namespace scope runs before main starts the tests. GoogleTest takes ownership of
// the environment and calls its SetUp before the first test. The returned pointer is kept only so
// the call can stand as an initializer.
const auto* ambiente = ::testing::AddGlobalTestEnvironment(new AmbienteGui);

// The folder of the art definitions (manifesto.txt, maglie.txt, bandiere.txt), fixed when the
// tests are compiled through CORVANA_ASSETS_DATA.
QString Dati() { return QStringLiteral(CORVANA_ASSETS_DATA); }
// The built installation folder. Callers append relative paths with no separator (Gioco() +
// "DATA/BASE.vrn"), so the returned path must already end with one.
QString Gioco() { return test::CartellaGiocoCostruita(); }

// One file the game needs, relative to the installation folder, with the width and height its
// control shows. A zero skips that side's check in Manca: {"Graphics/Form/Allenamenti.gif", 99, 0}
// checks only the width.
struct Atteso {
    QString file;
    int w = 0, h = 0;  // 0: any
};

// Puts `cartella` and a slash before each name and gives every resulting file the same expected
// size.
std::vector<Atteso> Espandi(const QString& cartella, const QStringList& nomi, int w, int h) {
    std::vector<Atteso> v;
    for (const QString& n : nomi) v.push_back({cartella + u'/' + n, w, h});
    return v;
}

// Each name twice, in this order: plain, then with the variant suffix, both with the extension.
// For example, Con({"Nuova"}, "_over") gives "Nuova.gif" and "Nuova_over.gif".
QStringList Con(const QStringList& nomi, const QString& suffisso, const QString& est = QStringLiteral(".gif")) {
    QStringList out;
    for (const QString& n : nomi) out << n + est << n + suffisso + est;
    return out;
}

// Joins the prefix, each part and the suffix. An empty suffix gives bare names for Con to extend:
// Serie("giro_", {"a"}, "") gives "giro_a", and Con then makes "giro_a.gif" and "giro_a_over.gif".
QStringList Serie(const QString& prefisso, const QStringList& parti, const QString& suffisso = QStringLiteral(".gif")) {
    QStringList out;
    for (const QString& p : parti) out << prefisso + p + suffisso;
    return out;
}

// The fixed catalogue: written from the game's needs, independently of the manifest.
std::vector<Atteso> Catalogo() {
    std::vector<Atteso> c;
    // Appends a whole batch to the catalogue. Order does not matter, because Controlla checks each
    // entry on its own.
    auto add = [&](std::vector<Atteso> v) { c.insert(c.end(), v.begin(), v.end()); };
    // Short prefixes for the five folders most entries live in. Other folders (Loghi/Serie, Arena)
    // are written out in full where they are used.
    const QString F = QStringLiteral("Graphics/Form"), M = QStringLiteral("Graphics/MsgBox"), T = QStringLiteral("Graphics/TipoNews"),
                  C = QStringLiteral("Graphics/Competizioni"), B = QStringLiteral("Graphics/Button");
    // First screens.
    add({{F + "/Splash.jpg", 480, 320},
         {F + "/Sfondo.jpg", 1280, 800},
         {F + "/Menu.gif", 400, 420},
         {F + "/Modalita.gif", 600, 400},
         {F + "/Crediti.gif", 500, 360},
         {F + "/MsgBox.gif", 400, 173}});
    // Six buttons at 240×48: "Nuova", "Nuova_over", "Carica", "Carica_over", "Crediti",
    // "Crediti_over".
    add(Espandi(B, Con({"Nuova", "Carica", "Crediti"}, "_over"), 240, 48));
    // Written out by hand because these names do not follow Con's pattern: the over form of Esci
    // is capitalised, and Delete_Over.gif has no plain form listed here.
    add(Espandi(B, {"Esci.gif", "Esci_Over.gif", "Delete_Over.gif"}, 240, 48));
    add({{B + "/continua_big.gif", 48, 48}, {B + "/Indietro.gif", 32, 32}});
    add(Espandi(B, Con({"Continua"}, "_Over"), 110, 40));
    add(Espandi(B, Con({"Precedente", "Successiva"}, "_giu"), 100, 30));
    add(Espandi(B, Con({"Elimina", "CasaFuori"}, "_giu"), 24, 24));
    // The screens of a new career, of the saved careers and of the friendlies.
    add({{F + "/NuovaCarriera.gif", 820, 600},
         {F + "/Nuovo.gif", 760, 560},
         {F + "/Continua.gif", 760, 540},
         {F + "/Amichevoli.gif", 820, 640},
         {F + "/Ombra.gif", 60, 34},
         {F + "/Carriera.gif", 24, 24}});
    // An empty prefix gives the bare series names: "A.gif", "A2.gif" and so on, each 40×36.
    add(Espandi(QStringLiteral("Graphics/Loghi/Serie"), Serie("", {"A", "A2", "B1", "B2", "C1", "Dalt"}), 40, 36));
    // Form.
    add({{F + "/Forza100.gif", 142, 13},
         {F + "/Forza50.gif", 71, 13},
         {F + "/Allenamenti.gif", 99, 0},
         {F + "/Allenamenti_Fatica.gif", 99, 0},
         {F + "/volume.gif", 16, 16},
         {F + "/volume_no.gif", 16, 16}});
    // Both sizes are zero, so for Dig_Q0.gif to Dig_Q4.gif only existence and loading are checked.
    add(Espandi(F, Serie("Dig_Q", {"0", "1", "2", "3", "4"}), 0, 0));
    add(Espandi(F,
                {"Inf.gif",
                 "Lock.gif",
                 "Prestato.gif",
                 "cut.gif",
                 "Rinnovo.gif",
                 "Offerta.gif",
                 "Prestamelo.gif",
                 "scambio.gif",
                 "mor_+.gif",
                 "mor_-.gif",
                 "mor_=.gif",
                 "Clas_v.gif",
                 "Clas_p.gif",
                 "Contratti_Rooster.gif",
                 "Contratti_Prestito.gif",
                 "Staff_GM.gif",
                 "Staff_VICE.gif",
                 "Staff_FISIO.gif",
                 "Staff_PREP.gif",
                 "Stella_Verde.gif",
                 "Stella_Rossa.gif",
                 "Stella_Gialla.gif",
                 "TabPlayoff.gif",
                 "team_roster.gif",
                 "team_storia.gif",
                 "team_trasfe.gif",
                 "Europei.gif",
                 "Ottavi.gif",
                 "vudizuvuvid.gif"},
                0, 0));
    // The prefix already ends in a zero, so the parts give "sorte_01.jpg" to "sorte_05.jpg".
    add(Espandi(F, Serie("sorte_0", {"1", "2", "3", "4", "5"}, ".jpg"), 120, 120));
    // The European cups' screens and their draw screens.
    add({{F + "/CoppeEuro.gif", 717, 521},
         {F + "/CoppeUleb.gif", 760, 560},
         {F + "/Sorteggio.gif", 680, 560},
         {F + "/SorteggioUleb.gif", 768, 616}});
    // MsgBox.
    add(Espandi(
        M, {"money.gif", "ambulance2.gif", "5falli.gif", "Lavori.gif", "TV.gif", "riti.gif", "numeri.gif", "sorteggio.gif", "warning.gif"},
        32, 32));
    add(Espandi(M, {"Mail.gif", "Mail_nuova.gif"}, 16, 16));
    // Seventeen badges at 15×16, named by their code alone, from "2S.gif" to "S.gif".
    add(Espandi(M, Serie("", {"2S", "2T", "3S", "3T", "TLS", "TLT", "R", "ST", "PR", "PP", "A", "F", "FA", "B", "3", "M", "S"}), 15, 16));
    // TipoNews.
    add(Espandi(T,
                {"Lavori.Gif", "Soldi.Gif", "Contratto.Gif", "Ambulanza.gif", "Mercato.gif", "Moneta.gif", "Sponsor.gif", "TV.gif",
                 "Albo.gif", "Rosa.gif", "sort.gif", "news.gif"},
                32, 32));
    // Competitions.
    const QStringList comp = {"A1",   "A2", "B1", "B2",  "C1",   "F8", "F4",   "CB",   "SUP", "STAR",
                              "FRIE", "EU", "UL", "NEU", "MOND", "OL", "DALT", "FIBA", "FEC", "SVIN"};
    // Each competition code appears twice: as its 50×50 logo here and as its 16×16 "_mini" form on
    // the next line, for example "Comp_A1.gif" and "Comp_A1_mini.gif".
    add(Espandi(C, Serie("Comp_", comp), 50, 50));
    add(Espandi(C, Serie("Comp_", comp, "_mini.gif"), 16, 16));
    add(Espandi(C, Serie("Blank_", {"A1", "Sup", "EU", "UL", "F8", "CB", "F4", "Europei", "Mondiali", "Olimpiadi"}), 50, 50));
    add(Espandi(C, Serie("Classifica_", {"A", "A2", "B", "B2", "C1"}), 50, 50));
    // Buttons.
    QStringList princ;
    // Twelve files for the side bar: a "_norm" and an "_over" picture for each of six names. One
    // name, "news!", carries the exclamation mark into its file names.
    for (const char* n : {"calen", "team", "cassa", "desk", "news", "news!"})
        princ << QStringLiteral("Princ_%1_norm.gif").arg(n) << QStringLiteral("Princ_%1_over.gif").arg(n);
    add(Espandi(B, princ, 76, 72));
    add(Espandi(B, {"continua_big_over.gif"}, 48, 48));
    add(Espandi(B, Con({"continuatillend", "menu"}, "_over"), 48, 48));
    add(Espandi(B,
                Con({"Calendario", "Schedule",  "Classifica", "TabPlayoff", "TabPlayout", "Migliori",      "Coppa_EU",
                     "Coppa_UL",   "Coppa_A1",  "Coppa_A2",   "Coppa_B1",   "Rosa",       "Avversario",    "Schemi",
                     "Numeri",     "Infortuni", "Mercato",    "Finanze",    "Palazzo",    "Trasferimenti", "Staff",
                     "Merch",      "Palmares",  "Albo",       "AlboTop",    "Forza",      "Ranking",       "Settings"},
                    "_Over"),
                48, 48));
    add(Espandi(B,
                {"avversario_no.gif", "Coppa_NEU.gif", "Coppa_NMO.gif", "Coppa_NOL.gif", "coppa_NEU_over.gif", "coppa_NMO_over.gif",
                 "coppa_NOL_over.gif"},
                48, 48));
    // Sixteen files at 32×32, from giro_a.gif and giro_a_over.gif through giro_h_over.gif.
    add(Espandi(B, Con(Serie("giro_", {"a", "b", "c", "d", "e", "f", "g", "h"}, ""), "_over"), 32, 32));
    QStringList caselle;
    // Eight files at 16×16, a "_True" and a "_False" picture for each of the four box kinds.
    for (const char* n : {"Check", "CheckV", "Option", "OptionV"})
        caselle << QStringLiteral("%1_True.gif").arg(n) << QStringLiteral("%1_False.gif").arg(n);
    add(Espandi(B, caselle, 16, 16));
    add(Espandi(B, Con({"ok", "Si", "no"}, "_giu"), 138, 36));
    // Variants with the capitalised "_Giu" suffix, with no size required.
    add(Espandi(B, Con({"Effettua", "Rinuncia", "Vendi", "Rifiuta", "Valuta", "Taglia", "Mantieni", "Lavori", "Conferma"}, "_Giu"), 0, 0));
    add(Espandi(B, Con({"A", "A2", "B1", "B2", "C1", "dalt", "Euro", "Uleb", "Fiba", "AB", "cd", "EF", "GH"}, "_giu"), 46, 46));
    add(Espandi(B, Con({"f8", "Cup", "F4", "CB", "NAEU", "NAMO", "NAOL"}, "_giu"), 0, 0));
    add(Espandi(B, Con({"GirA", "GirB", "GirC", "GirD"}, "_giu"), 28, 28));
    add(Espandi(B,
                Con({"GirABlu", "GirBBlu", "GirCBlu", "GirDBlu", "PrimaFase1", "PrimaFase2", "PrimaFase3", "SecondaFase", "FinalFour",
                     "Scroll_Destra", "Scroll_Sinistra"},
                    "_giu"),
                0, 0));
    add(Espandi(B, Con({"Sx", "Dx"}, "_giu"), 28, 28));
    add(Espandi(B, Con({"Scroll_verde_alto", "Scroll_verde_basso", "Scroll_verde_alto_b", "Scroll_verde_basso_b"}, "_giu"), 26, 29));
    add(Espandi(B,
                Con({"EU1A",        "EU1B",        "EU1C",       "EU2D",       "EU2E",       "EU2F",       "EU2G",        "EUQU",
                     "UL1A",        "UL1B",        "UL1C",       "UL1D",       "UL1E",       "UL1F",       "UL1G",        "UL1H",
                     "UL1I",        "ULP16",       "ULP8",       "ULFI",       "Europei_F1", "Europei_F2", "Europei_FF",  "Mondiali_P",
                     "Mondiali_8",  "Mondiali_F",  "Mondiali_A", "Mondiali_B", "Mondiali_C", "Mondiali_D", "Olimpiadi_P", "Olimpiadi_F",
                     "Olimpiadi_A", "Olimpiadi_B", "Best_2",     "Best_3",     "Best_tl",    "Best_pt",    "Best_a",      "Best_f",
                     "Best_ri",     "Best_v",      "Best_pr",    "Best_st"},
                    "_giu"),
                0, 0));
    add(Espandi(B, Con({"Contratti", "Ordina", "Allenamenti", "Programma", "offerte", "tecnico"}, "_over"), 0, 0));
    add(Espandi(B, Serie("", {"faiofferta",   "Cerca",          "Tv",         "Sponsor",
                              "Tecnico_Giu",  "Tv_Giu",         "Base_Su",    "Trasferimenti_acq",
                              "Tagli",        "Gara_Rosso",     "Gara_Verde", "Squadra",
                              "Singolo",      "class_rossa",    "clas_verde", "clas_gialla",
                              "prep_tv",      "prep_step",      "prep_live",  "prep_blank",
                              "prep_soloqui", "prep_soloquino", "prep_radio", "prep_radio_off",
                              "Prep_radio_no"}),
                0, 0));
    // Arenas.
    QStringList arene;
    // Twenty pictures, one for each step of 5 from 5 to 100. Each number is zero-padded to three
    // digits, giving "Arena_005.jpg" to "Arena_100.jpg". The count matches the twenty arena
    // entries that LeFigureDelPalazzettoNonScrivonoCifre expects in the manifest.
    for (int n = 5; n <= 100; n += 5) arene << QStringLiteral("Arena_%1.jpg").arg(n, 3, 10, QChar(u'0'));
    add(Espandi(QStringLiteral("Graphics/Arena"), arene, 320, 200));
    return c;
}

// Returns an empty string when the file is fine, or one line describing its first problem. The
// problems are checked in this order: not found by RisolviFile under `radice`, not loadable as a
// picture, or the wrong size.
QString Manca(const QString& radice, const Atteso& a) {
    const QString p = RisolviFile(a.file, radice);
    if (p.isEmpty()) return a.file + QStringLiteral(": missing");
    QImage img(p);
    if (img.isNull()) return a.file + QStringLiteral(": not a picture");
    // Only the non-zero sides are compared. The message still prints the zero of a side left open,
    // as in "x: 99x40, expected 99x0".
    if ((a.w && img.width() != a.w) || (a.h && img.height() != a.h))
        return QStringLiteral("%1: %2x%3, expected %4x%5").arg(a.file).arg(img.width()).arg(img.height()).arg(a.w).arg(a.h);
    return {};
}

// Gathers every entry's message instead of stopping at the first one, so a single run reports all
// missing or misshapen files at once.
QStringList Controlla(const QString& radice, const std::vector<Atteso>& attesi) {
    QStringList errori;
    for (const Atteso& a : attesi) {
        const QString e = Manca(radice, a);
        if (!e.isEmpty()) errori << e;
    }
    return errori;
}

// A small base database with the three tables the pictures come from.
void CreaBaseDiProva(const QString& percorso, const QStringList& righeClub, const QStringList& stati, const QStringList& loghi) {
    // Builds only the tables and columns that the base reader takes pictures from. The columns use
    // NOCASE collation, so the fixture compares text the way the test builds it.
    auto db = Database::apri(percorso, PasswordGioco(), true);
    db->script(QStringLiteral(
        "CREATE TABLE SQUADRE_BASE (Id INTEGER, Squadra TEXT COLLATE NOCASE, Citta TEXT COLLATE NOCASE, Serie TEXT COLLATE NOCASE,"
        " Stato TEXT COLLATE NOCASE, Logo TEXT COLLATE NOCASE, Maglia TEXT COLLATE NOCASE);"
        "CREATE TABLE Tab_Base (Chiave TEXT COLLATE NOCASE, Valore TEXT COLLATE NOCASE, Formula TEXT COLLATE NOCASE, Descr TEXT COLLATE NOCASE);"
        "CREATE TABLE T_serie (ID TEXT COLLATE NOCASE, DESCRIZIONE TEXT COLLATE NOCASE, LOGO TEXT COLLATE NOCASE, LOGO_BL TEXT COLLATE NOCASE,"
        " NEUTRO TEXT, TIPOGIO TEXT, LIMITESTRA INTEGER);"));
    // Each club row holds seven ';'-separated fields, in column order: Id, Squadra, Citta, Serie,
    // Stato, Logo, Maglia. A row needs all seven, because c[6] is read. An empty field (";;") is
    // inserted as an empty string.
    for (const QString& r : righeClub) {
        const QStringList c = r.split(u';');
        db->exec(QStringLiteral("INSERT INTO SQUADRE_BASE VALUES (?, ?, ?, ?, ?, ?, ?)"),
                 {Valore(c[0].toInt()), Valore(c[1]), Valore(c[2]), Valore(c[3]), Valore(c[4]), Valore(c[5]), Valore(c[6])});
    }
    // Each nation becomes a Tab_Base row under the key 'STATI'. The other two columns hold the
    // same fixed values on every row.
    for (const QString& s : stati) db->exec(QStringLiteral("INSERT INTO Tab_Base VALUES ('STATI', ?, 'C', 'SLA')"), {Valore(s)});
    int i = 0;
    // Each logo gets its own competition row with ids S0, S1 and so on, used as both LOGO and
    // LOGO_BL. A logo passed twice therefore becomes two rows, which lets a test check that the
    // reader keeps it once.
    for (const QString& l : loghi)
        db->exec(QStringLiteral("INSERT INTO T_serie VALUES (?, ?, ?, ?, 'N', 'Giornata %', 0)"),
                 {Valore(QStringLiteral("S%1").arg(i++)), Valore(QStringLiteral("Competizione ") + l), Valore(l), Valore(l)});
}

// Nine fixture clubs with varied Serie and nation values, some with an empty town. Their logo
// (field 5) and jersey (field 6) are what the tests expect the generator to draw.
const QStringList ClubDiProva = {
    "10;Stambecchi;Milano;A;ITA;L010.gif;ROSSONERA",
    "18;Aquile Rosse;Bologna;A;ITA;L018.gif;BIANCOROSSA",
    "443;Tavnet;Venezia;C1A;ITA;L443.gif;GIALLA",
    "601;Corcar;Madrid;EU;ESP;L601.gif;BLU",
    "901;Italia;;NAZ_EU_HI;ITA;L901.gif;AZZURRA",
    "926;Angola;;NAZ_WO_AL;ANG;L926.gif;ROSSONERA",
    "995;Svincolati in Riserva;;SVIN;ITA;L995.gif;GRIGIA",
    "997;All Star Stranieri;;STAR;ITA;L997.gif;ALLSTAR",
    "999;Giocatori Svincolati;;SVIN;ITA;L999.gif;ARANCIONERO",
};

// Gives a folder's contents as one block of bytes: each file's path relative to `radice` and its
// MD5, one per line. Files ending in ".stamp" are left out. `radice` must be the exact prefix of
// every path the iterator returns, so callers pass the folder with a trailing slash.
QByteArray Impronte(const QString& radice) {
    QStringList righe;
    QDirIterator it(radice, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (f.endsWith(QStringLiteral(".stamp"))) continue;
        QFile x(f);
        x.open(QIODevice::ReadOnly);
        righe << f.mid(radice.size()) + u' ' + QString::fromLatin1(QCryptographicHash::hash(x.readAll(), QCryptographicHash::Md5).toHex());
    }
    // Sorting makes the result independent of the order in which QDirIterator walks the folder.
    // Two folders then compare equal exactly when they hold the same relative names with the same
    // bytes.
    righe.sort();
    return righe.join(u'\n').toUtf8();
}

}  // namespace

// ---------------------------------------------------------------- the built installation folder

TEST(AssetsInstallati, OgniFileFissoDelCatalogoEsisteConLaSuaMisura) {
    // Checks the whole fixed catalogue against the built folder. The failure message gives the
    // count and then every problem on its own line.
    const QStringList errori = Controlla(Gioco(), Catalogo());
    EXPECT_TRUE(errori.isEmpty()) << errori.size() << " problems:\n" << errori.join(u'\n').toStdString();
}

TEST(AssetsInstallati, IRitrattiSonoVeriJpegInCinqueCartelle) {
    // Five portrait folders. Each must hold exactly 40 JPEGs, named after the folder and sorted by
    // name so that the first one is "<folder>001.jpg", and no PNG.
    for (const QString c : {"bi", "bl", "br", "ca", "ne"}) {
        const QString dir = Gioco() + QStringLiteral("Graphics/Portrait/") + c;
        const QStringList jpg = QDir(dir).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        ASSERT_EQ(jpg.size(), 40) << c.toStdString();
        EXPECT_EQ(jpg.first(), c + QStringLiteral("001.jpg"));
        EXPECT_TRUE(QDir(dir).entryList({QStringLiteral("*.png")}, QDir::Files).isEmpty());
        // Only the first and the last file are opened, as a sample of each folder.
        for (const QString& f : {jpg.first(), jpg.last()}) {
            QFile x(dir + u'/' + f);
            ASSERT_TRUE(x.open(QIODevice::ReadOnly));
            // The first three bytes must be the JPEG start-of-image marker, so a file that only
            // carries the .jpg extension fails.
            EXPECT_TRUE(x.read(3) == QByteArray("\xFF\xD8\xFF", 3)) << f.toStdString() << " is not JPEG content";
            QImageReader r(dir + u'/' + f);
            EXPECT_EQ(r.format(), QByteArray("jpeg"));
            // Every sampled portrait decodes to 75×100 pixels.
            EXPECT_EQ(r.read().size(), QSize(75, 100));
        }
    }
}

// Compares the average grey level of one pixel across all forty portraits of a folder. Folder "bi"
// must average more than 60 levels above "ne", and "bl" must average above "br".
TEST(AssetsInstallati, FaccePiuChiareNellaCartellaBiCheInNe) {
    // The skin at the middle of the face: fair folders lighter than dark ones.
    auto pelle = [](const QString& c) {
        double somma = 0;
        for (int i = 1; i <= 40; ++i) {
            // The folder name fills %1 twice, as the folder and as the file prefix. For example, c
            // = "bi" and i = 7 give "Graphics/Portrait/bi/bi007.jpg".
            QImage img(Gioco() + QStringLiteral("Graphics/Portrait/%1/%1%2.jpg").arg(c).arg(i, 3, 10, QChar(u'0')));
            somma += qGray(img.pixel(37, 53));
        }
        return somma / 40;
    };
    EXPECT_GT(pelle(QStringLiteral("bi")), pelle(QStringLiteral("ne")) + 60);
    EXPECT_GT(pelle(QStringLiteral("bl")), pelle(QStringLiteral("br")));
}

TEST(AssetsInstallati, IPulsantiDelPrePartitaSonoAccesiQuandoLOpzioneEAttiva) {
    // Mean saturation of a button's opaque pixels: a lit button is coloured,
    // an unlit one grey.
    auto colore = [](const char* nome) {
        const QImage img(Gioco() + QStringLiteral("Graphics/Button/%1.png").arg(QLatin1String(nome)));
        double somma = 0;
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (const QColor c = img.pixelColor(x, y); c.alpha() > 128) {
                    somma += c.hsvSaturationF();
                    ++n;
                }
        // A picture with no pixel more than half opaque, including one that failed to load, counts
        // as saturation 0.
        return n ? somma / n : 0.0;
    };
    EXPECT_GT(colore("prep_live"), colore("prep_blank") + 0.1);  // replays on, off
    EXPECT_GT(colore("prep_radio"), colore("Prep_radio_no") + 0.1);
    EXPECT_GT(colore("prep_radio"), colore("prep_radio_off") + 0.1);
    // "Cambi automatici: ON" shows prep_soloquino, "Cambi automatici: OFF" prep_soloqui
    EXPECT_GT(colore("prep_soloquino"), colore("prep_soloqui") + 0.1);
}

// Crowd sounds 01.vr3 to 06.vr3, read as a WAV file with its fixed 44-byte header. The format code
// sits at byte 20, the channel count at 22, the sample rate at 24 and the data size at 40, all
// little-endian.
TEST(AssetsInstallati, SuoniDellaFollaSonoWavDa20a30Secondi) {
    for (int n = 1; n <= 6; ++n) {
        QFile f(Gioco() + QStringLiteral("Sound/%1.vr3").arg(n, 2, 10, QChar(u'0')));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        const QByteArray b = f.readAll();
        // Ensures that every header field read below lies inside the file.
        ASSERT_GT(b.size(), 44);
        EXPECT_EQ(b.left(4), QByteArray("RIFF"));
        EXPECT_EQ(b.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 20), 1);  // PCM
        EXPECT_EQ(qFromLittleEndian<quint16>(b.constData() + 22), 1);  // mono
        EXPECT_EQ(qFromLittleEndian<quint32>(b.constData() + 24), 22050u);
        // The duration assumes 16-bit mono samples: bytes / 2 / 22050. For example, 1,102,500 data
        // bytes give 551,250 samples, which is 25 seconds.
        const double secondi = qFromLittleEndian<quint32>(b.constData() + 40) / 2.0 / 22050.0;
        EXPECT_GE(secondi, 20.0);
        EXPECT_LE(secondi, 30.0);
        // The data size in the header must equal the rest of the file, so no other chunk follows
        // the samples.
        EXPECT_EQ(qsizetype(qFromLittleEndian<quint32>(b.constData() + 40)), b.size() - 44);
        // Not silence: some samples are loud.
        int forti = 0;
        // Counts the 16-bit samples whose magnitude exceeds 3000. More than 1000 of them are
        // required, so near-silence fails.
        for (qsizetype i = 44; i + 1 < b.size(); i += 2) forti += std::abs(qFromLittleEndian<qint16>(b.constData() + i)) > 3000;
        EXPECT_GT(forti, 1000) << n;
    }
    EXPECT_TRUE(QFile::exists(Gioco() + QStringLiteral("Sound/nomusic.txt")));
}

TEST(AssetsInstallati, LeAzioniDescrivonoFotogrammiGiocatoriEPalla) {
    const QStringList nomi = NomiAzioni();
    // Exactly 34 action names. Each has a JSON file in Graphics/Azioni.
    ASSERT_EQ(nomi.size(), 34);
    for (const QString& n : nomi) {
        QFile f(Gioco() + QStringLiteral("Graphics/Azioni/") + n + QStringLiteral(".json"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n.toStdString();
        const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
        const QJsonArray frames = o.value(QStringLiteral("frames")).toArray();
        // The stored frame count must match the array it describes, and each action needs at least
        // 24 frames.
        ASSERT_EQ(o.value(QStringLiteral("fotogrammi")).toInt(), frames.size()) << n.toStdString();
        EXPECT_GE(frames.size(), 24);
        for (const auto& fr : frames) {
            const QJsonObject x = fr.toObject();
            // Every frame places five attacking and five defending players and gives the ball as
            // three numbers. The first two must lie in [-0.5, 14.5] and [-0.5, 15.5].
            ASSERT_EQ(x.value(QStringLiteral("attacco")).toArray().size(), 5);
            ASSERT_EQ(x.value(QStringLiteral("difesa")).toArray().size(), 5);
            const QJsonArray palla = x.value(QStringLiteral("palla")).toArray();
            ASSERT_EQ(palla.size(), 3);
            EXPECT_TRUE(palla[0].toDouble() >= -0.5 && palla[0].toDouble() <= 14.5) << n.toStdString();
            EXPECT_TRUE(palla[1].toDouble() >= -0.5 && palla[1].toDouble() <= 15.5) << n.toStdString();
        }
        // A made shot ends with the ball having passed through the basket.
        const int punti = o.value(QStringLiteral("punti")).toInt();
        // The expected points come from the action's name, checked in this order: a name starting
        // with "TLS" gives 1, then "S3" gives 3, then "S2" gives 2, otherwise 0. A name holding
        // "PallaPersa" must score 0 whatever else it holds.
        const int attesi =
            n.startsWith(QStringLiteral("TLS")) ? 1 : (n.contains(QStringLiteral("S3")) ? 3 : (n.contains(QStringLiteral("S2")) ? 2 : 0));
        EXPECT_EQ(punti, n.contains(QStringLiteral("PallaPersa")) ? 0 : attesi) << n.toStdString();
        if (punti > 0) {
            bool nelCanestro = false;
            for (const auto& fr : frames) {
                const QJsonArray p = fr.toObject().value(QStringLiteral("palla")).toArray();
                // A single frame is enough. The ball must be within 0.3 of the point (1.2, 7.5) in
                // the first two coordinates, with its third coordinate between 1.0 and 3.05.
                nelCanestro |=
                    std::hypot(p[0].toDouble() - 1.2, p[1].toDouble() - 7.5) < 0.3 && p[2].toDouble() < 3.05 && p[2].toDouble() > 1.0;
            }
            EXPECT_TRUE(nelCanestro) << n.toStdString();
        }
    }
}

// Runs only when the built folder holds a base database. For every club, nation and competition
// logo the reader finds, it requires the same files the fixture test below requires.
TEST(AssetsInstallati, SeLaBaseEsisteOgniClubNazioneECompetizioneHaLeSueFigure) {
    const QString base = Gioco() + QStringLiteral("DATA/BASE.vrn");
    if (!QFile::exists(base)) GTEST_SKIP() << "no base database built yet";
    DatiBase d;
    QString errore;
    ASSERT_TRUE(LeggiBase(base, d, errore)) << errore.toStdString();
    std::vector<Atteso> attesi;
    for (const DatiClub& c : d.club) {
        attesi.push_back({QStringLiteral("Graphics/Loghi/") + c.logo, 60, 34});
        attesi.push_back({QStringLiteral("Graphics/Loghi/Small/") + c.logo, 31, 18});
        attesi.push_back({QStringLiteral("Graphics/JERSEY/%1.ICO").arg(c.maglia), 32, 32});
        attesi.push_back({QStringLiteral("Graphics/JERSEY/%1_H.ICO").arg(c.maglia), 32, 32});
    }
    for (const QString& s : d.stati) {
        attesi.push_back({QStringLiteral("Graphics/Flags/%1.ico").arg(s), 16, 16});
        attesi.push_back({QStringLiteral("Graphics/Flags_Big/%1.ico").arg(s), 48, 48});
    }
    for (const QString& l : d.loghiCompetizioni) {
        attesi.push_back({QStringLiteral("Graphics/Competizioni/") + l, 50, 50});
        // NomeVariante puts the suffix before the extension, as the manifest test shows with
        // "ok.gif" becoming "ok_giu.gif". So "Comp_A1.gif" is expected beside "Comp_A1_mini.gif".
        attesi.push_back({QStringLiteral("Graphics/Competizioni/") + NomeVariante(l, QStringLiteral("_mini")), 16, 16});
    }
    const QStringList errori = Controlla(Gioco(), attesi);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
}

// ---------------------------------------------------------------- from a fixture database

TEST(AssetsDaBase, OgniClubNazioneECompetizioneDellaBaseHaLeSueFigure) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("BASE.vrn"));
    // The nations include GBR, which no club uses, and ZZZ, which must be reported. Comp_A1.gif is
    // passed twice to test that duplicates are removed.
    CreaBaseDiProva(db, ClubDiProva, {"ITA", "ESP", "ANG", "GBR", "ZZZ"}, {"Comp_A1.gif", "Comp_Nuova.gif", "Comp_A1.gif"});
    Arte arte;
    QString errore;
    ASSERT_TRUE(arte.carica(Dati(), errore)) << errore.toStdString();
    DatiBase d;
    ASSERT_TRUE(LeggiBase(db, d, errore)) << errore.toStdString();
    // The reader keeps each competition logo once, in the order it first appears.
    EXPECT_EQ(d.loghiCompetizioni, (QStringList{"Comp_A1.gif", "Comp_Nuova.gif"}));
    Uscita out(dir.filePath(QStringLiteral("gioco")));
    QStringList note;
    GeneraDaBase(arte, d, out, note);
    // Ends in a slash because Manca's lookup is given relative names to join to it.
    const QString radice = dir.filePath(QStringLiteral("gioco")) + u'/';
    std::vector<Atteso> attesi;
    // The expectations come from the same fixture rows the database was filled with, so adding a
    // row to ClubDiProva extends this test too.
    for (const QString& r : ClubDiProva) {
        const QStringList c = r.split(u';');
        attesi.push_back({"Graphics/Loghi/" + c[5], 60, 34});
        attesi.push_back({"Graphics/Loghi/Small/" + c[5], 31, 18});
        attesi.push_back({"Graphics/JERSEY/" + c[6] + ".ICO", 32, 32});
        attesi.push_back({"Graphics/JERSEY/" + c[6] + "_H.ICO", 32, 32});
    }
    for (const QString s : {"ITA", "ESP", "ANG", "GBR", "ZZZ"}) {
        attesi.push_back({"Graphics/Flags/" + QString(s) + ".ico", 16, 16});
        attesi.push_back({"Graphics/Flags_Big/" + QString(s) + ".ico", 48, 48});
    }
    // A logo the manifest does not know is still drawn, with its _mini form.
    attesi.push_back({"Graphics/Competizioni/Comp_Nuova.gif", 50, 50});
    attesi.push_back({"Graphics/Competizioni/Comp_Nuova_mini.gif", 16, 16});
    const QStringList errori = Controlla(radice, attesi);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // The unknown flag, jersey and competition are reported.
    const QString tutte = note.join(u'\n');
    // The notes must name the unknown nation and the competition logo that had to be drawn. They
    // must not name the ARANCIONERO jersey, which the failure message says is made from its colour
    // words.
    EXPECT_TRUE(tutte.contains(QStringLiteral("ZZZ"))) << tutte.toStdString();
    EXPECT_TRUE(tutte.contains(QStringLiteral("ARANCIONERO")) == false) << "colour words make a known jersey";
    EXPECT_TRUE(tutte.contains(QStringLiteral("Comp_Nuova.gif")));
    // No PNG of Comp_A1 may appear in the competitions folder from this run. The message gives the
    // reason: that logo is one the manifest draws.
    EXPECT_FALSE(QFile::exists(radice + "Graphics/Competizioni/Comp_A1.png")) << "manifest logos are not drawn twice";
}

TEST(AssetsDaBase, NomiDiFileInsicuriNonEsconoDallaCartella) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("BASE.vrn"));
    // Four unsafe names: a club logo and a jersey that climb out with "../", a nation "../X", and
    // a competition logo. The second row also has an empty logo field.
    CreaBaseDiProva(db, {"3;Uno;Roma;A;ITA;../../fuori.gif;ROSSA", "4;Due;Pisa;A;ITA;;../BLU", "5;Tre;Bari;A;../X;L005.gif;BLU"}, {"ITA"},
                    {"../../evil.gif"});
    Arte arte;
    QString errore;
    ASSERT_TRUE(arte.carica(Dati(), errore));
    DatiBase d;
    ASSERT_TRUE(LeggiBase(db, d, errore));
    // The output goes two levels deep, so a single "../" would land in "gioco" and a double one in
    // the temporary folder. Both places are checked below.
    Uscita out(dir.filePath(QStringLiteral("gioco/inner")));
    QStringList note;
    GeneraDaBase(arte, d, out, note);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fuori.png"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("gioco/fuori.png"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("evil.png"))));
    // The third club's clean logo is still drawn, even though its nation is unsafe.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("gioco/inner/Graphics/Loghi/L005.png"))));
    for (const QString& f : out.scritti()) EXPECT_FALSE(f.contains(QStringLiteral(".."))) << f.toStdString();
    // At least one note for each of the four unsafe names.
    EXPECT_GE(note.size(), 4) << note.join(u'\n').toStdString();
}

TEST(AssetsDaBase, UnaBaseIlleggibileLasciaLeFigureFisseEUnaNota) {
    QTemporaryDir dir;
    const QString gioco = dir.filePath(QStringLiteral("gioco"));
    QDir().mkpath(gioco + QStringLiteral("/DATA"));
    QFile f(gioco + QStringLiteral("/DATA/BASE.vrn"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' stand where the base database should be, so reading it must fail with a
    // message.
    f.write(QByteArray(4096, 'x'));
    f.close();
    DatiBase d;
    QString errore;
    EXPECT_FALSE(LeggiBase(gioco + QStringLiteral("/DATA/BASE.vrn"), d, errore));
    EXPECT_FALSE(errore.isEmpty());

    Opzioni o;
    o.dati = Dati();
    o.uscita = gioco;
    o.base = gioco + QStringLiteral("/DATA/BASE.vrn");
    // The whole run must still succeed on an unreadable base. It reports the base with a note
    // containing "cannot be read".
    const Esito e = Genera(o);
    EXPECT_TRUE(e.ok) << e.errori.join(u'\n').toStdString();
    EXPECT_TRUE(e.note.join(u'\n').contains(QStringLiteral("cannot be read")));
    // The fixed pictures from the manifest are still written at their sizes.
    EXPECT_TRUE(Manca(gioco + u'/', {QStringLiteral("Graphics/Button/ok.gif"), 138, 36}).isEmpty());
    // No club logo is written. An absent Loghi folder also gives an empty list here.
    EXPECT_TRUE(QDir(gioco + QStringLiteral("/Graphics/Loghi")).entryList(QDir::Files).isEmpty());
}

// ---------------------------------------------------------------- the whole run

TEST(AssetsGenerazione, DueGenerazioniDannoGliStessiByte) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("BASE.vrn"));
    CreaBaseDiProva(db, ClubDiProva, {"ITA", "ESP"}, {"Comp_A1.gif"});
    QByteArray impronte[2];
    // Two full runs from one fixture database into the folders g0 and g1. Each must write more
    // than 700 files.
    for (int i = 0; i < 2; ++i) {
        Opzioni o;
        o.dati = Dati();
        o.uscita = dir.filePath(QStringLiteral("g%1").arg(i));
        o.base = db;
        const Esito e = Genera(o);
        ASSERT_TRUE(e.ok) << e.errori.join(u'\n').toStdString();
        EXPECT_GT(e.file, 700);
        impronte[i] = Impronte(o.uscita + u'/');
    }
    // The two runs must produce byte-identical files under identical relative names.
    EXPECT_EQ(impronte[0], impronte[1]);
}

TEST(AssetsGenerazione, IlTimbroEvitaIlLavoroSoloSeNienteECambiato) {
    QTemporaryDir dir;
    const QString dati = dir.filePath(QStringLiteral("dati"));
    QDir().mkpath(dati);
    // A private copy of the data folder, so the test can rewrite its manifest without touching the
    // real one.
    for (const QString f : {"bandiere.txt", "maglie.txt"}) QFile::copy(Dati() + u'/' + f, dati + u'/' + f);
    auto scriviManifesto = [&](const QByteArray& testo) {
        QFile m(dati + QStringLiteral("/manifesto.txt"));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly | QIODevice::Truncate));
        m.write(testo);
    };
    // A manifest with a single button: the folder line, then kind, name, size, quoted caption and
    // one variant. The "+_giu" part makes ok_giu.
    scriviManifesto("cartella Graphics/Button\npulsante ok.gif 138x36 \"OK\" +_giu\n");
    const QString db = dir.filePath(QStringLiteral("BASE.vrn"));
    CreaBaseDiProva(db, ClubDiProva, {"ITA"}, {});
    Opzioni o;
    o.dati = dati;
    o.uscita = dir.filePath(QStringLiteral("gioco"));
    o.base = db;
    // With a stamp path set, Genera may report that it skipped its work (saltato).
    o.timbro = o.uscita + QStringLiteral("/Graphics/.assets.stamp");
    // The variant is expected on disk as a PNG, even though the manifest names ok.gif.
    const QString okGiu = o.uscita + QStringLiteral("/Graphics/Button/ok_giu.png");

    // The steps rely on their order. Each skip is valid only because the run just before it found
    // nothing changed: first the initial run, then an identical run that skips, then a deleted
    // output file, a changed database row, a changed manifest and a changed tool signature, each
    // of which forces a new run.
    EXPECT_FALSE(Genera(o).saltato);
    EXPECT_TRUE(Genera(o).saltato);
    ASSERT_TRUE(QFile::remove(okGiu));  // a lost file
    EXPECT_FALSE(Genera(o).saltato);
    EXPECT_TRUE(QFile::exists(okGiu));
    EXPECT_TRUE(Genera(o).saltato);
    {
        auto conn = Database::apri(db, PasswordGioco(), false);  // a changed database
        conn->exec(QStringLiteral("UPDATE SQUADRE_BASE SET Maglia = 'VERDE' WHERE Id = 10"));
    }
    EXPECT_FALSE(Genera(o).saltato);
    // The run after the database change draws the new VERDE jersey's home picture.
    EXPECT_TRUE(QFile::exists(o.uscita + QStringLiteral("/Graphics/JERSEY/VERDE_H.png")));
    scriviManifesto("cartella Graphics/Button\npulsante ok.gif 138x36 \"Va bene\" +_giu\n");  // a changed manifest
    EXPECT_FALSE(Genera(o).saltato);
    o.firmaStrumento = QStringLiteral("another build of the tool");
    EXPECT_FALSE(Genera(o).saltato);
}

// ---------------------------------------------------------------- the art definitions

TEST(AssetsManifesto, RigheBenFormateEErroriChiari) {
    Manifesto m;
    QString e;
    // "cartella" sets the folder and "dimensione" sets a default size for the entries below it.
    // Comments, whole-line or trailing, are dropped, so only three entries remain.
    ASSERT_TRUE(Manifesto::analizza(
        QStringLiteral("# comment\ncartella Graphics/Button\ndimensione 138x36\n"
                       "pulsante ok.gif \"OK\" +_giu\n"
                       "pulsante Sx.gif 28x28 @freccia-sinistra colore=#3E9E5B titolo=\"due parole\" # trailing comment\n"
                       "distintivo 2S.gif 15x16 \"+2\"\n"),
        m, e))
        << e.toStdString();
    ASSERT_EQ(m.voci.size(), 3u);
    EXPECT_EQ(m.voci[0].relativo(), QStringLiteral("Graphics/Button/ok.gif"));
    // The first entry gives no size on its own line, so it takes the default from the "dimensione"
    // line, 138×36.
    EXPECT_EQ(m.voci[0].dimensione, QSize(138, 36));
    EXPECT_EQ(m.voci[0].testo, QStringLiteral("OK"));
    EXPECT_EQ(NomeVariante(m.voci[0].nome, m.voci[0].varianti.value(0)), QStringLiteral("ok_giu.gif"));
    EXPECT_EQ(m.voci[1].dimensione, QSize(28, 28));
    // '@' introduces a symbol, and key=value pairs may quote a value containing spaces.
    EXPECT_EQ(m.voci[1].simbolo, QStringLiteral("freccia-sinistra"));
    EXPECT_EQ(m.voci[1].valore(QStringLiteral("colore")), QStringLiteral("#3E9E5B"));
    EXPECT_EQ(m.voci[1].valore(QStringLiteral("titolo")), QStringLiteral("due parole"));
    EXPECT_EQ(m.voci[2].testo, QStringLiteral("+2")) << "a quoted caption is never a variant";

    const struct {
        const char* testo;
        const char* attesa;
    } sbagliate[] = {
        {"pulsante ok.gif \"OK", "unclosed quote"},
        {"pulsante ok.gif \"OK\"", "no size"},
        {"dimensione 0x10", "bad size"},
        {"pulsante ../../x.gif 10x10", "inside its folder"},
        {"pulsante ok.gif 10x10 \"A\" \"B\"", "two captions"},
        {"pulsante", "needs a kind and a name"},
    };
    for (const auto& s : sbagliate) {
        Manifesto x;
        QString err;
        EXPECT_FALSE(Manifesto::analizza(QString::fromUtf8(s.testo), x, err)) << s.testo;
        EXPECT_TRUE(err.contains(QString::fromUtf8(s.attesa)) && err.contains(QStringLiteral("line 1"))) << err.toStdString();
    }
}

TEST(AssetsManifesto, IlManifestoDelGiocoSiLeggeENonHaTipiIgnoti) {
    Arte arte;
    QString errore;
    ASSERT_TRUE(arte.carica(Dati(), errore)) << errore.toStdString();
    QTemporaryDir dir;
    Uscita out(dir.path());
    QStringList note;
    // Drawing the game's whole manifest must produce no notes and no output errors, and at least
    // 300 files in the buttons folder.
    GeneraManifesto(arte, out, note);
    EXPECT_TRUE(note.isEmpty()) << note.join(u'\n').toStdString();
    EXPECT_TRUE(out.errori().isEmpty()) << out.errori().join(u'\n').toStdString();
    // About 300 buttons with their variants.
    EXPECT_GE(QDir(dir.path() + QStringLiteral("/Graphics/Button")).entryList(QDir::Files).size(), 300);
}

TEST(AssetsManifesto, OgniPulsanteConVariantiHaLaSuaFiguraNormale) {
    Manifesto m;
    QString errore;
    ASSERT_TRUE(Manifesto::leggi(Dati() + QStringLiteral("/manifesto.txt"), m, errore)) << errore.toStdString();
    QSet<QString> file;  // every file drawn, without its extension
    // Paths are lowercased without their extensions, so "_Over" and "_Giu" names match the
    // lowercase suffixes below, and a .gif entry matches however it is written.
    auto senzaEstensione = [](const QString& relativo) { return relativo.left(relativo.lastIndexOf(u'.')).toLower(); };
    for (const Voce& v : m.voci) {
        file.insert(senzaEstensione(v.relativo()));
        for (const QString& x : v.varianti) file.insert(senzaEstensione(v.cartella + u'/' + NomeVariante(v.nome, x)));
    }
    QStringList senzaNormale;
    // Each drawn path ending in "_over" or "_giu" needs its normal picture: the same path without
    // the suffix, or with "_norm" in its place. For example, "graphics/button/princ_calen_over" is
    // satisfied by "princ_calen_norm".
    for (const QString& f : file) {
        for (const char* suffisso : {"_over", "_giu"}) {
            if (!f.endsWith(QLatin1String(suffisso))) continue;
            const QString normale = f.left(f.size() - static_cast<qsizetype>(qstrlen(suffisso)));
            // the side bar names its normal pictures "_norm"
            if (!file.contains(normale) && !file.contains(normale + QStringLiteral("_norm"))) senzaNormale << f;
        }
    }
    senzaNormale.sort();
    EXPECT_TRUE(senzaNormale.isEmpty()) << "variants drawn without their normal picture:\n" << senzaNormale.join(u'\n').toStdString();
}

namespace {

// Every jersey code of the art definitions.
QStringList CodiciMaglia() {
    // An unreadable jersey file gives an empty list of codes.
    QFile f(Dati() + QStringLiteral("/maglie.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList codici;
    for (const QString& riga : QString::fromUtf8(f.readAll()).split(u'\n'))
        if (!riga.trimmed().isEmpty() && !riga.startsWith(u'#')) codici << riga.simplified().section(u' ', 0, 0);
    return codici;
}

}  // namespace

TEST(AssetsMaglie, IlNumeroSiLeggeSuOgniMaglia) {
    // Contrast of the digits with the chest, where the number is painted:
    // the shirt numbers screen paints white ones on the away kit, dark ones
    // on the yellow club's. The squad's court paints on the home kit white
    // or black ones, whichever stands out more from its chest (one of the
    // two always does at 4.5:1): the chest it writes on is plain, the
    // body's colour from side panel to side panel and from below the
    // armholes to the hem, no panel of another colour under the number for
    // its figures to run past.
    Maglie maglie;
    QString errore;
    ASSERT_TRUE(maglie.carica(Dati() + QStringLiteral("/maglie.txt"), errore)) << errore.toStdString();
    for (const QString& codice : CodiciMaglia()) {
        // Four points around the number's area of the 32-pixel home kit must have the colour of
        // its centre (16, 18), so nothing of another colour lies under the number.
        const QImage casa = maglie.disegna(codice, true, 32);
        for (const QPoint& p : {QPoint(8, 12), QPoint(23, 12), QPoint(8, 26), QPoint(23, 26)})
            EXPECT_EQ(casa.pixelColor(p).name(), casa.pixelColor(16, 18).name())
                << codice.toStdString() << " home, at " << p.x() << "," << p.y();
        const QColor petto = maglie.disegna(codice, false, 32).pixelColor(16, 18);
        // On the away kit, the chest centre must reach a contrast of 3.0 with the digits' colour.
        // That colour is black when NumeriScuri holds for the code, white otherwise.
        EXPECT_GE(test::Contrasto(petto, NumeriScuri(codice) ? Qt::black : Qt::white), 3.0) << codice.toStdString() << " away";
    }
}

// The home club wears its home kit, the visitors their away kit (the
// pre-match court, the live match): whichever two clubs meet, even two of one
// colour or of one code, the colours of the two shirts around their numbers
// are told apart at a glance.
TEST(AssetsMaglie, LaMagliaDiTrasfertaNonSiConfondeConQuellaDiCasaDiNessunClub) {
    Maglie maglie;
    QString errore;
    ASSERT_TRUE(maglie.carica(Dati() + QStringLiteral("/maglie.txt"), errore)) << errore.toStdString();
    QStringList codici = CodiciMaglia();
    // Three codes not listed in the jersey file, so that codes made from colour words are covered
    // as well.
    codici << QStringLiteral("ROSSOVERDE") << QStringLiteral("BIANCOAZZURRA") << QStringLiteral("SENZACOLORE");  // read from their words
    ASSERT_GE(codici.size(), 20);
    double minimo = 1e9;
    QString coppia;
    // Every home kit is set against every away kit, the same code included. The smallest colour
    // difference must be at least 35.
    for (const QString& casa : codici) {
        const QColor a = test::ColoreMaglia(maglie.disegna(casa, true, 32));
        for (const QString& ospiti : codici) {
            const double d = test::DifferenzaColore(a, test::ColoreMaglia(maglie.disegna(ospiti, false, 32)));
            // The comma operator updates the minimum and the pair that produced it together.
            if (d < minimo) minimo = d, coppia = casa + QStringLiteral(" at home, ") + ospiti + QStringLiteral(" away");
        }
    }
    EXPECT_GE(minimo, 35.0) << "the closest pair: " << coppia.toStdString();
}

namespace {

// The ink a picture `con` writes its caption (or sign) in on the colour
// `fondo`: where it differs from the same picture drawn without it `senza`,
// its opaque pixel that stands out most from that colour, a pixel the
// caption covers whole being its ink itself.
QColor InchiostroLetto(const QImage& con, const QImage& senza, const QColor& fondo) {
    // Scans only fully opaque pixels that differ from the same picture drawn without its caption.
    // If no such pixel exists, the default, invalid colour is returned.
    QColor inchiostro;
    double piu = 0;
    for (int y = 0; y < con.height(); ++y)
        for (int x = 0; x < con.width(); ++x) {
            const QColor c = con.pixelColor(x, y);
            if (c.alpha() < 255 || c == senza.pixelColor(x, y)) continue;
            if (const double k = test::Contrasto(c, fondo); k > piu) piu = k, inchiostro = c;
        }
    return inchiostro;
}

}  // namespace

// Every caption and sign the pictures write on a colour of their own, in
// the ink of their two, light and dark, that stands out more from that
// colour by the tests' own measure of contrast: a coloured button's, at
// rest and under the mouse (every button's, on the accent); a badge's; a
// competition's logo, large and small; a club's logo, full and small, on
// every kit's colours. The ink is read on the picture (InchiostroLetto).
TEST(AssetsInchiostro, OgniScrittaSuUnColoreHaLInchiostroDeiDueCheSiLeggeMeglio) {
    // One written thing: its name for the failure message, the colour it is written on, and its
    // picture with and without the caption.
    struct Scritta {
        QString cosa;
        QColor fondo;
        QImage con, senza;
    };
    std::vector<Scritta> scritte;
    Manifesto m;
    QString errore;
    ASSERT_TRUE(Manifesto::leggi(Dati() + QStringLiteral("/manifesto.txt"), m, errore)) << errore.toStdString();
    for (const Voce& v : VociDaDisegnare(m)) {
        const QColor colore = ColoreDa(v.valore(QStringLiteral("colore")));
        // The same entry with its caption and symbol removed gives the background to compare
        // against.
        Voce senza = v;
        senza.testo.clear();
        senza.simbolo.clear();
        if (v.testo.isEmpty() && v.simbolo.isEmpty()) continue;
        // Bare buttons and buttons whose state is "spento" are left out. The rest are checked
        // under the mouse, on their own colour or on tavolozza::Arancio when they have none, and
        // also at rest when they have a colour.
        if (v.tipo == u"pulsante" && v.valore(QStringLiteral("forma")) != u"nudo" && v.valore(QStringLiteral("stato")) != u"spento") {
            if (colore.isValid()) scritte.push_back({v.nome, colore, Pulsante(v, Stato::Normale), Pulsante(senza, Stato::Normale)});
            scritte.push_back({v.nome + QStringLiteral(" under the mouse"), colore.isValid() ? colore : tavolozza::Arancio,
                               Pulsante(v, Stato::Sopra), Pulsante(senza, Stato::Sopra)});
        } else if (v.tipo == u"distintivo" && colore.isValid()) {
            scritte.push_back({v.nome, colore, Distintivo(v), Distintivo(senza)});
        } else if (v.tipo == u"competizione" && colore.isValid()) {
            // A competition's logo is checked at its own size and at 16×16.
            for (const QSize& d : {v.dimensione, QSize(16, 16)})
                scritte.push_back({QStringLiteral("%1 at %2").arg(v.nome).arg(d.width()), colore, LogoCompetizione(d, v.testo, colore, {}),
                                   LogoCompetizione(d, {}, colore, {})});
        }
    }
    // a club's logo: the same emblem (its pattern drawn from the club's
    // name and town together) with other initials, "AR" and "AQU"
    Maglie maglie;
    ASSERT_TRUE(maglie.carica(Dati() + QStringLiteral("/maglie.txt"), errore)) << errore.toStdString();
    const Bandiere bandiere;
    DatiClub iniziali, altre;
    // The two clubs share an id, and their name and town joined read "Aquile RosseRoma" either
    // way. The emblem's pattern therefore stays the same and only the initials change.
    iniziali.id = altre.id = 1;
    iniziali.squadra = QStringLiteral("Aquile Rosse");
    iniziali.citta = QStringLiteral("Roma");
    altre.squadra = QStringLiteral("Aquile");
    altre.citta = QStringLiteral(" RosseRoma");
    for (const QString& codice : CodiciMaglia()) {
        const ColoriMaglia c = maglie.colori(codice);
        // Each jersey's logo is checked at both sizes on that kit's body colour.
        for (const QSize& d : {QSize(60, 34), QSize(31, 18)})
            scritte.push_back({QStringLiteral("%1's logo at %2").arg(codice).arg(d.width()), c.corpo, LogoClub(iniziali, c, bandiere, d),
                               LogoClub(altre, c, bandiere, d)});
    }
    // More than 200 captions must have been gathered, so a manifest that suddenly yields few fails
    // here.
    ASSERT_GT(scritte.size(), 200u);
    for (const Scritta& s : scritte) {
        const QColor letto = InchiostroLetto(s.con, s.senza, s.fondo);
        // The better ink is the one of the palette's two that contrasts more with the background.
        // A tie goes to Carta.
        const bool chiaro = test::Contrasto(s.fondo, tavolozza::Carta) >= test::Contrasto(s.fondo, tavolozza::Inchiostro);
        const QColor meglio = chiaro ? tavolozza::Carta : tavolozza::Inchiostro, altro = chiaro ? tavolozza::Inchiostro : tavolozza::Carta;
        // The ink read from the picture must be nearer to the better ink than to the other one.
        EXPECT_LT(test::DifferenzaColore(letto, meglio), test::DifferenzaColore(letto, altro))
            << s.cosa.toStdString() << ": " << letto.name().toStdString() << " on " << s.fondo.name().toStdString() << ", at "
            << test::Contrasto(s.fondo, letto) << ":1 where " << meglio.name().toStdString() << " stands at "
            << test::Contrasto(s.fondo, meglio) << ":1";
    }
}

// The arena screen writes the club's own seat count beside the picture of
// its capacity band: the picture carries no figure of its own, which would
// read otherwise (6.200 seats beside a scoreboard saying 7.500).
TEST(AssetsManifesto, LeFigureDelPalazzettoNonScrivonoCifre) {
    Manifesto m;
    QString errore;
    ASSERT_TRUE(Manifesto::leggi(Dati() + QStringLiteral("/manifesto.txt"), m, errore)) << errore.toStdString();
    // Any digit in an arena's caption fails the test.
    static const QRegularExpression cifra(QStringLiteral("\\d"));
    int arene = 0;
    for (const Voce& v : m.voci) {
        if (v.tipo != u"arena") continue;
        ++arene;
        EXPECT_FALSE(v.testo.contains(cifra)) << v.nome.toStdString() << " carries \"" << v.testo.toStdString() << "\"";
        Voce conCifra = v, senza = v;
        conCifra.testo = QStringLiteral("7.500");
        senza.testo.clear();
        // Drawing the arena with the caption "7.500" must give the same image as drawing it with
        // none, so no caption reaches the picture.
        EXPECT_EQ(Arena(conCifra), Arena(senza)) << v.nome.toStdString() << " writes its caption on the picture";
    }
    EXPECT_EQ(arene, 20);
}

TEST(AssetsBandiere, OgniNazioneProgettataHaUnaBandieraDisegnata) {
    Bandiere b;
    QString errore;
    ASSERT_TRUE(b.carica(Dati() + QStringLiteral("/bandiere.txt"), errore));
    // At least 58 nations have a drawn flag.
    EXPECT_GE(b.codici().size(), 58);
    // Known flags are not the grey fallback; Italy is green, white and red left to right.
    const QImage ita = b.disegna(QStringLiteral("ITA"), QSize(30, 20));
    // Italy at 30×20 must be greener than red at the left, near white in the middle and redder
    // than green at the right.
    EXPECT_GT(qGreen(ita.pixel(2, 10)), qRed(ita.pixel(2, 10)));
    EXPECT_GT(qGray(ita.pixel(15, 10)), 240);
    EXPECT_GT(qRed(ita.pixel(27, 10)), qGreen(ita.pixel(27, 10)));
    for (const QString& c : b.codici()) {
        const QImage img = b.disegna(c, QSize(30, 20));
        QSet<QRgb> colori;
        // Every other pixel in each direction is sampled, 150 in all. Each flag needs at least two
        // distinct colours among them.
        for (int y = 0; y < 20; y += 2)
            for (int x = 0; x < 30; x += 2) colori.insert(img.pixel(x, y));
        EXPECT_GE(colori.size(), 2) << c.toStdString() << " is a plain field";
    }
}

// The buttons that stand side by side on a screen write their captions at
// one size, and a long single word does not drag its row down to the
// smallest type: it breaks between syllables on two lines.
TEST(AssetsManifesto, IPulsantiDiUnaFilaScrivonoLeDidascalieAUnaMisura) {
    Manifesto m;
    QString errore;
    ASSERT_TRUE(Manifesto::leggi(Dati() + QStringLiteral("/manifesto.txt"), m, errore)) << errore.toStdString();
    const struct {
        const char* fila;
        QStringList file;
    } file[] = {
        {"the second European cup's phases",
         {"UL1A.gif", "UL1B.gif", "UL1C.gif", "UL1D.gif", "UL1E.gif", "UL1F.gif", "UL1G.gif", "UL1H.gif", "UL1I.gif", "ULP16.gif",
          "ULP8.gif", "ULFI.gif"}},
        {"the first European cup's phases",
         {"EU1A.gif", "EU1B.gif", "EU1C.gif", "EU2D.gif", "EU2E.gif", "EU2F.gif", "EU2G.gif", "EUQU.gif"}},
        {"the statistics' categories",
         {"Best_2.gif", "Best_3.gif", "Best_tl.gif", "Best_pt.gif", "Best_a.gif", "Best_f.gif", "Best_ri.gif", "Best_v.gif", "Best_pr.gif",
          "Best_st.gif"}},
        {"the series and the cups", {"A.gif", "A2.gif", "B1.gif", "B2.gif", "C1.gif", "Euro.gif", "Uleb.gif", "Fiba.gif"}},
    };
    const std::vector<Voce> voci = VociDaDisegnare(m);
    for (const auto& f : file) {
        SCOPED_TRACE(f.fila);
        std::map<QString, double> corpi;
        for (const Voce& v : voci)
            if (v.cartella == QLatin1String("Graphics/Button") && f.file.contains(v.nome)) corpi[v.testo] = CorpoDidascalia(v);
        // Every file of the row must be found as a drawn entry in Graphics/Button.
        ASSERT_EQ(corpi.size(), static_cast<size_t>(f.file.size()));
        const auto [piccolo, grande] =
            std::minmax_element(corpi.begin(), corpi.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        // The smallest and largest caption sizes of the row must be equal.
        EXPECT_EQ(piccolo->second, grande->second) << "\"" << piccolo->first.toStdString() << "\" at " << piccolo->second << " px, \""
                                                   << grande->first.toStdString() << "\" at " << grande->second << " px";
        // The shared size must stay above corpo::Minimo, the smallest type size.
        EXPECT_GT(piccolo->second, corpo::Minimo) << "\"" << piccolo->first.toStdString() << "\" at the smallest size";
    }
}
