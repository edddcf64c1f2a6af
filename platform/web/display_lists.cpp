// The emulation has no display lists: a list keeps its vertices and replays them through
// glBegin/glEnd, which the emulation turns into the same triangles a compiled list would give.
#include "platform/display_lists.h"

#include <GL/gl.h>

#include <unordered_map>
#include <vector>

namespace {
struct Corner {
    float s, t;
    int x, y;
};
// The default mode keeps a list that was named but never given a ListBegin drawable: it replays as
// an empty glBegin/glEnd pair.
struct List {
    unsigned int mode = GL_QUADS;
    std::vector<Corner> corners;
};

std::unordered_map<unsigned int, List> lists;
unsigned int nextName = 1;
List* compiling = nullptr;
// As with GL's current texture coordinate, the last pair set applies to each following vertex
// until replaced; NewList does not reset it.
float pendingS = 0, pendingT = 0;
}  // namespace

// Names are consecutive and never reused: the first GenLists(2) returns 1 and the next call
// returns 3. Zero stays free to mean failure.
unsigned int GenLists(int count) {
    if (count <= 0) return 0;
    const unsigned int first = nextName;
    nextName += static_cast<unsigned int>(count);
    return first;
}

void NewList(unsigned int name) {
    // Map elements keep their address when others are inserted, so this pointer holds until
    // EndList; the list must not be deleted before then.
    compiling = &lists[name];
    *compiling = List();
}

void EndList() { compiling = nullptr; }

void CallList(unsigned int name) {
    const auto found = lists.find(name);
    if (found == lists.end()) return;
    glBegin(found->second.mode);
    for (const Corner& c : found->second.corners) {
        glTexCoord2f(c.s, c.t);
        glVertex2i(c.x, c.y);
    }
    glEnd();
}

void DeleteLists(unsigned int first, int count) {
    for (int i = 0; i < count; ++i) lists.erase(first + static_cast<unsigned int>(i));
}

void ListBegin(unsigned int mode) {
    if (compiling) {
        // A list has one mode for all its corners, so a second ListBegin would change how the
        // earlier ones are drawn.
        compiling->mode = mode;
    } else {
        glBegin(mode);
    }
}

void ListTexCoord(float s, float t) {
    if (compiling) {
        pendingS = s;
        pendingT = t;
    } else {
        glTexCoord2f(s, t);
    }
}

void ListVertex(int x, int y) {
    if (compiling) {
        compiling->corners.push_back({pendingS, pendingT, x, y});
    } else {
        glVertex2i(x, y);
    }
}

void ListEnd() {
    if (!compiling) glEnd();
}
