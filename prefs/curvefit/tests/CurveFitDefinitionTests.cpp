// Curve fits per variable pair: the look-ups of chart drawers and the preference file's
// section in its current and older forms.
#include "prefs/testing/PreferencesTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "platform/files/Files.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <cstring>
#include <memory>

namespace {

// The tests put records straight into the application's two named lists, then check what comes
// back through the pair look-ups and through a saved section. The fixture builds pair records and
// opens files by path; each test closes what it opens. The first test stays in memory. The second
// saves once, cuts an older file out of the current bytes, and loads each variant into fresh
// lists.
class CurveFits : public PreferencesTest {
protected:
    void Add(const char* name, const char* x, const char* y, int type, int active, const uint8_t* options = nullptr)
    {
        auto* r = new TheVariablePairCurveFitDefinition;
        // Plain new leaves the fields of this struct indeterminate, so the initializer has to run
        // before any field is set.
        InitializeTheVariablePairCurveFitDefinition(r);
        std::strcpy(r->xVariableName, x);
        std::strcpy(r->yVariableName, y);
        r->curveFitType = type;
        r->isActive = (uint8_t)active;
        if (options) std::memcpy(r->fitOptions, options, 4);
        // Type 9 needs an equation and its parameters, or there would be nothing to compile for
        // the look-up of compiled functions.
        if (type == 9) std::strcpy(r->userEquation, "y=a*x");
        if (type == 9) std::strcpy(r->userParameters, "a=2;");
        int ok = 0;
        app->GetPointerToPairedCurveFit()->Insert(name, r, &ok);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(ok);
    }
    int Open(const std::string& path, SInt8 permission)
    {
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        int ref = 0;
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_EQ(FSpOpenDF(&spec, permission, &ref), noErr);
        return ref;
    }
};

} // namespace

TEST_F(CurveFits, TheFitsOfAPair)
{
    const uint8_t options[4] = {1, 1, 1, 0};
    // Of the four records only "one" and "two" may be found: "off" has the right pair but is
    // inactive, "other" is active but has another Y variable.
    Add("one", "SiO2", "MgO", 1, 1, options);
    Add("off", "SiO2", "MgO", 3, 0);
    Add("two", "SiO2", "MgO", 9, 1);
    Add("other", "SiO2", "CaO", 4, 1);
    EXPECT_EQ(app->GetFirstTypeOfCurveFitFforThisPair(const_cast<char*>("sio2"), const_cast<char*>("MGO")), 1);
    EXPECT_EQ(app->GetFirstTypeOfCurveFitFforThisPair(nullptr, const_cast<char*>("MgO")), 0);
    long count = 0;
    char* first = nullptr;
    unsigned char *second = nullptr, *third = nullptr;
    std::unique_ptr<char[]> types(app->GetAllTypesOfCurveFitFforThisPair(const_cast<char*>("sio2"), const_cast<char*>("mgo"),
                                                                         &count, &first, &second, &third));
    ASSERT_EQ(count, 2);
    EXPECT_EQ(types[0], 1);
    EXPECT_EQ(types[1], 9);
    // The option bytes 1, 1, 1, 0 of record "one" arrive as the three values 1, 3, 0, so the
    // arrays are not a byte for byte copy of the options.
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(second[0], 3);
    EXPECT_EQ(third[0], 0);
    EXPECT_EQ(first[1], 2);   // the polynomial order of other types
    delete[] first;
    delete[] second;
    delete[] third;
    long functions = 0;
    // Only the array is released here; the compiled functions in it belong to their records.
    std::unique_ptr<void*[]> compiled(app->CreateVoidPointerListToAlltUserDefinedCompiledCurveFitsForThisPair(
        const_cast<char*>("SiO2"), const_cast<char*>("MgO"), &functions));
    ASSERT_EQ(functions, 1);
    EXPECT_NE(compiled[0], nullptr);
}

TEST_F(CurveFits, TheSectionReadsBothFormsAndRefusesOthers)
{
    const uint8_t options[4] = {1, 1, 1, 0};
    Add("one", "SiO2", "MgO", 1, 1, options);
    auto* f = new LibraryFunctionForCurveFits;
    std::strcpy(f->equation, "y=a+b*x");
    std::strcpy(f->parameters, "a=1;b=2;");
    int ok = 0;
    app->GetTheListOfUserDefinedLibraryFunctions()->Insert("line", f, &ok);
    const std::string path = PathOf("fits.pre");
    Make("fits.pre", "");
    int ref = Open(path, fsRdWrPerm);
    ASSERT_TRUE(app->SaveCurveFitDefinitionsForUser((short)ref));
    FSClose(ref);
    const std::string current = Read(path);
    // Header, pair count, name length, "one", pair record, function count, name length, "line",
    // library record: 1,979 bytes in all.
    ASSERT_EQ(current.size(), 24u + 4 + 4 + 3 + 1164 + 4 + 4 + 4 + 768);
    // The tag has 21 characters; the 22nd byte compared is its terminator.
    EXPECT_EQ(current.substr(0, 22), std::string("UserdefAndPaired 0017", 22));

    // The older form: records of 1,036 bytes without the options.
    std::string older = current.substr(0, 24);
    older.replace(0, 21, "UserdefAndPaired 0015");
    // The pair record starts at 24 + 11 = 35. Its first 1,032 bytes end just before the options,
    // and four zero bytes for the function slot make 1,036.
    older += current.substr(24, 4 + 4 + 3) + current.substr(24 + 11, 1032) + std::string(4, '\0');
    older += current.substr(24 + 11 + 1164);
    // The loaded field serves both as the expected result and as the expected number of pairs. The
    // foreign case has 54 bytes, more than a header, so it is refused for its content and not for
    // being short.
    struct Case {
        std::string bytes;
        int loaded;
        int optionsKept;
    } cases[] = {{current, 1, 1}, {older, 1, 0}, {"Foreign header" + std::string(40, '\0'), 0, 0}};
    for (const Case& c : cases) {
        // Fresh lists make sure that the counts below come from this load alone.
        app->ReleaseTheNamedPreferenceLists();
        ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        Make("fits.pre", c.bytes);
        ref = Open(path, fsRdPerm);
        EXPECT_EQ(app->LoadCurveFitDefinitionsForUser((short)ref), c.loaded);
        FSClose(ref);
        SearchableBxNamedObjectList* pairs = app->GetPointerToPairedCurveFit();
        ASSERT_EQ(pairs->Howmany(), c.loaded);
        if (!c.loaded) continue;
        auto* r = static_cast<TheVariablePairCurveFitDefinition*>(pairs->GetPointerToDataAbsolutePos(0));
        EXPECT_STREQ(r->yVariableName, "MgO");
        EXPECT_EQ(r->fitOptions[1], c.optionsKept ? 1 : 0);
        auto* g = static_cast<LibraryFunctionForCurveFits*>(app->GetTheListOfUserDefinedLibraryFunctions()->GetPointerToDataAbsolutePos(0));
        // The library record follows the pair record, so this text is right only if the reader
        // stepped over the pair by the size of its own form.
        EXPECT_STREQ(g->parameters, "a=1;b=2;");
    }
}
