/*
 * Scores a transcript by normalizing both texts and relating their edit distance to the shorter
 * one, then maps the score to a grade that serves as a stamp index.
 */
#include "activities/common/recorder/RecordScore.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Utf8.h"

namespace Speaking {

std::string RecordScore::Normalize(std::string_view text) {
  std::string lower = Engine::Strings::ToLower(text);
  std::erase_if(lower, [](char c) { return c == ' ' || c == '.'; });
  return lower;
}

float RecordScore::CalculateScore(std::string_view keyword, std::string_view transcript) {
  std::string k = Normalize(keyword), t = Normalize(transcript);
  // Returning here also keeps the length m below from being zero in the division.
  if (k.empty() || t.empty()) return 0;
  float d = static_cast<float>(LevenshteinDistance().LD(t, k));
  float m = static_cast<float>(std::min(Engine::Utf8::Utf16Length(k), Engine::Utf8::Utf16Length(t)));
  // The inner min caps long mismatches: 7 edits over length 1 count as 1, so the score never drops
  // below 0.
  float score = 1.0f - std::min(d / m, 1.0f);
  Debug::LogFormat("{0}({1}, {2} : score - {3}, distance - {4}, length - {5}", "CalculateScore", k, t, score,
                   d, m);
  return score;
}

int RecordScore::Grade(float score) {
  if (score >= AwesomeScore) return 2;
  if (score >= GoodScore) return 1;
  return 0;
}

}  // namespace Speaking
