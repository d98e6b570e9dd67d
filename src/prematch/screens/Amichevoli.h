#pragma once
// The friendlies planner: 32 club places of one list, the friendly rows on
// the fixed September dates still ahead of the career (at most five), and
// the Continue that writes them.
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;

namespace corvana {

class Immagine;
class PulsanteImmagine;

class Amichevoli : public QWidget {
    Q_OBJECT
public:
    static constexpr int kPosti = 32;
    static constexpr int kRighe = 5;
    explicit Amichevoli(QWidget* parent);
    void Carica(const QStringList& elencoSerie);
    // Where the friendly of row `r` is played: the user's town (at home) or
    // the opponent's, whole however its label cuts it.
    QString Luogo(int r) const;

    int NumeroAmichevoli = 0;
    int RigheOfferte = 0;  // rows with a date to fill (the dates still ahead)
    QString CittaUtente;
    int PaginaElenco = 1;

    std::array<Immagine*, kPosti> Logo{};
    std::array<Immagine*, kPosti + kRighe> ImgOmbra{};
    std::array<QLabel*, kPosti + 1> Team{};
    std::array<QLabel*, kRighe> Dat{};
    std::array<PulsanteImmagine*, kRighe> Elimina{};
    std::array<Immagine*, kRighe> LogoScelto{};
    std::array<QLabel*, kRighe> TeamScelto{};
    std::array<PulsanteImmagine*, kRighe> Localit{};
    std::array<QLabel*, kRighe> NomeLocalit{};
    QLabel* Titolo;
    PulsanteImmagine *Command1, *Command4, *Image2, *Command6, *Image1, *cmdEuro, *cmdUleb, *Image11;
    PulsanteImmagine *ab, *CD, *EF, *GH;
    PulsanteImmagine *SSCommand1, *SSCommand2, *SSCommand10;

private:
    void scegli(int posto);
    // The European clubs' list `pagine` pages on (back when negative), as
    // far as its two pages go.
    void giraPagina(int pagine);
    void mostraRiga(int r, bool visibile);
    void mostraLuogo(int r, const QString& luogo);
    void continua();
    QStringList elenco_;
};

}  // namespace corvana
