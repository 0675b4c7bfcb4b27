/*
 * Drives a web progress store against the fake message server: one lesson list is served and
 * waited for, and the records are then compared with it. A second case lets a store die while its
 * request is still out and checks that its answer reaches nobody, while the store that follows
 * loads normally.
 */
#include "lessons/progress/WebDataController.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/popups/MessageBoxPopup.h"
#include "lessons/progress/ProgressStoresTest.h"
#include "lessons/progress/WebDataControllerTest.h"
#include "platform/net/WebRequest.h"
#include "web/FakeSignedInTest.h"
#include "web/MessageServerTest.h"
#include "web/messages/LauncherMessages.h"

namespace Lessons {

namespace {

using namespace LessonTables;
using Progress::ContentDataInfo;
using Progress::LessonDataInfo;
using WebDataControllerTesting::WebProgressTest;

TEST_F(WebProgressTest, LoadFillsTheLessonTableFromTheServerList) {
  // The list names one lesson the loaded tables have and one they lack, so both outcomes of the
  // fill are covered.
  peer.SetLauncherLessons("p-1",
                          Json::array({{{"lessonMId", "vaz_rhyme_c"},
                                        {"contentMIds", {"c1"}},
                                        {"latestContentMId", "c1"},
                                        {"dateTm", 1700000000000LL}},
                                       {{"lessonMId", "vaz_unknown"}, {"contentMIds", {"x"}}}}),
                          "vaz_rhyme_a");
  WebDataController store;
  bool loaded = false;
  store.Load([&] { loaded = true; });
  EXPECT_TRUE(store.IsLoad());
  EXPECT_TRUE(store.DataInfo()->lessonDataInfos.empty());
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  // Three records from an answer with two lessons: the table follows the loaded lesson rows, not
  // the answer.
  ASSERT_EQ(store.DataInfo()->lessonDataInfos.size(), 3u);
  EXPECT_TRUE(store.DataInfo()->GetDataInfo("vaz_rhyme_c")->IsClearLesson());
  EXPECT_EQ(store.DataInfo()->GetDataInfo("vaz_rhyme_c")->LastTime(), 1700000000000LL);
  EXPECT_EQ(store.DataInfo()->GetDataInfo("vaz_unknown"), nullptr);
}

TEST_F(WebProgressTest, AListAnswerForAStoreReplacedMeanwhileIsDropped) {
  peer.SetLauncherLessons("p-1", Json::array({{{"lessonMId", "vaz_rhyme_c"}, {"contentMIds", {"c1"}}}}),
                          "vaz_rhyme_a");
  bool firstLoaded = false, secondLoaded = false;
  {
    // A profile change replaces the store while its list request is out.
    auto first = std::make_unique<WebDataController>();
    first->Load([&] { firstLoaded = true; });
  }
  WebDataController second;
  second.Load([&] { secondLoaded = true; });
  // Waiting for the second load alone would prove little: the first answer could still be on its
  // way, and firstLoaded would be false just for that.
  ASSERT_TRUE(StepUntil([&] { return secondLoaded && Engine::WebRequest::InFlightCount() == 0; }));
  EXPECT_FALSE(firstLoaded);
  ASSERT_NE(second.DataInfo()->GetDataInfo("vaz_rhyme_c"), nullptr);
  EXPECT_TRUE(second.DataInfo()->GetDataInfo("vaz_rhyme_c")->IsClearLesson());
}

}  // namespace

}  // namespace Lessons
