/*
 * Plays the exercise through its real scenes with simulated taps and drags, and checks what it
 * says, records and shows. The fixture publishes the sample rows, gives their sounds a length and
 * collects events before a test opens a page or scene. Tests then step time until the manager
 * stops blocking interaction, act on the loose buoys and the ship, and compare the results with
 * the word table below. They cover a full game, the fallback rows, wrong and stray drops, taps,
 * idle help, scene registration and rows that must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeBuoy.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeGameManager.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeScene.h"
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeShip.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"

using Lessons::LessonGaugeCountCountingUI;

namespace RhymeAnalzingWord2to3Phoneme {
namespace {

using Engine::GameObject;
using Manager = RhymeAnalyzingWord2to3PhonemeGameManager;
using Buoy = RhymeAnalyzingWord2to3PhonemeBuoy;
using Strings = std::vector<std::string>;

constexpr const char* kFolder = "Sounds_rhyme_analyzing_words/";
// The sample pages of the two levels; both open row 10010.
constexpr const char* kPageOne = "vaz_activities_p113";
constexpr const char* kPageTwo = "vaz_activities_p117";

// The words of the sample row 10010: phonemes and wrong phonemes.
struct Word {
  Strings phonemes, wrong;
};
// Expected content of the sample row, keyed by the word the manager reports; it must change
// together with the sample, or at() throws for an unlisted word.
const std::map<std::string, Word> kWords{{"cat", {{"c", "a", "t"}, {"m", "s", "p", "d"}}},
                                         {"go", {{"g", "o"}, {"b", "t", "n", "f"}}},
                                         {"sun", {{"s", "u", "n"}, {"b", "r", "k", "l"}}}};
constexpr const char* kIntro = "Help the ship find its sounds!";
constexpr const char* kInstruction = "Listen to the word. Which sound is missing?";
constexpr const char* kTutorial = "Drag the buoy with the missing sound to the ship.";
constexpr const char* kHint = "Which sound is missing?";

using ActivityTest::Has;
using ActivityTest::N2;
using ActivityTest::StepUntil;
using ActivityTest::Voice;

// The constructor prepares the world, so a test can start with Open or first change the session or
// the table.
class AnalyzingWordTest : public Engine::TestWorld {
 protected:
  AnalyzingWordTest() { Prepare(); }

  // Also called by the refusal test to start over for each broken row. Events are hooked up before
  // the scenes load, so what happens on loading is recorded too.
  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::PublishPackagedSample();
    // Every sound the sample rows name: voices a second long, phonemes and effects half a second.
    for (const auto& [key, row] : *Orvane::MasterTableRhymeAnalyzingWord::GetDic()) {
      for (const auto& sound : row.KeywordAudio) Voice(kFolder + sound, 1.0f);
      // An entry holds the sounds of one word joined by commas, so ph_g,ph_o registers two clips.
      for (const auto* list : {&row.KeywordPhonomesSound, &row.WrongAnswerSound})
        for (const auto& entry : *list)
          for (const auto& sound : Engine::Strings::Split(entry, ',')) Voice(kFolder + sound, 0.5f);
      for (const auto& sound : row.EffectSound) Voice(kFolder + sound, 0.5f);
      for (const auto& sound : row.GuidanceSentenceAudio) Voice(kFolder + sound, 1.0f);
      Voice(kFolder + row.IntroSentenceAudio, 1.0f);
      Voice(kFolder + row.BgSound, 1.0f);
      // The outro clips and the fanfare lie in the common folder, not in the folder of this
      // activity.
      for (const auto& sound : row.OutroSentenceAudio) Voice("Sounds_common/" + sound, 1.0f);
    }
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }

  // The sample table with `change` (SQL on it) applied.
  static void ChangeSampleTable(const std::string& change) {
    // The assertion leaves only this helper when it fails; the calling test runs on.
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableRhymeAnalyzingWord>(
        "rhyme_analyzing_word", change));
  }

  static void Open(const char* page = kPageOne) { ActivityTest::OpenPage(page); }
  static void OpenScene(SceneLevel scene, int key) {
    // Opens a scene directly with a row key, which lets a test ask for a key that no page offers.
    ActivityTest::OpenScene(Engine::EnumName(scene), 113, key);
  }

  // Null until a scene with a manager has been opened, so tests assert it before they use the
  // helpers built on it.
  static Manager* M() { return Manager::Instance(); }
  static RhymeAnalyzingWord2to3PhonemeShip* Ship() { return M()->ship.Get(); }
  static Buoy* LooseBuoy(int i) { return M()->buoys[i].Get(); }
  static Buoy* RightBuoy() { return LooseBuoy(M()->correctAnswerIndexForStartTutorial); }
  static Buoy* WrongBuoy() {
    // The neighbour of the right buoy, wrapping at the end: with three buoys and the right one at
    // 2, (2 + 1) % 3 gives 0.
    return LooseBuoy((M()->correctAnswerIndexForStartTutorial + 1) % kLooseBuoyCount);
  }
  static const Word& Current() { return kWords.at(M()->ThisRoundWord()); }
  // The slots of the shown layout whose empty-slot mark is up.
  static std::vector<int> EmptySlots() {
    std::vector<int> slots;
    auto& marks = Ship()->thisRoundShip->buoyEmpty;
    // Tests the state in the hierarchy, so a mark under a hidden parent isn't counted.
    for (int i = 0; i < static_cast<int>(marks.size()); ++i)
      if (marks[i]->activeInHierarchy()) slots.push_back(i);
    return slots;
  }
  // Throws once the slot is filled, because the list is then empty; take the drop point before the
  // right drop.
  static GameObject* EmptyMark() { return Ship()->thisRoundShip->buoyEmpty[EmptySlots().at(0)].Get(); }
  // True when the manager no longer blocks interaction; tests wait for it before they drag or tap.
  static bool Playing() { return !M()->IsAllStopInteraction(); }
  static Engine::Vector2 PointOf(const GameObject* object) { return ActivityTest::At(object); }
  // Press on the piece, one move to `to` (the drag begins there), release.
  static void Drag(Engine::Component* piece, Engine::Vector2 to) {
    ActivityTest::DragInOneMove(PointOf(piece->gameObject()), to);
  }
  static void Tap(Engine::Vector2 at) { ActivityTest::QuickTap(at); }
  // Counts exact matches among the texts reported as audio, so a phoneme isn't found inside a
  // word.
  long Said(const std::string& text) const {
    return std::count(events.audio.begin(), events.audio.end(), text);
  }

  ActivityTest::Events events;
  std::vector<std::string> calls;
};

TEST_F(AnalyzingWordTest, LevelOneOnTheSampleRowPlaysEveryWordOnceAndEndsWithTheOutro) {
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rhyme_AnalyzingWords_scene");
  EXPECT_EQ(M()->totalRoundCount, 3);
  ASSERT_TRUE(StepUntil(Playing));
  const std::string word = M()->ThisRoundWord();
  const Word& w = Current();
  // Compares the whole list, so an extra or repeated voice before play begins fails as well.
  EXPECT_EQ(events.audio, (Strings{kIntro, kInstruction, word}));

  // The layout of the word's phoneme count, one slot empty, the others labelled in order.
  auto* layout = Ship()->thisRoundShip;
  // The word is drawn at random, so the expected layout follows from its phoneme count: go takes
  // the two-slot ship, cat and sun the three-slot one.
  EXPECT_EQ(layout, w.phonemes.size() == 2 ? &Ship()->shipWith2Buoy : &Ship()->shipWith3Buoy);
  EXPECT_FALSE(
      (w.phonemes.size() == 2 ? Ship()->shipWith3Buoy : Ship()->shipWith2Buoy).shipObject->activeSelf());
  ASSERT_EQ(EmptySlots().size(), 1u);
  int empty = EmptySlots()[0];
  for (int i = 0; i < static_cast<int>(w.phonemes.size()); ++i) {
    EXPECT_EQ(layout->testTextForBuoy[i]->text(), i == empty ? "??" : w.phonemes[i]) << i;
    EXPECT_EQ(layout->buoy[i]->activeSelf(), i != empty) << i;
    // The empty slot shows its mark, not the "??" of its label.
    EXPECT_EQ(layout->testTextForBuoy[i]->isActiveAndEnabled(), i != empty) << i;
  }
  // One loose buoy with the missing phoneme, the others with distinct wrong ones of the word.
  Strings loose;
  for (int i = 0; i < kLooseBuoyCount; ++i) loose.push_back(LooseBuoy(i)->phonemeText);
  const std::string missing = w.phonemes[empty];
  EXPECT_EQ(RightBuoy()->phonemeText, missing);
  // Together with the right buoy above, this leaves no loose buoy without a known source: one is
  // the missing phoneme and the rest come from the word's wrong list.
  EXPECT_EQ(std::count_if(loose.begin(), loose.end(), [&](auto& p) { return Has(w.wrong, p); }),
            kLooseBuoyCount - 1);
  EXPECT_EQ(std::set<std::string>(loose.begin(), loose.end()).size(), 3u);

  // Read before the drag, as the mark is hidden once the slot is filled.
  Engine::Vector2 drop = PointOf(EmptyMark());
  Drag(RightBuoy(), drop);
  ASSERT_EQ(events.records.size(), 1u);
  std::string randomInfo;
  // Builds the quoted list in the order of the buoys: c, m, s becomes "c","m","s".
  for (auto& p : loose) randomInfo += (randomInfo.empty() ? "\"" : ",\"") + p + "\"";
  // The record holds the point relative to an origin shifted by 500 and 250, so a drop at (600,
  // 300) is expected as 100 and 50, formatted by N2. The whole string is compared, which fixes the
  // field order too.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"question\":\"" + missing + "\",\"randomInfo\":[" +
                                   randomInfo + "],\"line\":[{\"x\":\"" + N2(drop.x - 500) + "\",\"y\":\"" +
                                   N2(drop.y - 250) + "\"}],\"answer\":\"" + missing +
                                   "\",\"isCorrect\":true}");
  // The slot is filled, the buoy gone; the word is sounded out, then counted.
  EXPECT_TRUE(EmptySlots().empty());
  EXPECT_EQ(layout->testTextForBuoy[empty]->text(), missing);
  EXPECT_FALSE(RightBuoy()->gameObject()->activeSelf());
  auto* gauge = static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get());
  ASSERT_TRUE(StepUntil([&] { return gauge->GetCurrCount() == 1; }, 8));
  Strings soundedOut = w.phonemes;
  soundedOut.push_back(word);
  // Looks only at the tail of the list: for go the last three entries must be g, o, go.
  EXPECT_EQ(Strings(events.audio.end() - static_cast<long>(soundedOut.size()), events.audio.end()),
            soundedOut);

  std::set<std::string> played{word};
  for (int round = 1; round < 3; ++round) {
    // Waits for the round number as well as for play, so the drag acts on the buoys of the new
    // round and not on those of the last.
    ASSERT_TRUE(StepUntil([&] { return M()->currentRoundCount == round && Playing(); })) << round;
    // Later rounds go from the ship's arrival straight to the word.
    EXPECT_EQ(events.audio.back(), M()->ThisRoundWord()) << round;
    EXPECT_EQ(Said(kInstruction), 1) << round;
    played.insert(M()->ThisRoundWord());
    Drag(RightBuoy(), PointOf(EmptyMark()));
    ASSERT_TRUE(StepUntil([&] { return gauge->GetCurrCount() == round + 1; }, 8)) << round;
  }
  // Three rounds giving three different words means that no word came twice.
  EXPECT_EQ(played, (std::set<std::string>{"cat", "go", "sun"}));
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_EQ(events.records[2].rfind("{\"lineUp\":3,", 0), 0u);
  // The back button disappears at the end of the game; the outro must come after that.
  ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Canvas/BackButton"); }, 3));
  auto outro = [&] {
    return std::count_if(events.texts.begin(), events.texts.end(),
                         [](auto& t) { return t == "Well done!" || t == "Great job!"; });
  };
  // Nothing of the outro may be heard in the first 0.9 seconds, and afterwards exactly one of the
  // two closing lines is shown.
  StepSeconds(0.9f);
  EXPECT_EQ(outro(), 0);
  ASSERT_TRUE(StepUntil([&] { return outro() == 1; }, 5));
}

TEST_F(AnalyzingWordTest, LevelTwoOpensItsSceneAndEachLevelFallsBackToItsRow) {
  Open(kPageTwo);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rhyme2_AnalyzingWords_scene");
  // The second page uses the same row number as the first but another scene, so the scene name
  // above is what tells the levels apart.
  EXPECT_EQ(M()->masterInfo->RhymeAnalyzingWordMid, 10010);
  ASSERT_TRUE(StepUntil(Playing));
  struct Case {
    SceneLevel scene;
    int row;
    const char* line;
  };
  // No row has key 4242, so each level must log its own message once and go on with its fallback
  // row: 10010 for the first, 20010 for the second.
  for (auto c : {Case{SceneLevel::Rhyme_AnalyzingWords_scene, 10010,
                      "######## Couldn't find Rhyme Analyzing 2to3 word master info. ID is[4242]"},
                 Case{SceneLevel::Rhyme2_AnalyzingWords_scene, 20010,
                      "######## Couldn't find Rhyme2 Analyzing 2to3 word master info. ID is[4242]"}}) {
    // Created anew for each case, so the count of one covers that opening alone.
    Engine::LogCapture log;
    OpenScene(c.scene, 4242);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->refused()) << c.row;
    EXPECT_EQ(M()->masterInfo->RhymeAnalyzingWordMid, c.row);
    EXPECT_EQ(log.Count(Engine::LogType::Error, c.line), 1) << c.row;
  }
}

TEST_F(AnalyzingWordTest, WrongDropsAndDropsBesideTheEmptySlotAreRecordedAndTheBuoyComesHome) {
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  auto* wrong = WrongBuoy();
  // Kept before the drag as the place the buoy must return to.
  Engine::Vector3 home = wrong->transform()->position();
  Drag(wrong, PointOf(EmptyMark()));
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong->phonemeText + "\",\"isCorrect\":false}"),
            std::string::npos);
  // Everything waits while it fades out on the slot.
  EXPECT_FALSE(Playing());
  // Still blocked after 0.8 seconds and free again soon after, which brackets the length of the
  // fade.
  StepSeconds(0.8f);
  EXPECT_FALSE(Playing());
  ASSERT_TRUE(StepUntil(Playing, 1));
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.5f);
  EXPECT_EQ(EmptySlots().size(), 1u);

  // The right buoy on a filled slot: no drop point there, so it glides home and nothing waits.
  int filled = EmptySlots()[0] == 0 ? 1 : 0;
  auto* right = RightBuoy();
  Engine::Vector3 rightHome = right->transform()->position();
  Drag(right, PointOf(Ship()->thisRoundShip->buoy[filled].Get()));
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"answer\":\"" + right->phonemeText + "\",\"isCorrect\":false}"),
            std::string::npos);
  // Unlike the wrong drop on the empty slot, this one never blocks play, though it is recorded as
  // wrong just the same.
  EXPECT_TRUE(Playing());
  EXPECT_EQ(EmptySlots().size(), 1u);
  StepSeconds(0.6f);
  EXPECT_NEAR((right->transform()->position() - rightHome).magnitude(), 0, 0.5f);
  // Position alone wouldn't show that the drag also gave the buoy back to its old parent.
  EXPECT_EQ(right->transform()->parent(), right->originalParent.Get());
  // Neither drop may advance the game.
  EXPECT_EQ(M()->currentRoundCount, 0);
}

TEST_F(AnalyzingWordTest, TapsSoundOnlyWhenNothingWaitsAndChannelZeroIsQuiet) {
  Open();
  // The buoys already carry their phonemes while the intro plays, so one can be chosen before play
  // starts.
  auto* buoy = WrongBuoy();
  // While the intro plays and the ship comes in, a tap does nothing.
  Tap(PointOf(buoy->gameObject()));
  Tap(PointOf(Ship()->thisRoundShip->speakerButton->gameObject()));
  EXPECT_EQ(Said(buoy->phonemeText), 0);
  EXPECT_EQ(Said(M()->ThisRoundWord()), 0);
  ASSERT_TRUE(StepUntil(Playing));
  // Drops the intro voices, so that the counts below cover the taps alone.
  events.audio.clear();
  Tap(PointOf(buoy->gameObject()));
  EXPECT_EQ(events.audio, Strings{buoy->phonemeText});
  // The phoneme lasts half a second and is still sounding, so a second tap adds nothing; the 0.6
  // seconds stepped next outlast it.
  Tap(PointOf(buoy->gameObject()));
  EXPECT_EQ(events.audio.size(), 1u);
  StepSeconds(0.6f);
  int filled = EmptySlots()[0] == 0 ? 1 : 0;
  Tap(PointOf(Ship()->thisRoundShip->buoy[filled].Get()));
  EXPECT_EQ(events.audio.back(), Current().phonemes[filled]);
  StepSeconds(0.6f);
  Tap(PointOf(Ship()->thisRoundShip->speakerButton->gameObject()));
  EXPECT_EQ(events.audio.back(), M()->ThisRoundWord());
  // One voice each from the loose buoy, the ship's buoy and the horn.
  EXPECT_EQ(events.audio.size(), 3u);
  // A tap is no answer, so it must leave no record.
  EXPECT_TRUE(events.records.empty());
}

TEST_F(AnalyzingWordTest, IdleOnAFirstPlayShowsTheHandFromTheRightBuoyToTheEmptySlot) {
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  // The two steps bracket the idle time: silent at 9.5 seconds, spoken once by 10.5.
  StepSeconds(9.5f);
  EXPECT_EQ(Said(kTutorial), 0);
  StepSeconds(1.0f);
  EXPECT_EQ(Said(kTutorial), 1);
  EXPECT_TRUE(M()->tutorialHands->hand->gameObject()->activeInHierarchy());
  // The hand's path is tied to this round's pieces, from the right buoy to the empty mark.
  EXPECT_NEAR((M()->tutorialStartPosTransform->position() - RightBuoy()->transform()->position()).magnitude(),
              0, 0.5f);
  EXPECT_NEAR((M()->tutorialEndPosTransform->position() - EmptyMark()->transform()->position()).magnitude(),
              0, 0.5f);
  // Showing the hand isn't counted as a hint.
  EXPECT_EQ(M()->affordanceCount, 0);
  // The first right drop ends tutorial mode.
  Drag(RightBuoy(), PointOf(EmptyMark()));
  EXPECT_FALSE(M()->isTutorial);
}

TEST_F(AnalyzingWordTest, AReplayHintsThreeTimesThenOnlyAnimates) {
  // Must come before Open, so that the game starts as a replay.
  Lessons::LessonSession::SetTutorial(false);
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  for (int hint = 1; hint <= 4; ++hint) {
    ASSERT_TRUE(StepUntil([&] { return M()->affordanceCount == hint; }, 11)) << hint;
    // The count keeps rising while the voice stops at three: at hint 4, min(4, 3) expects 3.
    EXPECT_EQ(Said(kHint), std::min(hint, 3)) << hint;
  }
  EXPECT_EQ(Said(kTutorial), 0);
  EXPECT_FALSE(M()->tutorialHands->hand->gameObject()->activeInHierarchy());
}

TEST_F(AnalyzingWordTest, TheScenesReplaceStandInsOfTheirNames) {
  // As the app registers a stand-in for every scene name before the activities register theirs.
  for (const char* name : {"Rhyme_AnalyzingWords_scene", "Rhyme2_AnalyzingWords_scene"})
    Engine::SceneManager::RegisterScene(name, [](Engine::Scene) { GameObject::Create("StandIn"); });
  RegisterScene();
  for (const char* page : {kPageOne, kPageTwo}) {
    Open(page);
    EXPECT_EQ(GameObject::Find("StandIn"), nullptr) << page;
    ASSERT_NE(M(), nullptr) << page;
  }
}

// Each case breaks one need of the row and names the check that must report it. For example,
// c,a,t,s has four phonemes where three are the most, and ph_c,ph_a leaves the t of cat without a
// sound.
TEST_F(AnalyzingWordTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    std::string set;
    const char* check;
  };
  for (auto& c : std::vector<Case>{
           {"keyword_phonomes = 'c,a,t,s;g,o;s,u,n'", "two or three phonemes per word"},
           {"keyword_phonomes = 'c,a,t;g;s,u,n'", "two or three phonemes per word"},
           {"keyword_phonomes_sound = 'ph_c,ph_a;ph_g,ph_o;ph_s,ph_u,ph_n'", "a sound per phoneme"},
           {"wrong_answer = 'm,s,p,d;b,t;b,r,k,l'", "a wrong phoneme per loose buoy"},
           {"wrong_answer_sound = 'a,b,c,d;a,b,c;a,b,c,d'", "a sound per wrong phoneme"},
           {"keyword_audio = 'word_cat;word_go'", "the lists of every word"},
           {"keyword_text = ''", "a word"},
           {"effect_sound = 'a;b;c'", "four effect sounds"},
           {"guidance_sentence_audio = 'a;b'", "three guidance prompts"},
           // Neither the exercise's row nor the fallback row.
           {"", "row exists"},
       }) {
    // Builds the world anew, so the change of the case before doesn't carry over.
    SetUp();
    Prepare();
    // An empty change deletes the whole table, so the fallback row is gone as well and nothing can
    // be read.
    ChangeSampleTable(c.set.empty() ? "DELETE FROM rhyme_analyzing_word"
                                    : "UPDATE rhyme_analyzing_word SET " + c.set +
                                          " WHERE rhyme_analyzing_word_mid = 10010");
    Engine::LogCapture log;
    OpenScene(SceneLevel::Rhyme_AnalyzingWords_scene, 10010);
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    EXPECT_TRUE(Has(M()->failedChecks(), c.check)) << c.check;
    EXPECT_TRUE(log.Contains("check failed \"" + std::string(c.check) + "\", key 10010")) << c.check;
    // Longer than the idle time of about ten seconds, so a refused game must not start its help
    // either.
    StepSeconds(12);
    for (auto* layout : {&Ship()->shipWith2Buoy, &Ship()->shipWith3Buoy})
      if (layout->shipObject->activeInHierarchy()) Tap(PointOf(layout->speakerButton->gameObject()));
    Tap(PointOf(LooseBuoy(0)->gameObject()));
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_TRUE(M()->IsAllStopInteraction()) << c.check;
    // The way out must still work when nothing else does.
    Tap(PointOf(GameObject::Find("Canvas/BackButton")));
    EXPECT_EQ(events.closes, Strings{"back"}) << c.check;
  }
}

}  // namespace
}  // namespace RhymeAnalzingWord2to3Phoneme
