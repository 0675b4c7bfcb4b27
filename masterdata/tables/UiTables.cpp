// The loads of these tables are compiled here (see masterdata/table/MasterTable.h).
#define ORVANE_MASTER_TABLE_DEFINITIONS

#include "masterdata/tables/UiTables.h"

namespace Orvane {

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
