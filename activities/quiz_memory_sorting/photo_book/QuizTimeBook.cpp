/*
 * Gives the pages, cards, last page, turning sheet and back button of the quiz-time book their
 * behaviour, with the quiz's progress left to QuizTimeGameManager. A card reports its release,
 * shrinks or stays as it flies, and on arrival tells the manager the answer was right. Replay
 * buttons are turned into one number from 0 to 4 that the manager checks against the current
 * question. Messages from the page-turn clip are passed on to the manager. The card methods use
 * the manager without a null check, so cards need it alive.
 */
#include "activities/quiz_memory_sorting/photo_book/QuizTimeBook.h"

#include <cmath>
#include <utility>

#include "activities/common/BackLeave.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeGameManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace QuizTime {

namespace {
// Looks at the object's own flag only; a hidden parent does not count.
bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
}  // namespace

// ---- page ----

void QuizTimePage::SetTextColor(int index, Engine::Color color) {
  // Colour 0 is the normal text colour and is applied at once. Colour 1 is the highlight, only
  // stored here and used later by ChangeTextColor and SideFlash.
  if (index < 0 || index > 1) return;
  textColor[index] = color;
  if (index != 0) return;
  for (int slot = 0; slot < 2; ++slot) {
    if (!pageText[slot]) continue;
    Engine::Color c = color;
    // The text slot's word stays hidden until its question.
    if (slot == 1) c.a = 0;
    pageText[slot]->SetColor(c);
  }
}

void QuizTimePage::CreatePage(bool rightHand, int count) {
  // Shifts the right page's buttons to 2 and 3; the left page keeps its offset.
  if (rightHand) buttonTemp = 2;
  for (auto& slot : pages)
    if (slot) slot->SetActive(true);
  // Other counts leave the backdrop as it is.
  if (count == 1 || count == 2) SetBackgroundImgae(rightHand ? 1 : 0);
}

void QuizTimePage::SetBackgroundImgae(int index) {
  if (pageBackground && index >= 0 && index < static_cast<int>(pageSprites.size()))
    pageBackground->SetColor(pageSprites[index]);
}

void QuizTimePage::SetEmpty(int series) {
  if (blanks[1] && series >= 0 && series < static_cast<int>(emptySprite.size()))
    blanks[1]->SetColor(emptySprite[series]);
}

void QuizTimePage::SetQuizText(int slot, const std::string& text) {
  // A hidden slot is neither filled nor reported. Only slot 0 is reported as displayed here, since
  // the word of slot 1 is still invisible; RemoveEmptyBlock reports for that slot.
  if (slot < 0 || slot > 1 || !Shown(pageText[slot].Get())) return;
  pageText[slot]->SetText(text);
  if (slot == 0) CommonDataCollectionManager::TextDisplayed(LineBreaksAsSpaces(text));
}

Engine::Transform* QuizTimePage::GetAnswerPos(int slot) const {
  if (slot < 0 || slot > 1 || !pages[slot] || !pages[slot]->activeSelf()) return nullptr;
  auto* t = pages[slot]->transform();
  // The spot is child 0 in the photo slot and child 5 in the text slot, so the order of the
  // children must not change. With five children or fewer, slot 1 gives null.
  int child = slot == 0 ? 0 : 5;
  return child < t->childCount() ? t->GetChild(child) : nullptr;
}

void QuizTimePage::ChangeTextColor(int slot) {
  if (slot < 0 || slot > 1) return;
  // For the text slot the open blank gives way to the filled one. The highlight colour then
  // replaces the zero alpha from SetTextColor, which brings the word out.
  if (slot == 1) {
    if (blanks[0]) blanks[0]->gameObject()->SetActive(false);
    if (blanks[1]) blanks[1]->gameObject()->SetActive(true);
  }
  if (pageText[slot]) pageText[slot]->SetColor(textColor[1]);
  StartRoutine(SideFlash(slot));
}

Engine::Routine QuizTimePage::SideFlash(int slot) {
  auto side = pageSide[slot];
  if (!side) co_return;
  flashing_ = true;
  // White blended towards the highlight colour by the flash curve over one second, then white.
  for (float elapsed = 0; elapsed / 1.0f <= 1; elapsed += Engine::Time::deltaTime()) {
    if (!side) co_return;
    side->SetColor(
        Engine::Color::Lerp(Engine::Color::white(), textColor[1], aniClip.Evaluate(elapsed / 1.0f)));
    co_await Engine::NextFrame();
  }
  // The loop need not end on a curve value of 0, so the strip is put back to plain white
  // explicitly.
  if (side) side->SetColor(Engine::Color::white());
  flashing_ = false;
}

void QuizTimePage::RemoveEmptyBlock() {
  if (auto* spot = GetAnswerPos(1)) spot->gameObject()->SetActive(false);
  if (!pages[1]) return;
  auto* t = pages[1]->transform();
  // Child 2 must exist and carry a text; otherwise nothing is reported.
  if (t->childCount() > 2)
    if (auto* done = t->GetChild(2)->GetComponent<Engine::Text>())
      CommonDataCollectionManager::TextDisplayed(done->text());
}

void QuizTimePage::ClickButton(int button) {
  // Button 1 of a right page becomes 1 + 2 = 3, while button 1 of a left page stays 1.
  if (auto* manager = QuizTimeGameManager::Instance()) manager->CheckAndPlayAnswer(button + buttonTemp);
}

// A page copied during a flash has no routine of its own running that would clear the flag.
void QuizTimePage::OnCloned(const Engine::CloneMap&) { flashing_ = false; }

// ---- card ----

void QuizTimePhoto::SetPhoto(bool right, const std::string& keyword,
                             std::shared_ptr<Engine::Sprite> picture) {
  typePhoto = true;
  answer_ = right;
  keyword_ = keyword;
  if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(std::move(picture));
  PrepareRotation();
}

// Unlike SetPhoto, this also sends the card home, restores its rotation, allows touch and clears
// the goal mark.
void QuizTimePhoto::SetText(bool right, const std::string& keyword, const std::string& shown) {
  canTouch = isTouch = true;
  goal = false;
  transform()->SetPosition(HomePosition());
  transform()->SetLocalEulerAngles(nowRotation);
  typePhoto = false;
  answer_ = right;
  keyword_ = keyword;
  if (transform()->childCount() > 0)
    if (auto* text = transform()->GetChild(0)->GetComponent<Engine::Text>()) text->SetText(shown);
  PrepareRotation();
}

Engine::Transform* QuizTimePhoto::AnswerSpot() const {
  return QuizTimeGameManager::Instance()->GetPhotoAnswerTransform();
}

void QuizTimePhoto::RecordRelease() {
  QuizTimeGameManager::Instance()->QuizTimeeDataCollection(keyword_, answer_);
}

// A word card shrinks as it flies to the page.
void QuizTimePhoto::FlyStep() {
  // Scale falls from 1 at goalSpeed 0 through 0.6 at 0.5 to 0.2 at 1.
  if (!typePhoto) transform()->SetLocalScale({1 - 0.8f * goalSpeed, 1 - 0.8f * goalSpeed, 1});
}

// A photo gives way to its sparkle; a word card sends the photo up, flashes and hides.
Engine::Routine QuizTimePhoto::Arrive() {
  auto* manager = QuizTimeGameManager::Instance();
  auto* t = transform();
  auto* particle = GetComponentInChildren<Engine::ParticleSystem>(true);
  if (!typePhoto) {
    manager->RightAnswer(this);
    manager->PhotoUp();
    manager->PageTextAnimation();
    if (particle) particle->Play();
    // Child 1 is the flash and child 0 the word. Without a flash image both loops are skipped and
    // the card hides at once.
    Engine::Image* flash = t->childCount() > 1 ? t->GetChild(1)->GetComponent<Engine::Image>() : nullptr;
    // The image may be destroyed while the routine waits for a frame, so the Ref is tested on
    // every pass.
    Engine::Ref<Engine::Image> flashRef = flash;
    for (float e = 0; flash && e < 0.5f; e += Engine::Time::deltaTime()) {
      if (!flashRef) break;
      flash->SetColor(Engine::Color::Lerp({1, 1, 1, 0}, Engine::Color::white(), e / 0.5f));
      co_await Engine::NextFrame();
    }
    // Card and word vanish while the flash is at its whitest, which covers the change.
    if (auto* image = GetComponent<Engine::Image>()) image->SetEnabled(false);
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(false);
    for (float e = 0; flash && e < 0.5f; e += Engine::Time::deltaTime()) {
      if (!flashRef) break;
      flash->SetColor(Engine::Color::Lerp(Engine::Color::white(), {1, 1, 1, 0}, e / 0.5f));
      co_await Engine::NextFrame();
    }
    // The last pass stays short of 0.5 seconds, so full transparency is set here.
    if (flashRef) flash->SetColor({1, 1, 1, 0});
  } else {
    manager->RightAnswer(this);
    // The photo is made transparent and not deactivated, so the sparkle found among its children
    // can still play.
    if (auto* image = GetComponent<Engine::Image>()) image->SetColor({1, 1, 1, 0});
    if (particle) particle->Play();
  }
}

// ---- last page ----

void QuizTimeLastPage::ClickButton() {
  // 4 is the number after the page buttons 0 to 3.
  if (auto* manager = QuizTimeGameManager::Instance()) manager->CheckAndPlayAnswer(4);
}

// ---- page-turn relay ----

void QuizTimeAnimation::Awake() {
  // MovePage is a plain call. EndBeforeFlip and EndFlip are routines, started on this component,
  // so they run as its own.
  OnMessage("MovePage", [] {
    if (auto* manager = QuizTimeGameManager::Instance()) manager->MovePage();
  });
  OnMessage("EndBeforeFlip", [this] {
    if (auto* manager = QuizTimeGameManager::Instance()) StartRoutine(manager->EndBeforeFlip());
  });
  OnMessage("EndFlip", [this] {
    if (auto* manager = QuizTimeGameManager::Instance()) StartRoutine(manager->EndFlip());
  });
}

// ---- back button ----

void QuizTimeBackButton::Awake() {
  if (auto* button = GetComponent<Engine::Button>()) {
    Engine::Ref<QuizTimeBackButton> self = this;
    button->onClick.AddListener([self] {
      if (self) self->OnClick();
    });
  }
}

void QuizTimeBackButton::OnClick() { Activities::LeaveByBackButton(GetComponent<Engine::Button>()); }

}  // namespace QuizTime
