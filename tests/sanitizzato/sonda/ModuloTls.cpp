// A library loaded at run time with a thread-local value of its own: each
// thread that reads it gets a block of the C library's dynamic TLS, which
// the C library takes with malloc.
thread_local long valoreDelFilo = 1;

extern "C" long* valoreLocale() { return &valoreDelFilo; }
