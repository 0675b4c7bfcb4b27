/*
 * Fills the keyword cards and runs what they do when tapped or found. The group places keyword k
 * on the card that the host's Index() names for it, hands that card the host and its texts,
 * picture and sounds, then rebuilds the layout so that over-wide words can be measured and shrunk.
 * A found word reaches the group as a card slot and starts that card's flip. The card's isFlip
 * decides which of its two sounds is spoken, and the end of that sound clears the host's
 * isCorrectFlow, which until then holds taps back.
 */
#include "activities/talk_keyword/word_search/WordSearchCard.h"

#include <algorithm>
#include <utility>

#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace TalkWordSearch {

namespace {
// Matches by substring and returns the first hit below root, or nullptr, so a child named
// "text_10" would also answer to "text_1".
Engine::GameObject* ChildNamed(Engine::Transform* root, std::string_view part) {
  for (auto* t : root->GetComponentsInChildren<Engine::Transform>(true))
    if (t != root && t->gameObject()->name().find(part) != std::string::npos) return t->gameObject();
  return nullptr;
}

std::vector<Engine::Text*> TextsOf(Engine::GameObject* layout) {
  return layout ? layout->GetComponentsInChildren<Engine::Text>(true) : std::vector<Engine::Text*>{};
}
}  // namespace

void WordSearchCard::Awake() {
  for (auto* t : GetComponentsInChildren<Engine::Image>(true))
    if (t->gameObject()->name() == "card") image = t;
  oneline = ChildNamed(transform(), "text_1");
  twolines = ChildNamed(transform(), "text_2");
  if (auto* button = GetComponent<Engine::Button>()) {
    // The listener holds a Ref and tests it, so a click that comes after the card is gone does
    // nothing.
    Engine::Ref<WordSearchCard> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void WordSearchCard::Setting(const std::string& full, const std::string& partial, const std::string& img,
                             const std::string& fullAudio, const std::string& partialAudio, int exerciseID) {
  fullKeyword = full;
  partialKeyword = partial;
  // The enum values index textColors and textSize: with sizes {28, 36} the searched word gets 36
  // and the other word 28.
  auto find = static_cast<int>(KeywordColor::Find), rest = static_cast<int>(KeywordColor::Rest);
  if (full.find(' ') == std::string::npos) {
    if (oneline) oneline->SetActive(true);
    if (twolines) twolines->SetActive(false);
    for (auto* text : TextsOf(oneline)) {
      text->SetText(full);
      text->SetColor(textColors[find]);
      text->SetFontSize(textSize[find]);
    }
  } else {
    if (oneline) oneline->SetActive(false);
    if (twolines) twolines->SetActive(true);
    std::vector<std::string> parts;
    // Empty pieces from doubled spaces are dropped and two words at most are kept, one for each
    // line of the layout.
    for (auto& part : Engine::Strings::Split(full, " "))
      if (!part.empty() && parts.size() < 2) parts.push_back(part);
    auto texts = TextsOf(twolines);
    for (size_t i = 0; i < texts.size(); ++i) {
      auto* text = texts[i];
      std::string part = i < parts.size() ? parts[i] : "";
      text->SetText(part);
      // The match is exact, case included. For "red apple" with "apple" searched, "red" takes the
      // Rest style with its marker hidden, and "apple" takes the Find style with its marker shown.
      bool searched = part == partial;
      text->SetColor(textColors[searched ? find : rest]);
      text->SetFontSize(textSize[searched ? find : rest]);
      // The marker image under the searched word.
      for (auto* marker : text->GetComponentsInChildren<Engine::Image>(true))
        marker->gameObject()->SetActive(searched);
    }
  }
  // IDs above 20000 take the second prefix: 20001 gives "t02_word_search_20001/" and then the
  // image name, while 20000 still gives "t01_word_search_20000/".
  std::string path =
      std::string(exerciseID > 20000 ? T2ImgPath : T1ImgPath) + std::to_string(exerciseID) + "/" + img;
  keywordImg = Resources::Load<Engine::Sprite>(path);
  if (!keywordImg) Debug::LogError(Engine::Format("not loaded Resources : {0}", path));
  // Entry 0 is the whole keyword and entry 1 the searched word; PlayKeywordSound picks between
  // them by isFlip.
  keywordSound[0] = WordSearchManager::LoadClip(fullAudio, "not loaded AudioClip : {0}");
  if (keywordSound[0])
    keywordSound[1] = WordSearchManager::LoadClip(partialAudio, "not loaded AudioClip : {0}");
  WordSearchManager::ShowText(full);
}

void WordSearchCard::ShrinkWideTexts() {
  // Setting leaves one of the two layouts active, so this must run after it, and after the layout
  // rebuild that gives the rect its width.
  Engine::GameObject* layout = oneline && oneline->activeSelf() ? oneline.Get() : twolines.Get();
  if (!layout) return;
  auto* rect = dynamic_cast<Engine::RectTransform*>(layout->transform());
  if (!rect) return;
  float width = rect->rect().width;
  for (auto* text : TextsOf(layout))
    if (text->preferredWidth() > width) text->SetFontSize(text->fontSize() - 3);
}

Engine::Routine WordSearchCard::FlipRoutine(float flipDuration, float waitTime) {
  Engine::Ref<WordSearchCard> self = this;
  // This wait runs beside the flip, counted from its start. The two halves take 2 * flipDuration,
  // 0.2 s by default, so waitTime has to outlast them for the whole keyword to be spoken: before
  // that isFlip is still false.
  EngineExtension::WaitForSeconds(this, waitTime, [self] {
    if (self) self->PlayKeywordSound();
  });
  // At 90 degrees the card is edge-on, which hides the change from word to picture made between
  // the two halves.
  Engine::TweenLocalRotate(transform(), {0, 90, 0}, flipDuration);
  co_await Engine::WaitForSeconds(flipDuration);
  if (image && keywordImg) {
    image->SetSprite(keywordImg);
    // The scene builds the picture with alpha 0, so it needs full alpha as well as its sprite to
    // be seen.
    image->SetColor({1, 1, 1, 1});
  }
  if (oneline) oneline->SetActive(false);
  if (twolines) twolines->SetActive(false);
  Engine::TweenLocalRotate(transform(), {0, 0, 0}, flipDuration);
  co_await Engine::WaitForSeconds(flipDuration);
  isFlip = true;
}

// Taps are ignored while a correct answer plays out. FlipRoutine calls PlayKeywordSound directly
// instead, because that is the sound that ends the correct flow.
void WordSearchCard::OnClick() {
  auto* m = host.Get();
  if (!m || m->isCorrectFlow) return;
  PlayKeywordSound();
}

void WordSearchCard::PlayKeywordSound() {
  auto* m = host.Get();
  if (!m || m->isTutorial) return;
  // Holds its own copy of the host handle and looks the game up again when the sound ends. Without
  // a clip PlayClip runs this at once, so a missing sound does not leave isCorrectFlow set.
  auto clear = [owner = host] {
    if (auto* game = owner.Get()) game->isCorrectFlow = false;
  };
  if (!isFlip) {
    WordSearchManager::ReportAudio(partialKeyword);
    WordSearchManager::PlayClip(keywordSound[1], 0, clear);
  } else {
    WordSearchManager::ReportAudio(fullKeyword);
    WordSearchManager::PlayClip(keywordSound[0], 0, clear);
  }
}

void WordSearchCardGroup::SettingCard(const std::vector<std::string>& full,
                                      const std::vector<std::string>& partial,
                                      const std::vector<std::string>& img,
                                      const std::vector<std::string>& fullAudio,
                                      const std::vector<std::string>& partialAudio,
                                      const std::string& flipAudio) {
  auto* manager = host.Get();
  if (!manager) return;
  // With slots {2, 0, 1}, keyword 0 goes to card 2, keyword 1 to card 0 and keyword 2 to card 1.
  // The other lists are read at the same k without a bounds test, so they must be as long as full.
  const auto& slots = manager->Index();
  for (size_t k = 0; k < full.size() && k < slots.size(); ++k) {
    size_t slot = static_cast<size_t>(slots[k]);
    if (slot >= cardArray.size() || !cardArray[slot]) continue;
    cardArray[slot]->host = host;
    cardArray[slot]->Setting(full[k], partial[k], img[k], fullAudio[k], partialAudio[k],
                             manager->ExerciseID());
  }
  // The slots are 0 to n - 1: the scene's cards past them hold no keyword and are not shown.
  for (size_t slot = std::min(full.size(), slots.size()); slot < cardArray.size(); ++slot)
    if (cardArray[slot]) cardArray[slot]->gameObject()->SetActive(false);
  // Has to come after the texts are set and the spare cards hidden, and before ShrinkWideTexts,
  // which compares text widths with the rebuilt rects.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(dynamic_cast<Engine::RectTransform*>(transform()));
  for (size_t k = 0; k < full.size() && k < slots.size(); ++k)
    if (static_cast<size_t>(slots[k]) < cardArray.size() && cardArray[slots[k]])
      cardArray[slots[k]]->ShrinkWideTexts();
  flipSFX = WordSearchManager::LoadClip(flipAudio, "Not Loaded Audio : {0}");
}

// The index is a card slot, not a keyword's position. The flip sound plays even when the slot
// holds no card.
void WordSearchCardGroup::AfterCheck(int index, float waitTime) {
  WordSearchManager::PlayClip(flipSFX, 1);
  if (index < 0 || static_cast<size_t>(index) >= cardArray.size() || !cardArray[index]) return;
  auto* card = cardArray[index].Get();
  card->StartRoutine(card->FlipRoutine(flipDuration, waitTime));
}

// An index outside the cards, such as -1, or a card without an animator gives no hint.
void WordSearchCardGroup::CardGroupAffordance(int index) {
  if (index < 0 || static_cast<size_t>(index) >= cardArray.size() || !cardArray[index]) return;
  if (cardArray[index]->animator) cardArray[index]->animator->SetTrigger("Affordance");
}

}  // namespace TalkWordSearch
