/*
 * Checks path-based asset lookup against a small file tree that the fixture writes afresh for each
 * test. Every test first opens a ScopedResourceRoot on that tree, then compares what Resources
 * returns by path, kind and identity. Images and sounds are produced with the engine's own
 * encoders, so the expected sizes, lengths and pixels follow from the numbers passed in. Later
 * tests add a second root, assets registered from code, lazily made assets and the unloading
 * rules.
 */
#include "platform/assets/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/assets/AudioClip.h"
#include "platform/assets/AudioCodec.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/LazyAssets.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Parent folders are made first because an output stream does not create them. The stream is a
// temporary, so it is flushed and closed when the statement ends and the file can be read as soon
// as this returns.
void Write(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
void Write(const fs::path& path, std::string_view text) {
  Write(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// Only pixel (0, 0), the bottom-left one, is set to red; the rest stay zero. A mistake in the row
// order on encoding or decoding would therefore move the red pixel and show up in the sprite test.
std::vector<uint8_t> Png(int w, int h) {
  Texture2D tex(w, h);
  tex.SetPixel(0, 0, Color::red());
  return tex.EncodeToPNG();
}

// GoogleTest builds a new fixture object for each test, so files added by one test are not seen by
// the next.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(folder.Path());
    // 8000 mono samples at 8000 per second last exactly 1.0 second, the length the tests look for.
    Write(root / "Sounds/sound_button.wav", AudioCodec::EncodeWav(std::vector<float>(8000, 0.1f), 1, 8000));
    Write(root / "BookPageCommon/Pages/PageEnd.png", Png(8, 4));
    // Same path as the PNG above apart from the extension, so a load without an extension has to
    // choose by kind.
    Write(root / "BookPageCommon/Pages/PageEnd.txt", "end page");
    Write(root / "Profile/vaz_ma_img_all.png", Png(64, 32));
    // The settings file is named after the whole image file name plus ".meta.json". It cuts the
    // 64x32 image into two 32x32 halves and turns off reading its pixels.
    Write(root / "Profile/vaz_ma_img_all.png.meta.json",
          R"({"readable": false, "sprites": [{"name": "vaz_ma_img_all_0", "rect": [0, 0, 32, 32]},
                                              {"name": "vaz_ma_img_all_1", "rect": [32, 0, 32, 32]}]})");
    Write(root / "Data/settings.json", R"({"useAssetbundle": true})");
    // Neither this text nor the ten zero bytes below can be decoded as the kind its extension
    // names; the test for broken files relies on that.
    Write(root / "Data/broken.png", "not an image");
    Write(root / "Fonts/DejaVuSans.ttf", std::vector<uint8_t>(10, 0));
  }
  Peers::TempFolder folder;
  fs::path root;
};

TEST_F(ResourcesTest, LoadsByPathWithoutExtensionAndByKind) {
  ScopedResourceRoot scope(root);
  auto clip = Resources::Load<AudioClip>("Sounds/sound_button");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "sound_button");
  EXPECT_FLOAT_EQ(clip->length(), 1.0f);
  // Loaded once, shared after.
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds\\sound_button/"), clip);
  // Two files share the name: the kind asked picks one.
  EXPECT_TRUE(Resources::Load<Texture2D>("BookPageCommon/Pages/PageEnd"));
  EXPECT_EQ(Resources::Load<TextAsset>("BookPageCommon/Pages/PageEnd")->text(), "end page");
  // With no settings file beside the image, the sprite covers the whole 8x4 texture.
  auto sprite = AssetAs<Sprite>(Resources::Load("BookPageCommon/Pages/PageEnd", AssetType::Sprite));
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 8, 4));
  EXPECT_EQ(sprite->texture()->GetPixel(0, 0), Color::red());
  EXPECT_TRUE(Resources::Load<DataAsset>("Data/settings")->data()["useAssetbundle"].get<bool>());
  // Case differences are forgiven; missing paths and climbing out find nothing.
  EXPECT_TRUE(Resources::Load<AudioClip>("sounds/SOUND_BUTTON"));
  // In order: an unknown name, a folder instead of a file, an empty path, a climb out of the root
  // to a name that exists inside it, and a climb hidden behind a valid folder.
  for (const char* missing : {"Sounds/none", "Sounds", "", "../Sounds/sound_button", "Sounds/../../x"})
    EXPECT_FALSE(Resources::Load(missing)) << missing;
  // The path exists, but only as an image and a text, so asking for a sound gives null.
  EXPECT_FALSE(Resources::Load<AudioClip>("BookPageCommon/Pages/PageEnd"));
}

TEST_F(ResourcesTest, SpriteSheetsAndImportSettings) {
  ScopedResourceRoot scope(root);
  auto sprites = Resources::LoadAll<Sprite>("Profile/vaz_ma_img_all");
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[1]->name(), "vaz_ma_img_all_1");
  EXPECT_EQ(sprites[1]->rect(), Rect(32, 0, 32, 32));
  // Pointer equality: the sheet is decoded into one texture that both sprites share.
  EXPECT_EQ(sprites[0]->texture(), sprites[1]->texture());
  EXPECT_FALSE(sprites[0]->texture()->isReadable());
  // Without a kind, the texture itself is counted along with its two sprites: 1 + 2 = 3.
  EXPECT_EQ(Resources::LoadAll("Profile/vaz_ma_img_all").size(), 3u);
}

TEST_F(ResourcesTest, LoadAllOfAFolderIncludesSubfoldersInPathOrder) {
  ScopedResourceRoot scope(root);
  // Both PageEnd files lie one level down in Pages, so finding one asset of each kind shows that
  // subfolders are searched and that the kind filters the result.
  auto textures = Resources::LoadAll<Texture2D>("BookPageCommon");
  ASSERT_EQ(textures.size(), 1u);
  auto all = Resources::LoadAll("BookPageCommon", AssetType::TextAsset);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_TRUE(Resources::LoadAll("Nowhere").empty());
  EXPECT_TRUE(Resources::LoadAll("../").empty());
}

TEST_F(ResourcesTest, LaterRootsFillInWhatEarlierOnesLack) {
  Peers::TempFolder made;
  fs::path later(made.Path());
  // The same name in both: the earlier root's file wins, whatever its extension.
  Write(later / "sounds/sound_button.ogg", AudioCodec::EncodeWav(std::vector<float>(800, 0.1f), 1, 8000));
  Write(later / "sounds/word_cat.wav", AudioCodec::EncodeWav(std::vector<float>(4000, 0.1f), 1, 8000));
  Write(later / "Pictures/cat.png", Png(4, 4));
  ScopedResourceRoot scope(root);
  // Set after the scope is opened, so that the scope's end also undoes this list.
  Resources::SetRoots({root, later});
  EXPECT_EQ(Resources::Root(), root);
  EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Sounds/sound_button")->length(), 1.0f);
  EXPECT_FLOAT_EQ(Resources::Load<AudioClip>("Sounds/word_cat")->length(), 0.5f);
  EXPECT_TRUE(Resources::Load<Sprite>("Pictures/cat"));
  EXPECT_FALSE(Resources::Load("Pictures/dog"));
  auto clips = Resources::LoadAll<AudioClip>("Sounds");
  // Three sound files exist over the two roots, but the shared name counts once, although the
  // folders are spelled "Sounds" and "sounds". The order is sound_button, then word_cat.
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_FLOAT_EQ(clips[0]->length(), 1.0f);
  EXPECT_FLOAT_EQ(clips[1]->length(), 0.5f);
  EXPECT_THROW(Resources::SetRoots({}), ArgumentException);
}

TEST_F(ResourcesTest, AScopedRootHidesTheOthersAndGivesThemBack) {
  Peers::TempFolder made;
  fs::path later(made.Path());
  Write(later / "Pictures/cat.png", Png(4, 4));
  ScopedResourceRoot outer(root);
  Resources::SetRoots({root, later});
  {
    // The inner scope replaces the whole list of two roots by one, so the cat picture, which only
    // the later root holds, cannot be found until the block ends.
    ScopedResourceRoot inner(root);
    EXPECT_EQ(Resources::Roots().size(), 1u);
    EXPECT_FALSE(Resources::Load("Pictures/cat"));
  }
  EXPECT_EQ(Resources::Roots(), (std::vector<fs::path>{root, later}));
  EXPECT_TRUE(Resources::Load("Pictures/cat"));
}

TEST_F(ResourcesTest, BrokenFilesAreLoggedAndGiveNothing) {
  ScopedResourceRoot scope(root);
  // Must exist before the loads, since it counts the messages logged while it is alive.
  LogCapture log;
  EXPECT_FALSE(Resources::Load("Data/broken"));
  EXPECT_FALSE(Resources::Load("Fonts/DejaVuSans"));
  // The message names the file with its extension, though the load was asked without one.
  EXPECT_EQ(log.Count(LogType::Error, "Data/broken.png"), 1);
  EXPECT_EQ(log.Count(LogType::Error, "Fonts/DejaVuSans.ttf"), 1);
}

TEST_F(ResourcesTest, AsyncLoadsRegisteredAssetsAndUnloading) {
  ScopedResourceRoot scope(root);
  auto request = Resources::LoadAsync("Sounds/sound_button", AssetType::AudioClip);
  auto clip = request.As<AudioClip>();
  EXPECT_TRUE(request.IsDone());
  EXPECT_EQ(request.progress(), 1.0f);
  ASSERT_TRUE(clip);
  EXPECT_FALSE(Resources::LoadAsync("Sounds/none").asset());

  auto made = std::make_shared<TextAsset>("Sequence", std::string_view("made by code"));
  // No file backs this path; both the single load and the folder load must find the registered
  // object.
  Resources::Register("Templates/Sequence", made);
  EXPECT_EQ(Resources::Load("Templates/Sequence"), made);
  EXPECT_EQ(Resources::LoadAll("Templates").size(), 1u);
  Resources::Unregister("Templates/Sequence");
  EXPECT_FALSE(Resources::Load("Templates/Sequence"));

  auto texture = Resources::Load<Texture2D>("BookPageCommon/Pages/PageEnd");
  // Unloading destroys the asset even though the test still holds a pointer to it. The next load
  // must then build a new object and not hand out the destroyed one.
  Resources::UnloadAsset(texture);
  EXPECT_TRUE(texture->IsDestroyed());
  auto again = Resources::Load<Texture2D>("BookPageCommon/Pages/PageEnd");
  EXPECT_NE(again, texture);
  EXPECT_FALSE(again->IsDestroyed());
  // Drops the last reference the test holds to the reloaded texture, so that at least one asset is
  // unused in the next call.
  again.reset();
  EXPECT_GE(Resources::UnloadUnusedAssets(), 1);
  // The clip is still held (by the request): it stays loaded.
  EXPECT_EQ(Resources::Load<AudioClip>("Sounds/sound_button"), clip);
}

TEST_F(ResourcesTest, LazyAssetsAreMadeOnceAtTheirFirstLoad) {
  ScopedResourceRoot scope(root);
  int made = 0;
  // Builds a maker for each text. The counter is captured by reference so that all makers share
  // it; the text is captured by value because the inner function outlives this call.
  auto maker = [&made](std::string text) {
    return [&made, text]() -> std::shared_ptr<Asset> {
      ++made;
      return std::make_shared<TextAsset>("page", std::string_view(text));
    };
  };
  RegisterLazyAsset("Pictures/page01", maker("one"));
  RegisterLazyAsset("Pictures/Deeper/page02", maker("two"));
  EXPECT_EQ(made, 0) << "nothing is made at registration";

  auto first = Resources::Load<TextAsset>("Pictures/page01");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text(), "one");
  EXPECT_EQ(Resources::Load("Pictures/page01"), first);
  // A request for the wrong kind gives null and must not run the maker again: the count stays at
  // 1.
  EXPECT_FALSE(Resources::Load<AudioClip>("Pictures/page01")) << "another kind";
  EXPECT_EQ(made, 1);
  // A folder's load makes what lies below it.
  EXPECT_EQ(Resources::LoadAll("Pictures").size(), 2u);
  // page01 was already made, so the folder load runs only the maker of page02 and the count goes
  // from 1 to 2.
  EXPECT_EQ(made, 2);
  // The name is the one the maker gave the asset, not the last part of its path.
  EXPECT_EQ(Resources::LoadAsync("Pictures/Deeper/page02").asset()->name(), "page");
  EXPECT_EQ(made, 2);

  // Registering or dropping the path forgets the maker; a maker that throws finds nothing.
  RegisterLazyAsset("Pictures/page03", maker("three"));
  auto instead = std::make_shared<TextAsset>("instead", std::string_view("instead"));
  Resources::Register("Pictures/page03", instead);
  EXPECT_EQ(Resources::Load("Pictures/page03"), instead);
  RegisterLazyAsset("Pictures/page04", maker("four"));
  Resources::Unregister("Pictures/page04");
  EXPECT_FALSE(Resources::Load("Pictures/page04"));
  // Neither the maker for page03 nor the one for page04 ran: one was replaced, the other removed.
  EXPECT_EQ(made, 2);
  LogCapture log;
  // The exception must not leave Load: the caller gets null and the log gets one exception entry.
  RegisterLazyAsset("Pictures/broken", []() -> std::shared_ptr<Asset> { throw IOException("no paint"); });
  EXPECT_FALSE(Resources::Load("Pictures/broken"));
  EXPECT_EQ(log.Count(LogType::Exception, "no paint"), 1);
}

TEST_F(ResourcesTest, UnloadingUnusedAssetsSparesMarkedOnes) {
  ScopedResourceRoot scope(root);
  // Weak pointers watch the assets without keeping them in use, which a shared pointer here would
  // do.
  std::weak_ptr<DataAsset> kept;
  std::weak_ptr<AudioClip> dropped;
  {
    auto data = Resources::Load<DataAsset>("Data/settings");
    ASSERT_TRUE(data);
    data->SetHideFlags(HideFlags::HideAndDontSave);
    EXPECT_TRUE(HasFlags(data->hideFlags(), HideFlags::DontUnloadUnusedAsset));
    kept = data;
    auto clip = Resources::Load<AudioClip>("Sounds/sound_button");
    // These flags do not protect from unloading, so the clip shows that having some flag set is
    // not enough.
    clip->SetHideFlags(HideFlags::HideInHierarchy | HideFlags::NotEditable);
    dropped = clip;
  }
  // Both strong pointers ended with the block above, so only the flags separate the two assets:
  // the clip goes, the data stays.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  EXPECT_FALSE(kept.expired());
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::Load<DataAsset>("Data/settings"), kept.lock());
}

}  // namespace
}  // namespace Engine
