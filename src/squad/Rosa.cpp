/*
 * Backs the squad screen. It picks the club to show, loads that club's roster, court, statistics
 * and head-to-head games from the save database, and writes the two line-up changes. The grid's
 * readers share one order, Posiz then Id, capped at 18 rows. So the rows of CaricaRosa and
 * CaricaStatistiche, and the row indexes ScambiaGiocatori receives, refer to the same players as
 * long as the squad is unchanged. ScambiaGiocatori reads the full order again inside its
 * transaction and refuses a swap whose rows no longer match it.
 */
#include "squad/Rosa.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Morale.h"
#include "core/SquadreRiservate.h"
#include "engine/CaricaPartita.h"
#include "frame/Ricostruzione.h"
#include "platform/base/Formato.h"
#include "platform/base/Numeri.h"
#include "platform/db/Database.h"
#include "squad/Formazione.h"
#include "squad/Numeri.h"

#include <algorithm>

namespace corvana {

namespace {

// The grid's order: slot, then the players' Id.
const char* const kOrdineRosa = " ORDER BY Posiz, Id LIMIT 18";

// An empty value becomes an empty string rather than whatever its text form would be.
QString testo(const Valore& v) { return v.vuoto() ? QString() : v.toString(); }

std::optional<Data> dataInfortunio(const Valore& v) {
    if (v.vuoto()) return std::nullopt;
    return Data::daIso(v.toString());
}

bool nellaSquadraUtente(int id) {
    const Valore s = LeggiSquadraGiocatore(id);
    // A player whose club reads as empty counts as not in the user's club.
    return !s.vuoto() && s.toInt() == ctx().IdSquadraUtente;
}

}  // namespace

VistaRosa ScegliVistaRosa(int modoRosa) {
    const int utente = ctx().IdSquadraUtente;
    // Mode 0 never looks at the calendar.
    if (modoRosa == 0) return {utente, false};
    const ProssimaPartita p = PartitaUtenteDel(ctx().DataCorrente);
    if (!p.giocaOggi) return {utente, false};
    // The result is whichever side the user is not: when the user's club is the away side, the
    // home club is shown.
    return {p.idOspiti == utente ? p.idCasa : p.idOspiti, true};
}

std::vector<GiocatoreRosa> CaricaRosa(int squadra, bool conMorale) {
    std::vector<GiocatoreRosa> r;
    {
        Cursore c = DbSav().query(QStringLiteral("SELECT Id, Posiz, Cognome, Nome, Ruolo, Stato, Nascita, spec, Forza, Forma, Eta, cm, kg, "
                                                 "Stipendio, Durata FROM %1 WHERE Squadra = ?")
                                          .arg(TabGiocatori()) +
                                      QLatin1String(kOrdineRosa),
                                  {squadra});
        while (c.next()) {
            GiocatoreRosa g;
            g.id = c["Id"].toInt();
            g.posiz = c["Posiz"].toInt();
            g.cognome = testo(c["Cognome"]);
            g.nome = testo(c["Nome"]);
            g.ruolo = testo(c["Ruolo"]);
            g.stato = testo(c["Stato"]);
            g.nascita = testo(c["Nascita"]);
            g.spec = testo(c["spec"]);
            g.forza = c["Forza"].toInt();
            g.forma = c["Forma"].toInt();
            g.eta = c["Eta"].toInt();
            g.cm = c["cm"].toInt();
            // kg stays empty for a null column, while cm reads as its plain integer.
            if (!c["kg"].vuoto()) g.kg = c["kg"].toInt();
            g.stipendio = StipendioAnnuo(c["Stipendio"].toDouble());
            g.durata = c["Durata"].toInt();
            g.profilo =
                CalcolaProfilo({g.ruolo, c["Eta"].toDouble(), c["cm"].toDouble(), c["kg"].toDouble(), g.spec, c["Forza"].toDouble()});
            r.push_back(std::move(g));
        }
    }
    // The morale trend may write a reference row: after the walk.
    if (conMorale)
        for (GiocatoreRosa& g : r) g.morale = CalcolaMoraleGiocatore(g.id);
    return r;
}

// Stored 12.345 × 36 = 444.42; CLng gives 444 and the integer /100*100 gives 400.
double StipendioAnnuo(double stipendio) { return static_cast<double>(CLng(stipendio * 36) / 100 * 100); }

// Forza 800 gives 400; 700 or less gives 0; 967 gives 1068, clamped to 1065.
int LarghezzaForzaRosa(double forza) { return std::clamp(static_cast<int>((forza - 700) * 4), 0, LarghezzaMassimaForzaRosa); }

// Forma 20 gives 100; a negative form gives 0.
int LarghezzaFormaRosa(int forma) { return std::max(0, forma * 5); }

BarraCampo BarraQuintetto(double forza) {
    BarraCampo b;
    b.larghezza = LarghezzaForzaRosa(forza);
    // Forza 800 gives width 400 and shift (1000 − 400) / 2 = 300.
    b.spostamento = (LarghezzaPostoCampo - b.larghezza) / 2;
    return b;
}

CampoRosa CaricaQuintetto(int squadra) {
    CampoRosa campo;
    std::array<PostoCampo, 5>& posti = campo.quintetto;
    static_assert(std::tuple_size_v<decltype(CampoRosa::quintetto)> == TitolariInCampo);
    // The five who start the match, as the match fields them: a starter sold
    // or unfit gives his place to the next fit player of the line-up.
    const std::vector<GiocatoreScheda> inCampo = LeggiGiocatoriInCampo(DbSav(), ctx().SlotCarriera, squadra);
    // The players at places [da, a) of the match's twelve: a club short of
    // fit players fills fewer places, and only who is there counts.
    const auto media = [&inCampo](size_t da, size_t a) -> std::optional<double> {
        // The end of the range is clamped to the players read; when none stand past the starters,
        // da >= a and there is no average.
        a = std::min(a, inCampo.size());
        if (da >= a) return std::nullopt;
        double somma = 0;
        for (size_t k = da; k < a; ++k) somma += inCampo[k].Forza;
        return somma / static_cast<double>(a - da);
    };
    campo.mediaQuintetto = media(0, TitolariInCampo);
    campo.mediaPanchina = media(TitolariInCampo, MassimoInCampo);
    // Places past the players read keep their defaults, so occupato stays false.
    for (size_t k = 0; k < posti.size() && k < inCampo.size(); ++k) {
        const GiocatoreScheda& g = inCampo[k];
        PostoCampo& p = posti[k];
        p.occupato = true;
        p.id = g.Id;
        p.nome = g.Cognome + u' ' + g.Nome;
        p.forza = g.Forza;
        p.stato = g.Stato;
        p.nascita = g.Nascita;
        p.spec = g.Spec;
    }
    // Shirt numbers are a club's: a national team, its players called up from
    // several clubs, shows none, not the user's club's numbers on some shirts.
    if (Nazionale(squadra)) return campo;
    for (PostoCampo& p : posti) {
        if (!p.occupato) continue;
        const int n = NumeroMaglia(p.id);
        // A number of 0 or below leaves the shirt text empty.
        if (n > 0) p.numero = QString::number(n);
    }
    return campo;
}

CelleStatistiche TestiStatistiche(const FigureStagione& f) {
    CelleStatistiche c;
    // This divides by pg, so it is used only inside the pg > 0 branch.
    const auto perPartita = [&](double v) { return FormatoNumero(v / f.pg, 1); };
    const auto percentuale = [](double fatti, double tentati) {
        // For example, 7 made of 20 attempted shows "35%"; no attempts gives an empty cell.
        return tentati > 0 ? FormatoNumero(fatti / tentati * 100, 0) + u'%' : QString();
    };
    // With no games, even the games cell stays empty rather than showing "0", while the percentage
    // cells below are still filled.
    if (f.pg > 0) {
        c[0] = FormatoNumero(f.pg, 0);
        c[1] = perPartita(f.pt);
        c[2] = perPartita(f.val);
        c[3] = perPartita(f.minu);
        c[4] = perPartita(f.voto);
        c[8] = perPartita(f.a);
        c[9] = perPartita(f.pr);
        c[10] = perPartita(f.pp);
        c[11] = perPartita(f.st);
        c[12] = perPartita(f.ri);
    }
    c[5] = percentuale(f.s2, f.t2);
    c[6] = percentuale(f.s3, f.t3);
    c[7] = percentuale(f.tls, f.tlt);
    return c;
}

std::vector<StatisticheRosa> CaricaStatistiche(int squadra, bool coppa) {
    // The cup figures of every player of the club: a player without a cup row reads as nothing.
    QString colonne;
    // The sixteen columns follow FigureStagione's field order and are read from index 2, after Id
    // and DATAINF.
    for (const char* n : {"PG", "PT", "VAL", "MINU", "VOTO", "T2", "S2", "T3", "S3", "TLT", "TLS", "A", "PR", "PP", "ST", "RI"})
        colonne += (coppa ? QStringLiteral(", S.") : QStringLiteral(", G.")) + QLatin1String(n);
    // The LEFT JOIN keeps every player of the club, even those without a cup row.
    const QString fonte = coppa ? QStringLiteral("%1 G LEFT JOIN %2 S ON S.Id = G.Id").arg(TabGiocatori(), TabGiocatoriCoppe())
                                : TabGiocatori() + QStringLiteral(" G");
    Cursore c = DbSav().query(
        QStringLiteral("SELECT G.Id, G.DATAINF%1 FROM %2 WHERE G.Squadra = ? ORDER BY G.Posiz, G.Id LIMIT 18").arg(colonne, fonte),
        {squadra});
    std::vector<StatisticheRosa> r;
    while (c.next()) {
        const auto v = [&](int i) { return c.valore(i).toDouble(); };
        const FigureStagione f{v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11), v(12), v(13), v(14), v(15), v(16), v(17)};
        r.push_back({c.valore(0).toInt(), TestiStatistiche(f), dataInfortunio(c.valore(1))});
    }
    return r;
}

std::vector<Incontro> UltimiIncontri(int squadra, int altra) {
    struct Riga {
        QString data, serie;
        int casa, ospiti, pf, ps;
    };
    std::vector<Riga> righe;
    {
        Cursore c =
            DbSav().query(QStringLiteral("SELECT Data, Serie, Casa, Ospiti, PF, PS FROM %1 WHERE Casa IN (?, ?) AND Ospiti IN (?, ?) "
                                         "AND PF <> 0 ORDER BY Data DESC, rowid DESC LIMIT 2")
                              .arg(TabCalendario()),
                          {squadra, altra, squadra, altra});
        while (c.next())
            righe.push_back(
                {c["Data"].toString(), c["Serie"].toString(), c["Casa"].toInt(), c["Ospiti"].toInt(), c["PF"].toInt(), c["PS"].toInt()});
    }
    std::vector<Incontro> r;
    for (const Riga& g : righe) {
        // A date that daIso cannot read is shown as it is stored.
        const auto d = Data::daIso(g.data);
        r.push_back({d ? d->testo() : g.data, testo(LeggiDescrizioneSerie(g.serie)),
                     QStringLiteral("%1 - %2 %3-%4")
                         .arg(testo(LeggiNomeCompletoSquadra(g.casa)), testo(LeggiNomeCompletoSquadra(g.ospiti)))
                         .arg(g.pf)
                         .arg(g.ps)});
    }
    return r;
}

bool ScambiaGiocatori(int idA, int rigaA, int idB, int rigaB) {
    const auto valida = [](int riga) { return riga >= 0 && riga < RigheRosa; };
    // The checks that need no database run first.
    if (!valida(rigaA) || !valida(rigaB) || rigaA == rigaB || idA == idB) return false;
    if (!nellaSquadraUtente(idA) || !nellaSquadraUtente(idB)) return false;
    Database& db = DbSav();
    Transazione t(db);
    // Every player of the club in the grid's order (the grid shows its first
    // rows), with the place he holds.
    struct Posto {
        int id, posiz;
    };
    std::vector<Posto> ordine;
    {
        // Every player of the club is read, not only the grid's 18, so places past the grid are
        // numbered again as well.
        Cursore c = db.query(QStringLiteral("SELECT Id, Posiz FROM %1 WHERE Squadra = ? ORDER BY Posiz, Id").arg(TabGiocatori()),
                             {ctx().IdSquadraUtente});
        while (c.next()) ordine.push_back({c.valore(0).toInt(), c.valore(1).toInt()});
    }
    const auto tiene = [&ordine](int riga, int id) {
        // A row at or past the club's player count holds no one and fails.
        return riga < static_cast<int>(ordine.size()) && ordine[static_cast<size_t>(riga)].id == id;
    };
    if (!tiene(rigaA, idA) || !tiene(rigaB, idB)) return false;
    // The entries move with their stored places, so the loop below sees both as changed.
    std::swap(ordine[static_cast<size_t>(rigaA)], ordine[static_cast<size_t>(rigaB)]);
    // Each row's player at the row's place: the two swapped, the rest as they
    // stand, no gap left by a player gone and none sharing a place. Only the
    // places that change are written.
    const QString sql = QStringLiteral("UPDATE %1 SET Posiz = ? WHERE Id = ?").arg(TabGiocatori());
    for (size_t k = 0; k < ordine.size(); ++k) {
        const int posto = static_cast<int>(k) + 1;
        // For example, ids 10, 11, 12, 13 at places 1, 3, 3, 0, with rows 0 and 1 swapped: 11 gets
        // 1, 10 gets 2, 12 keeps 3 with no write, and 13 gets 4.
        if (ordine[k].posiz != posto) db.exec(sql, {posto, ordine[k].id});
    }
    t.conferma();
    return true;
}

QString MessaggioRosaCambiata() {
    return QStringLiteral("Attenzione! La rosa è cambiata nel frattempo: lo scambio non è stato effettuato. "
                          "Scegliere di nuovo i due giocatori nella rosa aggiornata.");
}

void OrdinaRosaUtente() {
    Database& db = DbSav();
    Transazione t(db);
    // ImpostaFormazione's writes fall inside this transaction and are confirmed together.
    ImpostaFormazione(ctx().IdSquadraUtente);
    t.conferma();
}

}  // namespace corvana
