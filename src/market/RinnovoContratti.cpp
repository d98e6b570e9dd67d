/*
 * Carries one season-end renewal from the screen's parameters to its end. daParametri builds the
 * talks, CambiaAnni and Ritratta reshape the amount asked, and ProponiAccordo draws the answer and
 * writes any agreement. On failure, InterrompiTrattativa releases the player and
 * FirmaGiovanePromessa signs a youth in his place. ConduciRinnovo drives that path without a
 * window, with the message around each outcome. The riprova and anniBloccati flags are the state
 * these calls share: one retry, then fixed years.
 */
#include "market/RinnovoContratti.h"

#include "core/Agganci.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/Nomi.h"
#include "core/Parametri.h"
#include "core/Schema.h"
#include "core/SquadreRiservate.h"
#include "platform/base/Casuale.h"
#include "platform/base/Numeri.h"

#include <QStringList>
#include <algorithm>

namespace corvana {

TrattativaRinnovo TrattativaRinnovo::daParametri(const ParametriSchermo& p) {
    TrattativaRinnovo t;
    t.id = Parametro<int>(p, "id");
    t.richiestaAnno = Parametro<double>(p, "richiesta");
    // A missing "anni" gives one year, and any other value is pulled into 1 to 3, so
    // RichiestaPerAnni only ever sees a count it has a factor for.
    t.anni = std::clamp(Parametro<int>(p, "anni", 1), 1, 3);
    t.richiesta = RichiestaPerAnni(t.richiestaAnno, t.anni);
    return t;
}

const QStringList& ChiaviRinnovo() {
    static const QStringList chiavi{"id", "richiesta", "anni", "eta", "forza", "partite", "punti", "stipendioAttuale"};
    return chiavi;
}

double RichiestaPerAnni(double richiestaAnno, int anni) {
    // For 100000 a year: one year gives 100000, two give 103000, three give 105000.
    const double fattore = anni == 3 ? 1.05 : anni == 2 ? 1.03 : 1.0;
    return static_cast<double>(CLng(richiestaAnno * fattore));
}

void CambiaAnni(TrattativaRinnovo& t, int passo) {
    if (t.anniBloccati) return;
    // The amount is rebuilt from the one-year figure, never from the current one, so stepping from
    // 3 back to 2 years gives 103000 again with no compounding.
    const int anni = std::clamp(t.anni + passo, 1, 3);
    if (anni == t.anni) return;
    t.anni = anni;
    t.richiesta = RichiestaPerAnni(t.richiestaAnno, anni);
}

RispostaRinnovo ProponiAccordo(TrattativaRinnovo& t) {
    // A value of Rnd() × 1000 below 700 is the 70 % chance of a yes, and the agreement is
    // committed before the answer is returned.
    if (Rnd() * 1000 < 700) {
        Transazione tr(DbSav());
        DbSav().exec(QStringLiteral("UPDATE %1 SET Durata = ?, Stipendio = ? WHERE Id = ?").arg(TabGiocatori()),
                     {t.anni, t.richiesta / 36, t.id});
        tr.conferma();
        return RispostaRinnovo::Accordo;
    }
    // Only the first refusal leaves a retry open, and it spends that retry. A later refusal, or
    // any refusal after Ritratta has cleared the flag, is definitive.
    if (t.riprova) {
        t.riprova = false;
        return RispostaRinnovo::Rifiuto;
    }
    return RispostaRinnovo::RifiutoDefinitivo;
}

void Ritratta(TrattativaRinnovo& t) {
    // The 10 % applies to the amount already scaled by the years, rounded to whole euros: 103000
    // becomes 113300.
    t.richiesta = static_cast<double>(CLng(t.richiesta * 1.1));
    t.anniBloccati = true;
    t.riprova = false;
}

QString FirmaGiovanePromessa(int idUscente, int etaMaxMinima) {
    Database& db = DbSav();
    QString ruolo;
    double forza = 0;
    Valore cm, kg;
    {
        Cursore c = db.query(QStringLiteral("SELECT Ruolo, Forza, cm, kg FROM %1 WHERE Id = ?").arg(TabGiocatori()), {idUscente});
        // An unknown leaver ends the call here with an empty name and nothing written.
        if (!c.next()) return {};
        ruolo = c.valore(0).toString();
        forza = c.valore(1).toDouble();
        cm = c.valore(2);
        kg = c.valore(3);
    }
    const NomeGenerato nome = GeneraNomeCognome(QStringLiteral("ITA"), ctx().IdSquadraUtente);
    // The new id is one above the highest id in the players table.
    const int id = static_cast<int>(db.scalar(QStringLiteral("SELECT MAX(Id) FROM %1").arg(TabGiocatori())).toLong()) + 1;
    const double forzaGiovane = forza * 0.75;
    // A leaver of strength 900 gives a youth of 675 on 3750 a year. From a leaver of 800 down, the
    // formula gives 0 or less and the floor of 500 applies.
    const double stipendio = std::max(500.0, (forzaGiovane - 600) / 20 * 1000);
    // The truncated draw adds 0 to 4 years to the minimum.
    const int etaMax = static_cast<int>(Rnd() * 5) + etaMaxMinima;
    const QString foto = ScegliRitratto(QStringLiteral("ITA"));
    // his statistics and flags start at 0, as every new player's
    QStringList zeri;
    for (const QString& s : ColonneStatistiche()) zeri << s;
    for (const char* f : {"Mercato", "Cedibile", "RO", "SqPrestito"}) zeri << QLatin1String(f);
    // Each zeroed column goes into both lists with a leading comma, so the lists fit after foto
    // and its placeholder.
    QString colonne, valori;
    for (const QString& z : zeri) {
        colonne += QStringLiteral(", ") + z;
        valori += QStringLiteral(", 0");
    }
    // The insert opens no transaction and runs in the caller's. An empty portrait is stored as
    // NULL.
    db.exec(
        QStringLiteral(
            "INSERT INTO %1 (Id, Squadra, Posiz, Cognome, Nome, Ruolo, Stato, Nascita, Nazionale, Forza, Forma, cm, kg, DATAINF, TIPOINF, "
            "TERAPIA, Anno, Eta, Stipendio, Durata, EtaMax, Giovane, Ritiro, Nascosto, foto%2) "
            "VALUES (?, ?, 0, ?, ?, ?, 'ITA', 'ITA', 'ITA', ?, 100, ?, ?, NULL, 0, 0, 0, 18, ?, 3, ?, 1, 0, 0, ?%3)")
            .arg(TabGiocatori(), colonne, valori),
        {id, ctx().IdSquadraUtente, nome.cognome, nome.nome, ruolo, forzaGiovane, cm, kg, stipendio, etaMax,
         foto.isEmpty() ? Valore::null() : Valore(foto)});
    return nome.cognome;
}

QString InterrompiTrattativa(int idGiocatore) {
    Database& db = DbSav();
    if (db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE Id = ?").arg(TabGiocatori()), {idGiocatore}).isEmpty()) return {};
    Transazione t(db);
    db.exec(QStringLiteral(
                "UPDATE %1 SET Squadra = ?, Posiz = 0, Forma = 100, DATAINF = NULL, TERAPIA = 0, TIPOINF = 0, Durata = 3 WHERE Id = ?")
                .arg(TabGiocatori()),
            {kSvincolatiOfferti, idGiocatore});
    // The youth is signed inside the release's transaction, with a retirement age of 33 to 37, so
    // both are committed together.
    const QString nome = FirmaGiovanePromessa(idGiocatore, 33);
    t.conferma();
    return nome;
}

bool ChiediRitratta(int idGiocatore) {
    // The answer is cleared first, so a reply left over from an earlier message cannot count as a
    // yes.
    ctx().RispostaMsg.clear();
    MostraMessaggio(QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(idGiocatore).toString() +
                        QStringLiteral(" ha rifiutato la vostra proposta di rinnovo, volete ritrattare con un incremento del 10%?"),
                    QStringLiteral("MercSiNo"), QStringLiteral("Rinnovo Contratto"));
    return ctx().RispostaMsg == QLatin1String("SI");
}

void AnnunciaRifiutoDefinitivo(int idGiocatore) {
    MostraMessaggio(QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(idGiocatore).toString() +
                        QStringLiteral(" ha rifiutato definitivamente la vostra proposta di rinnovo"),
                    QStringLiteral("Riti"), QStringLiteral("Rinnovo Contratto"));
}

QString TestoRinnovoAccettato(int anni) {
    return QStringLiteral(" ha accettato la proposta di rinnovo contratto ed è contento di indossare questa maglia anche per i prossimi ") +
           QString::number(anni) + QStringLiteral(" anni.");
}

void AnnunciaAccordo(int idGiocatore, int anni) {
    MostraMessaggio(QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(idGiocatore).toString() + TestoRinnovoAccettato(anni),
                    QStringLiteral("Merc"), QStringLiteral("Rinnovo Contratto"));
}

void AnnunciaGiovane(const QString& giovane) {
    MostraMessaggio(QStringLiteral("Avete messo sotto contratto la giovane promessa ") + giovane, QStringLiteral("Giov"),
                    QStringLiteral("Giovanili"));
}

void ChiudiSenzaAccordo(int idGiocatore) { AnnunciaGiovane(InterrompiTrattativa(idGiocatore)); }

namespace {
// A hook, set by the wiring: not state, no reset.
std::function<void()>& dopo() {
    // A function-local static holds the hook for the whole run. ImpostaDopoRinnovo replaces it and
    // DopoRinnovoImpostato tells whether one is set.
    static std::function<void()> f;
    return f;
}
}  // namespace

void ImpostaDopoRinnovo(std::function<void()> f) { dopo() = std::move(f); }
bool DopoRinnovoImpostato() { return static_cast<bool>(dopo()); }
void DopoRinnovo() { ChiamaAggancio("dopoRinnovo", dopo()); }

bool ConduciRinnovo(const ParametriSchermo& p) {
    TrattativaRinnovo t = TrattativaRinnovo::daParametri(p);
    // The loop makes at most two proposals: after Ritratta, the next refusal is definitive.
    for (;;) {
        const RispostaRinnovo r = ProponiAccordo(t);
        if (r == RispostaRinnovo::Accordo) {
            AnnunciaAccordo(t.id, t.anni);
            return true;
        }
        // When the user declines the retry, the talks close with only the youth's message and no
        // refusal message.
        if (r == RispostaRinnovo::Rifiuto && ChiediRitratta(t.id)) {
            Ritratta(t);
            continue;
        }
        if (r == RispostaRinnovo::RifiutoDefinitivo) AnnunciaRifiutoDefinitivo(t.id);
        ChiudiSenzaAccordo(t.id);
        return false;
    }
}

}  // namespace corvana
