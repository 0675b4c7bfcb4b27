#include "engine/localization/LocalizedSpriteBehaviour.h"

#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace Localization::Behaviours {

LocalizedSpriteBehaviour::LocalSprite::LocalSprite(std::optional<std::string> locale,
                                                   std::shared_ptr<Engine::Sprite> sprite) {
  if (!locale) throw Engine::ArgumentNullException("locale");
  if (!sprite) throw Engine::ArgumentNullException("sprite");
  this->locale = std::move(*locale);
  this->sprite = std::move(sprite);
}

void LocalizedSpriteBehaviour::OnLocalizeContent() {
  const std::string* code = ::Localization::Localization::CurrentLanguageCode();
  std::shared_ptr<Engine::Sprite> chosen;
  if (code)
    for (const auto& entry : sprites)
      if (entry.locale == *code) {
        chosen = entry.sprite;
        break;
      }
  if (!chosen) chosen = defaultSprite;
  sprite_ = chosen;
  OnUpdateLocalizedSprite(chosen);
}

void LocalizedSprite::OnUpdateLocalizedSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!spriteRenderer)
    throw Engine::InvalidOperationException("LocalizedSprite on " + name() + " has no sprite renderer");
  spriteRenderer->sprite = sprite;
}

void LocalizedUIImage::Start() {
  spriteImage = GetComponent<Engine::Image>();
  CheckLanguageChanged();
}

void LocalizedUIImage::OnUpdateLocalizedSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (!spriteImage)
    throw Engine::InvalidOperationException("LocalizedUIImage on " + name() + " has no image");
  spriteImage->SetSprite(sprite);
}

}  // namespace Localization::Behaviours
