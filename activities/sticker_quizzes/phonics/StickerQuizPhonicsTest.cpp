/*
 * Plays the phonics sticker quiz in a test world by simulated touch, and checks what it shows,
 * records and closes. The fixture registers the scenes, prepares voices and loads the lesson page;
 * a test then opens the page on a table row, waits until touch is offered, drags a sticker and
 * reads the recorded events. The quiz, its quests and its stickers are looked up afresh through
 * the static helpers, since several tests open the page more than once. The tests of rules at the
 * end call plain functions and records and need no scene.
 */
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsScene.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsText.h"
#include "activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/widgets/SceneBuilders.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace {

using ActivityTest::StepUntil;
using Manager = StickerQuiz::StickerQuizPhonicsManager;
using Quest = StickerQuiz::StkicerQuizPhonicsQuest;
using State = Quest::QuestState;
using StickerQuiz::StickerQuizExample;
using StickerQuiz::StickerQuizPhonicsStage;
// The page entry and the quiz row are both stored under this key, so the two uses must stay equal.
constexpr int kKey = 10001;
const std::string kBundle = Manager::soundBundle;

// A playable row of two words, which tests copy and spoil one column at a time. The lists are
// split at semicolons and go by position: the second word is "bag" with picture "pic_bag" and
// sound "s_bag". The blanks count letters from 0, so 1 takes the "a" out of both "cat" and "bag".
std::map<std::string, std::string> Row() {
  return {{"bgm", "bgm"},
          {"keyword_DC", "cat;bag"},
          {"keyword_image", "pic_cat;pic_bag"},
          {"keyword_sound", "s_cat;s_bag"},
          {"keyword_text", "cat;bag"},
          {"keyword_text_blank", "1;1"},
          {"incorrect_image", "pic_dog;pic_sun;pic_pen;pic_fox"},
          {"incorrect_sound", "s_dog;s_sun;s_pen;s_fox"},
          {"incorrect_image2", ""},
          {"incorrect_sound2", ""},
          {"sound_effect", "fx_solved;fx_wrong;fx_alarm"},
          {"intro_sentence", "Find the letter!"},
          {"intro_sentence_audio", "intro"},
          {"inst_sentence", ""},
          {"inst_sentence_audio", ""},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class StickerQuizPhonicsTest : public Engine::TestWorld {
 protected:
  // Scenes, voices and lesson tables are all in place before any page opens. The voice names must
  // follow the row's sound columns, and the two letter voices cover the answer letter in both
  // cases. The outro's voice lies under another folder than the rest.
  StickerQuizPhonicsTest() {
    ActivityTest::PrepareScenes(StickerQuizPhonicsScene::RegisterScene);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    for (const char* name :
         {"bgm", "intro", "s_cat", "s_bag", "s_dog", "s_sun", "s_pen", "s_fox", "fx_solved", "fx_wrong",
          "fx_alarm", "zentri_voice/kivo_a", "zentri_voice/kivo_A"})
      ActivityTest::Voice(kBundle + "/" + name, 0.5f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p45", "vaz_zentri_a", 1, "zentri_phonics_sticker_quiz", 45, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Counts the scene changes asked of the lesson root, which is how the tests see the quiz go
    // back.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    Lessons::LessonSession::SetTutorial(false);
  }
  // Loads the row before the page opens, as the quiz checks its row when it starts. The seed is
  // set after opening, so draws made from then on repeat from run to run. A failed assertion in
  // here leaves only this helper, not the test that called it.
  void Open(const std::map<std::string, std::string>& row = Row()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriQuiz>(install.Folder().Path() + "/master.db",
                                                                     "zentri_quiz", {kKey}, row, 1));
    ActivityTest::OpenPage("p45");
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  static Quest* Q(int i) { return M()->Stage()->Quest(i); }
  // Collects the bar's stickers anew first, because each step offers others, then returns the
  // first that is right or wrong as asked. It gives null when none fits, and callers use the
  // result at once, so wait for the step to be offered before calling.
  static StickerQuizExample* Example(bool right, const std::string& except = {}) {
    M()->BottomBar()->CollectExamples();
    for (auto& e : M()->BottomBar()->examples)
      if (e->IsAnswer() == right && e->answer.spriteName != except) return e.Get();
    return nullptr;
  }
  static Engine::Vector2 At(const Engine::Component* c) { return ActivityTest::At(c->gameObject()); }
  static Engine::Vector2 AtChild(const Engine::Component* c, const char* path) {
    return ActivityTest::At(c->transform()->Find(path)->gameObject());
  }
  // Touch allowed in `state` of quest `quest`, the bar's icons at rest.
  static bool Offered(int quest, State state) {
    // Both conditions matter: the state names the step, while canTouch tells that its opening has
    // ended. The extra second lets the stickers settle, since a drag starts from the position read
    // at that moment.
    bool ok = StepUntil([&] { return Q(quest)->questState == state && M()->Frame()->canTouch; }, 20);
    Engine::Runtime::StepSeconds(1.0f, ActivityTest::kFrame);
    return ok;
  }
  // The capital-letter step belongs to no quest, so it is recognised by the letter box being
  // active instead of by a quest state.
  static bool LetterBoxOffered() {
    bool ok = StepUntil(
        [] { return M()->Stage()->letterBox->gameObject()->activeSelf() && M()->Frame()->canTouch; }, 20);
    Engine::Runtime::StepSeconds(1.0f, ActivityTest::kFrame);
    return ok;
  }

  // Holds the folder into which the test database is written, so it has to live as long as the
  // quiz under test.
  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

// The whole game from intro to outro. Each of the two words takes a picture and then a letter, and
// the capital letter closes the game, so 2 x 2 + 1 = 5 drops are recorded.
TEST_F(StickerQuizPhonicsTest, PicturesLettersAndTheCapitalLetterThenTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  EXPECT_EQ(M()->answerLetter, "a");
  for (int game = 0; game < 2; ++game) {
    ASSERT_TRUE(Offered(game, State::Image)) << game;
    EXPECT_EQ(M()->Frame()->AnswerCollect, game == 0 ? "cat" : "bag");
    ActivityTest::Drag(At(Example(true)), AtChild(Q(game), "Blank_image"));
    if (game == 0) {
      auto& first = events.records.front();
      // Only the start of the record is compared, up to the opening of the distractors, because
      // the wrong pictures are drawn at random. The next checks skip over them and over the drawn
      // line's coordinates in the same way.
      EXPECT_EQ(first.rfind("{\"randomInfo\":{\"correct_answer\":\"cat\",\"distractor\":[\"", 0), 0u)
          << first;
      EXPECT_NE(first.find("]},\"lineUp\":0,\"answer\":\"cat\",\"question\":\"cat\",\"line\":[{\"x\":"),
                std::string::npos)
          << first;
      EXPECT_NE(first.find("}],\"isCorrect\":true}"), std::string::npos) << first;
    }
    ASSERT_TRUE(Offered(game, State::Letter)) << game;
    {
      // The quest's row: the front text, the letter blank and the text side by side, 2 apart.
      ASSERT_TRUE(Q(game)->layoutGroup);
      EXPECT_FLOAT_EQ(Q(game)->layoutGroup->spacing, 2);
      // Left and right edge of a child in the quest's own coordinates, taken as centre minus and
      // plus half the width: a child 40 wide at x = 10 spans -10 to 30. This holds while the pivot
      // is in the middle.
      auto span = [&](const char* name) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(Q(game)->transform()->Find(name));
        float x = rect->localPosition().x, half = rect->sizeDelta().x / 2;
        return std::pair{x - half, x + half};
      };
      auto front = span("FrontText"), blank = span("Blank_letter"), back = span("Text");
      EXPECT_NEAR(blank.first - front.second, 2, 0.01f) << game;
      EXPECT_NEAR(back.first - blank.second, 2, 0.01f) << game;
      EXPECT_NEAR(front.first + back.second, 0, 0.01f) << game;  // centred on the quest
    }
    EXPECT_EQ(M()->Frame()->AnswerCollect, "a");
    EXPECT_EQ(Example(true)->answer.spriteName, "quiz_phonics_btn_lower_a");
    ActivityTest::Drag(At(Example(true)), AtChild(Q(game), "Blank_letter"));
    ASSERT_TRUE(StepUntil([&] { return Q(game)->questState == State::Finish; }, 5)) << game;
    // A finished quest widens its row from 2 to 15. The frame stepped next gives the layout time
    // to apply this before the word's position is read.
    EXPECT_FLOAT_EQ(Q(game)->layoutGroup->spacing, 15);
    Engine::Runtime::Step(ActivityTest::kFrame);
    EXPECT_NEAR(Q(game)->wordText->transform()->localPosition().x, 0, 0.01f) << game;
    EXPECT_TRUE(ActivityTest::Has(events.texts, game == 0 ? "cat" : "bag"));
    // The letter's record carries the number of its game: 0 for "cat" and 1 for "bag". The capital
    // letter after them is recorded with 2.
    EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(game) +
                                         ",\"answer\":\"a\",\"question\":\"a\""),
              std::string::npos)
        << events.records.back();
  }
  ASSERT_TRUE(LetterBoxOffered());
  // The count equals the number of words here, which means both quests are behind and no further
  // one is current.
  EXPECT_EQ(M()->CurrentGameCount(), 2);
  EXPECT_EQ(Example(true)->answer.spriteName, "quiz_phonics_btn_upper_A");
  ActivityTest::Drag(At(Example(true)), AtChild(M()->Stage()->letterBox.Get(), "Blank_letter"));
  auto& capital = events.records.back();
  EXPECT_EQ(capital.rfind("{\"randomInfo\":{\"correct_answer\":\"A\",", 0), 0u) << capital;
  EXPECT_NE(capital.find("\"lineUp\":2,\"answer\":\"A\",\"question\":\"A\""), std::string::npos) << capital;
  EXPECT_TRUE(
      StepUntil([] { return M()->Stage()->letterBox->Find("Text_upper")->gameObject()->activeSelf(); }, 3));
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 15));
  // The back button is gone by the time the outro speaks, and reaching the outro by itself asks
  // for no scene change.
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  EXPECT_EQ(events.records.size(), 5u);
  EXPECT_EQ(backs, 0);
}

// The second ending: a letter text dropped on the letter box. A wrong one flies back; the right
// one writes the answer letter into the box and shows the finish button, which leads to the outro.
TEST_F(StickerQuizPhonicsTest, TheLetterTextOnTheLetterBoxShowsTheFinishButton) {
  namespace Build = EngineCore::UI::SceneBuilders;
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  auto* canvas = M()->canvas->transform();
  // In a place of its own, as a sticker lies in its slot.
  auto* place = Build::Rect("LetterPlace", canvas, {-380, -60}, {100, 100});
  auto* letter = Build::Text("LetterText", place, {}, {100, 100});
  letter->raycastTarget = true;
  auto* text = letter->gameObject()->AddComponent<StickerQuiz::StickerQuizPhonicsText>();
  // The quiz hands itself to its parts as it wakes. This text is added later, so it must be given
  // the quiz by hand, or a right drop would reach no stage.
  text->game = M();
  // The stage finds the button on the canvas by this name. It starts hidden so that its showing
  // later proves the right drop did it.
  auto* finish = Build::Button("FinishButton", canvas, {380, -60}, {120, 80});
  finish->gameObject()->SetActive(false);
  auto* box = M()->Stage()->letterBox.Get();
  // The box normally waits for the capital-letter step, so it is switched on here to be there as a
  // drop target.
  box->gameObject()->SetActive(true);
  Engine::Runtime::StepFrames(2, ActivityTest::kFrame);

  // An empty sprite name hides the text, and the next call with "c" must bring it back.
  text->SetAnswer({"", false, "", ""});
  EXPECT_FALSE(letter->gameObject()->activeSelf());
  text->SetAnswer({"c", false, "", ""});
  ASSERT_TRUE(letter->gameObject()->activeSelf());
  // The text lies at the origin of its place, and that is where the return flight ends. In a
  // parent where it rested elsewhere, this comparison would fail.
  Engine::Vector3 home = letter->transform()->localPosition();
  ActivityTest::Drag(ActivityTest::At(letter->gameObject()), ActivityTest::At(box->gameObject()));
  ASSERT_TRUE(StepUntil([&] { return !text->isReturn; }, 5));
  EXPECT_EQ(letter->transform()->localPosition(), home);
  EXPECT_FALSE(finish->gameObject()->activeSelf());

  // The flag in the answer decides whether a drop is right, not the letter itself. What the box
  // then shows comes from the quiz's answer letter, which is "a" for this row.
  text->SetAnswer({"a", true, "", ""});
  ActivityTest::Drag(ActivityTest::At(letter->gameObject()), ActivityTest::At(box->gameObject()));
  EXPECT_FALSE(letter->gameObject()->activeSelf());
  EXPECT_EQ(box->Find("Text_lower")->GetComponent<Engine::Text>()->text(), "a");
  ASSERT_TRUE(finish->gameObject()->activeSelf());
  ActivityTest::Tap(ActivityTest::At(finish->gameObject()));
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 15));
}

// With "c" as the answer, 24 of the 25 letters from "a" to "y" remain to draw from. Fifty fixed
// seeds make a repeated letter or a drawn answer likely to show, and a failure can be repeated
// from its seed.
TEST_F(StickerQuizPhonicsTest, TheExampleLettersAreThreeOthersFromAToY) {
  Open();
  auto* m = M();
  m->answerLetter = "c";
  for (int seed = 0; seed < 50; ++seed) {
    Engine::Random::InitState(seed);
    auto letters = m->GetRandomExampleLetters();
    ASSERT_EQ(letters.size(), 3u);
    std::set<std::string> distinct(letters.begin(), letters.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (auto& l : letters) {
      EXPECT_NE(l, "c");
      EXPECT_TRUE(l >= "a" && l <= "y") << l;
    }
  }
}

// A row of two keywords shows two quests, side by side in the middle, clear of the back button;
// the quests it does not use show nothing, then or later.
TEST_F(StickerQuizPhonicsTest, OnlyTheKeywordsQuestsShowCentredAndClearOfTheBackButton) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Offered(0, State::Image));
  auto* back = M()->backButton->gameObject();
  // The same checks run during both games, because a quest that is hidden at first could still be
  // switched on when the game moves on.
  for (int game = 0; game < 2; ++game) {
    for (int unused : {2, 3}) {
      EXPECT_FALSE(Q(unused)->gameObject()->activeInHierarchy()) << "quest " << unused << " in game " << game;
    }
    for (int used : {0, 1}) {
      ASSERT_TRUE(Q(used)->gameObject()->activeInHierarchy()) << used;
      for (const char* blank : {"Blank_image", "Blank_letter"})
        EXPECT_FALSE(ActivityTest::Overlap(Q(used)->transform()->Find(blank)->gameObject(), back))
            << "quest " << used << "'s " << blank << " under the back button";
    }
    // The two stand either side of the screen's middle.
    EXPECT_NEAR(At(Q(0)).x + At(Q(1)).x, static_cast<float>(Engine::Screen::width()), 2.0f);
    // Plays the first word through, picture and then letter, so that the second pass of the loop
    // sees the screen with the second quest current.
    if (game == 0) {
      ActivityTest::Drag(At(Example(true)), AtChild(Q(0), "Blank_image"));
      ASSERT_TRUE(Offered(0, State::Letter));
      ActivityTest::Drag(At(Example(true)), AtChild(Q(0), "Blank_letter"));
      ASSERT_TRUE(Offered(1, State::Image));
    }
  }
}

// At the shapes of a phone and of a tablet, all of the sticker bar (its tray, the stickers and their
// shadows) stands on the screen.
TEST_F(StickerQuizPhonicsTest, TheStickerBarStandsWhollyOnTheScreenAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // The shape is set before the page opens, so the scene is built for it from the start instead
    // of being resized afterwards.
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
    ASSERT_TRUE(Offered(0, State::Image)) << width;
    auto* bar = M()->BottomBar()->gameObject();
    // Counts the graphics that were really measured. Without the check after the loop, an empty or
    // hidden bar would pass, having nothing off the screen.
    int shown = 0;
    for (auto* graphic : bar->GetComponentsInChildren<Engine::Graphic>()) {
      if (!graphic->isActiveAndEnabled()) continue;
      ++shown;
      auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(graphic->gameObject());
      // One pixel of slack on each side absorbs rounding in the layout.
      EXPECT_TRUE(left >= -1 && bottom >= -1 && right <= width + 1 && top <= height + 1)
          << graphic->gameObject()->name() << " at " << width << "x" << height << ": " << left << ", "
          << bottom << " to " << right << ", " << top;
    }
    EXPECT_GT(shown, 4) << width;
  }
}

// A wrong sticker on the blank and a sticker dropped on nothing get the same treatment: one record
// marked false, touch still allowed, a flight home and no change of step.
TEST_F(StickerQuizPhonicsTest, WrongAndMissedDropsFlyBackKeepTouchAndAreRecordedFalse) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Offered(0, State::Image));
  struct Case {
    const char* name;
    bool overBlank;
  };
  for (auto [name, overBlank] : {Case{"wrong picture over the blank", true}, Case{"over nothing", false}}) {
    auto* wrong = Example(false);
    // The record names the picture without its prefix, so "pic_dog" is expected as "dog". It is
    // read before the drag, while the sticker surely still holds this answer.
    std::string answer = StickerQuiz::AfterLastUnderscore(wrong->answer.spriteName);
    Engine::Vector2 to = overBlank ? AtChild(Q(0), "Blank_image") : Engine::Vector2{900, 300};
    size_t before = events.records.size();
    ActivityTest::Drag(At(wrong), to);
    ASSERT_EQ(events.records.size(), before + 1) << name;
    EXPECT_NE(events.records.back().find("\"answer\":\"" + answer + "\",\"question\":\"cat\""),
              std::string::npos)
        << name << events.records.back();
    EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos) << name;
    EXPECT_TRUE(M()->Frame()->canTouch) << name;
    // Home is the origin of the sticker's slot. Waiting for it also matters to the second case,
    // whose drag must start from a sticker at rest.
    EXPECT_TRUE(StepUntil([&] { return wrong->transform()->localPosition() == Engine::Vector3{}; }, 5))
        << name;
    EXPECT_EQ(Q(0)->questState, State::Image) << name;
  }
}

// Drops a sticker on nothing and catches it in flight. The new drag has to clear the return flag,
// or the flight would go on pulling the sticker home against the finger.
TEST_F(StickerQuizPhonicsTest, ANewDragStopsAReturnFlight) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(Offered(0, State::Image));
  auto* wrong = Example(false);
  ActivityTest::Drag(At(wrong), {900, 300});
  ASSERT_TRUE(wrong->isReturn);
  // The grab aims at where the sticker is now, partway home, not at its slot.
  Engine::Vector2 now = At(wrong);
  Engine::Input::TouchDown(0, now);
  Engine::Runtime::Step(ActivityTest::kFrame);
  Engine::Input::TouchMove(0, now + Engine::Vector2{40, 40});
  Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
  EXPECT_FALSE(wrong->isReturn);
  // Three frames after the catch the sticker still follows the finger, so it must not have reached
  // its slot.
  EXPECT_NE(wrong->transform()->localPosition(), Engine::Vector3{});
  // Ends the touch, so that no finger stays down once the test is over.
  Engine::Input::TouchUp(0);
  Engine::Runtime::Step(ActivityTest::kFrame);
}

// Frames from 1/60 s up to a quarter of a second must end alike: the sticker at the origin with
// scale 1, the quest in its answer state and touch closed.
TEST_F(StickerQuizPhonicsTest, FlightsIntoTheBlankLandAlikeAtSeveralFrameRates) {
  for (float dt : {1 / 60.0f, 1 / 30.0f, 0.1f, 0.25f}) {
    Open();
    ASSERT_TRUE(StepUntil([] { return M()->introEnded(); })) << dt;
    ASSERT_TRUE(Offered(0, State::Image)) << dt;
    auto* right = Example(true);
    Engine::Vector2 from = At(right), to = AtChild(Q(0), "Blank_image");
    Engine::Input::TouchDown(0, from);
    Engine::Runtime::Step(dt);
    Engine::Input::TouchMove(0, (from + to) * 0.5f);
    Engine::Runtime::Step(dt);
    // Lets go 40 off the blank's centre in both directions, which still counts as a hit but leaves
    // the sticker a way to fly.
    Engine::Input::TouchMove(0, to - Engine::Vector2{40, 40});
    Engine::Runtime::Step(dt);
    Engine::Input::TouchUp(0);
    EXPECT_TRUE(StepUntil([] { return Q(0)->questState == State::AnswerImage; }, 5)) << dt;
    EXPECT_EQ(right->transform()->localPosition(), Engine::Vector3{}) << dt;
    EXPECT_EQ(right->transform()->localScale(), (Engine::Vector3{1, 1, 1})) << dt;
    EXPECT_FALSE(M()->Frame()->canTouch) << dt;
    // Moves to a scene that builds nothing, so the next round opens its page with no quiz left
    // from this one.
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
}

TEST_F(StickerQuizPhonicsTest, IdleTimeFiresTheAffordanceOfTheExamples) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  // Waits here without the usual helper, whose extra second would shift the times measured below.
  ASSERT_TRUE(StepUntil([] { return Q(0)->questState == State::Image && M()->Frame()->canTouch; }, 20));
  // The first quest's blink ends with one affordance; the idle hint follows 5 s of no touch.
  Engine::Runtime::StepSeconds(3.0f, ActivityTest::kFrame);
  auto affording = [] {
    auto* e = Example(true);
    return e->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("affordance");
  };
  ASSERT_FALSE(affording());
  // 3 s have passed already, so 1.5 s more makes 4.5 s and the hint of 5 s must not have come. The
  // next wait reaches to 7 s, which leaves room for the time the opening blink takes.
  EXPECT_FALSE(StepUntil(affording, 1.5f));
  EXPECT_TRUE(StepUntil(affording, 2.5f));
}

// Taps twice in a row, yet expects a single close event and a single scene change, so the second
// tap must have no effect.
TEST_F(StickerQuizPhonicsTest, TheBackButtonClosesTheUnitOnce) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ActivityTest::Tap(At(M()->backButton.Get()));
  ActivityTest::Tap(At(M()->backButton.Get()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(backs, 1);
}

// Each case spoils one column of a good row. The quiz must refuse it, name the failed check, go
// back once and never end its intro.
TEST_F(StickerQuizPhonicsTest, ARowThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  // Two cases probe the blanks: "x" is no number, and 3 lies outside "bag", whose letters are 0 to
  // 2. The others break a count, such as one picture for two words, or two outro voices for one
  // sentence.
  for (auto [column, value, check] : {
           Case{"keyword_image", "pic_cat", "keyword lists of one length"},
           Case{"keyword_text_blank", "1;x", "each blank a whole number inside its keyword"},
           Case{"keyword_text_blank", "1;3", "each blank a whole number inside its keyword"},
           Case{"incorrect_image", "pic_dog;pic_sun", "three wrong pictures"},
           Case{"sound_effect", "fx_solved;fx_wrong", "three effect sounds"},
           Case{"keyword_text", "cat;bag;hat;map;jam", "keyword lists of one length"},
           Case{"outro_sentence_audio", "outro;outro2", "outro"},
       }) {
    auto row = Row();
    row[column] = value;
    // The count runs on over the whole test, so it starts from 0 again for each case.
    backs = 0;
    Open(row);
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    EXPECT_TRUE(M()->refused()) << column << "=" << value;
    bool named = false;
    // Looks for the text anywhere inside the failed checks, since one bad column may fail more
    // than one of them.
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(backs, 1) << column << "=" << value;
    // Gives a refused quiz three more seconds, in which it must not play its intro to the end
    // after all.
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(M()->introEnded());
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
}

// Codes below 65 give a negative difference, where the plain remainder would be negative too: "0"
// is 48 - 65 = -17, whose remainder by 5 is -2, and adding 5 gives 3. For "a", 97 - 65 = 32 gives
// 2. With no colours at all the index is -1, so callers must check for it.
TEST(StickerQuizPhonicsRules, LetterColoursTakeAPositiveModulo) {
  struct Case {
    char letter;
    int count, index;
  };
  for (auto [letter, count, index] : {Case{'A', 5, 0}, Case{'a', 5, 2}, Case{'Z', 26, 25}, Case{'0', 5, 3},
                                      Case{'1', 4, 0}, Case{'a', 0, -1}})
    EXPECT_EQ(StickerQuizPhonicsStage::LetterColorIndex(letter, count), index) << letter << " " << count;
}

// The answer comes first, put into the case asked for, so "m" becomes "M" for capitals. Three
// other letters of the same case follow it. Code that shows them has to do its own mixing.
TEST(StickerQuizPhonicsRules, LetterExamplesAreFourDistinctLettersOfOneCaseAnswerFirst) {
  Engine::Random::InitState(3);
  for (int round = 0; round < 50; ++round)
    for (bool upper : {false, true}) {
      auto letters = Manager::GetRandomLetterExamples("m", upper);
      ASSERT_EQ(letters.size(), 4u);
      EXPECT_EQ(letters[0], upper ? "M" : "m");
      std::set<std::string> distinct(letters.begin(), letters.end());
      EXPECT_EQ(distinct.size(), 4u);
      for (auto& l : letters) EXPECT_TRUE(upper ? std::isupper(l[0]) : std::islower(l[0])) << l;
    }
}

// Draws k different indexes from 0 to m - 1. When there are fewer than k to draw from, the result
// is empty, not shorter: 3 of 2 gives none, while 3 of 3 gives all of them in some order.
TEST(StickerQuizFrameRules, RandomIndexesAreDistinctOrNoneWhenTooFew) {
  Engine::Random::InitState(5);
  struct Case {
    int k, m;
    size_t count;
  };
  for (auto [k, m, count] : {Case{3, 4, 3}, Case{3, 3, 3}, Case{0, 0, 0}, Case{3, 2, 0}, Case{1, 0, 0}}) {
    auto drawn = StickerQuiz::GetRandomIndexes(k, m);
    ASSERT_EQ(drawn.size(), count) << k << " of " << m;
    std::set<int> distinct(drawn.begin(), drawn.end());
    EXPECT_EQ(distinct.size(), count);
    for (int d : drawn) EXPECT_TRUE(d >= 0 && d < m);
  }
}

// Compares the whole JSON text, so a renamed, moved or added field fails here. The first name
// given to the random data becomes the correct answer and the rest the distractors.
TEST(StickerQuizFrameRules, RecordsKeepTheirFieldOrder) {
  StickerQuizDataCollection::StickerQuizData2 record;
  record.randomInfo.SetRandomData({"cat", "dog", "sun", "pen"});
  record.lineUp = 1;
  record.answer = "dog";
  record.question = "cat_dc";
  EXPECT_EQ(
      Engine::JsonUtility::ToJson(record),
      "{\"randomInfo\":{\"correct_answer\":\"cat\",\"distractor\":[\"dog\",\"sun\",\"pen\"]},\"lineUp\":1,"
      "\"answer\":\"dog\",\"question\":\"cat_dc\",\"line\":[],\"isCorrect\":false}");
  // This second kind of record has no lineUp or question, but its random data names a background
  // image.
  StickerQuizDataCollection::StickerQuizData number;
  number.randomInfo = {"bg", "apple", {"pear", "plum", "fig"}};
  number.answer = "apple";
  number.isCorrect = true;
  EXPECT_EQ(
      Engine::JsonUtility::ToJson(number),
      "{\"randomInfo\":{\"background_image\":\"bg\",\"correct_answer\":\"apple\",\"distractor\":[\"pear\","
      "\"plum\",\"fig\"]},\"answer\":\"apple\",\"line\":[],\"isCorrect\":true}");
}

}  // namespace
