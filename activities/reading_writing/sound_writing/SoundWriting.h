/*
 * Declares the scene components of an activity that runs in rounds over three panels, with one
 * manager above them. The manager holds the phase, the tutorial flag and the row's data, and hands
 * each panel its texts, pictures and sounds through that panel's Open. Panels hold no reference to
 * the manager: they report back through std::function members that carry a word index. Idle timing
 * is kept per panel and advanced by DepthUpdate. Timed steps are routines, and what follows them
 * is passed along as a completion callback.
 */
#pragma once
// Sound writing: a column of word islands, each with a closed box and a keyword picture, and Kivo at
// its foot. The child taps the next island, Kivo jumps onto it, the child spells the island's word
// on a keyboard of its phonics units, then writes the word freely on the board; the box opens, the
// gauge counts one and the view climbs to the next island. After the last one Kivo makes a final
// jump, celebrates, and the outro follows.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/reading_writing/sound_writing/SoundWritingContent.h"
#include "activities/reading_writing/sound_writing/SoundWritingJudge.h"
#include "engine/components/TweenAnimation.h"
#include "engine/widgets/Cursor.h"
#include "engine/widgets/FreePenWriting.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SoundWriting {

// Names count from one but values from zero, so PHASE2 has the value 1. NONE is the manager's
// starting value, before any phase is entered.
VESK_ENUM(SoundWritingPhase, int, NONE = -1, PHASE1 = 0, PHASE2 = 1, PHASE3 = 2, Jumping = 3, MoveUp = 4,
          ENDING = 5, FINISH = 6)
VESK_ENUM(CharacterAni, int, IDLE = 0, HI = 1, JUMP_START = 2, JUMP_END = 3, WONDER = 4, HAPPY = 5)

// The seconds without a press before an idle prompt.
inline constexpr float kIdleSeconds = 10;

// Take-off, apex and landing of one jump.
struct JumpSet {
  // JumpPoints turns one set into the point list that KivoJump takes.
  Engine::Ref<Engine::Transform> jumpStartPos, jumpHighPos, jumpEndPos;
};

// The answer record of the keyboard panel.
struct Data {
  int lineUp = 0;
  std::vector<std::string> randomInfo;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  // The macro knows only the names listed here, so a new field has to be added to this list as
  // well.
  VESK_RECORD(Data, lineUp, randomInfo, question, answer, isCorrect)
};

class SoundWritingKivo : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> kivo_main, kivo_happy, shadow;
  Engine::Ref<Engine::Animator> mainAnimator, happyAnimator;
  CharacterAni aniState = CharacterAni::IDLE;
  bool true_left_false_right = true;
  // Each of these holds one target. Assigning a new callback drops the earlier one, which is then
  // not called.
  std::function<void()> OnJumpStart, OnJumpComplete, OnHiComplete, OnWonderComplete;

  void SetAnimation(CharacterAni state);
  // The points, sound and callbacks are taken by value, so the caller may pass temporaries
  // although the jump outlasts the call.
  void KivoJump(std::vector<Engine::Vector3> points, float duration, std::string sound, std::function<void()> onStart,
                std::function<void()> onComplete);
  void KivoHappy(std::function<void()> onComplete);
  void KivoTurn();
  void HI(std::function<void()> onComplete);
  void Wonder(std::function<void()> onComplete);
  // Called by the animation clips.
  void Jumping();
  void KivoHiFinish();
  void KivoWonderFinish();

 protected:
  void Awake() override;

 private:
  Engine::Routine Jump();
  // The callback is a by-value parameter because the routine runs on after its caller has
  // returned; a reference could dangle by then.
  Engine::Routine HappyThen(std::function<void()> onComplete);
  // Jump takes no arguments, so the path, duration and sound reach it through these three fields.
  // Changing them during a jump would affect the one under way.
  std::vector<Engine::Vector3> currJumpPath_;
  float jumpDuration_ = 1;
  std::string kivoJumpSound_;
};

// Passes the character's animation events from its figures to the character.
class SoundWritingKivoEvents : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

class SoundWritingWordLand : public Engine::MonoBehaviour {
 public:
  Engine::Ref<TweenAnimation::ScaleTween> scaleTween;
  // Minus one means that no word index has been given yet, so it must not be used to look up a
  // word.
  int randIdx = -1;
  Engine::Ref<Engine::Image> boxKeywordImg;
  Engine::Ref<Engine::Text> solve_keyword;
  Engine::Ref<Engine::Button> clickButton;
  Engine::Ref<Engine::GameObject> openBox, closeBox, unsolve_problem;
  std::function<void(int)> OnClickAction;
  std::function<void()> OnAffordanceComplete;

  int RandIndex() const { return randIdx; }
  void SetLandKeyword(const std::string& keyword, const std::string& picturePath);
  void PlayLandAffordance(std::function<void()> onComplete);
  void StopLandAffordance();
  void OpenBox(bool open);
  void InteractableButton(bool on);

 protected:
  void Awake() override;

 private:
  void OnClickLand();
};

// The island panel.
class SoundWritingDepth01 : public Engine::MonoBehaviour {
 public:
  std::vector<JumpSet> jumpPathList;
  Engine::Ref<SoundWritingKivo> kivo;
  std::vector<Engine::Ref<SoundWritingWordLand>> wordLands;
  std::vector<Engine::Ref<Engine::Transform>> nextDepth01Pos;
  Engine::Ref<Engine::GameObject> endEventEffect;
  Engine::Ref<GaugeCountCountingUI> guageCountCountingUI;
  float jumpSpeed = 1, endJumpSpeed = 1.5f;
  int jumpCount = 0;
  bool isInput = false;
  float affordanceTime = 0;
  std::string BGM, narrTap, kivoJumpSound;
  std::function<void(int)> OnClickNextStage;
  std::function<void()> OnUpMoveComplete;

  // The count must match exactly: with five islands, a jumpCount of 4 or 6 gives false and only 5
  // gives true. An empty wordLands with no jumps made also counts as clear. The cast avoids
  // comparing a signed with an unsigned number.
  bool IsClearLand() const { return jumpCount == static_cast<int>(wordLands.size()); }
  SoundWritingWordLand* CurrentLand() const;
  void Open(const std::string& smile, const std::string& jump, const std::string& narration, const std::string& bgm,
            const std::vector<std::string>& keywords, const std::vector<std::string>& boxPictures);
  // A plain method, not an engine override like Awake, so the idle time moves on only while
  // something calls it.
  void DepthUpdate();
  void JumpKivo();
  void EndJump(std::function<void()> onComplete);
  void TurnKivo();
  void LandOpenBox(int keywordIndex);
  void Counting();
  void NextUpMove(std::function<void()> onComplete);

 private:
  void OnClickLandAction(int keywordIndex);
  void IdlePrompt();
  Engine::Routine GoToUpMove(float delay, float targetY, std::function<void()> onComplete);
  std::vector<Engine::Vector3> JumpPoints(const JumpSet& set) const;
};

// One letter slot as the child sees it.
class SoundWritingAlphabetSlot : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> txt;
  Engine::Ref<Engine::Image> wrongSign;
  Engine::Ref<Engine::Transform> pos;
  Engine::Ref<Engine::Animator> anim;
  Engine::Ref<Engine::Button> AlphabetButton;
  AlphabetAni state = AlphabetAni::NONE;

  // An unset text component gives an empty string rather than a crash, so an empty result can mean
  // either no component or no letter.
  std::string Letter() const { return txt ? txt->text() : std::string{}; }
  void SetAnimation(AlphabetAni value);
  void SetLetterText(const std::string& text, bool shown);
  void SetWrongSign(const std::string& letter, bool show);
};

// One key of the phonics keyboard.
class SoundWritingKeyboardElement : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keyboardImage;
  Engine::Ref<Engine::Button> keyboardButton;
  Engine::Ref<Engine::Text> label;
  Engine::Ref<Engine::Animator> shadowAnim, blockAnim;
  std::string phonics;
  std::string typingAudio;
  std::function<void(const std::string&)> OnClickEvent;

  // Returns a reference to the member, so the value changes if the key is set up again; copy it to
  // keep it.
  const std::string& Phonics() const { return phonics; }
  void Initialize(const std::string& unit, const std::string& picture, const std::string& typing,
                  std::function<void(const std::string&)> onClick);
  void SetInteractable(bool on);
  void Affordance();

 private:
  void OnButtonClick();
};

// The keyboard panel: the word sign with its slots, and the keys.
class SoundWritingDepth02 : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keywordImg;
  Engine::Ref<Engine::Button> keywordButton;
  std::vector<Engine::Ref<SoundWritingAlphabetSlot>> alphabets;
  std::vector<Engine::Ref<SoundWritingKeyboardElement>> keyboardElements;
  Engine::Ref<Common::Cursor> tutorialHand;
  std::string keyword, keywordImgPath, keywordAudioPath;
  // Open receives units, key pictures and unit sounds as one string each, while they are kept here
  // as lists.
  std::vector<std::string> phonics, phonicsImgArr, phonicsAudioPath;
  bool isInput = false;
  int randIndex = -1;
  // The island number and the word index in randIndex are separate values, and Open takes them
  // side by side as two ints. Swapping them would compile.
  int currentLand = 0;
  int currentQuestionIdx = 0;
  float affordanceTime = 0;
  std::string currentPhonics;
  bool isTutorial = true;
  bool isTouchFirst = false;
  std::string typingAudio, typingWrongAudio, wrongAudio, narrTyping, narrTypingAffordance;
  std::function<void(int)> OnNextPhaseAction;

  // Eleven of the parameters are strings, so two arguments in the wrong order compile without a
  // warning. Check calls against this list whenever it changes.
  void Open(bool tutorial, int land, int index, const std::string& word, const std::string& picture,
            const std::string& sound, const std::string& units, const std::string& keyPictures,
            const std::string& unitSounds, const std::string& typing, const std::string& typingWrong,
            const std::string& wrong, const std::string& narration, const std::string& idleNarration);
  void DepthUpdate();
  void Close();
  // Read-only access: the sign's state can be inspected from outside but is changed only by this
  // panel.
  const SoundWritingDepth02Sign& sign() const { return sign_; }
  // The units of the key slots, in slot order.
  std::vector<std::string> GetKeyboardStringList() const;

 private:
  void SetKeysInteractable(bool on);
  void SetSignInteractable(bool on);
  void ShowSlots();
  void OnCorrectCheck(const std::string& unit);
  void OnClickKeywordSound();
  void SendRecord(bool correct);
  Engine::Routine Opening();
  // Takes its own copy of the unit, unlike OnCorrectCheck, because the routine may still need it
  // after the key's string has changed.
  Engine::Routine Judge(std::string unit);
  Engine::Routine CorrectFinish();
  Engine::Routine HearKeyword();
  Engine::Routine TutorialHint();

  SoundWritingDepth02Sign sign_;
  // The sign starts enabled while isInput starts false; the keys and the sign are switched by
  // separate methods.
  bool signInput_ = true;
};

// The writing panel.
class SoundWritingDepth03 : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Common::FreePenWriting::FreePenWriting> freeWriting;
  Engine::Ref<Engine::Image> keywordImg;
  Engine::Ref<Engine::Button> keywordButton;
  Engine::Ref<Common::Cursor> tutorialHand;
  Engine::Ref<Engine::Transform> tutorialPos;
  std::string keyword, keywordAudioPath, narrFreeWritingAudio, pencileffectAudio, trasheffectAudio;
  int drawingAudioIdx = -1;
  int landIndex = -1;
  bool isInput = false;
  float affordanceTime = 0;
  bool isTutorial = true;
  std::function<void(int)> OnNextPhaseAction;

  // No phonics units or key pictures are passed, since the word is written freely here.
  void Open(bool tutorial, int index, const std::string& word, const std::string& picture, const std::string& sound,
            const std::string& narration, const std::string& pencil, const std::string& trash);
  void DepthUpdate();
  void Close();

 private:
  Engine::Routine Opening();
  Engine::Routine IdlePrompt();
  Engine::Routine HearKeyword();
  void OnDrawing(bool drawing);
};

// The class passes itself to its base as the template argument, so a manager copied from this one
// must change both names.
class SoundWritingManager : public Activities::ActivityManager<SoundWritingManager> {
 public:
  SoundWritingManager();

  Engine::Ref<SoundWritingDepth01> soundWritingDepth01;
  Engine::Ref<SoundWritingDepth02> soundWritingDepth02;
  Engine::Ref<SoundWritingDepth03> soundWritingDepth03;
  // Both later panels take this flag by value in Open and keep their own copy, so changing it here
  // does not reach a panel already opened.
  bool isTutorial = true;
  SoundWritingPhase currPhase = SoundWritingPhase::NONE;
  // Starts at one, while the island panel's jumpCount starts at zero. Used directly as a vector
  // index, one would mean the second entry.
  int currentLand = 1;
  // What the scene offers the row: letter slots and keys.
  SceneCapacity Capacity() const;
  const SoundWritingData& data() const { return data_; }

  // These three handlers fit the void(int) callbacks of the panels and stand in the order of one
  // round: keyboard, board, then back to the islands.
  void OnCompleteNextPhase02(int keywordIndex);
  void OnCompleteNextPhase03(int keywordIndex);
  void OnCompleteNextPhase01(int keywordIndex);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;

 private:
  // Reports success as a bool, so the caller has to check it before going on to the opening.
  bool Initialize();
  void OnGamePlayOpening();
  Engine::Routine OpenKeyboardLater(int keywordIndex);
  void Finish();

  SoundWritingData data_;
};

}  // namespace SoundWriting
