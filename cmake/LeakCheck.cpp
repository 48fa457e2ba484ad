// Linked into sanitizer builds, to keep the leak check about our own memory.

// The graphics driver keeps memory in its globals; once it is unloaded, LeakSanitizer can no longer see them
// and would report that memory as ours.
extern "C" int dlclose(void*) { return 0; }

// The runtime's guess at where a loaded library's thread-local block begins misreads it whenever the block
// lands at a certain offset in its page, and the leak check then crashes. Without the guess those blocks are
// simply not scanned.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// What the libraries beneath the window layer and the sound device keep for the life of the process, through
// no call of ours: libdbus, which the window layer asks for a session bus, the window system's and the sound
// servers' clients. We call none of them, so a block that we leak through the window layer or the sound
// device is still told, by the library that we called; only what these keep of their own is not.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libsystemd.so\n"
         "leak:libX11.so\n"
         "leak:libxcb\n"
         "leak:libwayland-client.so\n"
         "leak:libxkbcommon.so\n"
         "leak:libdecor-0.so\n"
         "leak:libasound.so\n"
         "leak:libpulse\n"
         "leak:libsndio.so\n";
}
