#pragma once
// Nodes over the localization library: the current and default language codes, the text
// direction, setting the language, translating a string id, and an event when the language
// changes. The actions finish at once; the event turns the library's notice into an occurrence at
// its next per-frame update.
#include <string>
#include <vector>

#include "script/exec/ScriptEvent.h"

namespace Localization::Nodes {

using VeskScript::InPort;
using VeskScript::OutPort;
using VeskScript::ScriptAction;
using VeskScript::ScriptEvent;
using VeskScript::ScriptPortAttribute;

class LocalizationGetCurrentLanguage : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(LocalizationGetCurrentLanguage)
  void OnExecuted() override;
  OutPort<std::string> languageCode;
  VESK_FIELDS(LocalizationGetCurrentLanguage, ScriptAction,
              (languageCode, ScriptPortAttribute("languageCode", "The language code for the currently set language.")))
  VESK_TYPE_FACTS(LocalizationGetCurrentLanguage);
};

class LocalizationGetDefaultLanguage : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(LocalizationGetDefaultLanguage)
  void OnExecuted() override;
  OutPort<std::string> languageCode;
  VESK_FIELDS(LocalizationGetDefaultLanguage, ScriptAction,
              (languageCode, ScriptPortAttribute("languageCode", "The language code for the default language.")))
  VESK_TYPE_FACTS(LocalizationGetDefaultLanguage);
};

class LocalizationGetRTL : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(LocalizationGetRTL)
  void OnExecuted() override;
  OutPort<bool> isRtl;
  VESK_FIELDS(LocalizationGetRTL, ScriptAction,
              (isRtl, ScriptPortAttribute("isRtl", "True if text should be displayed right to left.")))
  VESK_TYPE_FACTS(LocalizationGetRTL);
};

class LocalizationSetLanguage : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(LocalizationSetLanguage)
  void OnExecuted() override;
  InPort<std::string> languageCode;
  OutPort<bool> result;
  VESK_FIELDS(LocalizationSetLanguage, ScriptAction,
              (languageCode, ScriptPortAttribute("languageCode", "The language code of the language.")),
              (result, ScriptPortAttribute("result", "If successful.")))
  VESK_TYPE_FACTS(LocalizationSetLanguage);
};

class LocalizationLocalizeText : public ScriptAction {
 public:
  VESK_SCRIPT_NODE(LocalizationLocalizeText)
  void OnExecuted() override;
  InPort<std::string> stringID;
  InPort<bool> isMultiLine{false};
  OutPort<std::string> result;
  VESK_FIELDS(LocalizationLocalizeText, ScriptAction,
              (stringID, ScriptPortAttribute("stringID", "The string ID to localize.")),
              (isMultiLine, ScriptPortAttribute("isMultiLine", "If the string is a multi-line text.")),
              (result, ScriptPortAttribute("localizedString", "The output localized string.")))
  VESK_TYPE_FACTS(LocalizationLocalizeText);
};

class LocalizationLanguageChanged : public ScriptEvent {
 public:
  VESK_SCRIPT_NODE(LocalizationLanguageChanged)
  ~LocalizationLanguageChanged() override;
  // Each initialisation level holds a subscription of its own.
  void OnInit(bool stageLevel) override;
  void OnDeinit(bool stageLevel) override;
  // Ends every subscription still held, so no notice reaches a disposed node.
  void OnDisposing() override;
  void Update(float dt) override;

  bool LanguageHasChanged() const { return languageHasChanged_; }
  int SubscriptionCount() const { return static_cast<int>(subscriptions_.size()); }

  OutPort<std::string> languageCode;
  VESK_FIELDS(LocalizationLanguageChanged, ScriptEvent,
              (languageCode, ScriptPortAttribute("languageCode", "The language code of the new language.")))
  VESK_TYPE_FACTS(LocalizationLanguageChanged);

 private:
  void Unsubscribe(bool all);
  bool languageHasChanged_ = false;
  std::vector<int> subscriptions_;
};

// Registers the six classes with the node factory.
void RegisterLocalizationNodes();

}  // namespace Localization::Nodes
