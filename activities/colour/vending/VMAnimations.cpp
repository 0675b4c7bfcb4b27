/*
 * Runs the coin, surprise and tutorial animations of the vending machine. Each part stores the
 * caller's callback, shows its object and sets the animator trigger; a message from the clip later
 * hides the object and runs the callback. The surprise adds a sound and a delay between that
 * message and the end.
 */
#include "activities/colour/vending/VMAnimations.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace {
// Gives null both for a missing child and for a child without the component.
template <class T>
Engine::Ref<T> ChildComponent(Engine::Transform* t, const char* name) {
  auto* child = t->Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

// A reference that is already set is kept. The object hides last, after its references and message
// handler are in place.
void VMColor::Awake() {
  if (!insertCoinAnimator) insertCoinAnimator = GetComponent<Engine::Animator>();
  if (!coinImg) coinImg = ChildComponent<Engine::Image>(transform(), "coin_image");
  OnMessage("ActiveVM", [this] { ActiveVM(); });
  gameObject()->SetActive(false);
}

void VMColor::InsertCoin(ColorCoin* coin, std::function<void()> onFinish) {
  currCoin = coin;
  OnFinish = std::move(onFinish);
  if (coinImg && coin) coinImg->SetSprite(coin->CoinSprite());
  gameObject()->SetActive(true);
  if (insertCoinAnimator) insertCoinAnimator->SetTrigger("coin_input_ani");
}

void VMColor::ActiveVM() {
  // Hidden before the callback, so a callback that starts the next coin finds it shown again and
  // not switched off afterwards.
  gameObject()->SetActive(false);
  if (OnFinish) OnFinish();
}

void VMResult::Awake() {
  if (!ResultAnimator) ResultAnimator = GetComponent<Engine::Animator>();
  if (!result_img) result_img = ChildComponent<Engine::Image>(transform(), "object");
  OnMessage("VMResultFinish", [this] { VMResultFinish(); });
  gameObject()->SetActive(false);
}

void VMResult::ResultOpen(ColorCoin* coin, std::function<void()> onFinish) {
  currCoin = coin;
  OnFinish = std::move(onFinish);
  // Without a coin the picture is cleared, so that the last surprise does not show again.
  if (result_img) result_img->SetSprite(coin ? coin->CoinResult() : nullptr);
  gameObject()->SetActive(true);
  if (ResultAnimator) ResultAnimator->SetTrigger("cloud_ani");
}

void VMResult::VMResultFinish() {
  if (currCoin) {
    currCoin->PlayRandomVMResultSound();
    CommonDataCollectionManager::AudioPlayed(currCoin->RandomVMResult());
  }
  // Runs without a coin too: the sound is skipped, but the caller still gets its callback.
  StartRoutine(FinishAfterDelay());
}

Engine::Routine VMResult::FinishAfterDelay() {
  co_await Engine::WaitForSeconds(delay);
  auto finish = OnFinish;
  // Hiding ends this routine, so the callback runs from the copy first taken.
  gameObject()->SetActive(false);
  if (finish) finish();
}

void VMTutorialColor::Awake() {
  if (!tutorialAnimator) tutorialAnimator = GetComponent<Engine::Animator>();
  OnMessage("TutorialEnd", [this] { TutorialEnd(); });
  if (tutorialAnimator) tutorialAnimator->SetEnabled(false);
  gameObject()->SetActive(false);
}

void VMTutorialColor::TutorialOpen(std::function<void()> onFinish) {
  OnFinish = std::move(onFinish);
  TutorialStart();
}

void VMTutorialColor::TutorialStart() {
  gameObject()->SetActive(true);
  if (tutorialAnimator) {
    tutorialAnimator->SetEnabled(true);
    tutorialAnimator->SetTrigger("tutorial");
  }
}

void VMTutorialColor::TutorialEnd() {
  // Set at the first end and not cleared here when the tutorial opens again, so IsClear means it
  // has been completed at least once.
  clear_ = true;
  if (tutorialAnimator) {
    tutorialAnimator->ResetTrigger("tutorial");
    tutorialAnimator->SetEnabled(false);
  }
  // The copy keeps the running callback alive even if it calls TutorialOpen and so replaces
  // OnFinish.
  auto finish = OnFinish;
  gameObject()->SetActive(false);
  if (finish) finish();
}
