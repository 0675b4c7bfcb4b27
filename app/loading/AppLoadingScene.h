#pragma once
// The loading scene as the exercise launcher's loading scene; the app installs it at start-up
// (again after a world reset).
void InstallAppLoadingScene();
