/*
 * Fires learning events through the facade and reads back what reached the sender's queue and the
 * learning-records database. The fixture stops the clock, loads one lesson page, installs the
 * records and fills a stamp source; a test then alters the stamps, the clock or the installed
 * manager between calls. All of these are reached through statics, so the order of changes and
 * calls decides what a record carries: it takes the values in force when its event fires. Checks
 * on content parse the queued JSON, and checks on field order and format compare the raw text.
 */
#include "records/collection/CommonDataCollectionManager.h"

#include <nlohmann/json.hpp>

#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/FreePenWriting.h"
#include "platform/device/Application.h"
#include "platform/runtime/DateTime.h"
#include "records/collection/HandedLaunch.h"
#include "records/collection/PageVisit.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"

namespace {

using Json = nlohmann::json;
using Button = CommonDataCollectionManager::ButtonType;

class CommonDataCollectionManagerTest : public Engine::TestWorld {
 protected:
  static constexpr int64_t kNow = 1'700'000'000'000;
  CommonDataCollectionManagerTest() {
    // The cast is exact, since this value is far below 2^53, so timestamps can be compared for
    // equality.
    clock->Set(Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(kNow)));
    Engine::Clock::Set(clock);
    LoadLessonPages({kPage});
    InstallRecords();
    Step();  // the sender loads its (empty) queue in its first frame
    *CommonGlobalStateData::appIdentificationMid = "lumeno.app";
    // These come back in the records as contentsMid 10001, the activity id, contentTypeMid 12,
    // contentId 7 and version 3.
    stamps.exercise = {10001, kPage, 12, 7, 3};
    stamps.hoplarkAppID = "partner-app";
    stamps.profile = "prof-1";
    // The session part is stamped with a prefix: "sess-1" is expected as "V2_sess-1".
    stamps.account = GlobalAccountIds{"acc-1", "sess-1"};
  }
  // Takes the stopped clock out of the global slot, so that it does not outlive this test there.
  ~CommonDataCollectionManagerTest() override { Engine::Clock::Set(nullptr); }

  // Parses a fresh copy of the queue on each call, so a result taken before an event does not show
  // it. A text that is not valid JSON throws and fails the test.
  std::vector<Json> Queued() {
    std::vector<Json> texts;
    for (const auto& text :
         DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue)
      texts.push_back(Json::parse(text));
    return texts;
  }
  // The unparsed texts, needed where field order matters: nlohmann::json sorts an object's keys
  // and would hide a changed order.
  std::vector<std::string> QueuedTexts() {
    return DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue;
  }

  static inline const std::string kPage = "activity.launcher.sound-lesson1-book-10001.korea.2020";
  Peers::TestInstall install;
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  // A reference to the stamp source in use, so assigning to a member changes the next record's
  // stamps. Records already queued are finished text and stay as they are.
  TestStamps& stamps = InstallTestStamps();
};

// Sends the six events in a fixed order, pins the first record as a whole text and checks the name
// and detail of each one.
TEST_F(CommonDataCollectionManagerTest, EventsAreStampedAndTheirDetailsNestedAsText) {
  CommonDataCollectionManager::UnitOpen();
  CommonDataCollectionManager::UnitClose(Button::done);
  CommonDataCollectionManager::AudioPlayed("cat");
  // The quotes pass through two layers of JSON: the detail escapes them once, and the record
  // escapes that detail again as a string. Parsing the record removes just the outer layer.
  CommonDataCollectionManager::TextDisplayed("a \"cat\"");
  CommonDataCollectionManager::GoalAchieved();
  CommonDataCollectionManager::LogRecord(R"({"interactedWord":"cat","isCorrect":true})");
  auto texts = QueuedTexts();
  ASSERT_EQ(texts.size(), 6u);
  // The full text pins the field order, the number format and that an event without details has an
  // empty specificField instead of none.
  EXPECT_EQ(texts[0],
            R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":")" +
                kPage +
                R"(","timestamp":1700000000000,"specificField":"","version":3,"appID":"lumeno.app",)"
                R"("exAppId":"partner-app","eventName":"unit_open"})");
  struct Case {
    const char* eventName;
    const char* specificField;
  };
  // Entry i belongs to the i-th call above. The size assertion before it keeps the loop inside
  // this table.
  const Case cases[] = {{"unit_open", ""},
                        {"unit_close", R"({"closeButton":"done"})"},
                        {"audio_played", R"({"playedText":"cat"})"},
                        {"text_displayed", R"({"textDisplayed":"a \"cat\""})"},
                        {"goal_achieved", ""},
                        {"action_response", R"({"interactedWord":"cat","isCorrect":true})"}};
  auto queued = Queued();
  for (std::size_t i = 0; i < queued.size(); ++i) {
    EXPECT_EQ(queued[i]["eventName"], cases[i].eventName);
    EXPECT_EQ(queued[i]["specificField"], cases[i].specificField) << cases[i].eventName;
  }
}

// Makes three opens under changing ids and reads them together at the end, which shows that each
// was stamped when it was made. They are all queued though no close lies between them; each
// follows a change of the stamped ids.
TEST_F(CommonDataCollectionManagerTest, StampingFollowsTheOfflineFlagAndTheAccount) {
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_ACCID, "off-acc");
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_PROFILEID, "off-prof");
  ConfigPlayerPrefs::setString(CONFIGIDX::OFFLINE_SESSIONID, "off-sess");
  // The account set by the fixture is still there, so the first record shows that the offline ids
  // win over it. The offline session is taken as stored, without the "V2_" prefix.
  stamps.offline = true;
  CommonDataCollectionManager::UnitOpen();
  stamps.offline = false;
  // With neither the offline flag nor an account, accId falls back to the device id and the
  // session is empty, while the profile is still stamped.
  stamps.account = std::nullopt;
  CommonDataCollectionManager::UnitOpen();
  stamps.profile = std::nullopt;
  stamps.exercise = {0, 0, 0, 0};
  CommonDataCollectionManager::UnitOpen();
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 3u);
  EXPECT_EQ(queued[0]["accId"], "off-acc");
  EXPECT_EQ(queued[0]["profId"], "off-prof");
  EXPECT_EQ(queued[0]["sessionId"], "off-sess");
  EXPECT_EQ(queued[1]["accId"], "DEVICE_ID_" + Engine::Application::DeviceUniqueIdentifier());
  EXPECT_EQ(queued[1]["sessionId"], "");
  EXPECT_EQ(queued[1]["profId"], "prof-1");
  // Before any exercise: no activity and version 0.
  EXPECT_EQ(queued[2]["activityId"], "");
  EXPECT_EQ(queued[2]["version"], 0);
  EXPECT_EQ(queued[2]["profId"], "");
}

TEST_F(CommonDataCollectionManagerTest, ARecordBuiltByAnActivityGetsTheStampedValues) {
  DataCollectionCommonActivityReq req;
  // The account and the time are set to values that must not survive: "mine" becomes "acc-1" and 5
  // becomes kNow. The detail and the event name are the caller's and are kept.
  req.accId = "mine";
  req.timestamp = 5;
  req.specificField = R"({"answer":"dog"})";
  req.eventName = "action_response";
  ActivityDataCollectionManager::LogRecord(req);
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["accId"], "acc-1");
  EXPECT_EQ(queued[0]["timestamp"], kNow);
  EXPECT_EQ(queued[0]["specificField"], R"({"answer":"dog"})");
}

TEST_F(CommonDataCollectionManagerTest, TheDatabaseLearnsAlsoWhileTheQueueIsOff) {
  LogManager::Instance()->logEnabled = false;
  // Shows first that the queue refuses a record, so the empty queue below is due to the switch and
  // not to events that never fired.
  EXPECT_FALSE(LogManager::Instance()->LogRecord(DataCollectionCommonActivityReq{}));
  CommonDataCollectionManager::UnitOpen();
  CommonDataCollectionManager::TextDisplayed("cat");
  EXPECT_TRUE(QueuedTexts().empty());
  auto& db = VeskData::OfflineDataCollection::SharedData();
  // The open makes the timeSpent row and the displayed text the exposureHistory row. execAndGet
  // reads the first column of the first row and throws when there is none, so a lost row fails the
  // test as well.
  EXPECT_EQ(db.Database().execAndGet("SELECT COUNT(*) FROM timeSpent").getInt(), 1);
  EXPECT_EQ(db.Database().execAndGet("SELECT keyword FROM exposureHistory").getString(), "cat");
  EXPECT_EQ(db.Database().execAndGet("SELECT activityType FROM timeSpent").getString(), "book");
}

TEST_F(CommonDataCollectionManagerTest, TheQueueAndTheDatabaseGetTheSameText) {
  CommonDataCollectionManager::UnitOpen();
  // Sets the two timestamps 7 ms apart, so a database that mixed up the open and close times would
  // be noticed.
  clock->Advance(Engine::TimeSpan::FromMilliseconds(7));
  CommonDataCollectionManager::UnitClose(Button::back);
  auto& db = VeskData::OfflineDataCollection::SharedData();
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(db.Database().execAndGet("SELECT openTimestamp FROM timeSpent").getInt64(),
            queued[0]["timestamp"]);
  EXPECT_EQ(db.Database().execAndGet("SELECT closeTimestamp FROM timeSpent").getInt64(),
            queued[1]["timestamp"]);
  EXPECT_EQ(db.Database().execAndGet("SELECT closeButton FROM timeSpent").getString(), "back");
}

// One visit is one open row and one close: the page's second open (the loading scene opened it
// already) is not recorded again, an exit with no close of its own closes it, a later exit finds
// it closed, and a close stamped with another page's exercise is not sent to close nothing.
TEST_F(CommonDataCollectionManagerTest, AVisitIsOpenedOnceAndClosedOnce) {
  auto& db = VeskData::OfflineDataCollection::SharedData().Database();
  // The condition is pasted into the SQL as it stands. A NULL closeTimestamp marks a visit that is
  // still open.
  auto rows = [&](const char* where) {
    return db.execAndGet(std::string("SELECT COUNT(*) FROM timeSpent WHERE ") + where).getInt();
  };
  CommonDataCollectionManager::UnitOpen();
  // With the time moved on, the second open would carry a new timestamp, and it still counts as
  // the same visit.
  clock->Advance(Engine::TimeSpan::FromMilliseconds(5));
  CommonDataCollectionManager::UnitOpen();
  EXPECT_TRUE(PageVisit::IsOpen());
  clock->Advance(Engine::TimeSpan::FromMilliseconds(5));
  PageVisit::CloseOpenVisit(Button::done);
  // The visit was closed with "done" just before, so this call neither queues a record nor
  // replaces the button.
  PageVisit::CloseOpenVisit(Button::back);
  // A page's own close after the scene change closed its visit (the colouring page's back).
  CommonDataCollectionManager::UnitClose(Button::back);
  EXPECT_FALSE(PageVisit::IsOpen());
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0]["eventName"], "unit_open");
  EXPECT_EQ(queued[1]["specificField"], R"({"closeButton":"done"})");
  EXPECT_EQ(rows("closeTimestamp IS NULL"), 0);
  EXPECT_EQ(rows("closeButton = 'done'"), 1);

  // The same page opened again after its close is a new visit; its own close comes first this
  // time, and the scene change after it finds the visit closed.
  clock->Advance(Engine::TimeSpan::FromMilliseconds(5));
  CommonDataCollectionManager::UnitOpen();
  EXPECT_EQ(Queued().size(), 3u);
  clock->Advance(Engine::TimeSpan::FromMilliseconds(5));
  CommonDataCollectionManager::UnitClose(Button::back);
  PageVisit::CloseOpenVisit(Button::back);
  // No visit is open here, so the count stays at four: the two records of the first visit and the
  // two of the second.
  CommonDataCollectionManager::UnitClose(Button::done);
  ASSERT_EQ(Queued().size(), 4u);
  EXPECT_EQ(Queued()[3]["specificField"], R"({"closeButton":"back"})");
  EXPECT_EQ(rows("closeTimestamp IS NULL"), 0);
  clock->Advance(Engine::TimeSpan::FromMilliseconds(5));
  CommonDataCollectionManager::UnitOpen();
  EXPECT_EQ(Queued().size(), 5u);
  // The exercise changes while the visit is open, so its close would name a page that was never
  // opened. The close is not queued and the count stays at five, yet the visit still ends.
  stamps.exercise = {10002, "another-page", 12, 8, 3};
  PageVisit::CloseOpenVisit(Button::back);
  EXPECT_EQ(Queued().size(), 5u);
  EXPECT_FALSE(PageVisit::IsOpen());
}

TEST_F(CommonDataCollectionManagerTest, OlderRecordsAreStampedAndQueuedOnly) {
  DataCollectionRhymeExerciseReq rhyme;
  rhyme.lessonId = 4;
  rhyme.isCompleted = true;
  CommonDataCollectionManager::LogRecord(&rhyme);
  DataCollectionCommonExerciseReq common;
  common.eventName = "unit_open";
  common.contentsMid = 9;
  CommonDataCollectionManager::LogRecord(&common);
  // The cast picks the overload, since a bare nullptr fits several of them. The count of two below
  // shows that a null record queues nothing.
  CommonDataCollectionManager::LogRecord(static_cast<const DataCollectionRhymeLessonReq*>(nullptr));
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[0]["msgType"], 5403);
  // The 5403 record takes its content, row and type from the stamped exercise and keeps the
  // caller's lessonId. The 5501 record keeps the caller's contentsMid 9 and takes the version from
  // the exercise.
  EXPECT_EQ(queued[0]["contentId"], 7);
  EXPECT_EQ(queued[0]["contentsMid"], 10001);
  EXPECT_EQ(queued[0]["contentTypeMid"], 12);
  EXPECT_EQ(queued[0]["lessonId"], 4);
  // The key is "appId" in this record but "appID" in 5501 and 5503. A wrong key would read as null
  // here and fail the comparison.
  EXPECT_EQ(queued[0]["appId"], "lumeno.app");
  EXPECT_EQ(queued[1]["msgType"], 5501);
  EXPECT_EQ(queued[1]["version"], 3);
  EXPECT_EQ(queued[1]["contentsMid"], 9);
  // 5501 records reach only the queue: the database saw no event.
  EXPECT_EQ(VeskData::OfflineDataCollection::SharedData()
                .Database()
                .execAndGet("SELECT COUNT(*) FROM timeSpent")
                .getInt(),
            0);
  // Without a profile store the 5403 record is dropped.
  stamps.profile = std::nullopt;
  // This differs from a 5503 record, which is still queued without a profile and has an empty
  // profId.
  CommonDataCollectionManager::LogRecord(&rhyme);
  EXPECT_EQ(Queued().size(), 2u);
}

// The play state's exercise moves on after an activity took its launch (the balloon game, a debug
// clear): the activity's records keep the exercise it was handed until the activity is gone.
TEST_F(CommonDataCollectionManagerTest, TheHandedLaunchStampsTheRecordsWhileItsActivityLives) {
  const std::string handedPage = "vaz_rhyme_l01_p02";
  auto* activity = Engine::GameObject::Create("Activity");
  HandedLaunch::Hand(ExerciseInfo(20002, handedPage, 31, 4, 6), activity);
  // Set after the hand-over, so 99999 or version 3 in a record made while the activity lives would
  // mean that the wrong exercise was stamped.
  stamps.exercise = {99999, kPage, 12, 7, 3};
  CommonDataCollectionManager::UnitOpen();
  DataCollectionRhymeExerciseReq rhyme;
  CommonDataCollectionManager::LogRecord(&rhyme);
  CommonDataCollectionManager::UnitClose(Button::back);
  // The activity must be gone before the next call, as no frame is stepped in between.
  Engine::DestroyImmediate(activity);
  CommonDataCollectionManager::UnitOpen();
  struct Case {
    const char* eventName;
    std::string activityId;
    int version;
  };
  const Case visits[] = {
      {"unit_open", handedPage, 6}, {"unit_close", handedPage, 6}, {"unit_open", kPage, 3}};
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 4u);
  // The older exercise record carries the handed row, type and content.
  EXPECT_EQ(queued[1]["msgType"], 5403);
  EXPECT_EQ(queued[1]["contentId"], 4);
  EXPECT_EQ(queued[1]["contentsMid"], 20002);
  EXPECT_EQ(queued[1]["contentTypeMid"], 31);
  // Skips index 1, the 5403 record queued between the open and the close, which has no eventName
  // and is checked above.
  const std::size_t at[] = {0, 2, 3};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(queued[at[i]]["eventName"], visits[i].eventName) << i;
    EXPECT_EQ(queued[at[i]]["activityId"], visits[i].activityId) << i;
    EXPECT_EQ(queued[at[i]]["version"], visits[i].version) << i;
  }
}

TEST_F(CommonDataCollectionManagerTest, WithoutAManagerEventsAreDropped) {
  CommonDataCollectionManager::SetInstance(nullptr);
  EXPECT_FALSE(CommonDataCollectionManager::IsInitlize());
  CommonDataCollectionManager::UnitOpen();
  CommonDataCollectionManager::LogRecord("{}");
  // This static call also goes through the installed manager, so it is dropped like the facade's
  // own calls.
  ActivityDataCollectionManager::LogRecord(DataCollectionCommonActivityReq{});
  EXPECT_TRUE(QueuedTexts().empty());
  // A plain manager builds 5501 records.
  CommonDataCollectionManager::SetInstance(std::make_shared<CommonDataCollectionManager>());
  CommonDataCollectionManager::UnitOpen();
  CommonDataCollectionManager::UnitClose(Button::restart);
  // A plain manager does not take 5503 records, so the count below covers the open and the close
  // alone.
  ActivityDataCollectionManager::LogRecord(DataCollectionCommonActivityReq{});
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 2u);
  EXPECT_EQ(queued[1]["msgType"], 5501);
  EXPECT_EQ(queued[1]["specificField"], R"({"closeButton":"restart"})");
}

// Calls the card's static report directly, without creating a card. Installing the manager sets
// this report, and the record must equal the one AudioPlayed would make.
TEST_F(CommonDataCollectionManagerTest, TheKeywordCardReportsItsWordAsAudio) {
  (*Common::FreePenWriting::KeywordView::audioPlayed)("apple");
  auto queued = Queued();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0]["eventName"], "audio_played");
  EXPECT_EQ(queued[0]["specificField"], R"({"playedText":"apple"})");
}

TEST_F(CommonDataCollectionManagerTest, CoordinatesHaveTwoDecimalsAndInvariantGrouping) {
  struct Case {
    float value;
    const char* text;
  };
  // The last value is below 2^24, so a float holds it exactly and the expected digits are not
  // blurred by rounding.
  for (auto [value, text] :
       {Case{1234.5f, "1,234.50"}, Case{0, "0.00"}, Case{-3.456f, "-3.46"}, Case{1234567.0f, "1,234,567.00"}})
    EXPECT_EQ(CommonDataCollectionManager::GetDecimalPoint(value), text) << value;
}

}  // namespace
