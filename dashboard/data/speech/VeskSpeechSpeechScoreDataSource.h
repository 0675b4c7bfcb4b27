#pragma once
// Speech scores read from the speech service.
#include <memory>
#include <string>

#include "dashboard/data/speech/ISpeechScoreDataSource.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "platform/runtime/Task.h"

namespace VeskSpeechModule {
class IVeskSpeech;
}

namespace VazDashboard::Repository::SpeechScoreRepository {

// The speech service's latest scores, in its order; nothing is cached.
class VeskSpeechSpeechScoreDataSource final : public ISpeechScoreDataSource {
 public:
  explicit VeskSpeechSpeechScoreDataSource(std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech)
      : veskSpeech(std::move(veskSpeech)) {}
  Engine::Task<SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                bool autoRefreshSession, bool forceRefresh) override;

 private:
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
};

}  // namespace VazDashboard::Repository::SpeechScoreRepository
