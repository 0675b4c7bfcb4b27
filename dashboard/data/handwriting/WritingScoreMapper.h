#pragma once
// Maps writing score records to models.
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "speech/handwriting/WritingScore.h"

namespace VazDashboard::Model::WritingPortfolio {

using Scores = std::vector<Score>;

// A key names a device file only when it is one or more plain segments (letters, digits, '.', '_',
// '-'; none empty, "." or "..") joined by '/'.
bool IsSafeFileKey(const std::optional<std::string>& key);

}  // namespace VazDashboard::Model::WritingPortfolio

namespace VazDashboard::Mappers {

class WritingScoreMapper {
 public:
  // A "LOCAL_FILE_KEY" that is not a text is an invalid-cast error.
  static Model::WritingPortfolio::Score ToModel(const VeskHandwritingModule::WritingScore& record,
                                                const std::optional<std::string>& profileID,
                                                const std::optional<std::string>& activityID,
                                                const std::optional<std::string>& itemID);
  static Model::WritingPortfolio::Scores ToModels(
      const std::vector<VeskHandwritingModule::WritingScore>* records,
      const std::optional<std::string>& profileID, const std::optional<std::string>& activityID,
      const std::optional<std::string>& itemID);
};

}  // namespace VazDashboard::Mappers
