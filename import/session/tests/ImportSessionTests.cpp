// The import session end to end: File > Import Data... on a delimited file opens the kind
// chooser, its OK the delimited dialog as a sheet, whose preview and OK make a worksheet
// window; the two close-downs end the session and hand the settings back. Also the
// chooser's kinds, cancels, deactivation and a second request, and bad input that leaves
// no worksheet behind.
#include "app/commands/Commands.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "import/dbase/ImportDataFromDBFFileDialog.h"
#include "import/session/ImportDialog1.h"
#include "import/shapefile/ImportDataFromShapeFileDialog.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "import/matrix/MatrixImportDialogs.h"
#include "import/text/ImportDialog2.h"
#include "import/text/PreviewPane.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/records/PreferenceRecords.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// 40 lines: the names row, then 39 objects of a whole number, a real and a text.
std::string FortyLines()
{
    std::string text = "count\tvalue\tlabel\n";
    // Row i holds i, i.5 and the text ti, so a test can work out a cell from its position: object
    // 38, counted from 0, is row 39 with 39, 39.5 and t39.
    for (int i = 1; i <= 39; ++i) text += std::to_string(i) + "\t" + std::to_string(i) + ".5\tt" + std::to_string(i) + "\n";
    return text;
}

// Fixture that drives import sessions by hitting dialog items as a user would. The chooser is
// asked from the application and the child from the chooser at every call, so once a close-down
// has removed a dialog the helpers answer null instead of a stale pointer.
class ImportSessionTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        menutest::LoadTheFixedMenus();
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            // A test that stops at a failed assertion can leave its session open. Deleting a null
            // chooser does nothing, and the application's pointer is cleared right after so that
            // it cannot outlive the object. Windows and menus go before the base class tears down.
            if (app) delete Chooser();
            if (app) app->SetTheOpenImportDialog(nullptr);
            DeleteWorksheetWindows();
            ResetMenusForTesting();
        }
        DisplayApplicationTest::TearDown();
    }
    ImportDialog1* Chooser() { return static_cast<ImportDialog1*>(app->GetTheOpenImportDialog()); }
    // Null when no chooser is open, when it has no child, and when the child is of another class
    // such as ImportDialog4, since dynamic_cast gives null for a type that does not fit.
    ImportDialog2* Delimited()
    {
        ImportDialog1* chooser = Chooser();
        return chooser ? dynamic_cast<ImportDialog2*>(chooser->GetOpenChild()) : nullptr;
    }
    // File > Import Data... with the chooser answering the file.
    void ImportThroughTheMenu(const std::string& path)
    {
        ScriptGetFile({path});
        DoHandleKBCommandNew('IsHe');
    }
    // Carries out one waiting close-down. A dialog told to close lives on until then, which lets
    // tests still question it after OK; a session with a child therefore needs two calls, one for
    // the child and one for the chooser.
    void CloseDown() { app->RespondToCloseDownMovableModalWindow(); }
    static int Item(BaseDialog* dialog, short item)
    {
        return UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), item);
    }
    // Changes the control alone, without the dialog hearing of it. Where a rule of the dialog has
    // to react, the test follows up with HandleItemHit for the same item.
    static void SetItem(BaseDialog* dialog, short item, int value)
    {
        SetControl32BitValue(UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), item), value);
    }
};

TEST_F(ImportSessionTest, ADelimitedFileBecomesAWorksheetWindowAndTheSettingsComeBack)
{
    const std::string path = Make("data.txt", FortyLines());
    ImportThroughTheMenu(path);
    ImportDialog1* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(chooser->GetWindowPtr()), "Choose Importer for data.txt");
    EXPECT_EQ(Item(chooser, 4), 1);
    SaveWindowsAsSeenToPNG({chooser->GetWindowPtr()}, "import_chooser.png");

    chooser->HandleItemHit(1);
    ImportDialog2* dialog = Delimited();
    ASSERT_NE(dialog, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(dialog->GetWindowPtr()), "Delimited Import For: data.txt");
    EXPECT_STREQ(GetWindowTitleUTF8(chooser->GetWindowPtr()), "Define Import Settings");

    // The names row is off at first, so one hit turns it on. The 40 lines then count as one row of
    // names and 39 objects.
    dialog->HandleItemHit(ImportDialog2::kNamesRow);
    dialog->HandleItemHit(ImportDialog2::kPreview);
    ASSERT_NE(dialog->GetPreviewSheet(), nullptr);
    EXPECT_EQ(dialog->GetPaneText(), "Variables: 3 Objects: 39");
    EXPECT_EQ(Item(dialog, ImportDialog2::kColumnsBar), 1);
    EXPECT_EQ(UDialogUtils::GetItemMaxValue(dialog->GetfDialogPtr(), ImportDialog2::kRowsBar), 29)
        << "39 objects: the rows bar runs to objects - 10";
    SnapshotWindowToPNG(dialog->GetWindowPtr(), "import_delimited_preview.png");
    SaveWindowsAsSeenToPNG({chooser->GetWindowPtr(), dialog->GetWindowPtr()}, "import_delimited_sheet.png");

    dialog->HandleItemHit(ImportDialog2::kOK);
    std::vector<BXTableWindow*> windows = WorksheetWindows();
    ASSERT_EQ(windows.size(), 1u);
    BXTableWindow* window = windows.front();
    EXPECT_STREQ(GetWindowTitleUTF8(window->GetWindowPtr()), "data.qws");
    EXPECT_TRUE(IsWindowVisible(window->GetWindowPtr()));
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 3);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 39);
    EXPECT_STREQ(view->GetPointerToVariableName(0), "count");
    EXPECT_STREQ(view->GetPointerToVariableName(2), "label");
    EXPECT_EQ(view->GetValue(0, 0L), 1);
    EXPECT_EQ(view->GetValue(38, 1L), 39.5);
    EXPECT_STREQ(view->GetPointerToTextValue(4, 2L), "t5");
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(2), 15) << "the label column is text";
    SaveWindowsAsSeenToPNG({window->GetWindowPtr()}, "import_delimited_worksheet.png");

    // The first close-down deletes the dialog, the second the chooser.
    CloseDown();
    EXPECT_EQ(Delimited(), nullptr);
    EXPECT_EQ(Chooser(), chooser);
    CloseDown();
    EXPECT_EQ(Chooser(), nullptr);
    // The offset 6 follows the field order of the delimited group: tab 0, comma 1, semicolon 2,
    // space 3, other 4, consecutive 5, names row 6. Inserting a field earlier in the group would
    // shift it.
    EXPECT_EQ(app->GetTheImportSessionSettings()->values[kImportGroupAStart + 6], 1) << "the names row is remembered";

    // The next session starts from them.
    ImportThroughTheMenu(path);
    ASSERT_NE(Chooser(), nullptr);
    Chooser()->HandleItemHit(1);
    ASSERT_NE(Delimited(), nullptr);
    EXPECT_EQ(Item(Delimited(), ImportDialog2::kNamesRow), 1);
}

// A comma-separated file starts with the comma, not the remembered tab, and its preview has
// its columns; a tab-delimited file keeps the tab.
TEST_F(ImportSessionTest, TheDelimitedDialogStartsWithTheDelimiterOfTheFile)
{
    // The last three numbers are the expected tab, comma and semicolon boxes. Each file has a
    // names line and two rows, so the right delimiter gives 3 variables and 2 objects.
    struct Case {
        const char* name;
        const char* text;
        int tab, comma, semicolon;
    } cases[] = {
        {"sample.csv", "X,Y,Label\n1,2.5,a\n2,3.5,b\n", 0, 1, 0},
        {"semi.csv", "X;Y;Label\n1;2.5;a\n2;3.5;b\n", 0, 0, 1},
        {"tabbed.txt", "X\tY\tLabel\n1\t2.5\ta\n2\t3.5\tb\n", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FSSpec spec;
        FSPathMakeFSSpec(Make(c.name, c.text).c_str(), &spec);
        app->InitializeImportSession(&spec, 1);
        ASSERT_NE(Chooser(), nullptr);
        Chooser()->HandleItemHit(1);
        ImportDialog2* d = Delimited();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(Item(d, ImportDialog2::kTab), c.tab);
        EXPECT_EQ(Item(d, ImportDialog2::kComma), c.comma);
        EXPECT_EQ(Item(d, ImportDialog2::kSemicolon), c.semicolon);
        SetItem(d, ImportDialog2::kNamesRow, 1);
        d->HandleItemHit(ImportDialog2::kPreview);
        EXPECT_EQ(d->GetPaneText(), "Variables: 3 Objects: 2");
        // This round ends without close-downs while the child is still open. The application's
        // pointer has to be cleared as well, because a request made while a session is registered
        // changes nothing and the next file would not get its chooser.
        delete Chooser();
        app->SetTheOpenImportDialog(nullptr);
    }
}

// Runs one session per kind on the same text file. Kinds 1 and 2 lead to the same dialog class, 2
// with the free-format preset; 4, 7 and 99 open no delimited dialog and leave the chooser with its
// first title.
TEST_F(ImportSessionTest, WhatOKOpensForEachKind)
{
    const std::string path = Make("data.txt", FortyLines());
    struct Case {
        int kind;
        bool opens;
    } cases[] = {{1, true}, {2, true}, {4, false}, {7, false}, {99, false}};
    for (const Case& c : cases) {
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        app->InitializeImportSession(&spec, 1);
        ImportDialog1* chooser = Chooser();
        ASSERT_NE(chooser, nullptr) << c.kind;
        SetItem(chooser, 4, c.kind);
        chooser->HandleItemHit(1);
        EXPECT_EQ(chooser->GetKind(), c.kind);
        EXPECT_EQ(Delimited() != nullptr, c.opens) << c.kind;
        // The selection state has no field for free format. Tab handed over as 2 stands for tab on
        // with the preset on, yet the dialog's tab box itself must read 1.
        if (c.kind == 2) {
            ImportDialog2* dialog = Delimited();
            for (short item : {ImportDialog2::kFreeFormat, ImportDialog2::kTab, ImportDialog2::kComma,
                               ImportDialog2::kSpace, ImportDialog2::kConsecutive})
                EXPECT_EQ(Item(dialog, item), 1) << "the free-format preset, item " << item;
        }
        if (!c.opens) {
            EXPECT_EQ(Chooser(), chooser) << "the chooser stays";
            EXPECT_STREQ(GetWindowTitleUTF8(chooser->GetWindowPtr()), "Choose Importer for data.txt");
        }
        // Cancel in the chooser ends the session.
        if (Delimited()) {
            Delimited()->HandleItemHit(ImportDialog2::kCancel);
            CloseDown();
        }
        chooser->HandleItemHit(2);
        CloseDown();
        EXPECT_EQ(Chooser(), nullptr) << c.kind;
    }
}

TEST_F(ImportSessionTest, TheShapefileKindStaysInThePopUpWithoutAnEntry)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("roads.shp", "x").c_str(), &spec);
    // The kind is handed in as 8, past the six entries. The control must keep 8 rather than be
    // limited to 6, or the chooser would lose the kind given for the file and offer another one.
    app->InitializeImportSession(&spec, 8);
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Item(Chooser(), 4), 8);
    EXPECT_EQ(UDialogUtils::GetItemMaxValue(Chooser()->GetfDialogPtr(), 4), 6) << "six entries";
}

TEST_F(ImportSessionTest, ATableOfAnUnknownVersionSaysSoAndTheChooserStays)
{
    // A dBase header of 32 bytes, one blank field descriptor of 32 and the end mark 0x0D. Byte 8
    // holds the header length, 32 + 32 + 1 = 65, so the sizes agree and the version in byte 0 is
    // what gets refused.
    std::string table(32, '\0');
    table[0] = 0x04;
    table[8] = 65;
    table += std::string(32, '\0') + "\x0d";
    FSSpec spec;
    FSPathMakeFSSpec(Make("roads.dbf", table).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    SetItem(Chooser(), 4, kImportDBaseTable);
    ScriptStandardAlert(1);
    Chooser()->HandleItemHit(1);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Unknown File Type.");
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Chooser()->GetOpenChild(), nullptr);
    EXPECT_TRUE(WorksheetWindows().empty());
}

TEST_F(ImportSessionTest, AShapefileOpensTheChooserAtItsKindAndADamagedTableSaysSo)
{
    // A shapefile header alone: the file code 0x0000270A (9994) with its high byte first, then
    // zeros up to the 100 bytes of the header. The explicit length 4 is needed because the literal
    // starts with zero bytes, at which a C string would end.
    std::string main = std::string("\0\0\x27\x0a", 4) + std::string(96, '\0');
    const std::string path = Make("roads.shp", main);
    // A table that promises a record it does not hold.
    std::string table(32, '\0');
    // The header declares 1 record in byte 4, a header length of 32 + 32 + 1 = 65 in byte 8 and a
    // record length of 3 in byte 10: the deletion mark and a field 2 wide. The file ends right
    // after the 0x0D, so reading fails at the record and not in the header.
    table[0] = 3;
    table[4] = 1;
    table[8] = 65;
    table[10] = 3;
    std::string descriptor(32, '\0');
    descriptor.replace(0, 4, "NAME");
    descriptor[11] = 'C';
    descriptor[16] = 2;
    Make("roads.dbf", table + descriptor + "\x0d");
    ImportThroughTheMenu(path);
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Item(Chooser(), 4), kImportShapefile) << "the content test found a shapefile";
    ScriptStandardAlert(1);
    Chooser()->HandleItemHit(1);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Error reading record.");
    EXPECT_EQ(ModalTranscript().back().message, "The file could not be read as a dBase table.")
        << "the main file of no records was read; its table was not";
    EXPECT_NE(Chooser(), nullptr);
}

TEST_F(ImportSessionTest, UnicodeTextIsDecodedForThePreviewAndTheImport)
{
    // What spreadsheet programs save as Unicode text: UTF-16LE with a mark, tabs and CR LF.
    // Its characters here are all below 256, so each unit is the Latin 1 byte and a zero.
    std::string bytes = "\xFF\xFE";
    // The braces make a string of two characters, the byte and a zero; with parentheses the same
    // arguments would mean a count and a fill character. The low byte comes first, so n is written
    // 6E 00.
    for (const char c : std::string("name\tx\r\ncaf\xE9\t1\r\ntea\t2\r\n")) bytes += std::string{c, '\0'};
    FSSpec spec;
    FSPathMakeFSSpec(Make("unicode.txt", bytes).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    Chooser()->HandleItemHit(1);
    ImportDialog2* d = Delimited();
    ASSERT_NE(d, nullptr);
    SetItem(d, ImportDialog2::kTab, 1);
    SetItem(d, ImportDialog2::kNamesRow, 1);
    SetItem(d, ImportDialog2::kConvert, 1);
    d->HandleItemHit(ImportDialog2::kPreview);
    // UTF-16LE chosen after a preview: the preview is read again, decoded.
    const int entries = UDialogUtils::GetItemMaxValue(d->GetfDialogPtr(), ImportDialog2::kEncoding);
    // The place of UTF-16LE in the pop-up is not assumed: entries are tried from 1 until the
    // dialog reports 0x14000100, Core Foundation's number for it. If no entry matches, the
    // assertion after the loop fails.
    for (int entry = 1; entry <= entries && d->GetEncoding() != 0x14000100; ++entry) {
        SetItem(d, ImportDialog2::kEncoding, entry);
        d->HandleItemHit(ImportDialog2::kEncoding);
    }
    ASSERT_EQ(d->GetEncoding(), 0x14000100u);
    BXDataSheet* preview = d->GetPreviewSheet();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(d->GetPaneText(), "Variables: 2 Objects: 2");
    EXPECT_STREQ(preview->GetPointerToVariableName(0), "name");
    // The sheet gives its texts as UTF-8, so the unit E9 00 of the file comes out as the two bytes
    // C3 A9. The undecoded file bytes would fail here.
    EXPECT_STREQ(preview->GetPointerToTextValue(0, 0L), "caf\xC3\xA9");

    d->HandleItemHit(ImportDialog2::kOK);
    std::vector<BXTableWindow*> windows = WorksheetWindows();
    ASSERT_EQ(windows.size(), 1u);
    BXVirtualDataBase* view = windows.front()->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 2);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 2);
    EXPECT_STREQ(view->GetPointerToVariableName(1), "x");
    EXPECT_STREQ(view->GetPointerToTextValue(0, 0L), "caf\xC3\xA9");
    EXPECT_EQ(view->GetValue(1, 1L), 2);
}

// One dialog goes through all the rules, and each block starts from the item values the previous
// one left. Moving a block therefore changes what later ones test: the free-format check, for
// example, relies on the other box still being on.
TEST_F(ImportSessionTest, TheDelimitedDialogsItemRules)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("data.txt", FortyLines()).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    Chooser()->HandleItemHit(1);
    ImportDialog2* d = Delimited();
    ASSERT_NE(d, nullptr);
    DialogRef dialog = d->GetfDialogPtr();
    // Replaces the whole text, then sends the hit that follows a keystroke, and returns what the
    // dialog left in the field. As the calls below show, the last character typed is the one kept,
    // and nothing is kept if it is a letter.
    auto typeOther = [&](const char* text) {
        UDialogUtils::SetItemTextWithCString(dialog, ImportDialog2::kOtherText, text);
        d->HandleItemHit(ImportDialog2::kOtherText);
        char out[64] = {};
        UDialogUtils::GetItemTextAsCString(dialog, ImportDialog2::kOtherText, out, sizeof out);
        return std::string(out);
    };
    EXPECT_EQ(typeOther("~"), "~");
    EXPECT_EQ(typeOther("~|"), "|") << "the character typed after the first replaces it";
    EXPECT_EQ(typeOther("|a"), "") << "a letter empties it";

    // Only the other box with an empty text: no delimiter.
    for (short item : {ImportDialog2::kTab}) SetItem(d, item, 0);
    SetItem(d, ImportDialog2::kOther, 1);
    // Tab has just been cleared, and the letter typed last emptied the other text, so the checked
    // box stands for no character. Typing | below is enough to make the answer 1, without touching
    // the box again.
    EXPECT_EQ(d->AtLeastOneDelimiterSelected(), 0);
    d->HandleItemHit(ImportDialog2::kPreview);
    EXPECT_EQ(d->GetPaneText(), "At least one delimiter must be selected !");
    typeOther("|");
    EXPECT_EQ(d->AtLeastOneDelimiterSelected(), 1);

    // The comma rules and the separator clash, each with its alert.
    SetItem(d, ImportDialog2::kComma, 1);
    ScriptStandardAlert(1);
    SetItem(d, ImportDialog2::kDecimal, 2);
    d->HandleItemHit(ImportDialog2::kDecimal);
    EXPECT_EQ(ModalTranscript().back().title, "If the decimal separator is comma, comma cannot be a delimiter !");
    EXPECT_EQ(Item(d, ImportDialog2::kComma), 0);
    ScriptStandardAlert(1);
    // Decimal goes back to the point without a hit, so that the single scripted alert belongs to
    // the thousands hit. Thousands entry 2 is the point as well, and the dialog moves that pop-up
    // to 3, none.
    SetItem(d, ImportDialog2::kDecimal, 1);
    SetItem(d, ImportDialog2::kThousands, 2);
    d->HandleItemHit(ImportDialog2::kThousands);
    EXPECT_EQ(ModalTranscript().back().title, "The decimal and thousand separators cannot be the same !");
    EXPECT_EQ(Item(d, ImportDialog2::kThousands), 3);

    // Free format's preset.
    d->HandleItemHit(ImportDialog2::kFreeFormat);
    const std::pair<short, int> preset[] = {{ImportDialog2::kTab, 1},         {ImportDialog2::kComma, 1},
                                            {ImportDialog2::kSpace, 1},       {ImportDialog2::kSemicolon, 0},
                                            {ImportDialog2::kOther, 0},       {ImportDialog2::kConsecutive, 1},
                                            {ImportDialog2::kDecimal, 1},     {ImportDialog2::kThousands, 3}};
    // The other box was on from the earlier blocks, so its 0 shows that the preset also clears
    // boxes. Thousands has to be 3, none, as the comma now separates fields.
    for (const auto& [item, value] : preset) EXPECT_EQ(Item(d, item), value) << "item " << item;

    // A skip of 2,000 is taken as 0: the preview holds all 40 lines.
    d->HandleItemHit(ImportDialog2::kFreeFormat);
    SetItem(d, ImportDialog2::kComma, 0);
    SetItem(d, ImportDialog2::kSpace, 0);
    SetItem(d, ImportDialog2::kConsecutive, 0);
    d->HandleItemHit(ImportDialog2::kSkip);
    UDialogUtils::SetItemTextWithCString(dialog, ImportDialog2::kSkipCount, "2000");
    d->HandleItemHit(ImportDialog2::kPreview);
    ASSERT_NE(d->GetPreviewSheet(), nullptr) << d->GetPaneText();
    // The names row is off, so lines and objects agree: 40 with nothing skipped, and 40 - 2 = 38
    // with the skip count of 2 below.
    EXPECT_EQ(d->GetPreviewSheet()->GetNumObjects(), 40);
    UDialogUtils::SetItemTextWithCString(dialog, ImportDialog2::kSkipCount, "2");
    d->HandleItemHit(ImportDialog2::kPreview);
    EXPECT_EQ(d->GetPreviewSheet()->GetNumObjects(), 38);

    // Window names.
    EXPECT_EQ(ImportDialog2::WorksheetNameForFile("data.txt"), "data.qws");
    // A dot at the very start does not begin an extension, so .profile keeps its whole name.
    // Elsewhere the last dot counts: a.b.csv loses .csv and keeps a.b.
    EXPECT_EQ(ImportDialog2::WorksheetNameForFile(".profile"), ".profile.qws");
    EXPECT_EQ(ImportDialog2::WorksheetNameForFile("a.b.csv"), "a.b.qws");
}

TEST_F(ImportSessionTest, TheUndefinedTextMakesANumberColumnOfNumbersAndIt)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("na.txt", "x\ty\n1\tNA\nNA\tb\n3\tc\n").c_str(), &spec);
    char na[] = "NA";
    // The flag 1 turns the translation on, with NA as the undefined text. Column x then holds 1,
    // NA and 3 and can be numeric; column y holds NA, b and c, and its two other texts keep it a
    // text column.
    app->PutImportUndefinedFlagAndString(1, na);
    app->InitializeImportSession(&spec, 1);
    Chooser()->HandleItemHit(1);
    ImportDialog2* d = Delimited();
    d->HandleItemHit(ImportDialog2::kNamesRow);
    d->HandleItemHit(ImportDialog2::kPreview);
    EXPECT_NE(d->GetPaneText().find(" Undefined translation skipped in preview."), std::string::npos);
    d->HandleItemHit(ImportDialog2::kOK);
    ASSERT_NE(d->GetImportedWindow(), nullptr);
    BXVirtualDataBase* view = d->GetImportedWindow()->GetVirtualDataBase();
    EXPECT_NE(view->GetVariableMenuIntegerTypeNumFromVariableList(0), 15) << "numbers and NA: a number column";
    EXPECT_EQ(view->GetValue(2, 0L), 3);
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(1), 15) << "texts stay text";
}

TEST_F(ImportSessionTest, TheBinaryDialogEnablesWhatTheValueKindAndHeaderUse)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("values.bin", std::string(16, '\1')).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    SetItem(Chooser(), 4, kImportBinaryMatrix);
    Chooser()->HandleItemHit(1);
    auto* d = dynamic_cast<ImportDialog4*>(Chooser()->GetOpenChild());
    ASSERT_NE(d, nullptr);
    DialogRef dialog = d->GetfDialogPtr();
    auto active = [&](short item) { return UDialogUtils::IsDialogItemActive(dialog, item) != 0; };
    // Each case presses one radio button and lists items with the state they must have afterwards.
    // The order matters, as the dialog is the same throughout: four-byte values start as reals, so
    // unsigned is off after kFourBytes and comes on when kFourByteIntegers is pressed next.
    struct Case {
        short hit;
        std::vector<std::pair<short, bool>> enabled;
    } cases[] = {
        {ImportDialog4::kEightByteReals,
         {{ImportDialog4::kUnsigned, false}, {ImportDialog4::kFourByteReals, false}, {ImportDialog4::kFourByteIntegers, false}}},
        {ImportDialog4::kOneByte,
         {{ImportDialog4::kUnsigned, true}, {ImportDialog4::kFourByteReals, false}, {ImportDialog4::kFourByteIntegers, false}}},
        {ImportDialog4::kFourBytes,
         {{ImportDialog4::kUnsigned, false}, {ImportDialog4::kFourByteReals, true}, {ImportDialog4::kFourByteIntegers, true}}},
        {ImportDialog4::kFourByteIntegers, {{ImportDialog4::kUnsigned, true}}},
        {MatrixImportDialog::kHeader4, {{MatrixImportDialog::kCount, true}, {ImportDialog4::kHeaderGroup, false}}},
        {MatrixImportDialog::kHeader0, {{MatrixImportDialog::kCount, false}, {ImportDialog4::kHeaderGroup, true}}},
    };
    for (const Case& c : cases) {
        d->HandleItemHit(c.hit);
        EXPECT_EQ(Item(d, c.hit), 1) << c.hit;
        for (const auto& [item, on] : c.enabled) EXPECT_EQ(active(item), on) << "after " << c.hit << ", item " << item;
    }
    // Header kind 4, count 4, 16 one-byte values of 4 bytes each as integers: 4 objects, 1 variable.
    UDialogUtils::SetItemTextWithCString(dialog, MatrixImportDialog::kCount, "4");
    // Four-byte integers are still chosen from the cases above, while the last case left header
    // kind 0 on, so the header has to be switched back. The file's 16 bytes are then 4 values, and
    // a count of 4 leaves 4 / 4 = 1 for the other dimension.
    d->HandleItemHit(MatrixImportDialog::kHeader4);
    d->HandleItemHit(ImportDialog4::kPreview);
    ASSERT_NE(d->GetPreviewSheet(), nullptr) << d->GetPaneText();
    EXPECT_EQ(d->GetPaneText(), "Variables: 1 Objects: 4");
    // Four bytes of 01 read as 0x01010101 in either byte order, so the check does not depend on
    // the byte-order setting.
    EXPECT_EQ(d->GetPreviewSheet()->GetValue(0, 0L), 0x01010101);
}

TEST_F(ImportSessionTest, CancelInTheDialogKeepsTheChooserAndItsChanges)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("data.txt", FortyLines()).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    ImportDialog1* chooser = Chooser();
    chooser->HandleItemHit(1);
    Delimited()->HandleItemHit(ImportDialog2::kSemicolon);
    Delimited()->HandleItemHit(ImportDialog2::kCancel);
    CloseDown();
    EXPECT_EQ(Delimited(), nullptr);
    ASSERT_EQ(Chooser(), chooser);
    EXPECT_STREQ(GetWindowTitleUTF8(chooser->GetWindowPtr()), "Choose Importer for data.txt") << "title restored";
    chooser->HandleItemHit(1);
    ASSERT_NE(Delimited(), nullptr);
    EXPECT_EQ(Item(Delimited(), ImportDialog2::kSemicolon), 1) << "the next dialog starts with the change";
    EXPECT_TRUE(WorksheetWindows().empty());
}

// Escape backs out of the delimited dialog through its Cancel (item 3): it must not press
// item 2, the conversion check box, which would change how the file is read.
TEST_F(ImportSessionTest, EscapeInTheDelimitedDialogCancelsAndLeavesTheConversionAlone)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("data.txt", FortyLines()).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    ImportDialog1* chooser = Chooser();
    chooser->HandleItemHit(1);
    ASSERT_NE(Delimited(), nullptr);
    EventRecord escape{};
    escape.what = keyDown;
    // 27 is the character code of Escape, in the low byte of the message. The key code above it
    // stays 0, so the dialog has to recognise the key by its character.
    escape.message = 27;
    Delimited()->HandleKeyDown(escape);
    EXPECT_EQ(Item(Delimited(), ImportDialog2::kConvert), 0);
    CloseDown();
    EXPECT_EQ(Delimited(), nullptr) << "Escape is Cancel";
    EXPECT_EQ(Chooser(), chooser);
    EXPECT_TRUE(WorksheetWindows().empty());
}

// Each chooser makes its own menu of kinds for its pop-up; the menu goes with the chooser,
// so that every import session does not leave one more menu behind.
TEST_F(ImportSessionTest, TheChoosersMenuOfKindsGoesWithTheChooser)
{
    FSSpec file;
    FSPathMakeFSSpec(Make("a.txt", FortyLines()).c_str(), &file);
    // An activate event whose modifiers are 0 lacks the active flag, which makes it a
    // deactivation.
    EventRecord deactivate = {};
    deactivate.what = activateEvt;
    for (int session = 0; session < 2; ++session) {
        app->InitializeImportSession(&file, 1);
        ImportDialog1* chooser = Chooser();
        ASSERT_NE(chooser, nullptr);
        MenuRef menu = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(chooser->GetfDialogPtr(), 4));
        ASSERT_TRUE(IsValidMenu(menu));
        EXPECT_EQ(CountMenuItems(menu), 6);
        // With no child open, a deactivation counts as Cancel, so the close-down below ends the
        // session without a button.
        chooser->Deactivate(deactivate);
        CloseDown();
        ASSERT_EQ(Chooser(), nullptr);
        EXPECT_FALSE(IsValidMenu(menu));
    }
}

TEST_F(ImportSessionTest, ASecondRequestChangesNothingAndDeactivationEndsAChildlessSession)
{
    FSSpec first, second;
    FSPathMakeFSSpec(Make("a.txt", FortyLines()).c_str(), &first);
    FSPathMakeFSSpec(Make("b.txt", FortyLines()).c_str(), &second);
    app->InitializeImportSession(&first, 1);
    ImportDialog1* chooser = Chooser();
    app->InitializeImportSession(&second, 8);
    EXPECT_EQ(Chooser(), chooser);
    EXPECT_STREQ(GetWindowTitleUTF8(chooser->GetWindowPtr()), "Choose Importer for a.txt");
    EXPECT_EQ(Item(chooser, 4), 1);

    // With a child open, deactivation leaves the chooser alone.
    chooser->HandleItemHit(1);
    EventRecord event = {};
    event.what = activateEvt;
    chooser->Deactivate(event);
    EXPECT_EQ(chooser->WhatButtonWasClicked(), -1);
    Delimited()->HandleItemHit(ImportDialog2::kCancel);
    CloseDown();
    // The same event now ends the session, because the cancelled child has been removed by the
    // close-down before it.
    chooser->Deactivate(event);
    CloseDown();
    EXPECT_EQ(Chooser(), nullptr);
}

TEST_F(ImportSessionTest, AFileThatIsNoTextLeavesNoWorksheetAndSaysWhy)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    // After the PNG signature come two long runs of control bytes, each ended by a line feed, so
    // the file does have lines and is refused for its content.
    png += std::string(1500, '\x01') + "\n" + std::string(1500, '\x02') + "\n";
    FSSpec spec;
    FSPathMakeFSSpec(Make("picture.png", png).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    Chooser()->HandleItemHit(1);
    Delimited()->HandleItemHit(ImportDialog2::kPreview);
    EXPECT_EQ(Delimited()->GetPreviewSheet(), nullptr);
    EXPECT_EQ(Delimited()->GetPaneText().rfind("The file does not look like delimited text", 0), 0u)
        << Delimited()->GetPaneText();
    // The message is wider than the pane: it goes on in a second line, a row step under the
    // first, instead of being cut at the pane's edge.
    Delimited()->Draw();
    Rect pane{};
    UDialogUtils::GetItemRect(Delimited()->GetfDialogPtr(), ImportDialog2::kPane, &pane);
    long dark = 0;
    const int secondBaseline = pane.top + 2 + kPreviewTextTop + kPreviewRowStep;
    for (int v = secondBaseline - 9; v <= secondBaseline; ++v)
        for (int h = pane.left + 2 + kPreviewTextLeft; h < pane.right - 2; ++h) {
            const uint32_t p = ProbePortPixel(GetWindowPort(Delimited()->GetWindowPtr()), h, v);
            // The weights add up to 1000 and give the brightness of an RRGGBB pixel from 0 to 255.
            // Below 110 counts as ink: black gives 0, white 255. The total must exceed 30, so a
            // few stray dark pixels do not pass for text.
            if ((299 * ((p >> 16) & 255) + 587 * ((p >> 8) & 255) + 114 * (p & 255)) / 1000 < 110) ++dark;
        }
    EXPECT_GT(dark, 30) << "the message's second line is missing";
    // The dialog closes after OK whatever the import gave, so the failure is told in an
    // alert too: the pane's message went with the dialog, and the user saw the dialog vanish
    // and no worksheet come.
    const size_t before = ModalTranscript().size();
    ScriptStandardAlert(1);
    Delimited()->HandleItemHit(ImportDialog2::kOK);
    EXPECT_TRUE(WorksheetWindows().empty());
    ASSERT_EQ(ModalTranscript().size(), before + 1) << "the failed import said nothing";
    EXPECT_EQ(ModalTranscript().back().title.rfind("The file does not look like delimited text", 0), 0u)
        << ModalTranscript().back().title;
    CloseDown();
    CloseDown();
    EXPECT_EQ(Chooser(), nullptr) << "after OK the session ends whatever the import gave";

    // An empty file, and the matrix dialogs' OK on a file they cannot read.
    FSPathMakeFSSpec(Make("empty.txt", "").c_str(), &spec);
    // The list needs one element type, so the two constants are turned into int beside the plain
    // 1.
    for (int kind : {1, int{kImportNumericMatrix}, int{kImportBinaryMatrix}}) {
        SCOPED_TRACE(kind);
        app->InitializeImportSession(&spec, 1);
        SetItem(Chooser(), 4, kind);
        Chooser()->HandleItemHit(1);
        BaseDialog* child = Chooser()->GetOpenChild();
        ASSERT_NE(child, nullptr);
        const size_t earlier = ModalTranscript().size();
        ScriptStandardAlert(1);
        child->HandleItemHit(1);
        EXPECT_TRUE(WorksheetWindows().empty());
        EXPECT_EQ(ModalTranscript().size(), earlier + 1) << "the failed import said nothing";
        CloseDown();
        CloseDown();
        EXPECT_EQ(Chooser(), nullptr);
    }

    // A file that went away before OK.
    const std::string gone = Make("gone.txt", FortyLines());
    FSPathMakeFSSpec(gone.c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    Chooser()->HandleItemHit(1);
    // The file is removed after the dialog has opened, so it is the preview's own attempt to open
    // it that fails. The session is left open here and TearDown deletes it.
    std::remove(gone.c_str());
    Delimited()->HandleItemHit(ImportDialog2::kPreview);
    EXPECT_EQ(Delimited()->GetPaneText(), "The file could not be opened.");
}

TEST_F(ImportSessionTest, MatricesInTextAndBinaryBecomeWorksheetWindows)
{
    FSSpec spec;
    // The header gives 3 objects and 2 variables, and the values follow variable after variable:
    // 1, 2, 3 fill variable 0 and 4, 5, 6 variable 1. Hence object 2 of variable 0 is 3 and object
    // 0 of variable 1 is 4.
    FSPathMakeFSSpec(Make("matrix.txt", "3\t2\n1\t2\t3\n4\t5\t6\n").c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    SetItem(Chooser(), 4, kImportNumericMatrix);
    Chooser()->HandleItemHit(1);
    auto* matrix = dynamic_cast<ImportDialog3*>(Chooser()->GetOpenChild());
    ASSERT_NE(matrix, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(matrix->GetWindowPtr()), "Numeric Matrix Import For: matrix.txt");
    // A decimal comma while the thousands separator is the comma: refused with an alert.
    ScriptStandardAlert(1);
    SetItem(matrix, ImportDialog3::kDecimal, 2);
    matrix->HandleItemHit(ImportDialog3::kDecimal);
    EXPECT_EQ(Item(matrix, ImportDialog3::kDecimal), 1);
    // Thousands is set to 3, none, before the decimal comma is tried again. In the other order the
    // comma would serve both purposes and be refused as before; here no alert is scripted.
    SetItem(matrix, ImportDialog3::kThousands, 3);
    matrix->HandleItemHit(ImportDialog3::kThousands);
    SetItem(matrix, ImportDialog3::kDecimal, 2);
    matrix->HandleItemHit(ImportDialog3::kDecimal);
    matrix->HandleItemHit(ImportDialog3::kPreview);
    ASSERT_NE(matrix->GetPreviewSheet(), nullptr) << matrix->GetPaneText();
    EXPECT_EQ(matrix->GetPaneText(), "Variables: 2 Objects: 3");
    SaveWindowsAsSeenToPNG({Chooser()->GetWindowPtr(), matrix->GetWindowPtr()}, "import_matrix_sheet.png");
    matrix->HandleItemHit(ImportDialog3::kOK);
    ASSERT_NE(matrix->GetImportedWindow(), nullptr);
    BXVirtualDataBase* view = matrix->GetImportedWindow()->GetVirtualDataBase();
    EXPECT_EQ(view->GetValue(2, 0L), 3);
    EXPECT_EQ(view->GetValue(0, 1L), 4);
    EXPECT_TRUE(matrix->GetImportedWindow()->AreThereAnyUnsavedChanges());
    CloseDown();
    CloseDown();
    ASSERT_EQ(Chooser(), nullptr);
    EXPECT_EQ(app->GetTheImportSessionSettings()->values[kImportGroupBStart], 2)
        << "the matrix dialog's decimal separator is remembered";

    // A binary matrix: header kind 0 with 2-byte integers 2 and 2, four 8-byte reals, and
    // then one value too many.
    std::string bytes = std::string("\0\x02\0\x02", 4);
    for (double x : {1.0, 2.0, 3.0, 4.0, 5.0}) {
        uint64_t u;
        std::memcpy(&u, &x, 8);
        // Shifting the value, not reading memory, writes the highest byte first on any machine:
        // 1.0 is 3FF0000000000000 in hex and starts with 3F F0. That matches the dialog's setting,
        // where little-endian is off by default.
        for (int k = 7; k >= 0; --k) bytes += static_cast<char>((u >> (8 * k)) & 0xFF);
    }
    FSPathMakeFSSpec(Make("matrix.bin", bytes).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    SetItem(Chooser(), 4, kImportBinaryMatrix);
    Chooser()->HandleItemHit(1);
    auto* binary = dynamic_cast<ImportDialog4*>(Chooser()->GetOpenChild());
    ASSERT_NE(binary, nullptr);
    // The default header integers are 4 bytes wide and would take the bytes 00 02 00 02 as one
    // number. With 2 bytes they give 2 and 2, so 4 values or 32 bytes must follow; the file holds
    // 40, and the preview refuses it.
    binary->HandleItemHit(ImportDialog4::kHeader2Bytes);
    binary->HandleItemHit(ImportDialog4::kPreview);
    EXPECT_EQ(binary->GetPreviewSheet(), nullptr);
    EXPECT_EQ(binary->GetPaneText(), "Quorel was unable to parse the file !   Check your settings and try again.");
    SaveWindowsAsSeenToPNG({Chooser()->GetWindowPtr(), binary->GetWindowPtr()}, "import_binary_sheet.png");
    binary->HandleItemHit(ImportDialog4::kCancel);
    CloseDown();
    ASSERT_NE(Chooser(), nullptr);
    // Dropping the last 8 bytes leaves 4 + 4 x 8 = 36, just what the header promises. The file is
    // rewritten under the same name, so the open session reads the new content when its dialog
    // previews again.
    Make("matrix.bin", bytes.substr(0, bytes.size() - 8));
    Chooser()->HandleItemHit(1);
    binary = dynamic_cast<ImportDialog4*>(Chooser()->GetOpenChild());
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(Item(binary, ImportDialog4::kHeader2Bytes), 1) << "the cancelled dialog's setting came back";
    binary->HandleItemHit(ImportDialog4::kPreview);
    ASSERT_NE(binary->GetPreviewSheet(), nullptr);
    EXPECT_EQ(binary->GetPaneText(), "Variables: 2 Objects: 2");
    SnapshotWindowToPNG(binary->GetWindowPtr(), "import_binary_preview.png");
}

} // namespace

namespace {

std::string BytesAsText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// Five polygons around the origin of their own squares, record 4 a lake of two rings.
std::string Roads()
{
    using namespace import_fixtures;
    std::vector<std::vector<uint8_t>> records;
    for (int r = 0; r < 4; ++r) {
        const double x = 10.0 * r;
        // Polygon r reaches from 10r to 10r + 8 across and from 0 to 8 + r upwards, so r = 2
        // covers 20 to 28 and 0 to 10. The last point repeats the first to close the ring.
        records.push_back(ShapeContent({{{x, 0}, {x + 8, 0}, {x + 8, 8 + r}, {x, 8 + r}, {x, 0}}}));
    }
    // A rectangle of five points and a triangle of four inside it. With the four single rings
    // before, the file has six rings, the picker's six rows.
    records.push_back(ShapeContent({{{0, 20}, {38, 20}, {38, 40}, {0, 40}, {0, 20}}, {{10, 25}, {20, 25}, {15, 35}, {10, 25}}}));
    return BytesAsText(MainFile(records));
}

std::string Names()
{
    using namespace import_fixtures;
    std::vector<std::string> records;
    // The leading blank marks a record that is not deleted; the name is padded to the field's
    // width of 8. The order matches Roads, so Lake belongs to the record of two rings.
    for (const char* name : {"North", "East", "South", "West", "Lake"}) records.push_back(" " + Padded(name, 8));
    return BytesAsText(Table({{"NAME", 'C', 8, 0}}, records));
}

} // namespace

TEST_F(ImportSessionTest, AShapefileThroughItsPickerBecomesAGeometryAndAnAttributeWorksheet)
{
    const std::string path = Make("roads.shp", Roads());
    // The extension is spelled in another case than the main file's, so the table must be found
    // without regard to case.
    Make("roads.Dbf", Names());
    app->Load_Viewers_IconRef_Icons(0);   // the tool buttons' icons
    ImportThroughTheMenu(path);
    ImportDialog1* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(Item(chooser, 4), kImportShapefile);
    chooser->HandleItemHit(1);
    auto* picker = dynamic_cast<ImportDataFromShapeFileDialog*>(chooser->GetOpenChild());
    ASSERT_NE(picker, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(picker->GetWindowPtr()), "Shape File Importer");
    ASSERT_EQ(picker->GetRowCount(), 6);

    // Everything on the map, the lake's outer ring selected; then zoomed once.
    for (long r = 0; r < 6; ++r) picker->ViewFlag(r) = 1;
    // Item numbers count from 1: 1 to 4 are the polygons of one ring, 5 is the lake's outer ring
    // and 6 its inner one.
    DataBrowserItemID outer = 5;
    SetDataBrowserSelectedItems(picker->GetList(), 1, &outer, kDataBrowserItemsAssign);
    picker->EnableTriggerButtons();
    picker->Draw();
    SnapshotWindowToPNG(picker->GetWindowPtr(), "import_shapefile_picker.png");
    SaveWindowsAsSeenToPNG({chooser->GetWindowPtr(), picker->GetWindowPtr()}, "import_shapefile_sheet.png");

    DataBrowserItemID lake[] = {5, 6};
    SetDataBrowserSelectedItems(picker->GetList(), 2, lake, kDataBrowserItemsAssign);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kImportOnlySelected);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kAttributeSheet);
    picker->HandleItemHit(ImportDataFromShapeFileDialog::kImport);
    std::vector<BXTableWindow*> windows = WorksheetWindows();
    ASSERT_EQ(windows.size(), 2u);
    BXTableWindow *geometry = nullptr, *attributes = nullptr;
    // The order of the windows is not assumed. The geometry sheet is the one with 4 variables, an
    // X and a Y for both selected rings; the conditional picks which pointer is assigned.
    for (BXTableWindow* w : windows) (w->GetVirtualDataBase()->GetTheNumberOfVariables() == 4 ? geometry : attributes) = w;
    ASSERT_TRUE(geometry && attributes);
    EXPECT_STREQ(geometry->GetVirtualDataBase()->GetPointerToVariableName(3), "Lake_4_1_Y");
    // The outer ring has 5 points and the triangle 4, so the longer one sets the number of
    // objects. The attribute sheet has a row for either selected ring, although both belong to one
    // record.
    EXPECT_EQ(geometry->GetVirtualDataBase()->GetTheNumberOfObjects(), 5);
    EXPECT_EQ(attributes->GetVirtualDataBase()->GetTheNumberOfObjects(), 2);
    EXPECT_TRUE(IsWindowVisible(geometry->GetWindowPtr()) && IsWindowVisible(attributes->GetWindowPtr()));
    SaveWindowsAsSeenToPNG({geometry->GetWindowPtr()}, "import_shapefile_geometry.png");

    // Import ends the session: the picker, then the chooser.
    CloseDown();
    CloseDown();
    EXPECT_EQ(Chooser(), nullptr);
}

// A main file cut inside its last record: the user is told where it ends, and the picker
// offers the records before the cut.
TEST_F(ImportSessionTest, AShapefileCutInsideARecordSaysWhereAndKeepsTheRecordsBefore)
{
    std::string main = Roads();
    // Twenty bytes are more than one point of two 8-byte reals, so the last record loses points
    // while the four before it stay whole.
    main.resize(main.size() - 20);
    const std::string path = Make("roads.shp", main);
    ImportThroughTheMenu(path);
    ImportDialog1* chooser = Chooser();
    ASSERT_NE(chooser, nullptr);
    ScriptStandardAlert(1);
    chooser->HandleItemHit(1);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "The file ends inside record 5.");
    auto* picker = dynamic_cast<ImportDataFromShapeFileDialog*>(chooser->GetOpenChild());
    ASSERT_NE(picker, nullptr);
    // The lake would have given two rows; without its record 6 - 2 = 4 remain. The alert's record
    // 5 is counted from 1.
    EXPECT_EQ(picker->GetRowCount(), 4);
}

TEST_F(ImportSessionTest, ATableAloneThroughItsPickerAndBackToTheKindChoice)
{
    FSSpec spec;
    FSPathMakeFSSpec(Make("names.dbf", Names()).c_str(), &spec);
    app->InitializeImportSession(&spec, 1);
    ASSERT_NE(Chooser(), nullptr);
    SetItem(Chooser(), 4, kImportDBaseTable);
    Chooser()->HandleItemHit(1);
    auto* picker = dynamic_cast<ImportDataFromDBFFileDialog*>(Chooser()->GetOpenChild());
    ASSERT_NE(picker, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(picker->GetWindowPtr()), "dBase File Importer");
    DataBrowserItemID two[] = {2, 4};
    SetDataBrowserSelectedItems(picker->GetList(), 2, two, kDataBrowserItemsAssign);
    SaveWindowsAsSeenToPNG({Chooser()->GetWindowPtr(), picker->GetWindowPtr()}, "import_dbase_picker.png");

    // Back: the picker goes, the chooser stays for another kind.
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kBack);
    CloseDown();
    ASSERT_NE(Chooser(), nullptr);
    EXPECT_EQ(Chooser()->GetOpenChild(), nullptr);
    EXPECT_TRUE(WorksheetWindows().empty());

    // The pop-up still holds the dBase kind, so OK opens a new picker straight away. The old
    // pointer is dead after the close-down and is fetched again.
    Chooser()->HandleItemHit(1);
    picker = dynamic_cast<ImportDataFromDBFFileDialog*>(Chooser()->GetOpenChild());
    ASSERT_NE(picker, nullptr);
    SetDataBrowserSelectedItems(picker->GetList(), 2, two, kDataBrowserItemsAssign);
    // Import takes the two selected rows of the five, 2 and 4 counted from 1, which become objects
    // 0 and 1 in table order.
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kImport);
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    BXVirtualDataBase* view = WorksheetWindows()[0]->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfObjects(), 2);
    EXPECT_STREQ(view->GetPointerToTextValue(0, 0L), "East");
    EXPECT_STREQ(view->GetPointerToTextValue(1, 0L), "West");
    CloseDown();
    CloseDown();
    EXPECT_EQ(Chooser(), nullptr);
}
