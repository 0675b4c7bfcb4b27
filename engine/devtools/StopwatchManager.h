#pragma once
// Developer aids: a stopwatch that writes timing lines, a frame-rate label, a switch that shows
// debug-only objects while logging is on, a key-driven bench for the counting widgets and the
// dashboard's mock-data toggle. Each exists only while the engine log is on.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/widgets/CountingUI.h"
#include "engine/widgets/TimerCountCountingUI.h"
#include "engine/widgets/TimerCountingUI.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/DebugGui.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class StopwatchManager : public Engine::MonoBehaviour {
 public:
  static StopwatchManager* Instance() { return instance->Get(); }
  // Time adds up over starts. The watch exists once the component has started.
  void StopwatchStart(const std::string& str);
  void StopwatchStop(const std::string& str);
  void StopwatchRestart();
  void StopwatchReset();
  int64_t ElapsedMilliseconds() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Stopwatch {
    std::chrono::steady_clock::duration elapsed{};
    std::optional<std::chrono::steady_clock::time_point> startedAt;
  };
  static Engine::PerWorld<Engine::Ref<StopwatchManager>> instance;
  std::optional<Stopwatch> watch;
};

class FPSLabel : public Engine::MonoBehaviour, public Engine::GuiHandler {
 public:
  static constexpr float LABEL_OFFSET_Y = 20;
  static constexpr float HEIGHT_PERCENTAGE = 0.05f;
  static constexpr Engine::Vector2 LABEL_OFFSET{20, LABEL_OFFSET_Y};
  static const Engine::Color LABEL_COLORS[5];

  bool m_ShowLabel = true;
  bool m_ShowMSec = true;
  float m_HeightPercentage = 0.05f;
  float m_DeltaTime = 0;
  int m_ColorIndex = 3;
  std::string m_LabelText;
  Engine::Rect m_WindowRect;
  Engine::GuiStyle m_LabelStyle;

  // The text for the smoothed frame time.
  std::string LabelText() const;
  void OnGUI() override;
  // One GUI event against the label's window.
  void HandleGuiEvent(Engine::GuiEvent& e);

 protected:
  void Awake() override;
  void Update() override;
};

class UIDebugDisplay : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> hide;

 protected:
  void Awake() override;
};

class TestManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<TimerCountingUI> timer;
  Engine::Ref<TimerCountCountingUI> timerCount_X;
  Engine::Ref<TimerCountCountingUI> timerCount_Y;
  Engine::Ref<GaugeCountCountingUI> guageCountUI_X;
  Engine::Ref<GaugeCountCountingUI> guageCountUI_Y;
  Engine::Ref<Engine::Text> uiState;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Show(const char* state);
};

class TestMockDataUI : public Engine::MonoBehaviour {
 public:
  // Process-wide; false at every launch.
  static Engine::PerWorld<bool> useMockData;
  Engine::Ref<Engine::Text> state;
  Engine::Ref<Engine::Image> bg;

  void OnClickButton();

 protected:
  void Awake() override;
  void Start() override { Refresh(); }

 private:
  void Refresh();
};
