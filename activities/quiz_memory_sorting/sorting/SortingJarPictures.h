#pragma once
// The jar game's containers drawn by code, each in the size of its field: a glass jar with a lid,
// a wooden kennel with a roof and an arched door, a fenced meadow, and the picket fence drawn in
// front of it; and the sign's count badge. They are drawn in their own colours: the field's blink recolours
// its image white.
#include <memory>

#include "activities/quiz_memory_sorting/sorting/SortingJar.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Math.h"

namespace Exercise_SortingJar {

// The picture of a container of `type` for a field of `size` units.
std::shared_ptr<Engine::Sprite> ContainerSprite(SortingJarField::FieldType type, Engine::Vector2 size);
// The row of pickets drawn over a fenced meadow's front, for a field of `size` units.
std::shared_ptr<Engine::Sprite> FrontFenceSprite(Engine::Vector2 size);
// A round orange badge with a white rim, for a count written on it.
std::shared_ptr<Engine::Sprite> CountBadgeSprite(Engine::Vector2 size);
// Where the objects sit in a container of `type` of `size` units: ten places, two rows of five.
Engine::Vector2 ContainerSlot(SortingJarField::FieldType type, Engine::Vector2 size, int index);

}  // namespace Exercise_SortingJar
