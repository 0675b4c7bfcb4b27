#include "lessons/progress/WebDataController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/popups/MessageBoxPopup.h"
#include "lessons/progress/ProgressStoresTest.h"
#include "web/FakeSignedInTest.h"
#include "web/MessageServerTest.h"
#include "web/messages/LauncherMessages.h"

namespace {

using namespace LessonTables;
using Progress::ContentDataInfo;
using Progress::LessonDataInfo;

class WebProgressTest : public MessageServerTest {
 protected:
  void SetUp() override {
    MessageServerTest::SetUp();
    Load(Rows());
    SignIn();
    FakeCurrentProfile::Install("p-1");
  }
};

TEST_F(WebProgressTest, LoadFillsTheLessonTableFromTheServerList) {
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
  ASSERT_EQ(store.DataInfo()->lessonDataInfos.size(), 3u);
  EXPECT_TRUE(store.DataInfo()->GetDataInfo("vaz_rhyme_c")->IsClearLesson());
  EXPECT_EQ(store.DataInfo()->GetDataInfo("vaz_rhyme_c")->LastTime(), 1700000000000LL);
  EXPECT_EQ(store.DataInfo()->GetDataInfo("vaz_unknown"), nullptr);
}

TEST_F(WebProgressTest, CompletionMarksThePageOnlyOnResultCodeZero) {
  WebDataController store;
  bool loaded = false;
  store.Load([&] { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));

  peer.Inject({Peers::MessageServerPeer::FaultKind::Code, 2001, {}, {}, 3405});
  Play("vaz_rhyme_a", "a1");
  int done = 0;
  store.ClearContent([&] { ++done; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->IsClearExercise("a1"));
  EXPECT_FALSE(store.IsCompleteContent());
  PressOk();

  store.ClearContent([&] { ++done; });
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_TRUE(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->IsClearExercise("a1"));
  EXPECT_EQ(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->LastExercise(), "a1");
  EXPECT_TRUE(store.IsCompleteContent());
  EXPECT_EQ(peer.MessagesOf(3405).back()["contentMId"], "a1");
}

}  // namespace
