/*
 * Turns one learning event, given as JSON text or as a filled record, into a call on the log
 * interface. Both entry points collect who, what and when in a Stamp and pass it to
 * InterpretActivityEvent, which picks the call from the event name and, for responses, from the
 * activity type. Message 2117 in JSON form skips that step and logs a finished interval directly.
 * Malformed or incomplete events are dropped and still count as handled; false is returned only
 * for a database exception, so a caller can tell the two apart.
 */
#include "records/database/InterpretJson.h"

#include <SQLiteCpp/Exception.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "records/database/SeedLoaders.h"

namespace VeskData {

namespace {

using Json = nlohmann::json;

// The text of a value: a text as it is, a number or boolean as JSON writes it; none for null.
std::optional<std::string> TextOf(const Json& value) {
  if (value.is_null()) return std::nullopt;
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// A missing key and a JSON null both give none, while an empty text stays an empty text; callers
// that need a word test for both.
std::optional<std::string> TextAt(const Json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  return TextOf(*it);
}

// A number of the event that no int64 holds: the event is skipped, and the log says which key.
[[noreturn]] void RefuseOutOfRange(const char* key, const std::string& text) {
  Engine::Log::Write(Engine::LogType::Warning,
                     std::string("Learning event skipped: \"") + key + "\" is out of range (" + text + ")",
                     /*force=*/true);
  // Both entry points catch this as a std::exception, so the event is dropped and still reported
  // as handled.
  throw std::out_of_range(key);
}

// An integer value, or the digits of a text; anything else is the wrong kind. A fraction keeps its
// whole part; numbers past the int64 range are refused rather than wrapped.
int64_t IntegerAt(const Json& object, const char* key) {
  // Throws when the key is missing, which drops the event just like a value of the wrong kind.
  const Json& value = object.at(key);
  // Has to come before the next test, because is_number_integer is also true for unsigned values,
  // and reading 2^63 as int64_t there would turn it negative.
  if (value.is_number_unsigned()) {
    auto number = value.get<uint64_t>();
    if (number > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      RefuseOutOfRange(key, value.dump());
    return static_cast<int64_t>(number);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) {
    double number = value.get<double>();
    // -2^63 is exact as a double; 2^63 is the first value past the range (NaN fails both tests).
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0))
      RefuseOutOfRange(key, value.dump());
    // The cast cuts towards zero: 3.9 becomes 3 and -3.9 becomes -3.
    return static_cast<int64_t>(number);
  }
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    int64_t number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range) RefuseOutOfRange(key, text);
    // The whole text must be digits with an optional minus: "-5" gives -5, while "12a" stops at
    // the letter and ends in the exception below, as do an empty text and a leading space.
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  throw std::invalid_argument("not an integer");
}

Json ParseObject(const std::string& text) {
  Json doc = Json::parse(text);
  if (!doc.is_object()) throw std::invalid_argument("not an object");
  return doc;
}

// Compares text, so the boolean true and the text "TRUE" count alike. Anything else, such as 1,
// gives none, which the caller reads as no outcome rather than as a wrong answer.
std::optional<bool> OutcomeAt(const Json& details, const char* key) {
  auto text = TextAt(details, key);
  if (!text) return std::nullopt;
  std::string lower = *text;
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true") return true;
  if (lower == "false") return false;
  return std::nullopt;
}

// Keeps empty parts, so positions stay meaningful: "a..b" gives three parts, and an empty text
// gives one empty part. For the last part the length is huge, and substr cuts it at the end of the
// text.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    auto at = text.find(separator, start);
    parts.push_back(text.substr(start, at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

TracePoint PointOf(const Json& value) { return {IntegerAt(value, "x"), IntegerAt(value, "y")}; }

// The details of an event: the JSON object in the text of "specificField".
Json Details(const OptText& specificField) {
  // The exception drops the events that need details; unit_close catches it and goes on without a
  // button.
  if (!specificField) throw std::invalid_argument("no details");
  return ParseObject(*specificField);
}

// The first of the app ids whose text, trimmed, is not empty.
std::string AppIdOf(std::initializer_list<OptText> candidates) {
  for (const auto& text : candidates) {
    if (!text) continue;
    auto trimmed = Engine::Strings::Trim(*text);
    if (!trimmed.empty()) return std::string(trimmed);
  }
  return "UnknownAppId";
}

constexpr const char* kUnknownType = "unknownType";

// The activity type named in a lesson-page id, else `type`. An id that names no type (a page id
// of the loaded master data without the dotted form) takes the type of its lesson page.
std::string ActivityTypeOf(const std::string& activityId, std::string type) {
  auto pieces = Split(activityId, '.');
  // Only a provisional type: "quiz.a.b" stays "quiz", but in "quiz.a.b-c-d" the third piece has
  // three parts and the next step replaces it with "d".
  if (pieces.size() > 2 && pieces[0] != "activity") type = pieces[0];
  if (pieces.size() > 2) {
    auto sub = Split(pieces[2], '-');
    // For "activity.launcher.sound-lesson1-book-10001.korea.2020" the third piece is
    // "sound-lesson1-book-10001", and its third part gives "book".
    if (sub.size() > 2) type = sub[2];
  } else if (type == kUnknownType) {
    // Reached only for ids of at most two pieces whose type is still unknown, so a type supplied
    // by the event is never overridden by the lookup.
    if (auto page = ActivityWordsLoader::PageActivityType(activityId)) type = std::move(*page);
  }
  return type;
}

}  // namespace

// Answers with an outcome are logged as recall attempts only for these types; for other types such
// an answer makes no log call.
const std::set<std::string>& InterpretJson::recall_activities() {
  static const std::set<std::string> types{"45",
                                           "51",
                                           "67",
                                           "zentri2_nature_photo_quiz",
                                           "rhyme_quiztime",
                                           "zentri_phonics_sticker_quiz",
                                           "rhyme_quiztime_renew",
                                           "talk_quiz_time",
                                           "sound_quiz_time"};
  return types;
}

const std::set<std::string>& InterpretJson::trace_activities() {
  static const std::set<std::string> types{"zentri_trace", "rhyme_tracing"};
  return types;
}

const std::set<int>& InterpretJson::supportedMessageIds() {
  static const std::set<int> ids{5501, 5503, 2117};
  return ids;
}

bool InterpretJson::parse_json(const std::string& json) {
  try {
    Json event = ParseObject(json);
    if (!event.contains("msgType")) return true;
    int64_t msgType = IntegerAt(event, "msgType");
    // Checked before the narrowing cast, as 4294972797 (2^32 + 5501) would otherwise turn into the
    // supported id 5501.
    if (msgType < std::numeric_limits<int>::min() || msgType > std::numeric_limits<int>::max())
      RefuseOutOfRange("msgType", std::to_string(msgType));
    if (!supportedMessageIds().count(static_cast<int>(msgType))) return true;
    if (!event.contains("profId") || !event.contains("timestamp")) return true;
    Stamp stamp;
    // The presence of logAccId decides, not its content: if it is there but null, accId is not
    // consulted and the event is skipped.
    stamp.account = event.contains("logAccId") ? TextAt(event, "logAccId") : TextAt(event, "accId");
    if (!stamp.account) return true;
    // The order is the priority: the first id with text left after trimming wins.
    stamp.appId = AppIdOf({TextAt(event, "exAppId"), TextAt(event, "appId"), TextAt(event, "appID")});
    stamp.profile = TextAt(event, "profId");
    stamp.timestamp = IntegerAt(event, "timestamp");

    if (msgType == 2117) {
      if (!event.contains("playingDuration") || !event.contains("actionCompletionTimestamp") ||
          !event.contains("episodeMid"))
        return true;
      int64_t completion = IntegerAt(event, "actionCompletionTimestamp");
      int64_t duration = IntegerAt(event, "playingDuration");
      auto episode = TextAt(event, "episodeMid").value_or("");
      int64_t start = 0;
      // Works back from the end: completion 5000 with duration 2000 starts at 3000. The built-in
      // reports an overflow, for instance from a huge negative duration, where a plain subtraction
      // would be undefined.
      if (__builtin_sub_overflow(completion, duration, &start))
        RefuseOutOfRange("playingDuration", std::to_string(duration));
      intrface_.LogTimeSpent(stamp.appId, stamp.account, stamp.profile, "ombrans." + episode,
                             std::string("ombrans"), start, completion);
      return true;
    }

    stamp.activityId = TextAt(event, "contentsMid").value_or("unknownId");
    stamp.activityType = TextAt(event, "contentTypeMid").value_or(kUnknownType);
    if (auto it = event.find("activityId"); it != event.end() && !it->is_null()) {
      stamp.activityId = TextOf(*it).value_or("");
      // The type from contentTypeMid goes in as the fallback, so it survives when the id names
      // none.
      stamp.activityType = ActivityTypeOf(stamp.activityId, std::move(stamp.activityType));
    }
    auto eventName = TextAt(event, "eventName");
    if (!eventName) return true;
    OptText details;
    // Only a text counts as details; an object nested directly in the event is treated as absent.
    if (auto it = event.find("specificField"); it != event.end() && it->is_string())
      details = it->get<std::string>();
    InterpretActivityEvent(stamp, *eventName, details);
  } catch (const SQLite::Exception&) {
    // This handler must stay ahead of the general one: SQLite::Exception is itself a
    // std::exception, and in the other order a database error would be reported as handled.
    return false;
  } catch (const std::exception&) {
    // The event, or what of it is not yet written, is ignored.
  }
  return true;
}

bool InterpretJson::InterpretRecord(const DataCollectionCommonActivityReq& record) {
  // The fields of the record are the keys its JSON text would carry, each present.
  try {
    if (!supportedMessageIds().count(static_cast<int>(record.msgType))) return true;
    Stamp stamp;
    stamp.account = record.accId;
    stamp.appId = AppIdOf({record.exAppId, record.appID});
    stamp.profile = record.profId;
    stamp.timestamp = record.timestamp;
    stamp.activityId = record.activityId;
    // A record carries no separate type, so an id of at most two pieces always goes to the
    // lesson-page lookup.
    stamp.activityType = ActivityTypeOf(record.activityId, kUnknownType);
    InterpretActivityEvent(stamp, record.eventName, record.specificField);
  } catch (const SQLite::Exception&) {
    return false;
  } catch (const std::exception&) {
    // The event, or what of it is not yet written, is ignored.
  }
  return true;
}

// Event names without a branch here are ignored. Exceptions are left to the entry points, which
// decide between false and a dropped event.
void InterpretJson::InterpretActivityEvent(const Stamp& stamp, const std::string& eventName,
                                           const OptText& specificField) {
  // The names are bound by position, so they must follow the member order of Stamp; exchanging two
  // text members there would still compile and log them in the wrong columns.
  const auto& [appId, account, profile, activityId, activityType, timestamp] = stamp;
  if (eventName == "unit_open") {
    intrface_.LogUnitOpen(appId, account, profile, activityId, activityType, timestamp);
  } else if (eventName == "unit_close") {
    std::optional<std::string> button;
    try {
      button = TextAt(Details(specificField), "closeButton");
    } catch (const std::exception&) {
      // Broken or missing details cost only the button; the close itself is still logged, or the
      // opening would stay without an end.
      button = std::nullopt;
    }
    intrface_.LogUnitClose(appId, account, profile, activityId, activityType, timestamp, button);
  } else if (eventName == "text_displayed" || eventName == "audio_played") {
    Json details = Details(specificField);
    std::optional<std::string> word;
    ExposureType type = ExposureType::Unknown;
    // The key decides the kind of exposure, not the event name: a text_displayed event that
    // carries playedText counts as heard.
    if (details.contains("playedText")) {
      word = TextAt(details, "playedText");
      type = ExposureType::Audio;
    } else if (details.contains("textDisplayed")) {
      word = TextAt(details, "textDisplayed");
      type = ExposureType::Text;
    }
    if (!word || word->empty()) return;
    intrface_.LogExposure(appId, account, profile, activityId, activityType, word, type, timestamp);
  } else if (eventName == "action_response") {
    Json details = Details(specificField);
    if (trace_activities().count(activityType)) {
      // A stroke is logged whole or not at all: every key must be present, and every number is
      // read before LogTracing is called, so one bad point drops the stroke before anything is
      // written.
      for (const char* key :
           {"traceType", "tracingOutcome", "index", "line", "tracingDuration", "pointCount", "startPoint"})
        if (!details.contains(key)) return;
      int64_t index = IntegerAt(details, "index");
      int64_t pointCount = IntegerAt(details, "pointCount");
      int64_t duration = IntegerAt(details, "tracingDuration");
      int64_t traceType = IntegerAt(details, "traceType");
      int64_t outcome = IntegerAt(details, "tracingOutcome");
      TracePoint start = PointOf(details.at("startPoint"));
      std::vector<TracePoint> line;
      for (const auto& point : details.at("line")) line.push_back(PointOf(point));
      intrface_.LogTracing(profile, activityId, timestamp, index, start, line, pointCount, outcome == 1,
                           traceType, duration);
      return;
    }
    std::optional<std::string> word;
    // The first key present wins even if its value is null or empty; later keys are then not
    // tried, and the event ends at the check below.
    for (const char* key : {"interactedWord", "wordInteracted", "answer"})
      if (details.contains(key)) {
        word = TextAt(details, key);
        break;
      }
    if (!word || word->empty()) return;
    auto outcome = OutcomeAt(details, "isCorrect");
    // The second spelling is tried only if the first gave no usable outcome, so isCorrect takes
    // precedence when both are present.
    if (!outcome) outcome = OutcomeAt(details, "isCorrecnt");
    if (!outcome) {
      // Without an outcome the response still shows that the learner met the word, so it is kept
      // as an exposure that is neither seen nor heard.
      intrface_.LogExposure(appId, account, profile, activityId, activityType, word, ExposureType::Unknown,
                            timestamp);
    } else if (recall_activities().count(activityType)) {
      intrface_.LogRecallAttempt(appId, account, profile, activityId, activityType, word, timestamp,
                                 *outcome);
    }
  }
}

}  // namespace VeskData
