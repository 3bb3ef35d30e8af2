// The main of every test program: the global flag records exist before any test runs,
// as they do in the application before anything else of the system is used.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <cstring>
#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
#include <sanitizer/lsan_interface.h>
// The allocator's queries (GCC installs no header for them).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);
#endif

#if defined(__SANITIZE_ADDRESS__)
// GLib never frees the array of its quarks when it outgrows it (2,048 names, then every
// 2,048 more): it trades that for a lookup without a lock. A process that registers many
// types and names (a file chooser reading the desktop's application database) outgrows the
// first array, which GLib's initialiser allocated where the leak checker's unwinder cannot
// tell it from ours. The array in use is found by its content among the pointers GLib keeps
// and marked as not a leak, at start and after every case, so the one GLib drops later is
// not reported.
static int MarkQuarkArrayIn(struct dl_phdr_info* info, size_t, void* data)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libglib-2.0.so")) return 0;
    const char* first = static_cast<const char*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        const uintptr_t end = begin + segment.p_memsz;
        for (uintptr_t at = (begin + 7) & ~uintptr_t(7); at + sizeof(void*) <= end; at += sizeof(void*)) {
            void* candidate = *reinterpret_cast<void* const*>(at);
            if (!candidate || !__sanitizer_get_ownership(candidate)) continue;
            if (__sanitizer_get_allocated_size(candidate) < 2 * sizeof(char*)) continue;
            if (static_cast<char**>(candidate)[1] == first) __lsan_ignore_object(candidate);
        }
    }
    return 1;
}

static void MarkGLibQuarkArray()
{
    if (const char* first = g_quark_to_string(1)) dl_iterate_phdr(MarkQuarkArrayIn, const_cast<char*>(first));
}
#else
static void MarkGLibQuarkArray() {}
#endif

// A modal call that no test scripted fails the test at once, naming its title and message,
// and then gives its headless answer, so nothing waits for a person.
static void FailUnscriptedModal(const char* description) { ADD_FAILURE() << description; }

// The cases of a program share one process. Each starts headless, as the program itself
// does: a case that asked for the display (TestDisplayAvailable) has it until it ends, and
// the windows of the cases after it are not shown on the X server unless they ask too.
// Each also starts with the launcher fake on: a test never starts another program, even
// where the machine has one for the document (a PDF viewer for the user guide would stay
// open after the test, holding its output); a case that turns the fake off has it off
// until it ends. And each starts with an empty event state: no queued event, held button
// or key left by the case before it (a held button makes the next case's click a drag).
class EachCaseStartsHeadless : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        PlatformSetHasDisplay(0);
        MarkGLibQuarkArray();
        UseLauncherFake(true);
        ClearLaunchedItems();
        ResetEventQueueForTesting();
    }
};

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!CreateTheGlobalFlagRecords()) return 2;
    EnableModalScripting(true);
    UseLauncherFake(true);
    MarkGLibQuarkArray();
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachCaseStartsHeadless);
    SetUnscriptedModalHook(FailUnscriptedModal);
    int result = RUN_ALL_TESTS();
    DisposeTheGlobalFlagRecords();
    return result;
}
