#include "platform/device/WifiControl.h"

#include <optional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/Runtime.h"

namespace Engine {

namespace {

struct Pending {
  double at = 0;
  std::optional<WifiState> state;    // a switch taking effect
  std::optional<std::string> joins;  // a network being joined
};

struct Control {
  WifiScript script;
  std::size_t answersUsed = 0;
  std::vector<WifiScanResult> results;
  std::vector<std::string> calls;
  std::vector<Pending> pending;
  std::optional<ScopedHook> frame;
};

PerWorld<Control> control;

void SetState(WifiState state) {
  auto networks = WifiInfo::configuredNetworks();
  // Switched off, no network stays current.
  if (state != WifiState::Enabled)
    for (auto& n : networks)
      if (n.status == 0) n.status = 2;
  WifiInfo::Set(state, WifiInfo::rssi(), std::move(networks));
}

void Join(const std::string& ssid) {
  if (WifiInfo::state() != WifiState::Enabled) return;
  auto networks = WifiInfo::configuredNetworks();
  std::string quoted = "\"" + ssid + "\"";
  bool known = false;
  int nextId = 0;
  for (auto& n : networks) {
    nextId = std::max(nextId, n.networkId + 1);
    known |= n.SSID == quoted;
    n.status = n.SSID == quoted ? 0 : 2;
  }
  if (!known) networks.push_back({quoted, nextId, 0});
  WifiInfo::Set(WifiState::Enabled, WifiInfo::rssi(), std::move(networks));
}

// True when a change was made.
bool ApplyDue() {
  Control& c = *control;
  bool applied = false;
  double now = Time::unscaledTime();
  // Due changes in the order they were asked for; a change may add none.
  auto due = std::move(c.pending);
  c.pending.clear();
  for (auto& p : due) {
    if (p.at > now) {
      c.pending.push_back(std::move(p));
    } else if (p.state) {
      applied = true;
      SetState(*p.state);
    } else if (p.joins) {
      applied = true;
      Join(*p.joins);
    }
  }
  return applied;
}

Control& C() {
  Control& c = *control;
  if (!c.frame)
    c.frame.emplace(FramePhase::PreUpdate, [] {
      if (!ApplyDue()) DrawActivity::Quiet();
    });
  return c;
}

double Later(float seconds) { return Time::unscaledTime() + std::max(0.0f, seconds); }

}  // namespace

bool WifiControl::SetWifiEnabled(bool enabled) {
  Control& c = C();
  c.calls.push_back(enabled ? "SetWifiEnabled(true)" : "SetWifiEnabled(false)");
  bool accepted =
      c.answersUsed < c.script.switchAnswers.size() ? c.script.switchAnswers[c.answersUsed++] : true;
  if (!accepted) return false;
  WifiState now = WifiInfo::state();
  WifiState target = enabled ? WifiState::Enabled : WifiState::Disabled;
  if (now == target) return true;
  SetState(enabled ? WifiState::Enabling : WifiState::Disabling);
  std::erase_if(c.pending, [](const Pending& p) { return p.state.has_value(); });
  c.pending.push_back({Later(c.script.switchDelay), target, std::nullopt});
  return true;
}

bool WifiControl::StartScan() {
  Control& c = C();
  c.calls.push_back("StartScan");
  if (!c.script.scanStarts || !isWifiEnabled()) return false;
  c.results = c.script.networks;
  return true;
}

std::vector<WifiScanResult> WifiControl::GetScanResults() {
  Control& c = C();
  c.calls.push_back("GetScanResults");
  return c.results;
}

int WifiControl::Connect(const std::string& ssid, const std::string& passPhrase) {
  (void)passPhrase;  // checked by the script's answer alone; never kept
  Control& c = C();
  c.calls.push_back("Connect(" + ssid + ")");
  int code = c.script.connectResult;
  if (code == 0 && c.script.joins) c.pending.push_back({Later(c.script.joinDelay), std::nullopt, ssid});
  return code;
}

void WifiControl::Script(WifiScript script) {
  Control& c = C();
  c.script = std::move(script);
  c.answersUsed = 0;
}

std::vector<std::string> WifiControl::Calls() { return C().calls; }

void WifiControl::Reset() {
  Control& c = *control;
  c.script = {};
  c.answersUsed = 0;
  c.results.clear();
  c.calls.clear();
  c.pending.clear();
}

}  // namespace Engine
