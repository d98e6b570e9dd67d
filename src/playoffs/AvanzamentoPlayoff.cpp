/*
 * Creates the post-season rounds on the hooks of the day and reports when the post-season is over.
 * Every creation goes through CreaTurno, which writes nothing for a round already present, so the
 * creators can run again on later days. A following round is created only once TurnoCompleto finds
 * every series of its previous round decided. CollegaPlayoff installs these functions as hooks on
 * the day driver and the frame rebuild.
 */
#include "playoffs/AvanzamentoPlayoff.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "frame/Ricostruzione.h"
#include "matchday/AgganciGiornata.h"
#include "playoffs/TurniPlayoff.h"

namespace corvana {

namespace {

// Creates the round and, for the Serie A semi-finals, stops continue-until.
void creaSuccessivo(const TurnoPlayoff& t) {
    if (CreaTurno(t.codice) > 0 && t.codice == QLatin1String("SP")) statoFrame().ContinuaFinoAllaFine = false;
}

// A final is open while any series of a Finale-stage round has Passa 0; the season ends only when
// none is open and RestaDaGiocare reports nothing left.
bool finaliChiuse() {
    Database& db = DbSav();
    Cursore aperte = db.query(QStringLiteral("SELECT DISTINCT Serie FROM %1 WHERE Passa = 0").arg(TabSeriePlayoff()));
    while (aperte.next()) {
        const TurnoPlayoff* t = TurnoDiCodice(aperte.valore(0).toString());
        if (t && t->fase == FasePlayoff::Finale) return false;
    }
    return !RestaDaGiocare();
}

}  // namespace

void CreaPlayoutPrimoTurno() {
    CreaTurno(QStringLiteral("B1O1"));
    CreaTurno(QStringLiteral("B2O1"));
}

void CreaQuartiPlayoff() {
    for (const char* c : {"A2QP", "B1QP", "B2QP", "C1QP"}) CreaTurno(QLatin1String(c));
}

void AvanzaPlayoffA() {
    CreaTurno(QStringLiteral("QP"));
    // SP needs QP complete and FP needs SP complete; stopping at the first incomplete one means
    // the final is never tried before its semi-finals are decided.
    for (const char* c : {"SP", "FP"}) {
        const TurnoPlayoff* t = TurnoDiCodice(QLatin1String(c));
        const TurnoPlayoff* prec = TurnoDiCodice(t->precedente);
        if (!TurnoCompleto(*prec)) return;
        creaSuccessivo(*t);
    }
}

bool AvanzaFasePlayoff(const QString& serie) {
    const TurnoPlayoff* oggi = TurnoDiCodice(serie);
    if (!oggi) return false;
    if (oggi->fase == FasePlayoff::Finale) return finaliChiuse();
    // Every round of the same stage is handled, across all levels, not only the round of the game
    // just played.
    for (const TurnoPlayoff& t : TurniPlayoff()) {
        if (t.fase != oggi->fase) continue;
        TogliPartiteDecise(t.codice);
        if (!TurnoCompleto(t)) continue;
        for (const TurnoPlayoff& dopo : TurniPlayoff())
            if (dopo.precedente == t.codice) creaSuccessivo(dopo);
    }
    // Only a finals day can end the season, so the other stages always answer false.
    return false;
}

void CollegaPlayoff() {
    AgganciGiornata& g = agganciGiornata();
    g.playoutPrimoTurno = CreaPlayoutPrimoTurno;
    g.quartiPlayoff = CreaQuartiPlayoff;
    g.avanzaPlayoffA = AvanzaPlayoffA;
    // The round number is ignored.
    g.playoff = [](const QString& serie, int) { return AvanzaFasePlayoff(serie); };
    // The frame rebuild finds the A2 quarter-finals complete: the semi-finals,
    // in a transaction of their own.
    agganciFrame().creaSemifinaliA2 = [] {
        Transazione t(DbSav());
        CreaTurno(QStringLiteral("A2SP"));
        t.conferma();
    };
}

}  // namespace corvana
