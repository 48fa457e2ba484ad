// Linked into sanitizer builds. The graphics driver keeps memory in its globals; once it is unloaded,
// LeakSanitizer can no longer see them and would report that memory as ours.
extern "C" int dlclose(void*) { return 0; }
