#pragma once
// Databases on disk for tests: member worksheets written with the model's writer, roots
// bound to a database file in the test's scratch folder, saving through SafeReplaceFile
// and reopening into a new root.
#include "app/application/ApplicationSharedValues.h"
#include "model/database/BXDataBaseNode.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

// Seconds since 1904 well after 2040, where the low word alone wraps.
inline constexpr int64_t kLate = (int64_t{1} << 32) + 86400 * 400;

inline LongDateCvt Date(int64_t v) { return LongDateCvt{static_cast<uint32_t>(v), static_cast<uint32_t>(static_cast<uint64_t>(v) >> 32)}; }
inline int64_t Seconds(const LongDateCvt& d) { return static_cast<int64_t>((uint64_t{d.lHigh} << 32) | d.lLow); }

class DataBaseFileFixture : public ScratchFolderTest {
protected:
    static FSSpec Spec(const std::string& path)
    {
        FSSpec spec;
        OSErr err = FSPathMakeFSSpec(path.c_str(), &spec);
        EXPECT_TRUE(err == noErr || err == fnfErr) << path;
        return spec;
    }
    static std::string Leaf(const FSSpec& spec) { return std::string(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]); }

    // A member worksheet with one variable "a" holding first, first + 1 ...; its window's
    // colour 3, marker 4 and marker size 7.
    std::string WriteMember(const std::string& name, int rows, double first)
    {
        std::string path = PathOf(name);
        (void)std::system(("mkdir -p \"$(dirname '" + path + "')\"").c_str());
        int ok = 0;
        BXDataSheet sheet("member", &ok);
        FSSpec spec = Spec(path);
        std::string leaf = Leaf(spec);
        EXPECT_EQ(sheet.BuildFileObject(leaf.data(), &spec), 1);
        EXPECT_EQ(sheet.AppendNewVariableColumnSafeName("a"), 1);
        for (int i = 0; i < rows; ++i) {
            EXPECT_EQ(sheet.AppendNewObjectRow(("o" + std::to_string(i)).c_str()), 1);
            EXPECT_EQ(sheet.SetValue(static_cast<long>(i), "a", first + i), 1);
        }
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        state.colorIndex = 3;
        state.markerNumber = 4;
        state.markerSize = 7;
        EXPECT_EQ(sheet.SaveVersion2_0(&state), 1);
        return path;
    }

    std::unique_ptr<BXDataBaseMainContainer> NewRoot(const std::string& path)
    {
        int ok = 0;
        FSSpec spec = Spec(path);
        auto root = std::make_unique<BXDataBaseMainContainer>("db", &spec, &ok, TheApplicationSharedValues()->GetNewUniqueID());
        std::string leaf = Leaf(spec);
        EXPECT_EQ(root->BuildFileObject(leaf.data(), &spec), 1);
        return root;
    }

    static BXDataBaseNode* AddFolder(BXDataBaseNode* parent, const char* name)
    {
        int ok = 0;
        auto* folder = new BXDataBaseNode(name, parent, &ok, TheApplicationSharedValues()->GetNewUniqueID());
        folder->SetNodeType(kNodeFolder);
        EXPECT_EQ(parent->AddNewChild(folder), 1);
        return folder;
    }

    static BXDataBaseNode* Import(BXDataBaseMainContainer* root, BXDataBaseNode* folder, const std::string& path)
    {
        FSSpec spec = Spec(path);
        long id = TheApplicationSharedValues()->GetNewUniqueID();
        EXPECT_EQ(root->InsertNewWorkSheetAtThisUniqueID(folder == root ? -1 : folder->GetUniqueID(), &spec, id), 1)
            << path;
        return root->GetNodeByUniqueID(id);
    }

    // Through SafeReplaceFile, with the window's colour 11, marker 12 and, unless told
    // otherwise, a page format of 4 bytes.
    static int Save(BXDataBaseMainContainer* root, const std::string& path, bool withPage = true)
    {
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        state.colorIndex = 11;
        state.markerNumber = 12;
        if (withPage) PtrToHand("page", &state.pageFormat, 4);
        int written = 0;
        OSErr err = SafeReplaceFile(path.c_str(), [&](int refNum) { return written = root->SaveDataBase(refNum, &state); });
        DisposeComRecordContents(&state);
        return err == noErr && written == 1;
    }

    // Reads the file into a new root; the read's answer.
    int Open(const std::string& path, std::unique_ptr<BXDataBaseMainContainer>* root,
             ComRecordBetweenWindowAndData* state = nullptr)
    {
        ComRecordBetweenWindowAndData scratch;
        InitComRecord(&scratch);
        if (!state) state = &scratch;
        *root = NewRoot(path);
        int result = (*root)->Read(state);
        DisposeComRecordContents(&scratch);
        return result;
    }

    // The fixture tree: an empty folder first, a folder inside a folder, members at each
    // level with link states 0, 1 and 2, colours, markers and late dates.
    std::unique_ptr<BXDataBaseMainContainer> BuildTree(const std::string& dbPath)
    {
        auto root = NewRoot(dbPath);
        AddFolder(root.get(), "Empty");
        BXDataBaseNode* outer = AddFolder(root.get(), "Outer");
        // A folder's files come back after its folders: the file keeps them apart.
        BXDataBaseNode* inner = AddFolder(outer, "Inner");
        BXDataBaseNode* m3 = Import(root.get(), inner, WriteMember("a/m3.qws", 3, 30));
        BXDataBaseNode* m2 = Import(root.get(), outer, WriteMember("a/m2.qws", 2, 20));
        BXDataBaseNode* m1 = Import(root.get(), root.get(), WriteMember("a/m1.qws", 1, 10));
        int link = 0;
        for (BXDataBaseNode* n : {m2, outer, inner, m3, m1}) {
            LongDateCvt made = Date(kLate + link), changed = Date(kLate + 1000 + link);
            n->SetCreatedModifiedAndLinkState(&made, &changed, link % 3);
            n->SetNodesColorAndMarkerNums(20 + link, 5 + link, 7);
            ++link;
        }
        return root;
    }
};

