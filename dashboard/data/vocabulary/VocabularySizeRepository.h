#pragma once
// The repository of vocabulary size (with `IVocabularySizeRepository`).
#include <memory>
#include <string>

#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::VocabularySize {

class IVocabularySizeRepository {
 public:
  virtual ~IVocabularySizeRepository() = default;
  // Never none: a profile without a curve gets an empty one.
  virtual Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetVocabulary(
      const std::string& profileID) = 0;
};

class VocabularySizeRepository final : public IVocabularySizeRepository,
                                       public BaseRepository<const Model::VocabularySizeModel, std::string> {
 public:
  explicit VocabularySizeRepository(std::shared_ptr<VocabularySource> source)
      : BaseRepository(std::move(source)) {}
  Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetVocabulary(
      const std::string& profileID) override;
};

}  // namespace VazDashboard::Repository::VocabularySize
