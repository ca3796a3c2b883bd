/*
 * Checks the big-endian reader under the design tables, from single numbers to lists, texts, lines
 * and marks. Each read moves one shared position forward, so the order of calls in a case has to
 * match the order of the bytes. Running out of data throws EndOfStream, while plain Read and Skip
 * report how much they managed. Texts have two decoders: DecodeUTF replaces bad bytes, and
 * ConvertUTF8WithBuf throws a coded error.
 */
#include "data/config/data_stream.h"

#include <array>
#include <sstream>

#include "support/engine_test.h"

namespace ironlane {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(DataStream, ReadsBigEndianValues) {
    // The sv suffix keeps the length of the literal; as a C string it would end at the first zero
    // byte. Equal bytes appear twice to compare signed and unsigned reads: fffd is -3 and then
    // 65533.
    DataStream stream("\xff\xff\xff\xfe"
                      "\x3f\x80\x00\x00"
                      "\x80\x00\x00\x00\x00\x00\x00\x01"
                      "\xc0\x04\x00\x00\x00\x00\x00\x00"
                      "\xff\xfd\xff\xfd\x4e\x2d\x02\x80\x80"
                      "\x00\x02\x00\x07"
                      "\x00\x01\x00\x00\x00\x01\x00\x00\x00\x00"sv);
    EXPECT_EQ(stream.ReadInt(), -2);
    EXPECT_EQ(stream.ReadFloat(), 1);
    EXPECT_EQ(stream.ReadLong(), INT64_MIN + 1);
    EXPECT_EQ(stream.ReadDouble(), -2.5);
    EXPECT_EQ(stream.ReadShort(), -3);
    EXPECT_EQ(stream.ReadUnsignedShort(), 65533);
    EXPECT_EQ(stream.ReadChar(), u'中');
    EXPECT_TRUE(stream.ReadBoolean());
    EXPECT_EQ(stream.ReadByte(), -128);
    EXPECT_EQ(stream.ReadUnsignedByte(), 128);
    EXPECT_THAT(stream.ReadListBool(), ElementsAre(false, true));
    EXPECT_THAT(stream.ReadListLong(), ElementsAre(1LL << 32));
    EXPECT_EQ(stream.Available(), 0);
}

TEST(DataStream, RefusesValuesThatAreCutShort) {
    EXPECT_THROW(DataStream("\x00\x00\x01"sv).ReadInt(), EndOfStream);
    EXPECT_THROW(DataStream(""sv).ReadBoolean(), EndOfStream);
    EXPECT_THROW(DataStream("\x00\x03xy"sv).ReadUTF(), EndOfStream);
    // The count ffff is 65535, not -1, so the list goes on after its first int and runs out of
    // bytes.
    EXPECT_THROW(DataStream("\xff\xff\x00\x00\x00\x01"sv).ReadListInt(), EndOfStream);
}

TEST(DataStream, ReplacesIllFormedText) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"é中😀", "é中😀"},
        {"x\xffy", "x\uFFFDy"},
        {"x\xe4\xb8", "x\uFFFD"},                 // cut short
        {"\xc0\xaf", "\uFFFD\uFFFD"},             // overlong
        {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD"}};  // a surrogate
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DataStream(bytes).DecodeUTF(static_cast<int>(bytes.size())), text);
}

TEST(DataStream, MovesThroughLinesMarksAndBuffers) {
    DataStream stream("one\n\ncaf\xe9");
    EXPECT_EQ(stream.ReadLine(), "one");
    // The mark is at byte 4, with 5 bytes left. Its limit of 0 is not enforced, as Reset still
    // works after reading to the end.
    stream.Mark(0);
    EXPECT_EQ(stream.ReadLine(), "");
    EXPECT_EQ(stream.ReadLine(), "café");
    EXPECT_EQ(stream.ReadLine(), std::nullopt);
    EXPECT_EQ(stream.Read(), -1);

    stream.Reset();
    std::array<std::uint8_t, 7> buffer{};
    EXPECT_THROW(stream.ReadFully(buffer, 5, 3), std::out_of_range);
    EXPECT_THROW(stream.ReadFully(buffer, 0, -1), std::out_of_range);
    EXPECT_THAT([&] { stream.ReadFully(std::span<std::uint8_t>(), 0, 1); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("buffer is null")));
    // The buffer wants 7 bytes and only 5 are left, so ReadFully throws where Read returns 5.
    EXPECT_THROW(stream.ReadFully(buffer), EndOfStream);
    stream.Reset();
    EXPECT_EQ(stream.Read(buffer, 1, 6), 5);
    EXPECT_EQ(buffer[2], 'c');
    std::array<std::int8_t, 2> signedBytes{};
    stream.Reset();
    // Four bytes on stands e9, which is 233 unsigned and 233 - 256 = -23 signed.
    stream.Skip(4);
    EXPECT_EQ(stream.Read(signedBytes), 1);
    EXPECT_EQ(signedBytes[0], -23);

    stream.Reset();
    EXPECT_EQ(stream.Skip(100), 5);
    // Unlike Skip, this returns the number asked for, even at the end of the data.
    EXPECT_EQ(stream.SkipBytes(100), 100);
    stream.Close();
    stream.Close();
    EXPECT_EQ(stream.Available(), 0);
    EXPECT_THAT([&] { stream.ReadInt(); }, testing::ThrowsMessage<std::logic_error>(testing::StrEq("Stream is null")));
}

TEST(DataStream, ReadsAStreamFromWhereItStands) {
    std::istringstream file("--" + std::string("\x00\x00\x01\x00\x17\x70", 6) + std::string(6000, 'x'));
    file.seekg(2);
    DataStream stream(file);
    // Two bytes are behind the start, so 4 for the int, 2 for the length and 6000 of text remain.
    EXPECT_EQ(stream.Available(), 6006);
    EXPECT_EQ(stream.ReadInt(), 256);
    // Longer than the scratch that texts start with.
    EXPECT_EQ(stream.ReadUTF(), std::string(6000, 'x'));
    EXPECT_EQ(stream.Available(), 0);
}

TEST(DataStream, DecodesModifiedUtf8AndNamesItsFaults) {
    std::array<char16_t, 8> buffer{};
    // Offset 1 leaves out the dash, and the 6 bytes are 1 + 2 + 3. The pair c0 80 means a zero
    // character here, although DecodeUTF treats overlong forms as faulty.
    EXPECT_EQ(DataStream::ConvertUTF8WithBuf("-x\xc0\x80中", buffer, 1, 6), u"x\0中"sv);
    const std::pair<std::string_view, const char*> faults[] = {
        {"\xc3", "K0062"}, {"\xc3x", "K0062"}, {"\xe4\xb8", "K0063"}, {"\xe4\xb8x", "K0064"}, {"\xf0", "K0065"}};
    for (const auto& fault : faults) {
        const auto decode = [&] { DataStream::ConvertUTF8WithBuf(fault.first, buffer, 0, int(fault.first.size())); };
        EXPECT_THAT(decode, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(fault.second)));
    }
}

}  // namespace
}  // namespace ironlane
