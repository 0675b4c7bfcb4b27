/*
 * Implements script nodes that read or set the language, translate a text and raise an event when
 * the language has changed. The actions do their work in one call of OnExecuted, setting their
 * output before SetAsDone. The event node works in two steps: the callback it subscribes in OnInit
 * only sets a flag, and Update later turns that flag into an event.
 */
#include "script/bindings/nodes/LocalizationScriptNodes.h"

#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "script/document/ScriptNodeAttribute.h"

namespace Localization::Nodes {
namespace {

// The attribute carries the node's slash-separated path and its description.
void Describe(Engine::TypeFacts& facts, const char* path, const char* description) {
  facts.attributes.Add(VeskScript::ScriptNodeAttribute(path, description));
}

}  // namespace

void LocalizationGetCurrentLanguage::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Localization/Get/Localization Get Current Language", "Returns the currently set language.");
}
void LocalizationGetDefaultLanguage::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Localization/Get/Localization Get Default Language",
           "Returns the default OS/Device language or the saved language.");
}
void LocalizationGetRTL::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Localization/Get/Localization Get RTL Status", "Returns the current RTL status.");
}
void LocalizationSetLanguage::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Localization/Set/Localization Set Language", "Sets the current localization language.");
}
void LocalizationLocalizeText::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Actions/Localization/Localization Localize Text", "Translates a string ID into a localized text.");
}
void LocalizationLanguageChanged::VeskDescribeType(Engine::TypeFacts& facts) {
  Describe(facts, "Events/Localization/Localization Language Changed",
           "Occurs whenever the localization language is changed.");
}

// Every node type described above needs its line here as well.
void RegisterLocalizationNodes() {
  using VeskScript::ScriptNodeFactory;
  ScriptNodeFactory::Register<LocalizationGetCurrentLanguage>();
  ScriptNodeFactory::Register<LocalizationGetDefaultLanguage>();
  ScriptNodeFactory::Register<LocalizationGetRTL>();
  ScriptNodeFactory::Register<LocalizationSetLanguage>();
  ScriptNodeFactory::Register<LocalizationLocalizeText>();
  ScriptNodeFactory::Register<LocalizationLanguageChanged>();
}

void LocalizationGetCurrentLanguage::OnExecuted() {
  languageCode = LanguageLoader::CurrentLanguage();
  SetAsDone();
}

void LocalizationGetDefaultLanguage::OnExecuted() {
  languageCode = LanguageLoader::GetDefaultLanguage();
  SetAsDone();
}

void LocalizationGetRTL::OnExecuted() {
  // The full name is needed because inside this namespace plain Localization finds the class,
  // which is named like the namespace around it.
  isRtl = ::Localization::Localization::IsRTL();
  SetAsDone();
}

void LocalizationSetLanguage::OnExecuted() {
  // The output is whatever SetLanguage reports for the requested code.
  result = LanguageLoader::SetLanguage(languageCode.GetValue());
  SetAsDone();
}

void LocalizationLocalizeText::OnExecuted() {
  using Library = ::Localization::Localization;
  const std::string id = stringID.GetValue();
  // An empty ID gives an empty text without a lookup.
  if (id.empty()) {
    result = std::string();
  } else {
    std::string text = Library::LT(id, isMultiLine.GetValue());
    // The order matters: ConvertArabic works on the text that ConvertToRTL returns. For other
    // languages the text stays as looked up.
    if (Library::IsRTL()) text = Library::ConvertArabic(Library::ConvertToRTL(text));
    result = text;
  }
  SetAsDone();
}

// ---- language changed ----

LocalizationLanguageChanged::~LocalizationLanguageChanged() { Unsubscribe(true); }

void LocalizationLanguageChanged::OnInit(bool stageLevel) {
  ScriptEvent::OnInit(stageLevel);
  // A change noted before this start must not raise an event after it.
  languageHasChanged_ = false;
  // The callback holds a plain pointer to this node, so it must be removed before the node is
  // gone; the destructor and OnDisposing both see to that.
  subscriptions_.push_back(::Localization::Localization::AddLanguageLoaded([this] { languageHasChanged_ = true; }));
}

void LocalizationLanguageChanged::OnDeinit(bool stageLevel) {
  ScriptEvent::OnDeinit(stageLevel);
  // Takes back one subscription, the newest, to match the one that each OnInit adds: after two
  // inits and one deinit, one is left.
  Unsubscribe(false);
}

void LocalizationLanguageChanged::OnDisposing() {
  Unsubscribe(true);
  ScriptEvent::OnDisposing();
}

// With an empty list this does nothing, so the destructor may follow OnDisposing.
void LocalizationLanguageChanged::Unsubscribe(bool all) {
  while (!subscriptions_.empty()) {
    ::Localization::Localization::RemoveLanguageLoaded(subscriptions_.back());
    subscriptions_.pop_back();
    if (!all) break;
  }
}

void LocalizationLanguageChanged::Update(float dt) {
  // While the event is busy the flag stays set and the change is raised later. Several changes in
  // that time become one event, carrying the language current when it is raised.
  if (languageHasChanged_ && !IsBusy()) {
    // Cleared before the event is raised, so a change made by the flow it starts is kept for a
    // later update.
    languageHasChanged_ = false;
    languageCode = LanguageLoader::CurrentLanguage();
    OnEventOccured();
  }
  ScriptEvent::Update(dt);
}

}  // namespace Localization::Nodes
