// GL's own display lists.
#include "platform/display_lists.h"

#include <GL/gl.h>

// The calls go straight to GL in the current context; GL_COMPILE records a list without drawing
// it, so nothing shows until CallList runs it.
unsigned int GenLists(int count) { return glGenLists(count); }
void NewList(unsigned int name) { glNewList(name, GL_COMPILE); }
void EndList() { glEndList(); }
void CallList(unsigned int name) { glCallList(name); }
void DeleteLists(unsigned int first, int count) { glDeleteLists(first, count); }

void ListBegin(unsigned int mode) { glBegin(mode); }
void ListTexCoord(float s, float t) { glTexCoord2f(s, t); }
void ListVertex(int x, int y) { glVertex2i(x, y); }
void ListEnd() { glEnd(); }
