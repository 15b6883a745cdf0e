// Each terminal of a network war words its session history and its messages
// in the language it speaks, whatever the others speak.
#include "net/net_fixture.h"

#include <algorithm>

namespace tarkhal::test {
namespace {

void speak(Terminal& t, int language) {
    t.game().language = language;
    t.game().applyLanguage();
}

bool showed(Terminal& t, const std::string& text) {
    const auto& s = t.table.dialogs.shown;
    return std::find(s.begin(), s.end(), text) != s.end();
}

TEST(NetworkLanguage, EachTerminalWordsTheWarInItsOwnLanguage) {
    Network n;
    Terminal& host = n.host();
    Terminal& client = n.add("North");
    speak(client, kItalian);
    client.rmote.txtRemName_Change("Castle");
    client.rmote.txtPort_Change(std::to_string(kTestPort));
    client.rmote.cmdConnect_Click();
    n.deliver();

    // The host sends the number; the client words it.
    EXPECT_EQ(client.game().seat.myTerminal, 1);
    EXPECT_TRUE(client.saw("Connessione a Castle in corso.\r\nConnessione stabilita.\r\n"))
        << client.rmote.model.history;
    EXPECT_TRUE(client.saw(" >> Sei il terminale 1\r\n"));
    EXPECT_TRUE(host.saw("Terminal 1 has connected.\r\n"));

    // A terminal that changes its language writes its next lines in it.
    speak(host, kItalian);
    Terminal& second = n.join("South");
    EXPECT_TRUE(second.saw(" >> Your are Terminal 2\r\n"));
    EXPECT_TRUE(host.saw("Il terminale 2 si è connesso.\r\n"));
    ASSERT_TRUE(n.net.cut(second.port, kHostSocket));
    n.deliver();
    EXPECT_TRUE(showed(host, "Il terminale 2 si è disconnesso."));

    // The host quits, and the Italian client has lost its connection.
    ASSERT_TRUE(host.rmote.Form_QueryUnload());
    n.deliver();
    EXPECT_TRUE(client.saw("La connessione è stata persa.\r\n"));
    EXPECT_TRUE(showed(client, "La connessione è stata persa."));
}

TEST(NetworkLanguage, MessageBoxesOfTheWindowSpeakItsLanguage) {
    Network n;
    Terminal& alone = n.add("North");
    speak(alone, kItalian);
    alone.rmote.txtRemName_Change("");
    alone.rmote.txtPort_Change("5070");
    alone.rmote.cmdConnect_Click();
    EXPECT_TRUE(showed(alone, "Scrivi il nome o l'indirizzo IP dell'host"));
    speak(alone, kEnglish);
    alone.rmote.cmdConnect_Click();
    EXPECT_TRUE(showed(alone, "Please enter the name or IP address of the host"));
}

} // namespace
} // namespace tarkhal::test
