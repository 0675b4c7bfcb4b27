/*
 * Checks how keyword pairs are parsed from their "|" entries and how they then rule out a second
 * button. The cases cover matching in both directions, lists that give no pairs and entries that
 * must be refused.
 */
#include "masterdata/rhyme/KeywordGenerationLimit.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

namespace {

using Orvane::KeywordGenerationLimit;
using Entries = std::vector<std::string>;

TEST(KeywordGenerationLimitTest, PairsExcludeEachOtherBothWays) {
  auto limit = KeywordGenerationLimit::Parse({"cat|hat", "dog|log"});
  struct Case {
    std::string asked, other;
    bool excluded;
  };
  // Sharing a list is not enough: "cat" and "dog" stand in different entries, and "cat" with
  // itself is no pair, so neither is excluded.
  for (const auto& c : {Case{"cat", "hat", true}, Case{"hat", "cat", true}, Case{"dog", "log", true},
                        Case{"log", "dog", true}, Case{"cat", "dog", false}, Case{"cat", "cat", false},
                        Case{"ice\\ncream", "cat", false}})
    EXPECT_EQ(limit.Excludes(c.asked, c.other), c.excluded) << c.asked << " " << c.other;
  // Texts stay as written in the keyword column, "\n" included.
  EXPECT_TRUE(KeywordGenerationLimit::Parse({"ice\\ncream|cat"}).Excludes("ice\\ncream", "cat"));
}

TEST(KeywordGenerationLimitTest, EmptyAndNullListsGiveNoPairs) {
  for (const auto& entries : {Entries{}, Entries{"null"}, Entries{"(null)"}})
    EXPECT_TRUE(KeywordGenerationLimit::Parse(entries).Pairs().empty()) << entries.size();
}

TEST(KeywordGenerationLimitTest, EntriesOfAnotherPartCountAreRefused) {
  // "null" empties the list only as its sole entry; after "cat|hat" it is a one-part entry and is
  // refused.
  for (const auto& entries :
       {Entries{"cat"}, Entries{"cat|hat|bat"}, Entries{"cat|hat", "null"}, Entries{""}}) {
    try {
      KeywordGenerationLimit::Parse(entries);
      // Reached only when Parse returned without throwing.
      ADD_FAILURE() << entries.back();
    } catch (const Engine::InvalidDataException& e) {
      EXPECT_STREQ(e.what(), "splittedKeywords length should be 2!");
    }
  }
}

}  // namespace
