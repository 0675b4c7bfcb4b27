/*
 * Holds the setters of a book's pages and carries a rope card from its drop to its resting place.
 * Release chooses a target, a speed and whether the drop is a hit, then Move carries that choice
 * out frame by frame and ends in BackHome, or in Arrive and StartNextQuiz. The flags canTouch and
 * isTouch keep the card's state between them: both are true at rest, and both are false in flight.
 */
#include "activities/quiz_memory_sorting/photo_book/PhotoBookParts.h"

#include <cmath>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace PhotoBook {

namespace {
bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
}  // namespace

void PhotoBookPage::SetQuizImgae(int slot, std::shared_ptr<Engine::Sprite> picture) {
  if (slot < 0 || slot > 1 || !Shown(pageImage[slot].Get())) return;
  pageImage[slot]->SetSprite(std::move(picture));
}

void PhotoBookPage::SetMask(bool shown, int slot) {
  if (slot >= 0 && slot < 2 && pageMask[slot]) pageMask[slot]->SetActive(shown);
}

// Answers for the slot's mask, not for its picture or text.
bool PhotoBookPage::ObjectActive(int slot) const {
  return slot >= 0 && slot < 2 && pageMask[slot] && pageMask[slot]->activeSelf();
}

std::string PhotoBookPage::GetText(int slot) const {
  return slot >= 0 && slot < 2 && pageText[slot] ? pageText[slot]->text() : std::string();
}

void PhotoBookPage::Awake() {
  Engine::Ref<PhotoBookPage> self = this;
  // Each listener keeps its own slot number and tests the Ref first, so a click does nothing once
  // self is empty.
  for (int slot = 0; slot < 2; ++slot)
    if (buttons[slot])
      buttons[slot]->onClick.AddListener([self, slot] {
        if (self) self->ClickButton(slot);
      });
}

void PhotoBookLastPage::SetImageSprite(std::shared_ptr<Engine::Sprite> sprite) {
  if (image) image->SetSprite(std::move(sprite));
}
void PhotoBookLastPage::SetTextText(const std::string& value) {
  if (text) text->SetText(value);
}
void PhotoBookLastPage::SetImageActive(bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}
Engine::Transform* PhotoBookLastPage::GetImageTransform() const {
  return image ? image->transform() : nullptr;
}
void PhotoBookLastPage::SetTextColor(int index, Engine::Color color) {
  if (index < 0 || index > 1) return;
  textColor[index] = color;
  if (index == 0 && text) text->SetColor(color);
}
void PhotoBookLastPage::ChangeTextColor() {
  if (text) text->SetColor(textColor[1]);
}

Engine::Vector3 PhotoBookCard::HomePosition() const {
  auto* slot = transform()->parent();
  if (!slot) return transform()->position();
  return slot->parent() ? slot->parent()->position() : slot->position();
}

void PhotoBookCard::PrepareRotation() {
  goalRotation = {18, 0, 0};
  // Subtracting 360 turns 350 into -10, so the blend to 0 covers 10 degrees instead of 350.
  nowRotation = transform()->eulerAngles();
  // A card tilted just below a full turn comes back through 0.
  if (nowRotation.z > 270) nowRotation.z -= 360;
}

void PhotoBookCard::Release() {
  if (!HasGame() || canTouch || !isTouch) return;
  Engine::Transform* spot = AnswerSpot();
  // Without an answer spot the distance stays huge and the card goes home.
  float distance = 1e9f;
  if (spot) {
    Engine::Vector3 d = transform()->position() - spot->position();
    // Depth is left out. With stageUnit 10, a drop 40 canvas units away counts as 4 and hits,
    // while one 50 away counts as 5 and misses.
    distance = std::sqrt(d.x * d.x + d.y * d.y) / stageUnit;
  }
  RecordRelease();
  if (distance >= dropDistance) {
    resultPos = HomePosition();
    goalSpeed = PhotoSpeed1;
  } else if (answer_) {
    resultPos = goalPos;
    goalSpeed = PhotoSpeed2;
    goal = true;
  } else {
    resultPos = HomePosition();
    goalSpeed = PhotoSpeed1;
    PlayEffectSound(0);
  }
  isTouch = false;
  StartRoutine(Move());
}

Engine::Routine PhotoBookCard::Move() {
  if (HasGame()) Flying();
  auto* t = transform();
  while (true) {
    Engine::Vector3 p = t->position();
    // Each frame covers a share of what is left: at 0.3, 100 units become 70, then 49. With
    // stageUnit 10 the loop ends below 0.02 * 10 = 0.2 units, and the last gap is closed by
    // setting resultPos.
    t->SetPosition(p + (resultPos - p) * goalSpeed);
    if (goal) {
      nowRotation = nowRotation + (goalRotation - nowRotation) * goalSpeed;
      t->SetLocalEulerAngles(nowRotation);
      FlyStep();
    }
    Engine::Vector3 left = resultPos - t->position();
    if (std::sqrt(left.x * left.x + left.y * left.y + left.z * left.z) < arriveDistance * stageUnit) break;
    co_await Engine::NextFrame();
  }
  t->SetPosition(resultPos);
  canTouch = isTouch = true;
  if (!HasGame()) co_return;
  if (!goal) {
    BackHome();
    co_return;
  }
  PlayEffectSound(1);
  PlayEffectSound(4);
  co_await Arrive();
  co_await Engine::WaitForSeconds(1.0f);
  // The game is asked for again because it may have gone during the waits.
  if (HasGame()) StartNextQuiz();
}

}  // namespace PhotoBook
