// Echoed text keeps a message on one line and still shows which bytes it held.
#include "app/one_line.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OneLineTest, ControlBytesAreEscapedAndTheRestPasses) {
    const struct {
        std::string text, shown;
    } cases[] = {
        {"run.vdemo", "run.vdemo"},
        {"a\nb", "a\\nb"},
        {"\r\t", "\\r\\t"},
        {"\x1b[31mred", "\\e[31mred"},
        {std::string("nul\0x", 5), "nul\\x00x"},
        {"\x7f\x01", "\\x7f\\x01"},
        {"back\\slash", "back\\\\slash"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 is text, not control
    };
    for (const auto& c : cases) EXPECT_EQ(OneLine(c.text), c.shown) << c.shown;
}

}  // namespace
