#pragma once
// Talk demo: one window per keyword, in one or two sections. Check-keyword phase: each dirty
// window tapped is wiped by Fennix and opens on its picture and word. Follow-directions phase: a
// voice says each keyword of the section once, in random order, and the child taps its window.
// Then the camera slides to the next section, or the outro follows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/talk_keyword/talk_demo/DemoFDHost.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TalkDemo {

class DemoFDManager;

class DemoFDWindow : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Image> dirty, clean, frameIn, door;
  std::vector<Engine::Ref<Engine::Image>> affordanceLines;
  // Handed by the game as it lays the window out.
  Host manager;

  Engine::Image* MyCollider() const { return myCollider_.Get(); }
  void SetTouch(bool on);
  int Index() const { return index_; }
  bool IsClean() const { return isClean_; }
  std::string keyword;

  void WindowInit(int index, std::shared_ptr<Engine::Sprite> picture, std::string word);
  void Clean();
  void ShowKeyword();
  void Affordance();
  void StopAffordance();
  void OnClick();

 protected:
  void Awake() override;

 private:
  Engine::Routine WindowAffordance();
  Engine::Ref<Engine::Image> myCollider_;
  int index_ = -1;
  bool isClean_ = false;
  Engine::RoutineHandle affordance_;
};

// On Fennix: the wipe animation's end event reaches the manager; the picture leans as it drops,
// squashes as it lands, rocks with its sponge out while it wipes and bounces at the end, as its
// animator's state says, and keeps its place on the screen while the camera slides.
class DemoFDFennix : public Engine::MonoBehaviour {
 public:
  // Handed by the game as it wakes.
  Host manager;

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Ref<Engine::Animator> animator_;
  Engine::Ref<Engine::GameObject> sponge_;
  Engine::Vector2 spongeAt_;
  std::optional<float> cameraX_;
  std::string state_;
  float stateTime_ = 0;
};

class DemoFDManager : public Activities::ActivityManager<DemoFDManager>, public DemoFDHost {
 public:
  static constexpr const char* SoundBundleName = "Sounds_talk_demo";
  static constexpr const char* T1BundleName = "t01_demo_";
  static constexpr const char* T2BundleName = "t02_demo_";
  static constexpr const char* T1KeywordImageName = "t01_dm_d01_btn_";
  static constexpr const char* T2KeywordImageName = "t02_dm_d01_btn_";
  static constexpr float AffordanceTime = 7;

  struct CheckKeywordData {
    std::string subActivityType = "Check Keyword";
    std::vector<std::string> randomInfo;
    std::string interactedWord;
    VESK_RECORD(CheckKeywordData, subActivityType, randomInfo, interactedWord)
  };
  struct FollowDirectionData {
    std::string subActivityType = "Follow Directions";
    std::vector<std::string> randomInfo;
    std::string question;
    std::string interactedWord;
    bool isCorrect = false;
    VESK_RECORD(FollowDirectionData, subActivityType, randomInfo, question, interactedWord, isCorrect)
  };

  DemoFDManager() : ActivityManager(SoundBundleName, "TalkDemo") {}

  Engine::Ref<Engine::Animator> tutorialHand;
  std::vector<Engine::Ref<Engine::Transform>> WindowsSection;
  Engine::Ref<Engine::Animator> fennix;
  Engine::Ref<Engine::ParticleSystem> washingFX, doneFX;
  std::shared_ptr<const Orvane::MasterInfoTalkDemo> masterInfo;
  std::vector<Engine::Ref<DemoFDWindow>> windows;
  std::vector<std::shared_ptr<Engine::Sprite>> keywordSprites;
  std::vector<std::shared_ptr<Engine::AudioClip>> keywordSounds;
  std::vector<std::string> keywordTexts;
  std::vector<int> indexList;
  std::vector<int> quizList;
  bool isTutorial = true;
  bool isPlaying = false;
  bool isFollowDirection = false;
  bool isNextSection = false;
  bool isCorrect = false;
  bool isBackBtn = true;
  bool isWipeEnd = false;
  std::vector<int> sectionWindowCount;
  int sectionIndex = 0;
  int gameIndex = -1;
  int touchCount = 0;
  Activities::PromptCount affordanceCount;
  float affordanceTimer = 0;
  std::shared_ptr<Engine::AudioClip> bgm, NarrCK, NarrFD;

  void ClickWindow(DemoFDWindow* window) override;
  void CheckWipeAniEnd() override;
  std::vector<std::string> GetWindowsInfo() const;
  void DemoDataCollection(const std::string& touched, const std::string& asked, bool right) const;
  // The windows of the section being played.
  std::vector<DemoFDWindow*> SectionWindows(int section) const;
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnLeaving() override { isBackBtn = false; }

 private:
  bool CheckRow();
  void Initialize();
  void LoadKeywordImages();
  void LoadKeywordTexts();
  void LoadSounds();
  void SetPosForResolution();
  void SetWindows();
  void SetWindow(Engine::Transform* section, int count);
  void ResetSetting();
  void TouchAll(bool on);
  void StartHint();
  Engine::Routine GameFlow();
  Engine::Routine ShowTutorial();
  Engine::Routine CleanWindow(Engine::Ref<DemoFDWindow> window);
  Engine::Routine AffordanceSoundPlay();
  Engine::Routine RightTap(Engine::Ref<DemoFDWindow> window);
  Engine::Routine WrongTap();
  Engine::Routine CleanTap(Engine::Ref<DemoFDWindow> window);
  Engine::Routine GameFinish();
  static float Length(const std::shared_ptr<Engine::AudioClip>& clip);
  void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip, int channel) const;
  void PlayEffect(int entry, int channel) const;

  Engine::RoutineHandle hintSound_;
  bool finished_ = false;
};

}  // namespace TalkDemo
