#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "activities/speaking/talk_speaking/TalkSpeakingQuiz.h"
#include "activities/speaking/talk_speaking/TalkSpeakingRecord.h"
#include "activities/speaking/talk_speaking/TalkSpeakingResult.h"
#include "activities/speaking/talk_speaking/TalkSpeakingScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/device/Toast.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Image.h"

using Lessons::LessonGaugeCountCountingUI;

namespace TalkSpeaking {
namespace {

using Keys = std::vector<std::string>;

// Reads the keys from the raw JSON text, because a parsed nlohmann::json sorts its object keys by
// default and could no longer show the order in which they were logged.
Keys KeysOf(const std::string& json) { return ActivityTest::RecordKeys(json); }

// GoogleTest builds a new fixture for each test, so the events start out empty and counts taken
// from them cover one test only.
class TalkSpeakingTest : public SpeakingTest::SpeakingWorld {
 protected:
  TalkSpeakingTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    // EXPECT and not ASSERT: a failing ASSERT returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }
  // The sample page: a lesson of three rounds, stepped to the first quiz step.
  TalkSpeakingManager* Open() {
    ActivityTest::OpenPage("vaz_activities_p105");
    auto* m = TalkSpeakingManager::Instance();
    // Returns null only when there is no manager. A refused page or a quiz that is never reached
    // marks the test as failed but still returns the manager, so callers check for null alone.
    EXPECT_NE(m, nullptr);
    if (!m) return nullptr;
    EXPECT_FALSE(m->refused());
    EXPECT_TRUE(ActivityTest::StepUntil([&] { return m->State() == GameState::QUIZ; }));
    return m;
  }
  // Finds the right (answer true) or the wrong house of a slot, whichever side it stands on. Only
  // the left house's IsAnswer is read and the right house is taken to be its opposite, so call it
  // once the round is laid out. If the left picture house is the answer, House(m, 1, false) gives
  // the right one.
  static TalkSpeakingConveyorHouse* House(TalkSpeakingManager* m, int slot, bool answer) {
    auto& left = m->quizPanel->conveyor->leftHouses[static_cast<size_t>(slot)];
    return left->IsAnswer == answer ? left.Get()
                                    : m->quizPanel->conveyor->rightHouses[static_cast<size_t>(slot)].Get();
  }
  static void DropOn(TalkSpeakingConveyorHouse* house, TalkSpeakingBlankHouse* blank) {
    ActivityTest::Drag(ActivityTest::At(house->gameObject()), ActivityTest::At(blank->gameObject()));
  }
  // Both quiz steps answered right; stepped to the record panel's waiting.
  void SolveQuiz(TalkSpeakingManager* m) {
    auto* quiz = m->quizPanel.Get();
    // Slot 1 comes first because the picture step has CurrentIndex 1 and the word step 2. A
    // failing ASSERT in here leaves only this helper, and the calling test carries on with its
    // next statement.
    for (int slot : {1, 0}) {
      ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->State() == GameState::QUIZ; }));
      ASSERT_EQ(quiz->CurrentIndex(), slot == 1 ? 1 : 2);
      // The houses take no touch while a prompt plays.
      ASSERT_TRUE(ActivityTest::StepUntil([&] { return House(m, slot, true)->AbleTouch(); }));
      DropOn(House(m, slot, true), quiz->blank->blankHouses[static_cast<size_t>(slot)].Get());
      // Waiting for NONE shows that the drop was accepted. Without it the next pass could still
      // see the QUIZ state of the step just answered and fail on CurrentIndex.
      ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->State() == GameState::NONE; }));
    }
    ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->State() == GameState::RECORDING; }));
  }
  static void Tap(const Engine::Ref<Engine::Button>& b) {
    ActivityTest::Tap(ActivityTest::At(b->gameObject()));
  }
  // Both conditions count: a button can be shown but locked, or be unlocked while its object is
  // hidden.
  static bool Usable(const Engine::Ref<Engine::Button>& b) {
    return b->gameObject()->activeSelf() && b->interactable();
  }
  // One attempt the child stops after `seconds`; stepped until next or done can be tapped.
  void RecordFor(TalkSpeakingManager* m, float seconds) {
    auto* record = m->recordPanel.Get();
    // The test voice is picked by the round's keyword and has to be in place before the tap that
    // starts recording.
    std::string word = m->Current().Keyword;
    SpeakingTest::UseMicrophoneWav(SpeakingTest::TestWav(word));
    StepSeconds(1.1f);  // the record button's lock
    Tap(record->recordButton);
    // Waits for the clip as well as the running cycle, since the next check reads the clip's
    // length through Clip().
    ASSERT_TRUE(WaitUntil([&] { return record->Cycle().IsExecuting() && record->Cycle().Clip(); }));
    // The clip is sized from this round's sentence: its length and 3 s, whole seconds.
    EXPECT_EQ(static_cast<int>(record->Cycle().Clip()->length() + 0.5f), record->recordingLength());
    StepSeconds(seconds);
    // Tapped only if the recording still runs. With a long `seconds` the clip may already have
    // ended by itself, and a tap on the same button could then begin another attempt.
    if (record->IsRecording()) Tap(record->recordButton);
    EXPECT_FALSE(record->particles[0]->isPlaying()) << "the voice particles stop with the recording";
    // Either button ends the wait, because the last round offers done where the earlier ones offer
    // next.
    ASSERT_TRUE(StepUntil([&] { return Usable(record->nextButton) || Usable(record->doneButton); }));
  }
  // The cast is unchecked, so this holds only while countingUI really is a
  // LessonGaugeCountCountingUI. The text has two digits, such as "01" after the first round's
  // quiz.
  std::string Count(TalkSpeakingManager* m) const {
    return static_cast<LessonGaugeCountCountingUI*>(m->countingUI.Get())->countText->text();
  }

  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(TalkSpeakingTest, ThreeRoundsAreQuizzedRecordedUploadedAndLogged) {
  auto& socket = UseSocket();
  auto& uploads = UseUploads();
  // Three different lengths, so that a clip sized from another round's sentence gives a wrong
  // number. They are registered before the page opens.
  const std::map<std::string, float> sentenceSeconds{{"cat", 1.6f}, {"hat", 2.5f}, {"bat", 3.2f}};
  for (auto& [word, seconds] : sentenceSeconds)
    ActivityTest::Voice(std::string(TalkSpeakingManager::SOUND_BUNDLE_NAME) + "/sentence_" + word, seconds);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->Infos().size(), 3u);
  auto* quiz = m->quizPanel.Get();
  auto* record = m->recordPanel.Get();
  // Infos() is in play order, so played[0] is round 0's keyword. The list is later compared with
  // the result houses and the logged questions.
  Keys played;
  for (auto& row : m->Infos()) played.push_back(row.Keyword);

  // Round 0: the distractor first (the wrong sound and prompt, then the house may be dragged
  // again), the right word on the picture blank (back silently), then the right answers.
  EXPECT_NE(quiz->DistractorIndex(), m->RoundIdx());
  // The conveyor's houses are its columns' in hierarchy order, one per slot; the blank's effects
  // are its direct children.
  ASSERT_EQ(quiz->conveyor->LeftHouses().size(), 2u);
  ASSERT_EQ(quiz->conveyor->RightHouses().size(), 2u);
  // Slot numbers double as array positions here: index 0 is the word house and index 1 the picture
  // house, on the conveyor and on the blanks alike. House, SolveQuiz and the drops below rely on
  // that.
  for (int slot = 0; slot < 2; ++slot) {
    EXPECT_EQ(quiz->conveyor->LeftHouses()[static_cast<size_t>(slot)]->Index, slot);
    EXPECT_TRUE(quiz->conveyor->LeftHouses()[static_cast<size_t>(slot)]->transform()->IsChildOf(
        quiz->conveyor->conveyorLeft->transform()));
    EXPECT_EQ(quiz->blank->BlankHouses()[static_cast<size_t>(slot)]->Index, slot);
    EXPECT_EQ(quiz->blank->correctFX[static_cast<size_t>(slot)]->transform()->parent(),
              quiz->blank->transform());
  }
  EXPECT_EQ(static_cast<int>(TalkSpeakingQuiz::HouseType::Bottom), 1);
  EXPECT_EQ(std::string(Engine::EnumName(TalkSpeakingQuiz::AniType::SignUp)), "SignUp");
  DropOn(House(m, 1, false), quiz->blank->blankHouses[1].Get());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return House(m, 1, false)->AbleTouch(); }));
  EXPECT_EQ(m->State(), GameState::QUIZ);
  // A wrong drop must leave no blank attached to the house, unlike the right drop checked further
  // down.
  EXPECT_FALSE(House(m, 1, false)->answerObj);
  auto* picture = House(m, 1, true);
  DropOn(picture, quiz->blank->blankHouses[1].Get());
  // The state alone is not enough, as it is QUIZ in the picture step too. CurrentIndex 2 tells
  // that the word step has begun.
  ASSERT_TRUE(
      ActivityTest::StepUntil([&] { return m->State() == GameState::QUIZ && quiz->CurrentIndex() == 2; }));
  // The right house keeps the blank house it was placed on.
  EXPECT_EQ(picture->answerObj.Get(), quiz->blank->blankHouses[1].Get());
  // The right word on the wrong kind of blank. The step stays open, yet the drop is logged as
  // incorrect: it is the {1, 2, false} entry of the expected list.
  DropOn(House(m, 0, true), quiz->blank->blankHouses[1].Get());
  StepSeconds(1);
  EXPECT_EQ(quiz->CurrentIndex(), 2) << "a word on the picture blank goes back";
  DropOn(House(m, 0, true), quiz->blank->blankHouses[0].Get());
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->State() == GameState::RECORDING; }));
  // The gauge already counts the round when recording begins, before anything has been recorded.
  EXPECT_EQ(Count(m), "01");
  EXPECT_EQ(record->recordText->text(), m->LessonSentence());
  EXPECT_NE(m->LessonSentence().find("<color=#0061da>" + played[0] + "</color>"), std::string::npos);

  // Three attempts: only the last is uploaded and logged.
  RecordFor(m, 2.0f);
  RecordFor(m, 1.0f);
  // Forces the recognised text for the third attempt, so its grade of 0 differs from what the good
  // voice earns. This lets the log check below tell the last attempt from the earlier two. A grade
  // of 0 still leaves the next button usable.
  socket.SetHeard("nothing like it");
  RecordFor(m, 1.5f);
  EXPECT_EQ(record->Grade(), 0);
  EXPECT_TRUE(Usable(record->nextButton));
  EXPECT_FALSE(record->doneButton->gameObject()->activeSelf());
  // Takes the forced text away again, since the following rounds expect grade 2 from the same kind
  // of voice.
  socket.SetHeard(std::nullopt);
  Tap(record->nextButton);

  for (int round = 1; round < 3; ++round) {
    // Checks the round as well as the state, so that the wait ends in the new round's quiz and not
    // in an earlier one.
    ASSERT_TRUE(
        ActivityTest::StepUntil([&] { return m->RoundIdx() == round && m->State() == GameState::QUIZ; }));
    SolveQuiz(m);
    EXPECT_EQ(Count(m), round == 1 ? "02" : "03");
    // The cast drops the fraction: 1.6 + 3 = 4.6 gives 4 seconds for "cat", 2.5 + 3 = 5.5 gives 5
    // for "hat" and 3.2 + 3 = 6.2 gives 6 for "bat".
    EXPECT_EQ(record->recordingLength(), static_cast<int>(sentenceSeconds.at(m->Current().Keyword) + 3));
    RecordFor(m, 1.5f);
    EXPECT_EQ(record->Grade(), 2);
    // Done may be used in the last round only; in round 1 the next button is the way on.
    EXPECT_EQ(Usable(record->doneButton), round == 2) << round;
    Tap(round == 2 ? record->doneButton : record->nextButton);
  }
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->State() == GameState::END; }));
  EXPECT_TRUE(m->resultPanel->gameObject()->activeSelf());
  Keys listed;
  for (auto& house : m->resultPanel->resultHouse) listed.push_back(house->GetKeyword());
  EXPECT_EQ(listed, played) << "the results in play order";
  // 55 is the full size of 60 less the 5 that result houses take off, so the first keyword has to
  // be a short one without a space or line break pair.
  EXPECT_EQ(m->resultPanel->resultHouse[0]->keywordText->fontSize(), 55);

  // Uploads may finish after the END state is reached, so the test waits for them. Five attempts
  // were made in all, and exactly three may arrive, one per round.
  ASSERT_TRUE(StepUntil([&] { return uploads.Recordings().size() == 3; }));
  auto recordings = uploads.Recordings();
  EXPECT_EQ(recordings[0].sentence, m->Infos()[0].SentenceUpload);
  EXPECT_TRUE(uploads.Violations().empty());

  // Records: 2 wrong and 4 right drops in round 0's steps and 2 per later round, then one
  // recording per round, in their key order.
  std::vector<nlohmann::json> quizzes, recordingsLogged;
  for (auto& json : events.records) {
    auto keys = KeysOf(json);
    // The two kinds of record are told apart by their first key, and the whole key list is then
    // compared in order.
    if (keys.front() == "lineUp") {
      EXPECT_EQ(keys, (Keys{"lineUp", "stepCompleted", "question", "randomInfo", "answer", "isCorrect"}))
          << json;
      quizzes.push_back(ActivityTest::ParsedRecord(json));
    } else {
      EXPECT_EQ(keys, (Keys{"interactedText", "durationRecord", "SRscore"})) << json;
      recordingsLogged.push_back(ActivityTest::ParsedRecord(json));
    }
  }
  ASSERT_EQ(quizzes.size(), 8u);
  struct Drop {
    int lineUp, step;
    bool correct;
  };
  std::vector<Drop> drops;
  for (auto& q : quizzes) drops.push_back({q["lineUp"], q["stepCompleted"], q["isCorrect"]});
  // One entry per drop, as round, step and result. Round 0 gives four: distractor, right picture,
  // word on the picture blank, right word. Rounds 1 and 2 give two right drops each, which makes
  // the eight asserted above.
  const Drop expected[] = {{1, 1, false}, {1, 1, true}, {1, 2, false}, {1, 2, true},
                           {2, 1, true},  {2, 2, true}, {3, 1, true},  {3, 2, true}};
  for (size_t i = 0; i < drops.size(); ++i) {
    EXPECT_EQ(drops[i].lineUp, expected[i].lineUp) << i;
    EXPECT_EQ(drops[i].step, expected[i].step) << i;
    EXPECT_EQ(drops[i].correct, expected[i].correct) << i;
  }
  EXPECT_EQ(quizzes[0]["question"], played[0]);
  EXPECT_NE(quizzes[0]["answer"], played[0]) << "the distractor";
  EXPECT_EQ(quizzes[0]["randomInfo"].size(), 2u);
  ASSERT_EQ(recordingsLogged.size(), 3u);
  EXPECT_EQ(recordingsLogged[0]["interactedText"], m->Infos()[0].Sentence);
  // The attempt was stopped after about 1.5 s, hence 1500 ms. The first two attempts lasted about
  // 2 s and 1 s, so the tolerance of 250 ms also rules them out.
  EXPECT_NEAR(recordingsLogged[0]["durationRecord"].get<double>(), 1500, 250);
  // The third attempt of round 0 is uploaded: what was recorded, without the silence that pads the
  // clip to whole seconds (an MP3 frame or two give or take).
  EXPECT_NEAR(recordings[0].frames, recordingsLogged[0]["durationRecord"].get<double>() * 16, 2400);
  EXPECT_EQ(recordingsLogged[0]["durationRecord"].get<double>(),
            std::round(recordingsLogged[0]["durationRecord"].get<double>()))
      << "whole milliseconds";
  EXPECT_EQ(recordingsLogged[0]["SRscore"].get<double>(), 0.0) << "the last attempt's score";
  EXPECT_GE(recordingsLogged[1]["SRscore"].get<double>(), 0.8);
}

// A keyword's picture above its house stands on a light card, so that a dark picture (a bat) reads
// on the night sky: just beside each shown picture the screen is light.
TEST_F(TalkSpeakingTest, TheHousesPicturesStandOnALightCard) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  // Draws the screen into a buffer of its own size, so that the screen coordinates of ScreenBoxOf
  // can be used directly as pixel positions.
  Engine::Compositor frame(Engine::Screen::width(), Engine::Screen::height());
  frame.RenderScreen();
  int pictures = 0;
  for (auto* houses : {&m->quizPanel->conveyor->leftHouses, &m->quizPanel->conveyor->rightHouses})
    for (auto& house : *houses) {
      // Hidden houses are passed over, as the word houses are during the picture step: the pixel
      // beside them would say nothing about their card.
      if (!house || !house->keywordImage || !house->keywordImage->isActiveAndEnabled()) continue;
      ++pictures;
      auto [left, bottom, right, top] = ActivityTest::ScreenBoxOf(house->keywordImage->gameObject());
      // Six pixels left of the picture at half its height, which has to land on the card around
      // it. The card must therefore reach further than that beyond the picture.
      auto beside = frame.GetPixel(static_cast<int>(left) - 6, static_cast<int>((bottom + top) / 2));
      // Weighted brightness from 0 to 1, with green counting most. White gives 1.0, and an even
      // grey of 153 gives 0.6, which just misses the limit.
      float light = 0.2126f * beside.r / 255.0f + 0.7152f * beside.g / 255.0f + 0.0722f * beside.b / 255.0f;
      EXPECT_GT(light, 0.6f) << house->gameObject()->name() << " has its picture on a dark ground";
      (void)right;
    }
  // Without this the test would pass if no picture were shown at all.
  EXPECT_GT(pictures, 0);
}

TEST_F(TalkSpeakingTest, WithoutTheSpeechServiceTheChildIsToldAndCanGoOn) {
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  SolveQuiz(m);
  auto* record = m->recordPanel.Get();
  StepSeconds(1.1f);
  Tap(record->recordButton);
  // The tap alone must unlock the next button: nothing is recorded and no second tap follows,
  // which is why RecordFor is not used here.
  ASSERT_TRUE(StepUntil([&] { return Usable(record->nextButton); }));
  EXPECT_EQ(record->State(), RecordState::Idle);
  EXPECT_EQ(record->Grade(), 0);
  EXPECT_EQ(Engine::Toast::Current(), std::optional<std::string>(TalkSpeakingRecord::ServiceUnreachableText));
  Tap(record->nextButton);
  // Round 1 being reached proves that the failed attempt does not hold the child in round 0.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return m->RoundIdx() == 1; }));
}

TEST_F(TalkSpeakingTest, IdleQuizReplaysTheKeywordAndARecordRoundItsAffordance) {
  UseSocket();
  // A replay: the page was played before.
  Lessons::LessonSession::InstallTutorialCheck([] { Lessons::LessonSession::SetTutorial(false); });
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->IsCleared()) << "a replay";
  auto keyword = m->GetCurrentKeyword();
  // Counts how often the keyword has been spoken so far. Comparing with a count taken beforehand
  // leaves out the prompts that opened the step.
  auto said = [&] { return std::count(events.audio.begin(), events.audio.end(), keyword); };
  auto before = said();
  // The waits add up from the start of the quiz step: 3.8 s is just short of the 4 s limit, 4.2 s
  // just past it, and 6.2 s more makes 10.4 s, past the 10 s limit.
  StepSeconds(3.8f);
  EXPECT_EQ(said(), before);
  StepSeconds(0.4f);
  EXPECT_EQ(said(), before + 1) << "the keyword after 4 s";
  // At 10 s the affordance: its narration, then the keyword.
  auto affordance = m->GuidanceSentence(SoundDataIndex::QUIZ_IMAGE_AFFORDANCE);
  auto prompts = std::count(events.audio.begin(), events.audio.end(), affordance);
  StepSeconds(6.2f);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), affordance), prompts + 1);

  SolveQuiz(m);
  auto recordPrompt = m->GuidanceSentence(SoundDataIndex::RECORDING_AFFORDANCE);
  auto recordPrompts = [&] { return std::count(events.audio.begin(), events.audio.end(), recordPrompt); };
  StepSeconds(9.8f);
  EXPECT_EQ(recordPrompts(), 0);
  StepSeconds(0.4f);
  EXPECT_EQ(recordPrompts(), 1) << "the record affordance after 10 s";
  // About 45 s have now passed without a touch. The total must stop at 3 and not grow with the
  // waiting time.
  StepSeconds(35);
  EXPECT_EQ(recordPrompts(), 3) << "with its narration only three times";
}

TEST_F(TalkSpeakingTest, RowsThatCannotPlayAreRefused) {
  // Each text is an assignment applied to the sample rows before the page is opened, and each of
  // them alone must be enough for a refusal.
  for (const char* set :
       {"outro_sentence_audio = 'o'", "sound_effect = 'a;b;c;d'", "lesson = talk_speaking_activity_mid"}) {
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableTalkSpeakingActivity>(
        "talk_speaking_activity", set));
    ActivityTest::OpenPage("vaz_activities_p105");
    auto* m = TalkSpeakingManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refused()) << set;
    // A refused page has to stay idle: even after 3 s no quiz has started and nothing has been
    // logged.
    StepSeconds(3);
    EXPECT_EQ(m->State(), GameState::NONE) << set;
    EXPECT_TRUE(events.records.empty()) << set;
  }
}

TEST_F(TalkSpeakingTest, PicturesComeFromTheFolderOfTheSeries) {
  struct Case {
    int key;
    const char* scene;
    const char* folder;
  };
  // Each case pairs a scene with a key, and its folder name carries both the series prefix and
  // that key.
  for (auto [key, scene, folder] : {Case{20000, "Talk01_SpeakingActivity", "t01_speaking_activity_20000"},
                                    Case{20001, "Talk02_SpeakingActivity", "t02_speaking_activity_20001"}}) {
    auto sprite = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
    // The picture is registered under its folder's path before the scene opens. Looking it up by
    // key and bare name must find this same sprite, while an unknown name gives null.
    Engine::Resources::Register(std::string(folder) + "/pic", sprite);
    ActivityTest::OpenScene(scene, 105, key);
    auto* m = TalkSpeakingManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->LoadSprite(key, "pic"), sprite) << key;
    EXPECT_EQ(m->LoadSprite(key, "missing"), nullptr) << key;
  }
}

TEST_F(TalkSpeakingTest, EachRoundMayDressTheHousesAndTheRoofInPicturesOfItsOwn) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* quiz = m->quizPanel.Get();
  auto scenePicture = [](auto& house) { return house->houseImage->sprite(); };
  const auto wordHouse = scenePicture(quiz->conveyor->leftHouses[0]);
  ASSERT_NE(wordHouse, nullptr);
  // Three sprites, one for each round of the sample lesson, all separate objects so that a
  // comparison tells which round's picture was used.
  auto sprites = [] {
    Sprites list;
    for (int i = 0; i < 3; ++i) list.push_back(Engine::Sprite::FromTexture(Engine::Texture2D::Create(2, 2)));
    return list;
  };
  quiz->bighouseSprites = sprites();
  quiz->conveyor->houseTopSprite = sprites();
  quiz->conveyor->houseBottomSprite = sprites();
  quiz->blank->houseTopSprite = sprites();
  // The blank's picture house has no round picture: it keeps the scene's.
  const auto blankPicture = scenePicture(quiz->blank->blankHouses[1]);
  auto* roof = Engine::GameObject::Create("Roof", quiz->transform())->AddComponent<Engine::Image>();
  quiz->bighouseTopImage = roof;
  bool prepared = false;
  // The quiz and the flag are passed as parameters and not captured: the lambda object is gone
  // after this statement, so a coroutine reading its captures after a suspension would read freed
  // memory. `done` refers to `prepared`, which stays alive because the test waits for it below.
  quiz->StartRoutine([](TalkSpeakingQuiz* q, bool& done) -> Engine::Routine {
    co_await q->InitializeQuiz();
    done = true;
  }(quiz, prepared));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return prepared; }));
  const size_t round = static_cast<size_t>(m->RoundIdx());
  EXPECT_EQ(roof->sprite(), quiz->bighouseSprites[round]);
  for (auto* houses : {&quiz->conveyor->leftHouses, &quiz->conveyor->rightHouses}) {
    EXPECT_EQ(scenePicture((*houses)[0]), quiz->conveyor->houseTopSprite[round]);
    EXPECT_EQ(scenePicture((*houses)[1]), quiz->conveyor->houseBottomSprite[round]);
  }
  EXPECT_EQ(scenePicture(quiz->blank->blankHouses[0]), quiz->blank->houseTopSprite[round]);
  EXPECT_EQ(scenePicture(quiz->blank->blankHouses[1]), blankPicture);
}

TEST_F(TalkSpeakingTest, AFirstPlayShowsTheQuizTutorialUntilAHouseIsTouched) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_FALSE(m->IsCleared());
  auto* quiz = m->quizPanel.Get();
  // No touch is made during these waits, as a touch would end the tutorial. 9.8 s falls just short
  // of the 10 s limit and 10.2 s just past it.
  StepSeconds(9.8f);
  EXPECT_FALSE(quiz->hand->activeSelf());
  StepSeconds(0.4f);
  EXPECT_TRUE(quiz->hand->activeSelf()) << "the hand after 10 s";
  auto* handAnimator = quiz->hand->GetComponent<Engine::Animator>();
  ASSERT_NE(handAnimator, nullptr);
  EXPECT_EQ(handAnimator->GetInteger("type"), 2) << "a touch hand";
  EXPECT_EQ(handAnimator->CurrentStateName(), "fadein");
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return handAnimator->CurrentStateName() == "fadeout"; }, 10))
      << "faded out at the blank";
  // The hand has to disappear by itself, before any house is touched.
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return !quiz->hand->activeSelf(); }, 10));
  DropOn(House(m, 1, true), quiz->blank->blankHouses[1].Get());
  EXPECT_TRUE(m->IsCleared()) << "a touch makes later prompts affordances";
}

// The conveyor's houses were first shown as the scene was built, before the game woke; the word
// houses are shown again only at the word step. Pressed then, the distractor's house reaches the
// game: it says its own keyword (said nowhere else in the round) and counts as a touch.
TEST_F(TalkSpeakingTest, AHouseShownAfterTheGameWokeReachesIt) {
  UseSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* quiz = m->quizPanel.Get();
  auto* distractor = House(m, 0, false);
  EXPECT_FALSE(distractor->gameObject()->activeSelf()) << "hidden in the picture step";
  DropOn(House(m, 1, true), quiz->blank->blankHouses[1].Get());
  ASSERT_TRUE(
      ActivityTest::StepUntil([&] { return m->State() == GameState::QUIZ && quiz->CurrentIndex() == 2; }));
  ASSERT_TRUE(ActivityTest::StepUntil([&] { return distractor->AbleTouch(); }));
  ASSERT_EQ(distractor->quiz.Get(), quiz);
  const std::string said = TalkSpeakingText::Spaced(distractor->Keyword);
  // If both texts were equal, the counts below would mix the quiz's own prompts with the word
  // spoken by the house.
  ASSERT_NE(said, m->GetCurrentKeyword());
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), said), 0);
  // The drop in the picture step has already set the flag. Clearing it here makes the last check
  // depend on this tap alone.
  m->SetIsCleared(false);
  ActivityTest::Tap(ActivityTest::At(distractor->gameObject()));
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), said), 1);
  EXPECT_TRUE(m->IsCleared());
}

// The child leaves the page while the recording streams, at a different moment each time.
TEST_F(TalkSpeakingTest, LeavingMidRecordingAgainAndAgainTearsTheStreamDown) {
  UseSocket();
  for (int i = 0; i < 6; ++i) {
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    SolveQuiz(m);
    auto* record = m->recordPanel.Get();
    StepSeconds(1.1f);  // the record button's lock
    Tap(record->recordButton);
    ASSERT_TRUE(WaitUntil([&] { return record->Cycle().IsExecuting(); }));
    // Leaves after 0, 1 or 2 further frames, each twice over the six passes. The next pass's Open
    // leaves the page with the recording still running, and the sixth is left by the call after
    // the loop.
    StepFrames(i % 3);
  }
  // Left once more, for another page: every stream ends.
  EXPECT_TRUE(LeaveAndEndStreams(6));
}

}  // namespace
}  // namespace TalkSpeaking
