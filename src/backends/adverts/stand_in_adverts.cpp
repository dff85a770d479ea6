/*
 * Stands in for both advert networks by appending notices to a list, so a caller learns the
 * outcome of each call only by draining it with TakeNotices. A rewarded advert waits in unseen_,
 * moves to showing_ in Show and leaves it in TakeDown, so each one opens at most once.
 */
#include "backends/adverts/stand_in_adverts.h"

#include <utility>

namespace featherfield {

AdvertId PlaceholderAdverts::Request(AdvertFormat format, std::string_view) {
  const AdvertId advert{++requests_};
  if (hasFill_ && format == AdvertFormat::kRewarded) {
    unseen_.insert(advert);
    notices_.push_back({advert, AdvertNotice::Kind::kLoaded, "placeholder"});
  } else {
    notices_.push_back({advert, AdvertNotice::Kind::kFailedToLoad, "no fill"});
  }
  return advert;
}

void PlaceholderAdverts::Show(AdvertId advert) {
  // This also refuses while another card is up. The refused advert then stays in unseen_ and can
  // be shown later.
  if (!CanShow(advert)) {
    notices_.push_back({advert, AdvertNotice::Kind::kFailedToOpen, "not ready"});
    return;
  }
  unseen_.erase(advert);
  showing_ = advert;
  notices_.push_back({advert, AdvertNotice::Kind::kOpened});
}

void PlaceholderAdverts::TakeDown(bool watchedToTheEnd) {
  if (!IsUp()) return;
  // Clearing showing_ here makes a second call return at IsUp, with no second reward or close.
  const AdvertId advert = std::exchange(showing_, {});
  // The reward is queued before the close.
  if (watchedToTheEnd) notices_.push_back({advert, AdvertNotice::Kind::kRewardEarned});
  notices_.push_back({advert, AdvertNotice::Kind::kClosed});
}

std::vector<AdvertNotice> PlaceholderAdverts::TakeNotices() { return std::exchange(notices_, {}); }

void UnfilledPlacements::Initialize(std::string_view, bool) {
  notices_.push_back({PlacementNotice::Kind::kInitialized});
}

void UnfilledPlacements::Load(std::string_view placement) {
  Refuse(PlacementNotice::Kind::kFailedToLoad, placement);
}

void UnfilledPlacements::Show(std::string_view placement) {
  Refuse(PlacementNotice::Kind::kShowFailed, placement);
}

std::vector<PlacementNotice> UnfilledPlacements::TakeNotices() {
  return std::exchange(notices_, {});
}

void UnfilledPlacements::Refuse(PlacementNotice::Kind kind, std::string_view placement) {
  notices_.push_back({.kind = kind,
                      .placement = std::string(placement),
                      .error = "NO_FILL",
                      .message = "there are no adverts on the desktop"});
}

}  // namespace featherfield
