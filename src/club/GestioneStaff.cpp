/*
 * Handles the club's staff: role numbers 1-4 map to the codes GM, VICE, FISIO and PREP, and the
 * current hires come from CaricaStaff and staff(). VerificaDispStaff fills the save's staff table
 * with four candidates per role when no unchosen candidate is left. CandidatiStaff lists a role's
 * candidates by rowid, and IngaggiaStaff hires one of them. A hire needs the user's "SI" to a
 * confirmation. It then replaces the role's previous hire, books the fee and posts a news item,
 * all in one transaction, and reloads the staff.
 */
#include "club/GestioneStaff.h"

#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Messaggi.h"
#include "core/News.h"
#include "core/Nomi.h"
#include "core/Staff.h"
#include "platform/base/Diagnostica.h"

#include <algorithm>

namespace corvana {

QString CodiceRuoloStaff(int ruolo) {
    static const char* codici[4] = {"GM", "VICE", "FISIO", "PREP"};
    // An empty code matches no Tipo, so an invalid role finds no candidates and cannot hire.
    return ruolo >= 1 && ruolo <= 4 ? QLatin1String(codici[ruolo - 1]) : QString();
}

std::array<MembroStaff, 4> StaffAssunto() {
    // The staff is reloaded first, so the result reflects the latest hires.
    CaricaStaff();
    const StaffCarriera& s = staff();
    return {MembroStaff{s.NomeGM, s.StelleGM}, MembroStaff{s.NomeVice, s.StelleVice}, MembroStaff{s.NomeFisio, s.StelleFisio},
            MembroStaff{s.NomePreparatore, s.StellePreparatore}};
}

void VerificaDispStaff() {
    Database& db = DbSav();
    const QString tabella = TabStaff();
    // An existing unchosen candidate of any role stops the refill.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Scelto = 0 LIMIT 1").arg(tabella)).isEmpty()) return;
    CaricaStaff();
    const StaffCarriera& s = staff();
    // The pool is drawn in the order GM, FISIO, VICE, PREP; a role without a
    // hired member counts as one star.
    const std::pair<const char*, int> ruoli[] = {
        {"GM", s.StelleGM}, {"FISIO", s.StelleFisio}, {"VICE", s.StelleVice}, {"PREP", s.StellePreparatore}};
    Transazione t(db);
    for (const auto& [codice, stelle] : ruoli) {
        // A role with no stars counts as 1. The four candidates get base, base, base + 1 and base
        // + 2 stars, capped at 5, so 4 stars give 4, 4, 5, 5.
        const int base = std::clamp(stelle, 1, 5);
        for (int extra : {0, 0, 1, 2})
            db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Nome, stelle, Scelto) VALUES (?, ?, ?, 0)").arg(tabella),
                    {QLatin1String(codice), GeneraNome(QStringLiteral("ITA")), std::min(base + extra, 5)});
    }
    t.conferma();
}

std::vector<CandidatoStaff> CandidatiStaff(int ruolo) {
    std::vector<CandidatoStaff> r;
    Cursore c =
        DbSav().query(QStringLiteral("SELECT rowid, Nome, stelle FROM %1 WHERE Scelto = 0 AND Tipo = ? ORDER BY rowid").arg(TabStaff()),
                      {CodiceRuoloStaff(ruolo)});
    while (c.next()) r.push_back({c.valore(0).toLong(), c.valore(1).toString(), c.valore(2).toInt()});
    return r;
}

// For example, a three-star member costs 150.
double CompensoStaff(int stelle) { return 50.0 * stelle; }

bool IngaggiaStaff(int ruolo, long long riga) {
    Database& db = DbSav();
    const QString tabella = TabStaff();
    const QString codice = CodiceRuoloStaff(ruolo);
    QString nome;
    int stelle = 0;
    {
        // The row must be an unchosen candidate of the same role, so a hired row or another role's
        // candidate is refused.
        Cursore c = db.query(QStringLiteral("SELECT Nome, stelle FROM %1 WHERE rowid = ? AND Tipo = ? AND Scelto = 0").arg(tabella),
                             {riga, codice});
        if (codice.isEmpty() || !c.next()) {
            qCWarning(logSocieta, "Staff: la riga %lld non è un candidato del ruolo %d, nessun ingaggio", riga, ruolo);
            return false;
        }
        nome = c.valore(0).toString();
        stelle = c.valore(1).toInt();
    }
    MostraMessaggio(QStringLiteral("Desideri ingaggiare nel tuo staff ") + nome + u'?', QStringLiteral("MercSiNo"),
                    QStringLiteral("Gestione Staff"));
    // MostraMessaggio leaves the user's answer in ctx().RispostaMsg; anything other than "SI"
    // leaves the staff untouched.
    if (ctx().RispostaMsg != QLatin1String("SI")) return false;
    {
        Transazione t(db);
        // Deleting the role's current hire first keeps one hired member per role.
        db.exec(QStringLiteral("DELETE FROM %1 WHERE Tipo = ? AND Scelto = 1").arg(tabella), {codice});
        db.exec(QStringLiteral("UPDATE %1 SET Scelto = 1 WHERE rowid = ?").arg(tabella), {riga});
        // The fee is booked as a negative movement, 50 per star.
        RegistraMovimento(QStringLiteral("Contratti Staff"), -CompensoStaff(stelle));
        InserisciNews(
            14, QStringLiteral("Presentazione"),
            QStringLiteral("Buongiorno, \r\nsono molto contento di essere entrato a far parte nel vostro Staff, cercherò di fare del "
                           "mio meglio per il raggiungimento degli obiettivi prefissati."),
            nome);
        t.conferma();
    }
    // The staff is reloaded after the commit so staff() shows the new member.
    CaricaStaff();
    return true;
}

}  // namespace corvana
