/*
 * Checks how score keys are made and compared, how service listings merge with the cached scores,
 * and which keys count as plain file names. The fixture links a scripted peer, a switchable
 * connectivity state and a cache backed by a temporary file, and wraps a source around them. Tests
 * set the peer's answer first, then list a category and compare the returned keys in order. A held
 * source replaces the peer where a test must decide when the answer arrives.
 */
#include "dashboard/data/handwriting/CachedVeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/IWritingScoreDataSource.h"
#include "dashboard/data/handwriting/PhotoRecordID.h"
#include "dashboard/data/handwriting/VeskHandwritingWritingScoreDataSource.h"
#include "dashboard/data/handwriting/WritingCategoryID.h"
#include "dashboard/data/handwriting/WritingScoreMapper.h"
#include "dashboard/data/handwriting/WritingScoreModel.h"
#include "dashboard/data/handwriting/WritingScoreRepository.h"

#include <gtest/gtest.h>

#include "core/storage/LocalFileStorage.h"
#include "dashboard/core/DashboardTest.h"
#include "dashboard/data/storage/PersistentCache.h"
#include "platform/net/HttpTransfer.h"
#include "platform/runtime/Errors.h"
#include "services/servers/HandwritingServicePeer.h"
#include "speech/handwriting/VeskHandwriting.h"
#include "tests/peers/TempFolder.h"
#include "web/rest/connectivity/Connectivity.h"
#include "web/rest/connectivity/ConnectivityProbeTest.h"
#include "web/rest/connectivity/OnlineStatusExecutionSelector.h"

namespace VazDashboard::Repository::WritingScoreRepository {
namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Model::WritingPortfolio::PhotoRecordID;
using Model::WritingPortfolio::WritingScoreModel;

class WritingScoresTest : public DashboardTest {
 protected:
  // The peer member exists before this body runs. The CA file is set through a static call, so the
  // destructor replaces it for the tests that follow.
  WritingScoresTest() { Engine::HttpTransfer::SetExtraCaFile(peer.CaFile()); }
  ~WritingScoresTest() override { Engine::HttpTransfer::SetExtraCaFile(""); }

  // Every source built here uses the fixture's connectivity and cache, so a test can switch to
  // offline mode or inspect the cache from outside the source.
  std::shared_ptr<CachedVeskHandwritingWritingScoreDataSource> Cached(
      std::shared_ptr<IWritingScoreDataSource> inner) {
    return std::make_shared<CachedVeskHandwritingWritingScoreDataSource>(
        inner, std::make_shared<VeskWeb::OnlineStatusExecutionSelector>(connectivity), cache);
  }
  // The token callback captures the fixture, so the returned source must not be used after the
  // test ends.
  std::shared_ptr<IWritingScoreDataSource> Service() {
    auto client = std::make_shared<VeskHandwritingModule::VeskHandwriting>(
        peer.BaseUrl(), [this] { return std::optional<std::string>(peer.Token()); },
        [] { return Engine::Task<>::FromResult(std::optional<std::string>("t")); });
    return std::make_shared<VeskHandwritingWritingScoreDataSource>(client);
  }
  // Writes one record as JSON by hand. With key "r2", time 300 and local key "K" the metadata is
  // {"LOCAL_FILE_KEY": "K"}; without a local key it is an empty object. Nothing is escaped, so
  // keys must not contain quotes or backslashes.
  static std::string Record(const std::string& key, int64_t created, const std::string& localKey = {}) {
    std::string metadata = localKey.empty() ? "{}" : R"({"LOCAL_FILE_KEY": ")" + localKey + R"("})";
    return R"({"fileKey": ")" + key + R"(", "createTime": )" + std::to_string(created) +
           R"(, "updateTime": 0, "metadata": )" + metadata + "}";
  }
  // Replaces the peer's whole list answer, keeping the given order, so a test can send records
  // unsorted. A comma goes before each record but the first.
  void Answer(std::vector<std::string> records) {
    std::string body = R"({"writingScores": [)";
    for (size_t i = 0; i < records.size(); ++i) body += (i ? "," : "") + records[i];
    peer.SetScoreListBody(body + "]}");
  }
  // Blocks this thread for at most 30 seconds. Reading the result afterwards rethrows a failure,
  // which the invalid metadata case relies on.
  template <class T>
  static T Await(Engine::Task<T> task) {
    EXPECT_TRUE(task.Wait(std::chrono::seconds(30)));
    return task.Result();
  }
  // Reduces scores to their keys so that one comparison covers both content and order; "?" stands
  // for a score without a key.
  static std::vector<std::string> Keys(const Scores& scores) {
    std::vector<std::string> keys;
    for (const auto& s : scores) keys.push_back(s->PhotoRecordID.FileKey.value_or("?"));
    return keys;
  }

  Peers::HandwritingServicePeer peer;
  // The order of these members matters: the storage takes its path from `folder`, the cache takes
  // the storage, and the connectivity takes the probe. Destruction runs in reverse, so the folder
  // goes after the storage that uses it.
  Peers::TempFolder folder;
  std::shared_ptr<VeskWeb::ScriptedReachability> probe = std::make_shared<VeskWeb::ScriptedReachability>();
  std::shared_ptr<VeskWeb::Connectivity> connectivity =
      std::make_shared<VeskWeb::Connectivity>(probe, std::string("https://probe.test/"), true);
  std::shared_ptr<Utils::IO::LocalFileStorage> storage =
      std::make_shared<Utils::IO::LocalFileStorage>(folder / "WritingPortfolio.dat");
  std::shared_ptr<ScoreCache> cache =
      std::make_shared<Services::PersistentCache<WritingCategoryID, std::vector<WritingScoreModel>>>(storage);
};

TEST_F(WritingScoresTest, IdsAndTheLocalRecord) {
  EXPECT_EQ(WritingCategoryID("7", "writing", "20001").ToString(), "7-writing-20001");
  EXPECT_EQ(WritingCategoryID("7", "writing", "20001"), WritingCategoryID("7", "writing", "20001"));
  // An absent activity and an empty one are different categories, even though both have no text to
  // show.
  EXPECT_NE(WritingCategoryID("7", std::nullopt, "1"), WritingCategoryID("7", "", "1"));
  try {
    PhotoRecordID(std::nullopt, std::nullopt);
    FAIL();
  } catch (const Engine::ArgumentException& e) {
    EXPECT_NE(std::string(e.what()).find("remoteFileKey and localFileKey cannot both be null."),
              std::string::npos);
  }
  // `FileKey` is the service's key when there is one and the device key otherwise.
  EXPECT_EQ(PhotoRecordID(std::nullopt, "L").FileKey, "L");
  EXPECT_EQ(PhotoRecordID("R", "L").FileKey, "R");

  // The zone must be in place before the clock is built, since `ToUniversalTime` depends on it. At
  // nine hours ahead, 14:05:07.123 local is stored as 05:05:07.123 UTC, and the key has to show
  // the local time again.
  Engine::ScopedTimeZone zone{std::make_shared<Engine::FixedOffsetTimeZone>(TimeSpan::FromHours(9))};
  auto clock = std::make_shared<Engine::ManualClock>(
      DateTime(2021, 3, 9, 14, 5, 7, DateTimeKind::Local).AddMilliseconds(123).ToUniversalTime());
  Engine::ScopedClock scoped{clock};
  EXPECT_EQ(WritingScoreModel::GetLocalFileKey("writing", "20001"), "writing-20001_2021-03-09_14-05-07-123");
  auto local = WritingScoreModel::CreateLocalScore("7", "writing", "20001", 1000, std::nullopt);
  EXPECT_EQ(local->PhotoRecordID.LocalFileKey, "writing-20001_2021-03-09_14-05-07-123");
  EXPECT_EQ(local->PhotoRecordID.FileKey, local->PhotoRecordID.LocalFileKey);
  EXPECT_FALSE(local->PhotoRecordID.RemoteFileKey);
  EXPECT_EQ(*local->Metadata.TryGet("LOCAL_FILE_KEY")->AsString(), *local->PhotoRecordID.LocalFileKey);
  // The manual clock stands still between the two readings, so exact equality holds.
  EXPECT_EQ(local->CreateTime, DateTime::UtcNow().ToUnixTimeMilliseconds());
  EXPECT_FALSE(local->DidUpload);
}

TEST_F(WritingScoresTest, OnlineListingsMergeIntoTheCacheAndReplaceLocalRecordsOfTheirKey) {
  auto source = Cached(Service());
  // The later record is sent first, so the expected order "a", "b" can't simply be the order of
  // the answer.
  Answer({Record("b", 200), Record("a", 100)});
  EXPECT_EQ(Keys(Await(source->GetWritingScoresAsync("7", "writing", "20001", {}))),
            (std::vector<std::string>{"a", "b"}));  // by create time
  // The cache is written to its file here. A second storage object opened on the same path then
  // shows that the data reached the disk and not just the first object's memory.
  source->Save();
  EXPECT_TRUE(Utils::IO::LocalFileStorage(folder / "WritingPortfolio.dat").ContainsKey("7-writing-20001"));

  // A photo not uploaded yet, with the earliest creation time, so it sorts before the service's
  // records.
  auto local = std::make_shared<WritingScoreModel>("7", "writing", "1", PhotoRecordID(std::nullopt, "K"), 50,
                                                   std::nullopt, WritingScoreModel::MetadataMap{}, false);
  source->AddAsync(local).Wait();
  // This answer does not mention "K". The local score must survive the merge and, with time 50
  // against 100, come first.
  Answer({Record("r1", 100)});
  EXPECT_EQ(Keys(Await(source->GetWritingScoresAsync("7", "writing", "1", {}))),
            (std::vector<std::string>{"K", "r1"}));
  // "r2" names "K" as its device key, so it takes the place of the local score instead of standing
  // beside it. "r1" is listed a second time and still appears once.
  Answer({Record("r1", 100), Record("r2", 300, "K")});
  auto merged = Await(source->GetWritingScoresAsync("7", "writing", "1", {}));
  EXPECT_EQ(Keys(merged), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(merged[1]->PhotoRecordID.LocalFileKey, "K");
  EXPECT_TRUE(merged[1]->DidUpload);

  // A "LOCAL_FILE_KEY" that is not a text fails the listing.
  peer.SetScoreListBody(
      R"({"writingScores": [{"fileKey": "x", "createTime": 1, "metadata": {"LOCAL_FILE_KEY": 3}}]})");
  EXPECT_THROW(Await(source->GetWritingScoresAsync("7", "writing", "1", {})), std::exception);
}

TEST_F(WritingScoresTest, OfflineListingsReadTheCacheAndAnUnknownCategoryIsEmpty) {
  auto source = Cached(Service());
  auto local = std::make_shared<WritingScoreModel>("7", "writing", "1", PhotoRecordID(std::nullopt, "K"), 50,
                                                   10, WritingScoreModel::MetadataMap{}, false);
  // Added while online and waited for, so the score is in the cache before the mode changes.
  source->AddAsync(local).Wait();
  connectivity->SetIsOfflineModeEnabled(true);
  EXPECT_EQ(Keys(Await(source->GetWritingScoresAsync("7", "writing", "1", {}))),
            std::vector<std::string>{"K"});
  // A category that was never cached gives an empty list offline, not an error.
  EXPECT_TRUE(Await(source->GetWritingScoresAsync("7", "writing", "other", {})).empty());
}

// Holds its answer until released.
class Held : public IWritingScoreDataSource {
 public:
  // The test completes this source by hand, so it can cancel while the listing is still waiting.
  Engine::TaskCompletionSource<Scores> answer;
  Engine::Task<void> AddAsync(Score) override { return Engine::Task<>::CompletedTask(); }
  Engine::Task<Scores> GetWritingScoresAsync(const std::string&, const std::string&, const std::string&,
                                             Engine::CancellationToken) override {
    return answer.Task();
  }
  void Save() override {}
};

TEST_F(WritingScoresTest, ACancelledListingEndsEmptyAndLeavesTheCache) {
  auto held = std::make_shared<Held>();
  auto source = Cached(held);
  Engine::CancellationTokenSource cancel;
  auto task = source->GetWritingScoresAsync("7", "writing", "1", cancel.Token());
  // The cancel has to come before the answer. The inner task then still succeeds with one score,
  // which shows that the caller's token decides the outcome and not a failed request.
  cancel.Cancel();
  held->answer.TrySetResult(
      {std::make_shared<WritingScoreModel>("7", "writing", "1", PhotoRecordID("r", std::nullopt), 1,
                                           std::nullopt, WritingScoreModel::MetadataMap{}, true)});
  EXPECT_TRUE(Await(task).empty());
  std::vector<WritingScoreModel> kept;
  // The late answer must not be stored either, or a later offline listing would show scores from a
  // cancelled request.
  EXPECT_FALSE(cache->TryGetValue(WritingCategoryID("7", "writing", "1"), kept));
}

TEST(WritingFileKeyTest, OnlyPlainSegmentsNameADeviceFile) {
  // Pairs a key with the expected verdict. The rejected keys cover an absent and an empty key, dot
  // segments at different places, empty segments from leading, doubled and trailing slashes, and
  // characters outside the permitted set, among them a two-byte UTF-8 letter.
  struct Case {
    std::optional<std::string> key;
    bool plain;
  } cases[] = {{"writing-20001_2021-03-09_14-05-07-123", true},
               {"a.jpg", true},
               {std::nullopt, false},
               {"", false},
               {".", false},
               {"..", false},
               {"../x", false},
               {"a/b", true},
               {"writing/7/w1.png", true},
               {"/etc/passwd", false},
               {"a//b", false},
               {"a/", false},
               {"a/./b", false},
               {"writing/../../x", false},
               {"a/..", false},
               {"a\\b", false},
               {"a b", false},
               {"\xc3\xa9", false}};
  // The key is added to the failure message, with "none" for the absent one, so a failing row can
  // be told apart.
  for (const auto& c : cases)
    EXPECT_EQ(Model::WritingPortfolio::IsSafeFileKey(c.key), c.plain) << c.key.value_or("none");
}

}  // namespace
}  // namespace VazDashboard::Repository::WritingScoreRepository
