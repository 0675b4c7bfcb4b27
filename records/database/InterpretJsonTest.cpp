/*
 * Feeds learning events to InterpretJson and checks which calls it makes on the logging interface,
 * with no database involved. A recorder behind the interface turns the calls into lines of text,
 * so an expected outcome is a plain list of strings. The tests of live events start from a valid
 * default event, change it and pass its JSON text through a fresh recorder. The last test sends
 * one record down both ways, as JSON text and field by field, and compares the two lists.
 */
#include "records/database/InterpretJson.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>

#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Log.h"

namespace {

using VeskData::ExposureType;
using VeskData::OptText;

// Writes each call it gets as one line.
class RecordingLog : public VeskData::IDataLog {
 public:
  // Kept in the order of arrival. Where a test compares the whole list, an extra, missing or
  // misplaced call fails it.
  std::vector<std::string> calls;
  static std::string T(const OptText& t) { return t.value_or("<none>"); }
  void LogTimeSpent(const OptText& app, const OptText& user, const OptText& profile, const OptText& id,
                    const OptText& type, int64_t open, std::optional<int64_t> close) override {
    // A missing close time prints as -1.
    calls.push_back("time " + T(app) + " " + T(user) + " " + T(profile) + " " + T(id) + " " + T(type) + " " +
                    std::to_string(open) + " " + std::to_string(close.value_or(-1)));
  }
  void LogUnitOpen(const OptText& app, const OptText& user, const OptText& profile, const OptText& id,
                   const OptText& type, int64_t open) override {
    calls.push_back("open " + T(app) + " " + T(user) + " " + T(profile) + " " + T(id) + " " + T(type) + " " +
                    std::to_string(open));
  }
  bool LogUnitClose(const OptText&, const OptText&, const OptText&, const OptText&, const OptText& type,
                    int64_t close, const OptText& button) override {
    // The ids are left out of this line, so an expected close shows just the type, the time and
    // the button.
    calls.push_back("close " + T(type) + " " + std::to_string(close) + " " + T(button));
    // Success is reported to the interpreter, so no test here meets a failed close.
    return true;
  }
  void LogRecallAttempt(const OptText&, const OptText&, const OptText&, const OptText&, const OptText& type,
                        const OptText& keyword, int64_t, bool correct) override {
    calls.push_back("recall " + T(type) + " " + T(keyword) + " " + (correct ? "correct" : "wrong"));
  }
  void LogExposure(const OptText& app, const OptText&, const OptText&, const OptText&, const OptText& type,
                   const OptText& keyword, ExposureType exposure, int64_t) override {
    // The exposure kind prints as its number: the cases below expect 1 for displayed text, 2 for
    // played audio and 0 for a response without a readable verdict.
    calls.push_back("exposure " + T(app) + " " + T(type) + " " + T(keyword) + " " +
                    std::to_string(static_cast<int>(exposure)));
  }
  void LogTracing(const OptText&, const OptText& id, int64_t, int64_t index, VeskData::TracePoint start,
                  const std::vector<VeskData::TracePoint>& line, int64_t pointCount, bool outcome,
                  int64_t type, int64_t duration) override {
    // The size of the line and the reported point count print side by side, so a mix-up of the two
    // can show. Of the points themselves, the start alone is printed.
    calls.push_back("trace " + T(id) + " " + std::to_string(index) + " (" + std::to_string(start.x) + "," +
                    std::to_string(start.y) + ") " + std::to_string(line.size()) + " " +
                    std::to_string(pointCount) + " " + (outcome ? "ok" : "missed") + " " +
                    std::to_string(type) + " " + std::to_string(duration));
  }
};

// The expected lines give this id the activity type "book", the piece between "lesson1-" and
// "-10001".
const char* kBook = "activity.launcher.sound-lesson1-book-10001.korea.2020";

// Builds the text of a valid 5503 event. Null details give an empty "specificField"; other details
// are dumped to text first, because the interpreter expects JSON inside a JSON string there, not a
// nested object.
std::string Event(const std::string& name, const std::string& activity, const nlohmann::json& details,
                  nlohmann::json extra = nlohmann::json::object()) {
  nlohmann::json event{{"msgType", 5503},        {"accId", "acc"},    {"profId", "p"}, {"sessionId", ""},
                       {"activityId", activity}, {"timestamp", 1000}, {"version", 3},  {"appID", "lumeno"},
                       {"exAppId", ""},          {"eventName", name}};
  event["specificField"] = details.is_null() ? std::string() : details.dump();
  // Applied last, so a test can replace any default, even "specificField" with text that does not
  // parse.
  for (auto& [key, value] : extra.items()) event[key] = value;
  return event.dump();
}

// Each text gets its own recorder, so no calls carry over from an earlier case. The answer of
// parse_json is dropped: what counts here is the calls.
std::vector<std::string> Interpret(const std::string& json) {
  RecordingLog log;
  VeskData::InterpretJson(log).parse_json(json);
  return log.calls;
}

using Lines = std::vector<std::string>;

TEST(InterpretJsonTest, LiveEventsBecomeDatabaseCalls) {
  struct Case {
    std::string json;
    Lines calls;
  };
  const std::string quiz = "activity.launcher.rhyme-lesson1-rhyme_quiztime-5.x.y";
  const std::string trace = "activity.launcher.zentri-lesson1-zentri_trace-5.x.y";
  // Traced through the recorder, this gives "3 (9,8) 2 2 ok 2 700": index, start point, points in
  // the line, reported count, outcome, trace type and duration.
  nlohmann::json tracing{{"traceType", 2},
                         {"tracingOutcome", 1},
                         {"index", 3},
                         {"line", nlohmann::json::array({{{"x", 1}, {"y", 2}}, {{"x", 3}, {"y", 4}}})},
                         {"tracingDuration", 700},
                         {"pointCount", 2},
                         {"startPoint", {{"x", 9}, {"y", 8}}}};
  // The same trace without its point count must write nothing, rather than a row with a made-up
  // count.
  nlohmann::json noCount = tracing;
  noCount.erase("pointCount");
  // An answer with a verdict becomes a recall for the quiz, but writes nothing for the book.
  // Without a usable verdict ("maybe", or no key at all) it becomes an exposure of kind 0. The key
  // "isCorrecnt" is matched as spelled, and the text "False" counts as a verdict. A blank
  // "exAppId" gives way to the trimmed "appID"; when both are empty the app is "UnknownAppId".
  for (const auto& c : std::vector<Case>{
           {Event("unit_open", kBook, nullptr), {"open lumeno acc p " + std::string(kBook) + " book 1000"}},
           {Event("unit_close", kBook, {{"closeButton", "done"}}), {"close book 1000 done"}},
           {Event("unit_close", kBook, nullptr), {"close book 1000 <none>"}},
           {Event("text_displayed", kBook, {{"textDisplayed", "cat"}}), {"exposure lumeno book cat 1"}},
           {Event("audio_played", kBook, {{"playedText", "cat"}}), {"exposure lumeno book cat 2"}},
           {Event("audio_played", kBook, {{"playedText", ""}}), {}},
           {Event("goal_achieved", kBook, nullptr), {}},
           {Event("action_response", quiz, {{"interactedWord", "cat"}, {"isCorrect", true}}),
            {"recall rhyme_quiztime cat correct"}},
           {Event("action_response", kBook, {{"interactedWord", "cat"}, {"isCorrect", true}}), {}},
           {Event("action_response", quiz, {{"interactedWord", "cat"}}),
            {"exposure lumeno rhyme_quiztime cat 0"}},
           {Event("action_response", quiz, {{"answer", "dog"}, {"isCorrecnt", "False"}}),
            {"recall rhyme_quiztime dog wrong"}},
           {Event("action_response", quiz, {{"wordInteracted", "dog"}, {"isCorrect", "maybe"}}),
            {"exposure lumeno rhyme_quiztime dog 0"}},
           {Event("action_response", trace, tracing), {"trace " + trace + " 3 (9,8) 2 2 ok 2 700"}},
           {Event("action_response", trace, noCount), {}},
           {Event("unit_open", kBook, nullptr, {{"exAppId", "   "}, {"appID", " partner "}}),
            {"open partner acc p " + std::string(kBook) + " book 1000"}},
           {Event("unit_open", "", nullptr, {{"appID", ""}}), {"open UnknownAppId acc p  unknownType 1000"}},
           {Event("unit_open", "3.x.sound-lesson1", nullptr), {"open lumeno acc p 3.x.sound-lesson1 3 1000"}},
       }) {
    EXPECT_EQ(Interpret(c.json), c.calls) << c.json;
  }
}

TEST(InterpretJsonTest, EventsWithoutTheirIdsOrOfOtherMessagesWriteNothing) {
  // Drops one key from an event that would otherwise write a row, so the missing key is the sole
  // cause of the silence.
  auto without = [](const char* key) {
    auto event = nlohmann::json::parse(Event("unit_open", kBook, nullptr));
    event.erase(key);
    return event.dump();
  };
  for (const auto& json :
       {without("accId"), without("profId"), without("timestamp"), without("msgType"), without("eventName"),
        Event("unit_open", kBook, nullptr, {{"msgType", 1234}}), std::string("not json"),
        std::string("[1,2]"), Event("text_displayed", kBook, nullptr, {{"specificField", "{oops"}})})
    EXPECT_TRUE(Interpret(json).empty()) << json;
  // The older account key of the bulk records counts too.
  auto legacy = nlohmann::json::parse(without("accId"));
  // Checks that one call is made, not which account it carries.
  legacy["logAccId"] = "old";
  EXPECT_EQ(Interpret(legacy.dump()).size(), 1u);
}

TEST(InterpretJsonTest, NumbersPastTheirRangeSkipTheEventWithALogLine) {
  struct Case {
    const char* key;
    const char* number;
  };
  // The numbers sit just past a limit or far beyond it. 4294972797 is 2^32 + 5501, so cutting it
  // to 32 bits would turn it into a supported message. 18446744073709551615 would become -1 as a
  // signed 64-bit value, and 9223372036854775808 is one more than the largest. The quoted digits
  // show that a number given as text is held to the same range.
  for (auto [key, number] :
       {Case{"msgType", "1e300"}, Case{"msgType", "-1e300"}, Case{"msgType", "9223372036854775808"},
        Case{"msgType", "4294972797"}, Case{"timestamp", "18446744073709551615"}, Case{"timestamp", "9.3e18"},
        Case{"timestamp", "\"99999999999999999999\""}}) {
    auto event = nlohmann::json::parse(Event("unit_open", kBook, nullptr));
    // Parsed rather than assigned, so that the value gets the JSON kind a real message would give
    // it: unsigned integer, floating point or text.
    event[key] = nlohmann::json::parse(number);
    Engine::LogCapture log;
    EXPECT_TRUE(Interpret(event.dump()).empty()) << key << " " << number;
    // Exactly one warning must name the key; a second one for the same value would fail too.
    EXPECT_EQ(log.Count(Engine::LogType::Warning, std::string("\"") + key + "\" is out of range"), 1)
        << key << " " << number;
  }
  // The edges of the range still pass; a fraction keeps its whole part.
  for (const char* number : {"-9223372036854775808", "9223372036854775807", "1000.75"}) {
    auto event = nlohmann::json::parse(Event("unit_open", kBook, nullptr));
    event["timestamp"] = nlohmann::json::parse(number);
    EXPECT_EQ(Interpret(event.dump()).size(), 1u) << number;
  }
  // Each number fits 64 bits by itself, but the opening time is the completion time minus the
  // duration: -10 - 9223372036854775807 lies nine below the smallest value. The subtraction has to
  // be checked, not just the inputs.
  nlohmann::json episode{{"msgType", 2117},    {"accId", "acc"},
                         {"profId", "p"},      {"timestamp", 5},
                         {"episodeMid", "12"}, {"playingDuration", std::numeric_limits<int64_t>::max()},
                         {"appId", "lumeno"},  {"actionCompletionTimestamp", -10}};
  Engine::LogCapture log;
  EXPECT_TRUE(Interpret(episode.dump()).empty());
  EXPECT_TRUE(log.Contains("\"playingDuration\" is out of range"));
}

TEST(InterpretJsonTest, EpisodePlayTimeBecomesOneClosedOpening) {
  nlohmann::json event{{"msgType", 2117},    {"accId", "acc"},         {"profId", "p"},
                       {"timestamp", 5},     {"playingDuration", 300}, {"actionCompletionTimestamp", 1000},
                       {"episodeMid", "12"}, {"appId", "lumeno"}};
  // The opening is 1000 - 300 = 700 and the close is 1000; the event's own timestamp of 5 plays no
  // part. This message spells its app key "appId", where the live events use "appID".
  EXPECT_EQ(Interpret(event.dump()), Lines{"time lumeno acc p ombrans.12 ombrans 700 1000"});
  event.erase("episodeMid");
  EXPECT_TRUE(Interpret(event.dump()).empty());
}

}  // namespace

namespace {

// A stamped record read field by field makes the calls its JSON text makes.
TEST(InterpretJsonTest, ARecordMakesTheCallsOfItsJsonText) {
  struct Case {
    const char* eventName;
    const char* activityId;
    const char* specificField;
    const char* exAppId;
    // Says whether the case must write at all; without it, two empty lists would pass as
    // agreement.
    bool writes;
  };
  const char* kQuiz = "activity.launcher.rhyme-lesson2-rhyme_quiztime-7.x.y";
  const char* kTrace = "activity.launcher.zentri-lesson3-zentri_trace-42.x.y";
  // A close still writes when its details are not JSON, since the button is optional. A trace with
  // most of its keys missing writes nothing.
  const Case cases[] = {
      {"unit_open", kBook, "", "partner", true},
      {"unit_open", "", "", "", true},
      {"unit_close", kBook, R"({"closeButton":"back"})", "  ", true},
      {"unit_close", kBook, "not json", "", true},
      {"text_displayed", kBook, R"({"textDisplayed":"cat"})", "", true},
      {"audio_played", kBook, R"({"playedText":""})", "", false},
      {"action_response", kBook, R"({"interactedWord":"cat"})", "", true},
      {"action_response", kQuiz, R"({"answer":"dog","isCorrecnt":"false"})", "", true},
      {"action_response", kQuiz, R"({"wordInteracted":"dog","isCorrect":true})", "", true},
      {"action_response", kTrace,
       R"({"traceType":1,"tracingOutcome":1,"index":2,"line":[{"x":1,"y":2}],"tracingDuration":9,"pointCount":1,"startPoint":{"x":0,"y":0}})",
       "", true},
      {"action_response", kTrace, R"({"traceType":1})", "", false},
      {"goal_achieved", kBook, "", "", false},
  };
  for (const auto& c : cases) {
    DataCollectionCommonActivityReq record;
    record.accId = "acc";
    record.profId = "p";
    record.activityId = c.activityId;
    record.timestamp = 1000;
    record.specificField = c.specificField;
    // The spaces check that both ways trim the app id alike.
    record.appID = " lumeno ";
    record.exAppId = c.exAppId;
    record.eventName = c.eventName;
    RecordingLog fromText, fromRecord;
    // The text comes from the record itself, so a difference between the lists lies in how the two
    // ways read it, not in the test data.
    VeskData::InterpretJson(fromText).parse_json(Engine::JsonUtility::ToJson(record));
    VeskData::InterpretJson(fromRecord).InterpretRecord(record);
    EXPECT_EQ(fromRecord.calls, fromText.calls) << c.eventName << " " << c.specificField;
    EXPECT_EQ(!fromText.calls.empty(), c.writes) << c.eventName << " " << c.specificField;
  }
}

}  // namespace
