/*
 * Runs the helpers in a test world whose frames are advanced by hand, then compares counters,
 * object state and captured log entries with the expected values. The frame counts assume that one
 * step is 0.1 s of game time at normal speed, so a wait of 0.5 s ends on the fifth step.
 * Completions are mostly lambdas that raise a local counter, which shows both whether and in which
 * frame they ran. Time scale, screen size and random seed are static state, and a test that
 * changes the first two puts them back. The sound tests have a fixture of their own, where a sound
 * plays only after MakeManager has been called.
 */
#include "engine/extensions/EngineExtension.h"

#include "engine/extensions/EngineEditorExtension.h"
#include "engine/extensions/SpineExtension.h"
#include "engine/routines/CoroutineCaller.h"
#include "engine/routines/CoroutineHandler.h"
#include "engine/sound/SoundSceneTest.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using Engine::Vector3;

// An empty behaviour: the waits need a live MonoBehaviour to run on, and an empty one adds no
// effects of its own.
class Host : public Engine::MonoBehaviour {};

// A serializable record with a string and a vector, so that DeepCopy has to carry nested data and
// not just plain numbers.
struct Pet {
  std::string name;
  std::vector<int> scores;
  VESK_RECORD(Pet, name, scores)
};

// Reflected like Pet but marked as not serializable, which sends DeepCopy into its nullopt branch
// at compile time.
struct Secret {
  int code = 0;
  VESK_RECORD(Secret, code)
  VESK_NOT_SERIALIZABLE(Secret)
};

// Has no record declaration at all, the other way to fail DeepCopy's compile-time condition.
struct Plain {
  int value = 0;
};

// Shared base of the non-sound tests: builds hosts and child objects, runs code inside a chosen
// phase of a frame, and captures the log for the whole test.
class EngineExtensionTest : public Engine::TestWorld {
 protected:
  Host* MakeHost(std::string name = "Host") {
    return Engine::GameObject::Create(std::move(name))->AddComponent<Host>();
  }
  static Engine::GameObject* Child(std::string name, Engine::GameObject* parent) {
    return Engine::GameObject::Create(std::move(name), parent->transform());
  }
  // Runs `action` once, inside the next frame's update phase.
  static void InUpdate(std::function<void()> action) {
    // The action is held through a shared pointer so that the hook can empty it before calling it;
    // if the hook fires again, it finds nothing to run.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    // The hook lives until the end of this function, so it covers the single Step below and no
    // later frame.
    Engine::ScopedHook hook(Engine::FramePhase::Update, [pending] {
      if (*pending) std::exchange(*pending, nullptr)();
    });
    Step();
  }
  // Engine log entries are collected here. Messages from Debug::LogWarning do not show up, which
  // several tests rely on when they expect an empty list.
  Engine::LogCapture log;
};

// ---- waits ----

TEST_F(EngineExtensionTest, WaitForSecondsRunsAtOnceForNoTimeAndLaterInGameTime) {
  Host* host = MakeHost();
  int done = 0;
  // Zero and negative times complete inside the call itself, before any frame is stepped.
  EngineExtension::WaitForSeconds(host, 0, [&] { ++done; });
  EngineExtension::WaitForSeconds(host, -1, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(host->routineCount(), 0) << "no routine starts";

  EngineExtension::WaitForSeconds(host, 0.5f, [&] { ++done; });
  // Four steps add up to 0.4 s, still short of 0.5 s; the fifth reaches it.
  StepFrames(4);
  EXPECT_EQ(done, 2);
  Step();
  EXPECT_EQ(done, 3);

  // Game time: half speed takes twice the frames.
  Engine::Time::SetTimeScale(0.5f);
  // At half speed a step adds 0.05 s, so 0.5 s takes ten steps: nine leave the wait open and the
  // tenth ends it.
  EngineExtension::WaitForSeconds(host, 0.5f, [&] { ++done; });
  StepFrames(9);
  EXPECT_EQ(done, 3);
  Step();
  EXPECT_EQ(done, 4);
  // The time scale is static, so it is set back to normal before the test ends.
  Engine::Time::SetTimeScale(1);
}

TEST_F(EngineExtensionTest, WaitsNeverCompleteOnADestroyedOrDeactivatedHost) {
  struct Case {
    bool destroy;
  };
  // Both ways of losing the host must silence the waits: destroying its object, and deactivating
  // it while it stays alive.
  for (auto [destroy] : {Case{true}, Case{false}}) {
    Host* host = MakeHost();
    int done = 0;
    EngineExtension::WaitForSeconds(host, 0.5f, [&] { ++done; });
    EngineExtension::WaitForNextFrame(host, [&] { ++done; });
    EngineExtension::WaitUntil(
        host, [] { return false; }, [&] { ++done; });
    if (destroy)
      Engine::DestroyImmediate(host->gameObject());
    else
      host->gameObject()->SetActive(false);
    // One second is twice the longest wait above, so a completion that had merely been delayed
    // would show up in the count.
    StepSeconds(1);
    EXPECT_EQ(done, 0) << destroy;
  }
  // A missing host starts nothing.
  int done = 0;
  EXPECT_FALSE(EngineExtension::WaitForNextFrame(nullptr, [&] { ++done; }));
  // The time is positive on purpose: 0 or less would ask for the immediate completion instead of a
  // routine.
  EXPECT_FALSE(EngineExtension::WaitForSeconds(nullptr, 1, [&] { ++done; }));
  // Twenty steps are 2 s, well past the 1 s asked for above.
  StepFrames(20);
  EXPECT_EQ(done, 0);
}

TEST_F(EngineExtensionTest, ACompletionThatDestroysTheHostStopsTheOthers) {
  Host* host = MakeHost();
  int done = 0;
  // Both waits fall due in the same Step. The expected count of 1 also fixes their order: were the
  // second to run first, it would count 1 and this one would then make it 2.
  EngineExtension::WaitForNextFrame(host, [&] {
    ++done;
    Engine::DestroyImmediate(host->gameObject());
  });
  EngineExtension::WaitForNextFrame(host, [&] { ++done; });
  Step();
  EXPECT_EQ(done, 1);
}

TEST_F(EngineExtensionTest, FrameWaits) {
  Host* host = MakeHost();
  std::vector<std::string> order;
  // Marks where LateUpdate falls in each frame, as a fixed point to order the completions against.
  Engine::ScopedHook late(Engine::FramePhase::LateUpdate, [&] { order.push_back("late"); });
  // The waits start during Update, so this frame's LateUpdate and its end still lie ahead. Started
  // between frames, the two kinds of wait could not be told apart this way.
  InUpdate([&] {
    EngineExtension::WaitForEndOfFrame(host, [&] { order.push_back("end of frame"); });
    EngineExtension::WaitForNextFrame(host, [&] { order.push_back("next frame"); });
  });
  EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame"}));
  Step();
  // The next-frame completion lands ahead of the second "late", so it runs before LateUpdate of
  // the following frame.
  EXPECT_EQ(order, (std::vector<std::string>{"late", "end of frame", "next frame", "late"}));

  bool ready = false;
  int asked = 0, done = 0;
  // The predicate counts its own calls, so the test sees how often it is asked as well as when the
  // wait ends.
  EngineExtension::WaitUntil(
      host,
      [&] {
        ++asked;
        return ready;
      },
      [&] { ++done; });
  StepFrames(3);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(asked, 4) << "asked at once, then once per frame";
  // Changing the flag completes nothing by itself; the wait notices it when it asks again in the
  // next step.
  ready = true;
  Step();
  EXPECT_EQ(done, 1);
}

// Raises the counter once per frame and then yields, so it ends one frame after its last
// increment. It writes through the pointer, so the counter must outlive the routine.
Engine::Routine Count(int* counter, int frames) {
  for (int i = 0; i < frames; ++i) {
    ++*counter;
    co_await Engine::NextFrame();
  }
}

TEST_F(EngineExtensionTest, WaitForRunsTheRoutineNestedAndCompletesAfterIt) {
  Host* host = MakeHost();
  int counter = 0, done = 0;
  // With 3 frames the counter is 1 at the start, 2 after one step and 3 after two. The third step
  // lets the last yield return, and only then does the completion store 3 in done.
  EngineExtension::WaitFor(host, Count(&counter, 3), [&] { done = counter; });
  EXPECT_EQ(counter, 1);
  StepFrames(2);
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(done, 3);
}

TEST_F(EngineExtensionTest, RoutineFormsStartNothingByThemselves) {
  int done = 0;
  auto routine = EngineExtension::WaitForSecondsCoroutine(0.2f, [&] { ++done; });
  // Five steps are 0.5 s, longer than the 0.2 s wait, so a routine that had started by itself
  // would have finished here.
  StepFrames(5);
  EXPECT_EQ(done, 0);
  // Without a host they complete without any alive test.
  Engine::Runtime::StartRoutine(std::move(routine));
  Engine::Runtime::StartRoutine(EngineExtension::WaitForNextFrameCoroutine([&] { ++done; }));
  Engine::Runtime::StartRoutine(EngineExtension::WaitForEndOfFrameCoroutine([&] { ++done; }));
  Engine::Runtime::StartRoutine(EngineExtension::WaitUntilCoroutine([] { return true; }, [&] { ++done; }));
  // Of the four started routines only the one whose predicate is already true completes within the
  // start call.
  EXPECT_EQ(done, 1);
  Step();
  // One step brings the next-frame and end-of-frame completions, 1 + 2 = 3; the 0.2 s wait needs a
  // second step.
  EXPECT_EQ(done, 3);
  Step();
  EXPECT_EQ(done, 4);
  int counter = 0;
  // Count with 2 frames ends on the second step, and its completion makes the fifth.
  Engine::Runtime::StartRoutine(EngineExtension::WaitForCoroutine(Count(&counter, 2), [&] { ++done; }));
  StepFrames(2);
  EXPECT_EQ(done, 5);
}

// ---- objects ----

TEST_F(EngineExtensionTest, NullTestsAndActivationAreSafeOnMissingObjects) {
  auto* go = Engine::GameObject::Create("Thing");
  Host* host = go->AddComponent<Host>();
  // Taken while the object is alive, so that the test can later see the reference turn null when
  // the object is destroyed.
  Engine::Ref<Host> ref = host;
  EXPECT_TRUE(EngineExtension::IsNull(nullptr));
  EXPECT_FALSE(EngineExtension::IsNull(go));
  EXPECT_TRUE(EngineExtension::IsNotNull(host));
  EXPECT_TRUE(EngineExtension::IsNotNull(ref));

  // Given a component, the helper switches the whole game object it sits on, which is why
  // activeSelf of the object is checked.
  EngineExtension::Deactivate(host);
  EXPECT_FALSE(go->activeSelf());
  EngineExtension::Activate(go);
  EXPECT_TRUE(go->activeSelf());
  EngineExtension::SetActive(host, false);
  EXPECT_FALSE(go->activeSelf());
  EngineExtension::Activate(host);
  EXPECT_TRUE(go->activeSelf());
  EngineExtension::Deactivate(go);
  EXPECT_FALSE(go->activeSelf());

  // From here on the pointers refer to destroyed objects. They are non-null as addresses, yet the
  // null tests must report them as null and the activation helpers must leave them alone.
  Engine::DestroyImmediate(go);
  EXPECT_TRUE(EngineExtension::IsNull(go));
  EXPECT_TRUE(EngineExtension::IsNull(ref));
  EXPECT_FALSE(EngineExtension::IsNotNull(host));
  EngineExtension::Activate(go);
  EngineExtension::Activate(host);
  EngineExtension::SetActive(static_cast<Engine::Component*>(nullptr), true);
  // The cast picks the overload, since a bare nullptr would fit both the object and the component
  // form.
  EngineExtension::Deactivate(static_cast<Engine::GameObject*>(nullptr));
}

TEST_F(EngineExtensionTest, ToLayerIsTheHighestBit) {
  struct Case {
    int mask, layer;
  };
  // A mask with bits 3 and 5 gives 5, the higher one. 0 and -1 both give 31, while 0x7fffffff,
  // whose highest set bit is 30, gives 30.
  for (auto [mask, layer] : {Case{1, 0}, Case{0x100, 8}, Case{(1 << 3) | (1 << 5), 5}, Case{0, 31},
                             Case{-1, 31}, Case{1 << 30, 30}, Case{0x7fffffff, 30}})
    EXPECT_EQ(EngineExtension::ToLayer(mask), layer) << mask;
}

TEST_F(EngineExtensionTest, SetLayerRecursivelyOnlyTouchesActiveCollidersAndRenderers) {
  auto* root = Engine::GameObject::Create("Root");
  auto* box = Child("Box", root);
  box->AddComponent<Engine::BoxCollider>();
  auto* sprite = Child("Sprite", root);
  sprite->AddComponent<Engine::SpriteRenderer>();
  auto* mesh = Child("Mesh", root);
  mesh->AddComponent<Engine::MeshRenderer>();
  // Has neither collider nor renderer, so it keeps its layer, but the search must still go through
  // it to reach Circle below.
  auto* plain = Child("Plain", root);
  auto* circle = Child("Circle", plain);
  circle->AddComponent<Engine::CircleCollider2D>();
  auto* hidden = Child("Hidden", root);
  hidden->AddComponent<Engine::BoxCollider>();
  // Has a collider like Box; being inactive is the one thing that keeps it out of the recursive
  // change.
  hidden->SetActive(false);

  EngineExtension::SetLayer(root, 5, false);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(box->layer(), 0);
  // A second layer number tells this call apart from the one before. Root itself has no collider
  // or renderer and still changes, because the object passed in is set without that test.
  EngineExtension::SetLayer(root, 9, true);
  std::map<std::string, int> layers;
  for (auto* g : {root, box, sprite, mesh, plain, circle, hidden}) layers[g->name()] = g->layer();
  EXPECT_EQ(
      layers,
      (std::map<std::string, int>{
          {"Root", 9}, {"Box", 9}, {"Sprite", 9}, {"Mesh", 9}, {"Plain", 0}, {"Circle", 9}, {"Hidden", 0}}));
  EngineExtension::SetLayer(nullptr, 3, true);
}

TEST_F(EngineExtensionTest, TransformSetters) {
  auto* parent = Engine::GameObject::Create("Parent");
  parent->transform()->SetLocalScale({2, 4, 1});
  parent->transform()->SetPosition({1, 1, 0});
  auto* child = Child("Child", parent);
  // Under a parent at (1, 1, 0) scaled by (2, 4, 1), local (1, 0, 0) is world (1 + 2 * 1, 1, 0) =
  // (3, 1, 0).
  child->transform()->SetLocalPosition({1, 0, 0});

  // For a world scale of 1 the local scale must undo the parent's: 1/2, 1/4 and 1. The detour
  // through having no parent must leave the world position and the parent link as they were.
  EngineExtension::SetLossyScale(child->transform(), {1, 1, 1});
  EXPECT_EQ(child->transform()->lossyScale(), Vector3(1, 1, 1));
  EXPECT_EQ(child->transform()->localScale(), Vector3(0.5f, 0.25f, 1));
  EXPECT_EQ(child->transform()->position(), Vector3(3, 1, 0));
  EXPECT_EQ(child->transform()->parent(), parent->transform());

  EngineExtension::ResetTransform(child->transform(), {1, 2, 3}, {0, 0, 90}, {2, 2, 2});
  EXPECT_EQ(child->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(child->transform()->localEulerAngles(), Vector3(0, 0, 90));
  EXPECT_EQ(child->transform()->localScale(), Vector3(2, 2, 2));

  auto* other = Engine::GameObject::Create("Other");
  EngineExtension::CopyLocalTransform(other->transform(), child->transform());
  EXPECT_EQ(other->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(other->transform()->localEulerAngles(), Vector3(0, 0, 90));
  EXPECT_EQ(other->transform()->localScale(), Vector3(2, 2, 2));

  auto* third = Engine::GameObject::Create("Third");
  // Third has no parent while child sits under a scaled one, so copying the world scale by mistake
  // would give a different result here.
  EngineExtension::CopyTransform(third->transform(), child->transform());
  EXPECT_EQ(third->transform()->position(), child->transform()->position());
  EXPECT_EQ(third->transform()->localScale(), Vector3(2, 2, 2)) << "the local scale, not the world one";

  EngineExtension::ResetTransform(child->transform());
  EXPECT_EQ(child->transform()->localPosition(), Vector3::zero());
  EXPECT_EQ(child->transform()->localEulerAngles(), Vector3::zero());
  EXPECT_EQ(child->transform()->localScale(), Vector3::one());
}

TEST_F(EngineExtensionTest, MoveEndsExactlyAtTheDestination) {
  Host* host = MakeHost();
  auto* t = host->transform();
  // With no duration the move is finished inside StartRoutine, so the position can be checked
  // without a step.
  host->StartRoutine(EngineExtension::Move(t, {4, 0, 0}, 0));
  EXPECT_EQ(t->position(), Vector3(4, 0, 0)) << "no duration: at once";

  Step();
  // 0.3 s are three steps. After the first, a third of the way is done: x falls from 4 to 4 * 2/3
  // and y rises from 0 to 3 * 1/3 = 1.
  auto handle = host->StartRoutine(EngineExtension::Move(t, {0, 3, 0}, 0.3f));
  EXPECT_EQ(t->position(), Vector3(4, 0, 0));
  Step();
  EXPECT_NEAR(t->position().x, 4 * (2.0f / 3), 1e-4);
  EXPECT_NEAR(t->position().y, 1, 1e-4);
  Step();
  EXPECT_NEAR(t->position().x, 4 * (1.0f / 3), 1e-4);
  EXPECT_TRUE(handle.IsRunning());
  Step();
  EXPECT_FALSE(handle.IsRunning());
  // Exact comparison, unlike the tolerant ones above: the last step must place the destination
  // itself and not a sum of rounded parts.
  EXPECT_EQ(t->position().x, 0.0f);
  EXPECT_EQ(t->position().y, 3.0f);

  // A transform destroyed on the way ends the move.
  auto* mover = Engine::GameObject::Create("Mover");
  // The routine runs on host while it moves another object, so losing the mover does not stop the
  // host; the move has to notice it and end by itself.
  auto moving = host->StartRoutine(EngineExtension::Move(mover->transform(), {9, 9, 9}, 1));
  Engine::Destroy(mover);
  StepFrames(3);
  EXPECT_FALSE(moving.IsRunning());
}

TEST_F(EngineExtensionTest, IsApproximateComparesSignedDifferences) {
  struct Case {
    Vector3 a, b;
    float epsilon;
    bool close;
  };
  // The first two rows are the same points swapped: 0 - 1 = -1 lies below epsilon and counts as
  // close, 1 - 0 = 1 does not. One axis is enough to fail, as with 1.5 against 1. With epsilon
  // 0.01 a difference of 0.005 passes and 0.02 fails.
  for (auto [a, b, epsilon, close] :
       {Case{{0, 0, 0}, {1, 1, 1}, Engine::Mathf::Epsilon, true},
        Case{{1, 1, 1}, {0, 0, 0}, Engine::Mathf::Epsilon, false},
        Case{{1, 1, 1}, {1, 1, 1}, Engine::Mathf::Epsilon, true},
        Case{{1, 1, 1.5f}, {1, 1, 1}, Engine::Mathf::Epsilon, false}, Case{{1, 1, 1}, {1, 1, 1}, 0.01f, true},
        Case{{1.005f, 1, 1}, {1, 1, 1}, 0.01f, true}, Case{{1, 1, 1.02f}, {1, 1, 1}, 0.01f, false}})
    EXPECT_EQ(EngineExtension::IsApproximate(a, b, epsilon), close)
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
  // Repeats the first row without an epsilon, to cover the default argument.
  EXPECT_TRUE(EngineExtension::IsApproximate({0, 0, 0}, {1, 1, 1}));
}

TEST_F(EngineExtensionTest, FindsByNameDepthFirstAndByContainedText) {
  auto* root = Engine::GameObject::Create("Item");
  auto* first = Child("First", root);
  // Lies deeper than the second "Item" but under the first child, so a depth-first search meets it
  // first and a search level by level would not.
  auto* deep = Child("Item", first);
  auto* second = Child("Item", root);
  auto* tail = Child("LastItem", second);
  tail->SetActive(false);
  EXPECT_EQ(EngineExtension::FindTrasnform(root->transform(), "Item"), deep->transform());
  EXPECT_EQ(EngineExtension::FindTrasnform(first->transform(), "First"), nullptr) << "itself is not compared";
  EXPECT_EQ(EngineExtension::FindTrasnform(root->transform(), "item"), nullptr) << "exact names";
  // The list follows the same depth-first order, begins with the starting transform and keeps the
  // inactive tail. "First" is left out because its name does not contain the text.
  EXPECT_EQ(EngineExtension::FindContainsAll(root->transform(), "Item"),
            (std::vector<Engine::Transform*>{root->transform(), deep->transform(), second->transform(),
                                             tail->transform()}));
  EXPECT_TRUE(EngineExtension::FindContainsAll(root->transform(), "item").empty());
  EXPECT_EQ(EngineExtension::FindTrasnform(nullptr, "Item"), nullptr);
}

TEST_F(EngineExtensionTest, GetComponentIfNullLooksUpOnlyWhenTheCacheIsEmpty) {
  auto* go = Engine::GameObject::Create("Owner");
  Host* self = go->AddComponent<Host>();
  auto* image = go->AddComponent<Engine::Image>();
  auto* otherImage = Engine::GameObject::Create("Other")->AddComponent<Engine::Image>();

  // The cache starts with an image of a different object. As long as that image is alive it is
  // returned as it is, even though self has an image of its own.
  Engine::Ref<Engine::Image> cached = otherImage;
  EXPECT_EQ(EngineExtension::GetComponentIfNull(self, cached), otherImage);
  EXPECT_EQ(cached.Get(), otherImage) << "a live cache is kept";
  // Destroying the cached image empties the reference, so the next call looks on self's object and
  // stores what it finds there.
  Engine::DestroyImmediate(otherImage);
  EXPECT_EQ(EngineExtension::GetComponentIfNull(self, cached), image);
  EXPECT_EQ(cached.Get(), image);

  Engine::Ref<Engine::Text> text;
  EXPECT_EQ(EngineExtension::GetComponentIfNull(self, text), nullptr);
  EXPECT_EQ(EngineExtension::GetComponentIfNull<Engine::Text>(nullptr, text), nullptr);
  EXPECT_TRUE(log.Entries().empty()) << "the warnings are plain ones";
}

TEST_F(EngineExtensionTest, CanvasCoordinates) {
  // The resolution is static state; the old values are kept for the restoring call at the end.
  int width = Engine::Screen::width(), height = Engine::Screen::height();
  float dpi = Engine::Screen::dpi();
  // The odd width is what makes integer halving visible: 1001 / 2 is 500, not 500.5.
  Engine::Screen::SetResolution(1001, 500);
  // A root canvas covers the screen; the panel is 800 x 400.
  auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
  auto* rect =
      Engine::GameObject::Create("Panel", canvas->transform())->AddComponent<Engine::RectTransform>();
  rect->SetSizeDelta({800, 400});

  // W/2 is halved in integers: 500, not 500.5.
  Engine::Vector2 p = EngineExtension::ScreenToCanvasPosition(rect, {500, 250});
  EXPECT_FLOAT_EQ(p.x, 0);
  EXPECT_FLOAT_EQ(p.y, 0);
  p = EngineExtension::ScreenToCanvasPosition(rect, {1001, 0});
  // The right edge is 1001 - 500 = 501 pixels from the centre, scaled from screen to panel width:
  // 501 / 1001 * 800, about 400.4. For y it is (0 - 250) / 500 * 400 = -200.
  EXPECT_FLOAT_EQ(p.x, 501.0f / 1001 * 800);
  EXPECT_FLOAT_EQ(p.y, -200);

  auto* cameraObject = Engine::GameObject::Create("Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;
  // The camera stands at z = -10, so a distance of 10 puts this point on the plane z = 0.
  Vector3 world = camera->ViewportToWorldPoint({0.75f, 0.25f, 10});
  EXPECT_EQ(EngineExtension::WorldToCanvas(canvas, {0, 0, 0}), Engine::Vector2(0, 0)) << "no main camera";
  // The expected values below are worked out from this width, so the test stops here if the root
  // canvas does not cover the screen.
  ASSERT_EQ(canvas->rectTransform()->rect().width, 1001);
  p = EngineExtension::WorldToCanvas(canvas, world, camera);
  // This conversion uses the true half of the canvas, 500.5: 750.75 - 500.5 = 250.25. For y it is
  // 125 - 250 = -125.
  EXPECT_NEAR(p.x, 0.75f * 1001 - 500.5f, 1e-3);
  EXPECT_NEAR(p.y, 0.25f * 500 - 250, 1e-3);
  // The tag makes this the main camera, so the next call finds it without being given one.
  cameraObject->SetTag("MainCamera");
  p = EngineExtension::WorldToCanvas(canvas, world);
  EXPECT_NEAR(p.x, 0.75f * 1001 - 500.5f, 1e-3);
  Vector3 back = EngineExtension::CanvasToWorld(camera, {0, 0});
  // The way back halves the screen in integers again, so the canvas centre is pixel (500, 250).
  EXPECT_NEAR(back.x, camera->ScreenToWorldPoint({500, 250, camera->nearClipPlane}).x, 1e-4);
  Engine::Screen::SetResolution(width, height, dpi);
}

// ---- animation ----

std::shared_ptr<Engine::AnimatorController> JumpController() {
  auto controller = Engine::AnimatorController::Create("Jumper");
  // A trigger parameter, which is what SetTrigger sets and what the transition out of Idle waits
  // for.
  controller->AddParameter("Jump", Engine::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle", Engine::AnimationClip::Create("idle", 1, true)).AddTransition("Jump").When("Jump");
  // Plays for 0.5 s at 30 frames a second without looping, and goes back to Idle after one full
  // run.
  layer.AddState("Jump", Engine::AnimationClip::Create("jump", 0.5f, false, 30))
      .AddTransition("Idle")
      .AfterExitTime(1);
  // Uses a second clip with the same name "jump" but another length, so a test can tell that only
  // the first of them is touched. No transition leads here.
  layer.AddState("Land", Engine::AnimationClip::Create("jump", 2.0f));
  return controller;
}

TEST_F(EngineExtensionTest, AnimationEventsGoToTheFirstClipOfThatName) {
  auto* animator = Engine::GameObject::Create("Hero")->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(JumpController());
  // The clips come in the order the states were added: idle, the short jump, the long jump.
  auto clips = animator->runtimeAnimatorController()->animationClips();
  ASSERT_EQ(clips.size(), 3u);
  EngineExtension::AddAnimationEvent(animator, "jump", 0.25f);
  // Frame 3 at 30 frames a second is 0.1 s.
  EngineExtension::AddAnimationEventFrame(animator, "jump", 3);
  EngineExtension::AddAnimationEvent(animator, "missing", 0.25f);
  ASSERT_EQ(clips[1]->events().size(), 2u);
  // The event at 0.1 s was added second but comes first, so the clip keeps its events ordered by
  // time.
  EXPECT_FLOAT_EQ(clips[1]->events()[0].time, 0.1f);
  EXPECT_FLOAT_EQ(clips[1]->events()[1].time, 0.25f);
  EXPECT_EQ(clips[1]->events()[0].functionName, "CallSendMessage");
  EXPECT_TRUE(clips[2]->events().empty());
  EngineExtension::ClearAnimationEvent(animator, "jump");
  EXPECT_TRUE(clips[1]->events().empty());
}

TEST_F(EngineExtensionTest, SetTriggerCompletesAfterAFrameAndTheNewClip) {
  Host* host = MakeHost();
  auto* animator = host->gameObject()->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(JumpController());
  Step();
  int done = 0;
  // Setting the trigger during Update lets the animator act on it within the same step, so the
  // state is already Jump on the next line.
  InUpdate([&] { EngineExtension::SetTrigger(animator, "Jump", host, [&] { ++done; }); });
  EXPECT_EQ(animator->CurrentStateName(), "Jump");
  // One frame, then the jump's 0.5 s.
  StepFrames(5);
  EXPECT_EQ(done, 0);
  Step();
  EXPECT_EQ(done, 1);

  // Without a completion the trigger is not even set.
  InUpdate([&] { EngineExtension::SetTrigger(animator, "Jump", host, nullptr); });
  // By now the jump has run out and the animator is back in Idle. A trigger set by the call above
  // would have moved it to Jump again.
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  Host* gone = MakeHost("Gone");
  // Destroys only the behaviour and not its game object, which is already enough to count as not
  // alive.
  Engine::DestroyImmediate(gone);
  InUpdate([&] { EngineExtension::SetTrigger(animator, "Jump", gone, [&] { ++done; }); });
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  StepSeconds(1);
  EXPECT_EQ(done, 1);

  // No clip to wait for: the frame only.
  auto* bare = host->gameObject()->AddComponent<Engine::Animator>();
  EngineExtension::SetTrigger(bare, "Jump", host, [&] { ++done; });
  Step();
  EXPECT_EQ(done, 2);
}

// ---- sprites, texts, picks, copies ----

TEST_F(EngineExtensionTest, SpritesAndTexts) {
  auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
  Engine::Resources::Register("Sprites/star", sprite);
  auto* image = Engine::GameObject::Create("Image")->AddComponent<Engine::Image>();
  auto* renderer = Engine::GameObject::Create("Renderer")->AddComponent<Engine::SpriteRenderer>();

  EXPECT_EQ(EngineExtension::LoadSprite("Sprites/star"), sprite);
  EXPECT_EQ(EngineExtension::LoadSprite("Sprites/none"), nullptr);
  EXPECT_EQ(log.Count(Engine::LogType::Error, "not found Sprite : Sprites/none"), 1);
  // Empties the log so that the later check on it covers the setters alone.
  log.Clear();

  EngineExtension::LoadSprite("Sprites/star", renderer);
  EngineExtension::LoadImage("Sprites/star", image);
  EXPECT_EQ(renderer->sprite, sprite);
  EXPECT_EQ(image->sprite(), sprite);
  EngineExtension::LoadSprite("", renderer);
  EngineExtension::LoadImage("", image);
  EXPECT_EQ(renderer->sprite, sprite) << "an empty path changes nothing";
  // A path that finds nothing clears the sprite, unlike an empty path, which leaves the old one in
  // place.
  EngineExtension::LoadSprite("Sprites/none", renderer);
  EngineExtension::LoadImage("Sprites/none", image);
  EXPECT_EQ(renderer->sprite, nullptr);
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_TRUE(log.Entries().empty()) << "no message for the setters";
  EngineExtension::LoadImage("Sprites/star", nullptr);

  EngineExtension::ChangeSprite(image, sprite);
  EXPECT_EQ(image->sprite(), sprite);
  // Setting the same sprite again passes through an empty sprite on the way, so the test makes
  // sure that it is back afterwards.
  EngineExtension::ChangeSprite(image, sprite);
  EXPECT_EQ(image->sprite(), sprite);
  EngineExtension::ChangeSprite(nullptr, sprite);

  auto* text = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
  EngineExtension::SetText("Hello", text);
  EXPECT_EQ(text->text(), "Hello");
  EngineExtension::SetText("Hello", static_cast<Engine::Text*>(nullptr));
}

TEST_F(EngineExtensionTest, GetRandomReachesEveryElementAndRefusesAnEmptyList) {
  // A fixed seed makes the draws the same in each run.
  Engine::Random::InitState(7);
  std::vector<std::string> list = {"a", "b", "c"};
  std::set<std::string> seen;
  // With 200 uniform draws from three elements, missing one of them is practically impossible.
  for (int i = 0; i < 200; ++i) seen.insert(EngineExtension::GetRandom(list));
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_THROW(EngineExtension::GetRandom(std::vector<int>{}), Engine::ArgumentOutOfRangeException);
}

TEST_F(EngineExtensionTest, DeepCopyOnlyForSerializableRecords) {
  Pet pet{"Rex", {1, 2, 3}};
  auto copy = EngineExtension::DeepCopy(pet);
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(copy->name, "Rex");
  EXPECT_EQ(copy->scores, (std::vector<int>{1, 2, 3}));
  // The elements lie in separate buffers, so a change to the copy cannot reach the original.
  EXPECT_NE(copy->scores.data(), pet.scores.data());
  EXPECT_FALSE(EngineExtension::DeepCopy(Secret{5}).has_value());
  EXPECT_FALSE(EngineExtension::DeepCopy(Plain{5}).has_value());
}

// ---- the small classes ----

TEST_F(EngineExtensionTest, SpineExtensionPlaysOnTrackZeroAfterClearingAll) {
  auto data = Engine::SkeletonData::Create("hero");
  data->AddAnimation("idle", 1);
  data->AddAnimation("wave", 0.5f);
  auto* graphic = Engine::GameObject::Create("Hero")->AddComponent<Engine::SkeletonGraphic>();
  graphic->skeletonDataAsset = data;
  auto& state = graphic->animationState();
  // Something plays on track 2 first, to show that PlayAnimation clears the other tracks and not
  // just track 0.
  state.SetAnimation(2, "idle", true);
  SpineExtension::PlayAnimation(graphic, "wave", true);
  EXPECT_EQ(state.GetCurrent(2), nullptr);
  ASSERT_NE(state.GetCurrent(0), nullptr);
  EXPECT_EQ(state.GetCurrent(0)->animationName, "wave");
  EXPECT_TRUE(state.GetCurrent(0)->loop);
  SpineExtension::PlayAnimation(graphic, "idle");
  EXPECT_FALSE(state.GetCurrent(0)->loop);
  SpineExtension::StopAnimation(graphic);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
  // An animation name that the skeleton data lacks is an error and is not ignored.
  EXPECT_THROW(SpineExtension::PlayAnimation(graphic, "fly"), Engine::ArgumentException);
  SpineExtension::StopAnimation(nullptr);
}

TEST_F(EngineExtensionTest, CoroutineHandlerIsMadeOnceAndSurvivesSceneLoads) {
  Engine::SceneManager::RegisterScene("Other", [](Engine::Scene) { Engine::GameObject::Create("Stage"); });
  CoroutineHandler* handler = CoroutineHandler::Instance();
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->gameObject()->name(), "CoroutineHandler");
  EXPECT_EQ(CoroutineHandler::Instance(), handler);
  int done = 0;
  // The wait starts before the scene change and ends after it, so its completion shows that both
  // the handler and its running routines survive the load.
  EngineExtension::WaitForSeconds(handler, 0.3f, [&] { ++done; });
  Engine::SceneManager::LoadScene("Other");
  StepSeconds(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(CoroutineHandler::Instance(), handler);
  // Once its object is gone, the next Instance call has to make a new handler instead of returning
  // the dead one.
  Engine::DestroyImmediate(handler->gameObject());
  CoroutineHandler* again = CoroutineHandler::Instance();
  EXPECT_NE(again, nullptr);
  EXPECT_NE(again, handler);

  // Made by hand here, unlike the handler, and it hosts waits like any other behaviour.
  auto* caller = Engine::GameObject::Create("CoroutineCaller")->AddComponent<CoroutineCaller>();
  EngineExtension::WaitForNextFrame(caller, [&] { ++done; });
  Step();
  EXPECT_EQ(done, 2);
}

// A behaviour with two public fields and a private one, all listed in its record, so that the
// lookup by name can be tried on both kinds.
class Checked : public Engine::MonoBehaviour {
 public:
  int shown = 4;
  std::string label = "tag";

 private:
  int hidden = 7;

 public:
  VESK_RECORD(Checked, shown, label, (hidden, Engine::Private))
};

TEST_F(EngineExtensionTest, EditorExtensionReadsListedFieldsAndAssertsNothingHere) {
  auto* checked = Engine::GameObject::Create("Checked")->AddComponent<Checked>();
  EXPECT_EQ(EngineEditorExtension::FindSerializeField(checked, "shown").ToString(), "4");
  EXPECT_EQ(EngineEditorExtension::FindSerializeField(checked, "hidden").ToString(), "7");
  EXPECT_EQ(EngineEditorExtension::FindSerializeField(checked, "label").ToString(), "tag");
  // An unknown field name gives a null value instead of an exception, and so does a behaviour
  // without a record, as Host shows below.
  EXPECT_TRUE(EngineEditorExtension::FindSerializeField(checked, "missing").IsNull());
  Host* host = MakeHost();
  EXPECT_TRUE(EngineEditorExtension::FindSerializeField(host, "shown").IsNull());
  EngineEditorExtension::AssertCheckNullWithSerializeFields(checked);
  EXPECT_TRUE(log.Entries().empty());
}

// Adds nothing to its base, which supplies the manager and the button and voice clips; it only
// gives these tests a suite name of their own.
class EngineExtensionSoundTest : public SoundByPathTest {};

TEST_F(EngineExtensionSoundTest, PlaySoundLoadsFromTheSoundsFolderAndCompletesAfterTheClip) {
  MakeManager();
  int completed = 0;
  // A real bool as second argument picks the form that loads from "Sounds". The button clip lasts
  // 1 s, so its completion comes on the tenth step.
  EngineExtension::PlaySound("sound_button", false, 2, [&] { ++completed; });
  auto* source = SoundManager::FindAudioSource(2);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip, button);
  EXPECT_EQ(source->volume(), 1.0f);
  StepFrames(9);
  EXPECT_EQ(completed, 0);
  Step();
  EXPECT_EQ(completed, 1);

  EngineExtension::PlaySound("hello", "Voice", 0.5f, true, 0);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->clip, voice);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->volume(), 0.5f);
  EXPECT_TRUE(SoundManager::FindAudioSource(0)->loop);
  // The second argument must be read as a bundle name. A text literal converts to bool more
  // readily than to string_view, so a plain bool overload would win here; the template that
  // accepts nothing but bool keeps it out.
  EngineExtension::PlaySound("hello", "Voice");
  // Loop and volume go back to their defaults, so nothing carries over from the looping call at
  // half volume on the same channel.
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->loop);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->volume(), 1.0f);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
}

TEST_F(EngineExtensionSoundTest, PlaySoundWithoutASoundCompletesAtOnce) {
  MakeManager();
  struct Case {
    std::string path, bundle, error;
  };
  // Three ways to have no clip: an empty path, a name missing from "Sounds", and a clip that
  // exists but in another bundle. The error text shows the full path that was tried.
  for (auto& [path, bundle, error] :
       std::vector<Case>{{"", "", ""},
                         {"missing", "", "not load Resources : Sounds/missing"},
                         {"hello", "Music", "not load Resources : Music/hello"}}) {
    log.Clear();
    int completed = 0;
    if (bundle.empty())
      EngineExtension::PlaySound(path, false, 0, [&] { ++completed; });
    else
      EngineExtension::PlaySound(path, bundle, false, 0, [&] { ++completed; });
    EXPECT_EQ(completed, 1) << path;
    // A failed load must not even create an audio source for the channel.
    EXPECT_EQ(SoundManager::FindAudioSource(0), nullptr) << path;
    // The warning for an empty path is a plain one: it writes nothing.
    EXPECT_EQ(log.Entries().size(), error.empty() ? 0u : 1u) << path;
    if (!error.empty()) {
      EXPECT_EQ(log.Count(Engine::LogType::Error, error), 1) << path;
    }
  }
}

TEST_F(EngineExtensionSoundTest, PlaySoundStopsWhatTheChannelPlayed) {
  MakeManager();
  // The channel gets both a normal clip and a one-shot, since the two are played in different ways
  // and PlaySound has to stop both.
  SoundManager::Play(voice, false, 1.0f, 1);
  SoundManager::PlayOneShot(voice, 1.0f, 1);
  EngineExtension::PlaySound(button, false, 1);
  auto* source = SoundManager::FindAudioSource(1);
  EXPECT_EQ(source->clip, button);
  // The button is over after 1 s, so anything still playing then would be left from the earlier
  // voice sounds.
  StepSeconds(1);
  EXPECT_FALSE(source->isPlaying()) << "the one-shot was stopped with the clip";
}

TEST_F(EngineExtensionSoundTest, ClipFormsWithoutAManagerOrClipCompleteAtOnce) {
  int completed = 0;
  // No manager exists yet, so all four calls fail to play and must complete before returning;
  // otherwise callers that wait for the sound would hang.
  EngineExtension::PlaySound(button, false, 0, [&] { ++completed; });
  EngineExtension::PlayOneShotSound(button, 0, [&] { ++completed; });
  EngineExtension::PlaySound("sound_button", false, 0, [&] { ++completed; });
  EngineExtension::PlayOneShotSound("sound_button", 0, [&] { ++completed; });
  EXPECT_EQ(completed, 4);
  MakeManager();
  // The typed empty pointer picks the clip form, this time with a manager present, so the missing
  // clip alone causes the immediate completion.
  EngineExtension::PlaySound(std::shared_ptr<Engine::AudioClip>(), false, 0, [&] { ++completed; });
  EngineExtension::PlayOneShotSound(std::shared_ptr<Engine::AudioClip>(), 0, [&] { ++completed; });
  EXPECT_EQ(completed, 6);
  EXPECT_EQ(SoundManager::FindAudioSource(0), nullptr);
}

TEST_F(EngineExtensionSoundTest, PlayOneShotSoundPaths) {
  MakeManager();
  struct Case {
    std::string path, bundle;
    bool plays;
    std::string error;
  };
  for (auto& [path, bundle, plays, error] :
       std::vector<Case>{{"sound_button", "Sounds", true, ""},
                         {"Voice/hello", "", true, ""},  // no bundle: the path as given
                         {"hello", "Voice", true, ""},
                         {"nothing", "Voice", false, "not load Resources : Voice/nothing"},
                         // No path at all: nothing is loaded, and the caller's flow still goes on.
                         {"", "", false, ""}}) {
    log.Clear();
    // Silences the channel between rows; otherwise a sound from the row before could pass for one
    // started by this row.
    SoundManager::AllStop();
    int completed = 0;
    EngineExtension::PlayOneShotSound(path, bundle, 0.5f, 3, [&] { ++completed; });
    auto* source = SoundManager::FindAudioSource(3);
    // The source can be null when nothing has played on the channel, so the pointer is tested
    // before it is asked.
    EXPECT_EQ(source && source->isPlaying(), plays) << path << "|" << bundle;
    EXPECT_EQ(completed, plays ? 0 : 1) << path << "|" << bundle;
    // 2 s is long enough for either clip to end. After it each row must have completed exactly
    // once, whether at once or after the clip.
    StepSeconds(2);
    EXPECT_EQ(completed, 1) << path << "|" << bundle;
    EXPECT_EQ(log.Entries().size(), error.empty() ? 0u : 1u) << path;
    if (!error.empty()) {
      EXPECT_EQ(log.Count(Engine::LogType::Error, error), 1);
    }
  }
  int completed = 0;
  EngineExtension::PlayOneShotSound("", 0, [&] { ++completed; });
  EngineExtension::PlayOneShotSound("sound_button", 0, [&] { ++completed; });
  // The empty path has completed already, while the button's completion is still waiting for the
  // clip to end.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(SoundManager::FindAudioSource(0)->clip, nullptr) << "a one-shot leaves the channel's clip";
  EXPECT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
}

}  // namespace
