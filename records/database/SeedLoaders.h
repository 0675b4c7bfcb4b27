#pragma once
// The seeds of the learning-records database: sequences of rows of text cells, read again from
// the start at each enumeration. `CSVLoader` splits a seed asset's text; `ActivityWordsLoader`
// walks the lesson pages of the loaded master data and the keywords of their content rows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/database/DataRecords.h"

namespace VeskData {

class ISeed {
 public:
  virtual ~ISeed() = default;
  // Calls `row` for each row in order; errors of the source reach the caller.
  virtual void ForEach(const std::function<void(const Row&)>& row) const = 0;
};
using Seed = std::shared_ptr<const ISeed>;

// Rows of a comma-separated text: one per line feed, carriage returns dropped, cells split at
// commas without quoting; an empty cell is absent, any other is trimmed of white space. No line
// is a header, and a final empty line is a row of one absent cell.
class CSVLoader : public ISeed {
 public:
  explicit CSVLoader(std::optional<std::string> csv) : csv_(std::move(csv)) {}
  void ForEach(const std::function<void(const Row&)>& row) const override;
  std::vector<Row> Rows() const;

 private:
  std::optional<std::string> csv_;
};

// The keywords of one lesson page's content row, by activity identifier. Each identifier's reader
// is registered at start-up; an identifier without a reader gives no keywords.
class ActivityKeywords {
 public:
  using Reader = std::function<std::optional<std::vector<std::string>>(int32_t contentIndex)>;
  static void Register(const std::string& activityIdentifier, Reader reader);
  // Registers the reader of every activity whose content table lists its keywords. A reader
  // raises InvalidOperationException while its table is not loaded; a missing row gives none.
  static void RegisterContentTables();
  static void Clear();
  static std::optional<std::vector<std::string>> Get(const std::string& activityIdentifier,
                                                     int32_t contentIndex);
};

// (page id, absent) for each lesson page in table order, then (page id, keyword) for each keyword
// of its content row. InvalidOperationException while the lesson-page table is not loaded.
class ActivityWordsLoader : public ISeed {
 public:
  void ForEach(const std::function<void(const Row&)>& row) const override;
  // The keywords of a content row, or none.
  static std::optional<std::vector<std::string>> GetKeywords(
      const std::optional<std::string>& activityIdentifier, int32_t contentIndex);
  // The activity identifier of the lesson page `pageId` ("rhyme_play"), or none when the page
  // table is not loaded, has no such page or names no identifier. Main thread only.
  static std::optional<std::string> PageActivityType(const std::optional<std::string>& pageId);
  // What the lesson page `pageId` of the loaded master data tells of its activity, for a page id
  // without the dotted form: the program and subprogram of its lesson's curriculum (the curriculum
  // name its lesson's id contains, "talk1" giving the program "talk"), the lesson number of its
  // lesson, its activity identifier as the type and its content index as the mid. All empty when
  // the page is not loaded. Main thread only.
  static ParsedActivityId PageActivity(const std::optional<std::string>& pageId);
};

}  // namespace VeskData
