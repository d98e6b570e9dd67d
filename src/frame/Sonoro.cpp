/*
 * Reads ID3 version 1 titles and artists, builds the playlist from a folder's mp3 files, picks
 * tracks evenly, and computes crowd-sound names and fade-out volumes. The single Playlist returned
 * by playlist() keeps the play counts for the run: carica replaces its tracks and scegli reads and
 * raises their counts. azzeramento_ registers a reset to a new Playlist, a change for testing it,
 * and a comparison of its fields with a fresh one.
 */
#include "frame/Sonoro.h"

#include "platform/base/CasualeVista.h"
#include "platform/base/Stato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvana {

namespace {
// An 8-bit text field: up to the first NUL, trailing blanks removed.
QString campo(const QByteArray& b) {
    // A padded field like "Rock" followed by NULs or blanks comes back as "Rock".
    QByteArray t = b;
    const int zero = t.indexOf('\0');
    if (zero >= 0) t.truncate(zero);
    QString s = QString::fromLatin1(t);
    while (s.endsWith(u' ')) s.chop(1);
    return s;
}
}  // namespace

TagId3 LeggiTagId3(const QString& percorso) {
    TagId3 t;
    QFile f(percorso);
    // A file shorter than 128 bytes cannot hold the tag, so its texts stay empty.
    if (!f.open(QIODevice::ReadOnly) || f.size() < 128) return t;
    if (!f.seek(f.size() - 128)) return t;
    const QByteArray b = f.read(128);
    if (b.size() != 128 || !b.startsWith("TAG")) return t;
    t.titolo = campo(b.mid(3, 30));
    t.artista = campo(b.mid(33, 30));
    return t;
}

void Playlist::carica(const QString& cartella) {
    brani_.clear();
    // Sorted by name ignoring case, so the limit of Massimo keeps the first 100 in that order.
    const QStringList nomi = QDir(cartella).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& nome : nomi) {
        if (numero() >= Massimo) break;
        Brano b;
        b.percorso = QDir(cartella).filePath(nome);
        const TagId3 tag = LeggiTagId3(b.percorso);
        b.artista = tag.artista;
        // Without a tag title the file name minus ".mp3" is shown.
        b.titolo = tag.titolo.isEmpty() ? QString(nome).remove(QStringLiteral(".mp3")) : tag.titolo;
        brani_.push_back(b);
    }
}

int Playlist::scegli() {
    if (brani_.empty()) return -1;
    // Only the least played are candidates: with counts 2, 1, 1 the draw is between indexes 1 and
    // 2.
    int minimo = brani_.front().ascolti;
    for (const Brano& b : brani_) minimo = std::min(minimo, b.ascolti);
    std::vector<int> candidati;
    for (int i = 0; i < numero(); ++i)
        if (brani_[static_cast<size_t>(i)].ascolti == minimo) candidati.push_back(i);
    // what is only heard draws apart from the game
    const int scelto = candidati[static_cast<size_t>(CasualeVista(static_cast<int>(candidati.size())))];
    ++brani_[static_cast<size_t>(scelto)].ascolti;
    return scelto;
}

Playlist& playlist() {
    static Playlist p;
    return p;
}
const AzzeraStato Playlist::azzeramento_(
    "playlist", [] { playlist() = Playlist{}; },
    [] {
        playlist().brani_.push_back({QStringLiteral("Sound/a.mp3"), {}, {}, 1});
    },
    [] {
        const auto campi = [](const Playlist& p) {
            // Binding with one name fails to compile if Playlist gains a field, so this comparison
            // must list any new one.
            const auto& [brani] = p;
            return std::tie(brani);
        };
        const Playlist nuova;
        return ConfrontaParti({"brani"}, campi(playlist()), campi(nuova));
    });

// 0 or anything out of range gives 1, 3 gives 4, and 6 wraps to 1.
int ProssimaFolla(int indice) { return indice >= 6 || indice < 1 ? 1 : indice + 1; }

// Index 7 gives "Sound/07.vr3".
QString FileFolla(int indice) { return QStringLiteral("Sound/%1.vr3").arg(indice, 2, 10, QLatin1Char('0')); }

// Step 1 gives 4500 and step 10 gives 0; later steps stay at 0 instead of going negative.
int VolumeSfumatura(int passo) { return std::max(0, (10 - passo) * 500); }

}  // namespace corvana
