#include "platform/anim/SkeletonGraphic.h"

#include "platform/runtime/Errors.h"

namespace Engine {

void SkeletonHolder::Initialize(bool overwrite) {
  if (skeleton_ && !overwrite) return;
  if (!skeletonDataAsset) throw InvalidOperationException("The skeleton has no data.");
  skeleton_ = std::make_unique<Skeleton>(skeletonDataAsset);
  state_ = std::make_unique<AnimationState>(skeletonDataAsset);
  if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
  if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

Skeleton& SkeletonHolder::skeleton() {
  Initialize();
  return *skeleton_;
}

AnimationState& SkeletonHolder::animationState() {
  Initialize();
  return *state_;
}

void SkeletonHolder::Step(float deltaTime) {
  if (freeze || !state_) return;
  state_->Update(deltaTime * timeScale);
}

SkeletonGraphic::SkeletonGraphic(const SkeletonGraphic& other) : Graphic(other), SkeletonHolder() {
  skeletonDataAsset = other.skeletonDataAsset;
  initialSkinName = other.initialSkinName;
  startingAnimation = other.startingAnimation;
  startingLoop = other.startingLoop;
  timeScale = other.timeScale;
  freeze = other.freeze;
}

void SkeletonGraphic::Start() {
  if (skeletonDataAsset) Initialize();
}

}  // namespace Engine
