#pragma once
// The one result type of the review run's system calls: the value a call gave, or
// the errno it failed with.

#include <utility>

namespace litscan::review {

// A failed call's errno, which converts to a sys_result of any type.
struct sys_error {
  int error = 0;
};

// What a system call gave: a value, or a nonzero errno.
template <typename T = void>
class sys_result {
 public:
  sys_result(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  sys_result(sys_error failed) : error_(failed.error) {}

  // True when the call succeeded.
  bool ok() const { return error_ == 0; }
  // The errno of a failed call, 0 after a success.
  int error() const { return error_; }
  // The value of a successful call.
  const T& value() const { return value_; }

 private:
  T value_{};
  int error_ = 0;
};

// What a system call without a value gave: success, or a nonzero errno.
template <>
class sys_result<void> {
 public:
  sys_result() = default;
  sys_result(sys_error failed) : error_(failed.error) {}

  bool ok() const { return error_ == 0; }
  int error() const { return error_; }

 private:
  int error_ = 0;
};

}  // namespace litscan::review
