#pragma once
// The frame around every activity scene. An activity calls SetSequence once when it has read its
// content row (with the callback that starts its game) and S_Outro when its game is over:
//
//   SequenceManager::SetSequence(SequenceManager::CharacterIndex::kivo, "Find the cat!",
//                                {"Great!", "Super!"}, "Sounds_rhyme_flashcard", "Sounds_common",
//                                "intro_find_cat", {"outro_great", "outro_super"}, [this] { StartGame(); });
//   ...
//   SequenceManager::S_Outro(SequenceScore::Score(stars, points), 1);
//
// The intro slides the character in with a speech bubble and speaks the instruction, then calls
// the callback (at once, without the intro, when the activity was restarted). The outro brings
// the character back with a closing line, a fanfare and, for scored activities, the score popup;
// after the closing voice the frame leaves, or shows the end, restart and next buttons. Every
// decision about progress and scenes goes to the root object (LessonRoot); without one (an
// activity scene started alone) the buttons always appear and restart reloads the scene.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lessons/frame/SequencePopup.h"
#include "lessons/frame/SequenceScore.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Lessons {

class SequenceManager : public Engine::MonoBehaviour {
 public:
  VESK_ENUM_IN_CLASS(CharacterIndex, int, kivo = 0, tamsin = 1, rusk = 2, zarn = 3)
  VESK_ENUM_IN_CLASS(SequenceType, int, Common = 0, VAZ = 1, FunExercise = 2)

  // Per character: the sprite paths and sizes of the intro pose and of the outro pose.
  struct CharacterResInfo {
    std::array<std::string, 2> path;
    std::array<Engine::Vector2, 2> size;
  };

  using Action = std::function<void()>;
  using Texts = std::vector<std::string>;

  // The name of the frame's template resource.
  static constexpr const char* kTemplatePath = "Sequence";

  // ---- set-up ----
  static void SetSequence(CharacterIndex character, std::string introText, Texts outroTexts,
                          std::string introBundle, std::string outroBundle, std::string introSound,
                          Texts outroSounds, Action callback);
  // The two-line form (no intro): titles with their voices, and the under texts.
  static void SetSequence(CharacterIndex character, Texts titles, Texts outroTexts, std::string introBundle,
                          std::string outroBundle, Texts titleSounds, Action callback);
  // Both sound folders the default one.
  static void SetSequence(CharacterIndex character, std::string introText, Texts outroTexts,
                          std::string introSound, Texts outroSounds, Action callback);
  // The closing folder the default one.
  static void SetSequence(CharacterIndex character, std::string introText, Texts outroTexts,
                          std::string introBundle, std::string introSound, Texts outroSounds,
                          Action callback);

  // ---- outro ----
  // `args` fill "{0}", "{1}", ... of the chosen closing text; `delay` seconds before it starts.
  static void S_Outro(std::optional<Texts> args, float delay);
  static void S_Outro(const SequenceScore::Result& score, float delay);

  static void SetShowStart(bool show);
  static bool ShowStart();
  // The frame of the current scene; null when it has none.
  static SequenceManager* Instance();

  // ---- template parts ----
  Engine::Ref<Engine::Image> charImage;
  Engine::Ref<Engine::Image> backgroundImage;
  Engine::Ref<Engine::Image> bubbleImage;
  Engine::Ref<Engine::Text> speechBubbleText;
  Engine::Ref<Engine::Text> speechBubbleTextTitle;
  Engine::Ref<Engine::Text> speechBubbleTextUnder;
  Engine::Ref<Engine::GameObject> ending_particle;
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> nextButton;
  Engine::Ref<Engine::Button> restartButton;
  Engine::Ref<SequencePopup> scorePopup;
  std::vector<CharacterResInfo> characterResInfos;

  SequenceType sequenceType = SequenceType::Common;

  int OutroRand() const { return outroRand_; }
  // Only the first write after the frame was made counts.
  void SetOutroRand(int index);
  void SetBubbleText(const std::string& text);
  bool AbleButton() const { return ableButton_; }

  void OnEndGameButton();
  void OnNextGameButton();
  void OnRestartGameButton();
  void DoneExercise(bool isBack);
  void ShowRewardPopup();
  void GotoAdaptive();

  // Registers the code-built template under kTemplatePath (the app does it at start-up).
  static void RegisterTemplate();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine Intro();
  Engine::Routine Outro(std::optional<Texts> args, float delay);
  Engine::Routine ScoredOutro(float delay);
  Engine::Routine OutroAnimation(bool withCharacter);
  Engine::Routine ClosingSteps();
  Engine::Routine RestartFade();
  Engine::Routine ShowButtons();

  void FadeRule(float ratio);
  void PrepareOutro();
  void SetCharacterX(float x);
  std::vector<Engine::Transform*> Buttons() const;

  std::array<std::shared_ptr<Engine::Sprite>, 2> character_;
  int index_ = 0;
  float timer_ = 0;
  float ratio_ = 0;
  int outroRand_ = 0;
  int outroSecondRand_ = 0;
  bool ableButton_ = false;
  bool isSetOutroRand_ = false;
  Engine::Ref<Engine::CanvasGroup> canvasGroup_;
};

}  // namespace Lessons
