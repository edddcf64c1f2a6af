// GLX's swap-interval controls, looked up by name. Mesa hands out a pointer for any name,
// so the extension string decides whether a control really exists.
#include "platform/swap_interval.h"

#include <GL/glx.h>

#include "platform/extension_list.h"

namespace {

bool HasExtension(Display* display, const char* name) {
    return ExtensionListHas(glXQueryExtensionsString(display, DefaultScreen(display)), name);
}

void (*Lookup(const char* name))() { return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)); }

}  // namespace

bool DisableSwapInterval() {
    Display* display = glXGetCurrentDisplay();
    GLXDrawable drawable = glXGetCurrentDrawable();
    if (!display || !drawable) return false;
    if (HasExtension(display, "GLX_EXT_swap_control")) {
        using ExtFn = void (*)(Display*, GLXDrawable, int);
        if (auto ext = reinterpret_cast<ExtFn>(Lookup("glXSwapIntervalEXT"))) {
            ext(display, drawable, 0);
            return true;
        }
    }
    if (HasExtension(display, "GLX_MESA_swap_control")) {
        using MesaFn = int (*)(unsigned);
        if (auto mesa = reinterpret_cast<MesaFn>(Lookup("glXSwapIntervalMESA"))) return mesa(0) == 0;
    }
    // SGI's control rejects 0, so it cannot turn waiting off.
    return false;
}
