/*
 * Takes the slots of the question picture from their blank start to the review, and turns taps on
 * them into voices and log records. The question hands each slot its place in the list as index,
 * and the slot uses that number to find its keyword and voice through the host. Init must come
 * first, since it sets the index and hides the parts that Clear, Review and taps bring out. A tap
 * counts only with a host whose EnableClick allows it; the host's state then decides what it does.
 */
#include "activities/rhyme_matching/image_play/ImagePlayQuestion.h"

#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace ImagePlay {

void ImagePlayQuestionItem::Init(int index) {
  index_ = index;
  if (on) on->SetActive(false);
  if (outline) outline->SetActive(false);
  if (bubble) {
    // The bubble starts invisible; its animator shows it.
    for (auto* image : bubble->gameObject()->GetComponentsInChildren<Engine::Image>(true))
      image->SetColor({1, 1, 1, 0});
    // Left running, the animator could write over the zero alpha, so it stays off until Clear,
    // Review or a tap in the game needs it.
    bubble->SetEnabled(false);
  }
  auto* m = host.Get();
  if (bubbleText && m && index < static_cast<int>(m->Keywords().size()))
    bubbleText->SetText(m->Keywords()[static_cast<size_t>(index)]);
}

void ImagePlayQuestionItem::Clear() {
  if (on) on->SetActive(true);
  if (bubble) {
    bubble->SetEnabled(true);
    bubble->SetTrigger("Clear");
  }
  if (auto* m = host.Get(); m && index_ < static_cast<int>(m->Keywords().size()))
    m->DataCollectionTextDisplayed(m->Keywords()[static_cast<size_t>(index_)]);
}

void ImagePlayQuestionItem::Review() {
  StartRoutine(Flicker());
  if (bubble) {
    bubble->SetEnabled(true);
    bubble->SetTrigger("Review");
  }
  if (auto* m = host.Get(); m && index_ < static_cast<int>(m->Keywords().size()))
    m->DataCollectionTextDisplayed(m->Keywords()[static_cast<size_t>(index_)]);
}

Engine::Routine ImagePlayQuestionItem::Flicker() {
  if (outline) outline->SetActive(true);
  int repeat = host.Get() ? host.Get()->AffordanceRepeat : 2;
  // Each round takes 0.7 s, so 2 rounds end after 1.4 s, and the outline stays lit afterwards.
  for (int i = 0; i < repeat; ++i) {
    co_await Engine::WaitForSeconds(0.5f);
    if (outline) outline->SetActive(false);
    co_await Engine::WaitForSeconds(0.2f);
    if (outline) outline->SetActive(true);
  }
}

void ImagePlayQuestionItem::OnClickItem() {
  auto* m = host.Get();
  if (!m || !m->EnableClick()) return;
  m->Click();
  const std::string keyword =
      index_ < static_cast<int>(m->Keywords().size()) ? m->Keywords()[static_cast<size_t>(index_)] : "";
  // In any other state the tap has been passed to Click but does nothing more.
  if (m->State() == ImagePlayState::Game) {
    m->PlayVoice(index_);
    m->DataCollectionTextDisplayed(keyword);
    if (bubble) {
      bubble->SetEnabled(true);
      bubble->SetTrigger("Clear");
    }
  } else if (m->State() == ImagePlayState::Review) {
    m->PlayVoice(index_);
    ImagePlayHost::ImagePlayDataCollectionInfo record;
    record.interactedWord = keyword;
    auto at = transform()->position();
    record.coordinate = {at.x, at.y};
    // The text null, not an empty field, marks that no picture was dropped.
    record.imageMatched = "null";
    record.inReview = true;
    m->DataCollectionAction(record);
  }
}

void ImagePlayQuestionItem::OnClickBubble() {
  auto* m = host.Get();
  if (!m || !m->EnableClick()) return;
  m->Click();
  if (m->State() == ImagePlayState::Review) m->PlayVoice(index_);
}

void ImagePlayQuestion::Init() {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->Init(static_cast<int>(i));
}

void ImagePlayQuestion::ClearIndex(int index) {
  if (index >= 0 && index < static_cast<int>(items.size()) && items[static_cast<size_t>(index)])
    items[static_cast<size_t>(index)]->Clear();
}

Engine::Vector3 ImagePlayQuestion::FindPos(int index) const {
  // A bad index or an empty entry gives the zero vector, which looks the same as a slot at the
  // picture's centre.
  if (index < 0 || index >= static_cast<int>(items.size()) || !items[static_cast<size_t>(index)]) return {};
  return items[static_cast<size_t>(index)]->transform()->localPosition();
}

void ImagePlayQuestion::Review() {
  for (auto& item : items)
    if (item) item->Review();
}

}  // namespace ImagePlay
