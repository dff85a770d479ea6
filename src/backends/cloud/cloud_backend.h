#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>

#include "backends/cloud/push_keys.h"
#include "platform/services/cloud_database.h"

namespace featherfield {

// What the real databases share: requests are checked here and queued for the backend's thread.
class CloudBackend : public CloudDatabase {
 public:
  Future<CloudAnswer> CheckDependencies() final;
  Future<CloudAnswer> Read(std::string_view path) final;
  Future<CloudAnswer> Update(std::string_view path, CloudChanges changes) final;
  std::string PushKey() final;

  virtual bool NeedsNetwork() const = 0;
  // Blocks until every request has its answer. The game never does.
  void WaitUntilIdle();

 protected:
  struct Request {
    enum class Kind { kCheck, kRead, kUpdate };
    Kind kind;
    std::string path{};
    CloudChanges changes{};
    Future<CloudAnswer> answer{};
  };

  // On the main thread, for a backend whose thread sleeps elsewhere than in WaitForRequest.
  virtual void OnQueued() {}

  // For the backend's thread. Each request that it takes, it must finish.
  // Answers false once a stop is requested and the queue is empty.
  bool WaitForRequest(std::stop_token stop);
  std::optional<Request> TakeRequest();
  void Finish(const Request& request, CloudAnswer answer);

 private:
  Future<CloudAnswer> Queue(Request request);

  PushKeys pushKeys_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Request> queue_;
  int unanswered_ = 0;
};

}  // namespace featherfield
