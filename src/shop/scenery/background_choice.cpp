/*
 * Saves a field's background and trades places with the other field when both would show the same
 * one.
 */
#include "shop/scenery/background_choice.h"

#include "core/save_keys.h"
#include "platform/services/save_store.h"

namespace featherfield {

void ChooseBackground(SaveStore& store, SEASON field, const std::string& name) {
  const bool isFirst = field == SEASON::_1;
  const auto& own = isFirst ? kSeason1Background : kSeason2Background;
  const auto& other = isFirst ? kSeason2Background : kSeason1Background;
  const bool isOtherOpen = !isFirst || store.Get(kSeason2Open);
  // Must precede the write below, which replaces the old value: with A and B in use, choosing B
  // for season 1 leaves B and A.
  if (isOtherOpen && store.Get(other) == name) store.Set(other, store.Get(own));
  store.SetAndSave(own, name);
}

}  // namespace featherfield
