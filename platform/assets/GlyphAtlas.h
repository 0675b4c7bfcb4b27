#pragma once
// Glyph coverage kept for drawing: one atlas per font face and pixel size, a page of 8-bit
// coverage that grows downwards as glyphs are added, each glyph rasterised by FreeType the first
// time it is drawn and kept with an empty pixel around it (so filtered sampling fades to nothing
// at its edges). The atlases live for the current world; past kMaxCachedBytes of coverage they
// are all dropped when the next atlas is made, and refilled as glyphs are drawn again.
// Main thread only: an entry's reference holds until the next call of For.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/ui/Font.h"

namespace Engine {

// Where one glyph's coverage lies in its atlas page, and how it sits on the pen: `left` pixels
// right of it, its top row `top` pixels above the baseline. Empty glyphs (spaces) have width 0.
struct AtlasGlyph {
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;
};

class GlyphAtlas {
 public:
  static constexpr std::size_t kMaxCachedBytes = 64u << 20;

  // The atlas of `face` (a face as Font::GlyphFace gives it) at `pixelSize`, made on first use.
  static GlyphAtlas& For(const Font& face, int pixelSize);
  // Coverage bytes held by every atlas of this world.
  static std::size_t cachedBytes();
  static void Clear();

  // The glyph of `c`, rasterised into the page the first time.
  const AtlasGlyph& Glyph(char32_t c);
  // The page: `pageWidth()` bytes a row, rows top down.
  const uint8_t* page() const { return page_.data(); }
  int pageWidth() const { return width_; }
  int pageHeight() const { return static_cast<int>(page_.size() / width_); }
  int pixelSize() const { return size_; }
  // This atlas among all made in the process (never 0, never reused): with a place on its page it
  // names the coverage there, which never changes once drawn.
  uint64_t serial() const { return serial_; }
  std::size_t glyphCount() const { return glyphs_.size(); }

  GlyphAtlas(const Font& face, int pixelSize);

 private:
  const Font& face_;
  int size_;
  int width_;
  uint64_t serial_;
  std::vector<uint8_t> page_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
};

}  // namespace Engine
