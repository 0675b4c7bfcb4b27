#pragma once
// The pages of a photo book's scene: four page holders on the open book (left, right, left,
// right) and the turning sheet over the right page, whose animator flips it on "FlipPage" with
// a page move at each fifth of the turn.
#include <array>

#include "platform/anim/Animator.h"
#include "platform/ui/RectTransform.h"

namespace PhotoBook {

struct BookPages {
  std::array<Engine::Ref<Engine::Transform>, 4> holders;
  Engine::RectTransform* sheetHolder = nullptr;
  Engine::RectTransform* sheet = nullptr;
  Engine::Animator* sheetAnimator = nullptr;
};

BookPages BuildBookPages(Engine::Transform* book);

}  // namespace PhotoBook
