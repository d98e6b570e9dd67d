#include "season/FineStagione.h"

#include "aftermath/Vincitore.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "core/Letture.h"
#include "core/Messaggi.h"
#include "core/Parametri.h"
#include "core/Porte.h"
#include "core/Staff.h"
#include "core/Svincoli.h"
#include "cups/PremiStagione.h"
#include "frame/Ricostruzione.h"
#include "market/RinnovoContratti.h"
#include "matchday/AgganciGiornata.h"
#include "platform/base/Casuale.h"
#include "platform/base/Stato.h"
#include "season/ArchivioStagione.h"
#include "season/DecisioniFineStagione.h"
#include "season/NuovaStagione.h"
#include "season/OrdineGiocatori.h"
#include "season/RiepilogoStagione.h"
#include "squad/Formazione.h"

#include <utility>

namespace corvana {

namespace {

const QString kChiave = QStringLiteral("FINESTAGIONE");

struct Prova {
    PassoFineStagione passo = PassoFineStagione::Nessuno;
    std::function<void()> guasto;
    std::function<void(PassoFineStagione)> osservatore;
};
Prova& prova() {
    static Prova p;
    return p;
}

// The year of the latest played game: the year the season finished in.
int annoUltimaPartita() {
    const Data data = UltimaDataGiocata();
    return data.valida() ? data.anno() : 0;
}

void scriviMarcatore(int anno, PassoFineStagione p) {
    Database& db = DbSav();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE Chiave = ?").arg(TabImpostazioni()), {kChiave});
    db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore, Formula, Descr) VALUES (?, ?, ?, ?)").arg(TabImpostazioni()),
            {kChiave, QString::number(anno), QString::number(static_cast<int>(p)), QStringLiteral("Fine stagione")});
}

// One step: its work and its marker in one transaction; what it shows
// comes after the commit, the top bar told first (the money, the club
// after a change of club). A step rolled back puts its random draws
// back with its rows (the transaction is a Tentativo): run again, it ends
// as it would have ended the first time.
void esegui(PassoFineStagione passo, int anno, const std::function<void()>& lavoro) {
    {
        Transazione t(DbSav());
        if (lavoro) lavoro();
        if (prova().passo == passo && prova().guasto) prova().guasto();
        scriviMarcatore(anno, passo);
        t.conferma();
    }
    AvvisaPresente();
    if (prova().osservatore) prova().osservatore(passo);
}

// Whether the awards window stands open as the progress window of the
// rollover's tail: from its first step until the last is done.
bool premiInCorso = false;

// Runs `catena` (the chain, or the summer's start after the awards): an error
// leaves the season end stopped until something takes it up again; run to
// its end or to a screen that waits for the person, it is under way again.
// A stopped season end taken up is under way from the start: the top bar
// stops asking for the click at once, over whatever the take-up shows, and
// asks again only if it stops again. A stop in the rollover's tail closes
// the awards window, which showed its progress: the top bar alone says how
// to go on, and the take-up opens the window again.
void segnaFermata(const std::function<void()>& catena) {
    if (FineStagioneFermata()) {
        ctx().SlotFineStagioneFermata = 0;
        AvvisaPresente();
    }
    try {
        catena();
    } catch (...) {
        FermaFineStagione();
        if (std::exchange(premiInCorso, false)) PortaProg().fine(QStringLiteral("PremiAnnuali"));
        throw;
    }
    ctx().SlotFineStagioneFermata = 0;
}

void mostraTutti(const QStringList& testi, const QString& tipo, const QString& titolo) {
    for (const QString& m : testi)
        if (!m.isEmpty()) MostraMessaggio(m, tipo, titolo);
}

// The renewal last opened, and whether the chain is taken up again by its
// screen's end: a contract that came back undecided would loop for ever.
int ultimoRinnovo = 0;
bool dopoRinnovo = false;

// The career and season whose awards the person has gone past in this run of
// the game: the summer (the tournament or the friendlies planner) is open,
// and the season end is over once it starts. Kept past the marker of its
// start, which the caller's transaction may yet roll back: a summer's start
// that stops is taken up at the summer, not at the awards again.
std::pair<int, int> premiContinuati{0, 0};

auto partiFineStagione(const Prova& p, const int& rinnovo, const bool& dopo, const std::pair<int, int>& premi, const bool& inCorso) {
    const auto& [passo, guasto, osservatore] = p;
    return std::tie(passo, guasto, osservatore, rinnovo, dopo, premi, inCorso);
}
const AzzeraStato azzeraFineStagione(
    "fineStagione",
    [] {
        prova() = Prova{};
        ultimoRinnovo = 0;
        dopoRinnovo = false;
        premiContinuati = {0, 0};
        premiInCorso = false;
    },
    [] {
        prova() = {PassoFineStagione::Ritiri, [] {}, [](PassoFineStagione) {}};
        ultimoRinnovo = 12;
        dopoRinnovo = true;
        premiContinuati = {7, 2008};
        premiInCorso = true;
    },
    [] {
        const Prova nuova;
        const int zero = 0;
        const bool no = false;
        const std::pair<int, int> nessuno{0, 0};
        return ConfrontaParti(
            {"prova.passo", "prova.guasto", "prova.osservatore", "ultimoRinnovo", "dopoRinnovo", "premiContinuati", "premiInCorso"},
            partiFineStagione(prova(), ultimoRinnovo, dopoRinnovo, premiContinuati, premiInCorso),
            partiFineStagione(nuova, zero, no, nessuno, no));
    });

bool passoDiCoda(PassoFineStagione p) {
    return p == PassoFineStagione::MercatoEstivo || p == PassoFineStagione::Ritiri || p == PassoFineStagione::Azzeramenti;
}

}  // namespace

StatoFineStagione LeggiStatoFineStagione() {
    StatoFineStagione s;
    Cursore c = DbSav().query(
        QStringLiteral("SELECT Valore, Formula FROM %1 WHERE Chiave = ? ORDER BY rowid LIMIT 1").arg(TabImpostazioni()), {kChiave});
    if (!c.next()) return s;
    bool ok1 = false, ok2 = false;
    const int anno = c.valore(0).toString().toInt(&ok1);
    const std::optional<PassoFineStagione> passo = PassoDelNumero(c.valore(1).toString().toInt(&ok2));
    if (!ok1 || !ok2 || !passo)
        throw ErroreDb(QStringLiteral("Lo stato della fine stagione è illeggibile (anno \"%1\", passo \"%2\").")
                           .arg(c.valore(0).toString(), c.valore(1).toString()));
    s.esiste = true;
    s.anno = anno;
    s.fatto = *passo;
    return s;
}

bool FineStagioneDovuta() {
    Database& db = DbSav();
    const QString cal = TabCalendario();
    if (!db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE PF = 0 LIMIT 1").arg(cal)).isEmpty()) return false;
    const int anno = annoUltimaPartita();
    if (anno == 0) return false;
    const StatoFineStagione s = LeggiStatoFineStagione();
    return !s.esiste || (!s.inCorso() && s.anno < anno);
}

bool FineStagioneDaCompletare() { return LeggiStatoFineStagione().inCorso() || FineStagioneDovuta(); }

namespace {

void prosegui() {
    Contesto& x = ctx();
    const bool daRinnovo = std::exchange(dopoRinnovo, false);
    for (;;) {
        // Each step is a piece of work a failure undoes whole: the draws
        // made before its transaction (a renewal's asked salary, the
        // tournament's offer) are put back with it, the autopilot's answers
        // for the person included.
        const Tentativo tentativo;
        StatoFineStagione s = LeggiStatoFineStagione();
        if (!s.inCorso()) {
            if (!FineStagioneDovuta()) return;
            s = StatoFineStagione{true, annoUltimaPartita(), PassoFineStagione::Nessuno};
        }
        x.StagioneFinita = true;
        statoFrame().ContinuaFinoAllaFine = false;
        const int Y = s.anno;
        const PassoFineStagione p = PassoDopo(s.fatto);
        if (passoDiCoda(p) && !premiInCorso) {
            // The awards screen is the progress window of the rollover's tail.
            premiInCorso = true;
            PortaSch().apri(QStringLiteral("PremiAnnuali"), {{QStringLiteral("InCorso"), true}});
        }
        switch (p) {
        case PassoFineStagione::Nessuno:
            return;
        case PassoFineStagione::Archivio:
            esegui(p, Y, [Y] { StoricizzaStagione(Y); });
            break;
        case PassoFineStagione::PremiOrdine:
            esegui(p, Y, [Y] { PassoPremiEOrdineFinale(Y); });
            break;
        case PassoFineStagione::Promozioni:
            esegui(p, Y, [Y] { PassoPromozioni(Y); });
            break;
        case PassoFineStagione::Onori: {
            QString vincitore;
            esegui(p, Y, [Y, &vincitore] { vincitore = PassoOnori(Y); });
            if (!vincitore.isEmpty()) MostraVincitore(vincitore);
            break;
        }
        case PassoFineStagione::PostiEuropei:
            esegui(p, Y, [Y] { PassoPostiEuropei(Y); });
            break;
        case PassoFineStagione::PremiSponsor:
            esegui(p, Y, [Y] { PassoPremiSponsor(Y); });
            break;
        case PassoFineStagione::Riepilogo:
            PortaSch().apri(QStringLiteral("Riepilogo"), {{QStringLiteral("anno"), Y}});
            return;
        case PassoFineStagione::Pulizia:
            esegui(p, Y, [Y] {
                PulisciStagioneFinita(Y);
                AssegnaSpecialita(Y);
            });
            break;
        case PassoFineStagione::Calendari:
            esegui(p, Y, [Y] { CreaCalendariNuovaStagione(Y); });
            break;
        case PassoFineStagione::Squadre:
            esegui(p, Y, [Y] {
                AzzeraSquadre();
                FissaSupercoppa(Y);
            });
            break;
        case PassoFineStagione::Staff: {
            QStringList partenze;
            esegui(p, Y, [&partenze] { partenze = TurnoverStaff(); });
            // Whoever signs a message from now on is the staff as it stands.
            CaricaStaff();
            mostraTutti(partenze, QStringLiteral("Riti"), QStringLiteral("Staff"));
            break;
        }
        case PassoFineStagione::CambioSquadra:
            if (!x.CarrieraAttiva) {
                esegui(p, Y, {});
                break;
            }
            PortaSch().apri(QStringLiteral("CambiaSquadra"), {{QStringLiteral("anno"), Y}});
            return;
        case PassoFineStagione::Prestiti:
            // Each answer commits on its own; what is left ends together.
            RiscattiPrestiti();
            esegui(p, Y, [] { ChiudiPrestiti(); });
            break;
        case PassoFineStagione::ContoRovescia:
            esegui(p, Y, [] { ContoRovesciaContratti(); });
            break;
        case PassoFineStagione::Rinnovi: {
            const std::optional<int> id = ProssimoRinnovo();
            if (!id) {
                esegui(p, Y, {});
                break;
            }
            if (DeveRitirarsi(*id)) {
                QString messaggio;
                {
                    Transazione t(DbSav());
                    messaggio = VerificaRitiro(*id);
                    t.conferma();
                }
                mostraTutti({messaggio}, QStringLiteral("Riti"), QStringLiteral("Giovanili"));
                break;
            }
            if (daRinnovo && *id == ultimoRinnovo)
                throw ErroreDb(QStringLiteral("Il rinnovo del contratto del giocatore %1 è rimasto senza esito.").arg(*id));
            ultimoRinnovo = *id;
            PortaSch().apri(QStringLiteral("RinnContratti"), ParametriRinnovo(*id));
            return;
        }
        case PassoFineStagione::Tesseramento:
            if (!TesseramentoNecessario()) {
                esegui(p, Y, {});
                break;
            }
            PortaSch().apri(QStringLiteral("ConvocazioniRoster"), {{QStringLiteral("anno"), Y}});
            return;
        case PassoFineStagione::Formazione:
            esegui(p, Y, [] {
                ctx().SquadraCurata = false;
                ImpostaFormazione(ctx().IdSquadraUtente);
            });
            break;
        case PassoFineStagione::MercatoEstivo:
            esegui(p, Y, [Y] { MercatoEstivo(Y); });
            break;
        case PassoFineStagione::Ritiri:
            esegui(p, Y, [] { InvecchiaERitira(); });
            break;
        case PassoFineStagione::Azzeramenti:
            esegui(p, Y, [] {
                AzzeramentiNuovaStagione();
                RiordinaGiocatori();  // the summer's moves done: each club's players together again
            });
            premiInCorso = false;
            PortaProg().fine(QStringLiteral("PremiAnnuali"));
            break;
        case PassoFineStagione::Premi:
            if (premiContinuati == std::pair{x.SlotCarriera, Y}) ContinuaPremiAnnuali();
            else PortaSch().apri(QStringLiteral("PremiAnnuali"), {});
            return;
        }
    }
}

}  // namespace

void ProseguiFineStagione() { segnaFermata(prosegui); }

void RiprendiFineStagioneFermata() {
    if (FineStagioneFermata()) ProseguiFineStagione();
}

void ConcludiPasso(PassoFineStagione passo, const std::function<void()>& azione) {
    const StatoFineStagione s = LeggiStatoFineStagione();
    if (s.inCorso() && PassoDopo(s.fatto) == passo) esegui(passo, s.anno, azione);
    ProseguiFineStagione();
}

void ContinuaDopoPremi() {
    const StatoFineStagione s = LeggiStatoFineStagione();
    if (!s.inCorso() || PassoDopo(s.fatto) != PassoFineStagione::Premi) return ContinuaPremiAnnuali();
    premiContinuati = {ctx().SlotCarriera, s.anno};
    // Stopped, the summer's start is taken up as a step is, its draws put
    // back by the action that ran it (the awards' Continue, or the
    // autopilot's answer): it starts the summer the run without the stop
    // starts.
    segnaFermata(ContinuaPremiAnnuali);
}

void ConcludiFineStagione() {
    const StatoFineStagione s = LeggiStatoFineStagione();
    if (!s.inCorso() || PassoDopo(s.fatto) != PassoFineStagione::Premi) return;
    if (prova().passo == PassoFineStagione::Premi && prova().guasto) prova().guasto();
    scriviMarcatore(s.anno, PassoFineStagione::Premi);
    if (prova().osservatore) prova().osservatore(PassoFineStagione::Premi);
}

void CollegaFineStagione() {
    ImpostaArchiviaGiocatore(StoricizzaGiocatore);
    AgganciGiornata& g = agganciGiornata();
    g.fineStagione = [] { ProseguiFineStagione(); };
    g.fineStagionePrimaDelGiorno = [] {
        if (!FineStagioneDaCompletare()) return false;
        ProseguiFineStagione();
        return true;
    };
    ImpostaDopoRinnovo([] {
        dopoRinnovo = true;
        ProseguiFineStagione();
    });
    Autopilota& a = autopilota();
    a.registraSchermo(QStringLiteral("Riepilogo"), [](const ParametriSchermo&) { ConcludiPasso(PassoFineStagione::Riepilogo); });
    a.registraSchermo(QStringLiteral("RinnContratti"), ChiaviRinnovo(), [](const ParametriSchermo& p) {
        ConduciRinnovo(p);
        DopoRinnovo();
    });
    a.registraSchermo(QStringLiteral("PremiAnnuali"), {"InCorso"}, [](const ParametriSchermo& p) {
        if (!Parametro<bool>(p, "InCorso")) ContinuaDopoPremi();
    });
    // The person's side of the user's club's decisions: by default he stays
    // and keeps his squad (the decisions' own policy replaces these).
    a.registraSchermo(QStringLiteral("CambiaSquadra"), [](const ParametriSchermo&) { ConcludiPasso(PassoFineStagione::CambioSquadra); });
    a.registraSchermo(QStringLiteral("ConvocazioniRoster"),
                      [](const ParametriSchermo&) { ConcludiPasso(PassoFineStagione::Tesseramento); });
    CollegaAutopilotaDecisioni();
}

void ImpostaGuastoFineStagione(PassoFineStagione passo, std::function<void()> guasto) {
    prova().passo = passo;
    prova().guasto = std::move(guasto);
}

void ImpostaOsservatoreFineStagione(std::function<void(PassoFineStagione)> f) { prova().osservatore = std::move(f); }

}  // namespace corvana
