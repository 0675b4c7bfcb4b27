#pragma once
// The defines of the running build and small logical texts over them: a name, "!name", "TRUE",
// "FALSE", names joined by "&&" and "||" (same precedence, grouped from the right: A && B || C is
// A && (B || C)) and parenthesised groups, each "(" closed by its own ")".
//
// The defines come from the text asset "VeskScript/ScriptDefineList" (one name a line), read once per
// world on first use; inside the authoring editor a callback may supply them instead. Groups nest
// at most ScriptLimits::MaxNesting deep; a deeper text is malformed.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskScript {

class ScriptDefines {
 public:
  static constexpr std::string_view DefineListResourcePath = "VeskScript/ScriptDefineList";

  static bool IsDefined(std::string_view define);
  static bool IsNotDefined(std::string_view define) { return !IsDefined(define); }

  // The value of a define expression; a malformed text gives false (and logs when asked). A missing
  // text is false without an error.
  static bool EvaluteExpression(const std::optional<std::string>& text);
  static bool EvaluteExpression(const std::optional<std::string>& text, bool logErrors, bool& error);

  // The authoring editor's source of defines; none in a running app.
  static void SetEditorDefinesCallback(std::function<std::vector<std::string>()> callback);

 private:
  static bool EvaluateSingleExpression(std::string_view text);
  static bool Evaluate(std::string_view text, bool logErrors, bool& error, int depth);
};

}  // namespace VeskScript
