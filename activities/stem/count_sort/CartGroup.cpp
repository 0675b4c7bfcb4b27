/*
 * Runs a round of fruit orders as a chain of coroutines joined by the shared state machine. A
 * clicked fruit goes from the group to the current cart, which either throws it aboard or reports
 * a failure. The cart then announces a state, and the group answers by sending a record and, once
 * the cart is full, starting the next drive. SetUp has to hand out the orders before the first
 * drive, because each cart's fruit kind and target number come from it. Many steps start a tween
 * and then wait for its length separately, so the two durations must stay in step.
 */
#include "activities/stem/count_sort/CartGroup.h"

#include <algorithm>

#include "activities/common/ActivityBase.h"
#include "activities/stem/count_sort/StemCountSortManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Easing.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Graphic.h"

namespace StemCountSort {

namespace {

void OneShot(const std::string& sound) {
  EngineExtension::PlayOneShotSound(sound, StemCountSortManager::soundBundlePath, 1);
}

}  // namespace

// ---- The count bubble

void Bubble::Show(const FruitSprite& sprite, int current, int total, bool playAudio) {
  gameObject()->SetActive(true);
  if (playAudio && !keywordAudios.empty()) {
    // Entry 0 belongs to a count of one, so a count of 3 plays entry 2. A count of 0 also plays
    // entry 0, and a count past the list stays silent.
    size_t at = static_cast<size_t>(std::max(current - 1, 0));
    if (at < keywordAudios.size()) {
      Activities::ActivityBase::ReportAudio(keywordAudios[at]);
      OneShot(keywordAudios[at]);
    }
  }
  // With current 2 and total 3, images 0 and 1 get the filled colour and image 2 the unfilled one.
  for (int i = 0; i < total && i < SpriteCount(); ++i)
    if (images[i]) images[i]->SetColor(i < current ? sprite.filled : sprite.unfilled);
}

void BubbleCounter::SetUp(const std::vector<std::string>& keywordAudios) {
  for (auto& b : bubbles)
    if (b) b->SetUp(keywordAudios);
}

void BubbleCounter::OnDestroy() { Engine::Tweens::KillInScene(gameObject()->scene()); }

// The counter's own transform is scaled, not the chosen bubble. With a duration of 1 it grows
// until 0.35, holds until 0.7, shrinks until 1.0 and is then hidden.
Engine::Routine BubbleCounter::Show(FruitType type, int current, int total, float duration, bool playAudio) {
  Bubble* bubble = nullptr;
  // The number of images must equal the order's total exactly; the first bubble that fits is
  // taken.
  for (auto& b : bubbles)
    if (b && b->SpriteCount() == total) {
      bubble = b.Get();
      break;
    }
  // Without a fitting bubble this ends at once, with no voice and no wait, so an awaiting caller
  // carries straight on.
  if (!bubble) co_return;
  FruitSprite sprite;
  for (auto& s : fruitSprites)
    if (s.type == type) sprite = s;
  transform()->SetLocalScale(Engine::Vector3::zero());
  bubble->Show(sprite, current, total, playAudio);
  Engine::TweenScale(transform(), 1.0f, 0.35f * duration);
  co_await Engine::WaitForSeconds(0.7f * duration);
  Engine::TweenScale(transform(), 0.0f, 0.3f * duration);
  co_await Engine::WaitForSeconds(0.3f * duration);
  bubble->gameObject()->SetActive(false);
}

// ---- A cart's picture

void FruitSpriteSetter::Awake() {
  if (!renderer) renderer = GetComponent<Engine::Image>();
}

void FruitSpriteSetter::Set(FruitType type) {
  for (const auto& entry : spritesPerFruit)
    if (entry.type == type) {
      if (renderer) renderer->SetSprite(entry.sprite);
      return;
    }
  Debug::LogError(Engine::Format("Can't find sprite for {0}", Engine::EnumName(type)));
}

// ---- A cart

void Cart::SetUp(CartGroup* group, FruitToPut fruit, BubbleCounter* bubbles,
                 const std::vector<std::string>& keywordAudios, std::string correct, std::string wrong,
                 std::string full) {
  cartGroup = group;
  fruitToPut = fruit;
  FruitNumberToPut = fruit.number;
  if (!fruitSpriteSetter) fruitSpriteSetter = GetComponentInChildren<FruitSpriteSetter>(true);
  if (fruitSpriteSetter) fruitSpriteSetter->Set(fruit.type);
  if (textMesh) {
    textMesh->SetText(std::to_string(fruit.number));
    textMesh->SetColor(fruit.color);
  }
  bubbleCounter = bubbles;
  // The group passes the same counter and the same list to each cart, so repeating this leaves the
  // bubbles unchanged.
  if (bubbles) bubbles->SetUp(keywordAudios);
  correctAnswerSfx = std::move(correct);
  wrongAnswerSfx = std::move(wrong);
  putAllFruitsSfx = std::move(full);
}

void Cart::OnDestroy() { Engine::Tweens::KillInScene(gameObject()->scene()); }

void Cart::SetColliderOn(bool on) {
  if (collider) collider->raycastTarget = on;
}

DataCollectionData::QuestionInfo Cart::GetQuestionInfoForDataCollection() const {
  return {Engine::EnumName(Type()), FruitNumberToPut};
}

Engine::Routine Cart::MoveTo(Engine::Vector3 destination, float duration) {
  // Taps on the cart are shut out until the drive ends, because OnPointerDown tests this same
  // flag.
  SetColliderOn(false);
  if (duration <= 0) {
    transform()->SetLocalPosition(destination);
  } else {
    if (animator) animator->SetTrigger("StartMove");
    auto move = MoveToUsingDuration(destination, duration);
    co_await move;
    if (animator) animator->SetTrigger("StopMove");
  }
  SetColliderOn(true);
}

Engine::Routine Cart::MoveToUsingDuration(Engine::Vector3 destination, float duration) {
  Engine::Vector3 start = transform()->localPosition();
  for (float elapsed = 0; elapsed < duration;) {
    // The clamp keeps a curve that overshoots from pushing the cart past either end. With the
    // default linear curve, 0.25 s into a 1 s drive gives a quarter of the way.
    float t = std::clamp(movingCurve.Evaluate(elapsed / duration), 0.0f, 1.0f);
    transform()->SetLocalPosition(start + (destination - start) * t);
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  // The last frame stops short of the end; the cart must stand where it was sent.
  transform()->SetLocalPosition(destination);
}

Engine::Routine Cart::MoveToUsingSpeed(Engine::Vector3 destination, float speed) {
  // A speed or distance of zero skips the loop, which could otherwise never finish, and the cart
  // is placed at the destination directly.
  Engine::Vector3 toGo = destination - transform()->localPosition();
  if (speed > 0 && toGo.magnitude() > 0) {
    const Engine::Vector3 direction = toGo.normalized();
    // Until the cart has reached or passed the destination along its way.
    while (Engine::Vector3::Dot(destination - transform()->localPosition(), direction) > 0) {
      transform()->SetLocalPosition(transform()->localPosition() +
                                    direction * (Engine::Time::deltaTime() * speed));
      co_await Engine::NextFrame();
    }
  }
  transform()->SetLocalPosition(destination);
}

void Cart::PutFruit(Fruit* fruit) {
  if (!fruit) return;
  // SendRecord reads this as the child's answer, so it is stored before either outcome changes the
  // state.
  SelectedFruitType = fruit->Type();
  if (fruit->Type() == Type()) {
    StartRoutine(PutRoutine(fruit));
    return;
  }
  // A wrong fruit leaves the count alone and the cart goes on waiting for its own kind.
  CountSortStateMachine::ChangeState(CountState::Failed);
  OneShot(wrongAnswerSfx);
}

Engine::Routine Cart::PutRoutine(Engine::Ref<Fruit> fruit) {
  SetColliderOn(false);
  // Counted at launch rather than on landing; the bubble and the fullness test further down both
  // rely on the new number.
  ++currentPutFruitNumber;
  OneShot(correctAnswerSfx);
  Engine::Vector3 landing =
      throwingDestinationTransform ? throwingDestinationTransform->position() : transform()->position();
  if (fruit) {
    auto* t = fruit->transform();
    // The jump's height in the game's units.
    float power = 1.5f * (transform()->parent() ? transform()->parent()->lossyScale().y : 1);
    Engine::Tweens::Jump([t] { return t->position(); }, [t](Engine::Vector3 p) { t->SetPosition(p); },
                         landing, power, 1, throwingTime)
        .SetTarget(t);
  }
  co_await Engine::WaitForSeconds(throwingTime);
  // The fruit may have been destroyed during the wait, so it is tested again. Ending the tween
  // before placing the fruit keeps a late step from moving it off the landing point.
  if (fruit) {
    Engine::Tweens::Kill(fruit->transform());
    fruit->transform()->SetPosition(landing);
  }
  if (animator) animator->SetTrigger("PutOnFruit");
  if (bubbleCounter) {
    auto bubble = bubbleCounter->Show(Type(), currentPutFruitNumber, FruitNumberToPut, throwingTime, true);
    co_await bubble;
  }
  // An order of 3 announces NextFruit after the first and second fruit and NextCart after the
  // third, which makes one record per fruit.
  if (currentPutFruitNumber < FruitNumberToPut) {
    CountSortStateMachine::ChangeState(CountState::NextFruit);
  } else {
    OneShot(putAllFruitsSfx);
    // The train leaves halfway through the particle effect: a 2 s effect gives a 1 s wait, and
    // with no effect the wait is 0.5 s.
    float half = 0.5f;
    if (putAllFruitParticle) {
      putAllFruitParticle->Play();
      half = putAllFruitParticle->main.duration / 2;
    }
    co_await Engine::WaitForSeconds(half);
    CountSortStateMachine::ChangeState(CountState::NextCart);
  }
  SetColliderOn(true);
}

void Cart::OnPointerDown(Engine::PointerEventData&) {
  // The collider flag doubles as a busy mark: a tap during a drive, a throw or an open bubble is
  // ignored.
  if (!cartGroup || !cartGroup->IsCurrentCart(this) || !collider || !collider->raycastTarget) return;
  StartRoutine(ShowProgress());
}

Engine::Routine Cart::ShowProgress() {
  SetColliderOn(false);
  Engine::RoutineHandle shown;
  if (bubbleCounter)
    shown = StartRoutine(
        bubbleCounter->Show(Type(), currentPutFruitNumber, FruitNumberToPut, throwingTime, false));
  // The wait equals the full length of the bubble's show, and it passes even without a counter, so
  // taps come back after the same time.
  co_await Engine::WaitForSeconds(throwingTime);
  if (shown) StopRoutine(shown);
  SetColliderOn(true);
}

// ---- The train

void CartGroup::OnEnable() {
  Engine::Ref<CartGroup> self = this;
  listener_ = CountSortStateMachine::Listen([self](CountState state) {
    if (self) self->OnStateChange(state);
  });
  // This handler is assigned, not added to a list, and OnDisable empties it again. The reference
  // is tested on each call because the group may be gone by then.
  PileOfFruits::OnClickFruit() = [self](Fruit* fruit) {
    if (self) self->OnClickFruit(fruit);
  };
}

void CartGroup::OnDisable() {
  CountSortStateMachine::Unlisten(listener_);
  listener_ = 0;
  PileOfFruits::OnClickFruit() = {};
}

void CartGroup::OnDestroy() { Engine::Tweens::KillInScene(gameObject()->scene()); }

Engine::Vector3 CartGroup::Local(Engine::Vector3 world) const {
  auto* area = transform()->parent();
  return area ? area->InverseTransformPoint(world) : world;
}

void CartGroup::SetCameraX(float x) {
  cameraX_ = x;
  if (!view) return;
  auto at = view->localPosition();
  // The view moves opposite to the camera, in scaled units: x 300 at scale 2 puts the view at
  // -600.
  view->SetLocalPosition({-x * view->localScale().x, at.y, at.z});
}

void CartGroup::SetUp(const std::vector<FruitToPut>& fruitsToPut, StallGroup* stalls,
                      ZentriExercise::ZentriCounter* pageCounter,
                      const std::vector<std::string>& keywordAudios, const std::string& correctSfx,
                      const std::string& wrongSfx, const std::string& putAllFruitsSfx) {
  stallGroup = stalls;
  stalls->Stop();
  // Starts the view on the first stall, so the first pan has no distance to cover.
  if (stalls->Count() > 0) SetCameraX(Local((*stalls)[0]->CartCenterPosition()).x);
  counter = pageCounter;
  while (carts.size() > fruitsToPut.size()) carts.erase(carts.begin());
  // Surplus carts have been dropped from the front: with 5 carts and 3 orders, the former carts 2
  // to 4 take orders 0 to 2. This also keeps the index within the orders.
  for (size_t i = 0; i < carts.size(); ++i)
    carts[i]->SetUp(this, fruitsToPut[i], bubbleCounter.Get(), keywordAudios, correctSfx, wrongSfx,
                    putAllFruitsSfx);
}

Engine::Routine CartGroup::MoveFirstCart() {
  auto move = MoveTo(0, movingDuration);
  co_await move;
}

// Sends cart idx - 1 away, pans to stall idx and brings cart idx in, each step waiting for the one
// before. An idx equal to the number of carts means the checkout; a larger one does nothing.
Engine::Routine CartGroup::MoveTo(int idx, float duration) {
  int count = static_cast<int>(carts.size());
  int prev = idx - 1, next = idx + 1;
  if (prev >= count || !stallGroup) co_return;
  stallGroup->Stop();
  auto& stalls = *stallGroup;
  // Half the way from the last stall to the destination: with these at x 1000 and 1600, carts
  // drive 300 units in and out.
  float moveDistance = stalls.Count() > 0 && destination
                           ? (Local(destination->position()).x -
                              Local(stalls[stalls.Count() - 1]->transform()->position()).x) *
                                 0.5f
                           : 0;
  if (prev >= 0) {
    auto* cart = carts[prev].Get();
    auto off = cart->transform()->localPosition();
    off.x += moveDistance;
    auto drive = cart->MoveTo(off, duration);
    co_await drive;
    if (destination) {
      auto park = Local(destination->position());
      // Carts that have left are lined up at the destination: with park.x 1600 and a spacing of
      // 50, cart 0 stands at 1600 and cart 1 at 1650.
      cart->transform()->SetLocalPosition({park.x + xDistanceBetweenCarts * prev, park.y, park.z});
    }
  }
  if (idx < count && idx < stalls.Count()) {
    auto* stall = stalls[idx];
    auto centre = Local(stall->CartCenterPosition());
    Engine::Ref<CartGroup> self = this;
    Engine::Tweens::To([self] { return self ? self->cameraX() : 0.0f; },
                       [self](float x) {
                         if (self) self->SetCameraX(x);
                       },
                       centre.x, duration)
        .SetTarget(transform());
    co_await Engine::WaitForSeconds(duration);
    auto* cart = carts[idx].Get();
    auto at = cart->transform()->localPosition();
    cart->transform()->SetLocalPosition({centre.x - moveDistance, at.y, at.z});
    auto drive = cart->MoveTo(centre, duration);
    co_await drive;
    // Set only after arrival, since this reference decides which cart receives clicked fruits and
    // answers taps.
    currentCart = cart;
    if (next < count) {
      auto start = Local(stall->CartStartPosition());
      auto* waiting = carts[next].Get();
      auto w = waiting->transform()->localPosition();
      waiting->transform()->SetLocalPosition({start.x - moveDistance, w.y, w.z});
      // Not awaited, so the stall opens while the following cart is still rolling to its waiting
      // place.
      waiting->StartRoutine(waiting->MoveTo(start, duration));
    }
    stallGroup->Show(idx);
  }
  if (idx == count) {
    float length = 1;
    if (cameraAnimator) {
      cameraAnimator->SetTrigger(cameraMoveToPosTriggerName);
      // One frame passes so the animator can act on the trigger before its state's length is read;
      // the pan then lasts just as long.
      co_await Engine::NextFrame();
      length = cameraAnimator->GetCurrentAnimatorStateInfo(0).length;
    }
    Engine::Ref<CartGroup> self = this;
    Engine::Tweens::To([self] { return self ? self->cameraX() : 0.0f; },
                       [self](float x) {
                         if (self) self->SetCameraX(x);
                       },
                       checkoutX, length)
        .SetTarget(transform());
    co_await Engine::WaitForSeconds(length);
    CountSortStateMachine::ChangeState(CountState::POS);
  }
}

void CartGroup::OnClickFruit(Fruit* fruit) {
  if (currentCart) currentCart->PutFruit(fruit);
}

void CartGroup::SendRecord(bool correct) {
  DataCollectionData data;
  if (stallGroup && currentIdx < stallGroup->Count())
    data.randomInfo = (*stallGroup)[currentIdx]->GetFruitsOrderForDataCollection();
  if (currentCart) {
    data.questionInfo = currentCart->GetQuestionInfoForDataCollection();
    data.answer = Engine::EnumName(currentCart->SelectedFruitType);
  }
  data.isCorrect = correct;
  data.SendDataCollection();
}

void CartGroup::OnStateChange(CountState state) {
  int count = static_cast<int>(carts.size());
  switch (state) {
    case CountState::NextCart:
      // Sent before the index moves on, so the record still describes the stall and cart just
      // finished.
      SendRecord(true);
      // With 3 carts the index runs from 0 to 3. Step 3 drives to the checkout and leaves the page
      // count alone, and a further NextCart starts no drive.
      if (currentIdx < count) {
        ++currentIdx;
        StartRoutine(MoveTo(currentIdx, movingDuration));
        if (currentIdx < count && counter) counter->PageCount(currentIdx + 1);
      }
      break;
    case CountState::NextFruit:
      SendRecord(true);
      break;
    case CountState::Failed:
      SendRecord(false);
      break;
    case CountState::POS:
      if (counter) counter->Show(false);
      break;
    default:
      break;
  }
}

}  // namespace StemCountSort
