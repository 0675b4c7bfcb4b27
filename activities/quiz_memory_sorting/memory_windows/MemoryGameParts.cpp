/*
 * Fills, opens and shuts the windows, and runs the popup for a keyword. A window is shut as soon
 * as it is filled; a tap on it then either speaks its keyword, when it is open, or passes the
 * window to `onClick`, whose handler decides whether it opens. The popup is a chain: show and
 * speak, wait out `delayTime` after the voice, hide, then report back. Words and voices are also
 * reported to the data collection as they are shown or started.
 */
#include "activities/quiz_memory_sorting/memory_windows/MemoryGameParts.h"

#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "masterdata/common/CommonContentTables.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace Exercise_MemoryGame {

namespace {
// A failed load is logged and returned as null, so the game goes on with an image that has no
// sprite.
std::shared_ptr<Engine::Sprite> Picture(const std::string& path) {
  auto sprite = Resources::Load<Engine::Sprite>(path);
  if (!sprite) Debug::LogError("*** LoadSprite Error *** " + path);
  return sprite;
}
void Show(Engine::Component* c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

// `index` has to lie within the keyword, picture and voice lists, which are read unchecked.
// `FullOrNot` may be shorter: with one entry, keyword 1 counts as not full. Prefix "P/", exercise
// 7 and picture "cat" give the path "P/7/cat".
Exercise_MemoryGameItem Exercise_MemoryGameItem::From(const Orvane::MasterInfoCommonMemoryGame& row, int index,
                                                      const std::string& prefix, int exerciseID) {
  Exercise_MemoryGameItem item;
  item.Keyword = row.Keyword[index];
  item.KeywordImagePath = Engine::Format("{0}{1}/{2}", prefix, exerciseID, row.Img[index]);
  item.KeywordVoicePath = row.KeywordAudio[index];
  item.IsFullImage = index < static_cast<int>(row.FullOrNot.size()) && row.FullOrNot[index] != 0;
  return item;
}

void Exercise_MemoryGameWindowItem::SetSelect(bool select) { Show(selectImage.Get(), select); }

// The face that is not used is emptied too, so a window filled a second time with the other kind
// keeps nothing of its former content.
void Exercise_MemoryGameWindowItem::Initialize(bool isImage, const Exercise_MemoryGameItem& item,
                                               const std::string& bundle) {
  imageType = isImage;
  sound_MemoryGameItem = item;
  soundBundleName = bundle;
  if (isImage) {
    if (keywordImage) keywordImage->SetSprite(Picture(item.KeywordImagePath));
    if (keywordText) keywordText->SetText("");
  } else {
    if (keywordText) keywordText->SetText(item.Keyword);
    if (keywordImage) keywordImage->SetSprite(nullptr);
  }
  CloseWindow();
}

void Exercise_MemoryGameWindowItem::CloseWindow() {
  Show(windowSill.Get(), true);
  SetSelect(false);
  Show(keywordImage.Get(), false);
  if (keywordText) {
    Show(keywordBG.Get(), false);
    Show(keywordText.Get(), false);
  }
}

// A word counts as displayed at the moment it is uncovered; a picture window reports no text.
void Exercise_MemoryGameWindowItem::OpenWindow() {
  Show(windowSill.Get(), false);
  Show(keywordImage.Get(), imageType);
  if (keywordText) {
    Show(keywordBG.Get(), !imageType);
    Show(keywordText.Get(), !imageType);
  }
  if (!imageType) CommonDataCollectionManager::TextDisplayed(Keyword());
}

void Exercise_MemoryGameWindowItem::ShowEffect() {
  if (!effect) return;
  // Activated before playing, because the scene builds the effect switched off.
  effect->gameObject()->SetActive(true);
  effect->Play();
}

// Scales to `scale` and back to 1, taking `duration` each way: 0.2 makes 0.4 in all. The reference
// is checked because the window may be gone when the first half ends.
void Exercise_MemoryGameWindowItem::PlayScaleAni(float scale, float duration) {
  Engine::Ref<Exercise_MemoryGameWindowItem> self = this;
  Engine::TweenScale(transform(), scale, duration).OnComplete([self, duration] {
    if (self) Engine::TweenScale(self->transform(), 1.0f, duration);
  });
}

void Exercise_MemoryGameWindowItem::PlayKeywordVoice(std::function<void()> onComplete) {
  EngineExtension::PlaySound(sound_MemoryGameItem.KeywordVoicePath, soundBundleName, false, 0, std::move(onComplete));
  CommonDataCollectionManager::AudioPlayed(Keyword());
}

void Exercise_MemoryGameWindowItem::OnClickButton() {
  Debug::Log("OnClickButton");
  // The lock comes first, so a locked window neither speaks nor opens.
  if (isLock) return;
  if (IsOpen()) return PlayKeywordVoice();
  if (onClick) onClick(this);
}

void Exercise_MemoryGamePopup::Show(const Exercise_MemoryGameItem& item, const std::string& bundle,
                                    std::function<void()> onComplete) {
  if (keywordImage) keywordImage->SetSprite(Picture(item.KeywordImagePath));
  if (keywordText) keywordText->SetText(item.Keyword);
  CommonDataCollectionManager::TextDisplayed(item.Keyword);
  gameObject()->SetActive(true);
  CommonDataCollectionManager::AudioPlayed(item.Keyword);
  Engine::Ref<Exercise_MemoryGamePopup> self = this;
  EngineExtension::PlayOneShotSound(item.KeywordVoicePath, bundle, 1, [self, onComplete] {
    if (self) self->StartRoutine(self->AfterVoice(onComplete));
  });
}

Engine::Routine Exercise_MemoryGamePopup::AfterVoice(std::function<void()> onComplete) {
  co_await Engine::WaitForSeconds(delayTime);
  // Hidden before the callback runs, so a callback that shows the popup again is not undone.
  Hide();
  if (onComplete) onComplete();
}

void Exercise_MemoryGamePopup::Hide() { gameObject()->SetActive(false); }

}  // namespace Exercise_MemoryGame
