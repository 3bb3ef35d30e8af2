// The palette memory of one chart type of a chart, its saved block and the recorder of
// one earlier selection.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/core/Untraced.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {
// Save and Read share these names; a changed name would keep Read from matching blocks saved
// earlier.
const char kParametersBlock[] = "DiagramSpecificParametersA";
const char kPicksLeaf[] = "SingleSel";

// A fill of fixed values for every palette memory made: untraced in a fuzzing build.
QUOREL_UNTRACED void ClearSliders(DiagramSlidersEtc* s)
{
    // Pop-ups start at 0, the other three arrays at -1.
    for (int i = 0; i < 5; ++i) {
        s->sliderValues[i] = -1.0;
        s->checkBoxValues[i] = -1;
        s->sliderKinds[i] = -1;
        s->popUpValues[i] = 0;
    }
}
} // namespace

DiagramSpecificParameters::DiagramSpecificParameters()
{
    ClearSliders(&sliders_);
}

DiagramSpecificParameters::~DiagramSpecificParameters()
{
    for (int n = 0; n < kListCount; ++n) {
        if (lists_[n] && counts_[n] <= 0) {
            // An array without a count is an inconsistency; it is logged, not trusted.
            SendCharMessage("DIASPEC BS 1");
            continue;
        }
        delete[] lists_[n];
    }
}

// Leaves the slot null with count 0, so it can be refilled or freed again. A null message skips
// the logging.
void DiagramSpecificParameters::FreeList(int n, const char* inconsistency)
{
    if (lists_[n] && counts_[n] == 0 && inconsistency) SendCharMessage(inconsistency);
    delete[] lists_[n];
    lists_[n] = nullptr;
    counts_[n] = 0;
}

// The values are narrowed to 32 bits, the width in which Save writes them.
void DiagramSpecificParameters::SetvariableSelections(long x, long y, long z, long z2)
{
    picks_[0] = static_cast<int32_t>(x);
    picks_[1] = static_cast<int32_t>(y);
    picks_[2] = static_cast<int32_t>(z);
    picks_[3] = static_cast<int32_t>(z2);
}

// A null pointer skips that value; SetValidRecord uses this to ask for the first one alone.
void DiagramSpecificParameters::GetvariableSelections(long* x, long* y, long* z, long* z2)
{
    if (x) *x = picks_[0];
    if (y) *y = picks_[1];
    if (z) *z = picks_[2];
    if (z2) *z2 = picks_[3];
}

// Replaces list n and returns 1 if it changed, 0 if the new items equal the old ones in the same
// order: with {4, 7} stored, {4, 7} gives 0 and {7, 4} gives 1. A null source empties the list and
// gives 1 even if it was empty already. The source must be separate storage, not the pointer from
// GetPointerToTheSelectionList, because the old array is freed before the copy is made.
int DiagramSpecificParameters::MakeACopyOfTheSelectionList(int n, long* source, long count)
{
    if (n < 0 || n >= kListCount) {
        SendCharMessage("MakeACo &&& 23");
        return 0;
    }
    int changed = 1;
    // The comparison has to come before FreeList, which destroys the old items.
    if (lists_[n] && counts_[n] > 0 && source && count == counts_[n]) {
        changed = 0;
        for (long i = 0; i < count; ++i)
            if (lists_[n][i] != source[i]) changed = 1;
    }
    FreeList(n, "MakeACo BS 1");
    if (!source) {
        if (count != 0) SendCharMessage("@ hhhwerty7819na;i");
        return changed;
    }
    // The count is kept in 32 bits, so a larger one is turned down; by now the old list is gone
    // and the slot stays empty.
    if (count <= 0 || count > INT32_MAX) return changed;
    long* copy = new (std::nothrow) long[static_cast<size_t>(count)];
    if (!copy) {
        SendCharMessage("@ 888888891");
        return changed;
    }
    for (long i = 0; i < count; ++i) copy[i] = source[i];
    lists_[n] = copy;
    counts_[n] = static_cast<int32_t>(count);
    return changed;
}

// The pointer is borrowed: it stays owned by this object and dies when the list is replaced or the
// object is deleted.
long* DiagramSpecificParameters::GetPointerToTheSelectionList(int n)
{
    if (n < 0 || n >= kListCount || counts_[n] <= 0) return nullptr;
    return lists_[n];
}

long DiagramSpecificParameters::GetSizeOfSelectionList(int n)
{
    if (n < 0 || n >= kListCount) return 0;
    return counts_[n];
}

// The caller owns the copy and frees it with delete[]. Null means a bad index, an empty list or
// failed memory; GetSizeOfSelectionList gives the length.
long* DiagramSpecificParameters::CreateAndReturnACopyOfTheSelectionList(int n)
{
    long* own = GetPointerToTheSelectionList(n);
    if (!own) return nullptr;
    long* copy = new (std::nothrow) long[static_cast<size_t>(counts_[n])];
    if (!copy) return nullptr;
    for (int32_t i = 0; i < counts_[n]; ++i) copy[i] = own[i];
    return copy;
}

// Like the three setters after it, this ignores an index outside 0 to 4.
void DiagramSpecificParameters::SetSliderValue(int i, double value)
{
    if (i >= 0 && i < 5) sliders_.sliderValues[i] = value;
}

void DiagramSpecificParameters::SetSliderIsDFP(int i, char decimal)
{
    if (i >= 0 && i < 5) sliders_.sliderKinds[i] = static_cast<int8_t>(decimal);
}

void DiagramSpecificParameters::SetCheckBoxValue(int i, char value)
{
    if (i >= 0 && i < 5) sliders_.checkBoxValues[i] = static_cast<int8_t>(value);
}

void DiagramSpecificParameters::SetPopupMenuValue(int i, unsigned char value)
{
    if (i >= 0 && i < 5) sliders_.popUpValues[i] = value;
}

// Replaces all lists, leaving out items of -1: {3, -1, 8} is kept as {3, 8} with count 2, and {-1,
// -1} becomes an empty list. The old lists are freed first, so the arrays passed in must not be
// this object's own. When memory fails, the remaining lists stay empty and the sliders keep their
// old values.
void DiagramSpecificParameters::LoadIgnoreMinusOnereferences(long counts[8], long* lists[8], DiagramSlidersEtc* values)
{
    for (int n = 0; n < kListCount; ++n) FreeList(n, "DIASPEC BS 1a");
    for (int n = 0; n < kListCount; ++n) {
        if (!counts || !lists || !lists[n] || counts[n] <= 0) continue;
        // Counting first gives the copy its exact size, so the stored count matches the array.
        long kept = 0;
        for (long i = 0; i < counts[n]; ++i)
            if (lists[n][i] != -1) ++kept;
        if (kept == 0) continue;
        long* copy = new (std::nothrow) long[static_cast<size_t>(kept)];
        if (!copy) {
            SendCharMessage("@ tttto");
            return;
        }
        long at = 0;
        for (long i = 0; i < counts[n]; ++i)
            if (lists[n][i] != -1) copy[at++] = lists[n][i];
        lists_[n] = copy;
        counts_[n] = static_cast<int32_t>(kept);
    }
    if (values) sliders_ = *values;
}

// Writes the chart type, the lists in index order, the four picks and then the sliders. Read takes
// them in this same order, so a change here needs the same change there. The first failed write
// ends the work with 0.
int DiagramSpecificParameters::Save(BxFile_Handler* handler, long chartType)
{
    if (!handler) return 0;
    const int32_t type = static_cast<int32_t>(chartType);
    if (!handler->writeStartOfBlock(kParametersBlock) || !handler->writeblock(nullptr, &type, kBlock_i_32, 1))
        return 0;
    for (int n = 0; n < kListCount; ++n) {
        // An empty list is written as the single item -1.
        int good;
        if (!lists_[n] || counts_[n] <= 0) {
            const int32_t none = -1;
            good = handler->writeblock(nullptr, &none, kBlock_i_32, 1);
        } else {
            // The file holds 32-bit items while the lists hold long, which is wider on some
            // platforms, so the items are converted rather than written directly.
            int32_t* items = new (std::nothrow) int32_t[static_cast<size_t>(counts_[n])];
            if (!items) return 0;
            for (int32_t i = 0; i < counts_[n]; ++i) items[i] = static_cast<int32_t>(lists_[n][i]);
            good = handler->writeblock(nullptr, items, kBlock_i_32, static_cast<unsigned long long>(counts_[n]));
            delete[] items;
        }
        // A list that did not reach the file makes the whole block worthless.
        if (!good) return 0;
    }
    if (!handler->writeblock(kPicksLeaf, picks_, kBlock_i_32, 4) || !handler->writeDiagramSlidersEtc(&sliders_)
        || !handler->writeEndOfBlock(kParametersBlock))
        return 0;
    return 1;
}

// Returns 1 when everything was read. After a 0, the chart type and the lists read so far may
// already have been replaced, so the object should not be taken as unchanged.
int DiagramSpecificParameters::Read(BxFile_Handler* handler, long* chartType)
{
    if (!handler || !handler->ReadEncapsulatorStartRequireMatch(kParametersBlock)) return 0;
    int32_t type = 0;
    if (!handler->readblockrequirematch(nullptr, &type, kBlock_i_32, 1)) return 0;
    if (chartType) *chartType = type;
    for (int n = 0; n < kListCount; ++n) {
        // Most lists are the single item -1 of an empty one: the items are read where the
        // handler keeps them, not into a copy of their own.
        unsigned long long count = 0;
        const void* data = handler->readLeafOfAnyCount(kBlock_i_32, &count);
        if (!data || count == 0) return 0;
        int32_t first = 0;
        // Copying the bytes out makes no demand on the alignment of the handler's data.
        std::memcpy(&first, data, sizeof first);
        // The first item alone decides: a stored list that begins with -1 is read as empty
        // whatever follows it.
        if (first == -1) {
            MakeACopyOfTheSelectionList(n, nullptr, 0);
            continue;
        }
        long* wide = new (std::nothrow) long[count];
        if (!wide) return 0;
        for (unsigned long long i = 0; i < count; ++i) {
            int32_t item = 0;
            std::memcpy(&item, static_cast<const uint8_t*>(data) + i * sizeof item, sizeof item);
            wide[i] = item;
        }
        MakeACopyOfTheSelectionList(n, wide, static_cast<long>(count));
        delete[] wide;
        // MakeACopyOfTheSelectionList reports change, not success, so a failed allocation shows up
        // here as a count of 0 instead of the expected one.
        if (counts_[n] != static_cast<int32_t>(count)) return 0;
    }
    if (!handler->readblockrequirematch(kPicksLeaf, picks_, kBlock_i_32, 4)) return 0;
    if (!handler->readDiagramSlidersEtc(&sliders_)) return 0;
    return 1;
}

// The allocation can yield null, which is why SetValidRecord tests record_ before using it.
LastSelectionsRecorder::LastSelectionsRecorder() : record_(new (std::nothrow) DiagramSpecificParameters) {}

LastSelectionsRecorder::~LastSelectionsRecorder()
{
    delete record_;
}

// A request for 1 is granted if the record's first pick is not -1. With no record, x keeps its
// initial -1 and the result is 0 too. Other values are stored without this test.
void LastSelectionsRecorder::SetValidRecord(int valid)
{
    if (valid == 1) {
        long x = -1;
        if (record_) record_->GetvariableSelections(&x, nullptr, nullptr, nullptr);
        if (x == -1) {
            valid_ = 0;
            return;
        }
    }
    valid_ = static_cast<int8_t>(valid);
}
