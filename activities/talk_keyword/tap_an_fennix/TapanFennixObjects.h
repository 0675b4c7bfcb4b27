#pragma once
// The holes of tap-the-character: each hole holds a character (a skeletal figure) and its word
// panel; both take taps and stand for the hole's word of the round.
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace TapanFennix {

enum class ObjectType { NONE = 0, FENNIX = 1, PANEL = 2 };
enum class AniType { NONE = 0, APPEAR = 1, IDLE = 2, EXIT = 3, CORRECT = 4, WRONG = 5 };

class TapanFennixObjectParent;

class TapanFennixClickObject : public Engine::MonoBehaviour {
 public:
  ObjectType Type = ObjectType::NONE;
  Engine::Ref<Engine::SkeletonGraphic> graphic;
  Engine::Ref<Engine::Text> PanelText;
  Engine::Ref<TapanFennixObjectParent> Parent;
  std::string Keyword;
  bool isExit = false;
  bool ableClick = false;
  std::vector<std::string> fennixAnimations;
  std::function<void(TapanFennixClickObject*)> onCompleteClick;

  bool IsExit() const { return isExit; }
  bool AbleClick() const { return ableClick; }

  // Takes the word (and, on a character, the hair skin); the caller waits a frame after.
  void UpdateClickObject(const std::string& word, const std::string& hairColor);
  void PlayAnimation(AniType type, bool setPose, bool loop);
  std::string GetAnimationName(AniType type) const;
  void OnClick();
  void ActivateObject(bool isActive);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAnimationComplete();
  int completeHandler_ = 0;
};

class TapanFennixObjectParent : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::ParticleSystem> FennixAppearFX, FennixGoodFX, FennixWrongFX, PanelGoodFX, PanelWrongFX;
  std::vector<Engine::Ref<Engine::ParticleSystem>> fxList;
  std::vector<Engine::Ref<TapanFennixClickObject>> clickObjs;

  TapanFennixClickObject* GetClickObject(ObjectType type) const;
  bool CheckActivateInHierarchy() const;
  void ActivateParentObj(bool isActive);
  void EnableClickObjects(bool enable);
  void PlayAnimationClickObjects(AniType type, bool setPose, bool loop);
  void StopFX();
  // Each click object takes the word and the callback, one frame each.
  Engine::Routine UpdateClickObjects(std::string word, std::string hairColor,
                                     std::function<void(TapanFennixClickObject*)> callback);
  Engine::Routine PlayCorrectFlow();
  Engine::Routine PlayWrongFlow();

 protected:
  void Awake() override;
};

}  // namespace TapanFennix
