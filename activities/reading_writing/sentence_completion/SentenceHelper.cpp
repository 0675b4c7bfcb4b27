/*
 * Turns a lesson row's words into sentence segments and answer choices, and keeps the stage's
 * record of words tried. The segment steps build on one another: MakeSegments marks the gaps,
 * SetConnectors reads those marks to give out the joints, and SizeSegment reads the joints to get
 * a width. PlanChoices picks the words on offer, while OfferedAnswers repeats its choice of
 * answers without shuffling, so that UnfillableGaps can compare offer and demand. Apart from the
 * shuffles, results depend only on the arguments.
 */
#include "activities/reading_writing/sentence_completion/SentenceHelper.h"

#include <algorithm>
#include <map>

#include "engine/extensions/CommonExtension.h"

namespace ReadSentence {

std::optional<QuestType> QuestTypeOf(int activityType) {
  switch (activityType) {
    case 1: return QuestType::ShortWord;
    case 2: return QuestType::LongSentence;
    case 3: return QuestType::WholeSentence;
    default: return std::nullopt;
  }
}

void SentenceDataCollection::AddRandomInfo(const std::string& text, bool reset) {
  if (reset) randomInfo.clear();
  randomInfo.push_back(text);
}

// Erases one entry, so a word listed twice stays listed once; an unknown word changes nothing.
void SentenceDataCollection::RemoveRandomInfo(const std::string& text) {
  auto it = std::find(randomInfo.begin(), randomInfo.end(), text);
  if (it != randomInfo.end()) randomInfo.erase(it);
}

// Compares with the `answer` held at this moment, so `answer` has to be set first; a later change
// to it leaves isCorrect stale.
void SentenceDataCollection::SetResult(const std::string& questionText) {
  question = questionText;
  isCorrect = question == answer;
}

std::vector<SentenceQuest> MakeSegments(const std::vector<std::string>& sentenceSet,
                                        const std::vector<std::string>& answers, const std::string& sound,
                                        const std::string& image) {
  std::vector<SentenceQuest> segments;
  for (const auto& entry : sentenceSet) {
    SentenceQuest q;
    q.txt = entry;
    // The match is by exact text, so a word that occurs twice in the sentence becomes two gaps.
    q.isQuest = std::find(answers.begin(), answers.end(), entry) != answers.end();
    q.soundPath = sound;
    q.imagePath = image;
    segments.push_back(std::move(q));
  }
  return segments;
}

void SetConnectors(std::vector<SentenceQuest>& segments) {
  for (size_t i = 0; i < segments.size(); ++i) {
    auto& s = segments[i];
    bool prevGap = i > 0 && segments[i - 1].isQuest;
    bool nextGap = i + 1 < segments.size() && segments[i + 1].isQuest;
    if (s.isQuest) {
      // For text, gap, gap the flags come out as (true, false), (true, true), (false, true): one
      // joint at each boundary and one at each outer end.
      s.connectStart = !prevGap;
      s.connectEnd = true;
    } else {
      s.connectStart = i == 0;
      s.connectEnd = !nextGap;
    }
  }
}

float SizeSegment(SentenceQuest& segment, float textWidth, float gapInTextSize, float connectPipeSize) {
  float width = textWidth + 2 * gapInTextSize;
  // Cleared first, because a segment with two joints or none keeps its text centred and may have
  // been sized before.
  segment.textCenter = 0;
  if (segment.connectStart && segment.connectEnd) {
    width += 2 * connectPipeSize;
  } else if (segment.connectStart || segment.connectEnd) {
    width += connectPipeSize;
    segment.textCenter = segment.connectStart ? connectPipeSize / 2 : -connectPipeSize / 2;
  }
  segment.size = width;
  return width;
}

namespace {
std::vector<SentenceExample> Answers(std::vector<std::string> answers) {
  std::vector<SentenceExample> out;
  for (auto& a : answers) out.push_back({a, true, 0});
  return out;
}
}  // namespace

ChoicePlan PlanChoices(QuestType kind, std::vector<std::string> answers, std::vector<std::string> wrongs) {
  ChoicePlan plan;
  CommonExtension::Shuffle(wrongs);
  // Stops at the end of `wrongs`, so a short list gives fewer choices.
  auto addWrong = [&](size_t count) {
    for (size_t i = 0; i < count && i < wrongs.size(); ++i) plan.examples.push_back({wrongs[i], false, 0});
  };
  switch (kind) {
    case QuestType::ShortWord:
      plan.answerCount = 1;
      if (!answers.empty()) plan.examples.push_back({answers.front(), true, 0});
      addWrong(2);
      break;
    case QuestType::LongSentence:
      plan.answerCount = 2;
      CommonExtension::Shuffle(wrongs);
      CommonExtension::Shuffle(answers);
      plan.examples = Answers(answers);
      // Fills up to three choices: one answer brings two wrong words. The test keeps the unsigned
      // subtraction from wrapping when there are more than three answers.
      addWrong(answers.size() < 3 ? 3 - answers.size() : 0);
      break;
    case QuestType::WholeSentence:
      plan.answerCount = static_cast<int>(answers.size());
      plan.sameSize = false;
      CommonExtension::Shuffle(answers);
      plan.examples = Answers(answers);
      break;
  }
  return plan;
}

// Has to stay in step with the answers PlanChoices puts in its plan.
std::vector<std::string> OfferedAnswers(QuestType kind, const std::vector<std::string>& answers) {
  if (kind == QuestType::ShortWord) {
    if (answers.empty()) return {};
    return {answers.front()};
  }
  return answers;
}

std::vector<std::string> UnfillableGaps(const std::vector<SentenceQuest>& segments,
                                        const std::vector<std::string>& offered) {
  std::map<std::string, int> left;
  for (auto& word : offered) ++left[word];
  std::vector<std::string> out;
  for (auto& s : segments) {
    if (!s.isQuest) continue;
    // Each gap uses up one offered copy. With "cat" offered once and asked twice, the count goes
    // 1, 0, -1 and the second gap is reported; a word not offered starts at 0.
    if (left[s.txt]-- > 0) continue;
    if (std::find(out.begin(), out.end(), s.txt) == out.end()) out.push_back(s.txt);
  }
  return out;
}

}  // namespace ReadSentence
