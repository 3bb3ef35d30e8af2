#pragma once
// One description of a record's leaves serves both its writer and its reader: a LeafStream
// made for writing puts each leaf into the file, one made for reading requires the same
// leaf (name, type, exact item count) and copies its items back. Writer and reader can
// therefore never disagree on a field's place, width or count.
//
// Every call answers 1 or 0; after the first 0 the stream stays failed and every further
// call answers 0 without touching the file or the fields. Reading consumes no end tags:
// the container passes over them when it reads the next block name.
#include "foundation/blockfile/BlockFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

class LeafStream {
public:
    enum class Direction { kWrite, kRead };
    LeafStream(BxFile_Handler* file, Direction direction) : file_(file), writing_(direction == Direction::kWrite) {}

    bool Writing() const { return writing_; }
    bool Good() const { return good_; }
    BxFile_Handler* File() { return file_; }
    // Records a failure found by the caller (a shape the stream cannot see); answers 0.
    int Fail() { return good_ = false, 0; }
    // Folds the answer of a record's own saver or reader into the stream.
    int Take(int answer) { return answer ? Ok() : Fail(); }

    // The start (and on writing the end) of a structural block.
    int Begin(const char* name)
    {
        if (!good_) return 0;
        return Take(writing_ ? file_->writeStartOfBlock(name) : file_->ReadEncapsulatorStartRequireMatch(name));
    }
    int End(const char* name)
    {
        if (!good_) return 0;
        return writing_ ? Take(file_->writeEndOfBlock(name)) : 1;
    }

    // A leaf of count items of one type; name null for a bare leaf.
    int Leaf(const char* name, void* items, BlockType type, uint64_t count)
    {
        if (!good_) return 0;
        return Take(writing_ ? file_->writeblock(name, items, type, count)
                             : file_->readblockrequirematch(name, items, type, count));
    }
    int Bytes(const char* name, void* items, uint64_t count) { return Leaf(name, items, kBlock_i_8, count); }
    int Shorts(const char* name, void* items, uint64_t count) { return Leaf(name, items, kBlock_i_16, count); }
    int Longs(const char* name, void* items, uint64_t count) { return Leaf(name, items, kBlock_i_32, count); }
    int Doubles(const char* name, void* items, uint64_t count) { return Leaf(name, items, kBlock_f_64, count); }
    int Colours(const char* name, void* items, uint64_t count) { return Leaf(name, items, kBlock_rgb_48, count); }

    // A fixed text field of `size` bytes: written at full width with zeros behind the text,
    // read at full width with the last byte forced to NUL.
    int Text(const char* name, char* field, size_t size)
    {
        if (!good_ || size == 0) return Fail();
        if (writing_) {
            char copy[1024] = {};
            if (size > sizeof copy) return Fail();
            std::memcpy(copy, field, strnlen(field, size - 1));
            return Bytes(name, copy, size);
        }
        if (!Bytes(name, field, size)) return 0;
        field[size - 1] = 0;
        return 1;
    }

    // A value the record keeps at another width than the file's: gathered into `wire` for
    // writing, stored back from it after reading (the caller converts).
    template <typename Wire, typename Field> int Narrow(const char* name, Field* field, BlockType type)
    {
        Wire wire = static_cast<Wire>(*field);
        if (!Leaf(name, &wire, type, 1)) return 0;
        if (!writing_) *field = static_cast<Field>(wire);
        return 1;
    }

    // A continuation mark: written as given; read into *mark. Answers 1 or 0.
    int Mark(unsigned char* mark)
    {
        if (!good_) return 0;
        return Take(writing_ ? file_->writeContinuationMark(*mark) : file_->getContinuationMark(mark));
    }

private:
    int Ok() { return 1; }
    BxFile_Handler* file_;
    bool writing_;
    bool good_ = true;
};
