/*
 * Checks how a message is broken into lines of at most a given number of columns.
 */
#include "backends/sdl/message_box.h"

#include <gtest/gtest.h>

namespace featherfield {
namespace {

TEST(MessageBoxTest, ALongLineBreaksAtSpacesAndAWordLongerThanALineStandsAlone) {
  struct Case {
    std::string_view text;
    std::size_t columns;
    std::string_view wrapped;
  };
  // Columns count characters, not bytes: "çàé ü" takes nine bytes but only five columns, so it
  // fits in six.
  for (const Case& each : {
           Case{"short enough", 20, "short enough"},
           Case{"the disk is full so the save cannot", 12, "the disk is\nfull so the\nsave cannot"},
           Case{"at /a/very/long/path/save.db now", 10, "at\n/a/very/long/path/save.db\nnow"},
           Case{"çàé ü öö", 6, "çàé ü\nöö"},
           Case{"", 10, ""},
       }) {
    EXPECT_EQ(Wrapped(each.text, each.columns), each.wrapped) << each.text;
  }
}

}  // namespace
}  // namespace featherfield
