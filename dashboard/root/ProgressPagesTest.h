/*
 * Holds what the tests of the progress pages share. A page under test asks one of the repositories
 * here through its usual interface; the question is kept open under a key by the Pending base, and
 * the test later completes it by the same key. That lets a test look at a page while it waits and
 * choose the order in which answers arrive. The fixture opens the dashboard and hands out its
 * views by concrete class, and the builders make the progress models used as answers.
 */
#pragma once
// The progress pages opened on the dashboard's own view templates, with repositories whose answers
// the tests hand out when they choose.
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <utility>
#include "dashboard/analysis/details/DetailsHome.h"
#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/BaseView.h"
#include "dashboard/data/profile/ProfileSettingsModel.h"
#include "dashboard/data/profile/ProfileSettingsRepository.h"
#include "dashboard/home/Achievements.h"
#include "dashboard/home/LearningPath.h"
#include "dashboard/home/VocabularySize.h"
#include "dashboard/root/AnalysisModule.h"
#include "dashboard/root/CompositionRoot.h"
#include "dashboard/root/HandwritingModule.h"
#include "dashboard/root/HomeKitTest.h"
#include "dashboard/root/HomeModule.h"
#include "dashboard/root/ReportsModule.h"
#include "dashboard/root/RootContext.h"
#include "dashboard/root/RootModule.h"
#include "dashboard/root/SpeechModule.h"
#include "platform/input/UIEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace VazDashboard {

using Model::ProfileProgressModel;
using Model::ProgramProgressModel;
using ProfileID = std::shared_ptr<Model::Data::MutableLiveData<std::string>>;

// Answers stay open until the test gives them, per key.
template <class R>
class Pending {
 public:
  Engine::Task<R> Ask(const std::string& key);
  void Answer(const std::string& key, R value);
  std::vector<std::string> asked;

 private:
  // A list per key leaves room for the same question asked again while an earlier one is still
  // open.
  std::map<std::string, std::vector<Engine::TaskCompletionSource<R>>> sources;
};

using Progress = std::shared_ptr<const ProfileProgressModel>;
using Settings = std::shared_ptr<Model::ProfileSettingsModel>;
using Vocabulary = std::shared_ptr<const Model::VocabularySizeModel>;
using Summary = std::shared_ptr<const Model::MilestonesSummaryModel>;
// The four kinds and the answers below are compiled once, in ProgressPagesTest.cpp.
extern template class Pending<Progress>;
// A new kind of answer needs a line here and an explicit instantiation in the source file. With
// only the line here, the linker finds no bodies for its members.
extern template class Pending<Settings>;
extern template class Pending<Vocabulary>;
extern template class Pending<Summary>;

// One object serves two sides: the page sees the repository interface, while the test uses Ask's
// record and Answer from the Pending base.
class ProgressAnswers : public Repository::ProgramProgress::IProfileProgressRepository,
                        public Pending<Progress> {
 public:
  Engine::Task<Progress> GetAsync(const std::string& profileID, bool) override;
};

class SettingsAnswers : public Repository::Profile::IProfileSettingsRepository, public Pending<Settings> {
 public:
  Engine::Task<Settings> GetProfileSettings(const std::string& profileID) override;
  Engine::Task<> SaveProfileSettings(const Model::ProfileSettingsModel& model) override;
  std::vector<std::pair<std::string, bool>> saved;
};

class VocabularyAnswers : public Repository::VocabularySize::IVocabularySizeRepository,
                          public Pending<Vocabulary> {
 public:
  Engine::Task<Vocabulary> GetVocabulary(const std::string& profileID) override;
};

class SummaryAnswers : public Repository::MilestonesSummary::IMilestonesSummaryRepository,
                       public Pending<Summary> {
 public:
  Repository::MilestonesSummary::SummaryTask GetAsync(const Model::ProfileProgramID& id, bool) override;
};

// Programs seen since they last changed, by program id.
class Unread : public Services::IUnreadContentService<ProgramProgressModel> {
 public:
  bool IsUnread(const ProgramProgressModel& item) override;
  void SetAsLatest(const ProgramProgressModel& item) override;
  std::set<std::string> seen;
};

Progress ProgressOf(const std::string& profile, std::vector<ProgramProgressModel> programs);
// Three ints follow each other, so the compiler accepts them in a wrong order.
ProgramProgressModel Program(const std::string& profile, const std::string& program, int order,
                             int activities, int completed);

// The fixture's functions are compiled once, in ProgressPagesTest.cpp.
class ProgressPagesTest : public HomeTestKit::OpenDashboardTest {
 protected:
  ProgressPagesTest();
  ~ProgressPagesTest() override;
  void SetUp() override;
  static void Tap(Engine::Component* component);
  template <class P, class I, class V>
  V* Resolve(const std::string& contract = {}) {
    auto* view = dynamic_cast<V*>(root->Context().Views()->Resolve<P, I>(contract));
    EXPECT_NE(view, nullptr);
    return view;
  }
  std::shared_ptr<Configuration::ProgramConfig> Config(const std::string& id);

  // A shared handle, so a value posted through it reaches whoever holds the same live data.
  ProfileID profileID;
};

std::vector<std::string> PercentTexts(const LearningPathPresenter& path);

}  // namespace VazDashboard
