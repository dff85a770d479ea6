#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/cloud/cloud_backend.h"
#include "platform/services/device.h"

namespace featherfield {

struct CloudCall {
  enum class Kind { kCheck, kRead, kUpdate };
  Kind kind;
  std::string path;
};

enum class CloudFault {
  kNone,
  kFail,  // The request fails and changes nothing, in words that vary a little.
  kHang,  // It is never sent, and never answered.
  kHold,  // It is sent, and its answer waits for ReleaseHeld.
};

// A real cloud database behind a line that can be made to fail. So does every read and update while
// the device is unreachable.
class ScriptedCloud final : public CloudDatabase {
 public:
  ScriptedCloud(std::function<std::unique_ptr<CloudBackend>()> open, const Device& device)
      : open_(std::move(open)), device_(device) {}

  // Decides the fate of each request of the game. Without one, all go through.
  std::function<CloudFault(const CloudCall&)> fault;
  std::vector<CloudCall> calls;  // Every request of the game so far.
  // Seconds of game time that each read and update takes to answer, as over a slow line. As in
  // the REST backend, a request made while an update is under way is sent once it has answered.
  double lateBy = 0;

  Future<CloudAnswer> CheckDependencies() override;
  Future<CloudAnswer> Read(std::string_view path) override;
  Future<CloudAnswer> Update(std::string_view path, CloudChanges changes) override;
  std::string PushKey() override { return backend().PushKey(); }

  // For preparing and inspecting the database: at once, past any fault. A failure throws.
  Json Get(std::string_view path);
  void Set(std::string_view path, Json value);

  // Waits for the requests under way and hands over the answers that are due, once that much game
  // time has passed since the last call. Until then none is ready, so the frame that an answer
  // arrives in does not depend on how fast the database is.
  void Deliver(double seconds);
  // The held answers arrive with the next frame's.
  void ReleaseHeld();
  // Ends a run: the hung and held requests are lost, and the next request opens the database anew.
  void Close();

 private:
  struct Request {
    Future<CloudAnswer> fromBackend{};
    Future<CloudAnswer> toGame{};
    double due = 0;  // In game seconds.
  };

  CloudBackend& backend();
  Future<CloudAnswer> Pass(CloudCall call, const std::function<Future<CloudAnswer>()>& send);
  Json Await(const Future<CloudAnswer>& request);

  std::function<std::unique_ptr<CloudBackend>()> open_;
  const Device& device_;
  std::unique_ptr<CloudBackend> backend_;
  std::vector<Request> underWay_;
  std::vector<Request> hung_;
  std::vector<Request> held_;
  double now_ = 0;
  double updateDue_ = 0;  // When the last update answers.
};

}  // namespace featherfield
