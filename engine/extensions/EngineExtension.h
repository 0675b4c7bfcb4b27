#pragma once
// Small operations over engine objects that the whole app uses instead of repeating engine calls:
// activation and null tests that are safe on missing or destroyed objects, callbacks after waits
// run as routines on a host, transform, layer and canvas-coordinate helpers, animation events and
// triggers, sprite and text setters, random picks, deep copies, and playing sounds by resource path
// through the sound manager.
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/RecordCodec.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Engine {
class Animator;
class AudioClip;
class Camera;
class Canvas;
class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace Engine

class EngineExtension {
 public:
  using Action = std::function<void()>;

  // ---- waits: onComplete runs when the wait is over, only while the host is alive ----
  // Game time. 0 or less: onComplete runs now and no routine starts.
  static Engine::RoutineHandle WaitForSeconds(Engine::MonoBehaviour* behaviour, float waitingTime,
                                              Action onComplete);
  // The end of this frame.
  static Engine::RoutineHandle WaitForEndOfFrame(Engine::MonoBehaviour* behaviour, Action onComplete);
  static Engine::RoutineHandle WaitForNextFrame(Engine::MonoBehaviour* behaviour, Action onComplete);
  // The predicate is asked at once, then once per frame.
  static Engine::RoutineHandle WaitUntil(Engine::MonoBehaviour* behaviour, std::function<bool()> predicate,
                                         Action onComplete);
  // Runs `routine` nested and completes when it has finished.
  static Engine::RoutineHandle WaitFor(Engine::MonoBehaviour* behaviour, Engine::Routine routine,
                                       Action onComplete);

  // The same waits as routines, not started; they complete without the alive test.
  static Engine::Routine WaitForSecondsCoroutine(float waitingTime, Action onComplete);
  static Engine::Routine WaitForEndOfFrameCoroutine(Action onComplete);
  static Engine::Routine WaitForNextFrameCoroutine(Action onComplete);
  static Engine::Routine WaitUntilCoroutine(std::function<bool()> predicate, Action onComplete);
  static Engine::Routine WaitForCoroutine(Engine::Routine routine, Action onComplete);

  // ---- objects and transforms ----
  static bool IsNull(const Engine::Object* object) { return !Engine::IsAlive(object); }
  template <class T>
  static bool IsNull(const Engine::Ref<T>& object) {
    return !object;
  }
  static bool IsNotNull(const Engine::Object* object) { return !IsNull(object); }
  template <class T>
  static bool IsNotNull(const Engine::Ref<T>& object) {
    return static_cast<bool>(object);
  }

  static void SetActive(Engine::Component* component, bool isActive);
  static void Activate(Engine::GameObject* gameObject);
  static void Activate(Engine::Component* component);
  static void Deactivate(Engine::GameObject* gameObject);
  static void Deactivate(Engine::Component* component);

  // The index of the mask's highest set bit; 31 for 0 or a negative mask.
  static int ToLayer(int layerMask);
  // With `recursively`, also every active object of the subtree that has a collider or a renderer.
  static void SetLayer(Engine::GameObject* gameObject, int layer, bool recursively);
  // Makes the world scale `scale` by setting the local scale while detached from the parent.
  static void SetLossyScale(Engine::Transform* transform, Engine::Vector3 scale);
  // Moves the world position to `destination` over `duration` seconds of game time, ending exactly
  // there; a duration of 0 or less (or no distance) places it at once.
  static Engine::Routine Move(Engine::Transform* transform, Engine::Vector3 destination, float duration);
  // Local position, rotation (Euler degrees) and scale.
  static void ResetTransform(Engine::Transform* transform, Engine::Vector3 position, Engine::Vector3 rotation,
                             Engine::Vector3 scale);
  static void ResetTransform(Engine::Transform* transform);
  static void CopyLocalTransform(Engine::Transform* transform, const Engine::Transform* target);
  // World position and rotation, local scale.
  static void CopyTransform(Engine::Transform* transform, const Engine::Transform* target);
  // Each of a - b (signed) below epsilon: a vector lying below b counts as close.
  static bool IsApproximate(Engine::Vector3 a, Engine::Vector3 b, float epsilon = Engine::Mathf::Epsilon);
  // The first descendant named exactly `name`, each child compared before its own children.
  static Engine::Transform* FindTrasnform(Engine::Transform* transform, std::string_view name);
  // The subtree's transforms (itself and inactive ones included) whose name contains `name`.
  static std::vector<Engine::Transform*> FindContainsAll(Engine::Transform* transform, std::string_view name);

  // When `cached` is not alive, looks the T of `that`'s object up into it; returns `cached`.
  template <class T>
  static T* GetComponentIfNull(const Engine::Component* that, Engine::Ref<T>& cached) {
    if (cached) return cached.Get();
    if (!Engine::IsAlive(that)) {
      Debug::LogWarning("GetComponent of Component failed on Component");
      return nullptr;
    }
    cached = that->GetComponent<T>();
    if (!cached)
      Debug::LogWarning("GetComponent of type " + Engine::reflection::QualifiedName<T>() + " failed on " +
                        that->name());
    return cached.Get();
  }

  // The canvas position (from its centre) of a world point seen by `camera` (the main one when null).
  static Engine::Vector2 WorldToCanvas(const Engine::Canvas* canvas, Engine::Vector3 worldPosition,
                                       const Engine::Camera* camera = nullptr);
  static Engine::Vector2 ScreenToCanvasPosition(const Engine::RectTransform* canvasRect,
                                                Engine::Vector2 screenPosition);
  // The world point under a canvas position taken from the screen's centre, on the camera's near plane.
  static Engine::Vector3 CanvasToWorld(const Engine::Camera* camera, Engine::Vector2 canvasPosition);

  // ---- animation ----
  // An event calling "CallSendMessage" at `time` in the first controller clip named `clipName`.
  static void AddAnimationEvent(Engine::Animator* animator, std::string_view clipName, float time);
  static void AddAnimationEventFrame(Engine::Animator* animator, std::string_view clipName, int frame);
  static void ClearAnimationEvent(Engine::Animator* animator, std::string_view clipName);
  // Sets the trigger, then after a frame waits the current clip's length on `behaviour` and
  // completes. Without onComplete or a live behaviour nothing happens at all.
  static void SetTrigger(Engine::Animator* animator, std::string_view name, Engine::MonoBehaviour* behaviour,
                         Action onComplete);
  static void SetTrigger(Engine::Animator* animator, int id, Engine::MonoBehaviour* behaviour,
                         Action onComplete);

  // ---- sprites, texts, picks and copies ----
  // Clears the sprite first, so that the image refreshes even for the same sprite.
  static void ChangeSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite);
  static std::shared_ptr<Engine::Sprite> LoadSprite(std::string_view spritePath);
  static void LoadSprite(std::string_view spritePath, Engine::SpriteRenderer* renderer);
  static void LoadImage(std::string_view imagePath, Engine::Image* image);
  static void SetText(std::string_view textValue, Engine::Text* text);

  // A uniformly drawn element; ArgumentOutOfRangeException for an empty list.
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    if (list.empty()) throw Engine::ArgumentOutOfRangeException("list", "0");
    return list[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  // A copy through the binary record form; none for a type that is not a serializable record.
  template <class T>
  static std::optional<T> DeepCopy(const T& obj) {
    if constexpr (Engine::reflection::Reflected<T> && !Engine::reflection::NotSerializable<T>) {
      auto bytes = Engine::RecordCodec::Encode(obj);
      return Engine::RecordCodec::Decode<T>(bytes);
    } else {
      return std::nullopt;
    }
  }

  // ---- sounds by resource path (channel `index`) ----
  // The clip at bundleName + "/" + audioPath; logs "not load Resources : {0}" when missing.
  static std::shared_ptr<Engine::AudioClip> LoadAudipClip(std::string_view audioPath,
                                                          std::string_view bundleName);
  // Stops the channel and plays the clip on it; completes after the clip's length, or at once when
  // nothing plays.
  static void PlaySound(std::string_view audioPath, std::string_view bundleName, float volume,
                        bool loop = false, int index = 0, Action onComplete = {});
  static void PlaySound(std::string_view audioPath, std::string_view bundleName, bool loop = false,
                        int index = 0, Action onComplete = {});
  // From the folder "Sounds". A bundle name given as text picks the form above, never this one.
  template <class Loop = bool>
  requires std::same_as<Loop, bool>
  static void PlaySound(std::string_view audioPath, Loop loop = false, int index = 0,
                        Action onComplete = {}) {
    PlaySoundFromSounds(audioPath, loop, index, std::move(onComplete));
  }
  static void PlaySound(std::shared_ptr<Engine::AudioClip> clip, bool loop = false, int index = 0,
                        Action onComplete = {});
  // Plays the clip once over the channel; completes after its length, or at once when nothing plays.
  static void PlayOneShotSound(std::string_view audioPath, std::string_view bundleName, float volume,
                               int index = 0, Action onComplete = {});
  static void PlayOneShotSound(std::string_view audioPath, std::string_view bundleName, int index = 0,
                               Action onComplete = {});
  static void PlayOneShotSound(std::string_view audioPath, int index = 0, Action onComplete = {});
  static void PlayOneShotSound(std::shared_ptr<Engine::AudioClip> clip, int index = 0,
                               Action onComplete = {});

 private:
  static void PlaySoundFromSounds(std::string_view audioPath, bool loop, int index, Action onComplete);
  static void SetTriggerAndWait(Engine::Animator* animator, Engine::MonoBehaviour* behaviour,
                                Action onComplete);
};
