/*
 * Plays the rhyme card memory scene through taps and stepped frames, and checks what is shown,
 * heard and recorded. A test writes a row into the test install's master table first and opens the
 * scene second, because the scene is played from that row. From there it steps frames until a
 * condition on the manager holds, taps a card, and waits again. The manager is reached through its
 * singleton, while texts, sounds, records and closes gather in the fixture's `events`, which keeps
 * growing from the opening unless a test resets it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/quiz_memory_sorting/card_memory/CardMemory.h"
#include "activities/quiz_memory_sorting/card_memory/CardMemoryScene.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace CardMemory {
namespace {

using ActivityTest::StepUntil;
using Manager = CardMemoryManager;
using Card = CardMemoryCardItem;
// Used both for the row that is written and for the exercise that is opened, so the two have to
// stay the same for the scene to find its row.
constexpr int kKey = 10001;
// A word's place here is the `keywordIndex` of the cards that carry it: index 2 is "bat", and its
// voice is "v_bat".
const std::vector<std::string> kWords = {"cat", "hat", "bat", "dog", "log", "frog"};

// Builds a list column from the first `count` words, with the separator before every entry but the
// first: Joined(3, "v_") gives "v_cat;v_hat;v_bat". `count` may not exceed the six words of
// `kWords`.
std::string Joined(int count, const std::string& prefix = "") {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? ";" : "") + prefix + kWords[static_cast<size_t>(i)];
  return out;
}

// Six cards a deal and six keywords make two deals of three pairs, the numbers the tests below
// count on. Tests that need another row change columns in the copy this returns.
std::map<std::string, std::string> SampleRow() {
  return {{"card_memory_sets", "6"},
          {"sound_BG", "bgm"},
          {"card_memory_keyword", Joined(6)},
          {"card_memory_img", Joined(6)},
          {"sound_allert", ""},
          {"sound_correct", "right"},
          {"sound_wrong", "wrong"},
          {"card_memory_keyword_audio", Joined(6, "v_")},
          {"sound_effect", "shuffle;flip;done"},
          {"guidance_sentence", "Find two the same.;New cards!"},
          {"guidance_audio", "guide;next"},
          {"intro_sentence", "Let's find the pairs!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

class CardMemoryTest : public Engine::TestWorld {
 protected:
  // Gives every sound name of the sample row a clip before a scene opens, so that steps waiting
  // for a sound to end can go on. The outro is registered under the common bundle, not under this
  // activity's own.
  CardMemoryTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "bgm", "right", "wrong", "shuffle", "flip", "done", "guide", "next"})
      ActivityTest::Voice(std::string(kSoundBundle) + "/" + name, 0.5f);
    for (auto& w : kWords) ActivityTest::Voice(std::string(kSoundBundle) + "/v_" + w, 0.5f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    // The recorder writes into the fixture's member, which is already constructed when the
    // constructor body runs.
    ActivityTest::RecordInto(events);
  }
  // Returns void because a gtest ASSERT can only stand in a void function. A failure ends this
  // helper, not the test that called it.
  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeCardMemory>(
        install.Folder().Path() + "/master.db", "rhyme_card_memory", {kKey}, row, 1));
  }
  // The seed is set after the scene has opened, so draws made from then on repeat from run to run.
  // The tests still read the pairs off the cards and rely on no particular order.
  void Open() {
    LoadRow(SampleRow());
    ActivityTest::OpenScene(kSceneName, 62, kKey);
    Engine::Random::InitState(7);
  }
  static Manager* M() { return Manager::Instance(); }
  static void Tap(Card* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject()), 1); }
  // With no card selected and the lock off, the next tap starts a new pair. Waiting for `isPlay`
  // alone could let a tap fall into a turn that is still running.
  static bool Ready() { return M()->isPlay && !M()->IsLock() && M()->selectedCardItems.empty(); }
  // The deal spread and taking taps, the tutorial ended by a touch of nothing.
  void Begin() {
    ASSERT_TRUE(StepUntil([] { return M()->isPlay && !M()->IsLock(); }));
    ActivityTest::Tap({990, 10}, 1);
    ASSERT_TRUE(StepUntil([] { return !M()->isTutorial && Ready(); }, 10));
  }
  // Cleared cards are left out, so an unmatched keyword gives its two cards and a matched one
  // gives an empty list. The pointers belong to the manager's cards and are not to be kept past a
  // scene change.
  static std::vector<Card*> PairOf(int keyword) {
    std::vector<Card*> pair;
    for (auto& c : M()->cardMemoryCardItems)
      if (c->keywordIndex == keyword && !c->isClear) pair.push_back(c.Get());
    return pair;
  }
  // The first card has to be face up and the lock released before the second tap. After the second
  // card it waits for the selection to empty, which covers both a match and a mismatch.
  static void TurnTwo(Card* a, Card* b) {
    Tap(a);
    ASSERT_TRUE(StepUntil([a] { return a->IsFront() && !M()->IsLock(); }, 3));
    Tap(b);
    ASSERT_TRUE(StepUntil([b] { return b->IsFront(); }, 3));
    // Taps again, or the deal is over.
    ASSERT_TRUE(
        StepUntil([] { return M()->selectedCardItems.empty() && (!M()->isPlay || !M()->IsLock()); }, 15));
  }
  static std::string Counter() { return M()->remainedNumberCounter->text->text(); }

  Peers::TestInstall install;
  ActivityTest::Events events;
};

// Follows the counter through a whole game: 06 at the start, 03 once three pairs are found and the
// second deal is out, and 00 at the end.
TEST_F(CardMemoryTest, TwoDealsOfPairsCountDownToTheOutro) {
  Open();
  ASSERT_FALSE(M()->refused());
  EXPECT_EQ(Counter(), "06");
  // The preview turns every card face up, then face down: each of the two turns of a pair's two
  // cards shows its word.
  ASSERT_TRUE(StepUntil(
      [] { return M()->cardMemoryCardItems.size() == 6 && M()->cardMemoryCardItems[0]->IsFront(); }));
  Begin();
  for (auto& c : M()->cardMemoryCardItems) {
    std::string word = c->keywordText->text();
    EXPECT_GE(std::count(events.texts.begin(), events.texts.end(), word), 4) << word;
  }
  EXPECT_EQ(M()->cardMemoryCardItems.size(), 6u);
  // Copied during the first deal, to be compared later with the first record, when the manager has
  // moved on to the second deal.
  auto first = M()->dataCollectionData.randomInfo;
  ASSERT_EQ(first.size(), 6u);
  for (int step = 1; step <= 2; ++step) {
    if (step == 2) {
      ASSERT_TRUE(StepUntil([] { return M()->isNextPlay && Ready(); }, 15));
      EXPECT_EQ(Counter(), "03");
      EXPECT_TRUE(ActivityTest::Has(events.audio, "New cards!"));
    }
    for (int k = 0; k < 3; ++k) {
      // Card 0 is just a starting value: the loop overwrites it with each uncleared card and so
      // ends on the last one. Its keyword then names the pair to turn.
      auto* open = M()->cardMemoryCardItems[0].Get();
      for (auto& c : M()->cardMemoryCardItems)
        if (!c->isClear) open = c.Get();
      auto pair = PairOf(open->keywordIndex);
      ASSERT_EQ(pair.size(), 2u);
      TurnTwo(pair[0], pair[1]);
    }
  }
  ASSERT_TRUE(StepUntil([] { return M()->finished(); }, 15));
  ASSERT_EQ(events.records.size(), 6u);
  EXPECT_NE(events.records[0].find("\"randomInfo\":[" + ActivityTest::Quoted(first) + "]"),
            std::string::npos);
  // Each found pair sends one record, so records 0 to 2 belong to step 1 and records 3 to 5 to
  // step 2. The closing brace in the searched text pins the step as the record's last field.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_NE(events.records[i].find(i < 3 ? "\"isCorrect\":true,\"stepCompleted\":1}"
                                           : "\"isCorrect\":true,\"stepCompleted\":2}"),
              std::string::npos)
        << events.records[i];
  EXPECT_EQ(Counter(), "00");
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well done!"); }, 10));
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
}

// A mismatch still sends a record, but it leaves the counter alone and returns both cards to a
// state in which they can be chosen again.
TEST_F(CardMemoryTest, AWrongPairShakesAndTurnsBackAndAFaceUpCardOnlySpeaks) {
  Open();
  Begin();
  auto* a = M()->cardMemoryCardItems[0].Get();
  Card* b = nullptr;
  // Without a break this keeps the last card whose keyword differs from card 0, which is enough to
  // force a mismatch.
  for (auto& c : M()->cardMemoryCardItems)
    if (c->keywordIndex != a->keywordIndex) b = c.Get();
  Tap(a);
  ASSERT_TRUE(StepUntil([a] { return a->IsFront() && !M()->IsLock(); }, 3));
  // A tap on the face-up card speaks its word and is no turn.
  auto word = a->keywordText->text();
  Tap(a);
  // The count covers everything since the scene opened, so exactly one means that neither the
  // preview nor the turn itself announced the word as audio.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), word), 1);
  EXPECT_EQ(M()->selectedCardItems.size(), 1u);
  Tap(b);
  ASSERT_TRUE(StepUntil([&] { return !events.records.empty(); }, 3));
  ASSERT_TRUE(StepUntil([a, b] { return !a->IsFront() && !b->IsFront() && Ready(); }, 5));
  ASSERT_EQ(events.records.size(), 1u);
  // Comparing from "cardMatched" to the end of the record checks the exact tail. Positions stand
  // in the order of the taps: cards at 0 and 4 would give [0,4].
  EXPECT_EQ(events.records[0].substr(events.records[0].find("\"cardMatched\"")),
            "\"cardMatched\":[" + std::to_string(a->positionIndex) + "," + std::to_string(b->positionIndex) +
                "],\"isCorrect\":false,\"stepCompleted\":1}");
  EXPECT_EQ(Counter(), "06");
}

TEST_F(CardMemoryTest, IdleCardsPulseAndTheInstructionIsSpokenThreeTimesAtMost) {
  Open();
  Begin();
  // Counts over the whole log at the time of the call, so the three expectations below are running
  // totals: 0, then 1 with the first pulse, then 3.
  auto guides = [&] { return std::count(events.audio.begin(), events.audio.end(), "Find two the same."); };
  EXPECT_EQ(guides(), 0);
  ASSERT_TRUE(StepUntil([] { return M()->cardMemoryCardItems[0]->IndicatorRunning(); }, 6));
  EXPECT_EQ(guides(), 1);
  // After these 1800 frames without a touch the total has to stand at exactly three, which checks
  // the limit as well as the repeats.
  Engine::Runtime::StepFrames(60 * 30, ActivityTest::kFrame);
  EXPECT_EQ(guides(), 3);
}

// `Begin` is not called here, because its tap would end the tutorial that this test watches.
TEST_F(CardMemoryTest, WithoutATouchTheHandShowsTwoDifferentCards) {
  Open();
  ASSERT_TRUE(StepUntil([] { return M()->isPlay; }));
  std::vector<Engine::Transform*> shown;
  auto* hand = M()->handObject->gameObject();
  ASSERT_TRUE(StepUntil(
      [&] {
        // The hand is moved from card to card by changing its parent, so a new parent marks a new
        // card. Frames in which it stays on the same card add nothing to the list.
        if (hand->activeSelf() && (shown.empty() || shown.back() != hand->transform()->parent()))
          shown.push_back(hand->transform()->parent());
        return shown.size() == 2;
      },
      12));
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_TRUE(M()->IsLock());
  EXPECT_TRUE(M()->isTutorial);
  // The theme's pointing hand, not a blank picture, and within the card it points at, where no
  // other card covers it.
  auto* image = hand->GetComponent<Engine::Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite(), EngineCore::UI::Theme::PointingHandSprite());
  // The comparison reads entries 0 and 1 of a box as its low corner and entries 2 and 3 as its
  // high corner.
  auto box = ActivityTest::ScreenBoxOf(hand);
  auto card = ActivityTest::ScreenBoxOf(shown[1]->gameObject());
  EXPECT_TRUE(box[0] >= card[0] && box[1] >= card[1] && box[2] <= card[2] && box[3] <= card[3])
      << box[0] << "," << box[1] << "," << box[2] << "," << box[3] << " on the card " << card[0] << ","
      << card[1] << "," << card[2] << "," << card[3];
}

// Back stops every sound at once, after the unit close and before the scene change.
TEST_F(CardMemoryTest, BackStopsEverySoundAsItLeaves) {
  Open();
  Begin();
  // The clip is far longer than the others, so it is still sounding when the back button is
  // tapped.
  ActivityTest::Voice("Sounds_rhyme_card_memory/long", 30);
  M()->Play("long");
  // Looks through every sound source slot and skips the empty ones; one playing source is enough.
  auto playing = [] {
    for (int i = 0; i < SoundManager::maxIndex; ++i)
      if (auto* source = SoundManager::FindAudioSource(i); source && source->isPlaying()) return true;
    return false;
  };
  ASSERT_TRUE(playing());
  bool playingAtClose = false;
  // Samples the sound state inside the close callback. True there and false after the tap proves
  // the order: close first, then silence.
  events.onClose = [&] { playingAtClose = playing(); };
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_TRUE(playingAtClose);
  EXPECT_FALSE(playing());
}

// A refused row still creates the manager and its back button, so the player can leave, but no
// game starts and no sound is announced.
TEST_F(CardMemoryTest, RowsThatBreakANeedAreRefusedAndBackLeavesOnce) {
  struct Case {
    const char* check;
    std::map<std::string, std::string> changes;
  };
  // Each case breaks one need: 5 cards is odd, 0 is below two, two effect sounds are one short,
  // and a single guidance audio lacks the entry for the second deal.
  const std::vector<Case> cases = {
      {"an even number of cards, at least two", {{"card_memory_sets", "5"}}},
      {"an even number of cards, at least two", {{"card_memory_sets", "0"}}},
      {"three effect sounds", {{"sound_effect", "shuffle;flip"}}},
      {"two guidance entries", {{"guidance_audio", "guide"}}},
  };
  for (const auto& c : cases) {
    // A fresh sample row for every case keeps an earlier case's change from causing the refusal.
    auto row = SampleRow();
    for (auto& [column, value] : c.changes) row[column] = value;
    LoadRow(row);
    // Emptied in place, since the recorder keeps writing into this same object; otherwise the
    // closes of the case before would be counted too.
    events = {};
    ActivityTest::OpenScene(kSceneName, 62, kKey);
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check)) << c.check;
    Engine::Runtime::StepFrames(20, ActivityTest::kFrame);
    EXPECT_TRUE(events.audio.empty()) << c.check;
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    // The second tap must add no further close, hence the single "back" expected below.
    ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
    EXPECT_EQ(events.closes, (std::vector<std::string>{"back"})) << c.check;
  }
}

// Keyword lists of different lengths play: each card whose keyword a shorter list lacks keeps
// that part as it was and logs the list's count and the index.
TEST_F(CardMemoryTest, AShorterKeywordListLeavesItsPartOfACardAsItWasAndLogsIt) {
  struct Case {
    const char* column;
    std::string value;
    const char* error;  // of keyword 2, the one the shorter list lacks
  } cases[] = {
      {"card_memory_img", Joined(2), "error CardMemoryImg.Count : 2, index : 2"},
      {"card_memory_keyword_audio", Joined(2, "v_"), "error CardMemoryKeywordAudio.Count : 2, index : 2"},
  };
  for (const auto& c : cases) {
    // All three lists are cut to three keywords first, and then the column under test is replaced
    // by one of two entries. Six cards still need three pairs, so keyword 2 is certain to be
    // dealt.
    auto row = SampleRow();
    row["card_memory_keyword"] = Joined(3);
    row["card_memory_img"] = Joined(3);
    row["card_memory_keyword_audio"] = Joined(3, "v_");
    row[c.column] = c.value;
    LoadRow(row);
    // Made before the scene opens, so that errors logged while the cards are dealt are caught, and
    // made anew for each case so that its counts start from zero.
    Engine::LogCapture log;
    ActivityTest::OpenScene(kSceneName, 62, kKey);
    ASSERT_NE(M(), nullptr) << c.column;
    ASSERT_TRUE(StepUntil([] { return M()->isPlay; })) << c.column;
    EXPECT_TRUE(M()->failedChecks().empty()) << c.column;
    // Six cards of three keywords: the two of keyword 2 log it each time the deal fills them.
    const int errors = log.Count(Engine::LogType::Error, c.error);
    EXPECT_GT(errors, 0) << c.column;
    // Both cards of keyword 2 log the error whenever they are filled, so an odd count would mean
    // that one of them was missed.
    EXPECT_EQ(errors % 2, 0) << c.column;
    EXPECT_EQ(log.Count(Engine::LogType::Error, "index : 0"), 0) << c.column;
    EXPECT_EQ(log.Count(Engine::LogType::Error, "index : 1"), 0) << c.column;
    EXPECT_EQ(log.Count(Engine::LogType::Error, "error CardMemoryKeyword.Count"), 0) << c.column;
    for (auto& card : M()->cardMemoryCardItems) {
      const auto k = static_cast<size_t>(card->keywordIndex);
      EXPECT_EQ(card->keywordText->text(), kWords[k]) << c.column;
      // The voice of keyword 2 is not in the shorter list: the card keeps what it had.
      if (std::string(c.column) != "card_memory_keyword_audio") continue;
      // Keywords 0 and 1 are in the short list and get their own voice; keyword 2 must not end up
      // with "v_bat".
      if (k < 2) {
        EXPECT_EQ(card->keywordVoice, "v_" + kWords[k]);
      } else {
        EXPECT_NE(card->keywordVoice, "v_" + kWords[k]) << c.column;
      }
    }
  }
}

}  // namespace
}  // namespace CardMemory
