#pragma once
// Talk writing's rules that stand apart from the scene: the row's needs, the bridge's log widths,
// the keyboard's keys and the star rating.
#include <string>
#include <vector>

#include "activities/common/RowChecks.h"
#include "masterdata/talk/TalkContentTables.h"

namespace TalkWriting {

inline constexpr float totalBridgeSize = 1088;
inline constexpr size_t standradSpelCount = 13;

// The key word: the sentence segment at the row's answer index (empty when out of range).
std::string KeyWord(const Orvane::MasterInfoTalkWritingActivity& row);

// The row's needs: six effects, four narration sounds and three sentences, a key word among the
// segments with its sound and one letter sound per letter, three wrong texts with their sounds, at
// most 13 distinct letters, and the frame's intro and outro columns.
void CheckTalkWritingRow(Activities::RowChecks& need, const Orvane::MasterInfoTalkWritingActivity& row);

// Each log's width: its text's width plus an equal share of what the texts leave of the bridge.
// Texts wider than the bridge get no share (never a negative one).
std::vector<float> LogWidths(const std::vector<float>& textWidths, float total = totalBridgeSize);

// The keys: the word's distinct letters, then filler letters from `shuffledFillers` that are not yet
// keys, until there are 13 (a word of more distinct letters gets no fillers).
std::vector<char> KeyLetters(const std::string& word, const std::string& shuffledFillers);

// Stars for `count` collected of `limit`: 3 above 60 %, 2 above 30 %, else 1, compared in integers
// so that exactly 60 % gives 2.
int GetStarByScore(int count, int limit);

}  // namespace TalkWriting
