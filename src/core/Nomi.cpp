#include "core/Nomi.h"
#include "core/Contesto.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "platform/base/Stato.h"
#include "platform/files/Percorsi.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace corvana {

namespace {

const QString kGruppoBase = QStringLiteral("ITA");

struct Bande {
    const char* gruppo;
    std::array<int, 5> soglie;  // upper limits of bi, bl, br, ca, ne
};

constexpr std::array<Bande, 10> kBande{{
    {"AFR", {20, 100, 120, 130, 1000}},
    {"ARA", {20, 750, 900, 920, 1000}},
    {"EST", {250, 600, 850, 950, 1000}},
    {"FRA", {150, 400, 650, 750, 1000}},
    {"ING", {150, 350, 550, 625, 1000}},
    {"SCA", {750, 780, 800, 900, 1000}},
    {"SLA", {250, 500, 750, 970, 1000}},
    {"ITA", {300, 600, 920, 980, 1000}},
    {"SPA", {150, 750, 800, 950, 1000}},
    {"TED", {350, 700, 750, 950, 1000}},
}};

constexpr std::array<const char*, 5> kCartelle{"bi", "bl", "br", "ca", "ne"};

const std::array<int, 5>& bandeDi(const QString& gruppo) {
    const Bande* ita = nullptr;
    for (const Bande& b : kBande) {
        if (gruppo == QLatin1String(b.gruppo)) return b.soglie;
        if (kGruppoBase == QLatin1String(b.gruppo)) ita = &b;
    }
    return ita->soglie;
}

// The names of one column of one group's pool, in the order written: base
// data, read once and kept until the base file is attached anew or written.
struct Vasche {
    uint64_t versione = 0;
    std::map<std::pair<QString, QString>, QStringList> valori;  // by column and group
};
Vasche& vasche() {
    static Vasche v;
    return v;
}
auto campiVasche(const Vasche& v) {
    const auto& [versione, valori] = v;
    return std::tie(versione, valori);
}
const AzzeraStato azzeraVasche(
    "vasche", [] { vasche() = Vasche{}; },
    [] {
        vasche().versione = 3;
        vasche().valori[{QStringLiteral("Cognome"), QStringLiteral("ITA")}] = QStringList{"Rossi"};
    },
    [] {
        const Vasche nuove;
        return ConfrontaParti({"versione", "valori"}, campiVasche(vasche()), campiVasche(nuove));
    });

const QStringList& vasca(const QString& colonna, const QString& gruppo) {
    Database& db = DbSav();
    Vasche& v = vasche();
    if (v.versione != db.versioneAllegati()) v = Vasche{db.versioneAllegati(), {}};
    const auto chiave = std::make_pair(colonna, gruppo);
    auto it = v.valori.find(chiave);
    if (it != v.valori.end()) return it->second;
    QStringList nomi;
    Cursore c = db.query(
        QStringLiteral("SELECT %1 FROM Giovani_Base WHERE Tipo = ? AND %1 IS NOT NULL AND %1 <> '' ORDER BY rowid").arg(colonna), {gruppo});
    while (c.next()) nomi << c.valore(0).toString();
    return v.valori.emplace(chiave, std::move(nomi)).first->second;
}

// A random value of one column of the group's pool, drawn with `r` in [0, 1);
// an empty text when the group has no value in that column. A value among
// `evitati` (lower case) gives way to the next one of the pool, round to its
// start; when the pool holds nothing else, the drawn one stays.
QString estrai(const QString& colonna, const QString& gruppo, double r, const QSet<QString>& evitati) {
    const QStringList& nomi = vasca(colonna, gruppo);
    const int n = static_cast<int>(nomi.size());
    if (n <= 0) return {};
    const int k = std::clamp(static_cast<int>(Int(n * r)), 0, n - 1);
    for (int i = 0; i < n && !evitati.isEmpty(); ++i) {
        const QString& v = nomi.at((k + i) % n);
        if (!evitati.contains(v.toLower())) return v;
    }
    return nomi.at(k);
}

QString estraiConRiserva(const QString& colonna, const QString& gruppo, double r, const QString& riserva,
                         const QSet<QString>& evitati = {}) {
    QString v = estrai(colonna, gruppo, r, evitati);
    if (v.isEmpty() && gruppo != kGruppoBase) v = estrai(colonna, kGruppoBase, r, evitati);
    return v.isEmpty() ? riserva : v;
}

}  // namespace

QString GruppoNazionalita(const QString& codice) {
    const Valore g = DbSav().scalar(
        QStringLiteral("SELECT Descr FROM %1 WHERE Chiave = 'STATI' AND Valore = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()),
        {codice});
    const QString t = g.toString().trimmed();
    return t.isEmpty() ? kGruppoBase : t;
}

namespace {
// A name and a surname of the nationality's group, two draws of `estrai`;
// a surname among `evitati` (lower case) gives way to the next one of the pool.
NomeGenerato genera(const QString& codice, const QSet<QString>& evitati, double (*estrai)() = Rnd) {
    const QString gruppo = GruppoNazionalita(codice);
    const double rNome = estrai();
    const double rCognome = estrai();
    NomeGenerato n;
    n.nome = estraiConRiserva(QStringLiteral("Nome"), gruppo, rNome, QStringLiteral("Mario"));
    n.cognome = estraiConRiserva(QStringLiteral("CogNome"), gruppo, rCognome, QStringLiteral("Rossi"), evitati);
    return n;
}
}  // namespace

NomeGenerato GeneraNomeCognome(const QString& codice) { return genera(codice, {}); }

NomeGenerato GeneraNomeCognome(const QString& codice, int idSquadra) {
    QSet<QString> presi;
    Cursore c = DbSav().query(QStringLiteral("SELECT Cognome FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {idSquadra});
    while (c.next()) presi.insert(c.valore(0).toString().toLower());
    return genera(codice, presi);
}

QString GeneraNome(const QString& codice) { return GeneraNomeCognome(codice).completo(); }

QString GeneraNome(const QString& codice, double (*estrai)()) { return genera(codice, {}, estrai).completo(); }

QString CartellaRitratto(const QString& gruppo, double x) {
    const std::array<int, 5>& soglie = bandeDi(gruppo.toUpper());
    for (size_t i = 0; i < soglie.size(); ++i)
        if (x <= soglie[i]) return QLatin1String(kCartelle[i]);
    return QLatin1String(kCartelle.back());
}

QString ScegliRitratto(const QString& codice) {
    const QString gruppo = GruppoNazionalita(codice);
    const float x = static_cast<float>(Rnd() * 1000.0);  // the draw is held in single precision
    const QString cartella = CartellaRitratto(gruppo, x);
    const double r = Rnd();
    const QStringList file = ElencaFile(QStringLiteral("Graphics/Portrait/") + cartella, QStringLiteral("*.jpg"));
    if (file.isEmpty()) return {};
    const int k = std::min(static_cast<int>(file.size()) - 1, static_cast<int>(Int(file.size() * r)));
    return file.at(k);
}

}  // namespace corvana
