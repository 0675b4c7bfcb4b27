/*
 * Drives the loader through the engine's atlas manager: a request goes in, and the tests watch
 * which atlas is registered and which errors are logged. The fixture collects the error messages
 * through a log sink that it removes again at the end of each test.
 */
#include "content/loaders/AtlasLoader.h"

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"

namespace {

using Engine::SpriteAtlas;
using Engine::SpriteAtlasManager;

class AtlasLoaderTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    sink = Engine::Log::AddSink([this](const Engine::LogEntry& e) {
      // Errors alone are kept, so the plain line the loader logs for each request does not disturb
      // the checks on this list.
      if (e.type == Engine::LogType::Error) errors.push_back(e.message);
    });
  }
  void TearDown() override { Engine::Log::RemoveSink(sink); }
  static std::shared_ptr<SpriteAtlas> MakeAtlas(const std::string& name) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 4);
    auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f});
    sprite->SetName("star");
    return SpriteAtlas::Create(name, {sprite});
  }

  int sink = 0;
  std::vector<std::string> errors;
};

TEST_F(AtlasLoaderTest, ARequestIsAnsweredWithTheLoadersAtlasWhateverTheTag) {
  Engine::Resources::Register("Book/Book_atlas", MakeAtlas("BookAtlas"));
  std::vector<std::string> registered;
  SpriteAtlasManager::atlasRegistered().Connect(
      [&](std::shared_ptr<SpriteAtlas> atlas) { registered.push_back(atlas->name()); });
  VeskMedia::AtlasLoader loader("Book");
  // The tag matches neither the loader's path nor the atlas name, and the request still ends with
  // BookAtlas.
  EXPECT_TRUE(SpriteAtlasManager::Request("anything"));
  EXPECT_EQ(registered, std::vector<std::string>{"BookAtlas"});
  auto atlas = SpriteAtlasManager::Registered("BookAtlas");
  ASSERT_TRUE(atlas);
  EXPECT_TRUE(atlas->GetSprite("star"));
  EXPECT_TRUE(atlas->GetSprite("star(Clone)"));
  EXPECT_FALSE(atlas->GetSprite("moon"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(AtlasLoaderTest, AMissingAtlasIsLoggedAndNotHandedBack) {
  VeskMedia::AtlasLoader loader("Missing");
  std::vector<std::string> registered;
  SpriteAtlasManager::atlasRegistered().Connect(
      [&](std::shared_ptr<SpriteAtlas> atlas) { registered.push_back(atlas->name()); });
  // Request returns true although no atlas was found: a loader was connected to hear it. With none
  // connected it returns false, as the next test shows.
  EXPECT_TRUE(SpriteAtlasManager::Request("tag"));
  EXPECT_TRUE(registered.empty());
  EXPECT_EQ(errors, std::vector<std::string>{"Couldn't loaded atlas : Missing/Missing_atlas"});
}

TEST_F(AtlasLoaderTest, ReleasedOrDestroyedLoadersNoLongerAnswer) {
  Engine::Resources::Register("Book/Book_atlas", MakeAtlas("BookAtlas"));
  {
    VeskMedia::AtlasLoader loader("Book");
    loader.Release();
    EXPECT_FALSE(SpriteAtlasManager::Request("tag"));
    // A second Release, and a third from the destructor, must do nothing.
    loader.Release();
  }
  { VeskMedia::AtlasLoader loader("Book"); }
  // The loader above was destroyed at its closing brace without an explicit Release, so this
  // checks the destructor.
  EXPECT_FALSE(SpriteAtlasManager::Request("tag"));
  EXPECT_FALSE(SpriteAtlasManager::Registered("BookAtlas"));
}

}  // namespace
