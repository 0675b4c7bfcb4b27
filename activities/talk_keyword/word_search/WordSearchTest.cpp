/*
 * Plays the word-search page from a content row to the outro and checks what a child would see and
 * what gets logged. Each test writes a row with LoadRow, opens the page with Open or OpenAndPlay,
 * and then drives it with simulated touches and stepped frames. CellsOf asks the board where a
 * keyword was hidden, so the tests hold for whatever placement the board chose. Results are read
 * from the manager and from the recorded events: log records, spoken lines, shown texts and
 * closes. LoadRow has to come before Open, and Open before CellsOf, which needs the slots that
 * Open reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "activities/common/ActivityEventsTest.h"
#include "activities/common/ActivitySceneTest.h"
#include "activities/common/ScreenShapesTest.h"
#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "activities/talk_keyword/word_search/WordSearchScene.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/widgets/Theme.h"
#include "lessons/LessonTablesTest.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/state/LessonSession.h"
#include "platform/input/Input.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/scene/WorldTest.h"
#include "platform/ui/Text.h"
#include "tests/peers/TestInstall.h"

using Lessons::LessonRoot;

namespace TalkWordSearch {
namespace {

using ActivityTest::Row;
using ActivityTest::StepUntil;
using Manager = WordSearchManager;
// Used both for the lesson page and for the content row. The two must agree, or the page would
// open without finding its row.
constexpr int kKey = 10001;
constexpr const char* kFolder = "Sounds_talk_word_search/";
constexpr const char* kInstruction = "Find the words and swipe them.";

// A row that meets every need of the activity. Lists are split at semicolons, and position k
// belongs to keyword k in each keyword list. The third keyword differs on purpose: "apple" is
// hidden in the grid and logged, while "red apple" is what the card reports and the voice says.
Row SampleRow() {
  return {{"full_keyword_text", "cat;dog;red apple"},
          {"full_keyword_audio", "f_cat;f_dog;f_apple"},
          {"partial_keyword_text", "cat;dog;apple"},
          {"partial_keyword_audio", "p_cat;p_dog;p_apple"},
          {"keyword_img", "cat;dog;apple"},
          {"tutorial_audio", "t1;t2;t3"},
          {"tutorial_audio_dc", "Find.;Swipe.;Down too."},
          {"instruction_audio", "instruction"},
          {"instruction_audio_dc", kInstruction},
          {"sfx_audio", "s_start;s_swipe;s_hint;s_correct;s_wrong;s_flip"},
          {"bgm_audio", "bgm"},
          {"intro_sentence", "Let's find the words!"},
          {"intro_sentence_audio", "intro"},
          {"outro_sentence", "Well found!"},
          {"outro_sentence_audio", "outro"}};
}

// Fixture holding one installed data folder, the recorded events and a scene-change hook, shared
// by the helpers below.
class WordSearchTest : public Engine::TestWorld {
 protected:
  WordSearchTest() {
    ActivityTest::PrepareScenes(RegisterScene);
    for (const char* name : {"intro", "t1", "t2", "t3", "instruction", "s_start", "s_hint", "s_correct",
                             "s_wrong", "s_flip", "f_cat", "f_dog", "f_apple", "p_cat", "p_dog", "p_apple"})
      ActivityTest::Voice(kFolder + std::string(name), 0.5f);
    // Kept out of the list above because it lasts 2 seconds instead of half a second.
    ActivityTest::Voice(kFolder + std::string("s_swipe"), 2.0f);
    ActivityTest::Voice(kFolder + std::string("bgm"), 5.0f);
    ActivityTest::RecordInto(events);
    LessonTables::Load(LessonTables::Lesson("vaz_talk_a") +
                       LessonTables::Page("p89", "vaz_talk_a", 1, "talk_word_search", 89, kKey));
    ActivityTest::LoadLaunchedScenes();
    // Stands in for leaving the scene. It notes "back" for whatever action it is handed, so a test
    // can count how often the unit was closed.
    LessonRoot::Current().beforeSceneChange = [this](LessonRoot::Action) { calls.push_back("back"); };
  }

  // Writes one row under kKey into the install's master.db. It can be called again in the same
  // test, followed by Open, to play with other content. It returns void because the ASSERT macros
  // can only leave a void function.
  void LoadRow(const Row& row = SampleRow()) {
    ASSERT_TRUE(ActivityTest::LoadRow<Orvane::MasterTableTalkWordSearch>(
        install.Folder().Path() + "/master.db", "talk_word_search", {kKey}, row, 2));
  }

  // Opened with the demonstration on a first play, or without on a replay.
  void Open(bool tutorial = false) {
    // Set before the page opens, since it decides whether this play starts with the demonstration.
    Lessons::LessonSession::SetTutorial(tutorial);
    ActivityTest::OpenPage("p89");
    // A fixed seed makes the random draws that follow repeat from run to run.
    Engine::Random::InitState(5);
    ASSERT_NE(M(), nullptr);
    // slots[k] is the manager's slot for keyword k. It is both the stamp on the keyword's blocks
    // and the index of its card, and need not equal k. It is read again at each Open.
    slots = M()->Index();
  }
  void OpenAndPlay(bool tutorial = false) {
    Open(tutorial);
    ASSERT_FALSE(M()->refused());
    // Swipes sent before this point would fall into the intro or the demonstration, so play begins
    // only when both are over.
    ASSERT_TRUE(StepUntil([] { return M()->introEnded() && !M()->IsTutorial(); }, 60));
  }

  static Manager* M() { return Manager::Instance(); }

  // The cells of keyword k, in line order (row-major order is line order in every direction).
  std::vector<WordSearchBlock*> CellsOf(size_t k) const {
    std::vector<WordSearchBlock*> out;
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        // A block holds a list of slots, so one block can belong to more than one keyword and is
        // then returned for each. For "cat" lying at (1,2), (2,3), (3,4), the scan meets c, a, t
        // in that order.
        auto* block = M()->board->BlockAt(r, c);
        if (std::find(block->Index.begin(), block->Index.end(), slots[k]) != block->Index.end())
          out.push_back(block);
      }
    return out;
  }

  // Pressed on the first block, nudged to start the drag, moved through each block, released.
  static void Swipe(const std::vector<WordSearchBlock*>& cells) {
    // Each touch event gets a frame of its own, so none is merged with the next. Three cells take
    // five steps: press, nudge, two moves, release. With a single cell the loop is skipped,
    // leaving press, nudge and release on that one block.
    auto first = ActivityTest::At(cells[0]->gameObject());
    Engine::Input::TouchDown(0, first);
    Engine::Runtime::Step(ActivityTest::kFrame);
    // The 12 units to the side turn the press into a drag before the finger heads for the second
    // block.
    Engine::Input::TouchMove(0, first + Engine::Vector2{12, 0});
    Engine::Runtime::Step(ActivityTest::kFrame);
    for (size_t i = 1; i < cells.size(); ++i) {
      Engine::Input::TouchMove(0, ActivityTest::At(cells[i]->gameObject()));
      Engine::Runtime::Step(ActivityTest::kFrame);
    }
    Engine::Input::TouchUp(0);
    Engine::Runtime::Step(ActivityTest::kFrame);
  }

  // Compares only the first two cells, so it needs at least two. Cells (2,1) and (3,2) differ by
  // one row and one column and give the diagonal text. The strings must match the logged
  // lineDirection letter for letter.
  static std::string Direction(const std::vector<WordSearchBlock*>& cells) {
    int dRow = cells[1]->row - cells[0]->row, dCol = cells[1]->column - cells[0]->column;
    return dRow == 0 ? "left to right" : dCol == 0 ? "top to bottom" : "diagonal (left to right, down)";
  }

  Peers::TestInstall install;
  // Filled from the constructor on. A test that loads several rows has to clear it between them.
  ActivityTest::Events events;
  std::vector<std::string> calls;
  std::vector<int> slots;
};

TEST_F(WordSearchTest, FindingEveryWordFlipsTheCardsAndTheDoneButtonOpensTheOutro) {
  LoadRow();
  OpenAndPlay(true);
  // The demonstration spoke its three lines.
  for (const char* line : {"Find.", "Swipe.", "Down too."})
    EXPECT_TRUE(ActivityTest::Has(events.audio, line)) << line;
  EXPECT_FALSE(M()->tutorialHand->activeSelf());
  // Three keywords take three of the scene's cards; the others show nothing and are hidden.
  const auto& cards = M()->cardGroup->cardArray;
  // Slots 0 to 2 are in use with three keywords, and any higher slot must be hidden.
  for (size_t slot = 0; slot < cards.size(); ++slot)
    EXPECT_EQ(cards[slot]->gameObject()->activeSelf(), slot < 3) << slot;
  // Before it is found, a card's word stands across its middle; no half of the card is left bare.
  auto box = [](const Engine::Component* c) { return ActivityTest::ScreenBoxOf(c->gameObject()); };
  for (size_t slot = 0; slot < 3; ++slot) {
    auto* card = cards[slot].Get();
    auto [left, bottom, right, top] = box(card);
    const float middle = (bottom + top) / 2, height = top - bottom;
    int shown = 0;
    for (auto* text : card->GetComponentsInChildren<Engine::Text>()) {
      // Texts that are switched off or empty do not count, as a card carries more than one text
      // layout.
      if (!text->isActiveAndEnabled() || text->text().empty()) continue;
      ++shown;
      EXPECT_GE(EngineCore::UI::Theme::ContrastRatio(text->color(), EngineCore::UI::Theme::FillBehind(text)),
                EngineCore::UI::Theme::kReadableContrast)
          << slot << " " << text->text();
      auto [l, b, r, t] = box(text);
      // The text has to reach into the middle 70% of the card. For a card from 100 to 300, the
      // middle is 200, so the text's bottom must be below 270 and its top above 130.
      EXPECT_LT(b, middle + height * 0.35f) << slot << " " << text->text();
      EXPECT_GT(t, middle - height * 0.35f) << slot << " " << text->text();
    }
    // Without this, a card showing no text at all would pass the loop above unchecked.
    EXPECT_GT(shown, 0) << slot;
  }
  const std::vector<std::string> words = {"cat", "dog", "apple"}, full = {"cat", "dog", "red apple"};
  for (size_t k = 0; k < words.size(); ++k) {
    auto cells = CellsOf(k);
    ASSERT_EQ(cells.size(), words[k].size()) << words[k];
    Swipe(cells);
    // One swipe adds exactly one record, so after keyword k there are k + 1.
    ASSERT_EQ(events.records.size(), k + 1);
    std::string answer;
    // Builds the answer as quoted single letters, so "cat" becomes "c","a","t" with the quotes
    // kept. The comma is left out before the first letter only.
    for (char c : words[k]) answer += std::string(answer.empty() ? "" : ",") + "\"" + c + "\"";
    EXPECT_EQ(events.records[k], "{\"questionInfo\":[\"cat\",\"dog\",\"apple\"],\"lineDirection\":\"" +
                                     Direction(cells) + "\",\"answer\":[" + answer + "],\"isCorrect\":true}");
    // The flag is raised by the frame that handles the release and falls when the card's flip and
    // voice are done. The next swipe has to wait for that.
    EXPECT_TRUE(M()->isCorrectFlow);
    // The card is looked up by slot, not by k, because the cards follow the manager's order.
    auto* card = M()->cardGroup->cardArray[slots[k]].Get();
    ASSERT_TRUE(StepUntil([] { return !M()->isCorrectFlow; }, 5));
    EXPECT_TRUE(card->isFlip);
    // Found, the card is its picture, nearly as tall as the card.
    auto [left, bottom, right, top] = box(card);
    auto [l, b, r, t] = box(card->transform()->Find("card"));
    EXPECT_GE(t - b, (top - bottom) * 0.8f) << words[k];
    EXPECT_EQ(events.audio.back(), full[k]);
    for (auto* cell : cells) EXPECT_TRUE(cell->hasKeywordColor());
  }
  EXPECT_EQ(M()->count, 3);
  ASSERT_TRUE(StepUntil([] { return M()->doneButton->gameObject()->activeSelf(); }, 3));
  ActivityTest::Tap(ActivityTest::At(M()->doneButton->gameObject()));
  EXPECT_TRUE(M()->finished());
  EXPECT_FALSE(M()->backButton->gameObject()->activeSelf());
  // The outro sentence must come from the tap on the done button, which has already finished the
  // activity and hidden the back button.
  ASSERT_TRUE(StepUntil([&] { return ActivityTest::Has(events.texts, "Well found!"); }, 10));
  // The cards reported their keywords as shown text.
  for (auto& text : full) EXPECT_TRUE(ActivityTest::Has(events.texts, text)) << text;
}

// The board's own placement hides every keyword, its cells stamped with the manager's slot for it.
TEST_F(WordSearchTest, TheBoardsPlacementStampsEachKeywordWithTheManagersSlot) {
  LoadRow();
  Open();
  ASSERT_FALSE(M()->refused());
  ASSERT_NE(M()->board->boardPlacement.Get(), nullptr);
  EXPECT_EQ(M()->board->boardPlacement->gameObject(), M()->board->gameObject());
  const auto& words = M()->KeywordList();
  ASSERT_EQ(slots.size(), words.size());
  for (size_t k = 0; k < words.size(); ++k) {
    // Joins the letters of the blocks stamped with this slot. A stamp on a wrong block, or one
    // missing, would change the spelling.
    std::string spelt;
    for (auto* cell : CellsOf(k)) spelt += cell->letter;
    EXPECT_EQ(spelt, words[k]) << "slot " << slots[k];
  }
}

TEST_F(WordSearchTest, BrokenLinesAndSingleLettersLogNothingAndOtherRunsAreWrong) {
  LoadRow();
  OpenAndPlay();
  auto cells = CellsOf(0);
  // Backwards: the line breaks at its second block.
  Swipe({cells.rbegin(), cells.rend()});
  // A skipped cell.
  Swipe({cells[0], cells[2]});
  // Stepping back, then forward again onto the removed block.
  Swipe({cells[0], cells[1], cells[0], cells[1], cells[2]});
  // One letter.
  Swipe({cells[0]});
  // None of the four swipes above may reach the log, not even as a wrong answer.
  EXPECT_TRUE(events.records.empty());
  EXPECT_EQ(M()->count, 0);
  // Two letters of a straight run are no keyword (every keyword has three or more).
  Swipe({cells[0], cells[1]});
  // A straight run of two blocks is a real attempt, so "ca" is logged as wrong. It starts no
  // correct flow and colours no block.
  ASSERT_EQ(events.records.size(), 1u);
  EXPECT_NE(events.records[0].find("\"isCorrect\":false"), std::string::npos) << events.records[0];
  EXPECT_FALSE(M()->isCorrectFlow);
  for (auto* cell : cells) EXPECT_FALSE(cell->hasKeywordColor());
  // Found once, the word is no longer among the remaining ones.
  Swipe(cells);
  ASSERT_TRUE(StepUntil([] { return !M()->isCorrectFlow; }, 5));
  Swipe(cells);
  // The three records are the two-letter run, the found word and the same word swiped again. The
  // repeat is logged as wrong and the count stays at 1.
  ASSERT_EQ(events.records.size(), 3u);
  EXPECT_NE(events.records[1].find("\"isCorrect\":true"), std::string::npos);
  EXPECT_NE(events.records[2].find("\"isCorrect\":false"), std::string::npos);
  EXPECT_EQ(M()->count, 1);
}

TEST_F(WordSearchTest, IdlePromptsSpeakThreeTimesThenOnlyTheHintSound) {
  LoadRow();
  OpenAndPlay();
  // Steps 30 seconds, longer than four waits of 7 seconds (28), so a fourth spoken prompt would
  // have had time to show up in the count.
  StepSeconds(4 * 7.5f, ActivityTest::kFrame);
  EXPECT_EQ(std::count(events.audio.begin(), events.audio.end(), kInstruction), 3);
  EXPECT_EQ(M()->affordance->affordanceCount(), 3);
}

// The idle hint counts only while nothing touches the screen: a finger held for 10 s keeps it
// back, and it comes 7 s after the finger lifts.
TEST_F(WordSearchTest, AHeldFingerHoldsTheIdleHintBack) {
  LoadRow();
  OpenAndPlay();
  // The idle count has to be running before the finger goes down, or the held touch would prove
  // nothing.
  ASSERT_TRUE(StepUntil([] { return M()->affordance && M()->affordance->IsRunning(); }, 1));
  auto spoken = [&] { return std::count(events.audio.begin(), events.audio.end(), kInstruction); };
  Engine::Input::TouchDown(0, {2, 2});
  StepSeconds(10, ActivityTest::kFrame);
  EXPECT_EQ(spoken(), 0);
  // The time is back at zero while the finger is down, not merely paused, so the full wait starts
  // after the lift.
  EXPECT_EQ(M()->affordance->currentTime(), 0);
  Engine::Input::TouchUp(0);
  // 6.5 seconds must stay silent and the prompt must come within one more, which brackets the
  // 7-second wait.
  StepSeconds(6.5f, ActivityTest::kFrame);
  EXPECT_EQ(spoken(), 0);
  EXPECT_TRUE(StepUntil([&] { return spoken() == 1; }, 1));
}

// Where the demonstration's hand lingers after its last swipe, at every screen shape, it leaves
// every letter of the board in sight and is wholly on the screen.
TEST_F(WordSearchTest, TheDemonstrationsHandLeavesTheLettersInSight) {
  ActivityTest::ScreenRestore restore;
  LoadRow();
  for (auto [width, height] : ActivityTest::kScreenShapes) {
    Engine::Screen::SetResolution(width, height);
    // Opened anew for each shape after the resolution is set, so the board and the hand's marks
    // are laid out for that shape.
    Open(true);
    auto* hand = M()->tutorialHand.Get();
    ASSERT_NE(hand, nullptr);
    // The last swipe's end reached, while its voice line and the hand's farewell play.
    const Engine::Vector3 last = M()->tutorialPos.back()->position();
    ASSERT_TRUE(StepUntil(
        [&] {
          // The hand must still be showing, because it is hidden once the demonstration ends and
          // its position would then mean nothing.
          return hand->activeSelf() && Engine::Vector3::Distance(hand->transform()->position(), last) < 0.5f;
        },
        60))
        << width;
    // Box order is left, bottom, right, top.
    auto box = ActivityTest::ScreenBoxOf(hand);
    EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= static_cast<float>(width) &&
                box[3] <= static_cast<float>(height))
        << width << ": " << box[0] << ", " << box[1] << " to " << box[2] << ", " << box[3];
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 6; ++c) {
        // A letter counts as covered when its block's screen point lies strictly inside the hand's
        // box.
        Engine::Vector2 letter = ActivityTest::At(M()->board->BlockAt(r, c)->gameObject());
        EXPECT_FALSE(letter.x > box[0] && letter.x < box[2] && letter.y > box[1] && letter.y < box[3])
            << width << ": the letter at " << r << ", " << c;
      }
  }
}

TEST_F(WordSearchTest, BackTwiceClosesTheUnitOnce) {
  LoadRow();
  OpenAndPlay();
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  // Comparing the whole list proves there was exactly one close, so a second one from the second
  // tap would fail here.
  EXPECT_EQ(events.closes, std::vector<std::string>{"back"});
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

TEST_F(WordSearchTest, AKeywordWhoseSoundsDoNotLoadStillLetsPlayGoOn) {
  Row row = SampleRow();
  // No voice was prepared under these names, so loading them fails.
  row["full_keyword_audio"] = "missing_1;missing_2;missing_3";
  LoadRow(row);
  OpenAndPlay();
  Swipe(CellsOf(0));
  ASSERT_EQ(M()->count, 1);
  // The correct flow has to end without the keyword's voice. If it waited for a sound that never
  // loads, the second word could not be played.
  EXPECT_TRUE(StepUntil([] { return !M()->isCorrectFlow; }, 3));
  Swipe(CellsOf(1));
  EXPECT_EQ(M()->count, 2);
}

TEST_F(WordSearchTest, RowsBreakingANeedAreRefusedAndOnlyBackWorks) {
  struct Case {
    const char* column;
    std::string value;
    const char* check;
  };
  // Each case breaks one need of an otherwise good row: "giraffe" has seven letters where six is
  // the limit, and two hidden words do not match three full ones. The check text serves only as
  // the failure message.
  for (const auto& [column, value, check] : {
           Case{"partial_keyword_text", "cat;dog;giraffe", "hidden words of two to six letters"},
           Case{"partial_keyword_text", "cat;dog", "keyword lists of one length"},
           Case{"full_keyword_text", "cat", "two to six keywords"},
           Case{"sfx_audio", "a;b;c;d;e", "six effect sounds"},
           Case{"tutorial_audio", "t1;t2", "three tutorial lines"},
           Case{"outro_sentence_audio", "", "outro lists of equal length"},
       }) {
    Row row = SampleRow();
    row[column] = value;
    // With a single full keyword, the other lists are cut to one as well. Otherwise their lengths
    // would differ and the row would be refused for that instead.
    if (std::string(column) == "full_keyword_text") {
      row["partial_keyword_text"] = row["full_keyword_audio"] = row["partial_keyword_audio"] =
          row["keyword_img"] = "cat";
    }
    // Drops the texts of the previous case, so the check below sees only this one.
    events = {};
    LoadRow(row);
    Open();
    EXPECT_TRUE(M()->refused()) << check;
    // Gives the intro time to start, so that its absence means the refusal held it back.
    StepSeconds(3, ActivityTest::kFrame);
    EXPECT_FALSE(ActivityTest::Has(events.texts, "Let's find the words!")) << check;
  }
  // Hidden words that cannot all lie in the grid with one running diagonally.
  Row row = SampleRow();
  // Each word has six letters and no two share one. A six-letter diagonal in a six-by-six grid
  // crosses every row and every column, so a second full-length word would have to share a letter
  // with it.
  row["partial_keyword_text"] = "abcdef;ghijkl;mnopqr";
  LoadRow(row);
  Open();
  EXPECT_TRUE(M()->refused());
  // Only the fit may fail, which shows that the word lengths and list lengths were accepted.
  ASSERT_EQ(M()->failedChecks().size(), 1u);
  EXPECT_NE(M()->failedChecks()[0].find("hidden words fit the grid together"), std::string::npos);
  ActivityTest::Tap(ActivityTest::At(M()->backButton->gameObject()));
  EXPECT_EQ(calls, std::vector<std::string>{"back"});
}

}  // namespace
}  // namespace TalkWordSearch
