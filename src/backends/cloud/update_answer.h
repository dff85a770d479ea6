#pragma once

#include "platform/base/json.h"
#include "platform/services/cloud_database.h"

namespace featherfield {

// Whether a server's answer to an update shows every change applied. The answer may hold a changed
// path as one key ({"DATA/COIN": 750}), nested ({"DATA": {"COIN": 750}}), or both. A change to
// null or to an empty object is shown by its absence. Numbers compare by value, as doubles.
bool AnswerShowsChanges(const Json& answer, const CloudChanges& changes);

}  // namespace featherfield
