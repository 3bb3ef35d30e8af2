// The repository of day, month and AM/PM name sets and the date services over the shared
// formatter. The repository lives in a block file of the Preferences folder; a missing or
// damaged file is silent: what was read stays, and the factory set "English", made from
// the formatter's built-in names, is added when no set of that name exists.
#include "app/application/ApplicationUserData.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/LabelFormat.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileSections.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// A repository is a list of lists: each outer entry has a set's name and points to an inner list
// of 40 texts, whose meaning depends on position alone. At start-up the old repository is
// released, a new one is read or made, and the active set's texts are pushed into the shared
// formatter. Saving writes the blocks in the order in which ReadTheSets expects them. The
// remaining methods forward to the shared formatter and give a neutral answer when there is none.
const char kRepositoryTag[] = "BX_DateTimeStrings_2_0";
// Reader and writer must use the same name, since the reader demands a match before it takes
// anything.
const char kRecordsBlock[] = "Date and Time Records";
// 7 long days, 12 long months, 7 short days, 12 short months, AM and PM: positions 0-6, 7-18,
// 19-25, 26-37, 38 and 39.
constexpr int kTokenCount = 40;

// Frees the inner sets first, because the outer list holds them as untyped pointers. Every entry
// must therefore be a SearchableBxNamedObjectList made with new. Null is accepted.
void DeleteTokenSets(SearchableBxNamedObjectList* repository)
{
    if (!repository) return;
    for (int32_t i = 0; i < repository->Howmany(); ++i)
        delete static_cast<SearchableBxNamedObjectList*>(repository->GetPointerToDataAbsolutePos(i));
    delete repository;
}

// The formatter's current 40 texts, in the repository's order.
SearchableBxNamedObjectList* TokenSetOfTheFormatter(ExtendedDateTimeObject* formatter)
{
    auto* set = new (std::nothrow) SearchableBxNamedObjectList;
    if (!set) return nullptr;
    int ok = 1;
    // Without a formatter the set gets 40 empty texts, which ApplyTheActiveDateTimeSet later
    // skips. The loop ends at the first failed insertion.
    for (int p = 0; p < kTokenCount && ok; ++p) {
        const char* text = "";
        if (formatter) {
            if (p < 7) text = formatter->GetPointerToLongDayString(p);
            else if (p < 19) text = formatter->GetPointerToLongMonthString(p - 7);
            else if (p < 26) text = formatter->GetPointerToShortDayString(p - 19);
            else if (p < 38) text = formatter->GetPointerToShortMonthString(p - 26);
            else if (p == 38) text = formatter->GetPointerToAMToken();
            else text = formatter->GetPointerToPMToken();
        }
        // Texts may repeat: in English "May" stands at 11 as the long name and at 30 as the short
        // one. Both must be kept, or all later positions would shift.
        set->Insert(text, &ok);
    }
    if (!ok) {
        delete set;
        return nullptr;
    }
    return set;
}

// Reads the sets of an opened file into the repository; what was read before a fault stays.
void ReadTheSets(BxFile_Handler* file, SearchableBxNamedObjectList* repository)
{
    if (!file->ReadEncapsulatorStartRequireMatch(kRecordsBlock)) return;
    int32_t active = 0;
    unsigned char bytes[5];
    double numbers[5];
    // The three blocks are read into locals first, so a fault in any of them leaves the
    // repository's active item and slots untouched.
    if (!file->readblockrequirematch(nullptr, &active, kBlock_i_32, 1)
        || !file->readblockrequirematch(nullptr, bytes, kBlock_i_8, 5)
        || !file->readblockrequirematch(nullptr, numbers, kBlock_f_64, 5))
        return;
    // Stored before the number of sets is known; CreateTheDateTimeRepository checks the range once
    // reading is over.
    repository->SetActiveItem(static_cast<uint32_t>(active));
    for (int j = 0; j < 5; ++j) {
        repository->SetunsignedcharNo(j, bytes[j]);
        repository->SetDFPValueNo(j, numbers[j]);
    }
    // The count's block: its name is not checked.
    char* name = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    // A block written with a name is read in two steps: first the name, with no data, then the
    // values. Both buffers are freed whether or not the step succeeded.
    int good = file->Readblock(&name, &data, &count, &type) && type == kBlock_Named && !data;
    std::free(name);
    std::free(data);
    int32_t sets = 0;
    if (!good || !file->readblockrequirematch(nullptr, &sets, kBlock_i_32, 1)) return;
    // A count of zero or below reads no sets; one that is too high ends at the first set that
    // cannot be read.
    for (int32_t i = 0; i < sets; ++i) {
        char* setName = nullptr;
        SearchableBxNamedObjectList* set = nullptr;
        if (!file->readAndCreatePlainSearchableBxNamedObjectList(&setName, &set)) return;
        int ok = 0;
        // The writer stores an empty name as null, so null becomes the empty text again here.
        repository->Insert(setName ? setName : "", set, &ok);
        std::free(setName);
        if (!ok) {
            // The set did not get into the repository, so it still belongs to this function.
            delete set;
            return;
        }
    }
}

} // namespace

// ---- the repository ------------------------------------------------------------------------------

BxFile_Handler* ApplicationUserData::OpenTheDateTimeStringRepositoryFileForUser(BxFileAccess access)
{
    // Reading and writing share this opener, so the file name and the tag cannot drift apart.
    return prefs_files::OpenPreferenceRepository(prefs_files::kDateTimeRepositoryFile, kRepositoryTag, access, nullptr);
}

// Returns a new repository that the caller owns, and null only when the list itself cannot be
// allocated. It does not touch TheDateTimeRepository.
SearchableBxNamedObjectList* ApplicationUserData::CreateTheDateTimeRepository()
{
    auto* repository = new (std::nothrow) SearchableBxNamedObjectList;
    if (!repository) return nullptr;
    if (BxFile_Handler* file = OpenTheDateTimeStringRepositoryFileForUser(kBxFileRead)) {
        ReadTheSets(file, repository);
        // A reader: what was read stands, and each read has said what it missed.
        static_cast<void>(file->Close());
        delete file;
        // An active set the file names but does not hold would make every look-up answer
        // nothing: the first set stands in, and the log says so once. -1 is "none".
        const int32_t active = static_cast<int32_t>(repository->GetActiveItem());
        // For example, 7 or -5 with two sets read becomes 0, while -1 passes and leaves no set
        // active.
        if (active != -1 && (active < 0 || active >= repository->Howmany())) {
            SendCharMessage("Date-time repository: the active set is out of range, the first is used", active);
            repository->SetActiveItem(0);
        }
    }
    // The look-up ignores letter case, so a stored "english" counts. On this path the active item
    // from the file is kept, -1 included.
    if (repository->Howmany() > 0 && repository->DoesItExistReturnAbsolutePos("English") >= 0) return repository;
    // The factory set; when other sets were read, the first of them becomes the active one.
    SearchableBxNamedObjectList* english = TokenSetOfTheFormatter(TheDateTimeObject);
    int ok = 0;
    if (english) repository->Insert("English", english, &ok);
    // When the set could not be made, ok is still 0 and the pointer is null, which delete accepts.
    if (!ok) delete english;
    // This overrides the file's choice: two sets without "English" and with active item 1 end up
    // as three sets with item 0 active.
    repository->SetActiveItem(0);
    return repository;
}

// Returns 1 also when there is nothing to save. Once the file is open, a failed step only stops
// the writing; control still reaches the close, whose result is the answer.
int ApplicationUserData::SaveTheDateTimeRepository()
{
    // Without a repository (a tool's object) the user's file stays as it is.
    if (!TheDateTimeRepository) return 1;
    BxFile_Handler* file = OpenTheDateTimeStringRepositoryFileForUser(kBxFileWrite);
    if (!file) return 0;
    SearchableBxNamedObjectList* repository = TheDateTimeRepository;
    if (file->writeStartOfBlock(kRecordsBlock)) {
        int32_t active = static_cast<int32_t>(repository->GetActiveItem());
        unsigned char bytes[5] = {};
        double numbers[5] = {};
        for (int j = 0; j < 5; ++j) {
            bytes[j] = repository->GetunsignedcharNo(j);
            numbers[j] = repository->GetDFPValueNo(j);
        }
        int32_t sets = repository->Howmany();
        // Same order and types as in ReadTheSets. Only the count's block has a name, which is why
        // the reader treats it apart.
        if (file->writeblock(nullptr, &active, kBlock_i_32, 1) && file->writeblock(nullptr, bytes, kBlock_i_8, 5)
            && file->writeblock(nullptr, numbers, kBlock_f_64, 5) && file->writeblock("NumSets", &sets, kBlock_i_32, 1)) {
            for (int32_t i = 0; i < sets; ++i) {
                auto* set = static_cast<SearchableBxNamedObjectList*>(repository->GetPointerToDataAbsolutePos(i));
                const char* name = repository->GetPointerToTextAbsolutePos(i);
                if (!set || !file->writePlainSearchableBxNamedObjectList(name && *name ? name : nullptr, set)) break;
            }
        }
        file->writeEndOfBlock(kRecordsBlock);
    }
    // A run with a failure leaves the old file: the handler renames only a whole one.
    return prefs_files::ClosePreferenceRepository(file, PreferenceFilePath(prefs_files::kDateTimeRepositoryFile));
}

// Copies the active set's texts into the shared formatter by position. Nothing is reset first: a
// missing or empty text leaves the name the formatter already has. A set of 30 texts thus changes
// the short months only up to index 29 - 26 = 3, April.
void ApplicationUserData::ApplyTheActiveDateTimeSet()
{
    if (!TheDateTimeRepository || !TheDateTimeObject) return;
    const int32_t active = static_cast<int32_t>(TheDateTimeRepository->GetActiveItem());
    if (active == -1) return;
    // The getter checks the range, so an active item beyond the sets changes nothing.
    SearchableBxNamedObjectList* set = GetPointerToDateTimeTokenList(active);
    if (!set) return;
    for (int p = 0; p < kTokenCount; ++p) {
        char* text = set->GetPointerToTextAbsolutePos(p);   // logs a missing position
        if (!text || !*text) continue;
        // The offsets undo the order of TokenSetOfTheFormatter and must change with it: position
        // 20 is short day 1, position 30 short month 4.
        if (p < 7) ChangeLongDayString(p, text);
        else if (p < 19) ChangeLongMonthString(p - 7, text);
        else if (p < 26) ChangeShortDayString(p - 19, text);
        else if (p < 38) ChangeShortMonthString(p - 26, text);
        else if (p == 38) ChangeAMToken(text);
        else ChangePMToken(text);
    }
}

// The order matters: the new repository may take its "English" names from the formatter, so it is
// made before the active set is applied.
void ApplicationUserData::CopyTheDateTimeRepositoryIntoTheFormatter()
{
    ReleaseTheDateTimeRepository();
    TheDateTimeRepository = CreateTheDateTimeRepository();
    ApplyTheActiveDateTimeSet();
}

// Takes ownership of the list and its sets; null is ignored and the current repository stays.
// Passing the current one just applies it again. Otherwise the old sets are freed, and pointers
// obtained from them earlier become invalid.
void ApplicationUserData::ReplaceDateTimeTokenListRepository(SearchableBxNamedObjectList* repository)
{
    if (!repository) return;
    SearchableBxNamedObjectList* old = TheDateTimeRepository;
    TheDateTimeRepository = repository;
    ApplyTheActiveDateTimeSet();
    if (old != repository) DeleteTokenSets(old);
}

void ApplicationUserData::ReleaseTheDateTimeRepository()
{
    DeleteTokenSets(TheDateTimeRepository);
    // Cleared so that the getters answer "none" afterwards and a second release does nothing.
    TheDateTimeRepository = nullptr;
}

int ApplicationUserData::GetActiveIndexForTheDateTimeRepository()
{
    // -1 means either that there is no repository or that no set is active.
    return TheDateTimeRepository ? static_cast<int>(TheDateTimeRepository->GetActiveItem()) : -1;
}

int ApplicationUserData::HowmanyDateTimeObjectsInRepository()
{
    return TheDateTimeRepository ? TheDateTimeRepository->Howmany() : 0;
}

SearchableBxNamedObjectList* ApplicationUserData::GetPointerToDateTimeTokenList(long n)
{
    // The range is tested on the long, before the cast to 32 bits could change a large value.
    if (!TheDateTimeRepository || n < 0 || n >= TheDateTimeRepository->Howmany()) return nullptr;
    return static_cast<SearchableBxNamedObjectList*>(TheDateTimeRepository->GetPointerToDataAbsolutePos((int32_t)n));
}

char* ApplicationUserData::GetPointerToNameOfDateTimeToken(long n)
{
    if (!TheDateTimeRepository || n < 0 || n >= TheDateTimeRepository->Howmany()) return nullptr;
    // The name belongs to the repository and is lost when that is released or replaced.
    return TheDateTimeRepository->GetPointerToTextAbsolutePos((int32_t)n);
}

// ---- the shared formatter's names ----------------------------------------------------------------

void ApplicationDates::ChangeLongDayString(long index, char* text)
{
    // The index is passed on without a range test at this level; ApplyTheActiveDateTimeSet gives 0
    // to 6 here, and 0 to 11 for months.
    if (TheDateTimeObject) TheDateTimeObject->ChangeLongDayString((int)index, text);
}

void ApplicationDates::ChangeShortDayString(long index, char* text)
{
    if (TheDateTimeObject) TheDateTimeObject->ChangeShortDayString((int)index, text);
}

void ApplicationDates::ChangeLongMonthString(long index, char* text)
{
    if (TheDateTimeObject) TheDateTimeObject->ChangeLongMonthString((int)index, text);
}

void ApplicationDates::ChangeShortMonthString(long index, char* text)
{
    if (TheDateTimeObject) TheDateTimeObject->ChangeShortMonthString((int)index, text);
}

char* ApplicationDates::GetPointerToLongDayString(long index)
{
    // Null stands for both a missing formatter and an index outside 0 to 6, where 0 is Sunday.
    return TheDateTimeObject && index >= 0 && index < 7 ? TheDateTimeObject->GetPointerToLongDayString((int)index) : nullptr;
}

char* ApplicationDates::GetPointerToShortDayString(long index)
{
    return TheDateTimeObject && index >= 0 && index < 7 ? TheDateTimeObject->GetPointerToShortDayString((int)index)
                                                        : nullptr;
}

char* ApplicationDates::GetPointerToLongMonthString(long index)
{
    // Months count from 0, so December is 11 and 12 already gives null.
    return TheDateTimeObject && index >= 0 && index < 12 ? TheDateTimeObject->GetPointerToLongMonthString((int)index)
                                                         : nullptr;
}

char* ApplicationDates::GetPointerToShortMonthString(long index)
{
    return TheDateTimeObject && index >= 0 && index < 12 ? TheDateTimeObject->GetPointerToShortMonthString((int)index)
                                                         : nullptr;
}

void ApplicationDates::ChangeAMToken(char* text)
{
    if (TheDateTimeObject) TheDateTimeObject->ChangeAMToken(text);
}

void ApplicationDates::ChangePMToken(char* text)
{
    if (TheDateTimeObject) TheDateTimeObject->ChangePMToken(text);
}

char* ApplicationDates::GetPointerToAMToken()
{
    return TheDateTimeObject ? TheDateTimeObject->GetPointerToAMToken() : nullptr;
}

char* ApplicationDates::GetPointerToPMToken()
{
    return TheDateTimeObject ? TheDateTimeObject->GetPointerToPMToken() : nullptr;
}

double ApplicationDates::GetCurrentDateTimeAsExtendedBitPattern()
{
    // Callers have to test for the undefined value before they use the result as a date.
    return TheDateTimeObject ? TheDateTimeObject->GetCurrentDateTimeAsExtendedBitPattern() : UNDEFINED_VALUE;
}

double ApplicationDates::GetMostLikelyNextValue(double value, double step, double min, double max,
                                                      int formatType, char* pattern)
{
    // Without a formatter the value comes back unchanged, so a caller stepping towards a limit
    // makes no progress.
    return TheDateTimeObject ? TheDateTimeObject->GetMostLikelyNextValue(value, step, min, max, formatType, pattern)
                             : value;
}

// ---- date text in a variable's format ---------------------------------------------------------------

void ApplicationDates::GetDateStringfromDFPExtendedOrMacOS(double value, char* text, Str255* work,
                                                                 VariableFormatRec* format, int selector,
                                                                 char* customFormat)
{
    // The buffer must have room for 256 bytes: the 255 characters a Str255 can hold and the
    // terminator.
    GetDateStringfromDFPExtendedOrMacOS(value, text, 256, work, format, selector, customFormat);
}

void ApplicationDates::GetDateStringfromDFPExtendedOrMacOS(double value, char* text, size_t size,
                                                                 Str255* work, VariableFormatRec* format,
                                                                 int selector, char* customFormat)
{
    // Only this branch uses the selector and the custom format; the system form below ignores
    // them. A null format also takes the system form, as a long date.
    if (format && IsDateFormatExtendedDateFormat(format)) {
        GetDateStringfromDFPExtendedOrMacOS(value, text, size, work, 1, selector, customFormat);
        return;
    }
    Str255 scratch;
    // The caller may leave out the work string; the text is then built in a local one.
    if (!work) work = &scratch;
    (*work)[0] = 0;
    // Emptied beforehand, so a value without a date text does not leave the buffer's old content
    // behind.
    if (text && size) text[0] = 0;
    // The system date text over the whole range of seconds; the undefined value gives none.
    const DateForm form = format ? GetMacOSDateFormForVariableFormatRec(format) : longDate;
    GetDateStringfromDFP(value, work, form);
    // A Str255 keeps its length in byte 0 and its characters from byte 1, so the copy starts one
    // byte in. Only the copy is held to size; the work string keeps the full text.
    if (text && size) CopyTextWithinSize(text, size, reinterpret_cast<const char*>(*work + 1), (*work)[0]);
}
