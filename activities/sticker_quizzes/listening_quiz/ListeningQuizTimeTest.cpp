/*
 * Plays the listening quiz in a simulated scene and checks its answer records, touch gate, panels
 * and refusal of bad rows, then tests the manager's static rules without a scene. The fixture
 * registers scenes, sounds and pictures; Open loads rows, opens the page and seeds the random
 * generator. A scene test then waits for a quest to be offered before it drags, and solves the
 * picture quest to reach the letters. Names built by Game have to match the resources registered
 * in the fixture's constructor.
 */
#include "activities/common/ScreenShapesTest.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeExample.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeImage.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetter.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

namespace ListeningQuiz {

namespace {

using ActivityTest::StepUntil;
using Manager = QuizTimeSoundGameManager;
using QuizTimeHelper::GameType;
using Row = ActivityTest::Row;
// The page registered by the fixture points at this id, so the rows given to Open have to include
// it.
constexpr int kKey = 30001;
const std::string kBundle = "Sounds_quiz_time";

// Builds one table row. The sound columns are derived from the text columns, so their lists agree
// in length unless a test overwrites a column afterwards.
Row Game(const std::string& stage, const std::string& keyword, const std::string& quest1,
         const std::string& pool1, const std::string& static1, const std::string& quest2,
         const std::string& pool2) {
  // Puts "s_" before each item: "c;b;m;h" becomes "s_c;s_b;s_m;s_h". The item "null" stays as it
  // is, and an empty list passes the loop once and gives "s_".
  auto sounds = [](const std::string& list) {
    std::string out;
    size_t from = 0;
    for (;;) {
      auto at = list.find(';', from);
      auto item = list.substr(from, at == std::string::npos ? std::string::npos : at - from);
      out += (out.empty() ? "" : ";") + (item == "null" ? item : "s_" + item);
      if (at == std::string::npos) break;
      from = at + 1;
    }
    return out;
  };
  // The wrong lists open with the keyword's own picture and sound. The preparation takes that
  // entry out, so four entries leave three wrong ones.
  return {{"stage_id", stage},
          {"keyword", keyword},
          {"quest1", quest1},
          {"quest1_sound", sounds(quest1)},
          {"pool1", pool1},
          {"pool1_sound", sounds(pool1)},
          {"staticpool1", static1},
          {"quest2", quest2},
          {"quest2_sound", sounds(quest2)},
          {"pool2", pool2},
          {"pool2_sound", sounds(pool2)},
          {"staticpool2", "null"},
          {"keyword_image", "pic_" + keyword},
          {"keyword_sound", "w_" + keyword},
          {"wrong_images", "pic_" + keyword + ";pic_dog;pic_sun;pic_pen"},
          {"wrong_images_keyword", keyword + ";dog;sun;pen"},
          {"wrong_sound", "w_" + keyword + ";w_dog;w_sun;w_pen"},
          {"bgm", "bgm"},
          {"sound_effect", "fx_right;fx_wrong;fx_alarm;fx_bar;fx_count"},
          {"intro_sentence", "Listen and find!"},
          {"intro_sentence_audio", "intro"},
          {"inst_sentence_audio_1", "inst1"},
          {"inst_sentence_audio_2", "inst2"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// A stage of three keywords, "cat" twice: cat (two letters), Tom (a capital, one letter), ship
// (a letter group, one quest); one row of another stage.
std::map<int, Row> Stage() {
  return {{kKey, Game("2", "cat", "c", "c;b;m;h", "null", "t", "t;g;p;n")},
          {kKey + 1, Game("2", "cat", "c", "c;b;m;h", "null", "t", "t;g;p;n")},
          {kKey + 2, Game("2", "Tom", "o", "o;a;i;e", "null", "null", "")},
          {kKey + 3, Game("2", "ship", "sh", "sh;ch;th", "ch", "null", "")},
          {kKey + 4, Game("3", "dog", "d", "d;b;m", "null", "null", "")}};
}

// The world of the scene tests. It records the events the quiz sends and counts in `root.backs`
// how often the quiz goes back.
class ListeningQuizTimeTest : public Engine::TestWorld {
 protected:
  ListeningQuizTimeTest() {
    ActivityTest::PrepareScenes(QuizTimeScene::RegisterScene);
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    // An empty scene for LeaveScene, so a test can leave the quiz and open it again with other
    // rows.
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    // These are the names Game builds for the games that get played. The "s_d" of the dog row has
    // no entry, as that row belongs to another stage.
    for (const char* name :
         {"bgm",      "intro", "inst1", "inst2",  "fx_right", "fx_wrong", "fx_alarm", "fx_bar",
          "fx_count", "w_cat", "w_Tom", "w_ship", "w_dog",    "w_sun",    "w_pen",    "s_c",
          "s_b",      "s_m",   "s_h",   "s_t",    "s_g",      "s_p",      "s_n",      "s_o",
          "s_a",      "s_i",   "s_e",   "s_sh",   "s_ch",     "s_th"})
      ActivityTest::Voice(kBundle + "/" + name, 0.3f);
    // The outro lies in the common bundle, not in the quiz's own.
    ActivityTest::Voice("Sounds_common/outro", 0.3f);
    for (const char* name : {"cat", "Tom", "ship", "dog", "sun", "pen"})
      Engine::Resources::Register(std::string("SoundQuizTimeRes/pic_") + name,
                                  Engine::Sprite::FromTexture(Engine::Texture2D::Create(8, 8)));
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_sound_a") +
                       LessonTables::Page("p85", "vaz_sound_a", 1, "sound_quiz_time", 85, kKey));
    ActivityTest::LoadLaunchedScenes();
    root.Install();
    Lessons::LessonSession::SetTutorial(false);
  }
  void Open(const std::map<int, Row>& stage = Stage()) {
    ASSERT_TRUE(ActivityTest::LoadRows<Orvane::MasterTableSoundQuizTime>(
        install.Folder().Path() + "/master.db", "sound_quiz_time", stage, 1));
    ActivityTest::OpenPage("p85");
    // Set once the page is open, so it governs the random draws from here on. The tests read the
    // current keyword instead of relying on an order of games.
    Engine::Random::InitState(11);
    ASSERT_NE(M(), nullptr);
  }
  static Manager* M() { return Manager::Instance(); }
  // The manager keeps the picture panel at index 0 and the word panel at index 1; the casts give
  // null if a panel is of another type.
  static QuizTimeLetter* Letters() { return dynamic_cast<QuizTimeLetter*>(M()->questPanels[1].Get()); }
  static QuizTimeImage* Image() { return dynamic_cast<QuizTimeImage*>(M()->questPanels[0].Get()); }
  // Collects the examples anew before searching, because the bar shows another set in each quest.
  // Gives the first example whose rightness equals `right`, or null if there is none.
  static QuizTimeExample* Example(bool right) {
    M()->BottomBar()->CollectExamples();
    for (auto& e : M()->BottomBar()->examples)
      if (e->IsAnswer() == right) return dynamic_cast<QuizTimeExample*>(e.Get());
    return nullptr;
  }
  static Engine::Vector2 At(const Engine::GameObject* g) { return ActivityTest::At(g); }
  // The pointed-out blank of the word, or none.
  static QuizTimeLetterDropEvent* Pointed() {
    // The row mixes plain letters and blanks; a child without the drop component is passed over.
    auto* row = Letters()->layoutParent.Get();
    for (int i = 0; i < row->childCount(); ++i)
      if (auto* drop = row->GetChild(i)->GetComponent<QuizTimeLetterDropEvent>(); drop && drop->isActivated)
        return drop;
    return nullptr;
  }
  // Waits up to 20 s. The quest type alone does not tell that a drag would be accepted, so touch
  // has to be open too.
  static bool ImageOffered() {
    return StepUntil([] { return M()->currentGameType == GameType::Image && M()->CanTouch(); }, 20);
  }
  // Also waits for a pointed-out blank, since the tests use the result of Pointed() as a drop
  // target without testing it for null.
  static bool LetterOffered() {
    return StepUntil([] { return M()->currentGameType == GameType::Letter && M()->CanTouch() && Pointed(); },
                     20);
  }
  void LeaveScene() {
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }

  // Members are built in this order before the constructor's body runs, so `events` and `root`
  // already exist when the body uses them.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

// Plays the stage to its end in whatever order the games come: the keyword is read from the
// manager in each round, and the set at the end proves that none was left out.
TEST_F(ListeningQuizTimeTest, EveryKeywordOnceWithItsPictureAndLettersThenTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  // Five rows give three games: the second cat repeats a keyword, and dog belongs to stage 3.
  ASSERT_EQ(M()->allGameCount, 3);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  EXPECT_EQ(M()->gameCountText->text(), "3");
  std::set<std::string> played;
  for (int game = 0; game < 3; ++game) {
    ASSERT_TRUE(ImageOffered()) << game;
    std::string keyword = M()->CurrentQuizInfo()->Keyword;
    played.insert(keyword);
    auto* right = Example(true);
    ASSERT_NE(right, nullptr);
    // The count before the drag shows that one release adds exactly one record, not merely that a
    // record exists.
    size_t before = events.records.size();
    ActivityTest::Drag(At(right->gameObject()), At(Image()->blank->gameObject()));
    ASSERT_EQ(events.records.size(), before + 1);
    auto& record = events.records.back();
    // With position 0, rfind can match only at the very start, so this checks that the record
    // opens with the options and that the right one stands first.
    EXPECT_EQ(record.rfind("{\"randomInfo\":[\"" + keyword + "\",\"", 0), 0u) << record;
    // The record counts games from 1 and the loop from 0, hence game + 1. The text ends inside the
    // first point of the line, so an empty drag path would fail here.
    EXPECT_NE(record.find("],\"lineUp\":" + std::to_string(game + 1) + ",\"question\":\"" + keyword +
                          "\",\"questionType\":\"image\",\"answer\":\"" + keyword + "\",\"line\":[{\"x\":\""),
              std::string::npos)
        << record;
    EXPECT_NE(record.find("}],\"isCorrect\":true}"), std::string::npos) << record;
    // The cat has the quests "c" and "t"; Tom has only "o" and ship only "sh".
    int letters = keyword == "cat" ? 2 : 1;
    for (int l = 0; l < letters; ++l) {
      ASSERT_TRUE(LetterOffered()) << keyword << l;
      auto* letter = Example(true);
      ASSERT_NE(letter, nullptr);
      std::string text = letter->answer.spriteName;
      // A letter belongs to the blank that bears its text as object name.
      EXPECT_EQ(text, Pointed()->gameObject()->name());
      ActivityTest::Drag(At(letter->gameObject()), At(Pointed()->gameObject()));
      EXPECT_NE(events.records.back().find("\"questionType\":\"text\",\"answer\":\"" + text + "\""),
                std::string::npos)
          << events.records.back();
      EXPECT_NE(events.records.back().find("\"isCorrect\":true}"), std::string::npos);
    }
    ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, keyword); }, 5)) << keyword;
    // The counter shows the games left: 2, 1 and 0 after games 0, 1 and 2.
    ASSERT_TRUE(StepUntil([&] { return M()->gameCountText->text() == std::to_string(2 - game); }, 5));
  }
  EXPECT_EQ(played, (std::set<std::string>{"cat", "Tom", "ship"}));
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
  // After the last game no quiz is current, and by the time the closing sentence is shown the
  // scene has not yet gone back.
  EXPECT_EQ(M()->CurrentQuizInfo(), nullptr);
  EXPECT_EQ(root.backs, 0);
}

// At the shapes of a phone and of a tablet, the two panels lie side by side, neither under the back
// button.
TEST_F(ListeningQuizTimeTest, ThePanelsStandClearOfTheBackButtonAndOfEachOtherAtEveryShape) {
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // Set before Open, so the scene is built at this size; the shift of the panels depends on
    // width and height.
    Engine::Screen::SetResolution(width, height);
    Open();
    ASSERT_TRUE(ImageOffered()) << width;
    auto* back = M()->backButton->gameObject();
    EXPECT_FALSE(ActivityTest::Overlap(Image()->gameObject(), back)) << width << "x" << height;
    EXPECT_FALSE(ActivityTest::Overlap(Letters()->gameObject(), back)) << width << "x" << height;
    EXPECT_FALSE(ActivityTest::Overlap(Image()->gameObject(), Letters()->gameObject()))
        << width << "x" << height;
  }
}

// Both cases run in one scene. The second can start only because the first leaves the quest, the
// touch state and the picture's place as they were.
TEST_F(ListeningQuizTimeTest, WrongAndMissedDropsFlyBackKeepTouchAndAreRecordedFalse) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ImageOffered());
  struct Case {
    const char* name;
    bool overBlank;
  };
  for (auto [name, overBlank] : {Case{"wrong picture over the frame", true}, Case{"over nothing", false}}) {
    auto* wrong = Example(false);
    std::string answer = StickerQuiz::AfterLastUnderscore(wrong->answer.spriteName);
    // The fixed point stands for a release that meets no blank.
    Engine::Vector2 to = overBlank ? At(Image()->blank->gameObject()) : Engine::Vector2{950, 480};
    size_t before = events.records.size();
    ActivityTest::Drag(At(wrong->gameObject()), to);
    ASSERT_EQ(events.records.size(), before + 1) << name;
    EXPECT_NE(events.records.back().find("\"questionType\":\"image\",\"answer\":\"" + answer + "\""),
              std::string::npos)
        << name << events.records.back();
    EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos) << name;
    // Checked directly after the release, while the picture may still be on its way: touch does
    // not wait for the return flight.
    EXPECT_TRUE(M()->CanTouch()) << name;
    // Home means exactly zero in the slot's own coordinates, the same condition that ends the
    // return flight.
    EXPECT_TRUE(StepUntil([&] { return wrong->transform()->localPosition() == Engine::Vector3{}; }, 5))
        << name;
    // A wrong release must not move the quiz on to the letters.
    EXPECT_EQ(M()->currentGameType, GameType::Image) << name;
  }
}

// Each row has a single letter quest, so one placed letter completes the word and the next game
// follows. The branches below go by keyword because either word may come first.
TEST_F(ListeningQuizTimeTest, TheWordsRowShowsCapitalsAndLetterGroupsAsTheyAre) {
  Open({{kKey, Game("2", "Tom", "o", "o;a;i;e", "null", "null", "")},
        {kKey + 1, Game("2", "ship", "sh", "sh;ch;th", "ch", "null", "")}});
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  for (int game = 0; game < 2; ++game) {
    ASSERT_TRUE(ImageOffered());
    std::string keyword = M()->CurrentQuizInfo()->Keyword;
    ActivityTest::Drag(At(Example(true)->gameObject()), At(Image()->blank->gameObject()));
    ASSERT_TRUE(LetterOffered()) << keyword;
    auto* row = Letters()->layoutParent.Get();
    std::vector<std::string> shown;
    for (int i = 0; i < row->childCount(); ++i) {
      auto* image = row->GetChild(i)->GetComponent<Engine::Image>();
      auto* drop = row->GetChild(i)->GetComponent<QuizTimeLetterDropEvent>();
      // A blank is written as "@", a letter as its sprite's name and a child without a sprite as
      // "?", so a failed comparison prints the whole row.
      shown.push_back(drop ? "@" : image && image->sprite() ? image->sprite()->name() : "?");
    }
    if (keyword == "Tom") {
      // The capital T takes a sprite name ending in "_upper", while the small m takes the plain
      // one. The quest letter o is the blank between them.
      EXPECT_EQ(shown, (std::vector<std::string>{"s_qt_d01_img_T_upper", "@", "s_qt_d01_img_m"}));
    } else {
      // The group "sh" fills one blank, so ship gives three children and not four.
      EXPECT_EQ(shown, (std::vector<std::string>{"@", "s_qt_d01_img_i", "s_qt_d01_img_p"}));
      auto* blank = dynamic_cast<Engine::RectTransform*>(Pointed()->transform());
      EXPECT_EQ(blank->sizeDelta(), (Engine::Vector2{160, 160}));
      // The pool keeps its static entry beside one drawn letter.
      std::set<std::string> pool(M()->CurrentQuizInfo()->Pool1.begin(), M()->CurrentQuizInfo()->Pool1.end());
      EXPECT_TRUE(pool.count("ch"));
      EXPECT_EQ(pool.size(), 2u);
    }
    ActivityTest::Drag(At(Example(true)->gameObject()), At(Pointed()->gameObject()));
    ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, keyword); }, 5)) << keyword;
  }
}

// The word's row is laid out by its horizontal layout: its letters and blanks stand side by side
// in word order, and a letter placed into a blank takes the blank's place among them.
TEST_F(ListeningQuizTimeTest, TheWordsRowStandsSideBySideInWordOrder) {
  Open({{kKey, Game("2", "cat", "c", "c;b;m;h", "null", "t", "t;g;p;n")}});
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ImageOffered());
  ActivityTest::Drag(At(Example(true)->gameObject()), At(Image()->blank->gameObject()));
  ASSERT_TRUE(LetterOffered());
  auto* row = Letters()->layoutParent.Get();
  ASSERT_NE(row->GetComponent<Engine::HorizontalLayoutGroup>(), nullptr);
  auto leftToRight = [row] {
    for (int i = 1; i < row->childCount(); ++i) {
      auto a = ActivityTest::ScreenBoxOf(row->GetChild(i - 1)->gameObject());
      auto b = ActivityTest::ScreenBoxOf(row->GetChild(i)->gameObject());
      // Entry 2 of a box is taken as its right edge and entry 0 as its left. Neighbours may
      // overlap by half a unit, which leaves room for rounding.
      if (a[2] > b[0] + 0.5f) return false;
    }
    return true;
  };
  ASSERT_EQ(row->childCount(), 3);
  EXPECT_TRUE(leftToRight());
  ActivityTest::Drag(At(Example(true)->gameObject()), At(Pointed()->gameObject()));
  // Gives the letter half a second to land before the row is read again.
  Engine::Runtime::StepSeconds(0.5f, ActivityTest::kFrame);
  // Still three: the placed letter has not become a fourth child of the row.
  ASSERT_EQ(row->childCount(), 3);
  EXPECT_EQ(row->GetChild(0)->GetComponent<Engine::Image>()->sprite()->name(), "s_qt_d01_img_c");
  EXPECT_TRUE(leftToRight());
}

// Places count from 0. In "tool" the text "o" occurs at 1 and 2, and the first one is given; a
// text that does not occur gives -1.
TEST(QuizTimeLetterWord, TheFirstPlaceOfATextInAWord) {
  struct Case {
    const char* word;
    const char* text;
    int at;
  };
  for (auto c : {Case{"cat", "c", 0}, Case{"ship", "sh", 0}, Case{"tool", "o", 1}, Case{"cat", "x", -1}})
    EXPECT_EQ(QuizTimeLetter::GetLetterIndexInWord(c.word, c.text), c.at) << c.word << " " << c.text;
}

// The letter for the first blank is dropped on a plain letter and then on the other blank. Both
// releases are recorded as false, and the count of solved quests stays at 0.
TEST_F(ListeningQuizTimeTest, ALetterOnTheWordsLettersIsWrongAndSilentOnAnotherBlankRight) {
  Open({{kKey, Game("2", "cat", "c", "c;b;m;h", "null", "t", "t;g;p;n")}});
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ImageOffered());
  ActivityTest::Drag(At(Example(true)->gameObject()), At(Image()->blank->gameObject()));
  ASSERT_TRUE(LetterOffered());
  auto* row = Letters()->layoutParent.Get();
  // The word's row: blank "c", the letter "a", blank "t".
  ASSERT_EQ(row->childCount(), 3);
  auto* right = Example(true);
  size_t before = events.records.size();
  ActivityTest::Drag(At(right->gameObject()), At(row->GetChild(1)->gameObject()));
  ASSERT_EQ(events.records.size(), before + 1);
  EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos);
  // The next drag starts from where the letter is, so it has to be back in its slot first.
  ASSERT_TRUE(StepUntil([&] { return right->transform()->localPosition() == Engine::Vector3{}; }, 5));
  // The right letter over the other blank: that blank is not its name, so still wrong.
  ActivityTest::Drag(At(right->gameObject()), At(row->GetChild(2)->gameObject()));
  EXPECT_NE(events.records.back().find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_EQ(Letters()->currentQuestCount, 0);
}

TEST_F(ListeningQuizTimeTest, IdleTimeFiresTheAffordanceOfTheExamples) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ImageOffered());
  // The frame's pointing ends within 6 s; a tap on an example starts the count again.
  Engine::Runtime::StepSeconds(6, ActivityTest::kFrame);
  ActivityTest::Tap(At(Example(false)->gameObject()));
  auto affording = [] {
    auto* e = Example(true);
    return e->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("affordance");
  };
  // The two waits together place the hint between 6.5 s and 8 s after the tap. Without the restart
  // by the tap, the 6 s already passed would bring it inside the first wait.
  EXPECT_FALSE(StepUntil(affording, 6.5f));
  EXPECT_TRUE(StepUntil(affording, 1.5f));
}

// Follows the speaker of the word panel through both quests: visible and usable while the picture
// is sought, hidden once the letters are offered.
TEST_F(ListeningQuizTimeTest, TheWordPanelsSpeakerShowsUntilTheWordAndSpeaksTheKeyword) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ImageOffered());
  auto* listen = Letters()->transform()->Find("Listen");
  ASSERT_NE(listen, nullptr);
  EXPECT_TRUE(listen->gameObject()->activeInHierarchy());
  // Once the frame's pointing has spoken, a tap on the speaker speaks the keyword again.
  Engine::Runtime::StepSeconds(6, ActivityTest::kFrame);
  std::string keyword = M()->CurrentQuizInfo()->Keyword;
  size_t spoken = events.audio.size();
  ActivityTest::Tap(At(listen->Find("ListenButton")->gameObject()));
  ASSERT_EQ(events.audio.size(), spoken + 1);
  // The recorded entry is the keyword, such as "cat", and not the sound's name "w_cat".
  EXPECT_EQ(events.audio.back(), keyword);
  // Listening again must not count as an answer or change the quest.
  EXPECT_EQ(M()->currentGameType, GameType::Image);
  // The word's letters take its place in the letter quest.
  ActivityTest::Drag(At(Example(true)->gameObject()), At(Image()->blank->gameObject()));
  ASSERT_TRUE(LetterOffered());
  // Asked of the whole hierarchy, so it also holds if a parent of the speaker is what was switched
  // off.
  EXPECT_FALSE(listen->gameObject()->activeInHierarchy());
  EXPECT_GT(Letters()->layoutParent->childCount(), 0);
}

TEST_F(ListeningQuizTimeTest, APicturePlacedWhileTheFrameIsPointedOutKeepsTouchClosed) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  // The image quest's routine allows touch 2 s into the pointing, which runs on for the first
  // game's instruction.
  ASSERT_TRUE(ImageOffered());
  ASSERT_TRUE(Image()->blank->gameObject()->activeSelf());
  ActivityTest::Drag(At(Example(true)->gameObject()), At(Image()->blank->gameObject()));
  // Remembers touch being open in any step of the wait; a single look at the end could miss a
  // short opening.
  bool reopened = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Tested before touch is sampled, since touch may rightly be open in the step that points
        // out the letter's blank.
        if (Pointed()) return true;
        reopened = reopened || M()->CanTouch();
        return false;
      },
      15));
  EXPECT_FALSE(reopened);
}

// The second tap may add neither a close event nor another step back.
TEST_F(ListeningQuizTimeTest, TheBackButtonClosesTheUnitOnce) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ActivityTest::Tap(At(M()->backButton->gameObject()));
  ActivityTest::Tap(At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(root.backs, 1);
}

// Each case spoils one column of the second row and leaves the others good, which shows that a
// single bad row refuses the whole stage.
TEST_F(ListeningQuizTimeTest, AStageThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto [column, value, check] : {
           // Some values break a rule by count: once the own picture is gone, "pic_cat;pic_dog"
           // leaves one wrong picture. Others break it by place: "tacc" holds the quest "c" twice,
           // and a second quest "c" does not stand after the first.
           Case{"sound_effect", "fx_right;fx_wrong;fx_alarm;fx_bar", "five effect sounds"},
           Case{"wrong_images", "pic_cat;pic_dog", "two wrong pictures besides its own"},
           Case{"wrong_sound", "w_cat", "two wrong pictures besides its own"},
           Case{"quest1_sound", "", "a sound per quest text"},
           Case{"quest1", "x", "each quest text once in its keyword"},
           Case{"keyword", "tacc", "each quest text once in its keyword"},
           Case{"quest2", "c", "quest 1 before quest 2 in the keyword"},
           Case{"pool1", "c;b", "pools as long as their sounds"},
           Case{"pool1_sound", "s_c;s_b", "pools as long as their sounds"},
           Case{"staticpool1", "z", "holding their static entries"},
           Case{"outro_sentence_audio", "outro;outro2", "outro"},
       }) {
    auto stage = Stage();
    stage[kKey + 1][column] = value;
    // In "tacc" the "t" stands before the "c", which would break the order rule as well. Without
    // quest 2, the doubled "c" is what remains to be named.
    if (std::string(column) == "keyword") stage[kKey + 1]["quest2"] = "null";
    // Leaves three texts against two sounds.
    if (std::string(column) == "pool1_sound") stage[kKey + 1]["pool1"] = "c;b;m";
    // One fixture serves all the cases, so the count starts over for each.
    root.backs = 0;
    Open(stage);
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    EXPECT_TRUE(M()->refused()) << column << "=" << value;
    // A case gives only a part of the message, and other checks may fail beside it; one match is
    // enough.
    bool named = false;
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(root.backs, 1) << column << "=" << value;
    // Three more seconds show that a refused stage does not begin its intro late.
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(M()->introEnded());
    LeaveScene();
  }
}

// Works on a table without a scene. Key 3 selects the stage: its row is of stage 7, so rows 1, 3
// and 4 qualify and dog does not. Rows 1 and 4 are both cat, which leaves two games.
TEST(ListeningQuizTimeRules, ThePreparationPlaysEachKeywordOnceAndEditsItsRowsInPlace) {
  Orvane::MasterTableSoundQuizTime::Dictionary table;
  auto row = [](int key, int stage, const std::string& keyword) {
    Orvane::MasterInfoSoundQuizTime r;
    r.SoundQuizTimeMid = key;
    r.StageID = stage;
    r.Keyword = keyword;
    r.KeywordImage = "pic_" + keyword;
    // The own picture is listed twice, so the test can tell the removal of one entry from the
    // removal of every match.
    r.WrongImages = {"pic_" + keyword, "pic_" + keyword, "pic_dog", "pic_sun"};
    r.WrongImagesKeyword = {keyword, keyword, "dog", "sun"};
    r.WrongSound = {"w1", "w2", "w3", "w4"};
    r.Quest1 = {"a", "o"};
    r.Quest1Sound = {"s_a", "s_o"};
    r.Pool1 = {"a", "e", "i", "u"};
    r.Pool1Sound = {"s_a", "s_e", "s_i", "s_u"};
    r.Staticpool1 = {"e"};
    r.Quest2 = {"null"};
    return r;
  };
  table.Add(1, row(1, 7, "cat"));
  table.Add(2, row(2, 8, "dog"));
  table.Add(3, row(3, 7, "hat"));
  table.Add(4, row(4, 7, "cat"));
  Engine::Random::InitState(3);
  auto games = Manager::PrepareGames(table, 3);
  ASSERT_EQ(games.size(), 2u);
  std::set<std::string> keywords;
  for (auto* g : games) {
    keywords.insert(g->Keyword);
    EXPECT_EQ(g->StageID, 7);
    // The own picture at position 0 goes; the one that moves into its place stays.
    EXPECT_EQ(g->WrongImages, (std::vector<std::string>{g->KeywordImage, "pic_dog", "pic_sun"}));
    EXPECT_EQ(g->WrongSound, (std::vector<std::string>{"w2", "w3", "w4"}));
    // One of the two quest texts is kept together with its own sound: "o" leaves "s_o".
    ASSERT_EQ(g->Quest1.size(), 1u);
    EXPECT_EQ(g->Quest1Sound, (std::vector<std::string>{"s_" + g->Quest1[0]}));
    // The static "e" comes first and one drawn letter follows; the checks below narrow that one to
    // "i" or "u".
    ASSERT_EQ(g->Pool1.size(), 2u);
    EXPECT_EQ(g->Pool1[0], "e");
    EXPECT_NE(g->Pool1[1], "e");
    EXPECT_NE(g->Pool1[1], "a");
    EXPECT_EQ(g->Pool1Sound, (std::vector<std::string>{"s_e", "s_" + g->Pool1[1]}));
    // In place: the table's own row.
    EXPECT_EQ(&table.begin()[g->SoundQuizTimeMid - 1].second, g);
  }
  EXPECT_EQ(keywords, (std::set<std::string>{"cat", "hat"}));
  // Index 1 is the dog row of the other stage: rows that are not played keep their four pool
  // entries.
  EXPECT_EQ(table.begin()[1].second.Pool1.size(), 4u);
}

// The expected values follow 30 times the amount by which width over height exceeds 1.4: 1000 by
// 500 gives 30 * 0.6 = 18, and 1920 by 1280 gives 30 * 0.1 = 3. At 1.4 or less the panels stay in
// place.
TEST(ListeningQuizTimeRules, ThePanelsMoveApartOnWideScreens) {
  struct Case {
    int width, height;
    float shift;
  };
  for (auto [width, height, shift] : {Case{2048, 1536, 0}, Case{1920, 1080, 11.3333f},
                                      Case{1920, 1280, 3.0000057f}, Case{1000, 500, 18}, Case{1400, 1000, 0}})
    EXPECT_NEAR(Manager::PanelShift(width, height), shift, 0.001f) << width << "x" << height;
}

// Two equal entries offer a single distinct letter, so the draw has to stop with one instead of
// searching on for a second. The static list {"null"} stands for no static entry.
TEST(ListeningQuizTimeRules, APoolTooSmallToOfferTwoLettersEndsTheDraw) {
  Engine::Random::InitState(1);
  std::vector<std::string> pool{"b", "b"}, sounds{"s_b", "s_b"};
  Manager::SetPoolData({"null"}, pool, sounds);
  EXPECT_EQ(pool, (std::vector<std::string>{"b"}));
  std::vector<std::string> pool2{"b", "ch", "d"}, sounds2{"s_b", "s_ch", "s_d"};
  Manager::SetPoolData({"ch"}, pool2, sounds2);
  ASSERT_EQ(pool2.size(), 2u);
  // The static "ch" was second in the list; it moves to the front, and its sound moves with it.
  EXPECT_EQ(pool2[0], "ch");
  EXPECT_EQ(sounds2[0], "s_ch");
}

// The last part of "btn_a_upper" is "upper", so the part before it counts. A text without an
// underscore is its own keyword.
TEST(ListeningQuizTimeRules, LetterKeywordsTakeTheirLastPartOrTheOneBeforeUpper) {
  for (auto [quest, keyword] : {std::pair{"a", "a"}, std::pair{"btn_a", "a"}, std::pair{"btn_a_upper", "a"}})
    EXPECT_EQ(Manager::LetterKeyword(quest), keyword) << quest;
}

}  // namespace

}  // namespace ListeningQuiz
