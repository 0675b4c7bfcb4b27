#define STB_TRUETYPE_IMPLEMENTATION
#include "platform/ui/Font.h"

#include <stb_truetype.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unordered_map>

#include "platform/runtime/Errors.h"
#include "platform/runtime/Log.h"

namespace Engine {

namespace {

uint32_t ReadU32(const std::vector<uint8_t>& d, std::size_t at) {
  return uint32_t(d[at]) << 24 | uint32_t(d[at + 1]) << 16 | uint32_t(d[at + 2]) << 8 | d[at + 3];
}

// stb_truetype trusts its input: check the table directory lies inside the data before using it.
bool TablesInside(const std::vector<uint8_t>& d) {
  if (d.size() < 12) return false;
  std::size_t tables = std::size_t(d[4]) << 8 | d[5];
  if (12 + 16 * tables > d.size()) return false;
  for (std::size_t i = 0; i < tables; ++i) {
    uint64_t offset = ReadU32(d, 12 + 16 * i + 8), length = ReadU32(d, 12 + 16 * i + 12);
    if (offset + length > d.size()) return false;
  }
  return true;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

class TrueTypeFont final : public Font {
 public:
  TrueTypeFont(std::vector<uint8_t> data, std::string name) : Font(std::move(name)), data_(std::move(data)) {
    int offset = TablesInside(data_) ? stbtt_GetFontOffsetForIndex(data_.data(), 0) : -1;
    if (offset != 0 || !stbtt_InitFont(&info_, data_.data(), offset))
      throw InvalidDataException("The data is not a TrueType font: " + this->name());
    int ascent, descent, gap;
    stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
    float scale = stbtt_ScaleForMappingEmToPixels(&info_, 1);
    em_ = scale;
    ascent_ = ascent * scale;
    descent_ = -descent * scale;
    lineHeight_ = (ascent - descent + gap) * scale;
  }

  bool HasCharacter(char32_t c) const override {
    return stbtt_FindGlyphIndex(&info_, static_cast<int>(c)) != 0;
  }

 protected:
  float AdvancePerEm(char32_t c) const override {
    std::lock_guard lock(mutex_);
    auto found = advances_.find(c);
    if (found != advances_.end()) return found->second;
    int advance, bearing;
    stbtt_GetCodepointHMetrics(&info_, static_cast<int>(c), &advance, &bearing);
    return advances_[c] = advance * em_;
  }
  float KerningPerEm(char32_t a, char32_t b) const override {
    return stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(a), static_cast<int>(b)) * em_;
  }
  void BoxPerEm(char32_t c, float& minX, float& maxX, float& minY, float& maxY) const override {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&info_, static_cast<int>(c), &x0, &y0, &x1, &y1);
    minX = x0 * em_;
    maxX = x1 * em_;
    minY = y0 * em_;
    maxY = y1 * em_;
  }
  float AscentPerEm() const override { return ascent_; }
  float DescentPerEm() const override { return descent_; }
  float LineHeightPerEm() const override { return lineHeight_; }

 private:
  std::vector<uint8_t> data_;
  stbtt_fontinfo info_{};
  float em_ = 0, ascent_ = 0, descent_ = 0, lineHeight_ = 0;
  mutable std::mutex mutex_;
  mutable std::unordered_map<char32_t, float> advances_;
};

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

 private:
  float advance_;
};

}  // namespace

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> data, std::string name) {
  if (data.empty()) throw InvalidDataException("The font data is empty: " + name);
  return std::make_shared<TrueTypeFont>(std::move(data), std::move(name));
}

std::shared_ptr<Font> Font::FromFile(const std::string& path, std::string name) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOException("Could not read the font file " + path);
  std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = LoadFamily(DefaultFolder());
  return font;
}

void Font::SetStyleFace(FontStyle style, std::shared_ptr<Font> face) {
  faces_[static_cast<int>(style)] = std::move(face);
}

const Font& Font::Face(FontStyle style) const {
  const auto& face = faces_[static_cast<int>(style)];
  if (face) return *face;
  // Bold-italic falls back to bold, then to the normal face.
  if (style == FontStyle::BoldAndItalic && faces_[1]) return *faces_[1];
  return *this;
}

float Font::Advance(char32_t c, float size, FontStyle style) const {
  if (IsControl(c)) return 0;
  return Face(style).AdvancePerEm(c) * size;
}

float Font::Kerning(char32_t left, char32_t right, float size, FontStyle style) const {
  return Face(style).KerningPerEm(left, right) * size;
}

bool Font::GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) const {
  if (IsControl(c)) return false;
  const Font& face = Face(style);
  info = {};
  info.index = c;
  info.size = size;
  info.style = style;
  info.advance = face.AdvancePerEm(c) * static_cast<float>(size);
  face.BoxPerEm(c, info.minX, info.maxX, info.minY, info.maxY);
  info.minX *= size;
  info.maxX *= size;
  info.minY *= size;
  info.maxY *= size;
  return face.HasCharacter(c);
}

}  // namespace Engine
