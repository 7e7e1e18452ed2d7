// Saves shared values for the length of a scope and puts them back when it ends, also
// when an exception ends it: a command that borrows the current message, a switch or
// a busy flag never leaves it changed behind it.
#pragma once

#include <tuple>
#include <utility>

namespace cuebench {

template <class... T>
class ScopedValues {
public:
  explicit ScopedValues(T&... refs) : refs_(refs...), saved_(refs...) {}
  ~ScopedValues() { restore(); }
  ScopedValues(const ScopedValues&) = delete;
  ScopedValues& operator=(const ScopedValues&) = delete;

  // Puts the saved values back now (they are put back again at the end of the scope).
  void restore() { refs_ = saved_; }

private:
  std::tuple<T&...> refs_;
  std::tuple<T...> saved_;
};

// Sets ref to value for the scope; the old value comes back when it ends.
template <class T>
class ScopedSet {
public:
  template <class U>
  ScopedSet(T& ref, U&& value) : ref_(ref), old_(std::move(ref)) {
    ref_ = std::forward<U>(value);
  }
  ~ScopedSet() { ref_ = std::move(old_); }
  ScopedSet(const ScopedSet&) = delete;
  ScopedSet& operator=(const ScopedSet&) = delete;

private:
  T& ref_;
  T old_;
};

template <class T, class U>
ScopedSet(T&, U&&) -> ScopedSet<T>;

} // namespace cuebench
