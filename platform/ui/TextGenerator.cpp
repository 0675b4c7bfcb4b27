#include "platform/ui/TextGenerator.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/ushape.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/runtime/Utf8.h"

namespace Engine {

namespace {

struct NamedColor {
  std::u32string_view name;
  Color color;
};
constexpr NamedColor kNamedColors[] = {
    {U"aqua", {0, 1, 1, 1}},
    {U"black", {0, 0, 0, 1}},
    {U"blue", {0, 0, 1, 1}},
    {U"brown", {0.647f, 0.165f, 0.165f, 1}},
    {U"cyan", {0, 1, 1, 1}},
    {U"darkblue", {0, 0, 0.627f, 1}},
    {U"fuchsia", {1, 0, 1, 1}},
    {U"green", {0, 0.502f, 0, 1}},
    {U"grey", {0.502f, 0.502f, 0.502f, 1}},
    {U"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {U"lime", {0, 1, 0, 1}},
    {U"magenta", {1, 0, 1, 1}},
    {U"maroon", {0.502f, 0, 0, 1}},
    {U"navy", {0, 0, 0.502f, 1}},
    {U"olive", {0.502f, 0.502f, 0, 1}},
    {U"orange", {1, 0.647f, 0, 1}},
    {U"purple", {0.502f, 0, 0.502f, 1}},
    {U"red", {1, 0, 0, 1}},
    {U"silver", {0.753f, 0.753f, 0.753f, 1}},
    {U"teal", {0, 0.502f, 0.502f, 1}},
    {U"white", {1, 1, 1, 1}},
    {U"yellow", {1, 1, 0, 1}},
};

int HexDigit(char32_t c) {
  if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
  return -1;
}

std::optional<Color> ParseColor(std::u32string_view v) {
  if (!v.empty() && v.front() == '"' && v.size() >= 2 && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    if (v.size() != 7 && v.size() != 9) return std::nullopt;
    float ch[4] = {0, 0, 0, 1};
    for (std::size_t k = 0; k + 1 < v.size(); k += 2) {
      int hi = HexDigit(v[k + 1]), lo = k + 2 < v.size() ? HexDigit(v[k + 2]) : -1;
      if (hi < 0 || lo < 0) return std::nullopt;
      ch[k / 2] = (hi * 16 + lo) / 255.0f;
    }
    return Color(ch[0], ch[1], ch[2], ch[3]);
  }
  for (const auto& named : kNamedColors)
    if (named.name == v) return named.color;
  return std::nullopt;
}

std::optional<int> ParseSize(std::u32string_view v) {
  if (v.empty() || v.size() > 4) return std::nullopt;
  int n = 0;
  for (char32_t c : v) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<int>(c - '0');
  }
  return n;
}

enum class TagKind {
  None,
  Bold,
  BoldEnd,
  Italic,
  ItalicEnd,
  Color,
  ColorEnd,
  Size,
  SizeEnd,
  Material,
  MaterialEnd
};

struct Tag {
  TagKind kind = TagKind::None;
  int length = 0;
  Color color;
  int size = 0;
};

Tag ReadTag(const std::u32string& text, std::size_t at) {
  Tag tag;
  if (text[at] != '<') return tag;
  auto close = text.find('>', at + 1);
  if (close == std::u32string::npos) return tag;
  std::u32string_view body(text.data() + at + 1, close - at - 1);
  auto eq = body.find('=');
  std::u32string_view name = body.substr(0, eq), value = eq == body.npos ? U"" : body.substr(eq + 1);
  TagKind kind = TagKind::None;
  if (eq == body.npos) {
    if (name == U"b")
      kind = TagKind::Bold;
    else if (name == U"/b")
      kind = TagKind::BoldEnd;
    else if (name == U"i")
      kind = TagKind::Italic;
    else if (name == U"/i")
      kind = TagKind::ItalicEnd;
    else if (name == U"/color")
      kind = TagKind::ColorEnd;
    else if (name == U"/size")
      kind = TagKind::SizeEnd;
    else if (name == U"/material")
      kind = TagKind::MaterialEnd;
  } else if (name == U"color") {
    auto color = ParseColor(value);
    if (!color) return tag;
    tag.color = *color;
    kind = TagKind::Color;
  } else if (name == U"size") {
    auto size = ParseSize(value);
    if (!size) return tag;
    tag.size = *size;
    kind = TagKind::Size;
  } else if (name == U"material") {
    kind = TagKind::Material;
  }
  if (kind == TagKind::None) return tag;
  tag.kind = kind;
  tag.length = static_cast<int>(close - at + 1);
  return tag;
}

struct Glyph {
  char32_t c = 0;
  bool tag = false;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  Color color;
  float advance = 0;
  char32_t shown = 0;  // the character drawn (Arabic letters in their joined forms); 0: none
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Format characters with no look of their own (joiners, marks of direction, variation
// selectors): zero width, and no replacement box either.
bool IsInvisible(char32_t c) {
  return c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

bool IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
}

bool IsRightToLeft(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
         (c >= 0x10800 && c <= 0x10FFF) || (c >= 0x1E800 && c <= 0x1EFFF);
}

// ICU works on UTF-16; characters outside the first plane (none of them Arabic or Hebrew) stand
// in as U+FFFD so that every glyph keeps one unit.
UChar Unit(char32_t c) { return c <= 0xFFFF ? static_cast<UChar>(c) : static_cast<UChar>(0xFFFD); }

// Arabic letters become the presentation forms of their place in the word (ICU's shaping). A
// lam-alef pair becomes one ligature: the letter it swallowed draws nothing.
void ShapeArabic(std::vector<Glyph>& glyphs) {
  std::vector<UChar> units;
  std::vector<std::size_t> at;
  bool arabic = false;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].tag) continue;
    units.push_back(Unit(glyphs[i].c));
    at.push_back(i);
    arabic = arabic || IsArabic(glyphs[i].c);
  }
  if (!arabic) return;
  std::vector<UChar> shaped(units.size());
  UErrorCode error = U_ZERO_ERROR;
  auto n = static_cast<int32_t>(units.size());
  u_shapeArabic(units.data(), n, shaped.data(), n,
                U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_FIXED_SPACES_NEAR,
                &error);
  if (U_FAILURE(error)) return;
  for (std::size_t k = 0; k < at.size(); ++k) {
    Glyph& g = glyphs[at[k]];
    if (g.c > 0xFFFF || !IsArabic(g.c)) continue;
    g.shown = shaped[k] == u' ' ? 0 : shaped[k];
  }
}

bool IsMark(char32_t c) {
  return u_getCombiningClass(static_cast<UChar32>(c)) != 0 || u_charType(c) == U_NON_SPACING_MARK;
}

// True when the paragraph holding glyph `from` starts with a right-to-left letter.
bool RightToLeftParagraph(const std::vector<Glyph>& glyphs, int from) {
  int start = from;
  while (start > 0 && glyphs[start - 1].c != '\n') --start;
  for (std::size_t i = start; i < glyphs.size() && glyphs[i].c != '\n'; ++i) {
    if (glyphs[i].tag) continue;
    UCharDirection d = u_charDirection(static_cast<UChar32>(glyphs[i].c));
    if (d == U_LEFT_TO_RIGHT) return false;
    if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC) return true;
  }
  return false;
}

// The glyphs [start, end) of one line in display order, left to right (ICU's bidirectional
// algorithm). Marks stay after their base letter, where their pen position puts them over it.
std::vector<int> DisplayOrder(const std::vector<Glyph>& glyphs, int start, int end) {
  int n = end - start;
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[i] = start + i;
  std::vector<UChar> units;
  for (int i = start; i < end; ++i)
    units.push_back(glyphs[i].tag || glyphs[i].c == '\n' ? static_cast<UChar>(0x2060) : Unit(glyphs[i].c));
  UErrorCode error = U_ZERO_ERROR;
  std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_openSized(n, 0, &error), ubidi_close);
  if (U_FAILURE(error) || !bidi) return order;
  ubidi_setPara(bidi.get(), units.data(), n, RightToLeftParagraph(glyphs, start) ? 1 : 0, nullptr, &error);
  std::vector<int32_t> map(static_cast<std::size_t>(n));
  ubidi_getVisualMap(bidi.get(), map.data(), &error);
  const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &error);
  if (U_FAILURE(error) || !levels) return order;
  for (int v = 0; v < n; ++v) order[v] = start + map[v];
  // Reversed runs put marks before their base: turn each marks-then-base group back around.
  for (int v = 0; v < n;) {
    int w = v;
    while (w < n && (levels[map[w]] & 1) && IsMark(glyphs[order[w]].c)) ++w;
    if (w > v && w < n && (levels[map[w]] & 1)) {
      std::reverse(order.begin() + v, order.begin() + w + 1);
      v = w + 1;
    } else {
      v = std::max(w, v + 1);
    }
  }
  return order;
}

struct Line {
  int start = 0, end = 0;  // glyph range [start, end)
  float width = 0;
  int maxSize = 0;
};

struct Layout {
  std::vector<Line> lines;
  float width = 0, height = 0;
  bool fits = true;
};

// Widths without trailing white space, which never pushes a line over its width.
float VisibleWidth(const std::vector<Glyph>& glyphs, const std::vector<float>& pen, int start, int end) {
  int last = end;
  while (last > start && (IsSpace(glyphs[last - 1].c) || glyphs[last - 1].c == '\n' || glyphs[last - 1].tag))
    --last;
  return last > start ? pen[last] - pen[start] : 0;
}

Layout Arrange(const std::vector<Glyph>& glyphs, const TextGenerationSettings& s, int baseSize) {
  Layout layout;
  const Font& font = *s.font;
  // A rectangle without width does not wrap (every character would take a line of its own).
  bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.generationExtents.x > 0;
  float maxWidth = s.generationExtents.x;
  // Pen positions: pen[i] is the x at glyph i from the start of the text, kerning included.
  std::vector<float> pen(glyphs.size() + 1, 0);
  for (std::size_t i = 0; i < glyphs.size(); ++i) pen[i + 1] = pen[i] + glyphs[i].advance;

  auto finish = [&](int start, int end) {
    Line line{start, end, VisibleWidth(glyphs, pen, start, end), 0};
    for (int k = start; k < end; ++k)
      if (!glyphs[k].tag && glyphs[k].c != '\n') line.maxSize = std::max(line.maxSize, glyphs[k].size);
    if (line.maxSize == 0) line.maxSize = baseSize;
    layout.lines.push_back(line);
  };

  int start = 0;
  int n = static_cast<int>(glyphs.size());
  int i = 0;
  int lastBreak = -1;  // index just after the last space on this line
  while (i < n) {
    if (glyphs[i].c == '\n') {
      finish(start, i + 1);
      start = i + 1;
      lastBreak = -1;
      ++i;
      continue;
    }
    if (IsSpace(glyphs[i].c)) {
      lastBreak = i + 1;
      ++i;
      continue;
    }
    if (wrap && !glyphs[i].tag && pen[i + 1] - pen[start] > maxWidth + 1e-3f && i > start) {
      if (lastBreak > start) {
        finish(start, lastBreak);
        start = lastBreak;
      } else {
        // A word longer than the line breaks between characters.
        finish(start, i);
        start = i;
      }
      lastBreak = -1;
      continue;
    }
    ++i;
  }
  finish(start, n);

  for (std::size_t k = 0; k < layout.lines.size(); ++k) {
    const Line& line = layout.lines[k];
    float h = font.LineHeight(static_cast<float>(line.maxSize));
    layout.height += k + 1 < layout.lines.size() ? h * s.lineSpacing : h;
    layout.width = std::max(layout.width, line.width);
  }
  if (s.verticalOverflow == VerticalWrapMode::Truncate && layout.height > s.generationExtents.y + 1e-3f)
    layout.fits = false;
  if (!wrap && layout.width > maxWidth + 1e-3f) layout.fits = false;
  if (wrap && s.generationExtents.x > 0)
    for (const auto& line : layout.lines)
      if (line.width > maxWidth + 1e-3f) layout.fits = false;
  return layout;
}

std::vector<Glyph> ReadGlyphs(const std::u32string& text, const TextGenerationSettings& s, int baseSize) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  int bold = 0, italic = 0;
  std::vector<Color> colors{s.color};
  std::vector<int> sizes{baseSize};
  bool baseBold = s.fontStyle == FontStyle::Bold || s.fontStyle == FontStyle::BoldAndItalic;
  bool baseItalic = s.fontStyle == FontStyle::Italic || s.fontStyle == FontStyle::BoldAndItalic;
  const Font& font = *s.font;
  for (std::size_t i = 0; i < text.size();) {
    if (s.richText && text[i] == '<') {
      Tag tag = ReadTag(text, i);
      if (tag.kind != TagKind::None) {
        switch (tag.kind) {
          case TagKind::Bold:
            ++bold;
            break;
          case TagKind::BoldEnd:
            bold = std::max(0, bold - 1);
            break;
          case TagKind::Italic:
            ++italic;
            break;
          case TagKind::ItalicEnd:
            italic = std::max(0, italic - 1);
            break;
          case TagKind::Color:
            colors.push_back(tag.color);
            break;
          case TagKind::ColorEnd:
            if (colors.size() > 1) colors.pop_back();
            break;
          case TagKind::Size:
            sizes.push_back(tag.size);
            break;
          case TagKind::SizeEnd:
            if (sizes.size() > 1) sizes.pop_back();
            break;
          default:
            break;
        }
        for (int k = 0; k < tag.length; ++k)
          glyphs.push_back({text[i + k], true, sizes.back(), FontStyle::Normal, colors.back(), 0});
        i += tag.length;
        continue;
      }
    }
    bool b = baseBold || bold > 0, it = baseItalic || italic > 0;
    FontStyle style = b && it ? FontStyle::BoldAndItalic
                      : b     ? FontStyle::Bold
                      : it    ? FontStyle::Italic
                              : FontStyle::Normal;
    glyphs.push_back(
        {text[i], false, sizes.back(), style, colors.back(), 0, IsInvisible(text[i]) ? 0 : text[i]});
    ++i;
  }
  ShapeArabic(glyphs);
  for (auto& g : glyphs)
    if (!g.tag && g.shown != 0) g.advance = font.Advance(g.shown, static_cast<float>(g.size), g.style);
  // Kerning between neighbouring visible characters of the same size and style (left to right
  // scripts only: a right-to-left pair stands the other way round on the line).
  Glyph* previous = nullptr;
  for (auto& g : glyphs) {
    if (g.tag) continue;
    if (previous && previous->size == g.size && previous->style == g.style && g.c != '\n' && g.shown != 0 &&
        !IsRightToLeft(g.c) && !IsRightToLeft(previous->c))
      previous->advance += font.Kerning(previous->shown, g.shown, static_cast<float>(g.size), g.style);
    if (g.shown != 0 || g.c == '\n') previous = g.c == '\n' ? nullptr : &g;
  }
  return glyphs;
}

}  // namespace

int TextGenerator::TagLength(const std::u32string& text, std::size_t at) {
  return at < text.size() ? ReadTag(text, at).length : 0;
}

std::string TextGenerator::StripTags(std::string_view text) {
  std::u32string cps = Utf8::ToUtf32(text);
  std::string out;
  for (std::size_t i = 0; i < cps.size();) {
    int tag = TagLength(cps, i);
    if (tag > 0) {
      i += tag;
      continue;
    }
    Utf8::Append(out, cps[i++]);
  }
  return out;
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
  characters_.clear();
  lines_.clear();
  verts_.clear();
  glyphs_.clear();
  extents_ = {};
  truncatedFrom_ = 0;
  if (!settings.font) return false;
  const Font& font = *settings.font;
  std::u32string cps = Utf8::ToUtf32(text);

  int size = settings.fontSize;
  std::vector<Glyph> glyphs;
  Layout layout;
  if (settings.resizeTextForBestFit) {
    // The largest size in range at which the whole text fits the rectangle.
    int lo = settings.resizeTextMinSize,
        hi = std::max(settings.resizeTextMinSize, settings.resizeTextMaxSize);
    TextGenerationSettings trial = settings;
    trial.verticalOverflow = VerticalWrapMode::Truncate;
    size = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (Arrange(ReadGlyphs(cps, trial, mid), trial, mid).fits) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  fontSizeUsed_ = size;
  glyphs = ReadGlyphs(cps, settings, size);
  layout = Arrange(glyphs, settings, size);
  bool bidi = std::any_of(cps.begin(), cps.end(), IsRightToLeft);

  // Lines below the rectangle are dropped when truncating. A best-fit text that does not fit at
  // its smallest size is truncated too, so that it never runs out of its rectangle.
  std::size_t shown = layout.lines.size();
  if (settings.verticalOverflow == VerticalWrapMode::Truncate || settings.resizeTextForBestFit) {
    float used = 0;
    shown = 0;
    for (const auto& line : layout.lines) {
      float h = font.LineHeight(static_cast<float>(line.maxSize));
      if (used + h > settings.generationExtents.y + 1e-3f) break;
      used += h * settings.lineSpacing;
      ++shown;
    }
    if (shown < layout.lines.size()) {
      truncatedFrom_ = layout.lines[shown].start;
      layout.lines.resize(shown);
      layout.height = 0;
      for (std::size_t k = 0; k < shown; ++k) {
        float h = font.LineHeight(static_cast<float>(layout.lines[k].maxSize));
        layout.height += k + 1 < shown ? h * settings.lineSpacing : h;
      }
    }
  }

  const float W = settings.generationExtents.x, H = settings.generationExtents.y;
  const float xMin = -settings.pivot.x * W, yMax = (1 - settings.pivot.y) * H;
  int anchor = static_cast<int>(settings.textAnchor);
  int column = anchor % 3, row = anchor / 3;
  float top = yMax - (row == 0 ? 0 : row == 1 ? (H - layout.height) / 2 : H - layout.height);

  characters_.assign(cps.size() + 1, UICharInfo{});
  float lineTop = top;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
  int placed = 0;
  for (std::size_t k = 0; k < layout.lines.size(); ++k) {
    const Line& line = layout.lines[k];
    float h = font.LineHeight(static_cast<float>(line.maxSize));
    float ascent = font.Ascent(static_cast<float>(line.maxSize));
    float x = xMin + (column == 0 ? 0 : column == 1 ? (W - line.width) / 2 : W - line.width);
    float baseline = lineTop - ascent;
    lines_.push_back({line.start, h, lineTop, k == 0 ? 0 : h * (settings.lineSpacing - 1)});
    std::vector<int> order;
    if (bidi) order = DisplayOrder(glyphs, line.start, line.end);
    for (int v = line.start; v < line.end; ++v) {
      const int g = bidi ? order[v - line.start] : v;
      const Glyph& glyph = glyphs[g];
      characters_[g] = {{x, lineTop}, glyph.advance};
      if (!glyph.tag && !IsSpace(glyph.c) && glyph.c != '\n' && glyph.c >= 0x20 && glyph.shown != 0) {
        CharacterInfo info;
        font.GetCharacterInfo(glyph.shown, info, glyph.size, glyph.style);
        float x0 = x + info.minX, x1 = x + info.maxX, y0 = baseline + info.minY, y1 = baseline + info.maxY;
        Color32 c(glyph.color);
        verts_.push_back({{x0, y1, 0}, c, {0, 1}});
        verts_.push_back({{x1, y1, 0}, c, {1, 1}});
        verts_.push_back({{x1, y0, 0}, c, {1, 0}});
        verts_.push_back({{x0, y0, 0}, c, {0, 0}});
        glyphs_.push_back({glyph.shown, glyph.size, glyph.style, {x, baseline}, g});
      }
      if (!glyph.tag && glyph.c != '\n') {
        float right = x + glyph.advance;
        if (!any) {
          minX = x;
          maxX = right;
          any = true;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, right);
      }
      x += glyph.advance;
    }
    placed = line.end;
    if (k == 0) maxY = lineTop;
    minY = lineTop - h;
    lineTop -= h * settings.lineSpacing;
  }
  // Characters after the last shown line, and the end entry, sit where the text stops.
  for (std::size_t g = placed; g < characters_.size(); ++g)
    characters_[g] = {
        {placed > 0 ? characters_[placed - 1].cursorPos.x + characters_[placed - 1].charWidth : xMin,
         lineTop},
        0};
  extents_ = any || !lines_.empty() ? Rect::MinMaxRect(minX, minY, maxX, maxY) : Rect();
  return true;
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  TextGenerationSettings s = settings;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.resizeTextForBestFit = false;
  std::u32string cps = Utf8::ToUtf32(text);
  return Arrange(ReadGlyphs(cps, s, s.fontSize), s, s.fontSize).width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
  if (!settings.font) return 0;
  TextGenerationSettings s = settings;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.resizeTextForBestFit = false;
  std::u32string cps = Utf8::ToUtf32(text);
  return Arrange(ReadGlyphs(cps, s, s.fontSize), s, s.fontSize).height;
}

}  // namespace Engine
