/*
 * Checks the container codec by itself, then the texture manager through page links. The codec
 * tests go through bytes and files and need no world. The fixture tests write a container into a
 * temporary folder, point the resource root at it and load it through `TextureAssetLink`, so that
 * link, manager and decoder run together. Reference counts and the destroyed state then show who
 * still holds a texture. The asynchronous tests drive a load by calling `Step` until its request
 * is done.
 */
#include "books/reader/TextureManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "books/reader/BookLaunchState.h"
#include "books/reader/CompressedTexture.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace VeskBook2::Assets {
namespace {

constexpr const char* kRoot = "Assets/AssetBundle/Books/Resources/";

// Encodes a real image, because a container's payload has to be decodable for a load to give a
// texture. The pixels are half transparent, so the alpha flag, and not the picture, is what picks
// the format in the flag test.
std::vector<uint8_t> Png(int w = 8, int h = 4) {
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color> pixels(w * h, Engine::Color(1, 0, 0, 0.5f));
  texture->SetPixels(pixels);
  texture->Apply();
  return texture->EncodeToPNG();
}

class TextureManagerTest : public Engine::TestWorld {
 protected:
  // The folder must exist before a container is saved into it, and the resource root must point at
  // it before a link loads. The current book's name matches the folder the links name.
  void SetUp() override {
    TestWorld::SetUp();
    dir_ = temp_.Path();
    std::filesystem::create_directories(dir_ / "book7");
    root_ = std::make_unique<Engine::ScopedResourceRoot>(dir_);
    Books::BookLaunchState::Current().bookName = "book7";
  }
  // Undone in reverse order: the resource root goes while the world it was set up in still stands.
  void TearDown() override {
    root_.reset();
    TestWorld::TearDown();
  }
  // A container file under book7/; the link's path.
  std::string Container(const std::string& name, TextureFlags flags, const std::vector<uint8_t>& image) {
    // The same relative path is used on disk and in the link. For "shared" the file is
    // book7/shared.bytes under the temporary folder, and the link is `kRoot` followed by
    // book7/shared.bytes.
    CompressedTexture(flags, image).Save((dir_ / "book7" / (name + ".bytes")).c_str());
    return std::string(kRoot) + "book7/" + name + ".bytes";
  }
  Peers::TempFolder temp_;
  std::filesystem::path dir_;
  std::unique_ptr<Engine::ScopedResourceRoot> root_;
};

TEST(CompressedTextureTest, WritesAndReadsContainers) {
  std::vector<uint8_t> image{1, 2, 3, 4, 5};
  auto bytes = CompressedTexture(TextureFlags::HasAlpha | TextureFlags::WrapRepeat, image).ToBytes();
  // Four signature bytes, one flag byte and a four-byte length make a header of 9, and the 5 image
  // bytes bring it to 14. The length has its lowest byte first, so 5 is stored as 5, 0, 0, 0.
  ASSERT_EQ(bytes.size(), 14u);
  EXPECT_EQ((std::vector<uint8_t>(bytes.begin(), bytes.begin() + 9)),
            (std::vector<uint8_t>{0xFF, 0x00, 0x1E, 0x7C, 9, 5, 0, 0, 0}));
  CompressedTexture back{std::span<const uint8_t>(bytes)};
  EXPECT_EQ(back.Flags(), TextureFlags::HasAlpha | TextureFlags::WrapRepeat);
  EXPECT_EQ(back.TextureData(), image);

  Peers::TempFolder folder;
  auto path = std::filesystem::path(folder / "roundtrip.bytes");
  CompressedTexture(TextureFlags::UseMipmaps, image).Save(path.c_str());
  auto file = CompressedTexture::LoadFromFile(path.c_str());
  EXPECT_EQ(file.Flags(), TextureFlags::UseMipmaps);
  EXPECT_EQ(file.TextureData(), image);
  // `Export` overwrites the file with the bare image, and `CreateFromFile` takes a whole file as
  // the image. A header left in would come back as 14 bytes instead of 5.
  file.Export(path.c_str());
  EXPECT_EQ(CompressedTexture::CreateFromFile(path.c_str(), TextureFlags::None).TextureData(), image);
  std::filesystem::remove(path);
  EXPECT_THROW(CompressedTexture::LoadFromFile(nullptr), Engine::ArgumentNullException);
  // The cast selects the constructor that takes a pointer to a vector.
  EXPECT_THROW(CompressedTexture(static_cast<const std::vector<uint8_t>*>(nullptr)),
               Engine::ArgumentNullException);
}

TEST(CompressedTextureTest, MalformedContainers) {
  using Bytes = std::vector<uint8_t>;
  struct Case {
    Bytes data;
    const char* error;  // the exception's type name, or empty when it reads
    size_t imageSize;
  };
  for (const auto& c : {
           // In order: a wrong fourth signature byte, a signature cut short, a length field with
           // two of its four bytes, and a length that is negative when read as signed.
           Case{{0xFF, 0x00, 0x1E, 0x7D, 0, 0, 0, 0, 0}, "ArgumentException", 0},
           Case{{0xFF, 0x00}, "EndOfStreamException", 0},
           Case{{0xFF, 0x00, 0x1E, 0x7C, 0, 1, 0}, "EndOfStreamException", 0},
           Case{{0xFF, 0x00, 0x1E, 0x7C, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "ArgumentOutOfRangeException", 0},
           // A length past the end takes what is there; bytes after the image are ignored.
           Case{{0xFF, 0x00, 0x1E, 0x7C, 0, 100, 0, 0, 0, 7, 7}, "", 2},
           Case{{0xFF, 0x00, 0x1E, 0x7C, 0, 1, 0, 0, 0, 7, 7}, "", 1},
       }) {
    try {
      CompressedTexture container{std::span<const uint8_t>(c.data)};
      // Reached only when the container was read, so a row that expects an error fails here. A row
      // that expects none fails in the handler instead, where the type name is compared with an
      // empty string.
      EXPECT_STREQ(c.error, "");
      EXPECT_EQ(container.TextureData().size(), c.imageSize);
    } catch (const Engine::Exception& e) {
      EXPECT_STREQ(e.TypeName(), c.error);
      if (std::string(c.error) == "ArgumentException") {
        EXPECT_STREQ(e.what(), "The provided data is not of valid format.");
      }
    }
  }
}

TEST_F(TextureManagerTest, FlagsChooseTheTextureSettings) {
  struct Case {
    TextureFlags flags;
    Engine::TextureFormat format;
    Engine::TextureWrapMode wrap;
    bool mipmaps;
  };
  for (const auto& c :
       {Case{TextureFlags::None, Engine::TextureFormat::RGB24, Engine::TextureWrapMode::Clamp, false},
        Case{TextureFlags::HasAlpha | TextureFlags::UseMipmaps | TextureFlags::WrapRepeat,
             Engine::TextureFormat::ARGB32, Engine::TextureWrapMode::Repeat, true}}) {
    // The flag value in the name gives each row its own asset path, so no row can be handed the
    // texture decoded for another.
    TextureAssetLink link(Container("flags" + std::to_string(int(c.flags)), c.flags, Png()));
    auto texture = link.Load();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->format(), c.format);
    EXPECT_EQ(texture->wrapMode, c.wrap);
    EXPECT_EQ(texture->filterMode, Engine::FilterMode::Bilinear);
    // An 8 by 4 image has smaller levels below it, so a count above one tells a mipmapped texture
    // from a single-level one.
    EXPECT_EQ(texture->mipmapCount() > 1, c.mipmaps);
    EXPECT_TRUE(texture->isReadable());
    EXPECT_EQ(texture->width(), 8);
    link.Unload();
  }
}

TEST_F(TextureManagerTest, TwoPagesShareOneTexture) {
  auto path = Container("shared", TextureFlags::None, Png());
  TextureAssetLink a(path), b(path);
  auto ta = a.Load();
  // The same pointer, not an equal picture: the second link must get the texture already decoded.
  // The count then goes 2, 1, 0, and the texture is destroyed only at the last step.
  EXPECT_EQ(b.Load(), ta);
  EXPECT_EQ(TextureManager::ReferenceCount(ta), 2);
  a.Unload();
  EXPECT_FALSE(ta->IsDestroyed());
  b.Unload();
  EXPECT_TRUE(ta->IsDestroyed());
  EXPECT_FALSE(TextureManager::FindLoadedTexture(a));
}

TEST_F(TextureManagerTest, AsyncLoadDecodesAndSharesTheRequest) {
  // The second link has to ask while the first load is on its way, but a small file may be read
  // before LoadAsync returns: each try takes a file of its own until its load is still running.
  for (int attempt = 0; attempt < 50; ++attempt) {
    auto path = Container("async" + std::to_string(attempt), TextureFlags::HasAlpha, Png());
    TextureAssetLink a(path), b(path);
    auto ra = a.LoadAsync();
    ASSERT_TRUE(ra);
    if (ra->IsDone()) {
      // Gives up the finished texture before the next try, which uses another path.
      a.Unload();
      continue;
    }
    EXPECT_EQ(b.LoadAsync(), ra);
    while (!ra->IsDone()) Step();
    auto texture = ra->AssetAs<Engine::Texture2D>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(a.LoadedAsset(), nullptr);  // containers are held by the texture manager
    // One request served both links, yet each holds a reference of its own, so either can unload
    // without taking the texture from the other.
    EXPECT_EQ(TextureManager::ReferenceCount(texture), 2);
    return;
  }
  FAIL() << "every load was done before the second link asked";
}

TEST_F(TextureManagerTest, BadContainerFailsTheLoad) {
  Engine::LogCapture log;
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // link reads it. It is longer than a header, so the signature check fails, not the length of the
  // data.
  std::ofstream(dir_ / "book7/bad.bytes", std::ios::binary) << "not a container";
  TextureAssetLink link(std::string(kRoot) + "book7/bad.bytes");
  auto request = link.LoadAsync();
  ASSERT_TRUE(request);
  while (!request->IsDone()) Step();
  EXPECT_FALSE(request->Asset());
  EXPECT_TRUE(log.Contains("Failed to convert asset: The provided data is not of valid format."));
  // The synchronous form passes the error on.
  TextureAssetLink sync(std::string(kRoot) + "book7/bad.bytes");
  EXPECT_THROW(sync.Load(), Engine::ArgumentException);
}

TEST_F(TextureManagerTest, RejectedImageGivesNoneSilently) {
  Engine::LogCapture log;
  // The container is well formed and only its four image bytes are not a picture. That gives an
  // empty result without an error line, whereas a malformed container throws.
  TextureAssetLink link(Container("junk", TextureFlags::None, {1, 2, 3, 4}));
  EXPECT_FALSE(link.Load());
  EXPECT_EQ(log.Count(Engine::LogType::Error), 0);
  // A length past the data: the bytes present are decoded.
  auto png = Png();
  auto bytes = CompressedTexture(TextureFlags::None, png).ToBytes();
  // Raising the two low length bytes announces at least 65535 bytes, far more than this small
  // picture has.
  bytes[5] = 0xFF;
  bytes[6] = 0xFF;
  std::ofstream(dir_ / "book7/long.bytes", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  TextureAssetLink longer(std::string(kRoot) + "book7/long.bytes");
  EXPECT_TRUE(longer.Load());
}

TEST_F(TextureManagerTest, LinksOtherThanExactlyBytesLoadPlainly) {
  Engine::Resources::Register("book7/plain", Engine::Texture2D::Create(4, 4));
  // The extension is compared with its case, so ".BYTES" is not a container and the link finds the
  // registered texture as an ordinary asset.
  TextureAssetLink link(std::string(kRoot) + "book7/plain.BYTES");
  EXPECT_FALSE(link.IsCompressed());
  EXPECT_TRUE(link.Load());
}

TEST_F(TextureManagerTest, AbortedLoadIsNotSharedWithTheNextLoad) {
  // The first load has to be on its way when its link lets go, but a small file may be read
  // before LoadAsync returns (then there is nothing to abort): each try takes a file of its own
  // until its load is still running. Once IsDone said no, only this thread could finish it.
  for (int attempt = 0; attempt < 50; ++attempt) {
    auto path = Container("abort" + std::to_string(attempt), TextureFlags::None, Png());
    TextureAssetLink a(path);
    auto first = a.LoadAsync();
    ASSERT_TRUE(first);
    if (first->IsDone()) {
      a.Unload();
      continue;
    }
    a.Unload();
    EXPECT_TRUE(first->IsAborted());
    TextureAssetLink b(path);
    auto second = b.LoadAsync();
    ASSERT_TRUE(second);
    // Joining the aborted request would leave the second link waiting for a texture that is thrown
    // away on arrival.
    EXPECT_NE(second, first);
    while (!second->IsDone()) Step();
    EXPECT_TRUE(second->Asset());
    return;
  }
  FAIL() << "every load was done before its link let go";
}

TEST_F(TextureManagerTest, UnreferencedTextureUnloadIsLogged) {
  Engine::LogCapture log;
  auto texture = Engine::Texture2D::Create(2, 2);
  texture->SetName("lonely");
  // The texture was never registered, so this call logs its name and leaves it alive. The call for
  // unreferenced textures below is the one that destroys it.
  TextureManager::UnloadTexture(texture);
  EXPECT_TRUE(
      log.Contains("Attempted to unload a texture that was not referenced in the first place: lonely"));
  EXPECT_FALSE(texture->IsDestroyed());
  EXPECT_TRUE(TextureManager::UnloadTextureWithoutReferences(texture));
  EXPECT_TRUE(texture->IsDestroyed());
}

}  // namespace
}  // namespace VeskBook2::Assets
