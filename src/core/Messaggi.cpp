/*
 * Routes every message through MostraMessaggio to PortaMsg and builds the texts shown for
 * failures. A reason is fitted into a "%1" template, logged with any engine detail, and then shown
 * in an "att" box. MostraFallimento and MostraLetturaFallita first wrap any non-database error
 * with ErroreDelGioco before it reaches MostraErrore.
 */
#include "core/Messaggi.h"
#include "core/Contesto.h"
#include "core/Porte.h"
#include "platform/base/Diagnostica.h"
#include "platform/db/Database.h"

#include <utility>

namespace corvana {

QString ImmagineMessaggio(const QString& tipo) {
    static const std::pair<const char*, const char*> tabella[] = {
        {"Merc", "money.gif"},         {"MercSiNo", "money.gif"},  {"Info", "ambulance2.gif"}, {"Falli", "5falli.gif"},
        {"Lavori", "Lavori.gif"},      {"TV", "TV.gif"},           {"Riti", "riti.gif"},       {"Nume", "numeri.gif"},
        {"SortSiNo", "sorteggio.gif"}, {"attSiNo", "warning.gif"}, {"att", "warning.gif"},
    };
    QString file = QStringLiteral("money.gif");
    // A linear scan with an exact, case-sensitive match; an unknown kind keeps money.gif. Example:
    // "Falli" gives "GRAPHICS\MSGBOX\5falli.gif".
    for (const auto& [k, f] : tabella) {
        if (tipo == QLatin1String(k)) {
            file = QLatin1String(f);
            break;
        }
    }
    return QStringLiteral("GRAPHICS\\MSGBOX\\") + file;
}

bool MessaggioSiNo(const QString& tipo) { return tipo.contains(QLatin1String("SiNo"), Qt::CaseSensitive); }

void MostraMessaggio(const QString& testo, const QString& tipo, const QString& titolo) {
    // A question's answer is this question's own, never one left by an earlier one.
    if (MessaggioSiNo(tipo)) ctx().RispostaMsg.clear();
    PortaMsg().mostra(testo, tipo, titolo);
}

QString ConDettaglioDelMotore(const QString& testo, const std::exception& e, bool delDisco) {
    const auto* db = dynamic_cast<const ErroreDb*>(&e);
    // Plain errors, and database errors not raised by the engine, return the text unchanged; a
    // disk fault adds its detail only when delDisco is true.
    if (!db || !db->dalMotore() || (db->delDisco() && !delDisco)) return testo;
    return testo + QStringLiteral("\n  dal database: ") + db->messaggio();
}

void MostraErrore(const QString& testo, const std::exception& e, const QString& titolo) {
    const auto* db = dynamic_cast<const ErroreDb*>(&e);
    // The template's "%1" gets the player-facing text of a database error, or what() of any other
    // exception; the log line and the box both carry this text.
    const QString mostrato = testo.arg(db ? db->perGiocatore() : QString::fromUtf8(e.what()));
    qCWarning(logDatabase).noquote() << ConDettaglioDelMotore(mostrato, e, porte().dettaglioDelDisco);
    MostraMessaggio(mostrato, QStringLiteral("att"), titolo);
}

QString TestoNullaModificato() { return QStringLiteral("Operazione non riuscita, nulla è stato modificato: %1"); }

ErroreDb ErroreDelGioco(const char* cosa) {
    return ErroreDb(QStringLiteral("Errore interno del gioco (%1).").arg(QString::fromUtf8(cosa)));
}

namespace {
// `testo` with the reason of a failure: a database error as it is, any
// other as the game's own fault.
void MostraConIlMotivo(const QString& testo, const std::exception& e, const QString& titolo) {
    if (dynamic_cast<const ErroreDb*>(&e)) MostraErrore(testo, e, titolo);
    else MostraErrore(testo, ErroreDelGioco(e.what()), titolo);
}
}  // namespace

void MostraFallimento(const std::exception& e, const QString& titolo, bool scrittaInParte) {
    // With scrittaInParte the template is a bare "%1", so only the reason is shown.
    MostraConIlMotivo(scrittaInParte ? QStringLiteral("%1") : TestoNullaModificato(), e, titolo);
}

QString TestoLetturaFallita(const QString& cosa) {
    // Example: cosa "la classifica" gives "Impossibile leggere la classifica: la lettura non ha
    // modificato nulla. %1".
    return QStringLiteral("Impossibile leggere ") + cosa + QStringLiteral(": la lettura non ha modificato nulla. %1");
}

void MostraLetturaFallita(const QString& cosa, const std::exception& e, const QString& titolo) {
    MostraConIlMotivo(TestoLetturaFallita(cosa), e, titolo);
}

QString TestoFineStagioneFermata() {
    const QString& ripresa = porte().ripresaFineStagione;
    // The "%1" stays in the returned text for MostraErrore to fill; when ripresaFineStagione is
    // empty, the top-bar instruction is used instead.
    return QStringLiteral("La chiusura della stagione si è interrotta: %1\n") +
           (ripresa.isEmpty() ? QStringLiteral("Per riprenderla da dove si è fermata, fare clic sulla barra in alto.") : ripresa);
}

void MostraFineStagioneFermata(const std::exception& e) {
    MostraErrore(TestoFineStagioneFermata(), e, QLatin1String(kTitoloFineStagione));
    AvvisaPresente();  // the top bar, which takes it up, says so too
}

}  // namespace corvana
