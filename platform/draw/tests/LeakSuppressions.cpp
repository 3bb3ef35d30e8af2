// Fontconfig keeps its parsed configuration and pattern caches for the life of the process
// and frees them only through FcFini, which Pango never calls; the leak checker would report
// them at exit from every test that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
