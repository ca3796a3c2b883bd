/*
 * Plays sounds, music, vibration and effects through ResHelper against a small sound table made
 * for the test. Sound players are children of the background music's object, so the tests count
 * those children to see what sounds and what is pooled. Time is advanced by hand to pass delays
 * and clip lengths.
 */
#include "framework/res_helper.h"

#include "platform/audio/audio.h"
#include "platform/input/rumble.h"
#include "platform/storage/stored_settings.h"
#include "support/engine_test.h"
#include "support/matchers.h"

namespace ironlane {
namespace {

using namespace ResHelper;

class ResHelperTest : public EngineTest {
protected:
    enum { Looping = 1, Delayed, Music, Unknown };

    ResHelperTest() {
        // Id 2 waits 0.2 seconds before it sounds, id 1 is marked as looping, and id 4 has no row
        // at all.
        SetSoundTable([](int id) -> std::optional<SoundRow> {
            if (id == Unknown) return {};
            return SoundRow{id == Music ? "Sounds/home_music" : "Sounds/explosion", id == Delayed ? 0.2f : 0, 0.5f,
                            id == Looping};
        });
        Init();
    }

    static int playerCount() { return bgAudioSource()->object().childCount(); }
    static auto soundingCount() {
        return std::ranges::count_if(bgAudioSource()->object().children(), [](auto* player) {
            return player->template component<AudioSource>()->isPlaying();
        });
    }
};

TEST_F(ResHelperTest, PlayersGoBackToAPoolOfAHundredAfterOneClipLength) {
    // All 103 sound at once, as the pool limits what is kept afterwards and not what may play.
    // Three players are dropped on return, and a looping sound also ends after one clip length.
    for (int sound = 0; sound < 103; ++sound) PlaySound(Looping);
    PlaySound(Unknown);
    EXPECT_EQ(soundingCount(), 103);
    runSeconds(GetSoundClip(Looping)->length + 0.1f);
    EXPECT_EQ(soundingCount(), 0);
    EXPECT_EQ(playerCount(), 100);

    PlaySound(Looping);
    EXPECT_EQ(soundingCount(), 1);
    EXPECT_EQ(playerCount(), 100);
}

TEST_F(ResHelperTest, AWaitingSoundPlaysUnlessSomethingComesBetween) {
    // Turning sound off comes last because nothing here turns it on again, and a later case would
    // then stay silent for the wrong reason.
    const std::pair<std::function<void()>, int> cases[] = {
        {[] {}, 1}, {StopAllSound, 0}, {[] { PlayBGM(Music); }, 0}, {[] { setSoundFlag(false); }, 0}};
    for (const auto& [between, expected] : cases) {
        PlaySound(Delayed);
        EXPECT_EQ(soundingCount(), 0);
        between();
        runSeconds(0.3f);
        EXPECT_EQ(soundingCount(), expected);
        StopAllSound();
    }
    // StopAllSound ran twice after PlayBGM, so this shows that it spares the music.
    EXPECT_TRUE(bgAudioSource()->isPlaying());
}

TEST_F(ResHelperTest, SwitchesSilenceTheirOwnKindAndAreStoredInverted) {
    StoredSettings::open(dataDir);
    setMusicFlag(false);
    setSoundFlag(false);
    setVibrationFlag(false);
    PlayBGM(Music);
    PlaySound(Looping);
    Haptic(HapticKind::Heavy);
    EXPECT_FALSE(bgAudioSource()->isPlaying());
    EXPECT_EQ(playerCount(), 0);
    EXPECT_EQ(Rumble::pulseCount(), 0);

    setMusicFlag(true);
    setVibrationFlag(true);
    Haptic(HapticKind::Heavy);
    // The music asked for while the switch was off starts once it is turned on.
    EXPECT_TRUE(bgAudioSource()->isPlaying());
    EXPECT_EQ(Rumble::pulseCount(), 1);

    restartEngine();
    StoredSettings::open(dataDir);
    // Off is stored as 1 and on as 0. The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(StoredSettings::getInt("SoundFlag"), 1);
    EXPECT_EQ(StoredSettings::getInt("MusicFlag", -1), 0);
}

TEST_F(ResHelperTest, AnEffectLastsItsTimeAndAMissingOneIsLogged) {
    auto& parent = SceneObject::create("parent");
    parent.setPosition({1, 2, 3});
    const Ref<SceneObject> effect = PlayEffect("GestureInputTemplate", &parent, 1);
    runSeconds(0.9f);
    ASSERT_TRUE(effect);
    EXPECT_THAT(effect->position(), IsNear({1, 2, 3}));
    runSeconds(0.2f);
    EXPECT_FALSE(effect);

    EXPECT_EQ(PlayEffect("", Vector3(), 1), nullptr);
    EXPECT_EQ(PlayEffect("Nothing", Vector3(), 1), nullptr);
    EXPECT_EQ(PlayEffect("Nothing", &parent, 1), nullptr);
    // The empty name logs nothing. The two calls with "Nothing" differ in their message, first for
    // a position and then for a parent.
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre("不能发现特效:Nothing", "不能找到资源:Nothing"));
}

}  // namespace
}  // namespace ironlane
