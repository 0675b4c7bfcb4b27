#include "engine/components/TweenAnimation.h"

#include <gtest/gtest.h>

#include "engine/components/FadeInOutScript.h"
#include "engine/components/TutorialHands.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/render/Compositor.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

class TweenComponentsTest : public Engine::TestWorld {
 protected:
  template <class T>
  T* Make(std::function<void(T&)> setUp) {
    auto* go = Engine::GameObject::Create("Tweened");
    go->SetActive(false);
    auto* t = go->AddComponent<T>();
    setUp(*t);
    t->OnCompleteEvent += [this] { completedAt = Engine::Time::time(); };
    return t;
  }
  float completedAt = -1;
};

TEST_F(TweenComponentsTest, RunsRepeatsAndDelaysEndWithTheCompletionEvent) {
  struct Case {
    TweenAnimation::PlayType type;
    int loops;
    float startDelay, loopDelay, completesAt;
  };
  for (auto c : {Case{TweenAnimation::PlayType::Once, 0, 1.0f, 0, 1.5f},
                 Case{TweenAnimation::PlayType::Loop, 3, 0, 0.2f, 2.1f},
                 Case{TweenAnimation::PlayType::PingPong, 2, 0, 0, 2.0f},
                 Case{TweenAnimation::PlayType::PingPong, 0, 0, 0, -1}}) {
    Engine::Runtime::Reset();
    completedAt = -1;
    auto* tween = Make<TweenAnimation::PositionTween>([&](auto& t) {
      t.playType = c.type;
      t.loopCount = c.loops;
      t.startDelay = c.startDelay;
      t.loopDelay = c.loopDelay;
      t.to = {10, 0, 0};
    });
    float started = Engine::Time::time();
    tween->gameObject()->SetActive(true);
    StepSeconds(5.0f, 0.05f);
    if (c.completesAt < 0) {
      EXPECT_LT(completedAt, 0) << "PingPong without end";
    } else {
      EXPECT_NEAR(completedAt - started, c.completesAt, 0.051f) << static_cast<int>(c.type);
    }
  }
}

TEST_F(TweenComponentsTest, PingPongRotationReturnsToFromAndDisableKeepsThePlace) {
  auto* rotation = Make<TweenAnimation::RotationTween>([](auto& t) {
    t.playType = TweenAnimation::PlayType::PingPong;
    t.loopCount = 1;
    t.to = {0, 0, 90};
  });
  rotation->transform()->SetLocalPosition({3, 4, 0});
  rotation->gameObject()->SetActive(true);
  StepSeconds(1.2f, 0.05f);
  EXPECT_NEAR(rotation->transform()->localEulerAngles().z, 0.0f, 0.01f);
  EXPECT_EQ(rotation->transform()->localPosition(), Engine::Vector3(3, 4, 0));

  completedAt = -1;
  auto* move = Make<TweenAnimation::PositionTween>([](auto& t) {
    t.duration = 1.0f;
    t.to = {10, 0, 0};
  });
  move->gameObject()->SetActive(true);
  StepSeconds(0.5f, 0.05f);
  move->SetEnabled(false);
  float x = move->transform()->localPosition().x;
  EXPECT_GT(x, 1.0f);
  EXPECT_LT(x, 9.0f);
  StepSeconds(1.0f, 0.05f);
  EXPECT_EQ(move->transform()->localPosition().x, x);
  EXPECT_LT(completedAt, 0);

  auto* path = Make<TweenAnimation::PathTween>([](auto&) {});
  path->gameObject()->SetActive(true);
  StepSeconds(1.0f, 0.05f);
  EXPECT_GT(completedAt, 0) << "an empty path still completes";
}

TEST_F(TweenComponentsTest, DestroyingTheTutorialHandStopsOnlyItsOwnTweens) {
  auto* root = Engine::GameObject::Create("Tutorial");
  auto* start = Engine::GameObject::Create("Start", root->transform());
  start->AddComponent<Engine::Image>();
  auto* destination = Engine::GameObject::Create("Destination", root->transform());
  destination->AddComponent<Engine::Image>();
  auto* label = Engine::GameObject::Create("Label", destination->transform())->AddComponent<Engine::Text>();
  auto* hand = Engine::GameObject::Create("Hand", root->transform());
  auto* handImage = hand->AddComponent<Engine::Image>();
  root->SetActive(false);
  auto* hands = root->AddComponent<TutorialHands>();
  hands->hand = hand->transform();
  hands->startObject = start->transform();
  hands->destinationObject = destination->transform();
  root->SetActive(true);
  EXPECT_EQ(handImage->color().a, 0.0f);
  EXPECT_FALSE(start->GetComponent<Engine::Image>()->enabled());
  EXPECT_FALSE(label->enabled());

  auto* target = Engine::GameObject::Create("Target");
  destination->transform()->SetParent(target->transform(), false);
  hands->Initialize(nullptr, target->transform(), 2.0f);
  EXPECT_EQ(destination->transform()->localPosition(), Engine::Vector3(0, 2, 0));
  EXPECT_EQ(hand->transform()->parent(), start->transform());
  int done = 0;
  hands->StartTutorial([&] { ++done; });
  StepSeconds(3.0f, 0.05f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(hand->transform()->parent(), start->transform());

  auto* other = Engine::GameObject::Create("Other");
  Engine::TweenLocalMove(other->transform(), {5, 0, 0}, 1.0f);
  hand->SetActive(true);
  hands->StartTutorial(nullptr);
  Step();
  EXPECT_TRUE(Engine::Tweens::IsTweening(static_cast<Engine::Graphic*>(handImage)));
  Engine::Destroy(root);
  Step();
  EXPECT_FALSE(Engine::Tweens::IsTweening(static_cast<Engine::Graphic*>(handImage)));
  EXPECT_TRUE(Engine::Tweens::IsTweening(other->transform()));
  StepSeconds(1.0f, 0.05f);
  EXPECT_NEAR(other->transform()->localPosition().x, 5.0f, 1e-4f);
}

}  // namespace

namespace {

class SceneFadeTest : public Engine::TestWorld {};

TEST_F(SceneFadeTest, GoFadeLoadsTheSceneBetweenTwoFadesAndRefusesASecondRequest) {
  int built = 0;
  Engine::SceneManager::RegisterScene("ColorB", [&](Engine::Scene) { ++built; });
  Engine::SceneManager::RegisterScene("ColorC", [&](Engine::Scene) { built += 100; });
  auto* fader = Engine::GameObject::Create("Fader")->AddComponent<FadeInOutScript>();
  fader->GoFade("ColorB");
  EXPECT_EQ(fader->scene, "ColorB");
  EXPECT_TRUE(SceneFader::IsFading());
  EXPECT_FALSE(SceneFader::Fade("ColorC", Engine::Color::black(), 1.0f));
  StepSeconds(0.5f);
  EXPECT_NEAR(SceneFader::overlay().a, 0.5f, 0.11f);
  EXPECT_EQ(SceneFader::overlay().r, 1.0f);
  StepSeconds(3.0f);
  EXPECT_EQ(built, 1);
  EXPECT_FALSE(SceneFader::IsFading());
  EXPECT_EQ(SceneFader::overlay().a, 0.0f);
}

// The fade is drawn over the screen: blue fades out to the white of `loadToColor`, the next
// scene (red) comes in under it and the white clears away; nothing is left on top at the end.
TEST_F(SceneFadeTest, TheFadeIsDrawnOutToItsColourAndBackInOverTheNextScene) {
  Engine::Screen::SetResolution(160, 90);
  auto fill = [](const char* name, Engine::Color colour) {
    auto* root = Engine::GameObject::Create(name);
    root->AddComponent<Engine::RectTransform>();
    root->AddComponent<Engine::Canvas>();
    auto* fillObject = Engine::GameObject::Create("Fill", root->transform());
    fillObject->AddComponent<Engine::RectTransform>();
    auto* image = fillObject->AddComponent<Engine::Image>();
    image->rectTransform()->SetAnchorMin({0, 0});
    image->rectTransform()->SetAnchorMax({1, 1});
    image->rectTransform()->SetSizeDelta({0, 0});
    image->SetColor(colour);
  };
  Engine::SceneManager::RegisterScene("OneColor", [&](Engine::Scene) { fill("Red", Engine::Color::red()); });
  fill("Blue", Engine::Color::blue());
  auto centre = [] {
    Engine::Canvas::ForceUpdateCanvases();
    return Engine::ScreenCapture::CaptureScreenshotAsTexture()->GetPixel(80, 45);
  };
  EXPECT_NEAR(centre().r, 0.0f, 0.02f);
  auto* fader = Engine::GameObject::Create("Fader")->AddComponent<FadeInOutScript>();
  fader->GoFade("OneColor");
  StepSeconds(0.5f);
  auto half = centre();  // blue half covered by white
  EXPECT_NEAR(half.r, 0.5f, 0.12f);
  EXPECT_NEAR(half.b, 1.0f, 0.02f);
  StepSeconds(0.55f);
  auto in = centre();  // red under a nearly opaque white
  EXPECT_GT(in.g, 0.8f);
  EXPECT_GT(in.b, 0.8f);
  EXPECT_NEAR(in.r, 1.0f, 0.02f);
  StepSeconds(0.5f);
  auto clearing = centre();
  EXPECT_NEAR(clearing.r, 1.0f, 0.02f);
  EXPECT_LT(clearing.g, 0.7f);
  StepSeconds(1.0f);
  auto after = centre();
  EXPECT_NEAR(after.g, 0.0f, 0.02f);
  EXPECT_FALSE(SceneFader::IsFading());
  StepFrames(2);
  EXPECT_EQ(Engine::GameObject::Find("SceneFade"), nullptr);
}

}  // namespace
