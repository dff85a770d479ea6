#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/future.h"
#include "platform/base/json.h"

namespace featherfield {

struct CloudAnswer {
  // What the player can be told of a failure: whether asking again may help.
  enum class Fault {
    kLine,         // No answer, or not one from a database. It may pass.
    kCertificate,  // The server's certificate was refused. Only the server can mend that.
    kAuthorities,  // The certificate authorities that the settings name cannot be read.
  };

  // Why the request failed, for the log. An update that failed may still have been applied.
  std::optional<std::string> error;
  // What a read found: null for a path without a value.
  Json value;
  Fault fault = Fault::kLine;  // Of a failure.

  bool Succeeded() const { return !error; }
};

// New values by slash-separated path. Null deletes; an object replaces all that is at its path, and
// an empty one leaves no key. No path may lie inside another.
using CloudChanges = Json::Members;

// The tree of JSON values that holds the accounts and their cloud copies. Paths are keys joined by
// slashes, with none at either end ("" is the root); a request with an illegal key fails. Every
// call returns at once, nothing is tried twice, and a request goes on when its future is dropped. A
// request sees the updates made before it.
//
//   const CloudAnswer version = co_await cloud.Read("System/Version");
//
// g++ 12 cannot compile a braced list inside a co_await expression: name the changes first.
class CloudDatabase {
 public:
  virtual ~CloudDatabase() = default;

  // Succeeds when the database is ready for requests.
  virtual Future<CloudAnswer> CheckDependencies() = 0;
  virtual Future<CloudAnswer> Read(std::string_view path) = 0;
  // All of the changes or none. Their paths are relative to `path`; other keys keep their values.
  virtual Future<CloudAnswer> Update(std::string_view path, CloudChanges changes) = 0;
  // A key for a new child: unique, 20 characters long, and sorting after the earlier ones.
  virtual std::string PushKey() = 0;
};

// A key is 1 to 768 bytes of UTF-8 without a control character or any of . $ # [ ] /
bool IsCloudKey(std::string_view key);
// Writes each character that a key may not hold as %XX, and leaves all others as they are.
std::string EscapeCloudKey(std::string_view text);

}  // namespace featherfield
