/*
 * Declares the interface through which the dashboard gets practice keywords, recordings, uploads
 * and recent scores, together with an implementation built on three injected collaborators. Words
 * come from the progress detail repository, scores from the score repository, and recordings go
 * through the speech module. Two pieces of state outlive a call: clips kept by file key, and a
 * word queue tied to one profile. Both are plain containers without a lock, which is why calls
 * must stay on one thread.
 */
#pragma once
// The speech analysis service (with `ISpeechAnalysisService`).
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/speech/SpeechAnalysisModel.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"
#include "platform/runtime/Task.h"

namespace Engine {
class AudioClip;
}

namespace VeskSpeechModule {
class IVeskSpeech;
}

namespace VazDashboard::Repository::ProgramProgressDetail {
class IProgramProgressDetailRepository;
}

namespace VazDashboard::Services {

class ISpeechAnalysisService {
 public:
  virtual ~ISpeechAnalysisService() = default;
  virtual Engine::Task<SpeechAnalyses> GetSpeechAnalysisKeywords(const std::string& profileID) = 0;
  // The recording's clip, or none.
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAsync(const std::string& fileKey) = 0;
  virtual Engine::Task<void> UploadAsync(const std::string& profileId,
                                         std::shared_ptr<Engine::AudioClip> audio,
                                         const std::string& targetSentence,
                                         const std::string& activityID) = 0;
  // The daily metrics source takes the last element as the oldest score, so an implementation has
  // to return the list newest first.
  virtual Engine::Task<Repository::SpeechScoreRepository::SpeechScores> GetMostRecentAsync(
      const std::string& profileId, int count) = 0;
};

// Main thread: the clip cache and the keyword queue are touched only there.
class SpeechAnalysisService final : public ISpeechAnalysisService,
                                    public std::enable_shared_from_this<SpeechAnalysisService> {
 public:
  // A profile with fewer words still gets this many keywords: two words fill three places, so one
  // of them comes twice.
  static constexpr int MaxSpeechAnalysisCount = 3;

  // The pointers are stored unchecked, so a null one matters as soon as a method needs it. Inside
  // the parentheses each name means the parameter, not the member of the same name.
  SpeechAnalysisService(
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository>
          programProgressDetail,
      std::shared_ptr<Repository::SpeechScoreRepository::ISpeechScoreRepository> speechScores,
      std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech)
      : programProgressDetail(std::move(programProgressDetail)),
        speechScores(std::move(speechScores)),
        veskSpeech(std::move(veskSpeech)) {}

  // Three keywords taken from a shuffled queue of the profile's words, refilled when it runs out;
  // a profile without words gets none.
  Engine::Task<SpeechAnalyses> GetSpeechAnalysisKeywords(const std::string& profileID) override;
  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAsync(const std::string& fileKey) override;
  Engine::Task<void> UploadAsync(const std::string& profileId, std::shared_ptr<Engine::AudioClip> audio,
                                 const std::string& targetSentence, const std::string& activityID) override;
  Engine::Task<Repository::SpeechScoreRepository::SpeechScores> GetMostRecentAsync(
      const std::string& profileId, int count) override;

 private:
  void Refill(const std::vector<Model::WordStatisticsModel>& words);

  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> programProgressDetail;
  std::shared_ptr<Repository::SpeechScoreRepository::ISpeechScoreRepository> speechScores;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  // Ownership is shared with callers: a second request for a key hands out the same clip object.
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> fileKeyToaudioClipCache;
  // Names the profile whose words are in randomWordQueue. The two have to change together, or one
  // profile would be given another's leftover words.
  std::string queueProfileId;
  std::deque<Model::WordStatisticsModel> randomWordQueue;
};

}  // namespace VazDashboard::Services
