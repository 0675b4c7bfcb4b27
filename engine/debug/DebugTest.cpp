/*
 * Checks which Debug calls reach the engine log, and with what text and type, while the log is on
 * and while it is off. Every case sets the enabled flag itself, makes a series of calls and then
 * reads the captured entries. Where whole lists are compared, order counts too, and one extra line
 * fails the case. The later cases add concurrent writers and the utility library's logger.
 */
#include "engine/debug/Debug.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/logging/ConsoleLogger.h"
#include "core/logging/EngineLogger.h"
#include "core/logging/Logging.h"
#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"

namespace {

// Each case starts a world, so the engine logger is on.
class DebugTest : public Engine::TestWorld {
 protected:
  // GoogleTest builds a new fixture for each case, so no entries carry over from one case to the
  // next.
  Engine::LogCapture capture;
};

TEST_F(DebugTest, ErrorsAndExceptionsAreWrittenWhileTheLoggerIsOff) {
  Engine::Log::SetEnabled(false);
  Debug::LogError("disk full");
  // The 42 stands in for a context of any type: it selects the overload with an unconstrained
  // second parameter, which drops it and writes the message alone.
  Debug::LogError(std::string("with context"), 42);
  Debug::LogErrorFormat("code {0}", 7);
  Debug::LogException(Engine::InvalidOperationException("bad state"));
  // Still off after four writes, since forcing is passed along with the write and does not touch
  // the flag.
  EXPECT_FALSE(Debug::engineLogger().logEnabled());
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "disk full"), 1);
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "with context"), 1);
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "code 7"), 1);
  // The logged text puts the exception's type name before its message, and the entry has its own
  // type, Exception, not Error.
  EXPECT_EQ(capture.Count(Engine::LogType::Exception, "InvalidOperationException: bad state"), 1);
}

// A scene object handed first is the entry's context: the message is what follows it.
TEST_F(DebugTest, ContextFirstCallsWriteTheMessageThatFollowsTheContext) {
  Engine::Log::SetEnabled(false);
  auto* context = Engine::GameObject::Create("Panel");
  const Engine::GameObject* constContext = context;
  Debug::LogError(context, "panel missing");
  // LogContext strips const from the pointed-to type, so a pointer to a const object is taken as a
  // context as well.
  Debug::LogError(constContext, std::string("const panel"));
  // Arguments after the text make it a format string, so this call goes on to LogErrorFormat; with
  // no arguments, as above, the text is the message itself.
  Debug::LogError(context, "code {0} of {1}", 3, 4);
  Debug::LogErrorFormat(context, "retry {0}", 2);
  Debug::LogException(context, Engine::InvalidOperationException("bad panel"));
  Debug::Log(context, "dropped");
  Debug::Log(context, "dropped {0}", 1);
  Debug::LogFormat(context, "dropped {0}", 1);
  Debug::LogWarning(context, "dropped");
  Debug::LogWarningFormat(context, "dropped {0}", 1);
  EXPECT_FALSE(Engine::Log::IsEnabled());

  std::vector<std::string> lines;
  for (auto& e : capture.Entries()) lines.push_back(e.message);
  // Five calls write and five do not; comparing the full list proves both, and the order.
  EXPECT_EQ(lines, (std::vector<std::string>{"panel missing", "const panel", "code 3 of 4", "retry 2",
                                             "InvalidOperationException: bad panel"}));
  EXPECT_EQ(capture.Count(Engine::LogType::Exception, "bad panel"), 1);
}

TEST_F(DebugTest, TaggedCallsAreKeptWhenForcedOrWhileTheLoggerIsOn) {
  Engine::Log::SetEnabled(false);
  // Neither forced nor made while the log is on, so it leaves no line.
  Debug::Log("dropped", Common::DLogType::Log);
  Debug::Log("kept", Common::DLogType::Log, true);
  Debug::LogWarning("Finished Save UserData", Common::DLogType::ProfileSync, true);
  // Errors have no force parameter in their tagged form; they are written regardless.
  Debug::LogError("sync failed", Common::DLogType::ProfileSync);
  // The tag is only text in the line: this entry reads "[Warning] 1 of 2" but has the type Log.
  Debug::LogFormat(Common::DLogType::Warning, true, "{0} of {1}", 1, 2);
  EXPECT_FALSE(Engine::Log::IsEnabled());
  Engine::Log::SetEnabled(true);
  // Not forced, yet kept, because the log was switched on just before.
  Debug::Log("on", Common::DLogType::Assert);
  // A null message becomes an empty text, which leaves the tag and its trailing space: "[Log] ".
  Debug::Log(nullptr, Common::DLogType::Log, true);
  EXPECT_TRUE(Engine::Log::IsEnabled());

  std::vector<std::string> lines;
  for (auto& e : capture.Entries()) lines.push_back(e.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"[Log] kept", "[ProfileSync] Finished Save UserData",
                                             "[ProfileSync] sync failed", "[Warning] 1 of 2", "[Assert] on",
                                             "[Log] "}));
  // Count accepts a part of the message. The error with the same tag is not included, as its type
  // differs.
  EXPECT_EQ(capture.Count(Engine::LogType::Warning, "ProfileSync"), 1);
}

TEST_F(DebugTest, PlainInformationWarningsAssertsAndDrawingWriteNothing) {
  // Running with the log on as well shows that these calls are empty in themselves and not merely
  // filtered by the flag.
  for (bool enabled : {false, true}) {
    Engine::Log::SetEnabled(enabled);
    Debug::Log("a");
    Debug::Log("a", 1);
    Debug::LogFormat("{0}", 1);
    Debug::LogWarning("w");
    Debug::LogWarningFormat("{0}", 2);
    // A false condition neither writes nor stops the case.
    Debug::Assert(false, "msg");
    Debug::AssertFormat(false, "{0}", 3);
    Debug::DrawLine(1, 2, 3);
    Debug::DrawRay(1, 2);
  }
  EXPECT_TRUE(capture.Entries().empty());
  EXPECT_FALSE(Debug::isEnable);
}

// Forced writes from many threads never switch the shared flag, so none is lost and no
// unforced line slips through while the logger is off.
TEST_F(DebugTest, ConcurrentForcedErrorsKeepTheFlag) {
  Engine::Log::SetEnabled(false);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) {
        Debug::LogError("e");
        Debug::Log("i", Common::DLogType::Log);
      }
    });
  // The threads must be finished before the counts are read.
  for (auto& t : threads) t.join();
  // 4 threads with 200 errors each make 800; the 800 unforced lines made between them must leave
  // nothing.
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "e"), 800);
  EXPECT_EQ(capture.Count(Engine::LogType::Log), 0);
  EXPECT_FALSE(Engine::Log::IsEnabled());
}

// The utility library's entries, once its start-up hook has put the engine logger in place, follow
// the same rules as app code's: only errors and exceptions are written, even while the log is off.
TEST_F(DebugTest, UtilityLoggingFollowsTheWrappersRules) {
  auto saved = Utils::Logging::Logger();
  // Starting from a different logger makes the type check below prove that Initialize put the
  // engine logger in place.
  Utils::Logging::SetLogger(std::make_shared<Utils::Loggers::ConsoleLogger>());
  Utils::Engine::Loggers::EngineLogger::Initialize();
  ASSERT_NE(std::dynamic_pointer_cast<Utils::Engine::Loggers::EngineLogger>(Utils::Logging::Logger()),
            nullptr);
  for (bool enabled : {false, true}) {
    Engine::Log::SetEnabled(enabled);
    Utils::Logging::LogInfo("info");
    Utils::Logging::LogWarning("warning");
    // The argument marks the pass, so the list shows "error off" from the first and "error on"
    // from the second.
    Utils::Logging::LogError("error {0}", enabled ? "on" : "off");
    Utils::Logging::LogException(Engine::FormatException("bad number"));
  }
  // The logger is shared by the process, so the saved one goes back before the results are
  // compared.
  Utils::Logging::SetLogger(saved);
  // Puts the type in front of each message, so one list comparison covers both; an information or
  // warning line would show up as "other: ".
  auto level = [](Engine::LogType type) {
    return type == Engine::LogType::Error       ? "error: "
           : type == Engine::LogType::Exception ? "exception: "
                                                : "other: ";
  };
  std::vector<std::string> lines;
  for (auto& e : capture.Entries()) lines.push_back(level(e.type) + e.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"error: error off", "exception: FormatException: bad number",
                                             "error: error on", "exception: FormatException: bad number"}));
}

}  // namespace
