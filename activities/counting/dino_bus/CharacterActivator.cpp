#include "activities/counting/dino_bus/CharacterActivator.h"

#include "lessons/character/LessonCharacterLoader.h"

namespace ZentriExerciseNumbersDino {

void CharacterActivator::Awake() {
  auto* loader = GetComponent<Lessons::LessonCharacterLoader>();
  if (!loader) return;
  // The loader keeps its listeners for good: once this part is destroyed its listener does nothing.
  Engine::Ref<CharacterActivator> self = this;
  loader->OnLoad.push_back([self] {
    if (self) self->gameObject()->SetActive(self->activateWhenLoaded);
  });
}

}  // namespace ZentriExerciseNumbersDino
