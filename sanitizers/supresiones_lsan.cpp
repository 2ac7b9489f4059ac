// LeakSanitizer's suppressions, built into every executable of the sanitized build, so that a
// program started by hand passes over the same leaks as under the tests. They hold only memory
// that the libraries below the program lose, one entry per case with its reason; each entry
// matches a function of that library that the leaked block was allocated under, never any code
// of ours. The sanitizers call these hooks at start-up; options set in the environment still win.

// The stacks are unwound in full, or the entries would not match: libdbus keeps no frame
// pointers, so the fast unwinder stops at its first frame. Matched suppressions are not listed at
// the end of a run, which then says nothing unless something of ours leaked.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "fast_unwind_on_malloc=0:print_suppressions=0";
}

extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    // libdbus, with no session bus to connect to, tries to autolaunch one by running dbus-launch
    // (dbus-x11, often not installed) and reading its answer from a pipe; when that fails it loses
    // the buffer it read into (1032 bytes, once per process). Qt asks for the session bus on its
    // own D-Bus thread for accessibility; the program has no say in it. _dbus_read is libdbus's
    // read of a pipe or file, never of the bus connection itself.
    return "leak:_dbus_read\n";
}
