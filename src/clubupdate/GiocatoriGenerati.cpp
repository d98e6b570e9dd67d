/*
 * Makes up a new player for a club. The club's country comes from its Stato and drives the
 * generated name and portrait. One row is inserted inside a transaction, with fixed starting
 * values, and the new Id is returned. RuoloGenerato turns a role index into the code stored in
 * Ruolo.
 */
#include "clubupdate/GiocatoriGenerati.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Nomi.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <array>

namespace corvana {

QString RuoloGenerato(int ruolo) {
    static const std::array<const char*, 9> ruoli{"PM", "PM/G", "G", "G/AP", "AP", "AP/AG", "AG", "AG/C", "C"};
    // Any index outside 0–8, such as −1 or 9, still yields a valid code, AP/AG.
    if (ruolo < 0 || ruolo > 8) return QStringLiteral("AP/AG");
    return QLatin1String(ruoli[static_cast<size_t>(ruolo)]);
}

int CreaGiocatore(int ruolo, int idSquadra) {
    Database& db = DbSav();
    Transazione t(db);
    const QString tab = TabGiocatori();
    const QString stato = LeggiStatoSquadra(idSquadra).toString();
    const NomeGenerato nome = GeneraNomeCognome(stato, idSquadra);
    // The maximum age is 33 plus Int(3 × Rnd()). For example, a draw of 0.7 gives 33 + 2 = 35.
    const int etaMax = 33 + static_cast<int>(Int(3 * Rnd()));
    // Height rises 3 cm per role step, from 175 for PM (index 0) to 199 for C (index 8). Weight is
    // height minus 100, so 75 to 99 kg.
    const int cm = 175 + 3 * ruolo;
    const QString foto = ScegliRitratto(stato);
    // The new Id is the highest existing Id plus one. It is read inside the same transaction as
    // the insert.
    const int id = static_cast<int>(db.scalar(QStringLiteral("SELECT MAX(Id) FROM %1").arg(tab)).toLong()) + 1;
    // Fixed values are Posiz 0, Forza 500, Forma 100, Eta 16 and Stipendio 50, with every
    // statistic at 0. The club's country fills Stato, Nascita and Nazionale. An empty portrait is
    // stored as null.
    db.exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Posiz, Cognome, Nome, Ruolo, Stato, Forza, Forma, Eta, Stipendio, Durata, EtaMax, "
                           "Giovane, Mercato, Nascita, cm, kg, foto, Nazionale, T2, S2, T3, S3, TLT, TLS, PT, A, F, RI, PR, VAL, PG, "
                           "Anno, PP, FS, ST, Cedibile, TIPOINF, TERAPIA, MINU, VOTO, SqPrestito, Ritiro, Nascosto) "
                           "VALUES (?, ?, 0, ?, ?, ?, ?, 500, 100, 16, 50, 0, ?, 0, 0, ?, ?, ?, ?, ?, "
                           "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)")
                .arg(tab),
            {id, idSquadra, nome.cognome, nome.nome, RuoloGenerato(ruolo), stato, etaMax, stato, cm, cm - 100,
             foto.isEmpty() ? Valore::null() : Valore(foto), stato});
    // The row is committed only here, after the insert has run.
    t.conferma();
    return id;
}

}  // namespace corvana
