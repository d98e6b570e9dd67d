/*
 * Reads the national tournament calendar and team tables for the screens, and starts or ends the
 * wait before a tournament's first day. Each game row from the calendar becomes a GaraVista, and
 * each of its two teams is looked up by id through LeggiNazioneVista, so every game costs two more
 * queries. Group, second-round and knockout views all go through gareDellAnno, which limits rows
 * to one series and the tournament year. ApriAttesaTorneo and ConcludiSorteggio share
 * StatoFrame::TorneoInAttesa: the first sets it, the second clears it and turns national mode on.
 */
#include "nationals/VisteNazionali.h"

#include "core/Contesto.h"
#include "core/Porte.h"
#include "frame/Ricostruzione.h"
#include "nationals/FasiNazionali.h"
#include "nationals/TorneoNazionale.h"

namespace corvana {

namespace {

// `condizione` and `ordine` are pasted into the SQL text, and only the values in `p` are bound. A
// game counts as played only when its home points (PF) are nonzero.
std::vector<GaraVista> leggiGare(const QString& condizione, const Parametri& p, const QString& ordine) {
    std::vector<GaraVista> r;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Gio, Casa, Ospiti, PF, PS FROM %1 WHERE %2 ORDER BY %3").arg(TabCalendario(), condizione, ordine), p);
    while (c.next()) {
        GaraVista g;
        g.gio = c.valore(0).toInt();
        g.casa = LeggiNazioneVista(c.valore(1).toInt());
        g.ospiti = LeggiNazioneVista(c.valore(2).toInt());
        g.pf = c.valore(3).toInt();
        g.ps = c.valore(4).toInt();
        g.giocata = g.pf != 0;
        r.push_back(g);
    }
    return r;
}

// The year test compares the first four characters of Data with AnnoTorneo() written in decimal,
// so Data must begin with a four-digit year.
std::vector<GaraVista> gareDellAnno(const QString& serie, const QString& ordine) {
    return leggiGare(QStringLiteral("Serie = ? AND substr(Data, 1, 4) = ?"), {serie, QString::number(AnnoTorneo())}, ordine);
}
}  // namespace

// When no team has this id, only `id` is set and name, code and logo stay empty. The name is
// trimmed so that an empty Citta leaves no trailing space.
NazioneVista LeggiNazioneVista(int id) {
    NazioneVista n;
    n.id = id;
    Cursore c = DbSav().query(QStringLiteral("SELECT Squadra, Citta, Stato, Logo FROM %1 WHERE Id = ?").arg(TabSquadre()), {id});
    if (c.next()) {
        n.nome = (c.valore(0).toString() + u' ' + c.valore(1).toString()).trimmed();
        n.stato = c.valore(2).toString();
        n.logo = c.valore(3).toString();
    }
    return n;
}

// The line count comes from group 0's games. Groups with more games lose the extra ones, and
// groups with fewer give empty entries. Example with G = 4 and two games per group: 16 entries,
// and entry p = 5 gives i = 0, lato = 1, g = 1, which is group B's first away team.
std::vector<NazioneVista> OrdineSorteggio(const Torneo& t) {
    const int G = t.gironi;
    std::vector<std::vector<std::pair<int, int>>> gare(static_cast<size_t>(G));
    for (int g = 0; g < G; ++g) {
        Cursore c = DbSav().query(
            QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Gio = 1 AND PF = 0 AND Serie = ? ORDER BY rowid").arg(TabCalendario()),
            {t.girone(g)});
        while (c.next()) gare[static_cast<size_t>(g)].emplace_back(c.valore(0).toInt(), c.valore(1).toInt());
    }
    std::vector<NazioneVista> r;
    for (size_t i = 0; i < gare[0].size(); ++i)
        for (int lato = 0; lato < 2; ++lato)
            for (int g = 0; g < G; ++g) {
                const auto& gg = gare[static_cast<size_t>(g)];
                // A missing game gives id 0, and that becomes a default NazioneVista instead of a
                // database read.
                const int id = i < gg.size() ? (lato == 0 ? gg[i].first : gg[i].second) : 0;
                r.push_back(id != 0 ? LeggiNazioneVista(id) : NazioneVista{});
            }
    return r;
}

void ApriAttesaTorneo(const QString& schermo) {
    // Stored before the screen opens, and cleared again only by ConcludiSorteggio.
    statoFrame().TorneoInAttesa = schermo;
    // The top bar first, on the last day played: the side the user manages
    // now, its players gone to their national teams.
    AvvisaPresente();
    PortaSch().apri(schermo, {});
}

void ConcludiSorteggio() {
    Contesto& c = ctx();
    StatoFrame& st = statoFrame();
    // The previous values are saved so that a failed rebuild can put them back.
    const bool nazionale = c.ModalitaNazionale;
    const QString attesa = st.TorneoInAttesa;
    // The mode and the waiting flag change before the panels reopen, so the rebuilt desk already
    // sees the tournament running.
    c.ModalitaNazionale = true;
    st.TorneoInAttesa.clear();
    try {
        PortaSch().apri(QStringLiteral("AggiornaPannelli"), {});
    } catch (...) {
        // a desk that could not come back: the draw still waits
        c.ModalitaNazionale = nazionale;
        st.TorneoInAttesa = attesa;
        throw;
    }
}

// Example: pf 85 and ps 78 give "85-78".
QString GaraVista::risultato() const { return giocata ? QStringLiteral("%1-%2").arg(pf).arg(ps) : QString(); }

GironeVista VistaGirone(const QString& serie) {
    GironeVista v;
    v.serie = serie;
    // Games are listed by date, with insertion order breaking ties.
    v.gare = gareDellAnno(serie, QStringLiteral("Data, rowid"));
    v.tabella = TabellaGirone({PartiteDellAnno(serie, AnnoTorneo())});
    return v;
}

std::array<GironeVista, 2> VistaSecondaFaseEuropei() {
    std::array<GironeVista, 2> r;
    for (int k = 0; k < 2; ++k) {
        GironeVista& v = r[static_cast<size_t>(k)];
        // Entry 0 is series NE2E and entry 1 is NE2F. The table index k passed below follows the
        // same order.
        v.serie = k == 0 ? QStringLiteral("NE2E") : QStringLiteral("NE2F");
        v.gare = gareDellAnno(v.serie, QStringLiteral("Data, rowid"));
        v.tabella = TabellaSecondaFaseEuropei(k);
    }
    return r;
}

// Knockout games are ordered by game number, not by date.
std::vector<GaraVista> GareFase(const QString& serie) { return gareDellAnno(serie, QStringLiteral("Gio, rowid")); }

VistaCalendario VistaIniziale(const Torneo& t) {
    // Finds the series of the most recent played game whose series starts with the tournament's
    // prefix, within the tournament year. It is upper-cased so the prefix tests below ignore case.
    const QString serie = DbSav()
                              .scalar(QStringLiteral("SELECT Serie FROM %1 WHERE Serie LIKE ? AND PF <> 0 AND substr(Data, 1, 4) = ? "
                                                     "ORDER BY Data DESC, rowid DESC LIMIT 1")
                                          .arg(TabCalendario()),
                                      {QLatin1String(t.prefisso) + u'%', QString::number(AnnoTorneo())})
                              .toString()
                              .toUpper();
    // An empty result means no played game this year, which opens the group view.
    if (serie.isEmpty() || serie.startsWith(t.codice("1"))) return VistaCalendario::Gironi;
    if (serie.startsWith(QLatin1String("NE2")) || serie == QLatin1String("NMOT")) return VistaCalendario::SecondaFase;
    return VistaCalendario::FaseFinale;
}

// Only forwards to UltimoTorneo().
const Torneo* TorneoDelMenu() { return UltimoTorneo(); }

}  // namespace corvana
