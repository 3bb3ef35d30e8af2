// Writes the seed corpora of the workbook fuzz targets from the fixture generator:
//   quorel-make-workbook-corpora FUZZ_CORPUS_FOLDER
// fills <folder>/compound_file with whole files and <folder>/workbook_stream with streams.
#include "import/workbook/testing/WorkbookFixtures.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace workbook_fixtures;

namespace {
// Replaces an existing file of that name. A file that cannot be opened makes the write fail too,
// so the single test at the end covers both.
bool Write(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FUZZ_CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string files = std::string(argv[1]) + "/compound_file", streams = std::string(argv[1]) + "/workbook_stream";
    // Results are ignored because the folders may exist already. The corpus folder itself must
    // exist, as mkdir makes only the last level.
    mkdir(files.c_str(), 0755);
    mkdir(streams.c_str(), 0755);
    bool ok = true;
    for (const SampleWorkbook& sample : SampleWorkbooks()) {
        // Write stands to the left of && so that it runs even after an earlier failure; ok then
        // stays false.
        ok = Write(streams + "/" + sample.name + ".bin", sample.stream) && ok;
        ok = Write(files + "/" + sample.name + ".xls", WorkbookFile(sample.stream)) && ok;
    }
    // The variants below all start from the first sample's stream, so the list must not be empty.
    const Bytes people = SampleWorkbooks().front().stream;
    CompoundOptions large;
    large.sectorSize = 4096;
    ok = Write(files + "/sectors4096.xls", WorkbookFile(people, large)) && ok;
    ok = Write(files + "/book-name.xls", WorkbookFile(people, {}, "Book")) && ok;
    CompoundOptions unnamed;
    unnamed.rootNamed = false;
    ok = Write(files + "/no-root-entry.xls", WorkbookFile(people, unnamed)) && ok;
    // The compound file format normally keeps streams under 4096 bytes in small sectors. Padding
    // to at least 5000 bytes takes this one past that limit.
    Bytes big = people;
    while (big.size() < 5000) PutBytes(big, Record(0x1234, Bytes(200, 0)));
    ok = Write(files + "/regular-sectors.xls", WorkbookFile(big)) && ok;
    return ok ? 0 : 1;
}
