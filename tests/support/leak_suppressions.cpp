// The system's software renderer loses a few allocations of its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libgallium\nleak:libEGL_mesa\nleak:libLLVM\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The software GL driver that pictures load keeps dynamic thread-local blocks whose bounds the sanitizer's
// interception of __tls_get_addr misreads; the leak check at exit then walks a wild range and faults now and then.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
