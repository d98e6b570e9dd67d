#include "season/PostiEuropei.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"
#include "platform/db/Database.h"
#include "season/OrdineFinale.h"
#include "season/RigheRiepilogo.h"

#include <QStringList>

namespace corvana {

namespace {

void punti(int anno, int squadra, int p) {
    if (squadra == 0) return;
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES ('RANK', ?, ?, ?)").arg(TabImpostazioni()),
                 {QString::number(anno), QString::number(squadra), QString::number(p)});
}

// The losers of the season's latest played games of `serie`, newest first.
std::vector<int> perdenti(const QString& serie, int anno, int quanti) {
    std::vector<int> r;
    Cursore c = DbSav().query(QStringLiteral("SELECT Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND PF <> 0 AND Data BETWEEN ? AND ? "
                                             "ORDER BY Data DESC, rowid DESC LIMIT ?")
                                  .arg(TabCalendario()),
                              {serie, Data(anno - 1, 8, 1).iso(), Data(anno, 7, 31).iso(), quanti});
    while (c.next()) r.push_back(c.valore(2).toDouble() > c.valore(3).toDouble() ? c.valore(1).toInt() : c.valore(0).toInt());
    return r;
}

bool esiste(int squadra) { return squadra != 0 && !DbSav().cerca(TabSquadre(), squadra, QStringLiteral("Id")).isEmpty(); }

// The winner of a title of season `anno` when his club exists, else 0.
int vincitoreTitolo(const QString& codice, int anno) {
    const int id = DbSav()
                       .scalar(QStringLiteral("SELECT Id FROM %1 WHERE Serie = ? AND Anno = ? ORDER BY rowid LIMIT 1").arg(TabAlbo()),
                               {codice, QString::number(anno)})
                       .toInt();
    return esiste(id) ? id : 0;
}

// Whether a club may take a European place: its latest season in the top
// two levels was in Serie A (and, unless only the level counts, in its
// first nine).
bool idoneo(int squadra, bool soloLivello) {
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Comp, piaz FROM %1 WHERE Id = ? AND Comp IN ('A', 'A2') ORDER BY Anno DESC, rowid DESC LIMIT 1")
            .arg(TabSquadreStorico()),
        {squadra});
    if (!c.next()) return false;
    if (c.valore(0).toString() != QLatin1String("A")) return false;
    return soloLivello || Val(c.valore(1).toString()) <= 9;
}

void iscrivi(int squadra, const QString& compet, int ita) {
    DbSav().exec(QStringLiteral("INSERT INTO %1 (Id, Compet, Ita, Scelto) VALUES (?, ?, ?, 0)").arg(TabCoppe()), {squadra, compet, ita});
}

void togliIscrizioni(int squadra) { DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Id = ?").arg(TabCoppe()), {squadra}); }

void impostaLivello(int squadra, const QString& livello) {
    DbSav().exec(QStringLiteral("UPDATE %1 SET Serie = ? WHERE Id = ?").arg(TabSquadre()), {livello, squadra});
}

int contaSql(const QString& sql, const Parametri& p = {}) { return DbSav().scalar(sql, p).toInt(); }

// One club drawn from the clubs of the levels (walked by id); 0 when none.
int sorteggia(const QStringList& livelli) {
    std::vector<int> pool;
    QStringList segni;
    Parametri p;
    for (const QString& l : livelli) {
        segni << QStringLiteral("?");
        p.push_back(l);
    }
    Cursore c = DbSav().query(QStringLiteral("SELECT Id FROM %1 WHERE Serie IN (%2) ORDER BY Id").arg(TabSquadre(), segni.join(u',')), p);
    while (c.next()) pool.push_back(c.valore(0).toInt());
    if (pool.empty()) return 0;
    return pool[static_cast<size_t>(Casuale(static_cast<int>(pool.size())))];
}

}  // namespace

int AnnoRanking() {
    const Valore y = DbSav().scalar(QStringLiteral("SELECT MAX(CAST(Anno AS INTEGER)) FROM %1 WHERE Serie = 'A'").arg(TabAlbo()));
    return y.vuoto() ? ctx().AnnoBase : y.toInt();
}

std::vector<PuntiRanking> ClassificaRanking(int anno) {
    std::vector<PuntiRanking> r;
    // Level on points: the season's European places as they were given (a
    // club that took one by its place, before the others), then today's
    // places in the leagues.
    Cursore c = DbSav().query(QStringLiteral("SELECT s.Id, SUM(Val(t.Descr)) FROM %1 t JOIN %2 s ON s.Id = Val(t.Formula) "
                                             "WHERE t.Chiave = 'RANK' AND Val(t.Valore) BETWEEN ? AND ? "
                                             "GROUP BY s.Id ORDER BY SUM(Val(t.Descr)) DESC, "
                                             "IFNULL((SELECT MIN(Val(p.Formula)) FROM %1 p WHERE p.Chiave = ? AND p.Valore = ? "
                                             "AND Val(p.Descr) = s.Id), 7), s.Posizione, s.Id")
                                  .arg(TabImpostazioni(), TabSquadre()),
                              {anno - 2, anno, kChiavePostoEuropeo, QString::number(anno)});
    while (c.next()) r.push_back({c.valore(0).toInt(), c.valore(1).toInt()});
    return r;
}

void AssegnaPuntiRanking(int anno) {
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'RANK' AND (Val(Valore) < ? OR Val(Valore) = ?)").arg(TabImpostazioni()),
                 {anno - 2, anno});
    const std::array<int, 4> ordine = LeggiOrdineFinale(anno);
    const int perOrdine[] = {15, 8, 3, 3};
    for (size_t i = 0; i < ordine.size(); ++i) punti(anno, ordine[i], perOrdine[i]);
    punti(anno, vincitoreTitolo(QStringLiteral("CI"), anno), 5);
    for (int id : perdenti(QStringLiteral("CIF"), anno, 1)) punti(anno, id, 3);
    for (int id : perdenti(QStringLiteral("CIS"), anno, 2)) punti(anno, id, 1);
    const std::array<int, 8> regolare = LeggiClassificaRegolare(anno);
    for (size_t i = 0; i < regolare.size(); ++i) punti(anno, regolare[i], 8 - static_cast<int>(i));
}

void AssegnaPostiEuropei(int anno) {
    CancellaRigheRiepilogo(kChiavePostoEuropeo);
    DbSav().exec(QStringLiteral("DELETE FROM %1 WHERE Ita = 1").arg(TabCoppe()));
    const std::vector<PuntiRanking> classifica = ClassificaRanking(anno);
    size_t i = 0;
    // The club under the cursor takes the place; one that may not gives it
    // to the next, which takes it untested.
    const auto entra = [&](int posto, const QString& compet, bool soloLivello) {
        if (i >= classifica.size()) return false;
        if (!idoneo(classifica[i].squadra, soloLivello)) {
            if (i + 1 >= classifica.size()) return false;
            ++i;
        }
        iscrivi(classifica[i].squadra, compet, 1);
        ScriviRigaRiepilogo(kChiavePostoEuropeo, anno, QString::number(posto), classifica[i].squadra);
        ++i;
        return true;
    };
    for (int posto = 1; posto <= 4; ++posto)
        if (!entra(posto, QStringLiteral("EUR"), false)) return;
    for (int posto = 5; posto <= 6; ++posto)
        if (!entra(posto, QStringLiteral("ULE"), true)) return;
}

void AggiornaSquadreEstere(int anno) {
    Database& db = DbSav();
    const QString squadre = TabSquadre(), coppe = TabCoppe(), giocatori = TabGiocatori();
    // The four weakest of the first cup's level, by their fit line-up.
    std::vector<int> deboli;
    {
        Cursore c = db.query(QStringLiteral("SELECT s.Id FROM %1 s JOIN %2 g ON g.Squadra = s.Id WHERE g.Posiz < 13 AND g.Forma <> 0 "
                                            "AND g.DATAINF IS NULL AND s.Serie = 'EU' GROUP BY s.Id ORDER BY AVG(g.Forza), s.Id LIMIT 4")
                                 .arg(squadre, giocatori));
        while (c.next()) deboli.push_back(c.valore(0).toInt());
    }
    for (int id : deboli) {
        impostaLivello(id, QStringLiteral("FIBA"));
        togliIscrizioni(id);
    }

    // The second cup's winner of the season rises to the first cup.
    const int entrateEur = contaSql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Compet = 'EUR'").arg(coppe));
    int promozioni = entrateEur == 19 ? 5 : 4;
    if (const int w = vincitoreTitolo(QStringLiteral("ULE"), anno); w != 0) {
        const QString entrata =
            db.scalar(QStringLiteral("SELECT Compet FROM %1 WHERE Id = ? ORDER BY rowid LIMIT 1").arg(coppe), {w}).toString();
        if (entrata != QLatin1String("EUR")) {
            --promozioni;
            togliIscrizioni(w);
            const bool italiana = LeggiStatoSquadra(w).toString() == QLatin1String("ITA");
            if (!italiana) impostaLivello(w, QStringLiteral("EU"));
            iscrivi(w, QStringLiteral("EUR"), italiana ? 1 : 0);
        }
    }
    // Random clubs of the lower levels rise to the first cup's.
    for (int k = 0; k < promozioni; ++k) {
        const int id = sorteggia({QStringLiteral("ULE"), QStringLiteral("FIBA"), QStringLiteral("FEC")});
        if (id == 0) break;
        togliIscrizioni(id);
        impostaLivello(id, QStringLiteral("EU"));
        iscrivi(id, QStringLiteral("EUR"), 0);
    }
    // The second cup's level refilled to 52 from the lowest.
    const int livelloUle = contaSql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Serie = 'ULE'").arg(squadre));
    for (int k = livelloUle; k < 52; ++k) {
        const int id = sorteggia({QStringLiteral("FIBA")});
        if (id == 0) break;
        impostaLivello(id, QStringLiteral("ULE"));
        iscrivi(id, QStringLiteral("ULE"), 0);
    }
    // A field still short of 54: the strongest club of the lowest level enters.
    if (contaSql(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Compet = 'ULE'").arg(coppe)) < 54) {
        const Valore id = db.scalar(QStringLiteral("SELECT g.Squadra FROM %1 g JOIN %2 s ON s.Id = g.Squadra WHERE s.Serie = 'FIBA' "
                                                   "GROUP BY g.Squadra ORDER BY AVG(g.Forza) DESC, g.Squadra LIMIT 1")
                                        .arg(giocatori, squadre));
        if (!id.vuoto()) {
            iscrivi(id.toInt(), QStringLiteral("ULE"), 0);
            impostaLivello(id.toInt(), QStringLiteral("ULE"));
        }
    }
}

std::vector<int> LeggiPostiEuropei(int anno) { return ClubPerPosto(kChiavePostoEuropeo, anno, 6); }

}  // namespace corvana
