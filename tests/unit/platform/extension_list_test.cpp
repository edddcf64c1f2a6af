// An extension is there only as a whole entry of the list.
#include "platform/extension_list.h"

#include <gtest/gtest.h>

namespace {

TEST(ExtensionList, FindsWholeEntriesOnly) {
    const struct {
        const char* list;
        const char* name;
        bool has;
    } cases[] = {
        {"GL_A GL_B GL_C", "GL_A", true},
        {"GL_A GL_B GL_C", "GL_B", true},
        {"GL_A GL_B GL_C", "GL_C", true},
        {"GL_C", "GL_C", true},
        {"GL_A GL_B ", "GL_B", true},  // drivers end the list with a space
        {"GL_AB GL_B", "GL_A", false},
        {"XGL_A GL_B", "GL_A", false},
        {"GL_AB GL_A", "GL_A", true},  // a later whole entry after a longer one
        {"GL_XGL_A GL_A_X", "GL_A", false},
        {"GL_A GL_B", "GL_D", false},
        {"", "GL_A", false},
        {nullptr, "GL_A", false},
        {"GL_A", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtensionListHas(c.list, c.name), c.has)
            << "\"" << (c.list ? c.list : "(null)") << "\" has \"" << c.name << "\"";
    }
}

}  // namespace
