/*
 * Builds the national-mode submenus from one shared table of buttons, and registers by name the
 * call-up screen, each tournament's draw and calendar screens, and the two menus. The calendar
 * menu picks its tournament button by the running tournament's position in Tornei(), so the first
 * three table entries must follow Tornei()'s order.
 */
#include "nationals/screens/SchermiNazionali.h"

#include "frame/screens/Schermi.h"
#include "frame/screens/SottoMenu.h"
#include "nationals/TorneoNazionale.h"
#include "nationals/VisteNazionali.h"
#include "nationals/screens/CalendarioNazionale.h"
#include "nationals/screens/Convocazioni.h"
#include "nationals/screens/SorteggioNazionale.h"

namespace corvana {

namespace {

// The national calendar menu: the running tournament's calendar and the
// leaders. The squad menu: the user's team and its next opponent.
SottoMenu::Definizione menuCalendario() {
    const std::vector<SottoMenu::Voce>& v = VociMenuNazionali();
    SottoMenu::Definizione d{QStringLiteral("SottoMenuNaz"), 1140, 90, 7900, 3, 1680, {}, false};
    // The tournament's index is its distance from the start of Tornei(); with no running
    // tournament, only the leaders button is offered.
    if (const Torneo* t = TorneoDelMenu()) d.voci.push_back(v[static_cast<size_t>(t - Tornei().data())]);
    d.voci.push_back(v[3]);
    return d;
}

SottoMenu::Definizione menuSquadra() {
    const std::vector<SottoMenu::Voce>& v = VociMenuNazionali();
    // The squad menu always has the team and opponent buttons, and both open Rosa, each with its
    // own mode.
    return {QStringLiteral("SottoMenu2Naz"), 1140, 85, 4400, 3, 1680, {v[4], v[5]}, true};
}

QWidget* apriMenu(const SottoMenu::Definizione& d, QWidget* desk, const ParametriSchermo& p) {
    auto* m = new SottoMenu(d, desk);
    // The menu is placed at the Left and Top the screen was opened with.
    m->move(Parametro<int>(p, "Left"), Parametro<int>(p, "Top"));
    return m;
}

}  // namespace

const std::vector<SottoMenu::Voce>& VociMenuNazionali() {
    // The first three entries are the tournaments' calendars in Tornei() order; entry 3 is the
    // leaders, and entries 4 and 5 belong to the squad menu.
    static const std::vector<SottoMenu::Voce> v{
        {2, 240, 120, "Calendario Campionati Europei", "coppa_NEU_over.gif", "CalendarioEuropei", nullptr, "NEU"},
        {2, 240, 120, "Calendario Campionati Mondiali", "coppa_NMO_over.gif", "CalendarioMondiali", nullptr, "NMO"},
        {2, 240, 120, "Calendario Torneo Olimpico", "coppa_NOL_over.gif", "CalendarioOlimpiadi", nullptr, "NOL"},
        {9, 960, 120, "I migliori", "Migliori_Over.gif", "Migliori", nullptr},
        {0, 240, 120, "Gestione Squadra", "Rosa_Over.gif", "Rosa", "ModoRosa=0"},
        {1, 960, 120, "Visualizza Squadra Avversaria", "Avversario_Over.gif", "Rosa", "ModoRosa=1"}};
    return v;
}

void RegistraSchermiNazionali() {
    RegistroSchermi& r = RegistroSchermi::istanza();
    // The screens the summer's tournament waits on before its first day: a
    // day asked for meanwhile brings the open one back in front.
    r.registraUnica(QStringLiteral("Convocazioni"), QStringLiteral("Convocazioni"), RegistroSchermi::Di<Convocazioni>());
    for (const Torneo& t : Tornei()) {
        // Each factory keeps the address of the element in Tornei(), not a copy, so the screen it
        // opens works on that tournament.
        const Torneo* torneo = &t;
        r.registraUnica(QLatin1String(t.sorteggio), QStringLiteral("Sorteggio ") + QString::fromUtf8(t.nome),
                        [torneo](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new SorteggioNazionale(*torneo, desk); });
        // The calendars are registered with registra, apart from the waited-on screens above.
        r.registra(QLatin1String(t.calendario), QString::fromUtf8(t.nome),
                   [torneo](QWidget* desk, const ParametriSchermo&) -> QWidget* { return new CalendarioNazionale(*torneo, desk); });
    }
    // Both menus declare Left and Top as parameters, which apriMenu reads back.
    r.registra(QStringLiteral("SottoMenuNaz"), QStringLiteral("Nazionale"), {"Left", "Top"},
               [](QWidget* desk, const ParametriSchermo& p) { return apriMenu(menuCalendario(), desk, p); });
    r.registra(QStringLiteral("SottoMenu2Naz"), QStringLiteral("Nazionale"), {"Left", "Top"},
               [](QWidget* desk, const ParametriSchermo& p) { return apriMenu(menuSquadra(), desk, p); });
}

}  // namespace corvana
