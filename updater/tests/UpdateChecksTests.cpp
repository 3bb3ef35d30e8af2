// The pieces under the update: the one-byte rotation of the stored executable, whole files
// in memory, the checksum, the ELF and version-file checks, and which alert each result shows.
#include "updater/core/Sha256.h"
#include "updater/core/UpdateAlerts.h"
#include "updater/tests/UpdateFixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace updatertest {
namespace {

TEST(UpdateChecksTest, TheRotationsUndoEachOtherAndLeaveShortImagesAlone)
{
    struct Row {
        std::string bytes, stored;   // stored: the first byte moved to the end
    } rows[] = {{"", ""}, {"A", "A"}, {"AB", "BA"}, {"ABCDE", "BCDEA"}, {std::string("\x7f" "ELF\0\1", 6), std::string("ELF\0\1\x7f", 6)}};
    for (const Row& r : rows) {
        std::string image = r.bytes;
        updater::SetCorrectEndianForSigned64BitBlock(image.data(), static_cast<long>(image.size()));
        EXPECT_EQ(image, r.stored);
        updater::SetLittleEndianForSigned64BitBlock(image.data(), static_cast<long>(image.size()));
        EXPECT_EQ(image, r.bytes);
    }
    // An empty image given no buffer at all is left as it is.
    updater::SetLittleEndianForSigned64BitBlock(nullptr, 0);
}

// The checksum against the published digests and against GLib's, whichever way the blocks
// are computed here: every length about the padding's one and two final blocks, pieces that
// begin and end inside blocks, and a buffer of several megabytes.
TEST(UpdateChecksTest, TheChecksumIsGLibsForEveryLengthAndEveryWayOfFeedingIt)
{
    EXPECT_EQ(updater::Sha256OfBytes("", 0), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(updater::Sha256OfBytes(nullptr, 0), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855")
        << "an empty payload without its bytes";
    EXPECT_EQ(updater::Sha256OfBytes("abc", 3), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string bytes = FakeProgram(3 << 20, 9);
    for (size_t n = 0; n <= 300; ++n)
        ASSERT_EQ(updater::Sha256OfBytes(bytes.data() + 1, n), updater::Sha256OfBytesByGLib(bytes.data() + 1, n)) << n;
    for (size_t piece : {1, 7, 63, 64, 65, 1000, 1 << 20}) {
        updater::Sha256Stream sum;
        for (size_t at = 0; at < bytes.size(); at += piece) sum.Update(bytes.data() + at, std::min(piece, bytes.size() - at));
        EXPECT_EQ(sum.Finish(), updater::Sha256OfBytesByGLib(bytes.data(), bytes.size())) << piece;
    }
    std::printf("SHA extensions %s\n", updater::Sha256Stream::UsesProcessorExtensions() ? "used" : "not used");
}

TEST(UpdateChecksTest, AMemoryImageHoldsTheWholeFileAndFourSpareBytes)
{
    ScratchFolder scratch;
    for (const std::string& bytes : {std::string(), std::string("x"), FakeProgram(300000, 7)}) {
        WriteFileBytes(scratch / "file", bytes);
        const int fd = open((scratch / "file").c_str(), O_RDONLY | O_CLOEXEC);
        long length = -1;
        char* image = updater::CreateMemoryImage(fd, &length);
        close(fd);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(length, static_cast<long>(bytes.size()));
        EXPECT_EQ(std::string(image, static_cast<size_t>(length)), bytes);
        EXPECT_EQ(std::string(image + length, 4), std::string(4, '\0'));
        delete[] image;
    }
}

TEST(UpdateChecksTest, MovingAFileCopiesItAndCutsALongerDestination)
{
    ScratchFolder scratch;
    WriteFileBytes(scratch / "source", "short");
    WriteFileBytes(scratch / "destination", "a much longer old content");
    const int source = open((scratch / "source").c_str(), O_RDONLY | O_CLOEXEC);
    const int destination = open((scratch / "destination").c_str(), O_RDWR | O_CLOEXEC);
    EXPECT_EQ(updater::MoveTheFile(source, destination), 1);
    close(source);
    close(destination);
    EXPECT_EQ(ReadFileBytes(scratch / "destination"), "short");
}

// Alerts of the core go to the handler set; a failed read alerts "(2)".
std::vector<std::string> gRecordedCoreAlerts;
void RecordCoreAlert(const char* message, const char* explanation)
{
    gRecordedCoreAlerts.push_back(std::string(message) + " / " + explanation);
}

TEST(UpdateChecksTest, AFailedReadIsAlertedAndGivesNoImage)
{
    gRecordedCoreAlerts.clear();
    const updater::UpdaterAlertHandler previous = updater::SetUpdaterAlertHandler(RecordCoreAlert);
    long length = 0;
    EXPECT_EQ(updater::CreateMemoryImage(-1, &length), nullptr);   // no length
    ScratchFolder scratch;
    const int folder = open(scratch.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXPECT_EQ(updater::CreateMemoryImage(folder, &length), nullptr);   // a folder has a size but no bytes
    close(folder);
    updater::SetUpdaterAlertHandler(previous);
    ASSERT_EQ(gRecordedCoreAlerts.size(), 2u);
    EXPECT_EQ(gRecordedCoreAlerts[0], "A Read Error Occurred (1) / The Installer is corrupted");
    EXPECT_EQ(gRecordedCoreAlerts[1], "A Read Error Occurred (2) / The Installer is corrupted");
}

TEST(UpdateChecksTest, OnlyAWholeElfX8664HeaderPasses)
{
    const std::string program = ElfHeader();
    struct Row {
        const char* name;
        std::string bytes;
        int anyType, programType;
    } rows[] = {
        {"a position-independent program", program, 1, 1},
        {"an executable", ElfHeader(updater::kElfMachineX8664, 2, 2), 1, 1},
        {"an object file", ElfHeader(updater::kElfMachineX8664, 2, 1), 1, 0},
        {"another machine", ElfHeader(183), 0, 0},
        {"32-bit", ElfHeader(3, 1), 0, 0},
        {"big-endian", [&] { std::string b = program; b[5] = 2; return b; }(), 0, 0},
        {"a header cut short", program.substr(0, 63), 0, 0},
        {"no magic", "#!/bin/sh\n" + std::string(80, ' '), 0, 0},
        {"empty", "", 0, 0},
    };
    for (const Row& r : rows) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(r.bytes.data());
        EXPECT_EQ(updater::IsElfX8664(bytes, r.bytes.size(), updater::kElfAnyType), r.anyType) << r.name;
        EXPECT_EQ(updater::IsElfX8664(bytes, r.bytes.size(), updater::kElfProgramType), r.programType) << r.name;
    }
}

TEST(UpdateChecksTest, AVersionFileNamesThisApplicationOnlyInItsGroup)
{
    struct Row {
        std::string bytes;
        int names;
    } rows[] = {
        {"[Quorel]\nIdentifier=quorel\nVersion=0.1\n", 1},
        {"# comment\n[Quorel]\nVersion=0.1\nIdentifier = quorel\n", 1},
        {"[Quorel]\nIdentifier=other\n", 0},
        {"[Other]\nIdentifier=quorel\n", 0},
        {"Identifier=quorel\n", 0},
        {"[Quorel]\nIdentifier=quorel\n" + std::string(updater::kLargestVersionFile, '#'), 0},
        {"", 0},
        {std::string("[Quorel]\nIdentifier=quo\0rel\n", 28), 0},
    };
    for (const Row& r : rows) EXPECT_EQ(updater::VersionFileNamesQuorel(r.bytes.data(), r.bytes.size()), r.names) << r.bytes;
}

TEST(UpdateChecksTest, EachResultShowsItsAlert)
{
    const std::string success = std::string(updater::kUpdateSucceededMessage) + " | " + updater::kUpdateSucceededExplanation;
    const std::string corrupted =
        std::string(updater::kUpdateReadError2Message) + " | " + updater::kUpdateInstallerCorrupted;
    const std::string noWrite = std::string(updater::kUpdateNoWriteMessage) + " | " + updater::kUpdateNoWriteExplanation;
    const std::string unknown = std::string(updater::kUpdateUnknownErrorMessage) + " | Report the error: ";
    struct Row {
        int result, error;
        const char* address;
        std::string alert;
    } rows[] = {
        {1, 0, "", success},
        // The updater's own payload missing or damaged, whatever the system said.
        {-6, ENOENT, "", corrupted},
        {-10, ENOENT, "", corrupted},   // nothing was written: not the write-permission alert
        {-11, EACCES, "", corrupted},
        {-600, ENOENT, "", corrupted},
        {-30, 0, "", corrupted},
        {-31, 0, "", corrupted},
        // Permission failures while staging or committing.
        {-14, EACCES, "", noWrite},
        {-15, EROFS, "", noWrite},
        {-22, EPERM, "", noWrite},
        {-2700, EACCES, "", noWrite},
        {-34, EACCES, "", noWrite},
        // Everything else names its code, and the support address when one is set.
        {-14, ENOSPC, "", unknown + "-14"},
        {-15, EFBIG, "", unknown + "-15"},
        {-13, EIO, "", unknown + "-13"},
        {-3, 0, "", unknown + "-3"},
        {-3, EACCES, "", unknown + "-3"},   // resolving writes nothing
        {-32, 0, "help@example.org", unknown + "-32 to help@example.org"},
        {-33, EWOULDBLOCK, "", unknown + "-33"},
        {-35, 0, "", unknown + "-35"},
    };
    for (const Row& r : rows) {
        const updater::UpdateOutcomeText text = updater::UpdateOutcomeAlert(r.result, r.error, r.address);
        EXPECT_EQ(text.message + " | " + text.explanation, r.alert) << r.result << " errno " << r.error;
    }
}

} // namespace
} // namespace updatertest
