#pragma once
// The pieces of sentence completion that hold no scene object: the kinds of sentence, the sound
// lists' positions, one segment and one choice of a stage, the stage's learning record, and the
// rules that join segments, size them and pick a stage's choices.
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Math.h"

namespace ReadSentence {

VESK_ENUM(QuestType, int, ShortWord = 0, LongSentence = 1, WholeSentence = 2)
VESK_ENUM(SoundEffectType, int, ShowExamples = 0, ShowHint = 1, Select = 2, Water = 3, Ending = 4, UnSelect = 5,
          PipeRotate = 6, FennixSmile = 7, Correct = 8, Wrong = 9)
VESK_ENUM(SoundRubricType, int, StartExercise = 0, StartRecord = 1, FinishRecord = 2)

// The kind a row's ActivityType names (1, 2, 3); none for any other number.
std::optional<QuestType> QuestTypeOf(int activityType);

// One segment of the sentence: a text, or a gap (isQuest) that a choice fills.
struct SentenceQuest {
  std::string txt;
  bool isQuest = false;
  std::string soundPath;
  std::string imagePath;
  float size = 0;
  float textCenter = 0;
  bool connectStart = true;
  bool connectEnd = true;
};

// One word pipe of the bar.
struct SentenceExample {
  std::string txt;
  bool isAnswer = false;
  float size = 0;
};

// The learning record of one stage.
struct SentenceDataCollection {
  std::string part;
  std::vector<std::string> randomInfo;
  int lineUp = 0;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(SentenceDataCollection, part, randomInfo, lineUp, question, answer, isCorrect)

  void AddRandomInfo(const std::string& text, bool reset = false);
  // The first entry equal to `text`.
  void RemoveRandomInfo(const std::string& text);
  void SetResult(const std::string& questionText);
};

struct TutorialInfo {
  Engine::Vector3 startPos;
  Engine::Vector3 endPos;
  std::string answer;
};

// The segments of `sentenceSet`; an entry equal to one of `answers` is a gap.
std::vector<SentenceQuest> MakeSegments(const std::vector<std::string>& sentenceSet,
                                        const std::vector<std::string>& answers, const std::string& sound,
                                        const std::string& image);
// Which segment draws each joint: between two texts the left one, next to a gap the gap, between two
// gaps the first.
void SetConnectors(std::vector<SentenceQuest>& segments);
// The segment's width from its text's preferred width; moves its text away from a lone connector.
float SizeSegment(SentenceQuest& segment, float textWidth, float gapInTextSize, float connectPipeSize);

// The choices of a stage in creation order, how many of them are answers and whether all take one width.
struct ChoicePlan {
  std::vector<SentenceExample> examples;
  int answerCount = 0;
  bool sameSize = true;
};
ChoicePlan PlanChoices(QuestType kind, std::vector<std::string> answers, std::vector<std::string> wrongs);

// The answer words a stage of that kind offers, whatever the shuffles.
std::vector<std::string> OfferedAnswers(QuestType kind, const std::vector<std::string>& answers);
// The gap words of the segments that no offered word is left to fill (a word asked more often than
// it is offered), once each.
std::vector<std::string> UnfillableGaps(const std::vector<SentenceQuest>& segments,
                                        const std::vector<std::string>& offered);

}  // namespace ReadSentence
