/*
 * Checks font loading, measuring and drawing against the real DejaVu files and the fixed-advance
 * font. Expected numbers come from DejaVu's own units or from simple products of advance and size.
 * One group feeds in damaged data, building it by patching tables of the real font in memory, and
 * accepts either a refusal or finite results. The DejaVu files must be present in the default
 * folder.
 */
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "tests/peers/TempFolder.h"

namespace Engine {
namespace {

TEST(FontTest, DejaVuMetricsComeFromTheFontFile) {
  auto font = Font::Default();
  EXPECT_EQ(font->name(), "DejaVuSans");
  // DejaVu Sans: 2048 units per em, space advance 651, ascent 1901, descent 483.
  EXPECT_NEAR(font->Advance(U' ', 2048), 651, 0.5);
  // At a size equal to the units per em, results read directly in font units; the half-unit
  // tolerance absorbs float rounding.
  EXPECT_NEAR(font->Ascent(2048), 1901, 0.5);
  EXPECT_NEAR(font->Descent(2048), 483, 0.5);
  EXPECT_NEAR(font->LineHeight(1), (1901 + 483) / 2048.0, 1e-4);
  EXPECT_GT(font->Advance(U'W', 20), font->Advance(U'i', 20));
  // Twice the size should give twice the advance; 1.9 leaves slack.
  EXPECT_GT(font->Advance(U'W', 40), 1.9f * font->Advance(U'W', 20));
  EXPECT_GT(font->Advance(U'W', 20, FontStyle::Bold), font->Advance(U'W', 20));
  EXPECT_LT(font->Kerning(U'A', U'V', 100), 0);
  EXPECT_EQ(font->Advance(U'\n', 20), 0);
  EXPECT_TRUE(font->HasCharacter(U'é'));
  CharacterInfo info;
  EXPECT_TRUE(font->GetCharacterInfo(U'H', info, 30));
  EXPECT_FLOAT_EQ(info.advance, font->Advance(U'H', 30));
  // The capital's top lies near 21.9 at this size, comfortably over the bound of 18.
  EXPECT_GT(info.maxY, 0.6f * 30);
  EXPECT_FALSE(font->GetCharacterInfo(U'\t', info, 30));
}

// Exact comparison works here: 0.5 has an exact binary form, and 0.8f × 20 rounds to 16 in float.
// Bold has no face of its own, so it measures like the normal style.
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

// Gives an empty vector when the file cannot be opened, so callers must check the size before
// indexing.
std::vector<uint8_t> ReadDejaVu() {
  std::ifstream in(Font::DefaultFolder() + "/DejaVuSans.ttf", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Font files store numbers high byte first: 00 01 02 03 reads as 66051. The casts come before the
// shifts so that a high byte of 0x80 or more does not shift into an int's sign bit. The caller
// keeps `at` + 3 inside the data.
uint32_t ReadU32(const std::vector<uint8_t>& d, std::size_t at) {
  return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// Where the table `tag` starts and how long it is, from the font's table directory.
std::pair<std::size_t, std::size_t> FindTable(const std::vector<uint8_t>& d, std::string_view tag) {
  // The table count sits at byte 4, and 16-byte entries follow from byte 12. Entry 2 starts at 44,
  // with its tag there, its offset at 52 and its length at 56.
  const std::size_t tables = std::size_t(d[4]) << 8 | d[5];
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t entry = 12 + 16 * i;
    if (std::string_view(reinterpret_cast<const char*>(&d[entry]), 4) == tag)
      return {ReadU32(d, entry + 8), ReadU32(d, entry + 12)};
  }
  ADD_FAILURE() << "no table " << tag;
  return {0, 0};
}

// A real font with offsets inside its tables pointing far outside the data: the table directory
// is sound, so only a reader that checks every offset survives it.
TEST(FontTest, HostileOffsetsInsideTablesAreSurvived) {
  // Each case damages one kind of value and leaves the rest of the font as it was, so `what` in a
  // failure message points at the table involved.
  struct Case {
    const char* what;
    void (*patch)(std::vector<uint8_t>&);
  };
  const Case cases[] = {
      {"cmap subtable offsets",
       [](std::vector<uint8_t>& d) {
         auto [cmap, length] = FindTable(d, "cmap");
         const std::size_t records = std::size_t(d[cmap + 2]) << 8 | d[cmap + 3];
         // Records are 8 bytes each from byte 4 of the table, with the offset in the last four.
         // Each offset becomes 0x7FF0F0F0, far past the data yet still positive as a signed 32-bit
         // number.
         for (std::size_t i = 0; i < records; ++i)
           for (int b = 0; b < 4; ++b) d[cmap + 4 + 8 * i + 4 + b] = b == 0 ? 0x7F : 0xF0;
       }},
      {"horizontal metrics count",
       [](std::vector<uint8_t>& d) {
         auto [hhea, length] = FindTable(d, "hhea");
         // Claims 65535 horizontal metrics, more than the table holds.
         d[hhea + 34] = d[hhea + 35] = 0xFF;
       }},
      {"glyph locations",
       [](std::vector<uint8_t>& d) {
         auto [loca, length] = FindTable(d, "loca");
         std::fill(d.begin() + loca, d.begin() + loca + length, 0xFF);
       }},
      {"kerning pairs count",
       [](std::vector<uint8_t>& d) {
         auto [kern, length] = FindTable(d, "kern");
         // The length check keeps the write inside the table; the pair count then reads 65535.
         if (length > 12) d[kern + 10] = d[kern + 11] = 0xFF;
       }},
  };
  for (const auto& c : cases) {
    // Read afresh for each case, because the patch edits the bytes and FromBytes takes them over.
    auto bytes = ReadDejaVu();
    // Stops before the patch indexes into the data if the font file could not be read.
    ASSERT_GT(bytes.size(), 1000u);
    c.patch(bytes);
    std::shared_ptr<Font> font;
    try {
      font = Font::FromBytes(std::move(bytes), "hostile");
    } catch (const InvalidDataException&) {
      continue;  // refusing the font is as good as reading it safely
    }
    CharacterInfo info;
    GlyphBitmap bitmap;
    // Return values are ignored, since a damaged font may give any answer as long as the calls
    // come back. When it reports a character as absent, the measuring goes on to the fallback
    // fonts.
    for (char32_t ch : {U'A', U'V', U'H', U'é', U'\u4E00'}) {
      font->HasCharacter(ch);
      font->GetCharacterInfo(ch, info, 24);
      font->RasterizeGlyph(ch, 24, bitmap);
      EXPECT_TRUE(std::isfinite(font->Advance(ch, 24))) << c.what;
    }
    EXPECT_TRUE(std::isfinite(font->Kerning(U'A', U'V', 24))) << c.what;
  }
}

TEST(FontTest, GlyphsRasteriseAtTheRequestedSize) {
  auto font = Font::Default();
  GlyphBitmap h;
  ASSERT_TRUE(font->RasterizeGlyph(U'H', 40, h));
  // DejaVu's H: cap height 1493 of 2048 units, so about 29 rows at 40 px; it sits on the baseline.
  EXPECT_NEAR(h.height, 40 * 1493 / 2048.0, 1.5);
  // Top and height agree because the letter has nothing below the baseline.
  EXPECT_NEAR(h.top, h.height, 1);
  EXPECT_GT(h.width, 20);
  ASSERT_EQ(h.coverage.size(), std::size_t(h.width) * h.height);
  // The left stem is solid ink; the gap between the stems at the top row is empty.
  EXPECT_EQ(h.coverage[std::size_t(h.height / 4) * h.width + 1], 255);
  // Row 0, middle column: the crossbar lies lower down, so there is no ink here.
  EXPECT_EQ(h.coverage[std::size_t(h.width / 2)], 0);
  GlyphBitmap bold;
  ASSERT_TRUE(font->RasterizeGlyph(U'H', 40, bold, FontStyle::Bold));
  EXPECT_GT(bold.width, h.width);
  GlyphBitmap space;
  // True means the request was valid, not that there are pixels.
  EXPECT_TRUE(font->RasterizeGlyph(U' ', 40, space));
  EXPECT_TRUE(space.coverage.empty());
  // Below the minimum, negative, above 1024 and NaN: each must be refused by the range check.
  for (float size : {0.0f, -3.0f, 5000.0f, std::nanf("")})
    EXPECT_FALSE(font->RasterizeGlyph(U'H', size, h)) << size;
  EXPECT_FALSE(font->RasterizeGlyph(U'\n', 20, h));
  GlyphBitmap fixed;
  ASSERT_TRUE(Font::FixedAdvance(0.5f)->RasterizeGlyph(U'W', 20, fixed));
  // 0.5 × 20 wide and 0.8 × 20 high.
  EXPECT_EQ(fixed.width, 10);
  EXPECT_EQ(fixed.height, 16);
}

TEST(FontTest, MissingStyleFacesFallBackToTheRegularFaceWithOneWarning) {
  namespace fs = std::filesystem;
  Peers::TempFolder temp;
  const fs::path folder = temp.Path();
  fs::copy_file(Font::DefaultFolder() + "/DejaVuSans.ttf", folder / "DejaVuSans.ttf",
                fs::copy_options::overwrite_existing);
  // Must exist before LoadFamily runs, so that the warning is counted.
  LogCapture log;
  auto font = Font::LoadFamily(folder.string());
  // The folder holds only the regular face, so three style files are missing. One warning must
  // name them together: a count of 1 for the oblique file and 1 in total.
  EXPECT_EQ(log.Count(LogType::Warning, "DejaVuSans-Oblique.ttf"), 1);
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  for (auto style : {FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic})
    EXPECT_EQ(font->Advance(U'W', 20, style), font->Advance(U'W', 20)) << int(style);
  // Without the regular face there is nothing to stand in, so the read error reaches the caller.
  EXPECT_THROW(Font::LoadFamily((folder / "none").string()), IOException);
}

}  // namespace
}  // namespace Engine
