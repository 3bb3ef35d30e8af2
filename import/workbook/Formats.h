#pragma once
// The cell formats of a workbook's globals and the one question the cell readers ask of
// them: does the format of this XF index show a date or a time? An XF record names a
// number format; the built-in formats 14 to 22 and 45 to 47 are dates and times, any
// other is one when the workbook's FORMAT record of that index has a date piece ("dd",
// "mm", "yy", "hh", "ss", "m/", "/d", letter case ignored) in its text. Literal parts
// of a format (quoted text, a character after a backslash, bracketed sections other than
// the elapsed-time ones [h] [hh] [m] [mm] [s] [ss]) are dropped before the test, so a
// unit such as "mm" or " kg/d" does not make a number format a date.
#include "foundation/text/ConvertedStrings.h"
#include "import/workbook/Records.h"

#include <memory>
#include <string>
#include <vector>

// The layout of FORMAT records, chosen by the version of the globals.
enum BiffType : int { kBiff8Layout = 0, kBiff7Layout = 1 };

class En_Instance_Av_XogF {
public:
    explicit En_Instance_Av_XogF(const OLERecord* record);
    int formatIndex = 0;
    bool date = false;   // a built-in date or time format
};

class FormatBeskrivelse {
public:
    FormatBeskrivelse(const OLERecord* record, BiffType layout);
    ~FormatBeskrivelse();
    FormatBeskrivelse(const FormatBeskrivelse&) = delete;
    FormatBeskrivelse& operator=(const FormatBeskrivelse&) = delete;

    int formatIndex = 0;
    BxString* text = nullptr;   // owned; UTF-8
    bool date = false;
    bool number = false;
};

// 1 when a format text shows a date or a time of day.
bool FormatTextIsDate(const char* text);

class NineteenFourRecord {
public:
    explicit NineteenFourRecord(const OLERecord* record) : flag(record && record->U8(0) == 1) {}
    bool is1904() const { return flag; }

private:
    bool flag;
};

class OppbygningsBeskrivelse {
public:
    OppbygningsBeskrivelse() = default;
    ~OppbygningsBeskrivelse();
    OppbygningsBeskrivelse(const OppbygningsBeskrivelse&) = delete;
    OppbygningsBeskrivelse& operator=(const OppbygningsBeskrivelse&) = delete;

    void Legg_Til(std::unique_ptr<En_Instance_Av_XogF> xf);
    // Refused (and freed) when the index already has a FORMAT: the first one stays.
    void Legg_Til(std::unique_ptr<FormatBeskrivelse> format);
    bool isDate(long xfIndex) const;
    long NumberOfXFs() const { return static_cast<long>(xfs.size()); }

private:
    std::vector<std::unique_ptr<En_Instance_Av_XogF>> xfs;
    BxHashMap formats;                       // index to FormatBeskrivelse, owned here
    std::vector<FormatBeskrivelse*> owned;
    mutable std::vector<uint8_t> answers;   // isDate for each XF, once worked out
};
