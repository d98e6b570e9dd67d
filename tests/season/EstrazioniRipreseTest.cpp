// A write refused anywhere in the season's end, retried once it can be
// written, ends the season as the run without the refusal would have: each
// step of the chain on both summer roads (the national tournament, with the
// offer of a national team, and the friendlies planner), a retirement in the
// renewals step, a renewal's talks, and the summer's start of a coach whose
// national team is drawn (its offer's write, its groups). What the undone
// work drew is put back with it, so the retry draws what the first try drew:
// every table matches row for row once the season end is over and thirty
// days into the new season, and so do the draws still to come.
//
// The run without the refusal is the same for every case of one road: it is
// worked out once per build and kept beside the played season.
#include "SemeStagione.h"
#include "career/Carriere.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/base/Casuale.h"
#include "platform/db/Database.h"
#include "season/FineStagione.h"
#include "support/ScritturaRifiutata.h"
#include "support/StagioneGiocata.h"
#include "support/StatoCarriera.h"
#include "support/Supporto.h"

#include <QDataStream>
#include <gtest/gtest.h>

#include <array>
#include <optional>

using namespace corvana;

namespace {

// A Serie A club high in the table: the summer offers its coach Italy's
// national team, before the tournament is drawn.
constexpr int kSerieA = 20;

enum class StradaEstiva { Torneo, Amichevoli };

struct Caso {
    StradaEstiva estate;
    // The chain's own fault inside this step, before its commit.
    PassoFineStagione passo = PassoFineStagione::Nessuno;
    // Or a statement on the career table `tabella` the database refuses (a
    // trigger's event), from the commit of step `dopo` on.
    const char* rifiuto = nullptr;
    const char* tabella = "Giocatori_";
    PassoFineStagione dopo = PassoFineStagione::ContoRovescia;
    // The user's expiring players retire instead of negotiating.
    bool ritiri = false;
    // The coach's Serie A season ended 9th: the national team offered to him
    // is drawn among several (4th or better: Italy's, without a draw).
    bool sorteggio = false;
    const char* nome = nullptr;
};

// The run without the refusal depends on the road alone.
QString Strada(const Caso& c) {
    QString s = c.estate == StradaEstiva::Torneo ? QStringLiteral("Torneo") : QStringLiteral("Amichevoli");
    if (c.ritiri) s += QStringLiteral("-ritiri");
    if (c.sorteggio) s += QStringLiteral("-sorteggio");
    return s;
}

// Days of the new season as the simulator plays them: the tournament's, the
// friendlies' and the league's.
void GiocaGiorni(int n) {
    for (int g = 0; g < n; ++g) {
        const Pannelli p = RicostruisciPannelli();
        if (!p.dataTrovata) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        if (ProseguiGiornata() != EsitoProsegui::Giocato) break;
    }
}

struct Esito {
    QMap<QString, QByteArray> fine;    // the season end over
    QMap<QString, QByteArray> dopo;    // thirty days on
    std::array<double, 4> prossime{};  // the next draws
    bool fermata = false;              // the fault stopped the season end
    QString offerta;                   // the last national team's offer read, if any
};

QDataStream& operator<<(QDataStream& d, const Esito& e) {
    d << e.fine << e.dopo;
    for (double r : e.prossime) d << r;
    return d << e.fermata << e.offerta;
}
QDataStream& operator>>(QDataStream& d, Esito& e) {
    d >> e.fine >> e.dopo;
    for (double& r : e.prossime) d >> r;
    return d >> e.fermata >> e.offerta;
}

Esito Percorri(const Caso& c, bool guasto) {
    Esito e;
    test::CartellaGioco cartella;
    const int slot = test::AvviaStagioneGiocata(test::kSemeStagione, cartella.percorso(), kSerieA);
    if (slot == 0) return e;
    Database& db = DbSav();
    if (c.estate == StradaEstiva::Amichevoli)
        db.exec(QStringLiteral("INSERT INTO %1 (Chiave, Valore) VALUES ('BATCH', 'NAZIO')").arg(TabImpostazioni()));
    if (c.ritiri)
        db.exec(QStringLiteral("UPDATE %1 SET EtaMax = Eta WHERE Squadra = ? AND Durata <= 1").arg(TabGiocatori()),
                {ctx().IdSquadraUtente});
    if (guasto && c.passo != PassoFineStagione::Nessuno)
        ImpostaGuastoFineStagione(c.passo, [] { throw ErroreDb(QStringLiteral("guasto di prova")); });
    const bool rifiuto = guasto && c.rifiuto;
    if (rifiuto || c.sorteggio)
        ImpostaOsservatoreFineStagione([&c, rifiuto](PassoFineStagione p) {
            // the season's place in the coach's records, as the final order wrote it
            if (c.sorteggio && p == PassoFineStagione::PremiOrdine)
                DbSav().exec(QStringLiteral("UPDATE %1 SET Id = 9 WHERE rowid = (SELECT rowid FROM %1 WHERE Serie = 'X_A' ORDER BY "
                                            "Val(Anno) DESC, rowid DESC LIMIT 1)")
                                 .arg(TabAlbo()));
            if (rifiuto && p == c.dopo) test::RifiutaScrittura(DbSav(), QLatin1String(c.rifiuto), Tab(QLatin1String(c.tabella)));
        });

    CaricaCarriera(slot);
    e.fermata = FineStagioneFermata();
    if (guasto) {
        // The disk has room again: the top bar's click takes it up.
        ImpostaGuastoFineStagione(PassoFineStagione::Nessuno, {});
        test::AmmettiScrittura(db);
        RiprendiFineStagioneFermata();
    }
    for (const MessaggioRegistrato& m : autopilota().messaggi())
        if (m.testo.contains(QStringLiteral("vi ha proposto di guidare"))) e.offerta = m.testo;
    if (!FineStagioneDaCompletare()) e.fine = test::ImpronteTabelle(db);
    GiocaGiorni(30);
    e.dopo = test::ImpronteTabelle(db);
    for (double& r : e.prossime) r = Rnd();
    test::ChiudiStagioneGiocata();
    return e;
}

std::string NomeCaso(const Caso& c) {
    if (c.nome) return c.nome;
    const int passo = static_cast<int>(c.passo);
    return (c.estate == StradaEstiva::Torneo ? "Torneo_" : "Amichevoli_") + std::string(passo < 10 ? "0" : "") + std::to_string(passo);
}
void PrintTo(const Caso& c, std::ostream* os) { *os << NomeCaso(c); }

class EstrazioniRiprese : public ::testing::TestWithParam<Caso> {};

TEST_P(EstrazioniRiprese, ARefusedWriteRetriedEndsAsWithoutTheRefusal) {
    const Caso& c = GetParam();
    // The run without the refusal, kept for the road; while another test
    // works it out, this one's own run comes first.
    std::optional<Esito> ripresa;
    QString errore;
    QByteArray dati = test::CalcolatoUnaVolta(
        test::kSemeStagione, kSerieA, QStringLiteral("EstrazioniRiprese-") + Strada(c),
        [&c](bool& valido) {
            const Esito e = Percorri(c, false);
            valido = !e.fermata && !e.fine.isEmpty();
            QByteArray r;
            QDataStream d(&r, QIODevice::WriteOnly);
            d << e;
            return r;
        },
        [&] { ripresa = Percorri(c, true); }, &errore);
    ASSERT_FALSE(dati.isEmpty()) << errore.toStdString();
    Esito intera;
    QDataStream d(&dati, QIODevice::ReadOnly);
    d >> intera;
    ASSERT_FALSE(intera.fermata);
    ASSERT_FALSE(intera.fine.isEmpty());
    // The tournament's road offers a national team before the groups:
    // Italy's, or one drawn.
    if (c.estate == StradaEstiva::Torneo) {
        EXPECT_EQ(intera.offerta.contains(QStringLiteral("Pallacanestro Italia ")), !c.sorteggio) << intera.offerta.toStdString();
    }
    EXPECT_EQ(intera.offerta.isEmpty(), c.estate == StradaEstiva::Amichevoli) << intera.offerta.toStdString();

    ASSERT_TRUE(ripresa.has_value());
    ASSERT_TRUE(ripresa->fermata) << "the fault never stopped the season end";
    ASSERT_FALSE(ripresa->fine.isEmpty()) << "the season end was not taken up to its end";
    EXPECT_EQ(ripresa->offerta, intera.offerta);
    EXPECT_EQ(test::TabelleDiverse(ripresa->fine, intera.fine), "");
    EXPECT_EQ(test::TabelleDiverse(ripresa->dopo, intera.dopo), "");
    EXPECT_EQ(ripresa->prossime, intera.prossime);
}

std::vector<Caso> Casi() {
    std::vector<Caso> r;
    for (const PassoFineStagione p : kPassiFineStagione)
        for (const StradaEstiva e : {StradaEstiva::Torneo, StradaEstiva::Amichevoli}) r.push_back({e, p});
    // The youth who takes a retired player's place, and a renewal's answer
    // or the release that ends its talks.
    r.push_back({.estate = StradaEstiva::Torneo, .rifiuto = "INSERT", .ritiri = true, .nome = "Ritiro"});
    r.push_back({.estate = StradaEstiva::Torneo, .rifiuto = "UPDATE OF Durata", .nome = "Rinnovo"});
    // The national team drawn for the coach: the summer's start stopped at
    // its end, at the offer's write (the nation's new coach) and at the
    // first round's groups.
    r.push_back({.estate = StradaEstiva::Torneo, .passo = PassoFineStagione::Premi, .sorteggio = true, .nome = "Sorteggio_Premi"});
    r.push_back({.estate = StradaEstiva::Torneo,
                 .rifiuto = "UPDATE OF Coach",
                 .tabella = "Squadre_",
                 .dopo = PassoFineStagione::Azzeramenti,
                 .sorteggio = true,
                 .nome = "Sorteggio_Offerta"});
    r.push_back({.estate = StradaEstiva::Torneo,
                 .rifiuto = "INSERT",
                 .tabella = "Calendario_",
                 .dopo = PassoFineStagione::Azzeramenti,
                 .sorteggio = true,
                 .nome = "Sorteggio_Gironi"});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Casi, EstrazioniRiprese, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& i) { return NomeCaso(i.param); });

}  // namespace
