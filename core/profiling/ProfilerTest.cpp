#include "core/profiling/Profiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Utils::Profiling {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

int64_t fakeNow = 0;
int64_t FakeTicks() { return fakeNow; }
void At(int64_t ticks) { fakeNow = ticks; }

constexpr std::string_view kTail =
    "-+------------+------------+------------+------------------+------------------+------------------+\n";
constexpr std::string_view kHeader =
    "| Sample Name | Percentage |  Self Perc |  Run Count |       Total Time |         Avg Time |        "
    "Self Time |\n";

class Journal : public ILogger {
 public:
  void LogInfo(std::string_view text) override { infos.emplace_back(text); }
  void LogWarning(std::string_view) override {}
  void LogError(std::string_view text) override { errors.emplace_back(text); }
  void LogException(const std::exception&) override {}
  void Dispose() override {}
  std::vector<std::string> infos, errors;
};

class ProfilerTest : public ::Engine::TestWorld {
 protected:
  void SetUp() override {
    ::Engine::TestWorld::SetUp();
    Profiler::SetTickSourceForTesting(&FakeTicks);
    fakeNow = 0;
    Logging::SetLogger(journal_);
  }
  static std::string Separator(int width) {
    return "+ " + std::string(static_cast<size_t>(width), '-') + std::string(kTail);
  }

  std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
};

class ProfilerMacrosTest : public ::Engine::TestWorld {};

// A root of 100 ticks holding A twice (70 ticks in all) with B (5 ticks) inside A's first run.
void RunExample() {
  At(0);
  Profiler::BeginRoot();
  Profiler::BeginSample("A");
  At(10);
  Profiler::BeginSample("B");
  At(15);
  Profiler::EndSample();
  At(50);
  Profiler::EndSample();
  Profiler::BeginSample("A");
  At(70);
  Profiler::EndSample();
  At(100);
  Profiler::EndRoot();
}

TEST_F(ProfilerTest, TableOfNestedSamples) {
  RunExample();
  EXPECT_TRUE(journal_->errors.empty());
  std::string expected = Separator(11) + std::string(kHeader) + Separator(11) +
                         "| A           |   70.00000 |   65.00000 |          2 | 00:00:00.0000070 | "
                         "00:00:00.0000035 | 00:00:00.0000065 |\n"
                         "|  B          |   05.00000 |   05.00000 |          1 | 00:00:00.0000005 | "
                         "00:00:00.0000005 | 00:00:00.0000005 |\n" +
                         Separator(11);
  EXPECT_EQ(Profiler::SummaryText(), expected);
}

TEST_F(ProfilerTest, SameNameUnderOtherParentsIsAnotherEntryInFirstBegunOrder) {
  Profiler::BeginRoot();
  for (auto name : {"Update", "Draw"}) {
    Profiler::BeginSample(name);
    Profiler::BeginSample("Layout");
    Profiler::EndSample();
    Profiler::EndSample();
  }
  Profiler::BeginSample("Update");
  Profiler::EndSample();
  Profiler::EndRoot();
  std::vector<std::string> names;
  std::istringstream lines(Profiler::SummaryText());
  for (std::string line; std::getline(lines, line);)
    if (line.starts_with("| ") && !line.starts_with("| Sample Name")) names.push_back(line.substr(2, 11));
  EXPECT_THAT(names, ElementsAre("Update     ", " Layout    ", "Draw       ", " Layout    "));
}

TEST_F(ProfilerTest, NameColumnWidthFollowsTheLongestIndentedName) {
  Profiler::BeginRoot();
  Profiler::BeginSample("a");
  Profiler::BeginSample("b");
  Profiler::BeginSample("fourteen_chars");
  Profiler::EndSample();
  Profiler::EndSample();
  Profiler::EndSample();
  Profiler::EndRoot();
  std::string text = Profiler::SummaryText();
  EXPECT_TRUE(text.starts_with(Separator(16))) << text;
  EXPECT_THAT(text, HasSubstr("| Sample Name      | Percentage |"));
  EXPECT_THAT(text, HasSubstr("|   fourteen_chars |"));
  EXPECT_THAT(text, HasSubstr("|  b               |"));
}

TEST_F(ProfilerTest, OneEndSampleTooManyClosesTheRootAsASample) {
  At(0);
  Profiler::BeginRoot();
  At(40);
  Profiler::EndSample();  // closes the root
  At(60);
  Profiler::EndRoot();  // stopped watch: adds the same 40 ticks again
  EXPECT_THAT(
      journal_->errors,
      ElementsAre("[Utils-Profiler] Mismatch between the amount of BeginSample and EndSample for profiler.",
                  "[Utils-Profiler] Mismatch between the amount of BeginRoot and EndRoot for profiler."));
  // A sample of 40 ticks in the next run shows against the root's 80 accumulated ticks.
  At(100);
  Profiler::BeginRoot();
  Profiler::BeginSample("s");
  At(140);
  Profiler::EndSample();
  Profiler::EndRoot();
  EXPECT_THAT(Profiler::SummaryText(), HasSubstr("| s           |   33.33333 |   33.33333 |          1 |"));
}

TEST_F(ProfilerTest, MisuseIsLoggedNotThrown) {
  Profiler::EndRoot();  // before any root
  Profiler::BeginSample("outside");
  Profiler::EndSample();
  Profiler::BeginRoot();
  Profiler::BeginRoot();  // the first run stays open
  Profiler::BeginSample("open");
  At(10);
  Profiler::EndRoot();  // "open" never ended
  EXPECT_THAT(
      journal_->errors,
      ElementsAre("[Utils-Profiler] Mismatch between the amount of BeginRoot and EndRoot for profiler.",
                  "[Utils-Profiler] BeginRoot must be called before sampling using the profiler.",
                  "[Utils-Profiler] Mismatch between the amount of BeginSample and EndSample for profiler.",
                  "[Utils-Profiler] You must call EndRoot before calling BeginRoot again.\nWrap your code "
                  "around a try-finally to make sure that EndRoot is always called for each BeginRoot.",
                  "[Utils-Profiler] Mismatch between the amount of BeginRoot and EndRoot for profiler."));
  EXPECT_THAT(Profiler::SummaryText(), HasSubstr("| open        |   00.00000 |   00.00000 |          0 |"));
  EXPECT_THROW(Profiler::BeginSample(""), ::Engine::ArgumentNullException);
}

TEST_F(ProfilerTest, TableBeforeAnyRootAndWithAZeroRoot) {
  std::string empty = Separator(11) + std::string(kHeader) + Separator(11) + Separator(11);
  EXPECT_EQ(Profiler::SummaryText(), empty);
  Profiler::BeginRoot();
  Profiler::BeginSample("z");
  Profiler::EndSample();
  Profiler::EndRoot();
  EXPECT_THAT(Profiler::SummaryText(), HasSubstr("| z           |        NaN |        NaN |          1 |"));
}

TEST_F(ProfilerTest, PercentagesShareAllRootRuns) {
  for (int run = 0; run < 3; ++run) {
    At(run * 100);
    Profiler::BeginRoot();
    if (run == 0) {
      Profiler::BeginSample("first");
      At(30);
      Profiler::EndSample();
    }
    At(run * 100 + 100);
    Profiler::EndRoot();
  }
  EXPECT_THAT(Profiler::SummaryText(), HasSubstr("| first       |   10.00000 |   10.00000 |          1 |"));
}

TEST_F(ProfilerTest, OutputTargets) {
  RunExample();
  const std::string bom = "\xEF\xBB\xBF";
  const std::string table = Profiler::SummaryText();

  IO::MemoryStream fresh;
  Profiler::Summarize(fresh);
  EXPECT_FALSE(fresh.CanWrite());  // closed
  auto bytes = fresh.ToArray();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), bom + table);

  IO::MemoryStream partway(std::vector<uint8_t>{'x'});
  partway.SetPosition(1);
  Profiler::Summarize(partway);
  bytes = partway.ToArray();
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "x" + table);

  const uint8_t some[] = {1};
  auto readOnly = IO::MemoryStream::ReadOnly(some);
  try {
    Profiler::Summarize(readOnly);
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "stream");
    EXPECT_EQ(e.Message(), "The stream cannot be written to.");
  }

  Peers::TempFolder temp;
  auto path = temp / "profile.txt";
  { std::ofstream(path) << std::string(5000, 'o'); }
  Profiler::Summarize(path);
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bom + table);
  EXPECT_THROW(Profiler::Summarize(std::string()), ::Engine::ArgumentNullException);

  Profiler::SummarizeToLog();
  EXPECT_THAT(journal_->infos, ElementsAre(bom + table));
}

TEST_F(ProfilerMacrosTest, CompileToNothingWithoutTheSwitch) {
#ifndef UTILS_PROFILER
  auto journal = std::make_shared<Journal>();
  Logging::SetLogger(journal);
  UTILS_PROFILER_BEGIN_SAMPLE("");  // would throw if called
  UTILS_PROFILER_END_SAMPLE();      // would log if called
  UTILS_PROFILER_SUMMARIZE_TO_LOG();
  EXPECT_TRUE(journal->errors.empty());
  EXPECT_TRUE(journal->infos.empty());
#endif
  EXPECT_EQ(Profiler::EnableDefineName, "UTILS_PROFILER");
}

}  // namespace
}  // namespace Utils::Profiling
