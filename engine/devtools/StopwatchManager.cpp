/*
 * Holds small debug components: a stopwatch, a frame rate label, a switch for debug objects, a
 * key-driven bench for counting widgets and a mock data toggle. All but UIDebugDisplay remove
 * themselves in Awake when the engine log is off; that one shows or hides its target instead. The
 * stopwatch is created in Start, so earlier calls measure nothing. The label smooths the frame
 * time and builds its text in Update, then draws it in OnGUI and hands the current event to
 * HandleGuiEvent, whose changes to the size show from the next draw.
 */
#include "engine/devtools/StopwatchManager.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/Debug.h"
#include "platform/input/Input.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace {

// Debug aids remove themselves while the engine log is off.
bool RemovedWhenLoggingOff(Engine::Component* component) {
  // The log switch is read once, when the component awakes, so turning the log off later removes
  // nothing. The result tells Awake to stop, since Destroy doesn't end the method that calls it.
  if (Debug::engineLogger().logEnabled()) return false;
  Engine::Destroy(component);
  return true;
}

}  // namespace

Engine::PerWorld<Engine::Ref<StopwatchManager>> StopwatchManager::instance;

void StopwatchManager::Awake() {
  if (RemovedWhenLoggingOff(this)) return;
  *instance = this;
  Engine::DontDestroyOnLoad(gameObject());
}

// Assigned rather than emplaced: clang 14 judges the nested type not default-constructible here.
void StopwatchManager::Start() { watch = Stopwatch{}; }

void StopwatchManager::StopwatchStart(const std::string& str) {
  Debug::LogFormat("##{0}", str);
  // Starting a watch that is already running keeps its first start time, so the time measured so
  // far isn't lost.
  if (watch && !watch->startedAt) watch->startedAt = std::chrono::steady_clock::now();
}

void StopwatchManager::StopwatchStop(const std::string& str) {
  if (watch && watch->startedAt) {
    // Each run is added to the total: 300 ms, a stop, then 200 ms give 500. Clearing the start
    // time afterwards keeps the same run from being counted twice.
    watch->elapsed += std::chrono::steady_clock::now() - *watch->startedAt;
    watch->startedAt.reset();
  }
  // The time is read after the stop, so the logged value is the final total.
  Debug::LogFormat("##{0} Time : {1}{2} ", str, ElapsedMilliseconds(), "ms");
}

// Drops the total and runs on at once, whereas StopwatchReset leaves the watch standing at zero.
void StopwatchManager::StopwatchRestart() {
  if (!watch) return;
  watch->elapsed = {};
  watch->startedAt = std::chrono::steady_clock::now();
}

void StopwatchManager::StopwatchReset() {
  if (!watch) return;
  watch->elapsed = {};
  watch->startedAt.reset();
}

int64_t StopwatchManager::ElapsedMilliseconds() const {
  if (!watch) return 0;
  auto total = watch->elapsed;
  // The current run is added to a local copy, so the watch can be read while running without
  // changing it. The conversion cuts off fractions: 1.9 ms reads as 1.
  if (watch->startedAt) total += std::chrono::steady_clock::now() - *watch->startedAt;
  return std::chrono::duration_cast<std::chrono::milliseconds>(total).count();
}

// HandleGuiEvent steps through these colours modulo 5, so that number has to change along with the
// size of this array.
const Engine::Color FPSLabel::LABEL_COLORS[5] = {Engine::Color::white(), Engine::Color::blue(),
                                                 Engine::Color::red(), Engine::Color::green(),
                                                 Engine::Color::black()};

void FPSLabel::Awake() {
  if (RemovedWhenLoggingOff(this)) return;
  Engine::DontDestroyOnLoad(gameObject());
  m_LabelStyle.alignment = Engine::TextAnchor::UpperLeft;
  m_LabelStyle.textColor = LABEL_COLORS[m_ColorIndex];
  m_WindowRect.x = LABEL_OFFSET.x;
  m_WindowRect.y = LABEL_OFFSET.y;
  m_HeightPercentage = HEIGHT_PERCENTAGE;
}

void FPSLabel::Update() {
  // Each frame moves the value a tenth of the way to the latest frame time, which steadies the
  // display: from 0.020, a frame of 0.030 gives 0.021. Unscaled time keeps the reading independent
  // of the game's time scale.
  m_DeltaTime += (Engine::Time::unscaledDeltaTime() - m_DeltaTime) * 0.1f;
  using Engine::Input;
  // Toggles when one of the two buttons goes down while the other is held, in either order. If
  // both go down in the same frame, the single condition still toggles only once.
  if ((Input::GetMouseButtonDown(0) && Input::GetMouseButton(1)) ||
      (Input::GetMouseButtonDown(1) && Input::GetMouseButton(0)))
    m_ShowLabel = !m_ShowLabel;
  m_LabelText = LabelText();
}

std::string FPSLabel::LabelText() const {
  if (m_ShowMSec) return Engine::Format("{0:0.0} ms ({1:0.} fps)", m_DeltaTime * 1000.0f, 1.0f / m_DeltaTime);
  return Engine::Format("{0:0.} fps", 1.0f / m_DeltaTime);
}

void FPSLabel::OnGUI() {
  if (!m_ShowLabel) return;
  // The font size is a share of the screen height, so 0.05 on a height of 1000 gives 50.
  m_LabelStyle.fontSize = static_cast<int>(m_HeightPercentage * static_cast<float>(Engine::Screen::height()));
  Engine::Vector2 size = m_LabelStyle.CalcSize(m_LabelText);
  m_WindowRect.width = size.x + 5;
  // The 20 units are the strip above the text, matching the label's y position below; the 5 are
  // spare room.
  m_WindowRect.height = size.y + 20 + 5;
  // The returned rectangle is stored so that a dragged window keeps its new place. Width and
  // height are worked out again from the text on each pass.
  m_WindowRect = Engine::DebugGui::Window(
      0, m_WindowRect,
      [&](int) {
        Engine::DebugGui::Label(Engine::Rect(0, 20, size.x, size.y), m_LabelText, m_LabelStyle);
        Engine::DebugGui::DragWindow();
      },
      "");
  HandleGuiEvent(Engine::DebugGui::currentEvent());
}

void FPSLabel::HandleGuiEvent(Engine::GuiEvent& e) {
  bool inside = m_WindowRect.Contains(e.mousePosition);
  // Double clicks with button 0 or 1 count only inside the window. Button 2 is left to the next
  // branch, which works anywhere and so can bring back a window dragged out of reach.
  if (e.type == Engine::GuiEventType::MouseDown && e.clickCount == 2 && inside && e.button != 2) {
    if (e.button == 0) m_ShowMSec = !m_ShowMSec;
    if (e.button == 1) {
      m_ColorIndex = (m_ColorIndex + 1) % 5;
      m_LabelStyle.textColor = LABEL_COLORS[m_ColorIndex];
    }
    e.Use();
  } else if (e.type == Engine::GuiEventType::MouseDown && e.clickCount == 2 && e.button == 2) {
    m_WindowRect.x = LABEL_OFFSET.x;
    m_WindowRect.y = LABEL_OFFSET.y;
    m_HeightPercentage = HEIGHT_PERCENTAGE;
    e.Use();
  } else if (e.type == Engine::GuiEventType::ScrollWheel && inside) {
    // A negative wheel delta enlarges the text and a positive one shrinks it, by 0.01 per event:
    // 0.05 becomes 0.06. The clamp keeps the text readable and the window from filling the screen.
    m_HeightPercentage += e.delta.y < 0 ? 0.01f : e.delta.y > 0 ? -0.01f : 0.0f;
    m_HeightPercentage = std::clamp(m_HeightPercentage, 0.02f, 0.25f);
    e.Use();
  }
}

void UIDebugDisplay::Awake() {
  if (hide) hide->SetActive(Debug::engineLogger().logEnabled());
}

void TestManager::Awake() { RemovedWhenLoggingOff(this); }

void TestManager::Start() {
  // The casts give the three widgets one common type for the list. An unassigned widget becomes a
  // null pointer and is skipped.
  for (CountingUI* clock :
       {static_cast<CountingUI*>(timer.Get()), static_cast<CountingUI*>(timerCount_X.Get()),
        static_cast<CountingUI*>(timerCount_Y.Get())})
    if (clock) clock->SetEndTime(10);
  if (timerCount_X) timerCount_X->SetCountLimit(3);
  if (guageCountUI_X) guageCountUI_X->SetCountLimit(9);
  if (guageCountUI_Y) guageCountUI_Y->SetCountLimit(9);
}

void TestManager::Show(const char* text) {
  if (uiState) uiState->SetText(text);
}

// The keys are checked independently, so several pressed in one frame all take effect in the order
// A, S, D, Q, and the last text written stays.
void TestManager::Update() {
  using Engine::Input;
  using Engine::KeyCode;
  if (Input::GetKeyDown(KeyCode::A)) {
    if (timer) timer->PlayTimer();
    if (timerCount_X) timerCount_X->PlayTimer();
    if (timerCount_Y) timerCount_Y->PlayTimer();
    if (guageCountUI_X) guageCountUI_X->PlayGuageCount();
    if (guageCountUI_Y) guageCountUI_Y->PlayGuageCount();
    Show("start");
  }
  // Pausing reaches the three timers only; the gauges play on until D stops them.
  if (Input::GetKeyDown(KeyCode::S)) {
    if (timer) timer->PauseTimer();
    if (timerCount_X) timerCount_X->PauseTimer();
    if (timerCount_Y) timerCount_Y->PauseTimer();
    Show("pause");
  }
  if (Input::GetKeyDown(KeyCode::D)) {
    if (timer) timer->StopTimer();
    if (timerCount_X) timerCount_X->StopTimer();
    if (timerCount_Y) timerCount_Y->StopTimer();
    if (guageCountUI_X) guageCountUI_X->StopGuageCount();
    if (guageCountUI_Y) guageCountUI_Y->StopGuageCount();
    Show("stop");
  }
  if (Input::GetKeyDown(KeyCode::Q)) {
    if (timerCount_X) timerCount_X->Counting(true, nullptr);
    if (timerCount_Y) timerCount_Y->Counting(true, nullptr);
    if (guageCountUI_X) guageCountUI_X->Counting(true, nullptr);
    if (guageCountUI_Y) guageCountUI_Y->Counting(true, nullptr);
  }
  // Checked after the keys on each frame, so "end" replaces any text set above for as long as the
  // timer reports its end.
  if (timer && timer->isEnd()) Show("end");
}

// One flag for each world, shared by all toggles in it. A click refreshes only the widgets of the
// toggle that was pressed.
Engine::PerWorld<bool> TestMockDataUI::useMockData;

void TestMockDataUI::Awake() { RemovedWhenLoggingOff(this); }

void TestMockDataUI::OnClickButton() {
  *useMockData = !*useMockData;
  Refresh();
}

void TestMockDataUI::Refresh() {
  if (state) state->SetText(*useMockData ? "On" : "Off");
  if (bg) bg->SetColor(*useMockData ? Engine::Color::white() : Engine::Color::black());
}
