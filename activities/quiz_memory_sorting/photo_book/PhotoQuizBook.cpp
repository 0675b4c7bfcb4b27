/*
 * Lays out a page for the keywords it gets, marks the current answer on it, and passes clicks,
 * drops and animation events to the game. The game calls CreatePage first, then fills the slots,
 * and later asks GetAnswerPos where a card must land. A card's hooks run from the base class's
 * Release and Move, and Arrive hands a landed card to the game's RightAnswer.
 */
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizBook.h"

#include <cmath>
#include <utility>

#include "activities/quiz_memory_sorting/photo_book/PhotoQuizGameManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace PhotoQuiz {

// ---- page ----

void PhotoQuizPage::SetTextColor(int index, Engine::Color color) {
  if (index < 0 || index > 1) return;
  textColor[index] = color;
  // Index 1 is just stored here; ChangeTextColor and SideFlash use it later.
  if (index != 0) return;
  for (auto& text : pageText)
    if (text) text->SetColor(color);
}

void PhotoQuizPage::CreatePage(bool rightHand, int count) {
  // Buttons 0 and 1 of a right-hand page thus reach the game as 2 and 3.
  if (rightHand) buttonTemp = 2;
  if (count >= 2) {
    for (int slot = 0; slot < 2; ++slot)
      if (pages[slot]) pages[slot]->SetActive(true);
    SetBackgroundImgae(rightHand ? 1 : 0);
  } else if (count == 1) {
    if (pages[0]) pages[0]->SetActive(true);
    if (pages[2]) {
      pages[2]->SetActive(true);
      SetLayerImgae(GetPageSprite(rightHand ? 1 : 0));
    }
    SetBackgroundImgae(rightHand ? 1 : 0);
  } else {
    SetBackgroundImgae(4);
  }
}

// Indices 0 and 1 choose a tint, and from 2 on a page sprite of the game: 4 gives sprite 4 - 2 =
// 2, the empty page's. A missing sprite leaves the background as it was.
void PhotoQuizPage::SetBackgroundImgae(int index) {
  if (!pageBackground || index < 0) return;
  if (index < 2) {
    if (index < static_cast<int>(pageSprites.size())) pageBackground->SetColor(pageSprites[index]);
    return;
  }
  if (auto sprite = GetPageSprite(index - 2)) {
    pageBackground->SetSprite(sprite);
    // White takes off any tint, so the picture keeps its own colours.
    pageBackground->SetColor(Engine::Color::white());
  }
}

void PhotoQuizPage::SetLayerImgae(std::shared_ptr<Engine::Sprite> picture) {
  if (!pages[2]) return;
  if (auto* image = pages[2]->GetComponent<Engine::Image>()) image->SetSprite(std::move(picture));
}

std::shared_ptr<Engine::Sprite> PhotoQuizPage::GetPageSprite(int index) const {
  auto* game = PhotoQuizGameManager::Instance();
  return game ? game->GetPageSprite(index) : nullptr;
}

void PhotoQuizPage::SetQuizText(int slot, const std::string& text) {
  if (slot < 0 || slot > 1 || !pageText[slot]) return;
  pageText[slot]->SetText(text);
  CommonDataCollectionManager::TextDisplayed(text);
}

// A null result makes Release treat the drop as a miss.
Engine::Transform* PhotoQuizPage::GetAnswerPos(int slot) const {
  if (slot < 0 || slot > 1 || !pages[slot] || !pages[slot]->activeSelf()) return nullptr;
  auto* t = pages[slot]->transform();
  return t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

void PhotoQuizPage::ChangeTextColor(int slot) {
  if (slot < 0 || slot > 1) return;
  if (pageText[slot]) pageText[slot]->SetColor(textColor[1]);
  StartRoutine(SideFlash(slot));
}

Engine::Routine PhotoQuizPage::SideFlash(int slot) {
  auto side = pageSide[slot];
  if (!side) co_return;
  // Fades from white to the highlight colour over one second, then jumps back to white. The Ref is
  // tested again each round, since the image may go while the routine waits.
  for (float elapsed = 0; elapsed <= 1; elapsed += Engine::Time::deltaTime()) {
    if (!side) co_return;
    side->SetColor(Engine::Color::Lerp(Engine::Color::white(), textColor[1], elapsed));
    co_await Engine::NextFrame();
  }
  if (side) side->SetColor(Engine::Color::white());
}

void PhotoQuizPage::ClickButton(int button) {
  if (auto* game = PhotoQuizGameManager::Instance()) game->CheckAndPlayAnswer(button + buttonTemp);
}

// ---- photo ----

void PhotoQuizPhoto::SetPhoto(bool right, const std::string& keyword,
                              std::shared_ptr<Engine::Sprite> picture) {
  answer_ = right;
  keyword_ = keyword;
  if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(std::move(picture));
  // This reads the card's present tilt, so the card must already hang in its rope slot.
  PrepareRotation();
}

// Needs a live game: Release tests HasGame() before it calls this hook or RecordRelease.
Engine::Transform* PhotoQuizPhoto::AnswerSpot() const {
  return PhotoQuizGameManager::Instance()->GetAnswerTransform();
}

void PhotoQuizPhoto::RecordRelease() {
  PhotoQuizGameManager::Instance()->PhotoQuizeDataCollection(keyword_, answer_);
}

// The card's picture gives way to its first child's sparkle.
Engine::Routine PhotoQuizPhoto::Arrive() {
  PhotoQuizGameManager::Instance()->RightAnswer(this);
  auto* t = transform();
  // Alpha 0 hides the picture but keeps the object active, so the child's particles can still
  // play.
  if (auto* image = GetComponent<Engine::Image>()) image->SetColor({1, 1, 1, 0});
  if (t->childCount() > 0)
    if (auto* particle = t->GetChild(0)->GetComponent<Engine::ParticleSystem>()) particle->Play();
  co_return;
}

// ---- last page ----

void PhotoQuizLastPage::ClickButton() {
  // 4 stands for the cover question in CheckAndPlayAnswer, next to 0 to 3 for the page buttons.
  if (auto* game = PhotoQuizGameManager::Instance()) game->CheckAndPlayAnswer(4);
}

// ---- page-turn relay ----

void PhotoQuizeAnimation::Awake() {
  OnMessage("MovePage", [] {
    if (auto* game = PhotoQuizGameManager::Instance()) game->MovePage();
  });
  OnMessage("EndBeforeFlip", [this] {
    if (auto* game = PhotoQuizGameManager::Instance()) StartRoutine(game->EndBeforeFlip());
  });
}

}  // namespace PhotoQuiz
