// The guarded read-only mapping of a file being read.
#include "model/files/MappedFileBytes.h"

#include <atomic>
#include <csignal>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The one guarded mapping: its range while it lives (0, 0 otherwise), and whether a fault
// in it replaced it with zero pages. Read by the handler, so plain atomics only.
std::atomic<bool> mappingGuardTaken{false};
std::atomic<uintptr_t> guardedFrom{0}, guardedTo{0};
std::atomic<int> guardedLost{0};
struct sigaction busHandlerBefore;

void OnBusErrorInMapping(int signal, siginfo_t* info, void* context)
{
    const auto address = reinterpret_cast<uintptr_t>(info ? info->si_addr : nullptr);
    const uintptr_t from = guardedFrom.load(std::memory_order_acquire);
    const uintptr_t to = guardedTo.load(std::memory_order_acquire);
    if (from && address >= from && address < to) {
        // Zero pages in place of the whole mapping: the faulting read goes on (and no other
        // page of the mapping can fault again); the reader learns of it through Lost().
        void* again = ::mmap(reinterpret_cast<void*>(from), to - from, PROT_READ,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (again != MAP_FAILED) {
            guardedLost.store(1, std::memory_order_release);
            return;
        }
    }
    // Not a fault of the mapping: what the handler before would have done.
    if ((busHandlerBefore.sa_flags & SA_SIGINFO) && busHandlerBefore.sa_sigaction) {
        busHandlerBefore.sa_sigaction(signal, info, context);
        return;
    }
    if (!(busHandlerBefore.sa_flags & SA_SIGINFO) && busHandlerBefore.sa_handler != SIG_DFL &&
        busHandlerBefore.sa_handler != SIG_IGN) {
        busHandlerBefore.sa_handler(signal);
        return;
    }
    // The default: the program ends as it would have without this handler.
    struct sigaction plain = {};
    plain.sa_handler = SIG_DFL;
    ::sigemptyset(&plain.sa_mask);
    ::sigaction(SIGBUS, &plain, nullptr);
    ::raise(SIGBUS);
}

bool IsTheMappingGuard(const struct sigaction& a)
{
    return (a.sa_flags & SA_SIGINFO) && a.sa_sigaction == OnBusErrorInMapping;
}

// The page-aligned span of the mapping covering n bytes at offset.
bool MappedPagesOf(const unsigned char* base, unsigned long long offset, unsigned long long n, void** first, size_t* bytes)
{
    const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (page == 0 || n == 0) return false;
    const auto from = reinterpret_cast<uintptr_t>(base + offset) & ~(page - 1);
    const auto to = reinterpret_cast<uintptr_t>(base + offset + n);
    *first = reinterpret_cast<void*>(from);
    *bytes = static_cast<size_t>(to - from);
    return true;
}
} // namespace

MappedFileBytes::MappedFileBytes(int descriptor, unsigned long long length)
{
    struct stat info;
    if (descriptor < 0 || length == 0 || ::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size <= 0)
        return;
    if (static_cast<unsigned long long>(info.st_size) < length) length = static_cast<unsigned long long>(info.st_size);
    if (length > static_cast<unsigned long long>(SIZE_MAX / 2)) return;
    if (mappingGuardTaken.exchange(true, std::memory_order_acq_rel)) return;
    void* mapped = ::mmap(nullptr, static_cast<size_t>(length), PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (mapped == MAP_FAILED) {
        mappingGuardTaken.store(false, std::memory_order_release);
        return;
    }
    struct sigaction guard = {};
    guard.sa_sigaction = OnBusErrorInMapping;
    guard.sa_flags = SA_SIGINFO | SA_ONSTACK;
    ::sigemptyset(&guard.sa_mask);
    guardedLost.store(0, std::memory_order_relaxed);
    guardedFrom.store(reinterpret_cast<uintptr_t>(mapped), std::memory_order_release);
    guardedTo.store(reinterpret_cast<uintptr_t>(mapped) + static_cast<size_t>(length), std::memory_order_release);
    if (::sigaction(SIGBUS, &guard, &busHandlerBefore) != 0) {
        guardedFrom.store(0, std::memory_order_release);
        guardedTo.store(0, std::memory_order_release);
        ::munmap(mapped, static_cast<size_t>(length));
        mappingGuardTaken.store(false, std::memory_order_release);
        return;
    }
    base_ = static_cast<const unsigned char*>(mapped);
    length_ = length;
    mappedBytes_ = static_cast<size_t>(length);
}

MappedFileBytes::~MappedFileBytes()
{
    if (!base_) return;
    // The handler before comes back unless another was put in place meanwhile.
    struct sigaction now = {};
    if (::sigaction(SIGBUS, nullptr, &now) == 0 && IsTheMappingGuard(now)) ::sigaction(SIGBUS, &busHandlerBefore, nullptr);
    guardedFrom.store(0, std::memory_order_release);
    guardedTo.store(0, std::memory_order_release);
    ::munmap(const_cast<unsigned char*>(base_), mappedBytes_);
    mappingGuardTaken.store(false, std::memory_order_release);
}

bool MappedFileBytes::Lost() const { return base_ && guardedLost.load(std::memory_order_acquire) != 0; }

void MappedFileBytes::Prefetch(unsigned long long offset, unsigned long long n) const
{
#ifdef MADV_POPULATE_READ
    void* first = nullptr;
    size_t bytes = 0;
    if (At(offset, n) && MappedPagesOf(base_, offset, n, &first, &bytes)) ::madvise(first, bytes, MADV_POPULATE_READ);
#else
    (void)offset;
    (void)n;
#endif
}
