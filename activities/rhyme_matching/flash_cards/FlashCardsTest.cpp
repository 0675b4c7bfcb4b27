/*
 * Plays the flash-card scene through simulated touches and stepped time, and checks both its
 * visible state and what it reports. The fixture registers half-second sounds and grey pictures,
 * and a test then writes a content row into a database and opens the page that points to it, in
 * that order. From there the manager runs the game while the test steps time until a stage or card
 * state is reached. PlayFront is the usual path: it taps the front card, rubs off its cover and
 * waits for the next choice or the review. Audio, texts, word records, goals and closes gather in
 * the fixture's events, while stages and slots are read from the manager.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"

#include <gtest/gtest.h>

#include "engine/sound/SoundManager.h"

#include "activities/rhyme_matching/flash_cards/FlashCardBackButton.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/RecordingManagerTest.h"
#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"
#include "activities/rhyme_matching/flash_cards/FlashCardWand.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsScene.h"
#include "appbase/state/GlobalStateData.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/assets/Resources.h"
#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace FlashCards {
namespace {

using ActivityTest::StepUntil;
using Manager = FlashCardsGameManager;
using Words = std::vector<std::string>;
// The lesson page set up in the fixture and the row written by LoadRow both use this key; if they
// differed, the page would not lead to the row under test.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_rhyme_flashcard/";

// Puts the separator before each word but the first, telling the first by the still empty result:
// {"cat", "bat"} with "fc_" gives "fc_cat;fc_bat". An empty first word with an empty prefix would
// therefore lose its place, so a row with a gap is written out by hand.
std::string Join(const Words& words, const std::string& prefix) {
  std::string out;
  for (auto& w : words) out += (out.empty() ? "" : ";") + prefix + w;
  return out;
}

// A row that passes every check. The three keyword columns are parallel lists matched by position,
// and the effect and guidance lists need six and three entries. Tests that want a faulty or gapped
// row change single columns of this one.
std::map<std::string, std::string> Row(const Words& words) {
  return {{"keywordImage", Join(words, "fc_pictures/")},
          {"keywordText", Join(words, "")},
          {"keywordAudio", Join(words, "fc_")},
          {"effect_sound", "e_flip;e_drop;e_whoosh;e_reveal;e_rub;e_done"},
          {"bg_sound", "bgm"},
          {"guidance_sentence_text", "Pick a card.;Rub it.;Tap a card."},
          {"guidance_sentence_audio", "g_pick;g_rub;g_review"},
          {"intro_sentence", "Let's look at the cards!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well done!"},
          {"outro_sentence_audio", "outro"}};
}

// The order matters: the first ten words form the first batch and the last ten the second, and the
// seventh, "bun", is the last card of the seven-card review.
const Words kTwenty{"cat", "bat",  "hat", "rat", "mat", "sun", "bun", "run",  "fun",   "nun",
                    "car", "star", "jar", "bar", "tar", "fox", "box", "cake", "snake", "lake"};

// Each test gets a fresh fixture, so the events and the count of exits start empty. The helpers
// that use ASSERT return void, as those macros require; a failed ASSERT leaves only the helper,
// not the calling test.
class FlashCardsTest : public Engine::TestWorld {
 protected:
  FlashCardsTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"e_flip", "e_drop", "e_whoosh", "e_reveal", "e_rub", "e_done", "bgm", "g_pick",
                             "g_rub", "g_review", "intro"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    ActivityTest::Voice("Sounds_common/outro", 0.5f);
    // Sound and picture are registered under the names that Row produces for the word, so a change
    // to a prefix has to be made in both places. The pictures are fully opaque, with alpha 255 in
    // every texel.
    for (auto& word : kTwenty) {
      ActivityTest::Voice(kFolder + ("fc_" + word), 0.5f);
      auto texture = Engine::Texture2D::Create(32, 32);
      texture->SetPixels32(std::vector<Engine::Color32>(32 * 32, Engine::Color32(120, 120, 120, 255)));
      texture->Apply();
      Engine::Resources::Register("fc_pictures/" + word, Engine::Sprite::FromTexture(texture));
    }
    ActivityTest::RecordInto(events);
    CommonDataCollectionManager::SetInstance(std::make_shared<ActivityTest::RecordingManager>(events));
    LessonTables::Load(LessonTables::Lesson("vaz_rhyme_a") +
                       LessonTables::Page("p60", "vaz_rhyme_a", 1, "rhyme_flashcard", 60, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Counts the scene changes asked for, which lets a test tell leaving once from leaving twice
    // or not at all.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { ++backs; };
    // The tutorial is off by default, so Open reaches the first choice without the demonstration;
    // the tutorial test turns it on before opening the page.
    Lessons::LessonSession::SetTutorial(false);
  }

  void LoadRow(const std::map<std::string, std::string>& row) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableRhymeFlashcard>(
        install.Folder().Path() + "/master.db", "rhyme_flashcard", {kKey}, row, 1));
  }
  // Opened and stepped until the first card can be chosen.
  void Open(const Words& words) {
    LoadRow(Row(words));
    ActivityTest::OpenPage("p60");
    ASSERT_NE(M(), nullptr);
    ASSERT_FALSE(M()->refused());
    ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::CardSelect; }));
  }

  // Looked up anew at each use, because a test may open the page more than once. Being static, it
  // can also be called from lambdas that capture nothing.
  static Manager* M() { return Manager::Instance(); }
  // Finds a card only while it lies face down in the front slot; a card that is flipping, being
  // rubbed or dropping gives null. Entries of the list can be empty, hence the check before each
  // use.
  static FlashCardsCard* Front() {
    for (auto& card : M()->cardList)
      if (card && card->PosIndex() == Manager::frontSlot && card->State() == CardState::Back)
        return card.Get();
    return nullptr;
  }
  static FlashCardsCard* CardOf(const std::string& word) {
    for (auto& card : M()->cardList)
      if (card && card->Word() == word) return card.Get();
    return nullptr;
  }
  static void Tap(const Engine::Component* c) { ActivityTest::Tap(ActivityTest::At(c->gameObject())); }
  static std::string Counter() { return M()->UIText->text(); }

  // Strokes across the cover, top to bottom, until the card is revealed.
  static void Rub(FlashCardsCard* card) {
    // Time is stepped while the card is being rubbed, so the loop checks through this reference
    // that the card still exists before asking for its state.
    Engine::Ref<FlashCardsCard> alive = card;
    auto centre = ActivityTest::At(card->remove->gameObject());
    // The cover's half size on the screen (the card is turned, so the corners' order is not used).
    Engine::Vector3 corners[4];
    dynamic_cast<Engine::RectTransform*>(card->remove->transform())->GetWorldCorners(corners);
    // Corners 0 and 2 are diagonal, and the absolute value removes the sign that the half turn
    // gives. The factors keep the strokes inside the edge: they span 90% of the width and 80% of
    // the height.
    float hx = std::fabs(corners[2].x - corners[0].x) * 0.45f,
          hy = std::fabs(corners[2].y - corners[0].y) * 0.4f;
    // Up to eight strokes, at heights from -hy for row 0 to +hy for row 7. The state is checked
    // between strokes only, so the stroke that reveals the card is still finished and the finger
    // lifted.
    for (int row = 0; row < 8 && alive && card->State() == CardState::FrontAble; ++row) {
      float y = -hy + 2 * hy * (static_cast<float>(row) / 7);
      Engine::Input::TouchDown(0, centre + Engine::Vector2{-hx, y});
      Engine::Runtime::Step(ActivityTest::kFrame);
      // Six moves of a third of hx each carry the finger from -hx to +hx. A frame is stepped after
      // each one so that the game sees every position and not just the last.
      for (int i = 1; i <= 6; ++i) {
        Engine::Input::TouchMove(0, centre + Engine::Vector2{-hx + 2 * hx * (i / 6.0f), y});
        Engine::Runtime::Step(ActivityTest::kFrame);
      }
      Engine::Input::TouchUp(0);
      Engine::Runtime::Step(ActivityTest::kFrame);
    }
  }
  // The front card turned, rubbed and dropped; stepped until the next choice or the review.
  static void PlayFront(const std::string& word) {
    // The card is followed by pointer only until it heads for the hat; the last wait looks at the
    // manager's stage alone.
    auto* card = Front();
    ASSERT_NE(card, nullptr) << word;
    ASSERT_EQ(card->Word(), word);
    Tap(card);
    ASSERT_TRUE(StepUntil([&] { return card->State() == CardState::FrontAble; }, 3)) << word;
    Rub(card);
    ASSERT_EQ(card->State(), CardState::FrontNotAble) << word;
    ASSERT_TRUE(StepUntil([&] { return card->State() == CardState::MoveToHat; }, 5)) << word;
    ASSERT_TRUE(StepUntil(
        [] { return M()->Stage() == GameStage::CardSelect || M()->Stage() == GameStage::Review; }, 10))
        << word;
  }

  Peers::TestInstall install;
  ActivityTest::Events events;
  int backs = 0;
};

TEST_F(FlashCardsTest, EveryCardIsTurnedRubbedHeardAndReviewedThenTheFinishButtonEnds) {
  Open({"cat", "bat", "hat"});
  EXPECT_EQ(Counter(), "03");
  std::vector<int> slots;
  for (auto& card : M()->cardList) slots.push_back(card->PosIndex());
  // The first word takes the front slot 60, the second the next higher slot and the third the next
  // lower one, ten apart.
  EXPECT_EQ(slots, (std::vector<int>{60, 70, 50}));
  // Either is enough to keep the button out of play: not interactable, or shrunk to nothing.
  EXPECT_FALSE(M()->finishButton->interactable() && M()->finishButton->transform()->localScale().x > 0);

  PlayFront("cat");
  ASSERT_FALSE(events.records.empty());
  EXPECT_EQ(events.records[0], "{\"interactedWord\":\"cat\",\"inReview\":false}");
  EXPECT_EQ(Counter(), "02");
  EXPECT_TRUE(ActivityTest::Has(events.audio, "cat"));
  EXPECT_TRUE(ActivityTest::Has(events.texts, "cat"));
  // The higher side closed the gap: bat came to the front, hat stayed.
  EXPECT_EQ(CardOf("bat")->PosIndex(), 60);
  EXPECT_EQ(CardOf("hat")->PosIndex(), 50);
  EXPECT_EQ(events.goals, 0);
  PlayFront("bat");
  // No card on the higher side: the lower side moved up.
  EXPECT_EQ(CardOf("hat")->PosIndex(), 60);
  PlayFront("hat");
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Review; }, 10));
  EXPECT_EQ(events.goals, 1);
  EXPECT_EQ(Counter(), "00");
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_EQ(events.records[2], "{\"interactedWord\":\"hat\",\"inReview\":false}");
  for (auto& card : M()->cardList) {
    EXPECT_EQ(card->State(), CardState::NarrationAble);
    EXPECT_EQ(card->transform()->parent(), M()->ScrollCardParent());
  }

  // A reviewed card says its word again.
  Tap(CardOf("cat"));
  EXPECT_EQ(M()->Stage(), GameStage::ReviewReading);
  ASSERT_EQ(events.records.size(), 4u);
  EXPECT_EQ(events.records[3], "{\"interactedWord\":\"cat\",\"inReview\":true}");
  // Heard twice by now: once when the card was rubbed free and once in the review.
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), "cat"), 2);
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Review; }, 3));
  // The button grows from scale zero, so the tap waits until it is nearly full size and can be
  // hit.
  ASSERT_TRUE(StepUntil([] { return M()->finishButton->transform()->localScale().x > 0.9f; }, 3));
  Tap(M()->finishButton.Get());
  EXPECT_EQ(M()->Stage(), GameStage::Done);
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  // The goal was reported on entering the review; finishing must not report it a second time.
  EXPECT_EQ(events.goals, 1);
  EXPECT_EQ(backs, 0);
}

// The back button is the flash cards' own: it stops every sound at once, reports the unit closed
// with "back", leaves once and stays non-interactive.
TEST_F(FlashCardsTest, TheBackButtonStopsTheSoundsReportsOnceAndLeaves) {
  Open(Words(kTwenty.begin(), kTwenty.begin() + 7));
  auto* own = M()->backButton->GetComponent<FlashCardBackButton>();
  ASSERT_NE(own, nullptr);
  // A clip of 20000 samples at 1000 a second lasts 20 seconds, so it cannot have ended by itself
  // when the source is found silent after the tap.
  SoundManager::Play(Engine::AudioClip::Create("long", 20000, 1, 1000), true, 1, 0);
  ASSERT_TRUE(SoundManager::FindAudioSource(0)->isPlaying());
  Tap(M()->backButton.Get());
  EXPECT_FALSE(SoundManager::FindAudioSource(0)->isPlaying());
  EXPECT_FALSE(M()->backButton->interactable());
  // Called directly, since the button no longer takes taps. The second call must add neither a
  // close nor an exit.
  own->BackButtonClicked();
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(backs, 1);
}

TEST_F(FlashCardsTest, TheReviewRowScrolledToItsEndShowsItsLastCardWhole) {
  const Words seven(kTwenty.begin(), kTwenty.begin() + 7);
  Open(seven);
  for (size_t n = 0; n < seven.size(); ++n) {
    auto* card = Front();
    ASSERT_NE(card, nullptr) << n;
    PlayFront(card->Word());
  }
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Review; }, 10));
  // Seven cards are enough to need scrolling: the last lands at -469 + 6 * 285 = 1241, well past
  // the screen's right edge at 960.
  M()->scrollView->SetHorizontalNormalizedPosition(1);
  Engine::Runtime::Step(1.0f);
  Engine::Vector3 corners[4];
  dynamic_cast<Engine::RectTransform*>(CardOf("bun")->transform())->GetWorldCorners(corners);
  // A card turned half a turn has its left and right corners swapped, so the edges are taken by
  // size and not by index.
  float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
  EXPECT_GE(left, 0);
  EXPECT_LE(right, static_cast<float>(Engine::Screen::width()));
}

TEST_F(FlashCardsTest, TheMascotsStartSwingsTheWandFadingInAndOut) {
  Open({"cat", "bat", "hat"});
  auto* wand = M()->character->gameObject()->GetComponentInChildren<FlashCardWand>();
  ASSERT_NE(wand, nullptr);
  ASSERT_NE(wand->Material(), nullptr);
  auto alpha = [&] { return wand->Material()->GetFloat("_Alpha"); };
  auto inState = [&](const char* name) {
    return wand->animator->GetCurrentAnimatorStateInfo(0).IsName(name);
  };
  // The mascot's start clip has swung it once already: the first swing's sparkle.
  ASSERT_TRUE(StepUntil([&] { return wand->effect->activeSelf(); }, 3));
  // The sparkle marks the time between the two fades: the wand is fully visible when it appears
  // and fully faded when it goes.
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_EQ(wand->animator->speed, 1);
  ASSERT_TRUE(StepUntil([&] { return !wand->effect->activeSelf(); }, 3));
  EXPECT_FLOAT_EQ(alpha(), 0);
  EXPECT_TRUE(StepUntil([&] { return inState("swing01End"); }, 1));

  // A later swing: held still while it fades in.
  wand->StartAnimation(false);
  ASSERT_TRUE(StepUntil([&] { return inState("swing02Start"); }, 1));
  EXPECT_EQ(wand->animator->speed, 0);
  // Strictly between 0 and 1, which catches the fade halfway; the swing gets its speed back only
  // once the sparkle shows.
  EXPECT_GT(alpha(), 0);
  EXPECT_LT(alpha(), 1);
  ASSERT_TRUE(StepUntil([&] { return wand->effect->activeSelf(); }, 1));
  EXPECT_EQ(wand->animator->speed, 1);
}

TEST_F(FlashCardsTest, ACardAwayFromTheFrontIsTurnedToItFirstAndATapDuringTheTurnDoesNothing) {
  Open({"cat", "bat", "hat", "rat", "mat"});
  auto* bat = CardOf("bat");
  ASSERT_EQ(bat->PosIndex(), 70);
  // The first tap only turns the carousel by one slot: bat goes from 70 to 60 and cat from 60 to
  // 50, with the stage unchanged and bat still face down. The second tap, now at the front, flips
  // it.
  Tap(bat);
  EXPECT_EQ(M()->Stage(), GameStage::CardSelect);
  ASSERT_TRUE(StepUntil([&] { return bat->PosIndex() == 60; }, 2));
  EXPECT_EQ(bat->State(), CardState::Back);
  EXPECT_EQ(CardOf("cat")->PosIndex(), 50);
  Tap(bat);
  EXPECT_EQ(M()->Stage(), GameStage::KeywordSelect);
  EXPECT_EQ(bat->State(), CardState::Flipping);
  // The finish button does nothing before the review.
  M()->OnClickFinishButton();
  EXPECT_EQ(M()->Stage(), GameStage::KeywordSelect);
}

TEST_F(FlashCardsTest, IdleSpellsPromptEverySevenSecondsSpeakingOnlyTheFirstThreeAndAHeldFingerWaits) {
  Open({"cat", "bat", "hat"});
  EXPECT_EQ(M()->affCount(), 3);
  // The finger rests in the screen's corner, away from the cards. Ten seconds would be enough for
  // one prompt, yet the timer stays at 0 until it is lifted.
  Engine::Input::TouchDown(0, {5, 5});
  StepSeconds(10);
  EXPECT_EQ(M()->affCount(), 3);
  EXPECT_EQ(M()->timer(), 0);
  Engine::Input::TouchUp(0);
  StepSeconds(7.5f);
  EXPECT_EQ(M()->affCount(), 2);
  // The front card rests at scale 1.2, so a larger scale shows a pulse even if the pulsing flag is
  // not set at this moment.
  EXPECT_TRUE(Front()->Pulsing() || Front()->transform()->localScale().x > 1.2f);
  // Together with the 7.5 seconds before, this makes 28.8, time for four prompts. The first three
  // use up the count and the fourth must leave it at 0, not below.
  StepSeconds(3 * 7.1f);
  EXPECT_EQ(M()->affCount(), 0);
  EXPECT_EQ(M()->Stage(), GameStage::CardSelect);
}

// A row of twenty: the batch of ten lies half either side of the front card, every card on the
// carousel and on the screen, none left standing in the hats.
TEST_F(FlashCardsTest, ABatchOfTenLiesEitherSideOfTheFrontAndNoneStaysInTheHats) {
  Open(kTwenty);
  ASSERT_EQ(M()->cardList.size(), 10u);
  StepSeconds(1);
  std::vector<int> slots;
  int left = 0, right = 0;
  for (auto& card : M()->cardList) {
    slots.push_back(card->PosIndex());
    auto box = ActivityTest::ScreenBoxOf(card->gameObject());
    EXPECT_GE(box[0], -1.0f) << card->Word();
    EXPECT_LE(box[2], Engine::Screen::width() + 1.0f) << card->Word();
    // The path's lowest points lie at 6 * -22 = -132 and the hats stand at -400, so -300 separates
    // a card on the carousel from one left in a hat.
    EXPECT_GT(card->transform()->localPosition().y, -300.0f) << card->Word() << " stays in the hats";
    left += card->PosIndex() < 60 ? 1 : 0;
    right += card->PosIndex() > 60 ? 1 : 0;
  }
  EXPECT_EQ(slots, (std::vector<int>{60, 70, 80, 90, 100, 50, 40, 30, 20, 10}));
  // The front card counts for neither side: 5 + 4 + 1 = 10.
  EXPECT_EQ(left, 5);
  EXPECT_EQ(right, 4);
}

TEST_F(FlashCardsTest, ARowOfTwentyPlaysTwoBatchesOfTenAndTheGoalComesAtTheEndOfTheSecond) {
  Open(kTwenty);
  ASSERT_EQ(M()->cardList.size(), 10u);
  EXPECT_EQ(Counter(), "20");
  for (int n = 0; n < 10; ++n) {
    auto* card = Front();
    ASSERT_NE(card, nullptr) << n;
    PlayFront(card->Word());
  }
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Review; }, 10));
  // Ten words are still to come, so this review brings no goal, and the finish button leads on to
  // the hats instead of ending the game.
  EXPECT_EQ(events.goals, 0);
  EXPECT_EQ(Counter(), "10");
  ASSERT_TRUE(StepUntil([] { return M()->finishButton->transform()->localScale().x > 0.9f; }, 3));
  Tap(M()->finishButton.Get());
  EXPECT_EQ(M()->Stage(), GameStage::HatAnimation2);
  // The reviewed cards go back into the hats from the carousel's parent, set to (0, 35, 0).
  EXPECT_EQ(M()->cardParent->localPosition(), (Engine::Vector3{0, 35, 0}));
  for (auto& card : M()->cardList)
    if (card) {
      EXPECT_EQ(card->transform()->parent(), M()->cardParent.Get());
    }
  EXPECT_TRUE(M()->scrollView->enabled());
  // The second batch rises out of the hats and is laid on the carousel.
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::CardSelect; }, 15));
  ASSERT_EQ(M()->cardList.size(), 10u);
  Words second;
  for (auto& card : M()->cardList) second.push_back(card->Word());
  EXPECT_EQ(second, Words(kTwenty.begin() + 10, kTwenty.end()));
  for (int n = 0; n < 10; ++n) {
    auto* card = Front();
    ASSERT_NE(card, nullptr) << n;
    PlayFront(card->Word());
  }
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::Review; }, 10));
  EXPECT_EQ(events.goals, 1);
  EXPECT_EQ(Counter(), "00");
  EXPECT_EQ(events.records.size(), 20u);
}

TEST_F(FlashCardsTest, AnEmptyEntryKeepsItsPlaceAndAPictureLessCardRevealsAtItsFirstRub) {
  auto row = Row({"cat", "bat", "hat"});
  // The gap between the two separators still counts as an entry: hat keeps the third picture, and
  // bat has none but keeps its own sound. The empty second effect likewise leaves six entries, so
  // the row is accepted.
  row["keywordImage"] = "fc_pictures/cat;;fc_pictures/hat";
  row["effect_sound"] = "e_flip;;e_whoosh;e_reveal;e_rub;e_done";
  LoadRow(row);
  ActivityTest::OpenPage("p60");
  ASSERT_NE(M(), nullptr);
  ASSERT_FALSE(M()->refused());
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::CardSelect; }));
  auto* bat = CardOf("bat");
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->keywordImage->sprite(), nullptr);
  ASSERT_NE(bat->SoundClip(), nullptr);
  EXPECT_EQ(bat->SoundClip()->name(), kFolder + std::string("fc_bat"));
  EXPECT_NE(CardOf("hat")->keywordImage->sprite(), nullptr);
  PlayFront("cat");
  auto* front = Front();
  ASSERT_EQ(front, bat);
  Tap(bat);
  ASSERT_TRUE(StepUntil([&] { return bat->State() == CardState::FrontAble; }, 3));
  // One tap replaces the strokes of Rub: without a picture, the first touch on the cover reveals
  // the card.
  ActivityTest::Tap(ActivityTest::At(bat->remove->gameObject()));
  EXPECT_EQ(bat->State(), CardState::FrontNotAble);
}

TEST_F(FlashCardsTest, ARowThatBreaksANeedIsRefusedAndPlaysNothing) {
  struct Case {
    std::string column, value, check;
  };
  // Each case spoils one column of a valid row and names the check that must fail. Other checks
  // may fail along with it, as with an empty picture list, so the name is only looked for among
  // the failures.
  for (const auto& c : {Case{"keywordText", "cat;bat", "a text per keyword"},
                        Case{"keywordAudio", "fc_cat", "a sound per keyword"},
                        Case{"guidance_sentence_audio", "g_pick;g_rub", "three guidance sounds"},
                        Case{"effect_sound", "e1;e2;e3;e4;e5", "six effect sounds"},
                        Case{"keywordImage", "", "at least one keyword"}}) {
    SCOPED_TRACE(c.column);
    auto row = Row({"cat", "bat", "hat"});
    row[c.column] = c.value;
    LoadRow(row);
    // Emptied in place, because the recorders set up by the constructor keep writing to this same
    // member; what an earlier case recorded must not count here.
    events = {};
    ActivityTest::OpenPage("p60");
    ASSERT_NE(M(), nullptr);
    EXPECT_TRUE(M()->refused());
    EXPECT_TRUE(ActivityTest::Has(M()->failedChecks(), c.check));
    StepSeconds(5);
    EXPECT_TRUE(M()->cardList.empty());
    EXPECT_TRUE(events.records.empty());
    EXPECT_TRUE(events.audio.empty());
  }
}

TEST_F(FlashCardsTest, TheTutorialTurnsTheFirstCardUpAndDownBeforeTheMascotLaysTheCardsOut) {
  Lessons::LessonSession::SetTutorial(true);
  // The steps of Open are repeated here because it would run on to the first choice and pass over
  // the demonstration this test watches.
  LoadRow(Row({"cat", "bat", "hat"}));
  ActivityTest::OpenPage("p60");
  ASSERT_NE(M(), nullptr);
  ASSERT_TRUE(StepUntil([] { return M()->hand->gameObject()->activeSelf(); }));
  EXPECT_FALSE(CardOf("bat")->gameObject()->activeSelf()) << "only the first card shows in the demonstration";
  ASSERT_TRUE(StepUntil([] { return M()->hand2->activeSelf(); }, 5));
  // The first hand, faded out, stays on out of sight until the demonstration ends.
  EXPECT_TRUE(M()->hand->gameObject()->activeSelf());
  // The first hand is still active here, so only its alpha can show that it is hidden while the
  // second one points.
  EXPECT_LT(M()->hand->GetComponent<Engine::Image>()->color().a, 0.05f) << "two hands point at once";
  ASSERT_TRUE(StepUntil([] { return !M()->hand2->activeSelf(); }, 5));
  EXPECT_TRUE(M()->hand->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return !M()->hand->gameObject()->activeSelf(); }, 2));
  EXPECT_TRUE(CardOf("bat")->gameObject()->activeSelf());
  ASSERT_TRUE(StepUntil([] { return M()->Stage() == GameStage::CardSelect; }, 10));
  EXPECT_FALSE(M()->hand->gameObject()->activeSelf());
  EXPECT_FALSE(M()->hand2->activeSelf());
  EXPECT_TRUE(CardOf("bat")->gameObject()->activeSelf());
  // The demonstration turned this card up and back down without using it up: it is face down at
  // the front again, ready to be chosen.
  EXPECT_EQ(Front()->Word(), "cat");
}

}  // namespace
}  // namespace FlashCards
