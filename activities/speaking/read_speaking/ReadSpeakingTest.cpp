#include "activities/speaking/read_speaking/ReadSpeakingTest.h"

#include <set>

#include "activities/common/ScreenShapesTest.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ReadSpeaking {
namespace {

TEST(ReadSpeakingTextTest, TimesAndLoggedAddresses) {
  struct Case {
    float seconds;
    const char* text;
  };
  for (auto [seconds, text] : {Case{0, "0:00"}, Case{9.99f, "0:09"}, Case{75.9f, "1:15"}, Case{600, "10:00"},
                               Case{3599.5f, "59:59"}})
    EXPECT_EQ(ReadSpeakingVideoController::ConvertToTimeText(seconds), text) << seconds;
  EXPECT_EQ(ReadSpeakingGameManager::WithoutQuery("http://h/storage/a.mp4?signature=00ff"),
            "http://h/storage/a.mp4");
  EXPECT_EQ(ReadSpeakingGameManager::WithoutQuery("http://h/a.mp4"), "http://h/a.mp4");
  struct Path {
    const char* video;
    const char* local;
  };
  for (auto [video, local] :
       {Path{"read_speaking/cat_milk.mp4", "read_speaking/cat_milk"}, Path{"a.b/clip", "a.b/clip"},
        Path{"clip.mov", "clip"}, Path{"clip", "clip"}, Path{"a/b.c.mp4", "a/b.c"}, Path{"", ""}})
    EXPECT_EQ(ReadSpeakingGameManager::LocalClipPath(video), local) << video;
}

TEST_F(ReadSpeakingTest, AMissingRowPlaysTheFirstRow) {
  ActivityTest::OpenScene("Read_speaking_scene", 103, 12345);
  auto* m = ReadSpeakingGameManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->refused());
  ASSERT_NE(m->MasterInfo(), nullptr);
  EXPECT_EQ(m->MasterInfo()->ReadSpeakingActivityMid, ReadSpeakingGameManager::FallbackRowKey);
}

TEST_F(ReadSpeakingTest, RowsThatCannotPlayAreRefused) {
  struct Case {
    const char* set;
    int key;
  };
  for (auto [set, key] :
       {Case{"instruction_audio = 'a;b'", 10001}, Case{"multiple_choice_audio_2 = 'a;b'", 10001},
        Case{"outro_sentence_audio_upload = 'a'", 10001},
        // Keys whose passages the scene cannot hold: below the first row, far beyond it.
        Case{"read_speaking_activity_mid = 9000", 9000}, Case{"read_speaking_activity_mid = 10500", 10500}}) {
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableReadSpeakingActivity>(
        "read_speaking_activity", set));
    ActivityTest::OpenScene("Read_speaking_scene", 103, key);
    auto* m = ReadSpeakingGameManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refused()) << set;
    StepSeconds(3);
    EXPECT_FALSE(m->introEnded()) << set;
    EXPECT_TRUE(m->VideoID().empty() || m->StreamingURL().empty()) << set;
  }
}

// The clip of each round that goes with the child's recording is loaded when the scene starts, from
// the activity's sounds: none for row 10008's first round, whatever it names; a name that does not
// load is logged and the scene plays on.
TEST_F(ReadSpeakingTest, TheRecordingClipsOfTheRoundsAreLoadedAtTheStart) {
  struct Case {
    const char* set;  // on the sample row, or nothing
    int key;
    std::vector<const char*> clips;  // by round; nullptr for none
    const char* logged;              // the missing clip's path, or nothing
  };
  for (const auto& c : std::vector<Case>{
           {nullptr, 10001, {"passage_01", "passage_02", "passage_03"}, nullptr},
           {"read_speaking_activity_mid = 10008", 10008, {nullptr, "passage_02", "passage_03"}, nullptr},
           {"read_speaking_activity_mid = 10008, recording_audio_1 = 'no_such_clip', recording_audio_3 = "
            "'passage_01'",
            10008,
            {nullptr, "passage_02", "passage_01"},
            nullptr},
           {"recording_audio_2 = 'no_such_clip'",
            10001,
            {"passage_01", nullptr, "passage_03"},
            "not load Resources : Sounds_read_speaking_activity/no_such_clip"}}) {
    SCOPED_TRACE(c.set ? c.set : "the sample row");
    if (c.set) {
      ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableReadSpeakingActivity>(
          "read_speaking_activity", c.set));
    }
    Engine::LogCapture logs;
    ActivityTest::OpenScene("Read_speaking_scene", 103, c.key);
    auto* m = ReadSpeakingGameManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->refused());
    ASSERT_NE(m->MasterInfo(), nullptr);
    EXPECT_EQ(m->MasterInfo()->ReadSpeakingActivityMid, c.key);
    for (int round = 0; round < 3; ++round) {
      const auto& clip = StepOf(m)->RecordingClip(round);
      const char* name = c.clips[static_cast<size_t>(round)];
      if (!name) {
        EXPECT_EQ(clip, nullptr) << round;
        continue;
      }
      ASSERT_NE(clip, nullptr) << round;
      auto expected =
          Engine::Resources::Load<Engine::AudioClip>(std::string("Sounds_read_speaking_activity/") + name);
      ASSERT_NE(expected, nullptr) << name;
      EXPECT_EQ(clip->name(), expected->name()) << round;
      EXPECT_GT(clip->length(), 0.0f) << round;
    }
    EXPECT_EQ(logs.Count(Engine::LogType::Error, "not load Resources"), c.logged ? 1 : 0);
    if (c.logged) {
      EXPECT_TRUE(logs.Contains(c.logged));
    }
    // The intro then plays as ever.
    EXPECT_TRUE(StepUntil([m] { return m->introEnded(); }, 30));
  }
}

// The question as the child first sees it: four boxes, none marked right or wrong, and Tamsin, who
// hosts the page, in sight beside the passage; a wrong box then shows its wrong mark.
TEST_F(ReadSpeakingTest, BeforeAnAnswerNoBoxCarriesATickAndTamsinStaysInSight) {
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* step = StepOf(m);
  ASSERT_TRUE(StepUntil([&] { return QuestionReady(m); }));
  StepSeconds(1.5f);
  auto tick = EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Check);
  ASSERT_EQ(step->fourChoiceIcon.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    auto* mark = step->fourChoiceIcon[i]->GetComponent<Engine::Image>();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isActiveAndEnabled()) << i;
    EXPECT_NE(mark->sprite(), tick) << "box " << i << " shows a tick before any answer";
    EXPECT_FALSE(step->fourChoiceWrongIcon[i]->activeInHierarchy()) << i;
  }
  auto* tamsin = Engine::GameObject::Find("Tamsin");
  ASSERT_NE(tamsin, nullptr);
  auto* host = tamsin->GetComponent<Engine::Image>();
  // Most of the picture's own pixels show.
  int drawn = ActivityTest::InkedPixels(host);
  auto box = ActivityTest::ScreenBoxOf(tamsin);
  EXPECT_GT(drawn, 0.2f * (box[2] - box[0]) * (box[3] - box[1])) << "Tamsin is covered";
  EXPECT_FALSE(ActivityTest::Overlap(tamsin, Engine::GameObject::Find("Sheet")));

  const Row& row = *m->MasterInfo();
  int wrong = BoxOf(step, row.MultipleChoiceText1[1]);
  TapBox(m, wrong);
  ASSERT_TRUE(StepUntil([&] { return step->fourChoiceWrongIcon[static_cast<size_t>(wrong)]->activeSelf(); }));
  EXPECT_FALSE(step->fourChoiceIcon[static_cast<size_t>(wrong)]->activeSelf());
}

// The question page as it slides in: the round's passage card holds the passage's words (not only
// the "listen" hint), and the page stands on a pictured scene, not a plain fill.
TEST_F(ReadSpeakingTest, ThePassageCardHoldsItsWordsOnAPicturedBackground) {
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(StepUntil([&] { return QuestionReady(m); }));
  auto* words = Engine::GameObject::Find("Passage0/box/PassageText");
  ASSERT_NE(words, nullptr);
  ASSERT_TRUE(words->activeInHierarchy());
  auto* text = words->GetComponent<Engine::Text>();
  EXPECT_EQ(text->text(), m->MasterInfo()->MultipleChoiceText1.front());
  EXPECT_GT(ActivityTest::InkedPixels(text), 200) << "the passage's words are not drawn";
  EXPECT_FALSE(StepOf(m)->QuizObjects().empty() || StepOf(m)->QuizObjects()[0]->AnswerObject()->activeSelf())
      << "the answer is marked before it is found";

  // Down the screen's left edge, beside Tamsin: sky, sun or clouds and hills, in many shades.
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  std::set<int> shades;
  for (int y = 0; y < Engine::Screen::height(); ++y) {
    auto c = frame.GetPixel(4, y);
    shades.insert((c.r / 16) << 8 | (c.g / 16) << 4 | c.b / 16);
  }
  EXPECT_GE(shades.size(), 4u) << "the page stands on a plain fill";
}

// At every screen shape the video as it plays, zoomed in, stands whole on the screen with its
// frame, clear of the back button and the gauge, and the count badge draws nothing over it.
TEST_F(ReadSpeakingTest, ThePlayingVideoStandsWholeOnEveryScreenShapeClearOfTheCornerControls) {
  ActivityTest::ScreenRestore restore;
  UseMessageServer();
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(width);
    Engine::Screen::SetResolution(width, height);
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepUntil([&] { return m->IsVideoPlaying(); }));
    StepSeconds(1.2f);
    ASSERT_TRUE(m->IsVideoPlaying());
    auto* back = Engine::GameObject::Find("BackButton");
    ASSERT_NE(back, nullptr);
    for (const char* name : {"Screen", "VideoFrame", "Video"}) {
      auto* part = Engine::GameObject::Find(name);
      ASSERT_NE(part, nullptr) << name;
      EXPECT_TRUE(part->activeInHierarchy()) << name;
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(part);
      EXPECT_TRUE(l >= 0 && b >= 0 && r <= static_cast<float>(width) && t <= static_cast<float>(height))
          << name << " reaches " << l << ", " << b << " to " << r << ", " << t;
      EXPECT_FALSE(ActivityTest::Overlap(part, back)) << name;
      EXPECT_FALSE(ActivityTest::Overlap(part, m->countingUI->gameObject())) << name;
    }
    // Large: the picture spans most of the screen across or down.
    auto video = ActivityTest::ScreenBoxOf(Engine::GameObject::Find("Video"));
    EXPECT_TRUE(video[3] - video[1] > 0.6f * height || video[2] - video[0] > 0.6f * width);
    for (auto* graphic : m->countDown->GetComponentsInChildren<Engine::Graphic>())
      EXPECT_FALSE(graphic->isActiveAndEnabled()) << "the count badge shows over the video";
  }
}

TEST_F(ReadSpeakingTest, WithoutTheSpeechServiceAnAttemptEndsAtScoreZero) {
  UseNoSocket();
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ToRecordPhase(m);
  auto* step = StepOf(m);
  int frames = 0;
  ASSERT_TRUE(StepUntil([&] { return Quiet(frames) && Usable(step->recordButton); }));
  for (int i = 0; i < 3 && !step->IsRecording(); ++i) TapButton(step->recordButton);
  ASSERT_TRUE(step->IsRecording());
  WaitForResult(step);
  EXPECT_EQ(step->SrScore(), 0.0);
  EXPECT_EQ(step->LastStamp(), 2);
  EXPECT_EQ(Engine::Toast::Current(),
            std::optional<std::string>(ReadSpeakingStepFourChoice::ServiceUnreachableText));
}

TEST_F(ReadSpeakingTest, AResumeDuringARecordingStartsTheAttemptAgainWithTheAnswer) {
  auto& socket = UseSocket();
  UseMessageServer();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ToRecordPhase(m);
  auto* step = StepOf(m);
  StartRecording(step);
  Engine::AppLifecycle::SetPause(true);
  Step();
  Engine::AppLifecycle::SetPause(false);
  EXPECT_TRUE(step->IsRecording());
  WaitForResult(step);
  auto sessions = socket.Sessions(2);
  ASSERT_EQ(sessions.size(), 2u);
  for (auto& session : sessions)
    EXPECT_EQ(session.targetTranscript, m->MasterInfo()->MultipleChoiceText1.front());
  EXPECT_EQ(step->LastStamp(), 0);
}

// The child leaves the page while the recording streams, at a different moment each time; the
// page opened again tears the last one down with its recorder and socket.
TEST_F(ReadSpeakingTest, LeavingMidRecordingAgainAndAgainTearsTheStreamDown) {
  UseSocket();
  UseMessageServer();
  for (int i = 0; i < 8; ++i) {
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    ToRecordPhase(m);
    StartRecording(StepOf(m));
    StepFrames(i % 3);
  }
  // Left once more, for another page: every stream ends.
  EXPECT_TRUE(LeaveAndEndStreams(8));
}

}  // namespace
}  // namespace ReadSpeaking
