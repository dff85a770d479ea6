// The loopback server's library is not built with the thread sanitizer, which therefore cannot see
// the guards on its function-local statics and takes their first use for a race. The game does not
// link that library.
extern "C" const char* __tsan_default_suppressions() { return "race:libcpp-httplib.so\n"; }
