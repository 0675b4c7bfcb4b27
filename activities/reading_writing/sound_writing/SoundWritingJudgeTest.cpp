/*
 * Checks how a typed unit is judged letter by letter, and which table rows the activity accepts.
 * The judge tests press units on a fresh sign and look at the shown letters, the slot states and
 * the last press's result. The content tests start from one good row, spoil a copy case by case
 * and compare the list of failed checks, then look at the paths and sounds made from the row. No
 * test shares state with another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/reading_writing/sound_writing/SoundWritingContent.h"
#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"

namespace SoundWriting {
namespace {

// Slots are per letter, not per unit, and an empty one shows as "_", so the units sh, i, p start
// as "____".
std::string Shown(const SoundWritingDepth02Sign& sign) {
  std::string s;
  for (const auto& a : sign.alphabets()) s += a.text.empty() ? "_" : a.text;
  return s;
}

// Each case: keyword units, presses in order, and after the last press the shown letters, the unit
// being typed, whether it was right and each judged slot's delay (wrong slots report 1 s late).
TEST(SoundWritingJudgeTest, PressesJudgeTheUnitBeingTyped) {
  struct Case {
    const char* name;
    std::vector<std::string> units;
    std::vector<std::string> presses;
    std::string shown;
    int unitIdx;
    bool lastCorrect;
    std::vector<float> delays;
    std::vector<std::string> wrongSigns;
  };
  // A press whose length differs from the unit's is wrong as a whole: "s" for "sh" is not shown
  // although its letter fits, and the second slot reports no delay and an empty sign. At equal
  // length each letter counts alone.
  for (const auto& c : std::vector<Case>{
           {"wrong letter first", {"c", "a", "t"}, {"a"}, "___", 0, false, {1.0f}, {"a"}},
           {"right letter moves on", {"c", "a", "t"}, {"a", "c"}, "c__", 1, true, {0.0f}, {""}},
           {"longer unit is wrong on every slot", {"c", "a", "t"}, {"sh"}, "___", 0, false, {1.0f, 1.0f}, {"s", "h"}},
           {"shorter unit: missing letters wrong at once", {"sh", "i", "p"}, {"s"}, "____", 0, false, {1.0f, 0.0f},
            {"s", ""}},
           {"upper case accepted and shown upper", {"c", "a", "t"}, {"C"}, "C__", 1, true, {0.0f}, {""}},
           {"repeated unit takes either key", {"d", "a", "d"}, {"d", "a", "d"}, "dad", 3, true, {0.0f}, {""}},
           // "ck" for "ch" takes the shared 'c'; the next right press still completes the unit.
           {"slot closed by an earlier try", {"ch", "i", "ck"}, {"ck", "ch"}, "ch___", 1, true, {0.0f, 0.0f},
            {"", ""}},
       }) {
    SCOPED_TRACE(c.name);
    SoundWritingDepth02Sign sign;
    // Ten slots are more than these words need (the longest has five letters), so the limit plays
    // no part here.
    sign.Initialize(c.units, 10);
    PressResult last;
    for (const auto& p : c.presses) last = sign.JudgePhonics(p);
    EXPECT_EQ(Shown(sign), c.shown);
    EXPECT_EQ(sign.currentPhonicsIdx(), c.unitIdx);
    EXPECT_EQ(last.unitCorrect, c.lastCorrect);
    // Stops the case here on a different count, as the loop below indexes the reports by the
    // expected delays. The delays and wrongSigns of a case must therefore be equally long.
    ASSERT_EQ(last.reports.size(), c.delays.size());
    for (size_t i = 0; i < c.delays.size(); ++i) {
      EXPECT_FLOAT_EQ(last.reports[i].delay, c.delays[i]) << i;
      EXPECT_EQ(last.reports[i].wrongSign, c.wrongSigns[i]) << i;
    }
  }
}

TEST(SoundWritingJudgeTest, SlotStatesFollowTheWord) {
  SoundWritingDepth02Sign sign;
  sign.Initialize({"sh", "i", "p"}, 10);
  auto states = [&] {
    std::vector<AlphabetAni> s;
    for (const auto& a : sign.alphabets()) s.push_back(a.state);
    return s;
  };
  using A = AlphabetAni;
  // "sh" spans two slots, so both are being typed at once, while the slots of later units stay
  // NONE.
  EXPECT_EQ(states(), (std::vector<A>{A::TYPING, A::TYPING, A::NONE, A::NONE}));
  // A longer wrong unit also judges the next unit's slot; only the expected unit types again.
  sign.JudgePhonics("shi");
  EXPECT_EQ(states(), (std::vector<A>{A::TYPING, A::TYPING, A::NONE, A::NONE}));
  sign.JudgePhonics("sh");
  sign.JudgePhonics("i");
  EXPECT_FALSE(sign.IsClear());
  auto last = sign.JudgePhonics("p");
  EXPECT_TRUE(last.clear);
  EXPECT_EQ(states(), (std::vector<A>(4, A::CORRECT_COMPLETE)));
  // A clear sign ignores further keys.
  EXPECT_TRUE(sign.JudgePhonics("p").reports.empty());
}

TEST(SoundWritingJudgeTest, TooFewSlotsCountOneWrong) {
  SoundWritingDepth02Sign sign;
  // The word has three letters and the sign two slots, so after "c" one slot is left for "at". The
  // unit cannot come out right, yet both of its letters are reported.
  sign.Initialize({"c", "at"}, 2);
  sign.JudgePhonics("c");
  auto r = sign.JudgePhonics("at");
  EXPECT_FALSE(r.unitCorrect);
  EXPECT_EQ(r.reports.size(), 2u);
}

// The keyword lists run in parallel, one entry per island, with a word's units split by commas
// inside its entry. Effects and narrations are told apart by their place alone: "jump" must stay
// the seventh effect and "free" the fourth narration.
Orvane::MasterInfoSoundWritingActivity GoodRow() {
  Orvane::MasterInfoSoundWritingActivity row;
  row.Keyword = {"cat", "ship", "dog"};
  row.KeywordImage1 = {"cat", "ship", "dog"};
  row.KeywordImage2 = {"box_cat", "box_ship", "box_dog"};
  row.KeywordAudio = {"sw_cat", "sw_ship", "sw_dog"};
  row.KeywordPhonics = {"c,a,t", "sh,i,p", "d,o,g"};
  row.KeywordPhonicsImage = {"c,a,t", "sh,i,p", "d,o,g"};
  row.KeywordPhonicsAudio = {"p_c,p_a,p_t", "p_sh,p_i,p_p", "p_d,p_o,p_g"};
  row.SoundBg = "bgm";
  row.SoundWrong = "wrong";
  row.SoundEffect = {"smile", "type", "wrongtype", "pencil", "trash", "complete", "jump"};
  row.GuidanceAudio = {"tap", "typing", "typing_idle", "free"};
  row.IntroSentence = "Let's write!";
  row.IntroSentenceAudio = "intro";
  row.OutroSentence = {"Well done!"};
  row.OutroSentenceAudio = {"outro_01"};
  return row;
}

TEST(SoundWritingContentTest, RowChecks) {
  const SceneCapacity scene{3, 3, 3, 6, 6};
  struct Case {
    const char* name;
    // The lambdas capture nothing, so a plain function pointer holds them. Each one changes copies
    // made for its own case.
    void (*spoil)(Orvane::MasterInfoSoundWritingActivity&, SceneCapacity&);
    std::vector<std::string> failed;
  };
  for (const auto& c : std::vector<Case>{
           {"good row", [](auto&, auto&) {}, {}},
           {"fewer keywords than islands", [](auto& r, auto&) { r.Keyword.pop_back(); },
            {"a keyword for every island"}},
           {"six effects", [](auto& r, auto&) { r.SoundEffect.pop_back(); }, {"seven effect sounds"}},
           {"three narrations", [](auto& r, auto&) { r.GuidanceAudio.pop_back(); }, {"four narrations"}},
           {"missing jump set", [](auto&, auto& s) { s.jumpSets = 2; }, {"a jump set for every island"}},
           {"missing marker", [](auto&, auto& s) { s.heightMarkers = 2; }, {"a height marker for every island"}},
           {"unit sounds short", [](auto& r, auto&) { r.KeywordPhonicsAudio[1] = "p_sh,p_i"; },
            {"a unit sound per unit of ship"}},
           {"word longer than the slots", [](auto& r, auto&) {
              // Seven letters in seven units exceed both limits of six, so two checks fail. The
              // sounds get seven entries too, which keeps the unit sound check out of the list.
              r.Keyword[0] = "strings";
              r.KeywordPhonics[0] = "s,t,r,i,n,g,s";
              r.KeywordPhonicsImage[0] = r.KeywordPhonicsAudio[0] = "s,t,r,i,n,g,s";
            },
            {"letters of strings within the letter slots", "units of strings within the keys"}},
           {"empty unit", [](auto& r, auto&) { r.KeywordPhonics[2] = "d,,g"; }, {"units of keyword dog"}},
       }) {
    SCOPED_TRACE(c.name);
    auto row = GoodRow();
    auto s = scene;
    c.spoil(row, s);
    Activities::RowChecks need;
    CheckSoundWritingRow(need, row, s);
    // The whole list is compared in order, so an additional failed check fails the case as well.
    EXPECT_EQ(need.failed(), c.failed);
  }
}

TEST(SoundWritingContentTest, PathsAndNamedSounds) {
  auto data = MakeSoundWritingData(GoodRow(), 10001);
  // The exercise id is part of the folder for word and box pictures. Unit pictures come from a
  // folder without an id, which is put before each entry of the comma list.
  EXPECT_EQ(data.keywordImg[1], "sound_writing_10001/ship");
  EXPECT_EQ(data.keywordBoxImg[0], "sound_writing_10001/box_cat");
  EXPECT_EQ(data.keywordCharsImg[1], "s_wa_keyboard_res/sh,s_wa_keyboard_res/i,s_wa_keyboard_res/p");
  EXPECT_EQ(data.KivoJumpEffect(), "jump");
  EXPECT_EQ(data.NarrationFreeWriting(), "free");
  // A second load replaces everything of the first.
  auto row = GoodRow();
  row.KeywordImage1 = {"a"};
  data = MakeSoundWritingData(row, 7);
  EXPECT_EQ(data.keywordImg, (std::vector<std::string>{"sound_writing_7/a"}));
}

}  // namespace
}  // namespace SoundWriting
