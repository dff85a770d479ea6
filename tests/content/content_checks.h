#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/services/resources.h"

namespace featherfield {

// Each line names the file, and for a table the row and the column.
using Faults = std::vector<std::string>;

// Rows that break their column rules, or ask for a picture or a term that is not there.
Faults TableFaults(const Resources& resources);
// The names of the tables that TableFaults has rules for.
std::vector<std::string> CheckedTables();

// Files anywhere below the folder that cannot be read, are blank or silent, or repeat another.
Faults PictureFaults(const std::filesystem::path& folder);
Faults SoundFaults(const std::filesystem::path& folder);

}  // namespace featherfield
