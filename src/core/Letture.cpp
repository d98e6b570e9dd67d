/*
 * Answers the getters with one-row SQL reads on the save database, or on the base database for
 * most competition fields. Each statement gets a column and table name placed into its text, and
 * only the id or code is bound. Players and clubs go through campo, competitions through serie,
 * and some calendar questions are forced through a named index by calendarioPer.
 */
#include "core/Letture.h"
#include "core/Contesto.h"
#include "platform/base/Data.h"
#include "platform/files/Percorsi.h"

namespace corvana {

namespace {

// One field of the row with that Id, or Empty when there is none.
Valore campo(const QString& tabella, const QString& nome, const Valore& id) {
    // An Empty id returns Empty at once, and no query is run.
    if (id.vuoto()) return {};
    // The column and table are pasted into the statement and only the id is bound; every caller
    // below passes a literal column name.
    return DbSav().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ? LIMIT 1").arg(nome, tabella), {id});
}

Valore giocatore(const QString& nome, const Valore& id) { return campo(TabGiocatori(), nome, id); }
Valore squadra(const QString& nome, const Valore& id) { return campo(TabSquadre(), nome, id); }

// One field of the competition's row; `base` reads the base database's
// T_serie, otherwise the save database's copy.
Valore serie(const QString& nome, const QString& codice, bool base) {
    Database& db = base ? DbBas() : DbSav();
    const QString tabella = base ? QStringLiteral("T_serie") : QStringLiteral("T_SERIE");
    // The base and save copies spell the table name with different case; ID is matched against the
    // code exactly as it is given.
    return db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE ID = ? LIMIT 1").arg(nome, tabella), {codice});
}

// The loaded career's calendar read through one of its indexes (the games
// still to play, the played ones): the seasons behind add nothing to the work.
QString calendarioPer(const char* indice) {
    const QString cal = TabCalendario();
    // INDEXED BY makes SQLite use that index and fail the statement when the index does not exist,
    // so the index that NomeIndice names must be present on the calendar.
    return QStringLiteral("%1 INDEXED BY %2").arg(cal, NomeIndice(QLatin1String(indice), cal));
}

}  // namespace

Valore LeggiCognomeGiocatore(const Valore& id) { return giocatore(QStringLiteral("Cognome"), id); }
Valore LeggiPosizioneGiocatore(const Valore& id) { return giocatore(QStringLiteral("Posiz"), id); }
Valore LeggiEtaGiocatore(const Valore& id) { return giocatore(QStringLiteral("Eta"), id); }
Valore LeggiRuoloGiocatore(const Valore& id) { return giocatore(QStringLiteral("Ruolo"), id); }
Valore LeggiForzaGiocatore(const Valore& id) { return giocatore(QStringLiteral("Forza"), id); }
Valore LeggiSquadraGiocatore(const Valore& id) { return giocatore(QStringLiteral("Squadra"), id); }
Valore LeggiStatoGiocatore(const Valore& id) { return giocatore(QStringLiteral("Stato"), id); }
Valore LeggiSpecGiocatore(const Valore& id) { return giocatore(QStringLiteral("spec"), id); }
Valore LeggiNascitaGiocatore(const Valore& id) { return giocatore(QStringLiteral("Nascita"), id); }

QString LeggiFotoGiocatore(const Valore& id) {
    const QString foto = giocatore(QStringLiteral("foto"), id).toString();
    if (foto.isEmpty()) return {};
    // Example: foto "ab12.jpg" gives PercorsoGioco() + "Graphics/Portrait/ab/ab12.jpg"; an empty
    // field gives an empty text.
    return PercorsoGioco() + QStringLiteral("Graphics/Portrait/") + foto.left(2) + u'/' + foto;
}

QString FotoGiocatore(const Valore& id) {
    const QString foto = QStringLiteral("Graphics/Players/%1.jpg").arg(id.toString());
    // The player's own photo is tried first and is returned relative; a non-empty result from
    // RisolviFile counts as found.
    if (!RisolviFile(foto).isEmpty()) return foto;
    QString ritratto = LeggiFotoGiocatore(id);
    // LeggiFotoGiocatore returns a path that starts with the installation folder, so that prefix
    // is cut off before the lookup, which makes the result relative like the own photo.
    if (ritratto.startsWith(PercorsoGioco())) ritratto = ritratto.mid(PercorsoGioco().size());
    return !ritratto.isEmpty() && !RisolviFile(ritratto).isEmpty() ? ritratto : QString();
}

Valore LeggiSerieSquadra(const Valore& id) { return squadra(QStringLiteral("Serie"), id); }
Valore LeggiLogoSquadra(const Valore& id) { return squadra(QStringLiteral("Logo"), id); }
Valore LeggiStatoSquadra(const Valore& id) { return squadra(QStringLiteral("Stato"), id); }
Valore LeggiNomeSquadra(const Valore& id) { return squadra(QStringLiteral("Squadra"), id); }
Valore LeggiAllenatoreSquadra(const Valore& id) { return squadra(QStringLiteral("Coach"), id); }
Valore LeggiMagliaSquadra(const Valore& id) { return squadra(QStringLiteral("Maglia"), id); }

Valore LeggiCittaSquadra(const Valore& id) {
    const Valore c = squadra(QStringLiteral("Citta"), id);
    // Only a Null field is turned into an empty text; every other result passes through as it was
    // read.
    return c.isNull() ? Valore(QString()) : c;
}

Valore LeggiNomeCompletoSquadra(const Valore& id) {
    if (id.vuoto()) return {};
    // Both fields come from one query and are joined by a single space; a missing row gives Empty.
    Cursore c = DbSav().query(QStringLiteral("SELECT Squadra, Citta FROM %1 WHERE Id = ? LIMIT 1").arg(TabSquadre()), {id});
    if (!c.next()) return {};
    return Valore(c.valore(0).toString() + u' ' + c.valore(1).toString());
}

Valore LeggiDescrizioneSerie(const QString& codice) { return serie(QStringLiteral("DESCRIZIONE"), codice, true); }
Valore LeggiCampoNeutro(const QString& codice) { return serie(QStringLiteral("NEUTRO"), codice, true); }
Valore LeggiTipoGioco(const QString& codice) { return serie(QStringLiteral("TIPOGIO"), codice, true); }
Valore LeggiLimiteStranieri(const QString& codice) { return serie(QStringLiteral("LIMITESTRA"), codice, true); }
Valore LeggiLogoSerie(const QString& codice) { return serie(QStringLiteral("LOGO_BL"), codice, false); }

Valore DescriviSpecialita(const QString& lettera) {
    // Any letter other than these six, including their lowercase forms, gives Empty.
    if (lettera == QLatin1String("R")) return Valore(QStringLiteral("Ottimo Rimbalzista"));
    if (lettera == QLatin1String("B")) return Valore(QStringLiteral("Grande Stoppatore"));
    if (lettera == QLatin1String("3")) return Valore(QStringLiteral("Eccellente Tiratore da 3 Punti"));
    if (lettera == QLatin1String("M")) return Valore(QStringLiteral("Realizzatore di Prima Categoria"));
    if (lettera == QLatin1String("A")) return Valore(QStringLiteral("Eccezionale Assist-man"));
    if (lettera == QLatin1String("S")) return Valore(QStringLiteral("Grande Difensore"));
    return {};
}

Valore PrimaDataNonGiocata() {
    return DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF < 1").arg(calendarioPer("NonGiocate")));
}

bool RestaDaGiocare() {
    // LIMIT 1 stops at the first unplayed game; the answer is whether the query gave back a value.
    return !DbSav().scalar(QStringLiteral("SELECT 1 FROM %1 WHERE PF < 1 LIMIT 1").arg(calendarioPer("NonGiocate"))).isEmpty();
}

Valore UltimaDataGiocataSerieA() {
    // Reads through the played games' index; here a played game is one whose PF is not zero.
    return DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE Serie = 'A' AND PF <> 0").arg(calendarioPer("Giocate")));
}

Valore CalcolaFrazioneStagione(int slotCarriera) {
    // Here an unplayed game is one with PF = 0, read from the calendar of the career slot that is
    // passed in.
    const Valore prima = DbSav().scalar(QStringLiteral("SELECT MIN(Data) FROM %1 WHERE PF = 0").arg(TabCalendario(slotCarriera)));
    if (prima.vuoto()) return Valore(5.0 / 11.0);
    const auto data = Data::daIso(prima.toString());
    // A date that does not parse gives Empty.
    if (!data) return {};
    // Example: when the earliest unplayed game is in November the result is 10/11, about 0.909;
    // each two-month step earlier in the season adds 1/11.
    switch (data->mese()) {
    case 9:
    case 10:
        return Valore(11.0 / 11.0);
    case 11:
    case 12:
        return Valore(10.0 / 11.0);
    case 1:
    case 2:
        return Valore(9.0 / 11.0);
    case 3:
    case 4:
        return Valore(8.0 / 11.0);
    case 5:
    case 6:
        return Valore(7.0 / 11.0);
    case 7:
        return Valore(6.0 / 11.0);
    default:
        return {};  // August: between two seasons
    }
}

Valore CalcolaFrazioneStagione() { return CalcolaFrazioneStagione(ctx().SlotCarriera); }

Data UltimaDataGiocata() {
    const Valore v = DbSav().scalar(QStringLiteral("SELECT MAX(Data) FROM %1 WHERE PF <> 0").arg(TabCalendario()));
    // A Null result and an unparseable text both end as a default-constructed Data.
    return Data::daIso(v.toString()).value_or(Data());
}

}  // namespace corvana
