/*
 * Compares the member names of each table's record, obtained by reflection, with the names derived
 * from its column list. Columns and members are paired by position, so a swapped or missing member
 * shows up as well as a misspelt one. Mismatches are gathered as text over all tables and compared
 * with the short list of accepted exceptions.
 */
#include "masterdata/zentri/ZentriTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"

namespace {

using namespace Orvane;
using Strings = std::vector<std::string>;

// The member a column's name gives: each '_'-separated part with its first letter raised, the
// rest as spelt ("sound_BG" gives "SoundBG", "syllable_count_" gives "SyllableCount").
std::string MemberFromColumn(std::string_view column) {
  std::string member;
  bool start = true;
  for (char c : column) {
    if (c == '_') {
      start = true;
      continue;
    }
    // toupper is undefined for negative values, which a plain char may have, hence the cast to
    // unsigned char first.
    member += start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    start = false;
  }
  return member;
}

template <class Table>
std::vector<std::string> MismatchedMembers() {
  std::vector<std::string_view> columns;
  for (const auto& column : Table::Columns) columns.push_back(column.name);
  std::vector<std::string> mismatched;
  const auto& members = Engine::TypeOf<typename Table::Record>().Members();
  // Unequal counts end the comparison here, since the loop below uses one index for both lists and
  // could run past the members.
  if (members.size() != columns.size()) return {std::string(Table::SqlName) + ": member count"};
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string expected = MemberFromColumn(columns[i]);
    if (expected != members[i].name) mismatched.push_back(std::string(columns[i]) + " -> " + members[i].name);
  }
  return mismatched;
}

template <class... T>
std::vector<std::string> MismatchedMembers(table::TableList<T...>) {
  std::vector<std::string> all;
  (
      [&] {
        // The call has no argument, so it picks the single-table overload above; its results get
        // the table name as prefix.
        for (auto& m : MismatchedMembers<T>()) all.push_back(std::string(T::SqlName) + "." + m);
      }(),
      ...);
  return all;
}

TEST(ZentriTableNamesTest, MembersAreTheirColumnsInPascalCase) {
  // The only members that do not follow their column's spelling.
  std::vector<std::string> mismatched = MismatchedMembers(ZentriTables{});
  // Sorting frees the expected list from the order of the tables in ZentriTables.
  std::sort(mismatched.begin(), mismatched.end());
  // By the rule "ui_crayong" would give "UiCrayong"; these members keep both letters of UI as
  // capitals.
  EXPECT_EQ(mismatched, (std::vector<std::string>{"zentri_color_sticker.ui_crayong -> UICrayong",
                                                  "zentri_color_sticker.ui_sticker -> UISticker",
                                                  "zentri_number_sticker.ui_sticker -> UISticker"}));
  EXPECT_EQ(MemberFromColumn("sound_BG"), "SoundBG");
  EXPECT_EQ(MemberFromColumn("sount_text"), "SountText");
}

}  // namespace
