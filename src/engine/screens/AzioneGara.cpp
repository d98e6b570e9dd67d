/*
 * Turns an engine event code into one or two named replays with their points and outcome text, and
 * plays them in a small dialog. ScegliAnimazione picks each name from weighted bands of a drawn
 * number. The AzioneGara constructor shows the score as it stood before the action and schedules
 * inizia, which loads and starts the animation. When the animation ends, fineFilmato adds the
 * points and shows the player card and outcome. After the outcome delay, fineEsito plays the
 * second free throw or closes. The three delays are file-level values shared by every dialog and
 * set through impostaTempi.
 */
#include "engine/screens/AzioneGara.h"

#include "core/Contesto.h"
#include "core/Letture.h"
#include "engine/Partita.h"
#include "platform/base/CasualeVista.h"
#include "platform/base/Stato.h"
#include "platform/db/Database.h"
#include "platform/files/Percorsi.h"
#include "platform/ui/Animazione.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace corvana {

namespace {

// A name from the career, empty when it cannot be read.
QString leggi(const std::function<Valore()>& f) {
    // Without an open save database nothing is read and the name is empty. A database error is
    // reported through ProseguiSenzaLettura and also gives an empty name, so a failed read leaves
    // a blank label and the replay goes on.
    if (!ctx().DbSalvataggio) return {};
    try {
        const Valore v = f();
        return v.vuoto() ? QString() : v.toString();
    } catch (const ErroreDb& e) {
        ProseguiSenzaLettura(e);
        return {};
    }
}

// Milliseconds, in the order impostaTempi takes them: start delay, outcome display, overall
// time-out.
constexpr int kInizio = 500, kEsito = 3000, kLimite = 20000;  // the game's own
int tempoInizio = kInizio, tempoEsito = kEsito, tempoLimite = kLimite;
// The "tempiAzione" entry pairs two settings with a check. The first setting restores the game's
// timings; the second sets zero delays with a 60000 ms limit. The check compares the three current
// values, by name, with the game's.
const AzzeraStato azzeraTempi(
    "tempiAzione", [] { AzioneGara::impostaTempi(kInizio, kEsito, kLimite); }, [] { AzioneGara::impostaTempi(0, 0, 60000); },
    [] {
        return ConfrontaParti({"tempoInizio", "tempoEsito", "tempoLimite"}, std::tie(tempoInizio, tempoEsito, tempoLimite),
                              std::tuple(kInizio, kEsito, kLimite));
    });

struct Banda {
    double limite;
    const char* nome;
};

// The replay shown is chosen apart from the game's draws: it is only shown.
QString dallaBanda(std::initializer_list<Banda> bande) {
    // r is the view generator's draw scaled by 1000. The first band whose limit exceeds r wins, so
    // each band runs from the previous limit up to its own. Example: r = 620 in liberoSbagliato's
    // bands is not below 600 but is below 900, giving "TLT_Tabella". A draw at or past every limit
    // falls back to the last band.
    const float r = static_cast<float>(RndVista() * 1000.0);
    const Banda* ultima = nullptr;
    for (const Banda& b : bande) {
        ultima = &b;
        if (r < b.limite) return QLatin1String(b.nome);
    }
    return QLatin1String(ultima->nome);
}

// One free throw: a scored one below 800 plays TLS, otherwise TLS_Giro. A missed one splits at 600
// and 900.
QString liberoSegnato() { return dallaBanda({{800, "TLS"}, {1000, "TLS_Giro"}}); }
QString liberoSbagliato() { return dallaBanda({{600, "TLT_Ferro"}, {900, "TLT_Tabella"}, {1000, "TLT_Giro"}}); }

}  // namespace

SceltaAnimazione ScegliAnimazione(const QString& c, const QString& testoAzione, int squadraInAttacco, bool cambioPossesso) {
    SceltaAnimazione s;
    // lato is 0 or 12, as the header states. With a change of possession the other side is
    // credited: 0 becomes 12 and 12 becomes 0.
    s.lato = cambioPossesso ? 12 - squadraInAttacco : squadraInAttacco;
    s.testo = testoAzione;
    // valida stays true only for the known codes below. Every branch that rejects a code returns a
    // default SceltaAnimazione, whose valida is false.
    s.valida = true;
    if (c == QLatin1String("2T")) {
        s.primo = dallaBanda({{150, "T2_Schierato"},
                              {300, "T2_Pivot"},
                              {450, "T2_AP"},
                              {600, "T2_G"},
                              {750, "T2_AG"},
                              {900, "T2_Esterno"},
                              {1000, "Contropiede_T2"}});
    } else if (c == QLatin1String("2S")) {
        s.primo = dallaBanda({{140, "S2_Schierato"},
                              {280, "S2_Pivot"},
                              {420, "S2_AP"},
                              {560, "S2_G"},
                              {700, "S2_AG"},
                              {840, "S2_Esterno"},
                              {900, "S2_DopoOttoMetri"},
                              {1000, "Contropiede_S2"}});
        // Points are set only for 2S and 3S. Misses, turnovers and fouls keep 0, so their replay
        // adds nothing to the score.
        s.puntiPrimo = 2;
    } else if (c == QLatin1String("3S")) {
        s.primo = dallaBanda({{200, "Contropiede_S3"}, {450, "S3_Ap"}, {700, "S3_Ag"}, {900, "S3_OttoMetri"}, {1000, "S3_Gu"}});
        s.puntiPrimo = 3;
    } else if (c == QLatin1String("3T")) {
        s.primo = dallaBanda({{200, "Contropiede_T3"}, {450, "T3_Ap"}, {700, "T3_Ag"}, {900, "T3_OttoMetri"}, {1000, "T3_Gu"}});
    } else if (c == QLatin1String("PPA")) {
        s.primo = dallaBanda({{500, "Contropiede_PP"}, {1000, "S2_PallaPersa"}});
    } else if (c == QLatin1String("FA")) {
        s.primo = dallaBanda({{1000, "Contropiede_FalloAtt"}});
    } else if (c == QLatin1String("PPR")) {
        // Free-throw pair: seven characters, the first and second outcome joined by "_", such as
        // "TLS_TLT" (first scored, second missed). The check below rejects any half other than TLS
        // or TLT, such as "TLX_TLS".
        s.primo = dallaBanda({{1000, "PPR_Schierato"}});
    } else if (c.size() == 7 && c.at(3) == QLatin1Char('_') && c.startsWith(QLatin1String("TL")) && c.mid(4, 2) == QLatin1String("TL")) {
        const bool primoSegnato = c.left(3) == QLatin1String("TLS"), secondoSegnato = c.right(3) == QLatin1String("TLS");
        if (!(primoSegnato || c.left(3) == QLatin1String("TLT")) || !(secondoSegnato || c.right(3) == QLatin1String("TLT"))) return {};
        s.primo = primoSegnato ? liberoSegnato() : liberoSbagliato();
        s.secondo = secondoSegnato ? liberoSegnato() : liberoSbagliato();
        s.puntiPrimo = primoSegnato ? 1 : 0;
        s.puntiSecondo = secondoSegnato ? 1 : 0;
        const QString si = QStringLiteral("Ha segnato un Tiro Libero."), no = QStringLiteral("Ha sbagliato un Tiro libero.");
        // Example: "TLS_TLT" gives puntiPrimo 1, puntiSecondo 0 and the text "Ha segnato un Tiro
        // Libero._Ha sbagliato un Tiro libero.". A second miss after a first miss takes the
        // capital-L wording. AzioneGara splits this text on "_" to show each half after its
        // replay.
        s.testo = (primoSegnato ? si : no) + QLatin1Char('_') +
                  (secondoSegnato ? si
                   : primoSegnato ? no
                                  : QStringLiteral("Ha sbagliato un Tiro Libero."));
    } else {
        return {};
    }
    return s;
}

// The values are shared by every AzioneGara and read each time the dialog schedules a step, so a
// change also reaches a dialog already open.
void AzioneGara::impostaTempi(int inizio, int esito, int limite) {
    tempoInizio = inizio;
    tempoEsito = esito;
    tempoLimite = limite;
}

AzioneGara::AzioneGara(const Partita& p, const SceltaAnimazione& s, QWidget* parent) : QDialog(parent), p_(p), s_(s) {
    setWindowTitle(QStringLiteral("Live Action"));
    setObjectName(QStringLiteral("Gara_Azione"));
    auto* g = new QGridLayout(this);
    auto* nomeCasa = new QLabel(p.NomeSquadraCasa, this);
    auto* nomeOspiti = new QLabel(p.NomeSquadraOspiti, this);
    // The score before the action: the engine has already counted it, the
    // replay adds its points as it shows them.
    const int puntiAzione = s.puntiPrimo + s.puntiSecondo;
    // Example: PuntiCasa 54 after a home 2S, lato 0. The label starts at 52 and fineFilmato brings
    // it to 54.
    PtCasa = new QLabel(QString::number(p.PuntiCasa - (s.lato == 0 ? puntiAzione : 0)), this);
    PtOspiti = new QLabel(QString::number(p.PuntiOspiti - (s.lato == 0 ? 0 : puntiAzione)), this);
    auto* orologio =
        new QLabel(QStringLiteral("%1:%2").arg(p.Minuti(), 2, 10, QLatin1Char('0')).arg(p.Secondi(), 2, 10, QLatin1Char('0')), this);
    g->addWidget(nomeCasa, 0, 0);
    g->addWidget(PtCasa, 0, 1);
    g->addWidget(orologio, 0, 2);
    g->addWidget(PtOspiti, 0, 3);
    g->addWidget(nomeOspiti, 0, 4);
    // The attacking club is read by id from the career. Without a database both reads are empty
    // and the label shows only its caption.
    const int idSquadra = s.lato == 0 ? p.IdCasa : p.IdOspiti;
    auto* attacco = new QLabel(QStringLiteral("In Attacco: ") + leggi([=] { return LeggiNomeSquadra(idSquadra); }) + QLatin1Char(' ') +
                                   leggi([=] { return LeggiCittaSquadra(idSquadra); }),
                               this);
    g->addWidget(attacco, 1, 0, 1, 5);
    Fls = new Animazione(this);
    g->addWidget(Fls, 2, 0, 1, 5);
    foto_ = new Immagine(this);
    foto_->setFixedSize(50, 66);
    foto_->setScaledContents(true);
    flag_ = new Immagine(this);
    nome_ = new QLabel(this);
    Cron = new QLabel(this);
    g->addWidget(foto_, 3, 0);
    g->addWidget(flag_, 3, 1);
    g->addWidget(nome_, 3, 2, 1, 3);
    g->addWidget(Cron, 4, 0, 1, 5);
    // The player card and outcome stay hidden until fineFilmato fills them.
    foto_->hide();
    flag_->hide();
    nome_->hide();
    Cron->hide();
    // Single-shot: one outcome display per description, started again by fineFilmato for the
    // second free throw.
    timerFine_ = new QTimer(this);
    timerFine_->setSingleShot(true);
    Collega(timerFine_, &QTimer::timeout, this, &AzioneGara::fineEsito);
    // the scorer's card reads the career: what fails ends here
    Collega(Fls, &Animazione::finito, this, &AzioneGara::fineFilmato);
    // The first description starts after the start delay; fineEsito schedules the second in the
    // same way.
    Rinvia(tempoInizio, this, &AzioneGara::inizia);
    // A replay that never reaches its end closes anyway.
    Rinvia(tempoLimite, this, &QDialog::accept);
}

void AzioneGara::inizia() {
    // secondo_ picks the description. Its name becomes the file Graphics/Azioni/<name>.json,
    // resolved through PercorsoFile.
    const QString nome = secondo_ ? s_.secondo : s_.primo;
    Fls->carica(PercorsoFile(QStringLiteral("Graphics/Azioni/") + nome + QStringLiteral(".json")));
    Fls->avvia();
}

void AzioneGara::fineFilmato() {
    // Each replay adds only its own points, so a pair of free throws raises the score one throw at
    // a time.
    const int punti = secondo_ ? s_.puntiSecondo : s_.puntiPrimo;
    QLabel* pt = s_.lato == 0 ? PtCasa : PtOspiti;
    pt->setText(QString::number(pt->text().toInt() + punti));
    const int id = p_.IdGiocatoreAzione;
    nome_->setText(leggi([=] { return LeggiCognomeGiocatore(id); }));
    const QString stato = leggi([=] { return LeggiStatoGiocatore(id); });
    // Flag and photo are set only when their reads give text. An empty photo keeps the photo
    // hidden, while the name and flag widgets are shown anyway.
    if (!stato.isEmpty()) flag_->impostaImmagine(QStringLiteral("Graphics\\Flags\\") + stato + QStringLiteral(".ico"));
    const QString foto = leggi([=] { return Valore(FotoGiocatore(id)); });
    if (!foto.isEmpty()) {
        foto_->impostaImmagine(foto);
        foto_->show();
    }
    const int sep = s_.testo.indexOf(QLatin1Char('_'));
    // Without "_" the whole text shows after each replay. With it, the first replay shows the left
    // half and the second the right half.
    Cron->setText(sep < 0 ? s_.testo : secondo_ ? s_.testo.mid(sep + 1) : s_.testo.left(sep));
    nome_->show();
    flag_->show();
    Cron->show();
    // After the outcome delay, fineEsito either starts the second description or closes.
    timerFine_->start(tempoEsito);
}

void AzioneGara::fineEsito() {
    // A second description exists only for free-throw pairs. The card is hidden and the text
    // cleared so that the second replay starts bare.
    if (!secondo_ && !s_.secondo.isEmpty()) {
        secondo_ = true;
        nome_->hide();
        flag_->hide();
        foto_->hide();
        Cron->hide();
        Cron->clear();
        Rinvia(tempoInizio, this, &AzioneGara::inizia);
        return;
    }
    accept();
}

}  // namespace corvana
