#pragma once
// The player card: the header (name, photo, flags, class, build, role, age,
// salary, specialities, loan and injury), strength, form and the eight
// attributes with their bars, the career stint by stint and the trophies won
// with the clubs he ended a season with.
#include "core/Profilo.h"
#include "squad/Rosa.h"

#include <QString>
#include <array>
#include <vector>

namespace corvana {

// A bar at all its stars, in twips: the five-star picture whole, as the
// squad's grid's widest. No bar of the card is wider, so that the card
// leaves each the room of its widest.
constexpr int LarghezzaStellePiene = LarghezzaMassimaForzaRosa;

struct TestataGiocatore {
    int Id = 0;
    bool Esiste = false;
    QString Nome;
    QString Bandiera, BandieraNascita;  // pictures, "" for no code
    QString Classe;                     // "Italiano", "Comunitario", "Extracomunitario"; "" without a STATI row
    QString Peso;                       // "200cm, 95kg"
    QString Foto;                       // the photo or portrait; "" shows "n.d."
    QString Ruolo, Eta, Stipendio;
    QString Spec;      // speciality letters
    QString Prestito;  // loan line, "" for none
    bool IconaPrestito = false;
    QString Infortunio;  // injury line, "" when fit
    int Forza = 0;
    int LarghezzaForza = 0;  // twips, 0 … LarghezzaStellePiene
    int Forma = 0;
    int LarghezzaForma = 0;                   // twips; 0 hides the bar
    ValoriAttributi Attributi{};              // passing, speed, defence, 2pt, 3pt, rebounds, stamina, experience
    std::array<int, 8> LarghezzeAttributi{};  // bars in the same order, twips, 0 … LarghezzaStellePiene
};

// Captions of the attributes in screen order, with the element of the profile shown there.
struct AttributoScheda {
    const char* Didascalia;
    int Valore;  // index into ValoriAttributi
};
const std::array<AttributoScheda, 8>& AttributiScheda();

struct RigaCarriera {
    int Anno = 0;
    QString Squadra;  // "Aquile Bologna (A)"
    QString BandieraSquadra;
    QString PG, Pts, T2, T3, TL, AS, R, PR, VALU, MINU;
};

// Trophy counts: Scudetti, Coppa di Lega, Supercoppa, Final Four, Coppa Serie B,
// Trofeo Continentale, Coppa dei Club Europei, quarta fascia.
struct TrofeoGiocatore {
    const char* Didascalia;
    const char* Codice;
};
const std::array<TrofeoGiocatore, 8>& TrofeiGiocatore();

struct CarrieraGiocatore {
    std::vector<RigaCarriera> Righe;  // oldest first; within a year in archiving order, this season last
    std::array<int, 8> Trofei{};
};

TestataGiocatore CaricaTestataGiocatore(int id);
// The career lines and trophies; `daRinnovi`: opened from the renewals at
// season end, when this season's archived rows already stand for it.
CarrieraGiocatore CaricaCarrieraGiocatore(int id, bool daRinnovi);

// A page of at most ten lines from `inizio`, with the years written as the
// card writes them: a year already written in one of the two lines above is
// left blank, and the first line of a page always shows it.
struct LineaPagina {
    QString Anno;
    const RigaCarriera* Riga = nullptr;
};
std::vector<LineaPagina> PaginaCarriera(const CarrieraGiocatore& c, int inizio);
// The last first line of a page: the lines beyond ten.
int MassimoPagina(const CarrieraGiocatore& c);

}  // namespace corvana
