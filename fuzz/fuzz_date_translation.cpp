// Dates typed or pasted into a worksheet are outside text, and so are the custom format
// texts stored in documents. The input is a format text, a line end, then the date text;
// a format text that is a number from 1 to 30 picks that predefined format. Reading must
// give a value or the undefined value, and writing any value read stays inside its buffer.
// The date text also goes through the readers of the system date and time texts: a date
// or time they read writes as a text that reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/dates/DateStrings.h"
#include "foundation/dates/ExtendedDateTime.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int made = CreateTheGlobalFlagRecords();
    static int ok = 0;
    static ExtendedDateTimeObject* object = new ExtendedDateTimeObject(28, nullptr, &ok);
    if (!made || !ok) return 0;
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\n');
    std::string format = input.substr(0, cut);
    std::string date = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    format.resize(std::strlen(format.c_str()));

    char* end = nullptr;
    long number = std::strtol(format.c_str(), &end, 10);
    if (!format.empty() && !*end && number >= 1 && number <= 30) {
        object->SetNewTranslationParameters(number, nullptr);
    } else {
        object->SetNewTranslationParameters(255, format.c_str());
        object->ParseTranslationString();
    }
    // The text sits in a buffer of exactly its length and NUL, so the address sanitizer
    // catches a read past it.
    size_t length = std::strlen(date.c_str());
    char* text = static_cast<char*>(std::malloc(length + 1));
    if (!text) return 0;
    std::memcpy(text, date.c_str(), length + 1);
    double value = object->TranslateToBitpattern(text);
    double systemDate = GetDFPRepresentationOfDateString(text);
    double systemTime = GetDFPRepresentationOfTimeString(text);
    std::free(text);
    if (systemDate != UNDEFINED_VALUE) {
        char written[kDateStringMaximum];
        void (*const writers[])(double, char*) = {GetDateCStringfromDFPLong, GetDateCStringfromDFPAbbreviated,
                                                  GetDateCStringfromDFPShort};
        for (auto write : writers) {
            write(systemDate, written);
            if (GetDFPRepresentationOfDateString(written) != systemDate) std::abort();
        }
    }
    if (systemTime != UNDEFINED_VALUE) {
        char written[kDateStringMaximum];
        GetTimeCStringfromDFPWithSeconds(systemTime, written);
        if (GetDFPRepresentationOfTimeString(written) != systemTime) std::abort();
    }
    if (value != UNDEFINED_VALUE && value != value) std::abort();

    char* written = object->CreateTranslation(&value);
    if (!written) std::abort();
    if (value == UNDEFINED_VALUE && written[0]) std::abort();
    delete[] written;
    char small[16];
    object->FillInTranslation(&value, small, sizeof small);
    if (std::strlen(small) >= sizeof small) std::abort();
    object->ClearTimeUnitsSmallerThanVisible(value);
    return 0;
}
