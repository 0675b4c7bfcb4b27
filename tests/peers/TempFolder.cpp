#include "tests/peers/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Peers {

TempFolder::TempFolder() {
  char name[] = "/tmp/lumeno-test-XXXXXX";
  if (!mkdtemp(name)) throw std::runtime_error("could not make a temporary folder");
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

std::string TempFolder::operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

}  // namespace Peers
