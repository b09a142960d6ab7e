#pragma once
// The scrambling of account names and passwords. It hides them from a casual look into
// the account files and nothing more: anyone with the keys (they are in KEYS.SYS) can
// undo it.
//
// Position i of the text (from 1) with the key of length L repeated under it:
//   r      = i / L rounded to the nearest integer, halves to the even one
//   out(i) = r XOR mask XOR text(i) XOR key(((i - 1) mod L) + 1)
// so scrambling twice with the same key and mask gives the text back.

#include <cstdint>
#include <string>
#include <string_view>

namespace verox {

// An empty key is a division by zero (run-time error 11).
std::string Scramble(std::string_view text, std::string_view key, uint8_t mask);

}  // namespace verox
