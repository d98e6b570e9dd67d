#pragma once
// The readable list of fixed pictures and sounds (data/assets/manifesto.txt).
//
// One entry a line:   <kind> <name> [WxH] ["caption"] [@pictogram] [+variant ...] [key=value ...]
// Directives:         cartella <folder>      the folder of the entries that follow
//                     dimensione <WxH>       their default size
// A '#' starts a comment. Values with blanks go in double quotes (key="a b").
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvana::assets {

struct Voce {
    QString tipo;      // pulsante, icona, sfondo, ...
    QString cartella;  // Graphics/Button
    QString nome;      // ok.gif (the game's file name)
    QSize dimensione;
    QString testo;         // the caption
    QString simbolo;       // pictogram name
    QStringList varianti;  // extra files: "_giu" makes ok_giu.gif
    QHash<QString, QString> param;
    int riga = 0;

    QString relativo() const { return cartella.isEmpty() ? nome : cartella + u'/' + nome; }
    QString valore(const QString& chiave, const QString& predefinito = {}) const { return param.value(chiave, predefinito); }
};

struct Manifesto {
    std::vector<Voce> voci;
    // Reads a manifest; on a malformed line returns false with the line in `errore`.
    static bool leggi(const QString& percorso, Manifesto& m, QString& errore);
    static bool analizza(const QString& testo, Manifesto& m, QString& errore);
};

// "ok.gif" + "_giu" -> "ok_giu.gif"
QString NomeVariante(const QString& nome, const QString& suffisso);

}  // namespace corvana::assets
