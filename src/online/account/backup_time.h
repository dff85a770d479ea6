#pragma once

#include <chrono>
#include <string>

namespace featherfield {

// "2025/05/14 17:05:09", the local time on the 24-hour clock. Only people read it.
std::string BackupTimeText(std::chrono::local_seconds time);

}  // namespace featherfield
