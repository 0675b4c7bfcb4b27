/*
 * Turns a finished activity's result into what the score popup shows. SetScorePopup hides all
 * parts, switches on the one group that fits the result's variant type and writes its texts by
 * child path. The star count then drives both the lit stars and the random choice of sentence,
 * whose index goes to the label and to the caller. Parts that are not set are skipped or logged,
 * so a partly built popup still runs.
 */
#include "lessons/frame/SequencePopup.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Transform.h"

namespace Lessons {

namespace {
void Show(Engine::Transform* t, bool on) {
  if (t) t->gameObject()->SetActive(on);
}
void Show(Engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void SequencePopup::HideAll() {
  gameObject()->SetActive(true);
  Show(frame.Get(), false);
  if (reactText) reactText->gameObject()->SetActive(false);
  Show(starsTr.Get(), false);
  Show(newRecord.Get(), false);
  Show(scoreTr.Get(), false);
  Show(limitedScoreTr.Get(), false);
  Show(timeRecordTr.Get(), false);
}

int SequencePopup::PickSentence(int sentenceCount, int totalStars, int starCount) {
  if (totalStars <= 0 || sentenceCount <= 0) return 0;
  // Integer division gives the sentences per star group: 9 sentences and 3 stars make groups of 3,
  // so 2 stars pick from 3 to 5. With 10 sentences the group is still 3 and index 9 is never
  // picked.
  int group = sentenceCount / totalStars;
  if (group == 0) return 0;
  int stars = std::clamp(starCount, 1, totalStars);
  return Engine::Random::Range(0, group) + group * (stars - 1);
}

void SequencePopup::SetScorePopup(const SequenceScore::Result& result,
                                  const std::vector<std::string>& sentences,
                                  const std::function<void(int)>& pick) {
  isSetScorePopup_ = true;
  gameObject()->SetActive(true);
  // Clears what an earlier result left on. A limited score relies on this for the badge, as its
  // branch never calls ShowBadge.
  HideAll();
  Show(frame.Get(), true);
  if (reactText) reactText->gameObject()->SetActive(true);
  Show(starsTr.Get(), true);
  if (const auto* score = std::get_if<SequenceScore::Score>(&result)) {
    Show(scoreTr.Get(), true);
    ShowBadge(score->IsNewRecord());
    SetChildText(scoreTr.Get(), "score", score->GetScoreText());
    SetChildText(scoreTr.Get(), "parent/bestScore", score->GetBestScoreText());
  } else if (const auto* limited = std::get_if<SequenceScore::LimitedScore>(&result)) {
    Show(limitedScoreTr.Get(), true);
    SetChildText(limitedScoreTr.Get(), "scoreText", limited->GetScoreText());
    SetChildText(limitedScoreTr.Get(), "parent/total", limited->GetLimitedScoreText());
  } else if (const auto* timer = std::get_if<SequenceScore::Timer>(&result)) {
    using T = SequenceScore::Timer::TimeType;
    Show(timeRecordTr.Get(), true);
    ShowBadge(timer->IsNewRecord());
    SetChildText(timeRecordTr.Get(), "center/min", timer->GetTimeText(T::MIN));
    SetChildText(timeRecordTr.Get(), "center/sec", timer->GetTimeText(T::SEC));
    SetChildText(timeRecordTr.Get(), "bottom/time/bestMin", timer->GetTimeText(T::BESTMIN));
    SetChildText(timeRecordTr.Get(), "bottom/time/bestSec", timer->GetTimeText(T::BESTSEC));
  }
  int stars = SequenceScore::StarCount(result);
  ShowStars(stars);
  int index = PickSentence(static_cast<int>(sentences.size()), totalStarCount, stars);
  // An empty list gives index 0, which is not below its size, so the label is emptied instead of
  // reading past the end.
  if (!reactText)
    Debug::LogError("##### ReactText is null #####");
  else
    reactText->SetText(index < static_cast<int>(sentences.size()) ? sentences[index] : std::string());
  if (pick) pick(index);
}

void SequencePopup::ShowStars(int starCount) {
  if (!starsTr) return;
  // Indexes start at 0: with a count of 2, star_0 and star_1 are on and star_2 is off.
  for (int i = 0; i < starsTr->childCount(); ++i)
    if (auto* star = starsTr->Find("star_" + std::to_string(i))) star->gameObject()->SetActive(i < starCount);
}

void SequencePopup::ShowBadge(bool show) {
  if (!newRecord) return Debug::LogError("##### Record is null #####");
  newRecord->SetActive(show);
}

void SequencePopup::SetChildText(Engine::Transform* group, std::string_view path, const std::string& text) {
  if (!group) return;
  if (auto* child = group->Find(path))
    if (auto* label = child->GetComponent<Engine::Text>()) label->SetText(text);
}

}  // namespace Lessons
