#include "engine/extensions/SpineExtension.h"

void SpineExtension::PlayAnimation(Engine::SkeletonGraphic* skeletonGraphic, std::string_view animationName,
                                   bool loop) {
  if (!Engine::IsAlive(skeletonGraphic)) return;
  auto& state = skeletonGraphic->animationState();
  state.ClearTracks();
  state.SetAnimation(0, animationName, loop);
}

void SpineExtension::StopAnimation(Engine::SkeletonGraphic* skeletonGraphic) {
  if (Engine::IsAlive(skeletonGraphic)) skeletonGraphic->animationState().ClearTracks();
}
