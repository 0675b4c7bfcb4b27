/*
 * Pins down the order and conditions of component callbacks, along with message delivery,
 * component lookup and the ban on copying components through reflection. Recorder components
 * append their callbacks to one shared list, and the tests step the world by hand and compare that
 * list with the exact sequence expected. Many tests clear the list between phases, so a comparison
 * covers just what happened since the last clear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/runtime/Reflection.h"
#include "platform/runtime/Value.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

// Shared by all recorders, so that the order between different objects shows too; SetUp empties it
// for each test.
std::vector<std::string> events;

// Writes "<id>.<callback>" for each lifecycle call.
class Recorder : public MonoBehaviour {
 public:
  // With `frames` false the per-frame callbacks stay silent, which keeps the expected lists short
  // in tests that are not about them.
  explicit Recorder(std::string id = "r", bool frames = false) : id_(std::move(id)), frames_(frames) {}
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void FixedUpdate() override {
    if (frames_) Add("FixedUpdate");
  }
  void Update() override {
    if (frames_) Add("Update");
  }
  void LateUpdate() override {
    if (frames_) Add("LateUpdate");
  }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
  void OnApplicationFocus(bool f) override { Add(f ? "Focus" : "Blur"); }
  void OnApplicationPause(bool p) override { Add(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Add("Quit"); }

 private:
  void Add(const char* what) { events.push_back(id_ + "." + what); }
  std::string id_;
  bool frames_;
};

// A behaviour whose fields are listed for reflection, as the editor checks read them.
class Listed : public MonoBehaviour {
 public:
  int shown = 3;
  VESK_RECORD(Listed, shown)
};

// A component is no value: it cannot be assigned, boxed or copied into a value through reflection.
template <class T>
concept ValueFrom = requires(const T& t) {
  // The concept is false, rather than a compile error, only if From rejects the type in its
  // declaration; a check inside its body would not be seen here.
  Value::From(t);
};
template <class T>
concept Boxable = requires(const T& t) {
  Value::Box(t);
};
static_assert(!std::is_copy_assignable_v<Listed>);
static_assert(!ValueFrom<Listed> && !Boxable<Listed>);
// The positive cases show that the concepts can hold at all, so the negated asserts above mean
// something.
static_assert(ValueFrom<int> && Boxable<std::vector<int>>);

// Never returns, so its host's routineCount stays at 1 until it is stopped.
Routine Forever() {
  while (true) co_await NextFrame();
}

class ComponentTest : public TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    events.clear();
  }
};

TEST_F(ComponentTest, LifecycleOrderOfAComponentAddedToAnActiveObject) {
  auto* go = GameObject::Create("A");
  auto* r = go->AddComponent<Recorder>("a", true);
  // Both have run by the time AddComponent returns; Start waits for the next frame.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  events.clear();
  Step(0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  events.clear();
  r->SetEnabled(false);
  Step(0.02f);
  r->SetEnabled(true);
  // Only marks the object: the next step still gives it a whole frame of callbacks, then OnDisable
  // and OnDestroy. Start is absent from that frame because switching a component off and on does
  // not repeat it.
  Destroy(go);
  EXPECT_EQ(events, (std::vector<std::string>{"a.OnDisable", "a.OnEnable"}));
  events.clear();
  Step(0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                              "a.OnDestroy"}));
}

TEST_F(ComponentTest, ActivationDrivesEnableAndAwakeWaitsForTheFirstActivation) {
  auto* parent = GameObject::Create("P");
  auto* child = GameObject::Create("C", parent->transform());
  parent->SetActive(false);
  // Added under an inactive parent: the child's own flag is still on, but Awake depends on the
  // whole chain above it.
  child->AddComponent<Recorder>("c");
  EXPECT_TRUE(events.empty());  // not active in the hierarchy: no Awake yet
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  events.clear();
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
  events.clear();
  // Disabled component: no OnEnable on activation, no Start, no Update.
  auto* r2 = parent->AddComponent<Recorder>("d", true);
  // Switched off before any frame has passed, so its pending Start must not run.
  r2->SetEnabled(false);
  events.clear();
  Step();
  // "c" was enabled twice but no frame had passed until now, so its single Start comes here; it
  // records no Update because its `frames` is false.
  EXPECT_EQ(events, (std::vector<std::string>{"c.Start"}));
}

TEST_F(ComponentTest, NeverActivatedComponentGetsNoOnDestroy) {
  auto* go = GameObject::Create("A");
  go->SetActive(false);
  go->AddComponent<Recorder>("a");
  // Awake never ran, so neither OnDisable nor OnDestroy has anything to undo.
  DestroyImmediate(go);
  EXPECT_TRUE(events.empty());
}

TEST_F(ComponentTest, SceneLoadAwakesEveryObjectBeforeAnyStart) {
  SceneManager::RegisterScene("S", [](Scene) {
    for (const char* id : {"1", "2", "3"}) {
      auto* go = GameObject::Create(id);
      go->AddComponent<Recorder>(id);
      // Inside a load, Awake waits until the builder is done.
      EXPECT_TRUE(events.empty());
    }
  });
  SceneManager::LoadScene("S");
  Step();
  // Awake and OnEnable go in pairs, object by object in creation order, and the first Start comes
  // after the last pair.
  EXPECT_EQ(events, (std::vector<std::string>{"1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable", "3.Awake",
                                              "3.OnEnable", "1.Start", "2.Start", "3.Start"}));
}

TEST_F(ComponentTest, ComponentAddedDuringUpdateStartsNextFrame) {
  struct Spawner : MonoBehaviour {
    void Update() override {
      if (!done) gameObject()->AddComponent<Recorder>("n", true);
      // Without this flag a new recorder would be added every frame and the second list would hold
      // more than one.
      done = true;
    }
    bool done = false;
  };
  GameObject::Create("A")->AddComponent<Spawner>();
  Step();
  // The first frame's Start and Update are missing: a component added in the middle of Update is
  // woken at once but joins the frame callbacks in the next frame.
  EXPECT_EQ(events, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
  events.clear();
  // With a step of 0.01 no FixedUpdate is due, so the list goes straight from Start to Update.
  Step(0.01f);  // no fixed step in this frame
  EXPECT_EQ(events, (std::vector<std::string>{"n.Start", "n.Update", "n.LateUpdate"}));
}

TEST_F(ComponentTest, ExceptionInCallbackIsLoggedOnceWithTheObjectNameAndTheFrameGoesOn) {
  struct Thrower : MonoBehaviour {
    void Update() override { throw InvalidOperationException("boom"); }
  };
  LogCapture log;
  GameObject::Create("Bad")->AddComponent<Thrower>();
  // Created after the throwing object, so its callbacks show that the same frame went on past the
  // exception.
  GameObject::Create("Good")->AddComponent<Recorder>("g", true);
  // Drops the Awake and OnEnable recorded while the object was being set up.
  events.clear();
  Step(0.01f);
  EXPECT_EQ(events, (std::vector<std::string>{"g.Start", "g.Update", "g.LateUpdate"}));
  EXPECT_EQ(log.Count(LogType::Exception), 1);
  EXPECT_EQ(log.Count(LogType::Exception, "'Bad'"), 1);
  EXPECT_EQ(log.Count(LogType::Exception, "boom"), 1);
}

TEST_F(ComponentTest, ApplicationEventsReachEnabledComponentsOfActiveObjects) {
  GameObject::Create("A")->AddComponent<Recorder>("a");
  auto* off = GameObject::Create("B");
  off->AddComponent<Recorder>("b");
  off->SetActive(false);
  events.clear();
  bool heard = false;
  // `heard` turns true only if the signal carries false, so this checks the value as well as the
  // call.
  AppLifecycle::focusChanged().Connect([&](bool f) { heard = !f; });
  AppLifecycle::SetFocus(false);
  AppLifecycle::SetFocus(false);  // no change, nothing sent
  AppLifecycle::SetPause(true);
  AppLifecycle::DeliverQuit();
  // The second delivery is ignored too: the list below holds a single Quit.
  AppLifecycle::DeliverQuit();
  // "b" is missing throughout because its object is inactive.
  EXPECT_EQ(events, (std::vector<std::string>{"a.Blur", "a.Pause", "a.Quit"}));
  EXPECT_TRUE(heard);
}

TEST_F(ComponentTest, SendMessageCallsNamedHandlersOnActiveObjects) {
  struct Receiver : MonoBehaviour {
    void Awake() override {
      // The cast needs an argument of exactly int; another number type would make any_cast throw.
      OnMessage("Hit", [this](const std::any& a) { total += std::any_cast<int>(a); });
      OnMessage("Reset", [this] { total = 0; });
    }
    int total = 0;
  };
  LogCapture log;
  auto* go = GameObject::Create("R");
  auto* r = go->AddComponent<Receiver>();
  auto* child = GameObject::Create("Child", go->transform());
  auto* rc = child->AddComponent<Receiver>();
  // SendMessage reaches this object alone, BroadcastMessage also its children, and
  // SendMessageUpwards also its parents. By numbers: 3 leaves the child at 0, a broadcast of 2
  // makes them 5 and 2, and a reset sent up from the child clears both.
  EXPECT_TRUE(go->SendMessage("Hit", 3));
  EXPECT_EQ(r->total, 3);
  EXPECT_EQ(rc->total, 0);
  EXPECT_TRUE(go->BroadcastMessage("Hit", 2));
  EXPECT_EQ(r->total, 5);
  EXPECT_EQ(rc->total, 2);
  EXPECT_TRUE(child->SendMessageUpwards("Reset"));
  EXPECT_EQ(r->total, 0);
  EXPECT_EQ(rc->total, 0);
  EXPECT_FALSE(go->SendMessage("Nobody"));
  EXPECT_EQ(log.Count(LogType::Error, "SendMessage Nobody has no receiver!"), 1);
  EXPECT_FALSE(go->SendMessage("Nobody", {}, SendMessageOptions::DontRequireReceiver));
  // Still 1: DontRequireReceiver changes only the logging, and the result is false either way.
  EXPECT_EQ(log.Count(LogType::Error), 1);
  go->SetActive(false);
  // The handler exists, but an inactive object receives nothing and counts as having no receiver.
  EXPECT_FALSE(go->SendMessage("Hit", 1, SendMessageOptions::DontRequireReceiver));
  EXPECT_EQ(r->total, 0);
}

TEST_F(ComponentTest, GetComponentFamilyFollowsHierarchyAndActiveFlags) {
  struct Marker : MonoBehaviour {};
  auto* root = GameObject::Create("Root");
  auto* a = GameObject::Create("A", root->transform());
  auto* b = GameObject::Create("B", root->transform());
  auto* a1 = GameObject::Create("A1", a->transform());
  auto* ma1 = a1->AddComponent<Marker>();
  auto* mb = b->AddComponent<Marker>();
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), ma1);  // depth first
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{ma1, mb}));
  // Hides A1 as well, although its own flag stays on, so the searches below fall through to B
  // unless they include inactive objects.
  a->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), mb);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), ma1);
  EXPECT_EQ(FindObjectOfType<Marker>(), mb);
  EXPECT_EQ(FindObjectsOfType<Marker>(true), (std::vector<Marker*>{ma1, mb}));
  // The upward search begins at the object itself, so it finds A1's own transform and not that of
  // A.
  EXPECT_EQ(ma1->GetComponentInParent<Transform>(true), a1->transform());
  EXPECT_EQ(mb->GetComponentInParent<Marker>(), mb);
  EXPECT_NE(root->GetComponent<Transform>(), nullptr);
}

TEST_F(ComponentTest, ReflectionReadsFieldsButNeverCopiesAComponent) {
  auto* source = GameObject::Create("Source")->AddComponent<Listed>();
  auto* target = GameObject::Create("Target")->AddComponent<Listed>();
  source->shown = 5;
  // Gives the source live routine state, so a copy that slipped through would show in the target's
  // routine count.
  source->StartRoutine(Forever());
  const TypeInfo& type = TypeOf<Listed>();
  const MemberInfo* shown = type.FindMember("shown");
  ASSERT_NE(shown, nullptr);
  // Reading a field through its address stays possible; only copying the whole component is
  // refused.
  EXPECT_EQ(Value::FromTyped(shown->Address(source), *shown->type), Value(5));
  EXPECT_THROW(type.copy(target, source), NotSupportedException);
  EXPECT_THROW(Value::FromTyped(source, type), NotSupportedException);
  EXPECT_FALSE(Value::TreeOf(*source).IsNull());
  // The refused copy must also leave the target untouched: `shown` is still its default 3, not the
  // source's 5.
  EXPECT_EQ(target->shown, 3);
  EXPECT_EQ(target->routineCount(), 0);
  EXPECT_EQ(source->routineCount(), 1);
}

}  // namespace
}  // namespace Engine
