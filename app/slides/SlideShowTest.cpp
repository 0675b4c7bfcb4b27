/*
 * Drives the slide show popup inside a running app. The fixture starts the app offline, waits for
 * the mode choice and opens the popup over it; the tests then turn the slides by direct calls, by
 * elapsed time and by simulated touches, or invoke the buttons. The waits are chosen around the
 * 0.5 second move and the 3 second automatic turn, so changing either constant means changing them
 * too.
 */
#include "app/slides/SlideShowManager.h"
#include "engine/state/CommonGlobalStateData.h"

#include <gtest/gtest.h>

#include "app/root/AppTest.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace {

// A learning manager that counts its welcome rewards (none entered).
class RewardCountingLearning : public LearningManagerBase {
 public:
  // Points at the fixture's counter and is dereferenced untested, so it must be set before a
  // reward is played.
  int* welcomeRewards = nullptr;
  void PlayWelcomeShowReward(std::function<void(bool)> onFinish) override {
    ++*welcomeRewards;
    // The popup passes no callback, hence the test.
    if (onFinish) onFinish(false);
  }
};

class SlideShowTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    // The factory and the offline flag are set before StartApp so that the starting app uses them.
    AppScenes::Root().makeLearningManager = [this](Engine::GameObject* root) {
      auto* learning = root->AddComponent<RewardCountingLearning>();
      learning->welcomeRewards = &welcomeRewards;
      return learning;
    };
    // The embedded default: offline without a server, on to the mode choice.
    AppScenes::Root().forceOffline = true;
    StartApp();
    ASSERT_TRUE(WaitForScene("ModeSelectScene"));
    SlideShowManager::Show();
    ASSERT_TRUE(StepUntil([] { return Drag() != nullptr; }));
    Step();
  }
  // Looked up on each call, because a reopened popup has a new carousel.
  static SlideDrag* Drag() { return Engine::FindObjectOfType<SlideDrag>(); }
  static float ContentX() { return Drag()->content->localPosition().x; }
  static int ActiveDot() { return Drag()->onMarkDot->transform()->GetSiblingIndex(); }
  static bool Shown(const Engine::Ref<Engine::GameObject>& object) { return object->activeSelf(); }
  // A finger drag across the view from x0 to x1 (screen pixels, at the view's height).
  static void Swipe(float x0, float x1) {
    Engine::Vector3 corners[4];
    static_cast<Engine::RectTransform*>(Drag()->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the middle height of the view.
    float y = (corners[0].y + corners[2].y) / 2;
    Engine::Input::TouchDown(0, {x0, y});
    Step(0.02f);
    // Five even moves: from 1200 to 700 the finger passes 1100, 1000, 900 and 800. The whole swipe
    // takes 0.14 seconds.
    for (int i = 1; i <= 5; ++i) {
      Engine::Input::TouchMove(0, {x0 + (x1 - x0) * static_cast<float>(i) / 5, y});
      Step(0.02f);
    }
    Engine::Input::TouchUp(0);
    Step(0.02f);
  }
  int welcomeRewards = 0;
};

TEST_F(SlideShowTest, ArrowsFollowTheSlideAndTheDotsTheIndex) {
  auto* drag = Drag();
  EXPECT_EQ(drag->totalSlideCount, 4);
  EXPECT_EQ(drag->dots->childCount(), 4);
  EXPECT_EQ(drag->content->childCount(), 4);
  EXPECT_FALSE(Shown(drag->arrowLeft));
  EXPECT_TRUE(Shown(drag->arrowRight));
  // Each move completes the one running before it (all within the first automatic turn).
  for (int i = 1; i <= 3; ++i) {
    // The index and the dots change at once, while the row is still moving.
    drag->MoveRight();
    Step();
    EXPECT_EQ(drag->slideIndex, i);
    EXPECT_EQ(ActiveDot(), i);
  }
  EXPECT_FALSE(Shown(drag->arrowRight));
  EXPECT_TRUE(Shown(drag->arrowLeft));
  // Outlasts the 0.5 second move, so the row is at rest. The three such waits in this test add up
  // to 1.8 seconds, short of the automatic turn.
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(ContentX(), -3600.0f);
  drag->MoveRight();  // at the last slide nothing moves
  StepSeconds(0.6f);
  EXPECT_EQ(drag->slideIndex, 3);
  EXPECT_FLOAT_EQ(ContentX(), -3600.0f);
  drag->MoveLeft();
  StepSeconds(0.6f);
  EXPECT_TRUE(Shown(drag->arrowRight));
  EXPECT_EQ(drag->slideIndex, 2);
  EXPECT_EQ(ActiveDot(), 2);
}

TEST_F(SlideShowTest, AutomaticTurnReturnsFromTheLastSlideToTheFirst) {
  auto* drag = Drag();
  // Turns start at about 3, 6 and 9 seconds, and the last ends near 9.5. Another 3 seconds reach
  // 12.8, past the return that starts at 12.
  StepSeconds(9.8f);  // three turns
  EXPECT_EQ(drag->slideIndex, 3);
  EXPECT_FLOAT_EQ(ContentX(), -3600.0f);
  StepSeconds(3.0f);
  EXPECT_EQ(drag->slideIndex, 0);
  EXPECT_EQ(ActiveDot(), 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  EXPECT_FALSE(Shown(drag->arrowLeft));
}

TEST_F(SlideShowTest, SwipesTurnForwardAndBackAndAShownAgainCarouselStartsAtTheFirstSlide) {
  auto* drag = Drag();
  Swipe(1200, 700);  // to the left: forward
  StepSeconds(0.6f);
  EXPECT_EQ(drag->slideIndex, 1);
  Swipe(900, 1000);  // to the right: back
  StepSeconds(0.6f);
  EXPECT_EQ(drag->slideIndex, 0);
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);

  drag->MoveRight();
  // Completes the move before it, so the row ends at -2400, away from the start that the reset
  // must restore.
  drag->MoveRight();
  StepSeconds(0.6f);
  // Switching the object off and on runs OnDisable and OnEnable, which resets the carousel.
  drag->gameObject()->SetActive(false);
  drag->gameObject()->SetActive(true);
  Step();
  EXPECT_FLOAT_EQ(ContentX(), 0.0f);
  EXPECT_EQ(drag->slideIndex, 0);
  EXPECT_EQ(ActiveDot(), 0);
}

TEST_F(SlideShowTest, CloseAndStartRunTheWelcomeRewardAndCloseThePopup) {
  struct Case {
    const char* button;
  };
  for (auto [button] :
       {Case{"SlideShow/CloseButton"}, Case{"SlideShow/View/Content/Slide4(Clone)/StartButton"}}) {
    // The first case closed the popup, so the second has to open it again.
    if (!InScene(SlideShowManager::kSceneName)) {
      SlideShowManager::Show();
      ASSERT_TRUE(StepUntil([] { return Drag() != nullptr; }));
      Step();
    }
    // Compared with the count before the click, so each button must add exactly one reward.
    int before = welcomeRewards;
    auto* object = Engine::GameObject::Find(button);
    ASSERT_NE(object, nullptr) << button;
    EXPECT_TRUE(object->activeInHierarchy()) << button;
    object->GetComponent<Engine::Button>()->onClick.Invoke();
    // Unloading is asynchronous, so the scene goes away some frames after the click.
    ASSERT_TRUE(StepUntil([] { return !InScene(SlideShowManager::kSceneName); })) << button;
    EXPECT_EQ(welcomeRewards, before + 1) << button;
  }
}

TEST_F(SlideShowTest, SignUpAndMemberOpenTheAccountScreensInTheirState) {
  struct Case {
    const char* button;
    bool signUp;
  };
  // The flag is first set to the opposite of the expected value, so a click that failed to write
  // it would show.
  for (auto [button, signUp] :
       {Case{"SlideShow/SignUpButton", true}, Case{"SlideShow/MemberButton", false}}) {
    if (!InScene(SlideShowManager::kSceneName)) {
      SlideShowManager::Show();
      ASSERT_TRUE(StepUntil([] { return Drag() != nullptr; }));
    }
    *CommonGlobalStateData::showSignUp = !signUp;
    Engine::GameObject::Find(button)->GetComponent<Engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(WaitForScene("Account")) << button;
    EXPECT_EQ(*CommonGlobalStateData::showSignUp, signUp) << button;
  }
}

}  // namespace
