/*
 * Plays the rhyme game from outside, with simulated touches and stepped time, and checks what it
 * says, records and shows. The fixture registers the scenes, sounds and sample data and collects
 * the events; a test then opens a page, waits for Answering() and drags or taps. The helpers look
 * up the live manager and its current round at each call, so they need an open scene and their
 * results change as the rounds go on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/phonics/rhyme_detection/DetectionBottomTrain.h"
#include "activities/phonics/rhyme_detection/DetectionFennix.h"
#include "activities/phonics/rhyme_detection/DetectionLook.h"
#include "activities/phonics/rhyme_detection/DetectionManager.h"
#include "activities/phonics/rhyme_detection/DetectionQuiz.h"
#include "activities/phonics/rhyme_detection/DetectionScene.h"
#include "activities/phonics/rhyme_detection/DetectionTopTrain.h"
#include "appbase/state/ExerciseInfo.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTutorial;
using Lessons::LessonGaugeCountCountingUI;

namespace RhymeDetection {
namespace {

using ActivityTest::At;
using ActivityTest::Quoted;
using ActivityTest::StepUntil;
using ActivityTest::Voice;
using Engine::GameObject;
using Engine::Vector2;

// The three sentences are matched against the reported audio and texts, which carry the spoken
// words and not the names of the sounds.
constexpr const char* kPage = "vaz_activities_p104";
constexpr const char* kIntro = "Let's find words that rhyme!";
constexpr const char* kInstruction = "Drag the friend whose word rhymes into the train.";
constexpr const char* kPrompt = "Which word rhymes?";
// The sample row 20000: one block of words in "-at"; none of its wrong words rhymes with them.
const std::vector<std::string> kBlock{"cat", "hat", "bat", "mat", "rat", "sat"};
// Every word of the sample rows.
constexpr const char* kSampleWords[] = {"cat", "hat", "bat", "mat", "rat", "sat", "pig", "wig",
                                        "big", "dig", "fig", "jig", "dog", "sun", "cup", "bed",
                                        "fox", "hen", "pen", "mop", "bus", "ten", "box", "jam"};
// Good for the sample words alone: "cat" passes, "pig" fails on its ending, and a longer word such
// as "that" fails on its length.
bool Rhymes(const std::string& word) { return word.size() == 3 && word.substr(1) == "at"; }

// Gives each test a prepared world. Nothing is opened here, so that a test can first change the
// screen, the data or the root.
class RhymeDetectionTest : public Engine::TestWorld {
 protected:
  // The set-up is a method of its own because the fatal ASSERT macros need a function that returns
  // void, which a constructor is not. It also lets a test prepare again for a further opening.
  RhymeDetectionTest() { Prepare(); }

  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    std::string folder = std::string(DetectionManager::SOUND_BUNDLE_NAME) + "/";
    // The name is built from the folder, "rd_" and the word, so "cat" is looked for as "rd_cat".
    // The whole word list is covered because the draw may pick different words on each run.
    for (const char* word : kSampleWords) Voice(folder + "rd_" + word, 0.5f);
    for (const char* name : {"rd_intro", "rd_instruction", "rd_affordance_sentence"})
      Voice(folder + name, 1.0f);
    for (const char* name : {"rd_train_start", "rd_train_out", "rd_correct", "rd_wrong", "rd_bgm"})
      Voice(folder + name, 0.3f);
    Voice(folder + "rd_train_in", 0.5f);
    Voice(folder + "rd_affordance", 1.5f);
    Voice("Sounds_common/outro_01", 1.0f);
    Voice("Sounds_common/outro_02", 1.0f);
    Voice("Sounds_common/common_learn_end_fanfare", 1.0f);
    ActivityTest::RecordInto(events);
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
    ActivityTest::LoadLaunchedScenes();
  }

  static void Open(const char* page = kPage) { ActivityTest::OpenPage(page); }

  // The sample master data with an edit, loaded into the table.
  void LoadEditedRow(const std::string& sql) {
    // A failed load ends this method but not the test that called it.
    ASSERT_TRUE(Orvane::MasterTableRhymeRhymeDetection::Load(
        *ActivityTest::EditedSample(install.Folder().Path(), sql)));
  }

  static DetectionManager* M() { return DetectionManager::Instance(); }
  // Follows the round in play: once the round index moves on, the same call gives another train
  // with other characters.
  static DetectionBottomTrain* Train() { return M()->CurrentBottomTrain(); }
  static DetectionFennix* Character(int i) { return Train()->fennixs[i].Get(); }
  // Finds the right answer by its word and not by its place, as the choices can stand in any
  // order. Gives null when no character's word ends in "at".
  static DetectionFennix* Rhyming() {
    for (auto& f : Train()->fennixs)
      if (Rhymes(f->Data.keyword)) return f.Get();
    return nullptr;
  }
  // Takes the first wrong choice from the left of the list; with one rhyming word among three
  // there are two to choose from.
  static DetectionFennix* NotRhyming() {
    for (auto& f : Train()->fennixs)
      if (!Rhymes(f->Data.keyword)) return f.Get();
    return nullptr;
  }
  // The manager's flag and the first character's collider are both asked, so that a touch sent
  // next is really taken. Character 0 stands for all of them here.
  static bool Answering() { return M()->answering() && Character(0)->colliderEnabled(); }

  // A screen point, as the simulated touches work on the screen and not in the world.
  static Vector2 Blank() { return At(M()->CurrentQuiz()->blank->gameObject()); }
  // The drag starts on the character's figure, the part that moves, and not on the character's own
  // object.
  static void Drag(DetectionFennix* fennix, Vector2 to) { ActivityTest::Drag(At(fennix->Fennix.Get()), to); }
  static void Tap(GameObject* object) { ActivityTest::Tap(At(object)); }
  static int Count(const std::vector<std::string>& list, const std::string& text) {
    return static_cast<int>(std::count(list.begin(), list.end(), text));
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  // Takes part only in the tests that call Install() on it.
  ActivityTest::RootStandIn root;
};

// One whole game without a mistake. Round 1 is checked in detail, the later rounds for what must
// hold in each of them.
TEST_F(RhymeDetectionTest, SampleRunPlaysSixRoundsOfTheBlockAndEndsWithTheOutro) {
  Engine::Random::InitState(5);
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kSceneLevelOne);
  EXPECT_EQ(M()->countingUI->countLimit, 6);
  ASSERT_EQ(M()->BottomTrains.size(), 6u);
  ASSERT_TRUE(StepUntil(Answering));
  // The car of round 1 stopped at the middle.
  EXPECT_LE(M()->CurrentQuiz()->center->position().x, 0);
  // The train moves in whole frame steps and stops at the first one that brings the centre to 0 or
  // below. At 2.5 units a second a frame of 0.02 s moves it 0.05 units, so the overshoot stays far
  // inside this bound.
  EXPECT_GT(M()->CurrentQuiz()->center->position().x, -0.5f);

  // The question and the choices are read from the scene, so the checks hold whichever words were
  // drawn.
  const std::string question = M()->CurrentQuiz()->Data.keyword;
  const auto choices = Train()->Keywords();
  // Intro, instruction, question and three choices make six sounds before the first touch is
  // taken.
  ASSERT_EQ(events.audio.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(events.audio.begin(), events.audio.begin() + 3),
            (std::vector<std::string>{kIntro, kInstruction, question}));
  // The choices are spoken in the order in which the characters stand in the list.
  EXPECT_EQ(std::vector<std::string>(events.audio.begin() + 3, events.audio.end()), choices);
  EXPECT_EQ(events.texts, std::vector<std::string>{kIntro});
  EXPECT_EQ(std::count_if(choices.begin(), choices.end(), Rhymes), 1);
  EXPECT_NE(std::find(kBlock.begin(), kBlock.end(), question), kBlock.end());

  auto* right = Rhyming();
  const std::string answer = right->Data.keyword;
  // Both words come from the same block, so the question itself could pass for a rhyme; it must
  // not be offered as the answer.
  EXPECT_NE(answer, question);
  Drag(right, Blank());
  ASSERT_EQ(events.records.size(), 1u);
  // The record is compared as one whole string, so the order of its keys and its quoting count
  // too.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"question\":\"" + question + "\",\"randomInfo\":[" +
                                   Quoted(choices) + "],\"answer\":\"" + answer + "\",\"isCorrect\":true}");
  // The figure rides on in the car's blank, whose placeholder is gone.
  StepFrames(3);
  auto* quiz = M()->CurrentQuiz();
  EXPECT_EQ(right->Fennix->transform()->parent(), quiz->blank.Get());
  EXPECT_FALSE(quiz->blankObj->activeSelf());
  // The question again, then the answer says its word again.
  ASSERT_TRUE(StepUntil([&] { return M()->RoundIdx == 1; }));
  // The first six sounds were checked above. The leading answer in this list is the word said when
  // the character is picked up for the drag.
  EXPECT_EQ(std::vector<std::string>(events.audio.begin() + 6, events.audio.end()),
            (std::vector<std::string>{answer, question, answer}));

  std::set<std::string> questions{question};
  for (int round = 1; round < 6; ++round) {
    // Both conditions are awaited: the index moves on before the new round takes touches, and
    // Answering() alone does not tell which round is meant.
    ASSERT_TRUE(StepUntil([&] { return M()->RoundIdx == round && Answering(); })) << round;
    questions.insert(M()->CurrentQuiz()->Data.keyword);
    EXPECT_NE(Rhyming()->Data.keyword, M()->CurrentQuiz()->Data.keyword) << round;
    // The two wrong choices come from two different places of the block.
    auto words = Train()->Keywords();
    // A set drops duplicates, so three entries mean that no word is offered twice.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 3u) << round;
    Drag(Rhyming(), Blank());
    // One drag adds exactly one record: after the drag of round index 1 there are two.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(round + 1));
  }
  // Six rounds can fill the six-word set only if no question came twice.
  EXPECT_EQ(questions, std::set<std::string>(kBlock.begin(), kBlock.end()));
  // The instruction comes in round 1 only.
  EXPECT_EQ(Count(events.audio, kInstruction), 1);
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }));
  for (auto& record : events.records)
    EXPECT_NE(record.find("\"isCorrect\":true}"), std::string::npos) << record;
  // The gauge must have reached the limit of six that was checked at the start.
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 6);
  EXPECT_EQ(GameObject::Find("Canvas/BackButton"), nullptr);
  EXPECT_EQ(ExerciseTutorial::Tutorial(), nullptr);
  // The closing line is one of two, so both are counted together and the test does not depend on
  // which is drawn.
  auto outro = [&] { return Count(events.texts, "Well done!") + Count(events.texts, "Great job!"); };
  // The outro must not come at once: nothing is said for the first 0.9 s after the finish, then
  // exactly one line follows within 5 s.
  StepSeconds(0.9f);
  EXPECT_EQ(outro(), 0);
  ASSERT_TRUE(StepUntil([&] { return outro() == 1; }, 5));
  EXPECT_TRUE(events.audio.back() == "Well done!" || events.audio.back() == "Great job!");
}

// At every screen shape the stopped quiz car and the two behind it are whole on the screen and the
// next one waits beyond its right edge, as do the trains of the later rounds.
TEST_F(RhymeDetectionTest, EveryScreenShapeShowsThreeWholeQuizCarsAndNoWaitingTrain) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // The screen size is set before the page opens, so the scene starts out at that shape.
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(StepUntil(Answering)) << width;
    auto* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    auto screenX = [&](Engine::Vector3 world) { return camera->WorldToScreenPoint(world).x; };
    // A car reaches this far either side of its centre.
    constexpr float kHalfCar = 1.75f;
    const auto& cars = M()->TopTrain->quizTrains;
    // Four are needed: the stopped car, the two behind it and the one that must stay out of sight.
    ASSERT_GE(cars.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      Engine::Vector3 centre = cars[i]->center->position();
      // Both edges are worked out in world units and then projected: a centre at x 4 gives edges
      // at 2.25 and 5.75.
      float left = screenX(centre - Engine::Vector3{kHalfCar, 0, 0});
      float right = screenX(centre + Engine::Vector3{kHalfCar, 0, 0});
      if (i < 3)
        EXPECT_TRUE(left >= 0 && right <= static_cast<float>(width)) << "car " << i << " cut at " << width;
      else
        EXPECT_GE(left, static_cast<float>(width)) << "the fourth car shows at " << width;
    }
    // Starts at 1, since train 0 belongs to the round now on the screen.
    for (size_t t = 1; t < M()->BottomTrains.size(); ++t)
      EXPECT_GE(screenX(M()->BottomTrains[t]->fennixs[0]->transform()->position()), static_cast<float>(width))
          << "train " << t << " waits on the screen at " << width;
    // The count plate stands clear of the shown cars' speaker buttons.
    ASSERT_TRUE(M()->countingUI);
    // The box is used as left, bottom, right and top, in that order.
    auto plate = ActivityTest::ScreenBoxOf(M()->countingUI->gameObject());
    for (int i = 0; i < 3; ++i) {
      Engine::Vector3 at = cars[i]->playBtn->transform()->position();
      // Two opposite corners of the square round the speaker, 0.43 units to each side of its
      // middle.
      auto a = camera->WorldToScreenPoint(at - Engine::Vector3{0.43f, 0.43f, 0});
      auto b = camera->WorldToScreenPoint(at + Engine::Vector3{0.43f, 0.43f, 0});
      // Two boxes are clear of each other when one lies wholly to the left, right, below or above
      // the other. A speaker from 200 to 290 beside a plate that starts at 300 passes on the first
      // test alone; boxes that merely touch do not pass.
      bool apart = std::max(a.x, b.x) < plate[0] || std::min(a.x, b.x) > plate[2] ||
                   std::max(a.y, b.y) < plate[1] || std::min(a.y, b.y) > plate[3];
      EXPECT_TRUE(apart) << "the count plate covers speaker " << i << " at " << width;
    }
  }
}

// From the first frame, while the intro plays, the top train stands in sight at every shape: its
// locomotive and its first two cars whole on the screen.
TEST_F(RhymeDetectionTest, TheTopTrainWaitsInSightAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(width);
    Engine::Screen::SetResolution(width, height);
    Open();
    // Two frames are enough to have the cars made and placed, and too few for the intro to end;
    // the check that follows confirms that no answer is awaited yet.
    StepFrames(2);
    ASSERT_FALSE(M()->answering());
    const auto& cars = M()->TopTrain->quizTrains;
    ASSERT_GE(cars.size(), 2u);
    std::vector<Engine::SpriteRenderer*> parts{
        M()->TopTrain->headTrain->GetComponent<Engine::SpriteRenderer>()};
    // The car's body sprite is measured, found by its name "CarBody" under each car.
    for (int i = 0; i < 2; ++i)
      parts.push_back(cars[i]->transform()->Find("CarBody")->GetComponent<Engine::SpriteRenderer>());
    for (auto* part : parts) EXPECT_TRUE(ActivityTest::WhollyOnScreen(part)) << part->gameObject()->name();
  }
}

// At every screen shape the words on the question card and on the characters' cards read large:
// each stands at least an eighteenth of the screen high, whole on the screen, its ink at 4.5:1 or
// more against the card it is drawn on.
TEST_F(RhymeDetectionTest, CardWordsReadLargeAndClearAtEveryScreenShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(width);
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(StepUntil(Answering));
    // The list holds the question's word and one word for each character; all of them go through
    // the same checks.
    std::vector<Engine::Transform*> words{M()->CurrentQuiz()->transform()->Find("QuestionCard/Word")};
    for (auto& f : Train()->fennixs) words.push_back(f->Fennix->transform()->Find("Sign/Word"));
    // Contrast is judged on a really drawn frame, so whatever lies behind or over the words is
    // taken into account.
    Engine::Compositor frame(width, height);
    frame.RenderScreen();
    for (auto* word : words) {
      ASSERT_NE(word, nullptr);
      auto* renderer = word->GetComponent<Engine::SpriteRenderer>();
      ASSERT_TRUE(renderer && renderer->sprite) << word->gameObject()->name();
      EXPECT_TRUE(ActivityTest::WhollyOnScreen(renderer));
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(renderer);
      // On a screen 1080 pixels high the least height is 60 pixels.
      EXPECT_GE(t - b, height / 18.0f) << "a word " << t - b << " pixels high";
      // The card's face round the word and the word's darkest ink.
      auto luminance = [](Engine::Color32 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
      // The sample is taken two pixels inside the left edge of the word's box at half height, so
      // that spot must show bare card and no letter. The search for ink starts from the same
      // colour.
      Engine::Color32 light = frame.GetPixel(static_cast<int>(l) + 2, static_cast<int>((b + t) / 2)),
                      dark = light;
      // The whole box is searched for its darkest pixel, because the blended pixels at the edges
      // of letters are paler than the ink. If nothing darker than the card turns up, both colours
      // are equal, their ratio is 1 and the check fails.
      for (int y = static_cast<int>(b); y < static_cast<int>(t); ++y)
        for (int x = static_cast<int>(l); x < static_cast<int>(r); ++x)
          if (luminance(frame.GetPixel(x, y)) < luminance(dark)) dark = frame.GetPixel(x, y);
      auto color = [](Engine::Color32 c) {
        // Pixels run from 0 to 255 while the colour type takes 0 to 1, so 255 becomes 1.
        return Engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
      };
      EXPECT_GE(EngineCore::UI::Theme::ContrastRatio(color(light), color(dark)), 4.5f);
    }
    // Whichever words a round draws: every sample word reads as large on a character's card.
    auto* sign = Train()->fennixs[0]->Fennix->transform()->Find("Sign");
    ASSERT_NE(sign, nullptr);
    // One sign is reused for the whole word list: each Show() puts up the next word and its box is
    // measured at once, without drawing another frame.
    auto* card = sign->GetComponent<DetectionWordSign>();
    auto* word = sign->Find("Word")->GetComponent<Engine::SpriteRenderer>();
    for (const char* keyword : kSampleWords) {
      card->Show(keyword);
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(word);
      EXPECT_GE(t - b, height / 18.0f) << "\"" << keyword << "\" " << t - b << " pixels high";
    }
  }
}

// Goes through the ways a touch can end: a tap, a very short drag, a wrong word on the blank, a
// drop beside it and at last the right word.
TEST_F(RhymeDetectionTest, WrongDropsAreRecordedAndTheRoundGoesOnWhileTapsRecordNothing) {
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto* wrong = NotRhyming();
  // The resting place is kept as a local position, to be compared with the same figure after each
  // return.
  Engine::Vector3 home = wrong->Fennix->transform()->localPosition();
  // Pressed and let go where it was: a tap; the word is said, nothing recorded.
  Tap(wrong->Fennix.Get());
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(events.audio.back(), wrong->Data.keyword);
  EXPECT_TRUE(Answering());
  // A drag of less than 0.6 units is a tap too.
  Vector2 at = At(wrong->Fennix.Get());
  Drag(wrong, at + Vector2{10, 0});
  EXPECT_TRUE(events.records.empty());
  // After so short a drag the figure is back in its place without any extra time being stepped.
  EXPECT_NEAR((wrong->Fennix->transform()->localPosition() - home).magnitude(), 0, 0.01f);

  Drag(wrong, Blank());
  ASSERT_EQ(events.records.size(), 1u);
  // The search text runs to the closing brace, so it also proves that the result directly follows
  // the answer and ends the record.
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong->Data.keyword + "\",\"isCorrect\":false}"),
            std::string::npos);
  // The others take touches at once; the figure glides home.
  EXPECT_TRUE(Rhyming()->colliderEnabled());
  // Two seconds let the glide finish; the next drag must start from the resting place.
  StepSeconds(2);
  EXPECT_NEAR((wrong->Fennix->transform()->localPosition() - home).magnitude(), 0, 0.01f);
  // Released far from the blank: wrong as well.
  Drag(wrong, At(wrong->Fennix.Get()) + Vector2{0, 150});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false}"), std::string::npos);
  // Two wrong answers leave the round where it was; the third record, a right one, moves it on.
  EXPECT_EQ(M()->RoundIdx, 0);
  StepSeconds(2);
  Drag(Rhyming(), Blank());
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_NE(events.records[2].find("\"isCorrect\":true}"), std::string::npos);
  ASSERT_TRUE(StepUntil([] { return M()->RoundIdx == 1; }));
}

TEST_F(RhymeDetectionTest, TheSpeakerReplaysTheQuestion) {
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  const std::string question = M()->CurrentQuiz()->Data.keyword;
  Tap(M()->CurrentQuiz()->playBtn.Get());
  StepFrames(2);
  EXPECT_EQ(events.audio.back(), question);
  // Once when the round began and once for the tap. The choices cannot add to this count, as none
  // of them is the question's own word.
  EXPECT_EQ(Count(events.audio, question), 2);
}

// Follows the idle help through its stages in one round: the hand once, then three prompts with a
// voice, then a prompt without one.
TEST_F(RhymeDetectionTest, FirstIdlePeriodShowsTheHandThenThreeSpokenPromptsThenOnlyTheAnimation) {
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  auto* hand = Train()->tutorialHand->gameObject();
  // Idle help is due after 10 s, so nothing may show at 9.5 s, and the wait that follows allows 2
  // s more.
  StepSeconds(9.5f);
  EXPECT_FALSE(hand->activeSelf());
  ASSERT_TRUE(StepUntil([&] { return hand->activeSelf(); }, 2));
  // The second time it is said comes with the hand; the first was at the start of the round.
  EXPECT_EQ(Count(events.audio, kInstruction), 2);
  // The hand glides to the blank and goes.
  ASSERT_TRUE(StepUntil([&] { return !hand->activeSelf(); }, 8));
  // The hand is already switched off here, but its last position can still be read and compared
  // with the blank.
  Engine::Vector3 blank = M()->CurrentQuiz()->blank->position(), end = hand->transform()->position();
  EXPECT_NEAR(end.x, blank.x, 0.01f);
  EXPECT_NEAR(end.y, blank.y, 0.01f);
  // A touch clears the tutorial: from now on idle periods bring prompts.
  Tap(Character(0)->Fennix.Get());
  for (int prompt = 1; prompt <= 4; ++prompt) {
    // After a prompt this makes 10.5 s together with the second stepped at the end of the loop.
    // The next prompt is due at 12 s, 2 s of hold and 10 s of idling, so it must still be missing
    // here and come within the 2 s that follow.
    StepSeconds(9.5f);
    EXPECT_EQ(M()->AffordanceCount, prompt - 1) << prompt;
    ASSERT_TRUE(StepUntil([&] { return M()->AffordanceCount == prompt; }, 2)) << prompt;
    // The voice stops after the third prompt while the count goes on: prompt 4 still expects
    // three.
    EXPECT_EQ(Count(events.audio, kPrompt), std::min(prompt, 3)) << prompt;
    EXPECT_EQ(Train()->Animator->CurrentStateName(), "Affordance");
    // Level one has no prompt effect.
    if (prompt == 4) {
      EXPECT_FALSE(SoundManager::FindAudioSource(static_cast<int>(SoundIndex::Sfx))->isPlaying());
    }
    // The prompt holds the timer for 2 s; the next one is 10 s after that.
    StepSeconds(1);
  }
  // The tap that ended the tutorial and the prompts themselves are no answers, so nothing is
  // recorded.
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(M()->RoundIdx, 0);
}

TEST_F(RhymeDetectionTest, LevelTwoDrawsOneWholeBlockAndPlaysThePromptEffect) {
  // The launcher seeds the draw from the clock: open the page until both blocks have come up.
  std::set<int> starts;
  // Ends as soon as both starting places have been seen, or fails below after 40 openings without
  // them.
  for (int seed = 1; seed <= 40 && starts.size() < 2; ++seed) {
    // Each opening gets a world prepared from the start, so nothing of the last one is left in it.
    SetUp();
    Prepare();
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_b") +
                       LessonTables::Page("p2", "vaz_rhyme_b", 1, "rhyme_rhyme_detection", 104, 20001));
    Engine::Random::InitState(seed);
    Open("p2");
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), kSceneLevelTwo);
    ASSERT_FALSE(M()->refused());
    EXPECT_EQ(M()->AffordanceSound, "rd_affordance");
    starts.insert(M()->StartIdx);
    // The order of play is mixed, so a copy is sorted before it is compared; the manager's own
    // list stays as it is.
    std::vector<int> sorted = M()->idxList;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> block;
    // A start of 6 gives the words 6 to 11, a start of 0 the words 0 to 5. Words from both halves
    // in one game would fail here.
    for (int i = 0; i < 6; ++i) block.push_back(M()->StartIdx + i);
    EXPECT_EQ(sorted, block) << seed;
  }
  EXPECT_EQ(starts, (std::set<int>{0, 6}));

  // From the fourth prompt on, the prompt effect plays.
  ASSERT_TRUE(StepUntil(Answering));
  // The scene opened last in the loop is still running. This touch ends the tutorial, so that
  // idling brings prompts and not the hand.
  Tap(Character(0)->Fennix.Get());
  for (int prompt = 1; prompt <= 4; ++prompt) {
    // The limit of 12 s covers the 2 s for which a prompt holds the timer and the 10 s of idling
    // after it.
    ASSERT_TRUE(StepUntil([&] { return M()->AffordanceCount == prompt; }, 12)) << prompt;
    if (prompt == 4) {
      // Asked directly after the count has changed, while the effect is still sounding.
      EXPECT_TRUE(SoundManager::FindAudioSource(static_cast<int>(SoundIndex::Sfx))->isPlaying());
    }
  }
  EXPECT_EQ(Count(events.audio, kPrompt), 3);
}

TEST_F(RhymeDetectionTest, AReplayGoesStraightToThePrompts) {
  root.Install();
  root.ClearPage("vaz_rhyme_sampler_lesson_01", kPage);
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  // Just past the 10 s of idling. On a first play the hand would show now; with the page cleared
  // beforehand the first prompt has come in its place.
  StepSeconds(10.5f);
  EXPECT_FALSE(Train()->tutorialHand->gameObject()->activeSelf());
  EXPECT_EQ(M()->AffordanceCount, 1);
  EXPECT_EQ(Count(events.audio, kPrompt), 1);
}

// The second tap must add nothing, neither another close event nor another step back at the root.
TEST_F(RhymeDetectionTest, BackTwiceReportsOneUnitClose) {
  root.Install();
  Open();
  ASSERT_TRUE(StepUntil(Answering));
  Tap(GameObject::Find("Canvas/BackButton"));
  Tap(GameObject::Find("Canvas/BackButton"));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(root.backs, 1);
}

TEST_F(RhymeDetectionTest, RowsThatBreakANeedPlayNoRoundAndLeaveOnlyTheBackButton) {
  // One broken row: the page that opens it, the edit that breaks it and the name of the check that
  // must report it.
  struct Case {
    const char* page;
    const char* sql;
    const char* check;
  };
  // Most edits leave a list one entry short, such as five effects where six are needed. Where
  // words are cut their sounds are cut with them, so the two lists still agree and the intended
  // check is the one that fails: seven wrong words with seven sounds fall short for the blocks,
  // not in their pairing.
  for (auto& c : std::vector<Case>{
           {"p1",
            "UPDATE rhyme_rhyme_detection SET effect_audio = 'a;b;c;d;e' WHERE rhyme_rhyme_detection_mid = "
            "20000",
            "six effect sounds"},
           {"p2",
            "UPDATE rhyme_rhyme_detection SET effect_audio = 'a;b;c;d;e;f' WHERE rhyme_rhyme_detection_mid = "
            "20001",
            "seven effect sounds"},
           {"p1",
            "UPDATE rhyme_rhyme_detection SET correct_keyword_DC = 'cat;hat;bat;mat;rat', "
            "correct_sound_keyword = "
            "'a;b;c;d;e' WHERE rhyme_rhyme_detection_mid = 20000",
            "a block of correct words"},
           {"p1",
            "UPDATE rhyme_rhyme_detection SET wrong_sound_keyword = 'a;b' WHERE rhyme_rhyme_detection_mid = "
            "20000",
            "wrong words with their sounds"},
           {"p2",
            "UPDATE rhyme_rhyme_detection SET wrong_keyword_DC = 'a;b;c;d;e;f;g', wrong_sound_keyword = "
            "'a;b;c;d;e;f;g' WHERE rhyme_rhyme_detection_mid = 20001",
            "wrong words for every block"},
           {"p1", "DELETE FROM rhyme_rhyme_detection WHERE rhyme_rhyme_detection_mid = 20000", "row exists"},
       }) {
    SetUp();
    Prepare();
    // Must follow Prepare(), which loads the unedited sample and would otherwise replace the
    // edited row.
    LoadEditedRow(c.sql);
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_b") +
                       LessonTables::Page("p1", "vaz_rhyme_b", 1, "rhyme_rhyme_detection", 104, 20000) +
                       LessonTables::Page("p2", "vaz_rhyme_b", 1, "rhyme_rhyme_detection", 104, 20001));
    // Without a row the launcher stops; the scene is then opened as a lesson would.
    if (std::string(c.check) == "row exists") {
      ActivityTest::OpenScene(kSceneLevelOne, 104, 20000);
    } else {
      Open(c.page);
    }
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    auto& failed = M()->failedChecks();
    // The name is looked for anywhere in the list, since one broken row may fail several checks.
    EXPECT_NE(std::find(failed.begin(), failed.end(), c.check), failed.end()) << c.check;
    // Longer than the 10 s of idling, so the silence covers the prompts as well as the intro.
    StepSeconds(15);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_TRUE(events.records.empty()) << c.check;
    // A refused game must still let the player out.
    Tap(GameObject::Find("Canvas/BackButton"));
    EXPECT_EQ(events.closes, std::vector<std::string>{"back"}) << c.check;
  }
}

TEST_F(RhymeDetectionTest, OneRoundIsRefusedRatherThanDrawingForever) {
  // Builds the normal scene and then lowers the round count, before the manager starts to play
  // with it.
  Engine::SceneManager::RegisterScene("one_round_scene", [](Engine::Scene scene) {
    BuildScene(scene);
    GameObject::Find("GameManager")->GetComponent<DetectionManager>()->RoundCount = 1;
  });
  ExerciseLaunch::Open(ExerciseInfo(0, 104, 20000, 1));
  Engine::SceneManager::LoadScene("one_round_scene");
  // One step is needed before the manager's verdict is read, as the scene has only just been
  // loaded.
  Step();
  ASSERT_TRUE(M()->refused());
  EXPECT_NE(std::find(M()->failedChecks().begin(), M()->failedChecks().end(), "two rounds or more"),
            M()->failedChecks().end());
  // With a single round nothing may be said at all, not even the intro.
  StepSeconds(10);
  EXPECT_TRUE(events.audio.empty());
}

}  // namespace
}  // namespace RhymeDetection
