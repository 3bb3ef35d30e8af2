#pragma once
// Lists that keep their own copies of texts, in the one list shape (ListChain):
// - SymbolicStack, a stack of texts (open block names of the block files, operator and
//   token stacks of formulas, template lines);
// - SymbolicStackWithIndex, texts each paired with a 64-bit number (a block file's index);
// - TextList, a set of distinct texts with the number of times each was met and the
//   smallest and largest x and y seen with it.
// Every item frees its text with itself. The texts the getters hand out are the stored
// copies: valid until their item is removed, never freed by the caller.
//
// Copies into a caller's buffer come in two forms: the one without a size keeps the
// signature the rest of the system calls and trusts the buffer to hold the whole text;
// the one with the buffer's size never writes past it (the text is cut at a UTF-8
// character boundary) and is the one our own code uses.
#include "foundation/collections/ListChain.h"

#include <cstddef>
#include <cstdint>

class StackItem {
public:
    // A null text is stored as an empty one; *ok is 0 when the copy could not be made.
    StackItem(const char* text, StackItem* previousItem, StackItem* nextItem, int* ok);
    ~StackItem();
    StackItem(const StackItem&) = delete;
    StackItem& operator=(const StackItem&) = delete;
    char* Get() const { return text; }
    void GetTheStackItem(char* dst) const;
    void GetTheStackItem(char* dst, size_t size) const;

    StackItem* previous;
    StackItem* next;
    char* text;
};

class CharAndIndexStackItem {
public:
    CharAndIndexStackItem(const char* text, int64_t index, CharAndIndexStackItem* previousItem,
                          CharAndIndexStackItem* nextItem, int* ok);
    ~CharAndIndexStackItem();
    CharAndIndexStackItem(const CharAndIndexStackItem&) = delete;
    CharAndIndexStackItem& operator=(const CharAndIndexStackItem&) = delete;
    char* Get(int64_t* indexOut) const;
    void GetTheStackItem(char* dst, int64_t* indexOut) const;
    void GetTheStackItem(char* dst, size_t size, int64_t* indexOut) const;

    CharAndIndexStackItem* previous;
    CharAndIndexStackItem* next;
    char* text;
    int64_t index;
};

class TextString {
public:
    // The text is required (a null text fails with *ok 0); one hit with x and y as all
    // four extremes.
    TextString(const char* text, TextString* previousItem, TextString* nextItem, int* ok, double x, double y);
    ~TextString();
    TextString(const TextString&) = delete;
    TextString& operator=(const TextString&) = delete;
    char* Get() const { return text; }
    // One more hit; each extreme widens toward x or y (a NaN changes nothing).
    void hit(double x, double y);
    int32_t hits(double* minXOut, double* maxXOut, double* minYOut, double* maxYOut) const;
    void ClearHit() { hitCount = 0; }

    TextString* previous;
    TextString* next;
    char* text;
    int32_t hitCount;
    double minX, maxX, minY, maxY;
};

class SymbolicStack {
public:
    SymbolicStack() = default;
    SymbolicStack(const SymbolicStack&) = delete;
    SymbolicStack& operator=(const SymbolicStack&) = delete;

    int32_t Howmany() const { return chain.count; }
    // Appends a copy of text (null gives an empty text); 0 and no change without memory.
    int Push(const char* text);
    char* GetItem(int32_t n);
    // As GetItem, copying the text into dst; 0 (dst untouched) when n is out of range.
    int GetItemCopy(int32_t n, char* dst);
    int GetItemCopy(int32_t n, char* dst, size_t size);
    char* GetFirst();
    char* GetNext();
    char* GetLast();   // does not move the cursor
    // Copies the last text into dst and answers dst; an empty list gives the empty text.
    char* CopyLast(char* dst);
    char* CopyLast(char* dst, size_t size);
    // Copies the last text into dst (when dst is given), then removes the last item.
    int Pop(char* dst);
    int Pop(char* dst, size_t size);
    int Drop();

private:
    ListChain<StackItem> chain;
};

class SymbolicStackWithIndex {
public:
    SymbolicStackWithIndex() = default;
    SymbolicStackWithIndex(const SymbolicStackWithIndex&) = delete;
    SymbolicStackWithIndex& operator=(const SymbolicStackWithIndex&) = delete;

    int32_t Howmany() const { return chain.count; }
    int Push(const char* text, int64_t index);
    // The index out-parameters are left untouched when the answer is null or 0.
    char* GetItem(int32_t n, int64_t* index);
    int GetItemCopy(int32_t n, char* dst, int64_t* index);
    int GetItemCopy(int32_t n, char* dst, size_t size, int64_t* index);
    char* GetFirst(int64_t* index);
    char* GetNext(int64_t* index);
    char* GetLast(int64_t* index);
    char* CopyLast(char* dst, int64_t* index);
    char* CopyLast(char* dst, size_t size, int64_t* index);
    int Pop(char* dst, int64_t* index);
    int Pop(char* dst, size_t size, int64_t* index);
    int Drop();

private:
    ListChain<CharAndIndexStackItem> chain;
};

class TextList {
public:
    TextList() = default;
    TextList(const TextList&) = delete;
    TextList& operator=(const TextList&) = delete;

    int32_t Howmany() const { return chain.count; }
    // A text already held (byte for byte when caseSensitive is non-zero, otherwise as
    // strcmpUpper compares, in capitals and without style marks) gets one more hit and
    // its extremes widened: result 0. Otherwise a new last item with one hit: result 1.
    // *ok is 0 only when a new item was needed and no memory was left.
    int InsertIfNotExist(const char* text, int caseSensitive, int* ok, double x, double y);
    char* GetText(int32_t n);
    // The hit count of item n and its extremes; out of range is reported to the error log
    // and gives 0 with the out-parameters untouched.
    int32_t NumHits(int32_t n, double* minX, double* maxX, double* minY, double* maxY);
    // Every hit count to 0; the cursor to the first item.
    void ClearHits();

private:
    ListChain<TextString> chain;
};
