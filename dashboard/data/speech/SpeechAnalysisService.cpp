/*
 * Serves the speech pages with words to practise, audio clips, uploads and recent scores. Practice
 * words come from the child's word statistics through a shuffled queue that lives on between
 * calls, so successive requests work through the list before it is shuffled again. Downloaded
 * clips are cached by file key. Where the speech service is called directly, a missing one gives a
 * failed task, so callers meet the error in the same place as a failed request.
 */
#include "dashboard/data/speech/VeskSpeechSpeechScoreDataSource.h"

#include <utility>

#include "dashboard/core/TaskExtensions.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/speech/SpeechAnalysisMapper.h"
#include "dashboard/data/speech/SpeechAnalysisModel.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreMapper.h"
#include "dashboard/data/speech/SpeechScoreModel.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "platform/runtime/Random.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard {
namespace {

// Without a speech service (offline) every request fails; the pages show their error dialog.
template <class T>
Engine::Task<T> NoSpeechService() {
  return Engine::Task<T>::FromException(
      std::make_exception_ptr(Engine::InvalidOperationException("There is no speech service.")));
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard::Repository::SpeechScoreRepository {

Engine::Task<SpeechScores> VeskSpeechSpeechScoreDataSource::GetMostRecentAsync(const std::string& profileId,
                                                                               int count,
                                                                               bool autoRefreshSession,
                                                                               bool) {
  if (!veskSpeech) return NoSpeechService<SpeechScores>();
  // The records are mapped only once the service's task delivers them.
  return Then(veskSpeech->GetMostRecentAsync(profileId, count, autoRefreshSession),
              [](const std::vector<VeskSpeechModule::SpeechScore>& records) {
                return Mappers::SpeechScoreMapper::ToModels(&records);
              });
}

}  // namespace VazDashboard::Repository::SpeechScoreRepository

namespace VazDashboard::Services {

using Repository::ProgramProgressDetail::Detail;

// Replaces the whole queue with a freshly shuffled copy, dropping any words still waiting. An
// empty list leaves the queue empty.
void SpeechAnalysisService::Refill(const std::vector<Model::WordStatisticsModel>& words) {
  std::vector<Model::WordStatisticsModel> list(words);
  for (int n = static_cast<int>(list.size()); n >= 2; --n) {
    // Each round fixes the last open slot, so k has to stay within 0 to n - 1. With three words,
    // slot 2 swaps with one of slots 0 to 2, then slot 1 with slot 0 or itself.
    const int k = Engine::Random::Range(0, n);
    std::swap(list[k], list[n - 1]);
  }
  randomWordQueue = std::deque<Model::WordStatisticsModel>(list.begin(), list.end());
}

Engine::Task<SpeechAnalyses> SpeechAnalysisService::GetSpeechAnalysisKeywords(const std::string& profileID) {
  // The continuation may run after the caller has let go of the service, so it holds a reference.
  // This requires the service to be owned by a shared_ptr.
  auto self = shared_from_this();
  // The empty program text makes a key for the profile alone, with no single program chosen.
  return Then(
      programProgressDetail->GetAsync(Model::ProfileProgramID(profileID, std::string()), std::nullopt, 0,
                                      std::nullopt, std::nullopt),
      [self, profileID](const Detail& detail) {
        SpeechAnalyses analyses;
        // Without detail the answer is an empty list, and the queue keeps its words and its owner.
        if (!detail) return analyses;
        // The queue belongs to one child at a time; without this a second child would be given the
        // first one's remaining words. For the same child, new statistics enter only at the next
        // refill.
        if (self->queueProfileId != profileID) {
          self->Refill(detail->WordStats);
          self->queueProfileId = profileID;
        }
        for (int i = 0; i < MaxSpeechAnalysisCount; ++i) {
          // Refilling in the middle of a request lets a list shorter than the maximum repeat: with
          // two words, a third pick starts a new shuffle.
          if (self->randomWordQueue.empty()) self->Refill(detail->WordStats);
          // A child without words yet gets no practice words, not an error box.
          if (self->randomWordQueue.empty()) break;
          analyses.push_back(Mappers::SpeechAnalysisMapper::ToSpeechAnalysis(self->randomWordQueue.front()));
          // Removed only after mapping, because front() refers into the queue. Words not taken
          // stay for the next call.
          self->randomWordQueue.pop_front();
        }
        return analyses;
      });
}

Engine::Task<std::shared_ptr<Engine::AudioClip>> SpeechAnalysisService::DownloadAsync(
    const std::string& fileKey) {
  // Looked up before the service is checked, so a clip already fetched is still available without
  // one.
  if (auto cached = fileKeyToaudioClipCache.find(fileKey); cached != fileKeyToaudioClipCache.end())
    return Engine::Task<>::FromResult(cached->second);
  if (!veskSpeech) return NoSpeechService<std::shared_ptr<Engine::AudioClip>>();
  auto self = shared_from_this();
  // The continuation runs on the main thread, so the clip is created and the cache written there.
  return ThenOnMainThread(veskSpeech->DownloadDecodedAudioFileAsync(fileKey, true),
                          [self, fileKey](const VeskSpeechModule::DecodedAudioFile& decoded) {
                            std::shared_ptr<Engine::AudioClip> clip;
                            // A recording without samples completes with a null clip, not an
                            // error. It is not cached, so the next request for the key downloads
                            // again.
                            if (decoded.SampleLength() < 1) return clip;
                            clip = decoded.LoadAudioClip();
                            self->fileKeyToaudioClipCache[fileKey] = clip;
                            return clip;
                          });
}

Engine::Task<void> SpeechAnalysisService::UploadAsync(const std::string& profileId,
                                                      std::shared_ptr<Engine::AudioClip> audio,
                                                      const std::string& targetSentence,
                                                      const std::string& activityID) {
  if (!veskSpeech) return NoSpeechService<void>();
  return veskSpeech->UploadAudioClipAsync(profileId, std::move(audio), targetSentence, activityID, true);
}

Engine::Task<Repository::SpeechScoreRepository::SpeechScores> SpeechAnalysisService::GetMostRecentAsync(
    const std::string& profileId, int count) {
  // The session may be refreshed automatically, but a forced refresh is never asked for.
  return speechScores->GetMostRecentAsync(profileId, count, true, false);
}

}  // namespace VazDashboard::Services
