#pragma once
// The renewal talks at the season end, one expiring contract at a time: the
// user offers one to three years (the asked salary grows with them), the
// player answers by a draw; after a first refusal the user may try once
// more at 10 % more, fixed years; a second refusal, a "no" to that retry or
// the user's own stop ends the talks: the player joins the free agents and
// an 18-year-old Italian of the club's youth sector takes his place. Each
// answer is its own action and transaction. Salaries are yearly, in euro.
#include "core/Porte.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace corvana {

struct TrattativaRinnovo {
    int id = 0;
    double richiestaAnno = 0;   // asked for one year
    int anni = 1;               // 1 to 3
    double richiesta = 0;       // the amount shown for those years, whole euros
    bool riprova = true;        // a retry at 10 % more is still allowed
    bool anniBloccati = false;  // after the retry the years are fixed

    // The talks as the season end opens them ("id", "richiesta", "anni").
    static TrattativaRinnovo daParametri(const ParametriSchermo& p);
};

// The renewal screen's parameters: the talks' own three and the player's
// figures the screen shows ("eta", "forza", "partite", "punti",
// "stipendioAttuale").
const QStringList& ChiaviRinnovo();

// The asked salary for `anni` years: 1 the asked one, 2 × 1.03, 3 × 1.05,
// to whole euros.
double RichiestaPerAnni(double richiestaAnno, int anni);
// One year fewer or more, within 1 to 3, unless the years are fixed.
void CambiaAnni(TrattativaRinnovo& t, int passo);

enum class RispostaRinnovo {
    Accordo,            // written: the years and the salary
    Rifiuto,            // refused; a retry may be asked
    RifiutoDefinitivo,  // refused again: the talks are over
};
// The player's answer to the amount shown: 70 % yes.
RispostaRinnovo ProponiAccordo(TrattativaRinnovo& t);
// The retry: the amount shown × 1.1, the years fixed.
void Ritratta(TrattativaRinnovo& t);
// The talks end without agreement: the player joins the free agents and a
// youth (his role, three quarters of his strength) is signed. Returns the
// youth's name.
QString InterrompiTrattativa(int idGiocatore);
// An 18-year-old Italian of the club's youth sector signed by the user's
// club in place of the player who leaves it, with a surname none of the
// club's players wears: his role, height and weight,
// three quarters of his strength, a three-year contract, a retirement age
// drawn from `etaMaxMinima` to `etaMaxMinima` + 4. In the caller's
// transaction; returns the youth's surname (empty, nothing written, when the
// player does not exist).
QString FirmaGiovanePromessa(int idUscente, int etaMaxMinima);

// The person's side of the talks, through the message port: the retry
// question (true on "SI"), the definitive refusal, the agreement once
// written (the player's own words, as for a renewal during the season), the
// youth signed in a leaver's place, and the end without agreement (the
// release and the youth, then the youth's message). A screen tells the
// outcome once its window has gone, so that it stands over no other talks.
bool ChiediRitratta(int idGiocatore);
void AnnunciaRifiutoDefinitivo(int idGiocatore);
void AnnunciaAccordo(int idGiocatore, int anni);
void AnnunciaGiovane(const QString& giovane);
void ChiudiSenzaAccordo(int idGiocatore);

// The player's own words when he signs a renewal of `anni` years, after
// "Il giocatore " and his name.
QString TestoRinnovoAccettato(int anni);

// What runs once the talks are over (the season end goes on to the next
// contract): a hook set by the wiring (core/Agganci.h).
void ImpostaDopoRinnovo(std::function<void()> f);
bool DopoRinnovoImpostato();
void DopoRinnovo();

// Without a window: the default years are proposed, a refusal is put to the
// person as the yes/no question of the retry (the autopilot answers by its
// policy), and the talks end as on the screen, with the same messages. True
// when he signed.
bool ConduciRinnovo(const ParametriSchermo& p);

}  // namespace corvana
