#include "backends/cloud/update_answer.h"

#include <gtest/gtest.h>

#include "backends/cloud/json_text.h"

namespace featherfield {
namespace {

struct AnswerCase {
  const char* answer;
  const char* changes;
  bool shown;
};

TEST(UpdateAnswerTest, ShowsAnUpdateOnlyWhenItHoldsEveryChange) {
  const AnswerCase cases[] = {
      // The echo of the changes, the node after them, or a mix of the two.
      {R"({"DATA/COIN": "750"})", R"({"DATA/COIN": "750"})", true},
      {R"({"DATA": {"COIN": "750", "GEMS": 3}})", R"({"DATA/COIN": "750"})", true},
      {R"({"DATA/SUB": {"COIN": "750"}, "DATA": {"GEMS": 3}})",
       R"({"DATA/SUB/COIN": "750", "DATA/GEMS": 3})", true},
      {R"({"DATA/COIN": "750", "DATA": {"COIN": "700"}})", R"({"DATA/COIN": "750"})", false},
      {"{}", "{}", true},
      // Missing, or not what was sent.
      {"{}", R"({"a": 1})", false},
      {"null", R"({"a": 1})", false},
      {R"({"a": 1})", R"({"a": 1, "b": 2})", false},
      {R"({"DATA": "750"})", R"({"DATA/COIN": "750"})", false},
      {R"({"a": "2"})", R"({"a": "1"})", false},
      {R"({"a": "1"})", R"({"a": 1})", false},
      {R"({"a": true})", R"({"a": 1})", false},
      {R"({"a": {"b": 1}})", R"({"a": 1})", false},
      // A removal is shown by absence.
      {"{}", R"({"a": null})", true},
      {R"({"a": null, "b": {}})", R"({"a": null, "b": {}})", true},
      {R"({"g": {"b": 2}})", R"({"g/a": null})", true},
      {R"({"a": 1})", R"({"a": null})", false},
      {R"({"g": {"a": 1}})", R"({"g/a": null})", false},
      {R"({"a": {"x": 1}})", R"({"a": {}})", false},
      // A map replaces the node, so the answer holds exactly its members.
      {R"({"m": {"z": "3"}})", R"({"m": {"z": "3", "w": null}})", true},
      {R"({"g": {"map": {"z": "3"}}})", R"({"g/map": {"z": "3"}})", true},
      {R"({"m": {"z": "3", "y": "2"}})", R"({"m": {"z": "3"}})", false},
      {R"({"m": {}})", R"({"m": {"z": "3"}})", false},
      {R"({"m": "3"})", R"({"m": {"z": "3"}})", false},
      // Numbers as a server that keeps doubles answers them.
      {R"({"a": 1})", R"({"a": 1.0})", true},
      {R"({"a": 0})", R"({"a": -0.0})", true},
      {R"({"a": 9007199254740992})", R"({"a": 9007199254740993})", true},
      {R"({"a": 9.223372036854776e18})", R"({"a": 9223372036854775807})", true},
      {R"({"m": {"n": 2.0}})", R"({"m": {"n": 2}})", true},
      {R"({"a": 1})", R"({"a": 1.0000001})", false},
      {R"({"a": 9007199254740990})", R"({"a": 9007199254740993})", false},
  };
  for (const AnswerCase& test : cases) {
    const Json answer = ParseJson(test.answer).value();
    const Json changes = ParseJson(test.changes).value();
    EXPECT_EQ(AnswerShowsChanges(answer, *changes.AsObject()), test.shown)
        << test.answer << " for " << test.changes;
  }
}

}  // namespace
}  // namespace featherfield
