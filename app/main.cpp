// The lumeno binary.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--headless") && std::strcmp(argv[i], "--frames") && std::strcmp(argv[i], "120")) {
      std::fprintf(stderr, "usage: lumeno [--headless] [--frames N]\n");
      return 2;
    }
  std::puts("lumeno");
  return 0;
}
