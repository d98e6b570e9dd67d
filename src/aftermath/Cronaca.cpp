/*
 * Keeps one report state for the user's last match and turns it into an inbox post. The statistics
 * step fills resoconto(). MediaVoti and TestoVoto read its grade rows. TitoloCronaca picks one
 * headline from the margin, the period scores and the two sides' average grades.
 * PubblicaCronacaPartita builds the headline, the grade line and the subject, posts them, books
 * the technical sponsor's win bonus and marks the match as reported. The state is a single
 * function-local static, registered with AzzeraStato so it can be reset to its defaults.
 */
#include "aftermath/Cronaca.h"

#include "aftermath/Comune.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Letture.h"
#include "core/News.h"
#include "platform/base/Numeri.h"
#include "platform/base/Stato.h"

namespace corvana {

// A single instance, built on first use and shared by every reader and writer until the next match
// overwrites it.
ResocontoPartita& resoconto() {
    static ResocontoPartita r;
    return r;
}
namespace {
// A structured binding must name exactly as many identifiers as ResocontoPartita has non-static
// data members. Adding a field without listing it here therefore stops the build, so no field can
// be left out of the comparison.
auto campiResoconto(const ResocontoPartita& r) {
    const auto& [giocata, eventi, casa, ospiti, risultato, punteggio, scarto, inCasa, citta, squadra, marcatori, marcatoriAvversari,
                 periodi, periodiAvversari, mvp, voti] = r;
    return std::tie(giocata, eventi, casa, ospiti, risultato, punteggio, scarto, inCasa, citta, squadra, marcatori, marcatoriAvversari,
                    periodi, periodiAvversari, mvp, voti);
}
// The first callback restores a default-constructed report. The second moves every field away from
// its default (UtenteInCasa goes to false, since it starts true). The third compares each named
// field of the live report with a fresh one through ConfrontaParti, in the order of the names
// given.
const AzzeraStato azzeraResoconto(
    "resoconto", [] { resoconto() = ResocontoPartita{}; },
    [] {
        ResocontoPartita& r = resoconto();
        r.PartitaUtenteGiocata = r.EventiPartita = true;
        r.IdCasaPartitaUtente = 3;
        r.IdOspitiPartitaUtente = 4;
        r.RisultatoPartita = QStringLiteral("Aquile-Delfini 85-80");
        r.PunteggioUtente = QStringLiteral("85-80");
        r.ScartoUtente = 5;
        r.UtenteInCasa = false;
        r.CittaPartita = QStringLiteral("Napoli");
        r.SquadraUtentePartita = QStringLiteral("Aquile");
        r.MarcatoriUtente = r.MarcatoriAvversari = QStringLiteral("Rossi 20");
        r.PeriodiUtente[0] = r.PeriodiAvversari[0] = 20;
        r.MvpUtente = QStringLiteral("Rossi");
        r.VotiPartita[1].Id = 1;
    },
    [] {
        const ResocontoPartita nuovo;
        return ConfrontaParti({"PartitaUtenteGiocata", "EventiPartita", "IdCasaPartitaUtente", "IdOspitiPartitaUtente", "RisultatoPartita",
                               "PunteggioUtente", "ScartoUtente", "UtenteInCasa", "CittaPartita", "SquadraUtentePartita", "MarcatoriUtente",
                               "MarcatoriAvversari", "PeriodiUtente", "PeriodiAvversari", "MvpUtente", "VotiPartita"},
                              campiResoconto(resoconto()), campiResoconto(nuovo));
    });
}  // namespace

// Side 0 reads rows 1–12 and side 12 reads rows 13–24. A row counts only when it has an Id, a
// valuation and a grade. For grades 6, 7 and 7 the sum 20 over 3 gives 6.67, which is rounded to
// 6.7.
double MediaVoti(const ResocontoPartita& r, int lato) {
    double somma = 0;
    int n = 0;
    for (int i = lato + 1; i <= lato + 12; ++i) {
        const VotoPartita& v = r.VotiPartita[i];
        if (v.Id == 0 || !v.Valutazione || !v.Voto) continue;
        somma += *v.Voto;
        ++n;
    }
    // A side with no graded player gives 0 instead of dividing by zero.
    return n == 0 ? 0.0 : Round(somma / n, 1);
}

QString TestoVoto(const VotoPartita& v) {
    // An empty row yields an empty string, but the report's grade line still adds its spaces
    // around it. A filled row lacking either the valuation or the grade reads "ne".
    if (v.Id == 0) return {};
    if (v.Valutazione && v.Voto) return TestoCifra(*v.Voto);
    return QStringLiteral("ne");
}

QString TitoloCronaca(const ResocontoPartita& r) {
    const double M = r.ScartoUtente;
    const auto& U = r.PeriodiUtente;
    const auto& O = r.PeriodiAvversari;
    const QString& C = r.CittaPartita;
    const QString& T = r.SquadraUtentePartita;
    const QString& S = r.PunteggioUtente;
    const QString& N = r.MvpUtente;
    const QString m = TestoCifra(M);
    const bool casa = r.UtenteInCasa;
    // The user's side starts at row offset 0 at home and 12 away; the opponent takes the other
    // offset.
    const double mediaUtente = MediaVoti(r, casa ? 0 : 12), mediaAvversari = MediaVoti(r, casa ? 12 : 0);
    // Each value is the user's lead, measured after three periods, after the first period, at the
    // half, and in the third period alone. A negative tre in a win means the user trailed going
    // into the last period.
    const double tre = (U[0] + U[1] + U[2]) - (O[0] + O[1] + O[2]);
    const double primo = U[0] - O[0];
    const double meta = (U[0] + U[1]) - (O[0] + O[1]);
    const double terzo = U[2] - O[2];

    QString t;
    // A margin of exactly 0 takes the defeat branch. Within each branch the tests run top down and
    // the first match wins, so the period-based headlines come before the grade and margin ones. A
    // 16-point win that led after three periods and won the first period by 15 gets the
    // first-period headline whatever the grades.
    if (M > 0) {
        if (tre < 0) t = QStringLiteral("Ultimo quarto decisivo, la squadra dimostra carattere");
        else if (M > 14 && primo > 14) t = QStringLiteral("Basta il primo quarto per decidere la partita: ") + S;
        else if (M > 14 && meta < 7) t = T + QStringLiteral(" esce dagli spogliatoi con la determinazione perfetta");
        else if (M > 14 && meta > 14) t = QStringLiteral("All'intervallo la partita è già conclusa: ") + S;
        else if (terzo > 14) t = QStringLiteral("Terzo periodo stellare, la ") + T + QStringLiteral(" conquista la vittoria");
        else if (casa) {
            // A home win with no period headline: if the user's side is graded worse than the
            // opponent, the "few ideas" line comes first. Otherwise the margin picks a band in
            // rising order. Margins from 18 to 25 fall to the final generic line, and above 25
            // they get the "Dilaga" line.
            if (mediaUtente < mediaAvversari) t = QStringLiteral("Poche idee, ma la vittoria arriva comunque");
            else if (M < 3) t = QStringLiteral("Vittoria in volata per la ") + T + QStringLiteral(" grazie a ") + N;
            else if (M < 6) t = QStringLiteral("L'esperienza decide la partita: ") + S;
            else if (M < 10) t = QStringLiteral("Gran giornata per ") + N + QStringLiteral(" vittoria al sicuro");
            else if (M < 11) t = QStringLiteral("Con un ") + N + QStringLiteral(" così la casa è inespugnabile");
            else if (M < 14) t = T + QStringLiteral(" tra gli applausi: ") + S;
            else if (M < 18) t = QStringLiteral("Di qui non si passa: ") + S + QStringLiteral(", ") + N + QStringLiteral(" MVP");
            else if (M > 25) t = QStringLiteral("Dilaga in casa la ") + T + QStringLiteral(", ") + N + QStringLiteral(" MVP");
            else t = QStringLiteral("Un grande ") + N + QStringLiteral(" guida la squadra alla vittoria");
        } else {
            // Away wins test the margin from the top down. A win by more than 20 shows the margin
            // and the town.
            if (mediaUtente < mediaAvversari) t = T + QStringLiteral(" concreta, vittoria con il minimo sforzo");
            else if (M > 20) t = T + QStringLiteral(" formato trasferta, +") + m + QStringLiteral(" a ") + C;
            else if (M > 15) t = QStringLiteral("Grande prestazione esterna per la ") + T;
            else if (M > 12) t = QStringLiteral("A ") + C + QStringLiteral(" ci pensa ") + N + QStringLiteral(" a vincere: ") + S;
            else if (M > 9) t = QStringLiteral("Avanti così, le trasferte non sono più un problema");
            else if (M > 6) t = QStringLiteral("Partita di carattere a ") + C;
            else if (M > 3) t = QStringLiteral("Vittoria tra gli applausi a ") + C;
            else t = QStringLiteral("Violato il campo di ") + C + QStringLiteral(": ") + S;
        }
    } else {
        // Defeats mirror the wins. A lead after three periods that was then lost gives the
        // last-period headline. Next come the heavy defeats (worse than 14), checked by the first
        // period, the half and the second half.
        if (tre > 0) t = QStringLiteral("Gli ultimi 10 minuti sono fatali alla ") + T;
        else if (M < -14 && primo < -14) t = QStringLiteral("Dopo 10' la partita è già decisa: ") + S;
        else if (M < -14 && meta < -14) t = QStringLiteral("Dopo 20' ") + T + QStringLiteral(" già con la testa altrove");
        else if (M < -14 && meta > -7) t = T + QStringLiteral(" lascia negli spogliatoi la voglia di vincere");
        else if (terzo < -14)
            t = casa ? QStringLiteral("Terzo periodo inguardabile, sconfitta casalinga che lascia il segno")
                     : QStringLiteral("Terzo periodo sciagurato, brutta caduta a ") + C;
        else if (casa) {
            // A home defeat where the user's side was graded better than the opponent is called
            // undeserved first. Otherwise the bands run from narrow to heavy, and a 1-point loss
            // gives the "Finale mozzafiato" line.
            if (mediaUtente > mediaAvversari) t = QStringLiteral("Il gioco c'è, la vittoria no: immeritata sconfitta casalinga");
            else if (M > -2) t = QStringLiteral("Finale mozzafiato, la ") + T + QStringLiteral(" esce sconfitta in casa");
            else if (M > -5) t = QStringLiteral("Sconfitta casalinga di un soffio per la ") + T;
            else if (M > -9) t = QStringLiteral("Brutta sconfitta in casa: ") + S;
            else if (M > -12) t = QStringLiteral("C'è molto da rivedere nel gioco della ") + T;
            else if (M > -15) t = QStringLiteral("Per la ") + T + QStringLiteral(" una sconfitta senza appello");
            else t = QStringLiteral("Giornata da dimenticare per la ") + T + QStringLiteral(" in casa");
        } else {
            // The away-defeat bands run the same way. Any loss by 20 points or more ends in the
            // "Disastro" line, which prints the margin and the town.
            if (mediaUtente > mediaAvversari) t = QStringLiteral("Il bel gioco non viene premiato, solo applausi per gli sconfitti");
            else if (M > -2) t = QStringLiteral("Perde sulla sirena la ") + T + QStringLiteral(" a ") + C;
            else if (M > -5) t = QStringLiteral("Sconfitta di misura a ") + C + QStringLiteral(" per la ") + T;
            else if (M > -9) t = QStringLiteral("La maledizione di ") + C + QStringLiteral(" colpisce la ") + T;
            else if (M > -12) t = T + QStringLiteral(", a ") + C + QStringLiteral(" c'è poco da salvare: ") + m;
            else if (M > -15) t = QStringLiteral("Poca reattività a ") + C + QStringLiteral(", ") + T + QStringLiteral(" da rivedere");
            else if (M > -20) t = QStringLiteral("A ") + C + QStringLiteral(" di idee se ne vedono ben poche");
            else t = QStringLiteral("Disastro in trasferta, ") + T + u' ' + m + QStringLiteral(" a ") + C;
        }
    }
    // Trimming removes the leading space that an empty club name would leave at the front of a
    // headline.
    return t.trimmed();
}

void PubblicaCronacaPartita() {
    ResocontoPartita& r = resoconto();
    // Only a match the statistics step marked as played is reported. A second call does nothing,
    // because the flag is cleared at the end.
    if (!r.PartitaUtenteGiocata) return;
    Database& db = DbSav();
    // The news and the sponsor bonus are written in one transaction, and the flags below change
    // only after it commits.
    Transazione tr(db);

    const QString aCapo = QStringLiteral("\r\n");
    QString testo = TitoloCronaca(r) + aCapo + aCapo + QStringLiteral("Voti: ");
    const int lato = r.UtenteInCasa ? 0 : 12;
    // The grade line lists the user's twelve rows in table order, surname then grade, with one
    // surname lookup per filled row.
    for (int i = lato + 1; i <= lato + 12; ++i) {
        const VotoPartita& v = r.VotiPartita[i];
        const QString nome = v.Id != 0 ? LeggiCognomeGiocatore(v.Id).toString() : QString();
        testo += nome + u' ' + TestoVoto(v) + u' ';
    }
    testo += aCapo + aCapo;

    // The subject: the result and the half-time score, home side first.
    const double metaUtente = r.PeriodiUtente[0] + r.PeriodiUtente[1];
    const double metaAvversari = r.PeriodiAvversari[0] + r.PeriodiAvversari[1];
    const double metaCasa = r.UtenteInCasa ? metaUtente : metaAvversari;
    const double metaOspiti = r.UtenteInCasa ? metaAvversari : metaUtente;
    // The subject puts the half-time score home side first, whichever side the user was on, for
    // example "Aquile-Delfini 85-80 (42-40)".
    const QString oggetto = r.RisultatoPartita + QStringLiteral(" (") + TestoCifra(metaCasa) + u'-' + TestoCifra(metaOspiti) + u')';
    InserisciNews(14, oggetto, testo);

    // Only a win books the bonus. The first chosen technical-sponsor row by rowid pays its
    // Vittoria value; with no chosen row nothing is booked.
    if (r.ScartoUtente > 0) {
        const Valore premio =
            db.scalar(QStringLiteral("SELECT Vittoria FROM %1 WHERE Scelto = 1 ORDER BY rowid LIMIT 1").arg(TabTecnico()));
        if (!premio.isEmpty()) RegistraMovimento(QStringLiteral("Sponsor Tecnico"), premio.toDouble());
    }
    tr.conferma();
    // These flags are cleared after the commit, so the report is posted once. EventiPartita tells
    // the daily update that a report went out.
    r.PartitaUtenteGiocata = false;
    r.EventiPartita = true;
}

}  // namespace corvana
