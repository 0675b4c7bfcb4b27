// Kept apart from the other battery code: the UI text class and the text utilities share a name.
#include "engine/device/BatteryIndicator.h"
#include "engine/popups/MessageBoxPopup.h"

Engine::PerWorld<std::function<void(const std::string&)>> BatteryManager::showMessageBox{
    [](const std::string& message) { MessageBoxPopup::ShowMessageBox(message, nullptr); }};
