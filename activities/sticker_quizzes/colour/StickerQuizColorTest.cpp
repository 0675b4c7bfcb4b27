/*
 * Plays the colour sticker quiz in a test world by stepping time, tapping and dragging, then
 * checks the texts, sounds, answer records and scene changes that follow. A test loads one row
 * into the launcher's table and one into the quiz's, both under the same key, and then opens page
 * p32, which brings up the manager the tests read through M(). Colours, stickers and hints appear
 * over time, so the helpers wait for a state to be reached before anything is touched. The random
 * generator is seeded once the page is open, so later draws repeat from run to run. The last test
 * checks the list mixing alone, without a scene.
 */
#include "activities/sticker_quizzes/colour/StickerQuizColorManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorExample.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorQuestion.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorScene.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorSelect.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/LoadingPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/launch/ContentTables.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;
using Lessons::LessonRoot;

namespace {

using ActivityTest::StepUntil;
using Manager = StickerQuiz::StickerQuizColorManager;
// The page and both table rows share this key. The picture folder "StickerColor_10001" is written
// out as text further down, so a new key has to be changed there too.
constexpr int kKey = 10001;
const std::string kBundle = Manager::colorSoundName;
// These are the words of step_2_question_text. The fixture builds the question and answer sound
// names from them, so "sun" gives q_sun and a_sun, and the two lists have to stay the same.
const std::vector<std::string> kStickers{"apple", "sun", "leaf", "sky"};

// A row that can be played. Semicolons separate list entries, and entry i of each step_1 list
// belongs to one colour, as entry i of each step_2 list belongs to one sticker. The quiz refuses
// the row if those lengths differ, if there are not four stickers or if sound_effect does not hold
// two names. Each call returns a fresh map, so a test can change a column without touching the
// others.
std::map<std::string, std::string> Row() {
  return {{"step_1_inst_sentence_audio", "inst1"},
          {"step_1_inst_sentence_text", "Tap the colour."},
          {"step_1_question_audio", "q_red;q_blue"},
          {"step_1_dc_text", "Find red;Find blue"},
          {"step_1_question_text", "red;blue"},
          {"step_1_question_image", "btn_red;btn_blue"},
          {"step_1_keyword_audio", "w_red;w_blue"},
          {"step_2_background_image", ""},
          {"step_2_inst_sentence_audio", "inst2"},
          {"step_2_inst_text", "Put the stickers on."},
          {"step_2_question_text", "apple;sun;leaf;sky"},
          {"step_2_question_image", "st_apple;st_sun;st_leaf;st_sky"},
          {"step_2_question_audio", "q_apple;q_sun;q_leaf;q_sky"},
          {"step_2_dc_text", "Where is the apple?;Where is the sun?;Where is the leaf?;Where is the sky?"},
          {"step_2_answer_audio", "a_apple;a_sun;a_leaf;a_sky"},
          {"sound_BG", "bgm"},
          {"sound_start", ""},
          {"sound_allert", "alarm"},
          {"sound_good", "good"},
          {"sound_wrong", "wrong"},
          {"sound_effect", "fx_text;fx_button"},
          {"intro_sentence", "Colours and stickers!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// Holds what the tests share: the folder for the table files, the recorded events and the count of
// scene changes. The constructor prepares scenes, sounds, pictures and the lesson but loads no
// quiz row, which leaves a test free to alter its row or register another stage before Open.
class StickerQuizColorTest : public Engine::TestWorld {
 protected:
  StickerQuizColorTest() {
    ActivityTest::PrepareScenes(StickerQuizColorScene::RegisterScene);
    // The launcher's lookups, as the app registers them at start-up.
    Lessons::ContentTables::Register();
    Engine::SceneManager::RegisterScene(LoadingPopup::sceneName, &LoadingPopup::BuildScene);
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    for (const char* name : {"inst1", "inst2", "q_red", "q_blue", "w_red", "w_blue", "bgm", "alarm", "good",
                             "wrong", "fx_text", "fx_button", "intro"})
      ActivityTest::Voice(kBundle + "/" + name, 0.3f);
    for (auto& s : kStickers) {
      ActivityTest::Voice(kBundle + "/q_" + s, 0.3f);
      ActivityTest::Voice(kBundle + "/a_" + s, 0.3f);
    }
    // The outro sound is registered under the common folder, not in the quiz's own bundle like the
    // voices above.
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    // Only these pictures exist for the quiz. A row naming another one, such as btn_unknown, gets
    // a button without a picture, and one test relies on that.
    for (const char* picture : {"btn_red", "btn_blue", "st_apple", "st_sun", "st_leaf", "st_sky"}) {
      auto texture = Engine::Texture2D::Create(8, 8);
      Engine::Resources::Register(std::string("StickerColor_10001/") + picture,
                                  Engine::Sprite::FromTexture(texture));
    }
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_zentri_a") +
                       LessonTables::Page("p32", "vaz_zentri_a", 1, "zentri_color_sticker_quiz", 32, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Counts every call whatever its action, so a test that expects no way back checks for 0.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    Lessons::LessonSession::SetTutorial(false);
  }
  // The launcher's row (its version only) and the quiz's own row, each of its own table.
  void LoadRows(const std::map<std::string, std::string>& row, int launcherVersion, int quizVersion,
                bool launcherRow = true) {
    // With launcherRow false the key list is empty, so the launcher's table has no row for kKey
    // while the quiz's table still has one.
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriColorStickerQ>(
        install.Folder().Path() + "/launcher.db", "zentri_color_sticker_q",
        launcherRow ? std::vector<int>{kKey} : std::vector<int>{},
        {{"color_quizstage", "red;blue"},
         {"sound_BG", ""},
         {"sound_start", ""},
         {"sound_allert", ""},
         {"sound_good", ""},
         {"sound_wrong", ""},
         {"intro_sentence", ""},
         {"intro_sentence_audio", ""},
         {"outro_sentence", ""},
         {"outro_sentence_audio", ""}},
        launcherVersion));
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableZentriColorStickerQR>(
        install.Folder().Path() + "/master.db", "zentri_color_sticker_q_r", {kKey}, row, quizVersion));
  }
  // The rows have to be in their tables before the page opens, because opening it is what reads
  // them. The function returns void since ASSERT macros can only be used in such functions.
  void Open(const std::map<std::string, std::string>& row = Row()) {
    LoadRows(row, 1, 1);
    ActivityTest::OpenPage("p32");
    // Seeded after the page opens, so whatever was drawn while loading does not shift the later
    // draws.
    Engine::Random::InitState(4);
    ASSERT_NE(M(), nullptr);
  }
  // Looked up anew on every call, because tests that open several pages get a new manager each
  // time. It is null when the page did not open. Being static, it can be used in lambdas that
  // capture nothing.
  static Manager* M() { return Manager::Instance(); }
  static StickerQuiz::StickerQuizColorSelect* Select() { return M()->colorSelect.Get(); }
  // Touch alone would not be enough, since it is also on during the sticker step. The colour panel
  // has to be active and the right button present as well.
  static bool ColourAsked() {
    return StepUntil(
        [] {
          return M()->TouchAble() && Select()->gameObject()->activeInHierarchy() &&
                 Select()->GetAnswerObject();
        },
        20);
  }
  // Collects the bar's slots again first, so the search does not run on an old list. It returns
  // the first example in slot order whose IsAnswer matches, or null when there is none.
  static StickerQuiz::StickerQuizExample* Sticker(bool answer) {
    M()->ExampleBar->CollectExamples();
    for (auto& e : M()->ExampleBar->examples)
      if (e->IsAnswer() == answer) return e.Get();
    return nullptr;
  }
  // Finds the place on the stage for a sticker by its picture. The child's name is tested before
  // its image is read, so children that are not question spots may lack an Image. Returns null
  // when nothing matches.
  static Engine::GameObject* Spot(const std::string& picture) {
    auto* stage = M()->QuizStage->transform();
    for (int i = 0; i < stage->childCount(); ++i) {
      auto* image = stage->GetChild(i)->GetComponent<Engine::Image>();
      if (stage->GetChild(i)->name().find("question") != std::string::npos && image->sprite() &&
          image->sprite()->name().find(picture) != std::string::npos)
        return stage->GetChild(i)->gameObject();
    }
    return nullptr;
  }
  // A placed sticker has its image switched off, so an enabled image on the right sticker shows
  // that a new round is offered. The first Sticker(true) guards the second against null.
  static bool RoundOffered() {
    bool ok =
        StepUntil([] { return M()->TouchAble() && Sticker(true) && Sticker(true)->image->enabled(); }, 20);
    // Runs on for another 2.5 seconds so the presentation can settle before a drag. This happens
    // even when the wait failed, and the result is still that of the wait.
    Engine::Runtime::StepSeconds(2.5f, ActivityTest::kFrame);
    return ok;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  // Raised by the hook set in the constructor. Tests that open several pages set it back to 0 for
  // each.
  int backs = 0;
};

TEST_F(StickerQuizColorTest, ColoursThenStickersFillThePictureAndTheGauge) {
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  // The expected words come from the manager's row and not from Row(), so they follow the order in
  // which the quiz asks them.
  const auto& row = *M()->QuizInfo();
  for (int q = 0; q < 2; ++q) {
    ASSERT_TRUE(ColourAsked()) << q;
    std::string colour = row.Step1QuestionText[static_cast<size_t>(q)];
    EXPECT_TRUE(ActivityTest::Has(events.texts, colour));
    std::vector<std::string> onScreen;
    // A button's name is its index into images, and the picture at that index gives the colour
    // word. The result lists the words from left to right, which is what randomInfo has to hold.
    for (auto* b : Select()->Buttons())
      onScreen.push_back(
          M()->GetAnswerTextBySprite(Select()->images[static_cast<size_t>(std::stoi(b->name()))], 1));
    auto* right = Select()->GetAnswerObject();
    Engine::GameObject* wrong = nullptr;
    for (auto* b : Select()->Buttons())
      if (b != right) wrong = b;
    size_t before = events.records.size();
    // Only the first question gets a wrong tap. Its record has lineUp 1 and so does the right tap
    // after it, which shows that a mistake does not move the question number on.
    if (q == 0) {
      ActivityTest::Tap(ActivityTest::At(wrong));
      ASSERT_EQ(events.records.size(), before + 1);
      std::string other = colour == "red" ? "blue" : "red";
      EXPECT_EQ(events.records.back(),
                "{\"randomInfo\":[" + ActivityTest::Quoted(onScreen) + "],\"interactedWord\":\"" + other +
                    "\",\"line\":\"\",\"lineUp\":1,\"isCorrect\":false,\"question\":\"" + colour +
                    "\",\"stepCompleted\":1}");
      EXPECT_TRUE(M()->TouchAble());
    }
    ActivityTest::Tap(ActivityTest::At(right));
    // lineUp counts questions from 1, so q = 0 gives 1 and q = 1 gives 2.
    EXPECT_NE(events.records.back().find("\"interactedWord\":\"" + colour + "\",\"line\":\"\",\"lineUp\":" +
                                         std::to_string(q + 1) + ",\"isCorrect\":true"),
              std::string::npos)
        << events.records.back();
  }
  // The manager holds the gauge by a more general type. The cast gives access to its count and its
  // limit, and fails the test if another gauge was built.
  auto* gauge = dynamic_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get());
  ASSERT_NE(gauge, nullptr);
  for (int k = 0; k < 4; ++k) {
    ASSERT_TRUE(RoundOffered()) << k;
    std::string word = row.Step2QuestionText[static_cast<size_t>(k)];
    EXPECT_EQ(M()->AnswerForCollect, word);
    auto* answer = Sticker(true);
    if (k == 0) {
      // The answer over another sticker's spot: wrong, back home, touch kept.
      auto* other = Sticker(false);
      size_t before = events.records.size();
      ActivityTest::Drag(ActivityTest::At(answer->gameObject()),
                         ActivityTest::At(Spot(other->answer.spriteName)));
      ASSERT_EQ(events.records.size(), before + 1);
      // A drag puts its path into "line" as JSON inside a string, hence the doubled escapes. A tap
      // leaves that field empty.
      EXPECT_NE(events.records.back().find("\"interactedWord\":\"" + word + "\",\"line\":\"{\\\"line\\\":["),
                std::string::npos)
          << events.records.back();
      // The numbering goes on from the colour step: after two colours the first sticker round is
      // 3, and stepCompleted changes from 1 to 2.
      EXPECT_NE(events.records.back().find(",\"lineUp\":3,\"isCorrect\":false,\"question\":\"" + word +
                                           "\",\"stepCompleted\":2}"),
                std::string::npos)
          << events.records.back();
      EXPECT_TRUE(M()->TouchAble());
      // The sticker has to be back at its home position before the next drag, which starts from
      // where the sticker stands.
      ASSERT_TRUE(StepUntil([&] { return answer->transform()->localPosition() == Engine::Vector3{}; }, 5));
    }
    auto* spot = Spot(answer->answer.spriteName);
    ActivityTest::Drag(ActivityTest::At(answer->gameObject()), ActivityTest::At(spot));
    // The earlier miss in round 0 did not raise the number, so the four rounds are recorded as 3,
    // 4, 5 and 6.
    EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(3 + k) + ",\"isCorrect\":true"),
              std::string::npos)
        << events.records.back();
    // A correct drop shows the picture inside the spot and hides the one in the bar, so the
    // sticker is not seen twice.
    EXPECT_TRUE(spot->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(answer->image->enabled());
    // The gauge follows the drop with a delay, so the count is waited for: 1 after the first
    // sticker, 4 after the last.
    EXPECT_TRUE(StepUntil([&] { return gauge->GetCurrCount() == k + 1; }, 5)) << k;
    EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.audio, word); }, 2)) << word;
  }
  EXPECT_EQ(gauge->GetCurrCount(), gauge->GetCountLimit());
  EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 15));
  EXPECT_EQ(backs, 0);
  // The end path shows the outro and stops the idle tutorial; the back button stays.
  EXPECT_TRUE(M()->backButton->gameObject()->activeSelf());
}

// A row whose stage has no spot for its stickers still plays its colour step: the intro comes and
// the colours are asked; the sticker step cannot start.
// The launcher takes the exercise's version from the launcher's own table, whatever the quiz's
// row of the same key holds; without a launcher row the page does not open.
TEST_F(StickerQuizColorTest, TheLauncherReadsItsOwnTableNotTheQuizs) {
  // The launcher's version is higher than the quiz's in one case and lower in another, so taking
  // the larger or the smaller of the two would fail one of them. In the last case only the quiz's
  // table has the key.
  struct Case {
    bool launcherRow;
    int launcherVersion, quizVersion;
    bool opens;
  } cases[] = {{true, 7, 3, true}, {true, 2, 9, true}, {false, 1, 5, false}};
  for (const auto& c : cases) {
    LoadRows(Row(), c.launcherVersion, c.quizVersion, c.launcherRow);
    // Cleared for each case, so a version left by the case before cannot pass the check.
    GlobalStateData::exerciseInfo->masterdataVersion = -1;
    ActivityTest::OpenPage("p32");
    EXPECT_EQ(M() != nullptr, c.opens) << c.launcherVersion;
    if (c.opens) {
      EXPECT_EQ(GlobalStateData::exerciseInfo->masterdataVersion, c.launcherVersion);
    }
    // Leaves the quiz before the next case. The last case expects M() to be null, which a manager
    // still alive from the case before would spoil.
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
}

TEST_F(StickerQuizColorTest, WithoutAStageTheColourStepStillRuns) {
  // Registers a stage template whose root has neither a stage component nor any spots. This has to
  // come before Open, as the page builds its stage from the template registered at that time.
  Engine::Resources::Register(
      "StickerColor_10001/StickerColor_10001",
      std::make_shared<Engine::TemplateAsset>("StickerColor_10001", [](Engine::Transform* parent) {
        auto* root = Engine::GameObject::Create("StickerColor_10001", parent);
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({760, 300});
        return root;
      }));
  Open();
  EXPECT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  EXPECT_TRUE(M()->QuizStage.Get() == nullptr);
  EXPECT_EQ(backs, 0);
  const auto& row = *M()->QuizInfo();
  for (int q = 0; q < 2; ++q) {
    ASSERT_TRUE(ColourAsked()) << q;
    ActivityTest::Tap(ActivityTest::At(Select()->GetAnswerObject()));
  }
  EXPECT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, row.Step1QuestionText[1]); }, 2));
  // That the sticker step does not start can only be seen by giving it time, so ten seconds pass
  // before the round count and the first sticker's text are checked.
  Engine::Runtime::StepSeconds(10, ActivityTest::kFrame);
  EXPECT_EQ(M()->stickerQuizGameCount, 0);
  EXPECT_FALSE(ActivityTest::Has(events.audio, row.Step2DcText[0]));
  EXPECT_EQ(backs, 0);
}

// Hears which way each record comes: as an answer event of its own, or as a plain record.
class AnswerEventPaths : public ActivityTest::RecordingManager {
 public:
  using RecordingManager::DataCollectionLogRecord;
  using RecordingManager::RecordingManager;
  // Both overloads pass the record on to the base class, so events.records is filled as in the
  // other tests.
  void DataCollectionLogRecord(const std::string& json) override {
    plain.push_back(json);
    RecordingManager::DataCollectionLogRecord(json);
  }
  void DataCollectionLogRecord(DataCollectionCommonActivityReq req) override {
    // The name is copied before the request is moved to the base class.
    eventNames.push_back(req.eventName);
    RecordingManager::DataCollectionLogRecord(std::move(req));
  }
  std::vector<std::string> plain, eventNames;
};

TEST_F(StickerQuizColorTest, ATapIsAnAnswerEventAndAButtonWithoutPictureNamesNoColour) {
  auto paths = std::make_shared<AnswerEventPaths>(events);
  // Installed before the page opens, so every record of the quiz goes through it. It shares the
  // fixture's events.
  CommonDataCollectionManager::SetInstance(paths);
  auto row = Row();
  row["step_1_question_image"] = "btn_red;btn_unknown";
  Open(row);
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ColourAsked());
  const auto& images = Select()->images;
  // The lists may have been mixed, so the button is found by where its picture now stands: with
  // images btn_unknown, btn_red the name is "0".
  auto missing = std::to_string(std::find(images.begin(), images.end(), "btn_unknown") - images.begin());
  Engine::GameObject* button = nullptr;
  std::vector<std::string> onScreen;
  for (auto* b : Select()->Buttons()) {
    if (b->name() == missing) button = b;
    // A button whose picture is missing counts as an empty word in its place, so randomInfo still
    // has one entry per button.
    onScreen.push_back(b->name() == missing ? "" : "red");
  }
  ASSERT_NE(button, nullptr);
  ActivityTest::Tap(ActivityTest::At(button));
  ASSERT_EQ(paths->eventNames, (std::vector<std::string>{"action_response"}));
  // Compared only up to "line", because the fields after it depend on which colour is being asked.
  EXPECT_EQ(events.records.back().substr(0, events.records.back().find(",\"line\"")),
            "{\"randomInfo\":[" + ActivityTest::Quoted(onScreen) + "],\"interactedWord\":\"\"");
  // The answer must not arrive a second time as a plain record.
  for (auto& record : paths->plain) EXPECT_EQ(record.find("interactedWord"), std::string::npos) << record;
}

// The buttons come from the template into a row laid out in their order, keep those places once
// the question is asked, and take no tap while they are presented.
TEST_F(StickerQuizColorTest, TheButtonsStandInARowInTheirOrderAndTapsWaitForTheQuestion) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(StepUntil([] { return Select()->Buttons().size() == 2; }, 5));
  // An enabled picture on the first button means the presentation is under way, the moment at
  // which taps must leave no record.
  ASSERT_TRUE(StepUntil([] { return Select()->Buttons()[0]->GetComponent<Engine::Image>()->enabled(); }, 3));
  size_t before = events.records.size();
  for (auto* b : Select()->Buttons()) ActivityTest::Tap(ActivityTest::At(b));
  EXPECT_EQ(events.records.size(), before);
  ASSERT_TRUE(ColourAsked());
  auto buttons = Select()->Buttons();
  for (auto* b : buttons) {
    EXPECT_TRUE(b->name() == "0" || b->name() == "1") << b->name();
    EXPECT_NE(b->GetComponent<Engine::EventTrigger>(), nullptr);
  }
  EXPECT_NE(buttons[0]->name(), buttons[1]->name());
  // Index 2 of a box is its right edge and index 0 its left edge, so touching buttons still pass
  // but overlapping ones do not.
  auto left = ActivityTest::ScreenBoxOf(buttons[0]), right = ActivityTest::ScreenBoxOf(buttons[1]);
  EXPECT_LE(left[2], right[0]) << "the first button stands left of the second";
  // With the layout group switched off, nothing moves the buttons once the question is asked.
  EXPECT_FALSE(Select()->colorParent->GetComponent<Engine::HorizontalLayoutGroup>()->enabled());
  // The right one is found by its name wherever it stands.
  ActivityTest::Tap(ActivityTest::At(Select()->GetAnswerObject()));
  EXPECT_NE(events.records.back().find("\"isCorrect\":true"), std::string::npos) << events.records.back();
}

TEST_F(StickerQuizColorTest, TheHintHandComesToTheRightColourAfterIdleTime) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ASSERT_TRUE(ColourAsked());
  // The hand has to be hidden when the question opens; otherwise the wait below would succeed
  // without any idle time.
  EXPECT_FALSE(M()->tutorialHand->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return M()->tutorialHand->gameObject()->activeSelf(); }, 12));
  auto at = M()->tutorialHand->transform()->position();
  auto right = Select()->GetAnswerObject()->transform()->position();
  EXPECT_NEAR(at.x, right.x, 0.01f);
  EXPECT_NEAR(at.y, right.y, 0.01f);
}

// The question panel clears its children when it is created and holds the row's stage alone; each
// sticker shows its shadow from its creation until a drag starts.
TEST_F(StickerQuizColorTest, TheQuestionPanelStartsEmptyAndEveryStickerShowsItsShadow) {
  auto* panel = Engine::GameObject::Create("Panel");
  Engine::GameObject::Create("Left")->transform()->SetParent(panel->transform());
  Engine::GameObject::Create("Over")->transform()->SetParent(panel->transform());
  auto* question = panel->AddComponent<StickerQuiz::StickerQuizColorQuestion>();
  // No frame is stepped in between, so the children have to be gone as soon as the component is
  // added.
  EXPECT_EQ(panel->transform()->childCount(), 0);
  Engine::GameObject::Create("Later")->transform()->SetParent(panel->transform());
  // Reset has to clear children added later as well, not just those present at creation.
  question->Reset();
  EXPECT_EQ(panel->transform()->childCount(), 0);
  // Removes the hand-made panel before the quiz opens with a panel of its own.
  Engine::Destroy(panel);

  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  auto* own = M()->question.Get();
  ASSERT_EQ(own->transform()->childCount(), 1);
  EXPECT_EQ(own->transform()->GetChild(0)->GetComponent<StickerQuiz::StickerQuizStage>(),
            M()->QuizStage.Get());
  for (int i = 0; i < 4; ++i) {
    auto* shadow = M()->ExampleBar->transform()->Find("Answer_" + std::to_string(i) + "/shadow");
    ASSERT_NE(shadow, nullptr) << i;
    EXPECT_TRUE(shadow->GetComponent<Engine::Animator>()->GetBool("show")) << i;
  }
}

// The second tap must do nothing: one "back" close and one scene change are expected from two
// taps.
TEST_F(StickerQuizColorTest, TheBackButtonClosesTheUnitOnce) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->introEnded(); }));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, (std::vector<std::string>{"back"}));
  EXPECT_EQ(backs, 1);
}

// Each case breaks one rule of an otherwise good row. The quiz has to name that rule among its
// failed checks and go back exactly once.
TEST_F(StickerQuizColorTest, ARowThatCannotBePlayedGoesBack) {
  struct Case {
    const char* column;
    const char* value;
    const char* check;
  };
  for (auto [column, value, check] :
       {Case{"step_1_question_image", "btn_red", "colour lists of one length"},
        Case{"step_2_answer_audio", "a_apple;a_sun;a_leaf", "sticker lists of one length"},
        Case{"step_2_question_text", "apple;sun;leaf", "four sticker rounds"},
        Case{"sound_effect", "fx_text", "two effect sounds"}}) {
    auto row = Row();
    row[column] = value;
    // The other four sticker lists are cut to three entries too. All five then agree in length,
    // and the number of rounds is what is wrong, not their alignment.
    if (std::string(check) == "four sticker rounds")
      for (const char* c :
           {"step_2_question_image", "step_2_question_audio", "step_2_dc_text", "step_2_answer_audio"})
        row[c] = "a;b;c";
    backs = 0;
    Open(row);
    // A few frames pass so that the refusal can lead to the way back before it is counted.
    Engine::Runtime::StepFrames(3, ActivityTest::kFrame);
    EXPECT_TRUE(M()->refused()) << column;
    bool named = false;
    // Looks for the text anywhere in the list, so a row may fail further checks too.
    for (auto& failed : M()->failedChecks()) named = named || failed.find(check) != std::string::npos;
    EXPECT_TRUE(named) << check;
    EXPECT_EQ(backs, 1) << column;
    // Closes this case's page, so the next Open starts a new manager.
    Engine::SceneManager::LoadScene("Blank");
    Engine::Runtime::Step(ActivityTest::kFrame);
  }
}

// Uses only static functions of the manager, so it needs no fixture or scene.
TEST(StickerQuizColorRules, MixingKeepsEveryListAligned) {
  Engine::Random::InitState(2);
  // Covers the empty list and the single entry, where there is nothing to mix, as well as longer
  // lists.
  for (int n : {0, 1, 2, 4, 7, 12}) {
    std::vector<std::string> texts, images, sounds;
    for (int i = 0; i < n; ++i) {
      texts.push_back("t" + std::to_string(i));
      images.push_back("i" + std::to_string(i));
      sounds.push_back("s" + std::to_string(i));
    }
    auto sequence = Manager::GetMixedSequence(n);
    ASSERT_EQ(static_cast<int>(sequence.size()), n);
    // Sorting a copy shows that each index from 0 to n - 1 occurs once. The sequence itself keeps
    // its mixed order for the lists below.
    auto sorted = sequence;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    for (auto* list : {&texts, &images, &sounds}) Manager::SetArraySequence(sequence, *list);
    for (int i = 0; i < n; ++i) {
      auto at = static_cast<size_t>(i);
      // Dropping the first letter leaves the original index: t3, i3 and s3 all give "3", so
      // entries that started together must still share a position.
      EXPECT_EQ(texts[at].substr(1), images[at].substr(1)) << n;
      EXPECT_EQ(texts[at].substr(1), sounds[at].substr(1)) << n;
    }
  }
}

}  // namespace
