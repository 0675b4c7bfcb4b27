/*
 * Runs the game from its table row to the outro. Awake reads and checks the row; Start loads its
 * content and makes the first batch of cards, and the callback given to StartSequence then starts
 * play. Timed coroutines lay the cards on the carousel, bring on the review and return the cards
 * to the hats, while `stage_` tells Update and the button handlers what is allowed at the moment.
 * CheckFinish leads into the review, and the finish button leads either to the next batch or to
 * the outro. The coroutines share `cardList` and `stage_`, so the order in which they write these
 * matters.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"

#include <algorithm>
#include <cmath>

#include "activities/rhyme_matching/flash_cards/FlashCardNavigation.h"
#include "activities/rhyme_matching/flash_cards/FlashCardWand.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/character/EquipmentManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::EquipmentManager;
using Lessons::SequenceManager;

namespace FlashCards {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Dt() { return Engine::Time::deltaTime(); }

std::string Spaced(std::string word) {
  std::replace(word.begin(), word.end(), '\n', ' ');
  return word;
}

// The angle about the vertical axis, taken between -180 and 180.
float YawOf(const Engine::Transform* t) {
  // A yaw of 350 becomes -10, so blending between points at -10 and 10 passes through 0 instead of
  // swinging almost a full turn.
  float a = t->localEulerAngles().y;
  return a > 180 ? a - 360 : a;
}

// An index past the end gives null, so a scene list may be shorter than the code expects as long
// as callers test the result.
template <class T>
T* Get(const std::vector<Engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

template <class T>
std::shared_ptr<T> At(const std::vector<std::shared_ptr<T>>& list, int i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void FlashCardsGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // The mascot's wand, once the loader has made the mascot, plays its effect through this game.
  if (character) {
    // The callback may run after this manager is gone, so it holds a handle and tests it before
    // use instead of capturing `this`.
    Engine::Ref<FlashCardsGameManager> self = this;
    character->OnLoad.push_back([self] {
      if (!self || !self->character) return;
      if (auto* wand = self->character->GetComponentInChildren<FlashCardWand>(true))
        wand->SetGamemanager(self.Get());
    });
  }
  row_ = ReadRow<Orvane::MasterTableRhymeFlashcard>();
  if (row_) CheckRow(*row_);
}

// The keyword columns must have equal lengths because card k takes entry k of each. The other
// minimums follow from the indices played: guidance clips up to 2 and effects up to 5.
bool FlashCardsGameManager::CheckRow(const Row& r) {
  RowChecks need;
  size_t n = r.KeywordImage.size();
  need(n >= 1, "at least one keyword");
  need(r.KeywordText.size() == n, "a text per keyword");
  need(r.KeywordAudio.size() == n, "a sound per keyword");
  need(r.GuidanceSentenceAudio.size() >= 3, "three guidance sounds");
  need(r.EffectSound.size() >= 6, "six effect sounds");
  need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void FlashCardsGameManager::Start() {
  if (refused() || !row_) return;
  tScale_ = timeScale;
  LoadData(*row_);
  tutorial_ = launch().tutorial;
  // `loop_` counts the batches still to come after the current one. Twenty keywords give 10 cards
  // and one more batch; any other number, say 7, is played as a single batch of 7.
  doCount_ = maxCount_ == 20 ? 10 : maxCount_;
  loop_ = maxCount_ == 20 ? 1 : 0;
  // A card's 263.5 and a gap's 21.5 add up to 285, the step between cards in FlyCards, so the two
  // must change together. Ten cards give 2635 + 193.5 = 2828.5.
  if (scrollCardParent)
    scrollCardParent->SetSizeDelta(
        {static_cast<float>(maxCount_) * 263.5f + static_cast<float>(maxCount_ - 1) * 21.5f, 720});
  count_ = 0;
  SetUIText(false);
  SetCard(true);
  // Arms the extra prompt in PlayEffect. It is set here and not in SetCard, so a second batch does
  // not repeat the prompt.
  firstCard_ = true;
}

// Appends to the content lists without clearing them, so it must run once per manager.
void FlashCardsGameManager::LoadData(const Row& r) {
  maxCount_ = static_cast<int>(r.KeywordImage.size());
  // An empty entry keeps its place as a missing one, so that card k still takes entry k of every list.
  for (const auto& path : r.KeywordImage) {
    if (path.empty()) Debug::LogError("table.KeywordImage is null");
    cardImageList_.push_back(path.empty() ? nullptr : LoadSprite(path));
  }
  cardTextList_ = r.KeywordText;
  auto clips = [this](const std::vector<std::string>& names, const char* column,
                      std::vector<std::shared_ptr<Engine::AudioClip>>& into) {
    for (const auto& name : names) {
      if (name.empty()) Debug::LogError(Engine::Format("table.{0} is null", column));
      into.push_back(name.empty() ? nullptr : LoadAudipClip(name));
    }
  };
  clips(r.KeywordAudio, "KeywordAudio", cardClipList_);
  clips(r.GuidanceSentenceAudio, "GuidanceSentenceAudio", affClipList_);
  clips(r.EffectSound, "EffectSound", effClipList_);
  if (r.BgSound.empty())
    Debug::LogError("table.BgSound is null");
  else
    backgroundSound_ = LoadAudipClip(r.BgSound);
  Engine::Ref<FlashCardsGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->StartGame(true);
                });
}

// A failed load is logged and returned as null. The caller still stores it, which keeps the later
// entries lined up with their cards.
std::shared_ptr<Engine::Sprite> FlashCardsGameManager::LoadSprite(const std::string& path) const {
  auto sprite = ::Resources::Load<Engine::Sprite>(path);
  if (!sprite) Debug::LogError(Engine::Format("{0} is null !", path));
  return sprite;
}

std::shared_ptr<Engine::AudioClip> FlashCardsGameManager::LoadAudipClip(const std::string& name) const {
  auto clip = EngineExtension::LoadAudipClip(name, soundFolderName);
  if (!clip) Debug::LogError(Engine::Format("{0} is null !", name));
  return clip;
}

float FlashCardsGameManager::CardParentX() const { return cardParent ? cardParent->localPosition().x : 0; }

// The first request for effect 0 also plays guidance clip 1, once per game. An index without a
// clip is silent.
void FlashCardsGameManager::PlayEffect(int index) {
  if (index == 0 && firstCard_) {
    PlayAff(1);
    firstCard_ = false;
  }
  if (auto clip = At(effClipList_, index)) EngineExtension::PlayOneShotSound(clip, 0);
}

void FlashCardsGameManager::PlayAff(int index) {
  if (auto clip = At(affClipList_, index)) EngineExtension::PlayOneShotSound(clip, 0);
}

Engine::Animator* FlashCardsGameManager::CharacterAnimator() const {
  return character ? character->CharacterAnimator() : nullptr;
}

void FlashCardsGameManager::SetCharAnimation(const std::string& trigger) {
  if (auto* animator = CharacterAnimator()) animator->SetTrigger(trigger);
}

// Counts down over the whole row, not the batch: with 20 keywords and a count of 3 it shows 17.
void FlashCardsGameManager::SetUIText(bool withEffect) {
  if (remainedNumberCounter) remainedNumberCounter->Set(maxCount_ - count_, withEffect, {});
}

void FlashCardsGameManager::FlashCardDataCollection(const std::string& word, bool inReview) {
  AdditionalData data;
  data.interactedWord = Spaced(word);
  data.inReview = inReview;
  LogRecord(data);
}

// Uses a channel of its own, apart from the music's, so that StopPencilEffect can address this
// sound by channel.
void FlashCardsGameManager::StartPencilEffect() {
  if (auto clip = At(effClipList_, 4)) EngineExtension::PlaySound(clip, true, pencilChannel);
}

void FlashCardsGameManager::StopPencilEffect() { SoundManager::Stop(pencilChannel); }

// The last argument is ignored and the pencil is placed at z 0. Hiding it leaves its position as
// it was.
void FlashCardsGameManager::SetPencil(bool visible, float x, float y, float) {
  if (!pencil) return;
  pencil->SetActive(visible);
  if (visible) pencil->transform()->SetLocalPosition({x, y, 0});
}

// Restarts the idle wait and restores the full number of spoken prompts.
void FlashCardsGameManager::AffReset() {
  timer_ = 0;
  affCount_ = AFFCOUNT;
}

// Swaps the two props in one call: `on` adds entry 0 and removes entry 1, and off does the
// reverse. It does nothing until the character has an EquipmentManager among its children.
void FlashCardsGameManager::EquipmentCharacter(bool on) {
  auto* model = character ? character->GetComponentInChildren<EquipmentManager>(true) : nullptr;
  if (!model) return;
  auto* first = Get(characterProps, on ? 0 : 1);
  auto* second = Get(characterProps, on ? 1 : 0);
  if (first) model->AddProps(first);
  if (second) model->DeleteProps(second);
}

// Drives the idle prompts. A stage change, a touch or a stage other than the two selecting ones
// restarts the wait, so a prompt needs more than AFFTIME seconds of unbroken inactivity.
void FlashCardsGameManager::Update() {
  if (refused() || !row_) return;
  if (timeScale != tScale_) {
    Engine::Time::SetTimeScale(timeScale);
    tScale_ = timeScale;
  }
  if (stage_ != change_) {
    change_ = stage_;
    AffReset();
    return;
  }
  if (Engine::Input::touchCount() > 0 || Engine::Input::GetMouseButton(0)) return AffReset();
  if (stage_ != GameStage::CardSelect && stage_ != GameStage::KeywordSelect) return AffReset();
  timer_ += Dt();
  if (timer_ <= AFFTIME) return;
  bool selecting = stage_ == GameStage::CardSelect;
  // Speech stops after AFFCOUNT prompts, but the mascot's gesture and the card's pulse below go on
  // at every interval until something resets the count.
  if (affCount_ > 0) {
    PlayAff(selecting ? 0 : 1);
    --affCount_;
  }
  SetCharAnimation("Aff");
  // SetCard puts each new card first among its siblings, so the last child is the earliest made
  // card still under this parent, unless the order has been changed since.
  if (cardParent && cardParent->childCount() > 0)
    if (auto* top = cardParent->GetChild(cardParent->childCount() - 1)->GetComponent<FlashCardsCard>())
      top->StartCardIdle(selecting);
  timer_ = 0;
}

void FlashCardsGameManager::OnLeaving() { SoundManager::AllStop(); }

// Makes one batch and appends it to `cardList`, which must be empty at that point because the
// layout takes list positions as places on the carousel.
void FlashCardsGameManager::SetCard(bool first) {
  stage_ = GameStage::Init;
  for (int i = 0; i < doCount_; ++i) {
    if (!cards || !cardParent) break;
    auto* object = cards->Instantiate(cardParent.Get());
    auto* card = object ? object->GetComponent<FlashCardsCard>() : nullptr;
    if (!card) continue;
    // The second batch continues where the first ended: with 10 cards a batch, its card 3 takes
    // keyword 13.
    int k = first ? i : i + doCount_;
    card->SetKeywordText(k < static_cast<int>(cardTextList_.size()) ? cardTextList_[static_cast<size_t>(k)]
                                                                    : "");
    card->SetKeywordImage(At(cardImageList_, k));
    card->SetSoundClip(At(cardClipList_, k));
    card->MakeCard();
    if (i != 0) card->transform()->SetLocalScale({0.88f, 0.88f, 1});
    // The second batch waits 700 below the centre, exactly where RiseOutOfHats begins its
    // movement, so the cards do not jump.
    card->transform()->SetLocalPosition(first ? Engine::Vector3{0, 0, 0} : Engine::Vector3{0, -700, 0});
    card->SetGamemanager(this);
    // Starting angles 72 degrees apart keep neighbouring cards out of step in
    // CardIdleAnimationValue; cards 0 and 5 differ by a full turn and so bob together.
    card->SetAngle(static_cast<float>(i) * 72);
    card->transform()->SetAsFirstSibling();
    object->SetName(Engine::Format("card{0}", cardList.size()));
    // Just the first card is visible during the intro; ShowHiddenCards brings out the rest once
    // play starts.
    if (first && i != 0) object->SetActive(false);
    cardList.emplace_back(card);
  }
  // The first batch waits for the sequence callback to start it, while a later one has no such
  // callback and starts itself.
  if (!first) StartGame(false);
}

void FlashCardsGameManager::ShowHiddenCards() {
  for (auto& card : cardList)
    if (card && !card->gameObject()->activeSelf()) card->gameObject()->SetActive(true);
}

void FlashCardsGameManager::StartGame(bool first) {
  if (first && tutorial_) {
    StartRoutine(Tutorial());
  } else if (first) {
    ShowHiddenCards();
    StartRoutine(StartKivoIntro(true));
  } else {
    StartRoutine(RiseOutOfHats());
  }
}

Engine::Routine FlashCardsGameManager::Tutorial() {
  if (hand) hand->gameObject()->SetActive(true);
  FlashCardsCard* shown = nullptr;
  // SetCard left one card of the first batch active, so this finds the card the hand points at.
  for (auto& card : cardList)
    if (card && card->gameObject()->activeSelf()) shown = card.Get();
  if (hand) {
    hand->SetTrigger("fadein");
    hand->SetInteger("type", 0);
  }
  co_await Engine::WaitForSeconds(1.7f);
  if (hand) {
    hand->SetTrigger("fadeout");
    hand->speed = 1;
  }
  co_await Engine::WaitForSeconds(0.2f);
  if (shown) shown->StartTutorialCardFlip(true);
  co_await Engine::WaitForSeconds(1);
  if (hand2) {
    hand2->SetActive(true);
    if (auto* animator = hand2->GetComponent<Engine::Animator>()) animator->Play("tutorial");
  }
  co_await Engine::WaitForSeconds(2.5f);
  if (hand2) hand2->SetActive(false);
  // Turns the demonstration card back before the intro gathers the cards, so that it joins the
  // others face down.
  if (shown) shown->StartTutorialCardFlip(false);
  co_await Engine::WaitForSeconds(0.5f);
  ShowHiddenCards();
  StartRoutine(StartKivoIntro(true));
  if (hand) hand->gameObject()->SetActive(false);
}

// Gathers the batch downwards in 0.3 s, shrinking it to half size, then lays it out. Time is added
// before the step and tested after it, so the last pass uses t = 1: even a single 0.4 s frame ends
// at exactly y -500. The other loops of this shape rely on the same order.
Engine::Routine FlashCardsGameManager::StartKivoIntro(bool startMusic) {
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float t = Clamp01(elapsed / 0.3f);
    for (auto& card : cardList) {
      if (!card) continue;
      card->transform()->SetLocalPosition({0, -500 * t, 0});
      float s = 1 - 0.5f * t;
      card->transform()->SetLocalScale({s, s, 1 - t});
    }
    if (elapsed >= 0.3f) break;
    co_await Engine::NextFrame();
  }
  co_await LayOutCards(startMusic);
}

Engine::Routine FlashCardsGameManager::LayOutCards(bool startMusic) {
  if (startMusic && backgroundSound_) EngineExtension::PlaySound(backgroundSound_, true, bgChannel);
  EquipmentCharacter(true);
  SetCharAnimation("Start");
  co_await Engine::WaitForSeconds(0.5f);
  PlayEffect(2);
  // Halved by the batch on the carousel: half of it either side of the front. (Halved by a row of
  // 20, a batch of 10 would lie on one side only, its last cards left in the hats.)
  int n = static_cast<int>(cardList.size());
  // For 10 cards h2 is 5. Cards 9 to 5 take slots 10 to 50 and cards 0 to 4 take slots 60 to 100,
  // so card 0 is at the front. An odd batch of 7 gives h2 = 4, with slots 30 to 50 and 60 to 90.
  int h2 = (n + 1) / 2;
  auto point = [this](int index) -> Engine::Transform* {
    return cardDummy && index >= 0 && index < cardDummy->childCount() ? cardDummy->GetChild(index) : nullptr;
  };
  for (int i = n - 1; i > h2 - 1; --i) {
    auto* card = cardList[static_cast<size_t>(i)].Get();
    if (!card) continue;
    int posIndex = h2 * 10 - i * 10 + 50;
    card->SetPosIndex(posIndex);
    if (i <= 11) {
      if (auto* p = point(posIndex / 10))
        card->StartCardIntro(p->localPosition(), p->localScale(), {0, YawOf(p), 0});
      co_await Engine::WaitForSeconds(0.1f);
    } else {
      // A card without a glide is just nudged sideways. It still has its slot value, from which
      // MoveAllCard can later place it on the path.
      auto at = card->transform()->localPosition();
      card->transform()->SetLocalPosition({at.x - 10, at.y, at.z});
    }
  }
  for (int q = 0; q < h2 && q < n; ++q) {
    auto* card = cardList[static_cast<size_t>(q)].Get();
    if (!card) continue;
    card->SetPosIndex(q * 10 + 60);
    if (q <= 5) {
      if (auto* p = point(q + 6)) card->StartCardIntro(p->localPosition(), p->localScale(), {0, YawOf(p), 0});
      co_await Engine::WaitForSeconds(0.1f);
    } else {
      auto at = card->transform()->localPosition();
      card->transform()->SetLocalPosition({at.x + 10, at.y, at.z});
    }
  }
  co_await Engine::WaitForSeconds(0.5f);
  // Must come before PlayingSound, which remembers the current stage and returns to it when the
  // prompt ends.
  stage_ = GameStage::CardSelect;
  EquipmentCharacter(false);
  if (character && kivoPos) character->transform()->SetPosition(kivoPos->position());
  SetCharAnimation("Up");
  StartRoutine(PlayingSound(At(affClipList_, 0), 0));
}

Engine::Routine FlashCardsGameManager::RiseOutOfHats() {
  co_await Engine::WaitForSeconds(0.5f);
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float c = Clamp01(aniCurve.Evaluate(Clamp01(elapsed / 0.5f)));
    for (auto& card : cardList)
      if (card) card->transform()->SetLocalPosition({0, -700 + 700 * c, 0});
    if (elapsed >= 0.5f) break;
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(0.5f);
  co_await Engine::WaitForSeconds(1.5f);
  // The risen batch goes through the mascot's intro as the first did (the music plays on), so that
  // it lies on the carousel and can be played.
  co_await StartKivoIntro(false);
}

// Saves the stage, holds SoundPlaying through the delay and the clip, then writes the saved stage
// back. The caller must therefore set the stage it wants afterwards before starting this. A null
// clip still waits out the delay and restores the stage.
Engine::Routine FlashCardsGameManager::PlayingSound(std::shared_ptr<Engine::AudioClip> clip, float delay) {
  GameStage before = stage_;
  stage_ = GameStage::SoundPlaying;
  co_await Engine::WaitForSeconds(delay);
  if (clip) EngineExtension::PlayOneShotSound(clip, 0);
  co_await Engine::WaitForSeconds(clip ? clip->length() : 0);
  stage_ = before;
}

void FlashCardsGameManager::CheckFinish() {
  // A card in Back or CardMove has not been played yet, so one of them is enough to keep the batch
  // going. Empty handles are passed over.
  for (auto& card : cardList)
    if (card && (card->State() == CardState::Back || card->State() == CardState::CardMove)) return;
  PlayEffect(5);
  StartFirework();
  SetCharAnimation("Happy");
  stage_ = GameStage::HatAnimation1;
  if (cardParent) cardParent->SetLocalPosition({0, 35, 0});
  StartRoutine(StartReview());
  // With a batch still to come the goal is not reported; that waits for the last batch.
  if (loop_ == 0) CommonDataCollectionManager::GoalAchieved();
}

void FlashCardsGameManager::StartFirework() {
  if (fireworkRunning_) return;
  // The flag is not cleared again, so finishing a second batch does not start a second loop beside
  // the first.
  fireworkRunning_ = true;
  StartRoutine(Firework());
}

Engine::Routine FlashCardsGameManager::Firework() {
  for (int i = 0;; ++i) {
    // Read again on each pass, and tested before it is used as a divisor. Three effects play in
    // the order 0, 1, 2, 0.
    int n = fireworkManager ? fireworkManager->childCount() : 0;
    if (n == 0) co_return;
    if (auto* effect = fireworkManager->GetChild(i % n)->GetComponent<Engine::ParticleSystem>())
      effect->Play();
    co_await Engine::WaitForSeconds(1.5f);
  }
}

void FlashCardsGameManager::SetHats(float y) {
  for (auto& hat : HatParent)
    if (hat) hat->SetLocalPosition({0, y, 0});
}

// Raises the hats to 82, then sends the cards off while the hats sink to -748 and the counter
// moves up by 300. The finish button becomes usable after that, once the prompt has ended.
Engine::Routine FlashCardsGameManager::StartReview() {
  for (auto& effect : HatEffect)
    if (effect) effect->Play();
  co_await Engine::WaitForSeconds(0.5f);
  for (float elapsed = 0;;) {
    elapsed += Dt();
    SetHats(82 * aniCurve.Evaluate(Clamp01(elapsed / 0.3f)));
    if (elapsed >= 0.3f) break;
    co_await Engine::NextFrame();
  }
  StartRoutine(FlyCards(cardList));
  PlayEffect(2);
  Engine::Transform* label =
      UIText && UIText->transform()->parent() ? UIText->transform()->parent() : nullptr;
  Engine::Vector3 labelFrom = label ? label->localPosition() : Engine::Vector3{};
  // Remembered so that EndReview can put the counter back for the next batch.
  labelHome_ = labelFrom;
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float t = Clamp01(elapsed / 0.6f);
    // With the default curve this starts at 82, where the loop above ended, and finishes at -748.
    SetHats(-748 + (82 - (-748)) * aniCurve.Evaluate(1 - t));
    if (label)
      label->SetLocalPosition(labelFrom + Engine::Vector3{0, 300, 0} * Clamp01(aniCurve.Evaluate(t)));
    if (elapsed >= 0.6f) break;
    co_await Engine::NextFrame();
  }
  co_await Engine::WaitForSeconds(0.5f);
  stage_ = GameStage::Review;
  if (navigation) navigation->ShowNavigation(true);
  // Until this prompt is over the stage is SoundPlaying, so OnClickFinishButton ignores taps
  // although the stage was just set to Review.
  StartRoutine(PlayingSound(At(affClipList_, 2), 1));
  if (scrollView) scrollView->SetEnabled(true);
  if (finishButton)
    Engine::TweenScale(finishButton->transform(), 1.0f, 1.0f).SetEase(Engine::Ease::OutElastic);
}

// Takes the list by value because the coroutine runs on after its caller and `cardList` may change
// meanwhile. A missing card still uses up its place: the targets are -469, -184, 101 and so on.
Engine::Routine FlashCardsGameManager::FlyCards(std::vector<Engine::Ref<FlashCardsCard>> cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    if (cards[i]) cards[i]->StartReview({-469 + 285 * static_cast<float>(i), -37, 0});
    co_await Engine::WaitForSeconds(0.1f);
  }
}

Engine::Routine FlashCardsGameManager::ReturnCards(std::vector<Engine::Ref<FlashCardsCard>> cards) {
  for (auto& card : cards) {
    if (card) card->EndReview();
    co_await Engine::WaitForSeconds(0.05f);
  }
}

// Changing the stage at once makes a second tap do nothing. With 20 keywords the first accepted
// tap lowers `loop_` from 1 to 0 and fetches the next batch, and the tap after the second review
// ends the game.
void FlashCardsGameManager::OnClickFinishButton() {
  if (stage_ != GameStage::Review) return;
  if (loop_ > 0) {
    stage_ = GameStage::HatAnimation2;
    --loop_;
    StartRoutine(EndReview());
    if (finishButton)
      Engine::TweenScale(finishButton->transform(), 0.0f, 1.0f).SetEase(Engine::Ease::OutElastic);
    return;
  }
  stage_ = GameStage::Done;
  if (finishButton)
    Engine::TweenScale(finishButton->transform(), 0.0f, 1.0f).SetEase(Engine::Ease::OutElastic);
  FinishWithOutro();
}

Engine::Routine FlashCardsGameManager::EndReview() {
  if (navigation) navigation->ShowNavigation(false);
  // The reviewed cards sit in the review row's content: back under the carousel's parent (where
  // they are on screen), so that their return ends in the hats.
  std::vector<Engine::Ref<FlashCardsCard>> returning = cardList;
  for (auto& card : returning)
    if (card && cardParent) card->transform()->SetParent(cardParent.Get(), true);
  float x = CardParentX();
  for (auto& card : returning)
    if (card) {
      auto p = card->transform()->localPosition();
      // Makes up for the parent's shift to x 0 just below: with the parent at 200, a card at -50
      // becomes 150 and stays at the same place across.
      card->transform()->SetLocalPosition({p.x + x, p.y, p.z});
    }
  if (cardParent) cardParent->SetLocalPosition({0, 35, 0});
  StartRoutine(ReturnCards(returning));
  co_await Engine::WaitForSeconds(0.6f);
  for (float elapsed = 0;;) {
    elapsed += Dt();
    // Ends at -473 + 555 = 82, where the next loop picks the hats up to lower them to 0.
    SetHats(-473 + 555 * aniCurve.Evaluate(Clamp01(elapsed / 0.4f)));
    if (elapsed >= 0.4f) break;
    co_await Engine::NextFrame();
  }
  for (float elapsed = 0;;) {
    elapsed += Dt();
    SetHats(82 * aniCurve.Evaluate(1 - Clamp01(elapsed / 0.3f)));
    if (elapsed >= 0.3f) break;
    co_await Engine::NextFrame();
  }
  // The counter comes back down for the next batch.
  if (UIText && UIText->transform()->parent()) UIText->transform()->parent()->SetLocalPosition(labelHome_);
  // Must come before SetCard, which appends; otherwise the old cards would be laid out again with
  // the new ones.
  cardList.clear();
  SetCard(false);
}

// ---- the carousel ----

void FlashCardsGameManager::MoveCardTransform(float from, float to, float ratio, FlashCardsCard* card) {
  if (!card) return;
  // The whole tens of the slot value choose a path point and the rest is the way to the next one.
  // Going from 60 to 50 at ratio 0.25 gives 57.5: point 5, three quarters of the way to point 6.
  float v = from + (to - from) * Clamp01(ratio);
  int k = static_cast<int>(v) / 10;
  float f = std::fmod(v, 10.0f) * 0.1f;
  if (k >= 1 && k <= 10) {
    SetCardTransform(k, f, card);
    card->SetTint({1, 1, 1, 1});
  } else if (k == 11) {
    SetCardTransform(11, f, card);
    // Fades towards the far end: opaque at 110, half at 115, gone at 120. The branch for k = 0
    // mirrors this at the near end, where 4 gives an alpha of 0.4.
    card->SetTint({1, 1, 1, std::fabs(120 - v) * 0.1f});
  } else if (k == 0) {
    // Integer division rounds towards zero, so values between -10 and 0 also arrive here as k = 0.
    // A move with an end at or below -1 is left out, and the card stays as it was.
    if (from > -1 && to > -1) {
      SetCardTransform(0, f, card);
      card->SetTint({1, 1, 1, std::fabs(v) * 0.1f});
    }
  } else {
    card->SetTint({1, 1, 1, 0});
  }
}

void FlashCardsGameManager::SetCardTransform(int k, float fraction, FlashCardsCard* card) {
  // Blending needs the following point as well, so with 13 points the last usable k is 11. A k
  // outside the range leaves the card untouched.
  if (!card || !cardDummy || k < 0 || k + 1 >= cardDummy->childCount()) return;
  card->gameObject()->SetActive(true);
  auto* p = cardDummy->GetChild(k);
  auto* q = cardDummy->GetChild(k + 1);
  float c = Clamp01(fraction);
  card->transform()->SetLocalPosition(p->localPosition() + (q->localPosition() - p->localPosition()) * c);
  card->transform()->SetLocalScale(p->localScale() + (q->localScale() - p->localScale()) * c);
  float a = YawOf(p), b = YawOf(q);
  card->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, a + c * (b - a), 0));
}

void FlashCardsGameManager::StartMoveAllCard(int posIndex) { StartRoutine(MoveAllCard(posIndex)); }

Engine::Routine FlashCardsGameManager::MoveAllCard(int p) {
  // The shift that brings slot `p` to the front. For p = 70 it is 10: the card at 70 goes to 60
  // and the one at 60 goes to 50.
  int g = p - frontSlot;
  auto moving = [](const FlashCardsCard* card) {
    return card && (card->State() == CardState::Back || card->State() == CardState::CardMove);
  };
  for (auto& card : cardList)
    if (moving(card.Get())) card->StopCardIdle();
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float r = elapsed / 0.25f;
    // Leaves before drawing the last step. The slot values stay unchanged during the slide, which
    // keeps its start fixed; the loop below then stores the new ones and places each card exactly
    // on its point.
    if (r > 1) break;
    for (auto& card : cardList) {
      if (!moving(card.Get())) continue;
      card->SetState(CardState::CardMove);
      MoveCardTransform(static_cast<float>(card->PosIndex()), static_cast<float>(card->PosIndex() - g), r,
                        card.Get());
      card->SetCardScale(card->transform()->localPosition().x);
    }
    co_await Engine::NextFrame();
  }
  for (auto& card : cardList) {
    if (!moving(card.Get())) continue;
    card->SetState(CardState::Back);
    card->SetPosIndex(card->PosIndex() - g);
    MoveCardTransform(static_cast<float>(card->PosIndex()), static_cast<float>(card->PosIndex()), 1,
                      card.Get());
    card->SetCardScale(card->transform()->localPosition().x);
  }
  stage_ = GameStage::CardSelect;
}

Engine::Routine FlashCardsGameManager::MoveCard(int index, int p) {
  int g = p - frontSlot;
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float r = elapsed / 0.5f;
    // Looked up again on every frame, since the list can change or the card can go away between
    // frames; the move then simply ends.
    auto* card = Get(cardList, static_cast<size_t>(index));
    if (!card) co_return;
    if (r > 1) {
      card->SetPosIndex(card->PosIndex() - g);
      MoveCardTransform(static_cast<float>(card->PosIndex()), static_cast<float>(card->PosIndex()), 1, card);
      card->SetCardScale(card->transform()->localPosition().x);
      break;
    }
    MoveCardTransform(static_cast<float>(card->PosIndex()), static_cast<float>(card->PosIndex() - g), r,
                      card);
    card->SetCardScale(card->transform()->localPosition().x);
    co_await Engine::NextFrame();
  }
  stage_ = GameStage::CardSelect;
}

// Closes the gap left at `x`. Face-down cards with a greater x step down one slot, as from 70 to
// 60. If there are none, those with a smaller x step up one, as from 50 to 60.
void FlashCardsGameManager::SortCard(float x) {
  bool moved = false;
  for (size_t i = 0; i < cardList.size(); ++i) {
    auto* card = cardList[i].Get();
    if (card && card->State() == CardState::Back && card->transform()->localPosition().x > x) {
      StartRoutine(MoveCard(static_cast<int>(i), 70));
      moved = true;
    }
  }
  if (moved) return;
  for (size_t i = 0; i < cardList.size(); ++i) {
    auto* card = cardList[i].Get();
    if (card && card->State() == CardState::Back && card->transform()->localPosition().x < x)
      StartRoutine(MoveCard(static_cast<int>(i), 50));
  }
}

void FlashCardsGameManager::MoveCard(float to) {
  // One slide runs at a time, and requests made meanwhile are dropped, not queued.
  if (stage_ != GameStage::CardSelect || slide_) return;
  timer_ = 0;
  slide_ = StartRoutine(RowSlide(to));
}

Engine::Routine FlashCardsGameManager::RowSlide(float to) {
  float from = CardParentX();
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float x = from + (to - from) * aniCurve.Evaluate(std::min(elapsed / 0.3f, 1.0f));
    if (cardParent) cardParent->SetLocalPosition({x, 35, 0});
    for (auto& card : cardList)
      if (card) card->SetCardScale(x);
    if (elapsed >= 0.3f) break;
    co_await Engine::NextFrame();
  }
  // Frees the handle that MoveCard tests; without this, later slides would be refused.
  slide_ = {};
}

// Each call advances the angle by 4 degrees, so the speed of the bobbing depends on how often it
// is called. The front card is left still, and heights stay between -yv and yv.
void FlashCardsGameManager::CardIdleAnimationValue() {
  for (auto& card : cardList) {
    if (!card || card->State() != CardState::Back || card->PosIndex() == frontSlot) continue;
    card->SetAngle(std::fmod(card->Angle() + 4, 360.0f));
    auto p = card->transform()->localPosition();
    card->transform()->SetLocalPosition({p.x, yv * std::sin(card->Angle() * Engine::Mathf::Deg2Rad), 0});
  }
}

}  // namespace FlashCards
