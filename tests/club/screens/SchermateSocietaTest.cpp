// Pictures of the club's screens on a real career after twenty days, for a
// person to look at: run with CORVANA_SCHERMATE naming a folder (under a
// display, or xvfb-run). The days are played as the simulator plays them.
#include "support/AppSchermi.h"
#include "support/CarrieraDiProva.h"
#include "support/Supporto.h"

#include "club/GestioneStaff.h"
#include "club/Palazzetto.h"
#include "club/ProduzioneMerchandising.h"
#include "club/screens/SchermiClub.h"
#include "frame/Ricostruzione.h"
#include "matchday/Giornata.h"
#include "matchday/UtenteAutomatico.h"

#include <gtest/gtest.h>

using namespace corvana;

TEST(SchermateSocieta, DopoVentiGiorni) {
    if (!test::SchermateRichieste()) GTEST_SKIP();
    test::CartellaGioco cartella(true);
    cartella.copiaGrafica();
    test::DeskDiProva desk;
    desk.desk()->resize(1280, 860);
    RegistraSchermiClub();
    test::AvviaCarrieraDiProva("C1A", 5);
    // The club's choices of the first day, then twenty days played.
    for (int articolo = 1; articolo <= kArticoli; ++articolo) ASSERT_TRUE(ProduciMerchandising(articolo, 2));
    ASSERT_EQ(OrdinaLavori(600), EsitoLavori::Ordinati);
    porte().schermi = &autopilota();
    for (int giorno = 0; giorno < 20; ++giorno) {
        if (RicostruisciPannelli().partita.giocaOggi) PreparaPartitaUtente();
        ASSERT_EQ(ProseguiGiornata(), EsitoProsegui::Giocato) << giorno;
    }
    VerificaDispStaff();
    porte().schermi = &RegistroSchermi::istanza();
    const std::pair<const char*, ParametriSchermo> schermi[] = {{"Finanze", {}},       {"Palazzetto", {}}, {"Sponsor", {}},
                                                                {"Merchandising", {}}, {"Staff", {}},      {"StaffChange", {{"tipo", 2}}}};
    int n = 0;
    for (const auto& [nome, parametri] : schermi) {
        ++n;
        if (!SchermoDisponibile(QLatin1String(nome))) continue;
        ApriSchermo(QLatin1String(nome), parametri);
        QWidget* w = desk.schermo(QLatin1String(nome));
        ASSERT_NE(w, nullptr) << nome;
        test::Elabora();
        test::SalvaSchermata(w, QStringLiteral("%1_%2.png").arg(n).arg(QLatin1String(nome)));
        w->close();
        test::Elabora();
    }
    test::ChiudiCarrieraDiProva();
}
