#pragma once
// Developer aids that stay out of sight in normal use; each exists only while the engine log is
// on (a component made while it is off removes itself). The log viewer fed from the engine's log,
// and the viewer's scroll list.
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/DebugGui.h"
#include "platform/ui/RectTransform.h"

class DebugLogManager : public Engine::MonoBehaviour, public Engine::GuiHandler {
 public:
  static DebugLogManager* Instance() { return instance->Get(); }
  static constexpr const char* ViewerPath = "Prefabs/DebugViewer";

  void SetIsLogView(bool open) { isLogView = open; }
  bool isLogViewOpen() const { return isLogView; }
  // Newest first, at most 99.
  std::vector<std::string> LogList() const;
  void ShowLogViewer();
  void ClearList();
  // One engine log entry, as the log event delivers it.
  void OnLogMessage(const std::string& message, const std::string& stackTrace, Engine::LogType type);
  void OnGUI() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Engine::PerWorld<Engine::Ref<DebugLogManager>> instance;
  bool isLogView = false;
  mutable std::mutex mutex_;
  std::deque<std::string> logList;
  int sink_ = -1;
};

// The viewer made from the template "Prefabs/DebugViewer": one line per listed entry, newest first.
class DebugViewer : public Engine::MonoBehaviour {
 public:
  // Registers the viewer template under DebugLogManager::ViewerPath: an overlay canvas above the
  // popups with the scroll list, its line template and the close and clear buttons.
  static void RegisterTemplate();

  Engine::Ref<Engine::GameObject> scrollItemPrefab;
  Engine::Ref<Engine::RectTransform> contentRoot;
  float contentSize = 0;

  void OnClickCloseButton();
  void OnClickClearButton();

 protected:
  void Start() override;
};
