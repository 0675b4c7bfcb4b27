/*
 * Checks the speech analysis service and the score mappers against two in-memory fakes, one for
 * the speech module and one for the word statistics. The score path is real from the service
 * through the repository and data source down to FakeSpeech, so its tests cover the whole chain.
 * The fakes return finished tasks. Keyword calls are therefore expected to be complete on return,
 * while downloads and score requests are stepped until done.
 */
#include "dashboard/data/programdetail/ProgramProgressDetailRepository.h"
#include "dashboard/data/speech/SpeechAnalysisMapper.h"
#include "dashboard/data/speech/SpeechAnalysisRecommendation.h"
#include "dashboard/data/speech/SpeechAnalysisService.h"
#include "dashboard/data/speech/SpeechScoreMapper.h"
#include "dashboard/data/speech/SpeechScoreRepository.h"
#include "dashboard/data/speech/VeskSpeechSpeechScoreDataSource.h"

#include <gtest/gtest.h>

#include <set>

#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/programdetail/IProgramProgressDetailDataSource.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Random.h"
#include "speech/score/VeskSpeech.h"

namespace VazDashboard::Services {
namespace {

using Model::WordStatisticsModel;
using Model::SpeechAnalysis::SpeechAnalysisRecommendation;

// Answers from memory and counts what it was asked.
class FakeSpeech : public VeskSpeechModule::IVeskSpeech {
 public:
  // Returned as they stand by GetMostRecentAsync, whatever count was asked for, so a test sets
  // both content and order.
  std::vector<VeskSpeechModule::SpeechScore> scores;
  // The content of each recording, whatever its key. While it is empty, the service is expected to
  // give a null clip.
  std::vector<float> samples;
  // Counts decoded downloads; DownloadAudioClipAsync leaves it alone. The caching test depends on
  // the service going through the decoded call.
  int downloads = 0;
  std::string askedProfile;
  int askedCount = 0;
  bool askedRefresh = false;
  Engine::Task<std::shared_ptr<Engine::AudioClip>> DownloadAudioClipAsync(const std::string&, bool) override {
    return Engine::Task<>::FromResult(std::shared_ptr<Engine::AudioClip>());
  }
  Engine::Task<VeskSpeechModule::DecodedAudioFile> DownloadDecodedAudioFileAsync(const std::string&,
                                                                                 bool) override {
    ++downloads;
    return Engine::Task<>::FromResult(
        VeskSpeechModule::DecodedAudioFile(samples, static_cast<int>(samples.size()), 1, 16000));
  }
  Engine::Task<void> UploadAudioClipAsync(const std::string&, std::shared_ptr<Engine::AudioClip>,
                                          const std::string&, const std::string&, bool) override {
    return Engine::Task<>::CompletedTask();
  }
  Engine::Task<std::vector<VeskSpeechModule::SpeechScore>> GetMostRecentAsync(const std::string& profile,
                                                                              int count,
                                                                              bool refresh) override {
    askedProfile = profile, askedCount = count, askedRefresh = refresh;
    return Engine::Task<>::FromResult(scores);
  }
  Engine::Task<std::pair<int, std::optional<Engine::DateTime>>> GetSentenceCountAsync(
      const std::string&, Engine::DateTime, std::optional<Engine::DateTime>) override {
    return Engine::Task<>::FromResult(std::pair<int, std::optional<Engine::DateTime>>(0, std::nullopt));
  }
};

// Word statistics per profile.
class FakeDetails : public Repository::ProgramProgressDetail::IProgramProgressDetailRepository {
 public:
  // Keyed by profile ID. A profile without an entry gets a detail with an empty word list, not an
  // error.
  std::map<std::string, std::vector<WordStatisticsModel>> words;
  // Starts with a value no test uses as a program, so finding nullopt later proves that GetAsync
  // ran and was given no program.
  std::optional<std::string> askedProgram = "unset";
  Engine::Task<Repository::ProgramProgressDetail::Detail> GetAsync(const Model::ProfileProgramID& key,
                                                                   const std::optional<std::string>&, int,
                                                                   std::optional<Engine::DateTime>,
                                                                   std::optional<Engine::DateTime>) override {
    askedProgram = key.ProgramID();
    // The key must carry a profile ID, because the optional is dereferenced without a check.
    auto found = words.find(*key.ProfileID());
    return Engine::Task<>::FromResult(
        Repository::ProgramProgressDetail::Detail(std::make_shared<Model::ProgramProgressDetailModel>(
            key.ToString(), found == words.end() ? std::vector<WordStatisticsModel>{} : found->second)));
  }
};

// Builds a statistic in which just the word and its test counts vary. With the defaults, 0 of 0,
// the word has accuracy 0 and counts as one to practise.
WordStatisticsModel Word(std::string word, int tests = 0, int correct = 0) {
  return WordStatisticsModel(std::move(word), 1, 1, 0, tests, correct, false, 0, false);
}

class SpeechAnalysisTest : public DashboardTest {
 protected:
  std::shared_ptr<FakeSpeech> speech = std::make_shared<FakeSpeech>();
  std::shared_ptr<FakeDetails> details = std::make_shared<FakeDetails>();
  // Declared after speech and details because members are initialised in declaration order and
  // this initialiser reads both. The service and its score source share one FakeSpeech, so a test
  // sees the calls of both.
  std::shared_ptr<SpeechAnalysisService> service = std::make_shared<SpeechAnalysisService>(
      details,
      std::make_shared<Repository::ProgramProgress::SpeechScoreRepository>(
          std::make_shared<Repository::SpeechScoreRepository::VeskSpeechSpeechScoreDataSource>(speech)),
      speech);

  // Reads the result without stepping the main thread, so it holds just as long as the service
  // finishes keyword calls at once when the repository's task is already complete.
  std::vector<std::string> Keywords(const std::string& profile) {
    auto task = service->GetSpeechAnalysisKeywords(profile);
    EXPECT_TRUE(task.IsCompleted());
    std::vector<std::string> words;
    for (const auto& a : task.Result()) words.push_back(a.Keyword().Word);
    return words;
  }
};

TEST_F(SpeechAnalysisTest, AccuracyAndRecommendation) {
  struct Case {
    int tests, correct;
    float accuracy;
    SpeechAnalysisRecommendation recommendation;
  };
  // The cases pin the threshold between 3 of 4 (0.75, practise) and 4 of 5 (0.8, nothing to
  // recommend). The row with 0 tests demands accuracy 0 instead of a division by zero.
  const Case cases[] = {{0, 0, 0.0f, SpeechAnalysisRecommendation::Practice},
                        {5, 4, 0.8f, SpeechAnalysisRecommendation::NotAvailable},
                        {4, 3, 0.75f, SpeechAnalysisRecommendation::Practice},
                        {2, 2, 1.0f, SpeechAnalysisRecommendation::NotAvailable}};
  for (const auto& c : cases) {
    auto model = Mappers::SpeechAnalysisMapper::ToSpeechAnalysis(Word("w", c.tests, c.correct));
    EXPECT_FLOAT_EQ(model.Accuracy, c.accuracy) << c.tests << "/" << c.correct;
    EXPECT_EQ(model.Recommendation, c.recommendation) << c.tests << "/" << c.correct;
  }
}

// Six words and three per call: two calls use up the queue exactly, so six distinct words in the
// set prove that nothing came twice. The third call finds the queue empty and has to refill it.
TEST_F(SpeechAnalysisTest, KeywordsWalkAShuffledQueueWithoutRepeatsUntilItRunsOut) {
  details->words["a"] = {Word("w1"), Word("w2"), Word("w3"), Word("w4"), Word("w5"), Word("w6")};
  details->words["b"] = {Word("x1"), Word("x2")};
  auto first = Keywords("a");
  auto second = Keywords("a");
  EXPECT_EQ(details->askedProgram, std::nullopt);  // every program
  std::set<std::string> six(first.begin(), first.end());
  six.insert(second.begin(), second.end());
  EXPECT_EQ(six.size(), 6u);
  EXPECT_EQ(Keywords("a").size(), 3u);  // reshuffled
  // Another profile starts its own queue; fewer than three words repeat within a call.
  auto other = Keywords("b");
  // Two words cannot fill three places, so the queue is refilled in the middle of the call and one
  // word returns.
  ASSERT_EQ(other.size(), 3u);
  for (const auto& w : other) EXPECT_TRUE(w == "x1" || w == "x2");
}

// Compares a service that has switched profiles with a new one under the same random seed. Were
// the three leftover words of the first profile kept, the first draw would come from them instead
// of from a new shuffle.
TEST_F(SpeechAnalysisTest, AnotherProfileDropsTheQueueEvenWhenItWasNotEmpty) {
  details->words["a"] = {Word("w1"), Word("w2"), Word("w3"), Word("w4"), Word("w5"), Word("w6")};
  details->words["b"] = {Word("x1")};
  Keywords("a");  // three left in a's queue
  Keywords("b");
  Engine::Random::InitState(7);
  auto again = Keywords("a");
  // The same draw as a service that never saw a profile before.
  service = std::make_shared<SpeechAnalysisService>(details, nullptr, speech);
  // Seeded again because the draw above has moved the generator on; both shuffles must start from
  // the same state to be comparable.
  Engine::Random::InitState(7);
  EXPECT_EQ(again, Keywords("a"));
}

// Refilling cannot help when there are no words, so the service has to stop with an empty list
// instead of going on until it has three.
TEST_F(SpeechAnalysisTest, AProfileWithoutWordsGetsAnEmptyList) { EXPECT_TRUE(Keywords("nobody").empty()); }

// The count shows which calls reached the speech module: two for the empty recording, since a null
// clip is not remembered, then one for k1. The second request for k1 leaves it at 3.
TEST_F(SpeechAnalysisTest, ARecordingIsDownloadedOnceAndAnEmptyOneIsAskedAgain) {
  auto download = [&](const char* key) {
    auto task = service->DownloadAsync(key);
    EXPECT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
    return task.Result();
  };
  EXPECT_EQ(download("empty"), nullptr);
  EXPECT_EQ(download("empty"), nullptr);
  EXPECT_EQ(speech->downloads, 2);
  speech->samples = std::vector<float>(1600, 0.25f);
  auto clip = download("k1");
  ASSERT_NE(clip, nullptr);
  // Compares pointers, so an equal but newly built clip would fail.
  EXPECT_EQ(download("k1"), clip);
  EXPECT_EQ(speech->downloads, 3);
}

// The later record, one day (86400000 ms) after the other, is placed first and must stay first.
// Sorting by ascending time anywhere on the way would break this.
TEST_F(SpeechAnalysisTest, MostRecentScoresMapInTheServicesOrder) {
  VeskSpeechModule::SpeechScore early{"f1", "a cat", "e", 0.5f, 1, 2, 0, "rhyme", "s1", 3, "talk"};
  VeskSpeechModule::SpeechScore later{"f2", "a hat", "e", 0.9f, 1, 2, 86400000, "talk", "s2", 4, "read"};
  speech->scores = {later, early};
  auto task = service->GetMostRecentAsync("p1", 100);
  ASSERT_TRUE(StepUntilDone([&] { return task.IsCompleted(); }));
  const auto& scores = task.Result();
  EXPECT_EQ(speech->askedProfile, "p1");
  EXPECT_EQ(speech->askedCount, 100);
  EXPECT_TRUE(speech->askedRefresh);
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].FileKey, "f2");
  EXPECT_EQ(scores[0].Sentence, "a hat");
  EXPECT_FLOAT_EQ(scores[0].Score, 0.9f);
  EXPECT_EQ(scores[0].Program, "talk");
  EXPECT_EQ(scores[0].Subprogram, "s2");
  EXPECT_EQ(scores[0].ActivityType, "read");
  EXPECT_EQ(scores[0].LessonNumber, 4);
  // Timestamp 0 is the local time of 1970-01-01 00:00 UTC.
  EXPECT_EQ(scores[1].DateTime, Engine::DateTime::FromUnixTimeMilliseconds(0).ToLocalTime());
  // A null pointer stands for no records and maps to an empty list.
  EXPECT_TRUE(Mappers::SpeechScoreMapper::ToModels(nullptr).empty());
}

}  // namespace
}  // namespace VazDashboard::Services
