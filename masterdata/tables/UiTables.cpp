// The loads of these tables are compiled here (see masterdata/table/MasterTable.h).
#define ORVANE_MASTER_TABLE_DEFINITIONS

#include "masterdata/tables/UiTables.h"

#include "platform/runtime/Utf8.h"

namespace Orvane {

std::string AddSpaceAfterCountryCode(std::string_view text) {
  auto dic = MasterTableUICountrycode::GetDic();
  if (text.empty() || !dic) return std::string(text);
  size_t length = Engine::Utf8::Length(text);
  // A code of 1 listed before 1264 must not win for "+1264...": the longest match does.
  size_t best = 0;
  for (const auto& [mid, row] : *dic) {
    std::string code = std::to_string(row.Countrycode);
    size_t n = code.size();
    if (n + 1 >= length || n <= best) continue;
    std::string_view head = text.substr(0, Engine::Utf8::ByteOffset(text, n + 1));
    if (head.find(code) != std::string_view::npos) best = n;
  }
  if (best == 0) return std::string(text);
  size_t at = Engine::Utf8::ByteOffset(text, best + 1);
  std::string spaced(text.substr(0, at));
  spaced += ' ';
  spaced += text.substr(at);
  return spaced;
}

namespace table {

void OnPublished<MasterTableUIText>::Run(const MasterTableUIText::Dictionary& dic) {
  auto& copy = ::MasterTableUIText::mstTableUIText->emplace();
  copy.reserve(dic.size());
  for (const auto& [key, record] : dic) copy.emplace(key, record);
}

void OnPublished<MasterTableUICountrycode>::Run(const MasterTableUICountrycode::Dictionary& dic) {
  *::MasterTableUICountrycode::mstTableUICountrycode = dic;
}

}  // namespace table

}  // namespace Orvane
