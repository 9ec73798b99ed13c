/*
 * Exercises ReadRegularFile against real entries in a temporary folder: regular files, a missing
 * path, a FIFO, a directory, a device, an oversized file and one without read permission. The
 * fixture makes the folder before a test and removes it afterwards, and Write fills it with files.
 * The tests then check the returned status, bytes and error text together, since a refusal must
 * name the path and the reason and carry no bytes.
 */
#include "engine/core/FileRead.h"

#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;
using Status = engine::FileReadResult::Status;

struct FileReadTest : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("hog_fileread_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path Write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to a reader.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

TEST_F(FileReadTest, ReadsRegularFilesWithinTheLimit) {
    // The text is exactly 7 bytes long, so the limit is inclusive. The refusal at 101 bytes
    // against a limit of 100 tests the other side.
    auto r = engine::ReadRegularFile(Write("a.json", "{\"x\":1}"), 7);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.bytes, "{\"x\":1}");
    EXPECT_EQ(r.error, "");
    auto empty = engine::ReadRegularFile(Write("e.json", ""), 7);
    EXPECT_TRUE(empty.ok());
    EXPECT_EQ(empty.bytes, "");
}

TEST_F(FileReadTest, RefusesWhatIsNotAPlainFileOfSaneSize) {
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "sub");
    // The link has to be judged by its target, so the expected message is the FIFO's.
    fs::create_symlink(dir / "fifo", dir / "link_to_fifo");
    struct Case {
        fs::path path;
        std::size_t limit;
        Status status;
        const char* says;
    } cases[] = {
        {dir / "missing.json", 100, Status::Missing, "no such file"},
        {dir / "fifo", 100, Status::NotRegular, "is a FIFO"},  // must not block: no writer exists
        {dir / "link_to_fifo", 100, Status::NotRegular, "is a FIFO"},
        {dir / "sub", 100, Status::NotRegular, "is a directory"},
        {"/dev/zero", 100, Status::NotRegular, "is a character device"},
        {Write("big.json", std::string(101, 'x')), 100, Status::TooLarge, "101 bytes"},
    };
    for (const auto& c : cases) {
        auto r = engine::ReadRegularFile(c.path, c.limit);
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_NE(r.error.find(c.path.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
        EXPECT_TRUE(r.bytes.empty());
    }
}

TEST_F(FileReadTest, UnreadableFileIsAFailureNotMissing) {
    // Root bypasses the permission bits, so the read would succeed and the expected failure could
    // not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
    auto path = Write("locked.json", "{}");
    fs::permissions(path, fs::perms::none);
    auto r = engine::ReadRegularFile(path, 100);
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_NE(r.error.find("Permission denied"), std::string::npos) << r.error;
}

}  // namespace
