#include "support/loopback_cloud.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "backends/cloud/json_text.h"

namespace featherfield {
namespace {

// A database keeps neither a null nor an empty object.
Json Pruned(const Json& value) {
  if (!value.AsObject()) return value;
  Json::Members kept;
  for (const auto& [key, member] : *value.AsObject()) {
    // Pruning goes from the leaves up, so a parent that it empties goes too: {"a": {"b": null}}
    // loses b, then a, and becomes null itself.
    if (Json pruned = Pruned(member); !pruned.IsNull()) kept.emplace(key, std::move(pruned));
  }
  return kept.empty() ? Json() : Json(std::move(kept));
}

const Json& At(const Json& tree, std::string_view path) {
  if (path.empty()) return tree;
  const std::size_t slash = path.find('/');
  // For "System/Version" this takes System and then looks up Version in it. The result refers into
  // the tree, so Serve turns it into text while the lock is still held.
  return slash == path.npos ? tree[path] : At(tree[path.substr(0, slash)], path.substr(slash + 1));
}

std::unique_ptr<httplib::Server> MakeServer(const std::optional<ServerCertificate>& tls) {
  if (!tls) return std::make_unique<httplib::Server>();
  auto server = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str());
  if (!server->is_valid()) throw std::runtime_error("The certificate or its key cannot be read.");
  return server;
}

}  // namespace

class LoopbackCloud::Server {
 public:
  explicit Server(const std::optional<ServerCertificate>& tls)
      : scheme(tls ? "https" : "http"), http_(MakeServer(tls)) {
    tree_.Put("System/Version", "0.0.0");
    const auto answer = [this](const auto& request, auto& response) { Answer(request, response); };
    http_->Get(R"(/(.*)\.json)", answer).Patch(R"(/(.*)\.json)", answer);
    http_->set_keep_alive_max_count(1);  // An idle connection would hold up the stop.
    port = http_->bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { http_->listen_after_bind(); });
    // A stop that comes before the server is running would be lost.
    while (!http_->is_running()) std::this_thread::yield();
  }
  ~Server() {
    // Releases the requests that a silent manner holds, whose handlers would otherwise go on
    // waiting.
    Behave({});
    http_->stop();
  }

  const std::string scheme;
  int port = 0;

  void Behave(Manner manner) {
    const std::lock_guard lock(mutex_);
    manner_ = std::move(manner);
    changed_.notify_all();
  }

  std::vector<std::string> Requests(std::size_t atLeast) {
    std::unique_lock lock(mutex_);
    // After ten seconds it gives up and returns what has come, so the result can be shorter than
    // asked for.
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return requests_.size() >= atLeast; });
    return requests_;
  }

 private:
  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    requests_.push_back(request.method + " " + request.target);
    changed_.notify_all();
    // The manner is fixed on arrival: a held request, once released, is still answered in the one
    // it came under.
    const Manner manner = manner_;
    lock.unlock();
    std::this_thread::sleep_for(manner.delay);
    lock.lock();
    if (manner.silent) changed_.wait(lock, [this] { return !manner_.silent; });

    response.status = manner.status.value_or(200);
    std::string body = manner.body.value_or("null");
    if (!manner.status && !manner.body) body = Serve(request, manner);
    const std::string half = body.substr(0, body.size() / 2);
    if (!manner.hangUp) {
      response.set_content(manner.halfAnswer ? half : body, "application/json");
      return;
    }
    // The full length is announced but only half is sent, and false breaks the transfer off: of
    // the four bytes "null" the client gets "nu".
    response.set_content_provider(body.size(), "application/json",
                                  [half](std::size_t, std::size_t, httplib::DataSink& sink) {
                                    sink.write(half.data(), half.size());
                                    return false;
                                  });
  }

  std::string Serve(const httplib::Request& request, const Manner& manner) {
    const std::string path = request.matches[1];
    if (request.method == "GET") return JsonText(At(tree_, path));
    if (manner.updateBody) return *manner.updateBody;
    const Json changes = ParseJson(request.body).value();
    for (const auto& [below, value] : *changes.AsObject()) {
      tree_.Put(path.empty() ? below : path + "/" + below, value);
    }
    // A null in an update thereby deletes what it names.
    tree_ = Pruned(tree_);
    return manner.wholeTree ? JsonText(At(tree_, path)) : request.body;
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  Manner manner_;
  std::vector<std::string> requests_;
  Json tree_;
  std::unique_ptr<httplib::Server> http_;
  // Declared last, so that it is joined before the members its handlers use are destroyed.
  std::jthread thread_;
};

LoopbackCloud::LoopbackCloud(const std::optional<ServerCertificate>& tls)
    : server_(std::make_unique<Server>(tls)) {}
LoopbackCloud::~LoopbackCloud() = default;

std::string LoopbackCloud::Url() const {
  return server_->scheme + "://127.0.0.1:" + std::to_string(server_->port);
}
void LoopbackCloud::Behave(Manner manner) { server_->Behave(std::move(manner)); }
std::vector<std::string> LoopbackCloud::Requests(std::size_t atLeast) {
  return server_->Requests(atLeast);
}

}  // namespace featherfield
