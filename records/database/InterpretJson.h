#pragma once
// Turns one learning-event JSON text (messages 5501, 5503 and 2117) into calls of the logging
// interface of the learning-records database. Nothing fails outward: text that does not parse, a
// missing key or a value of the wrong kind ends the interpretation, and writes already made stay.
#include <set>
#include <string>
#include <utility>

#include "records/database/IVeskData.h"

namespace VeskData {

class InterpretJson {
 public:
  explicit InterpretJson(IDataLog& intrface) : intrface_(intrface) {}

  void parse_json(const std::string& json);

  // Activity types whose answers test recall, and the tracing activities.
  static const std::set<std::string>& recall_activities();
  static const std::set<std::string>& trace_activities();
  static const std::set<int>& supportedMessageIds();

 private:
  IDataLog& intrface_;
};

}  // namespace VeskData
