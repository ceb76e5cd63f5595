/*
 * Checks the binary framing of messages: the 48-byte header, the splitter that rebuilds frames
 * from a byte stream, and a helper that reads single bits. Frames are composed and then compared
 * as hex or fed back through the parser.
 */
#include "base/Strings.h"
#include "net/BinaryConvert.h"
#include "net/FrameSplitter.h"

namespace zen {
namespace {

TEST(FrameHeader, HasTheLayoutThatTheServersRead) {
    const std::string frame = ComposeFrame({.frame_command = 19, .frame_id = 300, .transaction_id = 7}, "payload");
    // Fields are big-endian. The length counts header and body: 48 + 7 = 55, or 0x37; command 19
    // is 0x13 and id 300 is 0x12c.
    EXPECT_EQ(ToHex(frame.substr(0, HEAD_LEN)),
              "0000003700000000000000130000012c" + std::string(24, '0') + "00000007" + std::string(32, '0'));
    EXPECT_EQ(frame.substr(HEAD_LEN), "payload");

    const std::string routed = ComposeFrame({.frame_option = kRoutedFrame}, std::string(20, 'x'), 5);
    // A routed frame puts a four-byte server number before the body and counts it: 48 + 4 + 20 =
    // 72.
    EXPECT_EQ(HeadUtil::getHeadStruct(routed).frame_length, 72u);
    EXPECT_EQ(ToHex(routed.substr(HEAD_LEN, 5)), "0000000578");
}

TEST(FrameHeader, ReadsBackEveryField) {
    // Distinct values expose swapped fields, and those with high bits set expose a signed or
    // narrowed read.
    const HeadStruct head{0x80000001, 2, 3, 4, 65535, 6, 7, 8, 9, 10, 0xFFFFFFFF, 12, 13, 14, 15};
    EXPECT_EQ(HeadUtil::getHeadStruct(HeadUtil::getHeadBytes(head)), head);
}

TEST(FrameSplitter, DeliversFramesWholeWhateverTheReadSize) {
    const std::vector<std::string> bodies{"first", "", std::string(300, 'b'), "last"};
    std::string stream;
    for (const std::string& body : bodies) stream += ComposeFrame({}, body);

    // Tries every read size from one byte to the whole stream, so headers and bodies are cut at
    // every position.
    for (size_t readSize = 1; readSize <= stream.size(); ++readSize) {
        FrameSplitter splitter;
        std::vector<std::string> received;
        for (size_t at = 0; at < stream.size(); at += readSize) {
            splitter.SplitPackage(stream.substr(at, readSize), [&](auto&, auto body) { received.emplace_back(body); });
        }
        ASSERT_EQ(received, bodies) << "reads of " << readSize;
        ASSERT_EQ(splitter.Buffered(), 0u);
    }
}

TEST(FrameSplitter, RejectsImpossibleLengths) {
    const auto feed = [](uint32_t length) {
        FrameSplitter().SplitPackage(HeadUtil::getHeadBytes({.frame_length = length}) + "x",
                                     [](auto&, auto) { FAIL(); });
    };
    // 47 is one byte short of a header.
    for (const uint32_t length : {0u, 1u, 47u, FrameSplitter::kMaxFrameLength + 1, 0xFFFFFFFFu}) {
        EXPECT_THROW(feed(length), Error) << length;
    }
    // The largest length is accepted, and the callback stays silent because the body has not
    // arrived.
    EXPECT_NO_THROW(feed(FrameSplitter::kMaxFrameLength));
}

TEST(BinaryConvert, WrapsTheBitNumberAtTheWordsWidth) {
    EXPECT_EQ(BinaryConvert::getValue(INT32_MIN, 31), 1);
    EXPECT_EQ(BinaryConvert::getValue(INT32_MIN, 30), 0);
    // Bit 32 of a 32-bit value wraps to bit 0, which is set in 5; a 64-bit value wraps only at 64.
    EXPECT_EQ(BinaryConvert::getValue(5, 32), 1);
    EXPECT_EQ(BinaryConvert::getValue(int64_t{1} << 40, 40), 1);
    EXPECT_EQ(BinaryConvert::getValue(uint64_t{1}, 32), 0);
    EXPECT_EQ(BinaryConvert::getValue(uint64_t{1}, 64), 1);
}

} // namespace
} // namespace zen
