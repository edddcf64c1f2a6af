// Display lists of textured quads and triangles: GL's own where it has them, and otherwise the
// same calls kept and replayed at each call of the list, which gives the same pixels.
#pragma once

unsigned int GenLists(int count);
// Starts compiling list `name`; the List* calls until EndList go into it.
void NewList(unsigned int name);
void EndList();
void CallList(unsigned int name);
void DeleteLists(unsigned int first, int count);

// Inside NewList/EndList these are kept in the list; outside they draw at once.
void ListBegin(unsigned int mode);
void ListTexCoord(float s, float t);
void ListVertex(int x, int y);
void ListEnd();
