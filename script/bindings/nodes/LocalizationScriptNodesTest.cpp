/*
 * Drives the localization nodes through a live script, using three small language tables written
 * to a temporary folder. Actions hang on one test event, each output is bound to a stage variable,
 * and a test fires the event and reads the variables back. The language changed node is run both
 * inside a script, where the frame update makes it fire, and by hand, where its subscriptions are
 * counted. The current language belongs to the library and not to a node, so the order of steps
 * and table rows within a test matters.
 */
#include "script/bindings/nodes/LocalizationScriptNodes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/LanguageLoader.h"
#include "engine/localization/Localization.h"
#include "platform/assets/Resources.h"
#include "platform/scene/WorldTest.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"
#include "tests/peers/TempFolder.h"
#include "tests/peers/TestInstall.h"

namespace Localization::Nodes {
namespace {

using VeskScript::IScriptVariable;
using VeskScript::OutputPort;
using VeskScript::Script;
using VeskScript::ScriptStage;
using VeskScriptTest::RecordAction;
using VeskScriptTest::TestEvent;
using Library = ::Localization::Localization;

// Names the system language outright, so the fixture does not depend on what the options hold by
// default.
Engine::ApplicationOptions EnglishDevice() {
  Engine::ApplicationOptions options;
  options.systemLanguage = Engine::SystemLanguage::English;
  return options;
}

class LocalizationScriptNodesTest : public Engine::TestWorld {
 protected:
  void SetUp() override {
    Engine::TestWorld::SetUp();
    // The first line of a table holds code, name and two flags, both true only for Arabic, the one
    // language these tests expect to be right to left. The lines entry stores a backslash followed
    // by n, not a line break.
    Write("localization-en.txt", "en|English|false|false\nhello|Hello\nlines|one\\ntwo\n");
    Write("localization-ko.txt", "ko|Korean|false|false\nhello|Annyeong\n");
    Write("localization-ar.txt", "ar|Arabic|true|true\nhello|abc 12\n");
    // The tables have to be on disk before this call.
    EngineLocalizationRuntimeInitializer::InitializeLocalization();
    VeskScriptTest::RegisterScriptTestNodes();
    RegisterLocalizationNodes();
    RecordAction::Log().clear();
    script_ = std::make_unique<Script>(false, false, Engine::Guid::NewGuid(), "Lang", "Lang");
    script_->CreateNewStage();
    event_ = Stage().CreateNode<TestEvent>();
  }
  void TearDown() override {
    // The script goes first, while the world set up by the base fixture still exists.
    if (script_) script_->Dispose();
    script_.reset();
    Engine::TestWorld::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(folder_ / "Localization");
    // Binary mode keeps the line ends as written on every platform. The unnamed stream closes at
    // the end of the statement, so the file is complete on return.
    std::ofstream(folder_ / ("Localization/" + name), std::ios::binary) << text;
  }
  ScriptStage& Stage() { return *script_->GetStage(0); }
  // Hangs a new action on the shared event. The tests add the setter before the getters and expect
  // the getters to see its effect in the same run.
  template <class T>
  T& Add() {
    auto& node = *Stage().CreateNode<T>();
    event_->onEvent.AddAction(&node);
    return node;
  }
  // Binds an output to a new stage variable, so its value can be read once the run is over.
  std::shared_ptr<IScriptVariable> Keep(OutputPort& port, const Engine::TypeInfo& type, const std::string& name) {
    auto variable = Stage().CreateVariable(type, "", name);
    EXPECT_TRUE(port.SetBoundVariable(variable));
    return variable;
  }
  void Start() {
    // Lets Run be called in a loop: only the first call activates the script.
    if (!script_->IsActive()) script_->Activate(0);
  }
  void Run() {
    Start();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(event_->Fire());
    script_->Update(0.016f);
  }
  static std::string Text(const std::shared_ptr<IScriptVariable>& variable) {
    const Engine::Value value = variable->GetValue();
    const std::string* text = value.AsString();
    // The marker tells a variable that holds no string from one that holds an empty string.
    return text ? *text : "(none)";
  }

  // Declaration order counts: root_ is built from the path of folder_, and destruction runs in
  // reverse, so the root is released before the folder.
  Peers::TestInstall install_{EnglishDevice()};
  Peers::TempFolder folder_;
  Engine::ScopedResourceRoot root_{folder_.Path()};
  std::unique_ptr<Script> script_;
  TestEvent* event_ = nullptr;
};

TEST_F(LocalizationScriptNodesTest, ActionsReadAndSetTheLanguage) {
  auto& set = Add<LocalizationSetLanguage>();
  set.languageCode.SetDefaultValue(std::string("KO"));
  auto setOk = Keep(set.result, Engine::TypeOf<bool>(), "setOk");
  auto& current = Add<LocalizationGetCurrentLanguage>();
  auto currentCode = Keep(current.languageCode, Engine::TypeOf<std::string>(), "current");
  auto& fallback = Add<LocalizationGetDefaultLanguage>();
  auto defaultCode = Keep(fallback.languageCode, Engine::TypeOf<std::string>(), "default");
  auto& rtl = Add<LocalizationGetRTL>();
  auto isRtl = Keep(rtl.isRtl, Engine::TypeOf<bool>(), "rtl");

  struct Case {
    const char* code;
    bool ok;
    const char* current;
    bool rtl;
  };
  // The rows build on each other. "KO" comes back as "ko", and the failed "fr" row still reads
  // "ar" because the row before it stored that, while the direction falls back to false.
  const std::vector<Case> cases = {
      {"KO", true, "ko", false},
      {"", true, "en", false},  // an empty code means English
      {"ar", true, "ar", true},
      {"fr", false, "ar", false},  // no table: none current, the stored choice stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    set.languageCode.SetDefaultValue(std::string(c.code));
    Run();
    EXPECT_EQ(Engine::Value(c.ok), setOk->GetValue());
    EXPECT_EQ(c.current, Text(currentCode));
    EXPECT_EQ(Engine::Value(c.rtl), isRtl->GetValue());
    // Compared with the loader's own answer, so no particular default code is assumed.
    EXPECT_EQ(LanguageLoader::GetDefaultLanguage(), Text(defaultCode));
  }
}

TEST_F(LocalizationScriptNodesTest, LocalizeTextTranslatesIds) {
  auto& localize = Add<LocalizationLocalizeText>();
  auto text = Keep(localize.result, Engine::TypeOf<std::string>(), "text");
  struct Case {
    const char* language;
    const char* id;
    bool multiLine;
    std::string expected;
  };
  // The two "lines" rows differ only in the flag: without it the eight stored characters come back
  // unchanged, with it backslash and n become one line break, leaving seven.
  const std::vector<Case> cases = {
      {"en", "hello", false, "Hello"},
      {"en", "", false, ""},  // no lookup at all
      {"en", "missing", false, "{missing}"},
      {"en", "lines", false, "one\\ntwo"},
      {"en", "lines", true, "one\ntwo"},
      {"ko", "hello", false, "Annyeong"},
      {"ar", "", false, ""},
      {"ar", "hello", false, ""},  // right to left: reordered, then shaped (below)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + ":" + c.id);
    ASSERT_TRUE(LanguageLoader::SetLanguage(c.language));
    localize.stringID.SetDefaultValue(std::string(c.id));
    localize.isMultiLine.SetDefaultValue(c.multiLine);
    // Overwrites the previous row's text, so a node that writes nothing fails even where the
    // expected result is empty.
    text->SetValue(Engine::Value(std::string("unset")));
    Run();
    // For a right-to-left language with a non-empty id the row's own text is ignored: the
    // expectation is translated, reordered and shaped by the library in that order.
    const std::string expected =
        Library::IsRTL() && *c.id ? Library::ConvertArabic(Library::ConvertToRTL(Library::LT(c.id))) : c.expected;
    EXPECT_EQ(expected, Text(text));
  }
}

TEST_F(LocalizationScriptNodesTest, LanguageChangedFiresOncePerUpdateWithTheLastCode) {
  auto* changed = Stage().CreateNode<LocalizationLanguageChanged>();
  auto* record = Stage().CreateNode<RecordAction>();
  changed->onEvent.AddAction(record);
  auto code = Keep(changed->languageCode, Engine::TypeOf<std::string>(), "code");
  Start();
  EXPECT_EQ(2, changed->SubscriptionCount());  // script and stage level

  // Two changes before one update give one occurrence, carrying the later code.
  LanguageLoader::SetLanguage("ko");
  LanguageLoader::SetLanguage("ar");
  EXPECT_TRUE(changed->LanguageHasChanged());
  script_->Update(0.016f);
  EXPECT_EQ(1u, RecordAction::Log().size());
  EXPECT_EQ("ar", Text(code));
  EXPECT_FALSE(changed->LanguageHasChanged());
  // With no new change, a further update must leave the log at one entry.
  script_->Update(0.016f);
  EXPECT_EQ(1u, RecordAction::Log().size());

  LanguageLoader::SetLanguage("en");
  script_->Update(0.016f);
  EXPECT_EQ(2u, RecordAction::Log().size());
  EXPECT_EQ("en", Text(code));
}

TEST_F(LocalizationScriptNodesTest, SubscriptionsEndWithDeinitialisationAndDisposal) {
  {
    // The inner scope destroys the node before the language is set again below.
    LocalizationLanguageChanged node;
    node.Initialize(false);
    node.Initialize(true);
    EXPECT_EQ(2, node.SubscriptionCount());
    node.Deinitialize(true);
    EXPECT_EQ(1, node.SubscriptionCount());
    LanguageLoader::SetLanguage("ko");
    EXPECT_TRUE(node.LanguageHasChanged());
    node.Dispose();  // still initialised at script level: disposal ends the last one
    EXPECT_EQ(0, node.SubscriptionCount());
  }
  // A notice after the node is gone reaches nothing (a subscription left behind would touch freed memory).
  EXPECT_TRUE(LanguageLoader::SetLanguage("en"));

  auto* changed = Stage().CreateNode<LocalizationLanguageChanged>();
  Start();
  EXPECT_EQ(2, changed->SubscriptionCount());
  // The same check for a node inside a script: disposing the script must end both subscriptions
  // before the next change.
  script_->Dispose();
  script_.reset();
  EXPECT_TRUE(LanguageLoader::SetLanguage("ar"));
}

}  // namespace
}  // namespace Localization::Nodes
