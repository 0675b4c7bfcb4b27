#pragma once
// Registers the builders of every popup scene ("MessagePopupScene", "LoadingPopupScene",
// "InformationPopupScene", "InputPopupScene", "KeywordPopup", "BluetoothPopup",
// "KidsLockPopupScene", "NewKidsLockPopup", "CountryCodePopupScene") with the scene manager, so
// that the static show operations can load them. The app calls it at start-up (again after a
// world reset, which empties the registry); the popups' static fields are per world.
namespace PopupScenes {

void Register();

}  // namespace PopupScenes
