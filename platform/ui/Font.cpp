/*
 * Measures and draws single characters, working in fractions of an em and multiplying by the pixel
 * size in the public methods. A call such as Advance asks GlyphFace for a face: the style's own
 * face, then the fallback list, then the style's face again for its replacement glyph. The chosen
 * face answers through the protected virtuals, backed by FreeType or by a plain box. Loading runs
 * from LoadFamily through FromFile to FromBytes, which makes the FreeType font. The default font
 * is shared by the process, while the fallback list is held through PerWorld and filled on first
 * use.
 */
#include "platform/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "platform/device/Files.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {

// Covers 0x00 to 0x1F and 0x7F to 0x9F. The space at 0x20 and the no-break space at 0xA0 fall just
// outside.
bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// A face read by FreeType. Each font has its own FreeType library instance, so faces on different
// threads never share FreeType state; the mutex serialises the calls on this one face.
class FreeTypeFont final : public Font {
 public:
  // The destructor does not run when the constructor throws, so each failure after the library has
  // started must free what is open first.
  FreeTypeFont(std::vector<uint8_t> data, std::string name) : Font(std::move(name)), data_(std::move(data)) {
    if (FT_Init_FreeType(&library_) != 0) throw InvalidOperationException("FreeType could not start");
    if (FT_New_Memory_Face(library_, data_.data(), static_cast<FT_Long>(data_.size()), 0, &face_) != 0) {
      FT_Done_FreeType(library_);
      // The parameter has been moved from and hides the method of the same name, hence the stored
      // name through `this`.
      throw InvalidDataException("The data is not a font: " + this->name());
    }
    // Bitmap-only faces have no em square to scale by.
    if (!FT_IS_SCALABLE(face_) || face_->units_per_EM == 0) {
      Release();
      throw InvalidDataException("The font has no scalable outlines: " + this->name());
    }
    em_ = 1.0f / face_->units_per_EM;
    ascent_ = face_->ascender * em_;
    // FreeType's descender is negative below the baseline, so the sign is turned: -483 units of
    // 2048 become about 0.236.
    descent_ = -face_->descender * em_;
    lineHeight_ = face_->height * em_;
  }
  ~FreeTypeFont() override { Release(); }
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  // Glyph index 0 is the missing glyph and counts as absent. Both answers are cached. The mutex is
  // not recursive, so code holding it must not call another method that locks.
  bool HasCharacter(char32_t c) const override {
    std::lock_guard lock(mutex_);
    auto found = present_.find(c);
    if (found != present_.end()) return found->second;
    return present_[c] = FT_Get_Char_Index(face_, c) != 0;
  }

 protected:
  // A failed load is cached as 0 and not tried again. An advance of 651 units in a 2048-unit font
  // is cached as about 0.318.
  float AdvancePerEm(char32_t c) const override {
    std::lock_guard lock(mutex_);
    auto found = advances_.find(c);
    if (found != advances_.end()) return found->second;
    float advance = 0;
    // Unscaled loads read the outline's metrics in font units: no hinting program runs.
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_SCALE) == 0)
      advance = face_->glyph->metrics.horiAdvance * em_;
    return advances_[c] = advance;
  }
  float KerningPerEm(char32_t a, char32_t b) const override {
    std::lock_guard lock(mutex_);
    if (!FT_HAS_KERNING(face_)) return 0;
    FT_Vector kern{};
    if (FT_Get_Kerning(face_, FT_Get_Char_Index(face_, a), FT_Get_Char_Index(face_, b), FT_KERNING_UNSCALED,
                       &kern) != 0)
      return 0;
    return kern.x * em_;
  }
  void BoxPerEm(char32_t c, float& minX, float& maxX, float& minY, float& maxY) const override {
    std::lock_guard lock(mutex_);
    minX = maxX = minY = maxY = 0;
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_SCALE) != 0) return;
    const FT_Glyph_Metrics& m = face_->glyph->metrics;
    minX = m.horiBearingX * em_;
    maxX = (m.horiBearingX + m.width) * em_;
    maxY = m.horiBearingY * em_;
    // The bearing is the top edge and the height runs down from it: 1400 minus 1800 gives -400
    // units, a glyph that reaches below the baseline.
    minY = (m.horiBearingY - m.height) * em_;
  }
  float AscentPerEm() const override { return ascent_; }
  float DescentPerEm() const override { return descent_; }
  float LineHeightPerEm() const override { return lineHeight_; }

  // Each early return leaves `out` as it came, so callers clear it first. Setting the size,
  // loading and copying share one lock because they all use the face's state. At 72 dpi a point is
  // a pixel, so 40 pixels go in as 2560.
  void Rasterize(char32_t c, float size, GlyphBitmap& out) const override {
    std::lock_guard lock(mutex_);
    // 26.6 fixed point; no hinting, so no font program runs on hostile data.
    if (FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72) != 0) return;
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) return;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) return;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(std::size_t(out.width) * out.height);
    for (int row = 0; row < out.height; ++row) {
      // The pitch is the byte distance between rows and can exceed the width, so rows are copied
      // singly into packed coverage.
      const unsigned char* line = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
      std::copy(line, line + out.width, out.coverage.begin() + std::ptrdiff_t(row) * out.width);
    }
  }

 private:
  // The face goes first, because closing the library also destroys the faces still open in it.
  // Closed handles become null, so a second call does nothing.
  void Release() {
    if (face_) FT_Done_Face(face_);
    face_ = nullptr;
    if (library_) FT_Done_FreeType(library_);
    library_ = nullptr;
  }

  std::vector<uint8_t> data_;  // FreeType reads the face from this memory for the face's life
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  float em_ = 0, ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  mutable std::mutex mutex_;
  mutable std::unordered_map<char32_t, float> advances_;
  mutable std::unordered_map<char32_t, bool> present_;
};

// Each character is a box one advance wide and 0.8 em high, standing on the baseline. Kerning
// stays at the base class's 0.
class FixedAdvanceFont final : public Font {
 public:
  FixedAdvanceFont(float advance, std::string name) : Font(std::move(name)), advance_(advance) {}
  bool HasCharacter(char32_t c) const override { return !IsControl(c); }

 protected:
  float AdvancePerEm(char32_t) const override { return advance_; }
  void BoxPerEm(char32_t, float& minX, float& maxX, float& minY, float& maxY) const override {
    minX = 0;
    maxX = advance_;
    minY = 0;
    maxY = 0.8f;
  }
  float AscentPerEm() const override { return 0.8f; }
  float DescentPerEm() const override { return 0.2f; }
  float LineHeightPerEm() const override { return 1; }
  // A solid box over the glyph box, so tests can see where each character lands.
  void Rasterize(char32_t c, float size, GlyphBitmap& out) const override {
    if (c == U' ') return;
    out.width = static_cast<int>(std::lround(advance_ * size));
    out.height = static_cast<int>(std::lround(0.8f * size));
    // Top equals height, so the lowest row rests on the baseline: advance 0.5 at size 20 gives 10
    // by 16 with top 16.
    out.top = out.height;
    out.coverage.assign(std::size_t(out.width) * out.height, 255);
  }

 private:
  float advance_;
};

}  // namespace

namespace {

// Atomic, so fonts built on several threads at once still get different ids.
std::atomic<uint64_t> nextFontId{1};

// `set` tells a list not chosen yet, which gets the defaults, from one deliberately set to empty.
struct Fallbacks {
  bool set = false;
  std::vector<std::shared_ptr<Font>> fonts;
};
PerWorld<Fallbacks> fallbacks;

std::vector<std::shared_ptr<Font>> DefaultFallbacks() {
  std::vector<std::shared_ptr<Font>> fonts{Font::Default()};
  // Droid Sans Fallback has Chinese and Japanese but only a handful of Hangul syllables:
  // Korean comes from Nanum Gothic, ahead of it.
  std::vector<std::string> files;
  const char* list = std::getenv("LUMENO_FALLBACK_FONTS");
  if (list && *list) {
    std::string all = list;
    // Empty parts are dropped: "a::b" gives "a" and "b". The last part ends at the string's end,
    // which moves `start` to size + 1 and stops the loop.
    for (std::size_t start = 0; start <= all.size();) {
      auto colon = all.find(':', start);
      if (colon == std::string::npos) colon = all.size();
      if (colon > start) files.push_back(all.substr(start, colon - start));
      start = colon + 1;
    }
  } else {
    files = {"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
             "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf"};
  }
  std::string missing;
  for (const auto& file : files) {
    // Caught per file, so one failure does not cost the others. The order matters, since GlyphFace
    // takes the first font that has the character.
    try {
      fonts.push_back(Font::FromFile(file));
    } catch (const Exception& e) {
      missing += (missing.empty() ? "" : "; ") + std::string(e.what());
    }
  }
  if (!missing.empty()) Log::Warning("Fallback fonts missing (their characters show as boxes): " + missing);
  return fonts;
}

}  // namespace

Font::Font(std::string name) : name_(std::move(name)), id_(nextFontId++) {}

// `set` changes only after the list is built, so if the default font throws, the next call tries
// again.
std::vector<std::shared_ptr<Font>> Font::FallbackFonts() {
  Fallbacks& f = *fallbacks;
  if (!f.set) {
    f.fonts = DefaultFallbacks();
    f.set = true;
  }
  return f.fonts;
}

// Called before the first lookup, this keeps the default fallback files from being loaded at all.
// Null entries are tolerated: GlyphFace skips them.
void Font::SetFallbackFonts(std::vector<std::shared_ptr<Font>> fonts) {
  fallbacks->fonts = std::move(fonts);
  fallbacks->set = true;
}

const Font& Font::GlyphFace(char32_t c, FontStyle style) const {
  const Font& face = Face(style);
  if (face.HasCharacter(c)) return face;
  for (const auto& fallback : FallbackFonts()) {
    // The default font heads the default list, so when it is the one asking it meets itself here;
    // its face has already said no.
    if (!fallback || fallback.get() == this) continue;
    const Font& other = fallback->Face(style);
    if (other.HasCharacter(c)) return other;
  }
  return face;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> data, std::string name) {
  if (data.empty()) throw InvalidDataException("The font data is empty: " + name);
  return std::make_shared<FreeTypeFont>(std::move(data), std::move(name));
}

// The read error is replaced by one that names the path.
std::shared_ptr<Font> Font::FromFile(const std::string& path, std::string name) {
  std::vector<uint8_t> data;
  try {
    data = Files::ReadAllBytes(path);
  } catch (const IOException&) {
    throw IOException("Could not read the font file " + path);
  }
  // Only the last extension goes: "/fonts/My.Sans.ttf" becomes "My.Sans".
  if (name.empty()) {
    auto slash = path.find_last_of('/');
    name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    auto dot = name.rfind('.');
    if (dot != std::string::npos) name.resize(dot);
  }
  return FromBytes(std::move(data), std::move(name));
}

std::shared_ptr<Font> Font::FixedAdvance(float advance, std::string name) {
  return std::make_shared<FixedAdvanceFont>(advance, std::move(name));
}

std::string Font::DefaultFolder() {
  const char* dir = std::getenv("LUMENO_FONT_DIR");
  return dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu";
}

// The regular face loads outside the try, so its failure ends the call. An empty folder stays
// empty, which makes the file names relative to the working directory.
std::shared_ptr<Font> Font::LoadFamily(const std::string& folder) {
  const std::string dir = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  auto regular = FromFile(dir + "DejaVuSans.ttf");
  struct StyleFile {
    FontStyle style;
    const char* file;
  };
  std::string missing;
  for (auto [style, file] : {StyleFile{FontStyle::Bold, "DejaVuSans-Bold.ttf"},
                             StyleFile{FontStyle::Italic, "DejaVuSans-Oblique.ttf"},
                             StyleFile{FontStyle::BoldAndItalic, "DejaVuSans-BoldOblique.ttf"}}) {
    // A missing style face must not stop a scene from building: the regular face stands in.
    try {
      regular->SetStyleFace(style, FromFile(dir + file));
    } catch (const Exception&) {
      missing += missing.empty() ? file : std::string(", ") + file;
    }
  }
  if (!missing.empty())
    Log::Warning("Font faces missing in " + dir + " (the regular face is used): " + missing);
  return regular;
}

// If loading throws, the static stays uninitialised and the next call tries again.
std::shared_ptr<Font> Font::Default() {
  // Process-wide: read once from the install's fonts, and never changed.
  static std::shared_ptr<Font> font = LoadFamily(DefaultFolder());
  return font;
}

// The style's enum value is the index into `faces_`. There is no lock, so set faces before other
// threads use the font. A null face clears the style.
void Font::SetStyleFace(FontStyle style, std::shared_ptr<Font> face) {
  faces_[static_cast<int>(style)] = std::move(face);
}

// Looks one level deep: a style face's own style faces are not consulted. Bold-italic with only an
// italic face set gives the normal face.
const Font& Font::Face(FontStyle style) const {
  const auto& face = faces_[static_cast<int>(style)];
  if (face) return *face;
  // Bold-italic falls back to bold, then to the normal face.
  if (style == FontStyle::BoldAndItalic && faces_[1]) return *faces_[1];
  return *this;
}

float Font::Advance(char32_t c, float size, FontStyle style) const {
  if (IsControl(c)) return 0;
  return GlyphFace(c, style).AdvancePerEm(c) * size;
}

// Faces are compared by address, so two characters found in the same fallback font still get that
// font's kerning.
float Font::Kerning(char32_t left, char32_t right, float size, FontStyle style) const {
  const Font& face = GlyphFace(left, style);
  // Pairs across two fonts have no kerning.
  if (&face != &GlyphFace(right, style)) return 0;
  return face.KerningPerEm(left, right) * size;
}

bool Font::RasterizeGlyph(char32_t c, float size, GlyphBitmap& out, FontStyle style) const {
  out = {};
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  if (IsControl(c) || !(size >= 1 && size <= kMaxRasterSize)) return false;
  GlyphFace(c, style).Rasterize(c, size, out);
  return true;
}

// Calls Rasterize on this very object, which suits a face that GlyphFace has already chosen.
bool Font::RasterizeOwnGlyph(char32_t c, float size, GlyphBitmap& out) const {
  out = {};
  if (IsControl(c) || !(size >= 1 && size <= kMaxRasterSize)) return false;
  Rasterize(c, size, out);
  return true;
}

// A control character leaves `info` untouched. When no font has the character, the result is false
// but `info` holds the replacement glyph's metrics.
bool Font::GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) const {
  if (IsControl(c)) return false;
  const Font& face = GlyphFace(c, style);
  info = {};
  info.index = c;
  info.size = size;
  info.style = style;
  info.advance = face.AdvancePerEm(c) * static_cast<float>(size);
  // The box arrives per em and is scaled in place: a top of 1493 / 2048 at size 30 becomes about
  // 21.9.
  face.BoxPerEm(c, info.minX, info.maxX, info.minY, info.maxY);
  info.minX *= size;
  info.maxX *= size;
  info.minY *= size;
  info.maxY *= size;
  return face.HasCharacter(c);
}

}  // namespace Engine
