#pragma once
// The failure both serializers of the utility library raise for their own errors.
#include <exception>
#include <memory>
#include <string>

#include "platform/runtime/Errors.h"

namespace Utils::Serialization {

class SerializationException : public ::Engine::Exception {
 public:
  explicit SerializationException(const std::string& message) : ::Engine::Exception(message) {}
  SerializationException(const std::string& message, std::exception_ptr inner)
      : ::Engine::Exception(message), inner_(std::move(inner)) {}
  const char* TypeName() const noexcept override { return "SerializationException"; }
  // The error that caused this one, when there is one.
  std::exception_ptr InnerException() const { return inner_; }

 private:
  std::exception_ptr inner_;
};

}  // namespace Utils::Serialization
