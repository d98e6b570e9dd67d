#pragma once
// Small helpers of the club-update tests, on top of the career fixture.
#include "support/FixtureCarriera.h"

#include "core/Contesto.h"
#include "platform/base/Casuale.h"

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

namespace corvana::test {

// Scripted draws: Rnd() returns these values in order, then `poi` for ever.
class Estrazioni {
public:
    Estrazioni(std::initializer_list<double> valori, double poi = 0.0) : stato_(std::make_shared<Stato>()) {
        stato_->valori.assign(valori);
        stato_->poi = poi;
        auto s = stato_;
        ImpostaSorgente([s] { return s->i < s->valori.size() ? s->valori[s->i++] : s->poi; });
    }
    // `prima`, then `valori`, then `poi` for ever.
    Estrazioni(std::vector<double> prima, std::initializer_list<double> valori, double poi) : Estrazioni(valori, poi) {
        stato_->valori.insert(stato_->valori.begin(), prima.begin(), prima.end());
    }
    ~Estrazioni() { RipristinaSorgente(); }
    size_t usate() const { return stato_->i; }

private:
    struct Stato {
        std::vector<double> valori;
        double poi = 0;
        size_t i = 0;
    };
    std::shared_ptr<Stato> stato_;
};

// Club 4 of the sample holds 4 players (7-10): weak ones from id 304 give
// it `giocatori`, 12 by default, so that it may let one go and keep ten.
inline void RosaCedente(FixtureCarriera& f, int giocatori = 12) {
    for (int i = 4; i < giocatori; ++i) f.giocatore(300 + i, 4, "AP", 500);
}

// A club with `n` Italian players from id `primo`: the first `piccoli` of
// the small group (PM, G, AP in turn), the rest centres and forwards.
inline void SquadraConGiocatori(FixtureCarriera& fx, int id, const QString& serie, int primo, int n, int piccoli, double forza,
                                const QString& stato = QStringLiteral("ITA")) {
    fx.squadra(id, QStringLiteral("Club%1").arg(id), QStringLiteral("Citta%1").arg(id), serie, {{"Stato", stato}});
    static const QStringList p{"PM", "G", "AP"};
    static const QStringList g{"AG", "C"};
    for (int i = 0; i < n; ++i) {
        const QString ruolo = i < piccoli ? p[i % 3] : g[i % 2];
        fx.giocatore(primo + i, id, ruolo, forza, {{"Posiz", i + 1}, {"Stato", stato}, {"Nascita", stato}});
    }
}

// A club's market row: target strength and market level.
inline void LivelloMercato(FixtureCarriera& fx, int club, double obiettivo, double livello) {
    fx.impostazione(QStringLiteral("MERCATO"), QString::number(club), QString::number(obiettivo), QString::number(livello));
}

inline long long GiocatoriDi(FixtureCarriera& fx, int club) {
    return fx.conta(fx.tab(TabGiocatori), QStringLiteral("Squadra = ?"), {club});
}

inline Valore Campo(FixtureCarriera& fx, const QString& campo, int idGiocatore) {
    return fx.valore(QStringLiteral("SELECT %1 FROM %2 WHERE Id = ?").arg(campo, fx.tab(TabGiocatori)), {idGiocatore});
}

inline double Movimenti(FixtureCarriera& fx, const QString& tipo) {
    return fx.valore(QStringLiteral("SELECT TOTAL(Importo) FROM %1 WHERE Tipo = ?").arg(fx.tab(TabFinanze)), {tipo}).toDouble();
}

inline long long ContaMovimenti(FixtureCarriera& fx, const QString& tipo) {
    return fx.conta(fx.tab(TabFinanze), QStringLiteral("Tipo = ?"), {tipo});
}

inline QStringList Notizie(FixtureCarriera& fx, const QString& oggetto) {
    QStringList r;
    Cursore c =
        fx.sav().query(QStringLiteral("SELECT Descrizione FROM %1 WHERE Oggetto = ? ORDER BY rowid").arg(fx.tab(TabNews)), {oggetto});
    while (c.next()) r << c.valore(0).toString();
    return r;
}

}  // namespace corvana::test
