/*
 * Opens links through Setting; accepting a prompt also hides it and saves its flag.
 */
#include "online/review.h"

#include "core/hub/dia_get.h"
#include "shell/setting.h"

namespace featherfield {

void Review::GoodReWard() {
  // An empty `dia` throws here, before the link opens or the flag is saved.
  Instance<DiamondFlight>()->DiaGet(*dia, kSocialPageDiamonds);
  Accept(*goodPanel, "community", kSocialPageVisited);
}

void Review::Accept(Node& prompt, const std::string& link, const SaveKey<bool>& answered) {
  Open(link);
  prompt.SetActive(false);
  store().SetAndSave(answered, true);
}

void Review::Open(const std::string& link) { Instance<Setting>()->OpenLink(link); }

}  // namespace featherfield
