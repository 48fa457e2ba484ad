// Linked into sanitizer builds, to keep the leak check about our own memory.

// The graphics driver keeps memory in its globals; once it is unloaded, LeakSanitizer can no longer see them
// and would report that memory as ours.
extern "C" int dlclose(void*) { return 0; }

// The runtime misreads the thread-local blocks of libraries that are loaded at run time, and its leak check
// then crashes or not depending on where things happen to lie in memory. So thread-local storage is no root,
// which only makes the check stricter; the loader's records of those libraries, held only there, are let go.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dl_map_object_deps\n"
         "leak:add_to_global_resize\n";
}
