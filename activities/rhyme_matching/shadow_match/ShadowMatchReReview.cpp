/*
 * Fills the wall's frames with the answers, then copies them to the front, previews the copies in
 * order and offers them again in shuffled order for tapping. SetReview has to run before
 * StartReview, because the copies are made from the filled frames. After that each tap drives the
 * next step: ClickReviewIcon starts AfterTap, which either offers another picture or ends the
 * review. The host's TouchAble and shown_ together decide whether a tap counts.
 */
#include "activities/rhyme_matching/shadow_match/ShadowMatchReReview.h"

#include "activities/common/ActivityBase.h"
#include "activities/common/Shuffles.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReGameManager.h"
#include "engine/resources/Resources.h"
#include "lessons/frame/SequenceManager.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using Lessons::SequenceManager;

namespace {

// Looks inside the child "frame", which wall frames and front copies both have; a missing level
// gives null, so callers test the result.
Engine::Transform* Part(Engine::GameObject* frame, const char* name) {
  auto* inner = frame ? frame->transform()->Find("frame") : nullptr;
  return inner ? inner->Find(name) : nullptr;
}
}  // namespace

void ShadowMatchReReview::SetReview(const std::string& assetPath,
                                    const std::vector<ShadowMatchReHelper::AnswerInfo>& answers) {
  pictureNames_.clear();
  for (size_t i = 0; i < frames.size() && i < answers.size(); ++i) {
    auto* frame = frames[i].Get();
    const auto& a = answers[i];
    std::string picture = ShadowMatchReHelper::PictureName(a.Answer);
    pictureNames_.push_back(picture);
    if (auto* animator = frame->GetComponent<Engine::Animator>()) animator->SetEnabled(false);
    if (auto* right = Part(frame, "right_Text")) {
      right->GetComponent<Engine::Text>()->SetText(a.Answer);
      right->gameObject()->SetActive(false);
    }
    if (auto* image = frame->transform()->Find("frame")
                          ? frame->transform()->Find("frame")->GetComponent<Engine::Image>()
                          : nullptr)
      image->SetSprite(a.Frame);
    // "frame_ef" lies beside "frame", not inside it, so Part would not find it. It gets its sprite
    // now but stays switched off.
    if (auto* effect = frame->transform()->Find("frame_ef")) {
      effect->GetComponent<Engine::Image>()->SetSprite(a.FrameEffect);
      effect->GetComponent<Engine::Image>()->SetEnabled(false);
    }
    if (auto* keyword = Part(frame, "keyword"))
      keyword->GetComponent<Engine::Image>()->SetSprite(
          ::Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}", assetPath, picture)));
    for (const char* hidden : {"keyword_shadow", "dim_Text"})
      if (auto* part = Part(frame, hidden)) part->gameObject()->SetActive(false);
  }
}

void ShadowMatchReReview::Initialize() {
  frontFrames.clear();
  for (size_t i = 0; i < frames.size(); ++i) {
    auto* copy = copyFrame && frontTr ? copyFrame(frontTr.Get(), frames[i].Get()) : nullptr;
    if (!copy) continue;
    copy->SetActive(false);
    if (auto* button = copy->GetComponent<Engine::Button>()) {
      // The listener can outlive this object, so it holds a Ref and tests it before calling.
      Engine::Ref<ShadowMatchReReview> self = this;
      int index = static_cast<int>(i);
      button->onClick.AddListener([self, index] {
        if (self) self->ClickReviewIcon(index);
      });
    }
    frontFrames.emplace_back(copy);
  }
  reviewSequence.clear();
  for (size_t i = 0; i < frontFrames.size(); ++i) reviewSequence.push_back(static_cast<int>(i));
  // Only the tapping order is shuffled; the preview in StartReview walks the copies by index.
  Activities::Shuffle(reviewSequence);
  sequenceCount = 0;
  if (darkObject) darkObject->SetActive(true);
}

// Activates the copy at this index and hides the others. An index outside the list, such as -1,
// hides them all and returns before the animation and sound; shown_ then matches no copy, so no
// tap is accepted.
void ShadowMatchReReview::ShowFrontFrameByIndex(int index) {
  for (size_t i = 0; i < frontFrames.size(); ++i)
    if (frontFrames[i]) frontFrames[i]->SetActive(static_cast<int>(i) == index);
  shown_ = index;
  if (index < 0 || index >= static_cast<int>(frontFrames.size())) return;
  if (auto* animator = frontFrames[static_cast<size_t>(index)]->GetComponent<Engine::Animator>()) {
    animator->SetEnabled(true);
    animator->SetTrigger("show");
  }
  if (auto* m = host.Get()) m->PlaySound(ShadowMatchReHelper::SoundType::BlinkLight, 0);
}

Engine::GameObject* ShadowMatchReReview::Shown() const {
  return shown_ >= 0 && shown_ < static_cast<int>(frontFrames.size())
             ? frontFrames[static_cast<size_t>(shown_)].Get()
             : nullptr;
}

// Touches stay off through the whole preview and come back in ShowNextReviewIcon. With six copies
// that takes 1 + 6 × 0.7 + 1 = 6.2 seconds.
Engine::Routine ShadowMatchReReview::StartReview() {
  if (auto* m = host.Get()) m->TouchAble = false;
  if (wall) wall->SetActive(true);
  co_await Engine::WaitForSeconds(1);
  Initialize();
  for (size_t i = 0; i < frontFrames.size(); ++i) {
    ShowFrontFrameByIndex(static_cast<int>(i));
    co_await Engine::WaitForSeconds(0.7f);
  }
  ShowFrontFrameByIndex(-1);
  co_await Engine::WaitForSeconds(1);
  ShowNextReviewIcon();
}

void ShadowMatchReReview::ShowNextReviewIcon() {
  if (auto* m = host.Get()) m->TouchAble = true;
  if (sequenceCount < static_cast<int>(reviewSequence.size()))
    ShowFrontFrameByIndex(reviewSequence[static_cast<size_t>(sequenceCount)]);
  // Counts pictures offered, not pictures tapped. With six, the count is already 6 while the last
  // one waits for its tap, so CheckAllReview holds once that tap has been handled.
  ++sequenceCount;
}

void ShadowMatchReReview::ClickReviewIcon(int index) {
  auto* m = host.Get();
  if (!m || !m->TouchAble || index != shown_) return;
  // Closed at once, so a second tap during the two seconds of AfterTap cannot record the word
  // again or start another AfterTap.
  m->TouchAble = false;
  auto* copy = frontFrames[static_cast<size_t>(index)].Get();
  auto* right = Part(copy, "right_Text");
  std::string word = right ? right->GetComponent<Engine::Text>()->text() : "";
  if (auto* animator = copy->GetComponent<Engine::Animator>()) animator->SetTrigger("right");
  if (right) right->gameObject()->SetActive(true);
  Activities::ActivityBase::ShowText(word);
  m->ShadowMatchDataCollectionReview(word);
  // The word is also uncovered on the wall frame behind, where it stays after the front copy is
  // hidden.
  if (index < static_cast<int>(frames.size()))
    if (auto* sceneRight = Part(frames[static_cast<size_t>(index)].Get(), "right_Text"))
      sceneRight->gameObject()->SetActive(true);
  m->PlaySound(ShadowMatchReHelper::SoundType::PushLight, 3);
  if (index < static_cast<int>(pictureNames_.size()))
    m->PlaySoundBySprite(pictureNames_[static_cast<size_t>(index)]);
  StartRoutine(AfterTap());
}

Engine::Routine ShadowMatchReReview::AfterTap() {
  co_await Engine::WaitForSeconds(2);
  // Moving on reopens touches through ShowNextReviewIcon; on the way to the outro they stay
  // closed.
  if (!CheckAllReview()) {
    ShowNextReviewIcon();
    co_return;
  }
  ShowFrontFrameByIndex(-1);
  if (darkObject) darkObject->SetActive(false);
  SequenceManager::S_Outro(std::nullopt, 1.0f);
}
