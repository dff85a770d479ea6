#include "backends/cloud/rest_cloud.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <list>
#include <utility>

#include "backends/cloud/json_text.h"
#include "backends/cloud/rest_address.h"
#include "backends/cloud/update_answer.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

constexpr std::size_t kLargestAnswer = 4 << 20;  // A hundred times a cloud copy.
constexpr int kLongestSleepMs = 60'000;
constexpr long kOk = 200;

CloudAnswer Failure(std::string why, CloudAnswer::Fault fault = CloudAnswer::Fault::kLine) {
  return {std::move(why), {}, fault};
}

}  // namespace

// libcurl, for as long as it is needed, and what all transfers share.
class RestCloud::Library {
 public:
  Library() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) transfers = curl_multi_init();
    if (!transfers) throw FatalError("The network library could not be started.");
    headers = curl_slist_append(nullptr, "Content-Type: application/json");
    headers = curl_slist_append(headers, "Expect:");  // No round trip before a large body.
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() {
    curl_slist_free_all(headers);
    curl_multi_cleanup(transfers);
    curl_global_cleanup();
  }

  CURLM* transfers = nullptr;
  curl_slist* headers = nullptr;
};

// One request on the wire. libcurl holds its address, so it never moves.
class RestCloud::Transfer {
 public:
  Transfer(const Library& library, const Options& options, Request made)
      : request(std::move(made)), options_(options), library_(library) {
    // From here, and not from when it was queued: behind a slow update it may have waited long.
    Set(CURLOPT_TIMEOUT_MS, std::max<long>(options.timeout.count(), 1));
    // Certificates are verified and redirects are not followed: both are libcurl's defaults.
    Set(CURLOPT_URL, RestAddress(options.url, request.path, options.token).c_str());
    if (!options.authorities.empty()) {
      Set(CURLOPT_CAINFO, options.authorities.c_str());
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));  // Nor the system's folder of them.
    }
    Set(CURLOPT_ERRORBUFFER, detail_.data());
    Set(CURLOPT_NOPROXY, options.url.starts_with("https:") ? nullptr : "*");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name lookup.
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, &received_);
    if (IsUpdate()) {
      Set(CURLOPT_CUSTOMREQUEST, "PATCH");
      Set(CURLOPT_HTTPHEADER, library.headers);
      Set(CURLOPT_COPYPOSTFIELDS, JsonText(Json(request.changes)).c_str());
    }
    started_ = curl_multi_add_handle(library.transfers, handle()) == CURLM_OK;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { curl_multi_remove_handle(library_.transfers, handle()); }

  Request request;

  CURL* handle() const { return handle_.get(); }
  bool started() const { return started_; }
  bool IsUpdate() const { return request.kind == Request::Kind::kUpdate; }

  // An error repeats neither the address nor the server's words: either may hold the token.
  CloudAnswer Answer(CURLcode outcome) const {
    if (outcome != CURLE_OK) return Failure(Why(outcome), FaultOf(outcome));
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    if (status != kOk) return Failure("the server answered with status " + std::to_string(status));

    // Anything else did not come from the database.
    std::optional<Json> value = ParseJson(received_);
    if (!value) return Failure("the server's answer is not JSON");
    if (!IsUpdate()) return {std::nullopt, std::move(*value)};
    // The database answers an update with what it wrote: 200 alone does not say that it wrote.
    if (!AnswerShowsChanges(*value, request.changes)) {
      return Failure("the server's answer does not show the update");
    }
    return {};
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* received) {
    std::string& text = *static_cast<std::string*>(received);
    if (text.size() + count > kLargestAnswer) return 0;
    text.append(bytes, count);
    return count;
  }

  // Asking again cannot get past these. Without its authorities no request over https could get
  // through, whatever else befell this one, such as a server that is down. Plain http needs none.
  CloudAnswer::Fault FaultOf(CURLcode outcome) const {
    std::error_code unread;
    if (outcome == CURLE_SSL_CACERT_BADFILE ||
        (!options_.authorities.empty() && options_.url.starts_with("https:") &&
         !std::filesystem::is_regular_file(options_.authorities, unread))) {
      return CloudAnswer::Fault::kAuthorities;
    }
    if (outcome == CURLE_PEER_FAILED_VERIFICATION) return CloudAnswer::Fault::kCertificate;
    return CloudAnswer::Fault::kLine;
  }

  // libcurl's own words are the most precise, but may quote what it was given.
  std::string Why(CURLcode outcome) const {
    std::string why = detail_.front() ? detail_.data() : curl_easy_strerror(outcome);
    if (outcome == CURLE_PEER_FAILED_VERIFICATION) {
      why = "the server's certificate could not be verified: " + why;
    } else if (outcome == CURLE_SSL_CACERT_BADFILE) {
      why = "the certificate authorities could not be read: " + why;
    }
    return WithoutToken(std::move(why), options_.token);
  }

  template <typename T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(handle(), option, value);
  }

  const Options& options_;
  const Library& library_;
  std::unique_ptr<CURL, void (*)(CURL*)> handle_{curl_easy_init(), curl_easy_cleanup};
  std::string received_;
  std::array<char, CURL_ERROR_SIZE> detail_{};
  bool started_ = false;
};

RestCloud::RestCloud(Options options)
    : options_(std::move(options)), library_(std::make_unique<Library>()) {
  if (!IsSafeCloudUrl(options_.url)) {
    throw FatalError(
        "\"cloud.url\" in settings.json must be a plain https address (http only for localhost).");
  }
  // The game goes on without the cloud, and each request over https fails for want of the file.
  if (std::error_code unread; !options_.authorities.empty() &&
                              !std::filesystem::is_regular_file(options_.authorities, unread)) {
    Log("\"cloud.authorities\" in settings.json names no file: " + options_.authorities.string());
  }
  thread_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

RestCloud::~RestCloud() = default;

void RestCloud::OnQueued() { curl_multi_wakeup(library_->transfers); }

void RestCloud::Serve(const std::stop_token& stop) {
  CURLM* const all = library_->transfers;
  const std::stop_callback wakeOnStop(stop, [all] { curl_multi_wakeup(all); });
  std::list<Transfer> underWay;

  const auto failQueued = [&](const std::string& why) {
    while (const std::optional<Request> request = TakeRequest()) {
      Finish(*request, request->kind == Request::Kind::kCheck ? CloudAnswer{} : Failure(why));
    }
  };
  const auto startWhatMay = [&] {
    while (std::ranges::none_of(underWay, &Transfer::IsUpdate)) {
      std::optional<Request> request = TakeRequest();
      if (!request) return;
      if (request->kind == Request::Kind::kCheck) {
        Finish(*request, {});
      } else if (!underWay.emplace_back(*library_, options_, std::move(*request)).started()) {
        Finish(underWay.back().request, Failure("the request could not be started"));
        underWay.pop_back();
      }
    }
  };

  while (!stop.stop_requested()) {
    int count = 0;
    curl_multi_perform(all, &count);
    while (const CURLMsg* ended = curl_multi_info_read(all, &count)) {
      const CURLcode outcome = ended->data.result;
      const auto transfer = std::ranges::find(underWay, ended->easy_handle, &Transfer::handle);
      const bool isUnanswered = transfer->IsUpdate() && outcome == CURLE_OPERATION_TIMEDOUT;
      Finish(transfer->request, transfer->Answer(outcome));
      underWay.erase(transfer);
      // What waited behind it would wait as long again, each in turn: the server is not answering.
      if (isUnanswered) failQueued("the server did not answer the update before it");
    }
    startWhatMay();
    curl_multi_poll(all, nullptr, 0, kLongestSleepMs, nullptr);
  }

  for (const Transfer& transfer : underWay) Finish(transfer.request, Failure("cancelled"));
  while (const std::optional<Request> request = TakeRequest())
    Finish(*request, Failure("cancelled"));
}

}  // namespace featherfield
