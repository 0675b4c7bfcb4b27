#pragma once
// The phonemes one child has practised, each with its strength and weakness, for the phoneme
// analysis page, and the source that loads them by profile id.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/base/IHasUniqueID.h"
#include "dashboard/data/configuration/PhonemeModel.h"

namespace VazDashboard::Model {

class PhonemeStatisticsModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  explicit PhonemeStatisticsModel(std::string id) : id(std::move(id)) {}
  const std::string& ID() const override { return id; }

 private:
  std::string id;

 public:
  std::vector<PhonemeModel> Phonemes;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::PhonemeStatistics {

using Model::PhonemeStatisticsModel;

using Statistics = std::shared_ptr<PhonemeStatisticsModel>;

using IPhonemeStatisticsDataSource = IDataSource<PhonemeStatisticsModel, std::string>;

}  // namespace VazDashboard::Repository::PhonemeStatistics
