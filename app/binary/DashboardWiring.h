#pragma once
// The parents' dashboards as the app's lower layers call them: the lesson map's dashboard button
// opens the parents' dashboard (the child's profile, the account, the level, speech and handwriting
// at the report service), and the profile bar opens the partner dashboard and the launcher.
#include <string>

namespace SubsystemWiring {

// `reportServiceUri` empty: the dashboard opens without speech scores and handwriting photos.
void WireDashboard(const std::string& reportServiceUri);

}  // namespace SubsystemWiring
