// A world reset (Runtime::Reset) leaves every singleton and static of the platform as a new run
// finds it.
#include "tests/world/WorldResetTest.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Material.h"
#include "platform/anim/Tween.h"
#include "platform/assets/ImageCodec.h"
#include "platform/assets/RenderTexture.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Microphone.h"
#include "platform/device/Application.h"
#include "platform/device/Battery.h"
#include "platform/device/JavaBridge.h"
#include "platform/device/LocalNotifications.h"
#include "platform/device/PhotoGallery.h"
#include "platform/device/Push.h"
#include "platform/device/Reachability.h"
#include "platform/device/SignIn.h"
#include "platform/device/Toast.h"
#include "platform/device/WifiInfo.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Screen.h"
#include "platform/ui/DebugGui.h"

namespace WorldReset {
namespace {

using namespace Engine;

// Four draws of the engine's shared generator.
std::vector<int> Draws() {
  std::vector<int> out;
  for (int i = 0; i < 4; ++i) out.push_back(Random::Range(0, 1 << 30));
  return out;
}

TEST_F(WorldResetTest, PlatformStateIsFreshInTheNextWorld) {
  Random::InitState(42);
  const std::vector<int> seeded = Draws();
  Tween tween;
  float value = 0;
  int reachabilityProbes = 0;
  ExpectEachFreshAfterAReset({
      {"Log switch", [] { Log::SetEnabled(false); }, [] { return Log::IsEnabled(); }},
      {"shared random generator", [] { Random::InitState(42); }, [&] { return Draws() != seeded; }},
      {"screen", [] { Screen::SetResolution(640, 480); }, [] { return Screen::width() == 1920; }},
      {"debug GUI colour", [] { *DebugGui::color = Color::red(); },
       [] { return *DebugGui::color == Color::white(); }},
      {"input",
       [] {
         Input::SetAcceleration({1, 2, 3});
       },
       [] { return Input::acceleration() == Vector3(0, 0, -1); }},
      {"touches as mouse", [] { *Input::simulateMouseWithTouches = false; },
       [] { return *Input::simulateMouseWithTouches; }},
      {"tweens", [&] { tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f); },
       [&] { return Tweens::TotalActive() == 0 && !tween.IsActive(); }},
      {"gravity", [] { *Physics::gravity = Vector3(0, -1, 0); },
       [] { return *Physics::gravity == Vector3(0, -9.81f, 0); }},
      {"triggers hit", [] { *Physics::queriesHitTriggers = false; },
       [] { return *Physics::queriesHitTriggers; }},
      {"2D gravity", [] { *Physics2D::gravity = Vector2(0, -1); },
       [] { return *Physics2D::gravity == Vector2(0, -9.81f); }},
      {"2D queries", [] { *Physics2D::queriesStartInColliders = false; },
       [] { return *Physics2D::queriesStartInColliders; }},
      {"layer names", [] { LayerMask::SetLayerName(8, "Cards"); },
       [] { return LayerMask::NameToLayer("Cards") == -1; }},
      {"listener volume", [] { *AudioListener::volume = 0.5f; },
       [] { return *AudioListener::volume == 1.0f; }},
      {"listener pause", [] { *AudioListener::pause = true; }, [] { return !*AudioListener::pause; }},
      {"microphones",
       [] {
         Microphone::SetDevices({{"Mic", 16000, 48000, nullptr}});
       },
       [] { return Microphone::devices().empty(); }},
      {"active render texture", [] { *RenderTexture::active = std::make_shared<RenderTexture>(2, 2); },
       [] { return *RenderTexture::active == nullptr; }},
      {"registered resources",
       [] { Resources::Register("World/Note", std::make_shared<TextAsset>("Note", "text")); },
       [] { return Resources::Load("World/Note") == nullptr; }},
      {"image limits",
       [] {
         ImageCodec::SetLimits({16, 256});
       },
       [] { return ImageCodec::Limits().maxSide == 8192; }},
      {"opened addresses", [] { Application::OpenURL("vesk://world"); },
       [] { return Application::OpenedURLs().empty(); }},
      {"permission scripts",
       [] { Permission::Script(Permission::Microphone, PermissionState::Denied, false); },
       [] { return Permission::State(Permission::Microphone) != PermissionState::Denied; }},
      {"quit", [] { Application::Quit(3); },
       [] { return !Application::IsQuitRequested() && Application::ExitCode() == 0; }},
      {"battery", [] { Battery::Set(0.123f, BatteryStatus::Charging); },
       [] { return Battery::level() != 0.123f; }},
      {"wifi", [] { WifiInfo::Set(WifiState::Disabled, -90, {}); }, [] { return WifiInfo::rssi() == -50; }},
      {"toasts", [] { Toast::Show("hello"); }, [] { return Toast::History().empty(); }},
      {"gallery",
       [] {
         PhotoGallery::QueuePick({GalleryPick::Outcome::Picked, "/tmp/picked.png", ""});
       },
       [] { return PhotoGallery::NextPick().path.empty(); }},
      {"Java classes", [] { JavaBridge::DefineClass("com.example.World"); },
       [] { return !JavaBridge::HasClass("com.example.World"); }},
      {"push topics", [] { Push::SubscribeToTopic("news"); }, [] { return Push::Topics().empty(); }},
      {"notification channels",
       [] {
         LocalNotifications::RegisterNotificationChannel({"lessons", "Lessons", ""});
       },
       [] { return LocalNotifications::Channels().empty(); }},
      {"sign-in", [] { SignIn::GoogleConfiguration() = GoogleSignInConfiguration{}; },
       [] { return !SignIn::GoogleConfiguration().has_value(); }},
      {"reachability source",
       [&] {
         Reachability::InjectSource([&] {
           ++reachabilityProbes;
           return NetworkReachability::ReachableViaCarrierDataNetwork;
         });
         reachabilityProbes = 0;
       },
       [&] {
         int before = reachabilityProbes;
         Reachability::Poll();
         return reachabilityProbes == before;
       }},
      {"shaders", [] { Shader::Find("World/Shader")->name = "renamed"; },
       [] { return Shader::Find("World/Shader")->name == "World/Shader"; }},
  });
}

}  // namespace
}  // namespace WorldReset
