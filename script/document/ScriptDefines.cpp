/*
 * Answers whether a define is set and works out the truth of logical texts over defines. The names
 * are fetched under a lock at the first question and then kept in the state of the current world.
 * A text with operators is cut into a stack of operands and operators, where each group has
 * already become TRUE or FALSE, and the stack is folded from its top, which groups from the right.
 * A malformed text travels outwards through the error flag, which is checked after each nested
 * evaluation.
 */
#include "script/document/ScriptDefines.h"

#include <algorithm>
#include <mutex>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/device/Application.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Text.h"
#include "script/document/ScriptLimits.h"

namespace VeskScript {

namespace {

// An unset list means nothing was fetched yet; an empty one means the fetch ran and found no
// names. The lock guards the list and the callback alike.
struct DefineState {
  std::mutex syncObj;
  std::optional<std::vector<std::string>> defineList;
  std::function<std::vector<std::string>()> getEditorScriptDefines;
};

Engine::PerWorld<DefineState> state;

using Engine::Strings::Trim;

// Blank pieces and repeated names leave no entry, so the empty piece between "\r" and "\n" does no
// harm.
void AddDefine(std::vector<std::string>& list, std::string_view name) {
  name = Trim(name);
  if (name.empty() || std::find(list.begin(), list.end(), name) != list.end()) return;
  list.emplace_back(name);
}

// Under the state's lock.
void FetchDefineList(DefineState& s) {
  s.defineList.emplace();  // a failed read is not retried
  auto& list = *s.defineList;
  try {
    if (Engine::Application::isEditor() && s.getEditorScriptDefines) {
      // The callback runs while the state's lock is held, so it must not ask for defines itself.
      for (const auto& name : s.getEditorScriptDefines()) AddDefine(list, name);
      return;
    }
    auto asset = Resources::Load<Engine::TextAsset>(ScriptDefines::DefineListResourcePath);
    if (!asset) return;
    std::string text = asset->text();
    std::size_t start = 0;
    // The loop goes one step past the last character so that a final line without a line break is
    // added too: "A\r\nB" gives "A", "" and "B".
    for (std::size_t i = 0; i <= text.size(); ++i) {
      if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
        AddDefine(list, std::string_view(text).substr(start, i - start));
        start = i + 1;
      }
    }
  } catch (const std::exception& e) {
    Debug::LogException(e);
  }
}

// Returns false so that a caller can pass the failure on in one statement; the flag is set even
// when logging is off.
bool Malformed(bool logErrors, bool& error, const std::string& message) {
  if (logErrors) Debug::LogError(message);
  error = true;
  return false;
}

// The ")" that closes the "(" at `open`, or npos.
std::size_t MatchingClose(std::string_view text, std::size_t open) {
  // The first character raises the depth to 1, and the close that brings it back to 0 is the
  // partner: in "((A) && B)" index 0 pairs with 9 and index 1 with 3.
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

}  // namespace

bool ScriptDefines::IsDefined(std::string_view define) {
  DefineState& s = state.Get();
  std::lock_guard lock(s.syncObj);
  if (!s.defineList) FetchDefineList(s);
  return std::find(s.defineList->begin(), s.defineList->end(), define) != s.defineList->end();
}

// A list that was already fetched is kept, so the callback has to be set before the first question
// in a world.
void ScriptDefines::SetEditorDefinesCallback(std::function<std::vector<std::string>()> callback) {
  DefineState& s = state.Get();
  std::lock_guard lock(s.syncObj);
  s.getEditorScriptDefines = std::move(callback);
}

bool ScriptDefines::EvaluateSingleExpression(std::string_view text) {
  bool negate = !text.empty() && text.front() == '!';
  std::string_view operand = negate ? text.substr(1) : text;
  bool value = operand == "TRUE" ? true : operand == "FALSE" ? false : IsDefined(operand);
  return negate ? !value : value;
}

bool ScriptDefines::EvaluteExpression(const std::optional<std::string>& text) {
  bool error = false;
  return EvaluteExpression(text, true, error);
}

bool ScriptDefines::EvaluteExpression(const std::optional<std::string>& text, bool logErrors, bool& error) {
  error = false;
  if (!text) return false;
  return Evaluate(*text, logErrors, error, 0);
}

bool ScriptDefines::Evaluate(std::string_view whole, bool logErrors, bool& error, int depth) {
  const std::string original(whole);
  if (depth >= ScriptLimits::MaxNesting)
    return Malformed(logErrors, error,
                     "[VeskScript] Passed invalid define expression [" + original +
                         "]. Groups nest deeper than the script limit (MaxNesting).");
  std::string_view text = Trim(whole);
  // Operands cut out below hold no operator, so evaluating them ends here and the recursion stops.
  if (text.find("&&") == std::string_view::npos && text.find("||") == std::string_view::npos)
    return EvaluateSingleExpression(text);

  std::vector<std::string> stack;
  std::size_t pos = 0;
  auto nextOperator = [&](std::size_t from) {
    // npos is the largest value, so the minimum is the nearer operator, or npos when there is
    // neither.
    return std::min(text.find("&&", from), text.find("||", from));
  };
  while (pos < text.size()) {
    std::size_t open = text.find('(', pos);
    std::size_t op = nextOperator(pos);
    if (open == std::string_view::npos && op == std::string_view::npos) break;
    // This also holds when no operator follows. The group is taken whole, so operators inside it
    // are not seen at this level.
    if (open < op) {
      std::size_t close = MatchingClose(text, open);
      if (close == std::string_view::npos)
        return Malformed(logErrors, error, "[VeskScript] Passed invalid define expression: " + original);
      bool inner = Evaluate(text.substr(open + 1, close - open - 1), logErrors, error, depth + 1);
      if (error) return false;
      if (open > 0 && text[open - 1] == '!') inner = !inner;
      stack.emplace_back(inner ? "TRUE" : "FALSE");
      // The group is the operand before the next operator; text between them is an operand too.
      std::size_t after = close + 1;
      std::size_t following = nextOperator(after);
      std::string_view between = Trim(text.substr(
          after, following == std::string_view::npos ? std::string_view::npos : following - after));
      // Text left here puts two operands side by side, and the fold then finds an operand where an
      // operator belongs: "A && (B) C" reports TRUE as the operator.
      if (!between.empty()) stack.emplace_back(between);
      if (following == std::string_view::npos) {
        pos = text.size();
        break;
      }
      stack.emplace_back(text.substr(following, 2));
      pos = following + 2;
    } else {
      stack.emplace_back(Trim(text.substr(pos, op - pos)));
      stack.emplace_back(text.substr(op, 2));
      pos = op + 2;
    }
  }
  // After a final operator nothing is left to push, so the fold meets that operator as its top
  // entry and reports it.
  if (pos < text.size()) stack.emplace_back(Trim(text.substr(pos)));

  // Each round takes an operand, an operator and an operand and puts one value back. With A and B
  // set, "A && B || C" first turns "B || C" into TRUE, then "A && TRUE" into TRUE.
  while (!stack.empty()) {
    std::string top = std::move(stack.back());
    stack.pop_back();
    if (stack.empty()) {
      bool value = Evaluate(top, logErrors, error, depth);
      if (error) return false;
      return value;
    }
    if (stack.size() == 1)
      return Malformed(
          logErrors, error,
          "[VeskScript] Passed invalid define expression [" + original + "]. Cannot end with an operator.");
    std::string op = std::move(stack.back());
    stack.pop_back();
    std::string lower = std::move(stack.back());
    stack.pop_back();
    if (op != "&&" && op != "||")
      return Malformed(
          logErrors, error,
          "[VeskScript] Passed invalid define expression [" + original + "]. Invalid operator: " + op);
    // Both sides are always evaluated.
    bool a = Evaluate(top, logErrors, error, depth);
    if (error) return false;
    bool b = Evaluate(lower, logErrors, error, depth);
    if (error) return false;
    bool value = op == "&&" ? a && b : a || b;
    stack.emplace_back(value ? "TRUE" : "FALSE");
  }
  return true;
}

}  // namespace VeskScript
