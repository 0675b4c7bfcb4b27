/*
 * Parses "a|b" entries into keyword pairs and tells whether two keywords form such a pair, in
 * either order.
 */
#include "masterdata/rhyme/KeywordGenerationLimit.h"

#include "platform/runtime/Errors.h"

namespace Orvane {

KeywordGenerationLimit KeywordGenerationLimit::Parse(const std::vector<std::string>& entries) {
  KeywordGenerationLimit limit;
  // A lone entry containing "null" means no limits; beside other entries it is parsed like them
  // and throws for lack of a bar.
  if (entries.empty() || (entries.size() == 1 && entries[0].find("null") != std::string::npos)) return limit;
  for (const auto& entry : entries) {
    auto bar = entry.find('|');
    // Exactly one bar is required: "cat" and "a|b|c" both throw.
    if (bar == std::string::npos || entry.find('|', bar + 1) != std::string::npos)
      throw Engine::InvalidDataException("splittedKeywords length should be 2!");
    limit.pairs_.emplace_back(entry.substr(0, bar), entry.substr(bar + 1));
  }
  return limit;
}

bool KeywordGenerationLimit::Excludes(const std::string& asked, const std::string& other) const {
  for (const auto& [a, b] : pairs_)
    if ((a == asked && b == other) || (b == asked && a == other)) return true;
  return false;
}

}  // namespace Orvane
