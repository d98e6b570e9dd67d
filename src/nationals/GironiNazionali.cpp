#include "nationals/GironiNazionali.h"

#include "core/Contesto.h"
#include "core/SquadreRiservate.h"
#include "league/ModelloGirone.h"
#include "nationals/TorneoNazionale.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"

#include <QStringList>

namespace corvana {

std::vector<int> PartecipantiTorneo(const Torneo& t) {
    std::vector<int> r;
    const int utente = ctx().IdSquadraUtente;
    if (Nazionale(utente)) r.push_back(utente);
    Cursore c =
        DbSav().query(QStringLiteral("SELECT S.Id FROM %1 S JOIN %2 G ON S.Id = G.Squadra WHERE S.Serie LIKE ? AND S.Id <> ? "
                                     "AND S.Id BETWEEN ? AND ? GROUP BY S.Id ORDER BY AVG(G.Forza) DESC, S.Id LIMIT ?")
                          .arg(TabSquadre(), TabGiocatori()),
                      {QLatin1String(t.famiglie), utente, kPrimaNazionale, kUltimaNazionale, t.nazioni() - static_cast<int>(r.size())});
    while (c.next()) r.push_back(c.valore(0).toInt());
    return r;
}

bool CreaGironi(const Torneo& t) {
    Database& db = DbSav();
    const auto d = Data::daIso(db.scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0").arg(TabCalendario())).toString());
    if (!d) return false;
    const int anno = d->anno();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = ? AND substr(Data, 1, 4) = ? LIMIT 1").arg(TabCalendario()),
                   {t.girone(0), QString::number(anno)})
             .isEmpty())
        return false;
    const std::vector<int> nazioni = PartecipantiTorneo(t);
    if (static_cast<int>(nazioni.size()) < t.nazioni()) return false;

    // The pots: pot k (0-based) holds the positions k × G to k × G + G − 1
    // of the list, G the number of groups. Each group draws one nation from
    // each pot, slot by slot, again and again until a free one comes out.
    const int G = t.gironi, S = t.perGirone;
    std::vector<std::vector<int>> gironi(static_cast<size_t>(G), std::vector<int>(static_cast<size_t>(S), 0));
    std::vector<std::vector<bool>> estratto(static_cast<size_t>(S), std::vector<bool>(static_cast<size_t>(G), false));
    for (int g = 0; g < G; ++g)
        for (int k = 0; k < S; ++k)
            for (;;) {
                int r = static_cast<int>(Rnd() * G);
                if (r == 0) r = G;
                if (estratto[static_cast<size_t>(k)][static_cast<size_t>(r - 1)]) continue;
                estratto[static_cast<size_t>(k)][static_cast<size_t>(r - 1)] = true;
                gironi[static_cast<size_t>(g)][static_cast<size_t>(k)] = nazioni[static_cast<size_t>(k * G + r - 1)];
                break;
            }

    // Each group's games from the template's first half (a single round
    // robin of its slots): placeholder 1000 + k is the nation of slot k; the
    // rounds fall on consecutive days.
    const QString sql = SqlCopiaModelloGirone(S == 4 ? QStringLiteral("base.CALENDARIO4_BASE") : QStringLiteral("base.CALENDARIO6_BASE"), S,
                                              QStringLiteral("Val(Gio) < ?%1").arg(S + 3));
    const Data primo = S == 4 ? Data(anno, 9, 1) : Data(anno, 8, 30);
    for (int g = 0; g < G; ++g) {
        Parametri p{t.girone(g), primo.iso()};
        for (int k = 0; k < S; ++k) p.push_back(gironi[static_cast<size_t>(g)][static_cast<size_t>(k)]);
        p.push_back(S);  // rounds 1 to S − 1
        db.exec(sql, p);
    }
    const int u = ctx().IdSquadraUtente;
    if (Nazionale(u))
        db.exec(QStringLiteral("UPDATE %1 SET Vista = ? WHERE PF = 0 AND Serie LIKE ? AND (Casa = ? OR Ospiti = ?)").arg(TabCalendario()),
                {u, QLatin1String(t.prefisso) + u'%', u, u});
    return true;
}

}  // namespace corvana
