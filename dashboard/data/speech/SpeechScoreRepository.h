/*
 * Puts a repository interface between the speech analysis service and the data source that
 * supplies the scores, with an implementation that holds such a source. Interface and
 * implementation live in different namespaces. In the second one the class has the same name as
 * the first namespace and hides it, hence the alias Scores.
 */
#pragma once
// The repository of speech score (with `ISpeechScoreRepository`).
#include <memory>
#include <string>

#include "dashboard/data/speech/ISpeechScoreDataSource.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::SpeechScoreRepository {

class ISpeechScoreRepository {
 public:
  virtual ~ISpeechScoreRepository() = default;
  virtual Engine::Task<SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                        bool autoRefreshSession, bool forceRefresh) = 0;
};

}  // namespace VazDashboard::Repository::SpeechScoreRepository

namespace VazDashboard::Repository::ProgramProgress {

namespace Scores = ::VazDashboard::Repository::SpeechScoreRepository;

// Forwards to its source, never forcing a refresh.
class SpeechScoreRepository final : public Scores::ISpeechScoreRepository {
 public:
  explicit SpeechScoreRepository(std::shared_ptr<Scores::ISpeechScoreDataSource> source)
      : source(std::move(source)) {}
  // The last parameter has no name because the caller's forceRefresh is not used.
  Engine::Task<Scores::SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                        bool autoRefreshSession, bool) override;

 private:
  std::shared_ptr<Scores::ISpeechScoreDataSource> source;
};

}  // namespace VazDashboard::Repository::ProgramProgress
