// The whole way of learning events, from the facade to the queue file, the upload body and the
// learning-records database, pinned byte for byte and row for row.
#include <zlib.h>

#include <SQLiteCpp/Statement.h>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/state/CommonGlobalStateData.h"
#include "platform/device/Files.h"
#include "platform/device/Reachability.h"
#include "platform/runtime/DateTime.h"
#include "platform/scene/Runtime.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"
#include "web/MessageServerTest.h"

namespace {

using Strings = std::vector<std::string>;
using Button = CommonDataCollectionManager::ButtonType;

// The third hyphen-separated part of each id is expected as the activity type in the database:
// "book", "rhyme_quiztime" and "zentri_trace". The number after it matches the contentsMid that
// PlayEvents stamps with the page.
constexpr const char* kBook = "activity.launcher.sound-lesson1-book-10001.korea.2020";
constexpr const char* kQuiz = "activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y";
constexpr const char* kTrace = "activity.launcher.zentri-lesson3-zentri_trace-42.x.y";

// Adds the records, a manual clock and stamps to a test that has a message server as its peer, so
// one set of events can be followed into the queue, the file, the upload and the database.
class LearningRecordPathTest : public MessageServerTest {
 protected:
  static constexpr int64_t kNow = 1'700'000'000'000;

  void SetUp() override {
    MessageServerTest::SetUp();
    clock->Set(Engine::DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(kNow)));
    Engine::Clock::Set(clock);
    // All three pages that PlayEvents visits are loaded before the records are installed.
    LoadLessonPages({kBook, kQuiz, kTrace});
    InstallRecords();
    Step();  // the sender loads its (empty) queue
    *CommonGlobalStateData::appIdentificationMid = "lumeno.app";
    stamps = &InstallTestStamps();
    stamps->hoplarkAppID = "partner-app";
    stamps->profile = "prof-1";
    // Lies 2.5 seconds before the current engine time, which gives the rhyme record its
    // playingDuration of 2500. This is not the manual clock: the milliseconds that PlayEvents adds
    // do not count, and it steps no frame that would lengthen the duration.
    stamps->startExeciseTime = static_cast<float>(Engine::Time::timeAsDouble() - 2.5);
    stamps->account = GlobalAccountIds{"acc-1", "sess-1"};
  }
  // Undoes the clock and the injected network state, both global, before the base takes down the
  // server.
  void TearDown() override {
    Engine::Clock::Set(nullptr);
    Engine::Reachability::UseHost();
    MessageServerTest::TearDown();
  }

  // Moves the manual clock without stepping a frame, so no queue file is written and nothing is
  // sent between events.
  void Later(int milliseconds) { clock->Advance(Engine::TimeSpan::FromMilliseconds(milliseconds)); }

  // One play of each kind of event, over a book, a recall quiz and a tracing activity.
  void PlayEvents() {
    stamps->exercise = {10001, kBook, 12, 7, 3};
    CommonDataCollectionManager::UnitOpen();
    // One millisecond between events gives each its own timestamp, so a record that was swapped or
    // stamped late shows up. The open has ...000 and the tracing event ...008.
    Later(1);
    // Covers three cases of text encoding: quotes, a newline and the two UTF-8 bytes of "é". The
    // first two are escaped in the detail and again in the record, while "é" stays as raw bytes.
    CommonDataCollectionManager::TextDisplayed("a \"cat\" \xC3\xA9\n");
    Later(1);
    CommonDataCollectionManager::AudioPlayed("cat.mp3");
    Later(1);
    CommonDataCollectionManager::LogRecord(R"({"interactedWord":"cat"})");
    Later(1);
    // Must come before the exercise changes below, because a close stamped with another page is
    // not queued. It completes the row of the open: ...000 to ...004 with "done".
    CommonDataCollectionManager::UnitClose(Button::done);
    Later(1);
    CommonDataCollectionManager::GoalAchieved();
    Later(1);
    stamps->exercise = {7, kQuiz, 45, 8, 4};
    // The two answers of the quiz come in different shapes: here "answer" with the text "False",
    // below "wordInteracted" with a real boolean. Both must end as recallHistory rows for "dog",
    // with 0 and then 1.
    CommonDataCollectionManager::LogRecord(R"({"answer":"dog","isCorrect":"False"})");
    Later(1);
    DataCollectionCommonActivityReq built;
    // The account and time set here must be overwritten by the stamps; the queued text shows
    // "acc-1" and ...007.
    built.accId = "mine";
    built.timestamp = 5;
    built.specificField = R"({"wordInteracted":"dog","isCorrect":true})";
    built.eventName = "action_response";
    ActivityDataCollectionManager::LogRecord(built);
    Later(1);
    stamps->exercise = {42, kTrace, 99, 9, 5};
    // The points lie 5 and 10 away from the start point (0, 0), and the expected tracingSegment
    // row holds their sum, 15. The path through the points would be 10 long, so the numbers tell
    // the two apart.
    CommonDataCollectionManager::LogRecord(
        R"({"traceType":2,"tracingOutcome":1,"index":0,"line":[{"x":3,"y":4},{"x":6,"y":8}],)"
        R"("tracingDuration":1500,"pointCount":2,"startPoint":{"x":0,"y":0}})");
    Later(1);
    DataCollectionRhymeExerciseReq rhyme;
    rhyme.lessonId = 4;
    rhyme.isCompleted = true;
    CommonDataCollectionManager::LogRecord(&rhyme);
    // No time passes after the rhyme record, so both older records carry ...009 and only their
    // order in the queue separates them.
    DataCollectionCommonExerciseReq common;
    common.eventName = "unit_open";
    common.contentsMid = 9;
    CommonDataCollectionManager::LogRecord(&common);
  }

  // Static, so that the lambda without captures in the upload test can call it.
  static Strings Queue() {
    return DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue;
  }

  // Every row of the tables that events write, in the order written; NULL for none.
  static Strings Rows() {
    Strings rows;
    auto& db = VeskData::OfflineDataCollection::SharedData().Database();
    for (const char* table : {"timeSpent", "exposureHistory", "activityWords", "recallHistory", "memoryModel",
                              "schedule", "scheduleGraph", "tracingSegment"}) {
      // Selecting all columns also pins their number and order: a column added to one of these
      // tables changes the expected rows.
      SQLite::Statement select(db, std::string("SELECT * FROM ") + table);
      while (select.executeStep()) {
        std::string row = table;
        for (int i = 0; i < select.getColumnCount(); ++i)
          row += "|" + (select.getColumn(i).isNull() ? std::string("NULL") : select.getColumn(i).getString());
        rows.push_back(row);
      }
    }
    // Makes the result independent of the order of tables and rows. Comparison is by byte, so
    // "cat.mp3|" comes before "cat|", because '.' is less than '|'; expected rows must be listed
    // that way.
    std::sort(rows.begin(), rows.end());
    return rows;
  }

  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  // Null until SetUp installs the stamps, so PlayEvents can only run after it.
  TestStamps* stamps = nullptr;
};

// The texts as the endpoint receives them and the queue file holds them, one per event above.
const Strings kTexts = {
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":1700000000000,"specificField":"","version":3,"appID":"lumeno.app","exAppId":"partner-app","eventName":"unit_open"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":1700000000001,"specificField":"{\"textDisplayed\":\"a \\\"cat\\\" é\\n\"}","version":3,"appID":"lumeno.app","exAppId":"partner-app","eventName":"text_displayed"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":1700000000002,"specificField":"{\"playedText\":\"cat.mp3\"}","version":3,"appID":"lumeno.app","exAppId":"partner-app","eventName":"audio_played"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":1700000000003,"specificField":"{\"interactedWord\":\"cat\"}","version":3,"appID":"lumeno.app","exAppId":"partner-app","eventName":"action_response"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":1700000000004,"specificField":"{\"closeButton\":\"done\"}","version":3,"appID":"lumeno.app","exAppId":"partner-app","eventName":"unit_close"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.sound-lesson1-book-10001.korea.2020","timestamp":1700000000005,"specificField":"","version":3,"appID":"lumeno.app","exAppId":"partner-app","eventName":"goal_achieved"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y","timestamp":1700000000006,"specificField":"{\"answer\":\"dog\",\"isCorrect\":\"False\"}","version":4,"appID":"lumeno.app","exAppId":"partner-app","eventName":"action_response"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y","timestamp":1700000000007,"specificField":"{\"wordInteracted\":\"dog\",\"isCorrect\":true}","version":4,"appID":"lumeno.app","exAppId":"partner-app","eventName":"action_response"})",
    R"({"msgType":5503,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","activityId":"activity.launcher.zentri-lesson3-zentri_trace-42.x.y","timestamp":1700000000008,"specificField":"{\"traceType\":2,\"tracingOutcome\":1,\"index\":0,\"line\":[{\"x\":3,\"y\":4},{\"x\":6,\"y\":8}],\"tracingDuration\":1500,\"pointCount\":2,\"startPoint\":{\"x\":0,\"y\":0}}","version":5,"appID":"lumeno.app","exAppId":"partner-app","eventName":"action_response"})",
    R"({"msgType":5403,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","contentsMid":42,"subjectMid":0,"lessonId":4,"contentTypeMid":99,"contentId":9,"playingDuration":2500,"actionCompletionTimestamp":1700000000009,"exercisePercentage":0.0,"isCompleted":true,"version":0,"appId":"lumeno.app","exAppId":"partner-app","contentAdditionalFields":""})",
    R"({"msgType":5501,"accId":"acc-1","profId":"prof-1","sessionId":"V2_sess-1","contentsMid":9,"subjectMid":0,"lessonId":0,"contentTypeMid":0,"contentId":0,"timestamp":1700000000009,"specificField":"","version":5,"appID":"lumeno.app","exAppId":"partner-app","eventName":"unit_open"})",
};

// The queue file: "VRC1", version 1, the queue record's schema fingerprint, the payload's length
// and CRC-32, then the payload: the count of texts and each text with its length.
std::vector<uint8_t> QueueFile(const Strings& texts) {
  // Appends the lowest byte first, whatever the byte order of the machine: 1 becomes 01 00 00 00.
  auto u32 = [](std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // Built before the header, which needs its length and checksum. An empty queue still has a
  // payload of four bytes, the count 0.
  std::vector<uint8_t> payload;
  u32(payload, static_cast<uint32_t>(texts.size()));
  for (const auto& text : texts) {
    // The length is in bytes, not characters, so "é" counts as two.
    u32(payload, static_cast<uint32_t>(text.size()));
    payload.insert(payload.end(), text.begin(), text.end());
  }
  std::vector<uint8_t> file{'V', 'R', 'C', '1'};
  u32(file, 1);
  for (uint8_t b : {0x1f, 0x85, 0xe4, 0x80, 0x73, 0x32, 0x01, 0x53}) file.push_back(b);
  u32(file, static_cast<uint32_t>(payload.size()));
  // The checksum covers the payload alone. With the marker, version, fingerprint, length and
  // checksum, the header takes 4 + 4 + 8 + 4 + 4 = 24 bytes.
  u32(file, static_cast<uint32_t>(crc32(0, payload.data(), static_cast<uInt>(payload.size()))));
  file.insert(file.end(), payload.begin(), payload.end());
  return file;
}

TEST_F(LearningRecordPathTest, TheQueueAndItsFileHoldEachEventsTextByteForByte) {
  PlayEvents();
  // Checks the queue in memory first, so that a difference in the file alone points to how it is
  // written.
  EXPECT_EQ(Queue(), kTexts);
  Step();  // the queue file is written at the end of the frame
  EXPECT_EQ(Engine::Files::ReadAllBytes(DataCollection::DataCollectionSender::Instance()->path()),
            QueueFile(kTexts));
}

TEST_F(LearningRecordPathTest, EachUploadBodyIsTheQueuedText) {
  PlayEvents();
  // Injected before sending starts, so the result does not depend on the network of the machine
  // running the test; TearDown goes back to the host's state.
  Engine::Reachability::Inject(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  DataCollection::DataCollectionSender::Instance()->StartSendEventQueue();
  // Sending takes several frames and empties the queue, so the bodies are compared with kTexts and
  // not with what is left. The equality also shows that each text arrives once, unbatched and in
  // order.
  ASSERT_TRUE(StepUntil([] { return Queue().empty(); }));
  EXPECT_EQ(peer.CollectedEvents(), kTexts);
}

// Follows the same events into the tables. "dog" is answered twice and so has two recallHistory
// rows, but a single activityWords row, and its memoryModel and schedule rows carry the time of
// the second answer, ...007.
TEST_F(LearningRecordPathTest, TheDatabaseGetsTheRowsOfEachKindOfEvent) {
  PlayEvents();
  // Sorted; the older 5403 and 5501 records write nothing, nor does goal_achieved.
  const Strings rows = {
      "activityWords|activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y|dog|0|0|1|0",
      "activityWords|activity.launcher.sound-lesson1-book-10001.korea.2020|a \"cat\" \xC3\xA9\n|1|0|0|0",
      "activityWords|activity.launcher.sound-lesson1-book-10001.korea.2020|cat.mp3|0|1|0|0",
      "activityWords|activity.launcher.sound-lesson1-book-10001.korea.2020|cat|0|0|0|0",
      "exposureHistory|acc-1|prof-1|activity.launcher.sound-lesson1-book-10001.korea.2020|book|a \"cat\" "
      "\xC3\xA9\n|1700000000001|1|0",
      "exposureHistory|acc-1|prof-1|activity.launcher.sound-lesson1-book-10001.korea.2020|book|cat.mp3|"
      "1700000000002|0|1",
      "exposureHistory|acc-1|prof-1|activity.launcher.sound-lesson1-book-10001.korea.2020|book|cat|"
      "1700000000003|0|0",
      "memoryModel|acc-1|prof-1|dog|1700000000007|1|1|28800000",
      "recallHistory|acc-1|prof-1|activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y|rhyme_quiztime|dog|"
      "1700000000006|0",
      "recallHistory|acc-1|prof-1|activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y|rhyme_quiztime|dog|"
      "1700000000007|1",
      "schedule|3|prof-1|dog|1|1700000000007|28800000",
      "timeSpent|partner-app|acc-1|prof-1|activity.launcher.sound-lesson1-book-10001.korea.2020|book|"
      "1700000000000|1700000000004|done",
      "tracingSegment|prof-1|zentri_trace|42|2|1700000000008|0|2|0|0|(3, 4),(6, 8)|1|15|1500",
  };
  // Compares the whole list, so an extra row fails as much as a lost one. scheduleGraph is read
  // too and has no entry above, which means it must stay empty.
  EXPECT_EQ(Rows(), rows);
}

}  // namespace
