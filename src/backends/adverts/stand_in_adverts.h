#pragma once

#include <set>

#include "platform/services/advert_networks.h"
#include "platform/services/settings.h"

// The desktop has no advert networks. These stand in for them.

namespace featherfield {

// Every rewarded advert is the placeholder card, unless the setting "adverts.placeholder" is false.
// There are no interstitials.
class PlaceholderAdverts final : public FirstAdvertNetwork, private AdvertCard {
 public:
  explicit PlaceholderAdverts(const Settings& settings)
      : hasFill_(settings.Flag("adverts.placeholder", true)) {}

  void Start(std::string_view) override {}
  AdvertId Request(AdvertFormat format, std::string_view unitId) override;
  bool CanShow(AdvertId advert) const override { return unseen_.contains(advert) && !IsUp(); }
  void Show(AdvertId advert) override;
  void Destroy(AdvertId advert) override { unseen_.erase(advert); }
  std::vector<AdvertNotice> TakeNotices() override;
  AdvertCard* Card() override { return this; }
  bool StandsIn() const override { return true; }

 private:
  bool IsUp() const override { return showing_ != AdvertId{}; }
  void TakeDown(bool watchedToTheEnd) override;

  bool hasFill_;
  int requests_ = 0;
  std::set<AdvertId> unseen_;
  AdvertId showing_{};
  std::vector<AdvertNotice> notices_;
};

// Starts, and never has anything to show.
class UnfilledPlacements final : public SecondAdvertNetwork {
 public:
  void Initialize(std::string_view gameId, bool testMode) override;
  void Load(std::string_view placement) override;
  void Show(std::string_view placement) override;
  std::vector<PlacementNotice> TakeNotices() override;
  bool StandsIn() const override { return true; }

 private:
  void Refuse(PlacementNotice::Kind kind, std::string_view placement);

  std::vector<PlacementNotice> notices_;
};

}  // namespace featherfield
