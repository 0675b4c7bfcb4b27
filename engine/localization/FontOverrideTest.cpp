#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/FontLocalization.h"
#include "engine/localization/LocalizationVersion.h"
#include "engine/localization/MasterTableUIText.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Log.h"
#include "platform/scene/WorldTest.h"
#include "tests/peers/TempFolder.h"

namespace {

using Localization::Fonts::FontLocalization;

class FontOverrideTest : public Engine::TestWorld {
 protected:
  Peers::TempFolder folder;
  Engine::ScopedResourceRoot root{folder.Path()};
  Engine::LogCapture log;
};

TEST_F(FontOverrideTest, StartUpRegistersTheConfiguredOverrides) {
  std::filesystem::create_directories(folder / "Localization");
  std::filesystem::create_directories(folder / "Fonts");
  std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder / "Fonts/Sans.ttf");
  std::ofstream(folder / "Localization/fonts.json")
      << R"({"overrideFonts": [{"languageCode": "AR", "font": "Fonts/Sans", "fontSizeMultiplier": 1.25},
                               {"languageCode": "ko", "font": "Fonts/Missing"},
                               {"languageCode": "vi", "font": "Fonts/Sans"},
                               {"languageCode": "ar", "font": "Fonts/Sans", "fontSizeMultiplier": 1.5}]})";
  std::ofstream(folder / "Localization/other.json") << R"({"something": []})";
  Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();

  auto ar = FontLocalization::GetOverrideFontForLanguage("Ar");
  ASSERT_TRUE(ar.has_value());
  EXPECT_FLOAT_EQ(ar->fontSizeMultiplier(), 1.5f);
  ASSERT_TRUE(ar->font());
  EXPECT_TRUE(ar->font()->HasCharacter(U'A'));
  auto vi = FontLocalization::GetOverrideFontForLanguage("vi");
  ASSERT_TRUE(vi.has_value());
  EXPECT_FLOAT_EQ(vi->fontSizeMultiplier(), 1.0f);
  EXPECT_FALSE(FontLocalization::GetOverrideFontForLanguage("ko").has_value());
  EXPECT_EQ(log.Count(Engine::LogType::Error, "font not found : [Fonts/Missing]"), 1);
  EXPECT_FALSE(
      FontLocalization::GetOverrideFontForLanguage(static_cast<const std::string*>(nullptr)).has_value());
}

TEST_F(FontOverrideTest, EntriesDefaultToNoCodeAndUnitSize) {
  Localization::Fonts::FontOverrideEntry entry;
  EXPECT_EQ(entry.languageCode(), "");
  EXPECT_FLOAT_EQ(entry.fontSizeMultiplier(), 1.0f);
  EXPECT_FALSE(entry.font());
}

TEST(LocalizationVersionTest, Constants) {
  EXPECT_EQ(Localization::LocalizationVersion::Version.ToString(),
            Localization::LocalizationVersion::VersionString);
  EXPECT_EQ(Localization::LocalizationVersion::DLLVersionString, "1.0.0");
}

TEST(MasterTableUITextTest, UnsetUntilMadeThenLooksUpByKey) {
  Engine::Runtime::Reset();
  EXPECT_FALSE(MasterTableUIText::mstTableUIText->has_value());
  EXPECT_FALSE(MasterTableUIText::GetInfo("k").has_value());
  MasterTableUIText table;
  ASSERT_TRUE(MasterTableUIText::mstTableUIText->has_value());
  MasterInfoUIText info;
  EXPECT_EQ(info.Version, 0);
  EXPECT_EQ(info.KoKr, std::optional<std::string>(""));
  info.UITextMid = "k";
  info.EnUs = "text";
  (*MasterTableUIText::mstTableUIText)->emplace("k", info);
  EXPECT_EQ(MasterTableUIText::GetInfo("k")->EnUs, std::optional<std::string>("text"));
  EXPECT_FALSE(MasterTableUIText::GetInfo("K").has_value());
  Engine::Runtime::Reset();
  EXPECT_FALSE(MasterTableUIText::mstTableUIText->has_value());
}

}  // namespace
