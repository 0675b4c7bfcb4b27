/*
 * Covers the file helpers and, at the end, the compressed texture container with its conversion to
 * textures and sprites. The file tests share a fixture that redirects the application to a
 * temporary folder, then check results through the helpers and directly on disk. Several cases
 * depend on the order of their steps, because an earlier call creates the folder or fixes the
 * edition that a later one relies on. The texture tests need no fixture.
 */
#include "engine/storage/UtilFileReader.h"

#include <gtest/gtest.h>

#include "engine/state/CommonGlobalStateData.h"
#include "engine/state/SettingsEditionTest.h"
#include "engine/storage/CompressedTexture.h"
#include "platform/device/Application.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using SaveType = UtilFileReader::SaveType;

struct ProfileRecord {
  std::string name;
  int level = 0;
  VESK_FIELDS(ProfileRecord, void, name, level)
};

class UtilFileReaderTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::ApplicationOptions options;
    options.dataFolder = root.Path();
    Engine::Application::Configure(options);
    // Only the path is built here, with the trailing slash that the helpers expect because they
    // join path and name as they are. The folder itself is not created, which lets tests see which
    // calls make it.
    folder = (fs::path(root.Path()) / "profiles").string() + "/";
  }
  Peers::TempFolder root;
  std::string folder;
};

TEST_F(UtilFileReaderTest, SaveFolderTextFiles) {
  // The save folder does not exist yet, and asking about a file in it answers false instead of
  // failing.
  EXPECT_FALSE(UtilFileReader::SDCardHasTextFile("note"));
  UtilFileReader::SDCardSaveTextFile("a much longer earlier text", "note");
  // The second text is shorter than the first, so remains of the old content would show if the
  // file were overwritten in place.
  UtilFileReader::SDCardSaveTextFile("새 글", "note");
  EXPECT_TRUE(UtilFileReader::SDCardHasTextFile("note"));
  EXPECT_EQ(UtilFileReader::SDCardLoadTextFile("note"), "새 글");
  EXPECT_EQ(UtilFileReader::savePath(), Engine::Application::PersistentDataPath() + "/Vesk/Save");

  // With SaveType::Language the file is named "Language" whatever name is passed, so the save and
  // the load below use different names and still meet.
  UtilFileReader::SDCardSaveTextFile("ko", "ignored", SaveType::Language);
  EXPECT_TRUE(fs::exists(UtilFileReader::savePath() + "/Language"));
  EXPECT_EQ(UtilFileReader::SDCardLoadTextFile("whatever", SaveType::Language), "ko");
  EXPECT_EQ(UtilFileReader::SDCardLoadTextFile("missing"), "");
}

TEST_F(UtilFileReaderTest, TheSaveFolderFollowsTheEditionDecidedLater) {
  // Without the settings resource the folder stays "Vesk".
  Engine::Resources::Register("AssetbundleSettings", nullptr);
  EXPECT_FALSE(CommonGlobalStateData::assetbundleSettings());
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
  Engine::Resources::Unregister("AssetbundleSettings");
  // This edition uses the plain folder name, and choosing it does not settle the matter: the next
  // edition still changes the folder.
  UseSettingsEdition(AccountType::Orvane);
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk");
  // The path changes without a restart because savePath is computed at each call.
  UseSettingsEdition(AccountType::KoreaEmbed);
  EXPECT_EQ(UtilFileReader::savePath(), Engine::Application::PersistentDataPath() + "/Vesk_KoreaEmbed/Save");
  UseSettingsEdition(AccountType::Orvane);  // remembered once decided
  EXPECT_EQ(CommonGlobalStateData::AppDataRootFolder(), "Vesk_KoreaEmbed");
}

TEST_F(UtilFileReaderTest, LengthPrefixedStrings) {
  std::string big(300, 'x');
  auto bytes = UtilFileReader::EncodeLengthPrefixed(big);
  EXPECT_EQ(bytes[0], 0xAC);  // 300 = 0b10_0101100: low group first with the high bit set
  EXPECT_EQ(bytes[1], 0x02);
  EXPECT_EQ(UtilFileReader::DecodeLengthPrefixed(bytes), big);
  struct Case {
    std::vector<uint8_t> data;
  };
  // In order: no length byte at all; a length of 5 with one byte behind it; a length of 4294967295
  // with nothing behind it; and a continuation bit with no next byte. The third has five length
  // bytes, still allowed, so it fails on the missing data and not on the format.
  for (auto& [data] : {Case{{}}, Case{{0x05, 'a'}}, Case{{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}, Case{{0x80}}})
    EXPECT_THROW(UtilFileReader::DecodeLengthPrefixed(data), Engine::EndOfStreamException);
  // Five bytes with the high bit set are followed by a sixth, which is one more than a length may
  // have, so the format error comes before any look at the text size.
  EXPECT_THROW(UtilFileReader::DecodeLengthPrefixed(std::vector<uint8_t>{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}),
               Engine::FormatException);
}

TEST_F(UtilFileReaderTest, LineFiles) {
  EXPECT_EQ(UtilFileReader::SDCardLoadTextLineFile("p1.profile", folder), "");
  EXPECT_TRUE(fs::is_directory(folder));  // created by the read
  // Written directly with a CRLF and a second line, which the helper itself would not produce from
  // one line of text. The semicolon is ordinary content and must survive.
  Engine::Files::WriteAllText(folder + "two.txt", "first;line\r\nsecond\n");
  EXPECT_EQ(UtilFileReader::SDCardLoadTextLineFile("two.txt", folder), "first;line");
  UtilFileReader::SDCardSaveTextLineFile("kid;7", "p1.profile", folder);
  EXPECT_EQ(Engine::Files::ReadAllText(folder + "p1.profile"), "kid;7\n");
  EXPECT_EQ(UtilFileReader::SDCardLoadTextLineFile("p1.profile", folder), "kid;7");
  UtilFileReader::SDCardDeleteFile("p1.profile", folder);
  EXPECT_FALSE(fs::exists(folder + "p1.profile"));
}

TEST_F(UtilFileReaderTest, NamesThatLeaveTheirFolderAreRefused) {
  Engine::LogCapture capture;
  // The file sits one level above the line-file folder, exactly where "../secret.txt" would lead
  // if names were joined unchecked.
  Engine::Files::WriteAllText(root.Path() + "/secret.txt", "keep");
  // The names cover a parent path, the parent itself, both separators and an empty name.
  for (std::string_view name : {"../secret.txt", "..", "a/b", "a\\b", ""}) {
    UtilFileReader::SDCardSaveTextFile("x", name);
    UtilFileReader::SDCardSaveTextLineFile("x", name, folder);
    UtilFileReader::SDCardDeleteFile(name, folder);
    EXPECT_EQ(UtilFileReader::SDCardLoadTextLineFile(name, folder), "") << name;
  }
  EXPECT_EQ(Engine::Files::ReadAllText(root.Path() + "/secret.txt"), "keep");
  // Each refusal is logged once, so four calls on five names give twenty errors; the test asks for
  // at least five.
  EXPECT_GE(capture.Count(Engine::LogType::Error, "refused file name"), 5);
}

TEST_F(UtilFileReaderTest, RecordFilesAndPreferenceRecords) {
  EXPECT_FALSE(UtilFileReader::SDCardLoadSerializableFile<ProfileRecord>("p.dat", folder));
  EXPECT_FALSE(fs::exists(folder));  // nothing made by a read of a missing file
  ProfileRecord record{"Mina", 3};
  UtilFileReader::SDCardSaveSerializableFile("p.dat", folder, &record);
  // A null record is skipped before any path is built, so no file appears.
  UtilFileReader::SDCardSaveSerializableFile<ProfileRecord>("none.dat", folder, nullptr);
  EXPECT_FALSE(fs::exists(folder + "none.dat"));
  // A tail after the record, as older files may carry, is ignored.
  Engine::Files::AppendAllBytes(folder + "p.dat", std::vector<uint8_t>(16, 0));
  // The decoder is handed only the bytes that EncodedSize counts from the start, which cuts off
  // the 16 zeros appended above.
  auto loaded = UtilFileReader::SDCardLoadSerializableFile<ProfileRecord>("p.dat", folder);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->name, "Mina");
  EXPECT_EQ(loaded->level, 3);
  // Unlike a missing file, which gives no value, a file with bad content throws, so callers must
  // handle both outcomes.
  Engine::Files::WriteAllText(folder + "bad.dat", "not a record");
  EXPECT_THROW(UtilFileReader::SDCardLoadSerializableFile<ProfileRecord>("bad.dat", folder),
               Engine::InvalidDataException);

  EXPECT_FALSE(UtilFileReader::Load<ProfileRecord>("offline"));
  UtilFileReader::Save("offline", record);
  EXPECT_EQ(UtilFileReader::Load<ProfileRecord>("offline")->name, "Mina");
  // These records go straight to the preference store, so an altered one is not noticed by an
  // integrity check as a ConfigPlayerPrefs value would be.
  EXPECT_FALSE(Engine::Preferences::HasKey("offline_encryption_check"));
}

// Makes a real PNG of the given size, so the conversion tests have a payload that the image loader
// accepts.
std::vector<uint8_t> PngOf(int width, int height) {
  auto texture = Engine::Texture2D::Create(width, height);
  return texture->EncodeToPNG();
}

TEST(CompressedTextureTest, ContainerRoundTripAndErrors) {
  Peers::TempFolder root;
  CompressedTexture texture(TextureFlags::HasAlpha | TextureFlags::CanRead, {1, 2, 3});
  auto bytes = texture.ToBytes();
  // Nine bytes of header come before the three data bytes. The exact comparison pins the stored
  // layout, which a round trip alone would not.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFF, 0x00, 0x1E, 0x7C, 3, 3, 0, 0, 0, 1, 2, 3}));
  std::string file = root.Path() + "/page.bytes";
  texture.Save(file);
  auto loaded = CompressedTexture::LoadFromFile(file);
  EXPECT_EQ(loaded.Flags(), texture.Flags());
  EXPECT_EQ(loaded.TextureData(), texture.TextureData());

  // A shorter data area than the length says: the bytes that remain.
  std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 1);
  // The header still announces three bytes but two are left; the constructor keeps those two
  // instead of throwing.
  EXPECT_EQ(CompressedTexture(cut).TextureData(), (std::vector<uint8_t>{1, 2}));
  auto other = bytes;
  // One changed byte at the very start is enough for the data to be rejected as not being a
  // container.
  other[0] = 0xFE;
  EXPECT_THROW(CompressedTexture{other}, Engine::InvalidDataException);
  // Two bytes end inside the header, which is an error, unlike the shortened data area above.
  EXPECT_THROW(CompressedTexture(std::vector<uint8_t>{0xFF, 0x00}), Engine::EndOfStreamException);
  // An empty span counts as a missing argument and not as a short file, hence the different
  // exception.
  EXPECT_THROW(CompressedTexture(std::span<const uint8_t>()), Engine::ArgumentNullException);
  EXPECT_THROW(texture.Save(""), Engine::ArgumentNullException);
}

TEST(CompressedTextureTest, ConvertsToATextureAndASprite) {
  // Neither CanRead nor WrapRepeat is set, so the texture must come out unreadable and clamped.
  // The size is not passed on its own; 64 by 32 comes from the PNG.
  auto data = CompressedTexture(TextureFlags::HasAlpha, PngOf(64, 32)).ToBytes();
  auto texture = TextureExtension::ConvertTexture(data);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 64);
  EXPECT_EQ(texture->height(), 32);
  EXPECT_EQ(texture->format(), Engine::TextureFormat::RGBA32);
  EXPECT_EQ(texture->wrapMode, Engine::TextureWrapMode::Clamp);
  EXPECT_FALSE(texture->isReadable());
  auto sprite = TextureExtension::TextureToSprite(texture);
  EXPECT_EQ(sprite->rect().width, 64);
  EXPECT_EQ(sprite->pivot().x, 32.0f);  // in pixels: the centre

  // The opposite flags on another image show that both properties follow the container and are not
  // fixed defaults.
  auto repeat = TextureExtension::ConvertTexture(
      CompressedTexture(TextureFlags::CanRead | TextureFlags::WrapRepeat, PngOf(8, 8)).ToBytes());
  ASSERT_TRUE(repeat);
  EXPECT_TRUE(repeat->isReadable());
  EXPECT_EQ(repeat->wrapMode, Engine::TextureWrapMode::Repeat);

  Engine::LogCapture capture;
  // The container is well formed and only its payload is no image, so the failure appears as a
  // null texture and one logged error, not as an exception.
  EXPECT_EQ(TextureExtension::ConvertTexture(CompressedTexture(TextureFlags::None, {9, 9, 9}).ToBytes()),
            nullptr);
  EXPECT_EQ(capture.Count(Engine::LogType::Error, "Failed to LoadImage"), 1);
}

}  // namespace
