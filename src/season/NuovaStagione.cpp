#include "season/NuovaStagione.h"

#include "clubupdate/Bilanciamento.h"
#include "clubupdate/Collegamenti.h"
#include "clubupdate/TrasferimentiComputer.h"
#include "core/Contesto.h"
#include "core/LivelliMercato.h"
#include "core/Morale.h"
#include "core/News.h"
#include "core/Nomi.h"
#include "core/Porte.h"
#include "core/Schema.h"
#include "core/Schemi.h"
#include "core/SquadreRiservate.h"
#include "core/Svincoli.h"
#include "league/Classifica.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"
#include "season/DecisioniFineStagione.h"
#include "squad/Formazione.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace corvana {

namespace {

const QString kFinestra = QStringLiteral("PremiAnnuali");

// The awards screen's bar, in hundredths of its width.
void barra(int percento) { PortaProg().avanzamento(std::clamp(percento, 0, 100), 100, QString()); }

// The fewest players a computer club of a league starts a season with.
constexpr int kMinimoRosa = 10;
// The most the summer's newcomers make up of a club's squad of the base
// data: the size below which the balancing calls a squad short.
constexpr int kRosaCompleta = 12;

// The age (after the year's ageing) at which a free player retires, if his
// own retirement age does not come first.
constexpr int kEtaRitiroSvincolati = 31;

// After the summer's signings, a computer club still short of the squad it
// had when the career began, up to twelve, gets youths made up on the spot
// for the places no free player suits; a club of a league has ten at least
// whatever its squad of the base data (one the user bought a lent player
// from would never get him back: the summer market moves players only away
// from clubs of more than ten, and the balancing signs new ones only after a
// sale).
void completaRose(const std::map<int, int>& rose) {
    Database& db = DbSav();
    std::vector<std::pair<int, int>> corte;  // a club and its players to make up
    {
        const QStringList& gironi = GironiCampionato();
        Cursore c = db.query(QStringLiteral("SELECT S.Id, S.Serie, (SELECT count(*) FROM %1 G WHERE G.Squadra = S.Id) FROM %2 S "
                                            "WHERE S.Serie IN (%3) AND S.Id <> ? ORDER BY S.Id")
                                 .arg(TabGiocatori(), TabSquadre(), SerieMercato()),
                             {ctx().IdSquadraUtente});
        while (c.next()) {
            const int club = c.valore(0).toInt();
            int minimo = gironi.contains(c.valore(1).toString(), Qt::CaseInsensitive) ? kMinimoRosa : 0;
            if (const auto base = rose.find(club); base != rose.end()) minimo = std::max(minimo, std::min(base->second, kRosaCompleta));
            if (const int n = c.valore(2).toInt(); n < minimo) corte.emplace_back(club, minimo - n);
        }
    }
    for (const auto& [club, mancano] : corte) {
        for (int k = 0; k < mancano; ++k) AggiungiGiocatoreGenerato(club, static_cast<int>(Int(9 * Rnd())));
        FormazioneClub(club);
    }
}

// A player's season summed over every archive line of his (league, cups, each
// club he played for). A sum that has no value stays empty.
struct Totali {
    std::optional<double> pt, a, ri, pr, s3, t3, pg, st;
};

std::optional<double> numero(const Valore& v) { return v.vuoto() ? std::nullopt : std::optional<double>(v.toDouble()); }

// Up to two letters in the order R, S, A, M, 3, B; nothing for ten games or fewer.
QString specialita(const Totali& t) {
    if (!t.pg || *t.pg <= 10) return {};
    const double pg = *t.pg;
    auto oltre = [pg](const std::optional<double>& v, double soglia) { return v && *v / pg > soglia; };
    QString s;
    if (oltre(t.ri, 7.3)) s += u'R';
    if (oltre(t.pr, 1.25)) s += u'S';
    if (oltre(t.a, 2.7)) s += u'A';
    if (oltre(t.pt, 16)) s += u'M';
    if (t.s3 && *t.s3 > 1.5 * pg && t.t3 && *t.s3 / *t.t3 > 0.5) s += u'3';
    if (oltre(t.st, 0.8)) s += u'B';
    return s.left(2);
}

// The roll-of-honour winner of `codice` in season `anno` (0 when none, or
// when the club no longer exists).
int vincitoreAlboStagione(const QString& codice, int anno) {
    return DbSav()
        .scalar(QStringLiteral("SELECT A.Id FROM %1 A JOIN %2 S ON S.Id = A.Id WHERE A.Serie = ? AND CAST(A.Anno AS INTEGER) = ? "
                               "ORDER BY A.rowid LIMIT 1")
                    .arg(TabAlbo(), TabSquadre()),
                {codice, anno})
        .toInt();
}

bool rigenerazioneSpenta() {
    return !DbSav()
                .scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Chiave = 'BATCH' AND Valore = 'RIGE' LIMIT 1").arg(TabImpostazioni()))
                .isEmpty();
}

struct Ritirato {
    int squadra = 0;
    double forza = 0;
    QString nascita;
};
std::optional<Ritirato> leggiRitirato(int id) {
    Cursore c = DbSav().query(QStringLiteral("SELECT Squadra, Forza, Nascita FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {id});
    if (!c.next()) return std::nullopt;
    return Ritirato{c.valore(0).toInt(), c.valore(1).toDouble(), c.valore(2).toString()};
}

}  // namespace

void PulisciStagioneFinita(int) {
    Database& db = DbSav();
    const QString tab = TabImpostazioni();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Scelto = 0").arg(TabStaff()));
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'CAPIENZA'").arg(TabStat()));
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = 'OFFERTA'").arg(tab));
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave LIKE 'PROLUNG%'").arg(tab));
    db.exec(QStringLiteral("DELETE FROM %1").arg(TabSeriePlayoff()));
    db.exec(QStringLiteral("DELETE FROM %1").arg(TabGiocatoriCarriera()));
}

void AssegnaSpecialita(int anno) {
    Database& db = DbSav();
    // Only the rows holding letters: the retired players' have none, season after season.
    db.exec(QStringLiteral("UPDATE %1 SET Spec = NULL WHERE Spec IS NOT NULL").arg(TabGiocatori()));
    std::vector<std::pair<int, QString>> lettere;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id, SUM(PT), SUM(A), SUM(RI), SUM(PR), SUM(S3), SUM(T3), SUM(PG), SUM(ST) FROM %1 "
                                            "WHERE Anno = ? GROUP BY Id ORDER BY Id")
                                 .arg(TabGiocatoriStorico()),
                             {anno});
        while (c.next()) {
            const Totali t{numero(c.valore(1)), numero(c.valore(2)), numero(c.valore(3)), numero(c.valore(4)),
                           numero(c.valore(5)), numero(c.valore(6)), numero(c.valore(7)), numero(c.valore(8))};
            const QString s = specialita(t);
            if (!s.isEmpty()) lettere.emplace_back(c.valore(0).toInt(), s);
        }
    }
    for (const auto& [id, s] : lettere) db.exec(QStringLiteral("UPDATE %1 SET Spec = ? WHERE Id = ?").arg(TabGiocatori()), {s, id});
}

void AzzeraSquadre() {
    Database& db = DbSav();
    db.exec(QStringLiteral("UPDATE %1 SET Posizione = 0, Vinte = 0, Perse = 0, PF = 0, PS = 0, VinteF = 0, PERSEF = 0, PFF = 0, PSF = 0, "
                           "Entrate = 0, Uscite = 0")
                .arg(TabSquadre()));
    db.exec(QStringLiteral("UPDATE %1 SET Soldi = Soldi + 1000 WHERE Soldi < 2500").arg(TabSquadre()));
    db.exec(QStringLiteral("UPDATE %1 SET Campionato = 0, Coppe = 0, PlayOff = 0, ITALIA = 0, Scelto = 0").arg(TabTv()));
    for (const QString& t : {TabFinanze(), TabMerch(), TabSponsor(), TabTecnico()}) db.exec(QStringLiteral("DELETE FROM %1").arg(t));
    const int u = ctx().IdSquadraUtente;
    // Only the games whose mark changes: the new calendar's are mostly clear.
    db.exec(QStringLiteral("UPDATE %1 SET Vista = 0 WHERE PF = 0 AND Vista IS NOT 0").arg(TabCalendario()));
    db.exec(QStringLiteral("UPDATE %1 SET Vista = ?1 WHERE PF = 0 AND (Casa = ?1 OR Ospiti = ?1) AND Vista IS NOT ?1").arg(TabCalendario()),
            {u});
}

void FissaSupercoppa(int anno) {
    Database& db = DbSav();
    const Data giorno(anno, 10, 2);
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Serie = 'SUP' AND Data = ? LIMIT 1").arg(TabCalendario()), {giorno.iso()})
             .isEmpty())
        return;
    const int campione = vincitoreAlboStagione(QStringLiteral("A"), anno);
    const int coppa = vincitoreAlboStagione(QStringLiteral("CI"), anno);
    if (campione == 0 || coppa == 0) return;
    int avversario = coppa;
    if (coppa == campione) {
        // The double's winner meets the cup final's loser.
        Cursore c =
            db.query(QStringLiteral("SELECT Casa, Ospiti FROM %1 WHERE Serie = 'CIF' AND PF <> 0 ORDER BY Data DESC, rowid DESC LIMIT 1")
                         .arg(TabCalendario()));
        avversario = 0;
        if (c.next()) {
            const int casa = c.valore(0).toInt(), ospiti = c.valore(1).toInt();
            if (casa == campione) avversario = ospiti;
            else if (ospiti == campione) avversario = casa;
        }
        if (avversario == 0 || avversario == campione) return;
    }
    const int u = ctx().IdSquadraUtente;
    db.exec(QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista) VALUES (?, 1, 'SUP', ?, ?, 0, 0, 0, 0, ?)")
                .arg(TabCalendario()),
            {giorno.iso(), campione, avversario, campione == u || avversario == u ? u : 0});
}

void MercatoEstivo(int anno) {
    Database& db = DbSav();
    const int u = ctx().IdSquadraUtente;
    SvincolaEccedenti(true);
    PortaProg().inizio(kFinestra, QString());
    barra(20);

    db.exec(QStringLiteral("UPDATE %1 SET Mercato = 0 WHERE Mercato IS NOT 0").arg(TabGiocatori()));
    db.exec(QStringLiteral("UPDATE %1 SET Squadra = ? WHERE Squadra = ? AND Ritiro = 0").arg(TabGiocatori()),
            {kSvincolatiNascosti, kSvincolatiOfferti});
    std::vector<int> club;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 ORDER BY rowid").arg(TabSquadre()));
        while (c.next()) club.push_back(c.valore(0).toInt());
    }
    for (int id : club) {
        ctx().SquadraCurata = false;
        ImpostaFormazione(id);
    }

    std::vector<int> elenco;
    {
        Cursore c = db.query(QStringLiteral("SELECT Id FROM %1 WHERE Squadra <> ?1 AND (SqPrestito = 0 OR SqPrestito IS NULL) "
                                            "AND (Nascosto = 0 OR Nascosto IS NULL) AND (Ritiro = 0 OR Ritiro IS NULL) ORDER BY Id")
                                 .arg(TabGiocatori()),
                             {u});
        while (c.next()) elenco.push_back(c.valore(0).toInt());
    }
    CalcolaMercato();
    {
        const MercatoDopoStagione estate(Data(anno, 8, 1));
        {
            const SessioneTrasferimenti sessione;
            const size_t n = elenco.size();
            for (size_t i = 0; i < n; ++i) {
                if (i % 500 == 499) barra(20 + static_cast<int>(66 * i / n));
                const int id = elenco[i];
                const Valore squadra = db.scalar(QStringLiteral("SELECT Squadra FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori()), {id});
                if (squadra.vuoto()) continue;
                const float r = static_cast<float>(1000 * Rnd());
                const float soglia = squadra.toInt() == kSvincolatiOfferti    ? 950.0f
                                     : squadra.toInt() == kSvincolatiNascosti ? 900.0f
                                                                              : 820.0f;
                // A player just listed never moves in the same pass.
                if (r < 60) db.exec(QStringLiteral("UPDATE %1 SET Mercato = 1 WHERE Id = ?").arg(TabGiocatori()), {id});
                if (r > soglia && squadra.toInt() != u) TrasferimentoDiMercato(id);
            }
            barra(86);
            AggiornaSvincolati();
            BilanciaSquadre(true);
        }
        // The market's moves and releases would otherwise pile players up at
        // some clubs and thin the others year after year: every computer
        // club goes back to the squad size it had when the career began. One
        // above it lets its oldest go (only players well below its mean), who
        // soon end their careers instead of filling the pools; one below it
        // signs the free players its level suits, and youths make up what is
        // still missing up to twelve.
        const std::map<int, int> rose = RoseIniziali();
        SvincolaOltreRosa(rose);
        IngaggiaSvincolati(rose);
        completaRose(rose);
    }
}

void InvecchiaERitira() {
    Database& db = DbSav();
    const int u = ctx().IdSquadraUtente;
    // Whoever left the user's club after his countdown aged there already.
    const QString tab = TabImpostazioni();
    db.exec(QStringLiteral(
                "UPDATE %1 SET Eta = Eta + 1 WHERE Squadra <> ? AND Id NOT IN (SELECT CAST(Valore AS INTEGER) FROM %2 WHERE Chiave = ?)")
                .arg(TabGiocatori(), tab),
            {u, ChiaveGiaInvecchiati()});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = ?").arg(tab), {ChiaveGiaInvecchiati()});
    const bool sostituisci = rigenerazioneSpenta();
    // The players as they stand now: the youths made on the way are not visited.
    struct Riga {
        int id;
        bool ritira;
        bool svincolato;  // in one of the pools of unattached players
    };
    std::vector<Riga> elenco;
    {
        Cursore c = db.query(
            QStringLiteral("SELECT Id, Ritiro, Eta, EtaMax, Squadra, Nascosto FROM %1 WHERE Squadra <> ? ORDER BY Id").arg(TabGiocatori()),
            {u});
        while (c.next()) {
            const Valore eta = c.valore(2), etaMax = c.valore(3), squadra = c.valore(4);
            const bool inAttivita = c.valore(1).toInt() != 1;
            const bool svincolato = !squadra.vuoto() && Svincolati(squadra.toInt());
            bool ritira = inAttivita && !eta.vuoto() && !etaMax.vuoto() && eta.toDouble() >= etaMax.toDouble();
            // A veteran whom no club signed in the summer ends his career
            // (the hidden players, whom no club ever signs, wait for their age).
            if (inAttivita && svincolato && c.valore(5).toInt() != 1 && !eta.vuoto() && eta.toDouble() >= kEtaRitiroSvincolati)
                ritira = true;
            elenco.push_back({c.valore(0).toInt(), ritira, svincolato});
        }
    }
    PortaProg().inizio(kFinestra, QString());
    const size_t n = elenco.size();
    int ultimo = -1;
    for (size_t i = 0; i < n; ++i) {
        // 90 % to 99 %: the bar is full only when the season's end is over.
        const int p = 90 + static_cast<int>(10 * i / n);
        if (p != ultimo) barra(ultimo = p);
        if (!elenco[i].ritira) continue;
        // A free player who reaches his age just retires: no club's place is
        // kept for a youth or for his younger self, and a pool refilled with
        // youths would only grow by every newcomer the clubs make up.
        if (elenco[i].svincolato)
            db.exec(QStringLiteral("UPDATE %1 SET Ritiro = 1, Squadra = ? WHERE Id = ?").arg(TabGiocatori()),
                    {kSvincolatiOfferti, elenco[i].id});
        else if (sostituisci) SostituisciConGiovane(elenco[i].id);
        else RigeneraGiocatore(elenco[i].id);
    }
}

void SostituisciConGiovane(int idGiocatore) {
    Database& db = DbSav();
    const std::optional<Ritirato> v = leggiRitirato(idGiocatore);
    if (!v) return;
    db.exec(QStringLiteral("UPDATE %1 SET Ritiro = 1, Squadra = ? WHERE Id = ?").arg(TabGiocatori()), {kSvincolatiOfferti, idGiocatore});

    // The youth starts as a copy of the row he replaces.
    const int id = static_cast<int>(db.scalar(QStringLiteral("SELECT MAX(Id) FROM %1").arg(TabGiocatori())).toLong()) + 1;
    QStringList colonne = TabGiocatori.definizione().nomiColonne();
    colonne.removeIf([](const QString& c) { return c.compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0; });
    const QString elenco = colonne.join(u',');
    db.exec(QStringLiteral("INSERT INTO %1 (Id, %2) SELECT ?, %2 FROM %1 WHERE Id = ? LIMIT 1").arg(TabGiocatori(), elenco),
            {id, idGiocatore});

    const double forza = 0.8 * v->forza;
    double stipendio = (forza - 600) / 20 * 1000;
    if (stipendio < 0) stipendio = 500;
    const QString foto = ScegliRitratto(v->nascita);
    // His name is a new one, with a surname none of his club-mates wears.
    const NomeGenerato nome = GeneraNomeCognome(v->nascita, v->squadra);
    db.exec(QStringLiteral("UPDATE %1 SET Forza = ?, Stipendio = ?, Cognome = ?, Nome = ?, Posiz = 0, Forma = 100, DATAINF = NULL, "
                           "TERAPIA = 0, TIPOINF = 0, Durata = 0, Ritiro = 0, Squadra = ?, foto = ?, Eta = 18, Giovane = 1 WHERE Id = ?")
                .arg(TabGiocatori()),
            {forza, stipendio, nome.cognome, nome.nome, v->squadra, foto.isEmpty() ? Valore::null() : Valore(foto), id});
    ImpostaFormazione(v->squadra);
}

void RigeneraGiocatore(int idGiocatore) {
    Database& db = DbSav();
    const std::optional<Ritirato> v = leggiRitirato(idGiocatore);
    if (!v) return;
    db.exec(
        QStringLiteral("UPDATE %1 SET Posiz = 0, Forma = 100, Forza = Forza * 0.8, DATAINF = NULL, TERAPIA = 0, TIPOINF = 0, Durata = 0, "
                       "Eta = 18, Giovane = 1 WHERE Id = ?")
            .arg(TabGiocatori()),
        {idGiocatore});
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Id = ?").arg(TabGiocatoriStorico()), {idGiocatore});
    ImpostaFormazione(v->squadra);
}

void AzzeramentiNuovaStagione() {
    Database& db = DbSav();
    const QString g = TabGiocatori();
    // Each reset writes only the rows it changes: a row already so (every
    // retired player's, season after season) is left as it is.
    QStringList zeri{QStringLiteral("RO")};
    zeri << ColonneStatistiche();
    QStringList assegna{QStringLiteral("Forma = 100")}, diverso{QStringLiteral("Forma IS NOT 100")};
    for (const QString& c : zeri) {
        assegna << c + QStringLiteral(" = 0");
        diverso << c + QStringLiteral(" IS NOT 0");
    }
    db.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(g, assegna.join(QStringLiteral(", ")), diverso.join(QStringLiteral(" OR "))));

    // The yearly strength changes, each seeing the ones before.
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + 5 WHERE Squadra IN (SELECT Id FROM %2 WHERE Serie NOT IN ('A', 'A2'))")
                .arg(g, TabSquadre()));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + 2 WHERE Forza < 800").arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + 15 WHERE Giovane = 1 AND Eta < 23").arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza - 40 WHERE Forza > 950 AND Nascosto <> 1").arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza - 20 WHERE Forza > 900 AND Nascosto <> 1").arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + 3 WHERE Forza < 700").arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza + 4 WHERE Forza < 600").arg(g));
    db.exec(QStringLiteral(
                "UPDATE %1 SET DATAINF = NULL, TERAPIA = 0, TIPOINF = 0 WHERE DATAINF IS NOT NULL OR TERAPIA IS NOT 0 OR TIPOINF IS NOT 0")
                .arg(g));
    db.exec(QStringLiteral("UPDATE %1 SET Forza = Forza - 8 * (Eta - 30) WHERE Eta > 30").arg(g));

    db.exec(QStringLiteral("UPDATE %1 SET Posizione = 0, Vinte = 0, Perse = 0, PF = 0, PS = 0, VinteF = 0, PERSEF = 0, PFF = 0, PSF = 0")
                .arg(TabSquadre()));
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave IN ('ALLENA', 'SCHEMA')").arg(TabImpostazioni()));
    CreaSchemi();
    db.exec(QStringLiteral("DELETE FROM %1").arg(TabGiocatoriCoppe()));
    CreaMorale(0);
    for (Promemoria p :
         {Promemoria::Sponsor, Promemoria::SponsorTecnico, Promemoria::DirittiTV, Promemoria::Merchandising, Promemoria::Allenamenti})
        InserisciPromemoria(p);
}

}  // namespace corvana
