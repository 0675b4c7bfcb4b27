/*
 * Declares the path a sentence's score takes from the speech service to the dashboard.
 * SpeechAnalysisService holds a score repository, the repository holds a data source, and the data
 * source holds the IVeskSpeech interface. SpeechScoreMapper stands between that interface's
 * records and SpeechScoreModel, while SpeechAnalysisMapper turns a keyword's statistics into an
 * accuracy with a recommendation. The layers meet through abstract classes, so a test can put its
 * own object in place of one of them. The service is the layer with state: its clip cache and its
 * keyword queue last from call to call.
 */
#pragma once
// The dashboard's speech data: the scores the speech service gave a child's recorded sentences,
// and the speech-analysis service over them (recordings downloaded once per file key, uploads,
// and a shuffled walk through the child's keywords for practice).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dashboard/data/ProgressModels.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Task.h"
#include "speech/score/SpeechScore.h"

namespace Engine {
// These classes appear here only inside shared_ptr, which accepts an incomplete type, so forward
// declarations are enough.
class AudioClip;
}

namespace VeskSpeechModule {
class IVeskSpeech;
}

namespace VazDashboard::Repository::ProgramProgressDetail {
class IProgramProgressDetailRepository;
}

namespace VazDashboard::Model::SpeechAnalysis {

// One scored sentence as a plain value; the daily metrics copy it into the list of the day it
// belongs to.
class SpeechScoreModel {
 public:
  // The timestamp (Unix milliseconds, UTC) is shown in local time.
  SpeechScoreModel(std::string fileKey, std::string sentence, float score, int64_t timestamp, std::string program,
                   std::string subprogram, std::string activityType, int64_t lessonNumber);

  std::string FileKey;
  std::string Sentence;
  // A fraction, not a percentage: the daily metrics multiply it by 100, so 0.7 is shown as 70.
  float Score;
  // Its calendar date decides which day a sentence counts for. In a zone one hour behind UTC, a
  // sentence spoken at 23:30 would land on the next day if this held UTC.
  Engine::DateTime DateTime;
  std::string Program, Subprogram, ActivityType;
  int64_t LessonNumber;
};

VESK_ENUM(SpeechAnalysisRecommendation, int, NotAvailable = 0, Practice = 1)

class SpeechAnalysisModel {
 public:
  explicit SpeechAnalysisModel(WordStatisticsModel keyword) : keyword(std::move(keyword)) {}
  // The reference points into this model and must not outlive it.
  const WordStatisticsModel& Keyword() const { return keyword; }
  // The two defaults agree with each other: an accuracy of 0 lies below the 0.8 under which
  // practice is recommended.
  float Accuracy = 0;
  SpeechAnalysisRecommendation Recommendation = SpeechAnalysisRecommendation::Practice;

 private:
  WordStatisticsModel keyword;
};

}  // namespace VazDashboard::Model::SpeechAnalysis

namespace VazDashboard::Mappers {

class SpeechScoreMapper {
 public:
  static Model::SpeechAnalysis::SpeechScoreModel ToModel(const VeskSpeechModule::SpeechScore& record);
  static std::vector<Model::SpeechAnalysis::SpeechScoreModel> ToModels(
      const std::vector<VeskSpeechModule::SpeechScore>* records);
};

class SpeechAnalysisMapper {
 public:
  // 0 for a denominator of 0.
  static float SafeDivide(int32_t numerator, int32_t denominator);
  // Practice below an accuracy of 0.8.
  static Model::SpeechAnalysis::SpeechAnalysisModel ToSpeechAnalysis(const Model::WordStatisticsModel& keyword);
};

}  // namespace VazDashboard::Mappers

namespace VazDashboard::Repository::SpeechScoreRepository {

using SpeechScores = std::vector<Model::SpeechAnalysis::SpeechScoreModel>;

class ISpeechScoreDataSource {
 public:
  virtual ~ISpeechScoreDataSource() = default;
  virtual Engine::Task<SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                        bool autoRefreshSession, bool forceRefresh) = 0;
};

// Has the same method as ISpeechScoreDataSource but is a separate type, so a bare source cannot be
// passed where a repository is expected.
class ISpeechScoreRepository {
 public:
  virtual ~ISpeechScoreRepository() = default;
  virtual Engine::Task<SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                        bool autoRefreshSession, bool forceRefresh) = 0;
};

// The speech service's latest scores, in its order; nothing is cached.
class VeskSpeechSpeechScoreDataSource final : public ISpeechScoreDataSource {
 public:
  explicit VeskSpeechSpeechScoreDataSource(std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech)
      : veskSpeech(std::move(veskSpeech)) {}
  Engine::Task<SpeechScores> GetMostRecentAsync(const std::string& profileId, int count, bool autoRefreshSession,
                                                bool forceRefresh) override;

 private:
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
};

}  // namespace VazDashboard::Repository::SpeechScoreRepository

namespace VazDashboard::Repository::ProgramProgress {

namespace Scores = ::VazDashboard::Repository::SpeechScoreRepository;

// Forwards to its source, never forcing a refresh.
class SpeechScoreRepository final : public Scores::ISpeechScoreRepository {
 public:
  // Inside this class the plain name SpeechScoreRepository means the class itself, so the
  // namespace of that name is reached through the Scores alias.
  explicit SpeechScoreRepository(std::shared_ptr<Scores::ISpeechScoreDataSource> source)
      : source(std::move(source)) {}
  // The last parameter has no name because its value is ignored; a caller passing true gets the
  // same result as one passing false.
  Engine::Task<Scores::SpeechScores> GetMostRecentAsync(const std::string& profileId, int count,
                                                                       bool autoRefreshSession, bool) override;

 private:
  std::shared_ptr<Scores::ISpeechScoreDataSource> source;
};

}  // namespace VazDashboard::Repository::ProgramProgress

namespace VazDashboard::Services {

using SpeechAnalyses = std::vector<Model::SpeechAnalysis::SpeechAnalysisModel>;

class ISpeechAnalysisService {
 public:
  virtual ~ISpeechAnalysisService() = default;
  virtual Engine::Task<SpeechAnalyses> GetSpeechAnalysisKeywords(const std::string& profileID) = 0;
  // The recording's clip, or none.
  virtual Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAsync(const std::string& fileKey) = 0;
  virtual Engine::Task<void> UploadAsync(const std::string& profileId, std::shared_ptr<Engine::AudioClip> audio,
                                         const std::string& targetSentence, const std::string& activityID) = 0;
  // Offers no session or refresh flags, unlike the repository's method, so an implementation that
  // calls the repository has to choose them itself.
  virtual Engine::Task<Repository::SpeechScoreRepository::SpeechScores> GetMostRecentAsync(
      const std::string& profileId, int count) = 0;
};

// Main thread: the clip cache and the keyword queue are touched only there.
class SpeechAnalysisService final : public ISpeechAnalysisService,
                                    public std::enable_shared_from_this<SpeechAnalysisService> {
 public:
  static constexpr int MaxSpeechAnalysisCount = 3;

  // The object must be owned by a shared_ptr before shared_from_this can give out a pointer to it,
  // so create it with make_shared rather than on the stack.
  SpeechAnalysisService(
      std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> programProgressDetail,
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
  Engine::Task<Repository::SpeechScoreRepository::SpeechScores> GetMostRecentAsync(const std::string& profileId,
                                                                                   int count) override;

 private:
  // The words come in by const reference, so the caller's list keeps its order and the shuffling
  // has to work on a copy.
  void Refill(const std::vector<Model::WordStatisticsModel>& words);

  std::shared_ptr<Repository::ProgramProgressDetail::IProgramProgressDetailRepository> programProgressDetail;
  std::shared_ptr<Repository::SpeechScoreRepository::ISpeechScoreRepository> speechScores;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  // The cache shares ownership of its clips: a clip stays alive while its entry exists, even after
  // the caller has dropped it.
  std::map<std::string, std::shared_ptr<Engine::AudioClip>> fileKeyToaudioClipCache;
  // Belongs with randomWordQueue and has to change together with it, since words queued for one
  // profile must not be offered to another.
  std::string queueProfileId;
  std::deque<Model::WordStatisticsModel> randomWordQueue;
};

}  // namespace VazDashboard::Services
