#pragma once
// The scripting runtime's exceptions. ScriptException is its general error; OverthrowException is
// the one an action's execution does not catch: it leaves the queue runners and the script update.
#include <exception>
#include <string>

#include "platform/runtime/Errors.h"

namespace VeskScript {

class ScriptException : public Engine::Exception {
 public:
  explicit ScriptException(const std::string& message) : Engine::Exception(message) {}
  ScriptException(const std::string& message, std::exception_ptr inner)
      : Engine::Exception(message), innerException(std::move(inner)) {}
  const char* TypeName() const noexcept override { return "ScriptException"; }
  std::exception_ptr innerException;
};

class OverthrowException : public Engine::Exception {
 public:
  explicit OverthrowException(const std::string& message) : Engine::Exception(message) {}
  OverthrowException(const std::string& message, std::exception_ptr inner)
      : Engine::Exception(message), innerException(std::move(inner)) {}
  const char* TypeName() const noexcept override { return "OverthrowException"; }
  std::exception_ptr innerException;
};

}  // namespace VeskScript
