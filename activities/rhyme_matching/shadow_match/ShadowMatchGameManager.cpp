/*
 * Runs a matching exercise in which six keyword pictures are dragged onto their shadows, three on
 * the left half and then three on the right. The manager's Awake collects the slots and frames and
 * makes itself their host, and its Start deals the keywords out. After the intro and an optional
 * hand tutorial, GameStart wakes the pieces through the callbacks they registered. A drop goes
 * from the easel slot to the frame, which reports to the manager. The manager's match count then
 * decides when to pan to the right half and when to lay out the review, whose finish button leads
 * to the outro.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchGameManager.h"

#include <algorithm>

#include "activities/common/Shuffles.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"
#include "platform/scene/Runtime.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::SequenceManager;

namespace Exercise_ShadowMatch {

namespace {

// The exercise id picks the folder: Picture(7, "cat") loads "ShadowMatch7/cat".
std::shared_ptr<Engine::Sprite> Picture(int exerciseId, const std::string& name) {
  return ::Resources::Load<Engine::Sprite>(Engine::Format("ShadowMatch{0}/{1}", exerciseId, name));
}

void NoPictures(int exerciseId, const std::string& keyword) {
  Debug::LogError(Engine::Format("!!!!! There are no Image Path [ShadowMatch{0}/{1}]", exerciseId, keyword));
}

// The position in the comma-separated entry decides the use: 0 is the picture that is dragged, 1
// the finished picture in the frame, 2 the blank left in the slot, 3 the shadow. Both initializers
// need at least four names.
std::vector<std::string> PicturesOf(const std::string& entry) { return Engine::Strings::Split(entry, ","); }
}  // namespace

// Works in local coordinates from wherever the transform is when the routine starts, so two moves
// running on one transform would overwrite each other frame by frame. A duration of zero skips the
// loop and jumps straight to the target, with no division by zero.
Engine::Routine MoveTo(Engine::Ref<Engine::Transform> t, Engine::Vector3 to, float seconds,
                       Engine::Ease ease) {
  if (!t) co_return;
  Engine::Vector3 from = t->localPosition();
  for (float time = 0; time < seconds && t;) {
    co_await Engine::NextFrame();
    time += Engine::Time::deltaTime();
    // The object can be destroyed during the wait for the next frame, so the reference is tested
    // again. The clamp keeps a late frame from running past the end: 0.32 s into a 0.3 s move
    // gives 1, not 1.07.
    if (t)
      t->SetLocalPosition(from +
                          (to - from) * Engine::Easing::Evaluate(ease, std::min(1.0f, time / seconds)));
  }
  if (t) t->SetLocalPosition(to);
}

Engine::Routine ScaleTo(Engine::Ref<Engine::Transform> t, float to, float seconds, Engine::Ease ease) {
  if (!t) co_return;
  // Only x is read, and the result is written to all three axes, so a transform with uneven scale
  // becomes uniform on the first step.
  float from = t->localScale().x;
  for (float time = 0; time < seconds && t;) {
    co_await Engine::NextFrame();
    time += Engine::Time::deltaTime();
    float s = from + (to - from) * Engine::Easing::Evaluate(ease, std::min(1.0f, time / seconds));
    if (t) t->SetLocalScale({s, s, s});
  }
  if (t) t->SetLocalScale({to, to, to});
}

// ---- easel slot ----

void ShadowMatchEaselImage::Awake() {
  auto* tr = transform();
  parentEaselUI = tr->parent();
  // Child 0 must be the blank and child 1 the draggable picture. With fewer children nothing below
  // is wired, and the null checks on piece_, dragImage and blankObject elsewhere cover that state.
  if (tr->childCount() < 2) return;
  blankObject = tr->GetChild(0)->gameObject();
  dragTarget = tr->GetChild(1)->gameObject();
  dragImage = dragTarget->GetComponent<Engine::Image>();
  if (auto* b = blankObject->GetComponent<Engine::Image>()) b->SetSprite(blankImage);
  piece_ = dragTarget->GetComponent<Activities::DragPiece>();
  if (!piece_) piece_ = dragTarget->AddComponent<Activities::DragPiece>();
  // Any object under the pointer passes here; OnDrop does the real selection by looking for a
  // frame among the hits.
  piece_->dropTest = [](Engine::GameObject* hit) { return hit != nullptr; };
  piece_->settings.returnHomeOnTap = false;
  // The callbacks hold a checked reference instead of a bare this, because they may run after the
  // slot has been destroyed.
  Engine::Ref<ShadowMatchEaselImage> self = this;
  piece_->onBeginDrag = [self](Activities::DragPiece& p) {
    if (!self) return;
    Debug::Log("Drag BEGIN");
    // Touch stays off while the picture is dragged and while it flies back. A match leaves it off,
    // whereas a miss gets it back at the end of ReturnToSlot.
    self->SetTouchable(false);
    self->transform()->SetAsLastSibling();
    if (self->blankObject) self->blankObject->SetActive(true);
    self->StartRoutine(ScaleTo(p.transform(), 1.2f, 0.3f, Engine::Ease::OutBack));
  };
  piece_->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnButtonClick();
  };
  piece_->onDrop = [self](Activities::DragPiece&, Engine::GameObject*, const auto& hits) {
    if (self) self->OnDrop(hits);
  };
  // Pictures can't be moved during the intro or tutorial; OnGameStart lifts this.
  SetTouchable(false);
}

void ShadowMatchEaselImage::Start() {
  // The manager's Awake must have set host by now, otherwise the slot never registers and its
  // picture stays locked.
  if (auto* m = host.Get()) {
    Engine::Ref<ShadowMatchEaselImage> self = this;
    m->OnGameStart([self] {
      if (self) self->OnGameStart();
    });
  }
}

void ShadowMatchEaselImage::SetTouchable(bool on) {
  if (piece_) piece_->ableTouch = on;
}

// Called from the manager's Start, once Awake has found the child objects. With fewer than four
// pictures the error is logged and the old sprites stay, but keyword and sound are still set, so
// matching goes on working.
void ShadowMatchEaselImage::InitializeDragParts(const std::string& keyword,
                                                const std::vector<std::string>& pictures,
                                                const std::string& sound, int exerciseId) {
  keywordTitle = keyword;
  keywordSoundPath = sound;
  if (pictures.size() >= 4) {
    if (dragImage) dragImage->SetSprite(Picture(exerciseId, pictures[0]));
    blankImage = Picture(exerciseId, pictures[2]);
  } else {
    NoPictures(exerciseId, keyword);
  }
  // Awake gave the blank whatever sprite was set then, so the newly loaded one has to be applied
  // again. The blank stays hidden until a drag uncovers the slot.
  if (blankObject)
    if (auto* b = blankObject->GetComponent<Engine::Image>()) b->SetSprite(blankImage);
  if (blankObject) blankObject->SetActive(false);
}

void ShadowMatchEaselImage::OnGameStart() { SetTouchable(true); }

// A tap speaks the keyword and is recorded as an attempt with no coordinate, no matched word and a
// false result. Once the picture is placed, taps are ignored.
void ShadowMatchEaselImage::OnButtonClick() {
  auto* m = host.Get();
  if (!m || placed_) return;
  Debug::Log("Image Clicked");
  m->PlayKeyword(keywordTitle, keywordSoundPath);
  m->RecordMatch(keywordTitle, {}, "", false);
}

void ShadowMatchEaselImage::OnDrop(const std::vector<Engine::RaycastResult>& hits) {
  Debug::Log("Drag END");
  auto* m = host.Get();
  if (!m) return;
  // A drop that hits nothing is sent home without a record.
  if (hits.empty()) {
    Debug::Log("Now pointer is out of screen");
    StartRoutine(ReturnToSlot());
    return;
  }
  // The picture's place in the easel's parent.
  Engine::Vector3 at = dragTarget->transform()->localPosition() + transform()->localPosition() +
                       (parentEaselUI ? parentEaselUI->localPosition() : Engine::Vector3{});
  // The record goes first, before any frame is tried; it names what the visit will find: the frame
  // of the picture's keyword, else the first frame under the pointer.
  std::string tried;
  bool found = false;
  // A dry run of the loop further down, without its side effects. With frames "cat" and "hat"
  // under the pointer, dropping "hat" records "hat" as correct, while dropping "dog" records
  // "cat", the first one hit, as wrong.
  for (auto& hit : hits) {
    auto* frame = hit.gameObject ? hit.gameObject->GetComponent<ShadowMatchFrameImage>() : nullptr;
    if (!frame) continue;
    if (tried.empty()) tried = frame->keywordTitle;
    if (frame->keywordTitle == keywordTitle) {
      found = true;
      break;
    }
  }
  m->RecordMatch(keywordTitle, {at.x, at.y}, found ? keywordTitle : tried, found);
  Engine::Ref<ShadowMatchFrameImage> taker;
  // Each frame that refuses plays the wrong-answer sound, even if a later one accepts: "hat"
  // dropped over "cat" and "hat" sounds wrong once and is then taken. The loop must stop at the
  // first acceptance, because every accepted try adds to the manager's match count.
  for (auto& hit : hits) {
    auto* frame = hit.gameObject ? hit.gameObject->GetComponent<ShadowMatchFrameImage>() : nullptr;
    if (!frame) continue;
    Debug::Log(Engine::Format("Get Frame is : [{0}]", frame->gameObject()->name()));
    if (frame->OnMatchTried(keywordTitle)) {
      taker = frame;
      break;
    }
    EngineExtension::PlayOneShotSound("common_answer_wrong", ShadowMatchGameManager::soundPath, 0);
  }
  if (taker) {
    // Set before the animation starts, so that a tap or an application pause during the snap can't
    // replay the keyword or pull the picture back to its slot.
    placed_ = true;
    StartRoutine(SnapInto(taker));
  } else {
    StartRoutine(ReturnToSlot());
  }
}

Engine::Routine ShadowMatchEaselImage::SnapInto(Engine::Ref<ShadowMatchFrameImage> frame) {
  Engine::Ref<Engine::Transform> picture = dragTarget->transform();
  // Reparenting keeps the world position, so the picture doesn't jump. Local zero is now the
  // frame's origin, which makes the empty vector in the move below mean "onto the frame".
  picture->SetParent(frame->transform(), true);
  // Started without waiting, so the shrink runs alongside the move of the same length.
  StartRoutine(ScaleTo(picture, 1, 0.3f, Engine::Ease::InBack));
  co_await MoveTo(picture, {}, 0.3f);
  auto* m = host.Get();
  if (m) {
    m->PlayEffect(0, 0);
    EngineExtension::PlayOneShotSound("common_answer_correct", ShadowMatchGameManager::soundPath, 0);
  }
  for (float time = 0; time < 0.3f && dragImage;) {
    co_await Engine::NextFrame();
    time += Engine::Time::deltaTime();
    if (dragImage) dragImage->SetColor({1, 1, 1, std::max(0.0f, 1 - time / 0.3f)});
  }
  // The host is fetched again because the manager may have gone during the fade.
  if ((m = host.Get())) m->PlayKeyword(keywordTitle, keywordSoundPath);
  if (picture) picture->gameObject()->SetActive(false);
}

Engine::Routine ShadowMatchEaselImage::ReturnToSlot() {
  Engine::Ref<Engine::Transform> picture = dragTarget->transform();
  StartRoutine(ScaleTo(picture, 1, 0.5f, Engine::Ease::InBack));
  // Awaiting the move keeps the picture untouchable for the 0.5 s flight; the blank is hidden only
  // when the picture covers the slot again.
  co_await MoveTo(picture, {}, 0.5f);
  SetTouchable(true);
  if (blankObject) blankObject->SetActive(false);
}

void ShadowMatchEaselImage::EaselAffordance() { StartRoutine(Pulse()); }

Engine::Routine ShadowMatchEaselImage::Pulse() {
  Engine::Ref<Engine::Transform> picture = dragTarget ? dragTarget->transform() : nullptr;
  co_await ScaleTo(picture, 1.2f, 0.35f, Engine::Ease::OutExpo);
  co_await ScaleTo(picture, 1, 0.25f, Engine::Ease::OutExpo);
}

// On resume, an unplaced picture is put straight back in its slot without animation, since the
// pause may have cut a drag short. The parent is set first so that the zero position counts from
// the slot.
void ShadowMatchEaselImage::OnApplicationPause(bool paused) {
  if (paused || placed_ || !dragTarget) return;
  auto* picture = dragTarget->transform();
  picture->SetParent(transform(), false);
  picture->SetLocalPosition({});
  picture->SetLocalScale({1, 1, 1});
  SetTouchable(true);
  if (blankObject) blankObject->SetActive(false);
}

// ---- frame ----

void ShadowMatchFrameImage::Awake() {
  if (!mainImage) mainImage = GetComponent<Engine::Image>();
  if (mainImage) {
    // Starts fully transparent; FadeIn brings the shadow up when the game starts.
    mainImage->SetColor({1, 1, 1, 0});
    if (auto* button = mainImage->GetComponent<Engine::Button>()) {
      Engine::Ref<ShadowMatchFrameImage> self = this;
      button->onClick.AddListener([self] {
        if (self) self->FrameImageButtonClicked();
      });
    }
  }
}

void ShadowMatchFrameImage::Start() {
  if (auto* m = host.Get()) {
    Engine::Ref<ShadowMatchFrameImage> self = this;
    m->OnGameStart([self] {
      if (self) self->OnGameStart();
    });
  }
}

void ShadowMatchFrameImage::Initialize(const std::string& keyword, const std::vector<std::string>& pictures,
                                       const std::string& sound, int exerciseId) {
  keywordTitle = keyword;
  keywordSoundPath = sound;
  if (titleText) titleText->SetText(keyword);
  if (pictures.size() >= 4) {
    correctImage = Picture(exerciseId, pictures[1]);
    if (mainImage) mainImage->SetSprite(Picture(exerciseId, pictures[3]));
  } else {
    NoPictures(exerciseId, keyword);
  }
  if (auto* button = titleText ? titleText->GetComponent<Engine::Button>() : nullptr) {
    Engine::Ref<ShadowMatchFrameImage> self = this;
    // Clearing first keeps a repeated Initialize from stacking listeners, which would speak and
    // record the keyword several times for one tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (self) self->FrameImageButtonClicked();
    });
  }
}

void ShadowMatchFrameImage::OnGameStart() { StartRoutine(FadeIn()); }

Engine::Routine ShadowMatchFrameImage::FadeIn() {
  // Staggers the row by the frame's order: order 0 starts at once, order 2 after 0.5 s.
  co_await Engine::WaitForSeconds(static_cast<float>(order) * 0.25f);
  for (float time = 0; time < 1 && mainImage;) {
    co_await Engine::NextFrame();
    time += Engine::Time::deltaTime();
    if (mainImage)
      mainImage->SetColor({1, 1, 1, Engine::Easing::Evaluate(Engine::Ease::OutSine, std::min(1.0f, time))});
  }
}

// Not a plain comparison: a match is counted by the manager, which may start the pan or the
// review, and begins the reveal. Calling it twice for one drop would count the match twice.
bool ShadowMatchFrameImage::OnMatchTried(const std::string& keyword) {
  bool match = keyword == keywordTitle;
  if (auto* m = host.Get()) m->ReceiveResultofMatching(match, keyword);
  if (match) StartRoutine(Reveal());
  return match;
}

Engine::Routine ShadowMatchFrameImage::Reveal() {
  // The shadow fades to full opacity (it may still be fading in), then turns into the finished
  // picture; a second fade of the same length ends with the sparkles.
  for (int fade = 0; fade < 2; ++fade) {
    // Read afresh for each pass. If the shadow is at 0.4, the first pass goes from 0.4 to 1; the
    // second then starts at 1 and changes nothing visible, so it acts as a 0.3 s pause before the
    // sparkles.
    float from = mainImage ? mainImage->color().a : 1;
    for (float time = 0; time < 0.3f && mainImage;) {
      co_await Engine::NextFrame();
      time += Engine::Time::deltaTime();
      if (mainImage) mainImage->SetColor({1, 1, 1, from + (1 - from) * std::min(1.0f, time / 0.3f)});
    }
    if (fade == 0 && mainImage) {
      mainImage->SetColor({1, 1, 1, 1});
      mainImage->SetSprite(correctImage);
    }
  }
  if (particle) particle->SetActive(true);
}

void ShadowMatchFrameImage::FrameImageButtonClicked() {
  auto* m = host.Get();
  if (!m) return;
  m->PlayKeyword(keywordTitle, keywordSoundPath);
  m->RecordMatch(keywordTitle, {}, "", false);
}

// ---- manager ----

void ShadowMatchGameManager::Awake() {
  RegisterInstance();
  TakeExercise();
  // The pan target for the background's x, negative whichever row lies further right: rows at 0
  // and 1900 give -1900, which slides the background to the left.
  if (rightFrame && leftFrame)
    distanceLeft2Right = -std::abs(rightFrame->localPosition().x - leftFrame->localPosition().x);
  for (auto* tag : Engine::GameObject::FindGameObjectsWithTag("nameTag")) nameTags.emplace_back(tag);
  // Takes one part from each direct child of the parent. The component type to look for comes from
  // the list's element type, so one lambda serves both easels and frames.
  auto collect = [](Engine::Transform* parent, auto& list) {
    using Part = std::remove_pointer_t<decltype(list.front().Get())>;
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto* part = parent->GetChild(i)->GetComponentInChildren<Part>(true)) list.emplace_back(part);
  };
  collect(rightEasel.Get(), easelImageList_Right);
  collect(leftEasel.Get(), easelImageList_Left);
  collect(rightFrame.Get(), frameImageList_Rigth);
  collect(leftFrame.Get(), frameImageList_Left);
  for (auto* list : {&easelImageList_Right, &easelImageList_Left})
    for (auto& easel : *list) easel->host = this;
  for (auto* list : {&frameImageList_Rigth, &frameImageList_Left})
    for (auto& frame : *list) frame->host = this;
  if (finishReviewButton) {
    Engine::Ref<ShadowMatchGameManager> self = this;
    finishReviewButton->onClick.AddListener([self] {
      if (self) self->EndReview();
    });
    finishReviewButton->gameObject()->SetActive(false);
  }
  masterTable_ = ReadRow<Orvane::MasterTableRhymeShadowMatching>();
  if (masterTable_) {
    const Row& r = *masterTable_;
    // The part counts are checked along with the row, so the lists above must be filled first.
    // Start relies on these sizes when it indexes six keywords and three parts a half without
    // further tests.
    RowChecks need;
    need(r.KeywordDC.size() >= 6, "six keywords");
    need(r.KeywordPathDC.size() >= 6, "six picture lists");
    need(r.SoundKeyword.size() >= 6, "six keyword sounds");
    need(easelImageList_Left.size() == 3 && easelImageList_Right.size() == 3 &&
             frameImageList_Left.size() == 3 && frameImageList_Rigth.size() == 3,
         "three easel slots and three frames a half");
    need.FrameColumns(r.IntroSentence, r.IntroSentenceAudio, r.OutroSentence, r.OutroSentenceAudio);
    Accept(need);
    version = r.Version;
  }
  // Shrunk to nothing so that Tutorial can place the hand unseen and then grow it.
  if (tutorialHand) tutorialHand->SetLocalScale({0, 0, 0});
  isFirstGame = launch().tutorial;
  // Taken before anything moves, as the layout that ResetPositions goes back to.
  if (background) defaultPosBG = background->localPosition();
  if (rightFrame) defaultPosRF = rightFrame->localPosition();
  if (leftFrame) defaultPosLF = leftFrame->localPosition();
  if (rightEasel) defaultPosEasel = rightEasel->localPosition();
}

void ShadowMatchGameManager::Start() {
  if (refused() || !masterTable_) return;
  const Row& r = *masterTable_;
  std::vector<int> order{0, 1, 2, 3, 4, 5};
  // The shuffled order decides which keywords fall in which half. Shuffling easels and frames
  // separately keeps a picture's place in its row from giving away the place of its shadow.
  Activities::Shuffle(order);
  Activities::Shuffle(easelImageList_Left);
  Activities::Shuffle(frameImageList_Left);
  Activities::Shuffle(easelImageList_Right);
  Activities::Shuffle(frameImageList_Rigth);
  for (size_t i = 0; i < 6; ++i) {
    // For i = 4 the half is right and j is 1; if order[4] is 0, keyword 0 goes to the second easel
    // and the second frame of the shuffled right lists. Slot and frame get the same k, so every
    // picture has its shadow in its own half.
    auto k = static_cast<size_t>(order[i]);
    bool left = i < 3;
    size_t j = i % 3;
    auto pictures = PicturesOf(r.KeywordPathDC[k]);
    (left ? easelImageList_Left : easelImageList_Right)[j]->InitializeDragParts(
        r.KeywordDC[k], pictures, r.SoundKeyword[k], exerciseID);
    (left ? frameImageList_Left : frameImageList_Rigth)[j]->Initialize(r.KeywordDC[k], pictures,
                                                                       r.SoundKeyword[k], exerciseID);
    (left ? leftKeywordList_ForDataCollection : rightKeywordList_ForDataCollection).push_back(r.KeywordDC[k]);
  }
  // Play begins on the left; the third match switches this to the right half's words.
  LorRKeywordList_ForDataCollection = leftKeywordList_ForDataCollection;
  Engine::Ref<ShadowMatchGameManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::rusk, r.IntroSentence, r.OutroSentence, r.IntroSentenceAudio,
                r.OutroSentenceAudio, [self] {
                  if (self) self->IntroCallBack();
                });
}

void ShadowMatchGameManager::IntroCallBack() {
  if (isFirstGame)
    StartRoutine(Tutorial());
  else
    GameStart();
}

Engine::Routine ShadowMatchGameManager::Tutorial() {
  co_await Engine::NextFrame();
  Engine::Ref<Engine::Transform> hand = tutorialHand;
  if (hand && BelowSideDestination.size() == 3 && UpperSideDestination.size() == 3) {
    // The drawn number indexes a list of three, so the upper bound has to be exclusive.
    auto& from = BelowSideDestination[static_cast<size_t>(Engine::Random::Range(0, 3))];
    auto& to = UpperSideDestination[static_cast<size_t>(Engine::Random::Range(0, 3))];
    if (from) hand->SetPosition(from->position());
    hand->gameObject()->SetActive(true);
    co_await ScaleTo(hand, 1, 0.5f, Engine::Ease::OutBack);
    // The target is a world position, while MoveTo works in local ones, hence the conversion
    // through the hand's parent.
    if (to && hand)
      co_await MoveTo(hand, hand->parent()->InverseTransformPoint(to->position()), 0.75f,
                      Engine::Ease::OutQuad);
    co_await ScaleTo(hand, 0, 0.5f, Engine::Ease::InBack);
    if (hand) {
      auto at = hand->position();
      at.y = 500;
      co_await MoveTo(hand, hand->parent()->InverseTransformPoint(at), 0.5f);
    }
  }
  // Outside the condition, so the game starts even when the hand or its marker points aren't set
  // up.
  GameStart();
}

// An index past the end of the list is ignored, so a missing effect clip means silence rather than
// a bad access.
void ShadowMatchGameManager::PlayEffect(size_t index, int channel) const {
  if (index < TempEffectSoundClipList.size())
    EngineExtension::PlayOneShotSound(TempEffectSoundClipList[index], soundPath, channel);
}

void ShadowMatchGameManager::PlayKeyword(const std::string& keyword, const std::string& sound) const {
  EngineExtension::PlayOneShotSound(sound, soundPath, 0);
  ReportAudio(keyword);
}

void ShadowMatchGameManager::GameStart() {
  Engine::Ref<ShadowMatchGameManager> self = this;
  // Starts the spoken instruction and the music. It is handed to the opening effect as its
  // callback, or run directly when there is no fourth clip, so a short clip list doesn't lose
  // them.
  auto after = [self] {
    if (!self) return;
    EngineExtension::PlayOneShotSound(self->masterTable_->InstructionSentenceAudio, soundPath, 1);
    EngineExtension::PlaySound(self->masterTable_->SoundBgm, soundPath, true, 0);
  };
  if (TempEffectSoundClipList.size() > 3)
    EngineExtension::PlayOneShotSound(TempEffectSoundClipList[3], soundPath, 0, after);
  else
    after();
  isGameStart = true;
  // Loops over a copy, so a callback that adds or removes registrations can't invalidate the
  // iteration.
  auto callbacks = gameStart;
  for (auto& call : callbacks) call();
}

void ShadowMatchGameManager::GameEnd() {
  auto callbacks = gameEnd;
  for (auto& call : callbacks) call();
}

void ShadowMatchGameManager::ReceiveResultofMatching(bool success, const std::string& keyword) {
  Debug::Log(Engine::Format("isMatch : [{0}] is received in Game Manager", success));
  // A miss changes nothing here: the count and the lists move only on a match.
  if (!success) return;
  ++matchSuccessCount;
  auto drop = [&keyword](auto& list) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](auto& s) { return s && s->keywordTitle == keyword; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
  };
  // The matched slot leaves its list so that AffordanceStart picks among the pictures still to be
  // placed. The right list is searched only if the left one doesn't hold the keyword.
  if (easelImageList_Left.empty() || !drop(easelImageList_Left)) drop(easelImageList_Right);
  if (matchSuccessCount == 3) {
    // Reached from within OnDrop, after it has recorded the third match, so that record is made
    // while the left words are still set.
    LorRKeywordList_ForDataCollection = rightKeywordList_ForDataCollection;
    StartRoutine(GoToRightSide_NoneEase(2));
  } else if (matchSuccessCount == matchSuccessMaxCount) {
    StartRoutine(LetsReviewMode_NoneEase(1));
  }
}

Engine::Routine ShadowMatchGameManager::GoToRightSide_NoneEase(float delay) {
  co_await Engine::WaitForSeconds(delay);
  PlayEffect(2, 0);
  if (background) {
    auto to = background->localPosition();
    to.x = distanceLeft2Right;
    StartRoutine(MoveTo(background, to, 2, Engine::Ease::OutExpo));
  }
  co_await Engine::WaitForSeconds(1.5f);
  // By 1.5 s the 2 s pan, which slows towards its end, has almost arrived. The left row is then
  // parked under the right one at y -1000, from where the review raises it.
  if (leftFrame && rightFrame) leftFrame->SetLocalPosition({rightFrame->localPosition().x, -1000, 0});
  // Takes the wait back out of the idle time. After the third match that is 2 + 1.5 = 3.5 s, so
  // the hint doesn't come early on the right half; a touch in between can leave the value below
  // zero, which only delays it.
  timmer -= delay + 1.5f;
}

// Expects GoToRightSide_NoneEase to have parked the left row already, because the final height is
// worked out from that position.
Engine::Routine ShadowMatchGameManager::LetsReviewMode_NoneEase(float delay) {
  co_await Engine::WaitForSeconds(delay);
  PlayEffect(1, 0);
  for (auto& tag : nameTags)
    if (tag) tag->SetActive(false);
  if (chair) chair->SetActive(false);
  co_await Engine::NextFrame();
  auto up = [this](Engine::Ref<Engine::Transform> t, float y, float seconds) {
    if (!t) return;
    auto to = t->localPosition();
    to.y = y;
    StartRoutine(MoveTo(t, to, seconds));
  };
  if (rightFrame) up(rightFrame, upMoveValueOfRightFrame, 1);
  if (background) up(background, upMoveValueOfBg, 1.5f);
  if (rightEasel) up(rightEasel, rightEasel->localPosition().y - 500, 1);
  for (auto* list : {&frameImageList_Left, &frameImageList_Rigth})
    for (auto& frame : *list)
      if (frame) StartRoutine(ScaleTo(frame->transform(), 0.8f, 1, Engine::Ease::InBack));
  co_await Engine::WaitForSeconds(0.3f);
  // Cancels the row's parked height. At y -1000 this gives -60 + 1000 + 30 = 970, which puts
  // frames of an unscaled row at -30 in the row's parent.
  float d = -60 - (leftFrame ? leftFrame->localPosition().y : 0) + 30;
  // The left row's frames in their order in the row.
  std::vector<Engine::Ref<ShadowMatchFrameImage>> row = frameImageList_Left;
  // Start shuffled the list, so it is sorted back to make the frames rise in row order. The sort
  // works on a copy and leaves the member list alone.
  std::sort(row.begin(), row.end(), [](auto& a, auto& b) { return a->order < b->order; });
  for (size_t i = 0; i < row.size(); ++i) {
    Engine::Ref<Engine::Transform> t = row[i]->transform();
    Engine::Ref<ShadowMatchGameManager> self = this;
    // Everything is passed as a parameter instead of captured: a coroutine keeps copies of its
    // by-value parameters, but a lambda's captures would be gone once this function's scope ends,
    // while the routine is still waiting.
    auto rise = [](Engine::Ref<Engine::Transform> t, float d, float wait, bool last,
                   Engine::Ref<ShadowMatchGameManager> self) -> Engine::Routine {
      co_await Engine::WaitForSeconds(wait);
      if (!t) co_return;
      auto at = t->localPosition();
      // Rises 10 above the resting height and then settles. With three frames the waits are 0, 0.2
      // and 0.4 s, so the last one finishes after about 1.5 s and opens the review.
      co_await MoveTo(t, {at.x, d + 10, at.z}, 0.8f, Engine::Ease::OutQuart);
      co_await MoveTo(t, {at.x, d, at.z}, 0.3f);
      if (last && self) self->GameEndStateAndReview();
    };
    StartRoutine(rise(t, d, 0.2f * static_cast<float>(i), i + 1 == row.size(), self));
  }
}

void ShadowMatchGameManager::GameEndStateAndReview() {
  Debug::Log("Gmae End and Review State");
  IsGameEndAndReview = true;
  if (finishReviewButton) finishReviewButton->gameObject()->SetActive(true);
  CommonDataCollectionManager::GoalAchieved();
}

void ShadowMatchGameManager::EndReview() {
  if (finishReviewButton) {
    // Disabled first so that a second press during the shrink can't finish the exercise twice. The
    // sounds are stopped before the outro begins, since stopping them later would cut it off.
    finishReviewButton->SetInteractable(false);
    StartRoutine(ScaleTo(finishReviewButton->transform(), 0, 0.5f, Engine::Ease::InBack));
  }
  SoundManager::AllStop();
  FinishWithOutro();
}

void ShadowMatchGameManager::AffordanceStart() {
  EngineExtension::PlayOneShotSound("voice/rusk_lets_match", soundPath, 1);
  // Follows the half in play. The lists hold unmatched slots only, so a picture already placed is
  // never hinted.
  auto& list = matchSuccessCount < 3 ? easelImageList_Left : easelImageList_Right;
  if (list.empty()) return;
  auto& slot = list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
  if (slot) slot->EaselAffordance();
}

// Puts back the layout and rearms the A and D keys; the match count and the keyword lists stay as
// they are.
void ShadowMatchGameManager::ResetPositions() {
  if (background) background->SetLocalPosition(defaultPosBG);
  if (rightFrame) rightFrame->SetLocalPosition(defaultPosRF);
  if (leftFrame) leftFrame->SetLocalPosition(defaultPosLF);
  if (rightEasel) rightEasel->SetLocalPosition(defaultPosEasel);
  for (auto& frame : frameImageList_Left)
    if (frame) frame->transform()->SetLocalPosition({frame->transform()->localPosition().x, -2, 0});
  isPlayedL2R = isPlayed = false;
  for (auto& tag : nameTags)
    if (tag) tag->SetActive(true);
  if (chair) chair->SetActive(true);
}

void ShadowMatchGameManager::Update() {
  // Developer keys, only while debug logging is on.
  if (Engine::Log::IsEnabled()) {
    using Engine::Input;
    using Engine::KeyCode;
    if (Input::GetKeyDown(KeyCode::R)) ResetPositions();
    if (Input::GetKeyDown(KeyCode::A) && !isPlayedL2R) {
      isPlayedL2R = true;
      StartRoutine(GoToRightSide_NoneEase(0));
    }
    // Needs A first, because the review builds on where the pan leaves the left row.
    if (Input::GetKeyDown(KeyCode::D) && isPlayedL2R && !isPlayed) {
      isPlayed = true;
      StartRoutine(LetsReviewMode_NoneEase(0));
    }
  }
  // Hints are given only between the start of the game and the last match. Holding a touch keeps
  // the idle time at zero, and five seconds without one bring a hint and start the count again.
  if (!isGameStart || matchSuccessCount >= matchSuccessMaxCount) return;
  if (Engine::Input::GetMouseButton(0)) {
    timmer = 0;
    return;
  }
  timmer += Engine::Time::deltaTime();
  if (timmer >= 5) {
    timmer = 0;
    AffordanceStart();
  }
}

void ShadowMatchGameManager::ShadowMatchDataCollection(
    const std::string& word, const std::vector<std::string>& keywords,
    ShadowMatchReHelper::DataCollection_ShadowMatch_Coordinate coordinate, const std::string& matched,
    bool correct, bool review) const {
  LogRecord(DataCollection_ShadowMatch{word, keywords, coordinate, matched, correct, review});
}

void ShadowMatchGameManager::OnLeaving() { SoundManager::AllStop(); }

// ---- back button ----

void ShadowMatchBackButton::Awake() {
  // A button assigned beforehand takes precedence over the one on the same object.
  if (!backbutton) backbutton = GetComponent<Engine::Button>();
  if (!backbutton) return;
  Engine::Ref<ShadowMatchBackButton> self = this;
  backbutton->onClick.AddListener([self] {
    if (self) self->OnBackButtonClicked();
  });
}

void ShadowMatchBackButton::OnBackButtonClicked() {
  // The handler switches the button off at its end, so this test also turns away a further click
  // event and the unit is closed once.
  if (!backbutton || !backbutton->interactable()) return;
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::back);
  Lessons::LessonRoot::BeforeSceneChange();
  // Only the first press counts.
  backbutton->SetInteractable(false);
}

void ShadowMatchGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

}  // namespace Exercise_ShadowMatch
