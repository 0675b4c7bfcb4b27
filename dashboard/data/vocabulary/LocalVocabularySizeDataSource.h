/*
 * Declares the vocabulary source that reads from the records database, answering for one profile
 * at a time.
 */
#pragma once
// Vocabulary size read from the learning records.
#include <memory>
#include <string>
#include <vector>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/vocabulary/VocabularySizeModel.h"
#include "platform/runtime/Task.h"

namespace VeskData {
// A forward declaration is enough for the shared pointer below, so the database header is included
// only in the .cpp file.
class IVeskData;
}

namespace VazDashboard::Repository::VocabularySize {

class LocalVocabularySizeDataSource final : public VocabularySource {
 public:
  // Serves both as the number of bins requested and as the length of every returned curve, so the
  // two cannot drift apart.
  static constexpr int ResampleColumnCount = 10;
  explicit LocalVocabularySizeDataSource(std::shared_ptr<::VeskData::IVeskData> veskData)
      : veskData(std::move(veskData)) {}
  Engine::Task<std::shared_ptr<const Model::VocabularySizeModel>> GetAsync(
      const std::string& profileID) override;
  // Not supported: a not-implemented error.
  Engine::Task<std::vector<std::shared_ptr<const Model::VocabularySizeModel>>> GetAllAsync() override;

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
};

}  // namespace VazDashboard::Repository::VocabularySize
