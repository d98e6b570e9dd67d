/*
 * Plans the pre-season friendlies and hands control back to the main frame. DateAmichevoli fixes
 * five dates in the year of the earliest unplayed calendar game, and DateAmichevoliLibere keeps
 * those after the latest played day. ConfermaAmichevoli writes the chosen games onto those free
 * dates in one transaction, clears the mode flags and calls PassaAlFrame. MostraAmichevoli sets
 * statoFrame().AmichevoliAperte, which only ConfermaAmichevoli clears here, so each opening must
 * end in a confirmation. PassaAlFrame also works alone as the hand-over: it moves the current
 * date, stamps the save and asks for the panels' rebuild.
 */
#include "prematch/Amichevoli.h"

#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Porte.h"
#include "core/Schema.h"
#include "frame/Ricostruzione.h"
#include "season/FineStagione.h"

namespace corvana {

std::array<Data, kMassimoAmichevoli> DateAmichevoli() {
    const Valore v = DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0").arg(TabCalendario()));
    const auto d = Data::daIso(v.toString());
    // With no unplayed game, or a date that does not parse, the year comes from the career's start
    // date.
    const int anno = d ? d->anno() : ctx().DataInizio.anno();
    return {Data(anno, 9, 13), Data(anno, 9, 15), Data(anno, 9, 16), Data(anno, 9, 28), Data(anno, 9, 30)};
}

std::vector<DataAmichevole> DateAmichevoliLibere() {
    const auto ultima =
        Data::daIso(DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(TabCalendario())).toString());
    std::vector<DataAmichevole> libere;
    const auto date = DateAmichevoli();
    for (size_t r = 0; r < date.size(); ++r)
        if (!ultima || *ultima < date[r]) libere.push_back({date[r], static_cast<int>(r) + 1});
    return libere;
}

std::vector<SquadraAmichevole> SquadreAmichevoli(const QStringList& serie, int pagina) {
    std::vector<SquadraAmichevole> tutte;
    // An empty list returns at once, so the query never gets an empty IN ().
    if (serie.isEmpty()) return tutte;
    QStringList segni;
    Parametri p;
    for (const QString& s : serie) {
        segni << QStringLiteral("?");
        p.push_back(s);
    }
    // The last bound value fills the final "Id <> ?", after one value for each Serie placeholder.
    p.push_back(ctx().IdSquadraUtente);
    Cursore c =
        DbSav().query(QStringLiteral("SELECT Id, Squadra, Citta, Logo FROM %1 WHERE Serie IN (%2) AND Id <> ? ORDER BY Squadra, Citta, Id")
                          .arg(TabSquadre(), segni.join(u',')),
                      p);
    while (c.next()) tutte.push_back({c.valore(0).toInt(), c.valore(1).toString(), c.valore(2).toString(), c.valore(3).toString()});
    const bool uleb = serie.size() == 1 && serie.front().compare(QLatin1String("ULE"), Qt::CaseInsensitive) == 0;
    // Only a list holding just ULE pages: its page 2 starts at the 33rd club. Any other page
    // number, and every other list, starts at the first club.
    const size_t da = uleb && pagina == 2 ? 32 : 0;
    std::vector<SquadraAmichevole> r;
    // At most 32 entries: 40 ULE clubs give 32 on page 1 and 8 on page 2.
    for (size_t i = da; i < tutte.size() && r.size() < 32; ++i) r.push_back(tutte[i]);
    return r;
}

void ConfermaAmichevoli(const std::vector<Amichevole>& scelte) {
    Contesto& c = ctx();
    Database& db = DbSav();
    {
        Transazione t(db);
        const auto date = DateAmichevoliLibere();
        const int u = c.IdSquadraUtente;
        // A skipped row still uses up its date, so the later rows keep their own dates and Gio.
        for (size_t r = 0; r < scelte.size() && r < date.size(); ++r) {
            const Amichevole& a = scelte[r];
            if (a.avversario == 0 || a.avversario == u) continue;
            db.exec(QStringLiteral(
                        "INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, ?, 'FRIE', ?, ?, 0, 0, 0, 0, ?)")
                        .arg(TabCalendario()),
                    {date[r].data.iso(), date[r].gio, a.inCasa ? u : a.avversario, a.inCasa ? a.avversario : u, u});
        }
        // The friendlies open the new season: the last one's end is over.
        ConcludiFineStagione();
        // The end-of-season close runs inside the same transaction, before the commit.
        t.conferma();
    }
    // Written: the planner is done and the new season has begun, whatever
    // fails from here on (the hand-over is only the desk coming back).
    c.ModalitaNazionale = false;
    c.StagioneFinita = false;
    statoFrame().AmichevoliAperte = false;  // the days may run again
    PassaAlFrame();
}

void MostraAmichevoli() {
    // Headless, the handler confirms an empty choice, which still clears the flags and hands over
    // to the frame.
    autopilota().registraSchermo(QStringLiteral("Amichevoli"), [](const ParametriSchermo&) { ConfermaAmichevoli({}); });
    statoFrame().AmichevoliAperte = true;
    PortaSch().apri(QStringLiteral("Amichevoli"), {});
}

QString TitoloElencoAmichevoli(const QStringList& serie) {
    if (serie.isEmpty()) return {};
    const QString nome = LeggiDescrizioneSerie(serie.front()).toString();
    const qsizetype girone = nome.indexOf(QLatin1String(" - Girone"));
    return girone < 0 ? nome : nome.left(girone);
}

void PassaAlFrame() {
    Contesto& c = ctx();
    Database& db = DbSav();
    const Valore v = db.scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0").arg(TabCalendario()));
    // No game left (a career loaded at its season's end): the last day
    // played, as that day leaves it.
    if (const auto d = Data::daIso(v.toString())) c.DataCorrente = *d;
    else if (const Data ultimo = UltimaDataGiocata(); v.vuoto() && ultimo.valida()) c.DataCorrente = ultimo;
    TimbraSalvataggio(c.SlotCarriera);
    PortaSch().apri(QStringLiteral("AggiornaPannelli"), {});
}

}  // namespace corvana
