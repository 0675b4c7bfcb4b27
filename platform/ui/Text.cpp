#include "platform/ui/Text.h"

#include "platform/ui/RectTransform.h"

namespace Engine {

Text::Text() : font_(Font::Default()) {}

Text::Text(const Text& other)
    : Graphic(other),
      LayoutElementSource(other),
      fontStyle(other.fontStyle),
      lineSpacing(other.lineSpacing),
      supportRichText(other.supportRichText),
      alignment(other.alignment),
      alignByGeometry(other.alignByGeometry),
      horizontalOverflow(other.horizontalOverflow),
      verticalOverflow(other.verticalOverflow),
      resizeTextForBestFit(other.resizeTextForBestFit),
      resizeTextMinSize(other.resizeTextMinSize),
      resizeTextMaxSize(other.resizeTextMaxSize),
      text_(other.text_),
      font_(other.font_),
      fontSize_(other.fontSize_) {}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  SetVerticesDirty();
}

void Text::SetFontSize(int size) {
  fontSize_ = size;
  SetVerticesDirty();
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
  TextGenerationSettings s;
  s.font = font_;
  s.color = color();
  s.fontSize = fontSize_;
  s.lineSpacing = lineSpacing;
  s.richText = supportRichText;
  s.fontStyle = fontStyle;
  s.textAnchor = alignment;
  s.resizeTextForBestFit = resizeTextForBestFit;
  s.resizeTextMinSize = resizeTextMinSize;
  s.resizeTextMaxSize = resizeTextMaxSize;
  s.verticalOverflow = verticalOverflow;
  s.horizontalOverflow = horizontalOverflow;
  s.generationExtents = extents;
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) s.pivot = rt->pivot();
  return s;
}

float Text::preferredWidth() const {
  return measure_.GetPreferredWidth(text_, GetGenerationSettings(Vector2()));
}

float Text::preferredHeight() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  float width = rt ? rt->rect().width : 0;
  return measure_.GetPreferredHeight(text_, GetGenerationSettings(Vector2(width, 0)));
}

const TextGenerator& Text::cachedTextGenerator() {
  auto* rt = rectTransform();
  Vector2 size = rt ? rt->rect().size() : Vector2();
  TextGenerationSettings s = GetGenerationSettings(size);
  bool same = generated_ && generatedFor_ == text_ && generatedWith_.font == s.font &&
              generatedWith_.fontSize == s.fontSize &&
              generatedWith_.generationExtents == s.generationExtents && generatedWith_.pivot == s.pivot &&
              generatedWith_.textAnchor == s.textAnchor && generatedWith_.lineSpacing == s.lineSpacing &&
              generatedWith_.richText == s.richText && generatedWith_.fontStyle == s.fontStyle &&
              generatedWith_.horizontalOverflow == s.horizontalOverflow &&
              generatedWith_.verticalOverflow == s.verticalOverflow &&
              generatedWith_.resizeTextForBestFit == s.resizeTextForBestFit &&
              generatedWith_.resizeTextMinSize == s.resizeTextMinSize &&
              generatedWith_.resizeTextMaxSize == s.resizeTextMaxSize && generatedWith_.color == s.color;
  if (!same) {
    generator_.Populate(text_, s);
    generatedFor_ = text_;
    generatedWith_ = s;
    generated_ = true;
    // A new layout (a new rectangle size, say) needs a new mesh too.
    SetVerticesDirty();
  }
  return generator_;
}

int Text::fontSizeUsed() {
  return resizeTextForBestFit ? cachedTextGenerator().fontSizeUsedForBestFit() : fontSize_;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  const auto& verts = cachedTextGenerator().verts();
  for (std::size_t i = 0; i + 3 < verts.size(); i += 4) vh.AddUIVertexQuad(&verts[i]);
}

}  // namespace Engine
