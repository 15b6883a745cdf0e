// Text messages: placeholder header, then one Latin-1 byte a character.
#include "net/text_message.h"

#include <gtest/gtest.h>

namespace tarkhal {
namespace {

TEST(TextMessage, IsThePlaceholderHeaderThenOneLatin1ByteACharacter) {
    EXPECT_EQ(textMessage("Terminal 3\r\n"),
              (ByteBuffer{'A', 'A', 'T', 'e', 'r', 'm', 'i', 'n', 'a', 'l', ' ', '3', '\r', '\n'}));
    EXPECT_EQ(textMessage("città €"), (ByteBuffer{'A', 'A', 'c', 'i', 't', 't', 0xE0, ' ', '?'}));
    EXPECT_EQ(textMessage(""), (ByteBuffer{'A', 'A'}));
}

TEST(TextMessage, TheReceiverTakesTheTextAfterWhateverHeaderWasWritten) {
    ByteBuffer sent = textMessage("Più forte!\r\n");
    sent[0] = 1; // the send writes the command and player byte over "AA"
    sent[1] = 4;
    EXPECT_EQ(messageText(sent), "Più forte!\r\n");
    EXPECT_EQ(messageText(ByteBuffer{1, 4, 0xFF}), "ÿ");
}

TEST(TextMessage, AMessageWithoutTextGivesAnEmptyText) {
    for (const ByteBuffer& m : {ByteBuffer{}, ByteBuffer{1}, ByteBuffer{1, 0}})
        EXPECT_EQ(messageText(m), "") << m.size();
}

} // namespace
} // namespace tarkhal
