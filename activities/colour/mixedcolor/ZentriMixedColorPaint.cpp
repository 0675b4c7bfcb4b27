/*
 * Takes one can from tap to empty. Initialize stores colour, side and callbacks and has to run
 * before Start, which tints the liquid with that colour. Update accepts a release on the can while
 * pourAllowed agrees, reports the tap and starts Pour, which calls pourStart midway and pourEnd
 * when the can is gone. ShakePaint and KillSequence handle the idle wobble, and the probe class at
 * the end shares the same ray test.
 */
#include "activities/colour/mixedcolor/ZentriMixedColorPaint.h"

#include <utility>

#include "engine/debug/Debug.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseMixedColor {

namespace {
bool ReleasedOver(const Engine::Collider* collider) {
  if (!collider || !Engine::Input::GetMouseButtonUp(0)) return false;
  auto* camera = Engine::Camera::main();
  if (!camera) return false;
  Engine::RaycastHit hit;
  // The ray is tested against this one collider, so objects in front of it do not block the tap.
  return collider->Raycast(camera->ScreenPointToRay(Engine::Input::mousePosition()), hit,
                           ZentriMixedColorPaint::kRayLength);
}
}  // namespace

void ZentriMixedColorPaint::Awake() {
  startPosition = transform()->localPosition();
  if (liquidVolObj) {
    liquidVol = liquidVolObj->GetComponent<Engine::LiquidVolume>();
    collider = liquidVolObj->GetComponent<Engine::CapsuleCollider>();
  }
  b_onClick = false;
}

void ZentriMixedColorPaint::Initialize(const Engine::TemplateAsset* effect, Engine::Color color, int index,
                                       std::function<void(int)> onClick,
                                       std::function<void(Engine::Color)> onPourStart,
                                       std::function<void(ZentriMixedColorPaint*)> onPourEnd) {
  hexaColor = color;
  bottleIdx = index;
  onClickEvent = std::move(onClick);
  pourStart = std::move(onPourStart);
  pourEnd = std::move(onPourEnd);
  if (effect) {
    auto* fx = effect->Instantiate(transform());
    fx->transform()->SetLocalPosition({index == 0 ? 0.07f : -0.07f, 0.2f, 0.06f});
    particle = fx->GetComponent<Engine::ParticleSystem>();
    if (particle) {
      particle->colorOverLifetime.enabled = true;
      particle->colorOverLifetime.color = Engine::MinMaxGradient(color);
    }
    // Stays hidden until Pour has tipped the can far enough.
    fx->SetActive(false);
  }
  // The sign goes with paint_move_position: the can that pours from x -2.52 turns by -89 degrees,
  // those at 3.03 by 89.
  pourRotationValue = index == 0 ? -89.0f : 89.0f;
}

void ZentriMixedColorPaint::Start() {
  if (!liquidVolObj || !liquidVol) return;
  liquidVolObj->transform()->SetLocalPosition({0, 0.14f, 0});
  liquidVol->liquidColor1 = hexaColor;
  liquidVol->UpdateLayers(true);
}

bool ZentriMixedColorPaint::ReleasedOnMe() const { return ReleasedOver(collider.Get()); }

void ZentriMixedColorPaint::Update() {
  // pourAllowed has to be asked before onClickEvent, because the manager's handler sets the lock
  // that it reads.
  if (b_onClick || !pourAllowed || !pourAllowed() || !ReleasedOnMe()) return;
  b_onClick = true;
  if (onClickEvent) onClickEvent(bottleIdx);
  KillSequence();
  StartRoutine(Pour());
}

// The can flies for 1 s, then tips for 2 s. The effect shows 0.6 s into the tipping and pourStart
// follows at 1 s, so the bottle begins to fill 2 s after the tap.
Engine::Routine ZentriMixedColorPaint::Pour() {
  auto* t = transform();
  Engine::TweenLocalMove(t, paint_move_position[bottleIdx == 0 ? 0 : 1], 1);
  co_await Engine::WaitForSeconds(1);
  Engine::TweenLocalRotate(t, {0, 0, pourRotationValue}, 2);
  co_await Engine::WaitForSeconds(0.6f);
  if (particle) particle->gameObject()->SetActive(true);
  co_await Engine::WaitForSeconds(0.4f);
  if (pourStart) pourStart(hexaColor);
  // Drains in small steps: from 0.65 down to 0.35 takes about 100 of them.
  while (liquidVol && liquidVol->level > 0.35f) {
    liquidVol->level -= 0.003f;
    liquidVol->UpdateLayers(true);
    co_await Engine::WaitForSeconds(0.01f);
  }
  auto material = paint ? paint->material() : nullptr;
  // A fade from full alpha takes about 20 steps; without a material it is skipped.
  while (material && material->color().a > 0) {
    auto c = material->color();
    c.a -= 0.05f;
    material->SetColor(c);
    co_await Engine::WaitForSeconds(0.01f);
  }
  // No wait comes after the deactivation, so pourEnd still runs in this same step.
  gameObject()->SetActive(false);
  if (pourEnd) pourEnd(this);
  b_onClick = false;
}

// One swing takes 0.1 + 0.2 + 0.1 s, and four loops make 1.6 s. A tapped can is left alone, as the
// wobble would fight with the tipping.
void ZentriMixedColorPaint::ShakePaint() {
  if (b_onClick) return;
  KillSequence();
  auto* t = transform();
  float x = t->localEulerAngles().x;
  mySequence = Engine::Tweens::CreateSequence();
  mySequence.Append(Engine::TweenLocalRotate(t, {x, 0, 10}, shakeDuration / 2))
      .Append(Engine::TweenLocalRotate(t, {x, 0, -10}, shakeDuration))
      .Append(Engine::TweenLocalRotate(t, {x, 0, 0}, shakeDuration / 2));
  mySequence.SetLoops(4);
  mySequence.SetTarget(this);
}

// Also sets the can upright, which would undo the tilt of a pouring can. The calls come before
// Pour starts, and ShakePaint returns early once the can is tapped.
void ZentriMixedColorPaint::KillSequence() {
  if (mySequence) mySequence.Kill();
  mySequence = {};
  transform()->SetLocalEulerAngles({0, 0, 0});
}

void ZentriMixedColorPaint::OnDestroy() {
  // Ends the tween without turning the transform, as KillSequence would.
  if (mySequence) mySequence.Kill();
}

void ZentriMixedColorTouchEvent::Awake() {
  Debug::Log("main camera: " + std::string(Engine::Camera::main() ? "found" : "none"));
  collider_ = GetComponent<Engine::CapsuleCollider>();
}

void ZentriMixedColorTouchEvent::Update() {
  if (ReleasedOver(collider_.Get())) Debug::Log("############### touch");
}

}  // namespace ZentriExerciseMixedColor
