#pragma once

#include <functional>
#include <string>

namespace featherfield {

// Runs `play` and answers its exit status. When it throws, says why in one line, on standard error
// and through `show`, for a player who started the game from the desktop's menu and never sees
// standard error; then answers a failure.
int ReportFailures(const std::function<int()>& play,
                   const std::function<void(const std::string& line)>& show);

}  // namespace featherfield
