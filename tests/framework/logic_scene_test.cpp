/*
 * Drives the scene manager through entering and leaving scenes and compares the callbacks that the
 * scenes receive. The test scenes append to one global Journal, which enter() returns and empties,
 * so each expectation covers a single step.
 */
#include "framework/logic_scene_manager.h"
#include "support/engine_test.h"

namespace ironlane {
namespace {

struct Journal {
    std::string calls;
};

template <bool destroyedOnExit>
struct Scene : LogicSceneBase {
    // A hide on "BossScene" adds "Boss.hide " with its trailing space, which is why the expected
    // strings end in one.
    void note(const char* call) { global<Journal>().calls += sceneName.substr(0, 4) + '.' + call + ' '; }
    void Init() override {
        ExitDestory = destroyedOnExit;
        note("init");
    }
    void Show() override { note(isReInit ? "first" : "show"); }
    void Hide() override { note("hide"); }
    void Destroy() override { note("destroy"); }
};

struct LogicScenes : EngineTest {
    LogicScenes() {
        scenes.RegisterScene<Scene<false>>("MainScene");
        scenes.RegisterScene<Scene<true>>("BossScene");
    }

    std::string enter(const char* name) {
        scenes.EnterScene(name);
        return std::exchange(global<Journal>().calls, {});
    }

    LogicSceneManager& scenes = LogicSceneManager::Singleton();
};

TEST_F(LogicScenes, KeptScenesAreShownAgainAndOthersRebuilt) {
    EXPECT_EQ(enter("MainScene"), "Main.init Main.first ");
    EXPECT_EQ(enter("MainScene"), "");
    // The second round proves that BossScene, which sets ExitDestory, is built anew each time,
    // while MainScene just gets another show.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(enter("BossScene"), "Main.hide Boss.init Boss.first ");
        EXPECT_EQ(scenes.GetCurScene<Scene<false>>(), nullptr);
        EXPECT_EQ(enter("MainScene"), "Boss.hide Boss.destroy Main.show ");
    }
    // Called directly rather than through enter(), so the Journal still holds the text for the
    // next check.
    scenes.ExitCurScene();
    EXPECT_EQ(global<Journal>().calls, "Main.hide Boss.init Boss.first ");
}

TEST_F(LogicScenes, LeavingASceneGoesBackToThePreviousOneItself) {
    enter("MainScene");
    enter("BossScene");
    // A Ref does not keep its scene alive: it turns false once the scene is gone, which the checks
    // below rely on.
    const Ref<LogicSceneBase> firstFight = scenes.GetCurScene();
    enter("MainScene");
    enter("BossScene");
    const Ref<LogicSceneBase> secondFight = scenes.GetCurScene();
    enter("MainScene");
    // Nothing leads back to the first fight any more, but home still leads back to the second.
    EXPECT_FALSE(firstFight);
    ASSERT_TRUE(secondFight);

    scenes.ExitCurScene();
    EXPECT_EQ(std::exchange(global<Journal>().calls, {}), "Main.hide Boss.init Boss.first ");
    EXPECT_EQ(scenes.GetCurScene(), secondFight.get());
    scenes.ExitCurScene();
    EXPECT_EQ(global<Journal>().calls, "Boss.hide Boss.destroy Main.show ");
    // Leaving this fight by ExitCurScene ran its Destroy(), yet the object itself still exists at
    // this point.
    EXPECT_TRUE(secondFight);
}

TEST_F(LogicScenes, AnUnknownNameLeavesTheCurrentSceneAlone) {
    enter("BossScene");
    EXPECT_EQ(enter("Nowhere"), "");
    EXPECT_EQ(scenes.GetCurScene()->sceneName, "BossScene");
    EXPECT_THAT(Log::takeErrors(), testing::ElementsAre("unknown logic scene: Nowhere"));
}

}  // namespace
}  // namespace ironlane
