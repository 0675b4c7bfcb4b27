/*
 * Runs the launcher operations against the loopback message server, with an account signed in and
 * "p-1" as the current profile. RecordedProgress takes the place of the play state: it keeps what
 * the manager sets, and its reward reload goes back through WebServerManager, so a completion with
 * an answer makes two exchanges. The peer's log shows what was sent, while the box helpers and the
 * restarts counter show how failures end.
 */
#include "engine/state/CommonGlobalStateData.h"
#include "web/WebServerManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/popups/LoadingPopup.h"
#include "platform/scene/SceneManager.h"
#include "web/FakeSignedInTest.h"
#include "web/LauncherProgress.h"
#include "web/MessageServerTest.h"

namespace {

using FaultKind = Peers::MessageServerPeer::FaultKind;

// The play state and the learning manager as the launcher answers change them: what was kept,
// and a reward reload through the launcher that calls back once the list came.
struct RecordedProgress : ILauncherProgress {
  // Optional, so a value that was never set can be told from an empty lesson or a reward of -1.
  std::optional<std::string> tryMe;
  std::optional<int> rewardMid;
  int rewardReloads = 0;
  std::shared_ptr<GALauncherRewardListAck> rewards;

  void SetTryMeLesson(const std::string& lesson) override { tryMe = lesson; }
  void SetRewardMid(int reward) override { rewardMid = reward; }
  void GetRewardData(std::function<void()> onDone) override {
    ++rewardReloads;
    // RewardList does not call back after a failure, so onDone then stays uncalled as well. The
    // lambda holds a plain this, so the object must live until the answer has come; the fixture's
    // shared pointer sees to that.
    WebServerManager::Instance().RewardList([this, onDone](std::shared_ptr<GALauncherRewardListAck> answer) {
      // Stored before onDone runs, which lets a completion callback check that the list was there
      // first.
      rewards = answer;
      onDone();
    });
  }
};

class WebServerManagerTest : public MessageServerTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as signing in builds on it.
    MessageServerTest::SetUp();
    SignIn();
    OwnChild();
    FakeCurrentProfile::Install("p-1");
    progress = std::make_shared<RecordedProgress>();
    // The test keeps a share of the installed object and so reads directly what the manager has
    // written.
    ILauncherProgress::Install(progress);
  }
  static WebServerManager& Manager() { return WebServerManager::Instance(); }

  std::shared_ptr<RecordedProgress> progress;
};

TEST_F(WebServerManagerTest, LessonListStoresTheTryMeLessonInLowerCase) {
  // The try-me lesson is given in mixed case to show where the lower-casing applies: the kept copy
  // changes, the answer handed to the caller does not.
  peer.SetLauncherLessons("p-1",
                          Json::array({{{"lessonMId", "vaz_rhyme_l1"},
                                        {"contentMIds", {"c1", "c2"}},
                                        {"latestContentMId", "c2"},
                                        {"dateTm", 1700000000000LL}}}),
                          "VAZ_Rhyme_L2");
  std::shared_ptr<GALauncherListAck> heard;
  Manager().LessonList([&](auto answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  EXPECT_EQ(progress->tryMe, "vaz_rhyme_l2");
  EXPECT_EQ(heard->trymeLessonMId, "VAZ_Rhyme_L2");
  ASSERT_EQ(heard->lessons.size(), 1u);
  EXPECT_EQ(heard->lessons[0].contentMIds, (std::vector<std::string>{"c1", "c2"}));
  // The last lesson list request in the log, with the three fields that each launcher request
  // takes from the sign-in state and the profile.
  auto sent = peer.MessagesOf(3403).back();
  EXPECT_EQ(sent["accessToken"], CommonGlobalStateData::accessToken());
  EXPECT_EQ(sent["accountType"], 1);
  EXPECT_EQ(sent["profId"], "p-1");
}

TEST_F(WebServerManagerTest, CompletionSetsTheRewardAndCallsBackAfterTheRewardListReloaded) {
  peer.SetReward("c-12", "12");
  std::shared_ptr<GALauncherCompleteExerciseAck> heard;
  bool reloadedFirst = false;
  bool overlayWhenSent = false;
  Manager().CompleteExercise("c-12", [&](auto answer) {
    heard = answer;
    // Sampled inside the callback. Checked after the wait, the list might have arrived in the
    // meantime, and the order would go unproved.
    reloadedFirst = progress->rewards != nullptr;
  });
  ASSERT_TRUE(StepUntil([&] {
    // Looked at on each step from the moment the post has reached the server, because the overlay
    // belongs to the running exchange and may be gone once heard is set.
    if (!peer.MessagesOf(3405).empty() && !overlayWhenSent)
      overlayWhenSent = Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName);
    return heard != nullptr;
  }));
  EXPECT_TRUE(overlayWhenSent);
  EXPECT_TRUE(reloadedFirst);
  EXPECT_EQ(progress->rewardMid, 12);
  EXPECT_EQ(progress->rewardReloads, 1);
  ASSERT_EQ(progress->rewards->rewards.size(), 1u);
  EXPECT_EQ(progress->rewards->rewards[0].rewardMId, "12");
  EXPECT_EQ(progress->rewards->completedLessons, (std::vector<std::string>{"c-12"}));
  auto sent = peer.MessagesOf(3405).back();
  EXPECT_EQ(sent["contentMId"], "c-12");
  // The manager sets neither this field nor dateTime, so both go out with their default of 0.
  EXPECT_EQ(sent["notupdateTryMe"], 0);
  EXPECT_EQ(sent["dateTime"], 0);

  // No reward: -1.
  heard.reset();
  // No reward was set up for this item. The reward kept from before is 12, so the -1 below shows
  // that it was overwritten.
  Manager().CompleteExercise("c-13", [&](auto answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  EXPECT_EQ(heard->rewardMId, "");
  EXPECT_EQ(progress->rewardMid, -1);
}

TEST_F(WebServerManagerTest, RewardIdsThatAreNotDecimalReadAsNone) {
  struct Case {
    const char* text;
    int value;
  };
  // Blanks around a number are dropped, so " 7 " gives 7, but a plus sign is not accepted.
  // Negative numbers pass as they are, as "-3" shows.
  for (auto [text, value] :
       {Case{"12", 12}, Case{" 7 ", 7}, Case{"-3", -3}, Case{"", -1}, Case{"   ", -1}, Case{"12a", -1},
        Case{"abc", -1}, Case{"1.5", -1}, Case{"+5", -1}, Case{"99999999999", -1}})
    EXPECT_EQ(WebServerManager::ParseRewardMid(text), value) << text;

  // The same rule through a whole exchange: the id "reward-x" ends up as -1 in the play state.
  peer.SetReward("c-x", "reward-x");
  std::shared_ptr<GALauncherCompleteExerciseAck> heard;
  Manager().CompleteExercise("c-x", [&](auto answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  EXPECT_EQ(progress->rewardMid, -1);
}

// The answer's code is not examined: a refused completion is handed to the caller with its code,
// after the reward reload, and nothing restarts; an empty answer is handed over as none; only a
// failed exchange shows the restart box.
TEST_F(WebServerManagerTest, EveryCompletionAnswerIsHandedOverAndOnlyAFailedExchangeRestarts) {
  // Bound to the completion's message type, so the reward reload that follows is answered
  // normally.
  peer.Inject({.kind = FaultKind::Code, .value = 1006, .msgType = 3405});
  int calls = 0;
  std::shared_ptr<GALauncherCompleteExerciseAck> heard;
  Manager().CompleteExercise("c-12", [&](auto answer) {
    ++calls;
    heard = answer;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->errCode, ErrCode::SYS_MASTER_DATA_INFO_NOT_FOUND);
  EXPECT_EQ(progress->rewardMid, -1);
  // A refused completion reloads the rewards too, since the code is not looked at before that
  // step.
  EXPECT_EQ(progress->rewardReloads, 1);
  EXPECT_EQ(restarts, 0);
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));

  peer.ClearFaults();
  peer.Inject({.kind = FaultKind::Empty, .msgType = 3405});
  calls = 0;
  // Starts as a real object, so the null checked below must have been handed over by the callback.
  heard = std::make_shared<GALauncherCompleteExerciseAck>();
  Manager().CompleteExercise("c-12", [&](auto answer) {
    ++calls;
    heard = answer;
  });
  ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
  EXPECT_EQ(heard, nullptr);
  // Still the one reload from the first part: an empty answer goes to the caller without touching
  // the play state.
  EXPECT_EQ(progress->rewardReloads, 1);
  EXPECT_EQ(restarts, 0);

  peer.ClearFaults();
  // Stays in force for every retry; a fault for one post would be overcome by the next, and no box
  // would appear.
  peer.Inject({.kind = FaultKind::Status, .value = 500, .msgType = 3405, .times = -1});
  calls = 0;
  Manager().CompleteExercise("c-12", [&](auto) { ++calls; });
  ASSERT_TRUE(WaitForBox());
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(calls, 0);
  // The overlay must be gone after a failure as well, or it would stay over the screen.
  EXPECT_FALSE(Engine::SceneManager::IsSceneLoaded(LoadingPopup::sceneName));
}

TEST_F(WebServerManagerTest, RecommendationPopupPause) {
  struct Case {
    long long remain;
    bool mayShow;
  };
  // The boundary lies between 0 and 1: no seconds left allows the pop-up, one second still holds
  // it back.
  for (auto [remain, mayShow] : {Case{0, true}, Case{1, false}, Case{-5, true}}) {
    peer.SetPopupRemainSec("p-1", remain);
    std::optional<bool> heard;
    Manager().IsAdaptivePopupTime([&](bool ok) { heard = ok; });
    ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
    EXPECT_EQ(*heard, mayShow) << remain;
  }

  int completed = 0;
  Manager().DoNotShowForAMonth(true, [&] { ++completed; });
  ASSERT_TRUE(StepUntil([&] { return completed > 0; }));
  EXPECT_EQ(peer.MessagesOf(3411).back()["notShow"], true);
  std::optional<bool> heard;
  // Asks the server again after the pause was set: it now reports time remaining, so the answer is
  // false.
  Manager().IsAdaptivePopupTime([&](bool ok) { heard = ok; });
  ASSERT_TRUE(StepUntil([&] { return heard.has_value(); }));
  EXPECT_FALSE(*heard);

  // The request arrives but is refused with 2104, which both shows the code's text and completes.
  peer.Inject({.kind = FaultKind::Code, .value = 2104, .msgType = 3411});
  Manager().DoNotShowForAMonth(false, [&] { ++completed; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_ITEM_NOT_FOUND");
  EXPECT_EQ(completed, 2);  // completed once the box is up
  PressOk();
  EXPECT_EQ(restarts, 1);

  // A failed exchange shows the network text and does not complete.
  client->reTryCount = 1;
  peer.ClearFaults();
  peer.Inject({.kind = FaultKind::Status, .value = 500, .msgType = 3411});
  Manager().DoNotShowForAMonth(false, [&] { ++completed; });
  ASSERT_TRUE(WaitForBox());
  EXPECT_TRUE(BoxText().starts_with("Cannot connect to the network.\n")) << BoxText();
  PressOk();
  // Unchanged from the refusal before, while restarts, which is not reset in this test, has gone
  // from 1 to 2.
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(restarts, 2);
}

TEST_F(WebServerManagerTest, LauncherFailuresShowTheirTextAndRestart) {
  struct Case {
    const char* name;
    Peers::MessageServerPeer::Fault fault;
    std::string boxStart;
  };
  // A single try, so the one-time status fault in the table is enough to fail the exchange.
  client->reTryCount = 1;
  for (const auto& c :
       {Case{"code", {.kind = FaultKind::Code, .value = 1309, .msgType = 3403}, "PROFILE_NOT_FOUND"},
        Case{"no answer",
             {.kind = FaultKind::Status, .value = 500, .msgType = 3403},
             "Cannot connect to the network.\n"}}) {
    restarts = 0;
    peer.ClearFaults();
    peer.Inject(c.fault);
    // Cleared in each round, so the check at the end proves that this failure stored no lesson.
    progress->tryMe.reset();
    int calls = 0;
    Manager().LessonList([&](auto) { ++calls; });
    ASSERT_TRUE(WaitForBox()) << c.name;
    EXPECT_TRUE(BoxText().starts_with(c.boxStart)) << BoxText();
    PressOk();
    EXPECT_EQ(restarts, 1) << c.name;
    EXPECT_EQ(calls, 0) << c.name;
    EXPECT_FALSE(progress->tryMe) << c.name;
  }
}

TEST_F(WebServerManagerTest, AnExpiredTokenIsRefreshedOnTheWay) {
  // Expires the token of the account signed in by the set-up; the server will refuse the next
  // request that carries it.
  peer.ExpireAccessToken("acc-1");
  std::shared_ptr<GALauncherRewardListAck> heard;
  Manager().RewardList([&](auto answer) { heard = answer; });
  ASSERT_TRUE(StepUntil([&] { return heard != nullptr; }));
  EXPECT_EQ(heard->errCode, ErrCode::NONE);
  // The refresh and the repeated post happen inside the client: the manager's caller sees one good
  // answer and no box.
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(MessageBoxPopup::IsShowing());
}

}  // namespace
