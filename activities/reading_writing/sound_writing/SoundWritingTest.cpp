/*
 * Plays the sound-writing scene in stepped time and checks phases, reported records and layout. A
 * round runs from a tap on the current island to the keyboard, where the word's units are pressed
 * in order, then to the writing board, whose confirm starts the climb to the next island. Nearly
 * all checks read the live scene through the manager's singleton, while the events recorder holds
 * what was reported. Timed steps usually come in pairs: a fixed wait that must change nothing,
 * then a short window in which the change must happen. A second fixture starts the scene without a
 * root object and also checks the process-wide content holder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/reading_writing/sound_writing/SoundWritingManager.h"
#include "activities/reading_writing/sound_writing/SoundWritingScene.h"
#include "activities/reading_writing/writing_frame/WritingSceneTest.h"
#include "engine/popups/PopupScenes.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonGaugeCountCountingUI;

namespace SoundWriting {
namespace {

using ActivityTest::StepUntil;
using Engine::Vector2;

constexpr const char* kPage = "vaz_activities_p099";

// The accessors ask for the manager's instance on each call, so they follow a page that is
// reopened inside a loop. A pointer kept from before OpenPage would belong to the earlier scene.
// They dereference the manager unchecked, which is why tests assert that it exists first.
class SoundWritingTest : public WritingTest::WritingSceneWorld {
 protected:
  SoundWritingTest() : WritingSceneWorld(RegisterScene) {}

  static SoundWritingManager* M() { return SoundWritingManager::Instance(); }
  static SoundWritingDepth01* Islands() { return M()->soundWritingDepth01.Get(); }
  static SoundWritingDepth02* Keys() { return M()->soundWritingDepth02.Get(); }
  static SoundWritingDepth03* Board() { return M()->soundWritingDepth03.Get(); }
  // The phase alone is not enough: during the idle prompt it stays PHASE1 while isInput is false
  // and the button is shut. The null check covers moments without a current island, so this can be
  // polled at any time once the manager exists.
  static bool Tappable() {
    auto* land = Islands()->CurrentLand();
    return M()->currPhase == SoundWritingPhase::PHASE1 && Islands()->isInput && land &&
           land->clickButton->interactable();
  }
  // Every key in use takes presses again.
  static bool KeysOpen() {
    // Without this flag a keyboard with no active key would count as open, because the loop would
    // find nothing to object to.
    bool any = false;
    for (auto& key : Keys()->keyboardElements) {
      if (!key->gameObject()->activeSelf()) continue;
      if (!key->keyboardButton->interactable()) return false;
      any = true;
    }
    return any && M()->currPhase == SoundWritingPhase::PHASE2;
  }
  // Gives the first active key with this unit, or null when there is none. Press dereferences its
  // argument at once, so callers must pass a unit that is on the current keyboard.
  static SoundWritingKeyboardElement* KeyOf(const std::string& unit) {
    for (auto& key : Keys()->keyboardElements)
      if (key->gameObject()->activeSelf() && key->Phonics() == unit) return key.Get();
    return nullptr;
  }
  // Goes through a tap at the key's place on the screen instead of invoking the button, so the key
  // has to be reachable there.
  void Press(SoundWritingKeyboardElement* key) { ActivityTest::Tap(ActivityTest::At(key->gameObject())); }
};

TEST_F(SoundWritingTest, EveryIslandIsSpelledWrittenAndOpenedThenKivoJumpsToTheGoal) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  // Makes the run repeatable. The test still doesn't rely on a particular order of words: each
  // word is read from its island, and the collected list is sorted before it is compared.
  Engine::Random::InitState(7);
  ASSERT_NE(M(), nullptr);
  // The message is evaluated only when the assertion fails, that is, when the manager has refused
  // its data, so front() is not called on the empty list of a good row.
  ASSERT_FALSE(M()->refused()) << M()->failedChecks().front();
  const int islands = static_cast<int>(Islands()->wordLands.size());
  ASSERT_EQ(islands, 3);
  std::vector<std::string> words;
  for (int q = 0; q < islands; ++q) {
    ASSERT_TRUE(StepUntil(Tappable, 60)) << q;
    // Only the current island takes taps.
    for (int other = q + 1; other < islands; ++other)
      EXPECT_FALSE(Islands()->wordLands[static_cast<size_t>(other)]->clickButton->interactable());
    auto* land = Islands()->CurrentLand();
    // The island's position q is not the word's position in the row; RandIndex gives the latter,
    // and the keyword list has to be read with it.
    const int index = land->RandIndex();
    const std::string word = M()->data().keywordValue[static_cast<size_t>(index)];
    words.push_back(word);
    ActivityTest::Tap(ActivityTest::At(land->gameObject()));
    EXPECT_EQ(M()->currPhase, SoundWritingPhase::Jumping);
    // The keyboard opens 3 s after the tap.
    StepSeconds(2.8f);
    EXPECT_EQ(M()->currPhase, SoundWritingPhase::Jumping);
    // With the 2.8 s already stepped, this places the opening between 2.8 and about 3.2 s after
    // the tap. A longer timeout here would let a late keyboard pass.
    ASSERT_TRUE(StepUntil([] { return M()->currPhase == SoundWritingPhase::PHASE2; }, 0.4f));
    EXPECT_EQ(Islands()->jumpCount, q + 1);
    // The phase changes before the panel accepts presses, so both the panel's own input flag and
    // the keys are awaited.
    ASSERT_TRUE(StepUntil([] { return Keys()->isInput && KeysOpen(); }, 20)) << q;
    const auto units = Keys()->phonics;
    ASSERT_EQ(Keys()->GetKeyboardStringList().size() >= units.size(), true);
    // A wrong unit: its slots show the wrong sign, and the keys open again about 1 s after the key.
    const std::string wrong = word == "fish" ? "sh" : units[1];
    // Taken before the press as the base for all later counts. The record must not arrive with the
    // press itself, only by the time the keys open again.
    size_t records = events.records.size();
    Press(KeyOf(wrong));
    ASSERT_EQ(events.records.size(), records);
    EXPECT_TRUE(Keys()->alphabets[0]->wrongSign->enabled());
    // A unit takes one slot per letter: "sh" marks slots 0 and 1, while "a" marks slot 0 alone.
    if (wrong.size() == 2) {
      EXPECT_TRUE(Keys()->alphabets[1]->wrongSign->enabled());
    }
    StepSeconds(0.8f);
    EXPECT_FALSE(KeysOpen());
    // Brackets the reopening between 0.8 and about 1.2 s after the press.
    ASSERT_TRUE(StepUntil(KeysOpen, 0.4f));
    ASSERT_EQ(events.records.size(), records + 1);
    // The whole record is compared, so field order and quoting count. On the first island with
    // "cat" it reads lineUp 1, the keys in their shown order, question "c", answer "a" and
    // isCorrect false. lineUp counts from 1, hence q + 1.
    EXPECT_EQ(events.records.back(), "{\"lineUp\":" + std::to_string(q + 1) + ",\"randomInfo\":[" +
                                         ActivityTest::Quoted(Keys()->GetKeyboardStringList()) +
                                         "],\"question\":\"" + units[0] + "\",\"answer\":\"" + wrong +
                                         "\",\"isCorrect\":false}");
    EXPECT_FALSE(Keys()->alphabets[0]->wrongSign->enabled());
    // The first slot is back to waiting for input, so the same unit is still due and the loop
    // below starts again at units[0].
    EXPECT_EQ(Keys()->alphabets[0]->state, AlphabetAni::TYPING);
    // The units in order.
    for (size_t u = 0; u < units.size(); ++u) {
      ASSERT_TRUE(StepUntil(KeysOpen, 10)) << u;
      Press(KeyOf(units[u]));
      // One record came from the wrong press and u + 1 come from right ones. For "cat" the totals
      // are therefore records + 2, + 3 and + 4. An extra record from any press would overshoot the
      // count and time out.
      ASSERT_TRUE(StepUntil([&] { return events.records.size() == records + 2 + u; }, 5)) << u;
      EXPECT_NE(events.records.back().find("\"question\":\"" + units[u] + "\",\"answer\":\"" + units[u] +
                                           "\",\"isCorrect\":true"),
                std::string::npos)
          << events.records.back();
    }
    EXPECT_TRUE(Keys()->sign().IsClear());
    // The board: a stroke, then the confirm.
    ASSERT_TRUE(StepUntil([] { return M()->currPhase == SoundWritingPhase::PHASE3 && Board()->isInput; }, 20))
        << q;
    auto* pen = Board()->freeWriting.Get();
    EXPECT_EQ(pen->keywordView->keywordData.keyword, word);
    Vector2 c = ActivityTest::At(pen->writingBoard->gameObject());
    // A level stroke, 300 wide, through the middle of the board. The confirm button must be
    // showing once it is drawn.
    ActivityTest::Drag(c - Vector2{150, 0}, c + Vector2{150, 0});
    ASSERT_TRUE(pen->confirmHideBtn->gameObject()->activeSelf());
    // Has to be read before the confirm, which sets the climb going.
    const float before = Islands()->transform()->localPosition().y;
    // The handler runs inside this call, so the phase, the opened box, the word's text event and
    // the gauge are checked below without stepping. Moving any of them to a later frame would fail
    // here.
    pen->confirmHideBtn->onClick.Invoke();
    EXPECT_EQ(M()->currPhase, SoundWritingPhase::MoveUp);
    EXPECT_TRUE(land->openBox->activeSelf());
    EXPECT_TRUE(ActivityTest::Has(events.texts, word));
    // countingUI is reached through another type and the cast is unchecked, so the scene must
    // really build this gauge class.
    EXPECT_EQ(static_cast<LessonGaugeCountCountingUI*>(M()->countingUI.Get())->GetCurrCount(), q + 1);
    // The climb takes 1.5 s.
    StepSeconds(1.3f);
    // At 1.3 s the panel has moved but input is still shut. The 0.4 s window that follows puts the
    // end of the climb between 1.3 and about 1.7 s.
    EXPECT_NE(Islands()->transform()->localPosition().y, before);
    EXPECT_FALSE(Islands()->isInput);
    // Then the next island, or after the last one the final jump.
    ASSERT_TRUE(
        StepUntil([] { return Islands()->isInput || M()->currPhase == SoundWritingPhase::ENDING; }, 0.4f));
  }
  // The final jump, the happy Kivo, the completion sound and the outro.
  ASSERT_TRUE(StepUntil([] { return M()->currPhase == SoundWritingPhase::ENDING; }, 5));
  ASSERT_TRUE(StepUntil([] { return Islands()->endEventEffect->activeSelf(); }, 10));
  EXPECT_EQ(Islands()->kivo->aniState, CharacterAni::HAPPY);
  ASSERT_TRUE(StepUntil([] { return M()->currPhase == SoundWritingPhase::FINISH; }, 15));
  EXPECT_TRUE(StepUntil(
      [&] {
        // Either closing line is accepted, so the test doesn't depend on which one is drawn.
        return ActivityTest::Has(events.texts, "Well done!") || ActivityTest::Has(events.texts, "Great job!");
      },
      30));
  // The islands draw their words in random order. Sorting leaves the point that matters: each of
  // the three words came up exactly once.
  std::sort(words.begin(), words.end());
  EXPECT_EQ(words, (std::vector<std::string>{"cat", "fish", "sun"}));
  // A resource that can't be found shows up as a log line and need not fail any check above, so
  // the whole run's log is searched. The search is case-sensitive, hence both spellings of
  // "resources".
  for (auto& line : logs) {
    EXPECT_EQ(line.find("not load Resources"), std::string::npos) << line;
    EXPECT_EQ(line.find("not load resources"), std::string::npos) << line;
    EXPECT_EQ(line.find("not found Sprite"), std::string::npos) << line;
  }
}

// At the shapes of a phone and of a tablet, no island nor the box on it lies under the back button.
TEST_F(SoundWritingTest, TheIslandsStandClearOfTheBackButtonAtEveryShape) {
  ASSERT_TRUE(loaded);
  // Declared outside the loop so that it outlives every change of resolution. As a scoped object
  // it is also destroyed when an ASSERT leaves the test early.
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    // The size is set before the page opens, so the scene is built and laid out at this shape and
    // not resized afterwards.
    Engine::Screen::SetResolution(width, height);
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil(Tappable, 60)) << width;
    auto* back = M()->backButton->gameObject();
    for (auto& land : Islands()->wordLands) {
      EXPECT_FALSE(ActivityTest::Overlap(land->gameObject(), back))
          << width << "x" << height << " " << land->gameObject()->name();
      // The box has its own rectangle, so the island being clear of the button doesn't prove that
      // the box is.
      EXPECT_FALSE(ActivityTest::Overlap(land->closeBox.Get(), back))
          << width << "x" << height << " " << land->gameObject()->name();
    }
  }
}

// At every shape, when the first island waits for its tap, every word island with its crate and
// its slot, Kivo and its ground lie whole on the screen; the goal lies wholly beyond the top, for
// the climbs to bring down.
TEST_F(SoundWritingTest, TheIslandsStandWholeOnTheScreenAndTheGoalWaitsAboveAtEveryShape) {
  ASSERT_TRUE(loaded);
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    SCOPED_TRACE(width);
    Engine::Screen::SetResolution(width, height);
    ActivityTest::OpenPage(kPage);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(StepUntil(Tappable, 60));
    auto* panel = Islands()->transform();
    // The start and goal grounds are found by object name, and the result is dereferenced at once.
    // Renaming them in the scene means changing them here as well.
    std::vector<const Engine::GameObject*> shown{panel->Find("StartLand")->gameObject(),
                                                 Islands()->kivo->gameObject()};
    for (auto& land : Islands()->wordLands)
      for (const Engine::GameObject* part :
           {land->gameObject(), land->closeBox.Get(), land->unsolve_problem.Get()})
        shown.push_back(part);
    for (auto* object : shown) {
      // The box comes as left, bottom, right, top, with y growing upwards. Half a pixel of slack
      // absorbs rounding in the layout.
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(object);
      EXPECT_TRUE(l >= -0.5f && b >= -0.5f && r <= width + 0.5f && t <= height + 0.5f)
          << object->name() << " at " << l << "," << b << " to " << r << "," << t;
    }
    // Index 1 is the bottom edge: the goal's lowest point must be at or above the top of the
    // screen. On a screen 1000 high, 999.5 would still pass.
    EXPECT_GE(ActivityTest::ScreenBoxOf(panel->Find("GoalLand")->gameObject())[1], height - 0.5f);
  }
}

// The keyboard panel as a child meets it at every shape: the word's picture and its slots centred
// in the upper row, the keys spread over the lower row from rim to rim, none over another, all
// inside the panel and none leaving either half of it bare.
TEST_F(SoundWritingTest, TheWordSignAndTheKeysFillTheKeyboardPanelAtEveryShape) {
  ASSERT_TRUE(loaded);
  ActivityTest::ScreenRestore restore;
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    const std::string shape = std::to_string(width) + "x" + std::to_string(height);
    ActivityTest::OpenPage(kPage);
    Engine::Random::InitState(7);
    ASSERT_TRUE(StepUntil(Tappable, 60)) << shape;
    ActivityTest::Tap(ActivityTest::At(Islands()->CurrentLand()->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Keys()->isInput && KeysOpen(); }, 30)) << shape;
    const auto [panelLeft, panelBottom, panelRight, panelTop] =
        ActivityTest::ScreenBoxOf(Keys()->gameObject());
    const float panelWidth = panelRight - panelLeft, middle = (panelLeft + panelRight) / 2;
    auto inPanel = [&](const Engine::GameObject* object) {
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(object);
      return l >= panelLeft - 1 && b >= panelBottom - 1 && r <= panelRight + 1 && t <= panelTop + 1;
    };
    std::vector<const Engine::GameObject*> keys;
    for (auto& key : Keys()->keyboardElements)
      if (key->gameObject()->activeSelf()) keys.push_back(key->gameObject());
    // Exactly one key per unit: the keyboard for these words offers no keys beyond those needed to
    // spell them.
    ASSERT_EQ(keys.size(), Keys()->phonics.size()) << shape;
    // The extremes start at the opposite rims, so the first key measured replaces both.
    float keysLeft = panelRight, keysRight = panelLeft;
    int onTheLeft = 0, onTheRight = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
      EXPECT_TRUE(inPanel(keys[i])) << shape << " " << keys[i]->name();
      auto [l, b, r, t] = ActivityTest::ScreenBoxOf(keys[i]);
      keysLeft = std::min(keysLeft, l);
      keysRight = std::max(keysRight, r);
      ((l + r) / 2 < middle ? onTheLeft : onTheRight) += 1;
      for (size_t j = i + 1; j < keys.size(); ++j)
        EXPECT_FALSE(ActivityTest::Overlap(keys[i], keys[j])) << shape << " " << i << " " << j;
    }
    EXPECT_GE(onTheLeft, 1) << shape;
    EXPECT_GE(onTheRight, 1) << shape;
    // The outer keys must reach into the outer quarters. In a panel 1000 wide, the leftmost key
    // has to begin before 250 and the rightmost has to end after 750.
    EXPECT_LT(keysLeft - panelLeft, 0.25f * panelWidth) << shape;
    EXPECT_LT(panelRight - keysRight, 0.25f * panelWidth) << shape;
    // The sign: the picture first, then the word's slots, the whole centred on the panel.
    auto* picture = Keys()->keywordButton->gameObject();
    EXPECT_TRUE(inPanel(picture)) << shape;
    // Index 2 is the right edge. It grows with each active slot, so inactive slots of a short word
    // don't shift the measured centre.
    float signRight = ActivityTest::ScreenBoxOf(picture)[2];
    for (auto& slot : Keys()->alphabets) {
      if (!slot->gameObject()->activeSelf()) continue;
      EXPECT_TRUE(inPanel(slot->gameObject())) << shape << " " << slot->gameObject()->name();
      EXPECT_FALSE(ActivityTest::Overlap(slot->gameObject(), picture)) << shape;
      signRight = std::max(signRight, ActivityTest::ScreenBoxOf(slot->gameObject())[2]);
    }
    // The middle between the picture's left edge and the last slot's right edge may be off the
    // panel's centre by 5% of its width, or 50 in a panel 1000 wide.
    EXPECT_NEAR((ActivityTest::ScreenBoxOf(picture)[0] + signRight) / 2, middle, 0.05f * panelWidth) << shape;
  }
}

TEST_F(SoundWritingTest, AnIdleIslandPulsesAfterTenSecondsThenTakesTapsAgain) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  Engine::Random::InitState(7);
  ASSERT_TRUE(StepUntil(Tappable, 60));
  StepSeconds(9.5f);
  EXPECT_TRUE(Tappable());
  // The idle time is counted from the moment the island became tappable, so input must shut
  // between 9.5 and about 11 s.
  ASSERT_TRUE(StepUntil([] { return !Islands()->isInput; }, 1.5f));
  // The prompt: the island stops taking taps while Kivo wonders and the island pulses.
  EXPECT_FALSE(Islands()->CurrentLand()->clickButton->interactable());
  EXPECT_EQ(Islands()->kivo->aniState, CharacterAni::WONDER);
  // The pulse may start later than Kivo's wondering, so it is awaited separately and not checked
  // in the same frame.
  ASSERT_TRUE(StepUntil([] { return Islands()->CurrentLand()->scaleTween->enabled(); }, 5));
  ASSERT_TRUE(StepUntil(Tappable, 10));
  EXPECT_EQ(M()->currPhase, SoundWritingPhase::PHASE1);
}

TEST_F(SoundWritingTest, AnIdleKeyboardShowsTheHintHandOnAKeyFirstThenTheKeysAffordance) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  Engine::Random::InitState(7);
  ASSERT_TRUE(StepUntil(Tappable, 60));
  ActivityTest::Tap(ActivityTest::At(Islands()->CurrentLand()->gameObject()));
  ASSERT_TRUE(StepUntil([] { return Keys()->isInput && KeysOpen(); }, 30));
  ASSERT_TRUE(M()->isTutorial);
  // Before any press: the hand on one of the keys for 2 s.
  StepSeconds(9.5f);
  EXPECT_TRUE(Keys()->isInput);
  // The hand prompt shuts the panel's input while it shows. That is how the test notices it, and
  // the hand's position is read while it is still in place.
  ASSERT_TRUE(StepUntil([] { return !Keys()->isInput; }, 1.5f));
  const auto hand = Keys()->tutorialHand->transform()->position();
  bool onAKey = false;
  for (auto& key : Keys()->keyboardElements) {
    if (!key->gameObject()->activeSelf()) continue;
    const auto at = key->transform()->position();
    onAKey = onAKey || (std::abs(at.x - hand.x) < 1 && std::abs(at.y - hand.y) < 1);
  }
  EXPECT_TRUE(onAKey);
  ASSERT_TRUE(StepUntil([] { return Keys()->isInput; }, 3));
  // After a press (a right one, which ends with its unit sound) the prompt is the keys' affordance.
  Press(KeyOf(Keys()->phonics[0]));
  ASSERT_TRUE(StepUntil([] { return Keys()->isInput && KeysOpen(); }, 10));
  EXPECT_TRUE(Keys()->isTouchFirst);
  // Measured from when the keys reopened after the press. Input must still be open after this
  // wait, whereas the hand prompt had shut it.
  StepSeconds(10.5f);
  EXPECT_TRUE(Keys()->isInput);
}

// Each key and its face are twice its picture's pixels; its shadow a square by the unit's
// letters. The opening narration and the keyword's sound report no played audio.
TEST_F(SoundWritingTest, KeysAreSizedByTheirPicturesAndShadowsByTheirUnits) {
  ASSERT_TRUE(loaded);
  ActivityTest::OpenPage(kPage);
  Engine::Random::InitState(7);
  ASSERT_TRUE(StepUntil(Tappable, 60));
  std::vector<std::string> units;
  // units holds the keys of one word at a time: a word without "sh" is cleared again and then
  // played through. With three words, "fish" comes up by the third round at the latest.
  for (int q = 0; q < 3 && units.size() < 3; ++q) {
    // Played until the word with a two-letter unit ("fish") has its keys.
    auto* land = Islands()->CurrentLand();
    const size_t audioBefore = events.audio.size();
    ActivityTest::Tap(ActivityTest::At(land->gameObject()));
    ASSERT_TRUE(StepUntil([] { return Keys()->isInput && KeysOpen(); }, 30));
    EXPECT_EQ(events.audio.size(), audioBefore) << "the keyboard's opening";
    for (auto& key : Keys()->keyboardElements) {
      if (!key->gameObject()->activeSelf()) continue;
      const auto* sprite = key->keyboardImage->sprite().get();
      ASSERT_NE(sprite, nullptr) << key->Phonics();
      // A picture of 100 by 120 pixels must give a key of 200 by 240. Doubled whole numbers of
      // this size are exact in a float, so plain equality is enough.
      const Vector2 twice{2.0f * static_cast<float>(sprite->texture()->width()),
                          2.0f * static_cast<float>(sprite->texture()->height())};
      auto* rect = key->GetComponent<Engine::RectTransform>();
      EXPECT_EQ(rect->sizeDelta().x, twice.x) << key->Phonics();
      EXPECT_EQ(rect->sizeDelta().y, twice.y) << key->Phonics();
      EXPECT_EQ(key->keyboardImage->rectTransform()->sizeDelta().x, twice.x) << key->Phonics();
      EXPECT_EQ(key->keyboardImage->rectTransform()->sizeDelta().y, twice.y) << key->Phonics();
      // Only one-letter and two-letter units occur in these words. Longer ones are tried on a key
      // directly after the loop.
      const float side = key->Phonics().size() == 1 ? 207.0f : 269.5f;
      auto shadow = key->shadowAnim->GetComponent<Engine::RectTransform>()->sizeDelta();
      EXPECT_EQ(shadow.x, side) << key->Phonics();
      EXPECT_EQ(shadow.y, side) << key->Phonics();
      units.push_back(key->Phonics());
    }
    if (std::find(units.begin(), units.end(), "sh") != units.end()) break;
    units.clear();
    // Spell and write this word to reach the next island.
    for (const auto& unit : Keys()->phonics) {
      // The keys shut after each press, so every press waits for them to open. A tap made too
      // early would be lost and the word never finished.
      ASSERT_TRUE(StepUntil(KeysOpen, 10));
      Press(KeyOf(unit));
    }
    ASSERT_TRUE(
        StepUntil([] { return M()->currPhase == SoundWritingPhase::PHASE3 && Board()->isInput; }, 20));
    // No stroke is drawn here: the handler is invoked directly and the round moves on without one.
    Board()->freeWriting->confirmHideBtn->onClick.Invoke();
    ASSERT_TRUE(StepUntil(Tappable, 20));
  }
  // The loop can also end after three words without having found the unit; this keeps the size
  // checks from passing without a two-letter key.
  ASSERT_NE(std::find(units.begin(), units.end(), "sh"), units.end());
  // A unit of another length: no shadow.
  auto* key = Keys()->keyboardElements[0].Get();
  // Reinitialises a live key in place. The picture is the same in both calls, so only the number
  // of letters can change the shadow: three give 309.5, four give 0.
  key->Initialize("igh", "s_wa_keyboard_res/sh", "", {});
  EXPECT_EQ(key->shadowAnim->GetComponent<Engine::RectTransform>()->sizeDelta().x, 309.5f);
  key->Initialize("eigh", "s_wa_keyboard_res/sh", "", {});
  EXPECT_EQ(key->shadowAnim->GetComponent<Engine::RectTransform>()->sizeDelta().x, 0.0f);
  EXPECT_EQ(key->shadowAnim->GetComponent<Engine::RectTransform>()->sizeDelta().y, 0.0f);
  // The hint hand's place: one of the keys in use.
  for (int i = 0; i < 5; ++i) {
    const auto at = Keys()->GetRandomKeyboardPos();
    bool onAKey = false;
    for (auto& k : Keys()->keyboardElements)
      if (k->gameObject()->activeSelf())
        onAKey = onAKey || (std::abs(k->transform()->position().x - at.x) < 0.01f &&
                            std::abs(k->transform()->position().y - at.y) < 0.01f);
    EXPECT_TRUE(onAKey);
  }
}

TEST_F(SoundWritingTest, BrokenRowsAreRefusedAndOnlyBackWorks) {
  ASSERT_TRUE(loaded);
  struct Case {
    std::string sql;
    std::string failed;
  };
  // Each case pairs one change to the row with a part of the message expected for it. Words are
  // split by semicolons and units by commas, so 'c,a' leaves "cat" with two pictures for three
  // units. The "elephants" row keeps all its lists at eight units, so they agree with each other,
  // but its nine letters don't fit the slots.
  const std::vector<Case> cases = {
      {"UPDATE sound_writing_activity SET sound_effect = 'a;b;c;d;e;f'", "seven effect sounds"},
      {"UPDATE sound_writing_activity SET guidance_audio = 'a;b;c'", "four narrations"},
      {"UPDATE sound_writing_activity SET keyword = 'cat;sun'", "a keyword for every island"},
      {"UPDATE sound_writing_activity SET keyword_phonics_image = 'c,a;s,u,n;f,i,sh'",
       "a key picture per unit of cat"},
      {"UPDATE sound_writing_activity SET keyword = 'elephants;sun;fish', keyword_phonics = "
       "'e,l,e,ph,a,n,t,s;s,u,n;f,i,sh', keyword_phonics_image = 'e,l,e,ph,a,n,t,s;s,u,n;f,i,sh', "
       "keyword_phonics_audio = 'e,l,e,ph,a,n,t,s;s,u,n;f,i,sh'",
       "within the letter slots"},
      {"DELETE FROM sound_writing_activity", "row exists"},
  };
  for (const auto& c : cases) {
    // The table must be changed before the scene opens, because the manager has already judged its
    // row by the time it is first looked at below.
    ASSERT_TRUE(ActivityTest::LoadChangedSampleTable<Orvane::MasterTableSoundWritingActivity>(
        "sound_writing_activity", c.sql));
    ActivityTest::OpenScene("Sound_Writing", 99, 10001);
    ASSERT_NE(M(), nullptr);
    ASSERT_TRUE(M()->refused()) << c.sql;
    bool named = false;
    // Several checks may fail for one broken row, so the expected one is looked for anywhere in
    // the list.
    for (auto& f : M()->failedChecks()) named = named || f.find(c.failed) != std::string::npos;
    EXPECT_TRUE(named) << c.sql << ": " << M()->failedChecks().front();
    // A refused scene must not merely start in NONE but stay there, so time is given for an
    // opening that should not come.
    StepSeconds(3);
    EXPECT_EQ(M()->currPhase, SoundWritingPhase::NONE);
    // The count carries over from case to case, so it is read afresh and compared by difference.
    int backs = root.backs;
    M()->backButton->onClick.Invoke();
    EXPECT_EQ(root.backs, backs + 1);
    // Leaves the refused scene, so that the next case opens it anew with its own table.
    Engine::SceneManager::LoadScene("Blank");
    Step();
  }
}

// Started on its own (no root object): the scene loads the master data, plays its own row as
// exercise 99 with the tutorial's prompts, brings a listener and a sound service, and reports the
// unit open at once.
class SoundWritingAloneTest : public Engine::TestWorld {
 protected:
  SoundWritingAloneTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    ActivityTest::RecordInto(events);
  }
  Peers::TestInstall install;
  ActivityTest::Events events;
};

TEST_F(SoundWritingAloneTest, OnItsOwnTheSceneLoadsTheMasterDataAndPlaysItsOwnRow) {
  // If the table were already filled, the later check that the scene loaded it would prove
  // nothing.
  ASSERT_FALSE(Orvane::MasterTableSoundWritingActivity::GetDic());
  Engine::SceneManager::LoadScene("Sound_Writing");
  Step();
  auto* m = SoundWritingManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(events.opens, 1);
  EXPECT_FALSE(m->refused()) << (m->failedChecks().empty() ? "" : m->failedChecks().front());
  EXPECT_TRUE(Orvane::MasterTableSoundWritingActivity::GetDic());
  EXPECT_EQ(static_cast<int>(m->launch().exercise.exerciseType), 99);
  EXPECT_EQ(m->launch().row(), 10001);
  EXPECT_TRUE(m->isTutorial);
  EXPECT_TRUE(Engine::FindObjectOfType<Engine::AudioListener>());
  EXPECT_TRUE(SoundManager::IsReady());
  // The process-wide content holder took the row.
  const auto& holder = SoundWritingDataManager::Instance();
  EXPECT_EQ(holder.exerciseID, 10001);
  ASSERT_TRUE(holder.soundWritingData);
  // The holder keeps the words in the row's order; the random order belongs to the islands alone.
  EXPECT_EQ(holder.keywordValue, (std::vector<std::string>{"cat", "sun", "fish"}));
  EXPECT_EQ(holder.sequenceData.characterIndex, 2);
  EXPECT_EQ(holder.sequenceData.introText, "Let's spell and write the words!");
  EXPECT_EQ(holder.sequenceData.outroSound, (std::vector<std::string>{"outro_01", "outro_02"}));
  EXPECT_TRUE(StepUntil([&] { return m->introEnded(); }, 30));
}

// Each load overwrites the holder: by id, or with the row itself (its key as the exercise id).
TEST_F(SoundWritingAloneTest, TheContentHolderTakesARowByIdOrItself) {
  ASSERT_TRUE(ActivityTest::LoadSampleMasterData());
  auto& holder = SoundWritingDataManager::Instance();
  // An id without a row is reported as false.
  EXPECT_FALSE(holder.LoadSoundWritingData(424242));
  ASSERT_TRUE(holder.OnInitialize(10001));
  // Picture paths are put together from the exercise id and the bare name in the row. The key
  // pictures of a word stay in one comma-separated string, each with the shared keyboard folder in
  // front.
  EXPECT_EQ(holder.keywordImg[2], "sound_writing_10001/sw_fish");
  EXPECT_EQ(holder.keywordCharsImg[2], "s_wa_keyboard_res/f,s_wa_keyboard_res/i,s_wa_keyboard_res/sh");
  // A copy, so the edits below leave the loaded table as it is.
  auto row = *Orvane::MasterTableSoundWritingActivity::GetInfo(10001);
  row.SoundWritingActivityMid = 77;
  row.Keyword = {"dog"};
  row.KeywordImage1 = {"sw_dog"};
  row.IntroSentence = "Hello!";
  // The folder follows the row's own key: id 77 and "sw_dog" give "sound_writing_77/sw_dog". The
  // single word also shows that the three earlier ones are replaced, not added to.
  holder.OnInitialize(row);
  EXPECT_EQ(holder.exerciseID, 77);
  EXPECT_EQ(holder.keywordValue, (std::vector<std::string>{"dog"}));
  EXPECT_EQ(holder.keywordImg, (std::vector<std::string>{"sound_writing_77/sw_dog"}));
  EXPECT_EQ(holder.sequenceData.introText, "Hello!");
  EXPECT_EQ(holder.soundWritingData->SoundWritingActivityMid, 77);
}

}  // namespace
}  // namespace SoundWriting
