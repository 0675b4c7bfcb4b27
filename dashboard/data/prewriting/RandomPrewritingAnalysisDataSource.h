#pragma once
// Random prewriting analysis for the mock mode.
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::PrewritingAnalysis {

class RandomPrewritingAnalysisDataSource final : public IPrewritingAnalysisDataSource {
 public:
  Engine::Task<Analysis> GetAsync(const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<Analysis>> GetAllAsync() override;
};

}  // namespace VazDashboard::Repository::PrewritingAnalysis
