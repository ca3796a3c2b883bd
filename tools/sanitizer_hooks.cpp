// Linked into every program of the sanitized build, so that it reports our faults and no phantoms.
extern "C" {

/// Fontconfig keeps its lists by offsets, not by pointers, so they look lost while they are in use. D-Bus, which
/// SDL opens for a window, never frees one buffer.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus-1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The sanitizer guesses where a loaded library keeps its thread-local data. Now and then it guesses wrong, and
/// its leak check crashes on the guess.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

/// Keeps the graphics driver loaded: without it, what its statics point to would count as lost.
int dlclose(void*) {
    return 0;
}
}
