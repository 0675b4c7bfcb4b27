#include "records/collection/ClickerData.h"

#include <cmath>

#include "platform/runtime/JsonUtility.h"
#include "records/collection/CommonDataCollectionManager.h"

void ClickerData::Send() {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  coordinate.x = std::nearbyint(coordinate.x);
  coordinate.y = std::nearbyint(coordinate.y);
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(*this));
}
