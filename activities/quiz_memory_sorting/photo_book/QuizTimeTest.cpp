#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeGameManager.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeScene.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/TestWorld.h"
#include "tests/peers/TestInstall.h"

namespace QuizTime {
namespace {

using ActivityTest::StepUntil;
using Manager = QuizTimeGameManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_talk_quiz_time/";

std::map<std::string, std::string> SampleRow() {
  return {{"pages_textcolor", "#333333;#E8542F"},
          {"DC_pages", "apple;bee;cat;dog;egg"},
          {"answer_text_with_enter", "apple;bee;cat;dog;big\\negg"},
          {"pages_image", "apple;bee;cat;dog;egg"},
          {"pages_narr", "n_apple;n_bee;n_cat;n_dog;n_egg"},
          {"DC_pages_incorrect", "fox;hat"},
          {"wrong_text_with_enter", "fox;red\\nhat"},
          {"pages_incorrect_image", "fox;hat"},
          {"bgm", "bgm"},
          {"sound_effect", "e0;e1;e2;e3;e4;e5"},
          {"intro_sentence", "Find the photos!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class QuizTimeTest : public Engine::TestWorld {
 protected:
  QuizTimeTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "n_apple", "n_bee", "n_cat", "n_dog", "n_egg", "bgm", "e0", "e1", "e2",
                             "e3", "e4", "e5"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_talk_a") +
                       LessonTables::Page("p72", "vaz_talk_a", 1, "talk_quiz_time", 72, kKey));
    ActivityTest::LoadLaunchedScenes();
  }

  void LoadRow(const std::map<std::string, std::string>& row = SampleRow(), int key = kKey) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableTalkQuizTime>(install.Folder().Path() + "/master.db",
                                                                       "talk_quiz_time", {key}, row, 1));
  }
  // The scene on its own: the game plays its own exercise `idd`.
  void Open() {
    Engine::SceneManager::LoadScene(kSceneName);
    Engine::Runtime::Step(ActivityTest::kFrame);
    Engine::Random::InitState(7);
  }

  static Manager* M() { return Manager::Instance(); }
  static QuizTimePhoto* RightCard() {
    for (auto* card : M()->Cards())
      if (card && card->Answer()) return card;
    return nullptr;
  }
  static QuizTimePhoto* WrongCard() {
    for (auto* card : M()->Cards())
      if (card && !card->Answer()) return card;
    return nullptr;
  }
  static bool Waiting() { return M()->state == GameState::Wait; }
  static Engine::Vector2 Spot() { return ActivityTest::At(M()->GetPhotoAnswerTransform()->gameObject()); }
  static void DragTo(QuizTimePhoto* card, Engine::Vector2 to) {
    ActivityTest::Drag(ActivityTest::At(card->gameObject()), to);
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

TEST_F(QuizTimeTest, TwelveRightCardsTurnThePageTwiceAndEndInTheOutro) {
  LoadRow();
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(M()->path, "t01_quiztime_10001");
  EXPECT_EQ(M()->remainedNumberCounter->text(), "12");
  ASSERT_TRUE(StepUntil(Waiting));
  // The first question asks keyword 0 by its photo.
  EXPECT_TRUE(ActivityTest::Has(events.audio, "apple"));
  auto cards = M()->Cards();
  std::vector<std::string> shown;
  for (auto* card : cards) shown.push_back(card->Keyword());
  auto* right = RightCard();
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(right->Keyword(), "apple");
  Engine::Vector2 spot = Spot();
  DragTo(right, spot);
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_EQ(events.records[0].rfind("{\"randomInfo\":[" + ActivityTest::Quoted(shown) +
                                        "],\"lineUp\":1,\"question\":\"apple\",\"questionType\":\"image\","
                                        "\"answer\":\"apple\",\"line\":[",
                                    0),
            0u)
      << events.records[0];
  EXPECT_NE(events.records[0].find("],\"isCorrect\":true}"), std::string::npos);
  std::set<int> turnsAt;
  for (int q = 0; q < 12; ++q) {
    if (q > 0) {
      ASSERT_TRUE(StepUntil([&] { return M()->quizCount == q && Waiting(); })) << q;
      if (q % 4 == 0) turnsAt.insert(q);
      // Odd questions ask for the word in the text slot.
      auto* card = RightCard();
      ASSERT_NE(card, nullptr) << q;
      EXPECT_EQ(card->typePhoto, q % 2 == 0);
      const std::vector<std::string> keywords = {"apple", "bee", "cat", "dog", "bigegg"};
      EXPECT_EQ(card->Keyword(), keywords[M()->answerList[q]]) << q;
      DragTo(card, Spot());
    }
    ASSERT_TRUE(StepUntil([&] { return M()->quizCount == q + 1 || M()->outroStarted(); })) << q;
  }
  EXPECT_EQ(turnsAt, (std::set<int>{4, 8}));
  ASSERT_TRUE(StepUntil([] { return M()->outroStarted(); }));
  EXPECT_EQ(M()->remainedNumberCounter->text(), "0");
  EXPECT_TRUE(M()->isAchieved);
  EXPECT_EQ(events.goals, 1);
  EXPECT_EQ(events.records.size(), 12u);
  for (auto& record : events.records) EXPECT_NE(record.find("\"isCorrect\":true"), std::string::npos) << record;
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

}  // namespace
}  // namespace QuizTime
