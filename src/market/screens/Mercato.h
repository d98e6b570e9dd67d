#pragma once
// The transfer market: five tabs (the clubs' rosters league by league, the
// transfer list, the loans, the free agents, the search with its five
// filters), the user's own roster to pick a player for an exchange, the
// squad's nationality counts, and the deal: cash, balance, the money offered
// with its dialog, the pending negotiations, the search window, the offer.
// The screen holds the deal being composed (market/Offerta) and calls the
// logic for every list and for the submission.
#include "market/Mercato.h"
#include "market/Offerta.h"

#include <QWidget>
#include <array>
#include <vector>

class QLabel;
class QScrollArea;

namespace corvana {

class Cella;
class Immagine;
class PulsanteImmagine;

class Mercato : public QWidget {
    Q_OBJECT
public:
    enum Scheda { Rose = 0, Cedibili = 1, Prestiti = 2, Svincolati = 3, Ricerca = 4 };
    explicit Mercato(QWidget* parent);

    // A row of the three upper lists (club roster, sales list, search).
    struct Riga {
        int id = 0;
        Cella* Nome = nullptr;
        Cella* Sq = nullptr;  // the club (sales list and search)
        QLabel* Costo = nullptr;
        Immagine* FlagScambio = nullptr;
        QLabel* PG = nullptr;  // club roster only
    };
    // A row of the own roster.
    struct RigaPropriaUi {
        int id = 0;
        Cella* Nome = nullptr;
        QLabel* Costo = nullptr;
        Immagine* Lock = nullptr;
    };

    // A tab chosen: its panel and list, and the club browser back at the
    // first Serie A club. Img_Click does the first part alone (a click on the
    // tab already selected).
    void Puls_Click(int i);
    void Img_Click(int i);
    void Carica_Avv();
    void Carica_Mercato();
    void Carica_Ricerca();
    void InizializzaSquadra();
    void Lega_Click(Lega l);
    void SSCommand1_Click();       // previous club
    void SSCommand2_Click();       // next club
    void Nome_Click(int riga);     // a target row of the visible list
    void Propria_Click(int riga);  // an own player for the exchange
    void Image13_Click();          // the amount
    void Image8_Click();           // pending negotiations
    void cmdCerca_Click();         // the search window
    void Picture6_Click();         // the offer
    void Continua();
    // The filter dialogs: the sales list's (role, nationality, strength) and
    // the search panel's (role, strength, nationality, age, salary).
    void Filtro_Click(int quale);
    // Once the pending negotiations are back on screen.
    void RicaricaPropri();

    const Affare& affare() const { return affare_; }
    int scheda() const { return scheda_; }
    const std::vector<SquadraMercato>& squadre() const { return squadre_; }
    int squadraCorrente() const { return corrente_; }

    std::array<Cella*, 5> Puls{};
    QWidget* PanelContatta;
    QWidget* PanelVendita;
    QWidget* pnlRicerca;
    std::array<PulsanteImmagine*, 8> LegaPuls{};
    PulsanteImmagine* SSCommand1;
    PulsanteImmagine* SSCommand2;
    Immagine* CasaImg;
    QLabel* Label8;
    std::array<Cella*, 3> FiltriVendita{};  // role, nationality, strength
    std::array<Cella*, 5> FiltriRicerca{};  // role, strength, nationality, age, salary
    QLabel *lblRuoli, *lblForza, *lblPassaporto, *lblEta, *lblStipendio;
    PulsanteImmagine* Image20;  // search
    PulsanteImmagine* Image21;  // clear the search
    QScrollArea* scorriRosa;
    QScrollArea* scorriVendita;
    QScrollArea* scorriRicerca;
    std::vector<Riga> Rosa, Vendita, Ricerca_;
    std::vector<RigaPropriaUi> Propri;
    QWidget* pnlPropri = nullptr;
    QLabel* Parametri;
    QLabel* Label3;  // cash
    QLabel* Label5;  // balance
    QLabel* lblOfferta;
    PulsanteImmagine* Image13;
    PulsanteImmagine* cmdCerca;
    PulsanteImmagine* Image8;
    PulsanteImmagine* Picture6;
    PulsanteImmagine* SSCommand10;

private:
    std::vector<Riga> riempi(QScrollArea* area, const std::vector<RigaMercato>& righe, int minimo, int tipo);
    void caricaPropri();
    void aggiornaScelta();  // colours, balance, the amount button
    void apriGiocatore(int id);
    void apriSquadra(int id);
    std::vector<RigaMercato>& righeVisibili();

    Affare affare_;
    FiltriMercato filtri_;
    ListaVendita lista_ = ListaVendita::Cedibili;
    int scheda_ = Rose;
    std::vector<SquadraMercato> squadre_;
    int corrente_ = 0;
    std::vector<RigaMercato> rosa_, vendita_, ricerca_;
    std::vector<RigaPropria> propri_;
    bool chiuso_ = false;
};

}  // namespace corvana
