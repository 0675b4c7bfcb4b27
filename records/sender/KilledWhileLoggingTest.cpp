// A child logs learning events frame after frame, queuing them and writing the database, and is
// killed at a random moment; on restart every event queued before its last completed frame is
// still in the queue, in order, and the database opens cleanly.
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/runtime/PerWorld.h"
#include "records/collection/RecordsTest.h"
#include "records/database/OfflineDataCollection.h"
#include "records/database/SharedDataManager.h"

namespace {

constexpr int kEventsPerFrame = 3;

class KilledWhileLoggingTest : public Engine::TestWorld {
 protected:
  // A new run over the install's folders, with the records' objects made and the queue loaded.
  void StartRun() {
    Engine::Runtime::Reset();
    install.Restart();
    LoadLessonPages({"activity.launcher.sound-lesson1-book-1.x.y"});
    InstallRecords();
    auto& stamps = InstallTestStamps();
    stamps.exercise = {1, "activity.launcher.sound-lesson1-book-1.x.y", 1, 1, 1};
    stamps.profile = "p";
    Step();
  }
  static std::vector<std::string> Queue() {
    return DataCollection::DataCollectionSender::Instance()->dataCollectionSenderData().eventQueue;
  }
  // The sequence number each queued event carries in its shown word ("w17").
  static std::vector<int64_t> Sequence() {
    std::vector<int64_t> numbers;
    for (const auto& text : Queue()) {
      auto details = nlohmann::json::parse(nlohmann::json::parse(text)["specificField"].get<std::string>());
      numbers.push_back(std::stoll(details["textDisplayed"].get<std::string>().substr(1)));
    }
    return numbers;
  }

  [[noreturn]] void RunChild(int reportFd) {
    StartRun();
    int64_t next = static_cast<int64_t>(Queue().size()) + 1;
    while (true) {
      for (int i = 0; i < kEventsPerFrame; ++i)
        CommonDataCollectionManager::TextDisplayed("w" + std::to_string(next++));
      Step();
      int64_t done = next - 1;
      if (::write(reportFd, &done, sizeof done) != sizeof done) ::_exit(1);
    }
  }

  Peers::TestInstall install;
};

TEST_F(KilledWhileLoggingTest, EveryEventQueuedBeforeTheLastFrameSurvivesAndTheDatabaseOpens) {
  std::mt19937 rng(4242);
  int64_t lastCompleted = 0;
  for (int round = 0; round < 20; ++round) {
    // No connection or file of this process may be carried into the child.
    Engine::Runtime::Reset();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      RunChild(fds[1]);
    }
    ::close(fds[1]);
    int64_t done = 0;
    ASSERT_EQ(::read(fds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(::read(fds[0], &done, sizeof done), static_cast<ssize_t>(sizeof done));
    auto frame =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ::usleep(std::uniform_int_distribution<unsigned>(0, static_cast<unsigned>(2 * frame.count()))(rng));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reports the child wrote before it died: each one a frame that completed.
    while (::read(fds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) {
    }
    ::close(fds[0]);
    ASSERT_GT(done, lastCompleted) << "round " << round;
    lastCompleted = done;

    StartRun();
    auto sequence = Sequence();
    ASSERT_GE(static_cast<int64_t>(sequence.size()), lastCompleted) << "round " << round;
    for (std::size_t i = 0; i < sequence.size(); ++i)
      ASSERT_EQ(sequence[i], static_cast<int64_t>(i) + 1) << "round " << round << " position " << i;
    // Events of a frame the kill cut short may be there too; the next run goes on after them.
    lastCompleted = static_cast<int64_t>(sequence.size());

    // Opening rolls back what a killed write left half done.
    auto& shared = VeskData::OfflineDataCollection::SharedData();
    ASSERT_TRUE(shared.CheckSucceeded()) << "round " << round;
    ASSERT_EQ(shared.Database().execAndGet("PRAGMA integrity_check").getString(), "ok") << "round " << round;
    EXPECT_GE(shared.Database().execAndGet("SELECT COUNT(*) FROM exposureHistory").getInt64(), 1);
  }
}

}  // namespace
