#pragma once
// Per-keyword statistics of a program (met, tested, answered right, on the re-teach schedule) and
// the child's vocabulary-size curve: local sources over the learning records, random and fixed
// samples for the mock mode, their repositories and mappers.
#include <cstdint>
#include <string>
#include <vector>

#include "dashboard/data/base/IDataSource.h"
#include "dashboard/data/base/IHasUniqueID.h"

namespace VazDashboard::Model {

class VocabularySizeModel : public CommonInterfaces::IHasUniqueID<std::string> {
 public:
  VocabularySizeModel(std::string id, std::vector<int64_t> wordCount)
      : ID_(std::move(id)), wordCount(std::move(wordCount)) {}
  const std::string& ID() const override { return ID_; }
  void SetID(std::string id) { ID_ = std::move(id); }
  // Normally ten values, from every keyword held in memory to those kept longest.
  const std::vector<int64_t>& WordCount() const { return wordCount; }

 private:
  std::string ID_;
  std::vector<int64_t> wordCount;
};

}  // namespace VazDashboard::Model

namespace VazDashboard::Repository::VocabularySize {

using VocabularySource = IDataSource<const Model::VocabularySizeModel, std::string>;

}  // namespace VazDashboard::Repository::VocabularySize
