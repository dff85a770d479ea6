#pragma once

#include <string>
#include <string_view>

namespace featherfield {

// Https, or plain http to this machine's loopback; without a user, a query or a fragment.
bool IsSafeCloudUrl(const std::string& url);

// Where the value at that path is: "https://host/User/GUEST.json?auth=token".
std::string RestAddress(std::string_view url, std::string_view path, std::string_view token);

// The text with the token hidden, as it is and as an address holds it, even cut short after
// "auth=".
std::string WithoutToken(std::string text, std::string_view token);

}  // namespace featherfield
