#pragma once
// The three kinds of objects of phonics letter matching: the ice creams showing capital letters
// (dragged onto cones, later taking flags), the cones showing lower-case letters, and the flags
// showing keyword pictures (dragged onto the ice cream of their initial letter). Each carries a
// letter key of one character. Ice creams and flags are drag pieces of the kit, judged by the first
// cone or ice cream under the drop.
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/common/PartHost.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace ZentriExerciseMatch_Phonics {

class MatchPhonicsMatchObject_Corn;
class MatchPhonicsGameManager;
// The game, handed by the game to each object as it gathers them.
using MatchGame = Activities::PartHost<MatchPhonicsGameManager>;

// The first character of a text, as a text of its own.
std::string LetterKey(const std::string& text);

class MatchPhonicsMatchObject_IceCream : public Engine::MonoBehaviour {
 public:
  MatchGame game;
  static constexpr float iceCreamPicking_Y_PosistionValue = 5.0f;

  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::Image> iceCreamImage;
  int order = 0;
  Engine::Ref<Engine::GameObject> particle;

  Engine::Image* IceCreamImage() const { return iceCreamImage.Get(); }
  const std::string& Letter_iceCream() const { return letter_iceCream; }
  void SetLetter_iceCream(const std::string& text) { letter_iceCream = LetterKey(text); }
  int Order() const { return order; }
  Engine::GameObject* Particle() const { return particle.Get(); }
  const std::string& Letter_Sound_Path() const { return letter_Sound_Path; }
  void SetLetter_Sound_Path(const std::string& path) { letter_Sound_Path = path; }
  Engine::Vector3 DefaultPosition() const { return defaultPosition; }
  MatchPhonicsMatchObject_Corn* MatchCorn() const { return matchCornScript.Get(); }
  bool isDragOff() const { return isDragOff_; }
  bool isDragingNow() const { return isDragingNow_; }

  void InTro(bool isFirstIntro);
  void GameStart();
  void OnButtonClicked();
  // A flag dropped on this ice cream: it goes onto the cone's flag anchor.
  void OnMatchTriedByFlag(Engine::GameObject* matched);
  // Its drag piece's start, and its drop on the cone under it (none: beside every cone).
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* cone);

  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void GoBack();
  void SetDragOff(bool off);

  std::string letter_iceCream;
  bool isDragOff_ = true;
  bool isDragingNow_ = false;
  Engine::Vector3 defaultScale;
  Engine::Ref<Engine::Button> iceCreamButton;
  std::string letter_Sound_Path;
  Engine::Vector3 defaultPosition;
  Engine::Ref<MatchPhonicsMatchObject_Corn> matchCornScript;
  Engine::Ref<Activities::DragPiece> drag_;
};

// Its own press handlers tint the letter picture, a second graphic the button's own tint misses.
class MatchPhonicsMatchObject_Corn : public Engine::MonoBehaviour,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler {
 public:
  MatchGame game;
  // Set in the scene.
  Engine::Ref<Engine::Transform> iceCreamParent;
  Engine::Ref<Engine::Transform> flagParent;
  Engine::Ref<Engine::Image> letterImage;
  int order = 0;

  Engine::Transform* FlagParent() const { return flagParent.Get(); }
  Engine::Image* LetterImage() const { return letterImage.Get(); }
  int Order() const { return order; }
  const std::string& Letter_Corn() const { return letter_Corn; }
  void SetLetter_Corn(const std::string& text) { letter_Corn = LetterKey(text); }
  void SetLetter_Sound_Path(const std::string& path) { letter_Sound_Path = path; }

  void InTro(bool isFirstIntro);
  void GameStart();
  void OnButtonClicked();
  void OnMatchTriedByIceCream(Engine::GameObject* matched);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  std::string letter_Corn;
  Engine::Color buttonPressedColor = Engine::Color::white();
  std::string letter_Sound_Path;
};

class MatchPhonicsMatchObject_Flag : public Engine::MonoBehaviour {
 public:
  MatchGame game;
  static constexpr float flagPicking_Y_PosistionValue = 10.0f;

  // Set in the scene.
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::Image> flagImage;
  int order = 0;
  Engine::Ref<Engine::GameObject> particle;

  Engine::Image* FlagImage() const { return flagImage.Get(); }
  const std::string& Letter_Keyword() const { return letter_Keyword; }
  void SetLetter_Keyword(const std::string& text) { letter_Keyword = LetterKey(text); }
  int Order() const { return order; }
  Engine::GameObject* Particle() const { return particle.Get(); }
  Engine::Vector3 DefaultPosition() const { return defaultPosition; }
  // Stores the place and lifts the flag 300 units above it, out of sight until it comes down.
  void SetDefaultPosition(Engine::Vector3 position);
  const std::string& KeyWord() const { return keyWord; }
  void SetKeyWord(const std::string& word) { keyWord = word; }
  const std::string& KeyWordImage_Sound_Path() const { return keyWordImage_Sound_Path; }
  void SetKeyWordImage_Sound_Path(const std::string& path) { keyWordImage_Sound_Path = path; }
  bool isDragOff() const { return isDragOff_; }
  // It came down: from now on it takes drags and taps.
  bool isDown() const { return isDown_; }
  void SetDown();

  void OnButtonClicked();
  // Its drag piece's start, and its drop on the ice cream under it (none: beside every one).
  void OnBeginDrag();
  void OnDrop(Engine::GameObject* iceCream);

  Activities::DragPiece* drag() const { return drag_.Get(); }

 protected:
  void Awake() override;

 private:
  bool Refused() const { return isDragOff_ || !isDown_; }
  void GoBack();
  void SetDragOff(bool off);

  std::string letter_Keyword;
  bool isDragOff_ = false;
  bool isDown_ = false;
  bool isDragingNow_ = false;
  Engine::Ref<Engine::Button> flagButton;
  Engine::Vector3 defaultPosition;
  std::string keyWord;
  std::string keyWordImage_Sound_Path;
  Engine::Ref<Activities::DragPiece> drag_;
};

}  // namespace ZentriExerciseMatch_Phonics
