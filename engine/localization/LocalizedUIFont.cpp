#include "engine/localization/LocalizedUIFont.h"

#include "engine/localization/FontLocalization.h"
#include "engine/localization/Localization.h"

namespace Localization::Behaviours {

void LocalizedUIFont::TakeText() {
  text = GetComponent<Engine::Text>();
  if (!text) {
    SetEnabled(false);
    return;
  }
  originalFont = text->font();
  originalSize = text->fontSize();
  SetEnabled(true);
}

void LocalizedUIFont::OnLocalizeContent() {
  if (!text) TakeText();
  auto entry = Fonts::FontLocalization::GetOverrideFontForLanguage(
      ::Localization::Localization::CurrentLanguageCode());
  std::shared_ptr<Engine::Font> font = originalFont;
  int size = originalSize;
  if (entry) {
    font = entry->font();
    size = static_cast<int>(entry->fontSizeMultiplier() * static_cast<float>(originalSize));
  }
  if (!text) return;
  text->SetFont(font);
  text->SetFontSize(size);
}

}  // namespace Localization::Behaviours
