#pragma once
// The review after the picture matching: every keyword of the row as a framed picture on a dark
// wall. A spotlight visits each frame in order, twice; then it makes the frames blink one by one in
// a random order, the child taps the blinking one, a large card shows its picture and speaks it,
// and after the last the frame's outro follows. One layout per keyword count, 6 to 9.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The spotlight over the review's frames.
class PictureMatchMaskLight : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> light_component;
  std::shared_ptr<Engine::Sprite> smallLightImg, bigLightImg;
  Engine::Ref<Engine::Animator> PinLightAnimator;

  bool isFinishAni() const { return isFinish; }
  void bigLightSwitch(bool active, Engine::Vector3 position, const std::string& trigger);
  void smallLightSwitch(bool active, Engine::Vector3 position, const std::string& trigger);
  void SetLight(bool active, Engine::Vector3 position, const std::string& trigger);
  void OnFinishAni();

 protected:
  void Awake() override;

 private:
  bool isFinish = false;
  std::string currTrigger;
};

namespace Exercise_PictureMatch_Review {

enum class FrameType { Small = 0, big = 1 };

// One keyword of the review, from its review text "text,sound,easel picture,frame picture".
struct keywordData {
  std::shared_ptr<Engine::Sprite> keyword;
  std::shared_ptr<Engine::Sprite> keyword_easel;
  std::string keyword_text;
  std::string keyword_audioPath;
};

class PictureMatchReviewFrame : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  FrameType frameType = FrameType::big;
  // Unset: the picture of the frame's second child and the text of its third.
  Engine::Ref<Engine::Image> main;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Animator> ResultAnimator;

  std::string keyword_audioPath;
  std::function<void()> OnComplete;
  bool isPlaying = false;
  // Runs the result flow, which hides this card; the card itself when unset.
  Engine::Ref<Engine::MonoBehaviour> routineHost;

  Engine::Transform* OriginParent() const { return originParent.Get(); }
  std::shared_ptr<Engine::Sprite> keywordSprite() const { return main ? main->sprite() : nullptr; }
  const std::string& keywordString() const { return keyword_; }
  const std::string& keywordAudioPath() const { return keyword_audioPath; }

  void Set(std::shared_ptr<Engine::Sprite> sprite, const std::string& keyword, const std::string& sound);
  void OpenResult(std::shared_ptr<Engine::Sprite> sprite, const std::string& keyword,
                  const std::string& sound, std::function<void()> onComplete);
  void OnFinishAni();
  void ReviewComplete();

 protected:
  void Awake() override;

 private:
  Engine::Routine ResultFlow();
  Engine::Ref<Engine::Transform> originParent;
  std::string keyword_;
};

class PictureMatchReviewFadeFrame : public Engine::MonoBehaviour {
 public:
  // Unset: the picture of the second child.
  Engine::Ref<Engine::Image> main;
  Engine::Ref<Engine::Animator> LightFadeAnimator;
  std::function<void()> OnComplete;

  bool isPlayingAni() const { return isPlaying; }
  void Set(std::shared_ptr<Engine::Sprite> sprite);
  void PlayPinLight(std::function<void()> onComplete);
  void PlayBlinkLight(std::function<void()> onComplete);
  void OnFinishFadeAni();

 protected:
  void Awake() override;

 private:
  void Play(const std::string& trigger, std::function<void()> onComplete);
  bool isPlaying = false;
  std::string currentTrigger;
};

class PictureMatchReviewer : public Engine::MonoBehaviour {
 public:
  // The learning record of one tap.
  struct DataCollection_PictureMatchReview {
    std::string interactedWord;
    VESK_RECORD(DataCollection_PictureMatchReview, interactedWord)
  };

  // Set in the scene.
  std::vector<Engine::Ref<PictureMatchReviewFrame>> Frames;
  std::vector<Engine::Ref<PictureMatchReviewFadeFrame>> FadeFrames;
  Engine::Ref<Engine::Transform> MaskOnFrameParent;
  Engine::Ref<Engine::GameObject> BigReviewBlack;
  Engine::Ref<PictureMatchReviewFrame> ResultFrame;
  Engine::Ref<Engine::Transform> ReviewOverlayParent;
  Engine::Ref<PictureMatchMaskLight> maskLight;

  // A touch is down (its first frame is the one that is tested).
  bool clickInput = false;
  // The hits of the last touch tested.
  std::vector<Engine::RaycastResult> raycastResults;
  bool isPlaying = false;
  std::vector<int> listIndex;
  std::vector<std::string> confirmKeyword;
  Engine::Ref<PictureMatchReviewFrame> currentFrame;
  bool finished() const { return finished_; }

  void Init(std::vector<keywordData> datas) { keywordDatas = std::move(datas); }
  void Open(std::vector<keywordData> datas, const std::string& lightOn, const std::string& lightBlink,
            const std::string& lightClick);
  void Close() { gameObject()->SetActive(false); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetFrameLight(bool active, const std::string& trigger, PictureMatchReviewFrame* frame, bool withSound);
  void SetFrameOn(bool active, PictureMatchReviewFrame* frame);
  Engine::Routine ReviewAppearance();
  Engine::Routine BlinkLight();
  Engine::Routine OuttroStart();
  void OnTapped(PictureMatchReviewFrame* frame);

  std::vector<keywordData> keywordDatas;
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  std::string lightOnSound, lightBlinkSound, lightClickSound;
  bool finished_ = false;
};

class PictureMatchReview : public Engine::MonoBehaviour {
 public:
  static constexpr const char* SoundBundleName = "Sounds_talk_picture_matching";
  // Set in the scene: the layouts for 6, 7, 8 and 9 pictures.
  Engine::Ref<PictureMatchReviewer> pictureMatchReview_6, pictureMatchReview_7, pictureMatchReview_8,
      pictureMatchReview_9;
  std::vector<keywordData> keywordDatas;
  std::string lightOnSound, lightBlinkSound, lightClickSound;

  // The reviewer opened, or nullptr for a count outside 6 to 9.
  PictureMatchReviewer* Open(std::vector<keywordData> entries, const std::string& lightOnSound,
                             const std::string& lightBlinkSound, const std::string& lightClickSound);
  // The same from review texts "text,sound,easel picture path,frame picture path".
  PictureMatchReviewer* Open(const std::vector<std::string>& reviewInfosList, const std::string& lightOnSound,
                             const std::string& lightBlinkSound, const std::string& lightClickSound);
};

}  // namespace Exercise_PictureMatch_Review
