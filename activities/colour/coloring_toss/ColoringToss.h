#pragma once
// The coloured pictures handed from a colouring scene to its play scene: element i the paint
// material of plane i (it keeps the plane's snapshot) and the outline sprite of picture i. The
// store co-owns both, so they outlive the colouring scene, until ResetData frees them. Valid only
// when both lists are present, equally long and not empty.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"

namespace Colouring {

// One pair of hand-over lists, with the count and the clearing both stores share.
struct TossLists {
  std::optional<std::vector<std::shared_ptr<Engine::Material>>> materials;
  std::optional<std::vector<std::shared_ptr<Engine::Sprite>>> sprites;

  // The common length; otherwise "coloring manager count(0) is wrong." is logged and 0.
  int Count() const;
  void Reset();
};

class ColoringToss {
 public:
  static void Hand(std::vector<std::shared_ptr<Engine::Material>> materials,
                   std::vector<std::shared_ptr<Engine::Sprite>> sprites);
  // None until handed or after ResetData.
  static const std::optional<std::vector<std::shared_ptr<Engine::Material>>>& TossMaterials();
  static const std::optional<std::vector<std::shared_ptr<Engine::Sprite>>>& TossSprites();
  static int TossCount();
  static void ResetData();
  // The scene of that name as the only scene, not through the scene stack.
  static void LoadLevel(const std::string& sceneName);
};

// The Rhyme colouring manager's own hand-over lists (its tossMaterials and tossSprites, with their
// count and clearing), read by the Rhyme play frame. No colouring scene fills them; they are kept
// apart from ColoringToss's.
class RhymeColoringToss {
 public:
  static TossLists& Lists();
};

}  // namespace Colouring
