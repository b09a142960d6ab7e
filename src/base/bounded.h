#pragma once
// Tables of the shell: slots indexed from a fixed lower bound, every access checked.
// An index outside the declared bounds raises run-time error 9, which the traps report
// (and a script's file statements turn into its own error).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "base/runtime_error.h"

namespace verox {

[[noreturn]] inline void ThrowIndexError(long index, long first, long last) {
  throw RuntimeError(kErrIndexOutOfRange, "index " + std::to_string(index) + " outside " +
                                              std::to_string(first) + " to " +
                                              std::to_string(last));
}

// Slots 0 to N - 1.
template <typename T, std::size_t N>
class BoundedArray {
 public:
  T& operator[](long i) {
    if (i < 0 || i >= static_cast<long>(N)) ThrowIndexError(i, 0, N - 1);
    return slots_[i];
  }
  const T& operator[](long i) const {
    if (i < 0 || i >= static_cast<long>(N)) ThrowIndexError(i, 0, N - 1);
    return slots_[i];
  }
  static constexpr std::size_t size() { return N; }
  void Fill(const T& value) { slots_.fill(value); }
  auto begin() { return slots_.begin(); }
  auto end() { return slots_.end(); }
  auto begin() const { return slots_.begin(); }
  auto end() const { return slots_.end(); }
  bool operator==(const BoundedArray&) const = default;

 private:
  std::array<T, N> slots_{};
};

// Slots 0 to N - 1 addressed by the names of an enum (`Name`): a slot's number is reached
// only through AtNumber, which the codecs of files that keep the slots in their numbered
// layout use.
template <typename T, typename Name, std::size_t N>
class NamedSlots {
 public:
  T& operator[](Name slot) { return slots_[static_cast<long>(slot)]; }
  const T& operator[](Name slot) const { return slots_[static_cast<long>(slot)]; }
  T& AtNumber(long slot) { return slots_[slot]; }
  const T& AtNumber(long slot) const { return slots_[slot]; }
  static constexpr std::size_t size() { return N; }
  void Fill(const T& value) { slots_.Fill(value); }

 private:
  BoundedArray<T, N> slots_;
};

// Slots 0 to size() - 1, sized at run time (the icon table).
template <typename T>
class BoundedVector {
 public:
  BoundedVector() = default;
  explicit BoundedVector(std::size_t count) : slots_(count) {}
  T& operator[](long i) {
    if (i < 0 || i >= static_cast<long>(slots_.size())) ThrowIndexError(i, 0, slots_.size() - 1L);
    return slots_[i];
  }
  const T& operator[](long i) const {
    if (i < 0 || i >= static_cast<long>(slots_.size())) ThrowIndexError(i, 0, slots_.size() - 1L);
    return slots_[i];
  }
  std::size_t size() const { return slots_.size(); }
  void Recreate(std::size_t count) { slots_.assign(count, T{}); }

 private:
  std::vector<T> slots_;
};

}  // namespace verox
