// The global project data file: construction of the database and the reading of its
// top-level entries, colours, reference variables, lithology databases, synonyms,
// formation tops and chemical components. The kerogen and time-dependent blocks are read
// in GlobalProjectBlocks.cpp.
#include "basin/data/GlobalObjectDataBase.h"

#include "basin/data/GlobalProjectTokens.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/text/CoreText.h"
#include "graphics/color/RGBColMod.h"

#include <cstring>
#include <new>

GlobalObjectDataBase::GlobalObjectDataBase(const char* name, int* ok)
{
    // Stays 0 until the first synonym column is allocated. The caller may pass null if it does not
    // want the result.
    if (ok) *ok = 0;
    CopyTextWithinSize(name_, sizeof name_, name);
    // Marks every slot as unset; ReadFormationTops overwrites the ages from index 0 upwards.
    for (double& age : formationAges_) age = -1.0;
    // Column 0 holds the lithology names, and ReadSynonyms writes to it without a null test, so it
    // must exist before a file is read. The other columns are allocated when first needed. The
    // empty parentheses zero the memory, so unused cells are empty strings.
    synonyms_[0] = new (std::nothrow) char[kGlobalSynonymRows][kGlobalNameSize]();
    if (synonyms_[0] && ok) *ok = 1;
}

GlobalObjectDataBase::~GlobalObjectDataBase()
{
    // Each column is one array allocation of fixed-size rows, hence a single delete[] per column;
    // null columns are harmless. The loops below stop at the counts, which are raised only after
    // an object has been created and stored.
    for (auto* column : synonyms_) delete[] column;
    for (int i = 0; i < lithologyCount_; i++) delete lithologies_[i];
    for (int i = 0; i < timeDependentCount_; i++) delete timeDependent_[i];
    for (int i = 0; i < kerogenCount_; i++) delete kerogens_[i];
    for (int i = 0; i < componentCount_; i++) delete components_[i];
}

// ---- Keywords ------------------------------------------------------------------------------------

namespace {

struct GlobalKeyword {
    const char* word;
    int number;
};

// Searches the table from the top and returns the first match. 0 is kept for "not found", so no
// table may use it as a number. The array size N is deduced, so a table can grow without a
// separate count.
template <size_t N>
int DecodeGlobalKeyword(const GlobalKeyword (&table)[N], const char* word)
{
    for (const GlobalKeyword& k : table)
        if (gpf::Is(word, k.word)) return k.number;
    return 0;
}

// The numbers are the case labels of ReadEntry, and 17 to 20 are also passed on to ReadColour as
// the kind of colour. Some words end in a colon and others do not; the text must match the files.
constexpr GlobalKeyword kTopLevelKeywords[] = {
    {"ProjectName:", 1},           {"Longitude_0-360:", 2},    {"LongSignedDirection:", 3},
    {"NorthWesternCorner:", 4},    {"SouthEasternCorner:", 5}, {"PatternCode:", 7},
    {"GlobalReferenceVariables", 8}, {"Lithologies:", 9},      {"KerogenObjects:", 10},
    {"TimeDependentObjects:", 11}, {"VerticalPositionUnit:", 12}, {"LithologySynonyms", 13},
    {"FormationTopAges", 14},      {"ChemicalComponentProperties:", 15}, {"RGBColorCode0_255:", 17},
    {"HSLColorCode:", 18},         {"HSLColorCode0_255:", 19}, {"RGBColorCode:", 20},
    {"Comment", 1000},
};

// The numbers are the case labels in GetTheGlobalReferenceVariables. The words are compared with
// the file's text, so changing a spelling here makes files that use it fail with -9.
constexpr GlobalKeyword kReferenceKeywords[] = {
    {"GrainconductivityReferenceTemperatureCelcius:", 1},
    {"MaximumDeltaZ:", 2},
    {"MinimumNumberOfGridCellsInFormation:", 3},
    {"TheinternalUndefinedValue:", 4},
    {"GrainCompressibility/ThermalExpansionReferenceTemperature_C:", 5},
    {"GrainViscosityReferenceTemperature_C:", 6},
    {"GrainCompressibility/ThermalExpansionReferencePressure_MPa:", 7},
    {"ViscosityMixingExponent:", 8},
    {"KerogenViscosityReferenceTemperatures_C:", 9},
    {"InitialMaxSourcePorosity:", 10},
    {"CubicSplineSmoothScreeningData:", 11},
    {"MaximumVertical1DGridError(m):", 12},
    {"MaximumDeltaTr(Source)BetweenTimeSteps:", 13},
    {"ContourIntervalsDiffSimConcentration:", 14},
    {"ContourIntervalsDiffSimAttributes:", 15},
    {"MaximumDeltaTimeBetweenTimesteps:", 16},
};

// Each number is also an index into the pointer array in GetTheGlobalLithologyDescription, so
// renumbering an entry here would send its value to another field. 9, 10 and 14 have their own
// branches there.
constexpr GlobalKeyword kRockKeywords[] = {
    {"SurfacePorosity:", 1},
    {"CompactionCoefficcient_PrKmExp:", 2},
    {"CompactionCoefficcient_PrKmLinear:", 3},
    {"GrainconductivityAtRefTemp_W/m*degreeC:", 4},
    {"HeatCapacity_J/kgK*E-3:", 5},
    {"GrainDensity:", 6},
    {"BulkViscosity_Poise:", 7},
    {"ShearViscosity_Poise:", 8},
    {"Color:", 9},
    {"Pattern:", 10},
    {"TCorrectionForGrainConductivity_PrDegree:", 11},
    {"GrainCompressibility:", 12},
    {"GrainThermal_Expansion:", 13},
    {"Conc_U(ppm)_Th(ppm)_K(%):", 14},
    {"TOCo:", 15},
    {"HIo:", 16},
    {"VerticalTortuosityPhi10:", 17},
    {"VerticalTortuosityPhi30:", 18},
    {"HorizontalTortuosityPhi10:", 19},
    {"HorizontalTortuosityPhi30:", 20},
    {"PwaveVelocity:", 21},
};

// Numbers 1 to 11 give the place in the value array of ReadComponent, one higher than the index.
// 12 and 13 are recognised so that their values can be read past.
constexpr GlobalKeyword kComponentKeywords[] = {
    {"DStdOil:", 1},          {"DStdGas:", 2},          {"DStdWater:", 3},       {"DStdOilProneKerogenTr0:", 4},
    {"DStdOilProneKerogenTr1:", 5}, {"DStdCoalKerogenTr0:", 6}, {"DStdCoalKerogenTr1:", 7}, {"Molweight:", 8},
    {"PCritical:", 9},        {"TCritical:", 10},       {"AccentricFactor:", 11}, {"BinaryInteractionFactor:", 12},
    {"IdealGasHeatCapacityConstants:", 13},
};

// One table serves both flags and units, so each caller has to test for the numbers it accepts:
// "TRUE" given as a unit decodes to 1 and is refused.
constexpr GlobalKeyword kWordKeywords[] = {{"TRUE", 1}, {"FALSE", 2}, {"m", 3}, {"ft", 4}};

// Skips tokens up to and including the first "}".
int SkipGlobalBlock(FileObject* file)
{
    // The caller has already consumed the opening brace. Braces are not counted, so the block must
    // hold no inner block: in "{ a { b } c }" skipping ends after b, and c would be taken for the
    // next top-level word.
    char token[kGlobalNameSize];
    for (;;) {
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
        if (std::strcmp(token, "}") == 0) return 0;
    }
}

} // namespace

int GlobalObjectDataBase::DecodeEndMember(const char* word) { return DecodeGlobalKeyword(kTopLevelKeywords, word); }
int GlobalObjectDataBase::DecodeGlobalReferenceVariables(const char* word)
{
    return DecodeGlobalKeyword(kReferenceKeywords, word);
}
int GlobalObjectDataBase::DecodeRockProperty(const char* word) { return DecodeGlobalKeyword(kRockKeywords, word); }
int GlobalObjectDataBase::DecodeComponentProperties(const char* word)
{
    return DecodeGlobalKeyword(kComponentKeywords, word);
}
int GlobalObjectDataBase::DecodeKeyWord(const char* word) { return DecodeGlobalKeyword(kWordKeywords, word); }

// ---- The file ----------------------------------------------------------------------------------------

int GlobalObjectDataBase::CountFitsTheFile(long rows, long perRow) const
{
    // Every number takes at least two bytes (a digit and a separator).
    if (rows <= 0 || perRow <= 0) return 1;
    // The extra 1 allows for a last number without a separator: "1 2 3" is 5 bytes, and 5 / 2 + 1
    // = 3 numbers. Dividing by perRow instead of multiplying rows by it keeps a huge count from
    // overflowing. Counts of zero or less pass, so callers must cope with them; their row loops
    // then do not run.
    return rows <= (fileBytes_ / 2 + 1) / perRow ? 1 : 0;
}

int GlobalObjectDataBase::ReadInTheEndMemberDataBase(FileObject* file)
{
    if (!file) return kGlobalReadFailure;
    // Must be set before the first entry is read, since the block readers check their counts
    // against it through CountFitsTheFile.
    fileBytes_ = file->NumberOfBytesInFile();
    RGBColMod lithologyColour(0, 0, 0);   // the colour of the previous lithology, black at first
    char token[kGlobalNameSize];
    if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
    // Each pass expects token to be a top-level word, so ReadEntry has to consume its entry
    // completely. The first failure ends the read, and whatever was stored before it remains in
    // the database.
    while (!gpf::Is(token, "<EOF>")) {
        const int code = ReadEntry(file, token, &lithologyColour);
        if (code != 0) return code;
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
    }
    // Done after the last entry, so the unit may be given before or after the histories it applies
    // to.
    if (verticalUnit_ == 2) FeetToMeters();
    // Checked at the end so that synonyms may precede the lithology blocks in the file. Only
    // column 0 is looked up, as the other columns hold alternative names that need not exist as
    // lithologies.
    for (int row = 0; row < synonymRows_; row++) {
        const char* lithology = synonyms_[0][row];
        if (!DoesTheLithologyExist(lithology))
            return gpf::Fail(file, -1000, "The Lithology: ", lithology, " Does not exist!#");
    }
    return 0;
}

int GlobalObjectDataBase::CopyDefaultProjectDataForProjectCoordinates(FileObject* input, FileObject* output, double,
                                                                      double, double, double)
{
    return ReadInTheEndMemberDataBase(input) == 0 && output ? 1 : 0;
}

int GlobalObjectDataBase::ReadEntry(FileObject* file, char* token, RGBColMod* lithologyColour)
{
    // A separate buffer for the entry's argument. The longitude and colour cases decode token a
    // second time, so it must not be overwritten here.
    char word[kGlobalNameSize];
    switch (DecodeEndMember(token)) {
    case 1:
        if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
        CopyTextWithinSize(name_, sizeof name_, word);
        return 0;
    case 2:
    case 3:
        if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
        // Only "TRUE" has an effect; any other word leaves the flag as it was. ReadCorner consults
        // both flags, so these entries have to come before the corners they describe.
        if (DecodeKeyWord(word) == 1) {
            if (DecodeEndMember(token) == 2)
                longitude0To360_ = 1;
            else
                longitudeSigned_ = 1;
        }
        return 0;
    case 4: return ReadCorner(file, 0);
    case 5: return ReadCorner(file, 1);
    case 7: {
        // The name and the block are read past and nothing is stored. The opening brace is
        // consumed first because SkipGlobalBlock starts inside the block.
        if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
        const int code = gpf::Expect(file, "{", -6);
        return code != 0 ? code : SkipGlobalBlock(file);
    }
    case 8: {
        const int code = gpf::Expect(file, "{", -8);
        if (code != 0) return code;
        // Reads the first word ahead, because the loop in GetTheGlobalReferenceVariables tests its
        // token before reading. An empty block then simply returns 0.
        if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
        return GetTheGlobalReferenceVariables(file, word);
    }
    case 9: return ReadLithologies(file, lithologyColour);
    case 10: return ReadKerogenObject(file);
    case 11: return ReadTimeDependentObject(file);
    case 12:
        if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
        // The unit is recorded as 1 for "m" and 2 for "ft"; nothing is converted yet. An unknown
        // word is an error, so a misspelt unit is not silently read as metres.
        if (DecodeKeyWord(word) == 3)
            verticalUnit_ = 1;
        else if (DecodeKeyWord(word) == 4)
            verticalUnit_ = 2;
        else
            return gpf::Fail(file, -59, "Unrecognizable Unit definition", nullptr, nullptr, true);
        return 0;
    case 13: return ReadSynonyms(file);
    case 14: return ReadFormationTops(file);
    case 15: return ReadComponent(file);
    case 17:
    case 18:
    case 19:
    case 20: return ReadColour(file, DecodeEndMember(token));
    case 1000: {
        const int code = gpf::Expect(file, "{", -57);
        return code != 0 ? code : SkipGlobalBlock(file);
    }
    default: return gpf::Fail(file, -58, "Do Not Recognize the Object: ", token, " ", true);
    }
}

int GlobalObjectDataBase::ReadCorner(FileObject* file, int corner)
{
    char word[kGlobalNameSize];
    double longitude = 0, latitude = 0, x = 0, y = 0;
    if (!file->GetDFP(&longitude)) return gpf::ReadFailure(file);
    // The longitude has a direction letter only if neither longitude flag is set. With a flag set,
    // the latitude follows directly, and reading a word here would swallow it.
    if (!longitude0To360_ && !longitudeSigned_) {
        if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
        // West becomes an angle counted eastwards, so 10 W is stored as 350. Any other letter
        // leaves the number unchanged.
        if (gpf::Is(word, "W")) longitude = 360 - longitude;
    }
    if (!file->GetDFP(&latitude)) return gpf::ReadFailure(file);
    // Unlike the longitude's letter, this one is expected whatever the flags say. 30 S is stored
    // as -30, and any word but "S" leaves the sign alone.
    if (!gpf::Next(file, word)) return gpf::ReadFailure(file);
    if (gpf::Is(word, "S")) latitude = -latitude;
    if (!file->GetDFP(&x) || !file->GetDFP(&y)) return gpf::ReadFailure(file);
    checkoutareavalues(longitude, latitude, x, y);
    // corners_ is one flat array with four values per corner: corner 0 fills indices 0 to 3 and
    // corner 1 fills 4 to 7.
    double* c = corners_ + 4 * corner;
    c[0] = longitude;
    c[1] = latitude;
    c[2] = x;
    c[3] = y;
    return 0;
}

int GlobalObjectDataBase::ReadColour(FileObject* file, int kind)
{
    char name[kGlobalNameSize];
    // All four kinds end up here as red, green and blue in percent, which is the form passed to
    // AddColor.
    double v[3];
    if (!gpf::Next(file, name)) return gpf::ReadFailure(file);
    for (double& value : v)
        if (!file->GetDFP(&value)) return gpf::ReadFailure(file);
    // Kinds 17 and 19 are given from 0 to 255: 51 becomes 51 / 255 * 100 = 20. This has to precede
    // the HSL step, which expects percent for both 18 and 19.
    if (kind == 17 || kind == 19)
        for (double& value : v) value = value / 255 * 100;
    if (kind == 18 || kind == 19) {
        double r = 0, g = 0, b = 0;
        // The conversion works on fractions, so percent is divided by 100 on the way in and
        // multiplied by 100 on the way out. An HSL value of 255 in kind 19 goes to 100 and then to
        // 1.
        HSL_to_RGB(v[0] / 100, v[1] / 100, v[2] / 100, &r, &g, &b);
        v[0] = r * 100;
        v[1] = g * 100;
        v[2] = b * 100;
    }
    // Lithologies refer to colours by this name and are checked while they are read, so a colour
    // entry must stand before the first lithology that uses it.
    if (!colours_.AddColor(name, v[0], v[1], v[2])) return gpf::Fail(file, -5, "Out of memory: Could not add color#");
    return 0;
}

// ---- Global reference variables ---------------------------------------------------------------------

int GlobalObjectDataBase::GetTheGlobalReferenceVariables(FileObject* file, char* token)
{
    char word[kGlobalNameSize];
    auto number = [file](double* value) { return file->GetDFP(value) == 1; };
    // Limits a count to its range instead of refusing it: with limits 5 and 256, 300 is stored as
    // 256 and 2 as 5. The value is left untouched if the read fails.
    auto count = [file](int* value, int low, int high) {
        int n = 0;
        if (!file->GetInt(&n)) return false;
        *value = n < low ? low : n > high ? high : n;
        return true;
    };
    // A variable named twice keeps the later value, and one left out keeps the value it had before
    // the block.
    while (std::strcmp(token, "}") != 0) {
        bool read = true;
        switch (DecodeGlobalReferenceVariables(token)) {
        case 1: read = number(&grainConductivityReferenceTemperature_); break;
        case 2: read = number(&maximumDeltaZ_); break;
        // The upper limit is the largest 32-bit int, so in effect only the minimum of 3 applies.
        case 3: read = count(&minimumGridCells_, 3, 2147483647); break;
        case 4: read = number(&internalUndefinedValue_); break;
        case 5: read = number(&compressibilityReferenceTemperature_); break;
        case 6: read = number(&viscosityReferenceTemperature_); break;
        case 7: read = number(&referencePressure_); break;
        case 8: read = number(&viscosityMixingExponent_); break;
        // The two numbers are read in file order, the second only if the first succeeded. Both
        // must follow the keyword.
        case 9: read = number(&kerogenViscosityTemperatures_[0]) && number(&kerogenViscosityTemperatures_[1]); break;
        case 10: read = number(&initialMaxSourcePorosity_); break;
        case 11:
            read = gpf::Next(file, word);
            // Testing read first keeps word from being decoded when nothing was read into it. Any
            // word other than "TRUE" switches the smoothing off.
            splineSmoothing_ = read && DecodeKeyWord(word) == 1 ? 1 : 0;
            break;
        case 12: read = number(&maximumVerticalError_); break;
        case 13: read = number(&maximumDeltaTr_); break;
        case 14: read = count(&contourIntervalsConcentration_, 5, 256); break;
        case 15: read = count(&contourIntervalsAttributes_, 5, 256); break;
        case 16: read = number(&maximumDeltaTime_); break;
        default: return gpf::Fail(file, -9, "This Global variable is unknown: ", token, " ", true);
        }
        // One test covers a failed read in any case above. The next word is fetched only after a
        // success, so token is a keyword or the closing brace when the loop tests it.
        if (!read || !gpf::Next(file, token)) return gpf::ReadFailure(file);
    }
    return 0;
}

// ---- Lithologies --------------------------------------------------------------------------------------

void GlobalObjectDataBase::DefaultLithoAttributes(GlobalLithologyDescription* d)
{
    // Applied to a fresh description before each lithology block, so a property the block omits
    // gets the value from here and not from the lithology before it.
    d->surfacePorosity = 0.5;
    d->compactionExponential = 0.5;
    d->compactionLinear = 0.5;
    d->grainConductivity = 2.3;
    d->heatCapacity = 0.85;
    d->grainDensity = 2.7;
    d->bulkViscosity = 1.0;
    d->shearViscosity = 1.0;
    // This name is not checked for existence as a "Color:" entry is. If no colour called "Red" has
    // been defined, ReadLithologies finds none and the previous lithology's colour stays in use.
    CopyTextWithinSize(d->colourName, sizeof d->colourName, "Red");
    d->patternName[0] = 0;
    d->conductivityTCorrection = 0.0018;
    d->grainCompressibility = 2.58e-05;
    d->grainThermalExpansion = 3.48e-05;
    d->uranium = 3.7;
    d->thorium = 12.0;
    d->potassium = 2.7;
    d->initialTotalOrganicCarbon = 0;   // the file's defaults do not cover these two
    d->initialHydrogenIndex = 0;
    d->verticalTortuosity10 = 5.0;
    d->verticalTortuosity30 = 3.0;
    d->horizontalTortuosity10 = 3.0;
    d->horizontalTortuosity30 = 1.5;
    d->pWaveVelocity = 6000;
}

int GlobalObjectDataBase::GetTheGlobalLithologyDescription(FileObject* file, char* token,
                                                           GlobalLithologyDescription* d)
{
    // Indexed directly by the keyword number, so the order must follow kRockKeywords: number 11
    // leads to conductivityTCorrection. The null entries at 0, 9, 10 and 14 stand for no match and
    // for the keys that are not a single number.
    double* numbers[] = {nullptr,
                         &d->surfacePorosity,
                         &d->compactionExponential,
                         &d->compactionLinear,
                         &d->grainConductivity,
                         &d->heatCapacity,
                         &d->grainDensity,
                         &d->bulkViscosity,
                         &d->shearViscosity,
                         nullptr,
                         nullptr,
                         &d->conductivityTCorrection,
                         &d->grainCompressibility,
                         &d->grainThermalExpansion,
                         nullptr,
                         &d->initialTotalOrganicCarbon,
                         &d->initialHydrogenIndex,
                         &d->verticalTortuosity10,
                         &d->verticalTortuosity30,
                         &d->horizontalTortuosity10,
                         &d->horizontalTortuosity30,
                         &d->pWaveVelocity};
    while (std::strcmp(token, "}") != 0) {
        const int key = DecodeRockProperty(token);
        bool read = true;
        if (key == 9) {
            read = gpf::Next(file, d->colourName);
            // A colour named by the block must already be in colours_, so an unknown name stops
            // the read instead of falling back to another colour.
            if (read && !colours_.DoesColorExist(d->colourName))
                return gpf::Fail(file, -101, "The referenced color: ", d->colourName, " is Udefined !", true);
        } else if (key == 10) {
            read = gpf::Next(file, d->patternName);
        } else if (key == 14) {
            // One keyword carries three numbers in the order uranium, thorium, potassium; all
            // three are required.
            read = file->GetDFP(&d->uranium) && file->GetDFP(&d->thorium) && file->GetDFP(&d->potassium);
        } else if (key >= 1 && key <= 21) {
            // Keys 9, 10 and 14 were taken by the branches above, so the pointer is not null here.
            // The bound of 21 must grow with the table and the array.
            read = file->GetDFP(numbers[key]) == 1;
        } else {
            return gpf::Fail(file, -14, "Do Not Recognize the Object: ", token, " ", true);
        }
        if (!read || !gpf::Next(file, token)) return gpf::ReadFailure(file);
    }
    return 0;
}

int GlobalObjectDataBase::ReadLithologies(FileObject* file, RGBColMod* lithologyColour)
{
    // name first holds the database's name and is then reused for each lithology in it.
    char name[kGlobalNameSize], token[kGlobalNameSize];
    double x = 0, y = 0;
    if (!gpf::Next(file, name) || !file->GetDFP(&x) || !file->GetDFP(&y)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -10);
    if (code != 0) return code;
    if (lithologyCount_ >= kGlobalPositionedSlots) return gpf::Fail(file, -11, "Too many Positioned Lithology Databases#");
    auto* database = new (std::nothrow) LithEndMemberDataBase(name, x, y);
    if (!database) return gpf::Fail(file, -12, "Out of Memory: Create Lithology EndMemberDatabse#");
    // Stored before its lithologies are read, so the destructor frees it even if the block fails
    // halfway, and the returns below need no clean-up.
    lithologies_[lithologyCount_++] = database;
    for (;;) {
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
        if (std::strcmp(token, "}") == 0) return 0;
        // The name must be copied out, because token is overwritten by the property words that
        // follow.
        CopyTextWithinSize(name, sizeof name, token);
        if ((code = gpf::Expect(file, "{", -13)) != 0) return code;
        GlobalLithologyDescription d;
        DefaultLithoAttributes(&d);
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
        if ((code = GetTheGlobalLithologyDescription(file, token, &d)) != 0) return code;
        // lithologyColour lives in ReadInTheEndMemberDataBase and so carries over between
        // lithologies and between databases. It changes only when the named colour is found;
        // otherwise the last colour is used again.
        if (RGBColMod* named = colours_.GetColor(d.colourName)) lithologyColour->CopyColor(named);
        // Tested ahead of the creation so that a repeated name gives -15 and not the out-of-memory
        // code. Names need to be unique only within this one database.
        if (database->DoesDataBaseEntryExist(name)) return gpf::Fail(file, -15, "Lithologyname: ", name, " not unique !#");
        // The arguments are nearly all doubles passed by position, and their order differs from
        // that of the keywords: conductivity, its temperature correction and density precede
        // porosity. The compiler would not notice two of them swapped.
        if (!database->CreateNewLithology(name, d.grainConductivity, d.conductivityTCorrection, d.grainDensity,
                                          d.surfacePorosity, d.compactionExponential, d.compactionLinear,
                                          d.heatCapacity, d.bulkViscosity, d.shearViscosity, d.grainCompressibility,
                                          d.grainThermalExpansion, d.uranium, d.thorium, d.potassium,
                                          d.initialTotalOrganicCarbon, d.initialHydrogenIndex, lithologyColour,
                                          d.verticalTortuosity10, d.verticalTortuosity30, d.horizontalTortuosity10,
                                          d.horizontalTortuosity30, d.pWaveVelocity))
            return gpf::Fail(file, -12, "Out of Memory: Create Lithology EndMemberDatabse#");
    }
}

// ---- Synonyms and formation tops ------------------------------------------------------------------------

int GlobalObjectDataBase::ReadSynonyms(FileObject* file)
{
    char token[kGlobalNameSize];
    int code = gpf::Expect(file, "{", -57);
    if (code != 0) return code;
    for (;;) {
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
        if (std::strcmp(token, "}") == 0) return 0;
        if (synonymRows_ >= kGlobalSynonymRows) return gpf::Fail(file, -157, "Too many Lithologies: ", nullptr, nullptr, true);
        // The row is claimed before its synonyms are read. Column 0 of the row takes the
        // lithology's name and the columns from 1 on take its synonyms.
        const int row = synonymRows_++;
        CopyTextWithinSize(synonyms_[0][row], kGlobalNameSize, token);
        if ((code = gpf::Expect(file, "{", -57)) != 0) return code;
        // The first token after the brace is always a synonym.
        for (int k = 1;; k++) {
            if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
            if (k > 1 && std::strcmp(token, "}") == 0) break;
            // Tested after the closing brace, so a row that uses every column still ends normally.
            // At most kGlobalSynonymColumns - 1 synonyms fit, as column 0 is taken by the name.
            if (k >= kGlobalSynonymColumns) return gpf::Fail(file, -158, "Too many synonyms: ", nullptr, nullptr, true);
            // A column is shared by all rows and is created when some row first reaches it. If the
            // first lithology has two synonyms and the second three, column 3 appears during the
            // second row, and row 0 keeps an empty string there.
            if (!synonyms_[k]) {
                synonyms_[k] = new (std::nothrow) char[kGlobalSynonymRows][kGlobalNameSize]();
                if (!synonyms_[k])
                    return gpf::Fail(file, -190, "Out of Memory creating Lithologysynonymtable", nullptr, nullptr, true);
                // k rises by one from 1 in every row, so columns are created without gaps and this
                // is the highest one in use.
                synonymColumns_ = k;
            }
            CopyTextWithinSize(synonyms_[k][row], kGlobalNameSize, token);
        }
    }
}

int GlobalObjectDataBase::ReadFormationTops(FileObject* file)
{
    char token[kGlobalNameSize];
    int code = gpf::Expect(file, "{", -57);
    if (code != 0) return code;
    // The block needs at least one name and age, since the loop reads an age before it looks for
    // the closing brace.
    if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
    do {
        double age = 0;
        if (!file->GetDFP(&age)) return gpf::ReadFailure(file);
        // A name containing a point anywhere is refused, and the check comes before the store, so
        // it never enters the table.
        if (std::strchr(token, '.'))
            return gpf::Fail(file, -10000, "The Genetive <.> not permitted in a Fm. definition: ", token, "#");
        if (formationCount_ >= kGlobalFormationTops)
            return gpf::Fail(file, kGlobalTooManyFormationTops, "Too many formation tops: ", nullptr, nullptr, true);
        // Name and age share one index. The count is raised with the second store, so every index
        // below formationCount_ has both.
        CopyTextWithinSize(formationNames_[formationCount_], kGlobalNameSize, token);
        formationAges_[formationCount_++] = age;
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
    } while (std::strcmp(token, "}") != 0);
    return 0;
}

// ---- Chemical components ---------------------------------------------------------------------------------

int GlobalObjectDataBase::ReadComponent(FileObject* file)
{
    char name[kGlobalNameSize], token[kGlobalNameSize];
    if (!gpf::Next(file, name)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -577);
    if (code != 0) return code;
    double v[11];
    // A property missing from the block keeps this tiny nonzero value and is passed on with it.
    for (double& value : v) value = 1e-32;
    for (;;) {
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
        if (std::strcmp(token, "}") == 0) break;
        const int key = DecodeComponentProperties(token);
        bool read = true;
        if (key >= 1 && key <= 11) {
            // Key 1 fills v[0] and key 11 fills v[10], so the properties may come in any order and
            // a repeated one keeps the later value.
            read = file->GetDFP(&v[key - 1]) == 1;
        } else if (key == 12) {
            char word[kGlobalNameSize];
            double ignored = 0;
            // The word and the number are read but not kept. They must still be consumed, or the
            // next pass would take them for property names.
            read = gpf::Next(file, word) && file->GetDFP(&ignored);
        } else if (key == 13) {
            double ignored = 0;
            // Five numbers follow this keyword and are read past in the same way. The loop stops
            // at the first one that fails, so read still reports it.
            for (int i = 0; i < 5 && read; i++) read = file->GetDFP(&ignored) == 1;
        } else {
            return gpf::Fail(file, -570, "Unregognized Diff Coef:", token, nullptr, true);
        }
        if (!read) return gpf::ReadFailure(file);
    }
    // The limit is tested before the component is created, so there is nothing to free when the
    // table is full.
    if (componentCount_ >= kGlobalChemicalComponents)
        return gpf::Fail(file, kGlobalTooManyComponents, "Too many chemical components#");
    // The eleven values are passed in keyword order, so the numbering in kComponentKeywords has to
    // match the constructor's parameters.
    auto* component = new (std::nothrow)
        ChemicalComponentProperties(name, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]);
    if (!component) return gpf::Fail(file, -142, "Out of mem in Crea Dif.coef#");
    components_[componentCount_++] = component;
    return 0;
}

void GlobalObjectDataBase::FeetToMeters()
{
    // Of everything read from the file, only the time-dependent objects are converted; lengths
    // such as maximumDeltaZ_ keep the number given. When ReadInTheEndMemberDataBase gets here, the
    // blocks it has read have their histories attached. verticalUnit_ stays 2 afterwards, so it
    // does not show whether the conversion has been done.
    for (int i = 0; i < timeDependentCount_; i++) timeDependent_[i]->FeetToMeters();
}
