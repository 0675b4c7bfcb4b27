/*
 * Puts a repository interface for prewriting analysis in front of the shared BaseRepository, so
 * callers can depend on a single GetAsync and need not know the source.
 */
#pragma once
// The repository of prewriting analysis (with `IPrewritingAnalysisRepository`).
#include <memory>
#include <string>

#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/prewriting/PrewritingAnalysisModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::PrewritingAnalysis {

using Model::PrewritingAnalysisModel;

class IPrewritingAnalysisRepository {
 public:
  virtual ~IPrewritingAnalysisRepository() = default;
  virtual Engine::Task<Analysis> GetAsync(const std::string& profileID, bool forceRefresh = false) = 0;
};

class PrewritingAnalysisRepository final : public IPrewritingAnalysisRepository,
                                           public BaseRepository<PrewritingAnalysisModel, std::string> {
 public:
  // Takes either the local or the random source, since both implement this interface.
  explicit PrewritingAnalysisRepository(std::shared_ptr<IPrewritingAnalysisDataSource> source)
      : BaseRepository(std::move(source)) {}
  Engine::Task<Analysis> GetAsync(const std::string& profileID, bool forceRefresh = false) override {
    // The qualified name reaches the base version; an unqualified call would find this override
    // and recurse without end.
    return BaseRepository::GetAsync(profileID, forceRefresh);
  }
};

}  // namespace VazDashboard::Repository::PrewritingAnalysis
