// Spider definitions: elements and factors, the match against a data view, the chart's
// ranges, and the stored record.
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"

#include "foundation/collections/NamedObjectList.h"
#include "platform/files/Files.h"
#include "tests/support/ScratchFolderTest.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Stands for a missing value in these tests. It is an ordinary finite double, so EXPECT_EQ can
// compare it exactly, which would not work with a NaN.
const double kUndefined = 1.7976931348623158e307;

class SpiderDefinition : public ScratchFolderTest {
protected:
    // A file at path opened for reading and writing.
    int Open(const std::string& path)
    {
        // Make takes a name relative to the scratch folder, so the root and the separator after it
        // are cut off; path must therefore lie under root_. The file is created empty first so
        // that there is something to open.
        Make(path.substr(root_.size() + 1), "");
        FSSpec spec;
        EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
        int ref = 0;
        EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
        return ref;
    }
    // Creates nothing, so the file must already exist. The caller closes the returned reference
    // with FSClose, as with Open.
    int OpenForReading(const std::string& path)
    {
        FSSpec spec;
        EXPECT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
        int ref = 0;
        EXPECT_EQ(FSpOpenDF(&spec, fsRdPerm, &ref), noErr);
        return ref;
    }
    // The tests address these elements by position: La is 0, Ce is 1 and Nd is 2. The third
    // argument is the factor that GetFactorAbsolutePos answers, so changing the order or the
    // numbers here breaks expectations further down.
    static std::unique_ptr<GeoChemicalSpiderDiaClass> Make3()
    {
        int ok = 0;
        auto d = std::make_unique<GeoChemicalSpiderDiaClass>("REE", &ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(d->AddNewItem("La", "La", 0.237, 1, 0, 1.0));
        EXPECT_TRUE(d->AddNewItem("Ce", "Ce", 0.613, 1, 0, 1.0));
        EXPECT_TRUE(d->AddNewItem("Nd", "Nd", 0.457, 1, 0, 1.0));
        return d;
    }
};

} // namespace

TEST_F(SpiderDefinition, NamesElementsFactorsAndDoubleNormalisation)
{
    // Starts at 1 so that the 0 below proves the constructor wrote it when refusing the empty
    // name.
    int ok = 1;
    GeoChemicalSpiderDiaClass empty("", &ok);
    EXPECT_EQ(ok, 0);
    GeoChemicalSpiderDiaClass tooLong(std::string(256, 'a').c_str(), &ok);
    EXPECT_EQ(ok, 0);
    auto d = Make3();
    EXPECT_EQ(d->AddNewItem("la", "x", 1, 1, 0, 1), 0);   // letter case ignored
    EXPECT_EQ(d->Howmany(), 3);
    // A factor of 0 is accepted but answered as 1.0, whether it is set by name, as here, or by
    // position, as below.
    EXPECT_TRUE(d->ChangeFactorForVariable("Ce", 0));
    EXPECT_EQ(d->GetFactorAbsolutePos(1), 1.0);
    EXPECT_TRUE(d->SetFactorAbsolutePos(2, 0));
    EXPECT_EQ(d->GetFactorAbsolutePos(2), 1.0);
    EXPECT_TRUE(d->SetDoubleNormValue(0, 7.0));
    EXPECT_TRUE(d->SetDoubleNormalizationStateAbsolutePos(0, 1));
    // At most one element carries the flag: setting it on Nd takes it from La, whose value 7.0
    // stays. Clearing it on Nd afterwards does not give it back to La.
    EXPECT_TRUE(d->SetDoubleNormalizationStateAbsolutePos(2, 1));
    double value = 0;
    EXPECT_EQ(d->IsDoubleNormalizationStateAbsolutePos(0, &value), 0);
    EXPECT_EQ(value, 7.0);    // the value comes out even with the flag off
    EXPECT_EQ(d->IsDoubleNormalizationStateAbsolutePos(2, &value), 1);
    EXPECT_TRUE(d->SetDoubleNormalizationStateAbsolutePos(2, 0));
    EXPECT_EQ(d->IsDoubleNormalizationStateAbsolutePos(0, &value), 0);
    // Deletion also ignores letter case, and the elements behind close up, so Nd moves from
    // position 2 to 1.
    EXPECT_TRUE(d->DeleteTheVariableEntry("CE"));
    EXPECT_EQ(d->Howmany(), 2);
    EXPECT_STREQ(d->GetPointerToVariableNameProxyAbsolutePos(1), "Nd");
}

TEST_F(SpiderDefinition, ElementsAreMatchedToTheDataViewsVariables)
{
    auto d = Make3();
    SearchableBxNamedObjectList variables;
    int ok = 0;
    variables.Insert("SiO2", &ok);
    variables.Insert("la", &ok);
    variables.Insert("Nd", &ok);
    long count = 0;
    // The caller owns the array, which has to be released with delete[]; the array form of
    // unique_ptr does that. It holds the matches only, in the order of the elements: La is found
    // at variable 1 and Nd at 2, while Ce takes no slot.
    std::unique_ptr<int32_t[]> positions(d->CreateListOfVariableIndexes(&variables, &count));
    ASSERT_TRUE(positions);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(positions[0], 1);
    EXPECT_EQ(positions[1], 2);
    // These are slots in the compact array and not variable indexes: Nd answers 1 because
    // positions[1] is its entry, and the missing Ce answers -1.
    EXPECT_EQ(d->GetPositionInArrayProvidedIndefineddata(0), 0);
    EXPECT_EQ(d->GetPositionInArrayProvidedIndefineddata(1), -1);
    EXPECT_EQ(d->GetPositionInArrayProvidedIndefineddata(2), 1);
    EXPECT_EQ(d->GetNumberOfElementsFound(), 2);
    SearchableBxNamedObjectList none;
    none.Insert("Zr", &ok);
    EXPECT_EQ(d->CreateListOfVariableIndexes(&none, &count), nullptr);
    EXPECT_EQ(count, 0);
    // A match that finds nothing also wipes the earlier one, so La no longer answers slot 0.
    EXPECT_EQ(d->GetPositionInArrayProvidedIndefineddata(0), -1);
}

TEST_F(SpiderDefinition, RangesOfTheChart)
{
    int ok = 0;
    GeoChemicalSpiderDiaClass d("Range", &ok);
    ASSERT_TRUE(d.AddNewItem("A", "A", 1, 1, 0, 1));
    ASSERT_TRUE(d.AddNewItem("B", "B", 1, 1, 0, 1));
    SearchableBxNamedObjectList variables;
    variables.Insert("A", &ok);
    variables.Insert("B", &ok);
    long count = 0;
    // Called for the match it records in d; the array itself is not needed and is released at
    // once.
    delete[] d.CreateListOfVariableIndexes(&variables, &count);
    double minima[2] = {0.3, 5}, maxima[2] = {10, 800};
    double xMin, xMax, xStep, yMin, yMax, yStep, xLogMin, yLogMin, xLogMax, yLogMax, aXMin, aXMax, aYMin, aYMax;
    auto run = [&] {
        return d.CalculateExtremalValues(minima, maxima, &xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xLogMin,
                                         &yLogMin, &xLogMax, &yLogMax, &aXMin, &aXMax, &aYMin, &aYMax);
    };
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(xMax, 2);
    // With both factors 1 the quotients equal the extremes: A spans 0.3 to 10 and B 5 to 800, so
    // together 0.3 to 800.
    EXPECT_EQ(aYMin, 0.3);
    EXPECT_EQ(aYMax, 800);
    EXPECT_NEAR(yMin, 0.1, 1e-12);            // the rounded 0 becomes a power of ten
    // The log maximum is rounded outwards to a power of ten, here from 800 to 1000.
    EXPECT_NEAR(yLogMax, 1000, 1e-9);
    EXPECT_EQ(xLogMin, kUndefined);
    // A minimum set by hand replaces the calculated one in both yMin and yLogMin, which is why the
    // comparison is now exact.
    d.SetYMinLogValue(0.1);
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(yMin, 0.1);
    EXPECT_EQ(yLogMin, 0.1);
    // A negative factor swaps the quotients; undefined extremes contribute nothing.
    d.SetFactorAbsolutePos(1, -2);
    // Leaves only B: 5 / -2 = -2.5 and 800 / -2 = -400, so the old maximum gives the new minimum.
    minima[0] = kUndefined;
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(aYMin, -400);
    EXPECT_EQ(aYMax, -2.5);
    // No element with defined extremes: nothing is written.
    minima[1] = kUndefined;
    // A marker that no calculation here would give, so finding it again shows that the output was
    // left alone.
    yMin = 42;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(yMin, 42);
}

TEST_F(SpiderDefinition, TheStoredRecordReadsBack)
{
    int ok = 0;
    GeoChemicalSpiderDiaClass empty("Empty", &ok);
    const std::string emptyPath = PathOf("empty.pre");
    int ref = Open(emptyPath);
    ASSERT_TRUE(empty.SaveGeochemicalSpiderObject((short)ref));
    FSClose(ref);
    const std::string bytes = Read(emptyPath);
    ASSERT_EQ(bytes.size(), 278u);
    // Starts at 5, the length of "Empty", and runs to the end of the 256-byte name field, so no
    // leftover memory may reach the file.
    for (size_t i = 5; i < 256; ++i) ASSERT_EQ(bytes[i], 0) << "zero behind the name, at " << i;

    auto d = Make3();
    d->ChangeFactorForVariable("Nd", 0);   // stored as 0, answered as 1
    d->SetYMinMaxLogValues(0.1, 1000);
    d->SetDrawHorizontalLineAtYEqualOne(1);
    const std::string path = PathOf("three.pre");
    ref = Open(path);
    ASSERT_TRUE(d->SaveGeochemicalSpiderObject((short)ref));
    FSClose(ref);
    ref = OpenForReading(path);
    // The constructor refuses an empty name, so a placeholder is given; reading replaces it with
    // the stored one.
    GeoChemicalSpiderDiaClass back("Dummy", &ok);
    ASSERT_TRUE(back.ReadGeoChemicalSpiderObject((short)ref));
    FSClose(ref);
    EXPECT_STREQ(back.GetPointerToName(), "REE");
    ASSERT_EQ(back.Howmany(), 3);
    EXPECT_EQ(back.GetFactorAbsolutePos(0), 0.237);
    EXPECT_EQ(back.GetFactorAbsolutePos(2), 1.0);
    EXPECT_EQ(back.GetYMaxLogValue(), 1000);
    EXPECT_EQ(back.GetDrawHorizontalLineAtYEqualOne(), 1);

    // A repeated element, a negative name length and a count past the data all fail.
    std::string repeated = Read(path);
    // The entries start right after the 278 bytes of an empty record. The entry size of 36 holds
    // only because the names in Make3 have two letters; other names would shift the offsets
    // patched below.
    const size_t firstEntry = 278, entry = 4 + 2 + 4 + 4 + 8 + 4 + 2 + 8;
    // The second entry starts at 278 + 36 = 314 and its name follows the 4-byte length, so "Ce" at
    // 318 becomes a second "La".
    repeated.replace(firstEntry + entry + 4, 2, "La");
    std::string negative = Read(path);
    const int32_t minusOne = -1;
    std::memcpy(&negative[firstEntry], &minusOne, 4);
    std::string huge = Read(path);
    const int32_t many = 0x7FFFFFFF;
    // The element count is the last four bytes before the first entry, 274 to 277.
    std::memcpy(&huge[274], &many, 4);
    // The fourth variant is cut at 300 bytes, inside the first entry, which runs from 278 to 313.
    for (const std::string& bad : {repeated, negative, huge, Read(path).substr(0, 300)}) {
        Make("bad.pre", bad);
        ref = OpenForReading(PathOf("bad.pre"));
        GeoChemicalSpiderDiaClass broken("Dummy", &ok);
        EXPECT_EQ(broken.ReadGeoChemicalSpiderObject((short)ref), 0);
        FSClose(ref);
    }
}
