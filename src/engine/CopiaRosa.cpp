#include "engine/CopiaRosa.h"

#include "core/Contesto.h"
#include "engine/Partita.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"

namespace corvana {

namespace copiarosa {

QString colonneVoce() {
    return QStringLiteral("Id, Forza, Ruolo, Forma, CASE WHEN Stato = 'ITA' COLLATE BINARY THEN 0 ELSE Stato END, Posiz");
}

QString statoVoce(const Valore& v) {
    static const QString italia = QStringLiteral("ITA");
    return v.tipo() == Valore::Tipo::Intero ? italia : v.toString();
}

Voce voce(const Cursore& r, int primo, const Valore& forza) {
    const Valore scritto = r.valore(primo + 5);
    Voce v{
        r.valore(primo).toInt(),        forza.toDouble(),
        r.valore(primo + 2).toString(), r.valore(primo + 3).toInt(),
        statoVoce(r.valore(primo + 4)), scritto.tipo() == Valore::Tipo::Intero ? std::optional<int64_t>(scritto.toLong()) : std::nullopt};
    v.idNullo = r.valore(primo).isNull();
    return v;
}

Voce voce(const Cursore& r, int primo) { return voce(r, primo, r.valore(primo + 1)); }

}  // namespace copiarosa

namespace {

// The columns of a match sheet that a line-up does not read: those read
// with every row (the return date, and the MVP counter for the league day's
// form rules), then the ones read with a club's first sheet.
const QStringList kColonneSempre{"DATAINF", "MVP"};
const QStringList kColonneScheda{"Cognome", "Nome", "Eta", "cm", "kg", "spec"};

// The columns the copy of the table reads: `rowid, Squadra`, the line-up's,
// the return date and the MVP counter, and with `scheda` the rest of the
// match sheet's.
QString colonneRiga(bool scheda) {
    const QStringList altre = scheda ? kColonneSempre + kColonneScheda : kColonneSempre;
    return QStringLiteral("rowid, Squadra, %1, %2").arg(copiarosa::colonneVoce(), altre.join(QStringLiteral(", ")));
}

copiarosa::Riga riga(const Cursore& r, bool scheda) {
    const Valore forza = r.valore(3);
    copiarosa::Riga g;
    const Valore squadra = r.valore(1);
    const bool club = squadra.tipo() == Valore::Tipo::Intero && squadra.toLong() > copiarosa::kNessunClub &&
                      squadra.toLong() <= std::numeric_limits<int>::max();
    g.squadra = club ? squadra.toInt() : copiarosa::kNessunClub;
    g.numero = forza.isNumero();
    g.voce = copiarosa::voce(r, 2, forza);
    g.voce.rowid = r.valore(0).toLong();
    g.idIntero = r.valore(2).tipo() == Valore::Tipo::Intero;
    g.ruoloNullo = r.valore(4).isNull();
    g.statoNullo = r.valore(6).isNull();
    copiarosa::DatiScheda& d = g.scheda;
    const Valore forma = r.valore(5);
    d.forma = forma.toDouble();
    d.formaNumero = forma.isNumero();
    d.posiz = r.valore(7).toInt();
    d.infortunato = !r.valore(8).vuoto();
    d.mvpVuoto = r.valore(9).isNull();
    d.nota = scheda;
    if (!scheda) return g;
    d.cognome = r.valore(10).toString();
    d.nome = r.valore(11).toString();
    d.eta = r.valore(12).toDouble();
    d.cm = r.valore(13).toDouble();
    d.kg = r.valore(14).toDouble();
    d.spec = r.valore(15).toString();
    return g;
}

// The rows of the roster table as they are now: those named as written read
// again, or every row when they cannot all be named or are many.
copiarosa::Specchio& specchioInMemoria() {
    static copiarosa::Specchio m;
    return m;
}
auto campi(const copiarosa::Specchio& m) {
    const auto& [db, connessione, tabella, righe, club, perId, nonNumeri, stati, versioneStati, statiLetti] = m;
    return std::tie(db, connessione, tabella, righe, club, perId, nonNumeri, stati, versioneStati, statiLetti);
}
const AzzeraStato azzeraSpecchio(
    "specchio", [] { specchioInMemoria() = copiarosa::Specchio{}; },
    [] {
        static const std::unique_ptr<Database> prova = Database::apri(QStringLiteral(":memory:"), QStringLiteral("prova"), true);
        copiarosa::Specchio& m = specchioInMemoria();
        m.db = prova.get();
        m.connessione = 9;
        m.tabella = TabGiocatori(7);
        m.righe[1] = copiarosa::Riga{};
        m.club[3] = copiarosa::Club{};
        m.perId[1] = 1;
        m.nonNumeri = 1;
        m.stati[3] = QStringLiteral("ITA");
        m.versioneStati = 2;
        m.statiLetti = true;
    },
    [] {
        const copiarosa::Specchio nuovo;
        return ConfrontaParti(
            {"db", "connessione", "tabella", "righe", "club", "perId", "nonNumeri", "stati", "versioneStati", "statiLetti"},
            campi(specchioInMemoria()), campi(nuovo));
    });

// The rows written since the last look, read again (all of them when they
// cannot all be named, the clubs' nationalities then too).
void aggiornaRighe(Database& db, copiarosa::Specchio& m) {
    const QString& tabella = m.tabella;
    const Database::RigheScritte scritte = db.righeScritte(tabella, &specchioInMemoria());
    // A row looked up by rowid costs about twice a row of the whole walk. A
    // copy that holds no row reads them all: the rows named are those
    // written since the connection's last look, which a copy made anew for
    // a table read before (another career's in between) did not see.
    if (scritte.tutte || m.righe.empty() || scritte.rowid.size() > m.righe.size() / 2) {
        std::vector<int64_t> viste;
        viste.reserve(m.righe.size());
        {
            // The line-up's columns only: the sheets read a club's rest with its next sheet.
            Cursore r = db.query(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(colonneRiga(false), tabella));
            while (r.next()) {
                const copiarosa::Riga g = riga(r, false);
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
                Cursore r =
                    db.query(QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (%3)").arg(colonneRiga(true), tabella, segnaposti), p);
                while (r.next()) {
                    const copiarosa::Riga g = riga(r, true);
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

}  // namespace

bool copiarosa::Specchio::di(const Database& d, const QString& t) const { return db == &d && connessione == d.numero() && tabella == t; }

copiarosa::Specchio& copiarosa::righeAggiornate(Database& db, const QString& tabella) {
    copiarosa::Specchio& m = specchioInMemoria();
    if (!m.di(db, tabella)) {
        m = copiarosa::Specchio{};
        m.db = &db;
        m.connessione = db.numero();
        m.tabella = tabella;
    }
    aggiornaRighe(db, m);
    return m;
}

copiarosa::Specchio& copiarosa::specchio(Database& db) {
    copiarosa::Specchio& m = copiarosa::righeAggiornate(db, TabGiocatori());
    const QString squadre = TabSquadre();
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

const QStringList& ColonneCopiaRosa() {
    static const QStringList c =
        QStringList{"Squadra", "Id", "Forza", "Ruolo", "Forma", "Stato", "Posiz"} + kColonneSempre + kColonneScheda;
    return c;
}

const QStringList& ColonneScrittePartita() {
    static const QStringList c{"Forza", "Forma", "DATAINF", "MVP"};
    return c;
}

void RigaGiocatoreScritta(Database& db, const QString& tabella, size_t segno, int64_t rowid, const Valore& forza, const Valore& forma,
                          const Valore& ritorno, const Valore& mvp) {
    copiarosa::Specchio& m = specchioInMemoria();
    if (!m.di(db, tabella)) return;
    const auto it = m.righe.find(rowid);
    const auto scritto = [](const Valore& v) { return v.tipo() != Valore::Tipo::Empty; };
    if (it == m.righe.end() || (scritto(forza) && !forza.isNumero()) || (scritto(forma) && !forma.isNumero())) return;
    // As reading it again would find it: the new values, no place given.
    copiarosa::Riga scritta = it->second;
    if (scritto(forza)) {
        scritta.numero = true;
        scritta.voce.forza = forza.toDouble();
    }
    if (scritto(forma)) {
        scritta.voce.forma = forma.toInt();
        scritta.scheda.forma = forma.toDouble();
        scritta.scheda.formaNumero = true;
    }
    if (scritto(ritorno)) scritta.scheda.infortunato = !ritorno.vuoto();
    if (scritto(mvp)) scritta.scheda.mvpVuoto = mvp.isNull();
    scritta.voce.posiz = 0;
    if (db.ritiraRiga(m.tabella, segno, rowid)) m.aggiorna(rowid, &scritta);
}

namespace {
// The copy of `tabella` brought up to date, when it holds one of that table.
copiarosa::Specchio* specchioDi(Database& db, const QString& tabella) {
    copiarosa::Specchio& m = specchioInMemoria();
    if (!m.di(db, tabella) || m.righe.empty()) return nullptr;
    aggiornaRighe(db, m);
    return &m;
}

// The rows of club `squadra` in the players' Id order, as a match sheet
// reads them; false when an Id is neither whole nor Null, whose order is
// the database's.
bool righeInOrdine(const copiarosa::Specchio& m, int squadra, std::vector<const copiarosa::Riga*>& righe) {
    righe.clear();
    const auto club = m.club.constFind(squadra);
    if (club == m.club.cend()) return true;
    const auto altroId = [&m](int64_t rowid) {
        const copiarosa::Riga& r = m.righe.at(rowid);
        return !r.idIntero && !r.voce.idNullo;
    };
    if (std::any_of(club->righe.begin(), club->righe.end(), altroId)) return false;
    righe.reserve(club->righe.size());
    for (int64_t rowid : club->righe) righe.push_back(&m.righe.at(rowid));
    std::sort(righe.begin(), righe.end(),
              [](const copiarosa::Riga* a, const copiarosa::Riga* b) { return copiarosa::primaPerId(a->voce, b->voce); });
    return true;
}

// A row as the choice of who plays reads it (GiocatoriInCampo): its Id,
// form, place and injury, the rest of the sheet left out.
GiocatoreScheda giocatoreInCampo(const copiarosa::Riga& r) {
    GiocatoreScheda g;
    g.Riga = r.voce.rowid;
    g.Id = r.voce.id;
    g.Forma = r.scheda.forma;
    g.Posiz = r.scheda.posiz;
    g.Infortunato = r.scheda.infortunato;
    return g;
}
}  // namespace

bool GiocatoriScheda(Database& db, const QString& tabella, int squadra, std::vector<GiocatoreScheda>& giocatori) {
    copiarosa::Specchio* copia = specchioDi(db, tabella);
    if (!copia) return false;
    copiarosa::Specchio& m = *copia;
    giocatori.clear();
    const auto ignota = [&m](int64_t rowid) { return !m.righe.at(rowid).scheda.nota; };
    if (const auto c = m.club.constFind(squadra); c != m.club.cend() && std::any_of(c->righe.begin(), c->righe.end(), ignota)) {
        Cursore r = db.query(QStringLiteral("SELECT %1 FROM %2 WHERE Squadra = ?").arg(colonneRiga(true), tabella), {squadra});
        while (r.next()) {
            const copiarosa::Riga g = riga(r, true);
            m.aggiorna(g.voce.rowid, &g);
        }
    }
    std::vector<const copiarosa::Riga*> righe;
    if (!righeInOrdine(m, squadra, righe)) return false;
    for (const copiarosa::Riga* r : righe) {
        GiocatoreScheda& g = giocatori.emplace_back(giocatoreInCampo(*r));
        const copiarosa::DatiScheda& d = r->scheda;
        g.Cognome = d.cognome;
        g.Nome = d.nome;
        g.Forza = r->voce.forza;
        g.Eta = d.eta;
        g.Ruolo = r->voce.ruolo;
        g.cm = d.cm;
        g.kg = d.kg;
        g.Spec = d.spec;
    }
    return true;
}

std::optional<SquadraInCampo> InCampoDallaCopia(const copiarosa::Specchio& copia, int squadra) {
    std::vector<const copiarosa::Riga*> righe;
    if (!righeInOrdine(copia, squadra, righe)) return std::nullopt;
    SquadraScheda sq;
    sq.Id = squadra;
    sq.Giocatori.reserve(righe.size());
    for (const copiarosa::Riga* r : righe) sq.Giocatori.push_back(giocatoreInCampo(*r));
    return InCampoDaScheda(sq);
}

const copiarosa::Specchio* CopiaRosaAggiornata(Database& db, const QString& tabella) { return specchioDi(db, tabella); }

std::vector<GiocatoreDelClub> GiocatoriDelClub(const copiarosa::Specchio& copia, int squadra) {
    std::vector<GiocatoreDelClub> r;
    const auto club = copia.club.constFind(squadra);
    if (club == copia.club.cend()) return r;
    r.reserve(club->righe.size());
    for (int64_t rowid : club->righe) {
        const copiarosa::Riga& g = copia.righe.at(rowid);
        GiocatoreDelClub& c = r.emplace_back();
        c.conId = !g.voce.idNullo;
        if (!g.statoNullo) c.stato = g.voce.stato;
        if (!g.ruoloNullo) c.ruolo = g.voce.ruolo;
    }
    return r;
}

size_t RigheDelClub(const copiarosa::Specchio& copia, int squadra) {
    const auto club = copia.club.constFind(squadra);
    return club == copia.club.cend() ? 0 : club->righe.size();
}

std::optional<bool> UnaRigaPerGiocatore(Database& db, const QString& tabella, const std::vector<int>& ids) {
    const copiarosa::Specchio* m = specchioDi(db, tabella);
    if (!m) return std::nullopt;
    return std::all_of(ids.begin(), ids.end(), [m](int id) {
        const auto n = m->perId.find(id);
        return n != m->perId.end() && n->second == 1;
    });
}

}  // namespace corvana
