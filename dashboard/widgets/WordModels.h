#pragma once
// The shared keyword models that the keyword rows and the scheduler popups act on.
#include <memory>
#include <vector>

namespace VazDashboard::Model {
class WordStatisticsModel;
}

namespace VazDashboard {

using WordModel = std::shared_ptr<Model::WordStatisticsModel>;
using WordModels = std::vector<WordModel>;

}  // namespace VazDashboard
