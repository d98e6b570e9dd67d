/*
 * Builds the career in a fixed order: it clears the process state, writes the competition rows
 * into the base database, starts the game, fills the shared context and then fills the save
 * database, which reads the competitions back from the base. The destructor works in reverse. It
 * closes the databases before clearing the state, so each fixture begins and ends from a reset
 * process. Tests then add calendar games and news through partita and news, which write to the
 * same save database that db returns.
 */
#pragma once
// A small career for the frame's tests: a temporary installation folder
// with a base database holding the competition table, the save database with
// every career table, 18 Serie A clubs (ids 10–27, the user's club is 10),
// twelve players each and a few calendar rows. Header-only so that the
// logic and the screen tests share it.
#include "career/Avvio.h"
#include "core/Contesto.h"
#include "core/Schema.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "support/Supporto.h"

#include <memory>

namespace corvana::test {

class CarrieraFrame {
public:
    // Slot number of the career; the career tables carry it as a suffix, which is why the tests
    // address them as Squadre_7 or Giocatori_7.
    static constexpr int Slot = 7;
    static constexpr int Utente = 10;

    CarrieraFrame() {
        ResetStato();
        {
            // The base is filled before AvviaGioco, and the save database later copies its
            // competitions by reading base.T_serie.
            auto base = Database::apri(cartella_.file(QStringLiteral("DATA/BASE.vrn")), PasswordGioco(), true);
            const DefTabella* ts = TabellaBase(QStringLiteral("T_serie"));
            const DefTabella* tb = TabellaBase(QStringLiteral("Tab_Base"));
            base->exec(SqlCreaTabella(*ts));
            base->exec(SqlCreaTabella(*tb));
            // Each row holds code, description, logo (stored as both LOGO and LOGO_BL), neutral
            // flag and round caption; a null caption, as for SUP, is written as SQL NULL.
            const char* serie[][5] = {
                {"A", "Serie A1", "Comp_A1.gif", "N", "Giornata %"},
                {"A2", "LegaDue", "Comp_A2.gif", "N", "Giornata %"},
                {"EU1A", "Coppa dei Club Europei - Prima fase, Girone A", "Comp_EU.gif", "N", "Giornata %"},
                {"FP", "Finale Playoff Serie A1", "Comp_A1.gif", "N", "Gara %"},
                {"SUP", "Supercoppa", "Comp_SUP.gif", "S", nullptr},
                {"CIF", "Final Eight - Finale", "Comp_F8.gif", "S", "Finale"},
            };
            for (auto& s : serie)
                base->exec(QStringLiteral("INSERT INTO T_serie (ID, DESCRIZIONE, LOGO, LOGO_BL, NEUTRO, TIPOGIO, LIMITESTRA) "
                                          "VALUES (?, ?, ?, ?, ?, ?, 0)"),
                           {s[0], s[1], s[2], s[2], s[3], s[4] ? Valore(s[4]) : Valore::null()});
        }
        AvviaGioco();
        Contesto& c = ctx();
        c.SlotCarriera = Slot;
        c.IdSquadraUtente = Utente;
        c.NomeAllenatore = QStringLiteral("Mario Rossi");
        c.CarrieraAttiva = true;
        Database& db = DbSav();
        CreaTabelleCarriera(db, Slot);
        db.exec(QStringLiteral("INSERT INTO T_SERIE SELECT * FROM base.T_serie"));
        db.exec(QStringLiteral("INSERT INTO UTENTI (ID, GIOCATORE, SQUADRA, ALLENAMENTO, SALVA, TIPO) VALUES (?, ?, ?, 0, '', 'N')"),
                {Slot, c.NomeAllenatore, Utente});
        // Funds are 1234 plus the id, so the user's club 10 gets 1244, which the top bar shows as
        // 1.244.000 €.
        for (int i = 0; i < 18; ++i) {
            const int id = 10 + i;
            db.exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Citta, Serie, Stato, Logo, Maglia, Coach, Soldi, Luogo, "
                                   "Vinte, Perse, VinteF, PERSEF, PF, PS, PFF, PSF) "
                                   "VALUES (?, ?, ?, 'A', 'ITA', ?, ?, 'X', ?, ?, 0, 0, 0, 0, 0, 0, 0, 0)")
                        .arg(TabSquadre()),
                    {id, QStringLiteral("Squadra%1").arg(id), QStringLiteral("Citta%1").arg(id), QStringLiteral("L%1.gif").arg(id),
                     QStringLiteral("M%1").arg(id), 1234.0 + id, QStringLiteral("Palazzo %1").arg(id)});
            // Player ids are the club id times 100 plus the position, so player 7 of club 11 is
            // 1107.
            for (int k = 1; k <= 12; ++k)
                db.exec(QStringLiteral("INSERT INTO %1 (Id, Squadra, Posiz, Cognome, Nome, Ruolo, Stato, Forza, Forma) "
                                       "VALUES (?, ?, ?, 'C', 'N', 'G', 'ITA', 750, 100)")
                            .arg(TabGiocatori()),
                        {id * 100 + k, id, k});
        }
    }

    ~CarrieraFrame() {
        ChiudiDatabase();
        ResetStato();
    }

    Database& db() { return DbSav(); }

    // Vista marks the user's games. V is 1 only when pf beats ps, and P is 1 only when pf is above
    // zero and below ps. So the default 0–0 stores a game not yet played, and 80–70 stores a win.
    void partita(const QString& data, const QString& serie, int casa, int ospiti, int gio = 1, int pf = 0, int ps = 0) {
        const int vista = (casa == Utente || ospiti == Utente) ? Utente : 0;
        db().exec(QStringLiteral("INSERT INTO %1 (Data, Gio, Serie, Casa, Ospiti, V, P, PF, PS, Vista, MVP) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)")
                      .arg(TabCalendario()),
                  {data, gio, serie, casa, ospiti, pf > ps ? 1 : 0, pf > 0 && pf < ps ? 1 : 0, pf, ps, vista});
    }

    void news(int n, int tipo = 2) {
        for (int i = 1; i <= n; ++i)
            db().exec(QStringLiteral("INSERT INTO %1 (prog, Data, Tipo, Mittente, Oggetto, Descrizione, letto) "
                                     "VALUES (?, '2007-09-01', ?, 'Mittente', ?, ?, 0)")
                          .arg(TabNews()),
                      {i, tipo, QStringLiteral("Oggetto %1").arg(i), QStringLiteral("Testo %1").arg(i)});
    }

    CartellaGioco& cartella() { return cartella_; }

private:
    CartellaGioco cartella_;
};

}  // namespace corvana::test
