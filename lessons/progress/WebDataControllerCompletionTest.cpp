// The page completion of the web progress store, told to the server and marked on its answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/popups/MessageBoxPopup.h"
#include "lessons/progress/ProgressStoresTest.h"
#include "lessons/progress/WebDataController.h"
#include "lessons/progress/WebDataControllerTest.h"
#include "web/FakeSignedInTest.h"
#include "web/MessageServerTest.h"
#include "web/messages/LauncherMessages.h"

namespace Lessons {

namespace {

using namespace LessonTables;
using Progress::ContentDataInfo;
using Progress::LessonDataInfo;
using WebDataControllerTesting::WebProgressTest;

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

}  // namespace Lessons
