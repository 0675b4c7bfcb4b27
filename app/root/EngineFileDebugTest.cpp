#include "app/root/EngineFileDebug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TestInstall.h"

namespace {

class EngineFileDebugTest : public Engine::TestWorld {
 protected:
  Peers::TestInstall install;
};

TEST_F(EngineFileDebugTest, ARunWithoutMessagesLeavesNoFile) {
  auto* object = Engine::GameObject::Create("EngineFileDebug");
  auto* debug = object->AddComponent<Common::EngineFileDebug>();
  std::string path = debug->filePathFull;
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(Engine::Files::Exists(path));
  Engine::DestroyImmediate(object);
  EXPECT_FALSE(Engine::Files::Exists(path));
}

TEST_F(EngineFileDebugTest, MessagesFormOneJsonArray) {
  auto* object = Engine::GameObject::Create("EngineFileDebug");
  auto* debug = object->AddComponent<Common::EngineFileDebug>();
  std::string path = debug->filePathFull;
  Engine::Log::Write(Engine::LogType::Error, "first \"quoted\"", true);
  Engine::Log::Write(Engine::LogType::Warning, "second", true);
  Engine::DestroyImmediate(object);
  std::string text = Engine::Files::ReadAllText(path);
  EXPECT_EQ(text.rfind("[\n{", 0), 0u) << text;
  EXPECT_NE(text.find("},\n{"), std::string::npos) << text;
  EXPECT_EQ(text.substr(text.size() - 2), "\n]");
  auto doc = nlohmann::json::parse(text);
  ASSERT_EQ(doc.size(), 2u);
  EXPECT_EQ(doc[0]["t"], "Error");
  EXPECT_EQ(doc[0]["l"], "first \"quoted\"");
  EXPECT_EQ(doc[1]["t"], "Warning");
  EXPECT_EQ(doc[1]["tm"].get<std::string>().size(), 19u);
  EXPECT_TRUE(doc[1].contains("s"));
}

TEST_F(EngineFileDebugTest, UnhandledExceptionReachesTheEngineLogOnce) {
  std::vector<std::string> lines;
  int sink = Engine::Log::AddSink([&](const Engine::LogEntry& e) {
    if (e.type == Engine::LogType::Exception || e.type == Engine::LogType::Error) lines.push_back(e.message);
  });
  Common::UnhandledExceptionCatcher::Report(std::make_exception_ptr(std::runtime_error("boom")));
  Common::UnhandledExceptionCatcher::Report(std::make_exception_ptr(42));  // not an exception
  Engine::Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("boom"), std::string::npos);
}

}  // namespace
