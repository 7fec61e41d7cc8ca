// Linked into every program of a sanitized build.

extern "C" {

// The graphics and desktop libraries keep memory until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:_dri.so\nleak:libX11\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Keeps those libraries loaded, or their names would be unknown by the time that leaks are looked for.
int dlclose(void*) {
    return 0;
}
}
