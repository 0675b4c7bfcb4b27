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

void ActivityWordsLoader::ForEach(const std::function<void(const Row&)>& row) const {
  auto pages = Orvane::MasterTableVazLessonPage::GetDic();
  if (!pages) throw Engine::InvalidOperationException("The lesson-page table is not loaded.");
  Row cells(2);
  for (const auto& [id, page] : *pages) {
    cells[0] = page.VazLessonPageMid;
    cells[1] = std::nullopt;
    row(cells);
    auto keywords = GetKeywords(page.ActivityIdentifier, page.ContentIndex);
    if (!keywords) continue;
    for (const auto& keyword : *keywords) {
      cells[1] = keyword;
      row(cells);
    }
  }
}

}  // namespace VeskData
