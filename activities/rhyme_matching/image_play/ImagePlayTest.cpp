/*
 * Plays the picture-slot scene from outside with simulated drags and taps, then checks the
 * manager's state and what reached the recorder. The fixture registers the scene, short voices and
 * 8 by 8 pictures and installs a recording data manager; Open then writes a content row, opens
 * page p61 and steps until the play is ready. The tests cover a full game, wrong drops, idle
 * hints, the tutorial, the back button, and rows that are short, long or absent. Waits are given
 * in seconds of the test world and must fit the delays of the play.
 */
#include "activities/rhyme_matching/image_play/ImagePlayManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/rhyme_matching/image_play/ImagePlayAnswer.h"
#include "activities/rhyme_matching/image_play/ImagePlayQuestion.h"
#include "activities/rhyme_matching/image_play/ImagePlayScene.h"
#include "activities/rhyme_matching/image_play/ImagePlayUI.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace ImagePlay {
namespace {

using ActivityTest::StepUntil;
using Manager = ImagePlayManager;
// Also the number in the ImagePlay_20001 picture folder and in the sample question's path, so all
// of them must change together.
constexpr int kKey = 20001;
// In slot order: word i belongs to slot i and to picture i, which lets the tests drag by one
// number.
const std::vector<std::string> kWords{"cat", "hat", "bat", "dog", "log", "frog"};

// Lists are split at semicolons, and entry i of the keywords, pictures and voices goes with slot
// i. Some tests copy this row and alter a column.
std::map<std::string, std::string> Row() {
  return {{"sound_bgm", "bgm"},
          {"keyword_DC", "cat;hat;bat;dog;log;frog"},
          {"name", "a;b;c;d;e;f"},
          {"image_keyword", "p_cat;p_hat;p_bat;p_dog;p_log;p_frog"},
          {"color", "#FF0000"},
          {"sound_keyword", "v_cat;v_hat;v_bat;v_dog;v_log;v_frog"},
          {"intro_sentence", "Put each picture in its place!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class ImagePlayTest : public Engine::TestWorld {
 protected:
  ImagePlayTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"bgm", "intro", "common_answer_correct", "common_answer_wrong", "common_alarm"})
      ActivityTest::Voice(std::string(Manager::Sound) + "/" + name, 0.5f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    for (auto& word : kWords) {
      ActivityTest::Voice(std::string(Manager::Sound) + "/v_" + word, 0.5f);
      auto texture = Engine::Texture2D::Create(8, 8);
      Engine::Resources::Register("ImagePlay_20001/p_" + word, Engine::Sprite::FromTexture(texture));
    }
    ActivityTest::RecordInto(events);
    CommonDataCollectionManager::SetInstance(std::make_shared<ActivityTest::RecordingManager>(events));
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p61", "vaz_rhyme_a", 1, "rhyme_play", 61, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Runs when the lesson root is about to change scene, which is how the tests see the back
    // button leave.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    // The flag is set through a static call and one test turns it on, so the fixture starts by
    // turning it off.
    Lessons::LessonSession::SetTutorial(false);
  }
  // A failed ASSERT in here ends Open only, not the test that called it, so the test's later
  // checks may then fail too.
  void Open(const std::map<std::string, std::string>& row = Row()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymePlay>(install.Folder().Path() + "/master.db",
                                                                    "rhyme_play", {kKey}, row, 1));
    ActivityTest::OpenPage("p61");
    // A fixed seed makes random choices from here on repeat in each run.
    Engine::Random::InitState(7);
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused()) << (M()->failedChecks().empty() ? "" : M()->failedChecks()[0]);
    ASSERT_TRUE(StepUntil(
        [] { return M()->State() == ImagePlayState::Game || M()->State() == ImagePlayState::Tutorial; }));
  }
  static Manager* M() { return Manager::Instance(); }
  static Engine::Vector2 At(const Engine::Component* c) { return ActivityTest::At(c->gameObject()); }
  static ImagePlayAnswerItem* Picture(int i) { return M()->answer->items[static_cast<size_t>(i)].Get(); }
  static ImagePlayQuestionItem* Slot(int i) { return M()->question->items[static_cast<size_t>(i)].Get(); }
  // Dragged in a few steps of 0.1 s from picture `i` to `to`.
  static void Drag(int i, Engine::Vector2 to) { ActivityTest::Drag(At(Picture(i)->item.Get()), to); }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

TEST_F(ImagePlayTest, EveryPictureOnItsSlotThenTheReviewAndTheFinishButton) {
  Open();
  EXPECT_EQ(M()->State(), ImagePlayState::Game);
  auto home0 = Picture(0)->transform()->localPosition();
  Drag(0, At(Slot(0)));
  ASSERT_EQ(events.records.size(), 1u);
  auto& first = events.records[0];
  // Searching backwards from position 0 makes this a prefix test. It stops before the coordinate's
  // value, which hangs on the path of the drag.
  EXPECT_EQ(first.rfind("{\"interactedWord\":\"cat\",\"coordinate\":{\"x\":", 0), 0u) << first;
  EXPECT_NE(first.find("\"imageMatched\":\"cat\",\"isCorrect\":true,\"inReview\":false}"), std::string::npos)
      << first;
  // The brace inside the list shows that at least one point of the drag was logged.
  EXPECT_NE(first.find("\"line\":[{"), std::string::npos) << first;
  EXPECT_TRUE(ActivityTest::Has(events.audio, "cat")) << "the picture's voice as the drag began";
  EXPECT_TRUE(M()->clears().at(0));
  EXPECT_FALSE(Picture(0)->item->gameObject()->activeSelf());
  EXPECT_TRUE(Slot(0)->on->activeSelf());
  EXPECT_TRUE(ActivityTest::Has(events.texts, "cat"));
  EXPECT_EQ(Picture(0)->transform()->localPosition(), home0) << "picture 0 keeps its place";
  EXPECT_FALSE(M()->EnableDrag()) << "2 s before the next drag";
  for (int i = 1; i < 6; ++i) {
    // Without this wait the next drag would be ignored, as a filled slot blocks dragging for a
    // while.
    ASSERT_TRUE(StepUntil([] { return M()->EnableDrag(); }, 3)) << i;
    Drag(i, At(Slot(i)));
    EXPECT_TRUE(M()->clears().at(i)) << i;
  }
  // The goal is not reported with the last drop, but by the time the review starts.
  EXPECT_EQ(events.goals, 0);
  ASSERT_TRUE(StepUntil([] { return M()->State() == ImagePlayState::Review; }, 3));
  EXPECT_EQ(events.goals, 1);
  EXPECT_TRUE(M()->ui->finishButton->gameObject()->activeSelf());
  // A review tap logs the slot, an empty line and inReview true.
  StepSeconds(0.6f);
  ActivityTest::Tap(At(Slot(2)));
  EXPECT_NE(events.records.back().find("\"interactedWord\":\"bat\""), std::string::npos);
  EXPECT_NE(events.records.back().find(
                "\"line\":[],\"imageMatched\":\"null\",\"isCorrect\":false,\"inReview\":true}"),
            std::string::npos)
      << events.records.back();
  ActivityTest::Tap(At(M()->ui->finishButton.Get()));
  EXPECT_FALSE(M()->ui->finishButton->gameObject()->activeSelf());
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

// The sample row ships its own question picture (a house and a pond): it stands in for the
// scene's own, which is hidden, and its slots are the ones played.
TEST_F(ImagePlayTest, TheRowsOwnQuestionPictureTakesThePlaceOfTheScenesOwn) {
  Open();
  auto* own = M()->questionRoot->Find("Question");
  ASSERT_NE(own, nullptr);
  EXPECT_FALSE(own->gameObject()->activeSelf());
  auto* layout = M()->questionRoot->Find("ImagePlayQ_20001");
  ASSERT_NE(layout, nullptr);
  // The manager now points at the question inside the row's layout, so Slot looks in that picture.
  EXPECT_EQ(M()->question->transform()->parent(), layout);
  EXPECT_NE(layout->Find("Question/House"), nullptr);
  ASSERT_EQ(M()->question->items.size(), 6u);
  Drag(0, At(Slot(0)));
  EXPECT_TRUE(M()->clears().at(0));
}

TEST_F(ImagePlayTest, AWrongSlotOrNoSlotSendsThePictureBackAndIsLogged) {
  Open();
  // Picture 1 is hat and slot 0 is cat, so the record must name hat as moved and cat as the slot
  // it met.
  Drag(1, At(Slot(0)));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"interactedWord\":\"hat\""), std::string::npos);
  EXPECT_NE(events.records[0].find("\"imageMatched\":\"cat\",\"isCorrect\":false"), std::string::npos)
      << events.records[0];
  EXPECT_FALSE(M()->clears().at(1));
  StepSeconds(0.7f);
  // The picture moves within its own place, so being home means local position zero, here within
  // 0.001.
  EXPECT_NEAR(Picture(1)->item->transform()->localPosition().magnitude(), 0, 1e-3);
  EXPECT_TRUE(Picture(1)->item->gameObject()->activeSelf());
  Drag(1, {20, 480});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"imageMatched\":\"null\",\"isCorrect\":false"), std::string::npos);
  // A drag shorter than one sample: coordinate (0, 0) and an empty line.
  StepSeconds(0.7f);
  ActivityTest::DragInOneMove(At(Picture(2)->item.Get()), {20, 480});
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_NE(events.records[2].find("\"coordinate\":{\"x\":0.0,\"y\":0.0},\"line\":[]"), std::string::npos)
      << events.records[2];
}

TEST_F(ImagePlayTest, IdleHintsFlickerAnOpenPictureAndTheTutorialReplaysTheFinger) {
  Open();
  // The idle time has grown through the intro too: the first hint comes sooner than a full idle
  // spell after the game's start.
  auto hinted = [] {
    for (auto& item : M()->answer->items)
      if (item->affordance->gameObject()->activeSelf()) return true;
    return false;
  };
  float waited = 0;
  // Adds up the frames to measure when the first hint comes; the 5.3 s cap ends the loop if none
  // does.
  while (!hinted() && waited < 5.3f) {
    Step();
    waited += ActivityTest::kFrame;
  }
  EXPECT_TRUE(hinted());
  EXPECT_LT(waited, M()->AffordanceDuration - 0.2f);
  // Must be set before the page opens again, as it decides whether the play starts in the
  // tutorial.
  Lessons::LessonSession::SetTutorial(true);
  Open();
  EXPECT_EQ(M()->State(), ImagePlayState::Tutorial);
  EXPECT_FALSE(M()->EnableDrag());
  StepSeconds(10.3f);
  // The finger is on show at this point and goes within 3 s, in line with its default move of 1.5
  // s.
  EXPECT_TRUE(M()->ui->finger->activeSelf());
  ASSERT_TRUE(StepUntil([] { return !M()->ui->finger->activeSelf(); }, 3));
  // A right drop in the tutorial moves the play on to the game state.
  Drag(0, At(Slot(0)));
  EXPECT_EQ(M()->State(), ImagePlayState::Game);
}

TEST_F(ImagePlayTest, VoicesThatDoNotLineUpAreNotPlayedAndAVoicePastTheListPlaysNothing) {
  auto row = Row();
  // Two voices for six keywords: even picture 0, which has an entry, must stay silent.
  row["sound_keyword"] = "v_cat;v_hat";
  Open(row);
  // Forgets what was recorded while opening, so the check sees only what the drag causes.
  events.audio.clear();
  Drag(0, At(Slot(0)));
  EXPECT_TRUE(events.audio.empty());
  // 9 lies past the list and -1 before it; neither may play a sound.
  M()->PlayVoice(9);
  M()->PlayVoice(-1);
  EXPECT_TRUE(events.audio.empty());
}

TEST_F(ImagePlayTest, ARowWithoutSixKeywordsAndPicturesIsRefused) {
  struct Case {
    std::string column, value, check;
  };
  // Each case shortens one list, to two keywords or to five pictures, and names the check that
  // must be reported.
  for (const auto& c : {Case{"keyword_DC", "cat;hat", "a keyword per slot"},
                        Case{"image_keyword", "p_cat;p_hat;p_bat;p_dog;p_log", "a picture per slot"}}) {
    auto row = Row();
    row[c.column] = c.value;
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymePlay>(install.Folder().Path() + "/master.db",
                                                                    "rhyme_play", {kKey}, row, 1));
    // Cleared for each case, so records of the one before can't count.
    events = {};
    ActivityTest::OpenPage("p61");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused());
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.column;
    StepSeconds(3);
    EXPECT_EQ(M()->State(), ImagePlayState::None);
    EXPECT_TRUE(events.records.empty());
  }
  // Longer lists are played: only the first six entries are read.
  auto row = Row();
  row["keyword_DC"] += ";fox";
  row["image_keyword"] += ";p_fox";
  Open(row);
}

// The back button leaves once; the unit close is reported only while the game collects data.
TEST_F(ImagePlayTest, TheBackButtonLeavesOnceAndReportsTheCloseOnlyWithDataCollection) {
  for (bool collect : {true, false}) {
    Open();
    M()->useDataCollection = collect;
    events.closes.clear();
    backs = 0;
    // Two taps in a row: the second must neither leave nor report again.
    ActivityTest::Tap(At(M()->backButton.Get()));
    ActivityTest::Tap(At(M()->backButton.Get()));
    EXPECT_EQ(backs, 1) << collect;
    EXPECT_EQ(events.closes.size(), collect ? 1u : 0u) << collect;
  }
}

TEST_F(ImagePlayTest, AMissingRowIsNamedInTheLog) {
  // The row is stored under 20002, so looking up 20001 finds nothing.
  ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymePlay>(install.Folder().Path() + "/master.db",
                                                                  "rhyme_play", {kKey + 1}, Row(), 1));
  std::vector<std::string> logs;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) { logs.push_back(e.message); });
  // Opened directly by name, because Open would wait for a play that has started.
  ActivityTest::OpenScene(kSceneName, 61, kKey);
  // The sink refers to the local list, so it is taken off before a failed check can end the test.
  Engine::Log::RemoveSink(sink);
  ASSERT_NE(M(), nullptr);
  EXPECT_TRUE(ActivityTest::Has(logs, "MasterInfoRhymePlay is null : " + std::to_string(kKey)));
  // That line only: nothing more is logged or done about the row.
  for (auto& line : logs) EXPECT_EQ(line.find("row exists"), std::string::npos) << line;
  StepSeconds(3);
  EXPECT_EQ(M()->State(), ImagePlayState::None);
  EXPECT_TRUE(events.texts.empty());
  // The way out must work although no content was loaded.
  ActivityTest::Tap(At(M()->backButton.Get()));
  EXPECT_EQ(backs, 1);
}

}  // namespace
}  // namespace ImagePlay
