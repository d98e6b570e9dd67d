/*
 * Checks how a message kind chooses its picture and buttons, and how MostraMessaggio sets the
 * shared answer in the context. The autopilot records every message but answers only the yes/no
 * kinds, and a port that never answers leaves a question with an empty answer. Each test restores
 * the shared autopilot or ports it changed.
 */
#include "core/Messaggi.h"
#include "core/Autopilota.h"
#include "core/Contesto.h"

#include <gtest/gtest.h>

using namespace corvana;

TEST(Messaggi, KindsPickPictureAndButtons) {
    struct Caso {
        const char* tipo;
        const char* immagine;
        bool siNo;
    };
    // Matching is case sensitive: merc, ATT and sino get the default money picture, and sino is
    // not a question, while the unknown AltroSiNo still counts as one.
    const Caso casi[] = {
        {"Merc", "money.gif", false},     {"MercSiNo", "money.gif", true}, {"Info", "ambulance2.gif", false},
        {"Falli", "5falli.gif", false},   {"Lavori", "Lavori.gif", false}, {"TV", "TV.gif", false},
        {"Riti", "riti.gif", false},      {"Nume", "numeri.gif", false},   {"SortSiNo", "sorteggio.gif", true},
        {"attSiNo", "warning.gif", true}, {"att", "warning.gif", false},   {"Stop", "money.gif", false},
        {"Giov", "money.gif", false},     {"merc", "money.gif", false},    {"ATT", "money.gif", false},
        {"AltroSiNo", "money.gif", true}, {"sino", "money.gif", false},    {"", "money.gif", false},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(ImmagineMessaggio(c.tipo), QStringLiteral("GRAPHICS\\MSGBOX\\") + c.immagine) << c.tipo;
        EXPECT_EQ(MessaggioSiNo(c.tipo), c.siNo) << c.tipo;
    }
}

TEST(Messaggi, AutopilotRecordsAndAnswersOnlyQuestions) {
    Autopilota& a = autopilota();
    a.svuota();
    a.impostaRisposta("SI");
    ctx().RispostaMsg.clear();
    MostraMessaggio("Vuoi cancellare la carriera?", "attSiNo", "Cancella");
    EXPECT_EQ(ctx().RispostaMsg, "SI");
    MostraMessaggio("Fatto.", "Merc", "");  // an OK box leaves the answer as it was
    EXPECT_EQ(ctx().RispostaMsg, "SI");
    a.impostaRisposta("NO");
    MostraMessaggio("Paghi la multa?", "MercSiNo", "Gestione Contratti");
    EXPECT_EQ(ctx().RispostaMsg, "NO");
    // The OK box is recorded too, between the two questions.
    ASSERT_EQ(a.messaggi().size(), 3);
    EXPECT_EQ(a.messaggi()[1].testo, "Fatto.");
    EXPECT_EQ(a.messaggi()[2].titolo, "Gestione Contratti");
    a.svuota();
    a.impostaPolitica(nullptr);
}

// A port that shows the message and gets no answer at all.
class PortaMuta final : public PortaMessaggi {
public:
    void mostra(const QString&, const QString&, const QString&) override { ++mostrati; }
    int mostrati = 0;
};

TEST(Messaggi, AQuestionStartsWithoutAnAnswer) {
    PortaMuta muta;
    porte().messaggi = &muta;
    ctx().RispostaMsg = QStringLiteral("SI");  // left by an earlier question
    MostraMessaggio("Avviso.", "att", "");
    EXPECT_EQ(ctx().RispostaMsg, "SI");  // an OK box leaves it
    MostraMessaggio("Siete sicuri di voler cancellare la partita?", "attSiNo", "Corvana 2008");
    EXPECT_TRUE(ctx().RispostaMsg.isEmpty());
    EXPECT_EQ(muta.mostrati, 2);
    // Restores the default ports before muta, a local, goes out of scope.
    porte() = Porte{};
}
