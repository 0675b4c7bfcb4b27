#pragma once
// Switches the UI text on its object to the font override of the current language (its size
// scaled), or back to the text's own font and size. Without a UI text it disables itself.
#include <memory>

#include "engine/localization/LocalizedBehaviour.h"
#include "platform/ui/Text.h"

namespace Localization::Behaviours {

class LocalizedUIFont : public LocalizedBehaviour {
 public:
  std::shared_ptr<Engine::Font> originalFont;
  int originalSize = 0;
  Engine::Ref<Engine::Text> text;

 protected:
  void Awake() override { TakeText(); }
  void OnLocalizeContent() override;

 private:
  void TakeText();
};

}  // namespace Localization::Behaviours
