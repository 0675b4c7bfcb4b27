#pragma once
// Sprite components: the sprite listed for the current language code (compared exactly), else
// the default sprite, on the object's sprite renderer or UI image.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/localization/LocalizedBehaviour.h"
#include "platform/assets/Texture2D.h"
#include "platform/render/Compositor.h"
#include "platform/ui/Image.h"

namespace Localization::Behaviours {

class LocalizedSpriteBehaviour : public LocalizedBehaviour {
 public:
  class LocalSprite {
   public:
    // ArgumentNullException ("locale" or "sprite") when either is absent.
    LocalSprite(std::optional<std::string> locale, std::shared_ptr<Engine::Sprite> sprite);
    const std::string& LanguageCode() const { return locale; }
    // None stores the empty code.
    void SetLanguageCode(std::optional<std::string> code) { locale = code.value_or(std::string()); }

    std::string locale;
    std::shared_ptr<Engine::Sprite> sprite;
  };

  const std::vector<LocalSprite>& Sprites() const { return sprites; }
  // None stores an empty list.
  void SetSprites(std::optional<std::vector<LocalSprite>> list) {
    sprites = std::move(list).value_or(std::vector<LocalSprite>());
  }
  const std::shared_ptr<Engine::Sprite>& DefaultSprite() const { return defaultSprite; }
  void SetDefaultSprite(std::shared_ptr<Engine::Sprite> value) { defaultSprite = std::move(value); }
  const std::shared_ptr<Engine::Sprite>& Sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Engine::Sprite> value) { sprite_ = std::move(value); }

  std::vector<LocalSprite> sprites;
  std::shared_ptr<Engine::Sprite> defaultSprite;

 protected:
  void OnLocalizeContent() override;
  virtual void OnUpdateLocalizedSprite(const std::shared_ptr<Engine::Sprite>& sprite) = 0;

 private:
  std::shared_ptr<Engine::Sprite> sprite_;
};

class LocalizedSprite : public LocalizedSpriteBehaviour {
 public:
  Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

 protected:
  void Awake() override { spriteRenderer = GetComponent<Engine::SpriteRenderer>(); }
  // InvalidOperationException without a sprite renderer.
  void OnUpdateLocalizedSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;
};

class LocalizedUIImage : public LocalizedSpriteBehaviour {
 public:
  Engine::Ref<Engine::Image> spriteImage;

 protected:
  // The image is taken before the first localization (which the enable hook runs).
  void Awake() override { spriteImage = GetComponent<Engine::Image>(); }
  void Start() override;
  // InvalidOperationException without a UI image.
  void OnUpdateLocalizedSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;
};

}  // namespace Localization::Behaviours
