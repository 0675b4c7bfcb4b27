/*
 * Drives one flash card from its place in the row to the hat and through the review. A click is
 * accepted by the manager's stage together with the card's own state_, and the movements are
 * routines advanced by frame time. In play a click turns the card, the end of the turn opens the
 * cover, the cover calls FinishPaint, and SayWord and Drop follow until the manager's CheckFinish.
 * In review StartReview brings the card to its place, clicks replay its word, and EndReview
 * destroys it.
 */
#include "activities/rhyme_matching/flash_cards/FlashCardsCard.h"

#include <algorithm>
#include <cmath>

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/flash_cards/FlashCardRemoveImage.h"
#include "activities/rhyme_matching/flash_cards/FlashCardsGameManager.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace FlashCards {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float Dt() { return Engine::Time::deltaTime(); }

// The search resumes behind the inserted text, so a replacement that contains the searched text
// cannot loop. The searched text must not be empty.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Does not clamp: a t above 1 would run past b, so callers clamp it first.
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) { return a + (b - a) * t; }
}  // namespace

std::string FlashCardsCard::Word() const { return text[1] ? text[1]->text() : std::string(); }

std::string FlashCardsCard::SpacedWord() const { return ReplaceAll(Word(), "\n", " "); }

void FlashCardsCard::SetKeywordText(const std::string& word) {
  std::string shown = word;
  // Looks for a backslash followed by the letter n, as typed in the word data, and turns it into a
  // real line break. Such a word also gets its label set to y = -96.
  if (word.find("\\n") != std::string::npos) {
    shown = ReplaceAll(word, "\\n", "\n");
    if (text[1]) text[1]->transform()->SetLocalPosition({0, -96, 0});
  }
  if (text[1]) text[1]->SetText(shown);
}

void FlashCardsCard::SetKeywordImage(const std::shared_ptr<Engine::Sprite>& sprite) {
  if (keywordImage) keywordImage->SetSprite(sprite);
  if (remove) remove->SetImage(sprite ? sprite->texture() : nullptr);
}

void FlashCardsCard::SetTint(Engine::Color c) {
  tint_ = c;
  // Applies the tint to the side now showing without turning the card.
  SetCardImage(frontShown_);
}

// Index 1 of the image colours and sprites is the front, 0 the back. The word label text[1] is
// hidden with the back but not shown with the front: it waits for FinishPaint, or the answer would
// appear before the rubbing.
void FlashCardsCard::SetCardImage(bool front) {
  frontShown_ = front;
  if (face) {
    auto colour = cardImage[front ? 1 : 0];
    face->SetColor({colour.r * tint_.r, colour.g * tint_.g, colour.b * tint_.b, colour.a * tint_.a});
    if (const auto& sprite = faceSprite[front ? 1 : 0]) face->SetSprite(sprite);
  }
  if (keywordImage) keywordImage->gameObject()->SetActive(front);
  if (grayImage) grayImage->gameObject()->SetActive(front);
  if (text[0]) text[0]->gameObject()->SetActive(front);
  if (!front && text[1]) text[1]->gameObject()->SetActive(false);
}

void FlashCardsCard::MakeCard() {
  state_ = CardState::Back;
  SetCardImage(false);
}

void FlashCardsCard::OnClick() {
  auto* m = Gamemanager();
  if (!m) return;
  if (m->Stage() == GameStage::Review && state_ == CardState::NarrationAble) {
    m->FlashCardDataCollection(Word(), true);
    StartRoutine(PlayInReview());
    return;
  }
  if (m->Stage() == GameStage::CardSelect && state_ == CardState::Back) {
    // A card outside the front slot is not turned; its click asks the manager to move the row
    // instead.
    if (posIndex_ != FlashCardsGameManager::frontSlot) {
      m->StartMoveAllCard(posIndex_);
      return;
    }
    // Stage and state change before any routine starts, so a second click during the turn meets
    // neither condition. The cover still refuses touches until TurnFaceUp opens it.
    m->SetStage(GameStage::KeywordSelect);
    state_ = CardState::Flipping;
    // The bob writes y each frame and would pull against the glide to the centre.
    StopCardAnimation();
    StartRoutine(GlideToCentre());
    StartFlip();
  }
}

void FlashCardsCard::StartFlip() {
  // Stops the pulse before it can set a stage of its own or change the scale during the turn.
  StopCardIdle();
  StartRoutine(TurnFaceUp());
}

// Folds the angle into 0 to 360 and swaps the sides at the quarter turns, where the card is
// edge-on. The back faces at 0 and the front at 180: 1080 folds to 0 and shows the back, -90 folds
// to 270 and also shows the back.
void FlashCardsCard::SetTurn(float a) {
  float m = std::fmod(a, 360.0f);
  if (m < 0) m += 360;
  SetCardImage(m > 90 && m < 270);
  transform()->SetLocalRotation(Engine::Quaternion::Euler(0, a, 0));
}

Engine::Routine FlashCardsCard::GlideToCentre() {
  for (float elapsed = 0;;) {
    elapsed += Dt();
    if (elapsed >= 0.5f) break;
    Engine::Vector3 at = transform()->localPosition();
    // Starts from the current position each frame, so the growing share applies to the distance
    // still left; at 0.25 s it covers half of that.
    transform()->SetLocalPosition(Lerp(at, {0, 0, 0}, Clamp01(elapsed / 0.5f)));
    co_await Engine::NextFrame();
  }
  transform()->SetLocalPosition({0, 0, 0});
}

Engine::Routine FlashCardsCard::TurnFaceUp() {
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float t = elapsed / 0.5f;
    float c = Clamp01(cardFlipAniCurve.Evaluate(t));
    // Two and a half turns, 900 degrees down to 180, which is the front. At c = 0.5 the angle is
    // 630, folded to 270, and the back still shows.
    SetTurn(1080 + (180 - 1080) * c);
    if (t > 1) break;
    co_await Engine::NextFrame();
  }
  auto* m = Gamemanager();
  if (m) m->PlayEffect(0);
  // The cover opens only after the turn, so a finger cannot rub a spinning card.
  if (remove) remove->AbleTouch(true);
  if (m) m->SetStage(GameStage::KeywordSelect);
  state_ = CardState::FrontAble;
}

void FlashCardsCard::StartTutorialCardFlip(bool faceUp) { StartRoutine(TutorialTurn(faceUp)); }

// Two halves of 0.15 s, a quarter turn each. Face up runs 0 to 90 to 180, face down 180 to 270 to
// 360, while the scale swells from 1 to 1.2 and returns because the second half reads the curve
// backwards. The card's state is left alone.
Engine::Routine FlashCardsCard::TutorialTurn(bool faceUp) {
  for (int half = 0; half < 2; ++half) {
    for (float elapsed = 0;;) {
      elapsed += Dt();
      float t = Clamp01(elapsed / 0.15f);
      float curve = Clamp01(cardFlipAniCurve.Evaluate(half == 0 ? t : 1 - t));
      float s = 1 + 0.2f * curve;
      transform()->SetLocalScale({s, s, 1});
      float from = (faceUp ? 0.0f : 180.0f) + 90.0f * static_cast<float>(half);
      SetTurn(from + 90 * t);
      if (elapsed >= 0.15f) break;
      co_await Engine::NextFrame();
    }
  }
}

void FlashCardsCard::StartCardIntro(Engine::Vector3 position, Engine::Vector3 scale,
                                    Engine::Vector3 rotation) {
  StartRoutine(Glide(position, scale, rotation));
}

// Interpolates from the values found at the start. The angles are blended as plain numbers, so a
// rotation from 350 to 10 goes back through 180 rather than across 0. The bob begins once the card
// has arrived.
Engine::Routine FlashCardsCard::Glide(Engine::Vector3 position, Engine::Vector3 scale,
                                      Engine::Vector3 rotation) {
  Engine::Vector3 p0 = transform()->localPosition(), s0 = transform()->localScale();
  Engine::Vector3 r0 = transform()->localEulerAngles();
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float c = Clamp01(animationCurve.Evaluate(elapsed / 0.5f));
    transform()->SetLocalPosition(Lerp(p0, position, c));
    transform()->SetLocalScale(Lerp(s0, scale, c));
    transform()->SetLocalRotation(Engine::Quaternion::Euler(Lerp(r0, rotation, c)));
    if (elapsed > 0.5f) break;
    co_await Engine::NextFrame();
  }
  StartCardAnimation();
}

void FlashCardsCard::StartCardAnimation() {
  // Keeps a single bob running; two would each advance angle_ and move the card.
  StopCardAnimation();
  bob_ = StartRoutine(Bob());
}

void FlashCardsCard::StopCardAnimation() {
  if (bob_) StopRoutine(bob_);
  bob_ = {};
}

Engine::Routine FlashCardsCard::Bob() {
  for (;;) {
    angle_ = std::fmod(angle_ + 1.5f, 360.0f);
    // Reads the position anew and changes y alone, so a sideways Slide can run at the same time.
    // Each frame closes a tenth of the gap to the sine target, which smooths the start from any
    // height.
    Engine::Vector3 p = transform()->localPosition();
    float target = yv * std::sin(angle_ * Engine::Mathf::Deg2Rad);
    transform()->SetLocalPosition({p.x, p.y + (target - p.y) * 0.1f, p.z});
    co_await Engine::NextFrame();
  }
}

void FlashCardsCard::StartCardIdle(bool toSelect) {
  StopCardIdle();
  idle_ = StartRoutine(Pulse(toSelect));
}

void FlashCardsCard::StopCardIdle() {
  if (!idle_) return;
  StopRoutine(idle_);
  idle_ = {};
  // A pulse cut short may leave the card anywhere up to 1.4, so the scale goes back to its resting
  // 1.2.
  transform()->SetLocalScale({1.2f, 1.2f, 1});
}

// One second between scale 1.2 and 1.4 along the curve. The stage changes only at the end, so a
// pulse stopped early never opens card selection.
Engine::Routine FlashCardsCard::Pulse(bool toSelect) {
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float s = 1.2f + 0.2f * Clamp01(idleAniCurve.Evaluate(elapsed / 1));
    transform()->SetLocalScale({s, s, 1});
    if (elapsed >= 1) break;
    co_await Engine::NextFrame();
  }
  if (auto* m = Gamemanager()) m->SetStage(toSelect ? GameStage::CardSelect : GameStage::KeywordSelect);
}

// Called by the cover when enough has been rubbed off. It swaps text[0] for the word label, raises
// the manager's count and leaves the rest to SayWord.
void FlashCardsCard::FinishPaint() {
  auto* m = Gamemanager();
  if (m) {
    m->FlashCardDataCollection(Word(), false);
    m->SetCharAnimation("Answer");
  }
  state_ = CardState::FrontNotAble;
  if (m) m->PlayEffect(3);
  if (particleEff) {
    particleEff->gameObject()->SetActive(true);
    particleEff->Play();
  }
  if (text[0]) text[0]->gameObject()->SetActive(false);
  if (text[1]) text[1]->gameObject()->SetActive(true);
  if (m) {
    m->SetCount(m->Count() + 1);
    m->SetUIText(true);
  }
  StartRoutine(SayWord());
}

Engine::Routine FlashCardsCard::SayWord() {
  co_await Engine::WaitForSeconds(1);
  EngineExtension::PlayOneShotSound(testClip_, 0);
  Activities::ActivityBase::ReportAudio(SpacedWord());
  Activities::ActivityBase::ShowText(SpacedWord());
  // Without a clip the card waits only the pause after it.
  co_await Engine::WaitForSeconds((testClip_ ? testClip_->length() : 0) + 1.2f);
  StartRoutine(Drop());
  // Drop changes y and scale but keeps x, so the manager still gets the column the card stood in.
  if (auto* m = Gamemanager()) m->SortCard(transform()->localPosition().x);
  state_ = CardState::MoveToHat;
}

Engine::Routine FlashCardsCard::Drop() {
  if (auto* m = Gamemanager()) m->PlayEffect(1);
  float x0 = transform()->localPosition().x;
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float t = elapsed / 0.5f;
    // Leaves before drawing a step past the end; the exact final place and a scale of 0 are set
    // below, and only then is the manager asked whether the round is finished.
    if (t > 1) break;
    float s = 1.2f - 0.7f * t;
    transform()->SetLocalPosition({x0, -500 * t, 0});
    transform()->SetLocalScale({s, s, 1});
    co_await Engine::NextFrame();
  }
  transform()->SetLocalPosition({x0, -500, 0});
  transform()->SetLocalScale({0, 0, 0});
  if (auto* m = Gamemanager()) m->CheckFinish();
}

void FlashCardsCard::StartReview(Engine::Vector3 position) { StartRoutine(FlyToReview(position)); }

// Rises from y = -500 to -300 in 0.2 s while doubling its size, then flies to its place in 0.25 s.
// The parent changes after the flight because the positions are local to the old one.
// NarrationAble comes last, so clicks do nothing until the card is in the row.
Engine::Routine FlashCardsCard::FlyToReview(Engine::Vector3 position) {
  Activities::ActivityBase::ShowText(Word());
  transform()->SetLocalScale({0.555f, 0.555f, 1});
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float t = elapsed / 0.2f;
    // Every card reaches the review row at 1.11, the size its review pulse starts from; an unclamped
    // last frame would leave each one a frame-dependent size larger.
    float s = 0.555f + 0.555f * std::min(t, 1.0f);
    transform()->SetLocalScale({s, s, 1});
    transform()->SetLocalPosition({0, -500 + 200 * Clamp01(t), 0});
    if (t >= 1) break;
    co_await Engine::NextFrame();
  }
  for (float elapsed = 0;;) {
    elapsed += Dt();
    transform()->SetLocalPosition(Lerp({0, -300, 0}, position, Clamp01(4 * elapsed)));
    if (elapsed >= 0.25f) break;
    co_await Engine::NextFrame();
  }
  if (auto* m = Gamemanager(); m && m->ScrollCardParent())
    transform()->SetParent(m->ScrollCardParent(), true);
  state_ = CardState::NarrationAble;
}

void FlashCardsCard::EndReview() { StartRoutine(BackToHats()); }

// The way of FlyToReview in reverse: first to (0, -300), then down to -500 while shrinking from
// 1.11 to 0.555. The object is destroyed at the end.
Engine::Routine FlashCardsCard::BackToHats() {
  Engine::Vector3 from = transform()->localPosition();
  for (float elapsed = 0;;) {
    elapsed += Dt();
    transform()->SetLocalPosition(Lerp(from, {0, -300, 0}, Clamp01(4 * elapsed)));
    if (elapsed >= 0.25f) break;
    co_await Engine::NextFrame();
  }
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float t = elapsed / 0.2f;
    float s = 1.11f - 0.555f * std::min(t, 1.0f);
    transform()->SetLocalScale({s, s, 1});
    transform()->SetLocalPosition({0, -300 - 200 * Clamp01(t), 0});
    if (t > 1) break;
    co_await Engine::NextFrame();
  }
  Engine::Destroy(gameObject());
}

Engine::Routine FlashCardsCard::PlayInReview() {
  auto* m = Gamemanager();
  EngineExtension::PlayOneShotSound(testClip_, 0);
  Activities::ActivityBase::ReportAudio(Word());
  // OnClick needs the Review stage, so while this word plays the other cards cannot start theirs.
  if (m) m->SetStage(GameStage::ReviewReading);
  state_ = CardState::NarrationNotAble;
  float length = testClip_ ? testClip_->length() : 0;
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float s = 1.11f + 0.11f * Clamp01(elapsed / 0.2f);
    transform()->SetLocalScale({s, s, 1});
    // Grows to 1.22 in 0.2 s and holds it until the clip's length has passed as well. A 1 s clip
    // holds for 1 s; without a clip the growth alone decides.
    if (elapsed > length && elapsed > 0.2f) break;
    co_await Engine::NextFrame();
  }
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float s = 1.22f - 0.11f * Clamp01(elapsed / 0.2f);
    transform()->SetLocalScale({s, s, 1});
    if (elapsed >= 0.2f) break;
    co_await Engine::NextFrame();
  }
  if (m) m->SetStage(GameStage::Review);
  state_ = CardState::NarrationAble;
}

void FlashCardsCard::StartMoveCard(float moveX) { StartRoutine(Slide(moveX)); }

// The target is fixed at the start as from + moveX, while y and z are read each frame so that the
// bob keeps its effect.
Engine::Routine FlashCardsCard::Slide(float moveX) {
  float from = transform()->localPosition().x, to = from + moveX;
  auto* m = Gamemanager();
  for (float elapsed = 0;;) {
    elapsed += Dt();
    float curve = m ? m->aniCurve.Evaluate(std::min(elapsed / 0.5f, 1.0f)) : Clamp01(elapsed / 0.5f);
    Engine::Vector3 p = transform()->localPosition();
    transform()->SetLocalPosition({from + (to - from) * curve, p.y, p.z});
    SetCardScale(transform()->localPosition().x);
    if (elapsed >= 0.5f) break;
    co_await Engine::NextFrame();
  }
}

// Changes the sibling order, not the scale: near the centre the card becomes the last sibling and
// is drawn over its neighbours. Cards in other states, or at y = -200 and lower, keep their order.
void FlashCardsCard::SetCardScale(float x) {
  if (state_ != CardState::Back && state_ != CardState::CardMove) return;
  Engine::Vector3 p = transform()->localPosition();
  if (std::fabs(p.x + x) < 65 && p.y > -200) transform()->SetAsLastSibling();
}

void FlashCardsCard::SetGamemanager(FlashCardsGameManager* m) { gamemanager_ = m; }

}  // namespace FlashCards
