#pragma once
// The snapping wheels of the older birth pickers: one column of entries, 80 units apart, on a
// vertical snap scroller. A drag or a fling moves the column and it comes to rest with one entry
// on the centre marker; tapping an entry above or below the centre moves the wheel one step.
// Years (the current year − 10 to the current year), month names and the days 1 to 31.
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/UIVerticalScrollerV2.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ProfilesUi {

class SnapWheel : public Engine::MonoBehaviour {
 public:
  static constexpr float kEntryStep = 80;

  std::function<void(const std::string&)> onClickYes;
  Engine::Ref<Engine::RectTransform> panel;
  Engine::Ref<Engine::GameObject> entryTemplate;
  std::vector<Engine::Ref<Engine::GameObject>> entries;
  Engine::Ref<Engine::RectTransform> center;
  Engine::Ref<EngineCore::UI::Extensions::UIVerticalScrollerV2> scroller;

  // The scroller's centred text.
  std::string Current() const;
  void ScrollUp();
  void ScrollDown();
  // Stores the action and shows the wheel.
  void ShowPopup(std::function<void(const std::string&)> action);
  void Hide();
  // Hides, then runs `onClickYes` with the centred text.
  void SaveYear();
  // Runs `onClickYes` with the centred text, the wheel staying.
  void OnSaveYear();
  // The colours of the centred and the other entries, handed on to the scroller.
  void SetColours(Engine::Color select, Engine::Color except);
  bool HasColours() const { return hasColours_; }

  // A wheel of this kind under `parent`: the component sits on an object `name` of `size` with the
  // scroll view "View" (its "Panel" holds the entries, "Center" marks the centre) and the hidden
  // entry template "Entry".
  template <class Wheel>
  static Wheel* Make(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                     Engine::Vector2 size) {
    auto* object = BuildFrame(name, parent, at, size);
    auto* wheel = object->AddComponent<Wheel>();
    return wheel;
  }

 protected:
  void Awake() override;
  // Every entry's text, in order.
  virtual std::vector<std::string> EntryTexts() const = 0;
  virtual std::string EntryName(const std::string& text) const { return "Year_" + text; }
  // The colours given to the scroller; the package wheels keep the scroller's own.
  virtual bool Coloured() const { return false; }
  // Puts entry i back at y = 80 × i and lays the scroller out again.
  void Restart();
  void OnClick(int clicked, int centred);

  Engine::Color SelectColor{0.5f, 0.5f, 0.5f, 1};
  Engine::Color ExceptColor{0, 1, 1, 1};

 private:
  static Engine::GameObject* BuildFrame(const std::string& name, Engine::Transform* parent,
                                        Engine::Vector2 at, Engine::Vector2 size);
  bool hasColours_ = false;
};

// Years, on the package scroller.
class ScrollingCalendar : public SnapWheel {
 public:
  static std::vector<std::string> Years();

 protected:
  std::vector<std::string> EntryTexts() const override { return Years(); }
};

// Years with a result that reports each change.
class ScrollingCalendarV2 : public SnapWheel {
 public:
  std::string currResult;
  std::function<void(const std::string&)> OnUpdateYearAction;
  bool isInit = false;

  const std::string& GetYear() const { return currResult; }
  void Init();

 protected:
  void Awake() override;
  void Update() override;
  std::vector<std::string> EntryTexts() const override { return ScrollingCalendar::Years(); }
  bool Coloured() const override { return true; }
};

// Month names, on the package scroller.
class MonthScrollingCalendar : public SnapWheel {
 public:
  static const std::vector<std::string>& MONTHS();
  void Save() { SaveYear(); }

 protected:
  std::vector<std::string> EntryTexts() const override { return MONTHS(); }
  std::string EntryName(const std::string& text) const override { return "Month_" + text; }
};

// Month names with a result that reports each change.
class MonthScrollingCalendarV2 : public SnapWheel {
 public:
  std::string currResult;
  std::function<void(const std::string&)> OnUpdateMonthAction;
  bool isInit = false;

  const std::string& GetMonthText() const { return currResult; }
  // 1 to 12; 1 when there is no result or it names no month.
  int GetMonthNumber() const;
  void Init();

 protected:
  void Awake() override;
  void Update() override;
  std::vector<std::string> EntryTexts() const override { return MonthScrollingCalendar::MONTHS(); }
  std::string EntryName(const std::string& text) const override { return "Month_" + text; }
  bool Coloured() const override { return true; }
};

// The days 1 to 31, of which the days of the chosen month are shown.
class DayScrollingCalendar : public SnapWheel {
 public:
  int year = 1990;
  int month = 1;
  int currDayCount = 31;
  std::string currResult;
  bool isInit = false;

  void SetYear(const std::string& text);
  void SetMonth(const std::string& name);
  std::string GetResult() const { return Current(); }
  const std::string& GetDayString() const { return currResult; }
  void SaveDay() { SaveYear(); }
  void OnSaveDay() { OnSaveYear(); }
  void Init();

 protected:
  void Awake() override;
  void Update() override;
  std::vector<std::string> EntryTexts() const override;
  bool Coloured() const override { return true; }

 private:
  void UpdateDayEntries();
  // Shows only the month's days and moves a day past its end back to the last day.
  void Clamp(int chosenDay);
};

}  // namespace ProfilesUi
