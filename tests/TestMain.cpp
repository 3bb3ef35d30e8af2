// The main of every test program: the global flag records exist before any test runs,
// as they do in the application before anything else of the system is used.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <link.h>

#include <cstring>

// Fontconfig keeps its parsed configuration and pattern caches for the life of the process
// and frees them only through FcFini, which Pango never calls; the leak checker would report
// them at exit from every test program that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// A modal call that no test scripted fails the test at once, naming its title and message,
// and then gives its headless answer, so nothing waits for a person.
static void FailUnscriptedModal(const char* description) { ADD_FAILURE() << description; }

// The cases of a program share one process. Each starts headless, as the program itself
// does: a case that asked for the display (TestDisplayAvailable) has it until it ends, and
// the windows of the cases after it are not shown on the X server unless they ask too.
class EachCaseStartsHeadless : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { PlatformSetHasDisplay(0); }
};

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" void __lsan_ignore_object(const void* p);

// GLib's quark table starts as a block of 2,048 entries made while the library loads; when a
// program registers more quarks, GLib copies the table into a larger block and leaves the
// first one behind on purpose (readers may still hold it), where the leak checker finds it
// unreferenced. Whether a test process gets there depends on which cases share it. The
// blocks GLib's own data holds when main starts are its start-up blocks: they are marked
// as kept, which leaves every later allocation, GLib's included, to the checker.
int KeepGLibsStartUpBlocks(dl_phdr_info* info, size_t, void*)
{
    if (!info->dlpi_name || !std::strstr(info->dlpi_name, "libglib-2.0.so")) return 0;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_W)) continue;
        const auto* word = reinterpret_cast<void* const*>(info->dlpi_addr + segment.p_vaddr);
        const size_t words = segment.p_memsz / sizeof(void*);
        for (size_t k = 0; k < words; ++k)
            if (word[k] && __sanitizer_get_ownership(word[k])) __lsan_ignore_object(word[k]);
    }
    return 1;
}
#endif

int main(int argc, char** argv)
{
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(KeepGLibsStartUpBlocks, nullptr);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    if (!CreateTheGlobalFlagRecords()) return 2;
    EnableModalScripting(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachCaseStartsHeadless);
    SetUnscriptedModalHook(FailUnscriptedModal);
    int result = RUN_ALL_TESTS();
    DisposeTheGlobalFlagRecords();
    return result;
}
