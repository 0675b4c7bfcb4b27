// Learning-event texts as the interpreter reads them before they become database rows: any text,
// any numbers. Bad events are skipped; no crash, no undefined conversion of a number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "records/database/InterpretJson.h"

namespace {

// Takes every call and keeps nothing: the interpreter's own reading is what is tried.
class NullLog : public VeskData::IDataLog {
 public:
  void LogTimeSpent(const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                    const VeskData::OptText&, const VeskData::OptText&, int64_t,
                    std::optional<int64_t>) override {}
  void LogUnitOpen(const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                   const VeskData::OptText&, const VeskData::OptText&, int64_t) override {}
  bool LogUnitClose(const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                    const VeskData::OptText&, const VeskData::OptText&, int64_t,
                    const VeskData::OptText&) override {
    return true;
  }
  void LogRecallAttempt(const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                        const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&, int64_t,
                        bool) override {}
  void LogExposure(const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                   const VeskData::OptText&, const VeskData::OptText&, const VeskData::OptText&,
                   VeskData::ExposureType, int64_t) override {}
  void LogTracing(const VeskData::OptText&, const VeskData::OptText&, int64_t, int64_t, VeskData::TracePoint,
                  const std::vector<VeskData::TracePoint>&, int64_t, bool, int64_t, int64_t) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  NullLog log;
  VeskData::InterpretJson interpreter(log);
  interpreter.parse_json(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
