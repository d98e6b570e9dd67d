#include "aftermath/Condizione.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/News.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"
#include "platform/base/Numeri.h"

namespace corvana {

int VariazioneForza(double valutazione, const QString& specialita, bool vinta) {
    const bool specialista = specialita.contains(u'R') || specialita.contains(u'M');
    const double soglia = specialista ? 28 : 21;
    int v = 0;
    if (valutazione >= soglia) v = 1;
    else if (valutazione < 0) v = -2;
    return v + (vinta ? 1 : -1);
}

void ApplicaVariazioneForza(int idGiocatore, int posizione, double forzaGara, int variazione) {
    if (variazione == 0) return;
    const double nuova = forzaGara + variazione;
    if (!(nuova > 500 && nuova < 990)) return;
    if (posizione > 5 && variazione < 0) return;
    Database& db = DbSav();
    const QString sql = posizione <= 5 ? QStringLiteral("UPDATE %1 SET Forza = Forza + ? WHERE Id = ? AND Posiz < 6")
                                       : QStringLiteral("UPDATE %1 SET Forza = Forza + ? WHERE Id = ? AND Posiz > 5");
    db.exec(sql.arg(Tab(QStringLiteral("Giocatori_"))), {variazione, idGiocatore});
}

void FormaEInfortunio(int idGiocatore, bool infortunatoInGara, bool notizia) {
    float estrazione = static_cast<float>(Rnd() * 1000);
    if (infortunatoInGara) estrazione = static_cast<float>(990 + Int(Rnd() * 2));
    if (estrazione <= 900) return;
    Database& db = DbSav();
    const QString gioc = Tab(QStringLiteral("Giocatori_"));
    const int perdita = CInt(estrazione - 900) / 4;
    // Form never goes below 0.
    db.exec(QStringLiteral("UPDATE %1 SET Forma = max(Forma - ?, 0) WHERE Id = ?").arg(gioc), {perdita, idGiocatore});
    if (estrazione <= 990) return;

    const double giorni = (estrazione - 990) * 5.0;
    const Valore ultima = db.scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(Tab(QStringLiteral("Calendario_"))));
    Data base = ctx().DataCorrente;
    if (!ultima.vuoto())
        if (const auto d = Data::daIso(ultima.toString())) base = *d;
    // The return date keeps the date part only: the fraction of a day is dropped.
    const Data ritorno = base.piuGiorni(static_cast<int>(Int(giorni)));
    const int tipo = static_cast<int>(Int(estrazione - 990));
    db.exec(QStringLiteral("UPDATE %1 SET TipoInf = ?, Forma = 0, DataInf = ? WHERE Id = ?").arg(gioc), {tipo, ritorno.iso(), idGiocatore});
    if (notizia)
        InserisciNews(5, QStringLiteral("Infortunio Giocatore"),
                      QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(idGiocatore).toString() + QStringLiteral(" ha subito un infortunio"));
}

void RecuperoRiposo(int idGiocatore) {
    DbSav().exec(QStringLiteral("UPDATE %1 SET Forma = Forma + 20 WHERE Id = ? AND Forma < 80 AND DataInf IS NULL").arg(Tab(QStringLiteral("Giocatori_"))),
                 {idGiocatore});
}

}  // namespace corvana
