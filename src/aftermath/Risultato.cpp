#include "aftermath/Risultato.h"

#include "aftermath/Comune.h"
#include "career/Schema.h"
#include "core/Contesto.h"
#include "engine/Partita.h"

namespace corvana {

QString DescriviMvp(const Partita& p) {
    if (p.SlotMVP < 1 || p.SlotMVP > 24) return {};
    const RigaGara& r = p.TabellaGara[p.SlotMVP];
    QString s;
    // The points as the cell holds them: a player who never scored has none.
    if (r.ptScritto) s += TestoCifra(r.pt);
    s += QStringLiteral("pts ");
    if (r.RI >= 8) s += TestoCifra(r.RI) + QStringLiteral("rimb ");
    if (r.A >= 5) s += TestoCifra(r.A) + QStringLiteral("ass ");
    if (r.PR >= 5) s += TestoCifra(r.PR) + QStringLiteral("rec ");
    if (r.Fs >= 5) s += TestoCifra(r.Fs) + QStringLiteral("fs ");
    if (r.valScritto && r.VAL >= 18) s += TestoCifra(r.VAL) + QStringLiteral("val ");
    s += QStringLiteral("in ") + TestoCifra(r.Min) + u'\'';
    return s;
}

void ScriviRisultato(const Partita& p, const QString& descrizioneMvp) {
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    const bool mvp = p.SlotMVP >= 1 && p.SlotMVP <= 24;
    db.exec(QStringLiteral("UPDATE %1 SET MVP = ?, DesMvp = ?, PF = ?, PS = ?, V = ?, P = ? WHERE Data = ? AND Casa = ? AND Ospiti = ?")
                .arg(Tab(QStringLiteral("Calendario_"))),
            {mvp ? p.IdMVP : 0, descrizioneMvp, p.PuntiCasa, p.PuntiOspiti, p.PuntiCasa > p.PuntiOspiti ? 1 : 0,
             p.PuntiCasa < p.PuntiOspiti ? 1 : 0, ctx().DataCorrente.iso(), p.IdCasa, p.IdOspiti});
    t.conferma();
}

void AssicuraRigaCoppe(int idGiocatore) {
    Database& db = DbSav();
    const QString coppe = Tab(QStringLiteral("Giocatori_Coppe_"));
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ? LIMIT 1").arg(coppe), {idGiocatore}).isEmpty()) return;
    QStringList nomi{QStringLiteral("Id")}, segni{QStringLiteral("?")};
    Parametri valori{idGiocatore};
    for (const QString& c : ColonneStatistiche()) {
        nomi << c;
        segni << QStringLiteral("?");
        valori.push_back(0);
    }
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(coppe, nomi.join(u','), segni.join(u',')), valori);
}

RigaMvp DoveMvp(const Partita& p) {
    const QString& serie = p.SerieCorrente;
    if (serie == QLatin1String("FRIE") || serie == QLatin1String("STAR")) return RigaMvp::Nessuna;
    if (p.SlotMVP < 1 || p.SlotMVP > 24 || p.IdMVP == 0) return RigaMvp::Nessuna;
    return CodiceCoppaEuropea(serie) ? RigaMvp::Coppe : RigaMvp::Giocatori;
}

void AssegnaMvp(const Partita& p) {
    const RigaMvp riga = DoveMvp(p);
    if (riga == RigaMvp::Nessuna) return;
    Database& db = DbSav();
    Transazione t(db, Transazione::Annidata::Unita);
    if (riga == RigaMvp::Coppe) {
        // The award of a player's first cup game counts too: his row is made first.
        AssicuraRigaCoppe(p.IdMVP);
        db.exec(QStringLiteral("UPDATE %1 SET MVP = COALESCE(MVP, 0) + 1 WHERE Id = ?").arg(Tab(QStringLiteral("Giocatori_Coppe_"))), {p.IdMVP});
    } else {
        db.exec(QStringLiteral("UPDATE %1 SET MVP = COALESCE(MVP, 0) + 1 WHERE Id = ?").arg(Tab(QStringLiteral("Giocatori_"))), {p.IdMVP});
    }
    t.conferma();
}

}  // namespace corvana
