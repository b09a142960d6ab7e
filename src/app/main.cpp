#include <iostream>

int main() {
  std::cout << "verox\n";
  return 0;
}
