#pragma once
// A font for UI texts: glyph advances, kerning, line metrics and glyph coverage at any pixel size.
// Real fonts are read by FreeType (fonts come inside downloaded bundles, so the reader must hold
// up against hostile data); the fixed-advance font gives every character the same advance so that
// layouts in tests come out in round numbers. A character the font lacks is measured and drawn
// from the first fallback font that has it (DejaVu Sans for Latin, Vietnamese and Arabic, Nanum
// Gothic for Korean, Droid Sans Fallback for Chinese and Japanese); one that none has is the
// font's replacement glyph.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// What the font reports for one character at one size.
struct CharacterInfo {
  char32_t index = 0;
  float advance = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  // Glyph box relative to the pen on the baseline, y up.
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// One glyph's coverage at one size: `width` × `height` values of 0 to 255, rows top down, placed
// `left` pixels right of the pen and with its top row `top` pixels above the baseline.
struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  virtual ~Font() = default;

  // Reads a font file (TrueType, OpenType); IOException when it cannot be read,
  // InvalidDataException when it is no scalable font.
  static std::shared_ptr<Font> FromFile(const std::string& path, std::string name = {});
  static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> data, std::string name);
  // Every character advances `advance` × size; ascent 0.8, descent 0.2 and line height 1 × size.
  static std::shared_ptr<Font> FixedAdvance(float advance = 0.5f, std::string name = "FixedAdvance");
  // DejaVu Sans with its bold and oblique faces from DefaultFolder(), loaded once.
  static std::shared_ptr<Font> Default();
  // The folder of the default faces: $LUMENO_FONT_DIR, else the system's DejaVu folder.
  static std::string DefaultFolder();
  // The DejaVu Sans family read from `folder`. The regular face must be there (IOException when
  // not); a missing bold or oblique face falls back to the regular one with one logged warning.
  static std::shared_ptr<Font> LoadFamily(const std::string& folder);

  const std::string& name() const { return name_; }
  // Unique to this font object for the life of the process (glyph caches key on it).
  uint64_t id() const { return id_; }

  // Uses `face` for `style`; a style without its own face uses the normal one.
  void SetStyleFace(FontStyle style, std::shared_ptr<Font> face);

  virtual bool HasCharacter(char32_t c) const = 0;
  // Advance of `c` at `size` pixels per em; 0 for control characters; missing glyphs use the
  // font's missing-glyph box.
  float Advance(char32_t c, float size, FontStyle style = FontStyle::Normal) const;
  float Kerning(char32_t left, char32_t right, float size, FontStyle style = FontStyle::Normal) const;
  float Ascent(float size) const { return AscentPerEm() * size; }
  float Descent(float size) const { return DescentPerEm() * size; }  // positive, below the baseline
  float LineHeight(float size) const { return LineHeightPerEm() * size; }

  bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size = 0,
                        FontStyle style = FontStyle::Normal) const;
  // Glyphs are rasterised on demand (RasterizeGlyph): kept so callers can ask for it.
  void RequestCharactersInTexture(std::string_view, int = 0, FontStyle = FontStyle::Normal) const {}
  // The coverage of `c` at `size` pixels per em (1 to kMaxRasterSize); false for control
  // characters and sizes out of range. A glyph with no outline (a space) gives an empty bitmap.
  bool RasterizeGlyph(char32_t c, float size, GlyphBitmap& out, FontStyle style = FontStyle::Normal) const;
  static constexpr float kMaxRasterSize = 1024;

  // This face's own glyph of `c` (its replacement glyph when it has none), without fallbacks or
  // style faces; the same sizes as RasterizeGlyph.
  bool RasterizeOwnGlyph(char32_t c, float size, GlyphBitmap& out) const;
  // The face that measures and draws `c` in `style`: the style's face when it has the character,
  // else the first fallback font's face that has it, else the style's face (its replacement glyph).
  const Font& GlyphFace(char32_t c, FontStyle style = FontStyle::Normal) const;
  // The fonts asked, in order, for characters a font lacks: the default font, then the files of
  // $LUMENO_FALLBACK_FONTS (separated by ':'), else the system's Nanum Gothic and Droid Sans
  // Fallback; missing files are left out with one logged warning. Kept for the current world.
  static std::vector<std::shared_ptr<Font>> FallbackFonts();
  static void SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts);

 protected:
  explicit Font(std::string name);
  virtual float AdvancePerEm(char32_t c) const = 0;
  virtual float KerningPerEm(char32_t, char32_t) const { return 0; }
  virtual void BoxPerEm(char32_t c, float& minX, float& maxX, float& minY, float& maxY) const = 0;
  virtual float AscentPerEm() const = 0;
  virtual float DescentPerEm() const = 0;
  virtual float LineHeightPerEm() const = 0;
  virtual void Rasterize(char32_t c, float size, GlyphBitmap& out) const = 0;

 private:
  const Font& Face(FontStyle style) const;

  std::string name_;
  uint64_t id_;
  std::shared_ptr<Font> faces_[4];
};

}  // namespace Engine
