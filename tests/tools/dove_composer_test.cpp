/*
 * Checks how a dove's picture is put together from three sources: the body with its slots and
 * default values, the shared parts, and the dove's own file that fills the slots. Compose feeds
 * small versions of them to ComposeDove, and the tests look for telling ids, colours and
 * transforms in the resulting text.
 */
#include "dove_composer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "xml.h"

namespace featherfield {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

// The tail takes the wing's colour unless a dove gives its own. The eye slot has default content
// that depends on the pose, while the hat is empty by default.
constexpr const char* kBody = R"svg(<svg>
  <values wing="grey" tail="$wing"/>
  <g transform="scale(2)" peck-transform="rotate(-36)">
    <slot name="tail"><path id="tail" fill="$tail"/></slot>
    <slot name="eye"><path id="open" when="stand"/><path id="shut" when="peck"/></slot>
    <slot name="hat"/>
  </g>
</svg>)svg";

constexpr const char* kParts = R"(<svg><part id="star"><circle fill="$wing"/></part></svg>)";

std::string Compose(const std::string& dove, DoveLook look, DovePose pose = DovePose::kStand) {
  return ComposeDove({ParseXml(kBody, "body.svg"), ParseXml(kParts, "parts.svg"),
                      ParseXml("<svg>\n" + dove + "</svg>", "007.svg")},
                     look, pose);
}

TEST(DoveComposer, TheMutantStartsFromTheDoveAndTheDoveFromTheBody) {
  const std::string dove = R"(
    <dove wing="blue"><hat><path id="cap"/></hat></dove>
    <mutant wing="red"><hat><inherit/><path id="bell"/></hat><eye/></mutant>)";

  EXPECT_THAT(Compose(dove, DoveLook::kPlain), AllOf(HasSubstr("blue"), HasSubstr("cap"),
                                                     HasSubstr("open"), Not(HasSubstr("bell"))));
  // The <inherit/> keeps the dove's cap beside the bell, while the empty <eye/> clears the slot,
  // default content included.
  EXPECT_THAT(Compose(dove, DoveLook::kMutant),
              AllOf(HasSubstr("red"), HasSubstr("cap"), HasSubstr("bell"), Not(HasSubstr("open"))));
}

TEST(DoveComposer, OnlyThePeckingPictureLeansAndShutsItsEye) {
  EXPECT_THAT(Compose("<dove/>", DoveLook::kPlain, DovePose::kStand),
              AllOf(Not(HasSubstr("rotate")), Not(HasSubstr("shut"))));
  // The peck transform goes before the group's own, so the picture is scaled first and then
  // turned.
  EXPECT_THAT(Compose("<dove/>", DoveLook::kPlain, DovePose::kPeck),
              AllOf(HasSubstr("rotate(-36) scale(2)"), HasSubstr("shut"), Not(HasSubstr("open"))));
}

TEST(DoveComposer, AValueGivenToAPartStaysInsideIt) {
  const std::string dove = R"(
    <dove><hat><use href="#star" wing="light$wing"/><rect fill="$wing"/></hat></dove>)";

  // "light$wing" is worked out with the outer grey and holds only within the star; the rectangle
  // after it still sees plain grey.
  EXPECT_THAT(Compose(dove, DoveLook::kPlain),
              AllOf(HasSubstr(R"(<circle fill="lightgrey")"), HasSubstr(R"(<rect fill="grey")")));
}

TEST(DoveComposer, AFaultIsReportedWithItsPlace) {
  // Each message needs to contain only the given piece. In the wing="$tail" case the loop closes
  // through the body, whose tail is "$wing".
  const std::vector<std::pair<std::string, std::string>> faults = {
      {"<dove><hta/></dove>", "007.svg:2: <hta> is not a slot"},
      {"<dove><hat/>\n<hat/></dove>", "007.svg:3: <hat> is not a slot, or is filled twice"},
      {"<dove><hat><text/></hat></dove>", "007.svg:2: <text> cannot be drawn"},
      {"<dove><hat><g></hat></dove>", "007.svg:2: g is not closed"},
      {R"(<dove><hat><g fill="$gold"/></hat></dove>)", "007.svg:2: $gold has no value"},
      {R"(<dove><hat when="asleep"><g/></hat></dove>)", "007.svg:2: 'when' takes"},
      {R"(<dove><hat><use href="#sun"/></hat></dove>)", "007.svg:2: there is no part #sun"},
      {R"(<part id="a"><use href="#a"/></part><dove><hat><use href="#a"/></hat></dove>)",
       "007.svg:2: this part uses itself"},
      {R"(<dove wing="$tail"/>)", "refers to itself"},
      {"<mutant/>", "007.svg:1: <dove> is missing"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { Compose(fault.first, DoveLook::kPlain); },
                ThrowsMessage<SourceError>(HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace featherfield
