#include "platform/anim/TweenShortcuts.h"

#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"

namespace Engine {
namespace {

class TweenShortcutsTest : public UiTest {};

TEST_F(TweenShortcutsTest, MovesRotationsScalesAndFadesOfSceneObjects) {
  auto* go = GameObject::Create("ball");
  Transform* t = go->transform();
  TweenMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
  TweenScale(t, 2, 1).SetEase(Ease::Linear);
  TweenLocalRotate(t, {0, 0, 350}, 1).SetEase(Ease::Linear);
  StepFrames(5);  // 0.5 s
  EXPECT_EQ(t->position(), Vector3(5, 0, 0));
  EXPECT_EQ(t->localScale(), Vector3(1.5f, 1.5f, 1.5f));
  // 350° is 10° the other way round.
  EXPECT_NEAR(Mathf::DeltaAngle(t->localEulerAngles().z, -5), 0, 1e-3);
  StepFrames(5);
  EXPECT_EQ(t->position(), Vector3(10, 0, 0));

  auto* image = MakeImage("image", {0, 0}, {10, 10});
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  auto* rect = image->rectTransform();
  int done = 0;
  TweenFade(image, 0, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
  TweenFade(group, 0.5f, 1).SetEase(Ease::Linear);
  TweenAnchorPos(rect, {100, 50}, 1).SetEase(Ease::Linear);
  TweenLocalMoveX(rect, 20, 0.5f).SetDelay(1).SetEase(Ease::Linear);
  StepFrames(10);
  EXPECT_FLOAT_EQ(image->color().a, 0);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_NEAR(rect->anchoredPosition().x, 100, 1e-3);
  EXPECT_NEAR(rect->anchoredPosition().y, 50, 1e-3);
  EXPECT_EQ(done, 1);
  StepFrames(5);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 20);
}

TEST_F(TweenShortcutsTest, ATweenIsKilledWithItsTarget) {
  auto* go = GameObject::Create("moving");
  int completed = 0;
  auto tween = TweenLocalMove(go->transform(), {10, 0, 0}, 1).OnComplete([&] { ++completed; });
  StepFrames(3);
  EXPECT_TRUE(tween.IsActive());
  Destroy(go);
  StepFrames(20);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tweens::TotalActive(), 0);

  // By owner: every tween of an object, whichever of its components it changes.
  auto* image = MakeImage("image", {0, 0}, {10, 10});
  TweenScale(image->transform(), 2, 1);
  TweenFade(image, 0, 1);
  EXPECT_EQ(Tweens::KillByOwner(image->gameObject()), 2);
  TweenScale(image->transform(), 2, 1).SetId("pulse");
  EXPECT_TRUE(Tweens::IsTweening(image->transform()));
  EXPECT_EQ(Tweens::Complete(image->transform()), 1);
  EXPECT_EQ(image->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_THROW(TweenMove(nullptr, {}, 1), ArgumentNullException);
}

TEST_F(TweenShortcutsTest, TimeScaleSlowsTweensUnlessTheyIgnoreIt) {
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  TweenMoveX(a->transform(), 10, 1).SetEase(Ease::Linear);
  TweenMoveX(b->transform(), 10, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0.5f);
  StepFrames(5);
  Time::SetTimeScale(1);
  EXPECT_NEAR(a->transform()->position().x, 2.5f, 1e-4);
  EXPECT_NEAR(b->transform()->position().x, 5, 1e-4);
}

}  // namespace
}  // namespace Engine
