// Linked into every program of a sanitized build.

extern "C" {

// The graphics and desktop libraries keep memory until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:_dri.so\nleak:libX11\n";
}

// The leak checker follows __tls_get_addr to learn the dynamic TLS blocks of the libraries loaded late, such as the
// graphics driver's. A block that happens to start 16 bytes past a page boundary it takes for one with an old C
// library's header, and reads the allocator's header in front of it as the block's start and size: the start is then
// the number of the stack that allocated it, and the checker dies scanning from there ("Tracer caught signal 11:
// addr=0xcb20") as the program ends. Today's C library takes those blocks from malloc in the dynamic linker, and the
// checker keeps and scans what the dynamic linker allocates anyway, so nothing is lost by not following the calls.
const char* __lsan_default_options() {
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Keeps those libraries loaded, or their names would be unknown by the time that leaks are looked for.
int dlclose(void*) {
    return 0;
}
}
