#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/VolumePromptTest.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixEarlier.h"
#include "activities/talk_keyword/tap_an_fennix/TapanFennixScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/popups/MessageBoxPopup.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "masterdata/read/ReadContentTables.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace TapanFennix {
namespace {

using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = TapanFennixManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_tap_an_fennix/";
constexpr const char* kInstruction = "Tap the one you hear.";

Row SampleRow() {
  return {{"sound_bgm", "bgm"},
          {"effect_audio", "e_up;e_wrong;e_right;e_leave"},
          {"keyword_DC", "cat;dog;hen;pig;cow;fox"},
          {"sound_keyword", "k_cat;k_dog;k_hen;k_pig;k_cow;k_fox"},
          {"intro_sentence", "Let's tap!"},
          {"intro_sentence_audio", "intro"},
          {"instruction_sentence", kInstruction},
          {"instruction_sentence_audio", "instruction"},
          {"outro_score", "3;6"},
          {"outro_sentence", "Well tapped!"},
          {"outro_sentence_audio", "outro"}};
}

class TapanFennixEarlierTest : public Engine::TestWorld {
 protected:
  TapanFennixEarlierTest() {
    SetVariant(Variant::Earlier);
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RegisterMessageBox();
    for (const char* name : {"intro", "instruction", "e_up", "e_wrong", "e_right", "e_leave", "k_cat",
                             "k_dog", "k_hen", "k_pig", "k_cow", "k_fox"})
      ActivityTest::Voice(kFolder + std::string(name), 0.4f);
    ActivityTest::Voice(kFolder + std::string("bgm"), 5.0f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_sound_a") +
                       LessonTables::Page("p84", "vaz_sound_a", 1, "sound_tap_an_fennix", 84, kKey) +
                       LessonTables::Page("p90", "vaz_sound_a", 1, "read_tap_an_fennix", 90, kKey));
    ActivityTest::LoadLaunchedScenes();
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }
  ~TapanFennixEarlierTest() override { SetVariant(Variant::Renewed); }

  void LoadSound(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableSoundTapAnFennix>(
        install.Folder().Path() + "/master.db", "sound_tap_an_fennix", {kKey}, row, 1));
  }
  void LoadRead() {
    Row row = SampleRow();
    row.erase("outro_score");
    row["keyword_DC"] = "sun;bus;cup;bed;box;elephant";
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableReadTapAnFennix>(
        install.Folder().Path() + "/master.db", "read_tap_an_fennix", {kKey}, row, 1));
  }
  void Open(const char* page = "p84", bool firstPlay = false) {
    Lessons::LessonSession::SetTutorial(firstPlay);
    Engine::Random::InitState(9);
    ActivityTest::OpenPage(page);
    ASSERT_NE(M(), nullptr);
    if (!M()->refused()) {
      ASSERT_TRUE(ActivityTest::AnswerVolumePrompt());
    }
  }

  static Manager* M() { return Manager::Instance(); }
  // The signs of the stage are up and take taps.
  static bool WaitForStage(float seconds = 15) {
    return StepUntil(
        [] {
          return M()->isAppearDone && !M()->quizSigns.empty() &&
                 std::all_of(M()->quizSigns.begin(), M()->quizSigns.end(),
                             [](auto& s) { return s->MyCollider()->enabled(); });
        },
        seconds);
  }
  // The stage after this one.
  static bool WaitForNextStage() {
    return StepUntil([] { return M()->quizSigns.empty(); }, 10) && WaitForStage();
  }
  static TapanFennixSign* SignOf(const std::string& word, bool other = false) {
    for (auto& s : M()->quizSigns)
      if ((s->Keyword() == word) != other) return s.Get();
    return nullptr;
  }
  static void TapSign(TapanFennixSign* sign) {
    ASSERT_NE(sign, nullptr);
    auto* box = static_cast<Engine::BoxCollider*>(sign->MyCollider());
    auto p = Engine::Camera::main()->WorldToScreenPoint(box->transform()->TransformPoint(box->center));
    ActivityTest::Tap({p.x, p.y}, 1);
  }
  static std::string HoleWords() {
    std::vector<std::string> words;
    for (auto& hole : M()->DatacollectionHoles) {
      std::string word = "null";
      for (auto& s : M()->quizSigns)
        if (s->transform()->parent() == hole.Get()) word = s->Keyword();
      words.push_back(word);
    }
    return ActivityTest::Quoted(words);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(TapanFennixEarlierTest, EveryKeywordFoundOnceCountsDownToThePlainOutro) {
  LoadSound();
  Open();
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->signs.size(), 5u);
  EXPECT_EQ(M()->counter->text->text(), "06");
  ASSERT_TRUE(WaitForStage());
  auto said = std::find(events.audio.begin(), events.audio.end(), kInstruction);
  ASSERT_EQ(events.audio.end() - said, 3);
  EXPECT_EQ(said[1], M()->currentQuiz);
  EXPECT_EQ(said[2], M()->currentQuiz);
  EXPECT_EQ(M()->quizSigns.size(), 3u);
  std::string first = M()->currentQuiz;
  std::string holes = HoleWords();
  TapSign(SignOf(first));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0], "{\"randomInfo\":[" + holes + "],\"lineUp\":1,\"answer\":\"" + first +
                                   "\",\"question\":\"" + first + "\",\"isCorrect\":true}");
  std::vector<std::string> found = {first};
  for (int n = 2; n <= 6; ++n) {
    ASSERT_TRUE(WaitForNextStage()) << n;
    // Three signs while more than four keywords remain, then four.
    EXPECT_EQ(M()->quizSigns.size(), n <= 2 ? 3u : 4u) << n;
    EXPECT_EQ(std::find(found.begin(), found.end(), M()->currentQuiz), found.end());
    found.push_back(M()->currentQuiz);
    TapSign(SignOf(M()->currentQuiz));
    EXPECT_NE(events.records.back().find("\"lineUp\":" + std::to_string(n)), std::string::npos)
        << events.records.back();
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 15));
  EXPECT_EQ(M()->counter->text->text(), "00");
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"cat", "cow", "dog", "fox", "hen", "pig"}));
}

TEST_F(TapanFennixEarlierTest, AWrongTapOrATimeOutAsksTheSameKeywordAgain) {
  LoadSound();
  Open();
  ASSERT_TRUE(WaitForStage());
  std::string asked = M()->currentQuiz;
  TapanFennixSign* wrong = SignOf(asked, true);
  std::string answer = wrong->Keyword();
  TapSign(wrong);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"lineUp\":1,\"answer\":\"" + answer + "\",\"question\":\"" + asked +
                                   "\",\"isCorrect\":false"),
            std::string::npos);
  // Taps are off until the next stage.
  TapSign(SignOf(asked));
  EXPECT_EQ(events.records.size(), 1u);
  ASSERT_TRUE(WaitForNextStage());
  EXPECT_EQ(M()->currentQuiz, asked);
  EXPECT_EQ(M()->counter->text->text(), "06");
  // No tap: the signs hide and the same keyword comes again.
  ASSERT_TRUE(WaitForNextStage());
  EXPECT_EQ(events.records.size(), 1u);
  EXPECT_EQ(M()->currentQuiz, asked);
  TapSign(SignOf(asked));
  EXPECT_NE(events.records.back().find("\"lineUp\":1,"), std::string::npos);
  EXPECT_NE(events.records.back().find("\"isCorrect\":true"), std::string::npos);
}

TEST_F(TapanFennixEarlierTest, SignsFollowTheirHoleMirroredInTwoAndFourAndSizedByContent) {
  LoadSound();
  Open();
  TapanFennixSign* sign = M()->signs[0].Get();
  const float sound[5] = {1.5f, 1.6f, 1.6f, 1.7f, 1.7f};
  for (int hole = 0; hole < 5; ++hole) {
    sign->Init(hole);
    bool mirrored = hole == 2 || hole == 4;
    EXPECT_EQ(sign->signText->localScale().x < 0, mirrored) << hole;
    EXPECT_FLOAT_EQ(sign->keyword->characterSize, sound[hole]) << hole;
  }
  LoadRead();
  Open("p90");
  ASSERT_FALSE(M()->refused());
  sign = M()->signs[0].Get();
  struct Case {
    int hole;
    const char* word;
    float size;
  };
  for (const auto& [hole, word, size] : {Case{0, "sun", 1.2f}, Case{0, "elephant", 0.97f},
                                         Case{1, "cup", 1.1f}, Case{3, "", 0.98f}, Case{4, "bed", 1.1f},
                                         // Four letters, six bytes: a short word.
                                         Case{0, "ni\xC3\xB1\xC3\xA9", 1.2f}}) {
    sign->SetKeyword(word);
    sign->Init(hole);
    EXPECT_FLOAT_EQ(sign->keyword->characterSize, size) << hole << word;
  }
}

TEST_F(TapanFennixEarlierTest, AFirstPlayGuidesAStageWithoutTaps) {
  LoadSound();
  Open("p84", true);
  ASSERT_TRUE(StepUntil([] { return M()->tutoHand->gameObject()->activeSelf(); }, 15));
  std::vector<int> holes;
  for (auto& s : M()->quizSigns) holes.push_back(s->HoleIndex());
  EXPECT_EQ(holes, (std::vector<int>{0, 1, 3}));
  TapSign(SignOf(M()->currentQuiz));
  EXPECT_TRUE(events.records.empty());
  ASSERT_TRUE(WaitForStage());
  EXPECT_FALSE(M()->isTutorial);
  EXPECT_FALSE(M()->tutoHand->gameObject()->activeSelf());
}

TEST_F(TapanFennixEarlierTest, AMissingKeywordSoundIsLoggedAndThePlayGoesOn) {
  Row row = SampleRow();
  row["sound_keyword"] = "k_cat;k_dog;k_none;k_pig;k_cow;k_fox";
  LoadSound(row);
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_EQ(M()->keywordSounds.size(), 6u);
  EXPECT_EQ(M()->keywordSounds[2], nullptr);
  EXPECT_NE(M()->keywordSounds[3], nullptr);
  EXPECT_EQ(M()->signs.size(), 5u);
  for (int n = 1; n <= 6; ++n) {
    ASSERT_TRUE(n == 1 ? WaitForStage() : WaitForNextStage()) << n;
    TapSign(SignOf(M()->currentQuiz));
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 15));
}

TEST_F(TapanFennixEarlierTest, BackTwiceClosesTheUnitOnce) {
  LoadSound();
  Open();
  ASSERT_TRUE(WaitForStage());
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(TapanFennixEarlierTest, RowsBreakingANeedAreRefusedAndOnlyBackWorks) {
  struct Case {
    const char* column;
    std::string value;
    const char* check;
  };
  for (const auto& [column, value, check] : {
           Case{"keyword_DC", "cat;dog;hen;pig", "five keywords or more"},
           Case{"sound_keyword", "k_cat;k_dog", "a sound for each keyword"},
           Case{"effect_audio", "e_up;e_wrong;e_right", "four effect sounds"},
       }) {
    Row row = SampleRow();
    row[column] = value;
    if (std::string(column) == "keyword_DC") row["sound_keyword"] = "k_cat;k_dog;k_hen;k_pig";
    events = {};
    LoadSound(row);
    Open();
    EXPECT_TRUE(M()->refused()) << check;
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), check)) << check;
    EXPECT_TRUE(M()->signs.empty());
    Engine::Runtime::StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's tap!")) << check;
  }
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

}  // namespace
}  // namespace TapanFennix
