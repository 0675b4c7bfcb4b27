/*
 * Runs a round of sticker dragging from set-up to the end of the game. InitGame fills blanks,
 * slots and remaining, which share one index with the sprites, keywords and keyword sounds, then
 * starts the demonstration or play. A drag makes a sticker for the first index in remaining; the
 * drop leads to FadeIn, which uses that index up, or to Return, which keeps it for the next try.
 * While moving is set, drag events are ignored; while state is Play, no drag starts and the hint
 * timer stays at 0.
 */
#include "books/games/BookGameSticker.h"

#include "books/reader/Book.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Utf8.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VeskBook2::Game {

namespace {

// Gives null for a missing parent or an index out of range, so callers can probe for optional
// children.
Engine::GameObject* ChildOf(Engine::GameObject* parent, int index) {
  if (!parent || index < 0 || index >= parent->transform()->childCount()) return nullptr;
  return parent->transform()->GetChild(index)->gameObject();
}

void Trigger(Engine::GameObject* object, std::string_view name) {
  if (auto* animator = object ? object->GetComponent<Engine::Animator>() : nullptr) animator->SetTrigger(name);
}

void SetImageColor(Engine::GameObject* object, Engine::Color color) {
  if (auto* image = object ? object->GetComponent<Engine::Image>() : nullptr) image->SetColor(color);
}

// A missing object counts as the origin.
Engine::Vector3 LocalOf(Engine::GameObject* object) {
  return object ? object->transform()->localPosition() : Engine::Vector3{};
}

// Gives 0 without a RectTransform, which makes BalloonY treat the object as having no height.
float HalfHeight(const Engine::GameObject* object) {
  auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
  return rect ? rect->rect().height / 2 : 0;
}

}  // namespace

// Rebuilds the lists from the children of the prefab on each start, so the order of the children
// in the layer decides which blank, slot and sticker belong together.
void BookGameSticker::InitGame() {
  blanks.clear();
  slots.clear();
  remaining.clear();
  if (stickerGameObject) stickerGameObject->SetActive(true);
  prefab = touchBlock ? touchBlock->GetComponent<BookGameStickerPrefab>() : nullptr;
  buttonAnimator = touchBlock ? touchBlock->GetComponent<Engine::Animator>() : nullptr;
  placedCount = 0;
  auto* slotParent = prefab ? prefab->StickerParent() : nullptr;
  int slotCount = slotParent ? slotParent->transform()->childCount() : 0;
  // Holds the indexes still to be placed. Only their order is shuffled; three slots may give 2, 0,
  // 1, and each number still names the same blank and slot.
  for (int i = 0; i < slotCount; ++i) remaining.push_back(i);
  CommonExtension::Shuffle(remaining);
  if (auto* blankParent = prefab ? prefab->BlankParent() : nullptr) {
    for (int i = 0; i < blankParent->transform()->childCount(); ++i) {
      auto* blank = ChildOf(blankParent, i);
      blanks.emplace_back(blank);
      blank->SetActive(true);
      SetImageColor(blank, Engine::Color::white());
    }
  }
  for (int i = 0; i < slotCount; ++i) {
    auto* image = ChildOf(slotParent, i)->GetComponent<Engine::Image>();
    // The finished stickers lie in their slots from the start and are only made invisible here;
    // FadeIn brings them back.
    if (image) image->SetColor(HideColor);
    slots.emplace_back(image);
  }
  if (!answerSound) Debug::LogError("answerSound is null.");
  if (!buttonSound) Debug::LogError("buttonSound is null.");
  if (!narrationSound) Debug::LogError("narrationSound is null.");
  if (!wrongSound) Debug::LogError("wrongSound is null.");
  if (prefab) {
    StopFX(prefab->DragFX());
    StopFX(prefab->DropFX());
  }
  bool due = IsTutorial();
  if (due) {
    if (prefab && prefab->TutorialHandPrefab()) {
      hand = Engine::Instantiate(prefab->TutorialHandPrefab(), transform());
      hand->SetActive(false);
      hand->transform()->SetLocalPosition(LocalOf(prefab->StickerButton()));
      hand->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
      handAnimator = hand->GetComponent<Engine::Animator>();
      if (!handAnimator) Debug::LogError("not found TutorialHand Animator.");
    } else {
      Debug::LogError("not found resources : tutorialHandObj");
    }
    if (!narrationSound) Debug::LogError("not load resources : narrationSound");
  }
  // Set before either path starts, because OnBeginDrag refuses drags for as long as it is true.
  tutorial = due;
  if (tutorial) {
    StartRoutine(TutorialFlow());
  } else {
    StartSticker();
  }
}

// Idle lets the hint timer run and drags begin.
void BookGameSticker::StartSticker() {
  state = StickerState::Idle;
  Engine::Ref<Engine::GameObject> layer = touchBlock;
  // The callback holds a reference of its own and tests it, as the layer may be gone by the time
  // it runs.
  SoundManager::PlayOneShot(buttonSound, 1, 0, [layer] {
    if (layer) layer->SetActive(true);
  });
}

// Serves both the real sticker and the one in the demonstration. Returns null without a template;
// an index without a sprite keeps the template's picture.
Engine::GameObject* BookGameSticker::MakeSticker(int index) {
  if (!prefab || !prefab->StickerObj()) return nullptr;
  auto* made = Engine::Instantiate(prefab->StickerObj(), prefab->StickerParent()->transform());
  made->SetActive(true);
  if (auto* image = made->GetComponent<Engine::Image>()) {
    if (index >= 0 && index < static_cast<int>(stickerSprite.size())) image->SetSprite(stickerSprite[index]);
    image->SetColor(Engine::Color::white());
  }
  auto* rect = made->GetComponent<Engine::RectTransform>();
  // Takes the size of the blank, so the dragged sticker covers exactly the space it has to fill.
  if (rect && index >= 0 && index < static_cast<int>(blanks.size()) && blanks[index])
    if (auto* blankRect = blanks[index]->GetComponent<Engine::RectTransform>())
      rect->SetSizeDelta(blankRect->sizeDelta());
  return made;
}

// Shows one drag by itself: narration, hand and sticker gliding to a blank, fade-out. It leaves
// sticker, remaining and placedCount alone, so the round afterwards still has every index to
// place.
Engine::Routine BookGameSticker::TutorialFlow() {
  Engine::Ref<Engine::GameObject> layer = touchBlock;
  SoundManager::PlayOneShot(buttonSound, 1, 0, [layer] {
    if (layer) layer->SetActive(true);
  });
  // Shared with the callback, which can then still write to it if this routine has ended first.
  auto narrated = std::make_shared<bool>(false);
  SoundManager::PlayOneShot(narrationSound, 1, 0, [narrated] { *narrated = true; });
  while (!*narrated) co_await Engine::NextFrame();
  if (hand) hand->SetActive(true);
  if (handAnimator) {
    handAnimator->SetTrigger("fadein");
    handAnimator->SetInteger("type", 2);
  }
  co_await Engine::WaitForSeconds(2);
  Engine::Ref<Engine::GameObject> demo = MakeSticker(currentIndex);
  auto from = LocalOf(prefab ? prefab->StickerButton() : nullptr);
  auto to = currentIndex < static_cast<int>(blanks.size()) ? LocalOf(blanks[currentIndex].Get()) : from;
  for (float t = 0; t < 1;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // Doubling t brings the hand to the blank in the first half second, then it rests there for
    // the other half: at t = 0.25 it is halfway, from 0.5 on it stays.
    auto at = Engine::Vector3::Lerp(from, to, std::min(2 * t, 1.f));
    if (hand) hand->transform()->SetLocalPosition(at);
    if (demo) demo->transform()->SetLocalPosition(at);
  }
  if (handAnimator) handAnimator->SetTrigger("fadeout");
  Trigger(demo.Get(), "End");
  for (float t = 0; t < 0.5f;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    SetImageColor(demo.Get(), Engine::Color::Lerp(Engine::Color::white(), HideColor, t / 0.5f));
  }
  if (demo) Engine::Destroy(demo.Get());
  if (hand) Engine::Destroy(hand.Get());
  hand = nullptr;
  Debug::Log("Destroy tutoObj.");
  Debug::Log("Tutorial End.");
  state = StickerState::Idle;
  // From here on OnBeginDrag accepts the child's drags.
  tutorial = false;
}

void BookGameSticker::OnBeginDrag(Engine::PointerEventData& data) {
  if (moving || tutorial || state == StickerState::Play) return;
  // The object under the original press comes first, because the pointer may have left the button
  // by the time the drag is recognised.
  Engine::GameObject* pressed = data.pointerPressRaycast.gameObject;
  if (!pressed) pressed = data.pointerCurrentRaycast.gameObject;
  if (!pressed) return;
  // Recording starts with the drag, so the data sent after the drop can cover its whole line.
  StartLineDataCollection();
  SoundManager::PlayOneShot(buttonSound, 1, 3);
  state = StickerState::Play;
  // Only a drag that starts on an object with Button in its name makes a sticker, and only while
  // none exists.
  if (pressed->name().find("Button") != std::string::npos && !sticker) CreateSticker();
  if (sticker) {
    Trigger(sticker.Get(), "Start");
    if (prefab) {
      StopFX(prefab->DropFX());
      PlayFX(prefab->DragFX());
    }
  }
}

void BookGameSticker::CreateSticker() {
  if (moving) return;
  if (remaining.empty()) {
    Debug::Log("Sticker Create DOne.");
    return;
  }
  // Reads the index without removing it. After a wrong drop the same sticker therefore comes
  // again; FadeIn removes it after a right one.
  currentIndex = remaining.front();
  sticker = MakeSticker(currentIndex);
}

void BookGameSticker::OnDrag(Engine::PointerEventData&) {
  if (moving) return;
  MoveSticker();
}

// Sticker and effect get the same local position, so the effect follows the sticker only if their
// parents share one coordinate space.
void BookGameSticker::MoveSticker() {
  if (!sticker) return;
  state = StickerState::Play;
  auto at = GetMousePos();
  sticker->transform()->SetLocalPosition({at.x, at.y, 0});
  if (auto* fx = prefab ? prefab->DragFX() : nullptr) fx->transform()->SetLocalPosition({at.x, at.y, 0});
}

void BookGameSticker::OnEndDrag(Engine::PointerEventData&) {
  if (moving) return;
  // The drag began away from the button or after the last sticker, so nothing is judged or
  // recorded; Idle lets the next one start.
  if (!sticker) {
    state = StickerState::Idle;
    return;
  }
  if (prefab) StopFX(prefab->DragFX());
  Trigger(sticker.Get(), "End");
  auto* blank = currentIndex < static_cast<int>(blanks.size()) ? blanks[currentIndex].Get() : nullptr;
  // Compares local positions of objects under different parents, so these must share origin and
  // scale. The limit itself is a miss: an offset of 60 by 80 is exactly 100 away and counts as
  // wrong.
  if (blank && Engine::Vector3::Distance(sticker->transform()->localPosition(), LocalOf(blank)) < GoalDistance) {
    SoundManager::PlayOneShot(answerSound, 1, 0);
    sticker->SetActive(false);
    if (auto* fx = prefab ? prefab->DropFX() : nullptr) {
      fx->transform()->SetLocalPosition(LocalOf(blank));
      PlayFX(fx);
    }
    auto* slot = currentIndex < static_cast<int>(slots.size()) ? slots[currentIndex].Get() : nullptr;
    if (slot) BalloonSetting(slot);
    StartRoutine(FadeIn(slot, blank));
  } else if (sticker->activeSelf()) {
    // Sends the count of stickers placed so far, which a wrong drop does not change.
    DataCollection(false);
    Debug::Log("stickerObj is Active");
    SoundManager::PlayOneShot(wrongSound, 1, 0);
    Trigger(sticker.Get(), "End");
    if (prefab) PlayFX(prefab->DragFX());
    StartRoutine(Return());
  }
}

// Finishes a right drop over about one second. currentIndex must stay the same until the end, as
// it picks the keyword sound; moving ensures this by holding off new drags.
Engine::Routine BookGameSticker::FadeIn(Engine::Ref<Engine::Image> slot, Engine::Ref<Engine::GameObject> blank) {
  moving = true;
  for (float t = 0; t < 1;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // Blends from the current colour and not from the first one, so the share t applies to what is
    // left and the sticker appears faster than in a straight fade.
    if (slot) slot->SetColor(Engine::Color::Lerp(slot->color(), Engine::Color::white(), t));
    if (auto* image = blank ? blank->GetComponent<Engine::Image>() : nullptr)
      image->SetColor(Engine::Color::Lerp(image->color(), HideColor, 1 - t));
  }
  if (slot) slot->SetColor(Engine::Color::white());
  Debug::Log("Sticker DIssolve.");
  if (blank) blank->SetActive(false);
  Debug::Log("OnEndDrag blank space child setactive false");
  if (currentIndex < static_cast<int>(keywordSounds.size()) && keywordSounds[currentIndex]) {
    SoundManager::PlayOneShot(keywordSounds[currentIndex], 1, 0);
  } else {
    auto keyword = currentIndex < static_cast<int>(keywords.size()) ? keywords[currentIndex] : std::string();
    Debug::LogError(Engine::Format("keyword : {0}, keywordSounds[{1}]", keyword, currentIndex));
  }
  // Nothing waits between here and LastCheck, so no new drag can start before the used index is
  // removed and the count is raised.
  moving = false;
  state = StickerState::Idle;
  if (sticker) Engine::Destroy(sticker.Get());
  sticker = nullptr;
  // The first entry is the one CreateSticker read. The rest may be shuffled only after it has
  // gone, or another index would be dropped in its place.
  if (!remaining.empty()) remaining.erase(remaining.begin());
  if (remaining.size() > 1) CommonExtension::Shuffle(remaining);
  // Raised before the data is sent and before LastCheck, since both read the new count.
  ++placedCount;
  DataCollection(true);
  LastCheck();
}

// Glides a wrong sticker back and destroys it; the next drag makes a new one for the same index.
Engine::Routine BookGameSticker::Return() {
  moving = true;
  auto home = touchBlock ? touchBlock->transform()->localPosition() : Engine::Vector3{};
  auto* fx = prefab ? prefab->DragFX() : nullptr;
  for (float t = 0; sticker;) {
    co_await Engine::NextFrame();
    t += Engine::Time::deltaTime();
    // Starts from the current position each frame with a growing share t, so the sticker speeds up
    // and then eases in. At t = 1 it reaches home, so the loop ends after about a second at the
    // latest.
    auto at = Engine::Vector3::Lerp(sticker->transform()->localPosition(), home, std::min(t, 1.f));
    sticker->transform()->SetLocalPosition(at);
    if (fx) fx->transform()->SetLocalPosition(at);
    if (Engine::Vector3::Distance(at, home) < ReturnDistance) break;
  }
  if (sticker) Engine::Destroy(sticker.Get());
  sticker = nullptr;
  StopFX(fx);
  moving = false;
  state = StickerState::Idle;
}

void BookGameSticker::LastCheck() {
  if (placedCount < static_cast<int>(blanks.size())) return;
  // FadeIn has just set Idle; Play stops drags and hints until the game closes.
  state = StickerState::Play;
  StartRoutine(Closing(1));
}

Engine::Routine BookGameSticker::Closing(float seconds) {
  // FadeIn has just started the last keyword, so its length is added to the pause: a clip of 0.8 s
  // with 1 s gives 1.8 s. Without a clip only the pause remains.
  float keyword = currentIndex < static_cast<int>(keywordSounds.size()) && keywordSounds[currentIndex]
                      ? keywordSounds[currentIndex]->length()
                      : 0;
  co_await Engine::WaitForSeconds(keyword + seconds);
  EndGame(GameType::Sticker);
  if (stickerGameObject) stickerGameObject->SetActive(false);
}

// The result is used as an index into the balloon templates, so their order has to match the enum.
BookGameSticker::StickerBalloon BookGameSticker::BalloonFor(size_t keywordLength, int textMax, bool up) {
  // A keyword of exactly textMax characters is still small: with 5, five characters are small and
  // six are big. A negative limit becomes 0, as the cast would turn it into a huge number.
  bool big = keywordLength > static_cast<size_t>(std::max(textMax, 0));
  if (big) return up ? StickerBalloon::BigUp : StickerBalloon::BigDown;
  return up ? StickerBalloon::SmallUp : StickerBalloon::SmallDown;
}

// Works from the slot's centre, and the downward case mirrors the upward one.
float BookGameSticker::BalloonY(bool up, float pageHalf, float slotHalf, float gap) {
  bool tight = pageHalf - slotHalf < gap;
  if (up) {
    float y = tight ? slotHalf - gap : slotHalf + gap;
    // With a page half of 576 and a gap of 80, a slot half of 100 gives 180, which is kept. A slot
    // half of 400 gives 480, and 480 + 160 passes 576, so the balloon goes to 496.
    return y + 2 * gap > pageHalf ? pageHalf - gap : y;
  }
  float y = tight ? gap - slotHalf : -(slotHalf + gap);
  return y - 2 * gap < -pageHalf ? gap - pageHalf : y;
}

void BookGameSticker::BalloonSetting(Engine::Image* slot) {
  // One balloon exists at a time; the one of the previous sticker goes even if no new one can be
  // made.
  if (balloon) Engine::Destroy(balloon.Get());
  balloon = nullptr;
  if (!slot) return;
  auto keyword = currentIndex < static_cast<int>(keywords.size()) ? keywords[currentIndex] : std::string();
  auto* marker = ChildOf(slot->gameObject(), 0);
  Engine::Vector3 at;
  bool up;
  // A marker, the slot's first child, fixes place and rotation by hand, and the sign of its y
  // picks the variant. Without one, slots in the upper half get the balloon below and the others
  // above.
  if (marker) {
    at = marker->transform()->localPosition();
    up = at.y >= 0;
  } else {
    up = !(slot->transform()->localPosition().y > 0);
    at = {0, BalloonY(up, HalfHeight(gameObject()), HalfHeight(slot->gameObject()), TextBalloonPosGap), 0};
  }
  // Counts characters and not bytes, so a keyword in a script with multi-byte letters is not taken
  // for a long one.
  auto variant = BalloonFor(Engine::Utf8::Length(keyword), TextMax, up);
  auto* templ = prefab ? prefab->TextBalloonPrefabs()[static_cast<int>(variant)].Get() : nullptr;
  if (!templ) {
    Debug::LogError("not loaded textBalloonPrefabs.");
    return;
  }
  balloon = Engine::Instantiate(templ, slot->transform());
  balloon->SetActive(true);
  balloon->transform()->SetLocalPosition(at);
  if (marker) balloon->transform()->SetLocalRotation(marker->transform()->localRotation());
  if (auto* text = balloon->GetComponentInChildren<Engine::Text>(true)) text->SetText(keyword);
}

// Time counts only in Idle; a drag or a spoken hint sets it back to 0.
void BookGameSticker::Update() {
  if (state != StickerState::Idle) {
    hintTime = 0;
    return;
  }
  hintTime += Engine::Time::deltaTime();
  if (hintTime < AffordanceTime) return;
  // The callback may run after the game object is gone, so it goes through a reference that it
  // tests first.
  Engine::Ref<BookGameSticker> self = this;
  auto normal = [self] {
    if (!self) return;
    self->state = StickerState::Idle;
    self->hintTime = 0;
    if (self->buttonAnimator) self->buttonAnimator->SetTrigger("Normal");
    self->hintAnimate = true;
  };
  if (hintAnimate) {
    Debug::Log("Affordance!");
    if (buttonAnimator) buttonAnimator->SetTrigger("Affordance");
    hintAnimate = false;
    ++hintCount;
    // With a count of 3, the first three hints speak and hold Play, so no drag starts until the
    // narration ends and calls normal.
    if (hintCount <= AffordanceCount) {
      state = StickerState::Play;
      SoundManager::PlayOneShot(narrationSound, 1, 0, normal);
      return;
    }
  }
  // Later hints are silent, so no callback ends them. With 7 seconds, the fourth starts its
  // animation at 7 and is set back after 9.
  if (hintCount > AffordanceCount && hintTime > AffordanceTime + 2) normal();
}

// Without an open book the result is dropped silently.
void BookGameSticker::DataCollection(bool correct) {
  if (auto* book = Books::Book::Instance()) book->BookGameDataCollection("Sticker", placedCount, correct);
}

void BookGameSticker::StartLineDataCollection() {
  if (auto* book = Books::Book::Instance()) book->StartRecordingLine();
}

// Clears the count, the lock and the last balloon; the lists are left for InitGame to rebuild.
void BookGameSticker::ResetGame() {
  BookGameManager::ResetGame();
  placedCount = 0;
  moving = false;
  // Hidden until the next start, where the button sound's callback shows it again.
  if (touchBlock) touchBlock->SetActive(false);
  if (balloon) Engine::Destroy(balloon.Get());
  balloon = nullptr;
}

// Accepts null and objects without particles, so the effects in the prefab are optional.
void BookGameSticker::StopFX(Engine::GameObject* fx) {
  if (auto* particles = fx ? fx->GetComponent<Engine::ParticleSystem>() : nullptr) particles->Stop();
}

void BookGameSticker::PlayFX(Engine::GameObject* fx) {
  if (auto* particles = fx ? fx->GetComponent<Engine::ParticleSystem>() : nullptr) particles->Play();
}

}  // namespace VeskBook2::Game
