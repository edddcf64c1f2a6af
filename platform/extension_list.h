// Looking a name up in a driver's extension string: names separated by single spaces.
#pragma once

// True when `name` is one whole entry of `list`, not just the start or end of another one. A null
// list holds nothing.
bool ExtensionListHas(const char* list, const char* name);
