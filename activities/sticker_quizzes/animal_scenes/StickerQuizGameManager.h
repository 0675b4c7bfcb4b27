#pragma once
// The animal-scene sticker quiz: a 3D scene of hidden animals seen through an orthographic camera.
// Per keyword the camera flies to its animal, a question mark stands over it, the question names it
// and the child drags the matching sticker out of a box of four onto the mark; a right one shows the
// animal, which plays and says its word. At the end every animal comes back, the camera pulls out,
// and the outro runs.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/sticker_quizzes/animal_scenes/StickerQuizHost.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/render/Compositor.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace StickerQuiz {

inline constexpr const char* kStickerQuizScene = "Exercise_StickerQuiz";

class StickerQuiz2DObject;
class StickerQuizCamera;

class StickerQuizGameManager : public Activities::ActivityManager<StickerQuizGameManager>,
                               public StickerQuizHost {
 public:
  using Row = Orvane::MasterInfoZentri2StemStickerquiz;
  static constexpr const char* soundBundle = "Sounds_zentri2_stem_sticker_quiz";

  // The learning record of one drop.
  struct QuizData {
    std::vector<std::string> randomInfo;
    int lineUp = 0;
    std::string question;
    std::string answer;
    std::vector<LineDataCollection::PosData> line;
    bool isCorrect = false;
    VESK_RECORD(QuizData, randomInfo, lineUp, question, answer, line, isCorrect)
  };

  StickerQuizGameManager() : ActivityManager(soundBundle, "StickerQuiz") {}

  // Set in the scene.
  std::string BundleName = "StickerQuiz_common";
  float camZoomInSize = 5, camZoomOutSize = 8;
  int stickerCount = 4;
  float affordanceTime = 5;
  float fadeTime = 0.5f;
  Engine::Ref<Engine::SpriteRenderer> background;
  Engine::Ref<Engine::RectTransform> keywordImgBox, keywordBoxPos, keywordNameBox, nameBoxPos;
  Engine::Ref<Engine::Image> keywordNameText;
  Engine::Ref<Engine::RectTransform> tutoHand;
  Engine::Ref<Engine::GameObject> questionMark;
  Engine::Ref<Engine::Transform> space3D;
  Engine::Ref<Engine::GameObject> bombObj, hideBombObj, completeObj;
  // The scene template of ids without their own.
  std::shared_ptr<Engine::TemplateAsset> sticker3DPrefab;

  StickerState state = StickerState::Play;
  std::shared_ptr<const Row> gameInfo;
  std::vector<int> quizList;
  int quizNum = 0;
  int currentQuizNum = -1;
  std::vector<std::string> randomInfoList;
  std::vector<std::string> wrongAnswerPathList;
  std::vector<Engine::Ref<StickerQuiz2DObject>> sticker2DObj;
  std::vector<Engine::Ref<Engine::Image>> sticker2DImage;
  std::vector<std::shared_ptr<Engine::Sprite>> keywordNameTextImg;
  std::vector<Engine::Ref<Engine::GameObject>> sticker3DObj;
  std::vector<Engine::Vector3> objScale;
  std::vector<std::shared_ptr<Engine::AudioClip>> quizSound, keywordSound;
  std::shared_ptr<Engine::AudioClip> bgSound, introSound, objShowSound, selectSound, wrongSound, correctSound,
      bombSound, cameraSound, completeSound;
  Engine::Vector3 keywordBoxAwayPos, nameBoxAwayPos, tutoPos;
  Engine::Ref<Engine::GameObject> removeSticker;
  bool isTutorial = false, isTutorialEnd = false, isStickerDrop = false, isCameraMove = false,
       isCameraZoom = false, isComplete = false;
  float timer = 0;
  Engine::Ref<LineDataCollection> lineData;
  Engine::Ref<StickerQuizCamera> camScript;

  bool CheckQuizCorrect(Engine::GameObject* dropped) const override;
  void StickerQuizDataCollection(const std::string& answer, bool isCorrect) const override;
  bool MayPressSticker() const override { return !isTutorial && state == StickerState::Idle; }
  bool InTutorial() const override { return isTutorial; }
  bool IsDropTarget(Engine::GameObject* hit) const override { return hit && hit == questionMark.Get(); }
  void StickerPressed() override;
  void StickerPlaced(Engine::GameObject* copy) override;
  void PlayWrongSound() override { PlayOnce(wrongSound); }
  void StickerReturned(bool askAgain) override;
  void RepeatQuestion() override;
  void CameraMoved() override { isCameraMove = true; }
  void CameraZoomed() override { isCameraZoom = true; }
  std::string GetCurrentQuizString() const;
  std::shared_ptr<Engine::AudioClip> GetCurrentQuizSound() const;
  // Channel 0, once, at volume 1.
  static void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip, float volume = 1);
  // The scene template path of an exercise id ("" for the scene's own).
  static std::string ScenePath(int exerciseId);

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  void Initialize();
  void LoadImageData();
  void LoadSoundData();
  void Create2DSticker();
  bool Load3DObj();
  void RegisterTemplates(const Row& r) const;
  std::shared_ptr<Engine::AudioClip> Sound(const std::string& name) const;
  Engine::Routine IntroStart();
  Engine::Routine GameStart();
  Engine::Routine TutorialStart();
  Engine::Routine ShowQuiz(int index, bool setsIdle);
  Engine::Routine WaitClip(std::shared_ptr<Engine::AudioClip> clip);
  void SettingQuiz(int index);
  void InitializeStage();
  void FadeQuizUI(float alpha, bool name, bool stickers, std::function<void()> onEach = {});
  void PlayBackgroundMusic();
  Engine::Animator* AnimatorOf(int index) const;
  void KillOwnTweens();

  int previousQuizNum_ = -1;
  int stickerFadesDone_ = 0;
};

}  // namespace StickerQuiz
