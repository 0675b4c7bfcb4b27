#pragma once
// The answer records of the sticker quizzes, serialised field by field in this order: the number
// quiz's StickerQuizData (options of a game on a sheet) and the phonics and shape quizzes'
// StickerQuizData2 (options of a step, the game's position and the question). The sender
// StickerQuizDataCollection holds them; its SendData hands a record to the learning records as one
// answer event; DataRandomInfo and
// StickerQuizPhonicsDataCollection are older shapes that no quiz sends.
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

class StickerQuizDataCollection {
 public:
  struct RandomInfo {
    std::string background_image;
    std::string correct_answer;
    std::vector<std::string> distractor;
    VESK_RECORD(RandomInfo, background_image, correct_answer, distractor)
  };

  struct StickerQuizData {
    RandomInfo randomInfo;
    std::string answer;
    std::vector<LineDataCollection::PosData> line;
    bool isCorrect = false;
    VESK_RECORD(StickerQuizData, randomInfo, answer, line, isCorrect)
  };

  struct RandomInfo2 {
    std::string correct_answer;
    std::vector<std::string> distractor;
    // Entry 0 is the right option, the others follow in order.
    void SetRandomData(const std::vector<std::string>& options);
    VESK_RECORD(RandomInfo2, correct_answer, distractor)
  };

  struct StickerQuizData2 {
    RandomInfo2 randomInfo;
    int lineUp = 0;
    std::string answer;
    std::string question;
    std::vector<LineDataCollection::PosData> line;
    bool isCorrect = false;
    VESK_RECORD(StickerQuizData2, randomInfo, lineUp, answer, question, line, isCorrect)
  };

  // One answer event ("action_response") whose details are the record's JSON; nothing for none.
  static void SendData(const StickerQuizData* data);
  static void SendData(const StickerQuizData2* data);
  // The same event for a record already written as JSON.
  static void SendRecordJson(const std::string& json);
};

namespace StickerQuiz {

// Entry 0 of the options is the right answer, the others the wrong ones in order.
struct DataRandomInfo {
  std::string correctAnswer;
  std::vector<std::string> wrongAnswers;
  DataRandomInfo() = default;
  explicit DataRandomInfo(const std::vector<std::string>& options);
  VESK_RECORD(DataRandomInfo, correctAnswer, wrongAnswers)
};

struct StickerQuizPhonicsDataCollection {
  DataRandomInfo randomInfo;
  int lineUp = 0;
  std::string answer;
  std::string lineData;
  bool isCorrect = false;
  VESK_RECORD(StickerQuizPhonicsDataCollection, randomInfo, lineUp, answer, lineData, isCorrect)
};

}  // namespace StickerQuiz
