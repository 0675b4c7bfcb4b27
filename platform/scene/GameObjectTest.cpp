/*
 * Checks how game objects are destroyed, found, tagged, copied and kept out of the scenes, by
 * building small trees in a test world and running it frame by frame. Step matters for the order
 * of checks, since queued work such as Destroy takes effect only when a frame runs. Small
 * behaviours that count their callbacks or hold Refs serve as probes, and LogCapture counts the
 * messages logged. The thread check does without the fixture and resets the runtime itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/WorldTest.h"

namespace Engine {
namespace {

class GameObjectTest : public TestWorld {};

struct Counter : MonoBehaviour {
  int updates = 0;
  int destroyed = 0;
  void Update() override { ++updates; }
};

TEST_F(GameObjectTest, DestroyTakesEffectAtTheEndOfTheFrameAndRefsTestMissing) {
  auto* go = GameObject::Create("A");
  auto* child = GameObject::Create("B", go->transform());
  auto* c = child->AddComponent<Counter>();
  Ref<GameObject> ref = go;
  Ref<GameObject> childRef = child;
  Ref<Counter> cref = c;
  int signalled = 0;
  go->OnDestroyed().Connect([&] { ++signalled; });
  Destroy(go);
  EXPECT_TRUE(ref);  // still there for the rest of the frame
  Step();
  // Destroying the root takes its subtree and their components along, so all three Refs go missing
  // in one Step.
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(cref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(cref.Get(), nullptr);
  EXPECT_EQ(signalled, 1);
  EXPECT_THROW(cref->updates++, MissingReferenceException);
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  // A new object does not revive an old handle, even if it reuses the memory or the slot.
  auto* again = GameObject::Create("A");
  EXPECT_FALSE(ref);
  EXPECT_EQ(GameObject::Find("A"), again);
}

TEST_F(GameObjectTest, DestroyAfterDelayAndDestroyImmediate) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  Ref<GameObject> ra = a, rb = b;
  // Frames last 0.1 s here: after two, 0.2 s is short of 0.25 s and the object is still there; the
  // third brings 0.3 s and removes it.
  Destroy(a, 0.25f);
  StepFrames(2);  // 0.2 s
  EXPECT_TRUE(ra);
  Step();
  EXPECT_FALSE(ra);
  DestroyImmediate(b);
  EXPECT_FALSE(rb);
  EXPECT_FALSE(b->IsAlive());  // memory kept until the end of the frame
  Step();
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsTheObject) {
  LogCapture log;
  auto* go = GameObject::Create("A");
  auto* c = go->AddComponent<Counter>();
  Step();
  EXPECT_EQ(c->updates, 1);
  Destroy(c);
  // The transform can't be destroyed alone. The refusal is logged as one error, counted at the
  // end, and the transform stays.
  Destroy(go->transform());  // refused
  Step();
  EXPECT_EQ(go->GetComponent<Counter>(), nullptr);
  EXPECT_NE(go->transform(), nullptr);
  EXPECT_EQ(log.Count(LogType::Error, "transform"), 1);
}

TEST_F(GameObjectTest, ComponentsCannotComeBackWhileTheirObjectIsDestroyed) {
  // Resists its own destruction: it enables itself again when disabled and, from OnDestroy, tries
  // to reactivate its object, toggle itself, add a component and make a child. None of this may
  // put it back among the components that are updated.
  struct Stubborn : MonoBehaviour {
    int updates = 0;
    void Update() override { ++updates; }
    void OnDisable() override { SetEnabled(true); }
    void OnDestroy() override {
      gameObject()->SetActive(true);
      SetEnabled(false);
      SetEnabled(true);
      gameObject()->AddComponent<Counter>();
      GameObject::Create("Child", transform());
    }
  };
  LogCapture log;
  auto* go = GameObject::Create("A");
  go->AddComponent<Stubborn>();
  Step();
  Destroy(go);
  StepFrames(3);  // under the address sanitizer, a component left on a frame list would be caught here
  EXPECT_EQ(GameObject::Find("A"), nullptr);
  EXPECT_NE(GameObject::Find("Child"), nullptr);  // made a root instead
  EXPECT_EQ(FindObjectOfType<Counter>(), nullptr);
  // Counts errors only. The refused AddComponent logs an error, while making the child a root logs
  // a warning that also contains these words, so the count is 1 and not 2.
  EXPECT_EQ(log.Count(LogType::Error, "being destroyed"), 1);
}

TEST_F(GameObjectTest, FindByNameAndPathSkipsInactiveObjects) {
  auto* ui = GameObject::Create("UI");
  auto* panel = GameObject::Create("Panel", ui->transform());
  auto* ok = GameObject::Create("OK", panel->transform());
  auto* hidden = GameObject::Create("Hidden", ui->transform());
  auto* inner = GameObject::Create("Inner", hidden->transform());
  // Inner keeps its own activeSelf but is inactive through its parent, so GameObject::Find may
  // return neither of the two.
  hidden->SetActive(false);
  // A path may start at any active object, so Panel/OK matches inside UI; with a leading slash it
  // has to start at a root, so /Panel/OK finds nothing.
  struct Case {
    const char* query;
    GameObject* expected;
  };
  for (auto [query, expected] :
       {Case{"UI", ui}, Case{"OK", ok}, Case{"Panel/OK", ok}, Case{"UI/Panel/OK", ok},
        Case{"/UI/Panel/OK", ok}, Case{"/Panel/OK", nullptr}, Case{"Hidden", nullptr}, Case{"Inner", nullptr},
        Case{"Panel/Nope", nullptr}, Case{"", nullptr}})
    EXPECT_EQ(GameObject::Find(query), expected) << query;
  // Transform searches include inactive ones.
  EXPECT_EQ(ui->transform()->Find("Hidden/Inner"), inner->transform());
  EXPECT_EQ(ui->transform()->Find("Panel/OK"), ok->transform());
  EXPECT_EQ(ui->transform()->Find("OK"), nullptr);  // direct children only
}

TEST_F(GameObjectTest, FindDescendantAndContainingWalkInHierarchyOrder) {
  auto* root = GameObject::Create("Root");
  auto* first = GameObject::Create("First", root->transform());
  auto* deep = GameObject::Create("Target", first->transform());
  auto* second = GameObject::Create("Target", root->transform());
  first->SetActive(false);
  // `first` is inactive, yet its child comes before `second` in depth-first order and wins, so
  // this search neither skips inactive objects nor goes level by level.
  EXPECT_EQ(root->transform()->FindDescendant("Target"), deep->transform());
  EXPECT_EQ(root->transform()->FindDescendant("Root"), nullptr);
  // Unlike FindDescendant, this includes the object itself: Root, First and both Targets contain a
  // lowercase t.
  auto all = root->transform()->FindAllContaining("t");
  std::vector<Transform*> expected{root->transform(), first->transform(), deep->transform(),
                                   second->transform()};
  EXPECT_EQ(all, expected);
  EXPECT_EQ(root->transform()->FindAllContaining("arg").size(), 2u);
}

TEST_F(GameObjectTest, TagsAndLayers) {
  auto* a = GameObject::Create("A");
  auto* b = GameObject::Create("B");
  EXPECT_EQ(a->tag(), "Untagged");
  a->SetTag("Player");
  b->SetTag("Player");
  b->SetLayer(5);
  EXPECT_EQ(GameObject::FindWithTag("Player"), a);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 2u);
  EXPECT_EQ(b->layer(), 5);
  EXPECT_TRUE(b->CompareTag("Player"));
  EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
}

// Carries one Ref for a target inside the copied tree, one for a target outside it, a plain value
// and a count of Awake calls.
struct Holder : MonoBehaviour {
  Ref<GameObject> target;
  Ref<GameObject> outside;
  int value = 0;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

TEST_F(GameObjectTest, InstantiateCopiesTheTreeComponentsAndRemapsReferences) {
  auto* elsewhere = GameObject::Create("Elsewhere");
  auto* templ = GameObject::Create("Card");
  templ->SetActive(false);  // a template kept inactive
  auto* label = GameObject::Create("Label", templ->transform());
  GameObject::Create("Icon", templ->transform())->SetActive(false);
  // Added to an inactive object, so its Awake doesn't run; the later check that h->awakes is 0
  // depends on this.
  auto* h = templ->AddComponent<Holder>();
  h->value = 7;
  h->target = label;
  h->outside = elsewhere;
  templ->transform()->SetLocalPosition({1, 2, 3});
  auto* container = GameObject::Create("Container");
  // Away from the origin, so that local and world placement differ: the copy has to keep local (1,
  // 2, 3), which is (11, 2, 3) in the world.
  container->transform()->SetPosition({10, 0, 0});

  auto* copy = Instantiate(templ, container->transform());
  EXPECT_EQ(copy->name(), "Card(Clone)");
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(copy->transform()->parent(), container->transform());
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  ASSERT_EQ(copy->transform()->childCount(), 2);
  EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name(), "Label");
  EXPECT_FALSE(copy->transform()->GetChild(1)->gameObject()->activeSelf());
  auto* hc = copy->GetComponent<Holder>();
  ASSERT_NE(hc, nullptr);
  EXPECT_NE(hc, h);
  EXPECT_EQ(hc->value, 7);
  EXPECT_EQ(hc->target.Get(), copy->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(hc->outside.Get(), elsewhere);
  EXPECT_EQ(hc->awakes, 0);  // inactive copy: not awake yet
  copy->SetActive(true);
  EXPECT_EQ(hc->awakes, 1);
  EXPECT_EQ(h->awakes, 0);

  // Without a parent: a root at the original's world placement; a component copy.
  templ->SetActive(true);
  // Copying a component copies its whole object and returns the matching component. Label sits at
  // local zero under Card, so its world position (1, 2, 3) becomes that of the root copy.
  auto* labelCopy = Instantiate(label->transform());
  EXPECT_EQ(labelCopy->transform()->parent(), nullptr);
  EXPECT_EQ(labelCopy->position(), Vector3(1, 2, 3));
  EXPECT_THROW(Instantiate(static_cast<GameObject*>(nullptr)), ArgumentNullException);
}

// Holds Refs in several forms: plain members, one to a base type, a vector of them, a lambda's
// capture and one to itself. OnCloned only counts and mends nothing, so a right target in the copy
// shows that Instantiate did the remapping.
struct Linked : MonoBehaviour {
  Ref<GameObject> root, child, outside;
  Ref<Transform> childTransform;
  Ref<Counter> sibling;       // a component of another object of the copy
  Ref<MonoBehaviour> asBase;  // the same, through a base
  std::vector<Ref<GameObject>> list;
  std::function<GameObject*()> captured;
  Ref<Linked> self;
  int cloned = 0;
  void OnCloned(const CloneMap&) override { ++cloned; }
};

// Copies a prefab of its own in Awake, which links to itself.
struct Spawner : MonoBehaviour {
  // Static, so the test can set it for one Instantiate and clear it after; while it is nullptr,
  // Awake makes nothing.
  static inline GameObject* prefab = nullptr;
  Ref<GameObject> spawned;
  void Awake() override {
    if (prefab) spawned = Instantiate(prefab, transform());
  }
};

TEST_F(GameObjectTest, InstantiatePointsEveryRefIntoTheOriginalAtItsCounterpartInTheCopy) {
  auto* elsewhere = GameObject::Create("Elsewhere");
  auto* templ = GameObject::CreateTemplate("Car");
  auto* letter = GameObject::Create("Letter", templ->transform());
  auto* hidden = GameObject::Create("Chain", letter->transform());
  hidden->SetActive(false);
  auto* counter = hidden->AddComponent<Counter>();
  auto* l = letter->AddComponent<Linked>();  // on a child, under an inactive grandchild
  l->root = templ;
  l->child = hidden;
  l->childTransform = hidden->transform();
  l->outside = elsewhere;
  l->sibling = counter;
  l->asBase = counter;
  l->list = {templ, hidden, elsewhere, nullptr};
  l->self = l;
  Ref<GameObject> capturedRef = hidden;
  // Captured by value, so copying the std::function copies a Ref inside the closure, which no list
  // of the component's members would show.
  l->captured = [capturedRef] { return capturedRef.Get(); };
  auto* onInactive = hidden->AddComponent<Linked>();  // a component on the inactive object itself
  onInactive->root = templ;

  auto* copy = Instantiate(templ);
  GameObject* letterCopy = copy->transform()->GetChild(0)->gameObject();
  GameObject* hiddenCopy = letterCopy->transform()->GetChild(0)->gameObject();
  auto* lc = letterCopy->GetComponent<Linked>();
  ASSERT_NE(lc, nullptr);
  EXPECT_EQ(lc->root.Get(), copy);
  EXPECT_EQ(lc->child.Get(), hiddenCopy);
  EXPECT_EQ(lc->childTransform.Get(), hiddenCopy->transform());
  EXPECT_EQ(lc->outside.Get(), elsewhere);
  EXPECT_EQ(lc->sibling.Get(), hiddenCopy->GetComponent<Counter>());
  EXPECT_EQ(lc->asBase.Get(), hiddenCopy->GetComponent<Counter>());
  EXPECT_EQ(lc->list, (std::vector<Ref<GameObject>>{copy, hiddenCopy, elsewhere, nullptr}));
  EXPECT_EQ(lc->self.Get(), lc);
  EXPECT_EQ(lc->captured(), hiddenCopy);
  EXPECT_EQ(lc->cloned, 1);  // OnCloned still runs, for what is not a reference
  EXPECT_EQ(hiddenCopy->GetComponent<Linked>()->root.Get(), copy);
  // The original keeps its own.
  EXPECT_EQ(l->root.Get(), templ);
  EXPECT_EQ(l->list[1].Get(), hidden);
  EXPECT_EQ(l->captured(), hidden);

  // A copy of a part of a hierarchy: what lies above it stays the original.
  auto* part = Instantiate(letter);
  // `letter` is the root of this copy, so `templ` above it isn't in the map and the Ref keeps
  // pointing at the original.
  EXPECT_EQ(part->GetComponent<Linked>()->root.Get(), templ);
  EXPECT_EQ(part->GetComponent<Linked>()->child.Get(), part->transform()->GetChild(0)->gameObject());

  // An Instantiate inside Awake of a copy: each copy's Refs point into its own hierarchy.
  auto* inner = GameObject::CreateTemplate("Inner");
  auto* innerChild = GameObject::Create("InnerChild", inner->transform());
  inner->AddComponent<Linked>()->child = innerChild;
  auto* outer = GameObject::CreateTemplate("Outer");
  auto* outerChild = GameObject::Create("OuterChild", outer->transform());
  outer->AddComponent<Linked>()->child = outerChild;
  outer->AddComponent<Spawner>();
  // Spawner's Awake runs after the outer copy's Refs are remapped, so the inner Instantiate does
  // its own noting and mapping. Templates don't wake, so only the outer copy spawns.
  Spawner::prefab = inner;
  auto* outerCopy = Instantiate(outer);
  Spawner::prefab = nullptr;
  EXPECT_EQ(outerCopy->GetComponent<Linked>()->child.Get(),
            outerCopy->transform()->GetChild(0)->gameObject());
  GameObject* spawned = outerCopy->GetComponent<Spawner>()->spawned.Get();
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->transform()->parent(), outerCopy->transform());
  EXPECT_EQ(spawned->GetComponent<Linked>()->child.Get(), spawned->transform()->GetChild(0)->gameObject());

  // Refs written after the copy exists are left alone.
  Ref<GameObject> later = templ;
  EXPECT_EQ(later.Get(), templ);
}

TEST_F(GameObjectTest, TemplatesStayOutOfTheScenesUntilCopied) {
  SceneManager::RegisterScene("A", [](Scene) {});
  auto* prefab = GameObject::CreateTemplate("Star");
  auto* h = prefab->AddComponent<Holder>();
  auto* child = GameObject::Create("Glow", prefab->transform());
  EXPECT_EQ(h->awakes, 0);
  EXPECT_FALSE(prefab->activeInHierarchy());
  EXPECT_TRUE(prefab->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(GameObject::Find("Star"), nullptr);
  // Even asking for inactive objects doesn't reach a template: it is outside the scenes, not
  // merely inactive.
  EXPECT_EQ(FindObjectOfType<Holder>(true), nullptr);
  // The template has to outlive this load, which the Ref after the Step confirms.
  SceneManager::LoadScene("A");
  Step();
  ASSERT_TRUE(Ref<GameObject>(prefab));
  auto* copy = Instantiate(prefab);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(copy->GetComponent<Holder>()->awakes, 1);
  EXPECT_EQ(copy->scene().name(), "A");
  EXPECT_EQ(GameObject::Find("Star(Clone)/Glow"), copy->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(h->awakes, 0);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(GameObjectTest, ComponentsThatCannotBeCopiedAreLeftOutWithAWarning) {
  // The deleted copy constructor makes CloneComponentAs return nullptr for this type. The default
  // constructor has to be written out, as declaring a copy constructor removes the implicit one
  // and AddComponent needs it.
  struct Unique : MonoBehaviour {
    Unique() = default;
    Unique(const Unique&) = delete;
  };
  LogCapture log;
  auto* go = GameObject::Create("A");
  go->AddComponent<Unique>();
  auto* copy = Instantiate(go);
  EXPECT_EQ(copy->GetComponent<Unique>(), nullptr);
  EXPECT_EQ(log.Count(LogType::Warning, "can't be copied"), 1);
}

// Scene objects belong to the main thread: a pool thread that reaches one through a Ref, or makes
// one, stops the debug build at once with a message naming what it did.
TEST(MainThreadCheckTest, AnotherThreadTouchingSceneObjectsStopsADebugBuild) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is in debug builds only";
#else
  // The threadsafe style runs the test binary anew for each death test instead of continuing in a
  // forked process, which suits statements that start threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // There is no TestWorld fixture here, so the runtime is reset by hand before and after.
  Runtime::Reset();
  Ref<GameObject> ref = GameObject::Create("Main");
  EXPECT_TRUE(ref);  // the main thread may
  auto onAnotherThread = [](auto f) { std::thread([&] { f(); }).join(); };
  EXPECT_DEATH(onAnotherThread([&] { (void)ref.Get(); }),
               "a scene object reached through a Ref on a thread other than the main thread");
  EXPECT_DEATH(onAnotherThread([] { GameObject::Create("Pool"); }),
               "a scene object created on a thread other than the main thread");
  Runtime::Reset();
#endif
}

TEST_F(GameObjectTest, HideFlagsAreKeptAndCopied) {
  auto* executor = GameObject::Create("executor");
  // Adding a Transform replaces the object's own, so `part` is the transform the copy is made
  // from.
  auto* part = executor->AddComponent<Transform>();
  executor->SetHideFlags(HideFlags::HideInHierarchy | HideFlags::HideInInspector | HideFlags::NotEditable |
                         HideFlags::DontSave);
  part->SetHideFlags(HideFlags::HideInHierarchy);
  EXPECT_TRUE(HasFlags(executor->hideFlags(), HideFlags::HideAndDontSave));
  EXPECT_FALSE(HasFlags(part->hideFlags(), HideFlags::NotEditable));
  auto* copy = Instantiate(executor);
  // CloneTree sets the flags of the copied object itself; those of the transform come with the
  // copied component.
  EXPECT_EQ(copy->hideFlags(), executor->hideFlags());
  EXPECT_EQ(copy->transform()->hideFlags(), HideFlags::HideInHierarchy);
  // Hidden objects are still found: nothing here hides them.
  EXPECT_EQ(GameObject::Find("executor"), executor);
}

}  // namespace
}  // namespace Engine
