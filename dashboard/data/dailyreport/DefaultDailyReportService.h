#pragma once
// Builds the home page's daily report card from the learning and speech records (level, lesson,
// study time, counts per category) and hands it to the page that displays it.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "dashboard/data/dailymetrics/LocalDailyMetricsReportDataSource.h"
#include "dashboard/data/dailyreport/DailyReportCardModel.h"
#include "dashboard/data/dailyreport/IDailyReportService.h"
#include "platform/runtime/Task.h"

namespace VeskData {
class IVeskData;
}

namespace VeskSpeechModule {
class IVeskSpeech;
}

namespace VazDashboard::Configuration {
class IProgramConfigRegistry;
}

namespace VazDashboard::Services {

class DefaultDailyReportService final : public IDailyReportService {
 public:
  using DisplayAction = std::function<void(const Model::DailyReportCardModel&)>;
  // The level the child is at when the records name none (the level the host gave, 0 when it
  // gave none); read on the calling thread.
  using StartLevel = std::function<int()>;

  DefaultDailyReportService(std::shared_ptr<::VeskData::IVeskData> veskData,
                            std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech,
                            std::shared_ptr<const Configuration::IProgramConfigRegistry> programs,
                            DisplayAction display, StartLevel startLevel = {})
      : veskData(std::move(veskData)),
        veskSpeech(std::move(veskSpeech)),
        programs(std::move(programs)),
        display(std::move(display)),
        startLevel(std::move(startLevel)) {}

  void DisplayReport(const Model::DailyReportCardModel& card) override {
    if (display) display(card);
  }
  // An empty id gives the empty card. Only a failing speech query is forgiven (0 sentences).
  Engine::Task<Model::DailyReportCardModel> GetDailyReportPreviewAsync(const std::string& profileID) override;
  // The latest opened lesson activity's (program order + 1, lesson number); when none, the start
  // level (1 without one) and lesson 1.
  std::pair<int, int> GetLevelAndLesson(const std::string& profileID);

 private:
  std::shared_ptr<::VeskData::IVeskData> veskData;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  std::shared_ptr<const Configuration::IProgramConfigRegistry> programs;
  DisplayAction display;
  StartLevel startLevel;
};

}  // namespace VazDashboard::Services
