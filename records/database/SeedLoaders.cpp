/*
 * Feeds the seeding of the records database with rows of text cells, from comma-separated text or
 * from the loaded lesson pages. Each ForEach passes one row at a time to a callback, and the row
 * buffer is used again for the next one, so a callback must copy what it keeps. Keywords come
 * through a registry of readers by activity identifier, which has to be filled before the pages
 * are walked. The page lookups also serve ids that cannot be split by their dots.
 */
#include "records/database/SeedLoaders.h"

#include <map>

#include "masterdata/tables/CurriculumTables.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"

namespace VeskData {

namespace {

Engine::PerWorld<std::map<std::string, ActivityKeywords::Reader>> readers;

}  // namespace

void CSVLoader::ForEach(const std::function<void(const Row&)>& row) const {
  // Absent text gives no row at all.
  if (!csv_) return;
  std::string_view text = *csv_;
  Row cells;
  std::string line;
  while (true) {
    auto end = text.find('\n');
    std::string_view raw = text.substr(0, end);
    line.clear();
    for (char c : raw)
      if (c != '\r') line += c;
    cells.clear();
    std::string_view rest = line;
    while (true) {
      auto comma = rest.find(',');
      std::string_view cell = rest.substr(0, comma);
      // The test comes before the trimming: a cell of blanks is therefore present but empty, and
      // not absent.
      if (cell.empty())
        cells.emplace_back(std::nullopt);
      else
        cells.emplace_back(std::string(Engine::Strings::Trim(cell)));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    row(cells);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::vector<Row> CSVLoader::Rows() const {
  std::vector<Row> rows;
  ForEach([&](const Row& r) { rows.push_back(r); });
  return rows;
}

void ActivityKeywords::Register(const std::string& activityIdentifier, Reader reader) {
  (*readers)[activityIdentifier] = std::move(reader);
}

void ActivityKeywords::Clear() { readers->clear(); }

std::optional<std::vector<std::string>> ActivityKeywords::Get(const std::string& activityIdentifier,
                                                              int32_t contentIndex) {
  auto it = readers->find(activityIdentifier);
  // A registered but empty function counts as no reader, since calling it would throw.
  if (it == readers->end() || !it->second) return std::nullopt;
  return it->second(contentIndex);
}

std::optional<std::vector<std::string>> ActivityWordsLoader::GetKeywords(
    const std::optional<std::string>& activityIdentifier, int32_t contentIndex) {
  if (!activityIdentifier) return std::nullopt;
  return ActivityKeywords::Get(*activityIdentifier, contentIndex);
}

std::optional<std::string> ActivityWordsLoader::PageActivityType(const std::optional<std::string>& pageId) {
  if (!pageId || pageId->empty()) return std::nullopt;
  auto page = Orvane::MasterTableVazLessonPage::GetInfo(*pageId);
  if (!page || !page->ActivityIdentifier || page->ActivityIdentifier->empty()) return std::nullopt;
  return page->ActivityIdentifier;
}

ParsedActivityId ActivityWordsLoader::PageActivity(const std::optional<std::string>& pageId) {
  ParsedActivityId result;
  if (!pageId || pageId->empty()) return result;
  auto page = Orvane::MasterTableVazLessonPage::GetInfo(*pageId);
  if (!page) return result;
  result.activityType = PageActivityType(pageId);
  result.mid = page->ContentIndex;
  if (!page->VazLessonMid) return result;
  // The curricula by the names their lessons' ids contain.
  static constexpr std::string_view kCurricula[] = {"rhyme", "zentri", "stem",  "nature",
                                                    "talk1", "talk2",  "sound", "read"};
  // The first name in list order wins, wherever it stands in the id: one with both "zentri" and
  // "stem" gives "zentri".
  for (std::string_view name : kCurricula)
    if (page->VazLessonMid->find(name) != std::string::npos) {
      result.subprogram = std::string(name);
      // "talk1" is cut before its digit to "talk", while "rhyme" has no digit and stays whole.
      auto letters = name.substr(0, name.find_first_of("0123456789"));
      result.program = std::string(letters);
      break;
    }
  auto lesson = Orvane::MasterTableVazLesson::GetInfo(*page->VazLessonMid);
  // "Lesson 01": a seven-character prefix, then the number.
  if (lesson && lesson->LessonNumID && lesson->LessonNumID->size() > 7) {
    std::string_view digits = std::string_view(*lesson->LessonNumID).substr(7);
    std::size_t n = 0;
    while (n < digits.size() && digits[n] >= '0' && digits[n] <= '9') ++n;
    // "Lesson 01" leaves "01", which gives 1. More than nine digits are ignored, so the conversion
    // cannot overflow.
    if (n > 0 && n < 10) result.lessonNumber = std::stoll(std::string(digits.substr(0, n)));
  }
  return result;
}

void ActivityWordsLoader::ForEach(const std::function<void(const Row&)>& row) const {
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  if (!pages) throw Engine::InvalidOperationException("The lesson-page table is not loaded.");
  Row cells(2);
  for (const auto& [id, page] : *pages) {
    // The row without a keyword comes first for each page, so its activity is written even if no
    // keywords follow.
    cells[0] = page.VazLessonPageMid;
    cells[1] = std::nullopt;
    row(cells);
    auto keywords = GetKeywords(page.ActivityIdentifier, page.ContentIndex);
    // No reader or no content row skips the words of this page only, and the walk goes on.
    if (!keywords) continue;
    for (const auto& keyword : *keywords) {
      cells[1] = keyword;
      row(cells);
    }
  }
}

}  // namespace VeskData
