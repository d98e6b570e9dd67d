#include "support/CarrieraDiProva.h"

#include "career/Avvio.h"
#include "career/CreazioneCarriera.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/CollegaGioco.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"

namespace corvana::test {

int AvviaCarrieraDiProva(const char* girone, unsigned long long seme) {
    ResetContesto();
    statoGiornata() = StatoGiornata{};
    statoFrame() = StatoFrame{};
    preferenze() = FlagPreferenze{};
    ImpostaSeme(seme);
    AvviaGioco();
    CollegaLogicaGioco();
    autopilota().svuota();
    autopilota().impostaRisposta(QStringLiteral("SI"));
    const int utente = DbSav()
                           .scalar(QStringLiteral("SELECT Id FROM base.SQUADRE_BASE WHERE Serie = ? ORDER BY Id LIMIT 1"),
                                   {QString::fromLatin1(girone)})
                           .toInt();
    ctx().SlotCarriera = CreaCarriera({QStringLiteral("Allenatore"), QString::number(utente), QStringLiteral("C"), false});
    RicostruisciPannelli();
    return utente;
}

void ChiudiCarrieraDiProva() {
    ChiudiDatabase();
    ResetContesto();
    autopilota().svuota();
    autopilota().impostaPolitica(nullptr);
}

bool GiocaFinoA(const Data& fine) {
    for (int i = 0; i < 400 && ctx().DataCorrente < fine; ++i) {
        const Pannelli p = RicostruisciPannelli();
        if (!p.dataTrovata || ctx().DataCorrente >= fine) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        if (ProseguiGiornata() != EsitoProsegui::Giocato) return false;
    }
    RicostruisciPannelli();
    return true;
}

}  // namespace corvana::test
