#pragma once
// The keyword statistics of one child in one program, as the reading portfolio and the schedule
// page list them.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"

namespace VazDashboard::Model {

class ProgramProgressDetailModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  ProgramProgressDetailModel(std::string id, std::vector<WordStatisticsModel> wordStats)
      : id(std::move(id)), WordStats(std::move(wordStats)) {}
  static const std::shared_ptr<const ProgramProgressDetailModel>& Empty() {
    static const auto empty =
        std::make_shared<const ProgramProgressDetailModel>(std::string(), std::vector<WordStatisticsModel>{});
    return empty;
  }
  const std::string& ID() const override { return id; }

 private:
  std::string id;

 public:
  std::vector<WordStatisticsModel> WordStats;
};

}  // namespace VazDashboard::Model
