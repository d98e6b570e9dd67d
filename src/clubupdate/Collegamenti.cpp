#include "clubupdate/Collegamenti.h"

#include "core/Contesto.h"
#include "core/Nomi.h"
#include "core/Trasferimenti.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace corvana {

namespace {

FormazioneAutomatica& formazione() {
    static FormazioneAutomatica f;
    return f;
}
ArchiviazioneGiocatore& archiviazione() {
    static ArchiviazioneGiocatore f;
    return f;
}
GeneraGiocatoreClub& generatore() {
    static GeneraGiocatoreClub f;
    return f;
}

// Stand-in line-up: at most 18 players (the weakest go to the free agents),
// places by strength, fit players first.
void formazioneSemplice(int idSquadra) {
    Database& db = DbSav();
    const QString giocatori = Tab(QStringLiteral("Giocatori_"));
    std::vector<int> ids;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY (DATAINF IS NOT NULL), Forza DESC, Id")
                                 .arg(giocatori),
                             {idSquadra});
        while (c.next()) ids.push_back(c.valore(0).toInt());
    }
    while (ids.size() > 18) {
        const int debole = db.scalar(QStringLiteral("SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Forza, Id LIMIT 1").arg(giocatori),
                                     {idSquadra})
                               .toInt();
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = 999, Posiz = 0, Mercato = 0 WHERE Id = ?").arg(giocatori), {debole});
        RegistraTrasferimento(debole, idSquadra, 999, 0);
        std::erase(ids, debole);
    }
    for (size_t i = 0; i < ids.size(); ++i)
        db.exec(QStringLiteral("UPDATE %1 SET Posiz = ? WHERE Id = ?").arg(giocatori), {static_cast<int>(i + 1), ids[i]});
}

void giocatoreSemplice(int idSquadra, int indiceRuolo) {
    static const QStringList ruoli{"PM", "PM/G", "G", "G/AP", "AP", "AP/AG", "AG", "AG/C", "C"};
    Database& db = DbSav();
    const QString giocatori = Tab(QStringLiteral("Giocatori_"));
    QString stato = db.scalar(QStringLiteral("SELECT Stato FROM %1 WHERE Id = ?").arg(Tab(QStringLiteral("Squadre_"))), {idSquadra}).toString();
    if (stato.isEmpty()) stato = QStringLiteral("ITA");
    const int id = static_cast<int>(db.scalar(QStringLiteral("SELECT MAX(Id) FROM %1").arg(giocatori)).toLong() + 1);
    const Valore minima = db.scalar(QStringLiteral("SELECT MIN(Forza) FROM %1 WHERE Squadra = ?").arg(giocatori), {idSquadra});
    const double forza = minima.vuoto() ? 600.0 : minima.toDouble();
    const QStringList nome = GeneraNome(stato).split(u' ');
    const QString ruolo = ruoli.value(std::clamp(indiceRuolo, 0, 8));
    db.exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Posiz, Cognome, Nome, Ruolo, Stato, Forza, Forma, Eta, Stipendio, Durata, "
                           "EtaMax, Giovane, Mercato, Cedibile, RO, SqPrestito, Ritiro, Nascosto, Nascita, Nazionale, MVP) "
                           "VALUES (?, ?, 0, ?, ?, ?, ?, ?, 100, 16, 0, 3, 35, 1, 0, 0, 0, 0, 0, 0, ?, ?, 0)")
                .arg(giocatori),
            {id, idSquadra, nome.value(0), nome.value(1), ruolo, stato, forza, stato, stato});
}

}  // namespace

void ImpostaFormazioneAutomatica(FormazioneAutomatica f) { formazione() = std::move(f); }
void ImpostaArchiviazioneGiocatore(ArchiviazioneGiocatore f) { archiviazione() = std::move(f); }
void ImpostaGeneraGiocatore(GeneraGiocatoreClub f) { generatore() = std::move(f); }

void RipristinaCollegamenti() {
    formazione() = nullptr;
    archiviazione() = nullptr;
    generatore() = nullptr;
}

bool SquadraFittizia(int idSquadra) { return idSquadra == 995 || idSquadra == 997 || idSquadra == 998 || idSquadra == 999; }

void FormazioneClub(int idSquadra) {
    if (SquadraFittizia(idSquadra)) return;
    if (formazione())
        formazione()(idSquadra);
    else
        formazioneSemplice(idSquadra);
}

void ArchiviaStagioneGiocatore(int idGiocatore, int fineStagione, int anno) {
    if (archiviazione()) archiviazione()(idGiocatore, fineStagione, anno);
}

void AggiungiGiocatoreGenerato(int idSquadra, int indiceRuolo) {
    if (generatore())
        generatore()(idSquadra, indiceRuolo);
    else
        giocatoreSemplice(idSquadra, indiceRuolo);
}

}  // namespace corvana
