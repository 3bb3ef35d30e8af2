// The histogram bin dialog: the values handed in come back unedited, also those with more
// than six significant digits; texts that are not numbers read as the undefined value; the
// switch toggles and every hit reaches the opener.
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"

namespace {
class HistogramBinDialogTest : public LegendDialogTest {};
} // namespace

TEST_F(HistogramBinDialogTest, AnUneditedOKGivesBackExactlyTheValuesHandedIn)
{
    HistogramBinPropertiesDialog d(&parent, const_cast<char*>("Set Histogram Bin Properties"));
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    const struct {
        double start, width;
        int useBins;
    } cases[] = {{0, 5, 0}, {0.1234567, 0.0123456789, 1}, {-1e-7, 1e12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        d.ProvideValues(c.start, c.width, c.useBins);
        double start = 0, width = 0;
        int useBins = -1;
        d.GetValues(&start, &width, &useBins);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(useBins, c.useBins);
    }
    d.ProvideValues(0, 5, 0);
    ReviewPicture(d, "legend-5500.png");
}

TEST_F(HistogramBinDialogTest, TextsThatAreNoNumbersReadAsUndefinedAndTheSwitchToggles)
{
    HistogramBinPropertiesDialog d(&parent, const_cast<char*>("Set Histogram Bin Properties"));
    d.ProvideValues(UNDEFINED_VALUE, 2, 0);
    double start = 0, width = 0;
    int useBins = 0;
    d.GetValues(&start, &width, &useBins);
    EXPECT_EQ(start, UNDEFINED_VALUE);   // shown as an empty field
    for (const char* text : {"", "wide"}) {
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), 5, text);
        d.GetValues(&start, &width, &useBins);
        EXPECT_EQ(width, UNDEFINED_VALUE) << text;
    }
    d.HandleItemHit(3);
    d.GetValues(nullptr, nullptr, &useBins);
    EXPECT_EQ(useBins, 1);
    d.HandleItemHit(1);
    EXPECT_EQ(HitsOf(3), 1);
    EXPECT_EQ(HitsOf(1), 1);
}
