#pragma once
// Turns one learning event into calls of the logging interface of the learning-records database:
// a JSON text (messages 5501, 5503 and 2117), or a stamped learning-event record read field by
// field, which writes the same rows as its JSON text would. Nothing fails outward: text that does
// not parse, a missing key, a value of the wrong kind or a number out of range ends the
// interpretation, and writes already made stay. Both calls answer false only when a write of the
// database failed.
#include <set>
#include <string>
#include <utility>

#include "records/database/IVeskData.h"
#include "web/messages/DataCollectionMessages.h"

namespace VeskData {

class InterpretJson {
 public:
  explicit InterpretJson(IDataLog& intrface) : intrface_(intrface) {}

  bool parse_json(const std::string& json);
  bool InterpretRecord(const DataCollectionCommonActivityReq& record);

  // Activity types whose answers test recall, and the tracing activities.
  static const std::set<std::string>& recall_activities();
  static const std::set<std::string>& trace_activities();
  static const std::set<int>& supportedMessageIds();

 private:
  // What every event of an activity carries, read from the JSON text or the record.
  struct Stamp {
    std::string appId;
    OptText account, profile;
    std::string activityId, activityType;
    int64_t timestamp = 0;
  };
  // The event of an activity (5501, 5503) by its name; `details` is the text of "specificField",
  // none when it is missing or not a text.
  void InterpretActivityEvent(const Stamp& stamp, const std::string& eventName, const OptText& details);

  IDataLog& intrface_;
};

}  // namespace VeskData
