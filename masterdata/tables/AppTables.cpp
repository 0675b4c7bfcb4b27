// The loads of these tables are compiled here (see masterdata/table/MasterTable.h).
#define ORVANE_MASTER_TABLE_DEFINITIONS
#include "masterdata/tables/AppTables.h"

namespace Orvane {

std::optional<std::string> AppIdOfRow(const std::string& key) {
  auto row = MasterTableAppID::GetDic() ? MasterTableAppID::GetInfo(key) : nullptr;
  if (!row) return std::nullopt;
  return row->AppID.value_or("");
}

}  // namespace Orvane
