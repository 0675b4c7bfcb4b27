/*
 * Checks how a row is split and filtered, and which failures an incomplete row reports. A complete
 * row is built in memory and must pass every check; a copy with two changes must then fail with
 * the exact messages in order. The second test covers the phoneme texts of the answer record.
 */
#include "activities/speaking/sound_speaking/SoundSpeakingDataManager.h"

#include <gtest/gtest.h>

#include "activities/speaking/sound_speaking/SoundSpeakText.h"

namespace SoundSpeaking {
namespace {

using Texts = std::vector<std::string>;

TEST(SoundSpeakingDataManagerTest, PhonemeEntriesAndExceptions) {
  struct Case {
    const char* entry;
    Texts pieces;
  };
  for (const auto& [entry, pieces] : {Case{"c,a,t", {"c", "a", "t"}}, Case{"c,,t", {"c", "", "t"}},
                                      Case{" sh, i", {" sh", " i"}}, Case{"e", {"e"}}, Case{"", {""}}})
    EXPECT_EQ(SoundSpeakingDataManager::SplitEntry(entry), pieces) << entry;

  auto row = std::make_shared<Row>();
  row->KeywordTextDc = {"cake", "ship"};
  row->PhonemeText = {"c,a,k", "sh,i,p"};
  row->PhonemeAudio = {"p_c,p_a,p_k", "p_sh,p_i,p_p"};
  // Only the two entries that trim to lower-case "null" are dropped.
  row->Exception = {"e", " null ", "NULL", "null"};
  row->KeywordAudio = row->QuestionAudio = {"k1", "k2"};
  // Nine sounds are the least Checks accepts, so removing one is enough to fail.
  row->ActivitySfx = {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"};
  row->AssessmentSfx = {"a0", "a1", "a2", "a3"};
  row->Step2InstructionAudio = row->Step2InstructionAudioDc = {"i0", "i1"};
  row->Step3InstructionAudio = row->Step3InstructionAudioDc = {"j0", "j1"};
  row->IntroSentence = "Let's build words!";
  row->IntroSentenceAudio = "intro";
  row->OutroSentence = {"Well done!"};
  row->OutroSentenceAudio = {"outro_01"};
  SoundSpeakingDataManager data;
  data.ParseData(row);
  EXPECT_EQ(data.Phoneme_text(), (std::vector<Texts>{{"c", "a", "k"}, {"sh", "i", "p"}}));
  EXPECT_EQ(data.Exception(), (Texts{"e", "NULL"})) << "\"null\", also with spaces, is no exception";
  EXPECT_EQ(data.AppearToySfx(), "s8");
  EXPECT_EQ(data.AssessmentTryAgainSfx(), "a3");
  EXPECT_EQ(data.Step_3_2_instruction_audio(), "j1");
  EXPECT_EQ(data.sequenceData().introText, "Let's build words!");
  EXPECT_TRUE(data.Checks().ok());

  auto broken = std::make_shared<Row>(*row);
  // Four keywords break two checks at once: the range of one to three, and the sound and phoneme
  // lists, which still hold two entries each.
  broken->KeywordTextDc = {"a", "b", "c", "d"};
  broken->ActivitySfx.pop_back();
  // A new manager, since parsing a second row into the first would append to its lists.
  SoundSpeakingDataManager refused;
  refused.ParseData(broken);
  EXPECT_EQ(
      refused.Checks().failed(),
      (Texts{"one to three keywords", "a sound and phonemes for every keyword", "nine activity sounds"}));
  // AppearToySfx reads index 8, which is past the end once eight sounds are left.
  EXPECT_EQ(refused.AppearToySfx(), "") << "a short list reads as empty";
}

TEST(SoundSpeakingDataManagerTest, RandomInfoKeepsTheYellowText) {
  // The entry in another colour stays in the list as an empty string, so the result keeps one
  // entry per phoneme in the same order.
  EXPECT_EQ(SoundSpeakText::RandomInfo(
                {"c", "<color=#FFFF00>e</color>", "ca<color=#FFFF00>e</color>", "<color=#FF00FF>e</color>"}),
            (Texts{"c", "e", "e", ""}));
}

}  // namespace
}  // namespace SoundSpeaking
