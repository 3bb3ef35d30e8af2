#include "updater/core/PayloadChecks.h"

#include "updater/core/MemoryImage.h"
#include "updater/core/Sha256.h"
#include "updater/core/UpdateResults.h"

#include <glib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace updater {

namespace {

uint16_t LittleEndian16(const unsigned char* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

} // namespace

std::string Sha256Hex(const void* bytes, size_t length)
{
    return Sha256OfBytes(bytes, length);
}

int Sha256OfOpenFile(int fileDescriptor, std::string* hex, off_t* length)
{
    constexpr size_t kBlock = 1 << 20;
    std::unique_ptr<guchar[]> block(new (std::nothrow) guchar[kBlock]);
    if (!block) {
        errno = ENOMEM;
        return 0;
    }
    Sha256Stream sum;
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(fileDescriptor, block.get(), kBlock, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return 0;
        if (n == 0) break;
        sum.Update(block.get(), static_cast<size_t>(n));
        at += n;
    }
    if (hex) *hex = sum.Finish();
    if (length) *length = at;
    return 1;
}

int IsElfX8664(const unsigned char* bytes, size_t length, ElfProgramCheck check)
{
    if (!bytes || length < kElfHeaderSize) return 0;
    if (std::memcmp(bytes, "\x7f" "ELF", 4) != 0) return 0;
    if (bytes[4] != 2 || bytes[5] != 1 || bytes[6] != 1) return 0;   // 64-bit, little-endian, version 1
    if (LittleEndian16(bytes + 18) != kElfMachineX8664) return 0;
    if (check == kElfProgramType) {
        const uint16_t type = LittleEndian16(bytes + 16);
        if (type != 2 && type != 3) return 0;
    }
    return 1;
}

int CheckStoredExecutable(char* image, long length, const std::string& expectedSha256)
{
    if (!image || length < 0) return kUpdatePayloadDamaged;
    SetLittleEndianForSigned64BitBlock(image, length);
    if (Sha256Hex(image, static_cast<size_t>(length)) != expectedSha256) return kUpdatePayloadDamaged;
    if (!IsElfX8664(reinterpret_cast<const unsigned char*>(image), static_cast<size_t>(length), kElfProgramType))
        return kUpdatePayloadNotAProgram;
    return 1;
}

int VersionFileNamesQuorel(const char* bytes, size_t length)
{
    if (!bytes || length > kLargestVersionFile) return 0;
    GKeyFile* file = g_key_file_new();
    int names = 0;
    if (g_key_file_load_from_data(file, bytes, length, G_KEY_FILE_NONE, nullptr)) {
        gchar* identifier = g_key_file_get_string(file, "Quorel", "Identifier", nullptr);
        names = identifier && std::strcmp(identifier, "quorel") == 0;
        g_free(identifier);
    }
    g_key_file_free(file);
    return names;
}

} // namespace updater
