#include "platform/device/Reachability.h"

#include <gtest/gtest.h>

#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace {

using Engine::NetworkReachability;
using Engine::Reachability;

class ReachabilityTest : public Engine::TestWorld {};

TEST_F(ReachabilityTest, InjectedStateIsSeenFromTheNextPoll) {
  Reachability::Inject(NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::Poll();
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::Inject(NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
  Reachability::Poll();
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::NotReachable);
  EXPECT_EQ(static_cast<int>(NetworkReachability::ReachableViaLocalAreaNetwork), 2);
}

TEST_F(ReachabilityTest, SourceIsAskedOncePerPollAndItsErrorsAreLogged) {
  int calls = 0;
  NetworkReachability next = NetworkReachability::ReachableViaLocalAreaNetwork;
  Reachability::InjectSource([&] {
    ++calls;
    if (calls == 3) throw Engine::InvalidOperationException("probe failed");
    return next;
  });
  Reachability::Poll();
  Reachability::Poll();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Engine::LogCapture log;
  Reachability::Poll();  // the failing probe keeps the last state
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "probe failed"), 1);
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(ReachabilityTest, FrameLoopPollsBeforeTheUpdates) {
  Peers::TestInstall install;  // configuring installs the frame hooks
  Reachability::Inject(NetworkReachability::ReachableViaLocalAreaNetwork);
  Engine::Runtime::Step(0.1f);
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Reachability::Inject(NetworkReachability::NotReachable);
  Engine::Runtime::Step(0.1f);
  EXPECT_EQ(Reachability::InternetReachability(), NetworkReachability::NotReachable);
}

TEST_F(ReachabilityTest, HostAnswerIsOneOfTheStates) {
  auto state = Reachability::InternetReachability();
  EXPECT_TRUE(Engine::EnumIsDefined(state));
}

}  // namespace
