#include "records/collection/LessonEventsBridge.h"

#include <memory>

#include "lessons/state/LearningEvents.h"
#include "records/collection/ClickerData.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/collection/PageVisit.h"
#include "records/log/LogManager.h"

using Lessons::ButtonType;
using Lessons::ILearningEvents;

namespace LessonEventsBridge {

namespace {

class RecordedLearningEvents : public ILearningEvents {
 public:
  void TextDisplayed(const std::string& text) override { CommonDataCollectionManager::TextDisplayed(text); }
  void AudioPlayed(const std::string& text) override { CommonDataCollectionManager::AudioPlayed(text); }
  void UnitOpen() override { CommonDataCollectionManager::UnitOpen(); }
  // The two enumerations have the same members and values.
  void UnitClose(ButtonType button) override {
    CommonDataCollectionManager::UnitClose(
        static_cast<CommonDataCollectionManager::ButtonType>(static_cast<int>(button)));
  }
  void CloseOpenVisit(ButtonType button) override {
    PageVisit::CloseOpenVisit(static_cast<CommonDataCollectionManager::ButtonType>(static_cast<int>(button)));
  }
  void LogRecord(const std::string&, const std::string& json) override {
    CommonDataCollectionManager::LogRecord(json);
  }
  void LogClick(float x, float y, const std::string& answer, int count) override {
    ClickerData data;
    data.coordinate = {x, y};
    data.answer = answer;
    data.count = count;
    data.Send();
  }
  void SetLogEnabled(bool enabled) override {
    if (auto* log = LogManager::Instance()) log->SetLogEnabled(enabled);
  }
};

}  // namespace

void Connect() { ILearningEvents::Install(std::make_shared<RecordedLearningEvents>()); }

}  // namespace LessonEventsBridge
