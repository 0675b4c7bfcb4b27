#include "engine/localization/TextNodeAutoWrapper.h"

#include <algorithm>

#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Utf8.h"

namespace Localization::Internal {

namespace {

struct Measurer {
  Engine::TextGenerationSettings settings;
  Engine::TextGenerator generator;
  Measurer() {
    settings.horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
    settings.verticalOverflow = Engine::VerticalWrapMode::Overflow;
    settings.updateBounds = true;
    // Runs hold no tags: nothing in them is markup.
    settings.richText = false;
  }
};

Engine::PerWorld<Measurer> measurer;

Measurer& M() { return *measurer; }

// The longest prefix that fits by the font's advances: the first guess for the generator.
std::size_t EstimateFit(std::u32string_view line, float maxWidth) {
  const auto& s = M().settings;
  if (!s.font) return line.size();
  const float size = static_cast<float>(s.fontSize);
  float width = 0, right = 0;
  for (std::size_t n = 0; n < line.size(); ++n) {
    if (n > 0 && line[n] != U'\n') width += s.font->Kerning(line[n - 1], line[n], size, s.fontStyle);
    width += s.font->Advance(line[n], size, s.fontStyle);
    right = std::max(right, width);
    if (right > maxWidth) return n;
  }
  return line.size();
}

// The longest prefix whose laid-out width is within `maxWidth`. Widths grow with the prefix, so
// the guess only needs checking at its edge.
std::size_t FitLength(std::u32string_view line, float maxWidth) {
  std::size_t n = EstimateFit(line, maxWidth);
  while (n > 0 && TextNodeAutoWrapper::MeasureLineWidth(line.substr(0, n)) > maxWidth) --n;
  while (n < line.size() && TextNodeAutoWrapper::MeasureLineWidth(line.substr(0, n + 1)) <= maxWidth) ++n;
  return n;
}

}  // namespace

Engine::TextGenerationSettings& TextNodeAutoWrapper::Settings() { return M().settings; }

void TextNodeAutoWrapper::SetMeasurementParameters(std::shared_ptr<Engine::Font> font,
                                                   Engine::FontStyle fontStyle, int fontSize,
                                                   float lineSpacing) {
  auto& s = M().settings;
  s.font = std::move(font);
  s.fontStyle = fontStyle;
  s.fontSize = fontSize;
  s.lineSpacing = lineSpacing;
}

float TextNodeAutoWrapper::MeasureLineWidth(std::string_view line) {
  auto& m = M();
  if (!m.settings.font) return 0;
  m.settings.font->RequestCharactersInTexture(line, m.settings.fontSize, m.settings.fontStyle);
  m.generator.Populate(line, m.settings);
  return m.generator.rectExtents().width;
}

float TextNodeAutoWrapper::MeasureLineWidth(std::u32string_view line) {
  return MeasureLineWidth(Engine::Utf8::FromUtf32(line));
}

bool TextNodeAutoWrapper::FindSuitableWrapLocation(const NodeList& nodes, std::size_t nodeBegin,
                                                   std::size_t nodeEnd, float maxWidth,
                                                   std::size_t& nodeIndex, std::size_t& characterIndex) {
  std::u32string line;
  std::vector<std::pair<std::size_t, std::size_t>> runs;  // node index, offset in the line
  std::size_t next = nodeBegin, last = std::min(nodeEnd + 1, nodes.size());
  // Runs after the one where the line gets too wide cannot change the answer.
  auto collect = [&](bool all) {
    for (; next < last; ++next)
      if (auto* text = dynamic_cast<const Text*>(nodes[next].get())) {
        runs.emplace_back(next, line.size());
        line += text->data;
        if (!all && EstimateFit(line, maxWidth) < line.size()) {
          ++next;
          return;
        }
      }
  };
  collect(false);
  std::size_t fit = FitLength(line, maxWidth);
  if (fit >= line.size() && next < last) {
    collect(true);
    fit = FitLength(line, maxWidth);
  }
  if (fit >= line.size()) return false;
  // The white space at `p` is a place to break when the text before it fits; an empty first
  // line is no use.
  for (std::size_t p = fit; p > 0; --p) {
    if (!TextTransformer2::IsSpaceCharacter(line[p])) continue;
    std::size_t r = runs.size() - 1;
    while (runs[r].second > p) --r;
    nodeIndex = runs[r].first;
    characterIndex = p - runs[r].second;
    return true;
  }
  return false;
}

NodeList& TextNodeAutoWrapper::AutoWrapNodes(NodeList& nodes, float maxWidth) {
  bool lineHasText = false;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (auto* text = dynamic_cast<const Text*>(nodes[i].get())) lineHasText |= !text->data.empty();
    bool isBreak = dynamic_cast<const NewLine*>(nodes[i].get()) != nullptr;
    if (!isBreak && i + 1 < nodes.size()) continue;
    std::size_t n = 0, k = 0;
    // The search answers false for a line that fits.
    if (lineHasText && FindSuitableWrapLocation(nodes, lineStart, i, maxWidth, n, k)) {
      auto run = std::static_pointer_cast<Text>(nodes[n]);
      NodeList pieces;
      if (k > 0) pieces.push_back(std::make_shared<Text>(run->data.substr(0, k + 1), run->rtl));
      pieces.push_back(std::make_shared<NewLine>());
      if (k + 1 < run->data.size())
        pieces.push_back(std::make_shared<Text>(run->data.substr(k + 1), run->rtl));
      nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(n));
      nodes.insert(nodes.begin() + static_cast<std::ptrdiff_t>(n), pieces.begin(), pieces.end());
      // Go on after the inserted break: the rest is measured and wrapped again.
      i = n + (k > 0 ? 1 : 0);
    }
    lineHasText = false;
    lineStart = i + 1;
  }
  return nodes;
}

}  // namespace Localization::Internal
