// Expression texts parsed and run in both modes with the variables set from the input, and define
// expressions evaluated. The first part is the arithmetic text, the next the variable bytes, the
// last a define expression. No input may crash or read outside its stacks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "script/document/ScriptDefines.h"
#include "script/document/ScriptExpression.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz::QuietLog();
  Fuzz::Input in(data, size);
  std::string text(Fuzz::Input::Text(in.Part()));
  auto vars = in.Part();
  std::string defines(Fuzz::Input::Text(in.Rest()));

  VeskScript::ScriptExpression expression;
  if (expression.Parse(text)) {
    for (size_t i = 0; i < vars.size() && i < 26; ++i)
      expression.SetVariableValue(static_cast<int>(i),
                                  static_cast<int64_t>(static_cast<int8_t>(vars[i])) * 1000003);
    expression.ExecuteDouble();
    expression.ExecuteLong();
    // A second run reuses the stacks.
    expression.ExecuteLong();
  } else if (!expression.HasError()) {
    std::abort();
  }
  bool error = false;
  VeskScript::ScriptDefines::EvaluteExpression(defines, false, error);
  return 0;
}
