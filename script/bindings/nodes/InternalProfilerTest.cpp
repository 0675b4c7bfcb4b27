/*
 * Checks the profiler's tree, its handling of unbalanced samples, the exact text of its report and
 * the summary file. Most tests build the tree with real Begin and End calls; where the numbers
 * matter, the measured times are then overwritten, so that the expected text doesn't depend on the
 * clock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "script/bindings/nodes/InternalProfiler.h"
#include "tests/peers/TempFolder.h"

namespace VeskScript {
namespace {

// The line feed that ends the text yields no empty last line, so line counts match the rows of the
// report.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A: (B), C, as a pass would make them.
void SampleAbc(ProfilerTree& tree) {
  tree.BeginRoot();
  tree.BeginSample("A");
  tree.BeginSample("B");
  tree.EndSample();
  tree.EndSample();
  tree.BeginSample("C");
  tree.EndSample();
  tree.EndRoot();
}

TEST(InternalProfilerTest, NamesSumUnderTheirParentAcrossPasses) {
  // The pool is used up exactly: A, B and C in the first pass, then the A under C in the second.
  ProfilerTree tree(4);
  SampleAbc(tree);
  tree.BeginRoot();
  tree.BeginSample("A");
  tree.EndSample();
  tree.BeginSample("C");
  tree.BeginSample("A");  // the same name under another parent is another entry
  tree.EndSample();
  tree.EndSample();
  tree.EndRoot();
  tree.BeginSample("outside");  // no pass open: ignored
  tree.EndSample();

  const auto& root = tree.Root();
  EXPECT_EQ(2, root.runCount);
  ASSERT_EQ(2u, root.children.size());
  const auto& a = *root.children.at("A");
  const auto& c = *root.children.at("C");
  EXPECT_EQ(2, a.runCount);
  // The second pass enters A without B, so B keeps its single run.
  EXPECT_EQ(1, a.children.at("B")->runCount);
  EXPECT_EQ(2, c.runCount);
  EXPECT_EQ(1, c.children.at("A")->runCount);
  EXPECT_EQ(&c, c.children.at("A")->parent);
  EXPECT_FALSE(root.children.contains("outside"));
}

TEST(InternalProfilerTest, UnbalancedSamplesAreReportedAndProfilingGoesOn) {
  Engine::LogCapture log;
  ProfilerTree tree(0);  // entries made as needed once the pool is empty
  tree.BeginRoot();
  tree.EndSample();  // closes the root itself
  // The pass is closed a second time here: current_ is already null, so a second error is logged,
  // and the root counts two runs for one BeginRoot.
  tree.EndRoot();
  EXPECT_EQ(2, log.Count(Engine::LogType::Error, ProfilerTree::MismatchError));
  EXPECT_EQ(2, tree.Root().runCount);
  // A balanced pass adds no error, so the mismatch before it has left nothing behind.
  SampleAbc(tree);
  EXPECT_EQ(2, log.Count(Engine::LogType::Error, ProfilerTree::MismatchError));
  tree.BeginRoot();
  tree.BeginSample("open");
  tree.EndRoot();
  EXPECT_EQ(3, log.Count(Engine::LogType::Error, ProfilerTree::MismatchError));
}

TEST(InternalProfilerTest, TheReportListsTheTreeDepthFirstInAlignedColumns) {
  ProfilerTree tree(8);
  SampleAbc(tree);
  auto& root = tree.Root();
  // Against 40,000,000 ticks, A's 12,500,000 are 31.25 percent; less B's 2,500,000 its self share
  // is 25 percent, and over two runs its average is 0.625 s. B keeps the one run it got from
  // SampleAbc.
  root.totalTicks = 40'000'000;  // 4 s
  auto& a = *root.children.at("A");
  a.totalTicks = 12'500'000;
  a.runCount = 2;
  a.children.at("B")->totalTicks = 2'500'000;
  auto& c = *root.children.at("C");
  c.totalTicks = 0;
  // Zero runs test that the average is given as zero and not divided.
  c.runCount = 0;

  const std::string border =
      "+ ----+------------+------------+------------+------------------+------------------+------------------+";
  const std::vector<std::string> expected = {
      border,
      "| Sample Name | Percentage |  Self Perc |  Run Count |       Total Time |         Avg Time |        Self Time |",
      border,
      "| A   |   31.25000 |   25.00000 |          2 | 00:00:01.2500000 | 00:00:00.6250000 |         00:00:01 |",
      "|  B  |   06.25000 |   06.25000 |          1 | 00:00:00.2500000 | 00:00:00.2500000 | 00:00:00.2500000 |",
      "| C   |   00.00000 |   00.00000 |          0 |         00:00:00 |         00:00:00 |         00:00:00 |",
      border,
  };
  EXPECT_EQ(expected, Lines(tree.Report()));
  EXPECT_EQ(3, tree.MaxNameLength());  // "root" less one
  EXPECT_GT(expected[1].size(), border.size());  // "Sample Name" is never cut

  // A longer name widens every line's name column, the border's too.
  tree.BeginRoot();
  tree.BeginSample("A");
  tree.BeginSample("A much longer name");
  tree.EndSample();
  tree.EndSample();
  tree.EndRoot();
  const auto lines = Lines(tree.Report());
  // The name has 18 characters and sits one level down, which adds one space.
  EXPECT_EQ(19, tree.MaxNameLength());
  // At 19 the column is wider than the 11 characters of "Sample Name", so the header now lines up
  // with the border too.
  EXPECT_EQ(lines[0].size(), lines[1].size());
  for (const auto& line : lines) EXPECT_EQ(lines[0].size(), line.size()) << line;
  // Rows 0 to 2 are the header block, 3 is A and 4 is B; the new child comes after B in the order
  // of adding.
  EXPECT_EQ("|  A much longer name |", lines[5].substr(0, 23));
}

TEST(InternalProfilerTest, AReportBeforeThePassEndsShowsZeroShares) {
  ProfilerTree tree(2);
  tree.BeginRoot();
  tree.BeginSample("A");
  tree.EndSample();
  const auto lines = Lines(tree.Report());  // the root has no finished run yet
  // Two borders around the header, the row of A and the closing border.
  ASSERT_EQ(5u, lines.size());
  EXPECT_EQ(std::string::npos, lines[3].find("NaN"));
  // The comparison stops after the run count, because the time columns hold real measurements.
  EXPECT_EQ("| A   |   00.00000 |   00.00000 |          1 |", lines[3].substr(0, 46));
}

TEST(InternalProfilerTest, TheSummaryFileStartsWithAByteOrderMarkAndReplacesTheOldOne) {
  Peers::TempFolder folder;
  const std::string path = folder.Path() + "/summary.txt";
  { std::ofstream(path) << std::string(5000, 'x'); }
  // The old file of 5000 characters is longer than this report, so any part of it left in place
  // would show in the comparison.
  ProfilerTree tree(2);
  SampleAbc(tree);
  tree.Summarize(path);
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // No pass runs in between, so a second Report gives the same text that was written.
  EXPECT_EQ("\xEF\xBB\xBF" + tree.Report(), text);
  // Opening a file does not create missing folders, so this path fails at the open.
  EXPECT_THROW(tree.Summarize(folder.Path() + "/no/such/folder/summary.txt"), Engine::IOException);
}

TEST(InternalProfilerTest, WithoutTheBuildSwitchTheCallsDoNothing) {
#ifndef VESKPROF_ENABLE
  // The body exists only without the switch; with it, the test is empty and passes.
  Peers::TempFolder folder;
  InternalProfiler::Initialize();
  InternalProfiler::BeginRoot();
  InternalProfiler::BeginSample("A");
  InternalProfiler::EndSample();
  InternalProfiler::EndRoot();
  InternalProfiler::Summarize(folder.Path() + "/summary.txt");
  EXPECT_FALSE(std::ifstream(folder.Path() + "/summary.txt").good());
#endif
}

}  // namespace
}  // namespace VeskScript
