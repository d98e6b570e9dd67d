// Whole matches: the golden match, overtime, what must hold in every match,
// and the stepper driven as the live screen drives it.
#include "engine/Partita.h"
#include "FixtureGara.h"
#include "platform/base/Casuale.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::DrawScriptati;
using test::SchedaMedia;

// Gives one text per present row among a side's twelve slots. Pass lato 0 for home (slots 1..12)
// and lato 12 for away (slots 13..24). Each text is the row's id followed by its counters in a
// fixed order.
QString Tabellino(const Partita& p, int lato) {
    QStringList righe;
    for (int k = 1; k <= 12; ++k) {
        const RigaGara& r = p.Riga(lato + k);
        if (!r.Presente) continue;
        righe << QStringLiteral("%1:%2/%3,%4/%5,%6/%7,pt%8,m%9,a%10,pr%11,pp%12,r%13,st%14,f%15,fs%16,v%17")
                     .arg(r.Id)
                     .arg(r.S2)
                     .arg(r.T2)
                     .arg(r.S3)
                     .arg(r.T3)
                     .arg(r.TLS)
                     .arg(r.TLT)
                     .arg(r.pt)
                     .arg(r.Min)
                     .arg(r.A)
                     .arg(r.PR)
                     .arg(r.PP)
                     .arg(r.RI)
                     .arg(r.ST)
                     .arg(r.F)
                     .arg(r.Fs)
                     .arg(r.VAL);
    }
    // Sorting makes the text independent of which slot holds which player. Ids lead each entry, so
    // "101" sorts before "110".
    righe.sort();
    return righe.join(' ');
}

// The golden match: any change to the engine's rules or to the order of its
// draws shows here.
const char* const TabellinoCasa =
    "101:3/8,1/3,1/4,pt10,m32,a4,pr0,pp0,r2,st0,f2,fs3,v7 102:3/6,0/0,4/4,pt10,m33,a1,pr1,pp1,r4,st0,f2,fs5,v15 "
    "103:1/4,2/2,2/2,pt10,m29,a3,pr1,pp1,r6,st0,f1,fs3,v18 104:2/2,1/1,0/0,pt7,m16,a1,pr0,pp0,r5,st0,f1,fs1,v13 "
    "105:4/4,0/0,3/4,pt11,m20,a0,pr0,pp1,r9,st1,f0,fs2,v21 106:5/10,2/4,1/2,pt17,m33,a0,pr1,pp2,r6,st0,f4,fs1,v11 "
    "107:2/5,0/2,0/0,pt4,m8,a0,pr1,pp0,r1,st0,f0,fs1,v2 108:0/4,2/3,0/0,pt6,m12,a0,pr0,pp0,r1,st0,f4,fs1,v-1 "
    "109:1/4,0/3,0/0,pt2,m17,a1,pr0,pp0,r4,st0,f2,fs1,v0 110:0/1,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v-1 "
    "111:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0 112:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0";
const char* const TabellinoOspiti =
    "201:5/8,0/1,1/2,pt11,m29,a1,pr0,pp0,r6,st0,f4,fs2,v11 202:4/7,1/1,3/6,pt14,m24,a2,pr1,pp1,r3,st0,f5,fs6,v14 "
    "203:3/5,1/3,0/0,pt9,m28,a0,pr1,pp2,r2,st0,f2,fs1,v5 204:0/0,1/3,2/2,pt5,m19,a1,pr0,pp0,r7,st0,f1,fs1,v11 "
    "205:3/8,0/0,0/0,pt6,m23,a0,pr1,pp0,r11,st0,f2,fs0,v11 206:3/10,3/5,2/4,pt17,m30,a0,pr2,pp1,r2,st1,f1,fs4,v13 "
    "207:4/5,0/2,0/0,pt8,m24,a4,pr0,pp0,r3,st0,f2,fs0,v10 208:0/1,0/0,0/0,pt0,m1,a0,pr0,pp0,r0,st1,f0,fs0,v0 "
    "209:1/5,1/1,2/4,pt7,m21,a0,pr0,pp0,r3,st0,f1,fs2,v5 210:1/1,0/0,0/0,pt2,m1,a0,pr0,pp0,r0,st0,f0,fs0,v2 "
    "211:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0 212:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0";

// The ASSERT on Finita returns from this helper at once, so the golden values are never compared
// against an unfinished match.
void VerificaRiferimento(const Partita& p) {
    ASSERT_TRUE(p.Finita());
    EXPECT_EQ(p.PuntiCasa, 77);
    EXPECT_EQ(p.PuntiOspiti, 79);
    // Each side's quarters add up to its final score: 22+18+22+15 = 77 and 20+22+21+16 = 79.
    EXPECT_EQ(p.Quarti[0], (std::array<double, 4>{22, 18, 22, 15}));
    EXPECT_EQ(p.Quarti[1], (std::array<double, 4>{20, 22, 21, 16}));
    EXPECT_EQ(Tabellino(p, 0), QString(TabellinoCasa));
    EXPECT_EQ(Tabellino(p, 12), QString(TabellinoOspiti));
    EXPECT_EQ(p.IdMVP, 105);
    EXPECT_EQ(p.SlotMVP, 5);
    EXPECT_EQ(p.ValutazioneMVP, 21);
    // 158 steps is a match with no overtime; VerificaInvarianti adds 19 steps per overtime.
    EXPECT_EQ(p.PassiGiocati, 158);
}

TEST(Partita, PartitaDiRiferimento) {
    // A fixed seed makes every draw, and so the whole match, repeat exactly.
    ImpostaSeme(20240607);
    Partita p;
    p.Prepara(SchedaMedia(800, 790));
    p.GiocaTutta();
    VerificaRiferimento(p);
}

TEST(Partita, DaUnaPartitaAllaSuccessivaPassaSoloIlLatoInAttacco) {
    // Score, box scores, fouls and clock of a high-scoring match before do
    // not pass: the set-up starts again from the sheet.
    Partita p;
    // No seed is set here, because this first match only has to leave scores and counters behind
    // for Prepara to clear.
    p.Prepara(SchedaMedia(950, 600));
    p.GiocaTutta();
    ASSERT_GT(p.PuntiCasa, 0);
    // The seed is set after the first match and before the second Prepara. The second match equals
    // the golden one only if Prepara resets everything the first match changed.
    ImpostaSeme(20240607);
    p.Prepara(SchedaMedia(800, 790));
    EXPECT_EQ(p.SquadraInAttacco, 0);  // a match of its own: the initial state
    EXPECT_EQ(p.PuntiCasa + p.PuntiOspiti, 0);
    p.GiocaTutta();
    VerificaRiferimento(p);

    // The side of the previous match's last possession is the sheet's: the
    // ball changes sides at the first step, so the other side starts.
    for (const int ultimo : {0, 12}) {
        SchedaPartita s = SchedaMedia(800, 790);
        s.SquadraInAttacco = ultimo;
        Partita q;
        q.Prepara(s);
        EXPECT_EQ(q.SquadraInAttacco, ultimo);
        // With an empty list every draw is 0.5. The block's destructor restores the real generator
        // at the end of each loop pass.
        DrawScriptati d({}, 0.5);  // a plain two-point attempt
        q.Passo();
        // The other side is 12 when ultimo is 0, and 0 when ultimo is 12.
        const int primo = 12 - ultimo;
        EXPECT_EQ(q.Totali(primo).T2, 1) << ultimo;
        EXPECT_EQ(q.Totali(ultimo).T2 + q.Totali(ultimo).T3 + q.Totali(ultimo).TLT, 0) << ultimo;
    }
    // Starting from the other side gives another match.
    SchedaPartita s = SchedaMedia(800, 790);
    s.SquadraInAttacco = 12;
    // Same seed and same sheet, but the ball starts on the other side, so the box scores must
    // differ from the golden ones.
    ImpostaSeme(20240607);
    Partita q;
    q.Prepara(s);
    q.GiocaTutta();
    EXPECT_NE(Tabellino(q, 0) + Tabellino(q, 12), QString(TabellinoCasa) + QString(TabellinoOspiti));
}

TEST(Partita, UnaNuovaPartitaSulloStessoOggettoRiscriveNomiESvuotaLeRighe) {
    // The set-up writes each name into the buffer of the match before: a
    // shorter name, a longer one, and the slots left empty by a short squad.
    Partita p;
    p.Prepara(SchedaMedia(800, 790));
    p.GiocaTutta();
    SchedaPartita s = SchedaMedia(800, 790);
    // Cutting the home squad to eight leaves slots 9..12 with no player, so their rows from the
    // previous match must be cleared.
    s.Casa.Giocatori.resize(8);
    s.Casa.Giocatori[0].Cognome = QStringLiteral("B");
    // An empty first name still gets the separating space, which gives "B ".
    s.Casa.Giocatori[0].Nome = QString();
    s.Casa.Giocatori[1].Cognome = QStringLiteral("Cognome molto piu lungo del precedente");
    p.Prepara(s);
    EXPECT_EQ(p.Riga(1).NomeGiocatore, QStringLiteral("B "));
    // Only the surname was changed, so the first name from SquadraMedia (id 102) stays.
    EXPECT_EQ(p.Riga(2).NomeGiocatore, QStringLiteral("Cognome molto piu lungo del precedente Nome102"));
    EXPECT_EQ(p.Riga(8).NomeGiocatore, QStringLiteral("Cognome108 Nome108"));
    // Slot 13 is the first away slot, holding club 2's first player, id 201.
    EXPECT_EQ(p.Riga(13).NomeGiocatore, QStringLiteral("Cognome201 Nome201"));
    for (int s = 9; s <= 12; ++s) {
        EXPECT_FALSE(p.Riga(s).Presente) << s;
        EXPECT_TRUE(p.Riga(s).NomeGiocatore.isNull()) << s;
        EXPECT_EQ(p.Riga(s).Min, 0) << s;
        EXPECT_EQ(p.Riga(s).Azioni, 0) << s;
    }
    EXPECT_TRUE(p.PuntiPeriodi[0].empty());
    EXPECT_EQ(p.PassiGiocati, 0);
}

TEST(Partita, LoScambioSpostaOgniValoreDellaRiga) {
    Partita p;
    SchedaPartita s = SchedaMedia(800, 790);
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    // Slot 1 gets the "3R" speciality and slot 8 gets another birth country, so the swap has
    // values that differ between the two rows.
    s.Casa.Giocatori[0].Spec = QStringLiteral("3R");
    s.Casa.Giocatori[7].Nascita = QStringLiteral("ARG");
    p.Prepara(s);
    // These counters are set by hand so the swap also has to move values that the match writes,
    // not only those taken from the sheet.
    p.TabellaGara[1].RI = 4;
    p.TabellaGara[1].Azioni = 4;
    const RigaGara uno = p.Riga(1), otto = p.Riga(8);
    p.Scambia(1, 8);
    for (const auto& [slot, attesa] : {std::pair{1, &otto}, std::pair{8, &uno}}) {
        const RigaGara& r = p.Riga(slot);
        EXPECT_EQ(r.NomeGiocatore, attesa->NomeGiocatore);
        EXPECT_EQ(r.Bandiere, attesa->Bandiere);
        EXPECT_EQ(r.Spec.testo(), attesa->Spec.testo());
        EXPECT_EQ(r.Spec.TiratoreDa3(), attesa->Spec.TiratoreDa3());
        EXPECT_EQ(r.Ruolo.testo(), attesa->Ruolo.testo());
        EXPECT_EQ(r.Ruolo.gruppo(), attesa->Ruolo.gruppo());
        EXPECT_EQ(r.Id, attesa->Id);
        EXPECT_EQ(r.Forza, attesa->Forza);
        EXPECT_EQ(r.cm, attesa->cm);
        EXPECT_EQ(r.RI, attesa->RI);
        EXPECT_EQ(r.Azioni, attesa->Azioni);
    }
    EXPECT_EQ(p.Riga(8).Spec.testo(), QStringLiteral("3R"));
    EXPECT_TRUE(p.Riga(8).Spec.TiratoreDa3());
    EXPECT_FALSE(p.Riga(1).Spec.TiratoreDa3());
    // Slot 1 now shows the flags of the player moved from slot 8, built from both his country and
    // his birth country.
    EXPECT_EQ(p.Riga(1).Bandiere, QStringLiteral("ITA.ICO_ARG.ico"));
}

// The user's match at home: specialities and morale on both benches, a
// player short of form, the tactics row with its scheme levels.
SchedaPartita SchedaUtente() {
    SchedaPartita s = SchedaMedia(800, 795);
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    const char* specCasa[12] = {"A", "3", "M", "S", "RB", "3", "", "R", "", "", "", ""};
    const char* specOspiti[12] = {"3", "", "M", "B", "R", "", "A", "", "S", "", "", ""};
    // Twelve morale marks plus the terminating null fill the 13-char array; only indices 0..11 are
    // read.
    const char morale[13] = "+-=+=-+=====";
    for (size_t i = 0; i < 12; ++i) {
        s.Casa.Giocatori[i].Spec = QString::fromLatin1(specCasa[i]);
        s.Casa.Giocatori[i].Morale = QLatin1Char(morale[i]);
        s.Ospiti.Giocatori[i].Spec = QString::fromLatin1(specOspiti[i]);
    }
    // Index 6 is player 107, the one short of form.
    s.Casa.Giocatori[6].Forma = 80;
    s.Tattica.Offensivo = 2;
    s.Tattica.Difesa = QStringLiteral("32");
    // Eleven scheme levels for the tactics row.
    s.Tattica.LivelliSchemi = {70, 75, 80, 85, 90, 65, 72, 78, 84, 88, 95};
    return s;
}

// Plays the user's match as the live screen lets him: automatic
// substitutions, and the switches changed along the way.
void GiocaComeUtente(Partita& p) {
    p.Opzioni.CambiAutomatici = true;
    while (!p.Finita()) {
        OpzioniGara& o = p.Opzioni;
        // The switches are read before the step, so each change first takes effect in the step
        // after the count listed in its case.
        switch (p.PassiGiocati) {
        case 40:
            o.Isolamento = true;
            break;
        case 79:
            o.Isolamento = false;
            o.PickRoll = true;
            o.Difesa = 4;
            break;
        case 110:
            o.Pressing = true;
            o.TrePunti = true;
            break;
        case 130:
            o.Pressing = false;
            o.Contropiede = true;
            o.Difesa = 3;
            break;
        case 150:
            o.Sistematico = true;
            break;
        default:
            break;
        }
        // Mandatory substitutions for the user's side are made before every step, as the live
        // screen does.
        p.CambiObbligatoriUtente(true);
        p.Passo();
    }
}

// What every finished match must satisfy.
void VerificaInvarianti(const Partita& p) {
    ASSERT_TRUE(p.Finita());
    // TempoCorrente is 2 at the end of regulation, so each period beyond it is one overtime. For
    // example, 4 means two overtimes and 158 + 38 = 196 steps.
    const int supplementari = p.TempoCorrente - 2;
    EXPECT_EQ(p.PassiGiocati, 158 + 19 * supplementari);
    // A finished match never ends level.
    EXPECT_NE(p.PuntiCasa, p.PuntiOspiti);
    const double punti[2] = {p.PuntiCasa, p.PuntiOspiti};
    for (int lato = 0; lato < 2; ++lato) {
        double minuti = 0, canestri = 0, quarti = 0, periodi = 0;
        for (int k = 1; k <= 12; ++k) {
            const RigaGara& r = p.Riga(lato * 12 + k);
            if (!r.Presente) continue;
            minuti += r.Min;
            canestri += r.PuntiDaCanestri();
            EXPECT_EQ(r.pt, r.PuntiDaCanestri());
            EXPECT_EQ(r.Azioni, r.Attivita());
            EXPECT_LE(r.F, 5);
            EXPECT_GE(r.Condizione, 0);
            EXPECT_LE(r.Condizione, 100);
        }
        for (double q : p.Quarti[lato]) quarti += q;
        for (double x : p.PuntiPeriodi[lato]) periodi += x;
        // Five players on court for 40 minutes give 200 minutes per side, plus 25 for each
        // overtime.
        EXPECT_EQ(minuti, 5 * (40 + 5 * supplementari));
        EXPECT_EQ(canestri, punti[lato]);
        EXPECT_EQ(periodi, punti[lato]);
        // The four quarters add up to the first two periods, so those two periods are the halves.
        // In the user's golden match, 25+23+31+14 = 48+45 = 93.
        EXPECT_EQ(quarti, p.PuntiPeriodi[lato][0] + p.PuntiPeriodi[lato][1]);
        EXPECT_EQ(static_cast<int>(p.PuntiPeriodi[lato].size()), p.TempoCorrente);
    }
    if (supplementari > 0) {
        // Overtime is only reached from a tie after regulation, so both sides' first two periods
        // must be equal.
        EXPECT_EQ(p.PuntiPeriodi[0][0] + p.PuntiPeriodi[0][1], p.PuntiPeriodi[1][0] + p.PuntiPeriodi[1][1]);
    }
    // ASSERT rather than EXPECT, because SlotMVP is then used as a row index.
    ASSERT_GE(p.SlotMVP, 1);
    for (int s = 1; s <= 24; ++s)
        if (p.Riga(s).Presente) {
            // The MVP's valuation is the highest among every present player on both sides.
            EXPECT_LE(p.Riga(s).VAL, p.Riga(p.SlotMVP).VAL);
        }
}

// The second golden match: the user's side with everything it can change
// (scheme levels, go-to scorer, defences, the live switches, specialities,
// morale, form, automatic substitutions) and two overtimes.
TEST(Partita, PartitaDiRiferimentoDellUtente) {
    ImpostaSeme(348);
    Partita p;
    p.Prepara(SchedaUtente());
    GiocaComeUtente(p);
    VerificaInvarianti(p);
    EXPECT_EQ(p.PuntiCasa, 103);
    EXPECT_EQ(p.PuntiOspiti, 105);
    EXPECT_EQ(p.TempoCorrente, 4);
    // Two overtimes give 158 + 38 = 196 steps.
    EXPECT_EQ(p.PassiGiocati, 158 + 2 * 19);
    EXPECT_EQ(p.Quarti[0], (std::array<double, 4>{25, 23, 31, 14}));
    EXPECT_EQ(p.Quarti[1], (std::array<double, 4>{27, 22, 21, 23}));
    // 48+45+5+5 = 103 and 49+44+5+7 = 105, which are the final scores.
    EXPECT_EQ(p.PuntiPeriodi[0], (std::vector<double>{48, 45, 5, 5}));
    EXPECT_EQ(p.PuntiPeriodi[1], (std::vector<double>{49, 44, 5, 7}));
    EXPECT_EQ(Tabellino(p, 0),
              QStringLiteral("101:1/4,4/5,3/4,pt17,m29,a4,pr3,pp1,r4,st0,f5,fs5,v22 102:1/3,2/6,0/0,pt8,m30,a3,pr0,pp0,r3,st0,f5,fs2,v5 "
                             "103:3/7,4/8,0/0,pt18,m28,a3,pr0,pp1,r7,st0,f5,fs1,v15 104:8/9,0/1,0/0,pt16,m35,a1,pr3,pp0,r7,st0,f4,fs3,v24 "
                             "105:3/7,0/0,0/0,pt6,m35,a1,pr0,pp3,r9,st2,f3,fs2,v10 106:1/1,0/1,0/0,pt2,m9,a0,pr0,pp1,r0,st0,f5,fs0,v-5 "
                             "107:1/3,0/1,0/0,pt2,m24,a2,pr2,pp2,r5,st0,f2,fs1,v5 108:7/13,1/5,4/6,pt21,m30,a2,pr2,pp3,r4,st1,f4,fs8,v19 "
                             "109:4/5,1/3,2/2,pt13,m29,a0,pr1,pp0,r3,st0,f4,fs2,v12 110:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0 "
                             "111:0/0,0/0,0/0,pt0,m1,a0,pr0,pp0,r0,st0,f0,fs0,v0 112:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0"));
    EXPECT_EQ(Tabellino(p, 12),
              QStringLiteral("201:3/6,1/1,5/8,pt14,m33,a3,pr3,pp2,r3,st1,f4,fs7,v19 202:2/2,1/1,3/6,pt10,m39,a4,pr1,pp0,r5,st0,f5,fs4,v16 "
                             "203:2/4,2/4,0/0,pt10,m23,a0,pr3,pp2,r2,st0,f5,fs3,v7 204:5/8,2/2,0/0,pt16,m23,a1,pr0,pp1,r1,st0,f4,fs2,v12 "
                             "205:2/6,0/0,3/6,pt7,m32,a0,pr1,pp2,r11,st0,f2,fs4,v12 206:2/4,2/4,2/10,pt12,m37,a0,pr0,pp1,r1,st0,f1,fs6,v5 "
                             "207:2/4,2/3,4/8,pt14,m27,a1,pr1,pp2,r4,st0,f2,fs4,v13 208:1/3,3/4,1/2,pt12,m11,a0,pr0,pp0,r3,st0,f0,fs1,v12 "
                             "209:2/5,1/2,0/4,pt7,m24,a1,pr2,pp1,r7,st0,f1,fs6,v13 210:0/0,1/1,0/0,pt3,m1,a0,pr0,pp0,r0,st0,f0,fs0,v3 "
                             "211:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0 212:0/0,0/0,0/0,pt0,m0,a0,pr0,pp0,r0,st0,f0,fs0,v0"));
    EXPECT_EQ(p.IdMVP, 104);
    EXPECT_EQ(p.SlotMVP, 4);
    EXPECT_EQ(p.ValutazioneMVP, 24);
    // The commentary length is part of the golden result too, so any added or removed commentary
    // row shows here.
    EXPECT_EQ(p.CronacaGara.size(), 379u);
}

// 300 matches with home strengths 700..940 and away strengths 720..880. Every third one is a
// user's match, and the user side alternates between the clubs.
TEST(Partita, InvariantiSuMoltePartite) {
    ImpostaSeme(42);
    int supplementari = 0;
    for (int i = 0; i < 300; ++i) {
        SchedaPartita s = SchedaMedia(700 + (i % 7) * 40, 880 - (i % 5) * 40);
        s.PartitaUtente = i % 3 == 0;
        s.IdSquadraUtente = i % 2 == 0 ? 1 : 2;
        Partita p;
        p.Prepara(s);
        p.GiocaTutta();
        VerificaInvarianti(p);
        supplementari += p.TempoCorrente > 2;
        // Stops at the first broken match and names it, instead of repeating the same failure for
        // the rest.
        if (HasFailure()) {
            ADD_FAILURE() << "partita " << i;
            return;
        }
    }
    // Over 300 matches at least one must go to overtime, so the overtime branch of the invariants
    // is exercised.
    EXPECT_GT(supplementari, 0);
}

TEST(Partita, PunteggioDelFinaleComeIlTabellino) {
    // Outside the user's match the score of the closing minutes is counted as
    // the points come: after every step it is the box score's, also when the
    // live screen's swap moves a scorer to the other side.
    ImpostaSeme(7);
    for (int i = 0; i < 40; ++i) {
        Partita p;
        p.Prepara(SchedaMedia(700 + (i % 5) * 50, 900 - (i % 4) * 50));
        bool scambiato = false;
        while (p.Passo()) {
            // Only steps in the second period past minute 41 are checked.
            if (p.TempoCorrente < 2 || p.MinutoGara <= 41) continue;
            // The swap is made once, when slots 1 and 13 have scored differently, so moving them
            // really changes each side's box-score total.
            if (!scambiato && p.Riga(1).PuntiDaCanestri() != p.Riga(13).PuntiDaCanestri()) {
                p.Scambia(1, 13);
                scambiato = true;
                // One more step after the swap, so the check covers a step played with the swapped
                // players.
                p.Passo();
            }
            // PunteggioDaCanestri takes the side's first-slot offset: 0 for home and 12 for away.
            ASSERT_EQ(p.PuntiCasa, p.PunteggioDaCanestri(0)) << i << " " << p.MinutoGara;
            ASSERT_EQ(p.PuntiOspiti, p.PunteggioDaCanestri(12)) << i << " " << p.MinutoGara;
        }
        // Every one of the 40 matches must reach a swap, or the swap case would go untested.
        EXPECT_TRUE(scambiato) << i;
    }
}

TEST(Partita, SupplementariInSerie) {
    ImpostaSeme(99);
    Partita p;
    p.Prepara(SchedaMedia());
    {
        // Every draw 890: the ball handler from the bench, then a possession with no event.
        DrawScriptati d({}, 0.89);
        while (p.PassiGiocati < 158) p.Passo();
        EXPECT_EQ(p.TempoCorrente, 2);
        EXPECT_EQ(p.Minuti(), 40);
        EXPECT_EQ(p.Secondi(), 0);
        EXPECT_FALSE(p.Finita());
        // One step into the first overtime, the period becomes 3 and the clock shows 40:30.
        p.Passo();
        EXPECT_EQ(p.TempoCorrente, 3);
        EXPECT_EQ(p.Minuti(), 40);
        EXPECT_EQ(p.Secondi(), 30);
        while (p.PassiGiocati < 158 + 19) p.Passo();
        EXPECT_EQ(p.Minuti(), 45);
        EXPECT_EQ(p.Secondi(), 0);
        while (p.PassiGiocati < 158 + 19 * 3) p.Passo();
        // After three overtimes (19 steps each) the clock is at 55:00 in period 5, and the match
        // is still level.
        EXPECT_EQ(p.TempoCorrente, 5);
        EXPECT_EQ(p.Minuti(), 55);
        EXPECT_FALSE(p.Finita());
        EXPECT_EQ(p.PuntiPeriodi[0].size(), 5u);
    }
    // The scripted draws are gone once the block ends, so the real generator can decide the match.
    p.GiocaTutta();
    VerificaInvarianti(p);
    // The three overtimes played under scripted draws, plus at least one more, give period 6 or
    // later.
    EXPECT_GE(p.TempoCorrente, 6);
}

TEST(Partita, SquadraSenzaGiocatori) {
    // A club with nobody available, or only three: the match still ends.
    for (int n : {0, 3}) {
        ImpostaSeme(5);
        SchedaPartita s = SchedaMedia();
        s.Ospiti = test::SquadraMedia(2, 800, n);
        Partita p;
        p.Prepara(s);
        p.GiocaTutta();
        ASSERT_TRUE(p.Finita()) << n;
        EXPECT_GT(p.PuntiCasa, p.PuntiOspiti) << n;
        // Even with no rows present, the away score is the sum of its box score, which is 0.
        EXPECT_EQ(p.PuntiOspiti, p.PunteggioDaCanestri(12));
        EXPECT_GE(p.SlotMVP, 1);
    }
}

TEST(Partita, CronacaDellaPartitaUtente) {
    ImpostaSeme(11);
    SchedaPartita s = SchedaMedia();
    s.PartitaUtente = true;
    s.IdSquadraUtente = 2;
    Partita p;
    p.Prepara(s);
    // IdSquadraUtente 2 is the away club, and the match records it as the chosen side.
    EXPECT_EQ(p.SquadraScelta, 2);
    p.GiocaTutta();
    ASSERT_FALSE(p.CronacaGara.empty());
    for (size_t i = 0; i < p.CronacaGara.size(); ++i) {
        const RigaCronaca& r = p.CronacaGara[i];
        // Progressivo numbers the commentary rows from 0 with no gaps.
        EXPECT_EQ(r.Progressivo, static_cast<int>(i));
        // The first possession of every period after the first leaves no row.
        if (r.Periodo >= 2) {
            EXPECT_NE(r.Minuto, 2);
        }
        if (r.Codice == "2S" || r.Codice == "3S" || r.Codice == "TLS") {
            EXPECT_TRUE(r.Testo.endsWith("pt)"));
        }
    }
    EXPECT_EQ(p.CronacaGara.front().Periodo, 1);
    // After the user's match the clock options go back to their defaults.
    EXPECT_EQ(p.Opzioni.VelocitaPartita, 10);
    EXPECT_FALSE(p.Opzioni.ModoRadio);
}

TEST(Partita, ComeLoSchermoLive) {
    // The screen stops every 10 possessions, changes the defence and swaps a
    // player between steps, and finishes the match.
    ImpostaSeme(2024);
    SchedaPartita s = SchedaMedia(820, 830);
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    Partita p;
    // With VelocitaPartita 10, a stop is expected every tenth minute of the first period, as
    // checked below.
    p.Opzioni.VelocitaPartita = 10;
    p.Prepara(s);
    int soste = 0, cambiDifesa = 0, scambi = 0;
    bool primoPasso = true;
    while (!p.Finita()) {
        // The substitutions the match asks for are made before each step, as the screen does.
        for (int slot : p.GiocatoriDaSostituireUtente()) p.SostituisciGiocatore(slot);
        p.Passo();
        if (primoPasso) {
            EXPECT_EQ(p.Minuti(), 0);
            EXPECT_EQ(p.Secondi(), 30);
            primoPasso = false;
        }
        // Only stops requested mid-match count; the stop at the final step is skipped.
        if (!p.SostaRichiesta() || p.Finita()) continue;
        ++soste;
        if (p.TempoCorrente == 1) {
            EXPECT_EQ(p.MinutoGara % 10, 0);
        }
        p.Opzioni.Difesa = 1 + (soste % 4);
        p.Opzioni.Pressing = soste % 5 == 0;
        ++cambiDifesa;
        // The first available bench slot fresher than slot 1 replaces slot 1, so a swap happens
        // only when it brings in a more rested player.
        for (int k = 6; k <= 12; ++k)
            if (p.Disponibile(k) && p.Riga(k).Condizione > p.Riga(1).Condizione) {
                const int id = p.Riga(k).Id;
                p.Scambia(1, k);
                EXPECT_EQ(p.Riga(1).Id, id);
                ++scambi;
                break;
            }
    }
    VerificaInvarianti(p);
    EXPECT_GE(soste, 15);
    EXPECT_GT(cambiDifesa, 0);
    EXPECT_GT(scambi, 0);
}

TEST(Partita, OpzioniStraneNonRompono) {
    // A step count of 0 would divide by zero: it counts as 1.
    ImpostaSeme(3);
    SchedaPartita s = SchedaMedia();
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    Partita p;
    p.Opzioni.VelocitaPartita = 0;
    p.Prepara(s);
    p.GiocaTutta();
    EXPECT_TRUE(p.Finita());
}

TEST(Tabellino, PercentualiEValutazione) {
    // No attempts give an empty text, not "0%".
    EXPECT_EQ(TestoPercentuale(PercentualeTiro(0, 0)), QString());
    EXPECT_EQ(TestoPercentuale(PercentualeTiro(1, 3)), "33%");
    // 2/3 is shown rounded, as 67%.
    EXPECT_EQ(TestoPercentuale(PercentualeTiro(2, 3)), "67%");
    EXPECT_EQ(TestoPercentuale(PercentualeTiro(0, 2)), "0%");
    Partita p;
    p.Prepara(SchedaMedia());
    RigaGara& r = p.TabellaGara[2];
    r.S2 = 1;
    r.T2 = 3;
    r.S3 = 0;
    r.T3 = 1;
    r.TLS = 2;
    r.TLT = 2;
    r.RI = 1;
    r.PP = 1;
    p.AggiornaTabellino();
    // One made two (2 points) plus two made free throws (2 points) gives 4; the missed three adds
    // nothing.
    EXPECT_EQ(r.pt, 4);
    EXPECT_EQ(r.VAL, 1);
    // Slot 3's row was not touched, so it has no valuation flagged as written.
    EXPECT_FALSE(p.Riga(3).valScritto);  // no activity: no valuation yet
    const TotaliSquadra t = p.Totali(0);
    // The home side has a three-point attempt, so Perc3 has a value. The away side has no
    // attempts, so Perc2 is empty.
    EXPECT_FALSE(t.Perc3 == std::nullopt);
    EXPECT_EQ(p.Totali(12).Perc2, std::nullopt);
    // AggiornaTabellino also sets the home score from the box score.
    EXPECT_EQ(p.PuntiCasa, 4);
}

TEST(Partita, QuartoRiscrittoAlPasso41) {
    // The first quarter box written at the stop of step 40 is written again
    // at step 41, with the 40th possession in it.
    ImpostaSeme(8);
    SchedaPartita s = SchedaMedia();
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    Partita p;
    p.Opzioni.VelocitaPartita = 10;
    p.Prepara(s);
    while (p.PassiGiocati < 39) p.Passo();
    EXPECT_TRUE(p.SostaRichiesta());
    EXPECT_EQ(p.Quarti[0][0], p.PunteggioDaCanestri(0));
    p.Passo();
    // These are the scores after the 40th possession; step 41 must write them into the first
    // quarter box.
    const double dopo40[2] = {p.PunteggioDaCanestri(0), p.PunteggioDaCanestri(12)};
    p.Passo();
    EXPECT_EQ(p.Quarti[0][0], dopo40[0]);
    EXPECT_EQ(p.Quarti[1][0], dopo40[1]);
}

TEST(Partita, RisultatiPerLaRadio) {
    ImpostaSeme(9);
    Partita p;
    p.Opzioni.ModoRadio = true;
    p.Prepara(SchedaMedia());
    p.GiocaTutta();
    // Fields 3..6 of the radio results are all filled, and field 6 is the final score.
    for (int campo = 3; campo <= 6; ++campo) EXPECT_FALSE(p.RisultatiRadio[campo].isEmpty()) << campo;
    EXPECT_EQ(p.RisultatiRadio[6], QString::number(p.PuntiCasa) + "-" + QString::number(p.PuntiOspiti));
    EXPECT_EQ(p.TestoRisultato(), p.TitoloPartita + " " + p.RisultatiRadio[6]);
}

TEST(Partita, CommentoDeiTiriLiberi) {
    SchedaPartita s = SchedaMedia();
    s.PartitaUtente = true;
    s.IdSquadraUtente = 1;
    Partita p;
    p.Prepara(s);
    // The action state is set by hand, so the free throws are taken without a played step.
    p.SquadraInAttacco = 0;
    p.GiocatoreAzione = 1;
    p.TabellaGara[1].Forza = 850;
    p.TabellaGara[1].pt = 7;
    p.TabellaGara[1].TLS = 0;
    p.TabellaGara[1].S2 = 2;
    p.TabellaGara[1].S3 = 1;
    {
        // With draws 0.1 and then 0.99, the first free throw is made and the second missed, as the
        // checks expect. The block restores the real generator before the action's code and title
        // are read.
        DrawScriptati d({0.1, 0.99}, 0.5);
        p.EseguiTiro(CodiceTiro::TL1);
        EXPECT_EQ(p.CronacaGara.back().Testo, "realizza il primo tiro libero (8pt)");
        // Slot 1's 7 points become 8, and no one else has points, so the score text is 8-0.
        EXPECT_EQ(p.CronacaGara.back().Punteggio, "8-0");
        p.EseguiTiro(CodiceTiro::TL2);
    }
    // The two free throws are summed up in a single code and title for the action.
    EXPECT_EQ(p.CodiceAzione, "TLS_TLT");
    EXPECT_EQ(p.TitoloAzione, p.Riga(1).NomeGiocatore + " 1° tiro libero segnato, sbaglia il secondo");
    // Each free throw leaves its own commentary row, numbered 0 and then 1.
    EXPECT_EQ(p.CronacaGara[0].Progressivo, 0);
    EXPECT_EQ(p.CronacaGara[1].Codice, "TLT");
}

}  // namespace
}  // namespace corvana
