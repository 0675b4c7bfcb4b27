/*
 * Plays the whole scene in stepped time, with simulated drags and taps, and checks what the player
 * sees and what is recorded. The fixture registers scenes, sounds and sprites and installs a
 * recording sink; Open then loads a content row and opens the page. Tests wait for introEnded and
 * for a box to be offered before they act, since touch is closed until then. Exercise records are
 * looked at after LeaveScene, because they arrive when the scene ends.
 */
#include "activities/sticker_quizzes/shape/StickerQuizShapeReManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReBottomBar.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReExample.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReQuest.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReStage.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeReTutorial.h"
#include "activities/sticker_quizzes/shape/StickerQuizShapeScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/widgets/ThemeIcons.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "tests/peers/TestInstall.h"
#include "web/messages/DataCollectionMessages.h"

using Lessons::LessonGaugeCountCountingUI;

namespace {

using namespace StickerQuiz;
using ActivityTest::StepUntil;
using Manager = StickerQuizShapeReManager;
// Ties the lesson page to its content row: the page is made with this key and Open loads the row
// under it.
constexpr int kKey = 10003;
const std::string kBundle = Manager::stickerQuizShapeSoundPath;

// A playable row: four keywords in each keyword list, so two games, and two lists of three wrong
// stickers with their sounds. Tests that need a bad row copy this one and change a single column.
std::map<std::string, std::string> Row() {
  return {{"bgm", "bgm"},
          {"keyword_DC", "circle_dc;star_dc;heart_dc;square_dc"},
          {"keyword_image", "shape_circle;shape_star;shape_heart;shape_square"},
          {"keyword_sound", "s_circle;s_star;s_heart;s_square"},
          {"keyword_text", "circle;star;heart;square"},
          {"keyword_text_blank", ""},
          {"incorrect_image", "shape_moon;shape_oval;shape_kite"},
          {"incorrect_sound", "s_moon;s_oval;s_kite"},
          {"incorrect_image2", "shape_cross;shape_cone;shape_cube"},
          {"incorrect_sound2", "s_cross;s_cone;s_cube"},
          {"sound_effect", "fx_right;fx_wrong;fx_alarm"},
          {"intro_sentence", "Find the shapes!"},
          {"intro_sentence_audio", "intro"},
          {"inst_sentence", "Drag the shape into the box."},
          {"inst_sentence_audio", "inst"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// The learning events, and the exercise records of the scene's end.
struct Sink : ActivityTest::RecordingManager {
  Sink(ActivityTest::Events& events, std::vector<DataCollectionRhymeExerciseReq>& exercises)
      : RecordingManager(events), exercises_(exercises) {}
  using RecordingManager::DataCollectionLogRecord;
  // Catches just the exercise overload; the using-declaration above keeps the base's other
  // overloads visible, which this override would otherwise hide, and they go on recording into
  // `events`.
  void DataCollectionLogRecord(DataCollectionRhymeExerciseReq req) override { exercises_.push_back(req); }
  std::vector<DataCollectionRhymeExerciseReq>& exercises_;
};

class StickerQuizShapeTest : public Engine::TestWorld {
 protected:
  // Everything that the scene looks up by name is registered before a page opens. The voices last
  // 0.5 s, which keeps the stepped time short.
  StickerQuizShapeTest() {
    ActivityTest::PrepareScenes(StickerQuizShapeScene::RegisterScene);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    // An empty scene for LeaveScene to go to, so that the quiz's scene ends.
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    for (const char* name :
         {"bgm", "intro", "inst", "s_circle", "s_star", "s_heart", "s_square", "s_moon", "s_oval", "s_kite",
          "s_cross", "s_cone", "s_cube", "fx_right", "fx_wrong", "fx_alarm"})
      ActivityTest::Voice(kBundle + "/" + name, 0.5f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    // The names follow the path that SetAnswerImage builds, such as
    // StickerShapes_res/shape_circle.
    for (const char* name :
         {"circle", "star", "heart", "square", "moon", "oval", "kite", "cross", "cone", "cube"})
      Engine::Resources::Register(std::string(Manager::StageName) + "/shape_" + name,
                                  Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8)));
    ActivityTest::RecordInto(events);
    // Follows RecordInto so that the Sink is the instance left in place; it writes into the same
    // events and into `exercises`.
    CommonDataCollectionManager::SetInstance(std::make_shared<Sink>(events, exercises));
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p41", "vaz_zentri_a", 1, "zentri_shape_sticker_quiz", 41, kKey));
    ActivityTest::LoadLaunchedScenes();
    root.Install();
  }
  // A replay unless `firstPlay`: the hint hand is for a first play only.
  void Open(const std::map<std::string, std::string>& row = Row(), bool firstPlay = false) {
    // Set before the page opens, because the hint hand reads the launch's tutorial flag as it
    // starts.
    Lessons::LessonSession::SetTutorial(firstPlay);
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriQuiz>(install.Folder().Path() + "/master.db",
                                                                     "zentri_quiz", {kKey}, row, 1));
    ActivityTest::OpenPage("p41");
    // A fixed seed makes the draws from here on the same in each run.
    Engine::Random::InitState(7);
    // A failed ASSERT leaves Open but not the calling test, which would go on with its next line.
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  static StickerQuizShapeReQuest* Q(int i) {
    return M()->Stage()->questObjects[static_cast<size_t>(i)].Get();
  }
  // Collects the bar's examples afresh, then takes the first in bar order that matches. With
  // `right` false that is one of three wrong stickers; null means that none matched.
  static StickerQuizExample* Sticker(bool right) {
    M()->BottomBar()->CollectExamples();
    for (auto& e : M()->BottomBar()->examples)
      if (e->IsAnswer() == right) return e.Get();
    return nullptr;
  }
  static Engine::Vector2 At(const Engine::Component* c) { return ActivityTest::At(c->gameObject()); }
  // Touch allowed on the open box `quest`.
  static bool Offered(int quest) {
    // Both conditions are needed: the box is in ShowBox from the start of its prompt, but touch
    // opens only 2.2 s later, or 6.7 s with the introduction. The limit of 20 s covers either.
    return StepUntil([&] { return Q(quest)->questState == QuestState::ShowBox && M()->CanTouch(); }, 20);
  }
  // The step after the load lets the old scene come to its end, and with it the exercise record
  // arrives.
  void LeaveScene() {
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<DataCollectionRhymeExerciseReq> exercises;
  ActivityTest::RootStandIn root;
};

// Solves all four quests in order and follows the boxes, the records, the gauge and the final
// exercise record on the way.
TEST_F(StickerQuizShapeTest, TwoGamesOfTwoQuestsToTheOutroAndOneFinishedExerciseRecord) {
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  EXPECT_EQ(M()->AllGameCount(), 2);
  const char* words[] = {"circle", "star", "heart", "square"};
  for (int quest = 0; quest < 4; ++quest) {
    // Quests 0 to 3 use boxes 0, 1, 0, 1, as each game clears both boxes and begins with the
    // first.
    int box = quest % 2;
    ASSERT_TRUE(Offered(box)) << quest;
    EXPECT_EQ(Q(box)->text->text(), "") << quest;
    auto alpha = [](int i) { return Q(i)->GetComponent<Engine::Image>()->color().a; };
    if (box == 1) {
      EXPECT_EQ(Q(0)->questState, QuestState::Answered) << quest;
      EXPECT_FALSE(Q(1)->Waiting()) << quest;
      // The solved box and the open one both have the full card colour.
      EXPECT_FLOAT_EQ(alpha(1), alpha(0)) << quest;
    } else {
      // The box still to come waits faded beside the open one.
      EXPECT_TRUE(Q(1)->Waiting()) << quest;
      // A waiting card has 0.4 of its full alpha, which is below half of the open card's.
      EXPECT_LT(alpha(1), 0.5f * alpha(0)) << quest;
    }
    auto* right = Sticker(true);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->answer.spriteName, std::string("shape_") + words[quest]);
    ActivityTest::Drag(At(right), At(Q(box)->blank.Get()));
    if (quest == 0) {
      ASSERT_EQ(events.records.size(), 1u);
      auto& first = events.records.front();
      // Compared just up to the first distractor's prefix, since the wrong stickers are drawn at
      // random; the right one is listed first.
      EXPECT_EQ(
          first.rfind("{\"randomInfo\":{\"correct_answer\":\"shape_circle\",\"distractor\":[\"shape_", 0), 0u)
          << first;
      // The answer is the sprite's name after its underscore, circle for shape_circle; the points
      // of the line follow and are not compared.
      EXPECT_NE(first.find("]},\"lineUp\":0,\"answer\":\"circle\",\"question\":\"circle\",\"line\":[{\"x\":"),
                std::string::npos)
          << first;
      EXPECT_NE(first.find("}],\"isCorrect\":true}"), std::string::npos) << first;
    } else {
      // lineUp is the game and not the quest: quests 0 to 3 give 0, 0, 1, 1.
      EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(quest / 2) + ",\"answer\":\"" +
                                           words[quest] + "\",\"question\":\"" + words[quest] + "\""),
                std::string::npos)
          << events.records.back();
    }
    // The accepted release closes touch at once, while the box reaches Answered some frames later;
    // hence the wait below.
    EXPECT_FALSE(M()->CanTouch()) << quest;
    ASSERT_TRUE(StepUntil([&] { return Q(box)->questState == QuestState::Answered; }, 3)) << quest;
    EXPECT_EQ(Q(box)->text->text(), words[quest]);
    EXPECT_TRUE(ActivityTest::Has(events.texts, words[quest]));
    // The placed sticker is no longer drawn in the bar, its picture being in the box now.
    EXPECT_FALSE(right->image->enabled());
  }
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 15));
  // The outro hides the back button.
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  auto* gauge = dynamic_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get());
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->countLimit, 2);
  // One answer record for each release, four in all; the exercise record is still to come.
  EXPECT_EQ(events.records.size(), 4u);
  EXPECT_TRUE(exercises.empty());
  LeaveScene();
  ASSERT_EQ(exercises.size(), 1u);
  // 1 stands for the whole exercise, beside isCompleted; leaving before the end gives 0.
  EXPECT_EQ(exercises[0].exercisePercentage, 1);
  EXPECT_TRUE(exercises[0].isCompleted);
  EXPECT_EQ(exercises[0].version, 1);
  EXPECT_EQ(exercises[0].contentAdditionalFields, "");
  // Reaching the outro and leaving the scene has not asked the app to go back.
  EXPECT_EQ(root.backs, 0);
}

// A release that solves nothing must leave the box open, touch allowed and the sticker home again,
// yet still be recorded. The effect for a wrong answer belongs to drops on the blank alone.
TEST_F(StickerQuizShapeTest, WrongAndMissedDropsFlyBackKeepTouchAndAreRecordedFalse) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Offered(0));
  struct Case {
    const char* name;
    bool overBlank;
  };
  // Both cases run on the same open box, so the second also shows that the first has left it
  // playable.
  for (auto [name, overBlank] : {Case{"wrong sticker over the blank", true}, Case{"over nothing", false}}) {
    auto* wrong = Sticker(false);
    std::string answer = AfterLastUnderscore(wrong->answer.spriteName);
    // The point {900, 300} lies over no drop target.
    Engine::Vector2 to = overBlank ? At(Q(0)->blank.Get()) : Engine::Vector2{900, 300};
    size_t before = events.records.size();
    bool wrongEffect = false;
    ActivityTest::Drag(At(wrong), to);
    ASSERT_EQ(events.records.size(), before + 1) << name;
    EXPECT_NE(
        events.records.back().find("\"lineUp\":0,\"answer\":\"" + answer + "\",\"question\":\"circle\""),
        std::string::npos)
        << name << events.records.back();
    EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos) << name;
    EXPECT_TRUE(M()->CanTouch()) << name;
    // The condition always answers false, so the full 0.3 s are stepped and an effect that plays
    // in any of those frames is noticed.
    StepUntil(
        [&] {
          wrongEffect = wrongEffect || M()->effectWrong->isPlaying();
          return false;
        },
        0.3f);
    EXPECT_EQ(wrongEffect, overBlank) << name;
    // A zero local position means that the sticker is back in the middle of its slot.
    EXPECT_TRUE(StepUntil([&] { return wrong->transform()->localPosition() == Engine::Vector3{}; }, 5))
        << name;
    EXPECT_EQ(Q(0)->questState, QuestState::ShowBox) << name;
  }
}

// Leaves the open box alone and counts the spoken instructions: three, 15 s apart, and after them
// a turn without one.
TEST_F(StickerQuizShapeTest, IdlePromptsReplayTheInstructionThriceThenTheAlarm) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Offered(0));
  auto count = [&](const std::string& text) {
    int n = 0;
    for (auto& a : events.audio) n += a == text;
    return n;
  };
  // The instruction may have been spoken before the box was offered, so the test counts from here
  // and not from zero.
  int before = count("Drag the shape into the box.");
  // Silent for 14.5 s and spoken within the next second: together they pin the prompt to about 15
  // s.
  EXPECT_FALSE(StepUntil([&] { return count("Drag the shape into the box.") > before; }, 14.5f));
  EXPECT_TRUE(StepUntil([&] { return count("Drag the shape into the box.") > before; }, 1));
  // The second and third prompts need another 30 s, so 31 s are enough for both.
  EXPECT_TRUE(StepUntil([&] { return count("Drag the shape into the box.") == before + 3; }, 31));
  EXPECT_EQ(M()->BottomBar()->introductionCounter, 0);
  // The fourth turn takes the counter from 0 to -1 and adds no instruction, as the last count
  // shows.
  EXPECT_TRUE(StepUntil([&] { return M()->BottomBar()->introductionCounter == -1; }, 16));
  EXPECT_EQ(count("Drag the shape into the box."), before + 3);
}

// Measures the hand's timing on a first play and then solves a quest to see that it stays away.
TEST_F(StickerQuizShapeTest, TheHintHandComesAt25And15SecondsForAFirstPlayUntilAQuestIsSolved) {
  Open(Row(), true);
  // The bar may not have found the tutorial yet; the search takes in inactive objects too.
  auto* tuto = M()->BottomBar()->tutoInfo ? M()->BottomBar()->tutoInfo.Get()
                                          : Engine::FindObjectOfType<StickerQuizShapeReTutorial>(true);
  ASSERT_NE(tuto, nullptr);
  // One frame lets Start run, which is what sets useTuto.
  Engine::Runtime::Step(ActivityTest::kFrame);
  ASSERT_TRUE(tuto->useTuto);
  auto shown = [&] { return tuto->hand && tuto->hand->gameObject()->activeSelf(); };
  // The count starts at -10: the first demonstration 25 s after the start, then every 15 s.
  float start = Engine::Time::time() - ActivityTest::kFrame;
  ASSERT_TRUE(StepUntil(shown, 30));
  float first = Engine::Time::time();
  EXPECT_NEAR(first - start, 25, 0.25f);
  // The counter goes down when a demonstration ends, so it still reads 3 while the first is on
  // show and 2 once the hand is hidden.
  EXPECT_EQ(tuto->tutorialCounter, 3);
  ASSERT_TRUE(StepUntil([&] { return !shown(); }, 5));
  EXPECT_EQ(tuto->tutorialCounter, 2);
  ASSERT_TRUE(StepUntil(shown, 20));
  // Measured from one appearance to the next: the timer goes back to zero as a demonstration
  // starts, so its length adds nothing.
  EXPECT_NEAR(Engine::Time::time() - first, 15, 0.25f);
  ASSERT_TRUE(StepUntil([&] { return !shown(); }, 5));
  // Solving the first quest ends the tutorial.
  ASSERT_TRUE(Offered(0));
  ActivityTest::Drag(At(Sticker(true)), At(Q(0)->blank.Get()));
  ASSERT_TRUE(StepUntil([] { return Q(0)->questState == QuestState::Answered; }, 3));
  // 20 s is longer than one interval of 15 s, so a hand that was still in use would have shown
  // itself.
  EXPECT_FALSE(StepUntil(shown, 20));
  // The next turn of the timer found isPlayedOnce set and took the hand out of use.
  EXPECT_FALSE(tuto->useTuto);
}

// The hint hand is the drawn pointing hand, its fingertip on the sticker it carries: the sticker
// stays in sight under it, no flat square over it.
TEST_F(StickerQuizShapeTest, TheHintHandIsAHandThatLeavesTheStickerInSight) {
  Open(Row(), true);
  auto* tuto = Engine::FindObjectOfType<StickerQuizShapeReTutorial>(true);
  ASSERT_NE(tuto, nullptr);
  // Stops in the frame in which the hand appears, when it is still near the sticker from which it
  // starts.
  ASSERT_TRUE(StepUntil([&] { return tuto->hand && tuto->hand->gameObject()->activeSelf(); }, 30));
  auto* picture = tuto->hand->GetComponentInChildren<Engine::Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite(), EngineCore::UI::Theme::PointingHandSprite());
  auto* sticker = Sticker(true);
  ASSERT_NE(sticker, nullptr);
  // At its start the hand's body lies off the sticker's middle, below and to its right.
  Engine::Vector2 hand = ActivityTest::At(picture->gameObject()), at = At(sticker);
  // The scene puts the picture 34 to the right of the fingertip and 34 below it; the bound of 20
  // leaves some room.
  EXPECT_GT(hand.x - at.x, 20.0f);
  EXPECT_LT(hand.y - at.y, -20.0f);
}

TEST_F(StickerQuizShapeTest, AReplayNeverShowsTheHand) {
  Open();
  // The frame lets Start run, which switches the tutorial object off for a replay.
  Engine::Runtime::Step(ActivityTest::kFrame);
  // The argument true is needed to find the object, as it is inactive by now.
  auto* tuto = Engine::FindObjectOfType<StickerQuizShapeReTutorial>(true);
  ASSERT_NE(tuto, nullptr);
  EXPECT_FALSE(tuto->useTuto);
  EXPECT_FALSE(tuto->gameObject()->activeSelf());
}

// Touch stays closed from an accepted release until the next quest box has been offered: the
// hand's end does not reopen it over a drop made on its way.
TEST_F(StickerQuizShapeTest, TheHandLeavesTouchClosedByAReleaseDuringItsWay) {
  Open(Row(), true);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Offered(0));
  auto* tuto = Engine::FindObjectOfType<StickerQuizShapeReTutorial>(true);
  // Called directly to spare the wait of 25 s; it still goes through SetTutorialInfo, so it works
  // on a first play with no quest solved.
  tuto->StartTutorial();
  ASSERT_TRUE(tuto->isTutoring);
  // MoveHand runs up to its first wait within this call, so touch is closed already.
  EXPECT_FALSE(M()->CanTouch());
  // The game opens touch again while the hand moves (as a box's affordance does); a right drop closes it.
  M()->SetCanTouch(true);
  ActivityTest::Drag(At(Sticker(true)), At(Q(0)->blank.Get()));
  ASSERT_FALSE(M()->CanTouch());
  // isTutoring falls after the point where MoveHand decides about touch, so the checks below see
  // its final choice.
  ASSERT_TRUE(StepUntil([&] { return !tuto->isTutoring; }, 5));
  EXPECT_FALSE(M()->CanTouch());
  EXPECT_EQ(tuto->tutorialCounter, 2);
}

// Every direct child of the bar is a slot, whatever its name: the sticker is its first child.
TEST_F(StickerQuizShapeTest, TheBarTakesTheStickerOfEverySlotsFirstChild) {
  Open();
  auto* bar = M()->BottomBar();
  bar->CollectExamples();
  ASSERT_EQ(bar->examples.size(), 4u);
  std::vector<Engine::Component*> before(bar->examples.begin(), bar->examples.end());
  // The tray is built first and is child 0 of the bar, so child 1 is the first slot, Answer_0.
  auto* slot = bar->transform()->GetChild(1);
  slot->gameObject()->SetName("Place");
  slot->GetChild(0)->gameObject()->SetName("sticker");
  bar->CollectExamples();
  ASSERT_EQ(bar->examples.size(), 4u);
  // After the renaming the same stickers come back in the same order, so names play no part in the
  // search.
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(bar->examples[i].Get(), before[i]) << i;
  EXPECT_EQ(bar->tutoInfo.Get(), Engine::FindObjectOfType<StickerQuizShapeReTutorial>(true));
}

// Each part of an open box is a drop target of the quest; a tap on the blank replays the quest's
// sound only while touch is allowed.
TEST_F(StickerQuizShapeTest, AnOpenBoxsPartsAreItsDropTargetsAndItsBlankReplaysItsSound) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  for (auto* part : {static_cast<Engine::Component*>(Q(0)->blank.Get()),
                     static_cast<Engine::Component*>(Q(0)->image.Get()),
                     static_cast<Engine::Component*>(Q(0)->text.Get())})
    EXPECT_NE(part->GetComponent<StickerQuizShapesDropEvent>(), nullptr) << part->gameObject()->name();
  // Waits for the box alone and not for touch, which is still closed during the prompt.
  ASSERT_TRUE(StepUntil([] { return Q(0)->questState == QuestState::ShowBox; }, 20));
  M()->SetCanTouch(false);
  // The sound is logged under its keyword_DC name, circle_dc for the first quest.
  size_t said = std::count(events.audio.begin(), events.audio.end(), "circle_dc");
  ActivityTest::Tap(At(Q(0)->blank.Get()));
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "circle_dc"), said);
  ASSERT_TRUE(Offered(0));
  Engine::Runtime::StepSeconds(1, ActivityTest::kFrame);
  ActivityTest::Tap(At(Q(0)->blank.Get()));
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "circle_dc"), said + 1);
}

// The second tap shows that going back happens once: one close event and one step back, however
// often the button is pressed.
TEST_F(StickerQuizShapeTest, BackBeforeTheEndClosesOnceAndRecordsAnUnfinishedExercise) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ActivityTest::Tap(At(M()->backButton.Get()));
  ActivityTest::Tap(At(M()->backButton.Get()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(root.backs, 1);
  // Leaving early still yields an exercise record, with 0 and not completed.
  LeaveScene();
  ASSERT_EQ(exercises.size(), 1u);
  EXPECT_EQ(exercises[0].exercisePercentage, 0);
  EXPECT_FALSE(exercises[0].isCompleted);
}

// Each case spoils one column of a good row; the quiz must refuse it, name the failed check, go
// back once and leave no exercise record.
TEST_F(StickerQuizShapeTest, ARowThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto [column, value, check] : {
           // One word gives 1 / 2 = 0 games. It also makes the keyword lists differ in length, so
           // the test looks for its text among all failed checks.
           Case{"keyword_text", "circle", "two quest words"},
           Case{"keyword_image", "shape_circle;shape_star", "keyword lists of one length"},
           Case{"keyword_DC", "circle_dc", "keyword lists of one length"},
           Case{"incorrect_image", "shape_moon;shape_oval", "three wrong stickers"},
           Case{"incorrect_image2", "shape_cross;shape_cone", "three wrong stickers per list"},
           Case{"incorrect_sound", "s_moon", "three wrong stickers per list"},
           Case{"sound_effect", "fx_right;fx_wrong", "three effect sounds"},
           Case{"outro_sentence_audio", "outro;outro2", "outro"},
       }) {
    auto row = Row();
    row[column] = value;
    root.backs = 0;
    // Straight back: the loading overlay never comes up.
    int overlays = 0;
    // Connected before Open, so that an overlay loaded during the opening would be counted.
    int watch =
        Engine::SceneManager::sceneLoaded().Connect([&overlays](Engine::Scene scene, Engine::LoadSceneMode) {
          if (scene.name() == LoadingPopup::sceneName) ++overlays;
        });
    Open(row);
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    // Taken off before `overlays` goes out of scope, since the handler holds a reference to it.
    Engine::SceneManager::sceneLoaded().Disconnect(watch);
    EXPECT_EQ(overlays, 0) << column;
    EXPECT_TRUE(M()->refused()) << column << "=" << value;
    bool named = false;
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(root.backs, 1) << column << "=" << value;
    // Three more seconds show that the introduction does not start late after the refusal.
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(M()->introEnded());
    // Emptied first, so that what the check below sees can come only from leaving this refused
    // quiz.
    exercises.clear();
    LeaveScene();
    EXPECT_TRUE(exercises.empty()) << column << "=" << value;
  }
}

// Checks the count, the range and the absence of repeats rather than exact values, so it does not
// depend on the generator's sequence.
TEST(StickerQuizShapeRules, RandomIndexesAreDistinctValuesInDrawingOrder) {
  Engine::Random::InitState(5);
  struct Case {
    int maximum, count;
    size_t size;
  };
  // Asking for more than there is gives all there is: 3 of 2 yields 2 values, and 3 of 0 yields
  // none.
  for (auto [maximum, count, size] : {Case{3, 3, 3}, Case{6, 3, 3}, Case{2, 3, 2}, Case{0, 3, 0}}) {
    auto drawn = Manager::GetRandomIndexes(maximum, count);
    ASSERT_EQ(drawn.size(), size) << maximum << " " << count;
    std::set<int> distinct(drawn.begin(), drawn.end());
    // A repeated value would make the set smaller than the list.
    EXPECT_EQ(distinct.size(), size);
    for (int d : drawn) EXPECT_TRUE(d >= 0 && d < maximum);
  }
}

}  // namespace
