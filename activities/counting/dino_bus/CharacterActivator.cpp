/*
 * Adds a callback to the loader's OnLoad list that sets the object active or inactive by
 * activateWhenLoaded, read at that moment; on destruction it empties its slot, leaving other
 * listeners' indexes unchanged.
 */
#include "activities/counting/dino_bus/CharacterActivator.h"

#include "lessons/character/LessonCharacterLoader.h"

namespace ZentriExerciseNumbersDino {

void CharacterActivator::Awake() {
  auto* loader = GetComponent<Lessons::LessonCharacterLoader>();
  if (!loader) return;
  loader_ = loader;
  Engine::Ref<CharacterActivator> self = this;
  loadToken_ = loader->OnLoad.size();
  loader->OnLoad.push_back([self] {
    if (self) self->gameObject()->SetActive(self->activateWhenLoaded);
  });
}

void CharacterActivator::OnDestroy() {
  if (loader_ && loadToken_ < loader_->OnLoad.size()) loader_->OnLoad[loadToken_] = nullptr;
}

}  // namespace ZentriExerciseNumbersDino
