#pragma once
// Shared keyword models: the keyword rows, labels and scheduler popups all act on these same
// objects, so a schedule flag set in one shows in the others.
#include <memory>
#include <vector>

namespace VazDashboard::Model {
class WordStatisticsModel;
}

namespace VazDashboard {

using WordModel = std::shared_ptr<Model::WordStatisticsModel>;
using WordModels = std::vector<WordModel>;

}  // namespace VazDashboard
