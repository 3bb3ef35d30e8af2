// The basin section file: a keyword text file of one well, read word by word up to
// "<EOF>". Keywords are compared ignoring case; braces are words of their own; numbers are
// read in the C locale. What the file may not change:
//   - every word is read into a bounded buffer: names into their 128-byte fields (a longer
//     word fails the reading with the file's "Token too long" status), log file names and
//     skipped words into 256 bytes;
//   - the fixed tables are counted before they are written: 39 lithology entries of a
//     formation, 10 eroded packages, 20 later states of a package, 25 diffusers of a
//     reservoir; one more fails the reading with its message;
//   - a count of rows or pairs is not trusted for memory: its table starts with at most
//     1024 entries and grows as entries are read, so a count the file cannot hold ends at
//     the file's end (or its first wrong word) and costs nothing.
// A failure writes its message to the error log and ends the reading; what was read stays
// with the section, which frees it.
#include "basin/section/Section.h"

#include "basin/data/CalibrationData.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/data/ReservoirDefinitions.h"
#include "basin/data/SourceRockData.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// One set of codes serves every block of the file, so the decoder does not know which block it is
// in; each reader's switch accepts the codes it understands and rejects the rest. Most values are
// only labels, but two runs are used as ranges and must stay unbroken: the ten codes from
// kWordMixing, which ReadTheFormation turns into an array index, and the four from kWordGammaRay
// to kWordSurvey, which ReadLogFiles tests by their ends.
enum SectionWord : int {
    kWordNone = 0,
    kWordWellName,
    kWordEasting,
    kWordNorthing,
    kWordUnit,
    kWordWaterDepth,
    kWordKellyBushing,
    kWordFormation,
    kWordInserted,
    kWordScreening,
    kWordComment,
    kWordLogs,
    kWordReservoir,
    kWordReflectance,
    kWordTemperatures,
    kWordEnd,
    kWordBottom = 20,
    kWordAge,
    kWordLithology,
    kWordRockType,
    kWordKinetics,
    kWordComposition,
    kWordKerogen,
    kWordMixing,   // ten codes, in the order the rules go to DefineFormation
    // Resumes after the ten mixing codes: kWordMixing is 27, so the rules take 27 to 36 and the
    // colour gets 37. Without the explicit value the colour would share a code with the second
    // rule.
    kWordColour = kWordMixing + 10,
    kWordHydrogenIndex,
    kWordOrganicCarbon,
    kWordSourceRock,
    kWordNonSource,
    kWordReferenceBurial = 50,
    kWordLaterState,
    kWordMaturityLimits = 60,
    kWordKerogenPerRow,
    kWordMaturityPerRow,
    kWordFromThisWell,
    kWordTheData,
    kWordGammaRay = 70,
    kWordSonic,
    kWordResistivity,
    kWordSurvey,
    kWordUppermost = 80,
    kWordLowermost,
    kWordTopSeal,
    kWordBottomSeal,
    kWordXCells,
    kWordZCells,
    kWordZWellDistance,
    kWordXWellDistance,
    kWordWidth,
    kWordHeight,
    kWordXBoundary,
    kWordStructures,
    kWordAspect,
    kWordStartTime,
    kWordFluidTop,
    kWordFluidBottom,
    kWordFluid,
    kWordDiffuser,
    kWordMetres = 100,
    kWordFeet,
    kWordArithmetic,
    kWordGeometric,
    kWordHarmonic,
    kWordTrue,
};

struct SectionKeyword {
    const char* word;
    int code;
};

// DecodeSectionData scans this table from the top and takes the first match, so two spellings may
// share a code, as HI0: and HIo: do. The colon is part of the word: "Bottom" without it is not a
// keyword, while "Comment" and "ElectricLogFiles" are written without one.
constexpr SectionKeyword kSectionKeywords[] = {
    {"WellName:", kWordWellName},
    {"Easting:", kWordEasting},
    {"Northing:", kWordNorthing},
    {"VerticalPositionUnit:", kWordUnit},
    {"WaterDepth:", kWordWaterDepth},
    {"KellyBushing:", kWordKellyBushing},
    {"Formation:", kWordFormation},
    {"InsertedSection:", kWordInserted},
    {"SourceRockData:", kWordScreening},
    {"Comment", kWordComment},
    {"ElectricLogFiles", kWordLogs},
    {"Reservoir:", kWordReservoir},
    {"Vitrinite_Reflectance:", kWordReflectance},
    {"Measured_Temperatures:", kWordTemperatures},
    {"<EOF>", kWordEnd},
    {"Bottom:", kWordBottom},
    {"Age:", kWordAge},
    {"Lithology:", kWordLithology},
    {"RockType:", kWordRockType},
    {"Kinetics:", kWordKinetics},
    {"PetroleumComposition:", kWordComposition},
    {"KerogenProperties:", kWordKerogen},
    {"MixingRule:Conductivity:", kWordMixing + 0},
    {"MixingRule:ConductivityTempCorrection:", kWordMixing + 1},
    {"MixingRule:GrainDensity:", kWordMixing + 2},
    {"MixingRule:Porosity:", kWordMixing + 3},
    {"MixingRule:CompactionFactor:", kWordMixing + 4},
    {"MixingRule:HeatCapacity:", kWordMixing + 5},
    {"MixingRule:BulkViscosity:", kWordMixing + 6},
    {"MixingRule:ShearViscosity:", kWordMixing + 7},
    {"MixingRule:GrainDensityPTCorrections:", kWordMixing + 8},
    {"MixingRule:Tortuosity:", kWordMixing + 9},
    {"Color:", kWordColour},
    {"HI0:", kWordHydrogenIndex},
    {"HIo:", kWordHydrogenIndex},
    {"TOC0:", kWordOrganicCarbon},
    {"TOCo:", kWordOrganicCarbon},
    {"SourceRock", kWordSourceRock},
    {"NonSource", kWordNonSource},
    {"ReferenceBurial:", kWordReferenceBurial},
    {"LaterState:", kWordLaterState},
    {"MaturityLimits:", kWordMaturityLimits},
    {"OverideDefaultKerogenAtEachPosition:", kWordKerogenPerRow},
    {"MaturityAtEachPosition:", kWordMaturityPerRow},
    {"DataFromThisWell:", kWordFromThisWell},
    {"TheData", kWordTheData},
    {"GammaRay:", kWordGammaRay},
    {"Sonic:", kWordSonic},
    {"Resistivity:", kWordResistivity},
    {"WellSurvey:", kWordSurvey},
    {"UppermostLithology:", kWordUppermost},
    {"LowermostLithology:", kWordLowermost},
    {"TopSeal:", kWordTopSeal},
    {"BottomSeal:", kWordBottomSeal},
    {"NumberOfXGridCells:", kWordXCells},
    {"NumberOfZGridCells:", kWordZCells},
    {"ZWellDistanceToCrest:", kWordZWellDistance},
    {"XWellDistanceToCrest:", kWordXWellDistance},
    {"ReservoirWidth:", kWordWidth},
    {"ReservoirHeight:", kWordHeight},
    {"DistanceToXBoundary:", kWordXBoundary},
    {"NumberOfReservoirs:", kWordStructures},
    {"Dz(m)/Dx(m):", kWordAspect},
    {"SimulationStartTime:", kWordStartTime},
    {"API_GOR_Gamma_At_Top:", kWordFluidTop},
    {"API_GOR_Gamma_At_Bottom:", kWordFluidBottom},
    {"API_GOR_Gamma:", kWordFluid},
    {"DiffuserNameAndMassFractionTopAndBottom:", kWordDiffuser},
    {"m", kWordMetres},
    {"ft", kWordFeet},
    {"Arithmetic", kWordArithmetic},
    {"Geometric", kWordGeometric},
    {"Harmonic", kWordHarmonic},
    {"TRUE", kWordTrue},
};

// The messages of an unknown rule word, in the order of the mixing-rule codes.
constexpr const char* kMixingRuleMessages[10] = {
    "Unrecognized Mixingrule (Conductivity): ",
    "Unrecognized Mixingrule (ConductivityTempCorrection): ",
    "Unrecognized Mixingrule (Density): ",
    "Unrecognized Mixingrule (Porosity): ",
    "Unrecognized Mixingrule (CompactionFactor): ",
    "Unrecognized Mixingrule (HeatCapacity): ",
    "Unrecognized Mixingrule (Viscosity): ",
    "Unrecognized Mixingrule (Viscosity2): ",
    "Unrecognized Mixingrule (GrainDensityPTcorrection): ",
    "Unrecognized Mixingrule (Tortuosity): ",
};

// Bound of the words that are read and dropped (log file names, comments).
constexpr size_t kSkippedWordSize = 256;
// Tables sized by a count of the file start at most this large and grow as rows come.
constexpr int kSectionFirstRows = 1024;

// True only when the file reports exactly 1. The pointer carries no size, so a buffer that is not
// kSectionNameSize long needs its own size passed here.
bool SectionWordIn(FileObject* file, char* word, size_t size = kSectionNameSize)
{
    return file->GetSubString(word, size) == 1;
}

// The message parts, then the file's position of the last word; 0.
int SectionFailAt(FileObject* file, const char* message, const char* named = nullptr, const char* tail = nullptr)
{
    SendCharMessage(message);
    if (named) SendCharMessage(named);
    if (tail) SendCharMessage(tail);
    file->PositionOfLastDeliveredObject();
    // Lets a reader fail with a single return statement, since the readers report success as 1.
    // Callers that return a status of their own, or a null formation, ignore this value.
    return 0;
}

// The next word must be `brace`: 1; a word that cannot be read reports the file's state.
int SectionExpect(FileObject* file, const char* brace)
{
    char word[kSkippedWordSize];
    if (!SectionWordIn(file, word, sizeof word)) return file->ErrorState();
    if (std::strcmp(word, brace) == 0) return 1;
    // The message is chosen from the first character alone, so the only words to pass as `brace`
    // are "{" and "}".
    return SectionFailAt(file, brace[0] == '{' ? "Syntax Error: { expected: " : "Syntax Error: } expected: ");
}

// Any word other than TRUE, in whatever case, counts as false; a misspelt flag is therefore
// switched off and not reported.
bool SectionIsTrue(const char* word)
{
    return strcmpUpper(word, "TRUE") == 0;
}

} // namespace

// Compares the whole word with each table entry in turn. A word not in the table gives kWordNone,
// for which no reader has a case, so it ends in the reader's default branch or fails its range
// test.
int Section::DecodeSectionData(const char* word)
{
    if (!word) return kWordNone;
    for (const SectionKeyword& k : kSectionKeywords)
        if (strcmpUpper(word, k.word) == 0) return k.code;
    return kWordNone;
}

// ---- The top level -------------------------------------------------------------------------------

int Section::ReadTheSection(FileObject* file)
{
    // Holds the current keyword. The unit case reads its value into the same buffer, so the
    // keyword is gone after that; the other cases use buffers or fields of their own.
    char word[kSectionNameSize];
    // A further reading appends its formations below those already read.
    Formation* last = GetBottomFormation(topFormation_);
    for (;;) {
        // The loop has no other exit than a return: success comes only with the word "<EOF>", and
        // a file that stops without it fails here.
        if (!SectionWordIn(file, word)) return file->ErrorState();
        const int code = DecodeSectionData(word);
        int result = 1;
        switch (code) {
        case kWordEnd:
            // The names are checked only now because a reservoir or a screening block may stand in
            // the file before the formations it refers to.
            if (CheckReservoirAndScreeningDataForReferencedNames()) return 1;
            SendCharMessage("Inconsistent Source rock screening or Reservoir data#");
            return 0;
        case kWordWellName:
            if (!SectionWordIn(file, wellName_, sizeof wellName_)) return file->ErrorState();
            break;
        case kWordEasting:
            if (file->GetDFP(&easting_) != 1) return file->ErrorState();
            break;
        case kWordNorthing:
            if (file->GetDFP(&northing_) != 1) return file->ErrorState();
            break;
        case kWordWaterDepth:
            if (file->GetDFP(&waterDepth_) != 1) return file->ErrorState();
            break;
        case kWordKellyBushing:
            if (file->GetDFP(&kellyBushing_) != 1) return file->ErrorState();
            break;
        // The unit is recorded as 1 for metres and 2 for feet; no depth is converted here, whether
        // it was read before or after this keyword.
        case kWordUnit: {
            if (!SectionWordIn(file, word)) return file->ErrorState();
            const int unit = DecodeSectionData(word);
            if (unit == kWordMetres)
                unit_ = 1;
            else if (unit == kWordFeet)
                unit_ = 2;
            else {
                SectionFailAt(file, "Unrecognized depth unit: ", word, " ");
                // A status of its own, so that the caller can tell a wrong unit from the general
                // failure 0.
                return kSectionUnknownDepthUnit;
            }
            break;
        }
        case kWordFormation: {
            char name[kSectionNameSize];
            if (!SectionWordIn(file, name, sizeof name)) return file->ErrorState();
            double bottom = 0, ageTop = 0, ageBase = 0;
            // The formation's name stands before its brace, so it is read here and handed over.
            // ReadTheFormation answers every failure with null, some of them without a message,
            // which is why the formation is named in the log below.
            Formation* f = ReadTheFormation(file, name, &bottom, &ageTop, &ageBase);
            if (!f) {
                SendCharMessage("\n");
                SectionFailAt(file, "Could Not Read Formation: ", name, " ");
                return kSectionFormationUnread;
            }
            formationCount_++;
            // The file gives only the bottom of a formation, so the top is passed as 0. Time 0
            // marks the formation as the present-day state, in contrast to those of eroded
            // packages, which get the time of their state.
            f->SetFormationTopAndBottom(0, bottom);
            f->SetFormationAgeTopAndBottom(ageTop, ageBase);
            f->SetTime(0);
            // Formations are expected from the top of the well downwards, since each is hung below
            // the one before it. The first one of an empty section becomes topFormation_, from
            // which the column is reached.
            if (last)
                last->AttachFormation(f, Below);
            else
                topFormation_ = f;
            last = f;
            break;
        }
        case kWordInserted:
            result = ReadInsertedSection(file);
            break;
        case kWordScreening:
            result = ReadScreeningData(file);
            break;
        case kWordComment: {
            if (SectionExpect(file, "{") != 1) return 0;
            char skipped[kSkippedWordSize];
            // The first "}" standing as a word of its own ends the comment; braces inside are not
            // paired. In "{ a { b } c }" the skipping stops after b, and c is then taken as a
            // keyword.
            do {
                if (!SectionWordIn(file, skipped, sizeof skipped)) return file->ErrorState();
            } while (std::strcmp(skipped, "}") != 0);
            break;
        }
        case kWordLogs:
            result = ReadLogFiles(file);
            break;
        case kWordReservoir:
            result = ReadReservoir(file);
            break;
        case kWordReflectance:
        case kWordTemperatures:
            result = ReadMeasuredData(file, code == kWordReflectance);
            break;
        default:
            // Also reached by keywords that are known but belong inside a block, such as "Bottom:"
            // at the top level.
            return SectionFailAt(file, "Do not Recognize the Object: ", word, " ");
        }
        // Whatever status a block reader gives other than 1 goes unchanged to the caller, so
        // kSectionFormationUnread from an eroded package is kept.
        if (result != 1) return result;
    }
}

// Reads the block into local variables first and creates the formation only when the closing brace
// has been met, so a syntax error has nothing to free. The caller must already have read the name.
// The three outputs are written on success only, and the returned formation is already registered
// with the section: the caller links it but must not delete it.
Formation* Section::ReadTheFormation(FileObject* file, const char* name, double* bottom, double* ageTop,
                                     double* ageBase)
{
    char word[kSectionNameSize];
    if (!SectionWordIn(file, word)) {
        file->ErrorState();
        return nullptr;
    }
    // No message is sent here; the callers report the null with the formation's name.
    if (std::strcmp(word, "{") != 0) return nullptr;

    char lithologies[kSectionLithologyEntries][kSectionNameSize + 2];
    double shares[kSectionLithologyEntries] = {};
    int count = 0;
    // From here to the organic carbon stand the values a formation gets when its keyword is left
    // out: arithmetic mixing for all ten rules, a non-source rock, no colour, the name "Undefined"
    // for the three property sets, 50 for the hydrogen index and 0.3 for the organic carbon.
    MixingRule rules[10];
    std::fill(std::begin(rules), std::end(rules), MixArithmetic);
    FormationMnemonics kind = RockTypeNonSource;
    const RGBColMod* colour = nullptr;
    char kinetics[kSectionNameSize] = "Undefined";
    char composition[kSectionNameSize] = "Undefined";
    char kerogen[kSectionNameSize] = "Undefined";
    double hydrogenIndex = 50, organicCarbon = 0.3;
    double readBottom = 0, readAgeTop = 0, readAgeBase = 0;

    // ErrorState is called for its report only; its status is dropped because this reader can
    // return nothing but a formation or null.
    auto unreadable = [file]() -> Formation* {
        file->ErrorState();
        return nullptr;
    };
    for (;;) {
        if (!SectionWordIn(file, word)) return unreadable();
        if (std::strcmp(word, "}") == 0) break;
        const int code = DecodeSectionData(word);
        // The mixing rules are handled ahead of the switch because their distance from kWordMixing
        // is the index into both the rules and the messages. "MixingRule:Porosity:" has code 30,
        // and 30 - 27 = 3 selects rules[3] and the Porosity message.
        if (code >= kWordMixing && code < kWordMixing + 10) {
            char rule[kSectionNameSize];
            if (!SectionWordIn(file, rule)) return unreadable();
            const int which = DecodeSectionData(rule);
            if (which == kWordArithmetic)
                rules[code - kWordMixing] = MixArithmetic;
            else if (which == kWordGeometric)
                rules[code - kWordMixing] = MixGeometric;
            else if (which == kWordHarmonic)
                rules[code - kWordMixing] = MixHarmonic;
            else {
                SendCharMessage(kMixingRuleMessages[code - kWordMixing]);
                SendCharMessage(rule);
                SendCharMessage("#");
                return nullptr;
            }
            continue;
        }
        switch (code) {
        case kWordBottom:
            if (file->GetDFP(&readBottom) != 1) return unreadable();
            break;
        case kWordAge:
            // The age at the top comes first in the file, then the age at the base.
            if (file->GetDFP(&readAgeTop) != 1 || file->GetDFP(&readAgeBase) != 1) return unreadable();
            break;
        // The block holds pairs of a lithology name and a percentage. The count is not reset, so a
        // second Lithology: block adds to the first, and the shares of both together must make up
        // 100%.
        case kWordLithology: {
            if (!SectionWordIn(file, word)) return unreadable();
            if (std::strcmp(word, "{") != 0) {
                SectionFailAt(file, "Syntax Error: { expected: ");
                return nullptr;
            }
            for (;;) {
                if (!SectionWordIn(file, word)) return unreadable();
                if (std::strcmp(word, "}") == 0) break;
                // Tested after the closing brace has been ruled out, so a table that is exactly
                // full is accepted and only a further name fails. It must come before the copy,
                // which writes at lithologies[count].
                if (count == kSectionLithologyEntries) return nullptr;
                CopyTextWithinSize(lithologies[count], sizeof lithologies[count], word);
                if (file->GetDFP(&shares[count]) != 1) return unreadable();
                // Percent to fraction: 60 and 40 become 0.6 and 0.4, which the check of the sum
                // against 1 relies on.
                shares[count] /= 100;
                // Counted only when both name and share are there, so every entry below count is
                // complete.
                count++;
            }
            break;
        }
        case kWordRockType: {
            if (!SectionWordIn(file, word)) return unreadable();
            const int type = DecodeSectionData(word);
            if (type == kWordSourceRock)
                kind = RockTypeSource;
            else if (type == kWordNonSource)
                kind = RockTypeNonSource;
            else {
                SendCharMessage("Unrecognized Rocktype: ");
                SendCharMessage(word);
                SendCharMessage("#");
                return nullptr;
            }
            break;
        }
        case kWordKinetics:
            if (!SectionWordIn(file, kinetics, sizeof kinetics)) return unreadable();
            break;
        case kWordComposition:
            if (!SectionWordIn(file, composition, sizeof composition)) return unreadable();
            break;
        case kWordKerogen:
            if (!SectionWordIn(file, kerogen, sizeof kerogen)) return unreadable();
            break;
        case kWordColour:
            if (!SectionWordIn(file, word)) return unreadable();
            // The colour is looked up in the global object and only its pointer is kept; it is not
            // freed here.
            colour = global_->GetColor(word);
            if (!colour) {
                SendCharMessage("Unrecognized (and probably ugly) colorname: ");
                SendCharMessage(word);
                SendCharMessage("#");
                return nullptr;
            }
            break;
        case kWordHydrogenIndex:
            if (file->GetDFP(&hydrogenIndex) != 1) return unreadable();
            break;
        case kWordOrganicCarbon:
            if (file->GetDFP(&organicCarbon) != 1) return unreadable();
            break;
        default:
            SendCharMessage("Error in Read Formation: ");
            SendCharMessage(" Offending Statement: ");
            SendCharMessage(word);
            SendCharMessage("#");
            return nullptr;
        }
    }
    // A formation without any lithology is refused; the message comes from the caller.
    if (count == 0) return nullptr;

    Formation* f = new (std::nothrow) Formation(lithologies_);
    if (!f) return nullptr;
    // DefineFormation takes an array of pointers, so one is set up over the rows of the local
    // table. The pointers are good only until this method returns.
    char* names[kSectionLithologyEntries];
    for (int i = 0; i < count; i++) names[i] = lithologies[i];
    // The ten rules are passed by position, in the order of their codes; a rule inserted in the
    // enum has to be inserted here as well. The MixArithmetic after rules[9] is a further rule
    // that no keyword of the file can change.
    const double sum = f->DefineFormation(name, kinetics, composition, kerogen, count, shares, names, rules[0],
                                          rules[1], rules[2], rules[3], rules[4], rules[5], rules[6], rules[7],
                                          rules[8], rules[9], MixArithmetic, kind, colour, hydrogenIndex,
                                          organicCarbon);
    // Written as a negated <= so that a sum that is not a number is refused too, since every
    // comparison with NaN is false. A sum of 0.9995 passes, one of 0.998 does not.
    if (!(std::fabs(sum - 1) <= 0.001)) {
        SendCharMessage("Sum of lithologies too far from 100% or One or Several Lithologies Undefined !#");
        // Still unowned at this point, so it is deleted here; after Own it belongs to the section.
        delete f;
        return nullptr;
    }
    // The outputs are optional, and none is touched unless the formation is complete.
    if (bottom) *bottom = readBottom;
    if (ageTop) *ageTop = readAgeTop;
    if (ageBase) *ageBase = readAgeBase;
    return Own(f);
}

// ---- Eroded packages ---------------------------------------------------------------------------------

int Section::ReadInsertedSection(FileObject* file)
{
    // The file gives the younger age first, whereas the InsertedSection constructor takes the
    // older one first.
    double younger = 0, older = 0;
    if (file->GetDFP(&younger) != 1 || file->GetDFP(&older) != 1) return file->ErrorState();
    if (insertedCount_ >= kSectionInsertedSections)
        return SectionFailAt(file, "Too many Inserted Sections (at most 10)#");
    InsertedSection* package = new (std::nothrow) InsertedSection(older, younger);
    if (!package) return SectionFailAt(file, "Could Not Create new Inserted Section ");
    // Stored as soon as it exists, so that a failure further on leaves the half-read package with
    // the section and needs no clean-up here. For the same reason insertedCount_ also counts a
    // package whose reading failed.
    inserted_[insertedCount_++] = package;
    if (SectionExpect(file, "{") != 1) return 0;
    char word[kSectionNameSize];
    for (;;) {
        if (!SectionWordIn(file, word)) return file->ErrorState();
        // A package block without any state is accepted.
        if (std::strcmp(word, "}") == 0) return 1;
        const int code = DecodeSectionData(word);
        if (code != kWordReferenceBurial && code != kWordLaterState)
            return SectionFailAt(file, "Unrecognized Word: ", word, " ");
        const int result = ReadInsertedState(file, package, code == kWordReferenceBurial);
        if (result != 1) return result;
    }
}

// Reads one state of an eroded package: its time, then a column of formations from the top
// downwards. They are linked to each other only; neither topFormation_ nor formationCount_
// changes, and it is the package that connects the column to the rest. On failure the formations
// already read stay registered with the section, so nothing is deleted here.
int Section::ReadInsertedState(FileObject* file, InsertedSection* package, bool reference)
{
    double time = 0;
    if (file->GetDFP(&time) != 1) return file->ErrorState();
    if (SectionExpect(file, "{") != 1) return 0;
    Formation* last = nullptr;
    char word[kSectionNameSize];
    for (;;) {
        if (!SectionWordIn(file, word)) {
            return file->ErrorState();
        }
        if (std::strcmp(word, "}") == 0) break;
        if (DecodeSectionData(word) != kWordFormation) {
            return SectionFailAt(file, "Unrecognized Word: ", word, " ");
        }
        char name[kSectionNameSize];
        if (!SectionWordIn(file, name, sizeof name)) {
            return file->ErrorState();
        }
        double bottom = 0, ageTop = 0, ageBase = 0;
        Formation* f = ReadTheFormation(file, name, &bottom, &ageTop, &ageBase);
        if (!f) {
            SendCharMessage("\n");
            SectionFailAt(file, reference ? "Could Not Read Inserted Formation: " : "Could Not Read Formation at Later State: ",
                          name, " ");
            return kSectionFormationUnread;
        }
        f->SetFormationTopAndBottom(0, bottom);
        f->SetFormationAgeTopAndBottom(ageTop, ageBase);
        // Every formation of the column carries the time of the state and a stamp telling which
        // kind of state it is; both are set before the column goes to the package.
        f->SetTime(time);
        f->StampFormation(reference ? StampReferenceBurial : StampLaterState);
        if (last) last->AttachFormation(f, Below);
        last = f;
    }
    // After the loop `last` is the deepest formation, the base by which the package places the
    // whole column, or null if the block was empty. Only the reference burial takes the time as an
    // argument; for a later state it is found on the formations alone.
    const int placed = reference ? package->PutBaseOfSectionAtReferenceBurial(last, time)
                                 : package->PutBaseOfSectionAtLaterTime(last);
    if (!placed) {
        return SectionFailAt(file, "Could not Position  Inserted Section: ");
    }
    return 1;
}

// ---- Screening data ------------------------------------------------------------------------------------

int Section::ReadScreeningData(FileObject* file)
{
    char name[kSectionNameSize];
    if (!SectionWordIn(file, name, sizeof name)) return file->ErrorState();
    if (SectionExpect(file, "{") != 1) return 0;
    // These settings are handed to a data set when it is created, so they must stand before
    // TheData in the file. One that comes after it affects only a further TheData of the same
    // block; one left out counts as 0 or false.
    double firstMaturity = 0, lastMaturity = 0;
    int kerogenPerRow = 0, maturityPerRow = 0, fromThisWell = 0;
    char word[kSectionNameSize];
    for (;;) {
        if (!SectionWordIn(file, word)) return file->ErrorState();
        if (std::strcmp(word, "}") == 0) return 1;
        switch (DecodeSectionData(word)) {
        case kWordMaturityLimits:
            if (file->GetDFP(&firstMaturity) != 1 || file->GetDFP(&lastMaturity) != 1) return file->ErrorState();
            break;
        case kWordKerogenPerRow:
        case kWordMaturityPerRow:
        case kWordFromThisWell: {
            // The code is fetched before the next read because that read overwrites the keyword in
            // `word`.
            const int code = DecodeSectionData(word);
            if (!SectionWordIn(file, word)) return file->ErrorState();
            const int on = SectionIsTrue(word) ? 1 : 0;
            if (code == kWordKerogenPerRow) kerogenPerRow = on;
            if (code == kWordMaturityPerRow) maturityPerRow = on;
            if (code == kWordFromThisWell) fromThisWell = on;
            break;
        }
        case kWordTheData: {
            int rows = 0;
            if (file->GetInt(&rows) != 1) return file->ErrorState();
            if (SectionExpect(file, "{") != 1) return 0;
            int ok = 0;
            // The flags and limits read so far are fixed in the set here. A negative row count
            // gives no set and fails below. With 5000 rows the set starts with 1024 entries while
            // the loop still reads all 5000; with 0 rows the closing brace must follow at once.
            SourceRockData* set = rows < 0 ? nullptr
                                           : new (std::nothrow) SourceRockData(
                                                 name, std::min(rows, kSectionFirstRows), firstMaturity, lastMaturity,
                                                 maturityPerRow, fromThisWell, kerogenPerRow, &ok);
            if (!set) return SectionFailAt(file, "Could not create new source rock object: ", name);
            // The object can exist while its inner tables do not: the constructor reports that
            // through ok, so both the pointer and ok have to be tested.
            if (!ok) {
                delete set;
                return SectionFailAt(file, "Out of Memory: ", name);
            }
            // The set changes hands here. If adding fails it is still ours and is deleted; once
            // added it belongs to the screening data, and the failures further down must not
            // delete it.
            if (screening_->AddDataSet(set) != 1) {
                delete set;
                return SectionFailAt(file, "Could not Add new source rock data set: ", name);
            }
            for (int i = 0; i < rows; i++) {
                // A row is read in this order: position, hydrogen index, organic carbon, a third
                // value, then the maturity and the three names if their flags are on. The flags
                // thus decide how many words a row has, and a wrong flag shifts all that follows.
                double position = 0, hydrogenIndex = 0, organicCarbon = 0, third = 0, maturity = 0;
                if (file->GetDFP(&position) != 1 || file->GetDFP(&hydrogenIndex) != 1 ||
                    file->GetDFP(&organicCarbon) != 1 || file->GetDFP(&third) != 1)
                    return file->ErrorState();
                if (maturityPerRow && file->GetDFP(&maturity) != 1) return file->ErrorState();
                // Set anew for each row, so that rows without names of their own get "Undefined"
                // and nothing is carried over from the row before.
                char kinetics[kSectionNameSize] = "Undefined";
                char composition[kSectionNameSize] = "Undefined";
                char kerogen[kSectionNameSize] = "Undefined";
                if (kerogenPerRow && (!SectionWordIn(file, kinetics, sizeof kinetics) ||
                                      !SectionWordIn(file, composition, sizeof composition) ||
                                      !SectionWordIn(file, kerogen, sizeof kerogen)))
                    return file->ErrorState();
                // The file has the composition before the kerogen, but AddParameters takes the
                // kerogen first. All three are plain text pointers, so the compiler would not
                // notice a swap.
                if (set->AddParameters(position, hydrogenIndex, organicCarbon, third, maturity, kinetics, kerogen,
                                       composition) != 1)
                    return SectionFailAt(file, "Could not Add Screening data Parameters: ", name);
            }
            if (!SectionWordIn(file, word)) return file->ErrorState();
            if (std::strcmp(word, "}") != 0) return SectionFailAt(file, "Syntax Error: { expected: ");
            // The spline is built only when the global setting asks for smoothing, and only after
            // the last row, as it is made from the whole set.
            if (global_->CubicsplinesmoothScreeningdata() && set->InitializeSplineForData() != 1)
                return SectionFailAt(file, "Could not Initialize Spline For Screening Data: ", name);
            break;
        }
        default:
            return SectionFailAt(file, "Unrecognized word: ", word);
        }
    }
}

// ---- Reservoirs ----------------------------------------------------------------------------------------

int Section::ReadReservoir(FileObject* file)
{
    char name[kSectionNameSize];
    if (!SectionWordIn(file, name, sizeof name)) return file->ErrorState();
    if (SectionExpect(file, "{") != 1) return 0;
    // Each keyword of the block may be left out and may come in any order; a value not given keeps
    // the one set here. A keyword given twice keeps its last value, except the diffusers, which
    // add up.
    char uppermost[kSectionNameSize] = "", lowermost[kSectionNameSize] = "", topSeal[kSectionNameSize] = "",
         bottomSeal[kSectionNameSize] = "";
    int xCells = 100, zCells = 100, structures = 1;
    double zWellDistance = 100, xWellDistance = 100, width = 1000, height = 100, xBoundary = 100, aspect = 0.01,
           startTime = 20;
    // Each triple holds API, GOR and gamma, in the order of the file's words.
    double fluidTop[3] = {35, 1000, 0.65}, fluidBottom[3] = {30, 800, 0.75};
    char diffuserNames[kSectionDiffusers][kSectionNameSize];
    double fractionsTop[kSectionDiffusers] = {}, fractionsBottom[kSectionDiffusers] = {};
    int diffusers = 0;
    char word[kSectionNameSize];
    for (;;) {
        if (!SectionWordIn(file, word)) return file->ErrorState();
        if (std::strcmp(word, "}") == 0) break;
        // Gathers the outcome of whichever read the keyword asks for, so that one test after the
        // switch serves all of them. A word read gives true, which becomes 1, the same as the
        // success value of the number reads.
        int readOk = 1;
        switch (DecodeSectionData(word)) {
        case kWordUppermost: readOk = SectionWordIn(file, uppermost, sizeof uppermost); break;
        case kWordLowermost: readOk = SectionWordIn(file, lowermost, sizeof lowermost); break;
        case kWordTopSeal: readOk = SectionWordIn(file, topSeal, sizeof topSeal); break;
        case kWordBottomSeal: readOk = SectionWordIn(file, bottomSeal, sizeof bottomSeal); break;
        case kWordXCells: readOk = file->GetInt(&xCells); break;
        case kWordZCells: readOk = file->GetInt(&zCells); break;
        case kWordZWellDistance: readOk = file->GetDFP(&zWellDistance); break;
        case kWordXWellDistance: readOk = file->GetDFP(&xWellDistance); break;
        case kWordWidth: readOk = file->GetDFP(&width); break;
        case kWordHeight: readOk = file->GetDFP(&height); break;
        case kWordXBoundary: readOk = file->GetDFP(&xBoundary); break;
        case kWordStructures: readOk = file->GetInt(&structures); break;
        case kWordAspect: readOk = file->GetDFP(&aspect); break;
        case kWordStartTime: readOk = file->GetDFP(&startTime); break;
        case kWordFluidTop:
        case kWordFluidBottom:
        // "API_GOR_Gamma:" sets the top and the bottom alike, the two longer keywords one end
        // each. The order in the file counts: the general keyword placed after a specific one
        // overwrites it.
        case kWordFluid: {
            const int code = DecodeSectionData(word);
            double v[3];
            readOk = file->GetDFP(&v[0]) == 1 && file->GetDFP(&v[1]) == 1 && file->GetDFP(&v[2]) == 1;
            if (readOk && code != kWordFluidBottom) std::copy(v, v + 3, fluidTop);
            if (readOk && code != kWordFluidTop) std::copy(v, v + 3, fluidBottom);
            break;
        }
        case kWordDiffuser:
            // Tested before anything is read, because the name is read straight into the row at
            // index `diffusers`.
            if (diffusers == kSectionDiffusers)
                return SectionFailAt(file, "Too many diffusers in Reservoir: ", name, " (at most 25)#");
            readOk = SectionWordIn(file, diffuserNames[diffusers], sizeof diffuserNames[diffusers]) &&
                     file->GetDFP(&fractionsTop[diffusers]) == 1 && file->GetDFP(&fractionsBottom[diffusers]) == 1;
            // Moves on only after the name and both fractions have been read, so AddReservoir
            // never gets an incomplete entry.
            if (readOk) diffusers++;
            break;
        default:
            return SectionFailAt(file, "Unrecognized word: ", word);
        }
        if (readOk != 1) return file->ErrorState();
    }
    // A warning only, the reservoir is still added. It can come from a default: if only the top is
    // given, as 28 900 0.7, the bottom keeps API 30 and 30 > 28 warns, while its GOR of 800 stays
    // below 900.
    if (fluidBottom[0] > fluidTop[0]) {
        SendCharMessage("Warning:  APItop < APIbot  Reservoir: ");
        SendCharMessage(name);
        file->PositionOfLastDeliveredObject();
    }
    if (fluidBottom[1] > fluidTop[1]) {
        SendCharMessage("Warning:  GORtop < GORbot  Reservoir: ");
        SendCharMessage(name);
        file->PositionOfLastDeliveredObject();
    }
    // Pointers into the local name table, valid only for the duration of the call below.
    char* names[kSectionDiffusers];
    for (int i = 0; i < diffusers; i++) names[i] = diffuserNames[i];
    // The formation names go in as uppermost, lowermost, top seal, bottom seal, the order in which
    // GetReferencedFormationNames gives them back. The long run of numbers that follows, with
    // height before width and the X well distance before the Z one, is matched by position only.
    if (reservoirs_->AddReservoir(name, uppermost, lowermost, topSeal, bottomSeal, height, width, xBoundary,
                                  xWellDistance, zWellDistance, structures, startTime, aspect, xCells, zCells,
                                  fluidTop[0], fluidTop[1], fluidTop[2], fluidBottom[0], fluidBottom[1],
                                  fluidBottom[2], diffusers, names, fractionsTop, fractionsBottom) != 1)
        return SectionFailAt(file, "Could not add new Reservoir: ", name);
    return 1;
}

// ---- Measured data and logs -------------------------------------------------------------------------

int Section::ReadMeasuredData(FileObject* file, bool reflectance)
{
    // A section holds one table of each kind. A second block of the same kind fails even when it
    // comes from a further file read into the same section, because the member is already set.
    if (reflectance ? measuredReflectances_ != nullptr : measuredTemperatures_ != nullptr) {
        SendCharMessage(reflectance ? "Multiple instances of Vitrinite Reflectance data in well !"
                                    : "Multiple instances of Temperature data in well !");
        SendCharMessage("\n");
        file->PositionOfLastDeliveredObject();
        return 0;
    }
    int pairs = 0;
    if (file->GetInt(&pairs) != 1) return file->ErrorState();
    // The table grows as pairs are added, so a count the file cannot hold costs nothing.
    const int capacity = std::clamp(pairs, 1, kSectionFirstRows);
    int ok = 0;
    DepthValuePairs* table = nullptr;
    if (reflectance) {
        // Assigned to the member at once, so the table belongs to the section even if a later pair
        // cannot be read; `table` only serves the test for null.
        measuredReflectances_ = new (std::nothrow) VitriniteReflectanceDataBase(capacity, &ok);
        table = measuredReflectances_;
        if (!table) return SendCharMessage("Out of memory creating Vitrinte Refl. database#");
        if (!ok) return SendCharMessage("Out of memory creating internal data of Vitrinte Refl. database#");
    } else {
        measuredTemperatures_ = new (std::nothrow) TemperatureDataBase(capacity, &ok);
        table = measuredTemperatures_;
        if (!table) return SendCharMessage("Out of memory creating Temp. database#");
        if (!ok) return SendCharMessage("Out of memory creating internal data of Temp database#");
    }
    if (SectionExpect(file, "{") != 1) return 0;
    // A count of zero or less reads no pair at all.
    for (int i = 0; i < pairs; i++) {
        double depth = 0, value = 0;
        if (file->GetDFP(&depth) != 1 || file->GetDFP(&value) != 1) return file->ErrorState();
        const int added = reflectance ? measuredReflectances_->AddDepthVitriniteReflectance(depth, value)
                                      : measuredTemperatures_->AddDepthTemperature(depth, value);
        if (added != 1)
            return SendCharMessage(reflectance ? "Out of memory creating internal data of Vitrinte Refl. database#"
                                               : "Out of memory creating internal data of Temp database#");
    }
    // Also catches a count that is too small: with a count of 2 and three pairs in the block, the
    // third depth stands where "}" is expected and the reading fails.
    return SectionExpect(file, "}");
}

// Checks the form of the block and keeps nothing: each log keyword must be followed by one word,
// the file name, which is read and dropped.
int Section::ReadLogFiles(FileObject* file)
{
    if (SectionExpect(file, "{") != 1) return 0;
    char word[kSectionNameSize];
    char logFile[kSkippedWordSize];
    for (;;) {
        if (!SectionWordIn(file, word)) return file->ErrorState();
        if (std::strcmp(word, "}") == 0) return 1;
        const int code = DecodeSectionData(word);
        // Relies on the four log codes, 70 to 73, lying next to each other. A new log keyword
        // needs a code inside this range, with kWordSurvey or its successor as the upper end.
        if (code < kWordGammaRay || code > kWordSurvey) return SectionFailAt(file, "Unrecognized word: ", word);
        if (!SectionWordIn(file, logFile, sizeof logFile)) return file->ErrorState();
    }
}

// ---- Reservoir lookups and the consistency check ---------------------------------------------------

int Section::NumberOfDefinedReservoirs() const
{
    // Without a reservoir table the number is 0, so the index tests of the lookups below refuse
    // every index before reservoirs_ is used.
    return reservoirs_ ? reservoirs_->GetHowManyReservoirs() : 0;
}

int Section::NameOfTheDefinedReservoir(int i, char* name) const
{
    if (i < 0 || i >= NumberOfDefinedReservoirs()) return 0;
    // The size of `name` is not passed on; the callers in this class give a buffer of
    // kSectionNameSize.
    return reservoirs_->GetReservoirName(i, name);
}

ReservoirDefinition* Section::GetTheReservoirDefinition(int i) const
{
    if (i < 0 || i >= NumberOfDefinedReservoirs()) return nullptr;
    return reservoirs_->GetReservoirDef(i);
}

int Section::GetReservoirFluidData(int i, double* apiTop, double* gorTop, double* gammaTop, double* apiBottom,
                                   double* gorBottom, double* gammaBottom) const
{
    ReservoirDefinition* d = GetTheReservoirDefinition(i);
    // On a wrong index the outputs are left as they were, so the caller has to look at the result
    // before using them.
    if (!d) return 0;
    d->GetFluidData(apiTop, gorTop, gammaTop, apiBottom, gorBottom, gammaBottom);
    return 1;
}

// Returns the uppermost formation of reservoir i in its state at the simulation start, moved
// laterSteps states towards the present. Along the way it fills in the reservoir's numbers and
// finds where the lowermost formation and the two seals lie in the present-day column. Null means
// a wrong index, a missing formation, seals outside the reservoir's interval, or no state at the
// time asked for.
Formation* Section::GetReservoirDescription(int i, long laterSteps, double* height, double* width,
                                            double* distanceToXBoundary, double* xWellDistance,
                                            double* zWellDistance, int* lowermostPosition, int* topSealPosition,
                                            int* bottomSealPosition, int* numberOfReservoirs, double* cellAspect,
                                            int* xCells, int* zCells) const
{
    if (i < 0 || i >= NumberOfDefinedReservoirs()) return nullptr;
    char uppermost[kSectionNameSize], lowermost[kSectionNameSize], topSeal[kSectionNameSize],
        bottomSeal[kSectionNameSize];
    reservoirs_->GetReferencedFormationNames(i, uppermost, lowermost, topSeal, bottomSeal);
    Formation* upper = GetFormationAtPresentDay(uppermost);
    if (!upper || !DoesFormationExistAtPresentDay(lowermost) || !DoesFormationExistAtPresentDay(topSeal) ||
        !DoesFormationExistAtPresentDay(bottomSeal))
        return nullptr;
    double aspect = 0, xWell = 0, zWell = 0, w = 0, h = 0, start = 0, boundary = 0;
    int structures = 0, xc = 0, zc = 0;
    reservoirs_->GetNumericData(i, &aspect, &xWell, &zWell, &w, &h, &start, &boundary, &structures, &xc, &zc);
    // Every output may be null. These are written before the column is walked, so they can hold
    // values even if null is returned further down.
    if (height) *height = h;
    if (width) *width = w;
    if (distanceToXBoundary) *distanceToXBoundary = boundary;
    if (xWellDistance) *xWellDistance = xWell;
    if (zWellDistance) *zWellDistance = zWell;
    if (numberOfReservoirs) *numberOfReservoirs = structures;
    if (cellAspect) *cellAspect = aspect;
    if (xCells) *xCells = xc;
    if (zCells) *zCells = zc;

    // Positions count from 1 at the uppermost formation, so 0 is free to mean "not found yet". For
    // a column A, B, C, D with A uppermost, seals B and C and D lowermost, the results are 2, 3
    // and 4.
    int number = 0, topSealAt = 0, bottomSealAt = 0;
    bool reached = false;
    char here[kFormationNameSize];
    for (Formation* f = upper; f; f = f->GetTheNeighbourFormation(Below)) {
        number++;
        f->GetFormationName(here);
        // The first formation of that name counts if a name occurs more than once. Both seals are
        // compared before the lowermost, so a seal may be the lowermost formation itself.
        if (strcmpUpper(here, topSeal) == 0 && !topSealAt) topSealAt = number;
        if (strcmpUpper(here, bottomSeal) == 0 && !bottomSealAt) bottomSealAt = number;
        if (strcmpUpper(here, lowermost) == 0) {
            // The walk ends at the lowermost formation, so a seal not met by now lies outside the
            // interval.
            if (!topSealAt || !bottomSealAt) return nullptr;
            reached = true;
            break;
        }
    }
    // The walk ran off the bottom of the column: the lowermost formation exists but lies above the
    // uppermost one.
    if (!reached) return nullptr;
    if (lowermostPosition) *lowermostPosition = number;
    if (topSealPosition) *topSealPosition = topSealAt;
    if (bottomSealPosition) *bottomSealPosition = bottomSealAt;

    // Time grows into the past from 0 at the present. The walk goes back to the first state at or
    // before the start: with states at 0, 10 and 25 and a start of 20 it stops at 25. If no state
    // is that old, the result is null.
    Formation* state = upper;
    while (state && state->GetTime() < start) state = state->GetTheNeighbourFormation(EarlierInTime);
    // Comes back towards the present one state per step; in the example one step leads from 25 to
    // 10. More steps than there are states end in null, and zero or a negative number leaves the
    // starting state.
    for (long k = 0; state && k < laterSteps; k++) state = state->GetTheNeighbourFormation(LaterInTime);
    return state;
}

// Stops at the first name or order that does not fit, so the log shows one problem at a time. It
// changes nothing in the section; ReadTheSection turns its 0 into the failure of the whole
// reading.
int Section::CheckReservoirAndScreeningDataForReferencedNames() const
{
    char names[4][kSectionNameSize], reservoir[kSectionNameSize];
    for (int i = 0; i < NumberOfDefinedReservoirs(); i++) {
        reservoirs_->GetReferencedFormationNames(i, names[0], names[1], names[2], names[3]);
        for (const char* name : names)
            if (!DoesFormationExistAtPresentDay(name)) {
                SendCharMessage("Reservoir refer to: ");
                SendCharMessage(name);
                SendCharMessage(" which does not exist !#");
                return 0;
            }
        // The names are stored as uppermost, lowermost, top seal, bottom seal but must be passed
        // from young to old, hence the indices 0, 2, 3, 1: the seals lie between the two ends.
        if (!DoesFormationsRepresentIncreasingAgesAtPresentDay(names[0], names[2], names[3], names[1])) {
            reservoirs_->GetReservoirName(i, reservoir);
            SendCharMessage("Reservoir: ");
            SendCharMessage(reservoir);
            SendCharMessage(" does not have formations in right order !#");
            return 0;
        }
    }
    for (int i = 0; screening_ && i < screening_->Howmany(); i++) {
        const char* name = screening_->GetName(i);
        if (!DoesFormationExistAtPresentDay(name)) {
            SendCharMessage("Source rock Screening data refer to: ");
            // A data set may come back without a name, so the message gets an empty text in place
            // of a null pointer.
            SendCharMessage(name ? name : "");
            SendCharMessage(" which does not exist !#");
            return 0;
        }
    }
    return 1;
}
