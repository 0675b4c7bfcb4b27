#pragma once
// The picker of the telephone country code (scene "CountryCodePopupScene"): a searchable list
// of the master data's countries, in table order, that hands the chosen code ("+82") to its
// callback.
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

// One country of the list.
struct CountryCodeInfo {
  std::string countryName;
  std::string countryCode;  // digits, no plus sign

  // "Korea (+82)".
  std::string GetCountryCodeText() const;
  // "+82", or empty when there is no code.
  std::string GetCountryCode() const;
};

class CountryCodePopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "CountryCodePopupScene";

  static Engine::PerWorld<std::function<void(const std::string&)>> onClick;
  static void ShowCountryCodePop(std::function<void(const std::string&)> onSelect);

  // Rebuilds the visible list for the search text of `field`.
  void ReflashList(Engine::InputField* field);
  void SelectCountry(int index, Engine::Image* img);
  void SendCurrentCountryInfo();

  Engine::Ref<Engine::Text> keyword;
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::Button> selectButton;
  Engine::Ref<Engine::Transform> group;
  Engine::Ref<Engine::GameObject> nameObject;
  Engine::Color selectColor{1, 0.85f, 0.3f, 1};
  CountryCodeInfo selectedCountry;
  std::vector<CountryCodeInfo> InfoList;
  bool initialized = false;

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;

 private:
  void SelectClear();
  void ResetAllNames();
  void CreateInfoList();
  void AddNameInView(const CountryCodeInfo& codeInfo, int index);
};
