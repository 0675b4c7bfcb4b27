#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"

#include "platform/runtime/JsonUtility.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StickerQuizDataCollection {

void RandomInfo2::SetRandomData(const std::vector<std::string>& options) {
  correct_answer = options.empty() ? std::string() : options.front();
  distractor.assign(options.empty() ? options.end() : options.begin() + 1, options.end());
}

void SendRecordJson(const std::string& json) {
  DataCollectionCommonActivityReq req;
  req.specificField = json;
  req.eventName = "action_response";
  ActivityDataCollectionManager::LogRecord(req);
}

namespace {
template <class Record>
void Send(const Record* data) {
  if (data) SendRecordJson(Engine::JsonUtility::ToJson(*data));
}
}  // namespace

void SendData(const StickerQuizData* data) { Send(data); }
void SendData(const StickerQuizData2* data) { Send(data); }

}  // namespace StickerQuizDataCollection

namespace StickerQuiz {

DataRandomInfo::DataRandomInfo(const std::vector<std::string>& options) {
  if (options.empty()) return;
  correctAnswer = options.front();
  wrongAnswers.assign(options.begin() + 1, options.end());
}

}  // namespace StickerQuiz
