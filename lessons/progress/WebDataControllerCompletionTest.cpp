// The page completion of the web progress store, told to the server and marked on its answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/extensions/CommonExtension.h"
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

// A refused completion says so and the lesson goes on, the page unmarked; an empty answer asks to
// try again (yes sends the same completion again); code zero marks the page.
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
  ASSERT_TRUE(StepUntil([&] { return done == 1; }));
  EXPECT_FALSE(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->IsClearExercise("a1"));
  peer.ClearFaults();

  peer.Inject({Peers::MessageServerPeer::FaultKind::Empty, 0, {}, {}, 3405, {}, 1});
  const auto sent = peer.MessagesOf(3405).size();
  store.ClearContent([&] { ++done; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("DNS_FAILURE_RECONNECT"));
  EXPECT_EQ(done, 1);
  PressOk();  // yes: the same completion again, answered this time
  ASSERT_TRUE(StepUntil([&] { return done == 2; }));
  EXPECT_EQ(peer.MessagesOf(3405).size(), sent + 2);
  EXPECT_TRUE(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->IsClearExercise("a1"));
  EXPECT_EQ(restarts, 0);
  done = 1;

  store.ClearContent([&] { ++done; });
  ASSERT_TRUE(StepUntil([&] { return done == 2; }));
  EXPECT_TRUE(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->IsClearExercise("a1"));
  EXPECT_EQ(store.DataInfo()->GetDataInfo("vaz_rhyme_a")->LastExercise(), "a1");
  EXPECT_TRUE(store.IsCompleteContent());
  EXPECT_EQ(peer.MessagesOf(3405).back()["contentMId"], "a1");
}

}  // namespace

}  // namespace Lessons
