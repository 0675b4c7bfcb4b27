/*
 * Turns an answer record into JSON and sends it as one "action_response" event. Both typed senders
 * go through one template that drops a null record, and they end in SendRecordJson. The two
 * fillers split an option list into its first entry and the rest.
 */
#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"

#include "platform/runtime/JsonUtility.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace {
template <class Record>
void Send(const Record* data) {
  if (data) StickerQuizDataCollection::SendRecordJson(Engine::JsonUtility::ToJson(*data));
}
}  // namespace

void StickerQuizDataCollection::RandomInfo2::SetRandomData(const std::vector<std::string>& options) {
  correct_answer = options.empty() ? std::string() : options.front();
  // For {"a", "b", "c"} this keeps {"b", "c"}. Without options the range runs from end to end,
  // which clears old distractors and never forms begin() + 1 on an empty list.
  distractor.assign(options.empty() ? options.end() : options.begin() + 1, options.end());
}

void StickerQuizDataCollection::SendRecordJson(const std::string& json) {
  DataCollectionCommonActivityReq req;
  req.specificField = json;
  req.eventName = "action_response";
  ActivityDataCollectionManager::LogRecord(req);
}

void StickerQuizDataCollection::SendData(const StickerQuizData* data) { Send(data); }
void StickerQuizDataCollection::SendData(const StickerQuizData2* data) { Send(data); }

namespace StickerQuiz {

DataRandomInfo::DataRandomInfo(const std::vector<std::string>& options) {
  if (options.empty()) return;
  correctAnswer = options.front();
  wrongAnswers.assign(options.begin() + 1, options.end());
}

}  // namespace StickerQuiz
