/*
 * Steps AutoFade frame by frame, first alone on a small cover and then through the root object's
 * scene change. The first tests use steps of a sixtieth of a second, so that durations turn into
 * frame counts. The scene-change tests start the app, wait for the login and give the root their
 * own cover before they ask for the change. They then check the order: screen covered, scene
 * switched, cover hidden.
 */
#include "app/fade/AutoFade.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"

namespace {

class AutoFadeTest : public Engine::TestWorld {
 protected:
  // The image starts transparent with a different value in each colour channel, so a fade that
  // touched more than the alpha would be noticed. The fade goes on last, when the child image
  // exists, because nothing here assigns fadeImage and the component has to find it.
  AutoFade* MakeCover() {
    auto* cover = Engine::GameObject::Create("Fade");
    auto* image = Engine::GameObject::Create("Image", cover->transform())->AddComponent<Engine::Image>();
    image->SetColor(Engine::Color(0.1f, 0.2f, 0.3f, 0.0f));
    return cover->AddComponent<AutoFade>();
  }
};

TEST_F(AutoFadeTest, FadeOutReachesOpaqueInAboutThirtyFramesThenRunsItsEnd) {
  auto* fade = MakeCover();
  int ended = 0;
  fade->fadeOutEnd = [&] { ++ended; };
  fade->StartFadeOutAnim(0.5f);
  fade->StartFadeInAnim(2.0f);  // ignored while the fade-out runs
  int frames = 0;
  // Half a second in steps of 1/60 is 30 frames; the tolerance of one below absorbs rounding in
  // the summed steps. The cap of 100 ends the loop if the alpha never reaches 1.
  while (fade->Alpha() < 1.0f && frames < 100) {
    Step(1.0f / 60);
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1);
  // The end callback belongs to the frame after full opacity: still 0 here, 1 after one more step.
  EXPECT_EQ(ended, 0);
  Step(1.0f / 60);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ(fade->fadeImage->color().b, 0.3f);  // only the alpha changes
  EXPECT_TRUE(fade->gameObject()->activeSelf());
}

TEST_F(AutoFadeTest, FadeInWithACallbackHidesTheCover) {
  struct Case {
    bool withCallback;
    bool shownAfter;
  };
  for (auto [withCallback, shownAfter] : {Case{true, false}, Case{false, true}}) {
    // Called by hand because the test framework runs it once per test, not once per case of this
    // loop.
    SetUp();
    auto* fade = MakeCover();
    bool called = false;
    if (withCallback)
      fade->StartFadeInAnim(0.2f, [&] { called = true; });
    else
      fade->StartFadeInAnim(0.2f);
    // 30 frames are half a second, well past the 0.2 s fade, so both cases are checked after their
    // end.
    StepFrames(30, 1.0f / 60);
    EXPECT_EQ(called, withCallback);
    EXPECT_EQ(fade->gameObject()->activeSelf(), shownAfter);
    EXPECT_NEAR(fade->Alpha(), 0.0f, 1e-6f);
  }
}

class FadeChangeTest : public AppTest {};

TEST_F(FadeChangeTest, ASceneChangeWithFadeCoversThenClearsTheScreen) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  auto* cover = Engine::GameObject::Create("Fade");
  Engine::GameObject::Create("Image", cover->transform())->AddComponent<Engine::Image>();
  cover->AddComponent<AutoFade>();
  App()->fade = cover;
  App()->NextSceneChange(SceneLevel::MainScene, 0.3f, nullptr);
  // Shorter than the 0.3 s fade-out, so the scene must not have switched yet.
  StepSeconds(0.25f, 1.0f / 60);
  EXPECT_FALSE(InScene("MainScene"));  // still fading out
  ASSERT_TRUE(StepUntil([] { return InScene("MainScene"); }));
  ASSERT_TRUE(StepUntil([cover] { return !cover->activeSelf(); }));
  EXPECT_FALSE(App()->b_fade);
}

TEST_F(FadeChangeTest, TheRootsOwnFadeDrivesTheChangeAndItsEndHidesTheCover) {
  StartApp(false);
  ASSERT_TRUE(WaitForLogin());
  // The fade sits below the cover: the root object is given it, and the end of the fade-in hides
  // the cover itself.
  auto* cover = Engine::GameObject::Create("Fade");
  // The checks after the switch to MainScene still read the cover and its fade, so both must
  // outlive the old scene.
  Engine::DontDestroyOnLoad(cover);
  auto* shade = Engine::GameObject::Create("Shade", cover->transform());
  shade->AddComponent<Engine::Image>();
  auto* fader = shade->AddComponent<AutoFade>();
  fader->fadeImage = shade->GetComponent<Engine::Image>();
  App()->fade = cover;
  App()->autofade = fader;
  App()->NextSceneChange(SceneLevel::MainScene, 0.4f, nullptr);
  EXPECT_TRUE(App()->b_fade);
  StepSeconds(0.2f, 1.0f / 60);
  EXPECT_TRUE(fader->isPlaying);
  EXPECT_GT(fader->Alpha(), 0.2f);
  EXPECT_FALSE(InScene("MainScene"));
  ASSERT_TRUE(StepUntil([] { return InScene("MainScene"); }));
  EXPECT_TRUE(cover->activeSelf());
  ASSERT_TRUE(StepUntil([cover] { return !cover->activeSelf(); }));
  EXPECT_FALSE(App()->b_fade);
  EXPECT_FLOAT_EQ(fader->Alpha(), 0.0f);
}

}  // namespace
