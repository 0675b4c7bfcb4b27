#pragma once
// Talk writing: every sentence of the lesson is a bridge of word logs with the key word's log
// missing. The child drags the right log into the gap, the view rises to a keyboard where the word is
// spelled letter by letter, then the character walks over the bridge collecting its stars while the
// world scrolls on to the next bridge. After the last one the outro shows the stars collected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "masterdata/talk/TalkContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace TalkWriting {

namespace Helper {
VESK_ENUM(CharacterAni, int, IDLE = 0, HI = 1, WONDER = 2, WALK = 3, HAPPY = 4)
VESK_ENUM(AlphabetAni, int, NONE = 0, BLINK = 1, ANSWERED = 2)
VESK_ENUM(Effect, int, STAR = 0, ON_ANSWER = 1, ON_LOG = 2)
VESK_ENUM(Sound, int, GUIDE_BRIDGE = 0, GUIDE_DRAG = 1, GUIDE_TUTO_KEY = 2, GUIDE_AFF_KEY = 3, KIVO_SMILE = 4,
          KIVO_WALK = 5, SHOW_EXAMPLES = 6, BGM = 7, CORRECT = 8, WRONG = 9, STAGE_UPDOWN = 10, TAP_KEY = 11,
          DEL_KEY = 12)

// One choice log or one key.
struct AnswerInfo {
  std::string answer;
  std::string answerAudio;
  bool isCorrect = false;
};

// The learning record of one step of a question.
struct DataCollection {
  int lineUp = 0;
  int stepCompleted = 0;
  std::vector<std::string> randomInfo;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(DataCollection, lineUp, stepCompleted, randomInfo, question, answer, isCorrect)
};
}  // namespace Helper

class TalkWritingGameManager;

// What the character meets on its walk; the name of this object's parent says what it is ("star",
// "Log", "hills").
class TalkWritingContact : public Engine::MonoBehaviour {
 public:
  bool touching = false;

 protected:
  void Awake() override;
};

// A log of the bridge or a choice above it.
class TalkWritingLog : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> textObject;
  Engine::Ref<Engine::GameObject> questionBox;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Image> img;
  bool isExample = false;
  bool isReturn = true;
  bool isCorrect = false;
  std::string audioPath;
  Engine::Vector3 originPos;
  bool homeSet = false;

  bool IsQuestion() const { return static_cast<bool>(questionBox); }
  void SetText(const std::string& text);
  std::string GetText() const;
  float GetPreferTextSize() const;
  void SetRectSize(float width, float extra);
  void SetQuestionLogState(bool isGap);
  void SetExampleLog(const Helper::AnswerInfo& info);
  void PlayAffordanceAnimation();

 private:
  friend class TalkWritingStage;
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* target);
  Engine::Routine ReturnToInitPosition();
  Engine::RoutineHandle returning_;
};

// One question's bridge: the logs of the sentence with the key word's gap, the three choices and
// the stars.
class TalkWritingStage : public Engine::MonoBehaviour {
 public:
  float totalBridgeSize = 1088;
  int fixedExampleCount = 3;
  Engine::Ref<Engine::Transform> top, bottom, frontwater, star;
  // Makes one log under its parent.
  std::function<TalkWritingLog*(Engine::Transform* parent)> logTemplate;
  int stageCount = 0;
  int answerIndex = 0;
  std::string answer;
  std::vector<Engine::Ref<TalkWritingLog>> exampleLogs;
  std::vector<Engine::Ref<TalkWritingLog>> bridgeLogs;
  Engine::Ref<TalkWritingLog> questionLog, answerLog;

  void SetStage(int stage, int answerIdx);
  Engine::Routine QuestionDirect();
  Engine::Routine BridgeTutorial();
  void StageAffordance();
  void CreateStars(int count);
  void RemoveAllExamples();
  Engine::Vector3 GetQuestionPosition() const;
  Engine::Vector3 GetAnswerPosition() const;
  static std::vector<int> GetMixedSequence(int count);

 private:
  Engine::Routine CreateBridge(std::vector<std::string> segments);
  Engine::Routine CreateExamples(std::function<void(std::vector<std::string>)> onEnd);
};

// One letter slot of the answer panel.
class TalkWritingAlphabet : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> txt;
  Engine::Ref<Engine::Image> wrongSign;
  Engine::Ref<Engine::Transform> pos;
  Engine::Ref<Engine::Animator> anim;
  std::string answerLetter;
  std::string wrongLetter;
  bool isUpper = false;
  Helper::AlphabetAni state = Helper::AlphabetAni::NONE;

  std::string Letter() const { return txt ? txt->text() : std::string{}; }
  void Initiailze(const std::string& letter);
  void SetLetterText(const std::string& text);
  void SetWrongSign(const std::string& letter, bool show);
  void SetAnimation(Helper::AlphabetAni value);
  Engine::Routine JudgeAnswer(std::string pressed, std::function<void(bool)> onEnd);

 private:
  Engine::Routine ShowCorrectLetter();
  Engine::Routine ShowWrongLetter();
};

// The 13 letter keys and the answer panel above them.
class TalkWritingKeyboard : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> answerPanel;
  Engine::Ref<Engine::Animator> answerPanelAnimator;
  std::function<TalkWritingAlphabet*(Engine::Transform* parent)> slotTemplate;
  std::vector<Engine::Ref<Engine::Image>> keyboardImages;
  std::vector<Engine::Ref<TalkWritingAlphabet>> alphabets;
  int standradSpelCount = 13;
  std::vector<Helper::AnswerInfo> alphabetAnswer;
  std::string currentWord;
  std::vector<std::string> alphabetAudio;
  std::string imagePath;
  std::string currentAnswer;
  int currentAnswerCount = 0;
  int wrongCount = 0;
  bool isInitailize = false;

  void Initialize(const std::string& word, std::vector<std::string> audio = {});
  void CreateTutorial(Engine::GameObject* owner);
  void InitializeDataCollection();
  int GetStarCount() const;
  void AnswerPanelAnimation();
  void KeyboardAffordance();
  Engine::Routine KeyboardTutorial();
  Engine::Vector3 GetAnswerKeyPosition() const;
  void PushKeyboard(int key);
  void ClickKeyPanel();
  std::vector<std::string> KeyLettersInOrder() const;

 private:
  void SetKeyboard();
  void SetAlphabets();
  void SetAnswerPanel();
  void SetQuestionState();
  Engine::Routine Press(std::string letter);
};

// The walking character.
class TalkWritingCharacter : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> kivo_main, kivo_happy;
  Helper::CharacterAni aniState = Helper::CharacterAni::IDLE;

  bool IsReady() const { return aniState != Helper::CharacterAni::WALK; }
  void SetAnimation(Helper::CharacterAni state);
  void MoveNextPosition(float distance, std::function<void()> onFinish);

 protected:
  void Update() override;

 private:
  Engine::Routine Walk(float distance, std::function<void()> onFinish);
};

class TalkWritingGameManager : public Activities::ActivityManager<TalkWritingGameManager> {
 public:
  using Row = Orvane::MasterInfoTalkWritingActivity;
  static constexpr const char* kSoundFolder = "Sounds_talk_writing_activity";

  TalkWritingGameManager();

  // Set in the scene.
  float stageDistance = 1883;
  std::string talkWritingSoundPath = kSoundFolder;
  float characterMovingSpeed = 3, toSkyMovingSpeed = 3, toStageMovingSpeed = 10;
  Engine::Ref<Engine::RectTransform> standardTransform;
  Engine::Ref<Engine::Transform> stageParentTransform;
  std::function<TalkWritingStage*(Engine::Transform* parent)> stageTemplate;
  Engine::Ref<TalkWritingKeyboard> Keyboard;
  Engine::Ref<TalkWritingCharacter> Character;
  Engine::Ref<Engine::Animator> HandAnim;
  // Per effect: a particle object made under the given parent.
  std::vector<std::function<Engine::ParticleSystem*(Engine::Transform* parent)>> effects;

  float lastCanvasRevicePos = 400;
  float lastCharacterRevicePos = 540;
  int starCountInAStage = 3;
  std::vector<Row> writingInfo;
  Engine::Ref<TalkWritingStage> currentStage;
  int currentGameCount = 0;
  bool AbleTouch = false;
  bool isPlayingBgm = false;
  std::vector<Engine::Ref<TalkWritingContact>> contacts;

  const Row& CurrentWritingInfo() const;
  bool IsLastQuestion() const { return currentGameCount >= static_cast<int>(writingInfo.size()); }
  bool IsFirstQuestion() const { return currentGameCount == 0; }
  std::string CurrentAnswer() const;
  float CurrntStagePosx() const { return stageDistance * static_cast<float>(currentGameCount); }
  TalkWritingStage* CurrentStage() const { return currentStage.Get(); }
  bool HasRecord() const { return static_cast<bool>(dataCollection_); }
  bool Outro() const { return outro_; }
  // Stars the character has collected.
  int Collected() const { return collected_; }

  void PlaySound(Helper::Sound sound);
  void StopSound(Helper::Sound sound);
  void PlayAlphabetSound(int index);
  void PlayCurrentAnswerSound();
  void PlayEffect(Helper::Effect type, float x, float y, std::function<void()> onFinish = {});
  void OnCorrectBridge();
  void PrepareCurrentStars();
  Engine::Routine MoveQuestionView(bool toGround);
  void NextStage(std::function<void()> startAction);
  Engine::Routine MoveStage();
  void WaitAndPlay(float seconds, std::function<void()> action);
  void InitializeDataCollection(std::vector<std::string> randomInfo, int step);
  void DataCollectionOnAnswer(const std::string& answer, const std::string& question);
  int GetStarByScore() const;
  // The character met a contact.
  void OnContact(TalkWritingContact* contact);

 protected:
  void Awake() override;
  void Start() override;
  void OnLeaving() override;

 private:
  bool Initialize();
  Engine::Routine Question();
  Engine::Routine Wait(float seconds, std::function<void()> action);
  Engine::Routine MoveView(Engine::Vector2 target);
  void WalkToNext();
  void ShowOutro();

  std::unique_ptr<Helper::DataCollection> dataCollection_;
  bool outro_ = false;
  int collected_ = 0;
};

}  // namespace TalkWriting
