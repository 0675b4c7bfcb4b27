#include "masterdata/tables/ContentTablesTest.h"

namespace {

using namespace Orvane;
using namespace ContentTablesTesting;
using Strings = std::vector<std::string>;
using Ints = std::vector<int32_t>;

std::string PascalCase(std::string_view column) {
  std::string out;
  bool start = true;
  for (char c : column) {
    if (c == '_') {
      start = true;
      continue;
    }
    out += start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    start = false;
  }
  return out;
}

// Members named against the rule.
const std::map<std::string, std::string> kExceptions = {{"video_id_1", "VideoID1"},
                                                        {"video_id_2", "VideoID2"},
                                                        {"video_id_3", "VideoID3"},
                                                        {"activity_id", "ActivityID"},
                                                        {"stage_id", "StageID"}};

TEST(ContentTableNamesTest, EveryMemberIsItsColumnInPascalCase) {
  EXPECT_EQ(Count(ContentTables{}), 41u);
  // A few spellings checked by hand, so the rule itself is pinned.
  EXPECT_EQ(PascalCase("keyword_DC"), "KeywordDC");
  EXPECT_EQ(PascalCase("keyword3dOBJ"), "Keyword3dOBJ");
  EXPECT_EQ(PascalCase("keywordImage"), "KeywordImage");
  EXPECT_EQ(PascalCase("DC_pages_incorrect"), "DCPagesIncorrect");
  EXPECT_EQ(PascalCase("Quiz"), "Quiz");
  EXPECT_EQ(PascalCase("step_1_instruction_audio_dc"), "Step1InstructionAudioDc");
  ForEachTable(ContentTables{}, []<class Table>() {
    auto members = Engine::TypeOf<typename Table::Record>().Members();
    std::vector<std::string> columns;
    for (const auto& column : Table::Columns) columns.emplace_back(column.name);
    ASSERT_EQ(members.size(), columns.size()) << Table::SqlName;
    EXPECT_EQ(columns[0], std::string(Table::SqlName) + "_mid");
    EXPECT_EQ(columns[1], "version") << Table::SqlName;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      auto exception = kExceptions.find(columns[i]);
      std::string expected = exception != kExceptions.end() ? exception->second : PascalCase(columns[i]);
      EXPECT_EQ(members[i].name, expected) << Table::SqlName << "." << columns[i];
    }
  });
}

}  // namespace
