#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include "platform/runtime/Errors.h"

TEST(LogTest, DisabledLogDropsAllButForcedWrites) {
  Engine::LogCapture capture;
  Engine::Log::SetEnabled(false);
  Engine::Log::Info("dropped");
  Engine::Log::Write(Engine::LogType::Error, "forced", true);
  EXPECT_FALSE(Engine::Log::IsEnabled());
  Engine::Log::SetEnabled(true);
  Engine::Log::Exception(Engine::InvalidOperationException("boom"), "Player.Update");
  EXPECT_FALSE(capture.Contains("dropped"));
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "forced"), 1);
  EXPECT_EQ(capture.Count(Engine::LogType::Exception, "Player.Update: InvalidOperationException: boom"), 1);
}

TEST(LogTest, AnEntryCarriesTheNameOfTheObjectItIsAbout) {
  Engine::LogCapture capture;
  Engine::Log::WriteFor("Door.script", Engine::LogType::Error, "no key");
  Engine::Log::Error("plain");
  auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].message, "no key");
  EXPECT_EQ(entries[0].context, "Door.script");
  EXPECT_EQ(entries[1].context, "");
}
