#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace featherfield {

// Arithmetic on game amounts. A result that does not fit stops at the nearest one that does.

template <std::signed_integral T>
constexpr T Extreme(bool negative) {
  return negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  T sum;
  return __builtin_add_overflow(a, b, &sum) ? Extreme<T>(a < 0) : sum;
}

template <std::signed_integral T>
constexpr T SaturatingSub(T a, std::type_identity_t<T> b) {
  T difference;
  return __builtin_sub_overflow(a, b, &difference) ? Extreme<T>(a < 0) : difference;
}

template <std::signed_integral T>
constexpr T SaturatingMul(T a, std::type_identity_t<T> b) {
  T product;
  return __builtin_mul_overflow(a, b, &product) ? Extreme<T>((a < 0) != (b < 0)) : product;
}

constexpr int SaturatingInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, Extreme<int>(true), Extreme<int>(false)));
}

// Hundredths of an amount, counted in whole units and then truncated toward zero, so that a whole
// percent of a round amount is paid in full.
constexpr std::int64_t PercentOf(std::int64_t amount, std::int64_t percent) {
  constexpr std::int64_t kHundred = 100;
  return SaturatingAdd(SaturatingMul(amount / kHundred, percent),
                       SaturatingMul(amount % kHundred, percent) / kHundred);
}

// Toward zero. What is not a number gives 0.
constexpr std::int64_t Truncate(float value) {
  constexpr float kLimit = 0x1p63f;
  if (value > -kLimit && value < kLimit) return static_cast<std::int64_t>(value);
  return value != value ? 0 : Extreme<std::int64_t>(value < 0);
}

}  // namespace featherfield
