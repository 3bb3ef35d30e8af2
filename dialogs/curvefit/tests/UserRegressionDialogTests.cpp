// The user-defined regression sheet over a worksheet of y = 2 exp(0.3 x): the close
// question, the stored pair definition, the enabling of the library buttons, the library
// edits through the name dialog, the message list's bound, a library file chosen by the
// user, and a fit whose result pane is drawn and looked at.
#include "dialogs/curvefit/UserRegressionDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/curvefit/RegressionLibrary.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/curvefit/CurveFitDefinitions.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class UserRegressionDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (!app->GetPointerToPairedCurveFit()) ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        // The result pane's axes are a copy of the application's default ones.
        if (!app->GetPointerToTheDefault2DAxisProperty()) ASSERT_TRUE(app->CreateFactoryAxisPropertiesHardCoded());
        std::vector<std::string> xs, ys, zs;
        for (int i = 0; i < 20; ++i) {
            char text[64];
            std::snprintf(text, sizeof text, "%.17g", 0.5 * i);
            xs.push_back(text);
            std::snprintf(text, sizeof text, "%.17g", 2 * std::exp(0.3 * 0.5 * i));
            ys.push_back(text);
            zs.push_back(std::to_string(i % 3));
        }
        sheet = std::make_unique<HeadlessWorksheet>(
            "Growth", std::vector<HeadlessColumn>{{"Time", kBXSubNumbers, xs}, {"Size", kBXSubNumbers, ys},
                                                  {"Batch", kBXSubNumbers, zs}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    }
    void TearDown() override
    {
        dialog.reset();
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    UserRegressionDialog& Open()
    {
        dialog = std::make_unique<UserRegressionDialog>(&parent, const_cast<char*>("User-Defined Regression"),
                                                        const_cast<char*>("time"), const_cast<char*>("Size"), nullptr,
                                                        -1, -1);
        return *dialog;
    }
    SearchableBxNamedObjectList* Library() { return app->GetTheListOfUserDefinedLibraryFunctions(); }
    SearchableBxNamedObjectList* Pairs() { return app->GetPointerToPairedCurveFit(); }
    void Set(short item, const char* text) { UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), item, text); }
    std::string Text(short item)
    {
        char text[1024] = {};
        UDialogUtils::GetItemTextAsCString(dialog->GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    bool On(short item) { return UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), item) != 0; }
    int HitsOf(int item) const
    {
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        int n = 0;
        for (const std::string& c : parent.calls) n += c == call;
        return n;
    }
    std::vector<std::string> Messages()
    {
        std::vector<std::string> out;
        for (int32_t i = 0; i < dialog->GetMessages()->Howmany(); ++i)
            out.push_back(dialog->GetMessages()->GetPointerToTextAbsolutePos(i));
        return out;
    }
    void SelectLibraryRow(long row)
    {
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(row + 1);
        SetDataBrowserSelectedItems(dialog->GetList(0), 1, &id, kDataBrowserItemsAssign);
        dialog->HandleItemHit(dialog->ListItem(0));
    }

    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
    std::unique_ptr<UserRegressionDialog> dialog;
};

TEST_F(UserRegressionDialogTest, ClosingAsksUntilAPairDefinitionIsStoredWithTheNamesGivenAtOpening)
{
    UserRegressionDialog& d = Open();
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // The names were looked up ignoring case.
    EXPECT_TRUE(IsDataBrowserItemSelected(d.GetList(1), 1));
    EXPECT_TRUE(IsDataBrowserItemSelected(d.GetList(2), 2));
    ScriptStandardAlert(2);
    d.HandleItemHit(1);
    EXPECT_EQ(HitsOf(1), 0);

    Set(2, "y = a*exp(b*x)");
    Set(7, "a=2;b=0.3;");
    const long before = Pairs()->Howmany();
    d.HandleItemHit(4);   // no name: nothing stored
    EXPECT_EQ(Pairs()->Howmany(), before);
    EXPECT_FALSE(d.IsSaved());
    // Other variables selected meanwhile do not change the stored names.
    const DataBrowserItemID batch = 3;
    SetDataBrowserSelectedItems(d.GetList(2), 1, &batch, kDataBrowserItemsAssign);
    Set(10, "Growth model");
    d.HandleItemHit(4);
    ASSERT_EQ(Pairs()->Howmany(), before + 1);
    auto* p = static_cast<TheVariablePairCurveFitDefinition*>(Pairs()->GetPointerToDataAbsolutePos(before));
    EXPECT_STREQ(Pairs()->GetPointerToTextAbsolutePos(before), "Growth model");
    EXPECT_EQ(p->curveFitType, 9);
    EXPECT_STREQ(p->xVariableName, "time");
    EXPECT_STREQ(p->yVariableName, "Size");
    EXPECT_STREQ(p->userEquation, "y = a*exp(b*x)");
    EXPECT_STREQ(p->userParameters, "a=2;b=0.3;");
    ASSERT_NE(p->compiledFunction, nullptr);
    double x[] = {1}, y[1];
    FunctionPlotter(p->compiledFunction).GetDependent(x, y, 1);
    EXPECT_NEAR(y[0], 2 * std::exp(0.3), 1e-12);
    d.HandleItemHit(1);   // no question now
    EXPECT_EQ(HitsOf(1), 1);
}

TEST_F(UserRegressionDialogTest, ALongNameHandedOverCutOpensOnItsVariable)
{
    // The viewer hands the curve-fit sheet's names over in fields that keep a long name cut.
    const std::string time = "Time since the start " + std::string(300, 't');
    std::vector<std::string> xs, ys;
    for (int i = 0; i < 5; ++i) {
        xs.push_back(std::to_string(i));
        ys.push_back(std::to_string(2 * i));
    }
    auto longNamed = std::make_unique<HeadlessWorksheet>(
        "Long", std::vector<HeadlessColumn>{{"Size", kBXSubNumbers, ys}, {time, kBXSubNumbers, xs}});
    parent.dataView = longNamed->GetVirtualDataBase();
    if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    char independent[UserRegressionDialog::kHandedOverNameSize] = {}, dependent[] = "Size";
    CopyTextWithinSize(independent, sizeof independent, time.c_str());
    dialog = std::make_unique<UserRegressionDialog>(&parent, const_cast<char*>("User-Defined Regression"), independent,
                                                    dependent, nullptr, -1, -1);
    ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
    EXPECT_EQ(dialog->GetIndependentName(), time);
    EXPECT_TRUE(IsDataBrowserItemSelected(dialog->GetList(1), 2));
    EXPECT_TRUE(IsDataBrowserItemSelected(dialog->GetList(2), 1));
    dialog.reset();
    parent.dataView = nullptr;
}

TEST_F(UserRegressionDialogTest, TextsTooLongForTheirFieldsAreRefusedWithAMessage)
{
    UserRegressionDialog& d = Open();
    const std::string longEquation = "a*x+" + std::string(600, '1');
    Set(2, longEquation.c_str());
    Set(7, "a=1;");
    Set(10, "Too long");
    const long pairs = Pairs()->Howmany(), functions = Library()->Howmany();
    d.HandleItemHit(4);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Long"}, {ModalDialogStep::kClick, 1, ""}});
    d.SaveNewFunction();
    EXPECT_EQ(Pairs()->Howmany(), pairs);
    EXPECT_EQ(Library()->Howmany(), functions);
    EXPECT_FALSE(d.IsSaved());
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("too long"), std::string::npos);
}

TEST_F(UserRegressionDialogTest, SavingButtonsWaitForAPreviewAndLoadingLeavesItAlone)
{
    UserRegressionDialog& d = Open();
    ASSERT_GT(Library()->Howmany(), 0);   // the bundle's library was read into the empty list
    SelectLibraryRow(0);
    EXPECT_TRUE(On(34));
    EXPECT_FALSE(On(22));
    EXPECT_FALSE(On(24));
    d.HandleItemHit(34);
    auto* first = static_cast<LibraryFunctionForCurveFits*>(Library()->GetPointerToDataAbsolutePos(0));
    EXPECT_EQ(Text(2), first->equation);
    EXPECT_EQ(Text(7), first->parameters);
    EXPECT_TRUE(d.IsChanged());
    d.HandleItemHit(25);
    EXPECT_FALSE(d.IsChanged());
    EXPECT_TRUE(On(22));
    EXPECT_TRUE(On(24));
    Set(2, "a*x");
    d.HandleItemHit(2);
    EXPECT_FALSE(On(22));
    EXPECT_FALSE(On(24));
}

TEST_F(UserRegressionDialogTest, LibraryFunctionsAreSavedRenamedAndDeleted)
{
    UserRegressionDialog& d = Open();
    const long n = Library()->Howmany();
    Set(2, "a*x^2");
    Set(7, "a=1;");
    ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
    d.SaveNewFunction();
    ASSERT_EQ(Library()->Howmany(), n + 1);
    EXPECT_STREQ(Library()->GetPointerToTextAbsolutePos(n), "No Name Given");
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "ignored"}, {ModalDialogStep::kClick, 2, ""}});
    d.SaveNewFunction();
    EXPECT_EQ(Library()->Howmany(), n + 1);

    SelectLibraryRow(n);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Parabola"}, {ModalDialogStep::kClick, 1, ""}});
    d.RenameSelectedFunction();
    EXPECT_STREQ(Library()->GetPointerToTextAbsolutePos(n), "Parabola");
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Other"}, {ModalDialogStep::kClick, 2, ""}});
    d.RenameSelectedFunction();
    EXPECT_STREQ(Library()->GetPointerToTextAbsolutePos(n), "Parabola");

    // Backspace deletes only while the library list has the focus.
    EventRecord backspace{};
    backspace.what = keyDown;
    backspace.message = 8;
    ShowWindow(d.GetWindowPtr());
    UDialogUtils::SetKeyboardFocus(d.GetfDialogPtr(), 2);
    d.HandleKeyDown(backspace);
    EXPECT_EQ(Library()->Howmany(), n + 1);
    SelectLibraryRow(n);
    SetKeyboardFocus(d.GetWindowPtr(), d.GetList(0), kControlFocusNextPart);
    d.HandleKeyDown(backspace);
    EXPECT_EQ(Library()->Howmany(), n);
}

TEST_F(UserRegressionDialogTest, AUserFileAddsItsFunctionsAndTheMessageListStartsAgainPastAThousand)
{
    UserRegressionDialog& d = Open();
    const long n = Library()->Howmany();
    const std::string path = ReviewPicturePath("user-regression-library.txt");
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("Cubic\ny = a*x^3\na=1;\n", f);
    std::fclose(f);
    ScriptGetFile({path});
    d.HandleItemHit(33);
    ASSERT_EQ(Library()->Howmany(), n + 1);
    EXPECT_STREQ(Library()->GetPointerToTextAbsolutePos(n), "Cubic");
    std::remove(path.c_str());

    for (int i = 0; i < 1001; ++i) d.InsertMessage("line");
    EXPECT_EQ(d.GetMessages()->Howmany(), 1001);
    d.InsertMessage("again");
    EXPECT_EQ(Messages(), std::vector<std::string>{"again"});
}

TEST_F(UserRegressionDialogTest, AFitRewritesTheParametersAndTheResultPaneShowsDataAndCurve)
{
    // The markers come from the application's drawer, as in the program.
    if (!app->GetSymbol(0)) ASSERT_EQ(app->SetupTheSymbols(), 1);
    UserRegressionDialog& d = Open();
    Set(2, "y = a*exp(b*x)");
    Set(7, "a=1;b=0.1;");
    Set(14, "100");
    d.HandleItemHit(16);
    EXPECT_EQ(Text(7), "a = 2;  b = 0.3;  ");
    const auto messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Results converged to machine precision");
    EXPECT_TRUE(d.HasPreview());
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("user-regression-after-fit.png").c_str());

    // The pane's colours as drawn: the white data box, the markers and the curve inside
    // pane 5, and no marker or curve pixel anywhere else in the sheet but the range pane 19,
    // which shows the curve too.
    constexpr uint32_t kMarkerPixel = 0xFF1133AA, kCurvePixel = 0xFFDD1111, kWhite = 0xFFFFFFFF;
    Rect pane{}, range{}, port{};
    UDialogUtils::GetItemRect(d.GetfDialogPtr(), 5, &pane);
    UDialogUtils::GetItemRect(d.GetfDialogPtr(), 19, &range);
    GetWindowPortBounds(d.GetWindowPtr(), &port);
    CGrafPtr surface = GetWindowPort(d.GetWindowPtr());
    long markerInside = 0, curveInside = 0, whiteInside = 0, strayOutside = 0;
    for (int v = port.top; v < port.bottom; v += 1)
        for (int h = port.left; h < port.right; h += 1) {
            const uint32_t p = ProbePortPixel(surface, h, v);
            const bool inside = h >= pane.left && h < pane.right && v >= pane.top && v < pane.bottom;
            const bool inRange = h >= range.left && h < range.right && v >= range.top && v < range.bottom;
            if (p == kMarkerPixel || p == kCurvePixel) {
                if (!inside && !(inRange && p == kCurvePixel)) ++strayOutside;
                else (p == kMarkerPixel ? markerInside : curveInside)++;
            } else if (inside && p == kWhite) {
                ++whiteInside;
            }
        }
    EXPECT_GE(markerInside, 20 * 4);   // twenty markers of the default marker, a few pixels each
    EXPECT_GT(curveInside, 100);
    EXPECT_GT(whiteInside, (pane.right - pane.left) * (pane.bottom - pane.top) / 4);
    EXPECT_EQ(strayOutside, 0);

    // The axes are the chart's kind: the X labels and title under the data, the Y ones left
    // of it, nothing written above it (the world leaves a tenth of the range there and a
    // quarter below and left of it).
    auto darkIn = [&](int top, int bottom, int left, int right) {
        long dark = 0;
        for (int v = top; v < bottom; ++v)
            for (int h = left; h < right; ++h) {
                const uint32_t p = ProbePortPixel(surface, h, v);
                dark += ((p >> 16 & 255) + (p >> 8 & 255) + (p & 255)) < 3 * 96;
            }
        return dark;
    };
    const int height = pane.bottom - pane.top, width = pane.right - pane.left;
    EXPECT_EQ(darkIn(pane.top + 3, pane.top + height / 16, pane.left + width / 4, pane.right - 3), 0);
    EXPECT_GT(darkIn(pane.bottom - height / 6, pane.bottom - 3, pane.left + width / 4, pane.right - 3), 50);
    EXPECT_GT(darkIn(pane.top + height / 8, pane.bottom - height / 4, pane.left + 3, pane.left + width / 6), 50);
}

// The sheet keeping, for each progress redraw, the pair data it built, its curve and the
// result pane's pixels after it.
class ProgressRecordingDialog : public UserRegressionDialog {
public:
    using UserRegressionDialog::UserRegressionDialog;
    void Draw3(double* x, double* y, long n) override
    {
        const long before = PairDataBuilds();
        UserRegressionDialog::Draw3(x, y, n);
        builds.push_back(PairDataBuilds() - before);
        xs.assign(x, x + n);
        ys.assign(y, y + n);
        pixels.push_back(PanePixels());
    }
    std::vector<uint32_t> PanePixels()
    {
        Rect pane{};
        UDialogUtils::GetItemRect(GetfDialogPtr(), 5, &pane);
        std::vector<uint32_t> seen;
        for (int v = pane.top; v < pane.bottom; ++v)
            for (int h = pane.left; h < pane.right; ++h) seen.push_back(ProbePortPixel(GetWindowPort(GetWindowPtr()), h, v));
        return seen;
    }
    std::vector<long> builds;
    std::vector<double> xs, ys;
    std::vector<std::vector<uint32_t>> pixels;
};

TEST_F(UserRegressionDialogTest, ProgressRedrawsBuildNothingAndShowWhatAWholeDrawingShows)
{
    if (!app->GetSymbol(0)) ASSERT_EQ(app->SetupTheSymbols(), 1);
    auto* d = new ProgressRecordingDialog(&parent, const_cast<char*>("User-Defined Regression"), const_cast<char*>("time"),
                                          const_cast<char*>("Size"), nullptr, -1, -1);
    dialog.reset(d);
    ShowWindow(d->GetWindowPtr());
    DrawControls(d->GetWindowPtr());
    Set(2, "y = a*exp(b*x)");
    Set(7, "a=1;b=0.1;");
    Set(14, "100");
    const long builtBefore = d->PairDataBuilds();
    d->HandleItemHit(16);
    EXPECT_EQ(Text(7), "a = 2;  b = 0.3;  ");
    EXPECT_EQ(Messages().back(), "Results converged to machine precision");
    // The pair data were built once for the fit, its redraws, the preview and both panes.
    EXPECT_EQ(d->PairDataBuilds() - builtBefore, 1);
    ASSERT_GE(d->builds.size(), 2u);   // the first redraw and the final one at least
    EXPECT_EQ(d->builds, std::vector<long>(d->builds.size(), 0));
    const std::vector<uint32_t> final = d->pixels.back();

    // The pane after the fit (the kept layer and the preview) is the pane drawn whole.
    const std::vector<uint32_t> afterFit = d->PanePixels();
    Draw1Control(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 5));
    EXPECT_EQ(d->PairDataBuilds() - builtBefore, 2);
    EXPECT_TRUE(d->PanePixels() == afterFit);
    EXPECT_FALSE(afterFit == final);   // the preview, not the progress curve

    // The final curve drawn again outside a fit, the pane drawn whole from the view's data:
    // the very pixels the fit's last redraw showed over the pane it kept.
    const std::vector<double> xs = d->xs, ys = d->ys;
    d->Draw3(const_cast<double*>(xs.data()), const_cast<double*>(ys.data()), static_cast<long>(xs.size()));
    EXPECT_EQ(d->builds.back(), 1);
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("user-regression-progress.png").c_str());
    ASSERT_EQ(d->pixels.back().size(), final.size());
    long differing = 0;
    for (size_t i = 0; i < final.size(); ++i) differing += d->pixels.back()[i] != final[i];
    EXPECT_EQ(differing, 0);
    EXPECT_NE(d->pixels.front(), final);   // the curve moved during the fit
}

}  // namespace
