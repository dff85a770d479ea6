#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two sources of adverts. No call waits, and neither network calls back by itself: the game
// collects their news once a frame, so all of it arrives on the main thread.

namespace featherfield {

enum class AdvertFormat { kRewarded, kInterstitial };
// Names one requested advert. The default names none.
enum class AdvertId : int {};

struct AdvertNotice {
  enum class Kind {
    kLoaded,
    kFailedToLoad,
    kOpened,
    kFailedToOpen,
    kImpression,
    kClicked,
    kPaid,
    kRewardEarned,
    kClosed,
  };

  AdvertId advert;
  Kind kind;
  std::string detail{};  // The response, the error, or what was paid with its currency code.
};

// What a network with no pictures of its own has the game draw in place of an advert.
class AdvertCard {
 public:
  virtual ~AdvertCard() = default;
  virtual bool IsUp() const = 0;
  virtual void TakeDown(bool watchedToTheEnd) = 0;
};

// Hands out adverts one by one, each good for one showing.
class FirstAdvertNetwork {
 public:
  virtual ~FirstAdvertNetwork() = default;

  virtual void Start(std::string_view appId) = 0;
  virtual AdvertId Request(AdvertFormat format, std::string_view unitId) = 0;
  virtual bool CanShow(AdvertId advert) const = 0;
  virtual void Show(AdvertId advert) = 0;
  virtual void Destroy(AdvertId advert) = 0;
  // What has happened since the last call, oldest first.
  virtual std::vector<AdvertNotice> TakeNotices() = 0;
  // Null for a network that draws its own adverts.
  virtual AdvertCard* Card() { return nullptr; }
  // Whether it stands in for a network this device lacks, whose refusals are then no failures.
  virtual bool StandsIn() const { return false; }
};

struct PlacementNotice {
  enum class Kind {
    kInitialized,
    kFailedToInitialize,
    kLoaded,
    kFailedToLoad,
    kShowStarted,
    kShowFailed,
    kShowClicked,
    kShowCompleted,
  };
  enum class Completion { kSkipped, kCompleted, kUnknown };

  Kind kind;
  std::string placement{};
  Completion completion = Completion::kUnknown;
  std::string error{};
  std::string message{};
};

// Fills named placements.
class SecondAdvertNetwork {
 public:
  virtual ~SecondAdvertNetwork() = default;

  virtual void Initialize(std::string_view gameId, bool testMode) = 0;
  virtual void Load(std::string_view placement) = 0;
  virtual void Show(std::string_view placement) = 0;
  // What has happened since the last call, oldest first.
  virtual std::vector<PlacementNotice> TakeNotices() = 0;
  // Whether it stands in for a network this device lacks, whose refusals are then no failures.
  virtual bool StandsIn() const { return false; }
};

}  // namespace featherfield
