/*
 * Turns one spot's outline markers into a closed path and runs the spot's life from clickable to
 * found. A click passes through OnSpotClicked to ParicleEffects, which starts the sparkle and then
 * reports to the host at once, while the drawing is still under way. Two flags steer it:
 * listening_ decides whether a click counts, and found_ keeps a found spot from listening again.
 */
#include "activities/counting/shape_spots/ShapesSpots_Spot.h"

#include <memory>

#include "activities/counting/shape_spots/ShapesSpots_GameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ShapeSpots {

namespace {
// White at alpha 1/255, the resting colour of a spot that is not found.
const Engine::Color kHidden(1, 1, 1, 1.0f / 255);
}  // namespace

// Collects the path before the sparkle becomes a child of the same parent; the other way round,
// the sparkle would be counted as an outline marker. The markers' local positions then share its
// parent's space.
void ShapesSpots_Spot::Awake() {
  if (!spots) return;
  for (int i = 0; i < spots->childCount(); ++i) {
    auto* point = spots->GetChild(i);
    particlesPath.push_back(point->localPosition());
    if (auto* image = point->GetComponent<Engine::Image>()) image->SetColor(Engine::Color(1, 1, 1, 0));
  }
  if (particles) {
    particles->SetParent(spots.Get(), true);
    if (!particlesPath.empty()) particles->SetLocalPosition(particlesPath.front());
  }
  // Repeats the first point so the run ends where it began: four markers give five points. Without
  // markers the path stays empty.
  if (!particlesPath.empty()) particlesPath.push_back(particlesPath.front());
  spotImage = spots->GetComponent<Engine::Image>();
  if (spotImage) spotImage->SetColor(kHidden);
}

void ShapesSpots_Spot::StartShapeGame() {
  if (found_) return;
  listening_ = true;
  // The listener is added once. Later calls just set listening_ again, so one click cannot count
  // twice.
  if (bound_ || !spots) return;
  if (auto* button = spots->GetComponent<Engine::Button>()) {
    Engine::Ref<ShapesSpots_Spot> self = this;
    button->onClick.AddListener([self] {
      if (self && self->listening_) self->OnSpotClicked();
    });
    bound_ = true;
  }
}

void ShapesSpots_Spot::OnSpotClicked() {
  listening_ = false;
  found_ = true;
  ParicleEffects();
}

void ShapesSpots_Spot::ParicleEffects() {
  auto* game = host.Get();
  // Stops a hint blink still running on the image, which would otherwise go on changing the colour
  // while the shape is drawn in.
  if (spotImage) {
    Engine::Tweens::Kill(spotImage.Get());
    spotImage->SetColor(kHidden);
  }
  if (game && game->MasterTable())
    EngineExtension::PlayOneShotSound(game->MasterTable()->CorrectAnswerAudio.value_or(""),
                                      ShapesSpots_GameManager::kSoundFolder, 0);
  Engine::Ref<ShapesSpots_Spot> self = this;
  auto drawIn = [self] {
    if (!self || !self->spotImage) return;
    if (self->correctSprite) self->spotImage->SetSprite(self->correctSprite);
    // The fade waits 0.5 s and lasts 0.5 s, so after the 1 s sparkle the shape is fully drawn
    // about 2 s after the click.
    Engine::TweenColor(self->spotImage.Get(), Engine::Color::white(), 0.5f).SetDelay(0.5f);
  };
  // The sparkle shows while it runs.
  auto* sparkle = particles ? particles->GetComponent<Engine::Image>() : nullptr;
  if (sparkle) sparkle->SetColor(Engine::Color::white());
  Engine::Ref<Engine::Image> sparkleRef = sparkle;
  // A path needs two points to run. With no markers or no sparkle the shape is drawn in directly,
  // so the spot still shows as found.
  if (particles && particlesPath.size() > 1)
    Engine::TweenLocalPath(particles.Get(), particlesPath, 1, pathType, 10).OnComplete([drawIn, sparkleRef] {
      if (sparkleRef) sparkleRef->SetColor(Engine::Color(1, 1, 1, 0));
      drawIn();
    });
  else
    drawIn();
  if (game) game->FindShapeState(this);
}

void ShapesSpots_Spot::HintSequence() {
  EngineExtension::PlayOneShotSound("common_alarm", ShapesSpots_GameManager::kSoundFolder, 0);
  if (!spotImage) return;
  auto* image = spotImage.Get();
  auto sequence = Engine::Tweens::CreateSequence();
  sequence.Append(Engine::TweenColor(image, Engine::Color(1, 1, 1, 1), 0.25f))
      .Append(Engine::TweenColor(image, Engine::Color(1, 1, 1, 0), 0.25f))
      .Append(Engine::TweenColor(image, Engine::Color(1, 1, 1, 1), 0.25f))
      .Append(Engine::TweenColor(image, Engine::Color(1, 1, 1, 0), 0.25f));
  // Makes the image the target of the whole sequence, so that the Kill on the image in
  // ParicleEffects finds it.
  sequence.SetTarget(image);
}

Engine::Routine ShapesSpots_Spot::PauseShpaeGame() {
  listening_ = false;
  co_await Engine::WaitForSeconds(1.5f);
  // Checked after the wait, so a spot found in the meantime stays deaf.
  if (!found_) listening_ = true;
}

Engine::Routine ShapesSpots_Spot::FillAmountEffects() {
  if (!spotImage) co_return;
  spotImage->SetFillAmount(0);
  co_await Engine::WaitForSeconds(1.5f);
  while (spotImage && spotImage->fillAmount() < 1) {
    // Fills 0.8 of the image per second, capped at 1: a full fill takes about 1.25 s after the 1.5
    // s wait. The loop checks spotImage again after each frame, as the image may have gone.
    spotImage->SetFillAmount(std::min(1.0f, spotImage->fillAmount() + 0.8f * Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
}

}  // namespace ShapeSpots
