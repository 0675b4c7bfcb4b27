#pragma once
// The keyword pairs of a quiz-time row that are never offered together (`KeywordGenerationLimit`).
#include <string>
#include <utility>
#include <vector>

namespace Orvane {

class KeywordGenerationLimit {
 public:
  // Each entry is two keyword texts joined by "|", written as in `KeywordText`. An empty list, or
  // one entry that contains "null", gives no pairs. InvalidDataException "splittedKeywords length
  // should be 2!" for an entry of another number of parts.
  static KeywordGenerationLimit Parse(const std::vector<std::string>& entries);

  // Whether `other` may not be the second button while `asked` is asked (either way round).
  bool Excludes(const std::string& asked, const std::string& other) const;
  const std::vector<std::pair<std::string, std::string>>& Pairs() const { return pairs_; }

 private:
  std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace Orvane
