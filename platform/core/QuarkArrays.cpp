#include "platform/core/QuarkArrays.h"

#include <glib.h>

#include "platform/core/AddressSanitizer.h"

#if QUOREL_ADDRESS_SANITIZER
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstring>

// The allocator's queries (GCC installs no header for them).
extern "C" int __sanitizer_get_ownership(const volatile void* p);
extern "C" size_t __sanitizer_get_allocated_size(const volatile void* p);

namespace {

constexpr guint kQuarkBlock = 2048;  // GLib's growth step, in names

// GLib keeps the array in a static of its own: it is the block among the pointers in GLib's
// writable segments whose second entry is quark 1's name.
int MarkQuarkArrayIn(struct dl_phdr_info* info, size_t, void* data)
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

// The names the array in use holds room for: GLib makes a larger one when it stores the name
// at this index.
guint gMarkedCapacity = 0;

guint CapacityInUse()
{
    guint capacity = gMarkedCapacity > 0 ? gMarkedCapacity : kQuarkBlock;
    while (g_quark_to_string(capacity)) capacity += kQuarkBlock;
    return capacity;
}

gboolean MarkIfGrown(GSource*, gint* timeout)
{
    *timeout = -1;
    if (g_quark_to_string(gMarkedCapacity)) MarkGLibQuarkArrayAsKept();
    return FALSE;
}

gboolean NeverDispatched(GSource*, GSourceFunc, gpointer) { return G_SOURCE_CONTINUE; }

GSourceFuncs gWatchFuncs = {MarkIfGrown, nullptr, NeverDispatched, nullptr, nullptr, nullptr};

} // namespace

void MarkGLibQuarkArrayAsKept()
{
    const char* first = g_quark_to_string(1);
    if (!first) return;
    gMarkedCapacity = CapacityInUse();
    dl_iterate_phdr(MarkQuarkArrayIn, const_cast<char*>(first));
}

void KeepGLibQuarkArraysMarked()
{
    static bool watching = false;
    MarkGLibQuarkArrayAsKept();
    if (watching) return;
    watching = true;
    // A source that is asked to get ready at every turn of the loop and never dispatches; of
    // the highest priority, since the loop asks no source of a lower one than a ready one's.
    GSource* watch = g_source_new(&gWatchFuncs, sizeof(GSource));
    g_source_set_name(watch, "quark array marks");
    g_source_set_priority(watch, G_PRIORITY_HIGH);
    g_source_attach(watch, nullptr);
    g_source_unref(watch);
}

#else

void MarkGLibQuarkArrayAsKept() {}
void KeepGLibQuarkArraysMarked() {}

#endif
