#include "squad/Formazione.h"

#include "clubupdate/GiocatoriGenerati.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Svincoli.h"
#include "engine/Partita.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <unordered_map>
#include <vector>

namespace corvana {

namespace {

struct Voce {
    int id = 0;
    double forza = 0;
    QString ruolo;
    int forma = 0;
    QString stato;
    std::optional<int64_t> scritto;  // the place stored before this line-up, when a whole number
    int posiz = 0;
    bool scartato = false;
    int64_t rowid = 0;
    bool abile() const { return forma != 0; }
};

// Roles each starting place accepts, pass by pass (index 0 = place 1).
using Ruoli = std::array<QStringList, 5>;
const Ruoli kPrimoPasso{QStringList{"PM", "PM/G"}, {"G", "PM/G", "G/AP"}, {"AP", "G/AP", "AP/AG"}, {"AG", "AG/C", "AP/AG"}, {"C", "AG/C"}};
const Ruoli kSecondoPasso{QStringList{"PM/G", "G", "AP"}, {"PM", "PM/G", "AP", "G/AP"}, {"G", "PM/G", "AP/AG", "G/AP", "PM"},
                          {"C", "AP/AG", "AG/C"}, {"AG", "AG/C"}};
const Ruoli kTerzoPasso{QStringList{"PM/G", "G", "AP"}, {"PM", "PM/G", "AP", "G/AP"}, {"G", "PM/G", "AP/AG", "G/AP", "PM"},
                        {"C", "AP/AG", "AG/C"}, {"AG", "AG/C", "AP/AG"}};
// The first pass tries the centre before the power forward.
constexpr std::array<int, 5> kOrdinePrimo{1, 2, 3, 5, 4};
constexpr std::array<int, 5> kOrdineAltri{1, 2, 3, 4, 5};
// Role index of a generated player for each starting place.
constexpr std::array<int, 5> kRuoloGenerato{0, 2, 4, 6, 8};

// The most restarts a run may take: the surplus players are shed before, so
// only one restore of form and a few rounds of generated players remain.
constexpr int kMassimoRipartenze = 24;
constexpr size_t kMassimoRosa = 18;

// What a run ends with: the places are set, or the club needs its form
// restored or generated players for its empty starting places, and a new run.
enum class Esito { Fatto, CuraForma, Genera };

struct Corsa {
    int squadra;
    QString statoSquadra;
    std::vector<Voce> voci;  // by strength, strongest first; at most 18
    std::array<bool, 6> occupato{};  // 1..5
    int titolari = 0;
    int nazionali = 0;

    void assegna(Voce& v, int posto) {
        v.posiz = posto;
        occupato[static_cast<size_t>(posto)] = true;
        ++titolari;
        if (v.stato == statoSquadra) ++nazionali;
    }

    void passo(const Ruoli& ruoli, const std::array<int, 5>& ordine) {
        for (Voce& v : voci) {
            if (!v.abile() || v.posiz != 0) continue;
            for (int posto : ordine) {
                if (!occupato[static_cast<size_t>(posto)] && ruoli[static_cast<size_t>(posto - 1)].contains(v.ruolo)) {
                    assegna(v, posto);
                    break;
                }
            }
        }
    }

    // The line-up worked out in memory; nothing is read or written here.
    Esito calcola(bool ultima) {
        passo(kPrimoPasso, kOrdinePrimo);
        if (titolari < 5) passo(kSecondoPasso, kOrdineAltri);
        if (titolari < 5) passo(kTerzoPasso, kOrdineAltri);

        if (titolari < 5 && !ultima) {
            const Contesto& x = ctx();
            if (!x.SquadraCurata) {
                if (squadra != x.IdSquadraUtente) return Esito::CuraForma;
            } else if (voci.size() < kMassimoRosa) {
                return Esito::Genera;
            }
        }

        // Bench and rest: keep six players of the club's nationality in the
        // first twelve whenever the roster has them.
        int prossimo = 6;
        for (Voce& v : voci) {
            if (!v.abile() || v.posiz != 0) continue;
            if (v.stato == statoSquadra) {
                if (prossimo <= 12) ++nazionali;
                v.posiz = prossimo++;
            } else if (prossimo <= 6 + nazionali) {
                v.posiz = prossimo++;
            } else {
                v.scartato = true;
            }
        }
        for (Voce& v : voci)
            if (v.scartato) v.posiz = prossimo++;
        for (Voce& v : voci)
            if (!v.abile()) v.posiz = prossimo++;

        // A centre playing power forward and a power forward playing centre swap.
        Voce* ag = nullptr;
        Voce* ce = nullptr;
        for (Voce& v : voci) {
            if (v.posiz == 4) ag = &v;
            if (v.posiz == 5) ce = &v;
        }
        if (ag && ce && ag->ruolo.contains(QLatin1String("C")) && ce->ruolo.contains(QLatin1String("AG"))) std::swap(ag->posiz, ce->posiz);
        return Esito::Fatto;
    }

    // Writes the places that differ from the stored ones: every player of
    // the club ends with his new place. `sql` is the statement of
    // scriviPosto().
    void scrivi(Database& db, const QString& sql) const {
        for (const Voce& v : voci)
            if (v.scritto != v.posiz) db.exec(sql, {v.posiz, v.id});
    }
};

QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }

QString scriviPosto() { return QStringLiteral("UPDATE %1 SET Posiz = ? WHERE Id = ?").arg(giocatori()); }

// The columns a line-up reads, from Id on. Most players are Italian: that
// country, exactly as written, comes as the number 0, which spares a text
// for each of them.
QString colonneVoce() { return QStringLiteral("Id, Forza, Ruolo, Forma, CASE WHEN Stato = 'ITA' COLLATE BINARY THEN 0 ELSE Stato END, Posiz"); }

QString statoVoce(const Valore& v) {
    static const QString italia = QStringLiteral("ITA");
    return v.tipo() == Valore::Tipo::Intero ? italia : v.toString();
}

int quanti(int squadra) {
    return static_cast<int>(DbSav().scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(giocatori()), {squadra}).toLong());
}

// A player's row from column `primo` on; `forza` is its strength field.
Voce voce(const Cursore& r, int primo, const Valore& forza) {
    const Valore scritto = r.valore(primo + 5);
    return {r.valore(primo).toInt(),
            forza.toDouble(),
            r.valore(primo + 2).toString(),
            r.valore(primo + 3).toInt(),
            statoVoce(r.valore(primo + 4)),
            scritto.tipo() == Valore::Tipo::Intero ? std::optional<int64_t>(scritto.toLong()) : std::nullopt};
}

Voce voce(const Cursore& r, int primo) { return voce(r, primo, r.valore(primo + 1)); }

// The club's strongest 18 players, strongest first (on equal strength in
// stored order). They are sorted here; a strength that is not a number
// leaves the order to the database.
std::vector<Voce> rosa(Database& db, int squadra) {
    std::vector<std::pair<int64_t, Voce>> righe;
    bool numeri = true;
    {
        Cursore r = db.query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE Squadra = ?").arg(colonneVoce(), giocatori()), {squadra});
        while (numeri && r.next()) {
            const Valore forza = r.valore(2);
            numeri = forza.isNumero();
            righe.emplace_back(r.valore(0).toLong(), voce(r, 1, forza));
        }
    }
    std::vector<Voce> voci;
    if (!numeri) {
        Cursore r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE Squadra = ? ORDER BY Forza DESC, rowid").arg(colonneVoce(), giocatori()), {squadra});
        while (r.next() && voci.size() < kMassimoRosa) voci.push_back(voce(r, 0));
        return voci;
    }
    std::sort(righe.begin(), righe.end(), [](const auto& a, const auto& b) {
        return a.second.forza > b.second.forza || (a.second.forza == b.second.forza && a.first < b.first);
    });
    voci.reserve(std::min(righe.size(), kMassimoRosa));
    for (auto& riga : righe) {
        if (voci.size() == kMassimoRosa) break;
        voci.push_back(std::move(riga.second));
    }
    return voci;
}

// The rest of a player's row as a match sheet reads it. The form and the
// place come with the line-up's columns; the others (`nota`) are read with
// a club's first sheet, and kept up to date from then on.
struct DatiScheda {
    double forma = 0;
    int posiz = 0;               // the stored place
    bool nota = false;
    QString cognome, nome, spec;
    double eta = 0, cm = 0, kg = 0;
    bool infortunato = false;    // a return date is set
};

// The club of a row whose club number is not a whole number: a look-up by
// club never finds it.
constexpr int kNessunClub = std::numeric_limits<int>::min();

// The roster table's rows as the line-ups read them, kept in step with the
// database through the rows it names as written, and through what a match
// tells of its own writes. A club whose rows did not change since its
// line-up was worked out, and whose stored places are still the ones it was
// given, has that line-up again: it is not worked out anew. The same copy
// gives the match sheets their players and says whether a player has a
// single row.
struct Riga {
    int squadra = 0;     // kNessunClub when not a whole number
    bool numero = true;  // the strength is a number
    Voce voce;           // as stored; `posiz` is the place its club's last line-up gave it
    bool idIntero = true;  // the Id is a whole number, as a look-up by Id finds it
    DatiScheda scheda;

    bool stessiDati(const Riga& o) const {
        return squadra == o.squadra && numero == o.numero && voce.id == o.voce.id && idIntero == o.idIntero &&
               voce.forza == o.voce.forza && voce.ruolo == o.voce.ruolo && voce.forma == o.voce.forma && voce.stato == o.voce.stato;
    }
};

struct Club {
    std::vector<int64_t> righe;
    bool corrente = false;  // its stored places were its line-up for these rows and `stato`
    QString stato;
};

struct Specchio {
    const Database* db = nullptr;
    QString tabella;
    std::unordered_map<int64_t, Riga> righe;
    QHash<int, Club> club;
    std::unordered_map<int, int> perId;  // rows by Id, of those whose Id is a whole number
    int nonNumeri = 0;  // rows whose strength is not a number
    // Every club's nationality, by id (the first row of an id), and the
    // clubs' table's version it was read at.
    QHash<int, QString> stati;
    uint64_t versioneStati = 0;
    bool statiLetti = false;

    // The row `rowid` as stored now, or gone when null. A row whose
    // line-up data changed takes away its old and its new club's line-ups.
    void aggiorna(int64_t rowid, const Riga* nuova) {
        const auto it = righe.find(rowid);
        if (it != righe.end()) {
            Riga& vecchia = it->second;
            if (nuova && vecchia.stessiDati(*nuova)) {
                vecchia.voce.scritto = nuova->voce.scritto;
                vecchia.scheda = nuova->scheda;
                return;
            }
            Club& c = club[vecchia.squadra];
            c.corrente = false;
            c.righe.erase(std::find(c.righe.begin(), c.righe.end(), rowid));
            if (!vecchia.numero) --nonNumeri;
            contaId(vecchia, -1);
            if (!nuova) {
                righe.erase(it);
                return;
            }
            vecchia = *nuova;
        } else if (nuova) {
            righe.emplace(rowid, *nuova);
        } else {
            return;
        }
        Club& c = club[nuova->squadra];
        c.corrente = false;
        c.righe.push_back(rowid);
        if (!nuova->numero) ++nonNumeri;
        contaId(*nuova, 1);
    }

    void contaId(const Riga& r, int quanti) {
        if (!r.idIntero) return;
        const auto n = perId.try_emplace(r.voce.id, 0).first;
        if ((n->second += quanti) == 0) perId.erase(n);
    }

    // Whether every row of the club holds the place its line-up gave it.
    bool alPosto(const Club& c) const {
        for (int64_t rowid : c.righe) {
            const Voce& v = righe.at(rowid).voce;
            if (v.scritto != v.posiz) return false;
        }
        return true;
    }

    // The club's players strongest first, on equal strength in stored order.
    std::vector<Voce> rosa(const Club& c) const {
        std::vector<const Voce*> ordine;
        ordine.reserve(c.righe.size());
        for (int64_t rowid : c.righe) ordine.push_back(&righe.at(rowid).voce);
        std::sort(ordine.begin(), ordine.end(),
                  [](const Voce* a, const Voce* b) { return a->forza > b->forza || (a->forza == b->forza && a->rowid < b->rowid); });
        std::vector<Voce> voci;
        voci.reserve(kMassimoRosa);
        for (const Voce* v : ordine) {
            voci.push_back(*v);
            voci.back().posiz = 0;
        }
        return voci;
    }
};

// The columns the copy of the table reads: `rowid, Squadra`, the line-up's,
// and with `scheda` the rest of the match sheet's.
QString colonneRiga(bool scheda) {
    return QStringLiteral("rowid, Squadra, %1%2").arg(colonneVoce(), scheda ? QStringLiteral(", Cognome, Nome, Eta, cm, kg, spec, DATAINF") : QString());
}

Riga riga(const Cursore& r, bool scheda) {
    const Valore forza = r.valore(3);
    Riga g;
    const Valore squadra = r.valore(1);
    g.squadra = squadra.tipo() == Valore::Tipo::Intero ? squadra.toInt() : kNessunClub;
    g.numero = forza.isNumero();
    g.voce = voce(r, 2, forza);
    g.voce.rowid = r.valore(0).toLong();
    g.idIntero = r.valore(2).tipo() == Valore::Tipo::Intero;
    DatiScheda& d = g.scheda;
    d.forma = r.valore(5).toDouble();
    d.posiz = r.valore(7).toInt();
    d.nota = scheda;
    if (!scheda) return g;
    d.cognome = r.valore(8).toString();
    d.nome = r.valore(9).toString();
    d.eta = r.valore(10).toDouble();
    d.cm = r.valore(11).toDouble();
    d.kg = r.valore(12).toDouble();
    d.spec = r.valore(13).toString();
    d.infortunato = !r.valore(14).vuoto();
    return g;
}

// The rows of the roster table as they are now: those named as written read
// again, or every row when they cannot all be named or are many.
Specchio& specchioInMemoria() {
    static Specchio m;
    return m;
}

// The rows written since the last look, read again (all of them when they
// cannot all be named, the clubs' nationalities then too).
void aggiornaRighe(Database& db, Specchio& m) {
    const QString& tabella = m.tabella;
    const Database::RigheScritte scritte = db.righeScritte(tabella);
    // A row looked up by rowid costs about twice a row of the whole walk.
    if (scritte.tutte || scritte.rowid.size() > m.righe.size() / 2) {
        std::vector<int64_t> viste;
        viste.reserve(m.righe.size());
        {
            // The line-up's columns only: the sheets read a club's rest with its next sheet.
            Cursore r = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(colonneRiga(false), tabella));
            while (r.next()) {
                const Riga g = riga(r, false);
                viste.push_back(g.voce.rowid);
                m.aggiorna(g.voce.rowid, &g);
            }
        }
        std::vector<int64_t> via;
        for (const auto& [rowid, g] : m.righe)
            if (!std::binary_search(viste.begin(), viste.end(), rowid)) via.push_back(rowid);
        for (int64_t rowid : via) m.aggiorna(rowid, nullptr);
    } else {
        // Looked up a batch at a time: a statement's run costs about a row.
        constexpr size_t kLotto = 32;
        const auto& nominate = scritte.rowid;
        std::vector<int64_t> trovate;
        for (size_t i = 0; i < nominate.size(); i += kLotto) {
            const size_t n = std::min(kLotto, nominate.size() - i);
            Parametri p;
            p.reserve(n);
            for (size_t k = 0; k < n; ++k) p.emplace_back(static_cast<long long>(nominate[i + k]));
            const QString segnaposti = QStringLiteral("?") + QStringLiteral(", ?").repeated(static_cast<qsizetype>(n - 1));
            trovate.clear();
            {
                Cursore r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)").arg(colonneRiga(true), tabella, segnaposti), p);
                while (r.next()) {
                    const Riga g = riga(r, true);
                    trovate.push_back(g.voce.rowid);
                    m.aggiorna(g.voce.rowid, &g);
                }
            }
            for (size_t k = 0; k < n; ++k)
                if (std::find(trovate.begin(), trovate.end(), nominate[i + k]) == trovate.end()) m.aggiorna(nominate[i + k], nullptr);
        }
    }
    if (scritte.tutte) m.statiLetti = false;
}

Specchio& specchio(Database& db) {
    Specchio& m = specchioInMemoria();
    const QString tabella = giocatori();
    if (m.db != &db || m.tabella != tabella) {
        m = Specchio{};
        m.db = &db;
        m.tabella = tabella;
    }
    aggiornaRighe(db, m);
    const QString squadre = Tab(QStringLiteral("Squadre_"));
    const uint64_t versione = db.versioneTabella(squadre);
    if (!m.statiLetti || versione != m.versioneStati) {
        m.stati.clear();
        Cursore r = db.query(QStringLiteral("SELECT Id, Stato FROM %1 ORDER BY rowid").arg(squadre));
        while (r.next())
            if (!m.stati.contains(r.valore(0).toInt())) m.stati.insert(r.valore(0).toInt(), r.valore(1).toString());
        m.versioneStati = versione;
        m.statiLetti = true;
    }
    return m;
}

// One run on the stored roster: the places written, or the club's form
// restored or players generated for a new run.
Esito corsa(int squadra, const QString& statoSquadra, bool ultima) {
    Database& db = DbSav();
    Corsa c{squadra, statoSquadra, rosa(db, squadra), {}, 0, 0};
    if (c.voci.empty()) return Esito::Fatto;
    const Esito e = c.calcola(ultima);
    if (e == Esito::Fatto) {
        c.scrivi(db, scriviPosto());
        return e;
    }
    db.exec(QStringLiteral("UPDATE %1 SET Posiz = 0 WHERE Squadra = ?").arg(giocatori()), {squadra});
    if (e == Esito::CuraForma) {
        db.exec(QStringLiteral("UPDATE %1 SET Forma = 100, DATAINF = NULL WHERE Squadra = ?").arg(giocatori()), {squadra});
        ctx().SquadraCurata = true;
    } else {
        for (int posto = 1; posto <= 5; ++posto)
            if (!c.occupato[static_cast<size_t>(posto)]) CreaGiocatore(kRuoloGenerato[static_cast<size_t>(posto - 1)], squadra);
    }
    return e;
}

}  // namespace

void SvincolaPiuDebole(int squadra) {
    Database& db = DbSav();
    Valore rowid;
    int id = 0;
    QString nome;
    {
        Cursore c = db.query(QStringLiteral("SELECT rowid, Id, Cognome, Nome FROM %1 WHERE Squadra = ? ORDER BY Forza ASC, rowid LIMIT 1").arg(giocatori()),
                             {squadra});
        if (!c.next()) return;
        rowid = c.valore(0);
        id = c.valore(1).toInt();
        nome = (c.valore(2).toString() + u' ' + c.valore(3).toString()).trimmed();
    }
    // National teams (901 on) and the All-Star squads only lend their places:
    // nobody is signed or released there.
    if (squadra > 900) {
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = 999, Posiz = 0 WHERE rowid = ?").arg(giocatori()), {rowid});
        return;
    }
    SvincolaGiocatore(id, squadra, QStringLiteral("Giocatore svincolato"),
                      QStringLiteral("Il giocatore ") + nome +
                          QString::fromUtf8(" è stato svincolato per fare posto in rosa: la squadra non può avere più di 18 giocatori."));
}

void ImpostaFormazione(int squadra, bool /*controlloNazionalita*/) {
    if (squadra == 999 || squadra == 995) return;
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    const QString stato = LeggiStatoSquadra(squadra).toString();
    // A roster above 18 loses its weakest players first.
    for (int n = quanti(squadra); n > 18; --n) SvincolaPiuDebole(squadra);
    for (int i = 0; i <= kMassimoRipartenze; ++i) {
        if (corsa(squadra, stato, i == kMassimoRipartenze) == Esito::Fatto) break;
        for (int n = quanti(squadra); n > 18; --n) SvincolaPiuDebole(squadra);
    }
    t.conferma();
}

void RigaGiocatoreScritta(Database& db, const QString& tabella, size_t segno, int64_t rowid, const Valore& forza, const Valore& forma,
                          const Valore& ritorno) {
    Specchio& m = specchioInMemoria();
    if (m.db != &db || m.tabella != tabella) return;
    const auto it = m.righe.find(rowid);
    const auto scritto = [](const Valore& v) { return v.tipo() != Valore::Tipo::Empty; };
    if (it == m.righe.end() || (scritto(forza) && !forza.isNumero()) || (scritto(forma) && !forma.isNumero())) return;
    // As reading it again would find it: the new values, no place given.
    Riga scritta = it->second;
    if (scritto(forza)) {
        scritta.numero = true;
        scritta.voce.forza = forza.toDouble();
    }
    if (scritto(forma)) {
        scritta.voce.forma = forma.toInt();
        scritta.scheda.forma = forma.toDouble();
    }
    if (scritto(ritorno)) scritta.scheda.infortunato = !ritorno.vuoto();
    scritta.voce.posiz = 0;
    if (db.ritiraRiga(m.tabella, segno, rowid)) m.aggiorna(rowid, &scritta);
}

// The copy of `tabella` brought up to date, when it holds one of that table.
Specchio* specchioDi(Database& db, const QString& tabella) {
    Specchio& m = specchioInMemoria();
    if (m.db != &db || m.tabella != tabella || m.righe.empty()) return nullptr;
    aggiornaRighe(db, m);
    return &m;
}

bool GiocatoriScheda(Database& db, const QString& tabella, int squadra, std::vector<GiocatoreScheda>& giocatori) {
    Specchio* copia = specchioDi(db, tabella);
    if (!copia) return false;
    Specchio& m = *copia;
    giocatori.clear();
    const auto ignota = [&m](int64_t rowid) { return !m.righe.at(rowid).scheda.nota; };
    if (const auto c = m.club.constFind(squadra); c != m.club.cend() && std::any_of(c->righe.begin(), c->righe.end(), ignota)) {
        Cursore r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE Squadra = ?").arg(colonneRiga(true), tabella), {squadra});
        while (r.next()) {
            const Riga g = riga(r, true);
            m.aggiorna(g.voce.rowid, &g);
        }
    }
    const auto club = m.club.constFind(squadra);
    if (club == m.club.cend()) return true;
    std::vector<const Riga*> righe;
    righe.reserve(club->righe.size());
    for (int64_t rowid : club->righe) righe.push_back(&m.righe.at(rowid));
    std::sort(righe.begin(), righe.end(), [](const Riga* a, const Riga* b) { return a->voce.rowid < b->voce.rowid; });
    for (const Riga* r : righe) {
        GiocatoreScheda& g = giocatori.emplace_back();
        const DatiScheda& d = r->scheda;
        g.Riga = r->voce.rowid;
        g.Id = r->voce.id;
        g.Cognome = d.cognome;
        g.Nome = d.nome;
        g.Forza = r->voce.forza;
        g.Forma = d.forma;
        g.Eta = d.eta;
        g.Ruolo = r->voce.ruolo;
        g.cm = d.cm;
        g.kg = d.kg;
        g.Spec = d.spec;
        g.Posiz = d.posiz;
        g.Infortunato = d.infortunato;
    }
    return true;
}

std::optional<bool> UnaRigaPerGiocatore(Database& db, const QString& tabella, const std::vector<int>& ids) {
    const Specchio* m = specchioDi(db, tabella);
    if (!m) return std::nullopt;
    return std::all_of(ids.begin(), ids.end(), [m](int id) {
        const auto n = m->perId.find(id);
        return n != m->perId.end() && n->second == 1;
    });
}

void ImpostaFormazioni(const std::vector<int>& squadre) {
    Database& db = DbSav();
    Specchio& m = specchio(db);
    // A strength that is not a number leaves the order of every roster to
    // the database, read at once before anything is written.
    const bool numeri = m.nonNumeri == 0;
    QHash<int, std::vector<Voce>> ordinate;
    if (!numeri) {
        for (int squadra : squadre) ordinate[squadra];
        Cursore r = db.query(QStringLiteral("SELECT Squadra, %1 FROM %2 ORDER BY Squadra, Forza DESC, rowid").arg(colonneVoce(), giocatori()));
        while (r.next()) {
            const auto rosa = ordinate.find(r.valore(0).toInt());
            if (rosa != ordinate.end()) rosa->push_back(voce(r, 1));
        }
    }
    Transazione t(db, Transazione::Annidata::Unita);
    const QString posto = scriviPosto();
    QSet<int> fatte;
    fatte.reserve(static_cast<qsizetype>(squadre.size()));
    for (int squadra : squadre) {
        if (squadra == 999 || squadra == 995) continue;
        const auto club = m.club.find(squadra);
        const size_t giocatori = club == m.club.end() ? 0 : club->righe.size();
        if (giocatori == 0 && !fatte.contains(squadra)) continue;  // no players, no line-up
        // A roster to cut, a club seen twice or a run that restarts: the
        // club's own line-up, which reads its roster again.
        if (giocatori > kMassimoRosa || fatte.contains(squadra)) {
            if (club != m.club.end()) club->corrente = false;
            ImpostaFormazione(squadra);
            continue;
        }
        fatte.insert(squadra);
        const QString stato = m.stati.value(squadra);
        if (numeri && club->corrente && club->stato == stato && m.alPosto(*club)) continue;  // its places are its line-up
        Corsa c{squadra, stato, numeri ? m.rosa(*club) : std::move(ordinate[squadra]), {}, 0, 0};
        club->corrente = false;
        if (c.calcola(false) != Esito::Fatto) {
            ImpostaFormazione(squadra);
            continue;
        }
        if (!numeri) {
            c.scrivi(db, posto);
            continue;
        }
        // A place written to its own row alone is known without reading it again.
        for (const Voce& v : c.voci) {
            if (v.scritto == v.posiz) continue;
            const size_t segno = db.righeNominate(m.tabella);
            db.exec(posto, {v.posiz, v.id});
            if (db.ritiraRiga(m.tabella, segno, v.rowid)) {
                Riga& r = m.righe.at(v.rowid);
                r.voce.scritto = v.posiz;
                r.scheda.posiz = v.posiz;
            }
        }
        // Worked out on the players alone (every starting place taken), the
        // line-up stands while its rows and the club's nationality stay.
        if (c.titolari == 5) {
            club->corrente = true;
            club->stato = stato;
            for (const Voce& v : c.voci) m.righe.at(v.rowid).voce.posiz = v.posiz;
        }
    }
    t.conferma();
}

}  // namespace corvana
