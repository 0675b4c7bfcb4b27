#include "core/logging/Logging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "core/logging/CombinedLoggers.h"
#include "core/logging/ConsoleLogger.h"
#include "core/logging/EngineLogger.h"
#include "core/logging/FileLogger.h"
#include "core/logging/UtilsVersion.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace Utils {
namespace {

using ::Engine::DateTime;
using ::Engine::DateTimeKind;
using ::testing::ElementsAre;

// Writes "<name>:<level>:<text>" into a shared journal; throws on texts that say "throw".
class RecordingLogger : public ILogger {
 public:
  RecordingLogger(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}
  void LogInfo(std::string_view text) override { Add("info", text); }
  void LogWarning(std::string_view text) override { Add("warning", text); }
  void LogError(std::string_view text) override { Add("error", text); }
  void LogException(const std::exception& e) override { Add("exception", e.what()); }
  void Dispose() override { Add("dispose", ""); }

 private:
  void Add(std::string_view level, std::string_view text) {
    journal_.push_back(name_ + ":" + std::string(level) + ":" + std::string(text));
    if (text == "throw") throw ::Engine::InvalidOperationException("logger failed");
  }
  std::string name_;
  std::vector<std::string>& journal_;
};

class LoggingTest : public ::Engine::TestWorld {
 protected:
  std::string TempPath(const std::string& name) const { return temp_ / name; }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  Peers::TempFolder temp_;
  std::vector<std::string> journal_;
};

TEST_F(LoggingTest, FacadeForwardsEachLevelAndFormats) {
  Logging::SetLogger(std::make_shared<RecordingLogger>("r", journal_));
  Logging::LogInfo("plain");
  Logging::LogInfo("v{0} of {1}", 3, "x");
  Logging::LogWarning("w{0:00}", 7);
  Logging::LogError("{0}/fileInfo", "root");
  Logging::LogException(::Engine::FormatException("bad"));
  EXPECT_THAT(journal_, ElementsAre("r:info:plain", "r:info:v3 of x", "r:warning:w07",
                                    "r:error:root/fileInfo", "r:exception:bad"));
}

TEST_F(LoggingTest, WithoutLoggerNothingIsWrittenButBadFormatsStillFail) {
  Logging::SetLogger(nullptr);
  EXPECT_NO_THROW(Logging::LogInfo("x"));
  EXPECT_NO_THROW(Logging::LogException(std::runtime_error("e")));
  EXPECT_THROW(Logging::LogInfo("{0", 1), ::Engine::FormatException);
  EXPECT_THROW(Logging::LogError("{1}", 1), ::Engine::FormatException);
  EXPECT_EQ(Logging::Logger(), nullptr);
}

TEST_F(LoggingTest, LoggerErrorReachesCallerAndTheLockIsReleased) {
  Logging::SetLogger(std::make_shared<RecordingLogger>("r", journal_));
  EXPECT_THROW(Logging::LogWarning("throw"), ::Engine::InvalidOperationException);
  std::thread other([] { Logging::LogInfo("after"); });
  other.join();
  EXPECT_THAT(journal_, ElementsAre("r:warning:throw", "r:info:after"));
}

TEST_F(LoggingTest, ReplacingTheLoggerDoesNotDisposeTheOldOne) {
  auto first = std::make_shared<RecordingLogger>("a", journal_);
  Logging::SetLogger(first);
  Logging::SetLogger(std::make_shared<RecordingLogger>("b", journal_));
  Logging::LogInfo("x");
  EXPECT_THAT(journal_, ElementsAre("b:info:x"));
}

TEST_F(LoggingTest, ConcurrentEntriesAreSerialized) {
  auto logger = std::make_shared<RecordingLogger>("r", journal_);
  Logging::SetLogger(logger);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) Logging::LogInfo("n");
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(journal_.size(), 1600u);
}

TEST_F(LoggingTest, ConsoleLoggerWritesLinesToStdoutAndStderr) {
  Loggers::ConsoleLogger console;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  console.LogInfo("info");
  console.LogWarning("warn");
  console.LogError("err");
  std::exception_ptr nested;
  try {
    try {
      throw ::Engine::IOException("disk gone");
    } catch (...) {
      std::throw_with_nested(::Engine::InvalidOperationException("save failed"));
    }
  } catch (const std::exception& e) {
    console.LogException(e);
    Logging::SetLogFullExceptions(true);
    console.LogException(e);
  }
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "info\nwarn\n");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "err\nException: save failed\n"
            "Exception: InvalidOperationException: save failed ---> IOException: disk gone\n");
}

TEST_F(LoggingTest, FileLoggerWritesOneFlushedLinePerEntry) {
  ::Engine::ScopedTimeZone zone(std::make_shared<::Engine::FixedOffsetTimeZone>(::Engine::TimeSpan(2, 0, 0)));
  auto clock = std::make_shared<::Engine::ManualClock>(DateTime(2024, 3, 5, 21, 4, 5, DateTimeKind::Utc));
  ::Engine::ScopedClock scoped(clock);
  auto path = TempPath("app.log");
  { std::ofstream(path) << "old contents\n"; }
  Loggers::FileLogger logger(path);
  EXPECT_EQ(ReadFile(path), "");
  logger.LogWarning("careful");
  EXPECT_EQ(ReadFile(path), "[03/05/2024 23:04:05] [WARNING] careful\n");
  clock->Advance(::Engine::TimeSpan(1, 0, 0));
  logger.LogInfo("i");
  logger.LogError("e");
  logger.LogException(::Engine::KeyNotFoundException("no key"));
  Logging::SetLogFullExceptions(true);
  logger.LogException(::Engine::KeyNotFoundException("no key"));
  EXPECT_EQ(ReadFile(path),
            "[03/05/2024 23:04:05] [WARNING] careful\n"
            "[03/06/2024 00:04:05] [INFO] i\n"
            "[03/06/2024 00:04:05] [ERROR] e\n"
            "[03/06/2024 00:04:05] [EXCEPTION] no key\n"
            "[03/06/2024 00:04:05] [EXCEPTION] KeyNotFoundException: no key\n");
  logger.Dispose();
  EXPECT_THROW(logger.LogInfo("late"), ::Engine::InvalidOperationException);
  EXPECT_NO_THROW(logger.Dispose());
}

TEST_F(LoggingTest, FileLoggerArgumentAndFileErrors) {
  try {
    Loggers::FileLogger logger("");
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "logPath");
  }
  EXPECT_THROW(Loggers::FileLogger(TempPath("missing") + "/no/such/dir/a.log"), ::Engine::IOException);
}

TEST_F(LoggingTest, CombinedLoggersCallEachInOrderAndStopAtAFailure) {
  auto array = std::make_shared<Loggers::CombinedLoggers::LoggerArray>(
      Loggers::CombinedLoggers::LoggerArray{std::make_shared<RecordingLogger>("a", journal_), nullptr,
                                            std::make_shared<RecordingLogger>("b", journal_)});
  Loggers::CombinedLoggers combined(array);
  combined.LogInfo("x");
  EXPECT_THROW(combined.LogError("throw"), ::Engine::InvalidOperationException);
  // The caller's array itself is used: a logger put into it later receives entries.
  (*array)[1] = std::make_shared<RecordingLogger>("c", journal_);
  combined.LogException(std::runtime_error("boom"));
  combined.Dispose();
  combined.LogInfo("after dispose");
  EXPECT_THAT(journal_,
              ElementsAre("a:info:x", "b:info:x", "a:error:throw", "a:exception:boom", "c:exception:boom",
                          "b:exception:boom", "a:dispose:", "c:dispose:", "b:dispose:"));
  try {
    Loggers::CombinedLoggers none(std::shared_ptr<Loggers::CombinedLoggers::LoggerArray>{});
    ADD_FAILURE();
  } catch (const ::Engine::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "loggers");
  }
}

TEST_F(LoggingTest, CombinedConsoleAndFileWriteBoth) {
  auto path = TempPath("combined.log");
  auto file = std::make_shared<Loggers::FileLogger>(path);
  Loggers::CombinedLoggers combined(
      Loggers::CombinedLoggers::LoggerArray{std::make_shared<Loggers::ConsoleLogger>(), nullptr, file});
  ::testing::internal::CaptureStdout();
  combined.LogInfo("both");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "both\n");
  EXPECT_THAT(ReadFile(path), ::testing::EndsWith("] [INFO] both\n"));
}

// The app's log wrapper as a journal: "wrapper:<level>:<text>".
std::vector<std::string>* wrapperJournal = nullptr;
void Journal(std::string_view level, std::string_view text) {
  if (wrapperJournal) wrapperJournal->push_back("wrapper:" + std::string(level) + ":" + std::string(text));
}
const Engine::Loggers::EngineLogger::Wrapper kRecordingWrapper{
    [](std::string_view text) { Journal("log", text); },
    [](std::string_view text) { Journal("warning", text); },
    [](std::string_view text) { Journal("error", text); },
    [](const std::exception& e) { Journal("exception", e.what()); },
};

class EngineLoggerTest : public LoggingTest {
 protected:
  void SetUp() override {
    LoggingTest::SetUp();
    wrapperJournal = &journal_;
    savedWrapper_ = Engine::Loggers::EngineLogger::SetWrapper(&kRecordingWrapper);
  }
  void TearDown() override {
    Engine::Loggers::EngineLogger::SetWrapper(savedWrapper_);
    wrapperJournal = nullptr;
    LoggingTest::TearDown();
  }
  const Engine::Loggers::EngineLogger::Wrapper* savedWrapper_ = nullptr;
};

TEST_F(EngineLoggerTest, EveryEntryGoesToTheAppsLogWrapper) {
  Engine::Loggers::EngineLogger logger;
  logger.LogInfo("info");
  logger.LogWarning("warning");
  logger.LogError("error text");
  logger.LogException(::Engine::FormatException("bad number"));
  EXPECT_THAT(journal_, ElementsAre("wrapper:log:info", "wrapper:warning:warning", "wrapper:error:error text",
                                    "wrapper:exception:bad number"));
  // Without a wrapper the entries go nowhere.
  journal_.clear();
  Engine::Loggers::EngineLogger::SetWrapper(nullptr);
  logger.LogError("lost");
  EXPECT_TRUE(journal_.empty());
}

TEST_F(EngineLoggerTest, HookReplacesOnlyAConsoleLogger) {
  class LoudConsole : public Loggers::ConsoleLogger {};
  struct Case {
    std::shared_ptr<ILogger> before;
    bool replaced;
  };
  auto file = std::make_shared<Loggers::FileLogger>(TempPath("hook.log"));
  for (auto& c : {Case{std::make_shared<Loggers::ConsoleLogger>(), true},
                  Case{std::make_shared<LoudConsole>(), true}, Case{file, false}, Case{nullptr, false}}) {
    Logging::SetLogger(c.before);
    Engine::Loggers::EngineLogger::Initialize();
    auto after = Logging::Logger();
    if (c.replaced) {
      EXPECT_NE(std::dynamic_pointer_cast<Engine::Loggers::EngineLogger>(after), nullptr);
    } else {
      EXPECT_EQ(after, c.before);
    }
  }
  Logging::SetLogger(std::make_shared<Loggers::ConsoleLogger>());
  Logging::LogError("through the facade");
  EXPECT_TRUE(journal_.empty());
  Engine::Loggers::EngineLogger::Initialize();
  Logging::LogError("through the facade");
  EXPECT_THAT(journal_, ElementsAre("wrapper:error:through the facade"));
  // A program without the app's wrapper keeps writing to the console.
  auto console = std::make_shared<Loggers::ConsoleLogger>();
  Logging::SetLogger(console);
  Engine::Loggers::EngineLogger::SetWrapper(nullptr);
  Engine::Loggers::EngineLogger::Initialize();
  EXPECT_EQ(Logging::Logger(), console);
}

TEST(UtilsVersionTest, Values) {
  EXPECT_EQ(UtilsVersion::Version.major, 1);
  EXPECT_EQ(UtilsVersion::Version.minor, 1);
  EXPECT_EQ(UtilsVersion::Version.build, 2);
  EXPECT_EQ(UtilsVersion::VersionString, "1.1.2");
  EXPECT_EQ(UtilsVersion::DllVersionString, "1.0.0");
}

}  // namespace
}  // namespace Utils
