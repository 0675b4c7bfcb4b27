#pragma once
// The pages of a photo book's scene: four page holders on the open book (left, right, left,
// right) and the turning sheet over the right page, whose animator flips it on "FlipPage" with
// a page move at each fifth of the turn.
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace PhotoBook {

struct BookPages {
  std::array<Engine::Ref<Engine::Transform>, 4> holders;
  Engine::RectTransform* sheetHolder = nullptr;
  Engine::RectTransform* sheet = nullptr;
  Engine::Animator* sheetAnimator = nullptr;
};

BookPages BuildBookPages(Engine::Transform* book);

// A picture of `color` that lets touches through.
Engine::Image* Still(std::string name, Engine::Transform* parent, Engine::Vector2 at, Engine::Vector2 size,
                     Engine::Color color);

}  // namespace PhotoBook
