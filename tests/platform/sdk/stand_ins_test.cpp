/*
 * Feeds awkward input to an event log of JSON lines, an opener of addresses and a converter from
 * HTML to text, and checks what each keeps or refuses.
 */
#include <nlohmann/json.hpp>

#include "platform/device/files.h"
#include "platform/sdk/event_sink.h"
#include "platform/sdk/page_text.h"
#include "platform/sdk/url_opener.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

using StandInsTest = EngineTest;

TEST_F(StandInsTest, ASinkKeepsTypedLinesAndNeverOutgrowsItsLimit) {
    EventSink sink("test");
    sink.record("first", {{"count", 3}, {"share", 0.5}, {"name", "a\"\n\xff"}});
    const auto line = nlohmann::json::parse(*Files::read(dataDir + "/analytics/test.jsonl"));
    // The byte 0xff is not valid UTF-8. It comes back as U+FFFD, and the line still parses.
    EXPECT_EQ(line["params"], nlohmann::json({{"count", 3}, {"share", 0.5}, {"name", "a\"\n\uFFFD"}}));

    // Forty texts of a tenth of the limit make four times the limit, more than the two files may
    // hold together, so old lines have to go.
    for (int i = 0; i < 40; ++i) sink.record("big", {{"text", std::string(EventSink::fileLimit / 10, 'x')}});
    for (const char* file : {"/analytics/test.jsonl", "/analytics/test.old.jsonl"})
        EXPECT_LE(Files::read(dataDir + file).value().size(), EventSink::fileLimit);
}

TEST_F(StandInsTest, OnlyWebAndStoreAddressesAreOpened) {
    for (const char* url : {"https://ironlane.example/?a=$(b);c", "itms-apps://store.example/cn/app/id{appId}"}) {
        EXPECT_TRUE(UrlOpener::open(url));
        EXPECT_EQ(UrlOpener::lastOpened(), url);
    }
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "--help", "/bin/sh", "http://a\nb"}) {
        EXPECT_FALSE(UrlOpener::open(url)) << url;
        EXPECT_NE(UrlOpener::lastOpened(), url);
        // A refused address leaves exactly one error.
        EXPECT_THAT(Log::takeErrors(), testing::SizeIs(1));
    }
}

TEST(PageTextTest, KeepsWhatAReaderSees) {
    const PageText page = PageText::fromHtml("<TITLE>Rules</TITLE><style>p > b {}</style><!-- a > b -->"
                                             "<h1>One</h1>\n<p class='x'>Tom  &amp;\n<b>Pip</b></p>Two<br/>Three <");
    // A `>` inside the style or the comment must not end it early, and the lone `<` at the end is
    // dropped.
    EXPECT_EQ(page.title, "Rules");
    EXPECT_EQ(page.body, "One\n\nTom & Pip\n\nTwo\n\nThree");
}

}  // namespace
}  // namespace ironlane
