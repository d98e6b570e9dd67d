#pragma once
// The music of the game: the user's own mp3 files in the Sound folder, each
// a track, chosen at random among the least played; the six crowd sounds
// played in turn during the user's match. Only the choices live here; the
// players are the screens' (platform/audio). The user's files are only read.
#include <QString>
#include <vector>

namespace corvana {

class AzzeraStato;

// The ID3 version 1 tag: the last 128 bytes of the file, "TAG" then 30 bytes
// of title and 30 of artist (8-bit text). Any failure gives empty texts.
struct TagId3 {
    QString titolo;
    QString artista;
};
TagId3 LeggiTagId3(const QString& percorso);

struct Brano {
    QString percorso;
    QString artista;
    QString titolo;
    int ascolti = 0;  // times started in this run
};

class Playlist {
public:
    static constexpr int Massimo = 100;
    // Lists the mp3 files of the folder (at most 100, by name) with their
    // tags; the counts start from 0.
    void carica(const QString& cartella);
    int numero() const { return static_cast<int>(brani_.size()); }
    const Brano& brano(int i) const { return brani_.at(static_cast<size_t>(i)); }
    // The next track: one of the least played, at random (drawn apart from
    // the game, RndVista); its count goes up.
    // -1 when there is no track.
    int scegli();

private:
    std::vector<Brano> brani_;
    static const AzzeraStato azzeramento_;
};

// The playlist of this run.
Playlist& playlist();

// The crowd sounds go 1, 2 … 6, 1 …; `indice` is the last one played (0 none).
int ProssimaFolla(int indice);
QString FileFolla(int indice);  // "Sound/01.vr3"

// Music volume during the fade-out after `passo` ticks (1 … 10): 4500 … 0.
int VolumeSfumatura(int passo);
constexpr int VolumeMusica = 5000;
constexpr int VolumeFolla = 7000;

}  // namespace corvana
