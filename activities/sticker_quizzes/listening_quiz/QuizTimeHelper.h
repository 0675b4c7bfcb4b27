#pragma once
// The small types of the listening quiz time: its sounds, its two kinds of quest, an example of
// the bar, one blank of the letter quest, and the answer record of a release.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace QuizTimeHelper {

enum class SoundType {
  Correct = 0,
  Wrong = 1,
  Alarm = 2,
  ShowBar = 3,
  Count = 4,
  Bgm = 5,
  Naration1 = 6,
  Naration2 = 7
};

// Image: the picture frame is asked; Letter: a letter blank of the word is.
enum class GameType { Image = 0, Letter = 1 };

struct AnswerInfo {
  // The word or letter it stands for.
  std::string keyword;
  // The picture name, or for a letter example the text shown.
  std::string spriteName;
  bool isAnswer = false;
  std::string soundPath;
};

// One blank of the letter quest: its text, its place in the keyword, its sound.
struct QuizQuest {
  std::string answer;
  int index = 0;
  std::string soundPath;
};

struct QuizTimeData {
  std::vector<std::string> randomInfo;
  int lineUp = 0;
  std::string question;
  std::string questionType;
  std::string answer;
  std::vector<LineDataCollection::PosData> line;
  bool isCorrect = false;
  VESK_RECORD(QuizTimeData, randomInfo, lineUp, question, questionType, answer, line, isCorrect)
};

}  // namespace QuizTimeHelper
