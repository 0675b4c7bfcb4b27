#pragma once
// The animated thumbnail of a book in content lists: it cycles three still pictures
// ("{path}_GIFAnims_0" to "_2"), by switching or by cross-fading two stacked images. A thumbnail
// hidden while animating restarts its animation when it is shown again.
#include <array>
#include <memory>
#include <string>

#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"

VESK_ENUM(ThumbnailEffectType, int, JUSTSWITCH = 0, FADEINOUT = 1)

namespace Engine {
class Sprite;
}

class ThumbnailBookAnimation : public Engine::MonoBehaviour {
 public:
  std::string sliceImage;
  float gapTime = 0.5f;
  ThumbnailEffectType effectType = ThumbnailEffectType::JUSTSWITCH;
  // A second image over the first, used by the cross-fade.
  Engine::Ref<Engine::Image> targetImage_forAlphaEffect;
  std::array<std::shared_ptr<Engine::Sprite>, 3> spriteImageList;
  Engine::Ref<Engine::Image> targetImage;
  bool isStopByFastClicked = false;

  void BookThumbnailGifEffectStart(const std::string& path);
  void EffectState(ThumbnailEffectType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine SwitchAnimation();
  Engine::Routine FadeAnimation();
  bool started_ = false;
};
