/*
 * Turns the points that PointerSampler collects in posList into a JSON record and logs it when the
 * press ends. Starting empties posList, and stopping leaves it filled, so the last path stays
 * readable until the next start.
 */
#include "records/detail/CountDataCollection.h"

#include "platform/runtime/JsonUtility.h"
#include "records/collection/CommonDataCollectionManager.h"

void CountDataCollection::StartDataCollection() {
  posList.clear();
  StartSampling();
}

void CountDataCollection::StopDataCollection(bool isCorrect) {
  StopSampling();
  ClearSampler();
  SendData(isCorrect);
}

CountDataCollection::CountData CountDataCollection::Build(bool isCorrect) const {
  CountData data;
  for (const auto& p : posList)
    data.line.push_back({CommonDataCollectionManager::GetDecimalPoint(p.x),
                         CommonDataCollectionManager::GetDecimalPoint(p.y)});
  data.isCorrect = isCorrect;
  return data;
}

void CountDataCollection::SendData(bool isCorrect) {
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(Build(isCorrect)));
}

// The list isn't emptied, so a repeated call gives the same text.
std::string CountDataCollection::GetLineData() {
  StopSampling();
  return Engine::JsonUtility::ToJson(Build(false));
}
