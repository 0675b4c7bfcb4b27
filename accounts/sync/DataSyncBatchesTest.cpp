// The data sync's upload of the record lines in batches, and the batch limit.
#include "accounts/sync/DataSync.h"

#include <nlohmann/json.hpp>

#include "accounts/hooks/RoutineHost.h"
#include "accounts/sync/DataSyncTest.h"

std::vector<std::vector<std::string>> DataSyncTest::Batches() {
  std::vector<std::vector<std::string>> out;
  for (const auto& body : peer.CollectedEvents()) {
    auto json = Json::parse(body, nullptr, false);
    if (json.is_object() && json["msgType"] == 5003) out.push_back(json["dataCollectionPackets"]);
  }
  return out;
}

TEST_F(DataSyncTest, RecordLinesGoInBatchesAndARefusedBatchIsSentAgain) {
  std::string text;
  for (int i = 0; i < 45; ++i) text += "{\"n\":" + std::to_string(i) + "}\n";
  WriteFile(LogFolder("p-1") + "big.recordData", text);
  WriteFile(LogFolder("p-1") + "empty.log", "");
  peer.Inject(Fault{.kind = FaultKind::Status, .value = 500, .msgType = 5003});
  Engine::LogCapture capture;
  // The first batch fails once; the user asks to try again.
  Run([&](auto done) {
    AccountsRoutines::Host()->StartRoutine([](auto finish) -> Engine::Routine {
      co_await DataSync::SendAllLogsAndDelete();
      finish();
    }(done));
  });
  EXPECT_EQ(boxes, (std::vector<std::string>{"Cannot connect to the network.\nPlease try again."}));
  // One line per batch sent: the failed exchange as an error with its reason, the others with the
  // answer.
  EXPECT_EQ(capture.Count(Engine::LogType::Error,
                          "DataCollectionAllTogetherV2Req Failed, errCode : UNKNOWN, "
                          "response : "),
            1);
  EXPECT_EQ(
      capture.Count(Engine::LogType::Log, "DataCollectionAllTogetherV2Req errCode : NONE, response : {"), 3);
  auto batches = Batches();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0], batches[1]);
  EXPECT_EQ(batches[1].size(), 20u);
  EXPECT_EQ(batches[2].size(), 20u);
  EXPECT_EQ(batches[3].size(), 5u);
  EXPECT_EQ(batches[3].back(), "{\"n\":44}");
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("p-1") + "big.log"));
  // An empty record file is neither sent nor deleted, so its folder stays.
  EXPECT_TRUE(Engine::Files::Exists(LogFolder("p-1") + "empty.log"));
}

TEST_F(DataSyncTest, BatchLimitFromMasterData) {
  struct Case {
    std::string text;
    int limit;
  };
  for (const auto& [text, limit] : {Case{"50", 50}, Case{"lots", 20}, Case{"0", 20}, Case{"-3", 20}}) {
    Engine::PerWorldSlot::ResetAll();
    SetConstant("data_collection_limit", text);
    EXPECT_EQ(DataSync::LimitNumberOfLogs(), limit) << text;
  }
}

TEST_F(DataSyncTest, OneProfilesUploadTouchesOnlyItsOwnFolder) {
  // "p-1" is part of "p-12": the other profile's folder, its lines and its app data stay.
  WriteFile(LogFolder("p-12") + "other.log", "{\"other\":1}\n");
  embed_ProfileDataMergeLocalReq other;
  other.profId = "p-12";
  ASSERT_TRUE(SyncLogFiles::SaveAppData("p-12", other));
  WriteFile(LogFolder("p-1") + "mine.log", "{\"mine\":1}\n");
  embed_ProfileDataMergeLocalReq mine;
  mine.profId = "p-1";
  ASSERT_TRUE(SyncLogFiles::SaveAppData("p-1", mine));
  Run([&](auto done) {
    AccountsRoutines::Host()->StartRoutine([](auto finish) -> Engine::Routine {
      co_await DataSync::SendLogsAndDeleteFiles("p-1");
      finish();
    }(done));
  });
  EXPECT_EQ(Batches(), (std::vector<std::vector<std::string>>{{"{\"mine\":1}"}}));
  EXPECT_FALSE(Engine::Files::Exists(LogFolder("p-1")));
  EXPECT_TRUE(Engine::Files::Exists(LogFolder("p-12") + "other.log"));
  EXPECT_TRUE(SyncLogFiles::LoadAppData("p-12").has_value());
}
