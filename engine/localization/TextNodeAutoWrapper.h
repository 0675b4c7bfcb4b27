#pragma once
// Breaks over-long lines of parsed nodes at white space so that each fits a width, measuring with
// the engine's text generator (tags are not measured). Runs are measured and cut in reading
// order, so a right-to-left run keeps its first words on the first line. Main thread only: the
// measurement settings are shared.
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/localization/TextTransformer2.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextGenerator.h"

namespace Localization::Internal {

class TextNodeAutoWrapper {
 public:
  static void SetMeasurementParameters(std::shared_ptr<Engine::Font> font, Engine::FontStyle fontStyle,
                                       int fontSize, float lineSpacing);
  // The laid-out width of one line of text.
  static float MeasureLineWidth(std::string_view line);
  static float MeasureLineWidth(std::u32string_view line);
  // Inserts line breaks where lines are wider than `maxWidth`; a line without white space at
  // which it fits stays as it is.
  static NodeList& AutoWrapNodes(NodeList& nodes, float maxWidth);
  // The last white space, in the text runs from `nodeBegin` to `nodeEnd`, before which the line
  // fits within `maxWidth`: its run and character index.
  static bool FindSuitableWrapLocation(const NodeList& nodes, std::size_t nodeBegin, std::size_t nodeEnd,
                                       float maxWidth, std::size_t& nodeIndex, std::size_t& characterIndex);

  static Engine::TextGenerationSettings& Settings();
};

}  // namespace Localization::Internal
