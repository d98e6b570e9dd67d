/*
 * Starts a national tournament. It looks up the tournament for the formula, stops if one is
 * already running, and requires enough nations with players they can call up. It then offers the
 * user a national team when NazioneOfferta returns one. Inside one transaction it switches the
 * user's side, writes the SQUADRA row, calls up the other nations, builds the groups and ends the
 * season's end. A local guard puts the old club back in the context when that block is left before
 * the commit. Last, it opens either the call-up screen or the draw.
 */
#include "nationals/AvvioTorneo.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/SquadreRiservate.h"
#include "cups/PremiStagione.h"
#include "nationals/Convocazioni.h"
#include "nationals/GironiNazionali.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"
#include "platform/base/Casuale.h"
#include "platform/base/Diagnostica.h"
#include "season/FineStagione.h"

#include <vector>

namespace corvana {

namespace {

// Each reason a tournament is not played goes to the logNazionali category.
void annota(const QString& motivo) { qCWarning(logNazionali).noquote() << "Torneo nazionale non disputato:" << motivo; }

// The nation can fill the call-up screen's twelve slots.
bool puoConvocareDodici(int nazione) { return GiocatoriDisponibili(nazione, kTuttiIRuoli, {}, kConvocati).size() == kConvocati; }

}  // namespace

// Example: if the newest 'X_A' row of the albo holds 3, Italy is offered. If it holds 7, a random
// member of NAZ_EU_AL is offered.
int NazioneOfferta(const QString& serieUtente) {
    if (serieUtente != QLatin1String("A")) return 0;
    const Valore posizione =
        DbSav().scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = 'X_A' ORDER BY Val(Anno) DESC, rowid DESC LIMIT 1").arg(TabAlbo()));
    // When the user has no 'X_A' row at all, nothing is offered.
    if (posizione.vuoto()) return 0;
    int offerta = kNazionaleItalia;
    if (posizione.toInt() > 4) {
        std::vector<int> famiglia;
        Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie LIKE 'NAZ_EU_AL' ORDER BY Id").arg(TabSquadre()));
        while (c.next()) famiglia.push_back(c.valore(0).toInt());
        if (famiglia.empty()) return 0;
        // The index is Rnd() scaled by the family size. For example, with 5 members a Rnd() of
        // 0.62 gives index 3.
        offerta = famiglia[static_cast<size_t>(Rnd() * static_cast<double>(famiglia.size()))];
    }
    // This check applies to Italy as well as to a drawn nation.
    if (!puoConvocareDodici(offerta)) {
        annota(QStringLiteral("la nazionale %1 non ha dodici giocatori da convocare, nessuna offerta").arg(offerta));
        return 0;
    }
    return offerta;
}

QString TestoOfferta(const Torneo& t, int nazione) {
    const QString formula = QLatin1String(t.formula);
    // Any formula other than EURO or MOND gets the Olympic wording.
    const char* fine =
        formula == QLatin1String("EURO")   ? " vi ha proposto di guidare la sua nazionale ai Campionati Europei! Accettate l'invito?"
        : formula == QLatin1String("MOND") ? " vi ha proposto di guidare la sua nazionale ai Campionati del Mondo! Accettate l'invito?"
                                           : " vi ha proposto di guidare la sua nazionale al Torneo Olimpico! Accettate l'invito?";
    // (a national team has no town: its name alone)
    return QStringLiteral("Congratulazioni! La Federazione Pallacanestro ") + LeggiNomeCompletoSquadra(nazione).toString().trimmed() +
           QString::fromUtf8(fine);
}

bool AvviaTorneoNazionali(const QString& formula) {
    const Torneo* t = TorneoDaFormula(formula);
    if (!t) {
        annota(QStringLiteral("formula sconosciuta \"%1\"").arg(formula));
        return false;
    }
    Contesto& x = ctx();
    if (TorneoInCorso()) {
        annota(QStringLiteral("un torneo è già in corso"));
        return true;  // its own screens are open
    }
    // Enough nations must be able to call up players.
    int nazioni = 0;
    {
        // All ids are read before any NazioneConConvocabili query runs.
        std::vector<int> ids;
        Cursore c =
            DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie LIKE ? AND Id BETWEEN ? AND ? ORDER BY Id").arg(TabSquadre()),
                          {QLatin1String(t->famiglie), kPrimaNazionale, kUltimaNazionale});
        while (c.next()) ids.push_back(c.valore(0).toInt());
        // Each bool adds 0 or 1. For example, 16 ids of which 14 have an eligible player give 14.
        for (int id : ids) nazioni += NazioneConConvocabili(id);
    }
    if (nazioni < t->nazioni()) {
        annota(QStringLiteral("solo %1 nazionali su %2 possono convocare giocatori").arg(nazioni).arg(t->nazioni()));
        return false;
    }

    const int club = x.IdSquadraUtente;
    int gestita = club;
    // RispostaMsg is cleared first, so an "SI" left over from an earlier message cannot count as
    // acceptance.
    if (const int offerta = NazioneOfferta(LeggiSerieSquadra(club).toString())) {
        x.RispostaMsg.clear();
        MostraMessaggio(TestoOfferta(*t, offerta), QStringLiteral("attSiNo"), QStringLiteral("Competizioni FIBA"));
        if (x.RispostaMsg == QLatin1String("SI")) gestita = offerta;
    }
    {
        Database& db = DbSav();
        Transazione tr(db);
        // The user's side changes with the commit only.
        struct Ripristino {
            int club;
            bool confermato = false;
            ~Ripristino() {
                if (!confermato) ctx().IdSquadraUtente = club;
            }
        } ripristino{club};
        // This must be set before ConvocaNazionali, which skips ctx().IdSquadraUtente, so the
        // accepted nation is left for the user's own call-up screen.
        x.IdSquadraUtente = gestita;
        // The accepted nation takes the user's coach name.
        if (gestita != club) db.exec(QStringLiteral("UPDATE %1 SET Coach = ? WHERE Id = ?").arg(TabSquadre()), {x.NomeAllenatore, gestita});
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('SQUADRA', ?)").arg(TabImpostazioni()), {QString::number(gestita)});
        ConvocaNazionali();
        if (!CreaGironi(*t)) {
            annota(QStringLiteral("i gironi non si possono comporre"));
            return false;
        }
        // The tournament opens the summer: the season's end is over.
        ConcludiFineStagione();
        tr.conferma();
        // This is set only after conferma(), so a throw from the commit still restores the club.
        ripristino.confermato = true;
    }
    // The call-up screen opens only when the user now coaches a nation. Otherwise the draw opens.
    ApriAttesaTorneo(Nazionale(x.IdSquadraUtente) ? QStringLiteral("Convocazioni") : QLatin1String(t->sorteggio));
    return true;
}

// An empty formula returns false without logging anything.
bool AvviaTorneoNazionaleDovuto() {
    const QString formula = TorneoNazionaleDovuto();
    return !formula.isEmpty() && AvviaTorneoNazionali(formula);
}

}  // namespace corvana
