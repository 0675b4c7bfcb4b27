#pragma once
// What the photo-book quiz and its nature twin share: the book's scene pieces (page holders, the
// rope with its three cards, the two page-turn animators), the pictures' folder, the keyword lists
// and sounds, the drag state, the random card slots, the card and page moves, the line recorder,
// and the start (intro, then the first question). The game (`Derived`, with its `Page`) gives
// MasterInfo, SetPhoto, PlayAnswerSound and DataCollectionDisplayText, and may replace GameStart.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/detail/LineDataCollection.h"

namespace PhotoBook {

enum class GameState {
  None = 0,
  Tutorial = 1,
  Affordance = 2,
  Wait = 3,
  Drag = 4,
  Sticker = 5,
  FlipPage = 6,
  End = 7
};

// The text of an optional column; empty when the row leaves it out.
inline const std::string& Txt(const std::optional<std::string>& text) {
  static const std::string none;
  return text ? *text : none;
}

template <class Derived, class Page>
class PhotoBookManager : public Activities::ActivityManager<Derived> {
 public:
  // Set in the scene.
  std::array<Engine::Ref<Engine::Transform>, 4> pagesParent;
  std::array<Engine::Ref<Engine::Transform>, 3> photosParent;
  Engine::Ref<Engine::GameObject> pageObject;
  Engine::Ref<Engine::GameObject> photoObject;
  std::array<Engine::Ref<Engine::Animator>, 2> bookAnimator;
  Engine::Ref<Engine::Animator> ropeAnimator;
  Engine::Ref<Engine::GameObject> dPaper;

  std::string path;
  int quizCount = 0;
  int quizObjectCountMax = 0;
  int setCount = 0;
  std::vector<std::shared_ptr<Engine::Sprite>> answerSprite, wrongSprite;
  std::vector<std::string> answerKeyword, wrongKeyword;
  std::vector<std::shared_ptr<Engine::AudioClip>> answerAudio, effSound;
  std::shared_ptr<Engine::AudioClip> bgSound;
  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};
  std::vector<Engine::Ref<Page>> pages;
  std::array<bool, 3> randPos{};
  bool ablePlaySound = false;
  GameState state = GameState::None;
  bool tutorial = false;
  bool isAchieved = false;

  bool GetAbleDrag() const { return state == GameState::Affordance || state == GameState::Wait; }
  void SetState(GameState next) { state = next; }
  // The page and slot of the current question.
  int CurrentPage() const { return (quizCount % 4) / 2; }
  int CurrentSlot() const { return quizCount % 2; }
  bool outroStarted() const { return outroStarted_; }

  // `effSound`[index] on channel 0; nothing out of range.
  void PlayEffectSound(int index) const {
    if (index < 0 || index >= static_cast<int>(effSound.size())) return;
    SoundManager::PlayOneShot(effSound[index], 1.0f, 0);
  }
  void PlayRopeAnimation(const std::string& trigger) {
    if (ropeAnimator) ropeAnimator->SetTrigger(trigger);
  }
  void StartRecod() {
    if (lineDataCollection) lineDataCollection->StartDataCollection();
  }
  // The first page's first child moves 5 right and gets 10 narrower.
  void MovePage() {
    if (pages.empty() || !pages[0] || pages[0]->transform()->childCount() == 0) return;
    if (auto* first = dynamic_cast<Engine::RectTransform*>(pages[0]->transform()->GetChild(0))) {
      auto at = first->anchoredPosition();
      first->SetAnchoredPosition({at.x + 5, at.y});
      auto size = first->sizeDelta();
      first->SetSizeDelta({size.x - 10, size.y});
    }
  }
  // After a page turn: the next question once the sheet has settled.
  Engine::Routine EndFlip() {
    co_await Engine::WaitForSeconds(0.8f);
    game().DataCollectionDisplayText();
    co_await game().PlayAnswerSound();
  }

 protected:
  PhotoBookManager(std::string soundFolder, std::string activityName)
      : Activities::ActivityManager<Derived>(std::move(soundFolder), std::move(activityName)) {}

  void Start() override {
    if (lineDataCollection)
      if (auto* canvas = Engine::GameObject::Find("Canvas"))
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(canvas->transform()))
          lineDataCollection->SetCanvasRect(rect->rect());
    const auto* r = game().MasterInfo();
    if (this->refused() || !r) return;
    this->StartSequence(Lessons::SequenceManager::CharacterIndex::kivo, Txt(r->IntroSentence),
                        r->OutroSentence, Txt(r->IntroSentenceAudio), r->OutroSentenceAudio,
                        [this] { game().GameStart(); });
  }
  void GameStart() { this->StartRoutine(GameStartFlow()); }
  Engine::Routine GameStartFlow() {
    game().DataCollectionDisplayText();
    SoundManager::Play(bgSound, true, 1.0f, 99);
    co_await Engine::WaitForSeconds(1.5f);
    co_await game().PlayAnswerSound();
  }

  // "<path>/<name>"; an error when it is missing.
  std::shared_ptr<Engine::Sprite> Picture(const std::string& name) const {
    auto full = Engine::Format("{0}/{1}", path, name);
    auto sprite = Resources::Load<Engine::Sprite>(full);
    if (!sprite) Debug::LogError("*** LoadSprite Error *** " + full);
    return sprite;
  }
  // A card slot not taken yet for this question.
  int GetRandomIndex() {
    int at = 0;
    do at = Engine::Random::Range(0, 3);
    while (randPos[at]);
    randPos[at] = true;
    return at;
  }
  // The next question's cards come down on the rope.
  void PhotoDown() {
    game().SetPhoto();
    PlayEffectSound(2);
    if (ropeAnimator) {
      if (!ropeAnimator->gameObject()->activeSelf()) ropeAnimator->gameObject()->SetActive(true);
      ropeAnimator->SetTrigger("down");
    }
  }
  // After the answer's sound: the next cards come down and, once the tutorial's first answer is
  // heard, the rope shows its hint; then the cards may be dragged.
  Engine::Routine CardsDown() {
    PhotoDown();
    if (tutorial) {
      co_await Engine::WaitForSeconds(1.0f);
      tutorial = false;
      state = GameState::Tutorial;
      PlayRopeAnimation("affordance");
      co_await Engine::WaitForSeconds(0.7f);
    }
    state = GameState::Wait;
    ablePlaySound = true;
  }
  // After a turn: a copy of the turned sheet's back is the left-hand page, the right-hand page
  // stays; both take the text colours.
  void ChangePage() {
    pages.clear();
    auto* back = pagesParent[2].Get();
    if (back && back->childCount() > 0) {
      auto* copy = Engine::Instantiate(back->GetChild(0)->gameObject(), pagesParent[0].Get());
      copy->transform()->SetLocalPosition(Engine::Vector3::zero());
      pages.emplace_back(copy->template GetComponent<Page>());
    }
    auto* right = pagesParent[3].Get();
    if (right && right->childCount() > 0)
      pages.emplace_back(right->GetChild(0)->template GetComponent<Page>());
    for (auto& page : pages)
      if (page) {
        page->SetTextColor(0, textColor[0]);
        page->SetTextColor(1, textColor[1]);
      }
  }

  // The idle prompt while waiting for a drag: the rope shows its hint. `pressRestarts`: a press
  // starts the count again.
  void WatchRopeIdle(float idleSeconds, bool pressRestarts = true) {
    Engine::Ref<Derived> self = &game();
    this->WatchIdle([self] { return self && self->state == GameState::Wait; },
                    [self] {
                      if (self) self->PlayRopeAnimation("affordance");
                    },
                    {.seconds = idleSeconds, .pressRestarts = pressRestarts});
  }
  // The current question's slot is masked on its page and the right card goes onto that page.
  void PutCardOnPage(Engine::Component* card) {
    int p = CurrentPage();
    if (p >= static_cast<int>(pages.size()) || !pages[p]) return;
    pages[p]->SetMask(true, CurrentSlot());
    if (card) card->transform()->SetParent(pages[p]->transform(), true);
  }
  // The word reported as audio played, its clip once on channel 0 and waited for.
  Engine::Routine SayClip(std::string word, std::shared_ptr<Engine::AudioClip> clip) {
    Activities::ActivityBase::ReportAudio(word);
    SoundManager::PlayOneShot(clip, 1.0f, 0);
    co_await Engine::WaitForSeconds(clip ? clip->length() : 0.0f);
  }
  // After a turn: the new pages made (ChangePage), the old ones in the first three holders gone at
  // the end of the frame, then the turn's end; `rebindTurn`: the turning animator starts afresh.
  Engine::Routine ReplacePages(bool rebindTurn) {
    std::vector<Engine::Ref<Engine::GameObject>> old;
    for (int h = 0; h < 3; ++h)
      if (pagesParent[h] && pagesParent[h]->childCount() > 0)
        old.emplace_back(pagesParent[h]->GetChild(0)->gameObject());
    ChangePage();
    co_await Engine::EndOfFrame();
    for (auto& object : old)
      if (object) Engine::Destroy(object.Get());
    this->StartRoutine(EndFlip());
    if (rebindTurn && bookAnimator[1]) bookAnimator[1]->Rebind();
    if (dPaper) dPaper->SetActive(false);
  }

  Engine::Ref<LineDataCollection> lineDataCollection;
  bool outroStarted_ = false;

 private:
  Derived& game() { return static_cast<Derived&>(*this); }
};

}  // namespace PhotoBook
