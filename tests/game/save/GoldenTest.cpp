// The save file of a full record, byte for byte, in plain and enciphered form. The files under
// golden/ are the file form players' devices hold; a change here means old saves no longer read
// the same. Regenerate deliberately with HOG_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/game/save/SaveTestSupport.h"

namespace game::save_test {
namespace {

fs::path GoldenDir() {
    const char* env = std::getenv("HOG_SOURCE_DIR");
    fs::path source = env && *env ? fs::path(env) : fs::path(HOG_SOURCE_DIR);
    return source / "tests" / "game" / "save" / "golden";
}

class GoldenTest : public SaveTest {
  protected:
    void CheckGolden(const std::string& goldenName) {
        Saver().Save() = MakeFullRecord();
        ASSERT_TRUE(Saver().SaveChanged());
        const auto written = ReadBytes(SavePath());
        const auto golden = GoldenDir() / goldenName;
        if (const char* update = std::getenv("HOG_UPDATE_GOLDEN"); update && std::string(update) == "1") {
            WriteBytes(golden, written);
        }
        ASSERT_TRUE(fs::exists(golden)) << golden;
        EXPECT_EQ(written, ReadBytes(golden)) << "save file differs from " << golden;

        // And the golden file reads back to the same record.
        fs::copy_file(golden, SavePath(), fs::copy_options::overwrite_existing);
        Reopen();
        EXPECT_EQ(save_json::ToText(Saver().Save()), save_json::ToText(MakeFullRecord()));
        EXPECT_EQ(Saver().Save().PlayerName, MakeFullRecord().PlayerName);
        EXPECT_TRUE(log_.Errors().empty());
    }
};

TEST_F(GoldenTest, PlainFullRecord) {
    UsePlain();
    CheckGolden("SData_plain.json");
}

TEST_F(GoldenTest, EncipheredFullRecord) {
    UseKey(-742);
    CheckGolden("SData_key-742.json");
}

}  // namespace
}  // namespace game::save_test
