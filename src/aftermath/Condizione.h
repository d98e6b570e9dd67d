#pragma once
// What a match does to a player's body: strength by his valuation and his
// club's result, a random loss of form, a random injury, and the form a
// player who sat out gets back.
#include "platform/db/Database.h"

#include <QString>
#include <vector>

namespace corvana {

// The strength change of a player after a match: +1 for a valuation at or
// above 21 (28 for a rebounding "R" or playmaking "M" specialist), -2 below
// 0; then +1 for a win, -1 for a defeat. An empty valuation counts 0.
int VariazioneForza(double valutazione, const QString& specialita, bool vinta);

// The change applied: none (0) when it is 0 or would take the strength of
// the match outside 500–990 (both excluded); a player who did not start the
// match (`titolare`: in the five on the court at its tip-off, whatever his
// place) only gains.
int VariazioneDaApplicare(bool titolare, double forzaGara, int variazione);
void ApplicaVariazioneForza(int idGiocatore, bool titolare, double forzaGara, int variazione);

// The form draw of one player: one draw × 1000 (for a player injured during
// the match 990 or 991 instead); above 900 he loses form, (draw − 900) / 4
// points; above 990 he is also injured for (draw − 990) × 5 days from the
// latest played date, with type the whole part of draw − 990. With
// `notizia`, his injury is posted in the inbox.
float EstrazioneForma(bool infortunatoInGara);
void FormaEInfortunio(int idGiocatore, bool infortunatoInGara, bool notizia);
// The injury's news in the inbox.
void NotiziaInfortunio(int idGiocatore);

// A fit player who did not play and is below 80 gets 20 form points back.
void RecuperoRiposo(int idGiocatore);

// The strength and form changes of one match as assignments of one update of
// the player's roster row, with their values: the writes above are made of
// them, and the statistics of the match join them in one statement. Each
// kind comes at most once, in the order of `Parte`; a statement's text is
// built once for its table and kinds.
struct Assegnazioni {
    enum Parte : unsigned {
        Statistiche = 1,      // the match's counters, grade and game added to the season's
        Forza = 2,            // strength change, one value
        PerditaForma = 4,     // form loss, one value
        Riposo = 8,           // form back after a rest
        PerditaERiposo = 16,  // form loss, then the rest's form back on it: the loss three times
        Infortunio = 32,      // injured: his type and return date, no form left
        Mvp = 64,             // one MVP award more
    };
    // The connection's notes (Database::prendiNota) that hold the strength,
    // the form, the return date and the MVP counter an update wrote, when it
    // wrote them: the columns of ColonneScrittePartita (engine/CopiaRosa.h),
    // in its order.
    enum Nota { NotaForza = 0, NotaForma = 1, NotaRitorno = 2, NotaMvp = 3 };
    unsigned parti = 0;
    Parametri valori;
    template <class... V>
    void aggiungi(Parte parte, const V&... v) {
        segna(parte);
        (valori.emplace_back(v), ...);
    }
    bool vuota() const { return parti == 0; }
    // "UPDATE tabella SET ... WHERE chiave = ?".
    const QString& aggiornamento(const QString& tabella, const QString& chiave) const;
    // The update of the rows whose `chiave` is `valore`, when there is
    // anything to assign.
    void scrivi(Database& db, const QString& tabella, const QString& chiave, const Valore& valore);
    // The same on the save, for the row of `tabella` whose Id is `id`.
    void scriviPerId(const QString& tabella, int id);

private:
    void segna(Parte parte);
};

// The update of the roster row `rowid` of `tabella` (a player's only row):
// the line-ups' copy of the roster learns the strength, form, return date
// and MVP counter it wrote instead of reading the row again.
void ScriviRigaRosa(Database& db, const QString& tabella, int64_t rowid, Assegnazioni& a);
// Every assignment of a roster row that the assignments' texts make, every
// kind of them: the column as the texts name it, and the text from its
// value on to the end of its kind's text (the contract with the line-ups'
// copy of the roster is checked on them).
struct Assegnata {
    QString colonna, valore;
};
std::vector<Assegnata> AssegnazioniDeiTesti();

void AssegnaForza(Assegnazioni& a, int variazione);
// The loss of the form draw `estrazione` (none at or below 900), then with
// `riposo` the form back of a player who did not play; above 990 the
// injury instead, which leaves him no form.
void AssegnaForma(Assegnazioni& a, float estrazione, bool riposo);

}  // namespace corvana
