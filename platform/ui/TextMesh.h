#pragma once
// A 3D text mesh: a text drawn in the world with a font, aligned and anchored at its object's
// position. It has no rectangle and never wraps.
#include <memory>
#include <string>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextGenerator.h"

namespace Engine {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };

class TextMesh : public Component {
 public:
  TextMesh() = default;
  TextMesh(const TextMesh& other) = default;

  std::string text;
  std::shared_ptr<Font> font;
  int fontSize = 0;  // 0: the font's own size
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1;
  float characterSize = 1;
  TextAlignment alignment = TextAlignment::Left;
  TextAnchor anchor = TextAnchor::UpperLeft;
  bool richText = true;
  Color color = Color::white();
};

}  // namespace Engine
