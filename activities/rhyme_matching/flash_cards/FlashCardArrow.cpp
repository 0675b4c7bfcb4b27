/*
 * Passes presses and releases of an arrow on to the navigation, which does the scrolling; without
 * one, both do nothing.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardArrow.h"

#include "activities/rhyme_matching/flash_cards/FlashCardNavigation.h"

namespace FlashCards {

void FlashCardArrow::OnPointerDown(Engine::PointerEventData&) {
  if (navigation) navigation->PointerDown(first);
}

void FlashCardArrow::OnPointerUp(Engine::PointerEventData&) {
  if (navigation) navigation->PointerUp();
}

}  // namespace FlashCards
