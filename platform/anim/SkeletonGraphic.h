#pragma once
// Skeletal characters on the UI canvas (a graphic, tinted by its colour). Each holds its skeleton
// and animation state, built from its data when first used or when it starts, and advanced by the
// frame clock.
#include <memory>
#include <string>

#include "platform/anim/Skeleton.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Graphic.h"

namespace Engine {

// What both kinds share.
class SkeletonHolder {
 public:
  virtual ~SkeletonHolder() = default;
  std::shared_ptr<SkeletonData> skeletonDataAsset;
  std::string initialSkinName = "default";
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;
  bool freeze = false;

  // Builds the skeleton and state from the data (again when `overwrite`).
  void Initialize(bool overwrite = false);
  bool valid() const { return skeleton_ != nullptr; }
  // Built on first use; ArgumentException for a missing skin or starting animation.
  Skeleton& skeleton();
  AnimationState& animationState();

 protected:
  void Step(float deltaTime);

 private:
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

class SkeletonGraphic : public Graphic, public SkeletonHolder {
 public:
  SkeletonGraphic() = default;
  SkeletonGraphic(const SkeletonGraphic& other);

 protected:
  void Start() override;
  void Update() override { Step(Time::deltaTime()); }
};

}  // namespace Engine
