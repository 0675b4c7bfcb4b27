/*
 * Plays the sentence page in a stepped test world and checks what it shows, says and records. The
 * fixture registers the scenes, gives the sounds their lengths, collects texts, audio and records
 * in one events object and loads the sample rows before a test body runs. A test then opens the
 * page, steps time until the manager reaches a state, finds pipes through the current stage and
 * drags one onto another. Tests that want no tutorial call Replay before OpenPage, because the
 * manager asks whether the page is cleared when its first stage begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/reading_writing/sentence_completion/SentenceGameManager.h"
#include "activities/reading_writing/sentence_completion/SentenceScene.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace ReadSentence {
namespace {

using ActivityTest::StepUntil;

constexpr const char* kPage = "vaz_activities_p091";
constexpr const char* kLesson = "vaz_read_sampler_lesson_01";
constexpr const char* kFolder = "Sounds_sentence_complete/";
// The sample lesson's three sentences. A run plays two of them, so taking the played ones out of a
// copy of this set leaves the one that was dropped.
const std::set<std::string> kSentences{"I like apples.", "The cat can jump.", "I see a dog."};

class SentenceCompletionTest : public Engine::TestWorld {
 protected:
  SentenceCompletionTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    Engine::SceneManager::RegisterScene("Blank", [](Engine::Scene) {});
    // The sentences take a while to say; the rest of the sounds are short.
    for (const char* name : {"rs_sentence_apples", "rs_sentence_cat", "rs_sentence_dog"})
      ActivityTest::Voice(std::string(kFolder) + name, 1.0f);
    for (const char* name : {"rs_guide_start", "rs_intro", "rs_bgm", "rs_correct", "rs_wrong"})
      ActivityTest::Voice(std::string(kFolder) + name, 0.5f);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    loaded = ActivityTest::LoadSampleMasterData();
    root.Install();
  }

  // A replay: no tutorial.
  void Replay() { root.ClearPage(kLesson, kPage); }

  static SentenceGameManager* M() { return SentenceGameManager::Instance(); }
  // Valid while currentGameCount is 0 or 1. Once the ending starts the count is 2, past the last
  // of the two stages, so the outro checks don't go through here.
  static SentenceQuestCreator* Stage() {
    return M()->stageObjects[static_cast<size_t>(M()->currentGameCount)].Get();
  }
  // Open touch alone is not enough to start dragging: the choices must have arrived and the
  // sentence's pipes must exist. The manager is tested first, so this can be polled before the
  // page is up.
  static bool Playing() {
    return M() && M()->CanTouch() && Stage()->exampleCreator->Arrived() && !Stage()->segmentPipes.empty();
  }
  // Finds an open gap by the word it asks for. A filled gap is no longer in shadow mode, so null
  // after a right drop means the gap was taken.
  static SentencePipe* Gap(const std::string& word) {
    for (auto& p : Stage()->segmentPipes)
      if (p->IsShadowMode() && p->Quest().txt == word) return p.Get();
    return nullptr;
  }
  // With matching false this gives the first choice whose word differs, which is how the tests
  // pick a wrong answer.
  static SentencePipe* Choice(const std::string& word, bool matching = true) {
    for (auto& p : Stage()->exampleCreator->pipes)
      if (p->IsExample() && (p->Example().txt == word) == matching) return p.Get();
    return nullptr;
  }
  static void DragOnto(SentencePipe* choice, SentencePipe* gap) {
    ActivityTest::Drag(ActivityTest::At(choice->gameObject()), ActivityTest::At(gap->gameObject()));
  }
  int Count(const std::vector<std::string>& list, const std::string& item) const {
    return static_cast<int>(std::count(list.begin(), list.end(), item));
  }
  // Either text counts, so a test doesn't depend on which of the two outro lines is shown.
  bool OutroShown() const {
    return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
  }

  // Members are built in the order they are declared and before the constructor's body, so the
  // install is in place before scenes are prepared, and it is torn down last.
  Peers::TestInstall install;
  ActivityTest::Events events;
  ActivityTest::RootStandIn root;
  // Fatal gtest assertions can't be used in a constructor, so the load result is kept here and
  // each test asserts it first.
  bool loaded = false;
};

TEST_F(SentenceCompletionTest, TwoOfTheLessonsSentencesArePlayedAndTheOutroEnds) {
  ASSERT_TRUE(loaded);
  Replay();
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  // Waits for either outcome, so a refusal ends the wait early and the next assertion can print
  // the first failed check instead of a bare timeout.
  ASSERT_TRUE(StepUntil([] { return !M()->SentenceInfo().empty() || M()->refused(); }, 5));
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  ASSERT_EQ(M()->SentenceInfo().size(), 2u);
  EXPECT_NE(M()->SentenceInfo()[0].Sentence, M()->SentenceInfo()[1].Sentence);
  EXPECT_EQ(M()->numberCounter->text->text(), "02");

  std::vector<std::string> played;
  for (int stage = 0; stage < 2; ++stage) {
    // The stage number is part of the condition because the previous stage could otherwise satisfy
    // Playing before the manager has moved on.
    ASSERT_TRUE(StepUntil([&] { return M()->currentGameCount == stage && Playing(); })) << stage;
    EXPECT_EQ(M()->numberCounter->text->text(), stage == 0 ? "02" : "01");
    const auto& row = *M()->StageRow();
    played.push_back(row.Sentence);
    EXPECT_TRUE(kSentences.count(row.Sentence));
    const std::string word = row.AnswerText.front();
    // The stage's view is on screen: the world has scrolled to it.
    EXPECT_LT((M()->standardTr->position() - M()->View(stage + 1)).magnitude(), 0.05f);

    // A wrong drop first: recorded, the choice goes home, the gap stays empty.
    auto* wrong = Choice(word, false);
    ASSERT_NE(wrong, nullptr);
    const std::string wrongWord = wrong->Example().txt;
    // Taken as a copy before the drop, since the manager's own list changes between the wrong and
    // the right answer and both records are compared with this state.
    auto choicesBefore = M()->dataCollection.randomInfo;
    ASSERT_EQ(choicesBefore.size(), 3u);
    DragOnto(wrong, Gap(word));
    // Each stage sends two records, a wrong one and a right one. The totals after the drops are
    // therefore 1 and 2 on the first stage, 3 and 4 on the second.
    ASSERT_EQ(events.records.size(), static_cast<size_t>(2 * stage + 1));
    EXPECT_EQ(events.records.back(), "{\"part\":\"1\",\"randomInfo\":[" +
                                         ActivityTest::Quoted(choicesBefore) +
                                         "],\"lineUp\":" + std::to_string(stage + 1) + ",\"question\":\"" +
                                         word + "\",\"answer\":\"" + wrongWord + "\",\"isCorrect\":false}");
    // The way home takes time, so the position is compared after the choice reports its return. It
    // must then match the start position exactly, with no tolerance.
    ASSERT_TRUE(StepUntil([&] { return wrong->IsReturn(); }, 5));
    EXPECT_EQ(wrong->transform()->localPosition(), wrong->InitPosition());
    ASSERT_NE(Gap(word), nullptr);

    // The right word: the record no longer lists the tried gap's word.
    DragOnto(Choice(word), Gap(word));
    ASSERT_EQ(events.records.size(), static_cast<size_t>(2 * stage + 2));
    auto rest = choicesBefore;
    rest.erase(std::find(rest.begin(), rest.end(), word));
    EXPECT_EQ(events.records.back(), "{\"part\":\"1\",\"randomInfo\":[" + ActivityTest::Quoted(rest) +
                                         "],\"lineUp\":" + std::to_string(stage + 1) + ",\"question\":\"" +
                                         word + "\",\"answer\":\"" + word + "\",\"isCorrect\":true}");
    EXPECT_EQ(Gap(word), nullptr);
    // Touch has to close with the right drop itself, so nothing more can be dragged while the
    // sentence is being said.
    EXPECT_FALSE(M()->CanTouch());
    // The sentence is said, then shown.
    ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, row.Sentence); }, 10));
    // The manager reports the sentence's text as the audio event, not the name of the sound. One
    // entry means the sentence was said once.
    EXPECT_EQ(Count(events.audio, row.Sentence), 1);
  }
  EXPECT_NE(played[0], played[1]);
  // The fixed pauses from here add up to 9.5 seconds: 1 after the text, then 1.5, 1, 1, 2 and 3 in
  // the ending. Three scrolls come on top, which the limit of 40 leaves room for.
  ASSERT_TRUE(StepUntil([&] { return OutroShown(); }, 40));
  EXPECT_EQ(M()->numberCounter->text->text(), "00");
  // View 3 is the outro's. Scrolling stops once x and y are each within 0.02 of the target, at
  // most about 0.028 away, so 0.05 holds without an exact landing.
  EXPECT_LT((M()->standardTr->position() - M()->View(3)).magnitude(), 0.05f);
  EXPECT_TRUE(M()->eventScenes[1]->activeSelf());
  EXPECT_FALSE(M()->eventScenes[0]->activeSelf());
}

TEST_F(SentenceCompletionTest, TheRowsAreReadUnderTheLoadingOverlay) {
  ASSERT_TRUE(loaded);
  Replay();
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  // No row before the overlay is up; the rows and the frame's intro once it is; then it comes down.
  bool overlayUp = false;
  // The audio check runs before each step, while there are still no rows, so a sound started ahead
  // of the rows fails here. The frame limit keeps a page that never loads from looping forever.
  for (int frame = 0; M()->SentenceInfo().empty() && !M()->refused(); ++frame) {
    EXPECT_TRUE(events.audio.empty());
    ASSERT_LT(frame, 50);
    Step();
    // Kept once true, because the overlay may already be coming down in the frame that brings the
    // rows.
    overlayUp = overlayUp || Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName);
  }
  EXPECT_TRUE(overlayUp);
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  EXPECT_EQ(M()->SentenceInfo().size(), 2u);
  EXPECT_TRUE(StepUntil([] { return !Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName); }, 2));
  EXPECT_TRUE(StepUntil([] { return M()->introEnded(); }, 30));
}

TEST_F(SentenceCompletionTest, EveryRowIsLeftOutSometimes) {
  ASSERT_TRUE(loaded);
  std::set<std::string> leftOut;
  std::set<std::string> firsts;
  // Stops as soon as all three rows have been seen in both roles. With an even draw, a given row
  // escapes being left out in all 24 runs with a chance of (2/3)^24, about 0.00006, so a failure
  // points at the draw rather than at luck.
  for (int run = 0; run < 24 && (leftOut.size() < 3 || firsts.size() < 3); ++run) {
    Engine::SceneManager::LoadScene("Blank");
    Step();
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil([] { return !M()->SentenceInfo().empty(); }, 5));
    auto rest = kSentences;
    // Three sentences less the two played must leave exactly one. A repeated or unknown sentence
    // would leave more and fail the next assertion.
    for (auto& r : M()->SentenceInfo()) rest.erase(r.Sentence);
    ASSERT_EQ(rest.size(), 1u);
    leftOut.insert(*rest.begin());
    firsts.insert(M()->SentenceInfo()[0].Sentence);
  }
  EXPECT_EQ(leftOut.size(), 3u);
  EXPECT_EQ(firsts.size(), 3u);
}

TEST_F(SentenceCompletionTest, SegmentsAreSizedAndJoinedAroundTheGap) {
  ASSERT_TRUE(loaded);
  Replay();
  ActivityTest::OpenPage(kPage);
  ASSERT_TRUE(StepUntil(Playing));
  auto* stage = Stage();
  const auto& pipes = stage->segmentPipes;
  ASSERT_EQ(pipes.size(), 3u);
  float total = 0;
  for (auto& p : pipes) {
    total += p->Quest().size;
    EXPECT_FLOAT_EQ(p->rt->sizeDelta().x, p->Quest().size);
    // The body spans the pipe less its drawn joints.
    float joints = (p->Quest().connectStart ? 1 : 0) + (p->Quest().connectEnd ? 1 : 0);
    EXPECT_FLOAT_EQ(p->lineRt->sizeDelta().x, p->Quest().size - joints * M()->connectPipeSize);
    EXPECT_EQ(p->connectLeft->enabled(), p->Quest().connectStart);
  }
  EXPECT_FLOAT_EQ(stage->pipeParent->sizeDelta().x, total);
  EXPECT_FLOAT_EQ(stage->pipeParentSize, total);
  // Every sample sentence has its gap last or in the middle: a gap draws both its joints.
  for (auto& p : pipes)
    if (p->Quest().isQuest) {
      EXPECT_TRUE(p->Quest().connectStart && p->Quest().connectEnd);
      EXPECT_TRUE(p->shadow->gameObject()->activeSelf());
      EXPECT_FALSE(p->txt->gameObject()->activeSelf());
    }
  // The side pipes fill the rest of the stage.
  auto* left = dynamic_cast<Engine::RectTransform*>(stage->transform()->Find("L_sp/L_Line"));
  ASSERT_NE(left, nullptr);
  // The stage is 1000 wide. If the sentence took 600, the side pieces 50 each and a joint 20, each
  // line would be (1000 - 600 - 100) / 2 - 20 = 130.
  EXPECT_FLOAT_EQ(left->sizeDelta().x, (1000 - total - 2 * M()->sidePipeSize) / 2 - M()->connectPipeSize);
  // The choices share the widest width.
  auto& choices = stage->exampleCreator->pipes;
  ASSERT_EQ(choices.size(), 3u);
  for (auto& c : choices) EXPECT_FLOAT_EQ(c->Example().size, choices[0]->Example().size);
}

// Replay is left out on purpose of the setup here: an uncleared page is what sends the manager's
// first stage into the tutorial.
TEST_F(SentenceCompletionTest, TheFirstPlayShowsTheHandBeforeTouchAndMusic) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->IsTutorial(); }, 40));
  ASSERT_TRUE(StepUntil([] { return Stage()->exampleCreator->Arrived(); }, 10));
  // The bar has arrived, yet touch waits for the hand.
  EXPECT_FALSE(M()->CanTouch());
  EXPECT_FALSE(ActivityTest::Has(events.audio, "rs_guide_start"));
  // Channel 3 is the manager's music channel. The source may not exist before something has played
  // on it, so null also counts as silence.
  auto* bg = SoundManager::FindAudioSource(3);
  EXPECT_TRUE(!bg || !bg->isPlaying());
  // The tutorial starts the music, gives the guidance, clears its flag and opens touch without a
  // pause in between, so all of these can be checked as soon as touch is open.
  ASSERT_TRUE(StepUntil([] { return M()->CanTouch(); }, 20));
  EXPECT_FALSE(M()->IsTutorial());
  const std::string word = M()->StageRow()->AnswerText.front();
  EXPECT_LT((M()->handObject->transform()->position() - Gap(word)->transform()->position()).magnitude(),
            0.05f);
  EXPECT_EQ(Count(events.audio, "rs_guide_start"), 1);
  bg = SoundManager::FindAudioSource(3);
  ASSERT_NE(bg, nullptr);
  EXPECT_TRUE(bg->isPlaying());
}

TEST_F(SentenceCompletionTest, IdlePromptsSpeakThreeTimesAStageAndAnimateOnAfterThat) {
  ASSERT_TRUE(loaded);
  Replay();
  ActivityTest::OpenPage(kPage);
  ASSERT_TRUE(StepUntil(Playing));
  // This first guidance belongs to the start of the stage, not to idling. The counts below include
  // it.
  ASSERT_TRUE(StepUntil([&] { return Count(events.audio, "rs_guide_start") == 1; }, 2));
  // A drag resets the idle timer.
  StepSeconds(5);
  auto* wrong = Choice(M()->StageRow()->AnswerText.front(), false);
  // The drag ends 60 above its start and not on a gap, so it counts as activity without giving an
  // answer. That is why no record may exist at the end.
  ActivityTest::Drag(ActivityTest::At(wrong->gameObject()),
                     ActivityTest::At(wrong->gameObject()) + Engine::Vector2{0, 60});
  EXPECT_LT(M()->AffordanceTimer(), 0.5f);
  // Ten seconds have now passed since play began but about five since the drag, so an idle time
  // that was not reset would show up as a second prompt.
  StepSeconds(5);
  EXPECT_EQ(Count(events.audio, "rs_guide_start"), 1);
  StepSeconds(40);
  // One guidance at the start plus three idle prompts make 4. The wait is long enough for further
  // idle rounds, which must stay silent.
  EXPECT_EQ(Count(events.audio, "rs_guide_start"), 4);
  auto* animator = Stage()->exampleCreator->pipes[0]->animator.Get();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(events.records.empty());
}

TEST_F(SentenceCompletionTest, RowsThatBreakANeedAreRefused) {
  ASSERT_TRUE(loaded);
  // Each statement breaks one need of LoadRows. The last two have no WHERE and change every row:
  // three sounds fall short of the eight effects, and a single outro sound no longer matches the
  // number of outro texts.
  const std::vector<std::string> breaks{
      // Two rows left in the lesson.
      "DELETE FROM read_sentence_completion WHERE read_sentence_completion_mid = 10003",
      // A gap whose word is offered once but asked twice.
      "UPDATE read_sentence_completion SET sentence_set = 'apples;and;apples' WHERE "
      "read_sentence_completion_mid = 10002",
      // A sentence without a gap.
      "UPDATE read_sentence_completion SET answer_text = 'pears' WHERE read_sentence_completion_mid = 10003",
      "UPDATE read_sentence_completion SET sound_effect = 'a;b;c'",
      "UPDATE read_sentence_completion SET outro_sentence_audio = 'outro_01'",
  };
  for (const auto& sql : breaks) {
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableReadSentenceCompletion>(
        "read_sentence_completion", sql));
    Engine::SceneManager::LoadScene("Blank");
    Step();
    ActivityTest::RecordInto(events);
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(StepUntil([] { return M()->refused(); }, 5)) << sql;
    // Time runs on after the refusal to show that the page stays idle: no intro ends and no record
    // is sent later.
    StepSeconds(10);
    EXPECT_FALSE(M()->introEnded()) << sql;
    EXPECT_TRUE(events.records.empty());
  }
}

}  // namespace
}  // namespace ReadSentence
