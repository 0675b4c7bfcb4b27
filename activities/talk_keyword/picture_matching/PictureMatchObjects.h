#pragma once
// The pieces of the picture matching's wall: the titled frames, the easel pictures dragged onto
// them, and the round banner.
#include <functional>
#include <memory>
#include <string>

#include "activities/common/DragPiece.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PictureMatch {

// A sound of the game's folder once on `channel`; `onEnd` after it, at once when missing.
void PlayMatchSound(const std::string& name, int channel = 0, std::function<void()> onEnd = {});

class PictureMatchFrame : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  int order = 0;
  Engine::Ref<Engine::GameObject> particle;
  Engine::Ref<Engine::Image> mainImage;
  Engine::Ref<Engine::Text> titleText, correctTitleText;
  Engine::Ref<Engine::Button> frameButton, blackTextButton, blueTextButton;
  Engine::Ref<Engine::Animator> TextAppearAnimator;

  std::shared_ptr<Engine::Sprite> correctImage, blankImage;
  std::string keywordSoundPath, appearSound;
  bool isInput = false;
  std::function<void(bool, const std::string&)> OnMatchCheck;

  const std::string& KeywordTitle() const { return keywordTitle; }
  void Initialize(const std::string& keyWord, std::shared_ptr<Engine::Sprite> correct,
                  std::shared_ptr<Engine::Sprite> blank, const std::string& soundPath,
                  const std::string& appear);
  void OnGameStart();
  void OnMatchTried(const std::string& keyword);
  void SetActiveParticle(bool active);
  void FrameImageButtonClicked();

 protected:
  void Awake() override;

 private:
  void SetButtons(bool interactable);
  std::string keywordTitle;
};

class PictureMatchEaselImage : public Engine::MonoBehaviour {
 public:
  // Dragging is allowed (one value for every easel picture).
  static bool& isInput();

  // Set in the scene: the draggable picture.
  Engine::Ref<Engine::Image> dragTarget;
  std::string keyword, keywordSoundPath, correctSoundPath, wrongSoundPath;
  bool touchable = false;
  // The keyword and the hit; the completion takes the frame and the result.
  std::function<void(const std::string&, Engine::GameObject*, std::function<void(PictureMatchFrame*, bool)>)>
      OnMatchCheck;
  std::function<void(const std::string&, const std::string&, bool)> OnDataCollection;
  std::function<void()> OnStartLineCollect;

  void Initialize(const std::string& keyword, std::shared_ptr<Engine::Sprite> easelImage,
                  const std::string& soundPath, const std::string& correctSound,
                  const std::string& wrongSound);
  void OnGameStart();
  void MatchFinish(PictureMatchFrame* frame, bool isCorrect);
  void OnButtonClick();
  void EaselAffordance();
  Activities::DragPiece* piece() const { return piece_.Get(); }

 protected:
  void Awake() override;
  // Back from a pause the picture is at its local origin at scale 1 and catches touches again.
  void OnApplicationPause(bool paused) override;

 private:
  void OnDrop(Engine::GameObject* target, const std::vector<Engine::RaycastResult>& hits);
  void FlyBack();
  Engine::Ref<Engine::Transform> easelParent;
  Engine::Ref<Activities::DragPiece> piece_;
};

class PictureMatchRoundDisplay : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> dimmedBlack, Round1, Round2;
  void Open(int round, float duration, std::function<void()> onComplete);

 private:
  Engine::Routine Show(int round, float duration, std::function<void()> onComplete);
};

}  // namespace PictureMatch
