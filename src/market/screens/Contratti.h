#pragma once
// The contracts of the user's club on two pages: the roster (role,
// strength, age, yearly salary, contract years, a status icon, the release
// and extension icons, the wage bill) and the players out on loan (their
// season at the borrowing club). Here the player answers the offers and
// loan requests other clubs make, releases players and proposes extensions.
// Both lists scroll when they are longer than the page.
#include "market/Contratti.h"
#include "platform/ui/Bordo.h"

#include <QWidget>
#include <vector>

class QLabel;
class QScrollArea;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Contratti : public ConBordo<QWidget> {
    Q_OBJECT
public:
    static constexpr int kRigheRoster = 18;
    static constexpr int kRighePrestiti = 10;
    // `chiamante`: "R" opened from the squad screen, "P" from the desk (the
    // inbox or the day's refusal).
    Contratti(const QString& chiamante, QWidget* parent);

    struct RigaRoster {
        Immagine* DettGio;
        Immagine* Flag;
        Immagine* Flag2;
        QLabel *Nome, *Ruolo, *Forza, *Eta, *Prezzo, *Anni;
        Immagine* ForzaImg;
        Immagine* Lock;
        Immagine* Taglio;
        Immagine* Rinnovo;
    };
    struct RigaPresta {
        Immagine* FlagP;
        Immagine* FlagP2;
        QLabel *Cognome, *Team, *Pts, *VALU, *Min, *VOTO;
    };

    void Carica_Roster();
    void Carica_Presta();
    // What the icons of roster row `i` do.
    void CliccaLock(int i);
    void CliccaTaglio(int i);
    void CliccaRinnovo(int i);
    void Continua();

    const std::vector<RigaContratto>& righe() const { return righe_; }

    Immagine* ImgAlto;
    QLabel* lblRoster;
    QLabel* lblPresta;
    QWidget* pnlRoster;
    QWidget* pnlPresta;
    QScrollArea* scorriRoster;
    QScrollArea* scorriPresta;
    std::vector<RigaRoster> Roster;
    std::vector<RigaPresta> Presta;
    QLabel* Prezzo98;  // the wage bill
    PulsanteImmagine* SSCommand10;

protected:
    bool filtra(QObject* o, QEvent* e) override;

private:
    void carica();  // the load: roster page and wage bill
    void apriScheda(QObject* o);
    QString chiamante_;
    bool chiuso_ = false;
    std::vector<RigaContratto> righe_;
};

}  // namespace corvana
