/*
 * Wraps waits, scene-object changes, animation events, sprite loading and sound playback so that
 * callers may pass null or destroyed objects: most calls then do nothing or return an empty
 * result. A wait wraps the caller's callback in a liveness check, builds a coroutine around it and
 * starts that on the host behaviour. Waiting for an animation chains two such waits, one frame and
 * then the clip's length. Sounds go from path to clip to SoundManager, and where a path or clip is
 * missing the path-based calls still run the callback, so a sequence built on it goes on.
 */
#include "engine/extensions/EngineExtension.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "engine/extensions/CommonExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The folder for the sound calls that take no bundle name of their own.
constexpr std::string_view kSoundsFolder = "Sounds";

// Completes the wait only while its host lives (a routine on a destroyed host never resumes, but a
// completion may destroy the host before a later one runs).
EngineExtension::Action WhileAlive(Engine::MonoBehaviour* behaviour, EngineExtension::Action onComplete) {
  // Holds the host by Ref and tests it when the callback fires, not when it is wrapped; a raw
  // pointer could dangle by then. An empty callback is accepted and skipped.
  return [host = Engine::Ref<Engine::MonoBehaviour>(behaviour), onComplete = std::move(onComplete)] {
    if (host && onComplete) onComplete();
  };
}

Engine::RoutineHandle StartOn(Engine::MonoBehaviour* behaviour, Engine::Routine routine) {
  // With a null or destroyed host the routine is dropped, its callback does not run and the handle
  // is empty.
  if (!Engine::IsAlive(behaviour)) return {};
  return behaviour->StartRoutine(std::move(routine));
}

std::shared_ptr<Engine::AnimationClip> FindClip(const Engine::Animator* animator, std::string_view clipName) {
  // A live animator may still have no controller, so both are checked before the clips are read.
  // Names are compared exactly and the first match wins.
  if (!Engine::IsAlive(animator) || !animator->runtimeAnimatorController()) return nullptr;
  for (auto& clip : animator->runtimeAnimatorController()->animationClips())
    if (clip && clip->name == clipName) return clip;
  return nullptr;
}

}  // namespace

// ---- waits ----

Engine::RoutineHandle EngineExtension::WaitForSeconds(Engine::MonoBehaviour* behaviour, float waitingTime,
                                                      Action onComplete) {
  // Completes inside this call, before it returns, and without looking at the host. Callers must
  // be ready for the callback to run at once.
  if (waitingTime <= 0) {
    if (onComplete) onComplete();
    return {};
  }
  return StartOn(behaviour,
                 WaitForSecondsCoroutine(waitingTime, WhileAlive(behaviour, std::move(onComplete))));
}

Engine::RoutineHandle EngineExtension::WaitForEndOfFrame(Engine::MonoBehaviour* behaviour,
                                                         Action onComplete) {
  // There is no immediate path here, unlike WaitForSeconds: without a live host the callback is
  // not run.
  return StartOn(behaviour, WaitForEndOfFrameCoroutine(WhileAlive(behaviour, std::move(onComplete))));
}

Engine::RoutineHandle EngineExtension::WaitForNextFrame(Engine::MonoBehaviour* behaviour, Action onComplete) {
  return StartOn(behaviour, WaitForNextFrameCoroutine(WhileAlive(behaviour, std::move(onComplete))));
}

Engine::RoutineHandle EngineExtension::WaitUntil(Engine::MonoBehaviour* behaviour,
                                                 std::function<bool()> predicate, Action onComplete) {
  return StartOn(behaviour,
                 WaitUntilCoroutine(std::move(predicate), WhileAlive(behaviour, std::move(onComplete))));
}

Engine::RoutineHandle EngineExtension::WaitFor(Engine::MonoBehaviour* behaviour, Engine::Routine routine,
                                               Action onComplete) {
  // The given routine becomes a step of a new one on this host, so it starts only if the host is
  // alive.
  return StartOn(behaviour,
                 WaitForCoroutine(std::move(routine), WhileAlive(behaviour, std::move(onComplete))));
}

// The coroutines take their parameters by value because their frames outlive the call that creates
// them; a reference to a caller's local would dangle after the first wait.
Engine::Routine EngineExtension::WaitForSecondsCoroutine(float waitingTime, Action onComplete) {
  co_await Engine::WaitForSeconds(waitingTime);
  if (onComplete) onComplete();
}

Engine::Routine EngineExtension::WaitForEndOfFrameCoroutine(Action onComplete) {
  co_await Engine::WaitForEndOfFrame();
  if (onComplete) onComplete();
}

Engine::Routine EngineExtension::WaitForNextFrameCoroutine(Action onComplete) {
  co_await Engine::NextFrame();
  if (onComplete) onComplete();
}

Engine::Routine EngineExtension::WaitUntilCoroutine(std::function<bool()> predicate, Action onComplete) {
  // Without a predicate there is nothing to wait for, and the callback runs straight away.
  if (predicate) co_await Engine::WaitUntil(std::move(predicate));
  if (onComplete) onComplete();
}

Engine::Routine EngineExtension::WaitForCoroutine(Engine::Routine routine, Action onComplete) {
  // An invalid routine is skipped rather than awaited, and completion still follows.
  if (routine.valid()) co_await std::move(routine);
  if (onComplete) onComplete();
}

// ---- objects and transforms ----

void EngineExtension::SetActive(Engine::Component* component, bool isActive) {
  // The component is checked first because its gameObject() may be read only while it lives.
  if (!Engine::IsAlive(component) || !Engine::IsAlive(component->gameObject())) return;
  component->gameObject()->SetActive(isActive);
}

void EngineExtension::Activate(Engine::GameObject* gameObject) {
  if (Engine::IsAlive(gameObject)) gameObject->SetActive(true);
}

void EngineExtension::Activate(Engine::Component* component) { SetActive(component, true); }

void EngineExtension::Deactivate(Engine::GameObject* gameObject) {
  if (Engine::IsAlive(gameObject)) gameObject->SetActive(false);
}

void EngineExtension::Deactivate(Engine::Component* component) { SetActive(component, false); }

int EngineExtension::ToLayer(int layerMask) {
  // A negative mask has its top bit set, which is layer 31. Zero has no bit set and is given 31 as
  // well.
  if (layerMask <= 0) return 31;
  // The index of the highest set bit: mask 256 has bit width 9 and gives layer 8. With several
  // bits the highest wins, so mask 6 gives 2.
  return std::bit_width(static_cast<uint32_t>(layerMask)) - 1;
}

void EngineExtension::SetLayer(Engine::GameObject* gameObject, int layer, bool recursively) {
  if (!Engine::IsAlive(gameObject)) return;
  gameObject->SetLayer(layer);
  if (!recursively) return;
  // Reaches only the children that carry a collider, a 2D collider, a renderer or a sprite
  // renderer; other children keep their layer. An object found by more than one search gets the
  // same value again, which changes nothing.
  for (auto* c : gameObject->GetComponentsInChildren<Engine::Collider>()) c->gameObject()->SetLayer(layer);
  for (auto* c : gameObject->GetComponentsInChildren<Engine::Collider2D>()) c->gameObject()->SetLayer(layer);
  for (auto* r : gameObject->GetComponentsInChildren<Engine::Renderer>()) r->gameObject()->SetLayer(layer);
  for (auto* r : gameObject->GetComponentsInChildren<Engine::SpriteRenderer>())
    r->gameObject()->SetLayer(layer);
}

void EngineExtension::SetLossyScale(Engine::Transform* transform, Engine::Vector3 scale) {
  if (!Engine::IsAlive(transform)) return;
  // Must be read before the detach below, which would lose it.
  Engine::Transform* parent = transform->parent();
  transform->SetParent(nullptr, true);
  // At the root, local scale and world scale are the same, so the wanted value can be set
  // directly. Reattaching with the world pose kept then recomputes the local one: under an
  // unrotated parent of scale 2, a wanted scale of 1 ends as a local 0.5.
  transform->SetLocalScale(scale);
  transform->SetParent(parent, true);
}

Engine::Routine EngineExtension::Move(Engine::Transform* transform, Engine::Vector3 destination,
                                      float duration) {
  // Held by Ref because the transform may be destroyed between two frames of the move.
  Engine::Ref<Engine::Transform> target = transform;
  if (!target) co_return;
  Engine::Vector3 start = target->position();
  // Jumps there without using a frame. This also keeps a zero duration out of the division below.
  if (duration < Engine::Mathf::Epsilon || (destination - start).sqrMagnitude() < 1e-15f) {
    target->SetPosition(destination);
    co_return;
  }
  float elapsed = 0;
  while (elapsed < duration) {
    // The first pass sets the start position, since elapsed is still 0. With a duration of 1 and
    // frames of 0.4 the fractions are 0, 0.4 and 0.8, and then elapsed is 1.2 and the loop ends.
    target->SetPosition(Engine::Vector3::Lerp(start, destination, elapsed / duration));
    elapsed += Engine::Time::deltaTime();
    co_await Engine::NextFrame();
    // Must follow each resume, before the next use of target.
    if (!target) co_return;
  }
  // The last interpolated step usually falls short, so the exact end is set here.
  target->SetPosition(destination);
}

void EngineExtension::ResetTransform(Engine::Transform* transform, Engine::Vector3 position,
                                     Engine::Vector3 rotation, Engine::Vector3 scale) {
  if (!Engine::IsAlive(transform)) return;
  // All three values are relative to the parent, not to the world.
  transform->SetLocalPosition(position);
  transform->SetLocalEulerAngles(rotation);
  transform->SetLocalScale(scale);
}

void EngineExtension::ResetTransform(Engine::Transform* transform) {
  ResetTransform(transform, Engine::Vector3::zero(), Engine::Vector3::zero(), Engine::Vector3::one());
}

void EngineExtension::CopyLocalTransform(Engine::Transform* transform, const Engine::Transform* target) {
  if (!Engine::IsAlive(transform) || !Engine::IsAlive(target)) return;
  // Copies local values, so under different parents the two objects can end up in different
  // places.
  transform->SetLocalPosition(target->localPosition());
  transform->SetLocalRotation(target->localRotation());
  transform->SetLocalScale(target->localScale());
}

void EngineExtension::CopyTransform(Engine::Transform* transform, const Engine::Transform* target) {
  if (!Engine::IsAlive(transform) || !Engine::IsAlive(target)) return;
  // Position and rotation are world values but the scale is the local one, so the visible sizes
  // agree only where the parents are scaled alike.
  transform->SetPositionAndRotation(target->position(), target->rotation());
  transform->SetLocalScale(target->localScale());
}

bool EngineExtension::IsApproximate(Engine::Vector3 a, Engine::Vector3 b, float epsilon) {
  return a.x - b.x < epsilon && a.y - b.y < epsilon && a.z - b.z < epsilon;
}

Engine::Transform* EngineExtension::FindTrasnform(Engine::Transform* transform, std::string_view name) {
  return Engine::IsAlive(transform) ? transform->FindDescendant(name) : nullptr;
}

std::vector<Engine::Transform*> EngineExtension::FindContainsAll(Engine::Transform* transform,
                                                                 std::string_view name) {
  return Engine::IsAlive(transform) ? transform->FindAllContaining(name) : std::vector<Engine::Transform*>{};
}

Engine::Vector2 EngineExtension::WorldToCanvas(const Engine::Canvas* canvas, Engine::Vector3 worldPosition,
                                               const Engine::Camera* camera) {
  // Falls back to the main camera, which may be missing too, hence the second check.
  if (!Engine::IsAlive(camera)) camera = Engine::Camera::main();
  if (!Engine::IsAlive(camera) || !Engine::IsAlive(canvas) || !canvas->rectTransform()) return {};
  Engine::Vector3 v = camera->WorldToViewportPoint(worldPosition);
  Engine::Rect rect = canvas->rectTransform()->rect();
  // Viewport coordinates run from 0 to 1 from a corner, while the result is measured from the
  // canvas's middle. On a canvas 800 wide, 0.75 gives 600 - 400 = 200.
  return {v.x * rect.width - rect.width * 0.5f, v.y * rect.height - rect.height * 0.5f};
}

Engine::Vector2 EngineExtension::ScreenToCanvasPosition(const Engine::RectTransform* canvasRect,
                                                        Engine::Vector2 screenPosition) {
  if (!Engine::IsAlive(canvasRect)) return {};
  int w = Engine::Screen::width(), h = Engine::Screen::height();
  // Both sizes are divisors below.
  if (w <= 0 || h <= 0) return {};
  Engine::Rect rect = canvasRect->rect();
  // Moves the origin to the screen's middle, then scales pixels to canvas units. On a screen 1000
  // wide with a canvas 500 wide, x = 750 gives 250 / 1000 * 500 = 125. The half is an integer
  // division, so an odd width rounds the middle down.
  return {(screenPosition.x - static_cast<float>(w / 2)) / static_cast<float>(w) * rect.width,
          (screenPosition.y - static_cast<float>(h / 2)) / static_cast<float>(h) * rect.height};
}

Engine::Vector3 EngineExtension::CanvasToWorld(const Engine::Camera* camera, Engine::Vector2 canvasPosition) {
  if (!Engine::IsAlive(camera)) camera = Engine::Camera::main();
  if (!Engine::IsAlive(camera)) return {};
  // Canvas units are taken as pixels: only the origin moves, from the middle to the corner. The
  // near clip distance serves as depth, so the resulting point lies on the near plane.
  Engine::Vector3 screen(canvasPosition.x + static_cast<float>(Engine::Screen::width() / 2),
                         canvasPosition.y + static_cast<float>(Engine::Screen::height() / 2),
                         camera->nearClipPlane);
  return camera->ScreenToWorldPoint(screen);
}

// ---- animation ----

void EngineExtension::AddAnimationEvent(Engine::Animator* animator, std::string_view clipName, float time) {
  // The event calls a function by this fixed name, so the receiver has to provide it. Each call
  // adds one more event to the clip; earlier ones stay.
  if (auto clip = FindClip(animator, clipName))
    clip->AddEvent(Engine::AnimationEvent(time, "CallSendMessage"));
}

void EngineExtension::AddAnimationEventFrame(Engine::Animator* animator, std::string_view clipName,
                                             int frame) {
  auto clip = FindClip(animator, clipName);
  // The rate is a divisor below. Frame 15 of a clip at 30 frames per second becomes 0.5 seconds.
  if (!clip || clip->frameRate <= 0) return;
  clip->AddEvent(Engine::AnimationEvent(static_cast<float>(frame) / clip->frameRate, "CallSendMessage"));
}

void EngineExtension::ClearAnimationEvent(Engine::Animator* animator, std::string_view clipName) {
  // Removes all events of the clip, including those that were not added through the two methods
  // above.
  if (auto clip = FindClip(animator, clipName)) clip->ClearEvents();
}

void EngineExtension::SetTrigger(Engine::Animator* animator, std::string_view name,
                                 Engine::MonoBehaviour* behaviour, Action onComplete) {
  SetTrigger(animator, Engine::Animator::StringToHash(name), behaviour, std::move(onComplete));
}

void EngineExtension::SetTrigger(Engine::Animator* animator, int id, Engine::MonoBehaviour* behaviour,
                                 Action onComplete) {
  // The trigger itself is also set only when a callback, a live host and a live animator are all
  // given.
  if (!onComplete || !Engine::IsAlive(behaviour) || !Engine::IsAlive(animator)) return;
  animator->SetTrigger(id);
  SetTriggerAndWait(animator, behaviour, std::move(onComplete));
}

void EngineExtension::SetTriggerAndWait(Engine::Animator* animator, Engine::MonoBehaviour* behaviour,
                                        Action onComplete) {
  Engine::Ref<Engine::Animator> target = animator;
  Engine::Ref<Engine::MonoBehaviour> host = behaviour;
  // Waits one frame before asking for the current clip, because the trigger set just before takes
  // effect only when the animator updates.
  WaitForNextFrame(behaviour, [target, host, onComplete = std::move(onComplete)] {
    // An animator destroyed meanwhile has no clip to wait for.
    std::vector<Engine::AnimatorClipInfo> clips;
    // Looks at layer 0 alone; clips on other layers do not affect the wait.
    if (target) clips = target->GetCurrentAnimatorClipInfo(0);
    if (clips.empty()) {
      onComplete();
      return;
    }
    // An entry without a clip counts as length 0, which WaitForSeconds completes at once.
    float length = clips.front().clip ? clips.front().clip->length : 0.0f;
    // The host was alive when this callback began, as the wrapper had just tested it. The second
    // wait uses the clip's full length, counted from this frame.
    WaitForSeconds(host.Get(), length, onComplete);
  });
}

// ---- sprites, texts ----

void EngineExtension::ChangeSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
  if (!Engine::IsAlive(image)) return;
  // Clearing first means that the next call starts from an empty image even when the new sprite is
  // the one already shown.
  image->SetSprite(nullptr);
  image->SetSprite(std::move(sprite));
}

std::shared_ptr<Engine::Sprite> EngineExtension::LoadSprite(std::string_view spritePath) {
  auto sprite = Resources::Load<Engine::Sprite>(spritePath);
  if (!sprite) Debug::LogErrorFormat("not found Sprite : {0}", spritePath);
  return sprite;
}

void EngineExtension::LoadSprite(std::string_view spritePath, Engine::SpriteRenderer* renderer) {
  if (spritePath.empty() || !Engine::IsAlive(renderer)) return;
  // Assigns whatever the load gives, so a sprite that is not found clears the renderer. Only an
  // empty path leaves it as it was.
  renderer->sprite = Resources::Load<Engine::Sprite>(spritePath);
}

void EngineExtension::LoadImage(std::string_view imagePath, Engine::Image* image) {
  if (imagePath.empty() || !Engine::IsAlive(image)) return;
  image->SetSprite(Resources::Load<Engine::Sprite>(imagePath));
}

void EngineExtension::SetText(std::string_view textValue, Engine::Text* text) {
  if (Engine::IsAlive(text)) text->SetText(std::string(textValue));
}

// ---- sounds ----

std::shared_ptr<Engine::AudioClip> EngineExtension::LoadAudipClip(std::string_view audioPath,
                                                                  std::string_view bundleName) {
  std::string path = std::string(bundleName) + "/" + std::string(audioPath);
  auto clip = Resources::Load<Engine::AudioClip>(path);
  if (!clip) Debug::LogErrorFormat("not load Resources : {0}", path);
  return clip;
}

void EngineExtension::PlaySound(std::string_view audioPath, std::string_view bundleName, float volume,
                                bool loop, int index, Action onComplete) {
  auto clip = LoadAudipClip(audioPath, bundleName);
  // No sound will play, so the callback runs now and whatever waits for the sound's end is not
  // left hanging.
  if (!clip || !SoundManager::IsReady()) {
    if (onComplete) onComplete();
    return;
  }
  // Ends what this index is playing before the new clip takes it over.
  SoundManager::Stop(index);
  SoundManager::Play(clip, loop, volume, index, std::move(onComplete));
}

void EngineExtension::PlaySound(std::string_view audioPath, std::string_view bundleName, bool loop, int index,
                                Action onComplete) {
  PlaySound(audioPath, bundleName, 1.0f, loop, index, std::move(onComplete));
}

void EngineExtension::PlaySoundFromSounds(std::string_view audioPath, bool loop, int index,
                                          Action onComplete) {
  // Checked before the folder is added: joined, the path would be "Sounds/" and no longer look
  // empty.
  if (!CommonExtension::IsValidText(audioPath)) {
    Debug::LogWarning("audioPath is Null Or Empty");
    if (onComplete) onComplete();
    return;
  }
  PlaySound(audioPath, kSoundsFolder, 1.0f, loop, index, std::move(onComplete));
}

void EngineExtension::PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool loop, int index,
                                Action onComplete) {
  // The same rule as for sounds given by path: nothing to play means immediate completion.
  if (!clip || !SoundManager::IsReady()) {
    if (onComplete) onComplete();
    return;
  }
  SoundManager::Stop(index);
  SoundManager::Play(std::move(clip), loop, 1.0f, index, std::move(onComplete));
}

void EngineExtension::PlayOneShotSound(std::string_view audioPath, std::string_view bundleName, float volume,
                                       int index, Action onComplete) {
  // Here the folder is optional, and without one the audio path is used as it stands. The joined
  // path is empty only when both parts are.
  std::string path =
      bundleName.empty() ? std::string(audioPath) : std::string(bundleName) + "/" + std::string(audioPath);
  // Nothing to load: the caller's flow still goes on.
  if (path.empty()) {
    if (onComplete) onComplete();
    return;
  }
  auto clip = Resources::Load<Engine::AudioClip>(path);
  if (!clip) {
    Debug::LogErrorFormat("not load Resources : {0}", path);
    // A failed load is logged, but the caller's flow continues as if the sound had ended.
    if (onComplete) onComplete();
    return;
  }
  // No Stop comes first, unlike in PlaySound: a one-shot does not ask for the index to be
  // silenced.
  SoundManager::PlayOneShot(std::move(clip), volume, index, std::move(onComplete));
}

void EngineExtension::PlayOneShotSound(std::string_view audioPath, std::string_view bundleName, int index,
                                       Action onComplete) {
  PlayOneShotSound(audioPath, bundleName, 1.0f, index, std::move(onComplete));
}

void EngineExtension::PlayOneShotSound(std::string_view audioPath, int index, Action onComplete) {
  // Tested here because the folder added below would hide an empty name from the empty-path check.
  if (!CommonExtension::IsValidText(audioPath)) {
    Debug::LogWarning("audioPath is Null Or Empty");
    if (onComplete) onComplete();
    return;
  }
  // Plays from the default folder at full volume: "click" is loaded as "Sounds/click".
  PlayOneShotSound(audioPath, kSoundsFolder, 1.0f, index, std::move(onComplete));
}

void EngineExtension::PlayOneShotSound(std::shared_ptr<Engine::AudioClip> clip, int index,
                                       Action onComplete) {
  SoundManager::PlayOneShot(std::move(clip), 1.0f, index, std::move(onComplete));
}
