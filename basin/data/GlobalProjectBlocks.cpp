// The global project data file's positioned kerogen and time-dependent blocks.
//
// "KerogenObjects:" name x y { entries } holds kinetic sets ("KineticParameters:" name N {
// N rows of fraction, energy in kcal/mol, factor }), kerogen property tables
// ("KerogenPhysicalProperties:" name N { N rows of twelve numbers }) and petroleum
// composition tables ("PetroleumCompositionTable:" name M N { M names, N rows of M
// numbers }). "TimeDependentObjects:" name x y { entries } holds at most one of each
// history ("WaterDepthHistory", "HeatFlowHistory", "SurfaceTemperature" N { N pairs of time
// and value }). Each set is added to its database before its rows are read. A block that
// fails leaves its object in the database without data.
#include "basin/data/GlobalObjectDataBase.h"

#include "basin/data/GlobalProjectTokens.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"

#include <cstring>
#include <new>

// The numbers select the case in GetTheGlobalKerogenProperties. 0 means no match and ends the read
// there with -37, so a new kind of entry needs both a word here and a case there.
int GlobalObjectDataBase::DecodeKerogenObjectType(const char* word)
{
    if (gpf::Is(word, "KineticParameters:")) return 1;
    if (gpf::Is(word, "KerogenPhysicalProperties:")) return 2;
    if (gpf::Is(word, "PetroleumCompositionTable:")) return 3;
    return 0;
}

// ReadHistory uses the number minus one as the row of its message table, so "SurfaceTemperature",
// number 3, takes row 2. ReadTimeDependentObject refuses 0 before it could become an index of -1.
int GlobalObjectDataBase::DecodeTimeDependentObjectType(const char* word)
{
    if (gpf::Is(word, "WaterDepthHistory")) return 1;
    if (gpf::Is(word, "HeatFlowHistory")) return 2;
    if (gpf::Is(word, "SurfaceTemperature")) return 3;
    return 0;
}

// ---- Kerogen objects -------------------------------------------------------------------------------

int GlobalObjectDataBase::ReadKerogenObject(FileObject* file)
{
    char name[kGlobalNameSize], token[kGlobalNameSize];
    double x = 0, y = 0;
    if (!gpf::Next(file, name) || !file->GetDFP(&x) || !file->GetDFP(&y)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -16);
    if (code != 0) return code;
    // Tested before anything is allocated, so a full table leaves nothing to delete and the store
    // below stays inside kerogens_.
    if (kerogenCount_ >= kGlobalPositionedSlots) return gpf::Fail(file, -17, "Too many positioned Kerogen Objects#");
    auto* object = new (std::nothrow) KerogenObjects(name, x, y);
    if (!object) return gpf::Fail(file, -18, "Out of Memory for New Kerogen Object#");
    // From here the destructor deletes the object, so the failure paths below free the three
    // databases and leave the object alone.
    kerogens_[kerogenCount_++] = object;
    auto* kinetics = new (std::nothrow) KineticsDataBase();
    auto* kerogens = new (std::nothrow) KerogenPropertyDataBase();
    auto* compositions = new (std::nothrow) PetroleumsCompositionDataBase();
    // Frees what has been allocated so far and hands the code back, so that each failure is a
    // single return. Deleting a null pointer does nothing, so it also serves when just some of the
    // three allocations succeeded.
    auto fail = [&](int failure) {
        delete kinetics;
        delete kerogens;
        delete compositions;
        return failure;
    };
    if (!kinetics) return fail(gpf::Fail(file, -19, "Out of Memory for New Kinetics DataBase#"));
    if (!kerogens) return fail(gpf::Fail(file, -20, "Out of Memory for New Kerogen Property DataBase#"));
    if (!compositions) return fail(gpf::Fail(file, -21, "Out of Memory for New Petroleum Comp. DataBase#"));
    // The first word is read here because GetTheGlobalKerogenProperties tests its token before it
    // reads another. An empty block arrives there as "}", returns 0 at once, and the object gets
    // three databases without sets.
    if (!gpf::Next(file, token)) return fail(gpf::ReadFailure(file));
    if ((code = GetTheGlobalKerogenProperties(file, token, kinetics, kerogens, compositions)) != 0) return fail(code);
    // Reached after the closing brace has been seen, so the object never receives a half-read
    // block. The fail helper is not used past this point.
    object->AttachTheData(kinetics, kerogens, compositions);
    return 0;
}

int GlobalObjectDataBase::GetTheGlobalKerogenProperties(FileObject* file, char* token, KineticsDataBase* kinetics,
                                                        KerogenPropertyDataBase* kerogens,
                                                        PetroleumsCompositionDataBase* compositions)
{
    // The token buffer belongs to the caller and is reused for each entry word. Each reader below
    // must consume its own closing brace; otherwise that brace would end this loop early.
    while (std::strcmp(token, "}") != 0) {
        int code = 0;
        switch (DecodeKerogenObjectType(token)) {
        case 1: code = ReadKinetics(file, kinetics); break;
        case 2: code = ReadKerogenTable(file, kerogens); break;
        case 3: code = ReadCompositionTable(file, compositions); break;
        default: return gpf::Fail(file, -37, "Do Not Recognize the Object: ", token, " ", true);
        }
        if (code != 0) return code;
        if (!gpf::Next(file, token)) return gpf::ReadFailure(file);
    }
    return 0;
}

int GlobalObjectDataBase::ReadKinetics(FileObject* file, KineticsDataBase* kinetics)
{
    char name[kGlobalNameSize];
    int rows = 0;
    if (!gpf::Next(file, name) || !file->GetInt(&rows)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -22);
    if (code != 0) return code;
    // Three numbers a row are checked against the file size before the count is used for an
    // allocation. A count that cannot fit gives a null set and so the same -23 as a failed
    // allocation.
    Kinetics* set = CountFitsTheFile(rows, 3) ? new (std::nothrow) Kinetics(name, rows) : nullptr;
    // The constructor has no success flag here, so a capacity below the declared rows counts as a
    // failed creation. A count of zero skips that test and gives a set without rows.
    if (!set || (rows > 0 && set->GetCapacity() < rows)) {
        delete set;
        return gpf::Fail(file, -23, "Out of Memory for New Kinetics Data#");
    }
    // A refused set is still owned here and is deleted. An accepted one belongs to the database,
    // so the returns inside the row loop must not delete it.
    if (!kinetics->AddDataSet(set)) {
        delete set;
        return gpf::Fail(file, -24, "Kinetic Parameter name: ", name, " not unique !#");
    }
    for (int r = 0; r < rows; r++) {
        double fraction = 0, energy = 0, factor = 0;
        if (!file->GetDFP(&fraction) || !file->GetDFP(&energy) || !file->GetDFP(&factor))
            return gpf::ReadFailure(file);
        if (!set->AddParameters(fraction, energy, factor)) return gpf::Fail(file, -25, "Out of Memory: Adding Kindata#");
    }
    // Catches a count that disagrees with the rows: with N = 2 and three rows in the file, the
    // third row's first number stands where the brace is expected, and -26 results.
    return gpf::Expect(file, "}", -26);
}

int GlobalObjectDataBase::ReadKerogenTable(FileObject* file, KerogenPropertyDataBase* kerogens)
{
    char name[kGlobalNameSize];
    int rows = 0;
    if (!gpf::Next(file, name) || !file->GetInt(&rows)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -27);
    if (code != 0) return code;
    int ok = 0;
    KerogenProperty* table = CountFitsTheFile(rows, 12) ? new (std::nothrow) KerogenProperty(name, rows, &ok) : nullptr;
    if (!table) return gpf::Fail(file, -28, "Out of Memory: Creating new KerogenProperty#");
    // new reports failure of the object itself through a null pointer, and the constructor reports
    // its own failure through ok. Hence the two codes, -28 and -280.
    if (!ok) {
        delete table;
        return gpf::Fail(file, -280, "Out of Memory (internal): Creating new KerogenProperty#");
    }
    if (!kerogens->AddDataSet(table)) {
        delete table;
        return gpf::Fail(file, -29, "Kerogen Properties name: ", name, " not unique !#");
    }
    for (int r = 0; r < rows; r++) {
        // The twelve numbers are passed on by position, so the column order in the file is the
        // parameter order of AddParameters.
        double v[12];
        for (double& value : v)
            if (!file->GetDFP(&value)) return gpf::ReadFailure(file);
        if (!table->AddParameters(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]))
            return gpf::Fail(file, -30, "Out of Memory: Adding Kerogen Parameters#");
    }
    return gpf::Expect(file, "}", -31);
}

int GlobalObjectDataBase::ReadCompositionTable(FileObject* file, PetroleumsCompositionDataBase* compositions)
{
    char name[kGlobalNameSize], variable[kGlobalNameSize];
    int variables = 0, rows = 0;
    if (!gpf::Next(file, name) || !file->GetInt(&variables) || !file->GetInt(&rows)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -32);
    if (code != 0) return code;
    int ok = 0;
    // The count of names is checked first, then rows of that many numbers. In a file of 4000
    // bytes, 10 variables allow (4000 / 2 + 1) / 10 = 200 rows. With no variables the row size is
    // taken as 1, because CountFitsTheFile accepts any row count when the row size is 0.
    const bool fits = CountFitsTheFile(variables, 1) && CountFitsTheFile(rows, variables > 0 ? variables : 1);
    auto* table = fits ? new (std::nothrow) PetroleumsComposition(name, variables, rows, &ok) : nullptr;
    if (!table) return gpf::Fail(file, -33, "Out of Memory: Creating new Petroleum Composition#");
    if (!ok) {
        delete table;
        return gpf::Fail(file, -330, "Out of Memory: Creating new Petroleum Composition#");
    }
    if (!compositions->AddDataSet(table)) {
        delete table;
        return gpf::Fail(file, -34, "Petroleums Composition name: ", name, " not unique !#");
    }
    // The names come before the numbers, and exactly as many are read as declared. One name too
    // few makes the first number be taken as a name.
    for (int v = 0; v < variables; v++) {
        if (!gpf::Next(file, variable)) return gpf::ReadFailure(file);
        if (!table->AddVariableName(variable)) return gpf::Fail(file, -400, "Could not add var to petrcomp#");
    }
    // Values are stored row by row. With three variables, the fifth number goes to row 1, variable
    // 1, both counted from 0.
    for (int r = 0; r < rows; r++)
        for (int v = 0; v < variables; v++) {
            double value = 0;
            if (!file->GetDFP(&value)) return gpf::ReadFailure(file);
            if (!table->AddParameters(r, v, value))
                return gpf::Fail(file, -35, "Out of Memory: Adding Petroleum composition var#");
        }
    return gpf::Expect(file, "}", -36);
}

// ---- Time-dependent objects ---------------------------------------------------------------------------

int GlobalObjectDataBase::ReadTimeDependentObject(FileObject* file)
{
    char name[kGlobalNameSize], token[kGlobalNameSize];
    double x = 0, y = 0;
    if (!gpf::Next(file, name) || !file->GetDFP(&x) || !file->GetDFP(&y)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", -38);
    if (code != 0) return code;
    if (timeDependentCount_ >= kGlobalPositionedSlots) return gpf::Fail(file, -39, "Too many Kerogen positioned Object#");
    auto* object = new (std::nothrow) TimeDependentObjects(name, x, y);
    if (!object) return gpf::Fail(file, -40, "Out of Memory: Creating new Time dependent Object#");
    timeDependent_[timeDependentCount_++] = object;
    // The histories are held here until the closing brace. One that the block does not mention
    // stays null and is attached as null.
    WaterDepth* water = nullptr;
    HeatFlux* heat = nullptr;
    SurfaceTemperature* surface = nullptr;
    for (;;) {
        if (!gpf::Next(file, token)) {
            code = gpf::ReadFailure(file);
            break;
        }
        if (std::strcmp(token, "}") == 0) {
            object->AttachTheData(water, heat, surface);
            return 0;
        }
        const int kind = DecodeTimeDependentObjectType(token);
        if (kind == 0) {
            code = gpf::Fail(file, -56, "Do Not Recognize the Object: ", token, " ", true);
            break;
        }
        // ReadHistory may have set one of the pointers even when it fails, so the deletes after
        // the loop cover a partly filled history too.
        if ((code = ReadHistory(file, kind, &water, &heat, &surface)) != 0) break;
    }
    // Reached from the breaks alone, never after AttachTheData, so nothing handed to the object is
    // deleted here.
    delete water;
    delete heat;
    delete surface;
    return code;
}

int GlobalObjectDataBase::ReadHistory(FileObject* file, int kind, WaterDepth** water, HeatFlux** heat,
                                      SurfaceTemperature** surface)
{
    // Per kind: the duplicate, brace, creation and row messages with their codes.
    struct HistoryTexts {
        int duplicateCode;
        const char* duplicate;
        int openCode, createCode, internalCode, addCode, closeCode;
        const char* create;
        const char* internal;
        const char* add;
    };
    // The values follow the member order, in which the codes precede the last three texts: for
    // water depth -41 is the opening brace, -43 creation, -430 the constructor's own failure, -44
    // a row and -45 the closing brace.
    static const HistoryTexts texts[3] = {
        {-42, "Duplicate waterdepth!", -41, -43, -430, -44, -45, "Out of Memory: New Waterdepth#",
         "Out of Memory(internal): New Waterdepth#", "Could not Add Parameters (Waterdepth)#"},
        {-47, "Duplicate HeatFlux!", -46, -48, -480, -49, -50, "Out of Memory: New Heatflux#",
         "Out of Memory(internal): New Heatflux#", "Out of Memory: Could not add HF parameters#"},
        {-52, "Duplicate Surface temperature!", -51, -53, -530, -54, -55, "Out of Memory: Could not Create Surf.Temp#",
         "Out of Memory(internal): Could not Create Surf.Temp#", "Out of Memory: Adding Time Temp parameters#"},
    };
    const HistoryTexts& t = texts[kind - 1];
    // Checked before anything is created, because a second history of the same kind would
    // overwrite the pointer to the first, which then could not be deleted.
    const bool held = kind == 1 ? *water != nullptr : kind == 2 ? *heat != nullptr : *surface != nullptr;
    if (held) return gpf::Fail(file, t.duplicateCode, t.duplicate, nullptr, nullptr, true);
    int pairs = 0;
    if (!file->GetInt(&pairs)) return gpf::ReadFailure(file);
    int code = gpf::Expect(file, "{", t.openCode);
    if (code != 0) return code;
    if (!CountFitsTheFile(pairs, 2)) return gpf::Fail(file, t.createCode, t.create);
    int ok = 0;
    BoundaryHistory* history = nullptr;
    // Each branch stores the new object in the caller's pointer and in the common base pointer.
    // The caller can then delete it after any later failure, and one loop adds the pairs for all
    // three kinds.
    if (kind == 1)
        history = *water = new (std::nothrow) WaterDepth(pairs, &ok);
    else if (kind == 2)
        history = *heat = new (std::nothrow) HeatFlux(pairs, &ok);
    else
        history = *surface = new (std::nothrow) SurfaceTemperature(pairs, &ok);
    if (!history) return gpf::Fail(file, t.createCode, t.create);
    if (!ok) return gpf::Fail(file, t.internalCode, t.internal);
    for (int i = 0; i < pairs; i++) {
        double time = 0, value = 0;
        if (!file->GetDFP(&time) || !file->GetDFP(&value)) return gpf::ReadFailure(file);
        if (!history->AddParameters(time, value)) return gpf::Fail(file, t.addCode, t.add);
    }
    return gpf::Expect(file, "}", t.closeCode);
}
