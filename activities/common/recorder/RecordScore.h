#pragma once
// The one score of a spoken attempt: both texts lower-cased (non-ASCII letters too), spaces and
// full stops removed; 0 when either is then empty; else 1 - min(edit distance / shorter length, 1)
// with lengths in UTF-16 units, in single precision. Grades: 2 from 0.8 (awesome), 1 from 0.5
// (good), else 0 (try again).
#include <string>
#include <string_view>

namespace Speaking {

struct RecordScore {
  static constexpr float AwesomeScore = 0.8f;
  static constexpr float GoodScore = 0.5f;

  static std::string Normalize(std::string_view text);
  static float CalculateScore(std::string_view keyword, std::string_view transcript);
  static int Grade(float score);
};

}  // namespace Speaking
