#pragma once
// A UI text: the string (rich-text tags kept as written), its font and settings, laid out in its
// rectangle. Preferred sizes come from the font's real metrics; the laid-out characters, lines
// and glyph quads are there for callers that highlight words or rewrite the mesh.
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextGenerator.h"

namespace Engine {

class Text : public Graphic, public LayoutElementSource {
 public:
  Text();
  Text(const Text& other);

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  std::shared_ptr<Font> font() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  bool supportRichText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool alignByGeometry = false;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // Width of the text on one line (with its line breaks) and height wrapped to the rectangle.
  float preferredWidth() const override;
  float preferredHeight() const override;
  bool layoutSourceEnabled() const override { return enabled(); }
  float flexibleWidth() const override { return -1; }

  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  // The layout in the current rectangle (recomputed when the text, settings or size changed).
  const TextGenerator& cachedTextGenerator();
  // The font size best fit chose (the font size without best fit).
  int fontSizeUsed();
  // Code points after the last line that fits (0: all shown).
  int truncatedFrom() { return cachedTextGenerator().truncatedFrom(); }

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  int fontSize_ = 14;
  TextGenerator generator_;
  mutable TextGenerator measure_;
  std::string generatedFor_;
  TextGenerationSettings generatedWith_;
  bool generated_ = false;
};

}  // namespace Engine
