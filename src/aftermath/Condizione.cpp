#include "aftermath/Condizione.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/News.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"
#include "platform/base/Numeri.h"

namespace corvana {

namespace {

QString giocatori() { return Tab(QStringLiteral("Giocatori_")); }

void scrivi(int idGiocatore, const Assegnazioni& a) {
    if (a.sql.isEmpty()) return;
    Parametri p = a.valori;
    p.emplace_back(idGiocatore);
    DbSav().exec(QStringLiteral("UPDATE %1 SET %2 WHERE Id = ?").arg(giocatori(), a.sql.join(QStringLiteral(", "))), p);
}

int perditaForma(float estrazione) { return CInt(estrazione - 900) / 4; }

}  // namespace

void Assegnazioni::aggiungi(const QString& assegnazione, const Parametri& v) {
    sql << assegnazione;
    valori.insert(valori.end(), v.begin(), v.end());
}

int VariazioneForza(double valutazione, const QString& specialita, bool vinta) {
    const bool specialista = specialita.contains(u'R') || specialita.contains(u'M');
    const double soglia = specialista ? 28 : 21;
    int v = 0;
    if (valutazione >= soglia) v = 1;
    else if (valutazione < 0) v = -2;
    return v + (vinta ? 1 : -1);
}

int VariazioneDaApplicare(int posizione, double forzaGara, int variazione) {
    if (variazione == 0) return 0;
    const double nuova = forzaGara + variazione;
    if (!(nuova > 500 && nuova < 990)) return 0;
    if (posizione > 5 && variazione < 0) return 0;
    return variazione;
}

// The stored place decides again: the change is for a starter when the match
// saw him in the five, for the others otherwise.
void AssegnaForza(Assegnazioni& a, int posizione, int variazione) {
    if (variazione == 0) return;
    a.aggiungi(posizione <= 5 ? QStringLiteral("Forza = CASE WHEN Posiz < 6 THEN Forza + ? ELSE Forza END")
                              : QStringLiteral("Forza = CASE WHEN Posiz > 5 THEN Forza + ? ELSE Forza END"),
               {variazione});
}

void ApplicaVariazioneForza(int idGiocatore, int posizione, double forzaGara, int variazione) {
    Assegnazioni a;
    AssegnaForza(a, posizione, VariazioneDaApplicare(posizione, forzaGara, variazione));
    scrivi(idGiocatore, a);
}

float EstrazioneForma(bool infortunatoInGara) {
    float estrazione = static_cast<float>(Rnd() * 1000);
    if (infortunatoInGara) estrazione = static_cast<float>(990 + Int(Rnd() * 2));
    return estrazione;
}

// Form never goes below 0; the rest back only to a fit player below 80.
void AssegnaForma(Assegnazioni& a, float estrazione, bool riposo) {
    const bool perde = estrazione > 900;
    if (!perde && !riposo) return;
    const QString forma = perde ? QStringLiteral("max(Forma - ?, 0)") : QStringLiteral("Forma");
    const Parametri perdita = perde ? Parametri{perditaForma(estrazione)} : Parametri{};
    if (!riposo) {
        a.aggiungi(QStringLiteral("Forma = ") + forma, perdita);
        return;
    }
    Parametri v = perdita;
    v.insert(v.end(), perdita.begin(), perdita.end());
    v.insert(v.end(), perdita.begin(), perdita.end());
    a.aggiungi(QStringLiteral("Forma = CASE WHEN %1 < 80 AND DataInf IS NULL THEN %1 + 20 ELSE %1 END").arg(forma), v);
}

void Infortunio(int idGiocatore, float estrazione, bool notizia) {
    if (estrazione <= 990) return;
    Database& db = DbSav();
    const double giorni = (estrazione - 990) * 5.0;
    const Data ultima = UltimaDataGiocata();
    const Data base = ultima.valida() ? ultima : ctx().DataCorrente;
    // The return date keeps the date part only: the fraction of a day is dropped.
    const Data ritorno = base.piuGiorni(static_cast<int>(Int(giorni)));
    const int tipo = static_cast<int>(Int(estrazione - 990));
    db.exec(QStringLiteral("UPDATE %1 SET TipoInf = ?, Forma = 0, DataInf = ? WHERE Id = ?").arg(giocatori()), {tipo, ritorno.iso(), idGiocatore});
    if (notizia)
        InserisciNews(5, QStringLiteral("Infortunio Giocatore"),
                      QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(idGiocatore).toString() + QStringLiteral(" ha subito un infortunio"));
}

void FormaEInfortunio(int idGiocatore, bool infortunatoInGara, bool notizia) {
    const float estrazione = EstrazioneForma(infortunatoInGara);
    Assegnazioni a;
    AssegnaForma(a, estrazione, false);
    scrivi(idGiocatore, a);
    Infortunio(idGiocatore, estrazione, notizia);
}

void RecuperoRiposo(int idGiocatore) {
    Assegnazioni a;
    AssegnaForma(a, 0, true);
    scrivi(idGiocatore, a);
}

}  // namespace corvana
