/*
 * Checks paths and values on the calling thread, then queues what passed for the backend's thread,
 * which takes each request and fulfils its future through Finish. mutex_ guards queue_ and
 * unanswered_, and changed_ signals a change to either. A refused request is answered at once and
 * is neither queued nor counted.
 */
#include "backends/cloud/cloud_backend.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

namespace featherfield {
namespace {

constexpr auto kNone = std::string_view::npos;

bool IsPath(std::string_view path) {
  // Checks one key at a time: "User/GUEST" tests "User", then calls itself with "GUEST".
  const std::size_t slash = path.find('/');
  return IsCloudKey(path.substr(0, slash)) && (slash == kNone || IsPath(path.substr(slash + 1)));
}

// The root must be asked for as "": a key left empty by mistake must not name its parent.
bool IsPathOrRoot(std::string_view path) { return path.empty() || IsPath(path); }

bool IsStorable(const Json& value) {
  // JSON has no form for NaN or infinity.
  if (const double* number = std::get_if<double>(&value.value())) return std::isfinite(*number);
  const Json::Members* members = value.AsObject();
  return !members || std::ranges::all_of(*members, [](const auto& member) {
    return IsCloudKey(member.first) && IsStorable(member.second);
  });
}

bool LiesInsideAnother(std::string_view path, const CloudChanges& changes) {
  // For "a/b/c" this looks up "a" and "a/b", but not the path itself. Overlapping changes would
  // make the result depend on the order of writing.
  for (auto slash = path.find('/'); slash != kNone; slash = path.find('/', slash + 1)) {
    if (changes.contains(path.substr(0, slash))) return true;
  }
  return false;
}

Future<CloudAnswer> Refuse(std::string_view path) {
  Future<CloudAnswer> answer;
  answer.Fulfil({"illegal path or value at " + std::string(path), {}});
  return answer;
}

}  // namespace

Future<CloudAnswer> CloudBackend::CheckDependencies() { return Queue({Request::Kind::kCheck}); }

Future<CloudAnswer> CloudBackend::Read(std::string_view path) {
  if (!IsPathOrRoot(path)) return Refuse(path);
  return Queue({Request::Kind::kRead, std::string(path)});
}

Future<CloudAnswer> CloudBackend::Update(std::string_view path, CloudChanges changes) {
  if (!IsPathOrRoot(path)) return Refuse(path);
  // All changes are checked before anything is queued, so one bad entry refuses the whole update.
  for (const auto& [below, value] : changes) {
    if (!IsPath(below) || LiesInsideAnother(below, changes) || !IsStorable(value)) {
      return Refuse(below);
    }
  }
  return Queue({Request::Kind::kUpdate, std::string(path), std::move(changes)});
}

std::string CloudBackend::PushKey() {
  using namespace std::chrono;
  return pushKeys_.Next(duration_cast<milliseconds>(system_clock::now().time_since_epoch()));
}

Future<CloudAnswer> CloudBackend::Queue(Request request) {
  // Kept before the request is moved away, since the backend's thread may take it as soon as the
  // lock is released.
  Future<CloudAnswer> answer = request.answer;
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(std::move(request));
    ++unanswered_;
  }
  changed_.notify_all();
  OnQueued();
  return answer;
}

bool CloudBackend::WaitForRequest(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // The result is the predicate's value, so a stop with requests still queued answers true.
  return changed_.wait(lock, std::move(stop), [this] { return !queue_.empty(); });
}

std::optional<CloudBackend::Request> CloudBackend::TakeRequest() {
  const std::lock_guard lock(mutex_);
  if (queue_.empty()) return std::nullopt;
  Request request = std::move(queue_.front());
  queue_.pop_front();
  return request;
}

void CloudBackend::Finish(const Request& request, CloudAnswer answer) {
  // The answer comes before the count falls, so WaitUntilIdle cannot return while a future is
  // still unfulfilled.
  request.answer.Fulfil(std::move(answer));
  {
    const std::lock_guard lock(mutex_);
    --unanswered_;
  }
  changed_.notify_all();
}

void CloudBackend::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unanswered_ == 0; });
}

}  // namespace featherfield
