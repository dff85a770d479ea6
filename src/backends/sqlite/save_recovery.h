#pragma once

#include <filesystem>

#include "backends/sqlite/database.h"
#include "platform/services/save_file.h"

// Keeping a last good copy of the save, and going back to it. Both functions can be cut short at
// any moment without losing anything, and both throw std::runtime_error.
namespace featherfield {

inline constexpr char kSaveName[] = "save.db";
inline constexpr char kLastGoodCopyName[] = "save.last-good.db";

// Leaves a sound save in the folder: the one that is there, else the last good copy, else an empty
// one. A damaged file is renamed, as "save.damaged-1.db" and so on. A file that merely cannot be
// read just now is an error and stays where it is.
SaveRecovery EnsureSoundSave(const std::filesystem::path& folder);

// Replaces the last good copy with the save as it is now, unless the save is damaged.
void RefreshLastGoodCopy(sqlite::Database& save, const std::filesystem::path& folder);

}  // namespace featherfield
