/*
 * Lines up one fruit copy per ordered fruit on the belt, then moves the belt towards lower x.
 * SetUp has to come before the POS state, which starts the belt routine. Each fruit watches its
 * own position and reports two crossings through CountSortStateMachine, where PosMachine hears
 * them and keeps the two counts. Once the arrivals reach the number of copies, the belt stops and
 * END is announced.
 */
#include "activities/stem/count_sort/PosMachine.h"

#include "activities/common/ActivityBase.h"
#include "activities/stem/count_sort/StemCountSortManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace StemCountSort {

// ---- A belt fruit

void FruitOnPos::SetUp(FruitType type, float scannerX, float destinationX) {
  // One of the kind's pictures, drawn at random; none when the kind has none.
  std::shared_ptr<Engine::Sprite> sprite;
  // Without a break the last entry of the kind wins. An index into an empty list comes back as
  // null through operator[], and that null is still passed on to the renderer.
  for (const auto& entry : spritesPerFruitList)
    if (entry.type == type) sprite = entry[Engine::Random::Range(0, entry.Count())];
  if (renderer) renderer->SetSprite(sprite);
  scannerEffectPosX = scannerX;
  destinationPosX = destinationX;
}

void FruitOnPos::OnDestroy() { Engine::Tweens::KillInScene(gameObject()->scene()); }

// Compares world x with the limits from SetUp. The flags make each crossing count once, though x
// stays below the limit in later frames. The scanner test comes first, so a long frame that jumps
// past both limits still reports the scan before the arrival.
void FruitOnPos::Update() {
  float x = transform()->position().x;
  if (!scanned && x < scannerEffectPosX) {
    scanned = true;
    Debug::Log(Engine::Format("{0} is passed scanner.", gameObject()->name()));
    CountSortStateMachine::ChangeState(CountState::POS_FRUIT_SCANNED);
    Engine::TweenPunchScale(transform(), punchScale, punchDuration, 10, 1);
  }
  if (!reachedToDestination && x < destinationPosX) {
    reachedToDestination = true;
    Debug::Log(Engine::Format("{0} is reached to destination.", gameObject()->name()));
    CountSortStateMachine::ChangeState(CountState::POS_FRUIT_REACHED_DESTINATION);
    gameObject()->SetActive(false);
  }
}

// ---- The machine

void PosMachine::Awake() {
  if (!beltAnimator) beltAnimator = GetComponentInChildren<Engine::Animator>();
  if (scannerEffectRenderer) scannerEffectRenderer->SetEnabled(false);
  if (scannerText) scannerText->SetText(std::to_string(reachedFruitCount));
}

void PosMachine::OnEnable() {
  Engine::Ref<PosMachine> self = this;
  listener_ = CountSortStateMachine::Listen([self](CountState state) {
    if (self) self->OnStateChange(state);
  });
}

void PosMachine::OnDisable() {
  CountSortStateMachine::Unlisten(listener_);
  listener_ = 0;
}

void PosMachine::SetUp(const std::vector<FruitToPut>& orders, std::string scanned,
                       std::vector<std::string> audios) {
  fruitsToPut = orders;
  fruitObjs.clear();
  fruitsIdx = 0;
  float scannerX =
      (scannerEffectRenderer ? scannerEffectRenderer->transform()->position().x : 0) + scannerCenterXOffset;
  float endX = destination ? destination->position().x : 0;
  // Spacing in world units of the belt's own scale.
  float unit = beltTransform ? beltTransform->lossyScale().x : 1;
  // fruitsIdx runs on across orders, so kinds queue one behind the other: with a distance of 20
  // and a belt scale of 0.5, the fruit with index 3 stands 30 units right of the template.
  // Afterwards it equals the number of copies, the goal in OnStateChange.
  for (const auto& order : orders)
    for (int i = 0; i < order.number && fruitTemplate && beltTransform; ++i) {
      auto* copy = Engine::Instantiate(fruitTemplate.Get(), beltTransform.Get());
      copy->gameObject()->SetName(Engine::EnumName(order.type) + "_" + std::to_string(i));
      copy->SetUp(order.type, scannerX, endX);
      // An inactive fruit gets no Update, so nothing is scanned before StartSort shows the row.
      copy->gameObject()->SetActive(false);
      auto at = fruitTemplate->transform()->position();
      copy->transform()->SetPosition({at.x + fruitsXDistance * unit * fruitsIdx, at.y, at.z});
      ++fruitsIdx;
      fruitObjs.emplace_back(copy->gameObject());
    }
  scannedSfx = std::move(scanned);
  keywordAudios = std::move(audios);
}

Engine::Routine PosMachine::StartSort() {
  if (beltAnimator) {
    beltAnimator->SetFloat(beltMoveAnimSpeedMultiplierParamName, beltSpeed * 0.1f);
    beltAnimator->SetTrigger(beltMoveAnimTriggerName);
  }
  co_await Engine::WaitForSeconds(3);
  for (auto& f : fruitObjs)
    if (f) f->SetActive(true);
  float unit = beltTransform ? beltTransform->lossyScale().x : 1;
  // Has no end of its own; OnStateChange stops it through sort_. The step follows frame time:
  // speed 1, scale 0.5 and a frame of 0.02 seconds move the belt 0.01 units, and its child fruits
  // with it.
  for (;;) {
    co_await Engine::NextFrame();
    if (!beltTransform) continue;
    auto at = beltTransform->position();
    beltTransform->SetPosition({at.x - beltSpeed * unit * Engine::Time::deltaTime(), at.y, at.z});
  }
}

void PosMachine::OnStateChange(CountState state) {
  switch (state) {
    case CountState::POS:
      sort_ = StartRoutine(StartSort());
      break;
    case CountState::POS_FRUIT_SCANNED: {
      if (scannerEffectRenderer) {
        scannerEffectRenderer->SetEnabled(true);
        Engine::Ref<Engine::Image> light = scannerEffectRenderer;
        Engine::Tweens::DelayedCall(scannerEffectFlippingDuration, [light] {
          if (light) light->SetEnabled(false);
        }).SetTarget(light.Get());
      }
      // Taken before the increment, so the first fruit speaks keywordAudios[0]. Past the list's
      // end the word is empty: only the effect plays, yet the count still goes up.
      int c = scannedFruitCount;
      std::string word = c < static_cast<int>(keywordAudios.size()) ? keywordAudios[c] : std::string();
      EngineExtension::PlayOneShotSound(scannedSfx, StemCountSortManager::soundBundlePath, 1, [word] {
        if (word.empty()) return;
        EngineExtension::PlayOneShotSound(word, StemCountSortManager::soundBundlePath, 1);
        Activities::ActivityBase::ReportAudio(word);
      });
      ++scannedFruitCount;
      if (scannerText) scannerText->SetText(std::to_string(scannedFruitCount));
      break;
    }
    case CountState::POS_FRUIT_REACHED_DESTINATION:
      ++reachedFruitCount;
      // With orders of 2 and 3, fruitsIdx is 5 and the fifth arrival ends the stage.
      if (reachedFruitCount >= fruitsIdx) {
        if (sort_) StopRoutine(sort_);
        CountSortStateMachine::ChangeState(CountState::END);
      }
      break;
    default:
      break;
  }
}

}  // namespace StemCountSort
