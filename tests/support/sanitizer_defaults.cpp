// The sanitizers' defaults for every program of the sanitizer build: the
// tests, the tools they run and the program itself. ASAN_OPTIONS given in the
// environment still override each option named here.
//
// The address sanitizer holds back 256 MB of freed memory by default, so that
// a use after free is caught however much is freed in between. A test process
// here frees a few hundred MB over its whole life, so with that hold-back
// nearly every allocation went to memory never touched before, and on the
// virtual machines this suite runs on a first touch of a page is dear: the
// hold-back cost a quarter of the suite's CPU time. 64 MB still catches a use
// of memory freed within the last 64 MB of frees, which is where a dangling
// pointer of these tests (a window or document deleted under a caller) is used.
//
// The leak checker of Clang 14 follows the blocks of thread-local storage that
// glibc 2.36 hands out to libraries loaded at run time (Qt's plugins), and on
// some heap layouts it reads a block's bounds wrongly and crashes while every
// case has passed ("Tracer caught signal 11" after "DTLS … at 0x…"): a test
// whose checks all held then fails on one machine and not on another, as it
// did on a fresh Debian root. Without that interception the checker scans
// each thread's stack and static thread-local storage as before; the suite
// holds nothing it would miss that way.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64:intercept_tls_get_addr=0";
}
