#pragma once
// A tappable animal of the animal-scene explorer: its character loaders (touch animation), hint
// animators ("Affordance", "AffordanceNone"), its word label and the anchors of the label and the
// hint hand. A tap plays the touch animation and, after a short delay, shows the word (the first
// time), records it and says it; the stage hears of the word's end.
#include <functional>
#include <string>
#include <vector>

#include "lessons/character/LessonCharacterLoader.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace StickerQuiz {

class Scene3DObject : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  std::vector<Engine::Ref<Lessons::LessonCharacterLoader>> chLoader;
  Engine::Ref<Engine::Text> textObj;
  Engine::Ref<Engine::Transform> handpos, textPos;
  float fWaitTime = 0.6f, fAfterWaitTime = 0.6f;

  std::vector<Engine::Ref<Engine::Animator>> characterAnimators, hintAnimators;
  std::string resultAudioPath, interactionSound, resultText;
  bool isInteractionComplete = false;
  bool firstTouch = false;

  // Set by the open stage.
  static inline Engine::PerWorld<std::function<void()>> OnFinished, OnAction, OnClick;

  void Init();
  void PlayTouchAnimation();
  Engine::Routine resultPlay(float delay);
  void WordFinish();
  void AffordancePlay();
  void AffordanceNone();
  bool IsTouch() const;
  void AnimationStart();
  void SetText(const std::string& text);
  void SetResultAudio(const std::string& path) { resultAudioPath = path; }
  void SetInteractionAudio(const std::string& path) { interactionSound = path; }

 protected:
  void Awake() override { Init(); }
  void Start() override;
};

}  // namespace StickerQuiz
