#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace featherfield {

// A JSON value. There are no arrays: one is read as an object whose keys count from "0".
class Json {
 public:
  using Members = std::map<std::string, Json, std::less<>>;
  using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Members>;

  Json() = default;  // Null.
  Json(bool flag) : value_(flag) {}
  Json(int number) : value_(std::int64_t{number}) {}
  Json(std::int64_t number) : value_(number) {}
  Json(double number) : value_(number) {}
  Json(const char* text) : value_(std::string(text)) {}
  Json(std::string text) : value_(std::move(text)) {}
  Json(Members members) : value_(std::move(members)) {}

  const Value& value() const { return value_; }
  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  // Each answers null for a value of another kind.
  const std::string* AsString() const { return std::get_if<std::string>(&value_); }
  const Members* AsObject() const { return std::get_if<Members>(&value_); }

  // A null value unless this is an object with that key.
  const Json& operator[](std::string_view key) const;
  // Puts a value at a slash-separated path, making objects of whatever is on the way.
  void Put(std::string_view path, Json value);

  bool operator==(const Json& other) const;

 private:
  Value value_;
};

}  // namespace featherfield
