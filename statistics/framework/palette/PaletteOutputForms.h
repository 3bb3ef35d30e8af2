/*
 * Turns each output call of a statistics method into one finished string and passes it on in a
 * single insertion. The template derives from the window class it is given and overrides that
 * class's output operations. Each override has a Statistics function compose the line or row, with
 * the value forms going through Values first, and Append then hands the bytes and their count to
 * the window. It holds no state of its own, so the order of the calls matters only as the order of
 * the text.
 */
#pragma once
// The output operations of a statistics palette, written once for every window that serves
// them (the palette window and the test harness's recording palette): each form composes
// its bytes (ResultOutput.h) and hands them to the window's InsertTextInResultBox, which
// alone decides where the text goes.
#include "statistics/framework/palette/ResultOutput.h"

#include <string>

// Window must declare these operations as virtual with the same signatures, since each one is
// marked override. Its constructors are inherited, so the forms are built just as the window is.
template <class Window>
class StatisticsOutputForms : public Window {
public:
    using Window::Window;

    void OutputTextAtInsertionPos(char* s) override { Append(StatisticsTextLine(s)); }
    void OutputTextAtInsertionPos(double x1, double x2, double x3, double x4, double x5, double x6, long n) override
    {
        const double x[6] = {x1, x2, x3, x4, x5, x6};
        Append(StatisticsSixCellRow(x, n));
    }
    void OutputTextAtInsertionPos(char* s1, char* s2) override { Append(StatisticsTextLine(s1, s2)); }
    void OutputTextAtInsertionPos(char* s1, char* s2, char* s3) override { Append(StatisticsTextLine(s1, s2, s3)); }
    void OutputTextAtInsertionPos(char* s1, char* s2, char* s3, char* s4) override
    {
        Append(StatisticsTextLine(s1, s2, s3, s4));
    }
    void OutputTextAtInsertionPos(char* s, double x) override { Append(StatisticsNumberLine(s, x)); }
    void OutputTextAtInsertionPos(char* s, double x, long n) override { Append(StatisticsFixedNumberLine(s, x, n)); }
    void OutputValue(char* s, double a) override { Values(s, {a}, 1); }
    void OutputValue(char* s, double a, double b) override { Values(s, {a, b}, 2); }
    void OutputValue(char* s, double a, double b, double c) override { Values(s, {a, b, c}, 3); }
    void OutputValue(char* s, double a, double b, double c, double d) override { Values(s, {a, b, c, d}, 4); }
    void OutputValue(char* s, double a, double b, double c, double d, double e) override
    {
        Values(s, {a, b, c, d, e}, 5);
    }
    void OutputValue(char* s, double a, double b, double c, double d, double e, double f) override
    {
        Values(s, {a, b, c, d, e, f}, 6);
    }
    void OutputValueAndDelta(char* s, double a, double b) override { Append(StatisticsValueAndDeltaRow(s, a, b)); }

private:
    // Lets a braced list of one to six numbers become an array. The places left out are zero, so
    // count has to say how many are real.
    struct SixValues {
        double x[6];
    };
    void Values(char* s, SixValues values, int count) { Append(StatisticsValueRow(s, values.x, count)); }
    void Append(const std::string& composed)
    {
        // The bytes belong to a temporary string that ends with the call, so the window must take
        // what it needs before it returns. The base depends on the template argument, hence the
        // this->.
        this->InsertTextInResultBox(const_cast<char*>(composed.data()), static_cast<long>(composed.size()));
    }
};
