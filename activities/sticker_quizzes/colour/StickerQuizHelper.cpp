/*
 * Turns the colour quiz's answer record into JSON and passes it to the sender that sticker quizzes
 * share.
 */
#include "activities/sticker_quizzes/colour/StickerQuizHelper.h"

#include "activities/sticker_quizzes/frame/StickerQuizDataCollection.h"
#include "platform/runtime/JsonUtility.h"

namespace StickerQuizHelper {

void DataCollection::SendData() const {
  StickerQuizDataCollection::SendRecordJson(Engine::JsonUtility::ToJson(*this));
}

}  // namespace StickerQuizHelper
