// Pictures of the squad screens for a person to look at: set
// CORVANA_SCHERMATE to a folder and run under a display.
#include "core/Autopilota.h"
#include "core/Contesto.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"
#include "platform/files/Percorsi.h"
#include "squad/screens/Infortuni.h"
#include "squad/screens/Numeri.h"
#include "squad/screens/Rosa.h"
#include "squad/screens/SchermiSquadra.h"
#include "squad/screens/Schemi.h"
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace corvana;

namespace {

void salva(QWidget* w, const QString& nome) {
    test::Elabora();
    const QString cartella = qEnvironmentVariable("CORVANA_SCHERMATE");
    QDir().mkpath(cartella);
    w->grab().save(QDir(cartella).filePath(nome));
}

TEST(SchermateSquadra, Schermate) {
    if (qEnvironmentVariableIsEmpty("CORVANA_SCHERMATE")) GTEST_SKIP();
    test::CartellaGioco cartella(true);
    const int utente = test::AvviaCarrieraDiProva();
    // Ten days of the season, as a careful user, to have figures to show.
    for (int i = 0; i < 10; ++i) {
        const Pannelli p = RicostruisciPannelli();
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    }
    for (int i = 0; i < 40; ++i) {  // on to the user's next league match
        const Pannelli p = RicostruisciPannelli();
        if (p.partita.giocaOggi && p.partita.serie.startsWith("C1")) break;
        if (p.partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato);
    }
    PreparaPartitaUtente();
    // Two injured players for the infirmary.
    DbSav().exec(QStringLiteral("UPDATE %1 SET TIPOINF = 3, DATAINF = ?, TERAPIA = 0 WHERE Id IN "
                                "(SELECT Id FROM %1 WHERE Squadra = ? ORDER BY Posiz DESC LIMIT 2)")
                     .arg(Tab("Giocatori_")),
                 {ctx().DataCorrente.piuGiorni(9).iso(), utente});
    // The built pictures, with the career where it is.
    ImpostaPercorsoGioco(test::CartellaGiocoCostruita());
    SvuotaCacheFile();
    test::DeskDiProva desk;
    desk.desk()->resize(1280, 860);
    RegistraSchermiSquadra();

    ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 0}});
    auto* r = qobject_cast<Rosa*>(desk.schermo("Rosa"));
    ASSERT_NE(r, nullptr);
    salva(r, "1_rosa_campo.png");
    r->MostraSezione(Rosa::Disposizione);
    salva(r, "2_rosa_attributi.png");
    r->MostraSezione(Rosa::Campionato);
    salva(r, "3_rosa_statistiche.png");
    r->Continua();
    ApriSchermo(QStringLiteral("Rosa"), {{QStringLiteral("ModoRosa"), 1}});
    r = qobject_cast<Rosa*>(desk.schermo("Rosa"));
    ASSERT_NE(r, nullptr);
    salva(r, "4_rosa_avversario.png");
    r->Continua();
    ApriSchermo(QStringLiteral("Numeri"));
    auto* n = qobject_cast<Numeri*>(desk.schermo("Numeri"));
    ASSERT_NE(n, nullptr);
    salva(n, "5_numeri.png");
    n->ApriScelta(0);
    salva(desk.schermo("AssegnaNumero"), "6_assegna_numero.png");
    qobject_cast<AssegnaNumero*>(desk.schermo("AssegnaNumero"))->Indietro();
    n->Continua();
    ApriSchermo(QStringLiteral("Infortuni"));
    salva(desk.schermo("Infortuni"), "7_infortuni.png");
    qobject_cast<Infortuni*>(desk.schermo("Infortuni"))->Continua();
    ApriSchermo(QStringLiteral("Schemi"));
    auto* s = qobject_cast<Schemi*>(desk.schermo("Schemi"));
    ASSERT_NE(s, nullptr);
    salva(s, "8_schemi.png");
    s->Allenamenti();
    salva(desk.schermo("Allenamenti"), "9_allenamenti.png");
    test::ChiudiCarrieraDiProva();
}

}  // namespace
