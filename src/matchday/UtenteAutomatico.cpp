#include "matchday/UtenteAutomatico.h"
#include "club/ContrattiStagione.h"
#include "clubupdate/Collegamenti.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "market/Offerta.h"
#include "market/RispostaOfferta.h"
#include "market/TrattativeInCorso.h"
#include "platform/base/Stato.h"
#include "squad/Infortuni.h"
#include "squad/Numeri.h"
#include "squad/Programma.h"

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
        const double soldi =
            DbSav().scalar(QStringLiteral("SELECT Soldi FROM %1 WHERE Id = ?").arg(TabSquadre()), {ctx().IdSquadraUtente}).toDouble();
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
auto partiOfferte(const OfferteUtente& o, const QString& mese) {
    const auto& [attivo, concluse, rifiutate, memorizzate, fermate] = o;
    return std::tie(attivo, concluse, rifiutate, memorizzate, fermate, mese);
}
const AzzeraStato azzeraOfferte(
    "offerteUtente",
    [] {
        offerteUtente() = OfferteUtente{};
        ultimoMese.clear();
    },
    [] {
        offerteUtente() = {true, 2, 3, 4, 5};
        ultimoMese = QStringLiteral("10/2007");
    },
    [] {
        const OfferteUtente nuove;
        const QString nessuno;
        return ConfrontaParti({"attivo", "concluse", "rifiutate", "memorizzate", "fermate", "ultimoMese"},
                              partiOfferte(offerteUtente(), ultimoMese), partiOfferte(nuove, nessuno));
    });

void conta(EsitoOfferta e) {
    switch (e) {
    case EsitoOfferta::Conclusa:
        ++offerteUtente().concluse;
        break;
    case EsitoOfferta::Rifiutata:
        ++offerteUtente().rifiutate;
        break;
    case EsitoOfferta::Memorizzata:
        ++offerteUtente().memorizzate;
        break;
    default:
        ++offerteUtente().fermate;
        break;
    }
}

}  // namespace

void OffertaDelMese() {
    const QString mese = ctx().DataCorrente.iso().left(7);
    if (mese == ultimoMese) return;
    ultimoMese = mese;
    // his weakest player who may be given, for a deal his cash alone cannot pay
    std::optional<RigaPropria> debole;
    for (const RigaPropria& p : RosaPropria())
        if (p.offribile() && (!debole || p.forza < debole->forza)) debole = p;
    // First negotiations with the clubs of his league, while fewer than four
    // are open: two a month, each for the strongest player (stronger than
    // his weakest) whose price his cash alone pays today, so that the answers
    // meet the cash the others left; or, failing that, whose balance with his
    // weakest player free to be given it pays.
    for (int k = 0; k < 2 && NumeroTrattative() < kMassimoTrattative; ++k) {
        const QSet<int> aperte = GiocatoriInTrattativa();
        const double soldi = CassaSquadra();
        std::optional<RigaPropria> dato;
        for (const RigaPropria& p : RosaPropria())
            if (p.offribile() && (!dato || p.forza < dato->forza)) dato = p;
        std::optional<RigaMercato> obiettivo;
        bool conScambio = false;
        for (const SquadraMercato& s : SquadreLega(LegaDellaSerie(LeggiSerieSquadra(ctx().IdSquadraUtente).toString())))
            for (const RigaMercato& r : GiocatoriSquadra(s.id)) {
                if (r.tipo != TipoAffare::Trattativa || aperte.contains(r.id) || (debole && r.forza <= debole->forza)) continue;
                const bool soloSoldi = r.prezzo <= soldi;
                const bool scambio = dato && r.prezzo - dato->valore <= soldi;
                if (!soloSoldi && !scambio) continue;
                // money alone before an exchange, then the strongest
                if (obiettivo && (soloSoldi == !conScambio ? r.forza <= obiettivo->forza : !soloSoldi)) continue;
                obiettivo = r;
                conScambio = !soloSoldi;
            }
        if (!obiettivo) break;
        Affare a;
        ScegliObiettivo(a, *obiettivo);
        if (conScambio) ScegliScambio(a, *dato);
        const EsitoOfferta e = InviaOfferta(a);
        conta(e);
        if (e != EsitoOfferta::Memorizzata) break;
    }

    // Then, with no negotiation waiting for its answer, the offer of the
    // month for the strongest player his cash affords.
    if (NumeroTrattative() > 0) return;
    const double cassa = CassaSquadra();
    std::optional<RigaMercato> scelto;
    bool conScambio = false;
    const auto considera = [&](const std::vector<RigaMercato>& righe) {
        for (const RigaMercato& r : righe) {
            if (scelto && r.forza <= scelto->forza) continue;
            const bool soloSoldi = !SoloConScambio(r.tipo) && r.prezzo <= cassa;
            const bool scambio =
                debole && r.tipo != TipoAffare::Prestito && r.tipo != TipoAffare::Svincolato && r.prezzo - debole->valore <= cassa;
            if (!soloSoldi && !scambio) continue;
            scelto = r;
            conScambio = !soloSoldi;
        }
    };
    for (ListaVendita l : {ListaVendita::Cedibili, ListaVendita::Prestiti, ListaVendita::Svincolati}) considera(ListaMercato(l, {}));
    for (const SquadraMercato& s : SquadreLega(LegaDellaSerie(LeggiSerieSquadra(ctx().IdSquadraUtente).toString())))
        considera(GiocatoriSquadra(s.id));
    if (!scelto) return;
    Affare a;
    ScegliObiettivo(a, *scelto);
    if (conScambio) ScegliScambio(a, *debole);
    conta(InviaOfferta(a));
}

void ImpostaUtenteAttento() {
    offerteUtente().attivo = true;
    autopilota().impostaPolitica([](const MessaggioRegistrato& m) {
        if (m.titolo != QLatin1String("Offerta di Mercato")) return QStringLiteral("SI");
        const int rosa =
            DbSav()
                .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE Squadra = ?").arg(TabGiocatori()), {ctx().IdSquadraUtente})
                .toInt();
        return rosa > 14 ? QStringLiteral("SI") : QStringLiteral("NO");
    });
}

}  // namespace corvana
