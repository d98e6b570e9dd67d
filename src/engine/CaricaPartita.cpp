#include "engine/CaricaPartita.h"
#include "platform/base/Numeri.h"

#include "core/Contesto.h"
#include "core/Morale.h"
#include "engine/CopiaRosa.h"
#include "platform/db/Database.h"

#include <algorithm>
#include <array>

namespace corvana {

namespace {

// The queries of a club's sheet, built once for the career slot in use: the
// club's row, and its players without and with the flags' codes (these close
// the list). Built again for another slot: no reset.
struct TestiScheda {
    int slot = -1;
    QString squadra;
    QString tabella;  // the roster table
    std::array<QString, 2> giocatori;
};
const TestiScheda& Testi(int slot) {
    static TestiScheda t;
    if (t.slot != slot) {
        t.squadra = "SELECT Squadra, Citta FROM " + TabSquadre(slot) + " WHERE Id = ?";
        const QString campi = "SELECT rowid, Id, Cognome, Nome, Forza, Forma, Eta, Ruolo, cm, kg, spec, Posiz, DATAINF";
        t.tabella = TabGiocatori(slot);
        const QString da = " FROM " + t.tabella + " WHERE Squadra = ?";
        const QString ordine = " ORDER BY Id, rowid";
        t.giocatori = {campi + da + ordine, campi + ", Stato, Nascita" + da + ordine};
        t.slot = slot;
    }
    return t;
}

// The players of a club in their Id order: from the line-ups' copy of the
// roster when it holds one (flags aside), else read in that order.
void leggiGiocatori(Database& db, int slot, int idSquadra, bool bandiere, SquadraScheda& sq) {
    sq.Giocatori.reserve(20);
    if (bandiere || !GiocatoriScheda(db, Testi(slot).tabella, idSquadra, sq.Giocatori)) {
        Cursore c = db.query(Testi(slot).giocatori[bandiere ? 1 : 0], {idSquadra});
        while (c.next()) {
            GiocatoreScheda& g = sq.Giocatori.emplace_back();
            g.Riga = c.valore(0).toLong();
            g.Id = c.valore(1).toInt();
            g.Cognome = c.valore(2).toString();
            g.Nome = c.valore(3).toString();
            g.Forza = c.valore(4).toDouble();
            g.Forma = c.valore(5).toDouble();
            g.Eta = c.valore(6).toDouble();
            g.Ruolo = c.valore(7).toString();
            g.cm = c.valore(8).toDouble();
            g.kg = c.valore(9).toDouble();
            g.Spec = c.valore(10).toString();
            g.Posiz = c.valore(11).toInt();
            g.Infortunato = !c.valore(12).vuoto();
            if (bandiere) {
                g.Stato = c.valore(13).toString();
                g.Nascita = c.valore(14).toString();
            }
        }
    }
}

}  // namespace

SquadraScheda LeggiSquadraScheda(Database& db, int slot, int idSquadra, const MoraleGiocatore& morale, bool bandiere) {
    SquadraScheda sq;
    sq.Id = idSquadra;
    {
        Cursore c = db.query(Testi(slot).squadra, {idSquadra});
        if (!c.next()) throw ErroreDb(QStringLiteral("La squadra %1 non esiste nella carriera %2.").arg(idSquadra).arg(slot));
        sq.Nome = c.valore(0).toString() + " " + c.valore(1).toString();
    }
    leggiGiocatori(db, slot, idSquadra, bandiere, sq);
    if (morale)
        for (GiocatoreScheda& g : sq.Giocatori) g.Morale = morale(g.Id);
    return sq;
}

std::vector<GiocatoreScheda> LeggiGiocatoriInCampo(Database& db, int slot, int idSquadra) {
    const SquadraScheda scheda = LeggiSquadraScheda(db, slot, idSquadra);
    std::vector<GiocatoreScheda> inCampo;
    for (const GiocatoreScheda* g : GiocatoriInCampo(scheda)) inCampo.push_back(*g);
    return inCampo;
}

SquadraInCampo LeggiSquadraInCampo(Database& db, int slot, int idSquadra) {
    SquadraScheda sq;
    sq.Id = idSquadra;
    leggiGiocatori(db, slot, idSquadra, false, sq);
    return InCampoDaScheda(sq);
}

TatticaUtente LeggiTatticaUtente(Database& db, int slot) {
    TatticaUtente t;
    {
        Cursore c = db.query("SELECT Offensivo, tiro3punti, difesa FROM " + TabTattica(slot) + " ORDER BY rowid LIMIT 1");
        if (c.next()) {
            const Valore off = c["Offensivo"];
            t.Offensivo = off.vuoto() ? 99 : off.toInt();
            const Valore tre = c["tiro3punti"];
            // Written as a number or as "True"/"False"; of the numbers only 1
            // forces the three-point game, as the squad screen shows it.
            t.TrePunti = tre.toString().compare("True", Qt::CaseInsensitive) == 0 || (tre.isNumero() && tre.toDouble() == 1);
            t.Difesa = c["difesa"].toString();
        }
    }
    Cursore c = db.query("SELECT Valore, Descr FROM " + TabImpostazioni(slot) + " WHERE Chiave = 'SCHEMA'");
    while (c.next()) {
        const int i = Satura<int>(std::trunc(Val(c["Valore"].toString())));
        if (i >= 0 && i <= 10) t.LivelliSchemi[i] = Val(c["Descr"].toString());
    }
    return t;
}

SchedaPartita CaricaSchedaPartita(Database& db, int slot, int idCasa, int idOspiti, bool partitaUtente, int idSquadraUtente,
                                  const QString& serie, const MoraleGiocatore& morale) {
    // Morale counts for the user's own players in the user's match only; on
    // the career's database it is the squad's own morale trend.
    MoraleGiocatore m = morale;
    if (!m && partitaUtente && ctx().DbSalvataggio && &db == ctx().DbSalvataggio.get())
        m = [](int id) {
            const QString t = CalcolaMoraleGiocatore(id);
            return t.isEmpty() ? QLatin1Char('=') : t.at(0);
        };
    const auto perSquadra = [&](int idSquadra) { return partitaUtente && idSquadra == idSquadraUtente ? m : MoraleGiocatore{}; };
    SchedaPartita s;
    s.Casa = LeggiSquadraScheda(db, slot, idCasa, perSquadra(idCasa), partitaUtente);
    s.Ospiti = LeggiSquadraScheda(db, slot, idOspiti, perSquadra(idOspiti), partitaUtente);
    s.PartitaUtente = partitaUtente;
    s.IdSquadraUtente = idSquadraUtente;
    s.SerieCorrente = serie;
    if (partitaUtente) s.Tattica = LeggiTatticaUtente(db, slot);
    return s;
}

void SimulaPartita(Partita& p, Database& db, int slot, int idCasa, int idOspiti, bool partitaUtente, int idSquadraUtente,
                   const QString& serie, const MoraleGiocatore& morale) {
    p.Prepara(CaricaSchedaPartita(db, slot, idCasa, idOspiti, partitaUtente, idSquadraUtente, serie, morale));
    p.GiocaTutta();
}

}  // namespace corvana
