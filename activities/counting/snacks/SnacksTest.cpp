/*
 * Plays the snacks page from outside, with taps and drags on the built scene, and checks what the
 * player and the records get. The fixture prepares scenes, sounds and sample data, and collects
 * played audio, texts, records and goals in events and goals. Most scene tests go through the same
 * opening: wait for the intro, then for the first snack to accept a press. The last test needs no
 * page and checks the shuffle alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "activities/common/ScreenShapesTest.h"
#include "activities/common/drag3d/CharacterReferenceFinder.h"
#include "activities/common/drag3d/DragHandler.h"
#include "activities/counting/counting_frame/CountingSceneTest.h"
#include "activities/counting/snacks/SnacksGameManager.h"
#include "activities/counting/snacks/SnacksScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ZentriExerciseNumbersSnacks {
namespace {

using CountingTest::DragOnto;
using ZentriExerciseNumbers::CharacterReferenceFinder;

constexpr const char* kPage = "vaz_counting_p039";
// In counting order, because the first test compares the spoken counts with this list as a whole.
const std::vector<std::string> kCounts{"counting_one",  "counting_two", "counting_three", "counting_four",
                                       "counting_five", "counting_six", "counting_seven", "counting_eight"};

class SnacksTest : public Engine::TestWorld {
 protected:
  SnacksTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    CountingTest::Voices(kCounts, 0.6f);
    CountingTest::Voices({"counting_word_cookie", "counting_intro_snack"}, 0.6f);
    CountingTest::Voices({"counting_bgm", "counting_snack_start", "counting_slide", "counting_pop",
                          "counting_fanfare", "counting_clear", "counting_correct", "counting_wrong"},
                         0.3f);
    for (const char* name : {"outro_01", "outro_02", "common_learn_end_fanfare"})
      ActivityTest::Voice(std::string("Sounds_common/") + name, 1.0f);
    // Both are members, so they are already built here and live as long as the fixture that the
    // recorders write into.
    CountingTest::RecordInto(events, goals);
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  static SnacksGameManager* M() { return Engine::FindObjectOfType<SnacksGameManager>(); }
  // Gives the snack in play, found through count, or null when count is past the list.
  static CharacterReferenceFinder* Waiting(SnacksGameManager* m) {
    if (m->count >= static_cast<int>(m->objs.size())) return nullptr;
    return m->objs[static_cast<size_t>(m->count)]->GetComponent<CharacterReferenceFinder>();
  }
  // A pressable snack need not be draggable: the first snack of the page passes through exactly
  // that state before its name is spoken.
  static bool Pressable(CharacterReferenceFinder* snack) { return snack && snack->Collider()->enabled(); }
  static bool Draggable(CharacterReferenceFinder* snack) {
    return Pressable(snack) && snack->GetDragHandler()->Draggable();
  }
  // Brings the page to the point where the first snack can be dragged. Without an argument it
  // plays as a first-time player, hand and demonstration included.
  SnacksGameManager* OpenAndPressFirst(bool replay = false) {
    Lessons::LessonSession::SetTutorial(!replay);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return Pressable(Waiting(m)); }));
    // The name is read only now, because the tutorial shuffles objs; before it the front entry
    // could be another snack.
    CountingTest::TapOn(m->objs.front()->name());
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return !m->inTutorial && Draggable(Waiting(m)); }));
    return m;
  }
  static bool Correct(const std::string& record) { return nlohmann::json::parse(record)["isCorrect"]; }
  // Either of the two praise texts will do, so the tests don't depend on which outro comes.
  bool Outro() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  // Members are built in this order and destroyed in reverse, so the installation is there before
  // the rest and outlasts it.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int goals = 0;
  ActivityTest::RootStandIn root;
};

TEST_F(SnacksTest, EightSnacksOnTheFriendAreCountedOntoThePlateThenTheOutro) {
  auto* m = OpenAndPressFirst();
  ASSERT_NE(m, nullptr);
  // The tutorial's press starts a recording that no release stops.
  EXPECT_TRUE(events.records.empty());
  EXPECT_TRUE(ActivityTest::Has(events.audio, "counting_word_cookie"));
  // The places are shuffled too, but that is over by now, so this order is the one the snacks will
  // follow.
  auto places = m->snackPositionsOnThePlate;
  for (int i = 0; i < SnacksGameManager::totalCount; ++i) {
    // The next snack opens only after the flight, the count and its 1 s slide, so each round has
    // to wait for it.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return Draggable(Waiting(m)); })) << i;
    auto* snack = m->objs[static_cast<size_t>(i)].Get();
    DragOnto(snack->name(), "Fennix");
    // The result is recorded at the drop itself, before the snack has flown to the plate.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(i + 1));
    EXPECT_TRUE(Correct(events.records.back()));
    // Longer than the 0.5 s flight, so the snack must have reached its place.
    StepSeconds(0.6f);
    EXPECT_LT(Engine::Vector3::Distance(snack->transform()->position(),
                                        places[static_cast<size_t>(i)]->transform()->position()),
              1e-3f)
        << i;
  }
  // The goal is reported 2 s after the last count begins, well within the limit of 5 s.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return goals == 1; }, 5));
  std::vector<std::string> counts;
  // Other sounds lie between the counts, so they are filtered out; what is left must be the eight
  // numbers, in order and without repeats.
  for (auto& a : events.audio)
    if (std::find(kCounts.begin(), kCounts.end(), a) != kCounts.end()) counts.push_back(a);
  EXPECT_EQ(counts, kCounts);
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return Outro(); }, 5));
}

TEST_F(SnacksTest, ADropOnNothingGoesBackRestoresTheScaleAndBlinksAgainWhenIdle) {
  auto* m = OpenAndPressFirst();
  ASSERT_NE(m, nullptr);
  auto* snack = m->objs.front().Get();
  // The first press doesn't enlarge the snack, so this is still the scale from the scene, 0.8.
  Engine::Vector3 scale = snack->transform()->localScale();
  // A point with no drop target under it, which makes this a wrong answer.
  DragOnto(snack->name(), Engine::Vector2{500, 480});
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_FALSE(Correct(events.records.back()));
  EXPECT_LT(Engine::Vector3::Distance(snack->transform()->position(), m->startTr->position()), 1e-3f);
  EXPECT_EQ(snack->transform()->localScale(), scale);
  EXPECT_TRUE(m->shouldBlink);
  // Onto the plate (no friend there): nothing recorded, it stays.
  DragOnto(snack->name(), "Plate");
  EXPECT_EQ(events.records.size(), 1u);
  // Start and plate lie 7 units apart in x, so a distance above 1 shows that the snack did not go
  // back.
  EXPECT_GT(Engine::Vector3::Distance(snack->transform()->position(), m->startTr->position()), 1.0f);
  EXPECT_EQ(m->count, 0);
}

TEST_F(SnacksTest, AReturningPlayerSeesNoHandButPressesTheFirstSnackFirst) {
  Lessons::LessonSession::SetTutorial(false);
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  bool handShown = false;
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  ASSERT_TRUE(ActivityTest::StepUntil([&] {
    // Gathered over every step, so a hand that shows up briefly and goes away is caught as well.
    handShown = handShown || m->cursor->image->enabled();
    return Pressable(Waiting(m));
  }));
  // Longer than the 5 s after which a first-time player would see the hand's tap again.
  StepSeconds(6);
  EXPECT_FALSE(handShown || m->cursor->image->enabled());
  // Waiting alone doesn't open the drag; the press on the next line is needed for that.
  EXPECT_FALSE(Waiting(m)->GetDragHandler()->Draggable());
  CountingTest::TapOn(m->objs.front()->name());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !m->inTutorial; }));
  // No further wait is needed: the tutorial makes the snack draggable before it clears inTutorial.
  EXPECT_TRUE(Draggable(Waiting(m)));
}

// At every screen shape the basket of snacks, the plate, Fennix and the sun are wholly in sight.
TEST_F(SnacksTest, TheBasketThePlateAndFennixAreInSightAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before the page opens, so the scene is built at this shape.
    Engine::Screen::SetResolution(width, height);
    Lessons::LessonSession::SetTutorial(false);
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr) << width;
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); })) << width;
    for (const char* name : {"Basket", "Plate", "Fennix"}) {
      auto* object = Engine::GameObject::Find(name);
      ASSERT_NE(object, nullptr) << name;
      // Measures the picture and not the collider, as the sprite is what has to be in sight.
      EXPECT_TRUE(ActivityTest::WhollyOnScreen(object->GetComponentInChildren<Engine::SpriteRenderer>()))
          << name << " at " << width << "x" << height;
    }
    EXPECT_TRUE(CountingTest::TheSunIsInSight()) << width << "x" << height;
  }
}

TEST_F(SnacksTest, TheBackButtonLeavesOnceAndARowWithFewEffectsIsRefused) {
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->introEnded(); }));
  // The second tap must do nothing: one close and one step back are expected below.
  for (int i = 0; i < 2; ++i) ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);

  // Leaves three effects where the game needs four. The edited row has to be the one kPage opens,
  // or the page would start as usual.
  ASSERT_TRUE(Orvane::MasterTableZentriCounting::Load(*ActivityTest::EditedSample(
      install.Folder().Path(),
      "UPDATE zentri_counting SET effects_audio = 'a;b;c' WHERE zentri_counting_mid = 10039")));
  ActivityTest::OpenPage(kPage);
  m = M();
  ASSERT_NE(m, nullptr);
  // Gives a wrongly accepted row time to start its intro; the checks below then show that it was
  // stopped before that.
  StepSeconds(5);
  EXPECT_EQ(m->failedChecks(), std::vector<std::string>{"four EffectsAudio"});
  EXPECT_FALSE(m->introEnded());
}

// Runs without the fixture, so it resets the engine itself, before its objects are made and after
// the last check.
TEST(SnacksMixTest, EightOrMoreAreShuffledFewerKeepTheirOrder) {
  Engine::Runtime::Reset();
  // One below the limit of eight, the limit itself and one above.
  for (int n : {7, 8, 10}) {
    std::vector<Engine::Ref<Engine::GameObject>> list;
    for (int i = 0; i < n; ++i) list.emplace_back(Engine::GameObject::Create(std::to_string(i)));
    auto before = list;
    bool changed = false;
    // The swaps can cancel out and give the old order by chance, so a list gets up to five tries
    // to change. With seven entries all five must leave it alone.
    for (int round = 0; round < 5 && !changed; ++round) {
      SnacksGameManager::Mix(list);
      changed = !std::equal(list.begin(), list.end(), before.begin());
    }
    EXPECT_EQ(changed, n >= 8) << n;
    // Sorted by name, both lists must hold the same objects, so the shuffle neither loses nor
    // doubles an entry.
    auto sorted = list;
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a->name() < b->name(); });
    std::sort(before.begin(), before.end(), [](auto& a, auto& b) { return a->name() < b->name(); });
    EXPECT_TRUE(std::equal(sorted.begin(), sorted.end(), before.begin())) << n;
  }
  Engine::Runtime::Reset();
}

}  // namespace
}  // namespace ZentriExerciseNumbersSnacks
