/*
 * Stands between the game and a real backend and decides when, and whether, each answer arrives.
 * Pass logs a request, settles its fate and files it as under way, held or hung; the game gets a
 * future that stays open until Deliver copies the backend's answer into it. Get and Set go
 * straight to the backend, which is opened on first use and again after Close.
 */
#include "playtest/scripted_cloud.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace featherfield {

Future<CloudAnswer> ScriptedCloud::CheckDependencies() {
  return Pass({CloudCall::Kind::kCheck, ""}, [this] { return backend().CheckDependencies(); });
}

Future<CloudAnswer> ScriptedCloud::Read(std::string_view path) {
  const CloudCall call{CloudCall::Kind::kRead, std::string(path)};
  return Pass(call, [this, call] { return backend().Read(call.path); });
}

Future<CloudAnswer> ScriptedCloud::Update(std::string_view path, CloudChanges changes) {
  const CloudCall call{CloudCall::Kind::kUpdate, std::string(path)};
  return Pass(call, [this, call, changes = std::move(changes)] {
    return backend().Update(call.path, changes);
  });
}

Future<CloudAnswer> ScriptedCloud::Pass(CloudCall call,
                                        const std::function<Future<CloudAnswer>()>& send) {
  // The fault callback is asked even when the device is unreachable, but a read or update then
  // fails whatever it chose.
  CloudFault fate = fault ? fault(call) : CloudFault::kNone;
  if (call.kind != CloudCall::Kind::kCheck && !device_.IsNetworkReachable()) {
    fate = CloudFault::kFail;
  }
  Request request;
  if (call.kind != CloudCall::Kind::kCheck) {
    // With lateBy at 2, an update made at 10 is due at 12, and a read made at 11 is due at 14,
    // since it queues behind the update. A read does not push back later requests. A check keeps a
    // due time of 0 and so arrives with the next Deliver.
    request.due = std::max(now_, updateDue_) + lateBy;
    if (call.kind == CloudCall::Kind::kUpdate) updateDue_ = request.due;
  }
  calls.push_back(std::move(call));

  // Only these two fates reach the database; a failed or hung request changes nothing there.
  if (fate == CloudFault::kNone || fate == CloudFault::kHold) request.fromBackend = send();
  if (fate == CloudFault::kFail) {
    // As libcurl's words do, they tell how long it took, which is never quite the same.
    request.fromBackend.Fulfil(
        {"the line went down after " + std::to_string(calls.size()) + " ms"});
  }
  std::vector<Request>& list = fate == CloudFault::kHang   ? hung_
                               : fate == CloudFault::kHold ? held_
                                                           : underWay_;
  return list.emplace_back(std::move(request)).toGame;
}

Json ScriptedCloud::Get(std::string_view path) { return Await(backend().Read(path)); }

void ScriptedCloud::Set(std::string_view path, Json value) {
  Await(backend().Update("", {{std::string(path), std::move(value)}}));
}

Json ScriptedCloud::Await(const Future<CloudAnswer>& request) {
  // This waits for the game's requests too, but their answers still stay back until Deliver.
  backend().WaitUntilIdle();
  if (request.answer().error) throw std::runtime_error(*request.answer().error);
  return request.answer().value;
}

void ScriptedCloud::Deliver(double seconds) {
  now_ += seconds;
  // Returning here keeps an idle frame from opening the database.
  if (underWay_.empty()) return;
  backend().WaitUntilIdle();
  // Within a hair of the frame, so that a whole number of seconds late is not a frame later.
  const auto due = [this](const Request& request) { return request.due <= now_ + 1e-6; };
  for (const Request& request : underWay_) {
    if (due(request)) request.toGame.Fulfil(request.fromBackend.answer());
  }
  std::erase_if(underWay_, due);
}

void ScriptedCloud::ReleaseHeld() {
  // A released request keeps its due time, which Deliver still checks.
  underWay_.insert(underWay_.end(), held_.begin(), held_.end());
  held_.clear();
}

void ScriptedCloud::Close() {
  // The clock runs on across runs, so a late update of the old run must not delay the first
  // requests of the new one.
  updateDue_ = 0;
  underWay_.clear();
  hung_.clear();
  held_.clear();
  backend_.reset();
}

CloudBackend& ScriptedCloud::backend() {
  if (!backend_) backend_ = open_();
  return *backend_;
}

}  // namespace featherfield
