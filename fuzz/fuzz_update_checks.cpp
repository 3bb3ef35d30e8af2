// The updater's checks read outside bytes before it writes anything into an installed copy:
// a stored executable from its payload (which may be damaged), the header of an installed
// program and an installed version file. Whatever the bytes, each check answers one of its
// answers without reading past them. The first byte decides whether the stored
// executable's expected checksum is the right one, so that the ELF check is reached too.
// The bytes are also read as a file, through the image reader and the checksum of an open
// file that the update uses, which must give back exactly those bytes.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "updater/core/MemoryImage.h"
#include "updater/core/PayloadChecks.h"
#include "updater/core/UpdateResults.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // As a stored executable, in an image with its four spare bytes.
    std::unique_ptr<char[]> image(new char[size + 4]);
    if (size) std::memcpy(image.get(), data, size);
    std::memset(image.get() + size, 0, 4);
    std::string program(reinterpret_cast<const char*>(data), size);
    updater::SetLittleEndianForSigned64BitBlock(program.data(), static_cast<long>(program.size()));
    const bool rightChecksum = size > 0 && (data[0] & 1);
    const std::string expected = rightChecksum ? updater::Sha256Hex(program.data(), program.size()) : std::string(64, '0');
    const int checked = updater::CheckStoredExecutable(image.get(), static_cast<long>(size), expected);
    if (checked != 1 && checked != updater::kUpdatePayloadDamaged && checked != updater::kUpdatePayloadNotAProgram)
        __builtin_trap();
    if (rightChecksum && checked == updater::kUpdatePayloadDamaged) __builtin_trap();
    if (std::memcmp(image.get(), program.data(), size) != 0) __builtin_trap();   // the rotation was undone

    // As the header of an installed program: a program to write is also an installed one.
    const int any = updater::IsElfX8664(data, size, updater::kElfAnyType);
    const int writable = updater::IsElfX8664(data, size, updater::kElfProgramType);
    if (writable && !any) __builtin_trap();

    // As an installed version file.
    updater::VersionFileNamesQuorel(reinterpret_cast<const char*>(data), size);

    // As a file read whole into an image, and checksummed from its descriptor.
    const int file = memfd_create("fuzz_update_checks", MFD_CLOEXEC);
    if (file < 0) return 0;
    if (updater::WriteWholeBuffer(file, reinterpret_cast<const char*>(data), size)) {
        long length = -1;
        std::unique_ptr<char[]> whole(updater::CreateMemoryImage(file, &length));
        if (!whole || length != static_cast<long>(size) || (size && std::memcmp(whole.get(), data, size) != 0))
            __builtin_trap();
        for (int k = 0; k < 4; ++k)
            if (whole[size + k] != 0) __builtin_trap();   // the spare bytes are there and cleared
        std::string sum;
        off_t summed = -1;
        if (!updater::Sha256OfOpenFile(file, &sum, &summed) || summed != static_cast<off_t>(size) ||
            sum != updater::Sha256Hex(data, size))
            __builtin_trap();
    }
    close(file);
    return 0;
}
