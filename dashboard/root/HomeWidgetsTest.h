#pragma once
// The home page's widgets on the dashboard's own templates, over progress repositories whose
// answers the tests hand out.
#include <gtest/gtest.h>
#include <map>
#include "core/logging/EngineLogger.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/core/DefaultPool.h"
#include "dashboard/data/base/BaseRepository.h"
#include "dashboard/data/base/ProfileProgramID.h"
#include "dashboard/data/base/ProgramProgressModel.h"
#include "dashboard/data/configuration/ConfigurationAssets.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"
#include "dashboard/data/programdetail/SkillsProgressSummarizer.h"
#include "dashboard/data/programprogress/ProfileProgressModel.h"
#include "dashboard/data/programprogress/ProfileProgressRepository.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/InboxWidget.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/ProgramsProgressWidget.h"
#include "dashboard/home/SkillsProgressWidget.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/HomeKitTest.h"
#include "dashboard/widgets/Graph.h"
#include "dashboard/widgets/NavigationBar.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/PlaceholderView.h"
#include "engine/device/VeskMedia.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

// After the engine headers: it opens a namespace of the same name under Utils.

namespace VazDashboard {

using Progress = std::shared_ptr<const Model::ProfileProgressModel>;

// Queries stay open until the test answers them.
class ProgressRecords : public Repository::ProgramProgress::IProfileProgressRepository {
 public:
  Engine::Task<Progress> GetAsync(const std::string& profileID, bool) override;
  void Answer(const std::string& profileID, Progress progress);
  // Holds a list for each profile because the same profile can be asked for again before the first
  // query is answered.
  std::map<std::string, std::vector<Engine::TaskCompletionSource<Progress>>> pending;
};

Model::ProgramProgressModel Program(const std::string& profile, const std::string& program, int activities,
                                    int completed);

class FixedSkills : public Services::ISkillsProgressSummarizer {
 public:
  float GetListeningScore(const Model::ProfileProgramID& key) override;
  float GetReadingScore(const Model::ProfileProgramID& key) override;
  float GetSpeakingScore(const Model::ProfileProgramID& key) override;
  float GetWritingScore(const Model::ProfileProgramID& key) override;
  float Ask(const Model::ProfileProgramID& key, int skill);
  // One score for each skill index: both ends of the range, a quarter, and 0.506, which is no
  // whole percent. As 50.6 percent it would read 50 when floored and 51 when rounded, so a test
  // can tell the two apart.
  float scores[4] = {0, 0.25f, 1, 0.506f};
  // The keys the scores were requested for, so that a test can check which profile and program a
  // widget used.
  std::vector<Model::ProfileProgramID> asked;
};

class Pages : public ISkillPageNavigator {
 public:
  void NavigateToReadingAnalysisPage() override;
  void NavigateToPhonemeAnalysisPage() override;
  void NavigateToPrewritingAnalysisPage() override;
  void NavigateToSpeechAnalysisPage() override;
  std::vector<std::string> opened;
};

// The fixture's functions are compiled once, in HomeWidgetsTest.cpp.
class HomeWidgetsTest : public HomeTestKit::OpenDashboardTest {
 protected:
  HomeWidgetsTest();
  ~HomeWidgetsTest() override;
  void SetUp() override;
  void TearDown() override;
  // The home page's programs view, handed to a presenter over the test's records.
  ProgramsProgressWidgetPresenter& ProgramsOverTestRecords();
  std::vector<float> Charts() const;

  std::shared_ptr<Configuration::ProgramConfigRegistry> programs;
  // Plain pointers to views, null until they are looked up; the fixture does not own them, so they
  // must not be used once the dashboard's objects are gone.
  ProgramsProgressWidgetView* programsView = nullptr;
  SkillsProgressWidgetView* skillsView = nullptr;
  // A handle to a live value, not a plain string: setting it is how a test switches the child.
  Repository::Profile::LiveValue<std::string> profileID;
  std::shared_ptr<ProgressRecords> records;
  std::shared_ptr<ProgramsProgressWidgetPresenter> programsPresenter;
  std::shared_ptr<SkillsProgressWidgetPresenter> skillsPresenter;
  std::vector<std::shared_ptr<Configuration::ProgramConfig>> opened;
};

}  // namespace VazDashboard
