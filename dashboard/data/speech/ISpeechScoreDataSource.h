#pragma once
// The source of a child's most recent speech scores from the speech service.
#include <string>

#include "dashboard/data/speech/SpeechScoreModel.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Repository::SpeechScoreRepository {

class ISpeechScoreDataSource {
 public:
  virtual ~ISpeechScoreDataSource() = default;
  virtual Engine::Task<SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                        bool autoRefreshSession, bool forceRefresh) = 0;
};

}  // namespace VazDashboard::Repository::SpeechScoreRepository
