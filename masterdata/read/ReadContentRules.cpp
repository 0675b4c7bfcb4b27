/*
 * Stateless checks and mappings that turn the raw values of a read activity's row or score into a
 * decision.
 */
#include "masterdata/read/ReadContentRules.h"

namespace Orvane {

std::optional<std::string> ReadWritingRowRefusal(const MasterInfoReadWritingActivity* row) {
  if (!row) return "The read-writing row is missing.";
  // Two empty lists pass, as only the counts are compared.
  if (row->Keyword.size() != row->KeywordAudio.size())
    return "The read-writing row " + std::to_string(row->ReadWritingActivityMid) +
           " has keywords and keyword sounds of unequal counts.";
  if (row->SoundEffect.size() != 5)
    return "The read-writing row " + std::to_string(row->ReadWritingActivityMid) +
           " does not hold five effect sounds.";
  if (row->GuidanceSentence.size() != 3)
    return "The read-writing row " + std::to_string(row->ReadWritingActivityMid) +
           " does not hold three guidance sentences.";
  return std::nullopt;
}

SentenceQuestType SentenceQuestTypeOf(const MasterInfoReadSentenceCompletion& row,
                                      SentenceQuestType current) {
  // The range check keeps the cast within the named kinds: 3 becomes 2, WholeSentence, while 4
  // would become 3, which has no name.
  if (row.ActivityType < 1 || row.ActivityType > 3) return current;
  return static_cast<SentenceQuestType>(row.ActivityType - 1);
}

int AssessmentStampSound(float score) {
  // Highest bound first; a NaN fails both comparisons and gets 3.
  if (score >= 0.8f) return 1;
  if (score >= 0.5f) return 2;
  return 3;
}

}  // namespace Orvane
