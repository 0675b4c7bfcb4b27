/*
 * Reads a book, leaves its scene and checks the report that reaches the endpoint. The launch
 * state's projectType picks the format: message 5403 for lessons, 5205 when it is 1. Page numbers
 * in both count from one, while TurnTo counts from zero.
 */
#include "books/reader/BookReportTest.h"

#include <nlohmann/json.hpp>

#include "books/reader/BookLaunchState.h"
#include "engine/state/CommonGlobalStateData.h"
#include "records/sender/DataCollectionSender.h"

namespace VeskBook2::Books {
namespace {

TEST_F(BookReportTest, LeftOnPageThreeOfTenAfterReadingFive) {
  // Nine templates and the closing page make ten pages. The furthest index reached is 4, so five
  // pages count as passed and the share is (4 + 1) / 10 = 0.5; leaving at index 3 is reported as
  // page 4.
  Open(9);
  TurnTo(4);
  TurnTo(3);
  Leave();
  ASSERT_TRUE(StepUntil([&] { return !Reports(5403).empty(); }));
  auto report = Reports(5403).at(0);
  EXPECT_EQ(report["contentId"], 13);
  EXPECT_EQ(report["lessonId"], 99);
  EXPECT_EQ(report["contentTypeMid"], 11);
  EXPECT_EQ(report["version"], 4);
  EXPECT_EQ(report["appId"], "Lumeno");
  EXPECT_DOUBLE_EQ(report["exercisePercentage"].get<double>(), 0.5);
  EXPECT_EQ(report["isCompleted"], false);
  EXPECT_GT(report["playingDuration"].get<int64_t>(), 0);
  auto extra = AdditionalFields(report);
  EXPECT_EQ(extra["numPassedPage"], 5);
  EXPECT_EQ(extra["maximumPageIndex"], 10);
  EXPECT_EQ(extra["exitPageIndex"], 4);
  EXPECT_TRUE(Reports(5205).empty());
}

TEST_F(BookReportTest, BooksFormatAndTheLauncherApp) {
  BookLaunchState::Current().projectType = 1;
  Open(1);
  // Index 1 is the closing page here, so both pages are passed and the share is 2 / 2.
  TurnTo(1);
  Leave();
  ASSERT_TRUE(StepUntil([&] { return !Reports(5205).empty(); }));
  auto report = Reports(5205).at(0);
  EXPECT_EQ(report["booksMid"], 13);
  EXPECT_EQ(report["numPassedPage"], 2);
  EXPECT_EQ(report["maximumPageIndex"], 2);
  EXPECT_EQ(report["exitPageIndex"], 2);
  EXPECT_DOUBLE_EQ(report["completedPagePercent"].get<double>(), 1.0);
  // The launcher app with the lesson format sends nothing.
  BookLaunchState::Current().projectType = 0;
  *CommonGlobalStateData::appIdentificationMid = "Launcher";
  Open(1);
  Leave();
  StepUntil([&] {
    return DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue.empty();
  });
  EXPECT_TRUE(Reports(5403).empty());
}

}  // namespace
}  // namespace VeskBook2::Books
