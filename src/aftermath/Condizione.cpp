#include "aftermath/Condizione.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/News.h"
#include "engine/CopiaRosa.h"
#include "platform/base/Casuale.h"
#include "platform/base/Data.h"
#include "platform/base/Numeri.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace corvana {

namespace {

// The assignments' texts, in the order of their kinds. The strength, the
// form, the return date and the MVP counter written are handed back as the
// connection's notes (Assegnazioni::Nota).
// Contract with the line-ups' copy of the roster (engine/CopiaRosa.h): these
// updates reach the copy through RigaGiocatoreScritta, not as rows read
// again, so of the columns the copy keeps (ColonneCopiaRosa) they may write
// only those it learns that way (ColonneScrittePartita), each handed back as
// its note, the i-th of them as note i. Another of its columns written here,
// or one of them written without its note, leaves the copy unlike the table
// (a day's line-ups, a match sheet, the league day's form rules): a test
// reads these texts (AssegnazioniDeiTesti) and fails.
const QString& testoParte(unsigned indice) {
    static const QString testi[] = {
        QStringLiteral("S2 = COALESCE(S2,0) + ?, T2 = COALESCE(T2,0) + ?, S3 = COALESCE(S3,0) + ?, "
                       "T3 = COALESCE(T3,0) + ?, TLS = COALESCE(TLS,0) + ?, TLT = COALESCE(TLT,0) + ?, "
                       "PT = COALESCE(PT,0) + ?, MINU = COALESCE(MINU,0) + ?, A = COALESCE(A,0) + ?, "
                       "PR = COALESCE(PR,0) + ?, PP = COALESCE(PP,0) + ?, RI = COALESCE(RI,0) + ?, "
                       "ST = COALESCE(ST,0) + ?, F = COALESCE(F,0) + ?, FS = COALESCE(FS,0) + ?, "
                       "VAL = COALESCE(VAL,0) + ?, VOTO = COALESCE(VOTO,0) + ?, PG = COALESCE(PG,0) + ?"),
        QStringLiteral("Forza = Annota(0, Forza + ?)"),
        QStringLiteral("Forma = Annota(1, max(Forma - ?, 0))"),
        QStringLiteral("Forma = Annota(1, CASE WHEN Forma < 80 AND DataInf IS NULL THEN Forma + 20 ELSE Forma END)"),
        QStringLiteral(
            "Forma = Annota(1, CASE WHEN max(Forma - ?, 0) < 80 AND DataInf IS NULL THEN max(Forma - ?, 0) + 20 ELSE max(Forma - ?, 0) END)"),
        QStringLiteral("TipoInf = ?, Forma = Annota(1, 0), DataInf = Annota(2, ?)"),
        QStringLiteral("MVP = Annota(3, COALESCE(MVP, 0) + 1)"),
    };
    return testi[indice];
}
constexpr unsigned kParti = 7;

int perditaForma(float estrazione) { return CInt(estrazione - 900) / 4; }

}  // namespace

std::vector<Assegnata> AssegnazioniDeiTesti() {
    static const QRegularExpression assegnazione(QStringLiteral("(?:^|,\\s*)(\\w+)\\s*=\\s*"));
    std::vector<Assegnata> r;
    for (unsigned i = 0; i < kParti; ++i)
        for (auto m = assegnazione.globalMatch(testoParte(i)); m.hasNext();) {
            const QRegularExpressionMatch a = m.next();
            r.push_back({a.captured(1), testoParte(i).mid(a.capturedEnd())});
        }
    return r;
}

void Assegnazioni::segna(Parte parte) {
    if (parti >= parte) throw std::logic_error("assegnazioni fuori ordine");
    if (parti == 0) valori.reserve(24);  // room for every kind and the row's key
    parti |= parte;
}

void Assegnazioni::scrivi(Database& db, const QString& tabella, const QString& chiave, const Valore& valore) {
    if (vuota()) return;
    valori.push_back(valore);
    try {
        db.exec(aggiornamento(tabella, chiave), valori);
    } catch (...) {
        valori.pop_back();
        throw;
    }
    valori.pop_back();
}

void Assegnazioni::scriviPerId(const QString& tabella, int id) { scrivi(DbSav(), tabella, QStringLiteral("Id"), id); }

const QString& Assegnazioni::aggiornamento(const QString& tabella, const QString& chiave) const {
    struct Testi {
        QString tabella, chiave;
        std::array<QString, 1u << kParti> perParti;
    };
    // A few tables and keys in a career: the roster's and the cups' rows.
    // Each text follows from its keys alone: no reset.
    static std::vector<std::unique_ptr<Testi>> testi;
    auto it = std::find_if(testi.begin(), testi.end(), [&](const auto& t) { return t->tabella == tabella && t->chiave == chiave; });
    if (it == testi.end()) it = testi.insert(testi.end(), std::make_unique<Testi>(Testi{tabella, chiave, {}}));
    QString& testo = (*it)->perParti[parti];
    if (testo.isEmpty()) {
        QStringList assegnazioni;
        for (unsigned i = 0; i < kParti; ++i)
            if (parti & (1u << i)) assegnazioni << testoParte(i);
        testo = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?").arg(tabella, assegnazioni.join(QStringLiteral(", ")), chiave);
    }
    return testo;
}

void ScriviRigaRosa(Database& db, const QString& tabella, int64_t rowid, Assegnazioni& a) {
    const size_t segno = db.righeNominate(tabella);
    for (const int nota : {Assegnazioni::NotaForza, Assegnazioni::NotaForma, Assegnazioni::NotaRitorno, Assegnazioni::NotaMvp})
        db.prendiNota(nota);
    a.scrivi(db, tabella, QStringLiteral("rowid"), static_cast<long long>(rowid));
    const Valore forza = db.prendiNota(Assegnazioni::NotaForza);
    const Valore forma = db.prendiNota(Assegnazioni::NotaForma);
    const Valore ritorno = db.prendiNota(Assegnazioni::NotaRitorno);
    const Valore mvp = db.prendiNota(Assegnazioni::NotaMvp);
    RigaGiocatoreScritta(db, tabella, segno, rowid, forza, forma, ritorno, mvp);
}

int VariazioneForza(double valutazione, const QString& specialita, bool vinta) {
    const bool specialista = specialita.contains(u'R') || specialita.contains(u'M');
    const double soglia = specialista ? 28 : 21;
    int v = 0;
    if (valutazione >= soglia) v = 1;
    else if (valutazione < 0) v = -2;
    return v + (vinta ? 1 : -1);
}

int VariazioneDaApplicare(bool titolare, double forzaGara, int variazione) {
    if (variazione == 0) return 0;
    const double nuova = forzaGara + variazione;
    if (!(nuova > 500 && nuova < 990)) return 0;
    if (!titolare && variazione < 0) return 0;
    return variazione;
}

void AssegnaForza(Assegnazioni& a, int variazione) {
    if (variazione != 0) a.aggiungi(Assegnazioni::Forza, variazione);
}

void ApplicaVariazioneForza(int idGiocatore, bool titolare, double forzaGara, int variazione) {
    Assegnazioni a;
    AssegnaForza(a, VariazioneDaApplicare(titolare, forzaGara, variazione));
    a.scriviPerId(TabGiocatori(), idGiocatore);
}

float EstrazioneForma(bool infortunatoInGara) {
    float estrazione = static_cast<float>(Rnd() * 1000);
    if (infortunatoInGara) estrazione = static_cast<float>(990 + Int(Rnd() * 2));
    return estrazione;
}

namespace {

// The injury of a draw above 990: its type, and its return date counted
// from the latest played date.
void AssegnaInfortunio(Assegnazioni& a, float estrazione) {
    const double giorni = (estrazione - 990) * 5.0;
    const Data ultima = UltimaDataGiocata();
    const Data base = ultima.valida() ? ultima : ctx().DataCorrente;
    // The return date keeps the date part only: the fraction of a day is dropped.
    const Data ritorno = base.piuGiorni(static_cast<int>(Int(giorni)));
    const int tipo = static_cast<int>(Int(estrazione - 990));
    a.aggiungi(Assegnazioni::Infortunio, tipo, ritorno.iso());
}

}  // namespace

// Form never goes below 0; the rest back only to a fit player below 80.
void AssegnaForma(Assegnazioni& a, float estrazione, bool riposo) {
    if (estrazione > 990) return AssegnaInfortunio(a, estrazione);
    const bool perde = estrazione > 900;
    if (!perde) {
        if (riposo) a.aggiungi(Assegnazioni::Riposo);
        return;
    }
    const int perdita = perditaForma(estrazione);
    if (riposo) a.aggiungi(Assegnazioni::PerditaERiposo, perdita, perdita, perdita);
    else a.aggiungi(Assegnazioni::PerditaForma, perdita);
}

void NotiziaInfortunio(int idGiocatore) {
    InserisciNews(5, QStringLiteral("Infortunio Giocatore"),
                  QStringLiteral("Il giocatore ") + LeggiCognomeGiocatore(idGiocatore).toString() +
                      QStringLiteral(" ha subito un infortunio"));
}

void FormaEInfortunio(int idGiocatore, bool infortunatoInGara, bool notizia) {
    const float estrazione = EstrazioneForma(infortunatoInGara);
    Assegnazioni a;
    AssegnaForma(a, estrazione, false);
    a.scriviPerId(TabGiocatori(), idGiocatore);
    if (notizia && estrazione > 990) NotiziaInfortunio(idGiocatore);
}

void RecuperoRiposo(int idGiocatore) {
    Assegnazioni a;
    AssegnaForma(a, 0, true);
    a.scriviPerId(TabGiocatori(), idGiocatore);
}

}  // namespace corvana
