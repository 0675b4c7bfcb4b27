/*
 * Declares the parts so that what a window shows is its state: whether it is open or selected is
 * read from which of its objects are active, not from separate flags that could drift apart. The
 * references are set by the scene, the keyword record is copied in when the window is filled, and
 * taps leave through `onClick`.
 */
#pragma once
// The pieces of the memory window game: the keyword record behind a window, the window (a cover
// over a picture or a word) and the popup that shows and speaks a found pair's keyword.
#include <functional>
#include <string>

#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Orvane {
struct MasterInfoCommonMemoryGame;
}

namespace Exercise_MemoryGame {

enum class Exercise_MemoryGameKeywordType { IMAGE_IMAGE = 1, KEYWORD_KEYWORD = 2, IMAGE_KEYWORD = 3 };

struct Exercise_MemoryGameItem {
  std::string Keyword;
  std::string KeywordImagePath;
  std::string KeywordVoicePath;
  // Stays false when the row gives no entry for the keyword.
  bool IsFullImage = false;

  // Keyword `index` of the row; its picture under "<prefix><exercise id>/".
  static Exercise_MemoryGameItem From(const Orvane::MasterInfoCommonMemoryGame& row, int index,
                                      const std::string& prefix, int exerciseID);
};

class Exercise_MemoryGameWindowItem : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> windowSill;
  Engine::Ref<Engine::Image> keywordBG;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Image> selectImage;
  Engine::Ref<Engine::ParticleSystem> effect;

  // Called for a tap on a shut, unlocked window; when it is unset such a tap does nothing.
  std::function<void(Exercise_MemoryGameWindowItem*)> onClick;
  // This window's own lock, apart from the lock that the manager keeps for the whole game.
  bool isLock = false;
  // Chooses the face that `OpenWindow` uncovers, and the "image" or "word" kind in the match
  // record.
  bool imageType = true;
  // Sent in the match record as the window's place; -1 until one is assigned.
  int posIndex = -1;
  Exercise_MemoryGameItem sound_MemoryGameItem;
  std::string soundBundleName;

  // A window without a sill counts as open, so a tap on it speaks the keyword instead of choosing
  // it.
  bool IsOpen() const { return !windowSill || !windowSill->gameObject()->activeSelf(); }
  bool IsSelect() const { return selectImage && selectImage->gameObject()->activeSelf(); }
  void SetSelect(bool select);
  bool IsImageType() const { return imageType; }
  const std::string& Keyword() const { return sound_MemoryGameItem.Keyword; }
  const Exercise_MemoryGameItem& MemoryGameItem() const { return sound_MemoryGameItem; }

  void Initialize(bool isImage, const Exercise_MemoryGameItem& item, const std::string& bundle);
  void CloseWindow();
  void OpenWindow();
  void ShowEffect();
  void PlayScaleAni(float scale, float duration);
  void PlayKeywordVoice(std::function<void()> onComplete = {});
  void OnClickButton();
};

class Exercise_MemoryGamePopup : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::Text> keywordText;
  // Seconds the popup stays up after the voice has ended.
  float delayTime = 1;

  void Show(const Exercise_MemoryGameItem& item, const std::string& bundle, std::function<void()> onComplete);
  void Hide();

 private:
  Engine::Routine AfterVoice(std::function<void()> onComplete);
};

}  // namespace Exercise_MemoryGame
