#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace Engine {
namespace {

TEST(FontTest, DejaVuMetricsComeFromTheFontFile) {
  auto font = Font::Default();
  EXPECT_EQ(font->name(), "DejaVuSans");
  // DejaVu Sans: 2048 units per em, space advance 651, ascent 1901, descent 483.
  EXPECT_NEAR(font->Advance(U' ', 2048), 651, 0.5);
  EXPECT_NEAR(font->Ascent(2048), 1901, 0.5);
  EXPECT_NEAR(font->Descent(2048), 483, 0.5);
  EXPECT_NEAR(font->LineHeight(1), (1901 + 483) / 2048.0, 1e-4);
  EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
  EXPECT_GT(font->Advance(U'W', 40), 1.9f * font->Advance(U'W', 20));
  EXPECT_GT(font->Advance(U'W', 20, FontStyle::Bold), font->Advance(U'W', 20));
  EXPECT_LT(font->Kerning(U'A', U'V', 100), 0);
  EXPECT_EQ(font->Advance(U'\n', 20), 0);
  EXPECT_TRUE(font->HasCharacter(U'é'));
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'H', info, 30));
  EXPECT_FLOAT_EQ(info.advance, font->Advance(U'H', 30));
  EXPECT_GT(info.maxY, 0.6f * 30);
  EXPECT_FALSE(font->GetCharacterInfo(U'\t', info, 30));
}

TEST(FontTest, FixedAdvanceFontIsExact) {
  auto font = Font::FixedAdvance(0.5f);
  EXPECT_EQ(font->Advance(U'W', 20), 10);
  EXPECT_EQ(font->Advance(U'i', 20, FontStyle::Bold), 10);
  EXPECT_EQ(font->LineHeight(20), 20);
  EXPECT_EQ(font->Ascent(20), 16);
  EXPECT_EQ(font->Kerning(U'A', U'V', 20), 0);
}

TEST(FontTest, BadFontDataIsAClearError) {
  EXPECT_THROW(Font::FromFile("/nonexistent/font.ttf"), IOException);
  EXPECT_THROW(Font::FromBytes({1, 2, 3, 4, 5, 6, 7, 8}, "junk"), InvalidDataException);
  EXPECT_THROW(Font::FromBytes({}, "empty"), InvalidDataException);
  // A TrueType header whose table directory runs past the end of the data.
  EXPECT_THROW(Font::FromBytes({0, 1, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 'c', 'm', 'a', 'p'}, "cut"),
               InvalidDataException);
}

TEST(FontTest, MissingStyleFacesFallBackToTheRegularFaceWithOneWarning) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::temp_directory_path() / ("lumeno-fonts-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::copy_file(Font::DefaultFolder() + "/DejaVuSans.ttf", folder / "DejaVuSans.ttf",
                fs::copy_options::overwrite_existing);
  LogCapture log;
  auto font = Font::LoadFamily(folder.string());
  EXPECT_EQ(log.Count(LogType::Warning, "DejaVuSans-Oblique.ttf"), 1);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  for (auto style : {FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic})
    EXPECT_EQ(font->Advance(U'W', 20, style), font->Advance(U'W', 20)) << int(style);
  EXPECT_THROW(Font::LoadFamily((folder / "none").string()), IOException);
  fs::remove_all(folder);
}

}  // namespace
}  // namespace Engine
