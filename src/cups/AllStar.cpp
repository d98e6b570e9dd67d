/*
 * Runs both ends of the All-Star game. ConvocaAllStar fills each selection through selezione,
 * which moves each chosen player as it goes, then records every player's home club in a 'STAR'
 * settings row, writes the game and sets both line-ups. Those rows are the state the two ends
 * share: while one exists a new call-up refuses, and ChiudiAllStar reads them to send players home
 * and restore 997's coach. ChiudiAllStar acts only once no 'STAR' calendar game still has PF = 0.
 */
#include "cups/AllStar.h"

#include "core/Contesto.h"
#include "core/FineGiornata.h"
#include "core/Letture.h"
#include "core/News.h"
#include "core/Porte.h"
#include "core/SquadreRiservate.h"
#include "cups/CoppaItalia.h"
#include "cups/FiltriRuolo.h"
#include "cups/VisteCoppe.h"
#include "squad/Formazione.h"

#include <QVariantList>
#include <array>

namespace corvana {

namespace {

// Id 0 marks an empty place, which is what the value-initialised array holds where a group had too
// few candidates.
struct Convocato {
    int id = 0;
    int squadra = 0;  // his club before the call-up
};

// One selection's twelve places: two per role group (places 1-10), the third
// small forward (11) and the third power forward (12). Each player chosen
// moves at once, so he is no candidate of a later group.
std::array<Convocato, 12> selezione(bool italiani, int verso) {
    Database& db = DbSav();
    std::array<Convocato, 12> posti{};
    const QString nazionalita =
        italiani ? QStringLiteral("g.Nazionale = 'ITA'") : QStringLiteral("g.Nazionale <> 'ITA' AND COALESCE(g.Nazionale, '') <> ''");
    for (int gruppo = 1; gruppo <= 5; ++gruppo) {
        const int quota = gruppo == 3 || gruppo == 4 ? 3 : 2;
        std::vector<Convocato> scelti;
        {
            // Ranking is by VAL per game, the 1.0 forcing real division: 180 over 10 games (18.0)
            // ranks below 170 over 9 (about 18.9). PG > 8 keeps the divisor positive, Id settles
            // equal averages, and excluding both selections skips anyone already moved by an
            // earlier group or by the Italian selection.
            Cursore q = db.query(QStringLiteral("SELECT g.Id, g.Squadra FROM %1 g JOIN %2 s ON s.Id = g.Squadra WHERE g.Ruolo IN %3 "
                                                "AND g.PG > 8 AND g.Forma <> 0 AND s.Serie = 'A' AND g.Squadra NOT IN (?, ?) AND %4 "
                                                "ORDER BY 1.0 * g.VAL / g.PG DESC, g.Id LIMIT ?")
                                     .arg(TabGiocatori(), TabSquadre(), FiltroRuolo(gruppo), nazionalita),
                                 {kSelezioneStranieri, kSelezioneItaliani, quota});
            while (q.next()) scelti.push_back({q.valore(0).toInt(), q.valore(1).toInt()});
        }
        for (size_t i = 0; i < scelti.size(); ++i) {
            // For group 2 the first two candidates land in slots 2 and 3; only groups 3 and 4 have
            // a quota of three, and their third lands in slot 10 or 11.
            const size_t posto = i < 2 ? static_cast<size_t>(2 * (gruppo - 1)) + i : (gruppo == 3 ? 10 : 11);
            posti[posto] = scelti[i];
            db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Id = ?").arg(TabGiocatori()), {verso, scelti[i].id});
        }
    }
    return posti;
}

}  // namespace

bool ConvocaAllStar() {
    Database& db = DbSav();
    Contesto& c = ctx();
    // A 'STAR' settings row means a call-up whose game has not been closed yet.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'STAR' LIMIT 1").arg(TabImpostazioni())).isEmpty()) return false;
    const Data ultima = UltimaDataGiocata();
    if (!ultima.valida()) return false;
    const Data inizio = InizioStagioneDi(ultima);
    // The season runs from InizioStagioneDi for one year, so each season gets at most one All-Star
    // game.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = 'STAR' AND Data >= ? AND Data < ? LIMIT 1").arg(TabCalendario()),
                   {inizio.iso(), inizio.piuAnni(1).iso()})
             .isEmpty())
        return false;

    std::vector<Convocato> tutti;
    // Italians first, into kSelezioneItaliani; empty places are dropped, so tutti can hold fewer
    // than 24 players.
    for (const bool italiani : {true, false})
        for (const Convocato& x : selezione(italiani, italiani ? kSelezioneItaliani : kSelezioneStranieri))
            if (x.id != 0) tutti.push_back(x);

    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'STAR'").arg(TabImpostazioni()));
    for (const Convocato& x : tutti) {
        // Valore holds the player id and Formula his former club, both as text; ChiudiAllStar
        // turns them back into numbers.
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula) VALUES ('STAR', ?, ?)").arg(TabImpostazioni()),
                {QString::number(x.id), QString::number(x.squadra)});
        if (x.squadra == c.IdSquadraUtente)
            InserisciNews(17, QStringLiteral("Convocazione All Star Game"),
                          QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(x.id).toString() +
                              QStringLiteral(" è stato convocato per la partita dell'All Star Game di Serie A"),
                          QStringLiteral("Comunicato della Lega"));
    }

    const bool utenteInA = LeggiSerieSquadra(c.IdSquadraUtente).toString() == QLatin1String("A");
    db.exec(
        QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, 1, 'STAR', ?, ?, 0, 0, 0, 0, ?)")
            .arg(TabCalendario()),
        {Data(ultima.anno(), 12, 11).iso(), kSelezioneStranieri, kSelezioneItaliani, utenteInA ? c.IdSquadraUtente : 0});
    if (utenteInA) {
        // 997's own coach is saved in the 'COACH' row before the user's name replaces it, so
        // ChiudiAllStar can put him back.
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula) VALUES ('STAR', 'COACH', ?)").arg(TabImpostazioni()),
                {LeggiAllenatoreSquadra(kSelezioneStranieri).toString()});
        db.exec(QStringLiteral("UPDATE %1 SET Coach = ? WHERE Id = ?").arg(TabSquadre()), {c.NomeAllenatore, kSelezioneStranieri});
    }
    for (const int s : {kSelezioneStranieri, kSelezioneItaliani}) {
        // The flag is cleared before each call; a line-up set here may add made-up players to a
        // short selection, which ChiudiAllStar later deletes.
        c.SquadraCurata = false;
        ImpostaFormazione(s);
    }
    PortaSch().apri(QStringLiteral("AllStar"), {});
    return true;
}

ParametriSchermo ParametriRisultatoAllStar(const std::vector<std::pair<int, int>>& giocatori) {
    QVariantList righe;
    for (const auto& [id, punti] : giocatori) {
        const GiocatoreAllStar g = LeggiGiocatoreAllStar(id);
        // A slot whose id finds no player gives a row of id 0, and its points are forced to 0 so
        // such a slot shows no score.
        righe.append(QVariantMap{{QStringLiteral("Id"), g.id},
                                 {QStringLiteral("Punti"), g.id == 0 ? 0 : punti},
                                 {QStringLiteral("Cognome"), g.cognome},
                                 {QStringLiteral("Stato"), g.stato},
                                 {QStringLiteral("Forza"), g.forza}});
    }
    // The coaches are read at call time; ChiudiAllStar builds these parameters before restoring
    // 997's coach, so Coach997 names whoever led the game.
    return {{QStringLiteral("Giocatori"), righe},
            {QStringLiteral("Coach998"), LeggiAllenatoreSquadra(kSelezioneItaliani).toString()},
            {QStringLiteral("Coach997"), LeggiAllenatoreSquadra(kSelezioneStranieri).toString()}};
}

void ChiudiAllStar(const std::vector<std::pair<int, int>>& giocatori) {
    Database& db = DbSav();
    // Any 'STAR' game still at PF = 0, in any season, stops the close-down.
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = 'STAR' AND PF = 0 LIMIT 1").arg(TabCalendario())).isEmpty()) return;
    // The result for its screen, which the day shows once it is committed,
    // when everyone is home again.
    MostraDopoLaConferma(QStringLiteral("AllStarRisu"), ParametriRisultatoAllStar(giocatori));

    const QString g = TabGiocatori();
    std::vector<std::pair<Valore, Valore>> casa;
    {
        // The 'COACH' row is left out because its Valore is no player id.
        Cursore q = db.query(QStringLiteral("SELECT Valore, Formula FROM %1 WHERE Chiave = 'STAR' AND Valore <> 'COACH' ORDER BY rowid")
                                 .arg(TabImpostazioni()));
        while (q.next()) casa.emplace_back(q.valore(0).toString().toInt(), q.valore(1).toString().toInt());
    }
    for (const auto& [id, squadra] : casa)
        db.exec(QStringLiteral("UPDATE %1 SET Squadra = ?, Posiz = 0 WHERE Id = ?").arg(g), {squadra, id});
    const Valore coach =
        db.scalar(QStringLiteral("SELECT Formula FROM %1 WHERE Chiave = 'STAR' AND Valore = 'COACH' LIMIT 1").arg(TabImpostazioni()));
    // Without a 'COACH' row, written only when the user was in Serie A, 997 kept its own coach and
    // nothing changes.
    if (!coach.isEmpty()) db.exec(QStringLiteral("UPDATE %1 SET Coach = ? WHERE Id = ?").arg(TabSquadre()), {coach, kSelezioneStranieri});
    // Players the line-up made up for a short selection have no club to go back to.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Squadra IN (?, ?)").arg(g), {kSelezioneStranieri, kSelezioneItaliani});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'STAR'").arg(TabImpostazioni()));
    ctx().SquadraCurata = false;
    // Rebuilt because the user's called-up players have just come back with Posiz 0.
    ImpostaFormazione(ctx().IdSquadraUtente);
}

}  // namespace corvana
