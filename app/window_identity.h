// The X window's class, icon and process, so docks and task switchers match it to the desktop
// entry and a window manager can tell which process to end when it hangs.
#pragma once
#include <cstdint>
#include <vector>

// _NET_WM_ICON's layout for one picture: width, height, then one 0xAARRGGBB per pixel, top row
// first. Gives an empty list for a picture the reader does not return with 4 channels.
// `bottomFirst` says the rows come bottom row first, as a TGA with the usual origin has them.
std::vector<unsigned long> NetWmIcon(int width, int height, int components, const unsigned char* rgba,
                                     bool bottomFirst);

// Sets WM_CLASS ("velmor", "Velmor") on the current GLX drawable, which freeglut's window is,
// _NET_WM_PID with WM_CLIENT_MACHINE, and _NET_WM_ICON from pic/GUI/icon.tga when that file
// reads. Says nothing when there is no X window (another GLUT back end, a page) or no icon:
// neither changes how the game plays.
void SetWindowIdentity();
