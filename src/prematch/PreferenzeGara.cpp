/*
 * Reads, writes and applies the pre-match choices. The preference file has five lines: TV mode,
 * live actions, duration row, substitutions and radio. Every missing or unexpected line is read
 * with a default, and the file is written back as Latin-1 text with CRLF endings. OpzioniDaScelte
 * turns the screen's choices into match options. ConfermaPrePartita applies them to the day's
 * state first and saves the file only afterwards, so a failed save is reported without undoing the
 * choices.
 */
#include "prematch/PreferenzeGara.h"

#include "core/Contesto.h"
#include "core/GaraUtente.h"
#include "core/Messaggi.h"
#include "matchday/Giornata.h"
#include "platform/files/Percorsi.h"

#include <QDir>
#include <QFileInfo>

namespace corvana {

// Eight rows, picked by a duration index from 1; OpzioniDaScelte uses the row's passo as the match
// speed.
const std::array<DurataIntervallo, 8>& Durate() {
    static const std::array<DurataIntervallo, 8> d{
        {{"01_00", 4}, {"02_00", 8}, {"02_30", 10}, {"04_00", 16}, {"05_00", 20}, {"08_00", 32}, {"10_00", 40}, {"20_00", 80}}};
    return d;
}

const QStringList& NomiVelocita() {
    static const QStringList v{QStringLiteral("Lento"), QStringLiteral("Normale"), QStringLiteral("Veloce")};
    return v;
}

QString PercorsoPreferenzePrePartita() { return QDir(PercorsoGioco()).filePath(QStringLiteral("DATA/pref.vrn")); }

PreferenzePrePartita LeggiPreferenzePrePartita(const QString& percorso) {
    PreferenzePrePartita p;
    // Anything but a small regular file is not ours: the defaults apply.
    QStringList righe = LeggiRigheBrevi(percorso, 5);
    while (righe.size() < 5) righe << QString();
    // An empty first line means TV mode off and an empty second line means live actions on; any
    // text other than Vero reads as false.
    const QString r1 = righe[0].isEmpty() ? QStringLiteral("Falso") : righe[0];
    const QString r2 = righe[1].isEmpty() ? QStringLiteral("Vero") : righe[1];
    p.ModoTV = r1 == QLatin1String("Vero");
    p.AzioniLive = r2 == QLatin1String("Vero");
    if (righe[2].trimmed().isEmpty()) {
        // An empty duration line gives row 7; a non-numeric line or a number outside 1..8 gives
        // row 5. So "9" gives 5 and " 3 " gives 3.
        p.IndiceDurata = 7;
    } else {
        bool ok = false;
        const int n = righe[2].trimmed().toInt(&ok);
        p.IndiceDurata = ok && n >= 1 && n <= 8 ? n : 5;
    }
    // Only the two texts the screen writes are taken; anything else keeps
    // the button's own state.
    if (righe[3] == QLatin1String("Vero") || righe[3] == QLatin1String("Falso")) p.SoloQui = righe[3];
    // Unlike SoloQui, the radio field is set in every case: an unknown line leaves it empty.
    p.Radio = righe[4] == QLatin1String("Vero") || righe[4] == QLatin1String("Falso") ? righe[4] : QString();
    return p;
}

EsitoFile ScriviPreferenzePrePartita(const PreferenzePrePartita& p, const QString& percorso) {
    // The folder's creation is not checked here; the write that follows reports any failure.
    QDir().mkpath(QFileInfo(percorso).absolutePath());
    const auto si = [](bool b) { return b ? QStringLiteral("Vero") : QStringLiteral("Falso"); };
    const QString testo = si(p.ModoTV) + "\r\n" + si(p.AzioniLive) + "\r\n" + QString::number(p.IndiceDurata) + "\r\n" + p.SoloQui +
                          "\r\n" + p.Radio + "\r\n";
    return ScriviFileIntero(percorso, testo.toLatin1());
}

QString MessaggioPreferenzeNonSalvate(const EsitoFile& e) {
    QString motivo = e.motivo();
    // Capitalises the reason's first letter; with an empty reason the message starts with the
    // colon.
    if (!motivo.isEmpty()) motivo[0] = motivo[0].toUpper();
    return motivo +
           QStringLiteral(": le scelte per la partita non si sono potute salvare. La partita si gioca con le scelte fatte ora; "
                          "quelle salvate prima restano come erano e la prossima partita riparte da quelle.") +
           (e.discoPieno() ? QStringLiteral(" Liberare spazio sul disco per salvare le prossime.") : QString());
}

bool SerieConRadio(const QString& serie) {
    static const QStringList codici{"A",    "A2",   "B1A",  "B1B",  "B2A",  "B2B",  "B2C",  "B2D",  "EU1A", "EU1B", "EU1C",
                                    "EU2D", "EU2E", "EU2F", "EU2G", "UL1A", "UL1B", "UL1C", "UL1D", "UL1E", "UL1F", "UL1G",
                                    "UL1H", "UL1I", "C1A",  "C1B",  "C1C",  "C1D",  "C1E",  "C1F",  "C1G",  "C1H"};
    // Membership in the fixed list ignores case.
    return codici.contains(serie, Qt::CaseInsensitive);
}

OpzioniGara OpzioniDaScelte(const SceltePrePartita& s, OpzioniGara o) {
    // Out-of-range indexes are clamped: 0 picks the first row and 9 the last.
    const int riga = std::clamp(s.IndiceDurata, 1, 8);
    o.VelocitaPartita = Durate()[static_cast<size_t>(riga - 1)].passo;
    if (s.ModoTV) {
        // TV mode replaces the duration's speed with 99, clamps the speed level to 1..3 and turns
        // step mode off whatever live actions says.
        o.VelocitaPartita = 99;
        o.LivelloVelocita = std::clamp(s.IndiceVelocita, 1, 3);
        o.ModalitaStep = false;
    } else {
        o.ModalitaStep = s.AzioniLive;
    }
    o.CambiAutomatici = s.SoloQui;
    // Radio is on only when it is both chosen and available.
    o.ModoRadio = s.Radio && s.RadioDisponibile;
    return o;
}

void ConfermaPrePartita(const SceltePrePartita& s, const QString& percorsoPreferenze, const QString& titolo) {
    StatoGiornata& g = statoGiornata();
    // Starts from the day's current options, so the fields not set here keep their values.
    g.OpzioniUtente = OpzioniDaScelte(s, g.OpzioniUtente);
    g.ModoRadio = g.OpzioniUtente.ModoRadio;
    // Radio results left by an earlier match are cleared before this one.
    garaUtente().RisultatiRadio = {};
    PreferenzePrePartita p;
    p.ModoTV = s.ModoTV;
    p.AzioniLive = s.AzioniLive;
    p.IndiceDurata = std::clamp(s.IndiceDurata, 1, 8);
    p.SoloQui = s.SoloQui ? QStringLiteral("Vero") : QStringLiteral("Falso");
    p.Radio = s.Radio && s.RadioDisponibile ? QStringLiteral("Vero") : QStringLiteral("Falso");
    // The save comes after the options are applied, so a failed write only shows a warning and the
    // match still uses these choices.
    if (const EsitoFile e = ScriviPreferenzePrePartita(p, percorsoPreferenze); !e)
        MostraMessaggio(MessaggioPreferenzeNonSalvate(e), QStringLiteral("att"), titolo);
}

}  // namespace corvana
