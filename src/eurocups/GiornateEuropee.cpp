/*
 * Routes a finished day of either European cup to the phase it completes and shows the outcome,
 * and also runs each cup's group draw. GiornataCoppaEuropea receives the day's series code and
 * round and returns false for codes of neither cup. Otherwise it settles the day's results, runs
 * the cup's step through faseEurolega or faseUleb and publishes the report. It then shows the
 * refreshed panels or the cup screen, as the preferences say. esegui turns a FaseNonPossibile into
 * a message for the player, so the day goes on. premiaFinale records the title once a final has a
 * winner.
 */
#include "eurocups/GiornateEuropee.h"

#include "aftermath/Vincitore.h"
#include "core/Contesto.h"
#include "core/FineGiornata.h"
#include "core/Messaggi.h"
#include "core/Porte.h"
#include "core/Preferenze.h"
#include "cups/CoppaItalia.h"
#include "eurocups/CalendarioCoppe.h"
#include "eurocups/Eurolega.h"
#include "eurocups/Uleb.h"
#include "league/Classifica.h"
#include "matchday/AgganciGiornata.h"

#include <functional>

namespace corvana {

namespace {

// Case-insensitive: "eu1a" matches the prefix "EU1".
bool inizia(const QString& s, const char* prefisso) { return s.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive); }
bool uguale(const QString& s, const char* codice) { return s.compare(QLatin1String(codice), Qt::CaseInsensitive) == 0; }

// Runs a phase; one that cannot be made is told to the player and leaves
// nothing of itself, and the day goes on.
bool esegui(const std::function<bool()>& fase, const QString& coppa) {
    try {
        return fase();
    } catch (const FaseNonPossibile& e) {
        MostraMessaggio(e.messaggio(), QStringLiteral("att"), coppa);
        return false;
    }
}

struct Coppa {
    // Refers to one of the two cup name constants, which outlive the local table built from them.
    const QString& nome;
    const char* gironi;     // the first phase's codes, for "already drawn"
    const char* sorteggio;  // the draw screen's code
    std::function<bool()> gir;
};

// A final: the title once a year, then the user's premium from his sponsors.
void premiaFinale(const QString& serie, const QString& albo, double quota, const QString& coppa) {
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Data, Casa, Ospiti, PF, PS FROM %1 WHERE Serie = ? AND PF <> 0 ORDER BY Data DESC, rowid LIMIT 1")
            .arg(TabCalendario()),
        {serie});
    // No played game in that series means nothing is awarded.
    if (!c.next()) return;
    const auto data = Data::daIso(c.valore(0).toString());
    const int pf = c.valore(3).toInt(), ps = c.valore(4).toInt();
    // An unreadable date or a tied score is reported rather than awarded.
    if (!data || pf == ps) {
        MostraMessaggio(coppa + QStringLiteral(": la finale non ha un vincitore."), QStringLiteral("att"), coppa);
        return;
    }
    const int vincitore = pf > ps ? c.valore(1).toInt() : c.valore(2).toInt();
    ctx().AnnoStagione = data->anno();
    // The sponsor premium is paid only when the title is newly recorded and it went to the user's
    // club. The share is 1.0 for the first cup and 0.5 for the second.
    if (RegistraVincitore(albo, QString::number(data->anno()), vincitore) && vincitore == ctx().IdSquadraUtente)
        PremioSponsorCoppa(quota, coppa, QStringLiteral("copp_inc"));
}

void faseEurolega(const QString& S, int gio) {
    const auto fase = [](const char* nome) { esegui([nome] { return GestisciFaseEurolega(QLatin1String(nome)); }, kCoppaDeiClubEuropei); };
    // Rounds 14 and 6 are the last rounds of the first and second group phases.
    if (gio == 14 && inizia(S, "EU1")) fase("SecGir");
    else if (gio == 6 && inizia(S, "EU2")) fase("Quarti");
    else if (uguale(S, "EUQU"))
        esegui(
            [] {
                AvanzaQuartiEurolega();
                return true;
            },
            kCoppaDeiClubEuropei);
    else if (uguale(S, "EUF2")) fase("Fina");
    else if (uguale(S, "EUF1")) premiaFinale(QStringLiteral("EUF1"), QStringLiteral("EUR"), 1.0, kCoppaDeiClubEuropei);
}

void faseUleb(const QString& S, int gio) {
    const auto fase = [](const char* nome) { esegui([nome] { return GestisciFaseUleb(QLatin1String(nome)); }, kTrofeoContinentale); };
    // Each code and round below is the day that closes a stage and triggers the next stage's
    // phase.
    if (gio == 10 && inizia(S, "UL1")) fase("Sedicesimi");
    else if (uguale(S, "ULP16") && gio == 2) fase("Ottavi");
    else if (uguale(S, "ULP8") && gio == 2) fase("Quarti");
    else if (uguale(S, "ULP4") && gio == 1) fase("Semi");
    else if (uguale(S, "ULP2") && gio == 1) fase("Finale");
    else if (uguale(S, "ULP1") && gio == 1) premiaFinale(QStringLiteral("ULP1"), QStringLiteral("ULE"), 0.5, kTrofeoContinentale);
}

}  // namespace

void SorteggiEuropei() {
    const Coppa coppe[] = {{kCoppaDeiClubEuropei, "EU1%", "EUR1", [] { return GestisciFaseEurolega(QStringLiteral("Gir")); }},
                           {kTrofeoContinentale, "UL1%", "ULEB", [] { return GestisciFaseUleb(QStringLiteral("Gir")); }}};
    for (const Coppa& c : coppe) {
        // A cup already drawn this season is skipped, and the player is not asked.
        if (StagioneHaGare(QLatin1String(c.gironi))) continue;  // drawn already this season
        MostraMessaggio(QStringLiteral("Volete assistere al sorteggio di %1?").arg(c.nome), QStringLiteral("SortSiNo"),
                        QStringLiteral("Sorteggio ") + c.nome);
        // The answer is read back from the context after the message.
        const bool guarda = ctx().RispostaMsg == QLatin1String("SI");
        esegui(c.gir, c.nome);  // the groups are drawn whatever the answer
        if (!guarda) continue;
        // Closes the wait screens before the draw screen opens.
        PortaProg().fine(QStringLiteral("Wait"));
        PortaProg().fine(QStringLiteral("WaitLight"));
        MostraSorteggio(QLatin1String(c.sorteggio));
    }
}

void MostraSorteggio(const QString& coppa) {
    // Any other code opens no screen.
    if (coppa == QLatin1String("EUR1")) PortaSch().apri(QStringLiteral("Sorteggio"), {{QStringLiteral("Coppa"), coppa}});
    if (coppa == QLatin1String("ULEB")) PortaSch().apri(QStringLiteral("SorteggioUleb"), {{QStringLiteral("Coppa"), coppa}});
}

bool GiornataCoppaEuropea(const QString& S, int gio) {
    const bool eurolega = inizia(S, "EU");
    if (!eurolega && !inizia(S, "UL")) return false;
    // Order: the results are set, the day is closed, the phase runs and then the report is
    // published.
    ImpostaEsitiCalendario();
    ChiudiGiornataInCorso();
    if (eurolega) faseEurolega(S, gio);
    else faseUleb(S, gio);
    PubblicaCronacaInCorso();
    // With the cup hidden in the preferences, only the panels are refreshed and no cup screen is
    // shown.
    if (eurolega ? preferenze().NascondiEU : preferenze().NascondiUL) AggiornaPannelliAFineGiornata();
    else MostraAFineGiornata(eurolega ? QStringLiteral("CoppeEuro") : QStringLiteral("CoppeUleb"));
    return true;
}

}  // namespace corvana
