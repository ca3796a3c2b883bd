/*
 * Tests playback with and without an audio device, and measures the sound files themselves.
 * record() taps the mixer's output on the device's thread and hands the samples to the test
 * through a promise. Two small measures, peak and loudness, are shared by the check of the mix and
 * the check of the files.
 */
#include "platform/audio/audio.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <numeric>

#include "platform/audio/mixer.h"
#include "platform/device/files.h"
#include "platform/scene/scene_object.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

// The sign is ignored, so samples of 0.6 and -0.8 give a peak of 0.8. An empty span gives 0.
float peakOf(std::span<const float> samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0f,
                           [](float peak, float sample) { return std::max(peak, std::abs(sample)); });
}

// This is the root of the mean square: 0.6 and -0.8 give the root of 0.5, about 0.71. The span
// must not be empty, as the sum is divided by its size.
float loudnessOf(std::span<const float> samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0f) /
                     static_cast<float>(samples.size()));
}

std::vector<float> leftChannelOf(const std::string& path) {
    // The samples start after a 44-byte header. A frame of 4 bytes holds two 16-bit samples, and
    // the loop reads the first of each pair.
    constexpr std::size_t headerSize = 44, frameSize = 4;
    const std::string bytes = Assets::read(path + ".wav").value();
    std::vector<float> samples;
    for (std::size_t at = headerSize; at < bytes.size(); at += frameSize) {
        std::int16_t sample = 0;
        // Copying the bytes avoids reading an integer through a pointer into text, which may not
        // be aligned for it.
        std::memcpy(&sample, &bytes[at], sizeof sample);
        samples.push_back(sample / 32768.0f);
    }
    return samples;
}

class AudioTest : public EngineTest {
protected:
    // The device's thread must end before the recording that it writes to.
    void TearDown() override { resetGlobals(); }

    /// Half a second of the device's output, from the first sound on.
    std::vector<float> record(const std::function<void()>& play) {
        constexpr std::size_t wanted = 44100;
        global<Mixer>().monitor = [this](std::span<const float> samples) {
            // Silence before the first sound is skipped. Once enough is heard, later blocks are
            // ignored, which also keeps set_value from being called a second time, when it would
            // throw.
            if (heard.size() >= wanted || (heard.empty() && peakOf(samples) == 0)) return;
            heard.insert(heard.end(), samples.begin(), samples.end());
            if (heard.size() >= wanted) recording.set_value(heard);
        };
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        EXPECT_TRUE(Audio::open());
        play();
        auto result = recording.get_future();
        // If the output does not arrive within 30 seconds the result is empty, so a caller must
        // check for that before measuring it.
        return result.wait_for(std::chrono::seconds(30)) == std::future_status::ready ? result.get()
                                                                                      : std::vector<float>();
    }

private:
    std::vector<float> heard;
    std::promise<std::vector<float>> recording;
};

TEST_F(AudioTest, APileUpOverTheMusicIsLoudButDoesNotClip) {
    const auto output = record([] {
        Audio::playOnce(AudioClip::load("Sounds/run_music"));
        for (int wreck = 0; wreck < 8; ++wreck) Audio::playOnce(AudioClip::load("Sounds/explosion"));
    });
    ASSERT_FALSE(output.empty());
    EXPECT_GT(loudnessOf(output), 0.1f);
    // Samples reach from -1 to 1, so a peak below 1 means that nine sounds together were not cut
    // off.
    EXPECT_LT(peakOf(output), 1);
}

TEST_F(AudioTest, WithoutADeviceASourceStillPlaysForItsClipsLength) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Audio::open());
    EXPECT_EQ(AudioClip::load("Sounds/missing"), nullptr);

    auto& source = SceneObject::create("source").addComponent<AudioSource>();
    source.clip = AudioClip::load("Sounds/explosion");
    source.play();
    // Looking 0.05 seconds before and after the clip's end allows for whole frames, which rarely
    // stop exactly on it.
    runSeconds(source.clip->length - 0.05f);
    EXPECT_TRUE(source.isPlaying());
    runSeconds(0.1f);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, WithoutADeviceTheSoundSystemsOwnReportsStayQuiet) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("ALSA_CARD", "no-such-card", 1);
    testing::internal::CaptureStderr();
    const bool opened = Audio::open();
    const std::string printed = testing::internal::GetCapturedStderr();
    // The variable belongs to the whole process, so it is cleared before the skip below can leave
    // the test.
    unsetenv("ALSA_CARD");
    if (opened) GTEST_SKIP() << "this machine's sound system found a device anyway";
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("ALSA lib")));
}

TEST_F(AudioTest, EverySoundIsAudibleUnclippedAndFreeOfClicksAtItsEnds) {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(Assets::fullPath("Sounds"))) {
        const std::string path = "Sounds/" + file.path().stem().string();
        SCOPED_TRACE(path);
        const auto samples = leftChannelOf(path);
        EXPECT_GT(loudnessOf(samples), 0.05f);
        EXPECT_LT(peakOf(samples), 0.95f);
        const bool loops = path.ends_with("_music");
        // A loop runs from its last sample into its first, so these must nearly meet. Other sounds
        // have to start near silence and end in it.
        EXPECT_NEAR(samples.front(), loops ? samples.back() : 0, 0.05f);
        EXPECT_TRUE(loops ? AudioClip::load(path)->length >= 30 : samples.back() == 0);
        ++count;
    }
    // Without this, an empty folder would let the test pass with nothing measured.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace ironlane
