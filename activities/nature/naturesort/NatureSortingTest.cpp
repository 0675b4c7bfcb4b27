/*
 * Plays the built scene with simulated touches and stepped time, then checks the learning records,
 * spoken words, positions, scales and animator states that result. The fixture registers the
 * scene, short test sounds and a lesson page; a test then loads its master row and opens the
 * scene, in that order, because the row's checks have run by the time the scene is open. Most
 * drags go through DragTo and end in the manager, whose records come back through the shared
 * events. Tests that loop over rows or seeds call SetUp and Prepare again in each pass, so that
 * one round leaves nothing behind for the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/nature/naturesort/NatureSortingGameManager.h"
#include "activities/nature/naturesort/NatureSortingScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Easing.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace NatureSorting {
namespace {

using ActivityTest::StepUntil;
using Manager = NatureSortingGameManager;
// Equal to the manager's fistMasterDataMID. The lesson page, the loaded row and the sprite folder
// "NatureSorting20001" below must agree on it.
constexpr int kKey = 20001;
constexpr const char* kFolder = "Sounds_zentri2_nature_sort/";
using Row = std::map<std::string, std::string>;

// Semicolons separate the island keywords' groups, commas the objects inside a group, and the
// object columns run parallel: "sled" is object 1 of "winter" and its sound is "w_sled". Each
// keyword has four objects, three for the boats and one over for the tutorial. A test changes
// single columns of its own copy.
Row SampleRow() {
  return {{"background_keyword", "winter;summer"},
          {"obj_file", "snowman,sled,mitten,scarf;sun,shell,kite,fan"},
          {"obj_keyword", "snowman,sled,mitten,scarf;sun,shell,kite,fan"},
          {"obj_keyword_audio", "w_snowman,w_sled,w_mitten,w_scarf;w_sun,w_shell,w_kite,w_fan"},
          {"effect_audio", "right;wrong;boat;end"},
          {"background_music", "bgm"},
          {"intro_sentence", "Sort the things!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well sorted!"},
          {"outro_sentence_audio", "outro"}};
}

class NatureSortingTest : public Engine::TestWorld {
 protected:
  NatureSortingTest() { Prepare(); }

  // Kept apart from the constructor so that looping tests can run it again after SetUp.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    // Each clip lasts 0.3 s, so a step of half a second or more hears a single one out.
    for (const char* name : {"intro", "right", "wrong", "boat", "end", "w_snowman", "w_sled", "w_mitten",
                             "w_sun", "w_shell", "w_kite", "w_scarf", "w_fan", "bgm"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    ActivityTest::RecordInto(events);
    // Needed because Prepare may run several times on one fixture; otherwise the count of calls
    // would add up over the rounds.
    calls.clear();
    LessonTables::Load(LessonTables::Lesson("vaz_nature_a") +
                       LessonTables::Page("p81", "vaz_nature_a", 1, "zentri2_nature_sort", 81, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Notes "back" whatever the action is, so calls tells how many scene changes were asked for,
    // not which.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  // Writes the row under the given key into master.db in the test's own install folder. It returns
  // void because gtest's ASSERT macros demand it, and a failed one ends only this helper, not the
  // calling test.
  void LoadRow(const Row& row = SampleRow(), int key = kKey) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentri2NatureSort>(
        install.Folder().Path() + "/master.db", "zentri2_nature_sort", {key}, row, 1));
  }
  void OpenAndPlay() {
    ActivityTest::OpenPage("p81");
    ASSERT_NE(M(), nullptr);
    // The streamed text is evaluated only on failure, so element 0 is not read while the list of
    // failed checks is empty.
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    // isAffordaceGo is the sign that the intro is over and the objects can be dragged.
    ASSERT_TRUE(StepUntil([] { return M()->isAffordaceGo; }, 40));
  }
  // Looked up on each call, not kept, because looping tests open the scene again and get a new
  // manager.
  static Manager* M() { return Manager::Instance(); }
  // With right = false it gives the other island: for "winter" the one whose type is "summer".
  // Null when no island fits.
  static NatureSortingIsland* IslandOf(const std::string& keyword, bool right = true) {
    for (auto& island : M()->natureSortingIsland_List)
      if ((island->islandType == keyword) == right) return island.Get();
    return nullptr;
  }
  // Aims at the object, not the boat, whose picture takes no raycasts. Both points are read at the
  // call, so the boat's present bob is included.
  static void DragTo(NatureSortingDragObject* boat, Engine::GameObject* target) {
    ActivityTest::Drag(ActivityTest::At(boat->instance->gameObject()), ActivityTest::At(target));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(NatureSortingTest, SixRightDropsBringTheSecondBoatsAndEndTheGame) {
  LoadRow();
  OpenAndPlay();
  std::set<std::string> islands;
  for (auto& island : M()->natureSortingIsland_List) islands.insert(island->islandType);
  // Compared as a set, since either keyword may stand on either side.
  EXPECT_EQ(islands, (std::set<std::string>{"winter", "summer"}));
  for (int n = 0; n < 6; ++n) {
    // The fourth object can't be reached until its boat has sailed in. Boat 3 is built at x = 900;
    // with the boat line at -1200 it lies at -300, where boat 0 was built.
    if (n == 3) {
      ASSERT_EQ(M()->sortingCountPanel->text(), "3/6");
      ASSERT_FALSE(M()->isAffordaceGo);
      ASSERT_TRUE(StepUntil([] { return M()->isAffordaceGo; }, 10));
    }
    auto* boat = M()->sortingDragObject_List[n].Get();
    DragTo(boat, IslandOf(boat->islandType)->gameObject());
    ASSERT_TRUE(boat->isDragOver) << n;
    ASSERT_EQ(events.records.size(), static_cast<size_t>(n + 1));
    auto& record = events.records.back();
    // Position 0 ties the match to the start of the record. The drag's points between this part
    // and the tail are left unchecked, as they depend on the path.
    EXPECT_EQ(record.find("{\"questionInfo\":[" + ActivityTest::Quoted(M()->categoryListForDataCollection) +
                          "],\"interactedWord\":\"" + boat->objectName + "\",\"line\":["),
              0u)
        << record;
    // lineUp already includes the drop being recorded: the first right drop writes 1, the sixth 6.
    EXPECT_NE(record.find("\"imageMatched\":\"" + boat->islandType +
                          "\",\"lineUp\":" + std::to_string(n + 1) + ",\"isCorrect\":true}"),
              std::string::npos)
        << record;
    // Lets the drop's sound and move finish. After the third drop it must stay shorter than the
    // boats' arrival, because the next pass expects isAffordaceGo still off.
    StepSeconds(1);
  }
  EXPECT_EQ(M()->sortingCountPanel->text(), "6/6");
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_EQ(events.goals, 1);
  // The back button disappears during the ending, which comes some time after the last drop.
  ASSERT_TRUE(StepUntil([] { return !M()->backButton->gameObject()->activeSelf(); }, 6));
  EXPECT_TRUE(M()->endParticle->activeSelf());
}

TEST_F(NatureSortingTest, AWrongIslandOrAMissSendsTheObjectBack) {
  LoadRow();
  OpenAndPlay();
  auto* boat = M()->sortingDragObject_List[0].Get();
  // Home is the object's place on its boat, which bobs on the water.
  auto home = boat->instance->transform()->localPosition();
  DragTo(boat, IslandOf(boat->islandType, false)->gameObject());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"imageMatched\":\"" + IslandOf(boat->islandType, false)->islandType +
                                   "\",\"lineUp\":0,\"isCorrect\":false}"),
            std::string::npos);
  // isDragNow stays set through the return, so its fall marks the object as home again.
  ASSERT_TRUE(StepUntil([&] { return !boat->isDragNow; }, 2));
  EXPECT_EQ(boat->instance->transform()->parent(), boat->transform());
  // Compared exactly: the return must end on the home place itself. The position is local to the
  // boat, so bobbing doesn't disturb it.
  EXPECT_EQ(boat->instance->transform()->localPosition(), home);
  // This point lies on neither island, hence the empty imageMatched in the record.
  ActivityTest::Drag(ActivityTest::At(boat->instance->gameObject()), {500, 250});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"imageMatched\":\"\",\"lineUp\":0,\"isCorrect\":false}"),
            std::string::npos);
  // Misses and wrong islands raise only dragNDropCount; sortingCount counts right drops.
  EXPECT_EQ(M()->sortingCount, 0);
  EXPECT_EQ(M()->dragNDropCount, 2);
  // A tap speaks the word.
  ASSERT_TRUE(StepUntil([&] { return !boat->isDragNow; }, 2));
  // Drops the sounds of the two failed drags, so that the list holds just what the tap starts.
  events.audio.clear();
  ActivityTest::Tap(ActivityTest::At(boat->instance->gameObject()));
  EXPECT_EQ(events.audio, std::vector<std::string>{boat->objectName});
}

TEST_F(NatureSortingTest, OtherRowsDrawOneOfThreeVariantsPerIsland) {
  Row row = SampleRow();
  // Six keywords for two islands: the first three are variants for one, the last three for the
  // other. The objects below have one group of four for each keyword.
  row["background_keyword"] = "winter;snow;ice;summer;sun;beach";
  std::string objects = "a,b,c,d;e,f,g,h;i,j,k,l;m,n,o,p;q,r,s,t;u,v,w,x";
  row["obj_file"] = row["obj_keyword"] = row["obj_keyword_audio"] = objects;
  std::set<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    SetUp();
    Prepare();
    LoadRow(row, 10001);
    // Opened directly, because the lesson page carries kKey and not 10001.
    ActivityTest::OpenScene(kSceneName, 81, 10001);
    ASSERT_FALSE(M()->refused()) << M()->failedChecks()[0];
    std::set<int> groups;
    // Index 0 to 2 gives group 0 and 3 to 5 gives group 1, so "sun" at index 4 counts as 1. Both
    // groups must appear, which rules out two variants of the same island.
    for (int index : M()->indexOfIslandType) groups.insert(index / 3);
    EXPECT_EQ(groups, (std::set<int>{0, 1}));
    for (auto& island : M()->natureSortingIsland_List) seen.insert(island->islandType);
  }
  // A fixed choice would show the same two keywords in all twelve passes; a third proves that the
  // draw varies.
  EXPECT_GT(seen.size(), 2u);
}

TEST_F(NatureSortingTest, RefusedRowsPlayNothingAndLeaveOnlyTheBackButton) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Each case spoils one column of a good row: an effect too few, one object group for two
  // keywords, a third keyword, and a group of three objects.
  for (auto& c : std::vector<Case>{
           {"effect_audio", "right;wrong;boat", "four effect sounds"},
           {"obj_file", "snowman,sled,mitten,scarf", "objects parallel to the island keywords"},
           {"background_keyword", "winter;summer;spring", "one keyword per island"},
           {"obj_keyword", "snowman,sled,mitten;sun,shell,kite,fan",
            "four objects with words and sounds per keyword"},
       }) {
    SetUp();
    Prepare();
    Row row = SampleRow();
    row[c.column] = c.value;
    LoadRow(row);
    ActivityTest::OpenPage("p81");
    ASSERT_TRUE(M()->refused()) << c.column;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    // Long enough for an intro or effect to be heard if the refused scene still started its play.
    StepSeconds(8);
    EXPECT_TRUE(events.audio.empty()) << c.column;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.column;
    EXPECT_EQ(calls.size(), 1u) << c.column;
  }
}

TEST_F(NatureSortingTest, ASortedObjectStillSpeaksAndShowsItsTouchOnATap) {
  LoadRow();
  OpenAndPlay();
  auto* boat = M()->sortingDragObject_List[0].Get();
  DragTo(boat, IslandOf(boat->islandType)->gameObject());
  ASSERT_TRUE(boat->isDragOver);
  ASSERT_TRUE(StepUntil([&] { return !boat->isDragNow; }, 2));
  StepSeconds(1);
  // Taken in world space, since the sorted object no longer hangs under its boat.
  auto place = boat->instance->transform()->position();
  events.audio.clear();
  ActivityTest::Tap(ActivityTest::At(boat->instance->gameObject()));
  EXPECT_EQ(events.audio, std::vector<std::string>{boat->objectName});
  // The trigger set by the tap reaches the animator's state only when the animator next updates.
  Step();
  EXPECT_TRUE(boat->instanceAnimator->GetCurrentAnimatorStateInfo(0).IsName("Touch"));
  // It takes no drag off its island.
  ActivityTest::Drag(ActivityTest::At(boat->instance->gameObject()), {500, 250});
  EXPECT_EQ(boat->instance->transform()->position(), place);
  // mayPress turns down a piece whose boat has isDragOver set, so the second drag makes no drop
  // and no record.
  EXPECT_EQ(events.records.size(), 1u);
}

TEST_F(NatureSortingTest, SpecialEffectsOfARightDrop) {
  using Effect = NatureSortingDragObjectInfo::SpecialEffects;
  LoadRow();
  OpenAndPlay();
  auto* snow = M()->sortingDragObject_List[0].Get();
  auto* bird = M()->sortingDragObject_List[1].Get();
  // Set by hand before the drop, as the built scene leaves objects at NONE.
  snow->dragObjectInfo->specialEffects = Effect::SNOW;
  bird->dragObjectInfo->specialEffects = Effect::BIRD;
  auto* snowIsland = IslandOf(snow->islandType);
  EXPECT_FALSE(snowIsland->particleEffectForWinter->activeSelf());
  DragTo(snow, snowIsland->gameObject());
  EXPECT_TRUE(snowIsland->particleEffectForWinter->activeSelf());
  StepSeconds(1);
  // A snow object shrinks away to nothing once it has set off the island's winter effect.
  EXPECT_EQ(snow->instance->transform()->localScale().x, 0);
  DragTo(bird, IslandOf(bird->islandType)->gameObject());
  Step();
  EXPECT_TRUE(bird->instanceAnimator->GetCurrentAnimatorStateInfo(0).IsName("Idle02"));
}

TEST_F(NatureSortingTest, TheIdleNudgeEasesIn) {
  LoadRow();
  OpenAndPlay();
  auto* object = M()->sortingDragObject_List[0]->instance->transform();
  ASSERT_TRUE(StepUntil([&] { return object->localScale().x < 1; }, 8));
  // The first frame of a cubic ease-in barely moves: 1 - 0.2 x (0.1 / 0.5)^3 at most.
  EXPECT_GT(object->localScale().x, 0.99f);
  // Close to the end of the 0.5 s shrink: with 0.475 s gone the scale is 1 - 0.2 x 0.95^3, about
  // 0.83, inside the tolerance.
  StepSeconds(0.45f);
  EXPECT_NEAR(object->localScale().x, 0.8f, 0.05f);
}

// The return eases in and out over a second; a new drag of the object finishes its own moves (the
// return, a nudge) at once and leaves the boat's other routines (its bob) alone.
TEST_F(NatureSortingTest, TheReturnEasesAndANewDragFinishesOnlyTheObjectsOwnMoves) {
  LoadRow();
  OpenAndPlay();
  auto* boat = M()->sortingDragObject_List[0].Get();
  auto* t = boat->instance->transform();
  // Home in world space, because the object changes its parent while dragged and local positions
  // would not compare.
  auto home = boat->transform()->TransformPoint(t->localPosition());
  DragTo(boat, IslandOf(boat->islandType, false)->gameObject());
  auto from = t->position();
  float span = (home - from).magnitude();
  // The limits below are shares of this distance, so it must be large enough to mean something.
  ASSERT_GT(span, 50);
  // The drop's own frame has moved it already; the exponential ease barely starts, then runs fast.
  StepSeconds(0.1f);
  EXPECT_LT((t->position() - from).magnitude(), 0.05f * span);
  StepSeconds(0.3f);
  // The 0.4 s stepped plus about 0.1 s for the drop's own frame. As the return lasts one second
  // this is also its progress, and the ease gives 0.5 there: halfway home.
  float elapsed = 0.5f;
  EXPECT_NEAR((t->position() - from).magnitude(),
              Engine::Easing::Evaluate(Engine::Ease::InOutExpo, elapsed) * span, 0.05f * span);
  // Its bob is due to start again in a second.
  boat->boatAnimator->SetEnabled(false);
  // Runs on the boat itself, so a pick-up that stopped all the boat's routines would also end this
  // one, and the wait for the animator below would fail.
  boat->StartRoutine(boat->RestartBob(1));
  auto at = ActivityTest::At(boat->instance->gameObject());
  Engine::Input::TouchDown(0, at);
  Step();
  // The first move starts the drag, which finishes the return; the second shows that the object
  // then follows the finger.
  Engine::Input::TouchMove(0, at + Engine::Vector2{0, 20});
  Step();
  EXPECT_TRUE(boat->isDragNow);
  Engine::Input::TouchMove(0, at + Engine::Vector2{0, 40});
  Step();
  // The return is over: the object follows the finger only.
  EXPECT_NEAR((ActivityTest::At(boat->instance->gameObject()) - (at + Engine::Vector2{0, 40})).magnitude(), 0,
              25);
  Engine::Input::TouchUp(0);
  Step();
  ASSERT_TRUE(StepUntil([&] { return !boat->isDragNow; }, 2));
  EXPECT_EQ(t->parent(), boat->transform());
  EXPECT_EQ(t->localPosition(), boat->defaultPostion);
  ASSERT_TRUE(StepUntil([&] { return boat->boatAnimator->enabled(); }, 2));
  // A nudge in progress ends at full size when the object is picked up.
  ASSERT_TRUE(StepUntil([&] { return t->localScale().x < 0.95f; }, 8));
  at = ActivityTest::At(boat->instance->gameObject());
  Engine::Input::TouchDown(0, at);
  Step();
  Engine::Input::TouchMove(0, at + Engine::Vector2{0, 20});
  Step();
  // Exactly 1, not merely close: picking up jumps the nudge to its end.
  EXPECT_EQ(t->localScale().x, 1);
  Engine::Input::TouchUp(0);
  Step();
}

// Each drag step starts the idle time again, and the effects play on channel 0, so that a tap's
// word on channel 1 still plays while an effect sounds.
TEST_F(NatureSortingTest, DragStepsHoldOffTheNudgeAndEffectsLeaveTheWordChannelFree) {
  Lessons::LessonSession::SetTutorial(false);
  LoadRow();
  OpenAndPlay();
  auto* boat = M()->sortingDragObject_List[0].Get();
  auto* other = M()->sortingDragObject_List[2].Get();
  auto at = ActivityTest::At(boat->instance->gameObject());
  Engine::Input::TouchDown(0, at);
  Step();
  // Fourteen steps of 0.5 s make 7 s, beyond the 5 s of affordanceTime, so without the restart
  // another object would have been nudged.
  for (int i = 1; i <= 14; ++i) {
    // Alternates between 20 and 10 so that each step really moves the finger.
    Engine::Input::TouchMove(0, at + Engine::Vector2{0, (i % 2 == 0) ? 10.0f : 20.0f});
    StepSeconds(0.5f);
    EXPECT_EQ(other->instance->transform()->localScale().x, 1) << i;
  }
  // The last move was half a second ago, and the timer counts from there.
  EXPECT_LT(M()->timer, 1);
  Engine::Input::TouchUp(0);
  Step();
  ASSERT_TRUE(StepUntil([&] { return !boat->isDragNow; }, 2));
  // The other object's first word, heard out.
  ActivityTest::Tap(ActivityTest::At(other->instance->gameObject()));
  StepSeconds(0.5f);
  // A wrong drop, made to start an effect on channel 0 that is still sounding when the tap comes.
  DragTo(boat, IslandOf(boat->islandType, false)->gameObject());
  ASSERT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_FALSE(SoundManager::FindAudioSource(Manager::kWordChannel)->isPlaying());
  events.audio.clear();
  ActivityTest::Tap(ActivityTest::At(other->instance->gameObject()));
  EXPECT_EQ(events.audio, std::vector<std::string>{other->objectName});
}

// The tutorial object on the second boat is a fourth object of island 0, under island 0's keyword,
// whichever island that boat's own object belongs to.
TEST_F(NatureSortingTest, TheTutorialObjectIsPicturedUnderIslandZerosKeyword) {
  const std::vector<std::string> files{"snowman", "sled", "mitten", "scarf", "sun", "shell", "kite", "fan"};
  // Several seeds, so that the islands and boats can be dealt out differently.
  for (int seed = 0; seed < 6; ++seed) {
    SetUp();
    Prepare();
    Lessons::LessonSession::SetTutorial(true);
    // Pictures are registered for both islands with all eight files, so a wrong keyword shows up
    // as a wrong sprite name and not just as a missing picture.
    for (auto* island : {"winter", "summer"})
      for (auto& file : files) {
        auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
        sprite->SetName(std::string(island) + "_" + file);
        Engine::Resources::Register(Engine::Format("NatureSorting20001/{0}_{1}", island, file), sprite);
      }
    LoadRow();
    // Seeded just before the page opens, because the islands and boats are drawn while it opens.
    Engine::Random::InitState(seed);
    ActivityTest::OpenPage("p81");
    ASSERT_NE(M(), nullptr);
    auto* tutorial = M()->sortingDragObject_List[1].Get();
    ASSERT_TRUE(tutorial->isTutorial);
    ASSERT_NE(tutorial->instance->sprite(), nullptr);
    EXPECT_EQ(tutorial->instance->sprite()->name(),
              M()->natureSortingIsland_List[0]->islandType + "_" + tutorial->tutorialFile)
        << seed;
  }
}

TEST_F(NatureSortingTest, TheBoatsStartBobbingEachAtItsOwnTimeWithinEightSeconds) {
  LoadRow();
  ActivityTest::OpenPage("p81");
  ASSERT_NE(M(), nullptr);
  // -1 marks a boat whose animator hasn't been seen switched on yet.
  std::vector<float> startedAt(Manager::maxSortingCount, -1);
  std::set<float> heights;
  auto* first = M()->sortingDragObject_List[0]->GetComponent<Engine::RectTransform>();
  for (float t = 0; t < 8.5f; t += 0.05f) {
    for (size_t k = 0; k < startedAt.size(); ++k)
      if (startedAt[k] < 0 && M()->sortingDragObject_List[k]->boatAnimator->enabled()) startedAt[k] = t;
    // While the animator is off the boat rests at one height, so further values come only from the
    // bob.
    heights.insert(first->anchoredPosition().y);
    Engine::Runtime::Step(0.05f);
  }
  for (size_t k = 0; k < startedAt.size(); ++k) {
    EXPECT_GE(startedAt[k], 0) << "boat " << k << " never bobs";
    // The extra 0.05 s is one step: a start at 8 s may first be seen a step later.
    EXPECT_LE(startedAt[k], 8.05f) << k;
  }
  // Six draws from 0 to 8 s: the boats do not all start together.
  EXPECT_GT(std::set<float>(startedAt.begin(), startedAt.end()).size(), 1u);
  // A bobbing boat rises and sinks.
  EXPECT_GT(heights.size(), 3u);
}

}  // namespace
}  // namespace NatureSorting
