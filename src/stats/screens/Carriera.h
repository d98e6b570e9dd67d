#pragma once
// The career screen of one of the user's players, opened by the detail
// button of the roster ("R") or of the contracts ("C"): his header, the
// chart of this season's valuations, his seasons ten at a time with the
// career averages and this season's highs, and the two status boxes that
// Continue stores before going back to the screen that opened it.
#include "stats/SchedaCarriera.h"
#include "stats/screens/PaginaStoria.h"

class QChartView;
class QLabel;
class QTableWidget;

namespace corvana {

class Carriera : public PaginaStoria {
    Q_OBJECT
public:
    Carriera(int id, const QString& chiamante, QWidget* parent = nullptr);
    // Shows another player (a second detail click of the contracts screen):
    // the screen always holds the player it shows.
    void Mostra(int id, const QString& chiamante);
    int id() const { return id_; }
    const SchedaCarriera& scheda() const { return scheda_; }
    const TabellaCarrieraGiocatore& tabella() const { return tabella_; }
    const GraficoValutazioni& grafico() const { return grafico_; }

    void CliccaCedibile();
    void CliccaPrestito();
    // Stores the status of the player shown, closes and gives back the opener.
    void Continua() override;

    QLabel *TitoloVerde = nullptr, *Numero = nullptr, *nd = nullptr, *lblComunitario = nullptr;
    Immagine *PlayPic = nullptr, *Maglia = nullptr, *CasaImg = nullptr, *Flag = nullptr, *Specialista = nullptr, *SpecialistaDue = nullptr;
    QLabel *cm = nullptr, *kg = nullptr, *Forza = nullptr, *Forma = nullptr, *Ruolo = nullptr, *Eta = nullptr, *Stip = nullptr;
    QLabel *TotPres = nullptr, *TotPts = nullptr;
    Immagine* ForzaImg = nullptr;
    QChartView* Grafico = nullptr;
    QTableWidget* Tabella = nullptr;  // ten seasons, then "Medie" and "High"
    Immagine *chkCedibile = nullptr, *chkPrestito = nullptr;

protected:
    void Carica() override;

private:
    void mostraTestata();
    void creaGrafico();
    int id_ = 0;
    QString chiamante_;
    SchedaCarriera scheda_;
    TabellaCarrieraGiocatore tabella_;
    GraficoValutazioni grafico_;
    bool chiuso_ = false;
};

// The career screen for the registry: an open one shows the new player.
QWidget* ApriCarriera(int id, const QString& chiamante, QWidget* desk);

}  // namespace corvana
