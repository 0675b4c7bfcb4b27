/*
 * Test doubles and a fixture for checking the home page's program and skill widgets. The fixture
 * opens the dashboard, takes the widgets' views from the home page and can put a presenter of its
 * own on the programs view. That presenter asks ProgressRecords for progress, and the request
 * stays open until the test answers it. The doubles record what they are asked or told to open, so
 * a test can check the calls as well as what the views show.
 */
#pragma once
// The home page's widgets on the dashboard's own templates, over progress repositories whose
// answers the tests hand out.
#include "dashboard/widgets/NavigationBar.h"
#include <gtest/gtest.h>
#include <map>
#include "dashboard/core/root/HomeTestKit.h"
#include "dashboard/data/ConfigurationAssets.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "core/logging/EngineLogger.h"
#include "dashboard/home/HomePages.h"

// After the engine headers: it opens a namespace of the same name under Utils.

namespace VazDashboard {

using Progress = std::shared_ptr<const Model::ProfileProgressModel>;

// Queries stay open until the test answers them.
class ProgressRecords : public Repository::ProgramProgress::IProfileProgressRepository {
 public:
  // Each call opens a source of its own, so two requests for "p1" before an answer leave two tasks
  // waiting and one Answer completes both. The flag has no influence.
  Engine::Task<Progress> GetAsync(const std::string& profileID, bool) override {
    pending[profileID].emplace_back();
    return pending[profileID].back().Task();
  }
  void Answer(const std::string& profileID, Progress progress) {
    for (auto& source : pending[profileID]) source.TrySetResult(progress);
    // Completed sources are dropped, so a later Answer reaches just the requests made after this
    // one.
    pending[profileID].clear();
  }
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Progress>>> pending;
};

// The five numbers between the ids and the activity count are zero, so a test varies nothing but
// the activities and how many are completed.
inline Model::ProgramProgressModel Program(const std::string& profile, const std::string& program, int activities,
                                           int completed) {
  return Model::ProgramProgressModel(profile, program, 0, 0, 0, 0, 0, activities, completed);
}

class FixedSkills : public Services::ISkillsProgressSummarizer {
 public:
  float GetListeningScore(const Model::ProfileProgramID& key) override { return Ask(key, 0); }
  float GetReadingScore(const Model::ProfileProgramID& key) override { return Ask(key, 1); }
  float GetSpeakingScore(const Model::ProfileProgramID& key) override { return Ask(key, 2); }
  float GetWritingScore(const Model::ProfileProgramID& key) override { return Ask(key, 3); }
  // Notes the key before returning the fixed score. The skill is an index into scores: 0
  // listening, 1 reading, 2 speaking, 3 writing. The key doesn't change the result.
  float Ask(const Model::ProfileProgramID& key, int skill) {
    asked.push_back(key);
    return scores[skill];
  }
  // Both ends of the range and two values between them. 0.506 tells rounding from flooring, as it
  // makes 51 percent rounded and 50 floored.
  float scores[4] = {0, 0.25f, 1, 0.506f};
  std::vector<Model::ProfileProgramID> asked;
};

// Writes down which page was asked for instead of opening one, in the order of the calls.
class Pages : public ISkillPageNavigator {
 public:
  void NavigateToReadingAnalysisPage() override { opened.push_back("reading"); }
  void NavigateToPhonemeAnalysisPage() override { opened.push_back("phoneme"); }
  void NavigateToPrewritingAnalysisPage() override { opened.push_back("prewriting"); }
  void NavigateToSpeechAnalysisPage() override { opened.push_back("speech"); }
  std::vector<std::string> opened;
};

class HomeWidgetsTest : public HomeTestKit::OpenDashboardTest {
 protected:
  void SetUp() override {
    OpenDashboardTest::SetUp();
    // The dashboard has to be open before root and its home page are read below.
    Open();
    programs = Configuration::ConfigurationAssets::LoadPrograms();
    auto home = root->HomePage();
    // The cast gives null if the template carries another view type. The pointers are borrowed
    // from the home page's widgets.
    programsView = dynamic_cast<ProgramsProgressWidgetView*>(home->ProgramsProgress()->TypedView());
    skillsView = dynamic_cast<SkillsProgressWidgetView*>(home->SkillsProgress()->TypedView());
  }
  void TearDown() override {
    // The presenters go before the base fixture is torn down, because they work on views the
    // fixture doesn't own.
    programsPresenter.reset();
    skillsPresenter.reset();
    OpenDashboardTest::TearDown();
  }
  // The home page's programs view, handed to a presenter over the test's records.
  ProgramsProgressWidgetPresenter& ProgramsOverTestRecords() {
    // The page's own presenter is hidden first, so that it and the new one aren't both showing on
    // the same view.
    root->HomePage()->ProgramsProgress()->Hide();
    // Replaces an earlier presenter, so a reference returned by a previous call must not be kept.
    // Programs chosen in the widget end up in opened.
    programsPresenter = std::make_shared<ProgramsProgressWidgetPresenter>(
        programsView, profileID, programs, records, [this](std::shared_ptr<Configuration::ProgramConfig> program) {
          opened.push_back(program);
        });
    return *programsPresenter;
  }
  std::vector<float> Charts() const {
    std::vector<float> values;
    // Reads the first segment of the bars in scroller order, so an item needs at least one segment
    // by the time this is called.
    for (const auto& item : programsView->snapScroller->items) values.push_back(item.progressBar->segments[0].value);
    return values;
  }

  std::shared_ptr<Configuration::ProgramConfigRegistry> programs;
  ProgramsProgressWidgetView* programsView = nullptr;
  SkillsProgressWidgetView* skillsView = nullptr;
  // Starts on "p1". A test switches the child by setting another value, which the presenter sees
  // through the shared live value.
  Repository::Profile::LiveValue<std::string> profileID =
      std::make_shared<Model::Data::MutableLiveData<std::string>>("p1");
  std::shared_ptr<ProgressRecords> records = std::make_shared<ProgressRecords>();
  std::shared_ptr<ProgramsProgressWidgetPresenter> programsPresenter;
  std::shared_ptr<SkillsProgressWidgetPresenter> skillsPresenter;
  std::vector<std::shared_ptr<Configuration::ProgramConfig>> opened;
};

}  // namespace VazDashboard
