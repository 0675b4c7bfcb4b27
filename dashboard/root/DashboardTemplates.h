#pragma once
// The code-built dashboard: its canvas with the containers, the view templates and the
// configuration registries.

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace VazDashboard::DashboardTemplates {

// The dashboard's canvas, under `parent` when given.
Engine::GameObject* BuildDashboard(Engine::Transform* parent);

}  // namespace VazDashboard::DashboardTemplates
