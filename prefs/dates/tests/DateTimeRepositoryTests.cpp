// The repository of day and month name sets, its file, the names it gives the shared
// formatter at start-up, and the date texts of a variable's format.
#include "prefs/testing/PreferencesTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/LabelFormat.h"

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kGerman = {
    "Sonntag", "Montag",  "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Januar",  "Februar", "März",
    "April",   "Mai",     "Juni",     "Juli",     "August",     "September", "Oktober", "November", "Dezember",
    "So",      "Mo",      "Di",       "Mi",       "Do",         "Fr",      "Sa",      "Jan",     "Feb",     "Mär",
    "Apr",     "Mai",     "Jun",      "Jul",      "Aug",        "Sep",     "Okt",     "Nov",     "Dez",     "vorm.",
    "nachm."};

class DateTimeRepository : public PreferencesTest {
protected:
    static SearchableBxNamedObjectList* Set(const std::vector<std::string>& texts, size_t n)
    {
        auto* set = new SearchableBxNamedObjectList;
        int ok = 0;
        for (size_t i = 0; i < n && i < texts.size(); ++i) set->Insert(texts[i].c_str(), &ok);
        return set;
    }
    // A repository of the named sets, saved as the user's file.
    void SaveRepository(const std::vector<std::pair<std::string, SearchableBxNamedObjectList*>>& sets, int active)
    {
        auto* repository = new SearchableBxNamedObjectList;
        int ok = 0;
        for (const auto& [name, set] : sets) repository->Insert(name.c_str(), set, &ok);
        repository->SetActiveItem((uint32_t)active);
        app->ReplaceDateTimeTokenListRepository(repository);
        ASSERT_EQ(app->SaveTheDateTimeRepository(), 1);
    }
    // A new run: a fresh formatter, then start-up's step that reads the repository.
    void StartAgain()
    {
        Restart();
        app->CopyTheDateTimeRepositoryIntoTheFormatter();
    }
    std::string Text(long set, int position)
    {
        SearchableBxNamedObjectList* list = app->GetPointerToDateTimeTokenList(set);
        return list && position < list->Howmany() ? list->GetPointerToTextAbsolutePos(position) : "<none>";
    }
};

TEST_F(DateTimeRepository, FirstStartMakesTheEnglishSetFromTheFormattersNames)
{
    app->CopyTheDateTimeRepositoryIntoTheFormatter();
    ASSERT_EQ(app->HowmanyDateTimeObjectsInRepository(), 1);
    EXPECT_STREQ(app->GetPointerToNameOfDateTimeToken(0), "English");
    EXPECT_EQ(app->GetActiveIndexForTheDateTimeRepository(), 0);
    EXPECT_EQ(app->GetPointerToDateTimeTokenList(0)->Howmany(), 40);
    const std::pair<int, const char*> expected[] = {{0, "Sunday"}, {7, "January"}, {19, "Sun"},
                                                   {26, "Jan"},   {38, "AM"},      {39, "PM"}};
    for (const auto& [position, text] : expected) EXPECT_EQ(Text(0, position), text) << position;
    // Out of range: null, and the getters of the formatter's names likewise.
    EXPECT_EQ(app->GetPointerToDateTimeTokenList(1), nullptr);
    EXPECT_EQ(app->GetPointerToNameOfDateTimeToken(-1), nullptr);
    EXPECT_EQ(app->GetPointerToLongDayString(7), nullptr);
    EXPECT_EQ(app->GetPointerToShortMonthString(-1), nullptr);
    EXPECT_STREQ(app->GetPointerToLongMonthString(11), "December");
    // Loading made no file.
    EXPECT_FALSE(Exists(root_ + "/config/Brennix/DateTimeStringRepository.pre"));
}

namespace {
size_t DateTimeLogCount(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}
} // namespace

TEST_F(DateTimeRepository, StoredSetsComeBackAndTheActiveOneReachesTheFormatter)
{
    struct Case {
        const char* what;
        std::vector<std::string> names;   // set names in file order, the German set first
        int active;
        int expectedCount;
        int expectedActive;
        const char* monday;               // the formatter's long name of Monday after start-up
    };
    const Case cases[] = {
        {"German and english in lower case", {"Deutsch", "english"}, 0, 2, 0, "Montag"},
        {"German only: English appended, the first set active", {"Deutsch"}, 1, 2, 0, "Montag"},
        {"English active at position 1", {"Deutsch", "English"}, 1, 2, 1, "Monday"},
        // An active set past the sets read (or below them) becomes the first one.
        {"active set past the end", {"Deutsch", "English"}, 7, 2, 0, "Montag"},
        {"active set below zero", {"Deutsch", "English"}, -5, 2, 0, "Montag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, SearchableBxNamedObjectList*>> sets;
        for (const std::string& name : c.names)
            sets.push_back({name, name == "Deutsch" ? Set(kGerman, 40) : Set({}, 0)});
        SaveRepository(sets, c.active);
        StartAgain();
        ASSERT_EQ(app->HowmanyDateTimeObjectsInRepository(), c.expectedCount);
        EXPECT_EQ(app->GetActiveIndexForTheDateTimeRepository(), c.expectedActive);
        EXPECT_STREQ(app->GetPointerToLongDayString(1), c.monday);
        EXPECT_NE(app->GetPointerToDateTimeTokenList(app->GetActiveIndexForTheDateTimeRepository()), nullptr);
        const size_t logged = DateTimeLogCount(TakeLog(), "the active set is out of range");
        const bool outside = c.active < 0 || c.active >= static_cast<int>(c.names.size());
        EXPECT_EQ(logged, outside ? 1u : 0u);
        EXPECT_EQ(Text(0, 39), "nachm.");
        if (c.names.size() == 1) {
            EXPECT_STREQ(app->GetPointerToNameOfDateTimeToken(1), "English");
        }
    }
}

TEST_F(DateTimeRepository, SavingKeepsTheSlotsAndAShortSetChangesOnlyItsPositions)
{
    SearchableBxNamedObjectList* shortSet = Set(kGerman, 30);
    shortSet->SetunsignedcharNo(4, 9);
    shortSet->SetDFPValueNo(2, -2.5);
    auto* repository = new SearchableBxNamedObjectList;
    int ok = 0;
    repository->Insert("English", Set({}, 0), &ok);
    repository->Insert("Kurz", shortSet, &ok);
    repository->SetActiveItem(1);
    repository->SetunsignedcharNo(0, 7);
    repository->SetDFPValueNo(4, 1e300);
    app->ReplaceDateTimeTokenListRepository(repository);
    ASSERT_EQ(app->SaveTheDateTimeRepository(), 1);
    struct stat info;
    ASSERT_EQ(stat((root_ + "/config/Brennix/DateTimeStringRepository.pre").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    Restart();
    TakeLog();
    app->CopyTheDateTimeRepositoryIntoTheFormatter();
    ASSERT_EQ(app->HowmanyDateTimeObjectsInRepository(), 2);
    EXPECT_EQ(app->GetActiveIndexForTheDateTimeRepository(), 1);
    SearchableBxNamedObjectList* read = app->GetPointerToDateTimeTokenList(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Howmany(), 30);
    EXPECT_EQ(read->GetunsignedcharNo(4), 9);
    EXPECT_EQ(read->GetDFPValueNo(2), -2.5);
    // Positions 0-29 reached the formatter; the short months from the fifth on and the
    // AM/PM tokens kept their names, each missing position logged.
    EXPECT_STREQ(app->GetPointerToLongMonthString(11), "Dezember");
    EXPECT_STREQ(app->GetPointerToShortMonthString(3), "Apr");
    EXPECT_STREQ(app->GetPointerToShortMonthString(4), "May");
    EXPECT_STREQ(app->GetPointerToAMToken(), "AM");
    const std::string log = TakeLog();
    size_t lines = 0;
    for (size_t at = log.find("Index err"); at != std::string::npos; at = log.find("Index err", at + 1)) ++lines;
    EXPECT_EQ(lines, 10u);
    // The repository's own slots, saved again from the second run, read back the same.
    ASSERT_EQ(app->SaveTheDateTimeRepository(), 1);
    StartAgain();
    EXPECT_EQ(app->GetActiveIndexForTheDateTimeRepository(), 1);
    EXPECT_EQ(app->GetTheDateTimeRepository()->GetunsignedcharNo(0), 7);
    EXPECT_EQ(app->GetTheDateTimeRepository()->GetDFPValueNo(4), 1e300);
    SearchableBxNamedObjectList* again = app->GetPointerToDateTimeTokenList(1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetDFPValueNo(2), -2.5);
}

TEST_F(DateTimeRepository, DamagedFilesKeepWhatWasRead)
{
    const std::string path = root_ + "/config/Brennix/DateTimeStringRepository.pre";
    SaveRepository({{"Deutsch", Set(kGerman, 40)}, {"Zweites", Set(kGerman, 40)}}, 0);
    const std::string whole = Read(path);
    for (size_t cut : {size_t(0), size_t(40), whole.size() / 2, whole.size() - 9}) {
        SCOPED_TRACE(cut);
        Make("config/Brennix/DateTimeStringRepository.pre", whole.substr(0, cut));
        StartAgain();
        // Whatever was read stays; the English set is always there, and nothing crashed.
        ASSERT_GE(app->HowmanyDateTimeObjectsInRepository(), 1);
        EXPECT_GE(app->GetActiveIndexForTheDateTimeRepository(), 0);
    }
}

TEST_F(DateTimeRepository, DateTextOfAVariablesFormat)
{
    char text[256];
    Str255 work;
    VariableFormatRec system;
    system.kind = 12;
    SetMacOSDateFormatForVariableFormatRec(&system, 0);
    // The undefined value gives no text in either buffer.
    std::memset(text, 'x', sizeof text);
    app->GetDateStringfromDFPExtendedOrMacOS(UNDEFINED_VALUE, text, &work, &system, 1, nullptr);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(work[0], 0);
    // A system date after 2040 is not clamped: 5e9 seconds after 1904 fall in 2062.
    app->GetDateStringfromDFPExtendedOrMacOS(5.0e9, text, &work, &system, 1, nullptr);
    EXPECT_NE(std::string(text).find("2062"), std::string::npos) << text;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(work + 1), work[0]), text);
    // An extended format goes through the shared formatter; the sized form stays within size.
    VariableFormatRec extended;
    extended.kind = 12;
    SetDateFormatToExtendedFormat(&extended);
    double seconds = 0;   // 1 January 1904
    double value = app->GetExtendedBitPatternFromMacOSBitPattern(&seconds);
    char pattern[] = "dddd d mmmm yyyy";
    app->GetDateStringfromDFPExtendedOrMacOS(value, text, &work, &extended, 0, pattern);
    EXPECT_STREQ(text, "Friday 1 January 1904");
    char small[8];
    app->GetDateStringfromDFPExtendedOrMacOS(value, small, sizeof small, &work, &extended, 0, pattern);
    EXPECT_STREQ(small, "Friday ");
    EXPECT_EQ(work[0], std::strlen("Friday 1 January 1904"));
}

} // namespace
