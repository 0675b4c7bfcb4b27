#include "activities/rhyme_matching/word_tiles/MatchSecRecord.h"

#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"

namespace ExerciseMatchSec {

bool DataCollectionEffectivnessCheck_KeywrodPaly::CheckEffectivenessString(const std::string& word) const {
  if (Engine::Utf8::Length(word) <= maxWordLength) return true;
  Debug::Log(Engine::Format("Keyword's length is too long [{0}]", word));
  return false;
}

bool DataCollectionEffectivnessCheck_KeywrodPaly::CheckEffectivenessInt(int attemptCount) const {
  if (attemptCount > 0) return true;
  Debug::Log(Engine::Format("Keyword try count is wrong value [{0}]", attemptCount));
  return false;
}

}  // namespace ExerciseMatchSec
