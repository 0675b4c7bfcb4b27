/*
 * Carries one piece from being dealt a word to its drop. A press plays the phoneme and then the
 * word. A drop locks the group, is recorded, and ends in one of three ways: landing on the hat's
 * point, fading out and reappearing at home, or gliding home. The last two unlock the group again,
 * whereas a right drop leaves it locked for the landing point to end the round. Home is the parent
 * kept by the first Initialize together with the position kept by SetPos.
 */
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotion.h"

#include <algorithm>
#include <string>

#include "activities/phonics/phoneme_identity/PhonemeIdentityHat.h"
#include "activities/phonics/phoneme_identity/PhonemeIdentityPotionGroup.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

using Lessons::ExerciseTutorial;

namespace PhonemeIdentity {

void PhonemeIdentityPotion::Awake() {
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (!wrongFX) wrongFX = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (!keywordImage)
    if (auto* image = transform()->Find("image"))
      keywordImage = image->GetComponentInChildren<Engine::Image>(true);
  drag_ = Activities::DragPieceFor(this, &PhonemeIdentityPotion::OnPress, &PhonemeIdentityPotion::OnBeginDrag,
                                   &PhonemeIdentityPotion::OnDrop);
  drag_->settings.returnHomeOnTap = false;
  // Following the finger counts as activity, so the help timer starts over while a drag goes on.
  drag_->onFollow = [](Activities::DragPiece&) { ExerciseTutorial::ResetTimer(); };
}

// The look and the hat are read here and not in Awake, because the manager arrives during the
// game's Awake, which may run after this one.
void PhonemeIdentityPotion::Start() {
  group_ = GetComponentInParent<PhonemeIdentityPotionGroup>();
  if (manager_) hat_ = manager_->hat;
  if (!manager_) return;
  bool book = manager_->Look().bookPieces;
  const char* name = book ? "book" : "potion";
  potionImages.clear();
  for (auto* t : transform()->FindAllContaining(name))
    if (auto* image = t->GetComponent<Engine::Image>()) potionImages.emplace_back(image);
  if (!book && !touchFX && transform()->parent())
    touchFX = transform()->parent()->GetComponentInChildren<Engine::ParticleSystem>(true);
  if (hat_ && hat_->dropSpace) drag_->dropTest = Activities::DropOnObject(hat_->dropSpace);
  if (hat_) drag_->settings.dragParent = hat_->transform();
}

// Keeps home in both spaces: Move glides towards the world position and then sets the local one
// under the home parent. The group calls this through SetPotionPos.
void PhonemeIdentityPotion::SetPos() {
  originPos = transform()->position();
  originLocalPos = transform()->localPosition();
}

Engine::Routine PhonemeIdentityPotion::Initialize(PhonemeIdentityPotionInfo info) {
  AbleTouch = false;
  // The first call takes the current parent as home. Later calls bring the piece back to it, for
  // instance from the hat's point after a right drop.
  if (!initialized_) {
    originParent = transform()->parent();
    initialized_ = true;
  } else if (originParent && transform()->parent() != originParent.Get()) {
    transform()->SetParent(originParent.Get(), false);
  }
  // A zero vector stands for a home not yet recorded by SetPos; the piece then stays where it is.
  if (originLocalPos != Engine::Vector3{}) transform()->SetLocalPosition(originLocalPos);
  potionInfo = std::move(info);
  isWrongAnswerDrop = false;
  // A missing picture is logged by LoadSprite and counts as loaded (empty), so set-up ends.
  if (keywordImage && manager_) {
    keywordImage->SetSprite(manager_->LoadSprite(potionInfo.index, potionInfo.isAnswer));
    keywordImage->SetEnabled(keywordImage->sprite() != nullptr);
  }
  co_await Engine::NextFrame();
}

void PhonemeIdentityPotion::OnPress() {
  if (!AbleTouch || !manager_) return;
  ExerciseTutorial::OnTouch();
  Engine::Ref<PhonemeIdentityManager> manager = manager_;
  // Index and kind are copied for the callback, so the second sound belongs to the pressed word
  // even if the piece has been dealt another one meanwhile.
  int index = potionInfo.index;
  bool isAnswer = potionInfo.isAnswer;
  manager_->PlayPhoneticValueSound(index, isAnswer, [manager, index, isAnswer] {
    if (manager) manager->PlayKeywordSound(index, isAnswer);
  });
  if (animator) animator->SetTrigger("Touch");
  if (touchFX) {
    // The effect may have been found under the piece's parent, so it is attached to this piece
    // before its local position is set.
    touchFX->transform()->SetParent(transform(), false);
    touchFX->transform()->SetAsFirstSibling();
    touchFX->transform()->SetLocalPosition(TOUCH_FX_POSITION);
    touchFX->gameObject()->SetActive(true);
    touchFX->Play();
  }
}

// Books travel home or to the hat with their pivot below the lower edge (y = -0.36); OnBeginDrag
// puts it back in the centre for the drag. Other pieces keep theirs.
void PhonemeIdentityPotion::SetPivotForMove() {
  if (!manager_ || !manager_->Look().bookPieces) return;
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetPivot({0.5f, -0.36f});
}

void PhonemeIdentityPotion::OnBeginDrag() {
  if (!AbleTouch || !manager_) return;
  manager_->StartLineDataCollection();
  ExerciseTutorial::OnTouch();
  if (manager_->Look().bookPieces)
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) rect->SetPivot({0.5f, 0.5f});
}

void PhonemeIdentityPotion::OnDrop(Engine::GameObject* target) {
  if (!AbleTouch || !manager_) return;
  // The whole group is locked before the flow starts, so no second piece can answer while this one
  // is still moving.
  if (group_) group_->SetAbleTouch(false);
  ExerciseTutorial::ResetTimer();
  bool onHat = target != nullptr;
  bool right = onHat && potionInfo.isAnswer;
  isWrongAnswerDrop = onHat && !potionInfo.isAnswer;
  StartRoutine(DropFlow(right, onHat));
}

// Each accepted drop is recorded first, a miss beside the hat too, which counts as not right.
// `right` implies `onHat`, so the later branches deal with a wrong word on the hat and with a
// miss.
Engine::Routine PhonemeIdentityPotion::DropFlow(bool right, bool onHat) {
  auto* manager = manager_.Get();
  manager->PhonemeIdentityDataCollection(
      manager->answerPool[manager->RoundIdx].keyword,
      group_ ? group_->CurrentPotionsKeyword() : std::vector<std::string>{}, potionInfo.keyword, right);
  if (right) {
    auto* point = hat_ ? hat_->point.Get() : nullptr;
    if (point) {
      // The empty local target puts the piece exactly on the point once it is a child of it.
      // "Drop" is fired after that, because DropAfter hides the point's first child.
      co_await Move(point->transform()->position(), point->transform(), {});
      point->SetAniTrigger("Drop");
    }
    co_return;
  }
  if (onHat) {
    manager->PlaySfx(1);
    if (touchFX) {
      touchFX->Stop();
      touchFX->gameObject()->SetActive(false);
    }
    co_await WrongFlow();
    isWrongAnswerDrop = false;
  } else {
    co_await Move(originPos, originParent.Get(), originLocalPos);
  }
  if (group_) group_->SetAbleTouch(true);
}

// Moves a growing share of the remaining distance per frame: at t = 0.1 a tenth of what is left. t
// gains 0.5 per second up to 0.4, so the glide takes about 0.8 seconds and stops short of the
// target; setting the local position under the new parent closes the gap. The `min` keeps a very
// long frame from overshooting.
Engine::Routine PhonemeIdentityPotion::Move(Engine::Vector3 targetWorld, Engine::Transform* parent,
                                            Engine::Vector3 targetLocal) {
  SetPivotForMove();
  moving_ = true;
  for (float t = 0; t < 0.4f;) {
    t += 0.5f * Engine::Time::deltaTime();
    Engine::Vector3 at = transform()->position();
    transform()->SetPosition(at + (targetWorld - at) * std::min(t, 1.0f));
    co_await Engine::NextFrame();
  }
  if (parent) transform()->SetParent(parent, false);
  transform()->SetLocalPosition(targetLocal);
  moving_ = false;
}

void PhonemeIdentityPotion::SetAlpha(float alpha) {
  auto fade = [alpha](Engine::Image* image) {
    if (!image) return;
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
  };
  for (auto& image : potionImages) fade(image.Get());
  fade(keywordImage.Get());
}

// Moves the piece home while it is invisible. After 0.3 seconds alpha falls by 2 per second, from
// 1 to below 0.1 in about 0.45 seconds; a pause of 0.5 seconds and an equal fade in follow, about
// 1.7 seconds in which the group stays locked. SetAlpha(0) and SetAlpha(1) finish the fades, since
// the loops end near their limits and not on them.
Engine::Routine PhonemeIdentityPotion::WrongFlow() {
  if (wrongFX) wrongFX->Play();
  co_await Engine::WaitForSeconds(0.3f);
  for (float alpha = 1; alpha >= 0.1f;) {
    alpha -= 2 * Engine::Time::deltaTime();
    SetAlpha(std::max(alpha, 0.0f));
    co_await Engine::NextFrame();
  }
  SetAlpha(0);
  SetPivotForMove();
  if (originParent) transform()->SetParent(originParent.Get(), false);
  transform()->SetLocalPosition(originLocalPos);
  co_await Engine::WaitForSeconds(0.5f);
  co_await Engine::NextFrame();
  for (float alpha = 0; alpha <= 0.9f;) {
    alpha += 2 * Engine::Time::deltaTime();
    SetAlpha(std::min(alpha, 1.0f));
    co_await Engine::NextFrame();
  }
  SetAlpha(1);
}

}  // namespace PhonemeIdentity
