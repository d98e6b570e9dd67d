#include "matchday/UtenteAutomatico.h"
#include "club/ContrattiStagione.h"
#include "core/Autopilota.h"
#include "clubupdate/Collegamenti.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "market/Offerta.h"
#include "market/RispostaOfferta.h"
#include "squad/Infortuni.h"
#include "squad/Numeri.h"
#include "squad/Programma.h"
#include "platform/base/Stato.h"

namespace corvana {

namespace {

// The careful user's week trains what his matches play: the man-to-man
// defence of the standing tactics and the two-point game.
const std::vector<int> kProgrammaAttento{0, 0, 0, 5, 5, 5};

// The squad screens: a programme when the season starts without one, and
// the therapy for every injury of type 2 or more the club can pay for.
void CuraSquadra() {
    if (CaricaSettimana().empty()) SalvaSettimana(kProgrammaAttento);
    for (const Infortunato& i : CaricaInfortunati()) {
        if (i.terapia || i.tipo < 2) continue;
        const double soldi = DbSav()
                                 .scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(Tab(QStringLiteral("Squadre_"))),
                                         {ctx().IdSquadraUtente})
                                 .toDouble();
        if (soldi >= PrezzoTerapia(i.tipo)) AvviaTerapia(i.id);
    }
}

}  // namespace

void PreparaPartitaUtente() {
    if (!ctx().ModalitaNazionale) {
        FirmaContrattiMigliori();
        CuraSquadra();
    }
    // The offers first: the line-up and the numbers are of the squad that stays.
    RispondiRichiesteAperte();
    if (!ctx().ModalitaNazionale && offerteUtente().attivo) OffertaDelMese();
    FormazioneClub(ctx().IdSquadraUtente);
    // The shirt numbers are the club's: a national team's players keep theirs.
    if (ctx().ModalitaNazionale) return;
    PulisciNumeriMaglia();
    NumeraAutomaticamente();
}

// ---- the market: one offer a month -------------------------------------------

OfferteUtente& offerteUtente() {
    static OfferteUtente o;
    return o;
}

namespace {
// The month of the last monthly offer.
QString ultimoMese;
const AzzeraStato azzeraOfferte([] {
    offerteUtente() = OfferteUtente{};
    ultimoMese.clear();
});
}  // namespace

void OffertaDelMese() {
    const QString mese = ctx().DataCorrente.iso().left(7);
    if (mese == ultimoMese) return;
    ultimoMese = mese;
    const double cassa = CassaSquadra();
    // his weakest player who may be given, for a deal his cash alone cannot pay
    std::optional<RigaPropria> debole;
    for (const RigaPropria& p : RosaPropria())
        if (p.offribile() && (!debole || p.forza < debole->forza)) debole = p;
    std::optional<RigaMercato> scelto;
    bool conScambio = false;
    const auto considera = [&](const std::vector<RigaMercato>& righe) {
        for (const RigaMercato& r : righe) {
            if (scelto && r.forza <= scelto->forza) continue;
            const bool soloSoldi = !SoloConScambio(r.tipo) && r.prezzo <= cassa;
            const bool scambio = debole && r.tipo != TipoAffare::Prestito && r.tipo != TipoAffare::Svincolato && r.prezzo - debole->valore <= cassa;
            if (!soloSoldi && !scambio) continue;
            scelto = r;
            conScambio = !soloSoldi;
        }
    };
    for (ListaVendita l : {ListaVendita::Cedibili, ListaVendita::Prestiti, ListaVendita::Svincolati}) considera(ListaMercato(l, {}));
    for (const SquadraMercato& s : SquadreLega(LegaDellaSerie(LeggiSerieSquadra(ctx().IdSquadraUtente).toString()))) considera(GiocatoriSquadra(s.id));
    if (!scelto) return;
    Affare a;
    ScegliObiettivo(a, *scelto);
    if (conScambio) ScegliScambio(a, *debole);
    switch (InviaOfferta(a)) {
    case EsitoOfferta::Conclusa: ++offerteUtente().concluse; break;
    case EsitoOfferta::Rifiutata: ++offerteUtente().rifiutate; break;
    case EsitoOfferta::Memorizzata: ++offerteUtente().memorizzate; break;
    default: ++offerteUtente().fermate; break;
    }
}

void ImpostaUtenteAttento() {
    offerteUtente().attivo = true;
    autopilota().impostaPolitica([](const MessaggioRegistrato& m) {
        if (m.titolo != QLatin1String("Offerta di Mercato")) return QStringLiteral("SI");
        const int rosa = DbSav()
                             .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(Tab(QStringLiteral("Giocatori_"))),
                                     {ctx().IdSquadraUtente})
                             .toInt();
        return rosa > 14 ? QStringLiteral("SI") : QStringLiteral("NO");
    });
}

}  // namespace corvana
