#pragma once
// Draws every picture and sound of the installation folder: the fixed files
// of the manifest and, from the base database, the per-club, per-nation and
// per-competition families.
#include "Bandiere.h"
#include "Club.h"
#include "Manifesto.h"
#include "Uscita.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace corvana::assets {

struct Opzioni {
    QString dati;            // data/assets: manifesto.txt, bandiere.txt, maglie.txt
    QString uscita;          // the installation folder
    QString base;            // DATA/BASE.vrn (may not exist yet)
    QString timbro;          // stamp file: inputs' fingerprint of the last run
    QString foglio;          // contact sheet to write (optional)
    QString firmaStrumento;  // fingerprint of the tool itself
};

struct Esito {
    bool ok = true;
    bool saltato = false;  // inputs unchanged since the stamp: nothing drawn
    int file = 0;
    QStringList note;  // warnings (missing database, unknown codes)
    QStringList errori;
};

// The readable art definitions.
struct Arte {
    Manifesto manifesto;
    Bandiere bandiere;
    Maglie maglie;
    bool carica(const QString& cartellaDati, QString& errore);
};

// What the base database says about clubs, nations and competitions.
struct DatiBase {
    std::vector<DatiClub> club;
    QStringList stati;               // every nation code in use
    QStringList loghiCompetizioni;   // distinct T_serie.LOGO_BL
    QHash<QString, QString> titoli;  // LOGO_BL (lower case) -> first DESCRIZIONE
};
bool LeggiBase(const QString& percorso, DatiBase& d, QString& errore);

// The manifest's entries as they are drawn: each button of a row (fila=)
// given its row's caption size (corpo=).
std::vector<Voce> VociDaDisegnare(const Manifesto& m);
void GeneraManifesto(const Arte& arte, Uscita& out, QStringList& note);
void GeneraDaBase(const Arte& arte, const DatiBase& base, Uscita& out, QStringList& note);

// One picture with a sample of every family found under the installation folder.
QImage FoglioProvini(const QString& radice);

Esito Genera(const Opzioni& o);

}  // namespace corvana::assets
