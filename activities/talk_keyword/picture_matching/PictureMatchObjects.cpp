/*
 * Runs one drag-and-match exchange between easel pictures and titled frames, and shows the round
 * banner. A drop passes each hit to the picture's OnMatchCheck, and the answer comes back through
 * MatchFinish, which carries a right picture into its frame or plays the wrong sound. OnDrop then
 * sends the picture home if it still hangs under easelParent. Initialize has to come before
 * OnGameStart on both kinds of object, since it closes the input that OnGameStart opens. One flag
 * shared by the pictures blocks new presses while a right match plays out.
 */
#include "activities/talk_keyword/picture_matching/PictureMatchObjects.h"

#include <utility>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/PerWorld.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace PictureMatch {

namespace {
constexpr const char* kFolder = "Sounds_talk_picture_matching/";
Engine::PerWorld<bool> easelInput;
}  // namespace

// A missing sound must still run onEnd: the end of a right match gives the drag input back there,
// and a tapped frame its buttons. In that case onEnd runs before this call returns.
void PlayMatchSound(const std::string& name, int channel, std::function<void()> onEnd) {
  auto clip = name.empty() ? nullptr : Resources::Load<Engine::AudioClip>(kFolder + name);
  if (!clip) {
    if (onEnd) onEnd();
    return;
  }
  SoundManager::PlayOneShot(clip, 1.0f, channel, std::move(onEnd));
}

void PictureMatchFrame::Awake() {
  Engine::Ref<PictureMatchFrame> self = this;
  for (auto* button : {frameButton.Get(), blackTextButton.Get(), blueTextButton.Get()})
    if (button)
      button->onClick.AddListener([self] {
        if (self) self->FrameImageButtonClicked();
      });
}

// Puts the frame in its unanswered state: blank picture, particle off, title on the black button
// but at alpha 0. The title stays invisible until OnGameStart fades it in, and taps are refused
// until then too.
void PictureMatchFrame::Initialize(const std::string& keyWord, std::shared_ptr<Engine::Sprite> correct,
                                   std::shared_ptr<Engine::Sprite> blank, const std::string& soundPath,
                                   const std::string& appear) {
  keywordTitle = keyWord;
  keywordSoundPath = soundPath;
  correctImage = std::move(correct);
  blankImage = std::move(blank);
  appearSound = appear;
  // Both titles take the word now, so the swap from black to blue button after a match needs no
  // further text change.
  for (auto* text : {titleText.Get(), correctTitleText.Get()})
    if (text) text->SetText(keyWord);
  if (titleText) {
    titleText->gameObject()->SetActive(true);
    auto color = titleText->color();
    color.a = 0;
    titleText->SetColor(color);
  }
  if (mainImage) {
    mainImage->SetSprite(blankImage);
    auto color = mainImage->color();
    color.a = 1;
    mainImage->SetColor(color);
  }
  if (particle) particle->SetActive(false);
  if (blackTextButton) blackTextButton->gameObject()->SetActive(true);
  // The post-match title shows on its own button once the picture is in.
  if (blueTextButton) blueTextButton->gameObject()->SetActive(false);
  isInput = false;
}

void PictureMatchFrame::OnGameStart() {
  isInput = true;
  Engine::Ref<PictureMatchFrame> self = this;
  // The titles appear one after another by scene order: order 0 has no delay, order 2 waits 2 *
  // 0.25 = 0.5 s. Taps are accepted from the start, before the title shows.
  EngineExtension::WaitForSeconds(this, order * 0.25f, [self] {
    if (!self) return;
    if (self->TextAppearAnimator) self->TextAppearAnimator->SetTrigger("Appear");
    if (self->titleText) Engine::TweenFade(self->titleText.Get(), 1, 0.3f);
  });
}

// A wrong keyword changes nothing on the frame and is merely reported. A right one starts a timed
// reveal: the picture at 0.3 s, the title swap at 0.5 s, the particle at 0.6 s.
void PictureMatchFrame::OnMatchTried(const std::string& keyword) {
  bool correct = keyword == keywordTitle;
  if (correct) {
    isInput = false;
    if (mainImage) {
      Engine::Ref<PictureMatchFrame> self = this;
      // Initialize left the alpha at 1, so this fade to 1 serves as a 0.3 s timer. It matches the
      // 0.3 s flight in MatchFinish, so the frame's picture changes as the dragged one lands.
      Engine::TweenFade(mainImage.Get(), 1, 0.3f).OnComplete([self] {
        if (self && self->mainImage) self->mainImage->SetSprite(self->correctImage);
      });
      Engine::TweenFade(mainImage.Get(), 1, 0.3f).SetDelay(0.3f).OnComplete([self] {
        if (self) self->SetActiveParticle(true);
      });
      EngineExtension::WaitForSeconds(this, 0.5f, [self] {
        if (!self) return;
        if (self->TextAppearAnimator) self->TextAppearAnimator->SetTrigger("Exit");
        if (self->blackTextButton) self->blackTextButton->gameObject()->SetActive(false);
        if (self->blueTextButton) self->blueTextButton->gameObject()->SetActive(true);
      });
    }
  }
  // The result is reported at once, while the reveal above is still running, so the listener must
  // not assume the frame has finished changing.
  if (OnMatchCheck) OnMatchCheck(correct, keyword);
}

void PictureMatchFrame::SetActiveParticle(bool active) {
  if (!particle) {
    Debug::LogError("Null is PictureMatch Frame Particle");
    return;
  }
  particle->SetActive(active);
}

void PictureMatchFrame::SetButtons(bool interactable) {
  for (auto* button : {frameButton.Get(), blackTextButton.Get(), blueTextButton.Get()})
    if (button) button->SetInteractable(interactable);
}

// Says the frame's word and refuses further taps until the sound ends, so repeated taps cannot
// stack it. With no clip both settings are restored before the call returns.
void PictureMatchFrame::FrameImageButtonClicked() {
  if (!isInput) return;
  SetButtons(false);
  isInput = false;
  CommonDataCollectionManager::AudioPlayed(keywordTitle);
  Engine::Ref<PictureMatchFrame> self = this;
  PlayMatchSound(keywordSoundPath, 0, [self] {
    if (!self) return;
    self->SetButtons(true);
    self->isInput = true;
  });
}

// Returns a reference so that callers can assign through it. A change made by one picture holds
// for all of them.
bool& PictureMatchEaselImage::isInput() { return *easelInput; }

void PictureMatchEaselImage::Awake() {
  // The picture's home. Later code compares the current parent with it to tell a picture still on
  // the easel from one taken into a frame.
  easelParent = dragTarget ? dragTarget->transform()->parent() : transform();
  if (!dragTarget) return;
  auto* piece = dragTarget->gameObject()->AddComponent<Activities::DragPiece>();
  piece_ = piece;
  piece->settings.dragThreshold = 5;
  // Two conditions must hold: this picture is still unmatched and started, and the shared input is
  // open.
  piece->mayPress = [self = Engine::Ref<PictureMatchEaselImage>(this)](const Activities::DragPiece&) {
    return self && self->touchable && isInput();
  };
  Engine::Ref<PictureMatchEaselImage> self = this;
  piece->onBeginDrag = [self](Activities::DragPiece& p) {
    if (!self) return;
    // No second grab during the drag or the way back; the end of FlyBack turns it on again, as do
    // Initialize and the return from a pause.
    p.ableTouch = false;
    Engine::TweenScale(p.transform(), 1.2f, 0.3f).SetEase(Engine::Ease::OutBack);
    self->transform()->SetAsLastSibling();
    if (self->OnStartLineCollect) self->OnStartLineCollect();
  };
  piece->onTap = [self](Activities::DragPiece&) {
    if (self) self->OnButtonClick();
  };
  piece->onDrop = [self](Activities::DragPiece&, Engine::GameObject* target, const auto& hits) {
    if (self) self->OnDrop(target, hits);
  };
}

void PictureMatchEaselImage::Initialize(const std::string& keyword_,
                                        std::shared_ptr<Engine::Sprite> easelImage,
                                        const std::string& soundPath, const std::string& correctSound,
                                        const std::string& wrongSound) {
  // Setting up any one picture closes dragging for all, and OnGameStart opens only touchable, so
  // the shared flag has to be set to true separately once the page is ready.
  isInput() = false;
  keyword = keyword_;
  keywordSoundPath = soundPath;
  correctSoundPath = correctSound;
  wrongSoundPath = wrongSound;
  touchable = false;
  if (piece_) piece_->ableTouch = true;
  if (!dragTarget) return;
  dragTarget->gameObject()->SetActive(true);
  dragTarget->SetSprite(std::move(easelImage));
  dragTarget->SetColor({1, 1, 1, 1});
  // Reparent first: the local position and scale below are meant relative to the easel, not to a
  // frame the picture may still hang in.
  if (easelParent) dragTarget->transform()->SetParent(easelParent.Get(), false);
  dragTarget->transform()->SetLocalPosition(Engine::Vector3::zero());
  dragTarget->transform()->SetLocalScale(Engine::Vector3::one());
}

void PictureMatchEaselImage::OnGameStart() { touchable = true; }

void PictureMatchEaselImage::OnApplicationPause(bool paused) {
  if (paused || !dragTarget) return;
  // A drag the pause cut short lets go of the finger.
  if (piece_ && piece_->isHeld()) {
    piece_->SetEnabled(false);
    piece_->SetEnabled(true);
  }
  auto* t = dragTarget->transform();
  // A right match's way into its frame goes on: its end gives the input back.
  if (t->parent() == easelParent.Get()) Engine::Tweens::Kill(t);
  t->SetLocalPosition(Engine::Vector3::zero());
  t->SetLocalScale(Engine::Vector3::one());
  // Set here because the fly-back that would have done it may have been killed above.
  if (piece_) piece_->ableTouch = true;
}

// Every hit goes to the match check, frame or not, but a record is made per hit that carries a
// frame. Dropping "cat" on the frame "dog" records cat, dog, false; hits without any frame give
// one record with an empty title. With no hits there is neither check nor record, just the flight
// home.
void PictureMatchEaselImage::OnDrop(Engine::GameObject*, const std::vector<Engine::RaycastResult>& hits) {
  if (!hits.empty()) {
    bool anyFrame = false;
    Engine::Ref<PictureMatchEaselImage> self = this;
    for (const auto& hit : hits) {
      auto* frame = hit.gameObject ? hit.gameObject->GetComponent<PictureMatchFrame>() : nullptr;
      if (OnMatchCheck)
        OnMatchCheck(keyword, hit.gameObject, [self](PictureMatchFrame* f, bool correct) {
          if (self) self->MatchFinish(f, correct);
        });
      if (!frame) continue;
      anyFrame = true;
      if (OnDataCollection)
        OnDataCollection(keyword, frame->KeywordTitle(), frame->KeywordTitle() == keyword);
    }
    if (!anyFrame && OnDataCollection) OnDataCollection(keyword, "", false);
  }
  // A correct match has taken the picture into the frame already.
  if (dragTarget && dragTarget->transform()->parent() == easelParent.Get()) FlyBack();
}

void PictureMatchEaselImage::FlyBack() {
  auto* t = dragTarget->transform();
  Engine::TweenScale(t, 1.0f, 0.5f).SetEase(Engine::Ease::InBack);
  Engine::Ref<Activities::DragPiece> piece = piece_;
  Engine::TweenLocalMove(t, Engine::Vector3::zero(), 0.5f).OnComplete([piece] {
    if (piece) piece->ableTouch = true;
  });
}

// Plays out the verdict. A wrong one, or a missing frame or picture, reopens the input at once for
// another try. A right one keeps it closed through the chain: 0.3 s flight, right sound, 0.3 s
// fade, then the keyword sound, whose end reopens it.
void PictureMatchEaselImage::MatchFinish(PictureMatchFrame* frame, bool isCorrect) {
  isInput() = false;
  if (!isCorrect || !frame || !dragTarget) {
    isInput() = true;
    PlayMatchSound(wrongSoundPath, 0);
    return;
  }
  touchable = false;
  auto* t = dragTarget->transform();
  // Keeping the world position lets the flight start where the finger let go. The new parent also
  // tells OnDrop not to fly the picture back.
  t->SetParent(frame->transform(), true);
  Engine::TweenScale(t, 1.0f, 0.3f).SetEase(Engine::Ease::InBack);
  Engine::Ref<PictureMatchEaselImage> self = this;
  Engine::TweenLocalMove(t, Engine::Vector3::zero(), 0.3f).OnComplete([self] {
    if (!self || !self->dragTarget) return;
    PlayMatchSound(self->correctSoundPath, 0);
    Engine::TweenFade(self->dragTarget.Get(), 0, 0.3f).OnComplete([self] {
      if (!self || !self->dragTarget) return;
      self->dragTarget->gameObject()->SetActive(false);
      // The hidden picture goes home right away, ready for the next Initialize, which also
      // restores its alpha from 0.
      self->dragTarget->transform()->SetParent(self->easelParent.Get(), false);
      self->dragTarget->transform()->SetLocalPosition(Engine::Vector3::zero());
      CommonDataCollectionManager::AudioPlayed(self->keyword);
      // The callback captures nothing, so the input reopens even if this picture is gone by then.
      PlayMatchSound(self->keywordSoundPath, 0, [] { isInput() = true; });
    });
  });
}

void PictureMatchEaselImage::OnButtonClick() {
  PlayMatchSound(keywordSoundPath, 0);
  CommonDataCollectionManager::AudioPlayed(keyword);
}

// A hint swell of 0.35 s up and 0.25 s down, 0.6 s in all; it leaves the input flags alone.
void PictureMatchEaselImage::EaselAffordance() {
  if (!dragTarget) return;
  auto seq = Engine::Tweens::CreateSequence();
  seq.Append(Engine::TweenScale(dragTarget->transform(), 1.2f, 0.35f).SetEase(Engine::Ease::OutExpo));
  seq.Append(Engine::TweenScale(dragTarget->transform(), 1.0f, 0.25f).SetEase(Engine::Ease::OutExpo));
}

void PictureMatchRoundDisplay::Open(int round, float duration, std::function<void()> onComplete) {
  StartRoutine(Show(round, duration, std::move(onComplete)));
}

// Round 0 shows Round1 and any other value Round2. The arguments are taken by value because the
// routine still needs them after the wait. The banner is cleared before onComplete, so what
// follows starts on an open wall.
Engine::Routine PictureMatchRoundDisplay::Show(int round, float duration, std::function<void()> onComplete) {
  auto* banner = round == 0 ? Round1.Get() : Round2.Get();
  if (dimmedBlack) dimmedBlack->SetActive(true);
  if (banner) banner->SetActive(true);
  co_await Engine::WaitForSeconds(duration);
  if (dimmedBlack) dimmedBlack->SetActive(false);
  if (banner) banner->SetActive(false);
  if (onComplete) onComplete();
}

}  // namespace PictureMatch
