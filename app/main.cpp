// The lumeno binary.
#include <cstdio>

int main() {
  std::puts("lumeno");
  return 0;
}
