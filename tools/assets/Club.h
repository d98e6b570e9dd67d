#pragma once
// Per club and national team: the logo (full and small) and the home and
// away jersey icons in the club's colours.
#include "Bandiere.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

namespace corvana::assets {

struct ColoriMaglia {
    QColor corpo, finitura, extra;
    // A kit as drawn. Home: the body in the club's colour (a white club's in
    // its other colour), the panels in the second, the chest plain (the
    // squad's court writes its number there in white or black, whichever
    // reads better). Away: a white body, the panels in the club's dark
    // colour, a panel of it under the white number the shirt numbers screen
    // writes. So no home kit meets an away kit of its colour, whichever
    // clubs meet.
    struct Kit {
        QColor corpo, pannelli;
        QColor numero;  // the panel under a white number; invalid: none needed
    };
    Kit kit(bool casa, bool numeriScuri) const;
};

// The one code whose numbers the game paints dark (on its away kit).
bool NumeriScuri(const QString& codice);

class Maglie {
public:
    bool carica(const QString& percorso, QString& errore);
    bool carica(const QByteArray& testo, QString& errore);
    // Colours of a code: listed, else read from its colour words, else grey.
    ColoriMaglia colori(const QString& codice, bool* conosciuto = nullptr) const;
    // `casa` true: the home kit (<code>_H.ICO); false: the away kit.
    QImage disegna(const QString& codice, bool casa, int lato = 32) const;

private:
    QHash<QString, ColoriMaglia> tabella_;
};

struct DatiClub {
    int id = 0;
    QString squadra, citta, serie, stato, logo, maglia;
};

// The initials on a club badge ("Aquile Rosse" -> "AR").
QString Sigla(const QString& squadra);

// Logo of a club row at `s` (60 x 34 full, 31 x 18 small).
QImage LogoClub(const DatiClub& c, const ColoriMaglia& colori, const Bandiere& bandiere, QSize s);

}  // namespace corvana::assets
