#pragma once

#include "platform/services/language.h"

namespace featherfield {

// The first offered language in the LANGUAGE list, else the language of the first of LC_ALL,
// LC_MESSAGES and LANG that is set. The C locale is English; a language not offered is kUnknown.
Language LanguageFromEnvironment();

}  // namespace featherfield
