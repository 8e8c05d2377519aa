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
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=64";
}
