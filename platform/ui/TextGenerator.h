#pragma once
// Lays out a UI text: rich-text tags, line breaks, word wrap, alignment, best fit and vertical
// truncation, giving per-character positions, per-line infos, the glyph quads and the extents.
// Arabic letters take their joined forms, and each line is put in display order (right-to-left
// runs reversed), so per-character positions are where each character is drawn. Coordinates are
// the text rectangle's local ones (y up, origin at its pivot).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/ui/Font.h"

namespace Engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
  std::shared_ptr<Font> font;
  Color color = Color::white();
  int fontSize = 14;
  float lineSpacing = 1;
  bool richText = true;
  float scaleFactor = 1;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor textAnchor = TextAnchor::UpperLeft;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  bool updateBounds = true;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  Vector2 generationExtents;
  Vector2 pivot = {0.5f, 0.5f};
};

// One entry per code point of the text (tags included, with zero width), plus one for the end.
struct UICharInfo {
  Vector2 cursorPos;  // left edge of the character, top of its line
  float charWidth = 0;
};

struct UILineInfo {
  int startCharIdx = 0;  // code point index into the text
  float height = 0;
  float topY = 0;
  float leading = 0;
};

struct UIVertex {
  Vector3 position;
  Color32 color;
  Vector2 uv0;
};

// What one glyph quad shows: the character drawn (after Arabic joining), at which size and style,
// with its pen on the baseline at `pen`.
struct UIGlyphInfo {
  char32_t character = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  Vector2 pen;
  int charIndex = 0;  // code point index into the text
};

class TextGenerator {
 public:
  // Lays `text` out; false when the settings have no font.
  bool Populate(std::string_view text, const TextGenerationSettings& settings);
  float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
  float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

  const std::vector<UICharInfo>& characters() const { return characters_; }
  const std::vector<UILineInfo>& lines() const { return lines_; }
  // Four vertices per visible glyph (white space and tags make none), in text order.
  const std::vector<UIVertex>& verts() const { return verts_; }
  // One entry per glyph quad, in the same order.
  const std::vector<UIGlyphInfo>& glyphs() const { return glyphs_; }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  int characterCountVisible() const { return static_cast<int>(verts_.size() / 4); }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  // The box of every laid-out character, in the rectangle's coordinates.
  Rect rectExtents() const { return extents_; }
  int fontSizeUsedForBestFit() const { return fontSizeUsed_; }
  // Code points of the text after the last line that fitted (0 when all fitted).
  int truncatedFrom() const { return truncatedFrom_; }

  // Drops a rich-text tag at `at` (a code point index) when it is one; returns its length or 0.
  static int TagLength(const std::u32string& text, std::size_t at);
  // The text without its rich-text tags.
  static std::string StripTags(std::string_view text);

 private:
  std::vector<UICharInfo> characters_;
  std::vector<UILineInfo> lines_;
  std::vector<UIVertex> verts_;
  std::vector<UIGlyphInfo> glyphs_;
  Rect extents_;
  int fontSizeUsed_ = 0;
  int truncatedFrom_ = 0;
};

}  // namespace Engine
