#include "activities/speaking/sound_speaking/SoundSpeakingManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "activities/common/ActivityContractTest.h"
#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/recorder/SpeakingTest.h"
#include "activities/speaking/sound_speaking/SoundSpeakBlocks.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep1.h"
#include "activities/speaking/sound_speaking/SoundSpeakStep2.h"
#include "activities/speaking/sound_speaking/SoundSpeakText.h"
#include "activities/speaking/sound_speaking/SoundSpeakingScene.h"
#include "appbase/state/ExerciseInfo.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/state/LessonSession.h"
#include "platform/device/Application.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace SoundSpeaking {
namespace {

using Keys = std::vector<std::string>;
constexpr const char* kPage = "vaz_activities_p106";

Keys KeysOf(const std::string& json) { return ActivityTest::RecordKeys(json); }

class SoundSpeakingTest : public SpeakingTest::SpeakingWorld {
 protected:
  SoundSpeakingTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    EXPECT_TRUE(ActivityTest::LoadSampleMasterData());
    root.Install();
  }

  SoundSpeakingManager* Open() {
    ActivityTest::OpenPage(kPage);
    // A fixed seed makes the random choices from here on the same in each run.
    Engine::Random::InitState(47);
    auto* m = SoundSpeakingManager::Instance();
    // ASSERT cannot be used in a function that returns a value, so this only records the failure
    // and the caller asserts on the pointer.
    EXPECT_NE(m, nullptr);
    if (m) {
      EXPECT_FALSE(m->refused());
    }
    return m;
  }

  static SoundSpeakStep1* One(SoundSpeakingManager* m) { return m->soundSpeakStep_1.Get(); }
  // True when a drag would count: the intro is over, a block is on screen, the step is playing, no
  // block sound is running and the drag handlers are on. The first handler stands for them all.
  static bool InputOpen(SoundSpeakingManager* m) {
    auto* step = One(m);
    auto& blocks = step->blocksMgr->blockElementControllerArray;
    bool shown =
        std::any_of(blocks.begin(), blocks.end(), [](auto& b) { return b->gameObject()->activeSelf(); });
    return m->introEnded() && shown && step->isPlaying && !step->blocksMgr->IsSoundPlayed() &&
           step->blocksMgr->blocksUIDragHandlers.front()->HandlerEnabled();
  }
  // The screen point over the blanks of `indexes` (halfway between the first and the last).
  static Engine::Vector2 OverBlanks(SoundSpeakingManager* m, const std::vector<int>& indexes) {
    // For a phoneme over blanks 1 and 2 this is the point midway between them; for a single blank,
    // first and last are the same and it is that blank's own centre.
    auto& blanks = One(m)->blocksBlankMgr->blockblanks;
    auto first = ActivityTest::At(blanks[static_cast<size_t>(indexes.front())]->gameObject());
    auto last = ActivityTest::At(blanks[static_cast<size_t>(indexes.back())]->gameObject());
    return first + (last - first) * 0.5f;
  }
  // The blocks still to be placed: DragOn turns false once a block lies on its right blanks, and
  // unused blocks are inactive.
  static std::vector<SoundSpeakBlockElementController*> OpenBlocks(SoundSpeakingManager* m) {
    std::vector<SoundSpeakBlockElementController*> out;
    for (auto& block : One(m)->blocksMgr->blockElementControllerArray)
      if (block->gameObject()->activeSelf() && block->DragOn()) out.push_back(block.Get());
    return out;
  }
  // Every block of the current keyword dropped on its own blanks.
  void BuildWord(SoundSpeakingManager* m) {
    // A failed ASSERT here leaves only this helper, not the test that called it, so later failures
    // in a test may stem from this one.
    ASSERT_TRUE(StepUntil([&] { return InputOpen(m); }));
    // The list is taken once, before the first drop, so blocks placed along the way do not disturb
    // the loop.
    for (auto* block : OpenBlocks(m)) {
      // Input closes for a while after a drop, so each block waits for it to open again; a drag
      // made too early would be lost.
      ASSERT_TRUE(StepUntil([&] { return InputOpen(m); }));
      ActivityTest::Drag(ActivityTest::At(block->gameObject()), OverBlanks(m, block->blockPhonemeIdxList));
      EXPECT_FALSE(block->DragOn()) << block->phoneme;
      EXPECT_FLOAT_EQ(block->transform()->localPosition().y, SoundSpeakText::PlacedLocalY);
    }
  }
  // Works for step 4 as well. The record button must be both interactable and enabled, since a tap
  // counts only then, and the keyword button must be free too.
  static bool Ready(SoundSpeakStep2* step) {
    return step->gameObject()->activeInHierarchy() && step->recordButton->button->interactable() &&
           step->recordButton->button->enabled() && step->keywordButton->button->interactable();
  }
  // The record button tapped until it records (the first tap may only ask for the microphone).
  void Record(SoundSpeakStep2* step) {
    // Up to three taps, each given half a second to start the recording. The loop ends as soon as
    // recording begins, as a further tap could stop it.
    ASSERT_TRUE(StepUntil([&] { return Ready(step); }));
    for (int i = 0; i < 3 && !step->recordButton->IsRecording(); ++i) {
      ASSERT_TRUE(StepUntil([&] { return step->recordButton->button->enabled(); }));
      ActivityTest::Tap(ActivityTest::At(step->recordButton->gameObject()));
      StepUntil([&] { return step->recordButton->IsRecording(); }, 0.5f);
    }
    ASSERT_TRUE(step->recordButton->IsRecording());
  }
  // A null button counts as not shown, which covers a step that has no next button.
  static bool GoOnShown(SoundSpeakStep_NextButton* button) {
    return button && button->gameObject()->activeInHierarchy() && button->Enabled() &&
           button->button->interactable();
  }
  // The expected recording length: a model clip of 2.7 seconds gives 2 + 3 = 5. A clip that cannot
  // be loaded counts as zero length and gives 3.
  static int ModelSeconds(const std::string& audio) {
    auto clip = EngineExtension::LoadAudipClip(audio, SoundSpeakingDataManager::soundFileBundleName);
    return static_cast<int>(std::floor(clip ? clip->length() : 0.0f)) + 3;
  }
  bool Outro() const { return ActivityTest::Has(events.texts, "Well done!"); }

  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
};

TEST_F(SoundSpeakingTest, KeywordsAreBuiltAndSaidThenTheSentenceAndTheOutro) {
  UseSocket();
  auto& uploads = UseUploads();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(events.opens, 1) << "the unit opens with the scene";
  ASSERT_TRUE(StepUntil([&] { return m->introEnded(); }));
  auto* one = One(m);
  auto* two = m->soundSpeakStep_2.Get();
  const auto& data = m->dataManager();
  const auto keywords = data.Keyword_text_dc();
  // The expectations below are written for three keywords, the first of them "cake" with its
  // yellow trailing e.
  ASSERT_EQ(keywords.size(), 3u);

  for (size_t k = 0; k < keywords.size(); ++k) {
    ASSERT_TRUE(StepUntil([&] { return InputOpen(m); })) << k;
    // The blanks of the spelled part, and the trailing block of cake's yellow e.
    auto& blanks = one->blocksBlankMgr;
    // Four letters less the trailing e leave three blanks for "cake"; the other keywords have a
    // blank for each letter.
    EXPECT_EQ(blanks->BlankCount(), k == 0 ? 3 : static_cast<int>(keywords[k].size()));
    EXPECT_EQ(blanks->magicBlock->gameObject()->activeSelf(), k == 0);
    EXPECT_FALSE(blanks->slienceBlock->gameObject()->activeSelf());
    // The word lies in the middle of the bridge, whatever its length.
    float left = 1e9f, right = -1e9f;
    // Takes the outer edges of the visible blanks; hidden ones keep a position too and would
    // falsify the middle.
    for (auto& blank : blanks->blockblanks)
      if (blank->gameObject()->activeSelf()) {
        auto box = ActivityTest::ScreenBoxOf(blank->gameObject());
        left = std::min(left, box[0]), right = std::max(right, box[2]);
      }
    // The trailing block belongs to the word, so it counts towards the right edge of "cake".
    if (k == 0) right = std::max(right, ActivityTest::ScreenBoxOf(blanks->magicBlock->gameObject())[2]);
    auto bridge = ActivityTest::ScreenBoxOf(one->bridgeTrans.Get());
    EXPECT_NEAR((left + right) / 2, (bridge[0] + bridge[2]) / 2, 6) << keywords[k];
    if (k == 0) {
      EXPECT_EQ(blanks->magicBlock->blockText->text(), "<color=#FFFF00>e</color>");
      // A block dropped on the blank of another phoneme goes back.
      auto* block = OpenBlocks(m).front();
      auto home = block->transform()->localPosition();
      // The next of the three blanks, wrapping round: from 2 it goes to 0. It is never the block's
      // own first blank, so the drop must be wrong.
      int other = (block->blockPhonemeIdxList.front() + 1) % 3;
      ActivityTest::Drag(ActivityTest::At(block->gameObject()), OverBlanks(m, {other}));
      EXPECT_TRUE(block->DragOn());
      EXPECT_EQ(block->transform()->localPosition(), home);
      ASSERT_FALSE(events.records.empty());
      auto wrong = ActivityTest::ParsedRecord(events.records.back());
      EXPECT_FALSE(wrong["isCorrect"].get<bool>());
      // The record names the blank the block was dropped on, not the one it belongs to.
      EXPECT_EQ(wrong["answerIndex"], nlohmann::json::array({other}));
      // A drop outside the blanks logs nothing.
      size_t logged = events.records.size();
      // The wrong drop closed the input for a moment. Without this wait the next drag would be
      // ignored and the check that nothing is logged would prove nothing.
      ASSERT_TRUE(StepUntil([&] { return InputOpen(m); }));
      ActivityTest::Drag(ActivityTest::At(block->gameObject()), {500, 40});
      EXPECT_EQ(events.records.size(), logged);
    }
    BuildWord(m);

    // Step 2: the keyword said; the recording lasts its model audio's whole seconds and 3.
    ASSERT_TRUE(StepUntil([&] { return Ready(two); })) << k;
    EXPECT_EQ(two->keywordButton->Text->text(), keywords[k]);
    SpeakingTest::UseMicrophoneWav(SpeakingTest::TestWav("cat"));
    Record(two);
    EXPECT_EQ(two->RecordingLengthSec, ModelSeconds(data.Keyword_audio()[k]));
    // The last keyword ends with done instead of next. That choice sends the game to the keyword
    // display and not back to step 1.
    auto* goOn = k + 1 < keywords.size() ? two->nextButton.Get() : two->doneButton.Get();
    ASSERT_TRUE(StepUntil([&] { return GoOnShown(goOn); })) << k;
    EXPECT_FALSE(two->recordButton->IsRecording()) << "stopped by itself";
    EXPECT_EQ(GoOnShown(two->doneButton.Get()), k + 1 == keywords.size());
    ActivityTest::Tap(ActivityTest::At(goOn->gameObject()));
  }
  EXPECT_TRUE(two->IsClear);
  // The bridge is hidden when the keyword display is prepared, before the display starts.
  EXPECT_FALSE(one->bridgeTrans->activeSelf());

  // The keywords shown together, then step 4 with the sentence.
  auto* display = m->soundSpeakStep_3.Get();
  // Three keywords use the set of three, so its last slot shows that they have all appeared.
  ASSERT_TRUE(StepUntil([&] { return display->Objects_3[2]->activeSelf(); }));
  EXPECT_EQ(display->Objects_3_Text[1]->text(), keywords[1]);
  auto* four = m->soundSpeakStep_4.Get();
  ASSERT_TRUE(StepUntil([&] { return Ready(four); }));
  // Three seconds are enough: the slots go 6 seconds after the display starts, and step 4 opens
  // only after 4 of them.
  EXPECT_TRUE(StepUntil([&] { return !display->Objects_3[0]->activeSelf(); }, 3))
      << "hidden during the sentence";
  EXPECT_EQ(four->keywordButton->Text->text(), data.soundSpeakingData()->QuestionSentence);
  EXPECT_TRUE(four->sentenceImage->sprite());
  Record(four);
  EXPECT_EQ(four->RecordingLengthSec, ModelSeconds(data.soundSpeakingData()->SentenceAudio));
  ASSERT_TRUE(StepUntil([&] { return GoOnShown(four->doneButton.Get()); }));
  EXPECT_FALSE(four->nextButton);
  ActivityTest::Tap(ActivityTest::At(four->doneButton->gameObject()));
  EXPECT_FALSE(m->backButton->gameObject()->activeSelf());
  // A longer limit, because the finale alone takes 5.5 seconds before the outro begins.
  ASSERT_TRUE(StepUntil([&] { return Outro(); }, 30));
  EXPECT_TRUE(display->Objects_3[0]->activeSelf()) << "the keywords stay under the outro";

  // One recording per keyword and one for the sentence. Uploads may finish later than the outro,
  // hence the wait.
  ASSERT_TRUE(StepUntil([&] { return uploads.Recordings().size() == 4; }));
  auto recordings = uploads.Recordings();
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(recordings[k].sentence, keywords[k]);
  // The sentence has separate columns for different uses: QuestionSentence is shown,
  // VoicerecoredSentenceUpload goes with the upload and VoicerecoredSentence into the answer
  // record.
  EXPECT_EQ(recordings[3].sentence, data.soundSpeakingData()->VoicerecoredSentenceUpload);
  EXPECT_TRUE(uploads.Violations().empty());

  // Drops and sayings arrive in one stream and are told apart by their first key; the comparison
  // of whole key lists also fixes the order of the keys.
  std::vector<nlohmann::json> drops, sayings;
  for (auto& json : events.records) {
    if (KeysOf(json).front() == "lineUp") {
      EXPECT_EQ(KeysOf(json), (Keys{"lineUp", "randomInfo", "line", "question", "questionIndex", "answer",
                                    "answerIndex", "isCorrect"}));
      drops.push_back(ActivityTest::ParsedRecord(json));
    } else {
      EXPECT_EQ(KeysOf(json), (Keys{"interactedWord", "SRscore", "durationRecord"}));
      sayings.push_back(ActivityTest::ParsedRecord(json));
    }
  }
  // One wrong drop, then three right ones per keyword.
  ASSERT_EQ(drops.size(), 10u);
  // Index 0 is the wrong drop, 1 to 3 belong to the first keyword, 4 to 6 to the second and 7 to 9
  // to the third. lineUp therefore counts keywords from 1.
  EXPECT_EQ(drops[0]["lineUp"], 1);
  EXPECT_EQ(drops[9]["lineUp"], 3);
  EXPECT_EQ(drops[5]["randomInfo"].size(), 3u);
  for (size_t i = 1; i < drops.size(); ++i) {
    EXPECT_TRUE(drops[i]["isCorrect"].get<bool>()) << i;
    // For a right drop the blanks asked for and the blanks hit are the same; only the first record
    // differs.
    EXPECT_EQ(drops[i]["questionIndex"], drops[i]["answerIndex"]) << i;
    EXPECT_FALSE(drops[i]["line"].empty()) << i;
  }
  ASSERT_EQ(sayings.size(), 4u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(sayings[k]["interactedWord"], keywords[k]);
  EXPECT_EQ(sayings[3]["interactedWord"], data.soundSpeakingData()->VoicerecoredSentence);
  for (auto& saying : sayings) EXPECT_GT(saying["durationRecord"].get<double>(), 1000.0);
}

// The play button stands clear of the bridge; tapped, it shows the word sounding (an amber face
// with sound waves) until the word has been said, then its play sign again.
TEST_F(SoundSpeakingTest, ThePlayButtonShowsTheWordSoundingAndStandsClearOfTheBridge) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  auto* one = One(m);
  ASSERT_TRUE(StepUntil([&] { return InputOpen(m); }));
  auto* play = one->playButton.Get();
  // The button can still be busy when the blocks open, so a tap has to wait until it accepts one.
  ASSERT_TRUE(StepUntil([&] { return play->interactable(); }, 10));
  EXPECT_FALSE(ActivityTest::Overlap(play->gameObject(), one->bridgeTrans.Get()));
  auto* face = play->GetComponent<Engine::Image>();
  const auto sounding = play->spriteState.disabledSprite;
  ASSERT_NE(sounding, nullptr);
  // Checked before the tap, so that the later match is known to come from the tap.
  EXPECT_NE(face->overrideSprite(), sounding);
  ActivityTest::Tap(ActivityTest::At(play->gameObject()));
  EXPECT_FALSE(play->interactable());
  EXPECT_EQ(face->overrideSprite(), sounding);
  ASSERT_TRUE(StepUntil([&] { return play->interactable(); }, 10));
  // Gives the button's face a moment to follow its state after it becomes interactable again.
  StepFrames(2);
  EXPECT_NE(face->overrideSprite(), sounding);
}

TEST_F(SoundSpeakingTest, WithoutTheSpeechServiceAnAttemptIsTriedAgainAndTheStepCanBeLeft) {
  // Nothing answers the speech stream, so the score stays zero and the grade is try again. The
  // next button must still appear, or the child would be stuck on the keyword.
  UseNoSocket();
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(StepUntil([&] { return m->introEnded(); }));
  BuildWord(m);
  auto* two = m->soundSpeakStep_2.Get();
  Record(two);
  ASSERT_TRUE(StepUntil([&] { return GoOnShown(two->nextButton.Get()); }));
  EXPECT_EQ(two->CalculateScore(), 0.0f);
  EXPECT_EQ(SoundSpeakStep2_Result::GradeOf(two->CalculateScore()), SoundSpeakStep2_Result::Type::TryAgain);
}

TEST_F(SoundSpeakingTest, ARefusedMicrophoneStartsNothingAndChangesNothing) {
  // Set before the scene opens, so the first tap on record already meets the refusal.
  Engine::Permission::Script(Engine::Permission::Microphone, Engine::PermissionState::Denied, false);
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(StepUntil([&] { return m->introEnded(); }));
  BuildWord(m);
  auto* two = m->soundSpeakStep_2.Get();
  ASSERT_TRUE(StepUntil([&] { return Ready(two); }));
  ActivityTest::Tap(ActivityTest::At(two->recordButton->gameObject()));
  // Next and done come only after a first result: the child leaves by the back button.
  EXPECT_FALSE(
      StepUntil([&] { return GoOnShown(two->nextButton.Get()) || GoOnShown(two->doneButton.Get()); }, 3));
  EXPECT_FALSE(two->recordButton->IsRecording());
  // Asks the device as well as the button, since either could be recording without the other.
  EXPECT_FALSE(Engine::Microphone::IsRecording(""));
}

// The colour of the trailing part decides its block: a yellow e gives the magic block, a plain e
// the silent one. Red or null gives neither, and all four letters of "cake" then get blanks.
TEST_F(SoundSpeakingTest, TheTrailingPartGivesItsBlock) {
  struct Case {
    const char* exception;
    int blanks;
    bool silent, magic;
    const char* text;
  };
  for (auto c : {Case{"'<color=#FFFF00>e</color>;null;null'", 3, false, true, "<color=#FFFF00>e</color>"},
                 Case{"'e;null;null'", 3, true, false, "e"},
                 Case{"'<color=#FF0000>e</color>;null;null'", 4, false, false, ""},
                 Case{"'null;null;null'", 4, false, false, ""}}) {
    SCOPED_TRACE(c.exception);
    // The helper only rewrites the column here. These rows remain playable, as Open expects the
    // manager not to refuse.
    ASSERT_TRUE(ActivityTest::RefuseSampleRows<Orvane::MasterTableSoundSpeakActivity>(
        "sound_speak_activity", std::string("exception = ") + c.exception));
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepUntil([&] { return InputOpen(m); }));
    auto& blanks = One(m)->blocksBlankMgr;
    EXPECT_EQ(blanks->BlankCount(), c.blanks);
    // Runs over all six slots of the scene, so it also proves that the unused ones are hidden.
    for (int k = 0; k < 6; ++k)
      EXPECT_EQ(blanks->blockblanks[static_cast<size_t>(k)]->gameObject()->activeSelf(), k < c.blanks) << k;
    EXPECT_EQ(blanks->blockblanks[2]->text(), "k");
    EXPECT_EQ(blanks->slienceBlock->gameObject()->activeSelf(), c.silent);
    EXPECT_EQ(blanks->magicBlock->gameObject()->activeSelf(), c.magic);
    if (c.silent || c.magic) {
      auto& block = c.silent ? blanks->slienceBlock : blanks->magicBlock;
      EXPECT_EQ(block->blockText->text(), c.text);
      EXPECT_TRUE(block->blockImage->sprite());
    }
    // Restores the sample rows so that the next case changes a clean copy.
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  }
}

TEST_F(SoundSpeakingTest, StepOnePromptsSpeakTheInstructionThreeTimesThenOnlyTheShortSound) {
  auto* m = Open();
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(StepUntil([&] { return InputOpen(m); }));
  const std::string instruction = m->dataManager().soundSpeakingData()->Step1InstructionAudioDc;
  // Counts how often the instruction has been played so far, in the opening as well as in prompts.
  auto spoken = [&] { return std::count(events.audio.begin(), events.audio.end(), instruction); };
  // A touch: later idle prompts are hints, not the tutorial.
  auto* block = OpenBlocks(m).front();
  ActivityTest::Drag(ActivityTest::At(block->gameObject()), {500, 40});
  // Taken after the touch, so instructions spoken earlier do not count towards the three.
  auto before = spoken();
  // Long enough without input for three idle prompts. The further 20 seconds below leave time for
  // more, which must not bring the instruction back.
  StepSeconds(45);
  EXPECT_EQ(spoken() - before, 3);
  EXPECT_EQ(One(m)->affordanceSfxCount, 3);
  StepSeconds(20);
  EXPECT_EQ(spoken() - before, 3) << "the fourth and later prompts only play the short sound";
}

// The limits belong to the better grade: 0.8 is already awesome and 0.79 only good, 0.5 is good
// and 0.49 means try again.
TEST(SoundSpeakStampTest, GradesByScore) {
  using T = SoundSpeakStep2_Result::Type;
  struct Case {
    float score;
    T grade;
  };
  for (auto [score, grade] : {Case{0.8f, T::Awesome}, Case{1, T::Awesome}, Case{0.5f, T::Good},
                              Case{0.79f, T::Good}, Case{0.49f, T::TryAgain}, Case{0, T::TryAgain}})
    EXPECT_EQ(SoundSpeakStep2_Result::GradeOf(score), grade) << score;
}

// Each change breaks one row in its own way. "strength" needs eight blanks where the scene has
// six, "cake" as its own trailing part leaves no blank to fill, and five phonemes exceed the four
// blocks.
TEST_F(SoundSpeakingTest, RowsThatCannotPlayAreRefused) {
  for (const char* set :
       {"keyword_text_dc = 'a;b;c;d'", "keyword_text_dc = 'strength;ship;cat'",
        "exception = 'cake;null;null'", "phoneme_text = 'c,a,k;s,h,i,p;c,a,t,e,f'", "assessment_sfx = 'a'"}) {
    SCOPED_TRACE(set);
    ASSERT_TRUE(
        ActivityTest::RefuseSampleRows<Orvane::MasterTableSoundSpeakActivity>("sound_speak_activity", set));
    // Opens the page directly because the fixture's Open expects a row that is accepted.
    ActivityTest::OpenPage(kPage);
    auto* m = SoundSpeakingManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->refused());
    StepSeconds(3);
    // Start returns early on a refused row, so the intro neither plays nor ends, however long the
    // scene stands.
    EXPECT_FALSE(m->introEnded());
    ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  }
}

// The child leaves the page while the recording streams, at a different moment each time.
TEST_F(SoundSpeakingTest, LeavingMidRecordingAgainAndAgainTearsTheStreamDown) {
  UseSocket();
  for (int i = 0; i < 6; ++i) {
    // From the second round on, opening the page again is what leaves the previous one while it
    // still records.
    auto* m = Open();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(StepUntil([&] { return m->introEnded(); }));
    BuildWord(m);
    Record(m->soundSpeakStep_2.Get());
    // Waits 0, 1 or 2 frames, each twice over the six rounds, so the page is left at different
    // points of the stream's start.
    StepFrames(i % 3);
  }
  // Left once more, for another page: every stream ends.
  EXPECT_TRUE(LeaveAndEndStreams(6));
}

// Started on its own (no root object, no launcher): the scene loads the master data and plays its
// own exercise, not the one a play left behind.
class SoundSpeakingAloneTest : public SpeakingTest::SpeakingWorld {};

TEST_F(SoundSpeakingAloneTest, OnItsOwnTheSceneLoadsTheMasterDataAndPlaysItsOwnRow) {
  ActivityTest::PrepareScenes(RegisterScene);
  Lessons::LessonSession::SetCurrentExercise(ExerciseInfo(0, 112, 99999, 1));  // what an earlier play left
  // The tables must be empty at this point, or the later check could not show that the scene
  // loaded them itself.
  ASSERT_FALSE(Orvane::MasterTableSoundSpeakActivity::GetDic());
  // Loaded by scene name, without a page or a launcher, so the manager finds no root and sets
  // itself up.
  Engine::SceneManager::LoadScene("Sound_SpeakingActivity");
  Step();
  auto* m = SoundSpeakingManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
  EXPECT_TRUE(Orvane::MasterTableSoundSpeakActivity::GetDic());
  // The type and row come from the manager's own values, 106 and the 10001 set in Build, and
  // replace the leftover 112 and 99999.
  EXPECT_EQ(m->launch().exercise.exerciseType, 106);
  EXPECT_EQ(m->launch().row(), 10001);
  // The play state holds the new exercise too: content id 0, no page id, type 106, version 1.
  const ExerciseInfo& current = *GlobalStateData::exerciseInfo;
  EXPECT_EQ(current.contentID, 0);
  EXPECT_EQ(current.strContentID, "");
  EXPECT_EQ(static_cast<int>(current.exerciseType), 106);
  EXPECT_EQ(current.exerciseID, 10001);
  EXPECT_EQ(current.masterdataVersion, 1);
  // Reaching the end of the intro shows that the row not only loads but starts to play.
  EXPECT_TRUE(StepUntil([&] { return m->introEnded(); }));
}

}  // namespace
}  // namespace SoundSpeaking
