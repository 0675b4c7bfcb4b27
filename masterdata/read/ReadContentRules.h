#pragma once
// How the read activities read their rows: the check of a read-writing row, the question kind of
// a sentence-completion row and the stamp sound of a read-speaking score.
#include <optional>
#include <string>

#include "masterdata/read/ReadContentTables.h"

namespace Orvane {

// Why the read-writing activity refuses a row, or none when it accepts it. Tested in order: the
// row exists, `Keyword` and `KeywordAudio` have equal counts, `SoundEffect` has five entries,
// `GuidanceSentence` three.
std::optional<std::string> ReadWritingRowRefusal(const MasterInfoReadWritingActivity* row);

// The sentence's question kind, `ActivityType` minus one.
enum class SentenceQuestType { ShortWord = 0, LongSentence = 1, WholeSentence = 2 };
// The kind a sentence sets: 1 to 3 name a kind; any other value keeps `current`.
SentenceQuestType SentenceQuestTypeOf(const MasterInfoReadSentenceCompletion& row, SentenceQuestType current);

// The position in `AssessmentSfx` of the stamp sound that follows position 0: 1 for a score of
// 0.8 or more, 2 from 0.5 up to 0.8, 3 below.
int AssessmentStampSound(float score);

}  // namespace Orvane
