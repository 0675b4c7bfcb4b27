/*
 * Declares the program filter's view interface, its presenter and the scene view that implements
 * the interface. The view turns button taps into events and shows texts and enabled states; the
 * presenter keeps the choices and decides which of them are open to the user. Results leave
 * through four LiveData accessors, and a change of program or subprogram resets the values below
 * it, so a reader following several of them may see a reset between two choices.
 */
#pragma once
// The portfolio pages' filter bars: the program filter (period, program, subprogram, lesson) and
// the proficiency filter. Each button opens the shared item picker with its choices; a confirmed
// choice is published as a live value.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PresenterTypeAttribute.h"
#include "dashboard/core/ViewStackService.h"
#include "dashboard/data/base/TimePeriod.h"
#include "dashboard/data/configuration/LessonConfig.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/widgets/GraphDot.h"
#include "dashboard/widgets/GraphInformation.h"
#include "dashboard/widgets/ItemPicker.h"
#include "dashboard/widgets/ViewEvent.h"

namespace VazDashboard {

using OptionalText = std::optional<std::string>;

// What the presenter needs from its view, free of buttons and labels. The Add functions register a
// tap handler for one filter each, and the SetInteractive functions lock the filters that depend
// on an earlier choice.
class IProgramFilterView : public virtual IView {
 public:
  virtual int AddPeriodFilterClicked(std::function<void()> handler) = 0;
  virtual int AddProgramFilterClicked(std::function<void()> handler) = 0;
  virtual int AddSubprogramFilterClicked(std::function<void()> handler) = 0;
  virtual int AddLessonNumberFilterClicked(std::function<void()> handler) = 0;
  virtual void SetPeriodText(const std::string& text) = 0;
  virtual void SetProgramText(const std::string& text) = 0;
  virtual void SetSubprogramText(const std::string& text) = 0;
  virtual void SetLessonText(const std::string& text) = 0;
  virtual void SetSubprogramInteractive(bool interactive) = 0;
  virtual void SetLessonInteractive(bool interactive) = 0;
  // The names in these four differ from the filters they serve: Date titles the period picker,
  // Level the program picker, Program the subprogram picker and Lesson the lesson picker.
  virtual std::string DatePickerLocalizedTitleTextDate() const = 0;
  virtual std::string DatePickerLocalizedTitleTextLevel() const = 0;
  virtual std::string DatePickerLocalizedTitleTextProgram() const = 0;
  virtual std::string DatePickerLocalizedTitleTextLesson() const = 0;
};

// Holds the choices in two forms that must agree: the live values that others follow, and the row
// indexes that reopen a picker at the last choice. An index means something just for the list it
// was taken from, so it goes back to 0 when the choice above it changes.
class ProgramFilterPresenter : public BasePresenter<IProgramFilterView> {
 public:
  static constexpr const char* SelectProgramTextID = "SPEECH_ANALYSIS_MENU_LEVEL";
  static constexpr const char* SelectSubprogramTextID = "SPEECH_ANALYSIS_MENU_SUBPROGRAM";
  static constexpr const char* SelectLessonTextID = "SPEECH_ANALYSIS_MENU_LESSON";

  ProgramFilterPresenter(IProgramFilterView* view,
                         std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry,
                         INavigationService* navigationService, std::shared_ptr<ItemPickerPresenter> picker);
  ~ProgramFilterPresenter() override;

  // These four share the presenter's own objects under the LiveData type, so a holder sees later
  // changes and may keep the value beyond the presenter's life.
  std::shared_ptr<Model::Data::LiveData<Engine::TimeSpan>> Period() const { return period; }
  std::shared_ptr<Model::Data::LiveData<OptionalText>> Program() const { return program; }
  std::shared_ptr<Model::Data::LiveData<OptionalText>> Subprogram() const { return subprogram; }
  std::shared_ptr<Model::Data::LiveData<int>> LessonNumber() const { return lessonNumber; }
  const std::array<std::shared_ptr<Model::TimePeriod>, 6>& Periods() const { return periods; }
  void Show() override;
  // Confirms a period row without the picker.
  void PeriodPicker_ItemSelectedByScript(int index);

  void OpenPeriodPicker();
  void OpenProgramPicker();
  void OpenSubprogramPicker();
  void OpenLessonPicker();

 private:
  // Null when no program is chosen or there is no registry.
  std::shared_ptr<Configuration::ProgramConfig> CurrentProgram() const;
  // The pointer is borrowed from the current config and may be null; don't store it across a
  // change of program or subprogram.
  const std::vector<std::shared_ptr<Configuration::LessonConfig>>* CurrentLessons() const;
  void Program_ValueChanged(const OptionalText& value);
  void Subprogram_ValueChanged(const OptionalText& value);
  void HidePicker();

  // Built once on construction and never empty, which lets the constructor read the first entry
  // unchecked.
  std::array<std::shared_ptr<Model::TimePeriod>, 6> periods;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  INavigationService* navigationService;
  // One picker serves the four filters, so each opening must pass its own row count, title and
  // handlers.
  std::shared_ptr<ItemPickerPresenter> picker;
  std::shared_ptr<Model::Data::MutableLiveData<Engine::TimeSpan>> period;
  // An empty optional means that no id is chosen. Both values have a handler in this presenter,
  // removed in its destructor.
  std::shared_ptr<Model::Data::MutableLiveData<OptionalText>> program, subprogram;
  std::shared_ptr<Model::Data::MutableLiveData<int>> lessonNumber;
  // Rows in the picker lists, not ids or lesson numbers. Program_ValueChanged resets the
  // subprogram and lesson rows, Subprogram_ValueChanged just the lesson row; the period row
  // changes by its own picker or script call.
  int selectedPeriodIndex = 0, selectedProgramIndex = 0, selectedSubprogramIndex = 0, selectedLessonIndex = 0;
};

// The scene side of the filter. Its text and button references may be unset: the setters and Awake
// test each one and skip it.
class ProgramFilterView : public BaseView, public IProgramFilterView {
  DASHBOARD_PRESENTER_TYPE(ProgramFilterPresenter)
 public:
  Engine::Ref<Engine::Text> periodText;
  Engine::Ref<Engine::Text> programText;
  Engine::Ref<Engine::Text> subprogramText;
  Engine::Ref<Engine::Text> lessonText;
  Engine::Ref<Engine::Button> periodButton;
  Engine::Ref<Engine::Button> programButton;
  Engine::Ref<Engine::Button> subprogramButton;
  Engine::Ref<Engine::Button> lessonButton;
  // The picker titles of period, program, subprogram and lesson.
  std::vector<std::string> localizedTextsForItemPickerTitle;

  int AddPeriodFilterClicked(std::function<void()> handler) override {
    return periodClicked.Add(std::move(handler));
  }
  int AddProgramFilterClicked(std::function<void()> handler) override {
    return programClicked.Add(std::move(handler));
  }
  int AddSubprogramFilterClicked(std::function<void()> handler) override {
    return subprogramClicked.Add(std::move(handler));
  }
  int AddLessonNumberFilterClicked(std::function<void()> handler) override {
    return lessonClicked.Add(std::move(handler));
  }
  void SetPeriodText(const std::string& text) override;
  void SetProgramText(const std::string& text) override;
  void SetSubprogramText(const std::string& text) override;
  void SetLessonText(const std::string& text) override;
  void SetSubprogramInteractive(bool interactive) override;
  void SetLessonInteractive(bool interactive) override;
  std::string DatePickerLocalizedTitleTextDate() const override { return Title(0); }
  std::string DatePickerLocalizedTitleTextLevel() const override { return Title(1); }
  std::string DatePickerLocalizedTitleTextProgram() const override { return Title(2); }
  std::string DatePickerLocalizedTitleTextLesson() const override { return Title(3); }

 protected:
  void Awake() override;

 private:
  // The position in the list decides which picker gets which title, from 0 for period to 3 for
  // lesson. A list that is too short gives an empty title: with two entries, Title(2) returns an
  // empty string instead of reading past the end.
  std::string Title(std::size_t i) const {
    return i < localizedTextsForItemPickerTitle.size() ? localizedTextsForItemPickerTitle[i] : std::string();
  }
  // One event per button, so a tap reaches just the handlers of its own filter.
  ViewEvent periodClicked, programClicked, subprogramClicked, lessonClicked;
};

}  // namespace VazDashboard
