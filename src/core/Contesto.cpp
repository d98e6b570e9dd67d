/*
 * Keeps the one Contesto of the process behind ctx() and puts it back to a fresh object on reset.
 * It registers an AzzeraStato check that first moves every field off its default and then compares
 * the whole context with a new one. DbSav() and DbBas() throw when their database is closed.
 * Career table names are built from a stem and the career number, and the loaded career's names
 * are cached by the stem's address until the number changes.
 */
#include "core/Contesto.h"
#include "platform/base/Stato.h"

#include <QHash>
#include <optional>

namespace corvana {

namespace {
Contesto& istanza() {
    static Contesto c;
    return c;
}
}  // namespace

Contesto& ctx() { return istanza(); }

void ResetContesto() { istanza() = Contesto{}; }
namespace {
// Every field of the context, in order.
auto campiContesto(const Contesto& c) {
    // A structured binding must name exactly as many members as Contesto has, so adding a field
    // without adding it here fails to compile.
    const auto& [slot, utente, allenatore, attiva, nazionale, curata, finita, fermata, fermate, tipo, data, serie, anno, salvataggio, base,
                 password, inizio, annoBase, normale, evidenza, risposta, musica, sospesa] = c;
    return std::tie(slot, utente, allenatore, attiva, nazionale, curata, finita, fermata, fermate, tipo, data, serie, anno, salvataggio,
                    base, password, inizio, annoBase, normale, evidenza, risposta, musica, sospesa);
}
const AzzeraStato azzeraContesto(
    "contesto", ResetContesto,
    [] {
        // every field off the context's own first value, the databases open
        Contesto& c = ctx();
        // Each value differs from Contesto's default, and two in-memory databases are opened, so
        // the comparison shows any field that ResetContesto would leave unchanged.
        c.SlotCarriera = 4;
        c.IdSquadraUtente = 30;
        c.NomeAllenatore = QStringLiteral("Rossi");
        c.CarrieraAttiva = c.ModalitaNazionale = c.SquadraCurata = c.StagioneFinita = true;
        c.SlotFineStagioneFermata = 4;
        c.FermateSegnate = 2;
        c.TipoCarriera = QStringLiteral("C");
        c.DataCorrente = Data(2008, 3, 2);
        c.SerieCorrente = QStringLiteral("A2");
        c.AnnoStagione = 2008;
        c.PasswordDb = QStringLiteral("prova");
        c.DbSalvataggio = Database::apri(QStringLiteral(":memory:"), c.PasswordDb, true);
        c.DbBase = Database::apri(QStringLiteral(":memory:"), c.PasswordDb, true);
        c.DataInizio = Data(2008, 9, 1);
        c.AnnoBase = 2008;
        c.ColoreNormale = 0x808080;
        c.ColoreEvidenza = 0xFF0000;
        c.RispostaMsg = QStringLiteral("NO");
        c.MusicaAttiva = c.MusicaSospesa = true;
    },
    [] {
        const Contesto nuovo;
        return ConfrontaParti(
            {"SlotCarriera",   "IdSquadraUtente",         "NomeAllenatore", "CarrieraAttiva", "ModalitaNazionale", "SquadraCurata",
             "StagioneFinita", "SlotFineStagioneFermata", "FermateSegnate", "TipoCarriera",   "DataCorrente",      "SerieCorrente",
             "AnnoStagione",   "DbSalvataggio",           "DbBase",         "PasswordDb",     "DataInizio",        "AnnoBase",
             "ColoreNormale",  "ColoreEvidenza",          "RispostaMsg",    "MusicaAttiva",   "MusicaSospesa"},
            campiContesto(ctx()), campiContesto(nuovo));
    });
}  // namespace

bool FineStagioneFermata() {
    const Contesto& c = ctx();
    // Zero means no stop. Matching the career number makes a stop count only for that career: with
    // a stop in career 4 and career 7 loaded, this gives false.
    return c.StagioneFinita && c.SlotFineStagioneFermata != 0 && c.SlotFineStagioneFermata == c.SlotCarriera;
}

void FermaFineStagione() {
    Contesto& c = ctx();
    c.SlotFineStagioneFermata = c.SlotCarriera;
    // The count rises on every call, even when the same career was already marked.
    ++c.FermateSegnate;
}

Database& DbSav() {
    if (!ctx().DbSalvataggio) throw ErroreDb(QStringLiteral("Il database dei salvataggi non è aperto."));
    return *ctx().DbSalvataggio;
}

Database& DbBas() {
    if (!ctx().DbBase) throw ErroreDb(QStringLiteral("Il database di base non è aperto."));
    return *ctx().DbBase;
}

void ProseguiSenzaLettura(const ErroreDb& e) {
    const Contesto& c = ctx();
    // Closed connections are skipped. The caught error is rethrown only when a connection reports
    // that its transaction was ended.
    for (const Database* db : {c.DbSalvataggio.get(), c.DbBase.get()})
        if (db && db->transazioneCaduta()) throw e;
}

QString NomeTabella(const QString& stem, int slot) { return stem + QString::number(slot); }
QString NomeIndice(const QString& indice, const QString& nomeTabella) { return nomeTabella + u'_' + indice; }
QString Tab(const QString& stem) { return NomeTabella(stem, ctx().SlotCarriera); }

namespace {
// The loaded career's table names made so far, by their stem's address (one
// object's copies share it), for the career number they were made with: a
// call under another number drops them all and starts again.
struct NomiDellaCarriera {
    std::optional<int> slot;
    QHash<const void*, QString> nomi;
};
NomiDellaCarriera& nomiDellaCarriera() {
    static NomiDellaCarriera n;
    return n;
}
auto campiNomi(const NomiDellaCarriera& n) {
    const auto& [slot, nomi] = n;
    return std::tie(slot, nomi);
}
const AzzeraStato azzeraNomiDellaCarriera(
    "nomiDellaCarriera", [] { nomiDellaCarriera() = NomiDellaCarriera{}; }, [] { TabGiocatori(); },
    [] {
        const NomiDellaCarriera nuovi;
        return ConfrontaParti({"slot", "nomi"}, campiNomi(nomiDellaCarriera()), campiNomi(nuovi));
    });
}  // namespace

QString TabellaDiCarriera::operator()() const {
    NomiDellaCarriera& n = nomiDellaCarriera();
    const int slot = ctx().SlotCarriera;
    // An empty optional never equals an int, so the first call always sets the number. A change,
    // for example from 7 to 8, empties the cache before any lookup.
    if (n.slot != slot) {
        n.nomi.clear();
        n.slot = slot;
    }
    // The key is the stem pointer, not its text: two objects with equal text but separate pointers
    // each get their own entry with the same name.
    auto it = n.nomi.constFind(stem_);
    if (it == n.nomi.cend()) it = n.nomi.insert(stem_, NomeTabella(stem(), slot));
    return *it;
}

QString PasswordGioco() { return QStringLiteral("Vr3!Corvana#08"); }

}  // namespace corvana
