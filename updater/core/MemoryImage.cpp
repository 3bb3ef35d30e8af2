/*
 * Loads an open file into one heap block, rotates such a block by one byte in place, and writes
 * blocks out through descriptors. MoveTheFile joins the reading and writing halves, while the two
 * rotations are left to callers. CreateMemoryImage raises the alert for a failed read itself, so
 * MoveTheFile adds one only for its write side.
 */
#include "updater/core/MemoryImage.h"

#include "updater/core/UpdateAlerts.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace updater {

namespace {
// The spare bytes beyond a file's length that every image carries.
constexpr long kMemoryImageSpareBytes = 4;
} // namespace

char* CreateMemoryImage(int fileDescriptor, long* length)
{
    struct stat st;
    // The upper bound keeps the size plus the spare bytes from overflowing long.
    if (fstat(fileDescriptor, &st) != 0 || st.st_size < 0 || st.st_size > LONG_MAX - kMemoryImageSpareBytes) {
        UpdaterAlert(kUpdateReadError1Message, kUpdateInstallerCorrupted);
        return nullptr;
    }
    const long size = static_cast<long>(st.st_size);
    std::unique_ptr<char[]> image(new (std::nothrow) char[static_cast<size_t>(size + kMemoryImageSpareBytes)]);
    long done = 0;
    while (image && done < size) {
        // pread takes its own offset, so the descriptor's position neither matters nor moves.
        const ssize_t n = pread(fileDescriptor, image.get() + done, static_cast<size_t>(size - done), done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;   // a read error, or the file shrank under us
        done += n;
    }
    // An empty file passes: done and size are both 0, and the image is just the spare zeros.
    if (!image || done != size) {
        UpdaterAlert(kUpdateReadError2Message, kUpdateInstallerCorrupted);
        return nullptr;
    }
    std::memset(image.get() + size, 0, kMemoryImageSpareBytes);
    if (length) *length = size;
    return image.release();
}

void SetLittleEndianForSigned64BitBlock(char* buffer, long length)
{
    if (!buffer || length < 2) return;
    // Saved first because the shift overwrites it: ABCD becomes DABC.
    const char last = buffer[length - 1];
    std::memmove(buffer + 1, buffer, static_cast<size_t>(length - 1));
    buffer[0] = last;
}

void SetCorrectEndianForSigned64BitBlock(char* buffer, long length)
{
    if (!buffer || length < 2) return;
    const char first = buffer[0];
    std::memmove(buffer, buffer + 1, static_cast<size_t>(length - 1));
    buffer[length - 1] = first;
}

int WriteWholeBuffer(int fileDescriptor, const char* bytes, size_t length)
{
    size_t done = 0;
    while (done < length) {
        const ssize_t n = write(fileDescriptor, bytes + done, length - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so callers get EIO.
            if (n == 0) errno = EIO;
            return 0;
        }
        done += static_cast<size_t>(n);
    }
    return 1;
}

int MoveTheFile(int sourceDescriptor, int destinationDescriptor)
{
    long length = 0;
    std::unique_ptr<char[]> image(CreateMemoryImage(sourceDescriptor, &length));
    if (!image) return 0;
    // The whole source is in memory before the destination changes. Truncating last drops an
    // older, longer tail: 6 bytes over 10 leave 6.
    if (lseek(destinationDescriptor, 0, SEEK_SET) != 0 ||
        !WriteWholeBuffer(destinationDescriptor, image.get(), static_cast<size_t>(length)) ||
        ftruncate(destinationDescriptor, length) != 0) {
        UpdaterAlert(kUpdateWriteError3Message, kUpdateInstallerCorrupted);
        return 0;
    }
    return 1;
}

} // namespace updater
