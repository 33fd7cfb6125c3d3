// SDL loads the OpenGL and display drivers itself and unloads them when it quits; what those keep
// until the process ends could then no longer be named, and the leak check could not tell their
// caches from a leak of ours. Loading them once more here, never to be unloaded, keeps them named
// for the suppressions in lsan.supp.

#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kDriversKept = [] {
    for (const char* library : {"libGL.so.1", "libGLX_mesa.so.0", "libEGL.so.1"}) {
        dlopen(library, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
    }
    for (const char* driver : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(driver, RTLD_NOW | RTLD_NODELETE);
    }
    return true;
}();

} // namespace
