/*
 * Plays the dinosaur bus page as a child would, with taps and drags on the built scene, and checks
 * the records, sounds, positions and goals that come out. The DinoBusTest fixture prepares scenes,
 * voices and sample data, and its events object gathers what the game reports while the world is
 * stepped. Tests that drag start from OpenAndPressFirst, which gets past the tutorial, and go on
 * with DropOnFence. The dinosaurs come in random order, so the tests read the current one from the
 * manager instead of naming it. Two more tests drive CharacterActivator on bare objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ScreenShapesTest.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/CharacterTouchable.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/dino_bus/Bus.h"
#include "activities/counting/dino_bus/CharacterActivator.h"
#include "activities/counting/dino_bus/DinoBusScene.h"
#include "activities/counting/dino_bus/NumbersDinoGameManager.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/FontAsset.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseNumbersDino {
namespace {

using CountingTest::DragOnto;
using CountingTest::Named;
using ZentriExerciseNumbers::CharacterReferenceFinder;

constexpr const char* kPage = "vaz_counting_p067";

class DinoBusTest : public Engine::TestWorld {
 protected:
  DinoBusTest() { Prepare(); }
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices({"counting_one", "counting_two", "counting_three", "counting_four", "counting_five",
                          "counting_six", "counting_word_dinosaur", "counting_intro_dino"},
                         0.6f);
    CountingTest::Voices(
        {"counting_bgm", "counting_bus_start", "counting_door", "counting_correct", "counting_wrong"}, 0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }

  static NumbersDinoGameManager* M() { return Engine::FindObjectOfType<NumbersDinoGameManager>(); }
  // Shown with its collider on is enough for a press. The tutorial reaches this state before it
  // allows a drag, which is why Draggable also asks the drag handler.
  static bool Pressable(CharacterReferenceFinder* dino) {
    return dino && dino->gameObject()->activeInHierarchy() && dino->Collider()->enabled();
  }
  static bool Draggable(CharacterReferenceFinder* dino) {
    return Pressable(dino) && dino->GetDragHandler()->Draggable();
  }
  // The page opened and its first press given (the dinosaur's name spoken); stepped to the first drag.
  NumbersDinoGameManager* OpenAndPressFirst() {
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return Pressable(m->currentDinoRef.Get()); }));
    CountingTest::TapOn(m->currentDinoRef->gameObject()->name());
    // Waits for inTutorial too: the tutorial enables dragging a frame before it clears that flag,
    // and a release in between would be recorded as not correct.
    EXPECT_TRUE(
        ActivityTest::StepUntil([&] { return !m->inTutorial && Draggable(m->currentDinoRef.Get()); }));
    return m;
  }
  // The dinosaur at the door dragged onto the fence; stepped until the next is at the door.
  void DropOnFence(NumbersDinoGameManager* m) {
    // The count does not rise at the drop but in OnClosedDoor, after the correct sound, the spoken
    // number, the door's closing and the travel time, so the wait covers that whole chain.
    int before = m->count;
    DragOnto(m->currentDinoRef->gameObject()->name(), "Fence");
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->count == before + 1; }));
    if (m->count < NumbersDinoGameManager::totalCount) {
      ASSERT_TRUE(ActivityTest::StepUntil([&] { return Draggable(m->currentDinoRef.Get()); }));
    }
  }
  void CheckFirstPress(bool replay);
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

TEST_F(DinoBusTest, SixDinosaursOnTheFenceAreCountedThenTheBusDrivesAwayToTheOutro) {
  auto* m = OpenAndPressFirst();
  ASSERT_NE(m, nullptr);
  // The tutorial's press and release: a drag record that is never correct.
  ASSERT_EQ(events.records.size(), 1u);
  auto first = nlohmann::json::parse(events.records[0]);
  EXPECT_FALSE(first["isCorrect"]);
  EXPECT_TRUE(first["line"].is_array() && !first["line"].empty());
  EXPECT_TRUE(ActivityTest::Has(events.audio, "counting_word_dinosaur"));
  auto places = m->destinations;
  std::vector<std::string> names;
  for (int i = 0; i < NumbersDinoGameManager::totalCount; ++i) {
    // Kept from before the drop: when DropOnFence returns, currentDinoRef is already the next
    // dinosaur.
    auto* dino = m->currentDinoRef.Get();
    names.push_back(dino->gameObject()->name());
    int place = m->currentDinoIdx;
    // Copied by value, since the release erases this entry from destinations and moves the later
    // ones down.
    Engine::Vector3 home = m->destinations[static_cast<size_t>(place)].pos;
    DropOnFence(m);
    // A failed ASSERT inside DropOnFence returns from that helper alone, so the loop has to stop
    // itself here.
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_LT(Engine::Vector3::Distance(dino->transform()->position(), home), 1e-3f) << names.back();
    EXPECT_FALSE(dino->Collider()->enabled());
  }
  // Each dinosaur once, every count spoken in order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
  std::vector<std::string> counts;
  for (auto& a : events.audio)
    if (a.rfind("counting_", 0) == 0 && a != "counting_word_dinosaur") counts.push_back(a);
  // Compared as a whole list, so a missing, repeated or swapped number fails, and so does any
  // other recorded name with the counting_ prefix. The manager speaks the number before it raises
  // count: count 0 gives counting_one, count 5 gives counting_six.
  EXPECT_EQ(counts, (std::vector<std::string>{"counting_one", "counting_two", "counting_three",
                                              "counting_four", "counting_five", "counting_six"}));
  ASSERT_EQ(events.records.size(), 7u);
  for (size_t i = 1; i < 7; ++i) EXPECT_TRUE(Correct(events.records[i]));
  // The drive: the route to its end before the goal.
  auto* bus = m->GetBus();
  // DropOnFence returned as soon as count reached 6, when the drive has only just begun; the goal
  // waits for the bus to finish its route.
  EXPECT_EQ(goals, 0);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return goals == 1; }, 30));
  EXPECT_LT(Engine::Vector3::Distance(bus->transform()->position(), bus->pointsToGo.back()), 1e-3f);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 5));
}

TEST_F(DinoBusTest, ADropOnNothingGoesBackToTheDoorAndADropOnAnotherColliderRecordsNothing) {
  auto* m = OpenAndPressFirst();
  ASSERT_NE(m, nullptr);
  auto* dino = m->currentDinoRef.Get();
  Engine::Vector3 door = m->GetBus()->Inside()->position();
  size_t records = events.records.size();
  // Over the sky: nothing under the finger.
  DragOnto(dino->gameObject()->name(), Engine::Vector2{500, 480});
  ASSERT_EQ(events.records.size(), records + 1);
  EXPECT_FALSE(Correct(events.records.back()));
  EXPECT_LT(Engine::Vector3::Distance(dino->transform()->position(), door), 1e-3f);
  EXPECT_EQ(m->count, 0);
  // Onto the tree: left there, no verdict, still draggable; then the fence counts.
  DragOnto(dino->gameObject()->name(), "Tree");
  // A target without the fence tag makes OnReleaseFromDrag return before it stops the recording,
  // so the number of records stays where the first miss left it.
  EXPECT_EQ(events.records.size(), records + 1);
  EXPECT_GT(Engine::Vector3::Distance(dino->transform()->position(), door), 1.0f);
  EXPECT_TRUE(Draggable(dino));
  DropOnFence(m);
  EXPECT_EQ(m->count, 1);
  EXPECT_TRUE(Correct(events.records.back()));
}

// A first-time player sees the hand, a returning one does not; both must press the first
// dinosaur once (its name spoken) before it can be dragged.
void DinoBusTest::CheckFirstPress(bool replay) {
  // The launch reads the cleared exercise from the root's tutorial flag.
  Lessons::LessonSession::SetTutorial(!replay);
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  bool handShown = false;
  // The hand is looked for on each step and remembered: a new player sees it 3 s before the
  // collider is enabled, so one look after the wait could miss it.
  ASSERT_TRUE(ActivityTest::StepUntil([&] {
    handShown = handShown || m->cursor->image->enabled();
    return Pressable(m->currentDinoRef.Get());
  }));
  EXPECT_FALSE(m->currentDinoRef->GetDragHandler()->Draggable());
  // Sixty more steps without a touch: a returning player must still see no hand, and the tutorial
  // must still be waiting for the press.
  for (int i = 0; i < 60; ++i) {
    Step();
    handShown = handShown || m->cursor->image->enabled();
  }
  EXPECT_EQ(handShown, !replay);
  EXPECT_EQ(m->IsCleared(), replay);
  EXPECT_TRUE(m->inTutorial);
  CountingTest::TapOn(m->currentDinoRef->gameObject()->name());
  // A first-time player also sits through the drag hint, 2 + 2 + 1 s after the name is spoken, so
  // the limit has to leave room for that.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->inTutorial; }, 15));
  EXPECT_TRUE(Draggable(m->currentDinoRef.Get()));
}

TEST_F(DinoBusTest, AFirstTimePlayerSeesTheHandBeforeTheFirstPress) { CheckFirstPress(false); }

TEST_F(DinoBusTest, AReturningPlayerSeesNoHandButMustStillPressFirst) { CheckFirstPress(true); }

// At every screen shape the bus waiting at its stop, the tree, the hedge and the sun are wholly
// in sight.
TEST_F(DinoBusTest, TheWaitingBusTheTreeAndTheHedgeAreInSightAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    // The page is opened again for each shape, so the scene is built under that resolution and the
    // manager has to be looked up anew.
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr) << width;
    // A dinosaur is shown after ComeIntoTheScene has finished, so a pressable one means that the
    // bus stands at its stop.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return Pressable(m->currentDinoRef.Get()); })) << width;
    for (const char* name : {"Bus", "Tree", "Fence"}) {
      auto* object = Engine::GameObject::Find(name);
      ASSERT_NE(object, nullptr) << name;
      EXPECT_TRUE(ActivityTest::WhollyOnScreen(object->GetComponentInChildren<Engine::SpriteRenderer>()))
          << name << " at " << width << "x" << height;
    }
    EXPECT_TRUE(CountingTest::TheSunIsInSight()) << width << "x" << height;
  }
}

TEST_F(DinoBusTest, TheBackButtonLeavesOnce) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

TEST_F(DinoBusTest, ARowWithoutEffectSoundsIsRefusedAndPlaysNothing) {
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
      install.Folder().Path(),
      "UPDATE zentri_counting SET effects_audio = '' WHERE zentri_counting_mid = 10067")));
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  // A fixed time, because a refused page gives no event to wait for; a game that started in spite
  // of the refusal would show itself within it.
  StepSeconds(8);
  EXPECT_TRUE(m->refused());
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"one EffectsAudio"});
  EXPECT_FALSE(m->introEnded());
  EXPECT_EQ(m->currentDinoRef.Get(), nullptr);
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(root.backs, 1);
}

TEST_F(DinoBusTest, EffectSoundsByIndexTextAreCheckedAndCountsPastTheListAreSilent) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->CountingDataInfo() != nullptr; }));
  std::vector<std::string> errors;
  // The sink writes into a local vector by reference, so it has to be removed before the test
  // returns.
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { errors.push_back(e.message); });
  for (const char* index : {"1", "x", "-1", ""}) m->PlayEffectAudio(index);
  bool completed = false;
  size_t audio = events.audio.size();
  // Counts start at 0, so 6 is one past the last of the six sounds. The completion must run all
  // the same: the manager closes the door from it, and without it the game would stop there.
  m->PlayCountingSound(6, *m->CountingDataInfo(), [&] { completed = true; });
  Engine::Log::RemoveSink(sink);
  EXPECT_TRUE(completed);
  EXPECT_EQ(events.audio.size(), audio);
  int effectErrors = 0, countErrors = 0;
  for (auto& e : errors) {
    effectErrors += e.find("PlayEffectAudio") != std::string::npos;
    countErrors += e.find("count 6 is out of range") != std::string::npos;
  }
  EXPECT_EQ(effectErrors, 4);
  EXPECT_EQ(countErrors, 1);
}

// A removed listener leaves a null entry and the vector keeps its length, so live entries are
// counted instead of using size().
int Listening(const std::vector<std::function<void()>>& listeners) {
  return static_cast<int>(
      std::count_if(listeners.begin(), listeners.end(), [](auto& f) { return f != nullptr; }));
}

// Leaving the scene takes the manager's and the bus's listeners off the loaders and the bus's touch.
TEST_F(DinoBusTest, TheManagerAndTheBusStopListeningWhenDestroyed) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_FALSE(m->loaders.empty());
  std::vector<Engine::Ref<Lessons::LessonCharacterLoader>> loaders = m->loaders;
  std::vector<int> before;
  // Others may listen to the same loaders, so the numbers are compared with those from before,
  // expecting exactly one fewer, not zero.
  for (auto& loader : loaders) before.push_back(Listening(loader->OnLoad));
  auto* bus = m->GetBus();
  ASSERT_NE(bus, nullptr);
  auto* touch = bus->characterTouchable.Get();
  ASSERT_NE(touch, nullptr);
  int touchBefore = Listening(touch->OnInitialize);
  Engine::Destroy(m->gameObject());
  // The Bus component alone is destroyed, not its object, so the touch component it listened to
  // can still be inspected.
  Engine::Destroy(bus);
  Step();
  for (size_t i = 0; i < loaders.size(); ++i) EXPECT_EQ(Listening(loaders[i]->OnLoad), before[i] - 1) << i;
  EXPECT_EQ(Listening(touch->OnInitialize), touchBefore - 1);
}

// The activator shows or hides its object as its character loader finishes building the model.
class CharacterActivatorTest : public Engine::TestWorld {};
TEST_F(CharacterActivatorTest, TheObjectIsShownOrHiddenOnceItsCharacterHasLoaded) {
  auto model = std::make_shared<Engine::TemplateAsset>(
      "model", [](Engine::Transform* parent) { return Engine::GameObject::Create("model", parent); });
  for (bool show : {true, false}) {
    auto* object = Engine::GameObject::Create(show ? "Shown" : "Hidden");
    // Kept inactive while it is put together, so that the components wake with the prefab and
    // activateWhenLoaded already set.
    object->SetActive(false);
    object->AddComponent<Lessons::LessonCharacterLoader>()->characterPrefab = model;
    object->AddComponent<CharacterActivator>()->activateWhenLoaded = show;
    object->SetActive(true);
    StepFrames(3);
    EXPECT_EQ(object->activeSelf(), show) << show;
    // The test itself switched the object on, so in the shown case the child is what proves that
    // the model was built.
    EXPECT_GT(object->transform()->childCount(), 0) << show;
  }
}

TEST_F(CharacterActivatorTest, ADestroyedActivatorNoLongerListensToItsLoader) {
  auto* object = Engine::GameObject::Create("Waiting");
  object->SetActive(false);
  auto* loader = object->AddComponent<Lessons::LessonCharacterLoader>();
  auto* activator = object->AddComponent<CharacterActivator>();
  object->SetActive(true);
  // Confirms that the activator did subscribe; otherwise the zero at the end would prove nothing.
  ASSERT_EQ(Listening(loader->OnLoad), 1);
  Engine::Destroy(activator);
  Step();
  EXPECT_EQ(Listening(loader->OnLoad), 0);
}

}  // namespace
}  // namespace ZentriExerciseNumbersDino
