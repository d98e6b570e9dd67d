/*
 * Tests for the music and crowd-sound helpers: reading title and artist from an ID3v1 tag, loading
 * a folder of mp3 files into a capped playlist, choosing the least-played track, and cycling crowd
 * sounds with a fade. The playlist tests write their files into a temporary folder with
 * scriviBrano, then load it with carica. Choices are steered by queuing draw values through
 * ImpostaSorgenteVista. The last playlist test seeds the game's own draws to check that choosing a
 * song leaves them untouched.
 */
#include "frame/Sonoro.h"
#include "platform/base/Casuale.h"
#include "platform/base/CasualeVista.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace corvana;

namespace {

// An mp3-like file: some audio bytes, then an ID3v1 tag when asked.
void scriviBrano(const QString& percorso, const QByteArray& titolo = {}, const QByteArray& artista = {}, bool conTag = true,
                 char riempi = '\0') {
    // 400 filler bytes, then the tag: "TAG" plus fields of 30, 30, 30, 4 and 30 bytes make 127,
    // and the genre byte brings it to 128.
    QByteArray b(400, '\x55');
    if (conTag) {
        QByteArray tag("TAG");
        auto campo = [&](QByteArray t, int n) {
            // Pads with riempi up to n bytes, or cuts a longer value down to n.
            t.resize(n, riempi);
            tag += t;
        };
        campo(titolo, 30);
        campo(artista, 30);
        campo("Album", 30);
        campo("2007", 4);
        campo("", 30);
        tag += char(13);
        b += tag;
    }
    QFile f(percorso);
    // An ASSERT inside a void helper only returns from the helper, so the calling test keeps
    // running.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

TEST(TagId3, TitleAndArtistOfTheLast128Bytes) {
    QTemporaryDir d;
    struct Caso {
        const char* file;
        QByteArray titolo, artista;
        bool conTag;
        char riempi;
        QString attesoTitolo, attesoArtista;
    };
    const Caso casi[] = {
        {"a.mp3", "Notte", "I Lupi", true, '\0', "Notte", "I Lupi"},
        {"b.mp3", "Con spazi   ", "Gruppo  ", true, ' ', "Con spazi", "Gruppo"},                                  // blank padding
        {"c.mp3", "Perch\xe9", "Citt\xe0", true, '\0', QString::fromUtf8("Perché"), QString::fromUtf8("Città")},  // 8-bit text
        {"d.mp3", "", "", false, '\0', "", ""},                                                                   // no tag
    };
    for (const Caso& k : casi) {
        const QString p = d.filePath(k.file);
        scriviBrano(p, k.titolo, k.artista, k.conTag, k.riempi);
        const TagId3 t = LeggiTagId3(p);
        EXPECT_EQ(t.titolo, k.attesoTitolo) << k.file;
        EXPECT_EQ(t.artista, k.attesoArtista) << k.file;
    }
    // a short file, a missing one: empty, no failure
    QFile corto(d.filePath("corto.mp3"));
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    corto.write("TAG");
    corto.close();
    EXPECT_TRUE(LeggiTagId3(d.filePath("corto.mp3")).titolo.isEmpty());
    EXPECT_TRUE(LeggiTagId3(d.filePath("manca.mp3")).artista.isEmpty());
}

TEST(Playlist, FilesAreListedAndNeverTouched) {
    QTemporaryDir d;
    scriviBrano(d.filePath("Con Spazi nel nome.mp3"), "Titolo", "Artista");
    scriviBrano(d.filePath("senza tag.mp3"), {}, {}, false);
    scriviBrano(d.filePath("vuoto.mp3"), "      ", "X", true, ' ');
    scriviBrano(d.filePath("note.txt"));
    // A snapshot of the file names, compared at the end to show that loading renames nothing.
    const QStringList prima = QDir(d.path()).entryList(QDir::Files, QDir::Name);
    Playlist p;
    p.carica(d.path());
    // note.txt is not counted. The indices follow the sorted file names.
    ASSERT_EQ(p.numero(), 3);
    EXPECT_EQ(p.brano(0).titolo, QStringLiteral("Titolo"));
    EXPECT_EQ(p.brano(0).artista, QStringLiteral("Artista"));
    EXPECT_EQ(p.brano(1).titolo, QStringLiteral("senza tag"));  // the file name without ".mp3"
    EXPECT_TRUE(p.brano(1).artista.isEmpty());
    EXPECT_EQ(p.brano(2).titolo, QStringLiteral("vuoto"));                // an all-blank title is no title
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files, QDir::Name), prima);  // nothing renamed
}

TEST(Playlist, AtMostAHundredTracks) {
    QTemporaryDir d;
    // The zero padding (t000 to t100) makes name order match number order, so the cap of 100 drops
    // only t100.
    for (int i = 0; i < 101; ++i) scriviBrano(d.filePath(QStringLiteral("t%1.mp3").arg(i, 3, 10, QLatin1Char('0'))));
    Playlist p;
    p.carica(d.path());
    EXPECT_EQ(p.numero(), 100);
    EXPECT_EQ(p.brano(99).titolo, QStringLiteral("t099"));
}

TEST(Playlist, LeastPlayedTrackIsChosen) {
    QTemporaryDir d;
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"}) scriviBrano(d.filePath(n));
    Playlist p;
    p.carica(d.path());
    // The expected indices fit floor(draw × candidates): 0.99 × 3 gives 2, 0.6 × 2 gives 1, 0.5 ×
    // 3 gives 1.
    std::vector<double> estrazioni{0.99};  // c first: all three are candidates
    ImpostaSorgenteVista([&] {
        // Each queued value is used once; an empty queue yields 0.0.
        const double v = estrazioni.empty() ? 0.0 : estrazioni.front();
        if (!estrazioni.empty()) estrazioni.erase(estrazioni.begin());
        return v;
    });
    EXPECT_EQ(p.scegli(), 2);
    // counts 0, 0, 1: the next is one of the first two
    estrazioni = {0.6};
    EXPECT_EQ(p.scegli(), 1);
    estrazioni = {0.9};
    EXPECT_EQ(p.scegli(), 0);  // only a is left at 0
    // all equal again: all three are candidates
    estrazioni = {0.5};
    EXPECT_EQ(p.scegli(), 1);
    for (int i = 0; i < 3; ++i) EXPECT_GE(p.brano(i).ascolti, 1);
    ImpostaSorgenteVista(nullptr);
    Playlist vuota;
    // A folder that does not exist leaves the playlist empty, and scegli then returns -1.
    vuota.carica(d.filePath("nessuna"));
    EXPECT_EQ(vuota.scegli(), -1);
}

// The music's timer chooses a song between a click that failed and the
// click again: the song is drawn apart from the game, and the click again
// draws what the failed one drew.
TEST(Playlist, ASongChosenBetweenAFailedClickAndItsRetryMovesNoneOfTheGamesDraws) {
    QTemporaryDir d;
    for (const char* n : {"a.mp3", "b.mp3", "c.mp3"}) scriviBrano(d.filePath(n));
    Playlist p;
    p.carica(d.path());
    // A fixed seed, so the failed click and its retry start from the same point in the draw
    // sequence.
    ImpostaSeme(21);
    const auto clic = [](bool fallito) {
        std::array<double, 3> estratti{};
        try {
            const Tentativo t;
            for (double& x : estratti) x = Rnd();
            if (fallito) throw std::runtime_error("scrittura rifiutata");
        } catch (const std::runtime_error&) {}
        return estratti;
    };
    const auto fallito = clic(true);
    // A song chosen here must not shift the game's draws that the retry repeats.
    EXPECT_GE(p.scegli(), 0);
    EXPECT_EQ(clic(false), fallito);
}

TEST(Folla, SixSoundsInTurnAndTheFade) {
    int i = 0;
    QStringList file;
    // Starting from 0, ProssimaFolla gives 1 to 6, and the seventh call wraps back to 1.
    for (int k = 0; k < 7; ++k) file << FileFolla(i = ProssimaFolla(i));
    EXPECT_EQ(file.first(), QStringLiteral("Sound/01.vr3"));
    EXPECT_EQ(file[5], QStringLiteral("Sound/06.vr3"));
    EXPECT_EQ(file[6], QStringLiteral("Sound/01.vr3"));  // the seventh is 01 again
    std::vector<int> volumi;
    // Each fade step lowers the volume by 500 from 5000: step 1 gives 4500, step 10 gives 0.
    for (int passo = 1; passo <= 10; ++passo) volumi.push_back(VolumeSfumatura(passo));
    EXPECT_EQ(volumi, (std::vector<int>{4500, 4000, 3500, 3000, 2500, 2000, 1500, 1000, 500, 0}));
}

}  // namespace
