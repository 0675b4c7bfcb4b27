/*
 * Registers a scene under a name together with the function that fills it, then loads it by that
 * name, so registration has to come before the load.
 */
#include "dashboard/core/DashboardTest.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace VazDashboard {

void DashboardTest::OpenHostScene() {
  Engine::Screen::SetResolution(1920, 1080);
  Engine::SceneManager::RegisterScene("Host", [](Engine::Scene) {
    auto* system = Engine::GameObject::Create("EventSystem");
    system->AddComponent<Engine::EventSystem>();
    system->AddComponent<Engine::StandaloneInputModule>();
  });
  Engine::SceneManager::LoadScene("Host");
  Step();
}

}  // namespace VazDashboard
