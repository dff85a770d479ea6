/*
 * Vets the server's address, builds the address of each request and hides the token in text.
 * RestAddress and WithoutToken share kTokenQuery and Escaped, so what is searched for matches what
 * was put into the address.
 */
#include "backends/cloud/rest_address.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace featherfield {
namespace {

constexpr std::string_view kTokenQuery = "?auth=";
constexpr std::string_view kHidden = "(token)";

std::string PartOf(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
  // libcurl allocated the text, so curl_free must release it once it is copied.
  return std::unique_ptr<char, void (*)(void*)>(text, curl_free).get();
}

bool IsLoopback(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1)
    return host == "localhost" || host == "[::1]";
  return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
}

std::string Escaped(std::string_view text) {
  // libcurl takes length 0 as a request to call strlen, which could run past the end of a
  // string_view.
  if (text.empty()) return "";
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) throw std::bad_alloc();
  return std::unique_ptr<char, void (*)(void*)>(escaped, curl_free).get();
}

std::string EscapedPath(std::string_view path) {
  const std::size_t slash = path.find('/');
  // Keys are escaped separately so that slashes remain separators: "a b/c" becomes "a%20b/c".
  if (slash == std::string_view::npos) return Escaped(path);
  return Escaped(path.substr(0, slash)) + "/" + EscapedPath(path.substr(slash + 1));
}

}  // namespace

bool IsSafeCloudUrl(const std::string& url) {
  // RestAddress appends the path to this text, and after a "?" or "#" it would no longer be part
  // of the path.
  if (url.find_first_of("@?#") != std::string::npos) return false;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
  const std::string scheme = PartOf(parsed.get(), CURLUPART_SCHEME);
  return scheme == "https" ||
         (scheme == "http" && IsLoopback(PartOf(parsed.get(), CURLUPART_HOST)));
}

std::string RestAddress(std::string_view url, std::string_view path, std::string_view token) {
  if (url.ends_with('/')) url.remove_suffix(1);
  const std::string address = std::string(url) + "/" + EscapedPath(path) + ".json";
  return token.empty() ? address : address + std::string(kTokenQuery) + Escaped(token);
}

std::string WithoutToken(std::string text, std::string_view token) {
  if (token.empty()) return text;
  for (const std::string& form : {std::string(token), Escaped(token)}) {
    // The search resumes behind the replacement, so a token that itself occurs in "(token)" cannot
    // loop forever.
    for (std::size_t at = text.find(form); at != std::string::npos;
         at = text.find(form, at + kHidden.size())) {
      text.replace(at, form.size(), kHidden);
    }
  }
  // An address in a message that filled libcurl's buffer may end inside the token.
  for (std::size_t at = text.find(kTokenQuery); at != std::string::npos;
       at = text.find(kTokenQuery, at + 1)) {
    const std::size_t start = at + kTokenQuery.size();
    // With no delimiter found, the count is larger than what remains, and replace then stops at
    // the end of the text.
    text.replace(start, text.find_first_of(" \t\n'\"&", start) - start, kHidden);
  }
  return text;
}

}  // namespace featherfield
