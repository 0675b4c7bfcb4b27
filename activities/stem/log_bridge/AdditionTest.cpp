/*
 * Plays the log-bridge adding game through its input in a test world and checks what it shows,
 * says and records. The fixture registers the scenes, records the events and loads the sample
 * table; `Open` then steps the game until the logs can be counted. `CountAll` taps the logs and
 * waits for the adding phase, where the bundles exist, so the tests that drag call it before
 * `Bundle` and the drop helpers. Changes to the table, the screen or the session come before the
 * page is opened. At the end the same game is handed to the contract suite shared by the
 * activities.
 */
#include "activities/stem/log_bridge/AdditionGameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/stem/log_bridge/AdditionScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonSession.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Text.h"
#include "tests/peers/TestInstall.h"

namespace Addition {
namespace {

// Used by the fixture and by `Contract`, so both open the same exercise.
constexpr const char* kPage = "vaz_activities_p056";
using GameType = AdditionGameManager::GameType;

class AdditionTest : public Engine::TestWorld {
 protected:
  // The scenes are registered before they are loaded. The check is an EXPECT because an ASSERT
  // returns from its function and cannot stand in a constructor.
  AdditionTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  static AdditionGameManager* M() { return AdditionGameManager::Instance(); }

  // The sample page opened, with `type` for the row, stepped until Kivo stands before the bridge.
  AdditionGameManager* Open(const char* type = nullptr) {
    // The UPDATE has no WHERE, so the type changes in the whole table, and before the page is
    // opened. Null keeps the sample's own type, which is the Addition variant.
    if (type) {
      EXPECT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentri2StemAddition>(
          "zentri2_stem_addition", std::string("UPDATE zentri2_stem_addition SET type = '") + type + "'"));
    }
    ActivityTest::OpenPage(kPage);
    // A fixed seed makes the random draws from here on repeat from run to run.
    Engine::Random::InitState(7);
    auto* m = M();
    EXPECT_NE(m, nullptr);
    // The helper returns a pointer, so it cannot use ASSERT; it returns null itself and each
    // caller checks for that.
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
    // Both conditions are needed by the callers: taps must be accepted, and `TapLog` indexes
    // `logs` without a range check.
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->canClick && !m->bridge->logs.empty(); }, 40));
    return m;
  }
  // Index 0 is the leftmost log. The tap is made at the log's place on the screen, so it takes the
  // same path as a child's touch.
  static void TapLog(AdditionGameManager* m, int i) {
    ActivityTest::Tap(ActivityTest::At(m->bridge->logs[static_cast<size_t>(i)]->gameObject()));
  }
  // Every log counted from the left; stepped until the bundles are there.
  static void CountAll(AdditionGameManager* m) {
    // Left to right is the order the game counts in; a tap on a later log would be ignored and
    // leave the count short.
    for (int i = 0; i < m->answer; ++i) TapLog(m, i);
    // A failure here leaves this helper, not the test that called it.
    ASSERT_TRUE(
        ActivityTest::StepUntil([m] { return m->bridge->currentEducationType == Education::Add; }, 5));
  }
  // Size and `isWrong` must both match, so a distractor is never taken for an addend. With equal
  // addends, such as 2 and 2, the first in the list is returned; null means no match.
  static AdditionLogGroup* Bundle(AdditionGameManager* m, int size, bool wrong = false) {
    for (auto* g : m->logCreator->Bundles())
      if (g->groupInfo.answerCount == size && g->groupInfo.isWrong == wrong) return g;
    return nullptr;
  }
  static void DropOnBridge(AdditionGameManager* m, AdditionLogGroup* g) {
    // On null nothing is dragged, and `DropForRecord` then waits in vain and returns an empty
    // string.
    ASSERT_NE(g, nullptr);
    ActivityTest::Drag(ActivityTest::At(g->gameObject()), ActivityTest::At(m->bridge->gameObject()));
  }
  // Dropped on the bridge; the record it gives (some come at once, some once it lies in place).
  std::string DropForRecord(AdditionGameManager* m, AdditionLogGroup* g) {
    // Taken before the drop, because a record can arrive during the drag itself and would
    // otherwise be missed by the wait.
    size_t before = events.records.size();
    DropOnBridge(m, g);
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return events.records.size() > before; }, 10));
    return events.records.size() > before ? events.records.back() : std::string();
  }
  // Cuts the record before `upTo`, so the tests compare the leading fields and leave the rest
  // open. If `upTo` is absent, `find` gives npos and the whole string comes back.
  static std::string Head(const std::string& json, const std::string& upTo) {
    return json.substr(0, json.find(upTo));
  }

  // Members are built in this order before the constructor's body and destroyed in reverse, so
  // `install` outlives the other two.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

// The sizes expected for an answer of 0 fit 6 minus the aspect, but not below 4.5: 1.4 gives 4.6,
// while 16/9 would give 4.222 and is held at 4.5. The rows with 5 and 10 logs expect half a unit
// more: at aspect 1.5 that is 4.5 + 0.5 = 5.
TEST(AdditionCameraTest, TheCameraSizeFollowsTheScreenAndStaysInItsRange) {
  struct Case {
    int answer;
    float aspect;
    float size;
  };
  for (auto c :
       {Case{0, 1.0f, 5.0f}, Case{0, 4.0f / 3, 4.667f}, Case{0, 16.0f / 9, 4.5f}, Case{0, 1.4f, 4.6f},
        Case{5, 1.5f, 5.0f}, Case{0, 0.5f, 5.5f}, Case{10, 0.5f, 6.0f}, Case{0, 2.0f, 4.5f}})
    EXPECT_NEAR(AdditionGameManager::CameraSize(c.answer, c.aspect), c.size, 1e-3f)
        << c.answer << " " << c.aspect;
}

TEST_F(AdditionTest, TheMainCameraTakesItsSizeAsTheSceneStartsAndTheBundlesStandBeforeTheBridge) {
  // Set before `Open`, since the camera takes its size as the scene starts; 1024 by 768 is 4/3,
  // hence the 4.667 below.
  Engine::Screen::SetResolution(1024, 768);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->orthographic);
  EXPECT_NEAR(camera->orthographicSize, 4.667f, 1e-3f);
  // Kivo is the scene's loaded character, standing before the bridge.
  ASSERT_TRUE(m->character);
  EXPECT_EQ(m->character->transform()->parent()->gameObject()->name(), "CharacterLoader");
  EXPECT_LT(
      (m->character->transform()->position() - m->bridge->GetPostionObjects()[1]->position()).magnitude(),
      0.1f);
  // One log a world unit, the bridge exactly across the gap.
  ASSERT_EQ(static_cast<int>(m->bridge->logs.size()), m->answer);
  // The row of logs is centred on x = 0. With 4 logs the first centre is at 0.5 - 2 = -1.5, so the
  // logs reach from -2 to 2 and the sides stand 4 apart.
  EXPECT_NEAR(m->bridge->logs.front()->transform()->position().x, 0.5f - m->answer * 0.5f, 1e-4f);
  EXPECT_NEAR(m->bridge->right->localPosition().x - m->bridge->left->localPosition().x, m->answer, 1e-4f);
  // A number label stands at the camera's screen point of its log's "Txtpos".
  TapLog(m, 0);
  ASSERT_EQ(m->countPanel->labelCount(), 1);
  auto label = m->countPanel->labels->GetChild(0)->position();
  // The label lies on the screen's canvas, where positions are screen points, so the log's world
  // point is converted before the two are compared.
  auto spot = camera->WorldToScreenPoint(m->bridge->logs.front()->transform()->Find("Txtpos")->position());
  EXPECT_NEAR(label.x, spot.x, 0.5f);
  EXPECT_NEAR(label.y, spot.y, 0.5f);
  // Starts at 1 because log 0 was counted above for its label.
  for (int i = 1; i < m->answer; ++i) TapLog(m, i);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->bridge->currentEducationType == Education::Add; }, 5));
  auto row = m->logCreator->transform()->position();
  // The row's height depends on the aspect: 4/3 - 4.5 is about -3.167.
  EXPECT_NEAR(row.y, 1024.0f / 768 - 4.5f, 1e-4f);
  EXPECT_EQ(row.z, -5);
}

TEST_F(AdditionTest, ReadsTheVariantAndTheRoundsFromTheRow) {
  struct Case {
    const char* type;
    GameType game;
  };
  // Either case of "A" means Addition; the other values tried, the empty one included, fall back
  // to Bridge.
  for (auto c : {Case{"A", GameType::Addition}, Case{"a", GameType::Addition}, Case{"B", GameType::Bridge},
                 Case{"", GameType::Bridge}, Case{"C", GameType::Bridge}})
    EXPECT_EQ(AdditionGameManager::TypeOf(c.type), c.game) << c.type;
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // "4;5;5;6": two rounds, the first of a sum from 4 to 5.
  EXPECT_EQ(m->allGameCount, 2);
  // The sum is drawn at random from the first pair, so the test holds it to the range and not to
  // one value.
  EXPECT_GE(m->answer, 4);
  EXPECT_LE(m->answer, 5);
  EXPECT_EQ(m->gameType, GameType::Addition);
}

TEST_F(AdditionTest, CountingGoesLeftToRightAndBundlesComeAfterTheLastLog) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // The second log is tapped first: `currentCouting` is the number to be counted next and must
  // stay at 1.
  TapLog(m, 1);
  EXPECT_EQ(m->currentCouting, 1);
  // Silence is accepted too; what must not be heard is the number of the log tapped out of turn.
  EXPECT_TRUE(events.audio.empty() || !ActivityTest::Has(events.audio, "add_two"));
  TapLog(m, 0);
  EXPECT_EQ(m->currentCouting, 2);
  EXPECT_TRUE(ActivityTest::Has(events.audio, "add_one"));
  EXPECT_EQ(m->countPanel->labelCount(), 1);
  // A counted log takes no more taps.
  TapLog(m, 0);
  EXPECT_EQ(m->currentCouting, 2);
  // One counted log is not enough for the bundles to appear.
  EXPECT_TRUE(m->logCreator->Bundles().empty());
  for (int i = 1; i < m->answer; ++i) TapLog(m, i);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->logCreator->Bundles().empty(); }, 5));
  // The number labels are cleared by the time the bundles are there.
  EXPECT_EQ(m->countPanel->labelCount(), 0);
  // The Addition variant offers just the two addends; the Bridge variant adds a distractor as a
  // third bundle.
  EXPECT_EQ(m->logCreator->Bundles().size(), 2u);
}

// From the first moment the bridge can be counted, a glow is drawn behind the log to tap next;
// it moves on with each count and is gone once the bundles come.
TEST_F(AdditionTest, AGlowShowsTheNextLogToCount) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* glow = Engine::GameObject::Find("NextLogGlow");
  ASSERT_NE(glow, nullptr);
  auto* picture = glow->GetComponent<Engine::SpriteRenderer>();
  // Compares x and y but not z, since the glow lies behind its log.
  auto near = [&](int i) {
    auto at = m->bridge->logs[static_cast<size_t>(i)]->transform()->position();
    auto g = glow->transform()->position();
    return std::abs(at.x - g.x) < 0.01f && std::abs(at.y - g.y) < 0.01f;
  };
  // One more frame is run before the glow's first place is checked.
  Engine::Runtime::Step(ActivityTest::kFrame);
  ASSERT_TRUE(picture->enabled());
  EXPECT_TRUE(near(0));
  TapLog(m, 0);
  EXPECT_TRUE(picture->enabled());
  EXPECT_TRUE(near(1));
  for (int i = 1; i < m->answer; ++i) TapLog(m, i);
  // Checked straight after the last tap, while the bundles may still be on their way, and again
  // once they have come.
  EXPECT_FALSE(picture->enabled());
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return !m->logCreator->Bundles().empty(); }, 5));
  EXPECT_FALSE(picture->enabled());
}

TEST_F(AdditionTest, TwoBundlesCompleteTheBridgeThroughEveryRoundToTheOutro) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  for (int round = 0; round < 2; ++round) {
    // Rounds are numbered from 0. The wait also covers the change of rounds, after which the new
    // bridge has to be counted afresh.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->currentGameCount == round && m->canClick; }, 40));
    CountAll(m);
    // Read anew in each round, because the split is drawn again. For a sum of 5, a first addend of
    // 2 leaves 3 for the second.
    int first = m->logCreator->answerLogCounts[0], second = m->logCreator->answerLogCounts[1];
    EXPECT_TRUE(first == 2 || first == 3);
    EXPECT_EQ(first + second, m->answer);
    auto record = DropForRecord(m, Bundle(m, first));
    EXPECT_EQ(Head(record, "\"line\""), "{\"objectIinteracted\":" + std::to_string(first) + ",");
    EXPECT_EQ(m->countPanel->addingText->text(), std::to_string(first));
    // The second bundle is dragged once the game takes input again.
    ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->canClick; }, 5));
    EXPECT_EQ(Head(DropForRecord(m, Bundle(m, second)), "\"line\""),
              "{\"objectIinteracted\":" + std::to_string(second) + ",");
    std::string sum =
        std::to_string(first) + " + " + std::to_string(second) + " = " + std::to_string(m->answer);
    // The full equation appears some time after the second record, for example "2 + 3 = 5", so it
    // is waited for.
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->countPanel->addingText->text() == sum; }, 5));
    EXPECT_TRUE(ActivityTest::Has(events.texts, sum));
  }
  EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->finished(); }, 30));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  // Two rounds with two bundles each give four records.
  EXPECT_EQ(events.records.size(), 4u);
}

TEST_F(AdditionTest, ABridgeVariantShortPairStartsTheAddingOver) {
  auto* m = Open("B");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameType, GameType::Bridge);
  CountAll(m);
  ASSERT_EQ(m->logCreator->Bundles().size(), 3u);
  int a = m->logCreator->answerLogCounts[0], b = m->logCreator->answerLogCounts[1];
  // The distractor is found by its flag, as its size is not known beforehand.
  auto* dummy = [&]() -> AdditionLogGroup* {
    for (auto* g : m->logCreator->Bundles())
      if (g->groupInfo.isWrong) return g;
    return nullptr;
  }();
  ASSERT_NE(dummy, nullptr);
  int d = dummy->groupInfo.answerCount;
  // Since the distractor differs from both addends, together with either one it can never make the
  // answer: d + a = a + b would need d = b.
  EXPECT_NE(d, a);
  EXPECT_NE(d, b);
  // In this variant the record names the two true addends as the question and the size of the
  // dropped bundle as the answer.
  std::string question =
      "{\"questionInfo\":[" + std::to_string(a) + "," + std::to_string(b) + "],\"answer\":\"";
  // The distractor, then an addend: too many or too few logs either way.
  auto record = DropForRecord(m, dummy);
  EXPECT_EQ(Head(record, "\"line\""), question + std::to_string(d) + "\",");
  EXPECT_NE(record.find("\"isCorrect\":false"), std::string::npos);
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->canClick; }, 5));
  // The added number is back at 0 after a drop when the distractor alone was too long for the gap.
  if (m->AddedNumber() == 0) {
    // It overshot: all was started over at once.
    EXPECT_EQ(m->countPanel->addingText->text(), "");
  } else {
    // Takes the first addend if it still fits, else the second. With addends 2 and 3, a distractor
    // of 1 goes with 2 and stays short at 3; one of 4 goes with 3 and overshoots at 7.
    int other = d + a <= m->answer ? a : b;
    record = DropForRecord(m, Bundle(m, other));
    EXPECT_EQ(Head(record, "\"line\""), question + std::to_string(other) + "\",");
    EXPECT_NE(record.find("\"isCorrect\":false"), std::string::npos);
  }
  // Starting over must bring back the three bundles and free each log of the bridge, with the same
  // round still to be solved.
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->canClick && m->AddedNumber() == 0; }, 5));
  EXPECT_EQ(m->logCreator->Bundles().size(), 3u);
  for (auto& log : m->bridge->logs) EXPECT_EQ(log->currentState, LogState::BeforeAdd);
}

TEST_F(AdditionTest, ABundleDroppedBesideTheBridgeGoesBackUnrecorded) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  CountAll(m);
  auto* g = m->logCreator->Bundles().front();
  // Kept before the drag, to compare with the place the bundle glides back to.
  auto home = g->originalPos;
  auto from = ActivityTest::At(g->gameObject());
  // A short drag that ends off the bridge, so it counts as a release and not as a drop.
  ActivityTest::Drag(from, {from.x + 5, from.y + 80});
  EXPECT_TRUE(ActivityTest::StepUntil(
      [&] {
        auto at = g->transform()->position();
        return std::abs(at.x - home.x) < 0.05f && std::abs(at.y - home.y) < 0.05f;
      },
      5));
  EXPECT_TRUE(events.records.empty());
  for (auto& log : m->bridge->logs) EXPECT_NE(log->currentState, LogState::Adding);
}

TEST_F(AdditionTest, TheHintHandShowsOnAFirstPlayUntilABundleIsPressed) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  CountAll(m);
  EXPECT_FALSE(m->tuto->hand->gameObject()->activeSelf());
  // The limit of 11 lies just past the tutorial's default wait of 10.
  ASSERT_TRUE(ActivityTest::StepUntil([m] { return m->tuto->hand->gameObject()->activeSelf(); }, 11));
  // The first demonstration holds the input back; it returns when the hand is hidden again.
  EXPECT_FALSE(m->canClick);
  ASSERT_TRUE(
      ActivityTest::StepUntil([m] { return !m->tuto->hand->gameObject()->activeSelf() && m->canClick; }, 10));
  // Pressing the bundle for this drag is what turns the tutorial off.
  DropOnBridge(m, m->logCreator->Bundles().front());
  EXPECT_FALSE(m->tuto->useTuto);
}

TEST_F(AdditionTest, AReplayShowsNoHintHand) {
  // Set before the page is opened, because the tutorial decides in its `Start` whether it takes
  // part.
  Lessons::LessonSession::SetTutorial(false);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  CountAll(m);
  // Longer than the default wait of 10, so a tutorial still running would have shown its hand by
  // now.
  StepSeconds(12);
  // The tutorial object is switched off, its hand with it.
  EXPECT_FALSE(m->tuto->gameObject()->activeInHierarchy());
  // The hand is reached as the first child, because `SetTutorialInfo` returns before it takes
  // `hand` when the exercise was cleared.
  EXPECT_FALSE(m->tuto->transform()->GetChild(0)->gameObject()->activeInHierarchy());
}

TEST_F(AdditionTest, RowsBreakingTheSumsAreRefused) {
  struct Case {
    const char* set;
    const char* check;
  };
  // Each row breaks one rule: a sum of 3, a pair in falling order, a sum of 9 without its number
  // sound, a single math sound, and a lone number that makes no pair.
  for (auto c : {Case{"random_range = '3;5'", "every sum 4 or more"},
                 Case{"random_range = '6;5'", "each pair of sums from its minimum to its maximum"},
                 Case{"random_range = '5;9'", "a number sound up to the largest sum"},
                 Case{"math_audio = 'add_plus'", "two math sounds"},
                 Case{"random_range = '5'", "one pair of sums or more"}}) {
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemAddition>(
        "zentri2_stem_addition", c.set));
    ActivityTest::OpenPage(kPage);
    auto* m = M();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(ActivityTest::StepUntil([m] { return m->refused(); }, 5)) << c.set;
    EXPECT_TRUE(ActivityTest::Has(m->failedChecks(), c.check)) << c.set;
  }
}

TEST_F(AdditionTest, TheRowIsReadUnderTheLoadingOverlay) {
  // `Open` is not used here, since it steps on until the game is playable and the row would long
  // have been read.
  ActivityTest::OpenPage(kPage);
  auto* m = M();
  ASSERT_NO_FATAL_FAILURE(
      ActivityTest::ExpectRowReadUnderTheOverlay(m, events, [m] { return m && m->gameInfo; }));
}

TEST_F(AdditionTest, WithoutItsRowTheSceneIsLeftAtOnce) {
  ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableZentri2StemAddition>(
      "zentri2_stem_addition", "DELETE FROM zentri2_stem_addition"));
  ActivityTest::OpenScene(AdditionGameManager::kSceneName, 56, 10001);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(ActivityTest::StepUntil([this] { return root.backs == 1; }, 5));
  // Stepped on after the first leave to show that the scene does not ask to be left a second time.
  StepSeconds(3);
  EXPECT_EQ(root.backs, 1);
  EXPECT_FALSE(M()->introEnded());
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
}

// The hand waits the tutorial's own time between demonstrations: a longer wait shows it later.
TEST_F(AdditionTest, TheHintHandWaitsItsTutorialsOwnTime) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // Changed before the counting ends: the timer runs in the adding phase alone, so the full 14
  // seconds lie ahead.
  m->tuto->fWaitTime = 14;
  CountAll(m);
  auto* hand = m->tuto->transform()->GetChild(0)->gameObject();
  StepSeconds(13);
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(ActivityTest::StepUntil([hand] { return hand->activeSelf(); }, 3));
  // It starts at the first bundle and heads for the bridge.
  auto* camera = Engine::Camera::main();
  auto first = camera->WorldToScreenPoint(m->logCreator->GetFirstLogPosition());
  // `MoveHand` takes its first step before its first wait, so the hand is already a little off its
  // start; 40 pixels allow for that.
  EXPECT_NEAR(hand->transform()->position().x, first.x, 40);
}

// Only the first press of the back control stops the sounds, closes the unit and leaves.
TEST_F(AdditionTest, TheBackControlLogsEveryPressAndActsOnce) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // A long sound is needed so that it is still playing when the control is tapped, and its end can
  // be put down to the tap.
  ActivityTest::Voice(std::string(AdditionHost::additionSoundPath) + "/long_tune", 30);
  EngineExtension::PlaySound("long_tune", AdditionHost::additionSoundPath, true, 1);
  ASSERT_TRUE(SoundManager::FindAudioSource(1)->isPlaying());
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  // The second tap must add neither a close nor a leave to the counts checked below.
  ActivityTest::Tap(ActivityTest::At(m->backButton->gameObject()));
  EXPECT_FALSE(SoundManager::FindAudioSource(1)->isPlaying());
  EXPECT_FALSE(m->ableBackKey);
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

// The parts' operations that the game itself never calls.
TEST_F(AdditionTest, ThePartsSpareOperationsDoWhatTheySay) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // A log steps in front and back.
  auto* log = m->bridge->logs[0].Get();
  log->GoForward();
  EXPECT_FLOAT_EQ(log->transform()->localPosition().z, -0.1f);
  log->GoOrigin();
  EXPECT_FLOAT_EQ(log->transform()->localPosition().z, 0);
  EXPECT_FALSE(m->bridge->IsOnFirstLogs());
  // With the last log hidden the answer turns to true; the log is shown again because `CountAll`
  // taps it later.
  m->bridge->logs.back()->gameObject()->SetActive(false);
  EXPECT_TRUE(m->bridge->IsOnFirstLogs());
  m->bridge->logs.back()->gameObject()->SetActive(true);
  // Kivo turns to a quarter turn and back, a degree at most off.
  m->character->StartRoutine(m->character->TurnCharacter(true));
  StepSeconds(1.5f);
  EXPECT_NEAR(m->character->transform()->localEulerAngles().y, 90, 1);
  m->character->StartRoutine(m->character->TurnCharacter(false));
  StepSeconds(1.5f);
  // Euler angles run from 0 to 360, so a turn ending just short of zero reads as about 359.5 and
  // both ends are accepted.
  float yaw = m->character->transform()->localEulerAngles().y;
  EXPECT_TRUE(yaw < 1 || yaw > 359) << yaw;
  // The bundles: their true addends, the pulse timer, and every bundle sent home.
  CountAll(m);
  EXPECT_EQ(m->logCreator->GetLogsCountsForAnswers(), m->logCreator->answerLogCounts);
  EXPECT_EQ(m->logCreator->GetLogsCountsForAnswers().size(), 2u);
  // Any value but 0 would do, to make the reset visible.
  m->logCreator->fTime = 3;
  m->logCreator->ResetClickTimer();
  EXPECT_FLOAT_EQ(m->logCreator->fTime, 0);
  auto* bundle = m->logCreator->Bundles().front();
  Engine::Vector3 home = bundle->originalPos;
  // Moved away and hidden, so the reset has to both show the bundle and bring it home.
  bundle->transform()->SetPosition({home.x + 2, home.y + 1, home.z});
  bundle->gameObject()->SetActive(false);
  m->logCreator->ResetAllBridge();
  EXPECT_TRUE(bundle->gameObject()->activeSelf());
  StepSeconds(2);
  EXPECT_NEAR(bundle->transform()->position().x, home.x, 0.05f);
  EXPECT_NEAR(bundle->transform()->position().y, home.y, 0.05f);
}

// A counted log's number is drawn just above it, readable on the sky.
TEST_F(AdditionTest, ACountedLogsNumberIsDrawnAboveIt) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  TapLog(m, 0);
  auto* labels = m->countPanel->labels.Get();
  ASSERT_EQ(labels->childCount(), 1);
  auto* label = labels->GetChild(0)->GetComponent<Engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "1");
  // Counts drawn pixels, as a label can hold the right text and still show nothing.
  EXPECT_GT(ActivityTest::InkedPixels(label), 30);
  auto [ll, lb, lr, lt] = ActivityTest::ScreenBoxOf(label->gameObject());
  auto log = ActivityTest::At(m->bridge->logs[0]->gameObject());
  // Screen y grows upwards: the label's lower edge lies above the log's centre, its sides lie
  // around it, and its top stays on the screen.
  EXPECT_GT(lb, log.y);
  EXPECT_LT(ll, log.x);
  EXPECT_GT(lr, log.x);
  EXPECT_LE(lt, Engine::Screen::height());
}

// What the shared suite needs to know of this game: its manager, its page, how to register its
// scene, and a change to the row that makes the game refuse it.
struct Contract {
  using Manager = AdditionGameManager;
  static constexpr const char* page = kPage;
  static void RegisterScenes() { RegisterScene(); }
  static bool Refuse() {
    return ActivityTest::RefuseSampleRows<Orvane::MasterTableZentri2StemAddition>(
        "zentri2_stem_addition", "intro_sentence_audio = ''");
  }
};

}  // namespace
}  // namespace Addition

namespace ActivityTest {
// Stands in the suite's own namespace, because the macro uses names generated there without
// qualifying them.
INSTANTIATE_TYPED_TEST_SUITE_P(LogBridge, ActivityContractTest, Addition::Contract);
}  // namespace ActivityTest
