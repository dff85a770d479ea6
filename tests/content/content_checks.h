#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/resources.h"

namespace featherfield {

// Each line names the file, and for a table the row and the column.
using Faults = std::vector<std::string>;

// Rows that break their column rules, or ask for a picture or a term that is not there.
Faults TableFaults(const Resources& resources);
// The names of the tables that TableFaults has rules for.
std::vector<std::string> CheckedTables();

// What the language's file (locale/TAG.json) lacks or changes of English: a term, a
// {PARAMETER}, a markup tag; the terms it holds that English does not, and those it writes twice.
Faults TermFaults(const Resources& resources, std::string_view tag);

// Files anywhere below the folder that cannot be read, are blank or silent, or repeat another.
Faults PictureFaults(const std::filesystem::path& folder);
Faults SoundFaults(const std::filesystem::path& folder);

}  // namespace featherfield
