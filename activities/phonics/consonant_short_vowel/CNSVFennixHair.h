#pragma once
// What tells the four characters apart: each hair skin is drawn over the character's picture (a
// mop of curls, a bow, a cap or a sprout on the head, and a scarf of the same colour), and the
// hair image follows the skin the figure wears, so a passenger wears the look of the one dropped.
#include <memory>
#include <string>

#include "platform/anim/SkeletonGraphic.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

// The look of a hair skin ("hair_01" to "hair_04"), drawn on the character picture's own canvas
// (3 : 4) so it lays over it at the same size; nullptr for another name.
std::shared_ptr<Engine::Sprite> CNSVHairSprite(const std::string& skinName);

// On the hair image: shows the look of the skin `spine` wears, and nothing while it wears none.
class CNSVFennixHair : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::SkeletonGraphic> spine;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Follow();

  Engine::Ref<Engine::Image> image_;
  std::string shown_;
  bool first_ = true;
};
