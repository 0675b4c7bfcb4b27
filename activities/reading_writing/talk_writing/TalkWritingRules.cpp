/*
 * Works out the activity's rules as plain functions of their arguments, with no scene or shared
 * state, so they can be tested alone. The row check builds on KeyWord, and both it and the key
 * choice rely on DistinctLetters.
 */
#include "activities/reading_writing/talk_writing/TalkWritingRules.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace TalkWriting {
namespace {

// Ignores case and keeps the order of first appearance: "letter" gives "letr".
std::string DistinctLetters(const std::string& word) {
  std::string letters;
  for (char c : word) {
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (letters.find(l) == std::string::npos) letters += l;
  }
  return letters;
}

}  // namespace

std::string KeyWord(const Orvane::MasterInfoTalkWritingActivity& row) {
  // The negative test comes first, because a negative index cast to size_t would turn into a huge
  // one.
  if (row.AnswerSet < 0 || static_cast<size_t>(row.AnswerSet) >= row.SentenceSet.size()) return {};
  return row.SentenceSet[static_cast<size_t>(row.AnswerSet)];
}

void CheckTalkWritingRow(Activities::RowChecks& need, const Orvane::MasterInfoTalkWritingActivity& row) {
  need(row.SoundEffect.size() >= 6, "six effect sounds");
  need(row.GuidanceAudio.size() >= 4, "four narration sounds");
  need(row.GuidanceSentence.size() >= 3, "three narration sentences");
  const std::string key = KeyWord(row);
  need(!key.empty(), "a key word among the sentence's segments");
  need(!row.AnswerAudio.empty(), "the key word's sound");
  // Counts repeats too, so "letter" needs six sounds. With no key word this passes, leaving only
  // the key word's own failure.
  need(row.LetterAudio.size() >= key.size(), "a letter sound per letter of the key word");
  need(row.WrongText.size() >= 3 && row.WrongAudio.size() >= row.WrongText.size(),
       "three wrong texts with their sounds");
  need(DistinctLetters(key).size() <= standradSpelCount, "at most 13 distinct letters in the key word");
  need.FrameColumns(row.IntroSentence, row.IntroSentenceAudio, row.OutroSentence, row.OutroSentenceAudio);
}

std::vector<float> LogWidths(const std::vector<float>& textWidths, float total) {
  // Also keeps the division below away from a count of zero.
  if (textWidths.empty()) return {};
  const float sum = std::accumulate(textWidths.begin(), textWidths.end(), 0.0f);
  // Texts wider than the bridge keep their own widths: a negative share would cut them, or make a
  // short one's log narrower than nothing.
  const float extra = std::max(0.0f, (total - sum) / static_cast<float>(textWidths.size()));
  std::vector<float> widths;
  for (float w : textWidths) widths.push_back(w + extra);
  return widths;
}

std::vector<char> KeyLetters(const std::string& word, const std::string& shuffledFillers) {
  std::vector<char> keys;
  // The word's letters go in before the limit is looked at, so fillers can never push one out.
  for (char c : DistinctLetters(word)) keys.push_back(c);
  for (char c : shuffledFillers) {
    if (keys.size() >= standradSpelCount) break;
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (std::find(keys.begin(), keys.end(), l) == keys.end()) keys.push_back(l);
  }
  return keys;
}

int GetStarByScore(int count, int limit) {
  // Without this, 1 of 0 would pass the first comparison as 100 > 0 and earn 3 stars.
  if (limit <= 0) return 1;
  // Widened so that the product cannot overflow an int. For 9 of 15, 900 > 900 fails and 900 > 450
  // holds, giving 2.
  const long long scaled = 100LL * count;
  if (scaled > 60LL * limit) return 3;
  if (scaled > 30LL * limit) return 2;
  return 1;
}

}  // namespace TalkWriting
