#pragma once
// A small hierarchical wall-clock profiler for development builds. BeginRoot/EndRoot bracket a
// frame or an operation; BeginSample/EndSample bracket named sections inside, which may nest.
// Runs and elapsed time accumulate per path of sample names, and Summarize prints a fixed-width
// table of total, average and self times with percentages of the root. Unbalanced calls log an
// error through Utils::Logging and never throw. Main thread only.
//
// Call it through the UTILS_PROFILER_* macros below: without the build switch UTILS_PROFILER they
// compile to nothing, arguments included.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/io/Stream.h"

namespace Utils::Profiling {

class Profiler {
 public:
  static constexpr int PreAllocatedEntries = 100000;
  static constexpr char TabCharacter = ' ';
  static constexpr int TabCharsPerLevel = 1;
  static constexpr std::string_view EnableDefineName = "UTILS_PROFILER";

  static void BeginRoot();
  static void EndRoot();
  // ArgumentNullException("sampleName") for an empty name.
  static void BeginSample(std::string_view sampleName);
  static void EndSample();

  // The table in UTF-8 with a byte-order mark to a new (or emptied) file.
  static void Summarize(const std::string& filePath);
  // The table to a writable stream, with a byte-order mark unless the stream is past its start;
  // the stream is closed afterwards. ArgumentException("stream") when it cannot be written to.
  static void Summarize(IO::Stream& stream);
  // The table (byte-order mark first) as one information entry.
  static void SummarizeToLog();

  // The table's text, without a byte-order mark.
  static std::string SummaryText();

  // Tests: the clock in ticks of 100 ns (nullptr: the steady clock). A world reset makes the
  // profiler and its clock fresh.
  using TickSource = int64_t (*)();
  static void SetTickSourceForTesting(TickSource source);
};

}  // namespace Utils::Profiling

#ifdef UTILS_PROFILER
#define UTILS_PROFILER_BEGIN_ROOT() ::Utils::Profiling::Profiler::BeginRoot()
#define UTILS_PROFILER_END_ROOT() ::Utils::Profiling::Profiler::EndRoot()
#define UTILS_PROFILER_BEGIN_SAMPLE(name) ::Utils::Profiling::Profiler::BeginSample(name)
#define UTILS_PROFILER_END_SAMPLE() ::Utils::Profiling::Profiler::EndSample()
#define UTILS_PROFILER_SUMMARIZE(target) ::Utils::Profiling::Profiler::Summarize(target)
#define UTILS_PROFILER_SUMMARIZE_TO_LOG() ::Utils::Profiling::Profiler::SummarizeToLog()
#else
#define UTILS_PROFILER_BEGIN_ROOT() ((void)0)
#define UTILS_PROFILER_END_ROOT() ((void)0)
#define UTILS_PROFILER_BEGIN_SAMPLE(name) ((void)0)
#define UTILS_PROFILER_END_SAMPLE() ((void)0)
#define UTILS_PROFILER_SUMMARIZE(target) ((void)0)
#define UTILS_PROFILER_SUMMARIZE_TO_LOG() ((void)0)
#endif
