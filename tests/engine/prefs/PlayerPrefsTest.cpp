/*
 * Checks that the static PlayerPrefs calls act on whichever backend was installed last, and that
 * they throw std::logic_error while there is none. The backend is one static pointer shared by the
 * tests, so a test installs its own local store first and the fixture clears the pointer
 * afterwards.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/PlayerPrefs.h"

namespace engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The stores are locals of the test body and are already destroyed here, so the pointer must
    // not outlive the test.
    void TearDown() override { PlayerPrefs::SetBackend(nullptr); }
};

TEST_F(PlayerPrefsTest, UseWithoutABackendThrows) {
    PlayerPrefs::SetBackend(nullptr);
    EXPECT_THROW(PlayerPrefs::Backend(), std::logic_error);
    EXPECT_THROW(PlayerPrefs::GetInt("coins"), std::logic_error);
    EXPECT_THROW(PlayerPrefs::SetString("name", "cat"), std::logic_error);
}

TEST_F(PlayerPrefsTest, ForwardsToTheInstalledBackend) {
    MemoryPrefs first;
    MemoryPrefs second;
    PlayerPrefs::SetBackend(&first);
    EXPECT_EQ(&PlayerPrefs::Backend(), &first);

    PlayerPrefs::SetInt("coins", 3);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("name", "cat");
    PlayerPrefs::DeleteKey("name");
    PlayerPrefs::Save();
    EXPECT_EQ(first.GetInt("coins"), 3);
    EXPECT_EQ(first.GetFloat("volume"), 0.5f);
    EXPECT_FALSE(first.HasKey("name"));

    // Written past PlayerPrefs, so the reads below prove that it keeps no copy of its own.
    first.SetString("title", "Catnook");
    EXPECT_TRUE(PlayerPrefs::HasKey("title"));
    EXPECT_EQ(PlayerPrefs::GetString("title"), "Catnook");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(PlayerPrefs::Entries(), first.Entries());

    second.SetInt("other", 1);
    PlayerPrefs::SetBackend(&second);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(second.Entries().empty());
    EXPECT_EQ(first.GetInt("coins"), 3);
}

}  // namespace
}  // namespace engine
