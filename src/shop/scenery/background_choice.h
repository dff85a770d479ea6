#pragma once

#include <string>

#include "core/season.h"

namespace featherfield {

class SaveStore;

// Makes `name` that field's background. Two open fields never show the same one: taking the other
// field's background swaps the two. The caller then has the fields reload theirs.
void ChooseBackground(SaveStore& store, SEASON field, const std::string& name);

}  // namespace featherfield
