#pragma once
// Random vocabulary size for the mock mode.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::VocabularySize {

// A falling curve seeded by the profile id.
class RandomVocabularySizeDataSource final : public VocabularySource {
 public:
  static constexpr int Minimum = 41;
  static constexpr int Maximum = 251;
  Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetAsync(
      const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<std::shared_ptr<const Model::VocabularySizeModel>>> GetAllAsync() override;
};

}  // namespace VazDashboard::Repository::VocabularySize
