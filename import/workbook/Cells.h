#pragma once
// The cells of a worksheet: one object per cell record, which knows its row and column,
// its kind, its number and its text. The importer reads cells only through the virtual
// operations of BxCell. A cell decodes its record when it is made and keeps none of it,
// so the stream may go before the cells do.
//
// Numbers that are not finite (NaN, infinities) are the undefined value. Dates and times
// are seconds since 1 January 1904 (dates) or since midnight (times of day, values below
// one day), rounded to the nearest second; in the 1900 date system the serials 1 to 60
// get the day that system's nonexistent 29 February 1900 took from them.
#include "import/workbook/Records.h"

#include <cstdint>
#include <memory>

class BxString;
class EnEnkeltTextEllerArkEllerLignendeDepot;
class OLE_STREAM_FILE;

enum BxCellKind : int {
    kNoCellKind = 0,
    kTextCell = 1,
    kNumberCell = 2,
    kBooleanCell = 3,
    kErrorCell = 4,
    kFormulaNumberCell = 5,
    kFormulaTextCell = 6,
    kFormulaBooleanCell = 7,
    kFormulaErrorCell = 8,
    kDateCell = 9
};

class BxCell {
public:
    BxCell() = default;
    BxCell(int r, int c) : row(r), column(c) {}
    virtual ~BxCell() = default;
    BxCell(const BxCell&) = delete;
    BxCell& operator=(const BxCell&) = delete;

    virtual int Kan_DU_Gi_megRow() const { return row; }
    virtual int Kan_DU_Gi_megColumn() const { return column; }
    virtual int Kan_DU_Gi_megType() const { return kNoCellKind; }
    // The cell's text; *owned 1 when the caller receives a new string to delete, 0 when
    // it belongs to the cell or the shared-string table (or there is none).
    virtual BxString* Kan_DU_Gi_megContents(int* owned);
    virtual double Kan_DU_Gi_megValue() const;
    virtual unsigned char isTime() const { return 0; }

protected:
    int row = -1;
    int column = -1;
};

// The number of a decoded double: the undefined value for NaN and infinities.
double WorkbookNumber(double value);

// A cell holding a number and the XF index of its format (NUMBER, RK, a MULRK entry, a
// formula's number result); its text is the "%g" form.
class NumberCellBase : public BxCell {
public:
    NumberCellBase(int r, int c, int xf, double v) : BxCell(r, c), xfIndex(xf), value(WorkbookNumber(v)) {}
    BxString* Kan_DU_Gi_megContents(int* owned) override;
    double Kan_DU_Gi_megValue() const override { return value; }
    int Kan_DU_Gi_megXFIndex() const { return xfIndex; }

protected:
    int xfIndex;
    double value;
};

class Tall_Beskrivelse : public NumberCellBase {
public:
    explicit Tall_Beskrivelse(const OLERecord* record);   // NUMBER
    int Kan_DU_Gi_megType() const override { return kNumberCell; }
};

class Holder_forR_ogK : public NumberCellBase {
public:
    explicit Holder_forR_ogK(const OLERecord* record);   // RK
    int Kan_DU_Gi_megType() const override { return kNumberCell; }
};

class En_verdi_AvEtNummer : public NumberCellBase {
public:
    En_verdi_AvEtNummer(int r, int c, int xf, double v) : NumberCellBase(r, c, xf, v) {}
    int Kan_DU_Gi_megType() const override { return kNumberCell; }
};

class Tall_LigningsBeskrivelse_Beskrivelse : public NumberCellBase {
public:
    explicit Tall_LigningsBeskrivelse_Beskrivelse(const OLERecord* record);
    int Kan_DU_Gi_megType() const override { return kFormulaNumberCell; }
};

// A text cell; the text is the cell's own or, for LABELSST, the shared table's.
class TextCellBase : public BxCell {
public:
    TextCellBase(int r, int c, BxString* t, bool owns) : BxCell(r, c), text(t), ownsText(owns) {}
    ~TextCellBase() override;
    BxString* Kan_DU_Gi_megContents(int* owned) override;
    BxString* Kan_DU_Gi_megString() const { return text; }

protected:
    BxString* text;
    bool ownsText;
};

class En_Beskrivelse_AvEnLabel : public TextCellBase {
public:
    // LABEL; biff8 when the sheet's BOF is of version 8 (option byte before the characters).
    En_Beskrivelse_AvEnLabel(const OLERecord* record, bool biff8);
    int Kan_DU_Gi_megType() const override { return kTextCell; }
};

class Merkelapps_S_S_Ts_Beskrivelse : public TextCellBase {
public:
    Merkelapps_S_S_Ts_Beskrivelse(const OLERecord* record, const EnEnkeltTextEllerArkEllerLignendeDepot* strings);
    int Kan_DU_Gi_megType() const override { return kTextCell; }
};

class Gruppe_Av_text_Lignings_beskrivelse : public TextCellBase {
public:
    // A formula's text result; text is taken over (null gives the empty text).
    Gruppe_Av_text_Lignings_beskrivelse(int r, int c, BxString* text);
    int Kan_DU_Gi_megType() const override { return kFormulaTextCell; }
};

// Booleans (cells and formula results): 1 or 0, with the texts "true" and "false".
class BooleanCellBase : public BxCell {
public:
    BooleanCellBase(int r, int c, bool t) : BxCell(r, c), truth(t) {}
    BxString* Kan_DU_Gi_megContents(int* owned) override;
    double Kan_DU_Gi_megValue() const override { return truth ? 1.0 : 0.0; }

protected:
    bool truth;
};

class Loegn_eller_erdet_heltSant_Beskrivelse : public BooleanCellBase {
public:
    explicit Loegn_eller_erdet_heltSant_Beskrivelse(const OLERecord* record);
    int Kan_DU_Gi_megType() const override { return kBooleanCell; }
    bool isError() const { return error; }

private:
    bool error;
};

class Enten_Eller_Lignings_Beskrivelse : public BooleanCellBase {
public:
    Enten_Eller_Lignings_Beskrivelse(int r, int c, bool t) : BooleanCellBase(r, c, t) {}
    int Kan_DU_Gi_megType() const override { return kFormulaBooleanCell; }
};

// Errors (cells and formula results): the code in decimal as text.
class ErrorCellBase : public BxCell {
public:
    ErrorCellBase(int r, int c, int code) : BxCell(r, c), errorCode(code) {}
    BxString* Kan_DU_Gi_megContents(int* owned) override;
    int Kan_DU_Gi_megErrorCode() const { return errorCode; }

protected:
    int errorCode;
};

class Tull_Og_Toys_Beskrivelse : public ErrorCellBase {
public:
    explicit Tull_Og_Toys_Beskrivelse(const OLERecord* record);
    int Kan_DU_Gi_megType() const override { return kErrorCell; }
};

class Feil_I_Lignings_Beskrivelse : public ErrorCellBase {
public:
    Feil_I_Lignings_Beskrivelse(int r, int c, int code) : ErrorCellBase(r, c, code) {}
    int Kan_DU_Gi_megType() const override { return kFormulaErrorCell; }
};

// A FORMULA record: its result cell. A text result takes its text from the STRING
// record that follows; the records after the FORMULA are only looked at, never taken.
class En_Beskrivelse_Avd_en_Ligning_Generellt {
public:
    // stream positioned just after the FORMULA record; biff8 for the STRING layout.
    En_Beskrivelse_Avd_en_Ligning_Generellt(const OLERecord* record, OLE_STREAM_FILE* stream, bool biff8);
    // The result cell, handed over.
    std::unique_ptr<BxCell> Kan_DU_Gi_megFormula() { return std::move(result); }

private:
    std::unique_ptr<BxCell> result;
};

// The text of a STRING record (a formula's text result), or null when it is cut short.
BxString* ReadFormulaString(const OLERecord* record, bool biff8);

// A number cell whose format shows dates: seconds since 1904 or since midnight.
class Naar_Hente_Dette_Beskrivelse : public BxCell {
public:
    Naar_Hente_Dette_Beskrivelse(const NumberCellBase* number, bool is1904);
    int Kan_DU_Gi_megType() const override { return kDateCell; }
    BxString* Kan_DU_Gi_megContents(int* owned) override;
    double Kan_DU_Gi_megValue() const override { return seconds; }
    unsigned char isTime() const override { return time; }
    double Kan_DU_Gi_megDate() const { return seconds; }
    double Kan_DU_Gi_megSerial() const { return serial; }   // the day number as stored

private:
    double serial;
    double seconds;
    unsigned char time = 0;
};

// The seconds of a day serial: *isTime 1 for a time of day (|serial| below 1). The
// undefined value for a serial that is not a number or lies far outside any calendar.
double WorkbookSerialToSeconds(double serial, bool is1904, unsigned char* isTime);

// A MULRK record read whole: row, first column and one XF index and RK value per entry,
// as many as the record's length holds.
class CloudBerry_Sammensatt_Depot {
public:
    explicit CloudBerry_Sammensatt_Depot(const OLERecord* record);
    int row = 0;
    int firstColumn = 0;
    int lastColumn = 0;
    int count = 0;
    std::unique_ptr<int[]> xfIndices;
    std::unique_ptr<double[]> values;
};
