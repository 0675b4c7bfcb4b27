/*
 * Runs the component tweens on scene objects, stepping the frame loop by a tenth of a second at a
 * time and comparing properties, callback counts and the number of tweens stopped. Where a value
 * is checked midway the ease is linear, so the expected number is a plain fraction of the way. The
 * tests also cover how tweens are found again, by target, owner or scene, and how killing,
 * completing and jumping to the end differ.
 */
#include "platform/anim/TweenShortcuts.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSceneTest.h"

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
  // Halfway on linear eases: x is half of 10, and the scale is 1 + 0.5 × (2 - 1) = 1.5.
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
  // Changes the same x as the anchor tween above, so the delay makes it wait until that one has
  // finished; otherwise the two would overwrite each other.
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
  // Longer than the 0.7 s the tween had left, so one that outlived its target would have completed
  // and been counted.
  StepFrames(20);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(Tweens::TotalActive(), 0);

  // By owner: every tween of an object, whichever of its components it changes.
  auto* image = MakeImage("image", {0, 0}, {10, 10});
  TweenScale(image->transform(), 2, 1);
  TweenFade(image, 0, 1);
  // One tween targets the transform and the other the image, but both were given the same game
  // object as owner.
  EXPECT_EQ(Tweens::KillByOwner(image->gameObject()), 2);
  TweenScale(image->transform(), 2, 1).SetId("pulse");
  EXPECT_TRUE(Tweens::IsTweening(image->transform()));
  // Takes effect at once: the scale below is checked without stepping a frame.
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
  // Half a second of real frames is 0.25 s of scaled time, so `a` gets to 2.5 while `b`, on
  // unscaled time, gets to 5.
  StepFrames(5);
  Time::SetTimeScale(1);
  EXPECT_NEAR(a->transform()->position().x, 2.5f, 1e-4);
  EXPECT_NEAR(b->transform()->position().x, 5, 1e-4);
}

TEST_F(TweenShortcutsTest, KillAndCompleteActOnOneSceneOnly) {
  SceneManager::RegisterScene("Game", [](Scene) {});
  SceneManager::RegisterScene("Popup", [](Scene) {});
  SceneManager::LoadScene("Game");
  Step();
  Scene game = SceneManager::GetActiveScene();
  auto* board = GameObject::Create("board");
  auto* kept = GameObject::Create("frame");
  // Puts the object in a scene that is neither Game nor Popup, so its tween must escape the calls
  // for both.
  DontDestroyOnLoad(kept);
  float delayedValue = 0;
  // Bound to no object: the scene active when made.
  Tweens::To([&] { return delayedValue; }, [&](float v) { delayedValue = v; }, 1, 1);
  int delayedCalls = 0;
  Tweens::DelayedCall(1, [&] { ++delayedCalls; });
  int boardDone = 0;
  TweenLocalMove(board->transform(), {4, 0, 0}, 1).OnComplete([&] { ++boardDone; });
  TweenLocalMove(kept->transform(), {4, 0, 0}, 1);

  SceneManager::LoadScene("Popup", LoadSceneMode::Additive);
  Step();
  Scene popup = SceneManager::GetSceneByName("Popup");
  auto* panel = GameObject::Create("panel");
  SceneManager::MoveGameObjectToScene(panel, popup);
  TweenScale(panel->transform(), 2, 1);
  // An owner given as a component binds the tween to its object's scene.
  float owned = 0;
  Tweens::To([&] { return owned; }, [&](float v) { owned = v; }, 1, 1).SetOwner(panel->transform());
  // A game object as the target binds it too; a plain pointer does not.
  float marked = 0;
  // nullptr selects the plain-pointer SetOwner, which binds no object, so the scene still comes
  // from the target.
  Tweens::To([&] { return marked; }, [&](float v) { marked = v; }, 1, 1).SetTarget(panel).SetOwner(nullptr);

  // The three are the value tween, the delayed call and the board's move. Four stay active: the
  // kept object's move and three bound to the panel, whose scene is Popup.
  EXPECT_EQ(Tweens::CompleteInScene(game), 3);
  EXPECT_EQ(board->transform()->localPosition(), Vector3(4, 0, 0));
  EXPECT_EQ(boardDone, 1);
  EXPECT_EQ(delayedCalls, 1);
  EXPECT_FLOAT_EQ(delayedValue, 1);
  EXPECT_EQ(Tweens::TotalActive(), 4);
  EXPECT_EQ(Tweens::KillInScene(popup), 3);
  // Killed without completing before any frame had run, so the scale never left 1.
  EXPECT_EQ(panel->transform()->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(Tweens::KillInScene(game), 0);
  EXPECT_EQ(Tweens::KillInScene(Scene()), 0);
  // The kept object's tween runs on.
  EXPECT_TRUE(Tweens::IsTweening(kept->transform()));
  EXPECT_EQ(Tweens::KillInScene(kept->scene()), 1);
}

TEST_F(TweenShortcutsTest, GotoEndSetsEndValuesWithoutCompletionSteps) {
  auto* go = GameObject::Create("tile");
  Transform* t = go->transform();
  int callbacks = 0, kills = 0;
  auto count = [&] { ++callbacks; };
  TweenLocalMove(t, {6, 0, 0}, 1).SetLoops(3, LoopType::Yoyo).OnStepComplete(count).OnComplete(count);
  TweenScale(t, 3, 1).SetDelay(5).OnStart(count).OnComplete(count).OnKill([&] { ++kills; });
  auto* other = GameObject::Create("other");
  TweenLocalMoveY(other->transform(), 9, 1).SetLoops(-1, LoopType::Restart).OnComplete(count);
  float seqValue = 0;
  Sequence seq = Tweens::CreateSequence();
  seq.Append(Tweens::To([&] { return seqValue; }, [&](float v) { seqValue = v; }, 5, 1).OnComplete(count))
      .AppendCallback(count)
      .OnComplete(count);
  // 0.2 s is too short for any loop to end or for the delayed scale to start, so no callback is
  // due yet.
  StepFrames(2);

  EXPECT_EQ(Tweens::GotoEnd(t), 2);
  // Three loops of a yoyo end at the far end; the delayed scale jumps past its delay.
  EXPECT_EQ(t->localPosition(), Vector3(6, 0, 0));
  EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
  // OnKill is the one callback that still runs.
  EXPECT_EQ(kills, 1);
  EXPECT_TRUE(Tweens::IsTweening(other->transform()));
  // The endless move and the sequence; the tween inside the sequence is not counted separately.
  EXPECT_EQ(Tweens::GotoEndAll(), 2);
  // An endless loop ends its current loop.
  EXPECT_FLOAT_EQ(other->transform()->localPosition().y, 9);
  EXPECT_FLOAT_EQ(seqValue, 5);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Tweens::TotalActive(), 0);
  // Callbacks run again afterwards.
  TweenScale(t, 1, 1).OnComplete(count);
  // Unlike GotoEnd, killing with completion does run OnComplete.
  Tweens::KillAll(true);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(TweenShortcutsTest, RotationBeyond360TurnsAsWritten) {
  auto* go = GameObject::Create("picture");
  Transform* t = go->transform();
  // The heading about y, read from the orientation itself.
  auto heading = [t] {
    // Turns the forward axis by the rotation and measures its angle, giving -180..180 without
    // relying on how Euler angles are read back.
    Vector3 f = t->localRotation() * Vector3(0, 0, 1);
    return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  };
  float last = 0, turned = 0;
  TweenLocalRotate(t, {0, 720, 0}, 2, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
    float y = heading();
    // Repeat wraps each difference into 0..360, so a step from 170 to -170 adds 20 and not -340.
    // This needs forward steps of less than a full turn; here each frame turns 36°.
    turned += Mathf::Repeat(y - last, 360);
    last = y;
  });
  StepFrames(5);  // a quarter of the way: 180°
  // The half turn may read as 180 or -180, hence the absolute value.
  EXPECT_NEAR(std::fabs(heading()), 180, 1e-2);
  StepFrames(15);
  EXPECT_NEAR(turned, 720, 0.5f);
  EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.05f);
  // The short way: 720 is no turn at all.
  TweenLocalRotate(t, {0, 720, 0}, 2).SetEase(Ease::Linear);
  StepFrames(10);
  EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.05f);
}

}  // namespace
}  // namespace Engine
