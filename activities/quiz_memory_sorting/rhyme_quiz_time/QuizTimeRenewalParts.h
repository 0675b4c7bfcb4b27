#pragma once
// The pieces of the rhyme quiz time: the keyword data of a round, a saved place, the 3D block that
// shows a picture and is dragged, the keyword button with its word, the question mark the right
// block goes onto, and a player of a sound at set times of an animation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/drag3d/StaticEvent.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZentriExerciseNumbers {
class CharacterReferenceFinder;
}

namespace QuizTimeRenewal {

struct KeywordData {
  std::string imagePath;
  std::string text;
  std::string keywordAudioPath;
  std::string prefabPath;
  friend bool operator==(const KeywordData&, const KeywordData&) = default;
};

enum class Space { World = 0, Self = 1 };

// A place: world position and rotation, and the local (Self) or world scale.
struct Form {
  Engine::Vector3 position;
  Engine::Vector3 scale;
  Engine::Quaternion rotation;
  Space space = Space::World;

  Form() = default;
  Form(const Engine::Transform* target, Space space);
  void CopyTo(Engine::Transform* target) const;
};

class Block : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Renderer> planeRenderer;
  Form originForm;
  int narratingCount = 0;
  float affordanceInterval = 10;
  // A block's instruction is playing; shared by every block.
  static inline bool isNarrating = false;

  void SetTouchable(bool touchable);
  const KeywordData& GetKeywordData() const { return keywordData_; }
  void SetData(const KeywordData& data);
  void LoadAndSetPlaneTexture(const std::string& path);
  void Switch(bool enabled, bool isTutorial);
  void StartAffordance();
  void StopAffordance();
  void PlayPiledAction();
  void PlayNarrationSound();
  ZentriExerciseNumbers::CharacterReferenceFinder* Ref() const { return blockRef_.Get(); }
  bool hinting() const { return hint_.has_value(); }

 protected:
  void Awake() override;

 private:
  Engine::Routine Affordance(float interval);
  KeywordData keywordData_;
  Engine::Ref<ZentriExerciseNumbers::CharacterReferenceFinder> blockRef_;
  std::optional<Engine::RoutineHandle> hint_;
};

class KeywordButton : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> affordanceImage;
  static inline ZentriExerciseNumbers::StaticEvent<KeywordButton*, std::string> OnClick;
  Form originForm;
  int narratingCount = 0;
  static inline bool isNarrating = false;
  static constexpr float affordanceInterval = 10;

  void SetTouchable(bool touchable);
  const KeywordData& GetKeywordData() const { return keywordData_; }
  void Set(const KeywordData& data);
  void Switch(bool enabled);
  void StartAffordance();
  void StopAffordance();
  void ShowAffordanceImage();
  void PlayCorrectAnswer(std::function<void()> complete);
  void PlayWrongAnswer(std::function<void()> complete);
  void PlayNarrationSound();
  Engine::Button* UIButton() { return Setup() ? button_.Get() : nullptr; }
  std::string ShownText() { return Setup() ? text_->text() : std::string(); }

 protected:
  void Awake() override;

 private:
  bool Setup();
  void OnButtonClick();
  Engine::Routine Affordance();
  Engine::Routine Blink();
  Engine::Routine AfterVoice(std::function<void()> complete);
  KeywordData keywordData_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::Text> text_;
  std::optional<Engine::RoutineHandle> hint_;
};

class QuestionMark : public Engine::MonoBehaviour {
 public:
  Engine::Transform* GetTransform() { return transform(); }
  Engine::Renderer* GetRenderer();

 private:
  Engine::Ref<Engine::Renderer> renderer_;
};

// Kept as a named part of the module's surface; nothing in the app uses it yet.
class SoundPlayer : public Engine::MonoBehaviour {
 public:
  std::string aniClipName;
  std::shared_ptr<Engine::AudioClip> clip;
  std::vector<float> playTime;
  bool isAnimator = true;
  bool isLoop = false;

  void PlaySound();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
};

}  // namespace QuizTimeRenewal
