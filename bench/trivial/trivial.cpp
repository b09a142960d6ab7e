// The yardstick of a program start: a C++ program that prints one line and ends.

#include <iostream>

int main() {
  std::cout << "trivial\n";
  return 0;
}
