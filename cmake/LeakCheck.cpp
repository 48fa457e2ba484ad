// Linked into sanitizer builds, to keep the leak check about our own memory.

// The graphics driver keeps memory in its globals; once it is unloaded, LeakSanitizer can no longer see them
// and would report that memory as ours.
extern "C" int dlclose(void*) { return 0; }

// The runtime's guess at where a loaded library's thread-local block begins misreads it whenever the block
// lands at a certain offset in its page, and the leak check then crashes. Without the guess those blocks are
// simply not scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
