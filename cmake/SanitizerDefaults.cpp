// Options every program built with AddressSanitizer starts with, so that running one by hand behaves as in the tests.
//
// The sanitizer follows the blocks of thread-local storage that libraries opened at run time (the graphics driver
// among them) ask for, and it guesses each block's size from the memory around it. Where a block happens to sit
// just past a page boundary the guess reads garbage, and the leak check at exit crashes while it scans. Told not to
// follow them, it still scans each thread's static storage, its stack and the heap, where our own pointers live.

extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
