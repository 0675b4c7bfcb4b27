/*
 * Plays the two phoneme-isolation scenes from launch to outro in a simulated world and checks what
 * the child sees, hears and has recorded. The fixture registers the scenes, publishes the sample
 * tables, supplies a clip of known length for the sounds the rows name, and collects reported
 * texts, records and closes in its events. Tests then open a page or a scene with a row key, step
 * time until the manager opens the potions, and act through taps and drags at screen points. Since
 * the clips last a second or half a second, many of the waits below follow from those lengths and
 * the tween times.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationGameManager.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationHat.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationPotion.h"
#include "activities/phonics/phoneme_isolation/RhymePhonemeIsolationScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonSession.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenPoint.h"

using Lessons::LessonGaugeCountCountingUI;

namespace RhymePhonemeIsolation {
namespace {

using Engine::GameObject;
using Manager = RhymePhonemeIsolationGameManager;
using Strings = std::vector<std::string>;

// The activity's sounds are looked up under this folder, so clips are registered with it as a
// prefix.
constexpr const char* kFolder = "Sounds_rhyme_phoneme_isolation/";
// The sample pages of the two levels; both open row 10005.
constexpr const char* kPageOne = "vaz_activities_p111";
constexpr const char* kPageTwo = "vaz_activities_p115";

// The sound groups of the sample row 10005: six words with one first sound, and wrong words.
struct Group {
  Strings words, wrong;
};
// No word stands in both word lists, so a hat word or a right potion's word is enough to tell
// which group the manager drew.
const std::vector<Group> kGroups{
    {{"cat", "cup", "cake", "cow", "kite", "king"}, {"dog", "fish", "moon", "pig", "bed", "hat"}},
    {{"sun", "sock", "sand", "seal", "soap", "six"}, {"map", "net", "top", "leg", "bus", "jam"}}};
constexpr const char* kIntro = "Listen to the word on the hat and find the same first sound.";
constexpr const char* kHint = "Which one starts with the same sound?";

using ActivityTest::Has;
using ActivityTest::N2;
using ActivityTest::StepUntil;
using ActivityTest::Voice;

// Must match the manager's instruction text to the letter, because the tests compare it with the
// reported string.
std::string Instruction(const std::string& hatWord) {
  return "Put the object with the same starting sound as " + hatWord + " into the hat.";
}

class PhonemeIsolationTest : public Engine::TestWorld {
 protected:
  // Preparation is a method of its own so that the refusal test can repeat it for each of its
  // cases.
  PhonemeIsolationTest() { Prepare(); }

  void Prepare() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::PublishPackagedSample();
    // Every sound the sample rows name, a second long (effects half a second).
    for (const auto& [key, row] : *Orvane::MasterTableRhymePaPisolation::GetDic()) {
      for (const auto* list : {&row.Keyword, &row.KeywordAudio, &row.WrongAnswerAudio, &row.InstructionAudio})
        for (const auto& entry : *list)
          for (const auto& sound : Engine::Strings::Split(entry, '.')) Voice(kFolder + sound, 1.0f);
      for (const auto& sound : row.SfxAudio) Voice(kFolder + sound, 0.5f);
      for (const auto* sound : {&row.IntroAudio, &row.AffordanceAudio, &row.SoundBgm})
        Voice(kFolder + *sound, 1);
      for (const auto& sound : row.OutroSentenceAudio) Voice("Sounds_common/" + sound, 1.0f);
    }
    Voice("Sounds_common/common_learn_end_fanfare", 2.0f);
    ActivityTest::RecordInto(events);
    ActivityTest::LoadLaunchedScenes();
    ActivityTest::RecordRootCalls(calls);
  }

  // The sample table with `change` (SQL on it) applied.
  static void ChangeSampleTable(const std::string& change) {
    // A failed assertion here leaves just this helper; the calling test carries on.
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableRhymePaPisolation>(
        "rhyme_pa_pisolation", change));
  }

  static void Open(const char* page = kPageOne) { ActivityTest::OpenPage(page); }
  // Skips the page and names the row key directly, which lets a test ask for a row that does not
  // exist.
  static void OpenScene(SceneLevel scene, int key) {
    ActivityTest::OpenScene(Engine::EnumName(scene), 111, key);
  }

  static Manager* M() { return Manager::Instance(); }
  static RhymePhonemeIsolationPotion* Potion(int i) { return M()->potions[i].Get(); }
  static RhymePhonemeIsolationPotion* RightPotion() { return Potion(M()->hat->CorrectIndex_hat()); }
  static RhymePhonemeIsolationPotion* WrongPotion() {
    // The neighbour of the right potion, wrapping at the end: with the right one at 4 this is
    // potion 0. With five potions it can never be the right one.
    return Potion((M()->hat->CorrectIndex_hat() + 1) % Manager::kPotionCount);
  }
  // The block lifts when a round is ready for input, so this is what the tests wait for before
  // they touch anything.
  static bool Playing() { return !M()->AllInteractionBlock(); }
  static Engine::Vector2 PointOf(const std::string& path) { return ActivityTest::At(GameObject::Find(path)); }
  static Engine::Vector2 HatPoint() { return ActivityTest::At(M()->hat->gameObject()); }
  // Press on the piece, one move to `to` (the drag begins there), release.
  static void Drag(Engine::Component* piece, Engine::Vector2 to) {
    ActivityTest::DragInOneMove(ActivityTest::At(piece->gameObject()), to);
  }
  static void Tap(Engine::Vector2 at) { ActivityTest::QuickTap(at); }
  // Looks in the right words alone; after reporting a failure it still returns a group, so that
  // callers have a valid reference.
  static const Group& GroupOf(const std::string& word) {
    for (auto& g : kGroups)
      if (Has(g.words, word)) return g;
    ADD_FAILURE() << word << " is in no group";
    return kGroups[0];
  }
  // Counts whole texts that are equal, so a hat word inside an instruction does not count as the
  // word being said.
  long Said(const std::string& text) const {
    return std::count(events.audio.begin(), events.audio.end(), text);
  }

  ActivityTest::Events events;
  std::vector<std::string> calls;
};

// Follows a complete game on level one: the first round in detail, the other two in a loop, then
// the end of the activity.
TEST_F(PhonemeIsolationTest, LevelOneOnTheSampleRowPlaysThreeRoundsAndEndsWithTheOutro) {
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rhyme_PhonemeIsolation_scene");
  ASSERT_TRUE(StepUntil(Playing));
  const std::string hatWord = M()->hat->hatText;
  const Group& group = GroupOf(hatWord);
  // At the moment play opens, the intro and the first instruction are the two texts reported, in
  // that order.
  EXPECT_EQ(events.audio, (Strings{kIntro, Instruction(hatWord)}));
  auto* bgm = SoundManager::FindAudioSource(1);
  ASSERT_NE(bgm, nullptr);
  EXPECT_TRUE(bgm->isPlaying());
  EXPECT_FLOAT_EQ(bgm->volume(), 1.0f);

  // One potion says another word of the hat word's group, four say distinct wrong words.
  Strings words;
  for (int i = 0; i < Manager::kPotionCount; ++i) words.push_back(Potion(i)->PotionText());
  const std::string right = RightPotion()->PotionText();
  EXPECT_TRUE(Has(group.words, right));
  EXPECT_NE(right, hatWord);
  // Four wrong words plus the right one account for all five potions; the set below then shows
  // that no word appears twice.
  EXPECT_EQ(std::count_if(words.begin(), words.end(), [&](auto& w) { return Has(group.wrong, w); }), 4);
  EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 5u);

  // Kept in a variable because the expected record is computed from this same point.
  Engine::Vector2 drop = HatPoint();
  Drag(RightPotion(), drop);
  ASSERT_EQ(events.records.size(), 1u);
  std::string randomInfo;
  // Joins the potion words in slot order as quoted strings, so cat and dog become "cat","dog".
  for (auto& w : words) randomInfo += (randomInfo.empty() ? "\"" : ",\"") + w + "\"";
  // The path has one point because the drag is a single move. Its coordinates count from the
  // stage's centre, hence minus 500 and minus 250. The record is already there right after the
  // release, before the potion has landed.
  EXPECT_EQ(events.records[0], "{\"lineUp\":1,\"question\":\"" + right + "\",\"randomInfo\":[" + randomInfo +
                                   "],\"line\":[{\"x\":\"" + N2(drop.x - 500) + "\",\"y\":\"" +
                                   N2(drop.y - 250) + "\"}],\"answer\":\"" + right +
                                   "\",\"isCorrect\":true}");
  // The potion flies into the hat, says its word, and the round is counted.
  auto* gauge = static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get());
  // The flight takes 0.65 s, the word 1 s and the drop 1 s, so the gauge counts after roughly 2.65
  // s, well inside the limit.
  ASSERT_TRUE(StepUntil([&] { return gauge->GetCurrCount() == 1; }, 5));
  EXPECT_EQ(events.audio.back(), right);
  // The path runs through FrontHatPos, which also shows that the right drop brought the hat to the
  // front.
  EXPECT_EQ(RightPotion()->transform()->parent(),
            GameObject::Find("Canvas/FrontHatPos/Hat/HatPoint")->transform());

  // Gathers the hat word and the right word of each round; three rounds of two must use up the six
  // words without a repeat.
  std::set<std::string> used{hatWord, right};
  for (int round = 1; round < 3; ++round) {
    ASSERT_TRUE(StepUntil([&] { return M()->currentRoundCount == round && Playing(); })) << round;
    EXPECT_EQ(events.audio.back(), Instruction(M()->hat->hatText)) << round;
    used.insert(M()->hat->hatText);
    used.insert(RightPotion()->PotionText());
    // Level one keeps tutorial mode through the play.
    EXPECT_TRUE(M()->isTutorial);
    Drag(RightPotion(), HatPoint());
    ASSERT_TRUE(StepUntil([&] { return gauge->GetCurrCount() == round + 1; }, 5)) << round;
  }
  // Each word of the group once: three hat words, three right potions.
  EXPECT_EQ(used, std::set<std::string>(group.words.begin(), group.words.end()));
  ASSERT_EQ(events.records.size(), 3u);
  // Searching backwards from position 0 can match just at the start, so this tests the prefix: the
  // third round reports lineUp 3.
  EXPECT_EQ(events.records[2].rfind("{\"lineUp\":3,", 0), 0u);
  // The back button disappearing marks the end of play, and the outro is timed from here.
  ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Canvas/BackButton"); }, 3));
  // Accepts either closing sentence, so the count does not depend on which one is said.
  auto outro = [&] {
    return std::count_if(events.texts.begin(), events.texts.end(),
                         [](auto& t) { return t == "Well done!" || t == "Great job!"; });
  };
  // The closing sentence must not come straight away: 0.9 s after the button goes there is still
  // none, and later exactly one.
  StepSeconds(0.9f);
  EXPECT_EQ(outro(), 0);
  ASSERT_TRUE(StepUntil([&] { return outro() == 1; }, 5));
}

// Covers what the levelTwo flag changes: potion scale, the resting group animator, the box and the
// early end of tutorial mode.
TEST_F(PhonemeIsolationTest, LevelTwoGrowsItsPotionsDropsTheBoxAndLeavesTutorialModeAfterRoundOne) {
  Open(kPageTwo);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "Rhyme2_PhonemeIsolation_scene");
  EXPECT_EQ(M()->masterInfo->RhymePaPisolationMid, 10005);
  // Read straight after opening, before the potions have appeared; once play starts they must have
  // reached full size.
  EXPECT_EQ(Potion(0)->transform()->localScale(), (Engine::Vector3{0, 0, 0}));
  ASSERT_TRUE(StepUntil(Playing));
  for (int i = 0; i < Manager::kPotionCount; ++i)
    EXPECT_EQ(Potion(i)->transform()->localScale(), (Engine::Vector3{1, 1, 1})) << i;
  // Level two plays its music at 0.7, where level one uses 1.0.
  EXPECT_FLOAT_EQ(SoundManager::FindAudioSource(1)->volume(), 0.7f);
  // The potion group's animator rests from 1 s after the instruction has started.
  ASSERT_TRUE(StepUntil([] { return !M()->potionsAnim->enabled(); }, 1));
  EXPECT_TRUE(M()->isTutorial);
  Drag(RightPotion(), HatPoint());
  ASSERT_TRUE(StepUntil([] { return M()->hat->boxDropAnim->CurrentStateName() == "drop"; }, 3));
  ASSERT_TRUE(StepUntil([] { return !M()->isTutorial; }, 3));
  // Tutorial mode ends when the gauge counts the first round, which comes before the round counter
  // moves on, so the counter still reads 0.
  EXPECT_EQ(M()->currentRoundCount, 0);
  ASSERT_TRUE(StepUntil([] { return M()->currentRoundCount == 1 && Playing(); }));
  EXPECT_FALSE(M()->isTutorial);
}

// Tries both kinds of miss: a wrong potion on the hat, which blocks input for a second, and a drop
// beside it, which does not.
TEST_F(PhonemeIsolationTest, WrongDropsAreRecordedAndThePotionComesHome) {
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  auto* wrong = WrongPotion();
  // Taken in world space, because the potion changes parents while dragged and local positions
  // would not compare.
  Engine::Vector3 home = wrong->transform()->position();
  Drag(wrong, HatPoint());
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"answer\":\"" + wrong->PotionText() + "\",\"isCorrect\":false}"),
            std::string::npos);
  // It fades out where it was dropped; nothing answers for that second.
  EXPECT_FALSE(Playing());
  // Still inside the 1 s fade-out: input is blocked and the potion has not yet jumped home.
  StepSeconds(0.8f);
  EXPECT_FALSE(Playing());
  EXPECT_GT((wrong->transform()->position() - home).magnitude(), 1);
  // The fade ends 0.2 s from here, moves the potion home and lifts the block in the same callback.
  ASSERT_TRUE(StepUntil(Playing, 1));
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.5f);

  // Dropped beside the hat: recorded, no block, and it glides home.
  Drag(wrong, {850, 250});
  ASSERT_EQ(events.records.size(), 2u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":false}"), std::string::npos);
  EXPECT_TRUE(Playing());
  // The glide home takes 0.5 s, so 0.6 s is enough for it to finish.
  StepSeconds(0.6f);
  EXPECT_NEAR((wrong->transform()->position() - home).magnitude(), 0, 0.5f);
  // Neither miss may advance the round or the gauge.
  EXPECT_EQ(M()->currentRoundCount, 0);
  EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), 0);
}

// Taps the speaker three times: when quiet, during its own word, and after the word has ended.
TEST_F(PhonemeIsolationTest, TheSpeakerSaysTheHatWordOnlyWhileChannelZeroIsQuiet) {
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  const std::string hatWord = M()->hat->hatText;
  Tap(PointOf("Canvas/BackHatPos/Hat/Speaker"));
  EXPECT_EQ(Said(hatWord), 1);
  // The first word is a second long and still playing, so this tap must add nothing.
  Tap(PointOf("Canvas/BackHatPos/Hat/Speaker"));
  EXPECT_EQ(Said(hatWord), 1);
  // Outlasts the 1 s clip, which frees channel 0 for the third tap.
  StepSeconds(1.1f);
  Tap(PointOf("Canvas/BackHatPos/Hat/Speaker"));
  EXPECT_EQ(Said(hatWord), 2);
  // A touched potion says its word at once, whatever plays.
  Tap(*Engine::ScreenPointOf(WrongPotion()->gameObject()));
  EXPECT_EQ(events.audio.back(), WrongPotion()->PotionText());
  // Touching without dragging is not an answer, so no record may appear.
  EXPECT_TRUE(events.records.empty());
}

TEST_F(PhonemeIsolationTest, LevelOnesParrotShowsItsPictureAndHopsWhenTheSpeakerSpeaks) {
  auto picture = Engine::Sprite::FromTexture(Engine::Texture2D::Create(4, 4));
  // Registered before the page opens, since the parrot is made with this path while the scene is
  // being built.
  Engine::Resources::Register(kParrotPicture, picture);
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  auto* parrot = GameObject::Find("Canvas/BackHatPos/Hat/Parrot");
  ASSERT_NE(parrot, nullptr);
  auto* image = parrot->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_TRUE(image->enabled());
  EXPECT_EQ(image->sprite(), picture);
  // Drops aim at the hat through it.
  EXPECT_FALSE(image->raycastTarget);
  const float home = parrot->transform()->localPosition().y;
  Tap(PointOf("Canvas/BackHatPos/Hat/Speaker"));
  // Looks in the middle of the hop, where the parrot must be more than 10 units above its resting
  // height.
  StepSeconds(0.25f);
  EXPECT_GT(parrot->transform()->localPosition().y, home + 10);
  // By now 1.75 s have passed since the tap, so the hop is over and the parrot must be back at
  // rest.
  StepSeconds(1.5f);
  EXPECT_NEAR(parrot->transform()->localPosition().y, home, 0.01f);
}

// Level two takes the other branch of BuildHat, so the parrot object is missing and the hat's
// reference to it stays empty.
TEST_F(PhonemeIsolationTest, LevelTwoHasABoxAndNoParrot) {
  Open(kPageTwo);
  ASSERT_NE(M(), nullptr);
  EXPECT_EQ(GameObject::Find("Canvas/BackHatPos/Hat/Parrot"), nullptr);
  EXPECT_EQ(M()->hat->parrotAnim.Get(), nullptr);
}

// On a first play an idle child gets the whole instruction again, not the short hint, and the hint
// counter stays at 0.
TEST_F(PhonemeIsolationTest, IdleOnAFirstPlayRepeatsTheInstructionWithTheTutorialHand) {
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  const std::string instruction = Instruction(M()->hat->hatText);
  // Brackets the idle delay: nothing new after 9.5 s, the repeat by 10.5 s.
  StepSeconds(9.5f);
  EXPECT_EQ(Said(instruction), 1);
  StepSeconds(1.0f);
  EXPECT_EQ(Said(instruction), 2);
  EXPECT_TRUE(M()->tutorialHands->hand->gameObject()->activeInHierarchy());
  EXPECT_EQ(Said(kHint), 0);
  EXPECT_EQ(M()->affordanceCount, 0);
}

TEST_F(PhonemeIsolationTest, AReplayHintsThreeTimesThenOnlyPlaysTheEffect) {
  // Set before opening, so that the activity starts as a replay and uses hints instead of the
  // tutorial hand.
  Lessons::LessonSession::SetTutorial(false);
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  EXPECT_FALSE(M()->isTutorial);
  for (int hint = 1; hint <= 4; ++hint) {
    // Each hint is due within 11 s of the one before, a little more than the idle delay.
    ASSERT_TRUE(StepUntil([&] { return M()->affordanceCount == hint; }, 11)) << hint;
    // The spoken hint stops at three while the counter goes on: after the fourth the counter reads
    // 4 and the hint has been said 3 times.
    EXPECT_EQ(Said(kHint), std::min(hint, 3)) << hint;
  }
  EXPECT_FALSE(M()->tutorialHands->hand->gameObject()->activeInHierarchy());
}

TEST_F(PhonemeIsolationTest, TheScenesReplaceStandInsOfTheirNames) {
  // As the app registers a stand-in for every scene name before the activities register theirs.
  for (const char* name : {"Rhyme_PhonemeIsolation_scene", "Rhyme2_PhonemeIsolation_scene"})
    Engine::SceneManager::RegisterScene(name, [](Engine::Scene) { GameObject::Create("StandIn"); });
  RegisterScene();
  for (const char* page : {kPageOne, kPageTwo}) {
    Open(page);
    EXPECT_EQ(GameObject::Find("StandIn"), nullptr) << page;
    ASSERT_NE(M(), nullptr) << page;
  }
}

// The second tap must have no effect: one close is reported and one call goes out.
TEST_F(PhonemeIsolationTest, BackTwiceReportsOneUnitClose) {
  Open();
  ASSERT_TRUE(StepUntil(Playing));
  Tap(PointOf("Canvas/BackButton"));
  Tap(PointOf("Canvas/BackButton"));
  EXPECT_EQ(events.closes, Strings{"back"});
  EXPECT_EQ(calls, Strings{"back"});
}

TEST_F(PhonemeIsolationTest, AMissingRowPlaysTheLevelsFallbackRow) {
  struct Case {
    SceneLevel scene;
    int row;
  };
  for (auto c : {Case{SceneLevel::Rhyme_PhonemeIsolation_scene, 10005},
                 Case{SceneLevel::Rhyme2_PhonemeIsolation_scene, 20003}}) {
    // A fresh capture for each level, so the single expected error belongs to this case.
    Engine::LogCapture log;
    // Key 4242 is not in the sample table, which forces the fallback; the two levels fall back to
    // different rows.
    OpenScene(c.scene, 4242);
    ASSERT_NE(M(), nullptr);
    EXPECT_FALSE(M()->refused()) << c.row;
    EXPECT_EQ(M()->masterInfo->RhymePaPisolationMid, c.row);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "ID is[4242]"), 1) << c.row;
  }
}

TEST_F(PhonemeIsolationTest, Rows10006And10007AlwaysPlayTheFirstGroupOthersDrawOne) {
  // Copies row 10005 under key 10006, so both rows hold the same groups and any difference in play
  // comes from the key.
  ChangeSampleTable(
      "INSERT INTO rhyme_pa_pisolation SELECT 10006, version, keyword, keyword_audio, wrong_answer, "
      "wrong_answer_audio, sound_bgm, sfx_audio, intro_text, intro_audio, instruction_audio, "
      "affordance_text, "
      "affordance_audio, outro_sentence, outro_sentence_audio FROM rhyme_pa_pisolation WHERE "
      "rhyme_pa_pisolation_mid = 10005");
  // Holds addresses of entries in kGroups, so its size is the number of different groups drawn.
  std::set<const Group*> drawn;
  for (int seed = 1; seed <= 20; ++seed) {
    // Both rows are opened from the same seed, so a seed that draws the second group for 10005
    // must still give the first for 10006.
    Engine::Random::InitState(seed);
    OpenScene(SceneLevel::Rhyme_PhonemeIsolation_scene, 10006);
    EXPECT_EQ(&GroupOf(M()->mainAnswer), &kGroups[0]) << seed;
    Engine::Random::InitState(seed);
    OpenScene(SceneLevel::Rhyme_PhonemeIsolation_scene, 10005);
    drawn.insert(&GroupOf(M()->mainAnswer));
  }
  // Over the 20 seeds row 10005 must have played each of the two groups at least once.
  EXPECT_EQ(drawn.size(), 2u);
}

// Each case spoils one thing the game relies on and names the check that must catch it. In the
// first, the c group has five words instead of six, too few for three hat words and three right
// potions.
TEST_F(PhonemeIsolationTest, RowsThatBreakANeedAreRefused) {
  struct Case {
    std::string change;
    const char* check;
  };
  const std::string row = " WHERE rhyme_pa_pisolation_mid = 10005";
  for (auto& c : std::vector<Case>{
           {"UPDATE rhyme_pa_pisolation SET keyword = 'cat.cup.cake.cow.kite;sun.sock.sand.seal.soap.six'" +
                row,
            "six words per group"},
           {"UPDATE rhyme_pa_pisolation SET keyword_audio = 'a.b.c.d.e.f;a.b.c.d.e'" + row,
            "six word sounds per group"},
           {"UPDATE rhyme_pa_pisolation SET instruction_audio = 'a.b.c.d.e.f'" + row,
            "six instruction sounds per group"},
           {"UPDATE rhyme_pa_pisolation SET wrong_answer = 'dog.fish.moon.pig.bed.hat;map.net.top.leg'" + row,
            "five wrong words per group"},
           {"UPDATE rhyme_pa_pisolation SET wrong_answer_audio = 'a.b.c.d.e;a.b.c.d.e.f'" + row,
            "a sound per wrong word"},
           {"UPDATE rhyme_pa_pisolation SET sfx_audio = 'a;b;c;d'" + row, "five effect sounds"},
           {"UPDATE rhyme_pa_pisolation SET keyword = ''" + row, "a sound group"},
           // Neither the exercise's row nor the fallback row.
           {"DELETE FROM rhyme_pa_pisolation", "row exists"},
       }) {
    // Every case needs a clean world and an unspoiled table, since the case before has changed the
    // sample data.
    SetUp();
    Prepare();
    ChangeSampleTable(c.change);
    Engine::LogCapture log;
    OpenScene(SceneLevel::Rhyme_PhonemeIsolation_scene, 10005);
    ASSERT_NE(M(), nullptr) << c.check;
    ASSERT_TRUE(M()->refused()) << c.check;
    EXPECT_TRUE(Has(M()->failedChecks(), c.check)) << c.check;
    EXPECT_TRUE(log.Contains("check failed \"" + std::string(c.check) + "\", key 10005")) << c.check;
    // Longer than the idle delay of about 10 s, so a hint would have been heard if the refused
    // game were still watching for idleness.
    StepSeconds(12);
    Tap(PointOf("Canvas/BackHatPos/Hat/Speaker"));
    Tap(*Engine::ScreenPointOf(Potion(0)->gameObject()));
    // Covers the intro, the instruction, the hint and both taps at once: a refused game reports no
    // speech.
    EXPECT_TRUE(events.audio.empty()) << c.check;
    EXPECT_FALSE(M()->IsAffordMonitoring()) << c.check;
    // Leaving must still work when the row is refused, or the child would be stuck in a silent
    // scene.
    Tap(PointOf("Canvas/BackButton"));
    EXPECT_EQ(events.closes, Strings{"back"}) << c.check;
  }
}

}  // namespace
}  // namespace RhymePhonemeIsolation
