#pragma once
// The shared fixture of the dashboard's tests: a fresh install and world whose main-thread queue
// the dashboard's scheduler has taken on the main thread, as the dashboard's entry does at start.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "dashboard/core/MainThreadScheduler.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace VazDashboard {

class DashboardTest : public Engine::TestWorld {
 protected:
  Peers::TestInstall install;

  void SetUp() override {
    Engine::TestWorld::SetUp();
    Threading::MainThreadScheduler::EngineSynchronizationContext();
  }

  // A full-HD screen and an opened host scene holding the event system, stepped once: where the
  // dashboard is shown.
  static void OpenHostScene();

  // Steps frames until `done` or ten seconds of real time, so pool threads waiting on the main
  // thread get served.
  template <class P>
  static bool StepUntilDone(P done) {
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < until;) {
      if (done()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
};

}  // namespace VazDashboard
