#pragma once
// The delimiters the delimited text import starts with for a file: the remembered ones when
// they split its first line, otherwise the one that line shows (a comma-separated file named
// .csv gets the comma even when the remembered choice is the tab).
#include <string>
#include <string_view>

struct DelimiterStart {
    int tab, comma, semicolon, space, other;
};

// Reads the first line of the file at path (at most 64 KiB, without its line end); empty when
// the file cannot be read.
std::string FirstLineOfTheFile(const char* path);

// The delimiters to start with for a file whose first line is line and whose name is name,
// given the remembered ones (other is the other character, used when remembered.other is 1).
// Characters between double quotes are field text, not delimiters.
DelimiterStart DelimitersForTheFile(std::string_view line, std::string_view name, const DelimiterStart& remembered,
                                    char other);
