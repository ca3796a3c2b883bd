/*
 * Sends real requests to a small server on the same machine and checks which callback ends each of
 * them. The callbacks write a labelled line into ends, and outcome() runs frames until one
 * arrives, then hands it over and clears the list for the next request. The path in the URL picks
 * the server's answer, so one server covers echoes, empty bodies, errors and silence.
 */
#include "framework/http_helper.h"

#include "platform/device/files.h"
#include "platform/render/texture.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace ironlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

LoopbackServer::Response respond(const LoopbackServer::Request& request) {
    if (request.path == "/echo") return {request.head + request.body};
    if (request.path == "/empty") return {};
    if (request.path == "/missing") return {"no such page", 404};
    if (request.path == "/silent") return {.status = 0};
    return {"hello"};
}

class HttpHelperTest : public EngineTest {
protected:
    /// Waits for the request's one end.
    std::string outcome() {
        runUntilReal([this] { return !ends.empty(); });
        // A few more frames give a wrong second callback time to arrive, which the size check
        // would then catch.
        runFrames(3);
        EXPECT_EQ(ends.size(), 1u);
        return std::exchange(ends, {}).at(0);
    }

    LoopbackServer server{respond};
    std::vector<std::string> ends;
    HttpHelper::OnResponse onBody = [this](const std::string& body) { ends.push_back("body " + body); };
    HttpHelper::OnError onError = [this](const std::string& error) { ends.push_back("error " + error); };
    Action onSaved = [this] { ends.push_back("saved"); };
};

TEST_F(HttpHelperTest, GetReportsProgressAndThenTheBody) {
    std::vector<float> progress;
    HttpHelper::Get(
        server.url(), [&](float share) { progress.push_back(share); }, onBody, onError, 20);
    // Nothing may be reported from inside Get itself; the callbacks come only while frames run.
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(outcome(), "body hello");
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // back() needs at least one report, so the progress callback has to be called even for a body
    // this short.
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(HttpHelperTest, PostSendsTextAsItIsAndEscapesAForm) {
    // The length is given because the text holds a zero byte, which would otherwise cut it to
    // "a&b". The 7 below is those five bytes plus the \r\n that ends the request's head.
    HttpHelper::Post(server.url("/echo"), std::string("a&b\0c", 5), {}, onBody, onError, 20);
    EXPECT_THAT(outcome(), testing::AllOf(StartsWith("body POST"), testing::EndsWith(std::string("\r\na&b\0c", 7))));
    HttpHelper::Post(server.url("/echo"), HttpForm{{"car", "a&b=c"}, {"name", "é"}}, {}, onBody, onError, 20);
    // & and = inside a value become %26 and %3D so that they cannot split the form, and é is sent
    // as its two UTF-8 bytes.
    EXPECT_THAT(outcome(), testing::EndsWith("\r\ncar=a%26b%3Dc&name=%C3%A9"));
}

TEST_F(HttpHelperTest, EveryKindOfFailureEndsInOnError) {
    const LoopbackServer impostor(respond, LoopbackServer::Security::SelfSigned);
    // The temporary server is gone at the end of this statement, which leaves a URL whose port no
    // longer answers.
    const std::string closedPort = LoopbackServer(respond).url();
    // The silent server gets a timeout of 1 so that the test does not wait long. The file URL
    // points to a packaged file and must still be refused.
    const std::tuple<std::string, int, const char*> cases[]{{server.url("/missing"), 20, "404"},
                                                            {server.url("/silent"), 1, "timed out"},
                                                            {impostor.url(), 20, "certificate"},
                                                            {closedPort, 20, "connect"},
                                                            {"file://" + Assets::fullPath("layers.json"), 20, "file"}};
    for (const auto& [url, timeout, reason] : cases) {
        HttpHelper::Get(url, {}, onBody, onError, timeout);
        EXPECT_THAT(outcome(), testing::AllOf(StartsWith("error"), HasSubstr(reason))) << url;
    }
}

TEST_F(HttpHelperTest, DownloadReplacesTheFileOnlyWithAWholeNewOne) {
    const std::string file = dataDir + "/table.bytes";
    Files::write(file, "old");
    const auto download = [&](const char* path) {
        HttpHelper::DownloadFile(server.url(path), file, {}, onSaved, onError, 20);
        const std::string end = outcome();
        // "saved" and "error" both have five letters, so cutting there drops the changing error
        // text. The file is read again to show what the download left in place.
        return end.substr(0, 5) + ", " + *Files::read(file);
    };
    // An empty body counts as success but must not replace the old contents.
    EXPECT_EQ(download("/empty"), "saved, old");
    EXPECT_EQ(download("/missing"), "error, old");
    // A folder in the draft's place makes the write fail, even for root.
    Files::makeFolders(file + ".part");
    EXPECT_EQ(download("/"), "error, old");
    // remove also deletes an empty folder, which frees the draft's name again.
    std::remove((file + ".part").c_str());
    EXPECT_EQ(download("/"), "saved, hello");
}

TEST_F(HttpHelperTest, DownloadTextureDecodesAnImageAndRefusesAnythingElse) {
    ASSERT_TRUE(Image(3, 2).savePng(dataDir + "/picture.png"));
    // The PNG is read once into the lambda, and the server then returns it for any path.
    const LoopbackServer pictures(
        [png = *Files::read(dataDir + "/picture.png")](const auto&) { return LoopbackServer::Response{png}; });
    const auto onTexture = [this](std::shared_ptr<Texture> texture) {
        ends.push_back(fmt::format("{}x{}", texture->width(), texture->height()));
    };
    HttpHelper::DownloadTexture(pictures.url(), onTexture, onError, 20);
    EXPECT_EQ(outcome(), "3x2");
    // This server answers with the text "hello", so the transfer succeeds and only the decoding
    // fails. That must reach onError and also leave a line in the log.
    HttpHelper::DownloadTexture(server.url(), onTexture, onError, 20);
    EXPECT_THAT(outcome(), StartsWith("error"));
    EXPECT_THAT(Log::takeErrors(), ElementsAre(HasSubstr("is no image")));
}

}  // namespace
}  // namespace ironlane
