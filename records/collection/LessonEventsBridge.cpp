#include "records/collection/LessonEventsBridge.h"

#include "lessons/state/LearningEvents.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace LessonEventsBridge {

void Connect() {
  auto& events = LearningEvents::Current();
  events.textDisplayed = [](const std::string& text) { CommonDataCollectionManager::TextDisplayed(text); };
  events.audioPlayed = [](const std::string& text) { CommonDataCollectionManager::AudioPlayed(text); };
  events.unitOpen = [] { CommonDataCollectionManager::UnitOpen(); };
  // The two enumerations have the same members and values.
  events.unitClose = [](ButtonType button) {
    CommonDataCollectionManager::UnitClose(
        static_cast<CommonDataCollectionManager::ButtonType>(static_cast<int>(button)));
  };
  events.logRecord = [](const std::string&, const std::string& json) {
    CommonDataCollectionManager::LogRecord(json);
  };
}

}  // namespace LessonEventsBridge
