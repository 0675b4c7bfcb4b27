#include "platform/assets/FontAsset.h"

#include "platform/runtime/Errors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Font.h"

namespace Engine {

FontAsset::FontAsset(std::string name, std::vector<uint8_t> bytes)
    : Asset(name), font_(Font::FromBytes(std::move(bytes), std::move(name))) {}

FontAsset::FontAsset(std::shared_ptr<Font> font) : Asset(font ? font->name() : ""), font_(std::move(font)) {
  if (!font_) throw ArgumentNullException("font");
}

GameObject* TemplateAsset::Instantiate(Transform* parent) const {
  if (!builder_) throw InvalidOperationException("The template '" + name() + "' has been destroyed.");
  GameObject* made = builder_(parent);
  if (made && made->name().empty()) made->SetName(name());
  return made;
}

}  // namespace Engine
