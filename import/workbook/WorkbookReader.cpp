// The workbook and sheet reader.
#include "import/workbook/WorkbookReader.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/ConvertedStrings.h"
#include "import/workbook/CompoundFile.h"

#include <algorithm>

namespace {
constexpr int kGlobalsSubstream = 0x0005;
constexpr int kWorksheetSubstream = 0x0010;

// An unknown version in the globals is only logged by parse, but in a worksheet it ends the parse.
bool KnownVersion(int version) { return version == 0x0600 || version == 0x0500; }

// Passes over records up to and including the EOF that closes the substream the stream
// is in, counting the substreams embedded in it.
void SkipSubstream(OLE_STREAM_FILE* stream)
{
    // An EOF closes the innermost open substream. After BOF, EOF, EOF the count has gone to 1 and
    // back to 0, and the second EOF returns with the stream just past it. A stream that runs out
    // simply ends the loop.
    int nested = 0;
    while (std::unique_ptr<OLERecord> record = stream->next()) {
        if (record->kind == kBofRecord) {
            ++nested;
        } else if (record->kind == kEofRecord) {
            if (nested == 0) return;
            --nested;
        }
    }
}
} // namespace

// ---- records of the globals --------------------------------------------------------------

InbundetArkInstance::InbundetArkInstance(const OLERecord* record, bool biff8)
{
    // Without a record the members keep their zero defaults and the name stays null.
    if (!record) return;
    streamPosition = record->U32(0);
    visibility = static_cast<int>(record->U8(4));
    sheetType = static_cast<int>(record->U8(5));
    long count = static_cast<long>(record->U8(6));
    // Version 8 has an option byte after the length, which pushes the characters from offset 7 to
    // 8 and may make them two bytes wide.
    const bool wide = biff8 && record->U8(7) != 0;
    const long start = biff8 ? 8 : 7;
    const long unit = wide ? 2 : 1;
    // Room is counted in characters, not bytes. A version 8 record of 20 bytes with wide
    // characters has room for (20 - 8) / 2 = 6, so a stated length of 10 is cut to 6 and the read
    // stays inside the record.
    const long room = record->length > start ? (record->length - start) / unit : 0;
    if (count > room) {
        SendCharMessage("@ sheet name len", count, room);
        count = room;
    }
    name = MakeWorkbookText(count ? record->data + start : nullptr, static_cast<size_t>(count), wide);
}

// The name is owned here, and Sheet makes its own copy, so the two are deleted independently.
InbundetArkInstance::~InbundetArkInstance() { delete name; }

Hvor_Stor_Er_Du_Beskrivelse::Hvor_Stor_Er_Du_Beskrivelse(const OLERecord* record, bool biff8Sheet)
{
    if (!record) return;
    // The version 8 layout has 32-bit row numbers, which moves the column field to offset 10. A
    // record of exactly 10 bytes ends before that offset, so it is read with the older 16-bit
    // layout even in a version 8 sheet.
    if (biff8Sheet && record->length != 10) {
        rows = record->U32(4);
        columns = record->U16(10);
    } else {
        rows = record->U16(2);
        columns = record->U16(6);
    }
}

// ---- the sheet ---------------------------------------------------------------------------

Sheet::Sheet(OLE_STREAM_FILE* s, const EnEnkeltTextEllerArkEllerLignendeDepot* shared,
             const OppbygningsBeskrivelse* table, const BegynnelseAvFileBeskrivelse& b, bool date1904,
             const BxString* sheetName)
    : stream(s), strings(shared), formats(table), bof(b), is1904(date1904),
      name(sheetName && sheetName->text ? new BxString(sheetName) : nullptr), start(s->position)
{
    // The stream stands just past the sheet's BOF when start is recorded, and this moves it past
    // the matching EOF so that parse can look for the next sheet. No cell is read yet. The stream
    // must not be null.
    SkipSubstream(stream);
}

Sheet::~Sheet()
{
    // The grid holds plain pointers, so the cells must be deleted explicitly before it goes.
    VaskDeg();
    delete name;
}

// Returns the sheet to its unread state. Name, start position and formats stay, so it can be read
// again, but cell pointers handed out earlier are no longer valid.
void Sheet::VaskDeg()
{
    for (std::vector<BxCell*>& row : grid)
        for (BxCell* cell : row) delete cell;
    grid.clear();
    grid.shrink_to_fit();
    rows = columns = 0;
    lastCellRow = -1;
    columnKinds[0].clear();
    columnKinds[1].clear();
    loaded = false;
}

void Sheet::EnsureLoaded()
{
    // Size and cell questions come through here, so asking one after VaskDeg reads the whole sheet
    // again.
    if (!loaded) readSheet();
}

int Sheet::Kan_DU_Gi_megRows()
{
    EnsureLoaded();
    return rows;
}

int Sheet::Kan_DU_Gi_megColumns()
{
    EnsureLoaded();
    return columns;
}

int Sheet::LastRowWithCells()
{
    EnsureLoaded();
    return lastCellRow;
}

BxCell* Sheet::Kan_DU_Gi_megCell(int row, int column)
{
    EnsureLoaded();
    // Grow keeps at least one grid entry for each counted row, so this check is enough to index
    // the grid.
    if (row < 0 || column < 0 || row >= rows || column >= columns) return nullptr;
    const std::vector<BxCell*>& line = grid[static_cast<size_t>(row)];
    // A row is only as wide as its last cell. In a sheet of 256 columns, a row whose last cell is
    // in column 2 has three slots, and column 10 gives null.
    return static_cast<size_t>(column) < line.size() ? line[static_cast<size_t>(column)] : nullptr;
}

std::unique_ptr<BxCell*[]> Sheet::Kan_DU_Gi_megRow(int row)
{
    EnsureLoaded();
    // Holds at least one slot, so a sheet without columns still gives an array. The cells in it
    // remain the sheet's and end with VaskDeg.
    auto cells = std::make_unique<BxCell*[]>(static_cast<size_t>(std::max(columns, 1)));
    for (int c = 0; c < columns; ++c) cells[c] = Kan_DU_Gi_megCell(row, c);
    return cells;
}

std::unique_ptr<BxCell*[]> Sheet::Kan_DU_Gi_megColumn(int column)
{
    EnsureLoaded();
    auto cells = std::make_unique<BxCell*[]>(static_cast<size_t>(std::max(rows, 1)));
    for (int r = 0; r < rows; ++r) cells[r] = Kan_DU_Gi_megCell(r, column);
    return cells;
}

int Sheet::GiveMeConsistentCellTypeForColumn(int column, unsigned char skipFirstRow)
{
    EnsureLoaded();
    // Also picks the cache: entry 0 covers all rows, entry 1 leaves out the first.
    const int first = skipFirstRow ? 1 : 0;
    if (column < 0 || column >= columns || first >= rows) return kColumnWithoutCells;
    // The kinds of every column come from one pass over the cells, kept until a cell is
    // added: asking column by column walked every row once for each column.
    std::vector<int>& kinds = columnKinds[first];
    if (kinds.empty()) {
        kinds.assign(static_cast<size_t>(columns), kColumnWithoutCells);
        const int end = std::min(rows, lastCellRow + 1);   // rows below the last cell are empty
        for (int r = first; r < end; ++r) {
            const std::vector<BxCell*>& line = grid[static_cast<size_t>(r)];
            // A row is never wider than columns, because Legg_TilCell grows the sheet before it
            // widens the row; c therefore stays inside kinds.
            for (size_t c = 0; c < line.size(); ++c) {
                const BxCell* cell = line[c];
                if (!cell) continue;
                int here = cell->Kan_DU_Gi_megType();
                // Dates and times share one cell kind and are told apart here, so a column holding
                // both becomes mixed.
                if (here == kDateCell) here = cell->isTime() ? kColumnOfTimes : kColumnOfDates;
                int& kind = kinds[c];
                // The first cell sets the column's kind, a different one makes it mixed, and mixed
                // is final. Plain numbers and numeric formula results are different kinds too, so
                // together they give a mixed column.
                if (kind == kColumnWithoutCells)
                    kind = here;
                else if (kind != kColumnMixed && here != kind)
                    kind = kColumnMixed;
            }
        }
    }
    return kinds[static_cast<size_t>(column)];
}

// Takes counts, not indices, and never shrinks the sheet. New rows are empty vectors that take no
// cell slots until a cell arrives.
void Sheet::Grow(int r, int c)
{
    rows = std::max(rows, r);
    columns = std::max(columns, c);
    if (grid.size() < static_cast<size_t>(rows)) grid.resize(static_cast<size_t>(rows));
}

void Sheet::Legg_TilCell(std::unique_ptr<BxCell> cell)
{
    if (!cell) return;
    const int r = cell->Kan_DU_Gi_megRow(), c = cell->Kan_DU_Gi_megColumn();
    // A cell outside the limits is freed on return, and only the first in each load is logged.
    if (r < 0 || c < 0 || r >= kWorkbookMaximumRows || c >= kWorkbookMaximumColumns) {
        if (!droppedLogged) SendCharMessage("@ cell outside sheet", static_cast<long>(r), static_cast<long>(c));
        droppedLogged = true;
        return;
    }
    // Must come before the reference to the row is taken, since resizing the grid can move its
    // rows.
    Grow(r + 1, c + 1);
    lastCellRow = std::max(lastCellRow, r);
    // Either cached set of kinds could be wrong after a new cell, so both are made again on the
    // next question.
    columnKinds[0].clear();
    columnKinds[1].clear();
    std::vector<BxCell*>& line = grid[static_cast<size_t>(r)];
    if (line.size() <= static_cast<size_t>(c)) line.resize(static_cast<size_t>(c) + 1, nullptr);
    BxCell*& slot = line[static_cast<size_t>(c)];
    if (slot) {
        // Once per load: a file of nothing but repeated cells must not flood the log.
        if (!duplicateLogged) {
            Core_Sys_Beep(1);
            SendCharMessage("@ nh uyuy ");
        }
        duplicateLogged = true;
        delete slot;
    }
    // The grid owns the cell from here on. Where a position is repeated, the last cell read wins.
    slot = cell.release();
}

void Sheet::AddNumber(std::unique_ptr<NumberCellBase> number)
{
    // Only the cell's XF format tells a date from a number. For a date format a new date cell is
    // built from the number, which is then freed; without a format table every number stays a
    // number.
    if (formats && formats->isDate(number->Kan_DU_Gi_megXFIndex())) {
        Legg_TilCell(std::make_unique<Naar_Hente_Dette_Beskrivelse>(number.get(), is1904));
        return;
    }
    Legg_TilCell(std::move(number));
}

void Sheet::ReadCellRecord(const OLERecord& record)
{
    // Each cell record starts with row, column and XF index; shorter records are damaged.
    switch (record.kind) {
    case kLabelSstRecord:
        if (record.length >= 10) Legg_TilCell(std::make_unique<Merkelapps_S_S_Ts_Beskrivelse>(&record, strings));
        return;
    case kRkRecord:
    case kRkRecordOlder:
        if (record.length >= 10) AddNumber(std::make_unique<Holder_forR_ogK>(&record));
        return;
    case kNumberRecord:
        if (record.length >= 14) AddNumber(std::make_unique<Tall_Beskrivelse>(&record));
        return;
    case kMulRkRecord: {
        // One record holds values for neighbouring columns: a first column of 4 and a count of 3
        // give cells in columns 4, 5 and 6. Each has its own XF index, so dates and numbers can
        // stand side by side.
        const CloudBerry_Sammensatt_Depot entries(&record);
        for (int i = 0; i < entries.count; ++i)
            AddNumber(std::make_unique<En_verdi_AvEtNummer>(entries.row, entries.firstColumn + i, entries.xfIndices[i],
                                                            entries.values[i]));
        return;
    }
    case kBoolErrRecord:
        if (record.length < 8) return;
        // Byte 7 is the flag that tells an error value, 1, from a Boolean.
        if (record.U8(7) == 1)
            Legg_TilCell(std::make_unique<Tull_Og_Toys_Beskrivelse>(&record));
        else
            Legg_TilCell(std::make_unique<Loegn_eller_erdet_heltSant_Beskrivelse>(&record));
        return;
    case kFormulaRecord:
    case kFormulaRecordOlder: {
        if (record.length < 14) return;
        // The formula is given the stream as well as its record, because a text result is kept in
        // a separate STRING record.
        En_Beskrivelse_Avd_en_Ligning_Generellt formula(&record, stream, bof.IsBiff8());
        std::unique_ptr<BxCell> result = formula.Kan_DU_Gi_megFormula();
        // A numeric result goes through AddNumber so that a date format applies to it as to a
        // typed number. The cast relies on cells of this kind deriving from NumberCellBase. Other
        // results go straight to the grid, and a null one is ignored there.
        if (result && result->Kan_DU_Gi_megType() == kFormulaNumberCell)
            AddNumber(std::unique_ptr<NumberCellBase>(static_cast<NumberCellBase*>(result.release())));
        else
            Legg_TilCell(std::move(result));
        return;
    }
    case kLabelRecord:
        if (record.length >= 8) Legg_TilCell(std::make_unique<En_Beskrivelse_AvEnLabel>(&record, bof.IsBiff8()));
        return;
    default:
        return;
    }
}

void Sheet::readSheet()
{
    // Clearing first lets a loaded sheet be read again without its old cells counting as
    // duplicates.
    VaskDeg();
    // The sheets share one stream, so its position is saved here and put back after the loop.
    stream->mark = stream->position;
    stream->position = start;
    droppedLogged = duplicateLogged = false;
    while (std::unique_ptr<OLERecord> record = stream->next()) {
        if (record->kind == kEofRecord) break;
        if (record->kind == kDimensionsRecord) {
            const Hvor_Stor_Er_Du_Beskrivelse size(record.get(), bof.IsBiff8());
            if (size.rows > static_cast<uint32_t>(kWorkbookMaximumRows) ||
                size.columns > static_cast<uint32_t>(kWorkbookMaximumColumns))
                SendCharMessage("@ dimensions", static_cast<long>(size.rows), static_cast<long>(size.columns));
            // The stated size is clipped while still unsigned, then converted: 70,000 rows become
            // 65,536, and a huge damaged value cannot turn negative.
            Grow(static_cast<int>(std::min<uint32_t>(size.rows, kWorkbookMaximumRows)),
                 static_cast<int>(std::min<uint32_t>(size.columns, kWorkbookMaximumColumns)));
        } else if (record->kind == kBofRecord) {
            if (record->U16(2) == kWorksheetSubstream) SendCharMessage("@bs ui");
            // An embedded substream is passed over whole. Otherwise its cells would land in this
            // sheet and its EOF would end the loop early.
            SkipSubstream(stream);
        } else {
            ReadCellRecord(*record);
        }
    }
    stream->position = stream->mark;
    // Set even when the stream ends without an EOF, so a sheet cut short keeps the cells it got
    // and is not read again by every question.
    loaded = true;
}

// ---- the workbook --------------------------------------------------------------------------

ArbeidsBok_Leser::ArbeidsBok_Leser(OLE_STREAM_FILE* s, int* ok) : stream(s)
{
    if (ok) *ok = stream != nullptr;
}

ArbeidsBok_Leser::~ArbeidsBok_Leser() = default;

// Reads the globals up to their EOF, then goes from BOF to BOF and makes a Sheet for each
// worksheet. The globals must be finished first, since each Sheet is handed the shared strings,
// the formats and the date system.
int ArbeidsBok_Leser::parse()
{
    if (!stream) return kWorkbookEndedInGlobals;
    stream->position = 0;
    std::unique_ptr<OLERecord> first = stream->next();
    if (!first) return kWorkbookEndedInGlobals;
    const BegynnelseAvFileBeskrivelse globals(first.get());
    if (first->kind != kBofRecord || !KnownVersion(globals.version)) SendCharMessage("@Not Biff 7 or 8");
    if (globals.type != kGlobalsSubstream) SendCharMessage("@Not WB Globals");
    const bool biff8 = globals.IsBiff8();
    depth = 1;
    while (depth == 1) {
        std::unique_ptr<OLERecord> record = stream->next();
        if (!record) return kWorkbookEndedInGlobals;
        switch (record->kind) {
        case kSstRecord: {
            std::vector<std::unique_ptr<OLERecord>> continues;
            for (;;) {
                // Peeking leaves the first record that is not a CONTINUE in the stream for the
                // main loop to handle.
                std::unique_ptr<OLERecord> next = stream->peek();
                if (!next || next->kind != kContinueRecord) break;
                continues.push_back(stream->next());
            }
            // These pointers are borrowed from continues, which must live until the table is
            // built.
            std::vector<const OLERecord*> pieces;
            pieces.reserve(continues.size());
            for (const auto& piece : continues) pieces.push_back(piece.get());
            strings = std::make_unique<EnEnkeltTextEllerArkEllerLignendeDepot>(record.get(), pieces.data(),
                                                                               static_cast<int>(pieces.size()));
            break;
        }
        // Ends the parse at once, so the caller can show the password message rather than the
        // format alert.
        case kFilePassRecord:
            Core_Sys_Beep(1);
            SendCharMessage("@ ex_pas");
            return kWorkbookEncrypted;
        case kTxoRecord:
            SendCharMessage("@ ex_txo");
            break;
        case kRowRecord:
            Core_Sys_Beep(1);
            SendCharMessage("@ ex_row");
            break;
        case k1904Record:
            date1904 = NineteenFourRecord(record.get()).is1904();
            break;
        case kFormatRecord:
            formats.Legg_Til(std::make_unique<FormatBeskrivelse>(record.get(), biff8 ? kBiff8Layout : kBiff7Layout));
            break;
        case kXfRecord:
            // Cells refer to their XF record by index, so these are added in the order of the
            // stream.
            formats.Legg_Til(std::make_unique<En_Instance_Av_XogF>(record.get()));
            break;
        case kBoundSheetRecord:
            sheetNames.push_back(std::make_unique<InbundetArkInstance>(record.get(), biff8));
            break;
        case kEofRecord:
            depth = 0;
            break;
        default:
            break;
        }
    }
    std::unique_ptr<OLERecord> bof = stream->next();
    if (!bof || bof->kind != kBofRecord) {
        for (int i = 0; i < 3; ++i) Core_Sys_Beep(1);
        SendCharMessage("@ ex_bof");
        return kWorkbookNoSheetBof;
    }
    while (bof) {
        const BegynnelseAvFileBeskrivelse substream(bof.get());
        // dataPosition lies past the 4-byte record header, while a sheet-name record points at the
        // header itself: data at 2052 means a BOF at 2048.
        const uint32_t bofPosition = static_cast<uint32_t>(bof->dataPosition - 4);
        if (substream.type == kWorksheetSubstream) {
            if (!KnownVersion(substream.version)) {
                Core_Sys_Beep(1);
                SendCharMessage("@ yu as t 5");
                return kWorkbookOtherSheetVersion;
            }
            // The sheet-name record that points at this BOF names it; without one, the
            // name at the sheet's place in order does.
            const BxString* name = nullptr;
            bool matched = false;
            for (const auto& entry : sheetNames)
                if (entry->streamPosition == bofPosition) {
                    name = entry->Kan_DU_Gi_megName();
                    matched = true;
                    break;
                }
            // The number of sheets made so far is the index of the one about to be made, so the
            // third worksheet falls back to the third name. Without that many names it stays
            // nameless.
            if (!matched && sheets.size() < sheetNames.size()) name = sheetNames[sheets.size()]->Kan_DU_Gi_megName();
            sheets.push_back(std::make_unique<Sheet>(stream, strings.get(), &formats, substream, date1904, name));
        }
        // Cleared first, so that the outer loop ends if no further BOF turns up.
        bof.reset();
        // A record header takes 4 bytes, so fewer left over are ignored. After a worksheet the
        // stream is already past its EOF; for other substreams this loop passes over their
        // records.
        while (stream->Size() - stream->position >= 4) {
            std::unique_ptr<OLERecord> record = stream->next();
            if (!record) break;
            if (record->kind == kBofRecord) {
                bof = std::move(record);
                break;
            }
        }
    }
    return kWorkbookRead;
}

// Asking for the current sheet again also releases and reloads it, so cell pointers from the
// earlier call must not be kept.
Sheet* ArbeidsBok_Leser::Kan_DU_Gi_megSheet(int index)
{
    if (index < 0 || index >= static_cast<int>(sheets.size())) return nullptr;
    if (current) current->VaskDeg();
    current = sheets[static_cast<size_t>(index)].get();
    current->readSheet();
    return current;
}
