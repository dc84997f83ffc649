// Linked into every program of a sanitizer build (QUILLON_SANITIZE): the options each one starts
// with, before any given in ASAN_OPTIONS.
//
// intercept_tls_get_addr=0: the leak checker of GCC 12 (and of LLVM before 17) takes a dynamic
// thread-local block that happens to start 16 bytes into a page for one with a pre-2.25 glibc
// header, reads a made-up range from it and crashes while it stops the program's threads at exit
// ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error"). Qt's plugins (the
// xcb platform above all) are loaded at run time and bring such blocks, so whether a run ends in
// that crash depends only on where the allocator happens to put them. Without the interception the
// checker still looks at every heap block, stack and static thread-local area.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
