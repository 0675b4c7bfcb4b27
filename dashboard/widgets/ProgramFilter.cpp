/*
 * Runs four linked choices, period, program, subprogram and lesson, through one shared item
 * picker. Confirming a row stores its index, sets the matching live value, updates the button text
 * and hides the picker. The presenter also listens to its own program and subprogram values: a new
 * program clears the subprogram and lesson, and a new subprogram clears the lesson. The period
 * stands apart from this chain. The row lists for subprograms and lessons are looked up afresh
 * from the current choices each time they are needed.
 */
#include "dashboard/widgets/ProgramFilter.h"

#include "core/logging/Logging.h"
#include "dashboard/widgets/Label.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/DateTime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VazDashboard {

using Localization::Localization;
using Model::TimePeriod;

}  // namespace VazDashboard

namespace VazDashboard {
namespace {

// The first span depends on the weekday. With Sunday counted as 0, adding 6 and taking the
// remainder by 7 makes Monday (1 + 6) % 7 = 0, Wednesday 2 and Sunday 6, so the week runs from
// Monday to Sunday. The array order is the row order of the period picker.
std::array<std::shared_ptr<TimePeriod>, 6> MakePeriods() {
  // Whole days since this week's Monday.
  int sinceMonday = (static_cast<int>(Engine::DateTime::Now().GetDayOfWeek()) + 6) % 7;
  return {std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(sinceMonday), TimePeriod::ThisWeekTextID),
          TimePeriod::FromOneMonth(),
          TimePeriod::FromMonths(3),
          TimePeriod::FromMonths(6),
          TimePeriod::FromOneYear(),
          std::make_shared<TimePeriod>(Engine::TimeSpan::FromDays(10000), TimePeriod::AllTextID)};
}

}  // namespace
}  // namespace VazDashboard

namespace VazDashboard {

// View, registry, navigation service and picker may each be null; the code tests them before use.
// The presenter subscribes to its own values first, so the dependent choices are already being
// cleared by the time a click can set a program.
ProgramFilterPresenter::ProgramFilterPresenter(
    IProgramFilterView* view, std::shared_ptr<Configuration::IProgramConfigRegistry> registry,
    INavigationService* navigationService, std::shared_ptr<ItemPickerPresenter> picker)
    : BasePresenter(view),
      periods(MakePeriods()),
      programConfigRegistry(std::move(registry)),
      navigationService(navigationService),
      picker(std::move(picker)),
      period(std::make_shared<Model::Data::MutableLiveData<Engine::TimeSpan>>(Engine::TimeSpan::FromDays(7))),
      program(std::make_shared<Model::Data::MutableLiveData<OptionalText>>(std::nullopt)),
      subprogram(std::make_shared<Model::Data::MutableLiveData<OptionalText>>(std::nullopt)),
      lessonNumber(std::make_shared<Model::Data::MutableLiveData<int>>(0)) {
  program->ValueChanged().Subscribe({this, &ProgramFilterPresenter::Program_ValueChanged});
  subprogram->ValueChanged().Subscribe({this, &ProgramFilterPresenter::Subprogram_ValueChanged});
  if (view) {
    view->AddPeriodFilterClicked([this] { OpenPeriodPicker(); });
    view->AddProgramFilterClicked([this] { OpenProgramPicker(); });
    view->AddSubprogramFilterClicked([this] { OpenSubprogramPicker(); });
    view->AddLessonNumberFilterClicked([this] { OpenLessonPicker(); });
  }
  // Needs this, because the parameter named picker was moved into the member above.
  if (this->picker) this->picker->SelectItem(0);
  if (view) {
    view->SetPeriodText(periods[0]->Text());
    if (programConfigRegistry && !programConfigRegistry->EntriesPlusAll().empty())
      view->SetProgramText(programConfigRegistry->EntriesPlusAll().front()->LevelName());
  }
}

// Program() and Subprogram() share these objects, so they can outlive the presenter. Without
// unsubscribing, a later change would call into a destroyed presenter.
ProgramFilterPresenter::~ProgramFilterPresenter() {
  program->ValueChanged().Unsubscribe({this, &ProgramFilterPresenter::Program_ValueChanged});
  subprogram->ValueChanged().Unsubscribe({this, &ProgramFilterPresenter::Subprogram_ValueChanged});
}

// Puts the prompts on the program, subprogram and lesson buttons, replacing the level name set by
// the constructor. Just the texts change here; the live values, the selected rows and the period
// text stay as they were.
void ProgramFilterPresenter::Show() {
  BasePresenter::Show();
  if (auto* view = TypedView()) {
    view->SetProgramText(Localization::LT(SelectProgramTextID));
    view->SetSubprogramText(Localization::LT(SelectSubprogramTextID));
    view->SetLessonText(Localization::LT(SelectLessonTextID));
  }
}

// Gives null while the program value is empty, which is the case at the start and after a chosen
// entry without an id. OpenSubprogramPicker and OpenLessonPicker then return without opening.
std::shared_ptr<Configuration::ProgramConfig> ProgramFilterPresenter::CurrentProgram() const {
  const auto& id = program->Value();
  if (!id || !programConfigRegistry) return nullptr;
  return programConfigRegistry->Get(*id);
}

// Returns a pointer into a list owned by the program's or subprogram's config, not a copy, so
// callers use it at once and look it up again later. A program without subprograms offers its own
// lessons; otherwise the list comes from the entry whose id equals the subprogram value.
const std::vector<std::shared_ptr<Configuration::LessonConfig>>* ProgramFilterPresenter::CurrentLessons()
    const {
  auto config = CurrentProgram();
  if (!config) return nullptr;
  const auto& subprograms = config->Subprograms();
  if (subprograms.empty()) return &config->LessonsPlusAll();
  const auto& wanted = subprogram->Value();
  // With no subprogram chosen, the wanted id is empty and can match just an entry that has no id
  // itself. Without a match the lookup logs a warning and gives null.
  for (const auto& entry : config->SubprogramsPlusAll())
    if (entry->ID() == wanted) return &entry->LessonsPlusAll();
  Utils::Logging::LogWarning("Couldn't find config entry for subprogram ID [" + wanted.value_or("") + "].");
  return nullptr;
}

void ProgramFilterPresenter::HidePicker() {
  if (picker) picker->Hide();
}

void ProgramFilterPresenter::OpenPeriodPicker() {
  auto* view = TypedView();
  OpenPicker(
      picker, navigationService, static_cast<int>(periods.size()), selectedPeriodIndex,
      view ? view->DatePickerLocalizedTitleTextDate() : "",
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        BindPickerRow(picker, i, row, periods[static_cast<std::size_t>(i)]->Text());
      },
      [this](int i, const std::shared_ptr<IPresenter>&) { PeriodPicker_ItemSelectedByScript(i); });
}

// Public as well as the picker's confirm handler, so the index is checked here: with six periods,
// 0 to 5 are accepted, and -1 or 6 changes nothing and leaves the picker open.
void ProgramFilterPresenter::PeriodPicker_ItemSelectedByScript(int index) {
  if (index < 0 || index >= static_cast<int>(periods.size())) return;
  selectedPeriodIndex = index;
  const auto& chosen = periods[static_cast<std::size_t>(index)];
  period->SetValue(chosen->TimeSpan());
  if (auto* view = TypedView()) view->SetPeriodText(chosen->Text());
  HidePicker();
}

void ProgramFilterPresenter::OpenProgramPicker() {
  if (!programConfigRegistry) return;
  auto* view = TypedView();
  const auto& entries = programConfigRegistry->EntriesPlusAll();
  OpenPicker(
      picker, navigationService, static_cast<int>(entries.size()), selectedProgramIndex,
      view ? view->DatePickerLocalizedTitleTextLevel() : "",
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        BindPickerRow(picker, i, row,
                      programConfigRegistry->EntriesPlusAll()[static_cast<std::size_t>(i)]->LevelName());
      },
      [this](int i, const std::shared_ptr<IPresenter>&) {
        // Reads the registry again instead of capturing the entries reference, a local that is
        // gone by the time a row is confirmed.
        const auto& all = programConfigRegistry->EntriesPlusAll();
        if (i < 0 || i >= static_cast<int>(all.size())) return;
        selectedProgramIndex = i;
        const auto& entry = all[static_cast<std::size_t>(i)];
        // Program_ValueChanged is subscribed to this value and clears the choices below it. It
        // leaves selectedProgramIndex and the program text alone, so those two can be set on
        // either side of this step.
        program->SetValue(entry->ID());
        if (auto* v = TypedView()) v->SetProgramText(entry->LevelName());
        HidePicker();
      });
}

void ProgramFilterPresenter::OpenSubprogramPicker() {
  auto config = CurrentProgram();
  if (!config) return;
  auto* view = TypedView();
  OpenPicker(
      picker, navigationService, static_cast<int>(config->SubprogramsPlusAll().size()),
      selectedSubprogramIndex, view ? view->DatePickerLocalizedTitleTextProgram() : "",
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        // The program is looked up when a row is bound, so the handler neither keeps the config
        // alive nor relies on the one seen at opening.
        if (auto current = CurrentProgram())
          BindPickerRow(picker, i, row, current->SubprogramsPlusAll()[static_cast<std::size_t>(i)]->Name());
      },
      [this](int i, const std::shared_ptr<IPresenter>&) {
        auto current = CurrentProgram();
        if (!current || i < 0 || i >= static_cast<int>(current->SubprogramsPlusAll().size())) return;
        // The reference stays valid because current holds the config until the handler returns.
        const auto& entry = current->SubprogramsPlusAll()[static_cast<std::size_t>(i)];
        selectedSubprogramIndex = i;
        // Subprogram_ValueChanged answers this by resetting the lesson, and doesn't touch
        // selectedSubprogramIndex, set just before.
        subprogram->SetValue(entry->ID());
        if (auto* v = TypedView()) v->SetSubprogramText(entry->Name());
        HidePicker();
      });
}

void ProgramFilterPresenter::OpenLessonPicker() {
  const auto* lessons = CurrentLessons();
  if (!lessons) return;
  auto* view = TypedView();
  OpenPicker(
      picker, navigationService, static_cast<int>(lessons->size()), selectedLessonIndex,
      view ? view->DatePickerLocalizedTitleTextLesson() : "",
      [this](int i, const std::shared_ptr<IPresenter>& row) {
        if (const auto* current = CurrentLessons())
          BindPickerRow(picker, i, row, (*current)[static_cast<std::size_t>(i)]->Name());
      },
      [this](int i, const std::shared_ptr<IPresenter>&) {
        const auto* current = CurrentLessons();
        if (!current || i < 0 || i >= static_cast<int>(current->size())) return;
        const auto& lesson = (*current)[static_cast<std::size_t>(i)];
        selectedLessonIndex = i;
        // Publishes the lesson's own number, not its row index; the row is kept apart in
        // selectedLessonIndex for reopening the picker.
        lessonNumber->SetValue(lesson->LessonNumber);
        if (auto* v = TypedView()) v->SetLessonText(lesson->Name());
        HidePicker();
      });
}

// Resets everything below the program. An empty value disables the subprogram and lesson buttons.
// The prompts go back first, then the values and row indexes, so a row number from the old
// program's list can't be applied to the new one.
void ProgramFilterPresenter::Program_ValueChanged(const OptionalText& value) {
  auto* view = TypedView();
  if (view) {
    view->SetSubprogramInteractive(value.has_value());
    view->SetLessonInteractive(value.has_value());
    view->SetSubprogramText(Localization::LT(SelectSubprogramTextID));
    view->SetLessonText(Localization::LT(SelectLessonTextID));
  }
  // Clearing the subprogram can run Subprogram_ValueChanged, which disables the lesson button that
  // was enabled above.
  subprogram->SetValue(std::nullopt);
  lessonNumber->SetValue(0);
  selectedSubprogramIndex = 0;
  selectedLessonIndex = 0;
  // Has to come after the subprogram is cleared. For a program without subprograms, the lesson
  // button may have just been disabled by that step; here it is enabled again and the subprogram
  // button disabled, so the user goes straight from program to lesson.
  if (auto config = CurrentProgram(); config && config->Subprograms().empty() && view) {
    view->SetSubprogramInteractive(false);
    view->SetLessonInteractive(true);
  }
}

// Without a subprogram the lesson button is disabled; Program_ValueChanged makes the exception for
// programs that have none. The lesson always falls back to 0 and the first row, as lesson rows
// belong to one subprogram.
void ProgramFilterPresenter::Subprogram_ValueChanged(const OptionalText& value) {
  if (auto* view = TypedView()) {
    view->SetLessonInteractive(value.has_value());
    view->SetLessonText(Localization::LT(SelectLessonTextID));
  }
  lessonNumber->SetValue(0);
  selectedLessonIndex = 0;
}

void ProgramFilterView::SetPeriodText(const std::string& text) {
  if (periodText) periodText->SetText(text);
}

void ProgramFilterView::SetProgramText(const std::string& text) {
  if (programText) programText->SetText(text);
}

void ProgramFilterView::SetSubprogramText(const std::string& text) {
  if (subprogramText) subprogramText->SetText(text);
}

void ProgramFilterView::SetLessonText(const std::string& text) {
  if (lessonText) lessonText->SetText(text);
}

void ProgramFilterView::SetSubprogramInteractive(bool interactive) {
  if (subprogramButton) subprogramButton->SetInteractable(interactive);
}

void ProgramFilterView::SetLessonInteractive(bool interactive) {
  if (lessonButton) lessonButton->SetInteractable(interactive);
}

// A button that isn't set is skipped, and its choice then can't be opened by a tap. The handlers
// just raise the view's events; the presenter decides whether a picker opens.
void ProgramFilterView::Awake() {
  if (periodButton) periodButton->onClick.AddListener([this] { periodClicked.Raise(); });
  if (programButton) programButton->onClick.AddListener([this] { programClicked.Raise(); });
  if (subprogramButton) subprogramButton->onClick.AddListener([this] { subprogramClicked.Raise(); });
  if (lessonButton) lessonButton->onClick.AddListener([this] { lessonClicked.Raise(); });
}

}  // namespace VazDashboard
