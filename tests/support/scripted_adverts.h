/*
 * Two fakes that log requests, loads and shows in public lists and fill no advert by themselves.
 * In the first, a test reports a notice, which also makes the advert showable if it says loaded,
 * and which waits for TakeNotices. In the second, the test fills the list of notices directly.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/advert_networks.h"

// Advert networks that record what they are asked, and say only what a test tells them to.

namespace featherfield {

class ScriptedFirstAdverts final : public FirstAdvertNetwork {
 public:
  struct Asked {
    AdvertFormat format;
    std::string unit;
  };

  std::vector<Asked> requests;  // Advert N is entry N - 1.
  std::vector<AdvertId> shown;

  // About the latest advert of that format.
  void Report(AdvertNotice::Kind kind, AdvertFormat format = AdvertFormat::kRewarded) {
    // Searches from the newest back: with three requests, of which only the first two have the
    // format, number goes from 3 to 2. With none of that format it reaches 0, the index wraps
    // around and at() throws std::out_of_range.
    std::size_t number = requests.size();
    while (requests.at(number - 1).format != format) --number;
    Report(kind, static_cast<AdvertId>(number));
  }
  void Report(AdvertNotice::Kind kind, AdvertId advert) {
    if (kind == AdvertNotice::Kind::kLoaded) ready_.insert(advert);
    notices_.push_back({advert, kind});
  }

  void Start(std::string_view) override {}
  AdvertId Request(AdvertFormat format, std::string_view unitId) override {
    requests.push_back({format, std::string(unitId)});
    return static_cast<AdvertId>(requests.size());
  }
  bool CanShow(AdvertId advert) const override { return ready_.contains(advert); }
  void Show(AdvertId advert) override {
    // Showing uses the advert up: CanShow is false again until another loaded notice for it.
    ready_.erase(advert);
    shown.push_back(advert);
  }
  void Destroy(AdvertId advert) override { ready_.erase(advert); }
  // Taking empties the list, so a notice is delivered once.
  std::vector<AdvertNotice> TakeNotices() override { return std::exchange(notices_, {}); }

 private:
  std::set<AdvertId> ready_;
  std::vector<AdvertNotice> notices_;
};

class ScriptedSecondAdverts final : public SecondAdvertNetwork {
 public:
  bool isInTestMode = false;
  std::vector<std::string> loads;
  std::vector<std::string> shows;
  std::vector<PlacementNotice> notices;  // Delivered in the next frame.

  void Initialize(std::string_view, bool testMode) override { isInTestMode = testMode; }
  void Load(std::string_view placement) override { loads.emplace_back(placement); }
  void Show(std::string_view placement) override { shows.emplace_back(placement); }
  std::vector<PlacementNotice> TakeNotices() override { return std::exchange(notices, {}); }
};

}  // namespace featherfield
