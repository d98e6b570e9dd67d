/*
 * Builds the game's base database from CSV sources in a data folder. Generatore::esegui runs the
 * steps in a fixed order, and each step uses state filled by the steps before it. Nations and name
 * lists are read first, then the clubs, whose finances and coaches are then filled in. Next come
 * the rosters, the unattached pools and the hidden players that complete national-team call-ups.
 * After that, surnames are made distinct, players are numbered and their strengths are tuned to
 * each club's target through the automatic line-up. Every table is then written into a temporary
 * database that replaces the output file. All random choices come from one seed: Dadi draws
 * everything, and a second stream handles surname swaps.
 */
#include "GeneraBase.h"

#include "core/Contesto.h"
#include "core/Schema.h"
#include "core/SquadreRiservate.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>

namespace corvana::basedata {

namespace {

// ---- the generator's own dice: seeded once, independent of the game's Rnd --
class Dadi {
public:
    // A std::mt19937 seeded once. The same seed replays the same sequence, so adding, removing or
    // reordering any draw shifts every later result.
    explicit Dadi(uint32_t seme) : g_(seme) {}
    // Inclusive range [a, b] by modulo. It needs b ≥ a, because a span of zero would divide by
    // zero, and this is why scegli must never get an empty list.
    int tra(int a, int b) { return a + static_cast<int>(g_() % static_cast<uint32_t>(b - a + 1)); }
    // Divides by 2^32, giving a value in [0, 1).
    double u() { return g_() / 4294967296.0; }
    bool prob(double p) { return u() < p; }
    template <class T>
    const T& scegli(const std::vector<T>& v) {
        return v[tra(0, static_cast<int>(v.size()) - 1)];
    }
    const QString& scegli(const QStringList& v) { return v[tra(0, static_cast<int>(v.size()) - 1)]; }
    template <class T>
    void mescola(std::vector<T>& v) {
        // Fisher–Yates shuffle running from the back, which uses one draw per position above 0.
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[tra(0, i)]);
    }

private:
    std::mt19937 g_;
};

// The nine roles in the order the height table grows. ruoloPiccolo counts the first five as the
// small roles when completaNazionali needs its seven small players.
const QStringList Ruoli{"PM", "PM/G", "G", "G/AP", "AP", "AP/AG", "AG", "AG/C", "C"};
bool ruoloPiccolo(const QString& r) { return r == "PM" || r == "PM/G" || r == "G" || r == "G/AP" || r == "AP"; }

// Roster templates by depth: starters, then the bench, then the rest.
const QStringList Rosa14{"PM", "G", "AP", "AG", "C", "PM/G", "G/AP", "AP/AG", "AG/C", "PM", "AP", "C", "G", "AG"};
// A 13-place template is Rosa14 without the "AP/AG" bench place. The 12-place template also drops
// "PM/G". In every template the first five places hold PM, G, AP, AG and C once each.
const QStringList Rosa13{"PM", "G", "AP", "AG", "C", "PM/G", "G/AP", "AG/C", "PM", "AP", "C", "G", "AG"};
const QStringList Rosa12{"PM", "G", "AP", "AG", "C", "G/AP", "AG/C", "PM", "AP", "C", "G", "AG"};

// Strength bands: the twelve-man average and the individual range.
struct Fascia {
    // lo and hi bound a club's forzaObiettivo, the mean it aims at over places 1-12. indLo and
    // indHi clamp each player's strength.
    int lo, hi, indLo, indHi;
};

// Maps a series to the key of its strength band. Series names that start with "B1", "B2" or "C1"
// share one band each, so "C1F" gives "C1". Any other name gives an empty string, which fascia
// must not receive, because std::map::at throws on an unknown key.
QString livello(const QString& serie) {
    if (serie == "A" || serie == "A2" || serie == "DALT" || serie == "EU" || serie == "ULE") return serie;
    if (serie.startsWith("B1")) return "B1";
    if (serie.startsWith("B2")) return "B2";
    if (serie.startsWith("C1")) return "C1";
    if (serie == "FIBA" || serie == "FEC") return "FIBA";
    return {};
}

Fascia fascia(const QString& liv) {
    static const std::map<QString, Fascia> f{{"A", {800, 880, 720, 960}},  {"A2", {750, 800, 680, 880}},  {"B1", {700, 750, 640, 820}},
                                             {"B2", {650, 700, 590, 770}}, {"C1", {590, 660, 530, 720}},  {"DALT", {540, 590, 500, 660}},
                                             {"EU", {830, 900, 750, 985}}, {"ULE", {770, 840, 690, 920}}, {"FIBA", {720, 790, 650, 860}}};
    // Only band keys produced by livello are valid here.
    return f.at(liv);
}

// Portrait folders by name group: per-mille upper bounds of bi, bl, br, ca, ne.
std::array<int, 5> fasceRitratto(const QString& gruppo) {
    // Each array holds cumulative per-mille limits for the folders bi, bl, br, ca and ne.
    // nuovoGiocatore draws x from 1 to 1000 and takes the first folder whose limit is at least x.
    // For ITA, x = 650 passes 300 and 600 and stops at 920, which gives "br". A group not in the
    // table uses the ITA row.
    static const QHash<QString, std::array<int, 5>> b{{"AFR", {20, 100, 120, 130, 1000}},  {"ARA", {20, 750, 900, 920, 1000}},
                                                      {"EST", {250, 600, 850, 950, 1000}}, {"FRA", {150, 400, 650, 750, 1000}},
                                                      {"ING", {150, 350, 550, 625, 1000}}, {"SCA", {750, 780, 800, 900, 1000}},
                                                      {"SLA", {250, 500, 750, 970, 1000}}, {"ITA", {300, 600, 920, 980, 1000}},
                                                      {"SPA", {150, 750, 800, 950, 1000}}, {"TED", {350, 700, 750, 950, 1000}}};
    return b.value(gruppo, b.value("ITA"));
}

std::pair<int, int> altezza(const QString& ruolo) {
    static const QHash<QString, std::pair<int, int>> h{{"PM", {178, 190}},   {"PM/G", {184, 193}}, {"G", {188, 198}},
                                                       {"G/AP", {193, 200}}, {"AP", {196, 204}},   {"AP/AG", {199, 206}},
                                                       {"AG", {202, 209}},   {"AG/C", {205, 212}}, {"C", {207, 218}}};
    // An unknown role gives {0, 0}, and nuovoGiocatore would then give the player 0 cm.
    return h.value(ruolo);
}

// Countries of birth of the Italians born abroad.
const QStringList NatiAllEstero{"ARG", "BRA", "USA", "URU", "VEN", "GER", "FRA", "SUI", "BEL", "CAN", "AUS"};

struct Nazione {
    QString codice, classe, gruppo, nome;
};

struct Squadra {
    int id = 0;
    QString serie, nome, citta, stato, maglia, luogo, coach;
    // Filled from the band by leggiSquadre when the CSV leaves it at 0.
    int forzaObiettivo = 0;  // the twelve-man average aimed at; 0 for rows without a roster rule
    double soldi = 0;
    int capienza = 0;
    // The four ticket prices are written as Prezzo, Prezzograd, Prezzodist and Prezzopart, in that
    // order.
    std::array<int, 4> prezzi{10, 10, 15, 15};
};

struct Giocatore {
    // posiz stays 0 until formazione gives a place. Players of reserved sides are never passed
    // through formazione, so they keep 0.
    int id = 0, squadra = 0, posiz = 0;
    QString cognome, nome, ruolo, stato, nascita, nazionale, foto;
    // nascosto is 1 only for the hidden players made by generaPool and completaNazionali.
    int forza = 0, eta = 0, cm = 0, kg = 0, durata = 1, etaMax = 33, nascosto = 0;
};

// A case-insensitive key for a full name, used for the used and excluded name sets.
QString chiaveNome(const QString& cognome, const QString& nome) { return cognome.toLower() + u'|' + nome.toLower(); }

class Generatore {
public:
    // The surnames that keep a club's, a national team's or an All-Star side's
    // players apart are drawn with dice of their own, so that every other
    // draw stays what it was.
    Generatore(const QString& cartella, uint32_t seme) : dir_(cartella), dadi_(seme), dadiCognomi_(seme ^ 0x5A17C0DEu) {}

    // Runs the whole build and writes the database to uscita. It can be called only once per
    // object, because its read steps append to the object's lists and tables.
    Riepilogo esegui(const QString& uscita);

private:
    QString file(const QString& nome) const { return QDir(dir_).filePath(nome); }
    void leggiNazioni();
    void leggiNomi();
    void leggiSquadre();
    void completaSquadre();
    void generaGiocatori();
    void generaRosa(Squadra& s);
    void generaPool();
    int completaNazionali();
    void distinguiCognomi();
    void assegnaId();
    void adattaForze(Squadra& s, std::vector<Giocatore*>& rosa);
    void formazione(std::vector<Giocatore*>& rosa, const QString& statoClub);
    Giocatore nuovoGiocatore(int squadra, const QString& ruolo, const QString& stato, const QString& nascita, int forza, int etaMin,
                             int etaMax);
    std::pair<QString, QString> nomeNuovo(const QString& gruppo, QSet<QString>& usati);
    QString straniero(const QString& classe, const QString& escluso);
    const Nazione& nazione(const QString& codice) const;
    void scrivi(Database& db);

    QString dir_;
    // dadiCognomi_ is seeded from the same seed combined with a fixed mask, so it has its own
    // stream.
    Dadi dadi_, dadiCognomi_;
    std::vector<Nazione> nazioni_;
    QHash<QString, int> indiceNazione_;
    QHash<QString, QStringList> nomi_, cognomi_;
    // Coaches and players take names from separate sets, so a coach may share a player's full name
    // but two coaches or two players never do. esclusi_ blocks listed names for both.
    QSet<QString> esclusi_, nomiGiocatori_, nomiPersone_;
    std::vector<Squadra> squadre_;
    std::vector<Giocatore> giocatori_;
    // The number of hidden players completaNazionali had to add, reported in the summary.
    int aggiunti_ = 0;
};

// An unknown code would find index 0 and give the first nation. Callers pass only codes already
// checked against indiceNazione_.
const Nazione& Generatore::nazione(const QString& codice) const { return nazioni_[indiceNazione_.value(codice)]; }

void Generatore::leggiNazioni() {
    const TabellaCsv t = TabellaCsv::leggi(file("nazioni.csv"), {"Codice", "Classe", "Gruppo", "Nome"});
    static const QStringList gruppi{"ITA", "AFR", "ARA", "EST", "FRA", "ING", "SCA", "SLA", "SPA", "TED"};
    for (const RigaCsv& r : t.righe()) {
        Nazione n{t.campo(r, "Codice"), t.campo(r, "Classe"), t.campo(r, "Gruppo"), t.campo(r, "Nome")};
        if (n.codice.size() != 3 || n.codice != n.codice.toUpper()) t.errore(r, "codice di nazione non valido: " + n.codice);
        if (indiceNazione_.contains(n.codice)) t.errore(r, "nazione ripetuta: " + n.codice);
        if (n.classe != "I" && n.classe != "C" && n.classe != "X") t.errore(r, "classe non valida: " + n.classe);
        if ((n.classe == "I") != (n.codice == "ITA")) t.errore(r, "solo ITA ha la classe I");
        if (!gruppi.contains(n.gruppo)) t.errore(r, "gruppo di nomi sconosciuto: " + n.gruppo);
        indiceNazione_.insert(n.codice, static_cast<int>(nazioni_.size()));
        nazioni_.push_back(n);
    }
    // ITA and USA are used directly by the generator, and the abroad birthplaces are drawn for
    // Italians, so all of them must exist.
    if (!indiceNazione_.contains("ITA") || !indiceNazione_.contains("USA")) throw ErroreSorgenti("nazioni.csv: mancano ITA o USA.");
    for (const QString& c : NatiAllEstero)
        if (!indiceNazione_.contains(c)) throw ErroreSorgenti("nazioni.csv: manca la nazione " + c);
}

// Only name groups that some nation uses are read. Duplicate entries are dropped and first-seen
// order is kept, so dice indices stay stable. Both lists of a group must be non-empty because
// Dadi::scegli needs at least one element.
void Generatore::leggiNomi() {
    QSet<QString> gruppi;
    for (const Nazione& n : nazioni_) gruppi.insert(n.gruppo);
    for (const QString& g : gruppi) {
        const TabellaCsv t = TabellaCsv::leggi(file("nomi/" + g + ".csv"), {"Tipo", "Nome"});
        QStringList nomi, cognomi;
        for (const RigaCsv& r : t.righe()) {
            const QString tipo = t.campo(r, "Tipo"), nome = t.campo(r, "Nome");
            if (nome.isEmpty()) t.errore(r, "nome vuoto");
            if (tipo == "N") {
                if (!nomi.contains(nome)) nomi << nome;
            } else if (tipo == "C") {
                if (!cognomi.contains(nome)) cognomi << nome;
            } else {
                t.errore(r, "Tipo deve essere N o C");
            }
        }
        if (nomi.isEmpty() || cognomi.isEmpty()) throw ErroreSorgenti(QStringLiteral("nomi/%1.csv: servono nomi e cognomi.").arg(g));
        nomi_.insert(g, nomi);
        cognomi_.insert(g, cognomi);
    }
    const TabellaCsv e = TabellaCsv::leggi(file("nomi_esclusi.csv"), {"Cognome", "Nome"});
    // Full names listed here are never generated and never used as a surname substitution.
    for (const RigaCsv& r : e.righe()) esclusi_.insert(chiaveNome(e.campo(r, "Cognome"), e.campo(r, "Nome")));
}

// Reads and checks the clubs, reserved sides included, and fills in missing targets from the
// series band. Targets are drawn in file order, before the sort by id that every later step
// iterates over.
void Generatore::leggiSquadre() {
    const TabellaCsv t = TabellaCsv::leggi(file("squadre.csv"), {"Id", "Serie", "Squadra", "Citta", "Stato", "Maglia", "Luogo", "Forza"});
    QSet<int> ids;
    QSet<QString> coppie;
    for (const RigaCsv& r : t.righe()) {
        Squadra s;
        s.id = t.intero(r, "Id");
        s.serie = t.campo(r, "Serie");
        s.nome = t.campo(r, "Squadra");
        s.citta = t.campo(r, "Citta");
        s.stato = t.campo(r, "Stato");
        s.maglia = t.campo(r, "Maglia");
        s.luogo = t.campo(r, "Luogo");
        s.forzaObiettivo = t.interoOpzionale(r, "Forza", 0);
        // A reserved id is a pool's, a selection's or a national team's.
        if (s.id <= 2 || s.id == 99 || (SquadraRiservata(s.id) && !SquadraFittizia(s.id) && !Nazionale(s.id)))
            t.errore(r, QStringLiteral("id %1 non ammesso").arg(s.id));
        // Every duplicate and consistency check records its error against the CSV row through
        // TabellaCsv::errore.
        if (ids.contains(s.id)) t.errore(r, QStringLiteral("id %1 ripetuto").arg(s.id));
        ids.insert(s.id);
        if (s.nome.isEmpty() || s.maglia.isEmpty() || s.serie.isEmpty()) t.errore(r, "Squadra, Serie e Maglia sono obbligatori");
        if (!indiceNazione_.contains(s.stato)) t.errore(r, "nazione sconosciuta: " + s.stato);
        const QString coppia = s.nome.toLower() + u'|' + s.citta.toLower();
        if (coppie.contains(coppia)) t.errore(r, "squadra e città ripetute: " + s.nome + " " + s.citta);
        coppie.insert(coppia);
        // A "NAZ…" series and a national-team id must come together, in either direction.
        const bool naz = s.serie.startsWith("NAZ");
        if (naz != Nazionale(s.id))
            t.errore(r, QStringLiteral("solo le nazionali (%1-%2) hanno una serie NAZ").arg(kPrimaNazionale).arg(kUltimaNazionale));
        const QString liv = livello(s.serie);
        if (!SquadraRiservata(s.id) && liv.isEmpty()) t.errore(r, "serie sconosciuta per un club: " + s.serie);
        if (!liv.isEmpty()) {
            const Fascia f = fascia(liv);
            // A missing target is drawn 5 points inside the band: for Serie A (800-880) it falls
            // between 805 and 875. A target given in the CSV may use the whole band.
            if (s.forzaObiettivo == 0) s.forzaObiettivo = dadi_.tra(f.lo + 5, f.hi - 5);
            if (s.forzaObiettivo < f.lo || s.forzaObiettivo > f.hi)
                t.errore(r, QStringLiteral("Forza %1 fuori dalla fascia %2-%3").arg(s.forzaObiettivo).arg(f.lo).arg(f.hi));
        }
        squadre_.push_back(s);
    }
    // The sort is stable, so the order of generation and the output follow the ids whatever the
    // file order.
    std::stable_sort(squadre_.begin(), squadre_.end(), [](const Squadra& a, const Squadra& b) { return a.id < b.id; });
    auto serieDi = [&](int id) -> QString {
        for (const Squadra& s : squadre_)
            if (s.id == id) return s.serie;
        return {};
    };
    // These fixed ids and reserved rows are required by later steps: 10 and 18 are checked against
    // the last season's titles.
    if (serieDi(10) != "A" || serieDi(18) != "A") throw ErroreSorgenti("squadre.csv: i club 10 e 18 devono essere di serie A.");
    if (serieDi(443) != "C1A") throw ErroreSorgenti("squadre.csv: il club 443 deve essere del girone C1A.");
    for (int id :
         {kNazionaleItalia, kNazionaleDegliSvincolati, kSvincolatiNascosti, kSelezioneStranieri, kSelezioneItaliani, kSvincolatiOfferti})
        if (serieDi(id).isEmpty()) throw ErroreSorgenti(QStringLiteral("squadre.csv: manca la riga %1.").arg(id));
    for (const Squadra& s : squadre_)
        if (s.id == kNazionaleItalia && s.stato != "ITA")
            throw ErroreSorgenti(QStringLiteral("squadre.csv: la nazionale %1 deve essere ITA.").arg(kNazionaleItalia));
    // Each listed series must have exactly this many clubs. Series not listed, such as DALT or
    // FIBA, may have any number.
    static const std::map<QString, int> quante{{"A", 18},   {"A2", 16},  {"B1A", 14}, {"B1B", 14}, {"B2A", 14}, {"B2B", 14},
                                               {"B2C", 14}, {"B2D", 14}, {"C1A", 16}, {"C1B", 16}, {"C1C", 16}, {"C1D", 16},
                                               {"C1E", 16}, {"C1F", 16}, {"C1G", 16}, {"C1H", 16}, {"EU", 20},  {"ULE", 52}};
    for (const auto& [serie, n] : quante) {
        const auto c = std::count_if(squadre_.begin(), squadre_.end(), [&](const Squadra& s) { return s.serie == serie; });
        if (c != n) throw ErroreSorgenti(QStringLiteral("squadre.csv: la serie %1 ha %2 club invece di %3.").arg(serie).arg(c).arg(n));
    }
}

// Draws surname and first name independently from the group, using the ITA lists for an unknown
// group. A pair already in usati or excluded is drawn again. The pair chosen is added to usati, so
// the caller's set decides which names clash. After 5000 failed tries the list counts as
// exhausted.
std::pair<QString, QString> Generatore::nomeNuovo(const QString& gruppo, QSet<QString>& usati) {
    const QString g = nomi_.contains(gruppo) ? gruppo : QStringLiteral("ITA");
    const QStringList& nomi = nomi_[g];
    const QStringList& cognomi = cognomi_[g];
    for (int tentativo = 0; tentativo < 5000; ++tentativo) {
        const QString c = dadi_.scegli(cognomi), n = dadi_.scegli(nomi);
        const QString k = chiaveNome(c, n);
        if (usati.contains(k) || esclusi_.contains(k)) continue;
        usati.insert(k);
        return {c, n};
    }
    throw ErroreSorgenti("Nomi esauriti nel gruppo " + g + ": aggiungere nomi in nomi/" + g + ".csv.");
}

// Sets the coach, money, capacity and prices by level. Unattached sides get a dash for a coach
// without a name draw. Every other club uses three dice here, so changing a branch changes every
// later draw.
void Generatore::completaSquadre() {
    for (Squadra& s : squadre_) {
        const QString liv = livello(s.serie);
        const bool naz = Nazionale(s.id);
        // Coach: "Surname Firstname" from the club's name group.
        if (Svincolati(s.id)) {
            s.coach = QStringLiteral("—");
        } else {
            const auto [c, n] = nomeNuovo(nazione(s.stato).gruppo, nomiPersone_);
            s.coach = c + u' ' + n;
        }
        auto arrotonda = [](double v, int passo) { return std::round(v / passo) * passo; };
        // Draws an integer in [a, b] and rounds it to a multiple of passo: a capacity drawn as
        // 7468 with step 100 becomes 7500.
        auto intervallo = [&](int a, int b, int passo) { return arrotonda(dadi_.tra(a, b), passo); };
        if (liv == "A") {
            // Richer for stronger clubs.
            const double base = 3000 + (s.forzaObiettivo - 800) * 75.0 + dadi_.tra(-400, 400);
            s.soldi = arrotonda(std::clamp(base, 3000.0, 9000.0), 10);
            s.capienza = static_cast<int>(intervallo(4000, 11000, 100));
            s.prezzi = {15, 25, 35, 50};
        } else if (liv == "A2") {
            s.soldi = intervallo(1500, 3000, 10);
            s.capienza = static_cast<int>(intervallo(2500, 6000, 100));
            s.prezzi = {12, 18, 25, 35};
        } else if (liv == "B1") {
            s.soldi = intervallo(1000, 2000, 10);
            s.capienza = static_cast<int>(intervallo(1500, 3500, 100));
            s.prezzi = {10, 15, 20, 25};
        } else if (liv == "B2") {
            s.soldi = intervallo(700, 1300, 10);
            s.capienza = static_cast<int>(intervallo(800, 2500, 50));
            s.prezzi = {8, 12, 16, 20};
        } else if (liv == "C1") {
            s.soldi = intervallo(500, 1200, 10);
            s.capienza = static_cast<int>(intervallo(400, 1500, 50));
            s.prezzi = {6, 10, 15, 15};
        } else if (liv == "DALT") {
            s.soldi = intervallo(300, 600, 10);
            s.capienza = static_cast<int>(intervallo(200, 600, 50));
            s.prezzi = {6, 10, 15, 15};
        } else if (liv == "EU") {
            s.soldi = intervallo(4000, 9000, 10);
            s.capienza = static_cast<int>(intervallo(6000, 15000, 100));
            s.prezzi = {15, 25, 35, 50};
        } else if (liv == "ULE") {
            s.soldi = intervallo(2000, 5000, 10);
            s.capienza = static_cast<int>(intervallo(3000, 8000, 100));
            s.prezzi = {15, 25, 35, 50};
        } else if (liv == "FIBA") {
            s.soldi = intervallo(1000, 2500, 10);
            s.capienza = static_cast<int>(intervallo(1500, 5000, 100));
            s.prezzi = {15, 25, 35, 50};
        } else if (naz) {
            s.soldi = 1000;
            s.capienza = 12000;
            s.prezzi = {20, 30, 40, 60};
        } else if (SquadraAllStar(s.id)) {
            s.soldi = 0;
            s.capienza = 8000;
            s.prezzi = {10, 10, 15, 15};
        } else {
            s.soldi = 0;
            s.capienza = 0;
            s.prezzi = {10, 10, 15, 15};
        }
    }
}

// Picks a foreign nation of the given class, or of any class when it is empty. ITA, USA and the
// excluded code are never candidates. A nation with a national team is listed twice, so it is
// twice as likely.
QString Generatore::straniero(const QString& classe, const QString& escluso) {
    // Nations with a national team weigh double: they need players to call up.
    QSet<QString> conNazionale;
    for (const Squadra& s : squadre_)
        if (Nazionale(s.id)) conNazionale.insert(s.stato);
    std::vector<QString> candidati;
    for (const Nazione& n : nazioni_) {
        if (n.codice == "ITA" || n.codice == "USA" || n.codice == escluso) continue;
        if (!classe.isEmpty() && n.classe != classe) continue;
        candidati.push_back(n.codice);
        if (conNazionale.contains(n.codice)) candidati.push_back(n.codice);
    }
    // USA is chosen with probability 0.4, or 0.45 for class X. It is never chosen for class C or
    // when USA is excluded. The die is rolled only when both of those tests pass, so those cases
    // use one draw fewer.
    const bool usa = escluso != "USA" && classe != "C" && dadi_.prob(classe == "X" ? 0.45 : 0.4);
    if (usa || candidati.empty()) return QStringLiteral("USA");
    return dadi_.scegli(candidati);
}

// Makes one player with a drawn name, age, size, contract and portrait, in a fixed order of dice.
// The name group is that of the birth nation, not of the sporting nation.
Giocatore Generatore::nuovoGiocatore(int squadra, const QString& ruolo, const QString& stato, const QString& nascita, int forza, int etaMin,
                                     int etaMax) {
    Giocatore g;
    g.squadra = squadra;
    g.ruolo = ruolo;
    g.stato = stato;
    g.nascita = nascita;
    g.nazionale = stato;
    // Strength is clamped to the game's overall range of 500-985, whatever band the caller used.
    g.forza = std::clamp(forza, 500, 985);
    const QString gruppo = nazione(nascita).gruppo;
    std::tie(g.cognome, g.nome) = nomeNuovo(gruppo, nomiGiocatori_);
    g.eta = dadi_.tra(etaMin, etaMax);
    const auto [hMin, hMax] = altezza(ruolo);
    g.cm = dadi_.tra(hMin, hMax);
    // Weight is height minus 100, give or take: 200 cm gives 95 to 108 kg.
    g.kg = g.cm - 100 + dadi_.tra(-5, 8);
    g.durata = dadi_.tra(1, 3);
    // The retirement age is at least the current age.
    g.etaMax = std::max(g.eta, dadi_.tra(33, 37));
    const auto fasce = fasceRitratto(gruppo);
    static const char* cartelle[] = {"bi", "bl", "br", "ca", "ne"};
    const int x = dadi_.tra(1, 1000);
    int k = 0;
    while (k < 4 && x > fasce[k]) ++k;
    // The file name is the folder prefix, then a number from 1 to 40 padded to three digits: "br"
    // and 17 give "br017.jpg".
    g.foto = QStringLiteral("%1%2.jpg").arg(QLatin1String(cartelle[k])).arg(dadi_.tra(1, 40), 3, 10, QLatin1Char('0'));
    return g;
}

// Fills a club's roster place by place from the template of its level. Place k sets the role, the
// strength offset and the age range. Imports are spread over the first nine places by a shuffle.
void Generatore::generaRosa(Squadra& s) {
    const QString liv = livello(s.serie);
    const Fascia f = fascia(liv);
    const QStringList& modello = (liv == "A" || liv == "A2" || liv == "EU" || liv == "ULE") ? Rosa14 : liv == "DALT" ? Rosa12 : Rosa13;
    const int n = static_cast<int>(modello.size());
    // Nationality of each depth place: the imports take places among the top nine.
    std::vector<QString> classe(n, QString());  // "" = the club's own nation
    std::vector<int> alti{0, 1, 2, 3, 4, 5, 6, 7, 8};
    // Each of the nine places is equally likely to hold an import.
    dadi_.mescola(alti);
    if (liv == "A") {
        // Serie A gets three imports of class C and three of class X. A2 gets one C and two X.
        // European and FIBA levels mark every place beyond nine as "*", meaning any foreign class:
        // five with 14 places, four with 13. Other levels have no imports.
        for (int i = 0; i < 6; ++i) classe[alti[i]] = i < 3 ? "C" : "X";
    } else if (liv == "A2") {
        for (int i = 0; i < 3; ++i) classe[alti[i]] = i < 1 ? "C" : "X";
    } else if (liv == "EU" || liv == "ULE" || liv == "FIBA") {
        for (int i = 0; i < n - 9; ++i) classe[alti[i]] = "*";
    }
    const int T = s.forzaObiettivo;
    for (int k = 0; k < n; ++k) {
        // Starters sit above the target and the deep bench below it. With T = 840, place 0 gets
        // 865 ± 10 and place 12 gets 808 ± 10, each clamped to the band's individual range.
        const int scarto = k < 5 ? 25 : k < 9 ? 0 : k < 12 ? -28 : -32;
        const int forza = std::clamp(T + scarto + dadi_.tra(-10, 10), f.indLo, f.indHi);
        QString stato = s.stato, nascita;
        if (!classe[k].isEmpty()) stato = straniero(classe[k] == "*" ? QString() : classe[k], s.stato);
        nascita = stato;
        // Three percent of Italians are born in a country from NatiAllEstero, which also changes
        // the name group used for them.
        if (stato == "ITA" && dadi_.prob(0.03)) nascita = dadi_.scegli(NatiAllEstero);
        const int etaMin = k < 5 ? 24 : k < 9 ? 21 : 19;
        const int etaMax = k < 5 ? 31 : k < 9 ? 33 : 28;
        Giocatore g = nuovoGiocatore(s.id, modello[k], stato, nascita, forza, etaMin, etaMax);
        // Four percent of non-starters become veterans of 34-35. Their retirement age is raised to
        // stay above their age.
        if (k >= 5 && dadi_.prob(0.04)) g.eta = dadi_.tra(34, 35), g.etaMax = std::max(g.etaMax, g.eta);
        g.nazionale = stato;
        giocatori_.push_back(g);
    }
}

// Fills the two unattached pools and the hidden group. Roles cycle through Ruoli starting at an
// offset given by the side's id, so each pool covers all nine roles evenly.
void Generatore::generaPool() {
    auto aggiungi = [&](int squadra, int quanti, const QString& classe, int fMin, int fMax) {
        for (int i = 0; i < quanti; ++i) {
            const QString& ruolo = Ruoli[(i + squadra) % Ruoli.size()];
            // Any label other than "ITA" means foreign, split evenly between classes C and X.
            const QString stato = classe == "ITA" ? QStringLiteral("ITA") : straniero(dadi_.prob(0.5) ? "C" : "X", {});
            QString nascita = stato;
            if (stato == "ITA" && dadi_.prob(0.03)) nascita = dadi_.scegli(NatiAllEstero);
            giocatori_.push_back(nuovoGiocatore(squadra, ruolo, stato, nascita, dadi_.tra(fMin, fMax), 20, 34));
        }
    };
    aggiungi(kSvincolatiOfferti, 40, "ITA", 600, 800);
    aggiungi(kSvincolatiOfferti, 20, "EST", 680, 840);
    aggiungi(kSvincolatiNascosti, 70, "ITA", 560, 800);
    aggiungi(kSvincolatiNascosti, 50, "EST", 560, 800);
    // The hidden group that kNazionaleDegliSvincolati calls up.
    const QStringList ruoliNascosti{"PM", "PM/G", "G", "G/AP", "AP", "PM", "G", "AP", "AP/AG", "AG", "AG/C", "C", "AG", "C", "AG/C"};
    // Fifteen hidden, strong USA players are placed in kSvincolatiNascosti.
    for (const QString& r : ruoliNascosti) {
        Giocatore g = nuovoGiocatore(kSvincolatiNascosti, r, "USA", "USA", dadi_.tra(920, 985), 23, 31);
        g.nascosto = 1;
        giocatori_.push_back(g);
    }
}

// For each national team, counts the players who could be called up. Italy ignores players of A2,
// B1 and B2 clubs, and kNazionaleDegliSvincolati takes only the unattached. Hidden players are
// then added to kSvincolatiNascosti until there are 7 small roles, 5 big ones and 14 in all. With
// 10 found, 6 small and 4 big, it adds 1 small, 1 big and 2 of any role. The return value is the
// number added.
int Generatore::completaNazionali() {
    QHash<int, QString> serie;
    for (const Squadra& s : squadre_) serie.insert(s.id, s.serie);
    int aggiunti = 0;
    for (const Squadra& naz : squadre_) {
        if (!Nazionale(naz.id)) continue;
        int tot = 0, piccoli = 0, grandi = 0;
        for (const Giocatore& g : giocatori_) {
            if (g.nazionale != naz.stato) continue;
            const QString sq = serie.value(g.squadra);
            if (naz.id == kNazionaleItalia && (sq == "A2" || sq.startsWith("B1") || sq.startsWith("B2"))) continue;
            if (naz.id == kNazionaleDegliSvincolati && !Svincolati(g.squadra)) continue;
            ++tot;
            ruoloPiccolo(g.ruolo) ? ++piccoli : ++grandi;
        }
        const int mancaPiccoli = std::max(0, 7 - piccoli), mancaGrandi = std::max(0, 5 - grandi);
        const int altri = std::max(0, 14 - tot - mancaPiccoli - mancaGrandi);
        // A series ending in "_HI" marks a strong nation, whose added players range 800-880
        // instead of 740-840.
        const bool forte = naz.serie.endsWith("_HI");
        auto aggiungi = [&](const QString& ruolo) {
            Giocatore g =
                nuovoGiocatore(kSvincolatiNascosti, ruolo, naz.stato, naz.stato, forte ? dadi_.tra(800, 880) : dadi_.tra(740, 840), 21, 31);
            g.nascosto = 1;
            giocatori_.push_back(g);
            ++aggiunti;
        };
        static const QStringList piccoliR{"PM", "G", "AP", "PM/G", "G/AP"};
        static const QStringList grandiR{"AG", "C", "AG/C", "AP/AG"};
        for (int i = 0; i < mancaPiccoli; ++i) aggiungi(piccoliR[i % piccoliR.size()]);
        for (int i = 0; i < mancaGrandi; ++i) aggiungi(grandiR[i % grandiR.size()]);
        for (int i = 0; i < altri; ++i) aggiungi(Ruoli[i % Ruoli.size()]);
    }
    return aggiunti;
}

// Rosters, pools and call-up fillers must all exist before surnames are made distinct. Ids must be
// assigned before strengths are tuned, because formazione breaks strength ties by id.
void Generatore::generaGiocatori() {
    for (Squadra& s : squadre_)
        if (!SquadraRiservata(s.id)) generaRosa(s);
    generaPool();
    aggiunti_ = completaNazionali();
    distinguiCognomi();
    assegnaId();
    for (Squadra& s : squadre_) {
        if (SquadraRiservata(s.id)) continue;
        std::vector<Giocatore*> rosa;
        for (Giocatore& g : giocatori_)
            if (g.squadra == s.id) rosa.push_back(&g);
        adattaForze(s, rosa);
    }
}

// Screens name a player by his surname, so no two players share one where
// they play side by side: a club's roster (the pools included), the players a
// national team's call-up may offer (Italy's lists: Serie A and the
// unattached; kNazionaleDegliSvincolati: the unattached only; any other nation: all its players)
// and Serie A's non-Italians, the All-Star side against Serie A's Italians.
// Players keep their names in the order they were made; a later one whose
// surname is taken in one of his groups gets another of his name group's
// surnames, free in all of them.
void Generatore::distinguiCognomi() {
    // Serie lets a club be found by id. squadraNazionale lets a player's national team be found
    // from his nation code.
    QHash<int, QString> serie, nazioneDi;
    for (const Squadra& s : squadre_) {
        serie.insert(s.id, s.serie);
        if (Nazionale(s.id)) nazioneDi.insert(s.id, s.stato);
    }
    QHash<QString, int> squadraNazionale;  // nation code → its national team
    for (auto it = nazioneDi.cbegin(); it != nazioneDi.cend(); ++it) squadraNazionale.insert(it.value(), it.key());
    QHash<QString, QSet<QString>> usati;  // group → its surnames, lower case
    for (Giocatore& g : giocatori_) {
        // Every player is in his club's group. A player is also in his national team's group when
        // he is eligible for it, and non-Italians of Serie A are in STAR. An Italian of a Serie B1
        // club, for instance, is only in his club's group.
        QStringList gruppi{QStringLiteral("S%1").arg(g.squadra)};
        const int naz = squadraNazionale.value(g.nazionale, 0);
        const bool svincolato = Svincolati(g.squadra);
        if (naz && (naz == kNazionaleItalia ? serie.value(g.squadra) == "A" || svincolato : naz != kNazionaleDegliSvincolati || svincolato))
            gruppi << QStringLiteral("N%1").arg(naz);
        if (serie.value(g.squadra) == "A" && g.nazionale != "ITA") gruppi << QStringLiteral("STAR");
        const auto libero = [&](const QString& cognome) {
            for (const QString& k : gruppi)
                if (usati[k].contains(cognome.toLower())) return false;
            return true;
        };
        // The replacement comes from the birth nation's surname list, or from ITA's if that group
        // has no list. It must be free in all his groups, it must not make a full name another
        // player already has, and it must not be excluded.
        if (!libero(g.cognome)) {
            const QString gruppo = nomi_.contains(nazione(g.nascita).gruppo) ? nazione(g.nascita).gruppo : QStringLiteral("ITA");
            QStringList candidati;
            for (const QString& c : cognomi_[gruppo])
                if (libero(c) && !nomiGiocatori_.contains(chiaveNome(c, g.nome)) && !esclusi_.contains(chiaveNome(c, g.nome)))
                    candidati << c;
            if (candidati.isEmpty())
                throw ErroreSorgenti("Cognomi esauriti nel gruppo " + gruppo + ": aggiungere cognomi in nomi/" + gruppo + ".csv.");
            // Drawn with dadiCognomi_, so a swap leaves the main dice sequence, and so every later
            // player, as it was.
            g.cognome = dadiCognomi_.scegli(candidati);
            nomiGiocatori_.insert(chiaveNome(g.cognome, g.nome));
        }
        // Even a kept surname is recorded, so players made later must avoid it.
        for (const QString& k : gruppi) usati[k].insert(g.cognome.toLower());
    }
}

void Generatore::assegnaId() {
    // The stable sort keeps each club's players in creation order, so ids run club by club,
    // starting with the lowest club id.
    std::stable_sort(giocatori_.begin(), giocatori_.end(), [](const Giocatore& a, const Giocatore& b) { return a.squadra < b.squadra; });
    int id = 0;
    for (Giocatore& g : giocatori_) g.id = ++id;
    if (id >= 32768) throw ErroreSorgenti("Troppi giocatori: gli id devono restare sotto 32768.");
}

// The automatic line-up of the game on a healthy roster: five starters by
// role, then the bench with at least six players of the club's own nation in
// places 1-12 when the roster has them.
void Generatore::formazione(std::vector<Giocatore*>& rosa, const QString& statoClub) {
    // Strongest first, with the lower id winning ties. Every place is cleared first, so the
    // function can be called again after strengths change.
    std::vector<Giocatore*> ordine = rosa;
    std::stable_sort(ordine.begin(), ordine.end(),
                     [](const Giocatore* a, const Giocatore* b) { return a->forza != b->forza ? a->forza > b->forza : a->id < b->id; });
    for (Giocatore* g : ordine) g->posiz = 0;
    // Indices 1-5 are the starting slots and index 0 is unused. Despite its name, titolari counts
    // the starters placed so far.
    std::array<Giocatore*, 6> posto{};
    int nazionali = 0, titolari = 0;
    auto metti = [&](Giocatore* g, int slot) {
        g->posiz = slot;
        posto[slot] = g;
        ++titolari;
        if (g->stato == statoClub) ++nazionali;
    };
    using Lista = std::vector<std::pair<int, QStringList>>;
    // In the first pass each player, strongest first, takes the first free slot that lists his
    // role. Slot 5 is tried before slot 4, so an "AG/C" goes to slot 5 when it is free.
    const Lista primo{
        {1, {"PM", "PM/G"}}, {2, {"G", "PM/G", "G/AP"}}, {3, {"AP", "G/AP", "AP/AG"}}, {5, {"C", "AG/C"}}, {4, {"AG", "AG/C", "AP/AG"}}};
    for (Giocatore* g : ordine)
        for (const auto& [slot, ruoli] : primo)
            if (!posto[slot] && ruoli.contains(g->ruolo)) {
                metti(g, slot);
                break;
            }
    // Looser role lists fill the slots still empty. The third pass also lets an "AP/AG" play in
    // slot 5. If five starters are still missing, the roster cannot be used.
    for (int passo = 2; passo <= 3 && titolari < 5; ++passo) {
        Lista largo{{1, {"PM/G", "G", "AP"}},
                    {2, {"PM", "PM/G", "AP", "G/AP"}},
                    {3, {"G", "PM/G", "AP/AG", "G/AP", "PM"}},
                    {4, {"C", "AP/AG", "AG/C"}},
                    {5, {"AG", "AG/C"}}};
        if (passo == 3) largo[4].second << "AP/AG";
        for (Giocatore* g : ordine) {
            if (g->posiz) continue;
            for (const auto& [slot, ruoli] : largo)
                if (!posto[slot] && ruoli.contains(g->ruolo)) {
                    metti(g, slot);
                    break;
                }
        }
    }
    if (titolari < 5) throw ErroreSorgenti(QStringLiteral("La rosa del club %1 non copre i cinque ruoli.").arg(rosa.front()->squadra));
    int prossimo = 6;
    std::vector<Giocatore*> saltati;
    // Players of the club's nation take the next bench place at once. A foreigner may take place p
    // only while p ≤ 6 + nazionali, where nazionali counts home players in places 1-12. With three
    // home starters, foreigners can fill places 6-9, and place 10 must wait for another home
    // player. Foreigners held back go after everyone else.
    for (Giocatore* g : ordine) {
        if (g->posiz) continue;
        if (g->stato == statoClub) {
            if (prossimo <= 12) ++nazionali;
            g->posiz = prossimo++;
        } else if (prossimo <= 6 + nazionali) {
            g->posiz = prossimo++;
        } else {
            saltati.push_back(g);
        }
    }
    for (Giocatore* g : saltati) g->posiz = prossimo++;
    // If slot 4 holds a role containing "C" and slot 5 a role containing "AG", their places are
    // swapped.
    if (posto[4]->ruolo.contains("C") && posto[5]->ruolo.contains("AG")) std::swap(posto[4]->posiz, posto[5]->posiz);
}

// Moves the whole roster so that the mean of places 1-12 reaches the target, then lifts any player
// beyond place 12 to no less than 45 under the old twelve-man mean. Target 840 and mean 832 move
// everyone up by 8. Clamping to the band can keep the mean from reaching the target, so the loop
// stops after 8 rounds or once nothing changes.
void Generatore::adattaForze(Squadra& s, std::vector<Giocatore*>& rosa) {
    const Fascia f = fascia(livello(s.serie));
    auto media = [&](bool soloDodici) {
        double somma = 0;
        int n = 0;
        for (const Giocatore* g : rosa)
            if (!soloDodici || (g->posiz >= 1 && g->posiz <= 12)) somma += g->forza, ++n;
        return n ? somma / n : 0.0;
    };
    for (int giro = 0; giro < 8; ++giro) {
        formazione(rosa, s.stato);
        const int d = static_cast<int>(std::lround(s.forzaObiettivo - media(true)));
        // The whole roster stays close to the twelve: the tail is lifted.
        const double dodici = media(true);
        bool cambiato = d != 0;
        for (Giocatore* g : rosa) g->forza = std::clamp(g->forza + d, f.indLo, f.indHi);
        for (Giocatore* g : rosa)
            if (g->posiz > 12 && g->forza < dodici - 45) g->forza = static_cast<int>(dodici) - 45, cambiato = true;
        if (!cambiato) break;
    }
    // Strengths changed after the last line-up, so the places are worked out once more.
    formazione(rosa, s.stato);
}

void inserisci(Database& db, const DefTabella& t, const QHash<QString, Valore>& riga) {
    // The statement for each table is built once per run and reused. Its placeholders follow the
    // definition's column order, and that order is also used to fill the parameters.
    static QHash<QString, QString> sqlCache;
    QString& sql = sqlCache[t.nome];
    if (sql.isEmpty()) {
        QStringList q;
        for (size_t i = 0; i < t.colonne.size(); ++i) q << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t.nome, t.nomiColonne().join(", "), q.join(", "));
    }
    Parametri p;
    p.reserve(t.colonne.size());
    for (const Colonna& c : t.colonne) {
        auto it = riga.constFind(c.nome);
        if (it == riga.constEnd()) throw ErroreSorgenti(QStringLiteral("Manca il valore di %1.%2 nel generatore.").arg(t.nome, c.nome));
        p.push_back(*it);
    }
    // Every column needs a value, and any extra key is rejected as well, so a misspelled key fails
    // instead of being ignored.
    if (riga.size() != static_cast<int>(t.colonne.size()))
        throw ErroreSorgenti(QStringLiteral("Colonne in più per %1 nel generatore.").arg(t.nome));
    db.exec(sql, p);
}

const DefTabella& base(const QString& nome) {
    const DefTabella* t = TabellaBase(nome);
    if (!t) throw ErroreSorgenti("Tabella sconosciuta: " + nome);
    return *t;
}

// ---- calendar templates: the circle method ---------------------------------
struct Incontro {
    int gio, casa, ospiti;
};

// Builds a double round robin by the circle method, and n must be even. Team 1 stays fixed while
// the others rotate one step each round. For n = 4, round 1 is 1-4 and 2-3, round 2 is 3-1 and
// 4-2, and round 3 is 1-2 and 3-4. The home side of the first pair alternates by round, and for
// the other pairs it alternates by pair. The second half repeats the first, n − 1 rounds later,
// with home and away swapped.
std::vector<Incontro> doppioGirone(int n) {
    std::vector<Incontro> r;
    std::vector<int> t(n);
    for (int i = 0; i < n; ++i) t[i] = i + 1;
    for (int g = 0; g < n - 1; ++g) {
        for (int i = 0; i < n / 2; ++i) {
            const int a = t[i], b = t[n - 1 - i];
            const int casa = i == 0 ? (g % 2 == 0 ? a : b) : (i % 2 == 1 ? a : b);
            r.push_back({g + 1, casa, casa == a ? b : a});
        }
        std::vector<int> u{t[0], t[n - 1]};
        u.insert(u.end(), t.begin() + 1, t.end() - 1);
        t = u;
    }
    const size_t andata = r.size();
    for (size_t i = 0; i < andata; ++i) r.push_back({r[i].gio + n - 1, r[i].ospiti, r[i].casa});
    return r;
}

Riepilogo Generatore::esegui(const QString& uscita) {
    leggiNazioni();
    leggiNomi();
    leggiSquadre();
    completaSquadre();
    generaGiocatori();

    // The database is built beside the target under a .tmp name, so a failed run never leaves half
    // a file at the output path.
    const QString tmp = uscita + QStringLiteral(".tmp");
    QFile::remove(tmp);
    QDir().mkpath(QFileInfo(uscita).absolutePath());
    {
        auto db = Database::apri(tmp, PasswordGioco(), true);
        try {
            for (const DefTabella& t : TabelleBase()) CreaTabella(*db, t);
            Transazione tr(*db);
            scrivi(*db);
            tr.conferma();
        } catch (...) {
            // The database is closed before its file is removed, and the error is thrown again
            // unchanged.
            db.reset();
            QFile::remove(tmp);
            throw;
        }
    }
    // QFile::rename does not overwrite, so the old output is removed first.
    QFile::remove(uscita);
    if (!QFile::rename(tmp, uscita)) {
        QFile::remove(tmp);
        throw ErroreSorgenti("Impossibile scrivere " + uscita);
    }
    Riepilogo r;
    r.squadre = static_cast<int>(squadre_.size());
    r.giocatori = static_cast<int>(giocatori_.size());
    r.nascostiAggiunti = aggiunti_;
    return r;
}

// Writes every table in turn: clubs, players, calendar templates, competitions, roll of honour,
// European entries, settings, name pools, referees and fixed rows. Several sections read further
// CSV files and check them on the way. The past-season data read here feeds the rankings, the roll
// of honour and the European entries.
void Generatore::scrivi(Database& db) {
    const Valore nullo = Valore::null();
    QHash<int, const Squadra*> perId;
    for (const Squadra& s : squadre_) perId.insert(s.id, &s);

    // ---- clubs
    for (const Squadra& s : squadre_) {
        QHash<QString, Valore> r{{"Id", s.id},
                                 {"Squadra", s.nome},
                                 {"Citta", s.citta},
                                 {"Serie", s.serie},
                                 {"Stato", s.stato},
                                 {"Logo", QStringLiteral("L%1.gif").arg(s.id, 3, 10, QLatin1Char('0'))},
                                 {"Maglia", s.maglia},
                                 {"Coach", s.coach},
                                 {"Soldi", s.soldi},
                                 {"Capienza", s.capienza},
                                 {"Luogo", s.luogo},
                                 {"Prezzo", s.prezzi[0]},
                                 {"Prezzograd", s.prezzi[1]},
                                 {"Prezzodist", s.prezzi[2]},
                                 {"Prezzopart", s.prezzi[3]},
                                 {"Posizione", 0},
                                 {"Vinte", 0},
                                 {"Perse", 0},
                                 {"VinteF", 0},
                                 {"PERSEF", 0},
                                 {"PF", 0},
                                 {"PS", 0},
                                 {"PFF", 0},
                                 {"PSF", 0},
                                 {"Entrate", 0.0},
                                 {"Uscite", 0.0}};
        inserisci(db, base("SQUADRE_BASE"), r);
    }

    // ---- players
    for (const Giocatore& g : giocatori_) {
        QHash<QString, Valore> r{{"Id", g.id},
                                 {"Squadra", g.squadra},
                                 {"Posiz", g.posiz},
                                 {"Cognome", g.cognome},
                                 {"Nome", g.nome},
                                 {"Ruolo", g.ruolo},
                                 {"Stato", g.stato},
                                 {"Forza", double(g.forza)},
                                 {"Forma", 100},
                                 {"Eta", g.eta},
                                 {"Anno", AnnoModello - g.eta},
                                 {"cm", g.cm},
                                 {"kg", g.kg},
                                 {"foto", g.foto},
                                 {"spec", nullo},
                                 {"Durata", g.durata},
                                 {"EtaMax", g.etaMax},
                                 {"Giovane", 0},
                                 {"Mercato", 0},
                                 {"Cedibile", 0},
                                 {"RO", 0},
                                 {"SqPrestito", 0},
                                 {"Ritiro", 0},
                                 {"Nascosto", g.nascosto},
                                 {"Nascita", g.nascita},
                                 {"Nazionale", g.nazionale},
                                 {"DATAINF", nullo},
                                 {"TIPOINF", 0},
                                 {"TERAPIA", 0}};
        // The salary is 1000 for every 20 strength points above 600: strength 800 gives 10000. At
        // 600 or below it is set to 200.
        const double stipendio = (g.forza - 600) / 20.0 * 1000.0;
        r.insert("Stipendio", stipendio <= 0 ? 200.0 : stipendio);
        // Every statistics column starts at zero. inserisci rejects the row if one is missing.
        for (const QString& c : ColonneStatistiche()) r.insert(c, 0);
        inserisci(db, base("GIOCATORI_BASE"), r);
    }

    // ---- calendar templates
    {
        const TabellaCsv t = TabellaCsv::leggi(file("calendario.csv"), {"Modello", "Giornata", "Data"});
        QHash<QString, std::map<int, QString>> date;
        for (const RigaCsv& r : t.righe()) {
            const auto d = Data::daTesto(t.campo(r, "Data"));
            if (!d || !d->valida()) t.errore(r, "data non valida: " + t.campo(r, "Data"));
            // A 29 February date is refused, even in a valid leap year, because the same calendar
            // is used in other years.
            if (d->mese() == 2 && d->giorno() == 29) t.errore(r, "il 29 febbraio non esiste in ogni stagione");
            auto& m = date[t.campo(r, "Modello").toUpper()];
            const int gio = t.intero(r, "Giornata");
            if (m.count(gio)) t.errore(r, "giornata ripetuta");
            m[gio] = d->iso();
        }
        // The 14-team template has rounds 1-26 from the 16-team dates wherever those exist,
        // replacing its own dates for those rounds.
        date["CALENDARIO14_BASE"];
        for (int k = 1; k <= 26; ++k)
            if (date["CALENDARIO16_BASE"].count(k)) date["CALENDARIO14_BASE"][k] = date["CALENDARIO16_BASE"][k];
        struct Modello {
            const char* nome;
            int n;
            const char* serie;
            int base;
        };
        // The base offset is added to the slot numbers 1-n. Models with base 0 use slots from 1,
        // and the others use slots from 1001.
        const Modello modelli[] = {{"CALENDARIO18_BASE", 18, "A", 0},       {"CALENDARIO16_BASE", 16, "CC16", 0},
                                   {"CALENDARIO14_BASE", 14, "CC16", 1000}, {"CALENDARIO4_BASE", 4, "EU", 1000},
                                   {"CALENDARIO6_BASE", 6, "ULE", 1000},    {"CALENDARIO8_BASE", 8, "EU", 1000}};
        for (const Modello& m : modelli) {
            const auto& d = date[m.nome];
            // A template of n teams must give dates for exactly rounds 1 to 2(n − 1): 18 teams
            // need rounds 1-34.
            if (static_cast<int>(d.size()) != 2 * (m.n - 1) || d.begin()->first != 1 || d.rbegin()->first != 2 * (m.n - 1))
                throw ErroreSorgenti(QStringLiteral("calendario.csv: %1 deve avere le giornate 1-%2.").arg(m.nome).arg(2 * (m.n - 1)));
            for (const Incontro& i : doppioGirone(m.n)) {
                QHash<QString, Valore> r{{"Data", d.at(i.gio)},
                                         {"Gio", i.gio},
                                         {"Serie", QString::fromLatin1(m.serie)},
                                         {"Casa", i.casa + m.base},
                                         {"Ospiti", i.ospiti + m.base},
                                         {"V", 0},
                                         {"P", 0},
                                         {"PF", 0},
                                         {"PS", 0},
                                         {"Vista", 0},
                                         {"MVP", nullo},
                                         {"DesMvp", nullo}};
                inserisci(db, base(m.nome), r);
            }
        }
    }

    // ---- competitions
    {
        const TabellaCsv t =
            TabellaCsv::leggi(file("competizioni.csv"), {"ID", "DESCRIZIONE", "LOGO_BL", "NEUTRO", "TIPOGIO", "LIMITESTRA"});
        QSet<QString> ids;
        for (const RigaCsv& r : t.righe()) {
            const QString id = t.campo(r, "ID"), descr = t.campo(r, "DESCRIZIONE"), logo = t.campo(r, "LOGO_BL");
            const QString neutro = t.campo(r, "NEUTRO"), tipo = t.campo(r, "TIPOGIO");
            const int lim = t.intero(r, "LIMITESTRA");
            if (id.isEmpty() || ids.contains(id)) t.errore(r, "ID vuoto o ripetuto");
            ids.insert(id);
            if (descr.isEmpty() || tipo.isEmpty()) t.errore(r, "DESCRIZIONE e TIPOGIO sono obbligatori");
            // Each competition's single logo name is stored in both LOGO and LOGO_BL.
            if (!logo.endsWith(".gif")) t.errore(r, "LOGO_BL deve finire in .gif");
            if (neutro != "S" && neutro != "N") t.errore(r, "NEUTRO deve essere S o N");
            if (lim != 0 && lim != 1) t.errore(r, "LIMITESTRA deve essere 0 o 1");
            if (descr.contains("Star") != (id == "STAR")) t.errore(r, "solo STAR può contenere \"Star\"");
            if (descr.contains("Amichevole") != (id == "FRIE")) t.errore(r, "solo FRIE può contenere \"Amichevole\"");
            inserisci(db, base("T_serie"),
                      {{"ID", id},
                       {"DESCRIZIONE", descr},
                       {"LOGO", logo},
                       {"LOGO_BL", logo},
                       {"NEUTRO", neutro},
                       {"TIPOGIO", tipo},
                       {"LIMITESTRA", lim}});
        }
        // Every club's series except the "NAZ" series must exist as a competition id.
        for (const Squadra& s : squadre_)
            if (!s.serie.startsWith("NAZ") && !ids.contains(s.serie)) throw ErroreSorgenti("competizioni.csv: manca la serie " + s.serie);
    }

    // ---- the last three seasons: ranking points, champions and cup winners
    std::map<int, std::map<QString, std::vector<int>>> stagioni;
    {
        // AnniPrima 0 is the latest season. Each row names a Serie A club and the honour it won,
        // stored under its upper-case name.
        const TabellaCsv t = TabellaCsv::leggi(file("stagioni_passate.csv"), {"AnniPrima", "Ruolo", "Id"});
        for (const RigaCsv& r : t.righe()) {
            const int d = t.intero(r, "AnniPrima"), id = t.intero(r, "Id");
            if (d < 0 || d > 2) t.errore(r, "AnniPrima deve essere 0, 1 o 2");
            if (!perId.contains(id) || perId[id]->serie != "A") t.errore(r, QStringLiteral("il club %1 non è di serie A").arg(id));
            stagioni[d][t.campo(r, "Ruolo").toUpper()].push_back(id);
        }
    }
    const std::vector<std::pair<QString, int>> premi{{"CAMPIONE", 15}, {"FINALISTA", 8},       {"SEMIFINALISTA", 3},
                                                     {"COPPA", 5},     {"FINALISTA_COPPA", 3}, {"SEMIFINALISTA_COPPA", 1}};
    // Semifinalists come in pairs. Every other honour has exactly one club per season.
    auto quanti = [](const QString& ruolo) { return ruolo.startsWith("SEMIFINALISTA") ? 2u : 1u; };
    std::map<int, int> puntiTotali;
    std::map<int, int> piazzaUltima;
    std::vector<std::array<int, 3>> rank;  // year, club, points
    // Seasons are processed oldest first, so the rank rows run from oldest to latest. Places 1-8
    // of each table score 9 − k points: first gets 8 and eighth gets 1. A club that is champion
    // and first in the same season gets 15 + 8 = 23.
    for (int d = 2; d >= 0; --d) {
        auto& s = stagioni[d];
        const int anno = AnnoModello - d;
        for (const auto& [ruolo, punti] : premi) {
            if (s[ruolo].size() != quanti(ruolo))
                throw ErroreSorgenti(QStringLiteral("stagioni_passate.csv: %1 per la stagione %2 non è completo.").arg(ruolo).arg(anno));
            for (int id : s[ruolo]) rank.push_back({anno, id, punti});
        }
        for (int k = 1; k <= 8; ++k) {
            const auto& v = s[QStringLiteral("CLASSIFICA%1").arg(k)];
            if (v.size() != 1) throw ErroreSorgenti(QStringLiteral("stagioni_passate.csv: manca CLASSIFICA%1 per %2.").arg(k).arg(anno));
            rank.push_back({anno, v[0], 9 - k});
            // Only the latest season's places are kept, to break ties between points totals.
            if (d == 0) piazzaUltima[v[0]] = k;
        }
    }
    for (const auto& r : rank) puntiTotali[r[1]] += r[2];
    if (stagioni[0]["CAMPIONE"].front() != 10 || stagioni[0]["COPPA"].front() != 18)
        throw ErroreSorgenti("stagioni_passate.csv: l'ultimo scudetto va al club 10 e l'ultima coppa al club 18 (prima Supercoppa).");

    // ---- roll of honour
    {
        const TabellaCsv t = TabellaCsv::leggi(file("albo.csv"), {"Serie", "AnniPrima", "Id"});
        QSet<QString> visti;
        // Checks and writes one title. Errors are reported against the CSV row when there is one,
        // and the check then throws in any case. A series and year can hold only one title.
        auto albo = [&](const QString& serie, int anno, int id, const RigaCsv* r) {
            const QString chiave = serie + u'|' + QString::number(anno);
            auto errore = [&](const QString& m) {
                if (r) t.errore(*r, m);
                throw ErroreSorgenti(m);
            };
            if (!perId.contains(id)) errore(QStringLiteral("club %1 inesistente").arg(id));
            if (visti.contains(chiave)) errore("titolo ripetuto: " + serie + " " + QString::number(anno));
            if (serie.startsWith("X_") || serie == "FEC") errore("titolo non ammesso: " + serie);
            // Supercup titles must be from before AnnoModello. Other titles may be from
            // AnnoModello itself.
            if (serie == "SUP" ? anno >= AnnoModello : anno > AnnoModello) errore("anno troppo recente");
            visti.insert(chiave);
            inserisci(db, base("ALBO_BASE"), {{"Id", id}, {"Serie", serie}, {"Anno", QString::number(anno)}, {"Player", 0}});
        };
        for (const RigaCsv& r : t.righe()) {
            const QString serie = t.campo(r, "Serie").toUpper();
            const int d = t.intero(r, "AnniPrima");
            // League and cup titles of the last three seasons come from stagioni_passate.csv, and
            // the loop below adds them.
            if ((serie == "A" || serie == "CI") && d <= 2) t.errore(r, "A e CI delle ultime tre stagioni sono in stagioni_passate.csv");
            albo(serie, AnnoModello - d, t.intero(r, "Id"), &r);
        }
        for (int d = 2; d >= 0; --d) {
            albo("A", AnnoModello - d, stagioni[d]["CAMPIONE"].front(), nullptr);
            albo("CI", AnnoModello - d, stagioni[d]["COPPA"].front(), nullptr);
        }
    }

    // ---- European entries: the foreign levels and the six best Italian clubs
    {
        std::vector<int> italiane;
        for (const auto& [id, p] : puntiTotali) italiane.push_back(id);
        // Clubs are ranked by points total, then by their place in the latest table, where an
        // unplaced club counts as 99, then by id. The first four enter EUR with Ita = 1, and the
        // fifth and sixth enter ULE.
        std::stable_sort(italiane.begin(), italiane.end(), [&](int a, int b) {
            if (puntiTotali[a] != puntiTotali[b]) return puntiTotali[a] > puntiTotali[b];
            const int pa = piazzaUltima.count(a) ? piazzaUltima[a] : 99, pb = piazzaUltima.count(b) ? piazzaUltima[b] : 99;
            return pa != pb ? pa < pb : a < b;
        });
        if (italiane.size() < 6) throw ErroreSorgenti("stagioni_passate.csv: servono almeno sei club con punti.");
        auto coppa = [&](int id, const QString& compet, int ita) {
            inserisci(db, base("COPPE_BASE"), {{"Id", id}, {"Compet", compet}, {"Ita", ita}, {"Scelto", 0}});
        };
        for (const Squadra& s : squadre_)
            if (s.serie == "EU") coppa(s.id, "EUR", 0);
        for (int i = 0; i < 4; ++i) coppa(italiane[i], "EUR", 1);
        for (const Squadra& s : squadre_)
            if (s.serie == "ULE") coppa(s.id, "ULE", 0);
        for (int i = 4; i < 6; ++i) coppa(italiane[i], "ULE", 1);
    }

    // ---- settings rows
    {
        const DefTabella& tab = base("Tab_Base");
        auto riga = [&](const QString& chiave, const QString& valore, const QString& formula, const QString& descr) {
            inserisci(db, tab, {{"Chiave", chiave}, {"Valore", valore}, {"Formula", formula}, {"Descr", descr}});
        };
        for (const Nazione& n : nazioni_) riga("STATI", n.codice, n.classe, n.gruppo);
        const TabellaCsv inf = TabellaCsv::leggi(file("infortuni.csv"), {"Tipo", "Nome"});
        // There must be exactly ten injury types, numbered 0 to 9 in file order.
        if (inf.righe().size() != 10) throw ErroreSorgenti("infortuni.csv: servono i tipi 0-9.");
        int atteso = 0;
        for (const RigaCsv& r : inf.righe()) {
            if (inf.intero(r, "Tipo") != atteso++) inf.errore(r, "i tipi vanno da 0 a 9 in ordine");
            riga("INFO", inf.campo(r, "Tipo"), inf.campo(r, "Nome"), QString());
        }
        // Each future year up to the loop's last year is given a tournament: divisible by 4 is
        // OLIM, other even years are MOND and odd years are EURO.
        for (int anno = AnnoModello + 1; anno <= 2060; ++anno)
            riga("NAZIO", QString::number(anno), anno % 4 == 0 ? "OLIM" : anno % 2 == 0 ? "MOND" : "EURO", QString());
        // Each RANK row stores year, club and points in the Chiave, Valore and Formula slots,
        // while Descr holds the points.
        for (const auto& r : rank) riga("RANK", QString::number(r[0]), QString::number(r[1]), QString::number(r[2]));
    }

    // ---- name pools and referees
    {
        // Groups are listed in first-seen order from the nations file. Each surname is paired with
        // a first name in turn: three first names and five surnames give first names 0, 1, 2, 0,
        // 1.
        QStringList gruppi;
        for (const Nazione& n : nazioni_)
            if (!gruppi.contains(n.gruppo)) gruppi << n.gruppo;
        for (const QString& g : gruppi) {
            const QStringList& nomi = nomi_[g];
            const QStringList& cognomi = cognomi_[g];
            for (int i = 0; i < cognomi.size(); ++i)
                inserisci(db, base("GIOVANI_BASE"), {{"Nome", nomi[i % nomi.size()]}, {"CogNome", cognomi[i]}, {"Tipo", g}});
        }
        const TabellaCsv t = TabellaCsv::leggi(file("arbitri.csv"), {"Tipo", "Nome"});
        for (const RigaCsv& r : t.righe()) {
            const QString tipo = t.campo(r, "Tipo");
            // Referees belong to one of three pools: A1, A2 or INT.
            if (tipo != "A1" && tipo != "A2" && tipo != "INT") t.errore(r, "pool di arbitri sconosciuto: " + tipo);
            if (t.campo(r, "Nome").isEmpty()) t.errore(r, "nome vuoto");
            inserisci(db, base("Arbitri_Base"), {{"Tipo", tipo}, {"Nome", t.campo(r, "Nome")}});
        }
    }

    // ---- the fixed rows of the offer and tactics templates
    for (int tv = 1; tv <= 5; ++tv)
        inserisci(db, base("TV_BASE"), {{"TV", tv}, {"Campionato", 0.0}, {"PlayOff", 0.0}, {"Coppe", 0.0}, {"ITALIA", 0.0}, {"Scelto", 0}});
    // The five TV offer rows start at zero, and the tactics template has one fixed row.
    inserisci(db, base("TATTICA_BASE"), {{"Offensivo", 99}, {"tiro3punti", 0}, {"difesa", "UO"}});
}

}  // namespace

// Creates the generator with the data folder and seed and runs the whole build into fileUscita. It
// returns the counts, or throws on bad sources or a failed write.
Riepilogo GeneraBase(const QString& cartellaDati, const QString& fileUscita, uint32_t seme) {
    Generatore g(cartellaDati, seme);
    return g.esegui(fileUscita);
}

}  // namespace corvana::basedata
