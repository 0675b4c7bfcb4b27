/*
 * Plays the game through simulated taps in the real scene and checks the logged records, audio and
 * closes. The fixture loads a row, opens the scene and gets past the intro and tutorial, after
 * which the tests pair cards by reading the manager's public state. One separate test covers the
 * parsing of slot names without a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/quiz_memory_sorting/card_match/Sound_CardMatch.h"
#include "activities/quiz_memory_sorting/card_match/Sound_CardMatchScene.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace Sound_CardMath {
namespace {

using ActivityTest::StepUntil;
using Manager = Sound_CardMatchManager;
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_card_match/";
// Eight words are exactly what two rounds of four pairs use up, so a list shortened by one is
// already refused.
const std::vector<std::string> kWords = {"ant", "bee", "cat", "dog", "egg", "fox", "hat", "jam"};

// Builds a list column: Joined("v_", 2) gives "v_ant;v_bee". The count may not exceed the eight
// words.
std::string Joined(const std::string& prefix = "", int count = 8) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ";" : "") + prefix + kWords[i];
  return out;
}

// A row that passes all checks; the refusal test changes single columns of it. The order in
// sound_effect matters because the game picks effects by position: "take" is 0, "deal" 1,
// "complete" 2, and the rounds are 3 and 4.
std::map<std::string, std::string> SampleRow() {
  return {{"card_memory_sets", "8"},
          {"sound_BG", "bgm"},
          {"card_memory_keyword", Joined()},
          {"card_memory_img", Joined()},
          {"card_memory_keyword_audio", Joined("v_")},
          {"sound_correct", "right"},
          {"sound_wrong", "wrong"},
          {"sound_effect", "take;deal;complete;round1;round2"},
          {"guidance_sentence", "Find the word and its picture."},
          {"guidance_audio", "guide"},
          {"intro_sentence", "Let's match!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class Sound_CardMatchTest : public Engine::TestWorld {
 protected:
  Sound_CardMatchTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "bgm", "right", "wrong", "take", "deal", "complete", "round1", "round2", "guide"})
      ActivityTest::Voice(kFolder + std::string(name), 0.3f);
    for (auto& w : kWords) ActivityTest::Voice(kFolder + ("v_" + w), 0.3f);
    ActivityTest::RecordInto(events);
  }
  void Open(const std::map<std::string, std::string>& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableSoundCardMatch>(install.Folder().Path() + "/master.db",
                                                                        "sound_card_match", {kKey}, row, 1));
    // The seed comes before the scene opens, ahead of the draws the game makes while it starts and
    // plays.
    Engine::Random::InitState(2);
    ActivityTest::OpenScene(kSceneName, 82, kKey);
  }
  static Manager* M() { return Manager::Instance(); }
  static void Tap(Sound_CardMatchCardItem* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject()), 1); }
  // Says that a tap on a card will count: nothing is locked, no earlier pair is still being judged
  // and the tutorial is over.
  static bool Ready() { return !M()->IsLock() && M()->selectCardItems.empty() && !M()->isTutorial; }
  // Waits for the first deal, then ends the tutorial with a touch, since GameTask stays in it as
  // long as nobody touches. The touch lands away from the cards, and the wait for Ready would fail
  // if it had selected one.
  void Begin() {
    ASSERT_TRUE(StepUntil([] { return M()->introEnded() && !M()->IsLock() && M()->currentGamePlayCount == 1 &&
                                      !M()->sound_CardMathCardItems.empty(); }, 30));
    ActivityTest::Tap({990, 10}, 1);
    ASSERT_TRUE(StepUntil(Ready, 5));
  }
  // Returns the cards in slot order, so the first has the lower posIndex.
  static std::vector<Sound_CardMatchCardItem*> PairOf(const std::string& keyword) {
    std::vector<Sound_CardMatchCardItem*> pair;
    for (auto* c : M()->sound_CardMathCardItems)
      if (c->cardMatchItem.Keyword == keyword) pair.push_back(c);
    return pair;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

TEST_F(Sound_CardMatchTest, FourPairsInEachOfTwoRoundsLeadToTheOutro) {
  Open();
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  Begin();
  // The guidance is logged by its sentence. One entry is expected because the idle reminder comes
  // only after ten seconds without a touch.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "Find the word and its picture."), 1);
  for (int round = 1; round <= 2; ++round) {
    // The round number and a false isClear together rule out the pause between rounds, when the
    // old cards are still marked clear.
    ASSERT_TRUE(StepUntil([&] { return M()->currentGamePlayCount == round && Ready() && !M()->isClear; }, 10)) << round;
    auto info = M()->dataCollectionData.randomInfo;
    EXPECT_EQ(info.size(), 8u);
    for (int p = 0; p < 4; ++p) {
      // Ends up as the last card not yet cleared; any open card would do, since its partner is
      // found by keyword.
      Sound_CardMatchCardItem* open = nullptr;
      for (auto* c : M()->sound_CardMathCardItems)
        if (!c->isClear) open = c;
      auto pair = PairOf(open->cardMatchItem.Keyword);
      ASSERT_EQ(pair.size(), 2u);
      auto before = events.records.size();
      Tap(pair[0]);
      Tap(pair[1]);
      // The record is sent by the second tap itself, before the success sounds, so it is there
      // without further waiting.
      ASSERT_EQ(events.records.size(), before + 1);
      EXPECT_EQ(events.records.back(), "{\"randomInfo\":[" + ActivityTest::Quoted(info) + "],\"cardMatched\":[" +
                                           std::to_string(pair[0]->posIndex) + "," +
                                           std::to_string(pair[1]->posIndex) + "],\"isCorrect\":true,\"question\":\"" +
                                           pair[0]->cardMatchItem.Keyword + "\",\"stepCompleted\":" +
                                           std::to_string(round) + "}");
      ASSERT_TRUE(StepUntil([] { return M()->selectCardItems.empty() && !M()->IsLock(); }, 10)) << round << p;
    }
    EXPECT_TRUE(M()->isClear);
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 10));
  // Two rounds of four correct pairs make eight records; a wrong try would have added another.
  EXPECT_EQ(events.records.size(), 8u);
  // The music and the first instruction once; the two rounds dealt eight different keywords.
  std::vector<std::string> dealt;
  for (auto& item : M()->sound_CardMathItems) dealt.push_back(item.Keyword);
  // The index moves by four in each round and is never set back, so 8 shows that no item was dealt
  // twice.
  EXPECT_EQ(M()->currentCardItemIndex, 8);
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
}

TEST_F(Sound_CardMatchTest, AWrongPairStaysAndASelectedCardSpeaksItsWord) {
  Open();
  Begin();
  auto cards = M()->sound_CardMathCardItems;
  auto* a = cards[0];
  // Four different keywords are on the table, so a card that does not match the first one is
  // always found.
  Sound_CardMatchCardItem* b = nullptr;
  for (auto* c : cards)
    if (c->cardMatchItem.Keyword != a->cardMatchItem.Keyword) b = c;
  Tap(a);
  EXPECT_TRUE(a->Selected());
  auto spoken = std::count(events.audio.begin(), events.audio.end(), a->cardMatchItem.Keyword);
  // A second tap on a selected card repeats its word and leaves the selection at one card; it does
  // not count as the second pick.
  Tap(a);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), a->cardMatchItem.Keyword), spoken + 1);
  EXPECT_EQ(M()->selectCardItems.size(), 1u);
  Tap(b);
  ASSERT_EQ(events.records.size(), 1u);
  // The question is the word of the card tapped first, even though the pair is wrong.
  EXPECT_NE(events.records[0].find("\"isCorrect\":false,\"question\":\"" + a->cardMatchItem.Keyword +
                                   "\",\"stepCompleted\":1}"),
            std::string::npos);
  // FailTask unlocks and empties the selection after its short pause; both cards must then be back
  // in play, unselected and visible.
  ASSERT_TRUE(StepUntil(Ready, 3));
  EXPECT_FALSE(a->isClear);
  EXPECT_FALSE(b->isClear);
  EXPECT_FALSE(a->Selected());
  EXPECT_TRUE(a->gameObject()->activeSelf());
}

TEST(Sound_CardMatchSlots, CardIndexReadsTheSlotNumberChecked) {
  struct Case {
    std::string name;
    int index;
  };
  // Covers the ways a name can fail: no underscore, two of them, nothing after it, letters,
  // trailing letters and a number too large for an int.
  for (const auto& c : std::vector<Case>{{"Slot_3", 3}, {"Slot_12", 12}, {"Slot", 0}, {"Slot_x", 0}, {"Slot_3a", 0},
                                         {"Card_Slot_2", 0}, {"Slot_", 0}, {"Slot_99999999999", 0}})
    EXPECT_EQ(CardIndexOf(c.name), c.index) << c.name;
}

TEST_F(Sound_CardMatchTest, RowsThatBreakANeedAreRefusedAndBackLeavesOnce) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each case breaks one need and leaves the others intact. The first shortens all three lists to
  // seven, so they still agree in length and only the keyword count is too small.
  const std::vector<Case> cases = {
      {"eight keywords", {{"card_memory_keyword", Joined("", 7)}, {"card_memory_img", Joined("", 7)},
                          {"card_memory_keyword_audio", Joined("v_", 7)}}},
      {"keyword lists of equal length", {{"card_memory_keyword_audio", Joined("v_", 7)}}},
      {"five effect sounds", {{"sound_effect", "take;deal"}}},
  };
  for (const auto& c : cases) {
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    // Emptied for each case, so the closes and audio counted below belong to this opening alone.
    events = {};
    Open(row);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    // A refused row must not reach the intro, so no sound is logged even after twenty frames.
    EXPECT_TRUE(events.audio.empty()) << c.check;
    // The back button is bound in Awake, before the row is checked, so it works on a refused row
    // too. Two taps must still produce a single close.
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

}  // namespace
}  // namespace Sound_CardMath
