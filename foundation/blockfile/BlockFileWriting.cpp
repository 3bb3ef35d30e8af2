// Writing of the tagged block file: header blocks, tags, counts, leaves and the output
// buffer. The end mark and the rename into place are done by Close.
#include "foundation/blockfile/BlockFile.h"

#include "platform/core/Memory.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <unistd.h>

namespace {

// Names a named block may not have: the type names of leaves and of record kinds that
// readers would take for something else.
const char* const kReservedNames[] = {
    "i_8",          "i_16",          "i_32",         "i_64",
    "f_32",         "f_64",          "rgb_48",       "longRect_4_32",
    "Mat_Coor",     "FT_Col_Struct", "Select_Range", "FileFolderIO_Token",
    "Encapsulator", "Undefined_Block", "Unlocked_Endian_Neutral_Mac_Handle",
};

// A name of `length` characters is one of the reserved ones. Every block a writer opens asks,
// so a name is compared only with those of its length and first character.
bool IsAReservedName(const char* name, size_t length)
{
    for (const char* reserved : kReservedNames)
        if (reserved[0] == name[0] && std::strlen(reserved) == length && std::memcmp(name, reserved, length) == 0)
            return true;
    return false;
}

bool HoldsTagCharacter(const char* text)
{
    return std::strpbrk(text, ":<>") != nullptr;
}

} // namespace

// Does not mark the handler as failed itself; FlushBuffer and DumpData turn a 0 into Fail.
// filePosition_ advances by what was accepted, so after a failure it still counts the bytes that
// got out.
int BxFile_Handler::WriteAll(const char* bytes, uint64_t length)
{
    if (memory_) {
        written_.insert(written_.end(), bytes, bytes + length);
        filePosition_ += static_cast<int64_t>(length);
        return 1;
    }
    if (fd_ < 0) return 0;
    while (length > 0) {
        ssize_t n = ::write(fd_, bytes, length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && systemFailure_ == noErr) systemFailure_ = PlatformStatusOfErrno(errno);
        if (n <= 0) return 0;
        bytes += n;
        length -= static_cast<uint64_t>(n);
        filePosition_ += n;
    }
    return 1;
}

int BxFile_Handler::AppendToBuffer(const char* bytes, unsigned long long length)
{
    if (length == 0) return 1;
    // A memory writer's bytes go where the caller takes them from, with nothing to flush:
    // a buffer grown, copied into them and copied out again cost a document its size thrice.
    if (memory_ && openMode_ == kBxFileWrite) {
        try {
            written_.insert(written_.end(), bytes, bytes + length);
        } catch (const std::bad_alloc&) {
            return Fail();
        } catch (const std::length_error&) {
            return Fail();
        }
        filePosition_ += static_cast<int64_t>(length);
        return 1;
    }
    if (!buffer_) return Fail();
    // cursor_ is the index of the last buffered byte and -1 when there is none, so cursor_ + 1 is
    // both the number of bytes held and the place for the next one.
    uint64_t buffered = static_cast<uint64_t>(cursor_ + 1);
    if (buffered + length > static_cast<uint64_t>(capacity_) && capacity_ < capacityLimit_) {
        // The buffer grows by doubling towards its limit; where it cannot, it is flushed
        // as a full one would be.
        int64_t grown = capacity_ > 0 ? capacity_ : kBxFileWriteBufferStart;
        while (grown < capacityLimit_ && static_cast<uint64_t>(grown) < buffered + length) grown *= 2;
        // Doubling can overshoot the limit. With a capacity of 4096, a limit of 10000 and 9000
        // bytes to hold, grown goes to 8192, then 16384, and is cut back to 10000.
        if (grown > capacityLimit_) grown = capacityLimit_;
        // realloc carries the buffered bytes over. When it fails the old block is still valid, so
        // buffer_ and capacity_ stay as they were and the steps below work with the smaller size.
        if (auto* fresh = static_cast<uint8_t*>(std::realloc(buffer_, static_cast<size_t>(grown)))) {
            buffer_ = fresh;
            capacity_ = grown;
        }
    }
    if (buffered + length <= static_cast<uint64_t>(capacity_)) {
        std::memcpy(buffer_ + cursor_ + 1, bytes, length);
        cursor_ += static_cast<int64_t>(length);
        return 1;
    }
    if (buffered == 0) return DumpData(bytes, length);
    // Waiting bytes go out first to keep the order of the file. With a capacity of 4096 that
    // cannot grow and 4000 bytes waiting, a piece of 200 causes a flush and then starts the buffer
    // again with cursor_ at 199; a piece of 5000 is written directly after the flush.
    int flushed = FlushBuffer();
    if (length > static_cast<uint64_t>(capacity_)) return flushed && DumpData(bytes, length) ? 1 : Fail();
    if (!flushed) return Fail();
    std::memcpy(buffer_, bytes, length);
    cursor_ = static_cast<int64_t>(length) - 1;
    return 1;
}

int BxFile_Handler::FlushBuffer()
{
    if (cursor_ < 0) return 1;
    uint64_t length = static_cast<uint64_t>(cursor_ + 1);
    // Emptied before the write, so the bytes of a failed flush are not offered again by the next
    // one.
    cursor_ = -1;
    return WriteAll(reinterpret_cast<char*>(buffer_), length) ? 1 : Fail();
}

int BxFile_Handler::DumpData(const char* bytes, unsigned long long length)
{
    return WriteAll(bytes, length) ? 1 : Fail();
}

int BxFile_Handler::SetBufferSize(long long capacity)
{
    // The flush must come first, because the old buffer is freed without copying its contents.
    if (!FlushBuffer() || !buffer_ || capacity <= 0) return Fail();
    uint8_t* fresh = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(capacity)));
    if (!fresh) return Fail();
    std::free(buffer_);
    buffer_ = fresh;
    capacity_ = capacity;
    // With limit and capacity equal, AppendToBuffer no longer grows the buffer: the size asked for
    // here is kept.
    capacityLimit_ = capacity;
    return 1;
}

int BxFile_Handler::writeheader()
{
    size_t length = std::strlen(header_);
    if (length == 0 || length > 1020 || HoldsTagCharacter(header_)) return Fail();
    // Both header entries are plain text and bypass swap_, so they can be read the same way in
    // files of either byte order.
    std::string text = "<FileFormat>";
    text += header_;
    text += "<\\FileFormat><ByteOrder>";
    text += byteOrder_ == kLittleEndian ? "LittleEndian" : "BigEndian";
    text += "<\\ByteOrder>";
    return AppendToBuffer(text.data(), text.size()) ? 1 : Fail();
}

int BxFile_Handler::writeStartOfBlock(const char* name)
{
    // Names of 1024 characters or more could not be read back: refused as well.
    if (!name || !name[0] || HoldsTagCharacter(name)) return Fail();
    const size_t length = std::strlen(name);
    if (length >= kBxMaximumTextLength || IsAReservedName(name, length)) return Fail();
    return Protected_writeStartOfBlock(name);
}

// Skips the name checks of writeStartOfBlock, because leaves come through here with type names
// such as i_32 that those checks refuse.
int BxFile_Handler::Protected_writeStartOfBlock(const char* name)
{
    if (!name) return Fail();
    const size_t length = std::strlen(name);
    if (!PushOpenBlock(name, length)) return Fail();
    return AppendToBuffer("<", 1) && AppendToBuffer(name, length) && AppendToBuffer(">", 1) ? 1 : Fail();
}

int BxFile_Handler::writeEndOfBlock(const char* name)
{
    const char* top = InnermostOpenBlock();
    if (!top || !name) return Fail();
    const size_t length = std::strlen(name);
    const bool match = InnermostOpenBlockLength() == length && std::memcmp(top, name, length) == 0;
    // The block is dropped even on a mismatch, and only after the comparison, since top points at
    // the handler's own record of it. Blocks therefore have to be closed innermost first, with the
    // exact name they were opened with.
    DropInnermostOpenBlock();
    if (!match) return Fail();
    return AppendToBuffer("<\\", 2) && AppendToBuffer(name, length) && AppendToBuffer(">", 1) ? 1 : Fail();
}

int BxFile_Handler::writenumitems(unsigned long long count)
{
    uint64_t value = count;
    if (swap_) SWAP_ULONGLONG(&value);
    return AppendToBuffer(reinterpret_cast<const char*>(&value), 8) ? 1 : Fail();
}

// itemSize is the size of one item, componentSize the unit whose bytes are reversed. They differ
// for rgb_48: an item of 6 bytes made of three 2-byte components, each reversed on its own.
int BxFile_Handler::WriteLeaf(const char* typeName, const void* items, unsigned long long count, int itemSize,
                              int componentSize)
{
    if (!Protected_writeStartOfBlock(typeName)) return 0;
    // Null items make a valid leaf with a count of 0; writeCstringblock relies on this for null
    // text.
    if (!items) count = 0;
    // Keeps count * itemSize from wrapping: for 8-byte items the largest count let through is 2^61
    // - 1.
    if (count > UINT64_MAX / static_cast<uint64_t>(itemSize)) return Fail();
    if (!writenumitems(count)) return 0;
    uint64_t bytes = count * static_cast<uint64_t>(itemSize);
    const char* source = static_cast<const char*>(items);
    if (bytes > 0 && (!swap_ || componentSize == 1)) {
        if (!AppendToBuffer(source, bytes)) return 0;
    } else if (bytes > 0) {
        // Reversed a chunk at a time through a small temporary.
        char chunk[4096];
        // Rounded down to whole items so that none is split between two chunks: for 6-byte items
        // 4096 becomes 4092, which is 682 items.
        uint64_t step = sizeof chunk - sizeof chunk % static_cast<uint64_t>(itemSize);
        for (uint64_t done = 0; done < bytes; done += step) {
            uint64_t piece = bytes - done < step ? bytes - done : step;
            std::memcpy(chunk, source + done, piece);
            for (uint64_t i = 0; i < piece; i += static_cast<uint64_t>(componentSize))
                e_swap(chunk + i, static_cast<char>(componentSize));
            if (!AppendToBuffer(chunk, piece)) return 0;
        }
    }
    return writeEndOfBlock(typeName);
}

int BxFile_Handler::write_i_8(const void* items, unsigned long long count) { return WriteLeaf("i_8", items, count, 1, 1); }
int BxFile_Handler::write_i_16(const void* items, unsigned long long count) { return WriteLeaf("i_16", items, count, 2, 2); }
int BxFile_Handler::write_i_32(const void* items, unsigned long long count) { return WriteLeaf("i_32", items, count, 4, 4); }
int BxFile_Handler::write_i_64(const void* items, unsigned long long count) { return WriteLeaf("i_64", items, count, 8, 8); }
int BxFile_Handler::write_f_32(const void* items, unsigned long long count) { return WriteLeaf("f_32", items, count, 4, 4); }
int BxFile_Handler::write_f_64(const void* items, unsigned long long count) { return WriteLeaf("f_64", items, count, 8, 8); }
int BxFile_Handler::write_rgb_48(const void* items, unsigned long long count) { return WriteLeaf("rgb_48", items, count, 6, 2); }

int BxFile_Handler::write_Unlocked_Endian_Neutral_Mac_Handle(void* handleAddress, unsigned long long count)
{
    // Expects the address of one Handle, not the handle itself. The leaf's count is the handle's
    // size in bytes, and the content is written without any reversal.
    if (count != 1 || !handleAddress) return Fail();
    Handle handle = *static_cast<Handle*>(handleAddress);
    if (!handle) return Fail();
    uint64_t size = static_cast<uint64_t>(GetHandleSize(handle));
    if (!Protected_writeStartOfBlock("Endian_Neutral_Mac_Handle_Content") || !writenumitems(size)) return 0;
    if (size > 0) {
        // The bytes are read through *handle, so the block must not move while they are being
        // appended. The former state is restored before the result is looked at, so a failed
        // append does not leave the handle locked by this call.
        int8_t lockState = HGetState(handle);
        HLock(handle);
        int good = AppendToBuffer(*handle, size);
        HSetState(handle, lockState);
        if (!good) return 0;
    }
    return writeEndOfBlock("Endian_Neutral_Mac_Handle_Content");
}

int BxFile_Handler::writeblock(const char* name, const void* items, BlockType type, unsigned long long count)
{
    if (name && !writeStartOfBlock(name)) return 0;
    int good;
    switch (type) {
    case kBlock_i_8: good = write_i_8(items, count); break;
    case kBlock_i_16: good = write_i_16(items, count); break;
    case kBlock_i_32: good = write_i_32(items, count); break;
    case kBlock_i_64: good = write_i_64(items, count); break;
    case kBlock_f_32: good = write_f_32(items, count); break;
    case kBlock_f_64: good = write_f_64(items, count); break;
    case kBlock_rgb_48: good = write_rgb_48(items, count); break;
    case kBlock_Handle: good = write_Unlocked_Endian_Neutral_Mac_Handle(const_cast<void*>(items), count); break;
    default: good = Fail(); break;
    }
    if (name && !writeEndOfBlock(name)) good = 0;
    return good ? 1 : Fail();
}

int BxFile_Handler::writeCstringblock(const char* text)
{
    // The closing zero is not stored: "abc" becomes a count of 3 and three bytes, so whoever reads
    // the leaf as a C string has to add the terminator.
    return write_i_8(text, text ? std::strlen(text) : 0);
}

int BxFile_Handler::writeContinuationMark(unsigned char mark)
{
    return writeblock("ContinuationMark", &mark, kBlock_i_8, 1);
}
