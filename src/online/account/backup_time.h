#pragma once

#include <chrono>
#include <string>

namespace featherfield {

// "2025/05/14 01:05:09". Stored copies hold it so: on the 12-hour clock, and without am or pm.
std::string BackupTimeText(std::chrono::local_seconds time);

}  // namespace featherfield
