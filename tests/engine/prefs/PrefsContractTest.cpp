// The rules every preferences backend keeps. Each check also runs after reopening the store, which
// for SQLite proves the rule holds for what was written to the file, not only for the session.

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Runs one set of checks against an in-memory store and a SQLite file through the same Prefs
// interface. A backend struct holds the store in prefs and offers Reopen; a test writes through
// P(), then hands its checks to Verify, which runs them twice with Reopen in between. In memory
// there is nothing to read back, so Reopen does nothing there and the second pass repeats the
// first on the same object.
struct MemoryBackend {
    std::unique_ptr<Prefs> prefs = std::make_unique<MemoryPrefs>();
    void Reopen() {}
};

// Member order matters: the initializer of prefs calls Open, which needs dir already built.
// Destruction runs in reverse, so the store is closed before the folder object goes.
struct SqliteBackend {
    test::TempFolder dir;
    std::unique_ptr<Prefs> prefs = Open();
    std::unique_ptr<Prefs> Open() {
        auto opened = SqlitePrefs::Open(dir.Path() / "prefs.db");
        // Throwing stops the test here, so no check goes on to dereference a null prefs.
        if (!opened) throw std::runtime_error("could not open the test store");
        return opened;
    }
    void Reopen() {
        // The old store has to go first. Assigning Open() alone would evaluate the right side
        // first and have two stores on the file at once.
        prefs.reset();
        prefs = Open();
    }
};

template <class Backend>
class PrefsContract : public ::testing::Test {
protected:
    Prefs& P() { return *backend_.prefs; }
    // Runs the checks on the live store, then again on the store reopened from its file.
    template <class Check>
    void Verify(Check check) {
        {
            SCOPED_TRACE("live");
            check(P());
        }
        backend_.Reopen();
        {
            SCOPED_TRACE("reopened");
            // P() is called again because reopening replaced the SQLite store: a reference taken
            // before Verify must not be used after it.
            check(P());
        }
    }

private:
    Backend backend_;
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend>;
// Gives readable suite names, PrefsContract/Sqlite in place of PrefsContract/1. The choice has two
// outcomes, so a third backend would need its own name here.
class BackendNames {
public:
    template <class T>
    static std::string GetName(int) {
        return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
    }
};
TYPED_TEST_SUITE(PrefsContract, Backends, BackendNames);

TYPED_TEST(PrefsContract, MissingKeyGivesTheDefaults) {
    // The base class depends on the type parameter, so plain P() would not be looked up in it;
    // this-> is needed.
    Prefs& p = this->P();
    EXPECT_FALSE(p.HasKey("absent"));
    EXPECT_EQ(p.GetInt("absent"), 0);
    EXPECT_EQ(p.GetInt("absent", 7), 7);
    EXPECT_EQ(p.GetFloat("absent"), 0.0f);
    EXPECT_EQ(p.GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(p.GetString("absent"), "");
    EXPECT_EQ(p.GetString("absent", "fallback"), "fallback");
    // Coming after the reads, this also shows that asking for a missing key with a default does
    // not create it.
    EXPECT_TRUE(p.Entries().empty());
}

TYPED_TEST(PrefsContract, EveryValueComesBackExactly) {
    const std::vector<int> ints = {0, 1, -1, INT_MIN, INT_MAX};
    // SQLite turns a NaN bound as a double into NULL, so storing plain doubles is not enough to
    // get this list back.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       1e-40f,  // subnormal
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity(),
                                       std::numeric_limits<float>::quiet_NaN()};
    // The length 10 is passed for the text with a nul because building it from the literal alone
    // would stop at "nul".
    const std::vector<std::string> texts = {"",
                                            "plain",
                                            "ünïcödé 猫",
                                            std::string("nul\0inside", 10),
                                            "'); DROP TABLE prefs; --",
                                            std::string(70000, 'x')};
    Prefs& p = this->P();
    // Each type has its own key prefix, int0, float0, text0, so the three lists do not overwrite
    // each other.
    for (std::size_t i = 0; i < ints.size(); ++i) p.SetInt("int" + std::to_string(i), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) p.SetFloat("float" + std::to_string(i), floats[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) p.SetString("text" + std::to_string(i), texts[i]);

    this->Verify([&](Prefs& q) {
        for (std::size_t i = 0; i < ints.size(); ++i) {
            SCOPED_TRACE(ints[i]);
            // 42 is not in the list, so a lost value cannot pass by way of the default.
            EXPECT_EQ(q.GetInt("int" + std::to_string(i), 42), ints[i]);
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            SCOPED_TRACE(floats[i]);
            // Bit equality, so that -0 and NaN count.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(q.GetFloat("float" + std::to_string(i), 42.0f)),
                      std::bit_cast<std::uint32_t>(floats[i]));
        }
        for (std::size_t i = 0; i < texts.size(); ++i) {
            SCOPED_TRACE(i);
            // An empty text is a stored value, not a missing key: text0 must be found and must not
            // read as "default".
            EXPECT_TRUE(q.HasKey("text" + std::to_string(i)));
            EXPECT_EQ(q.GetString("text" + std::to_string(i), "default"), texts[i]);
        }
    });
}

TYPED_TEST(PrefsContract, ReadingUnderAnotherTypeGivesTheDefault) {
    Prefs& p = this->P();
    // All three hold twelve in some form, so a store that converted between types would return 12
    // and not the default.
    p.SetInt("int", 12);
    p.SetFloat("float", 12.0f);
    p.SetString("text", "12");  // looks like a number, still a text

    this->Verify([](Prefs& q) {
        for (const char* key : {"int", "float", "text"}) EXPECT_TRUE(q.HasKey(key)) << key;
        EXPECT_EQ(q.GetFloat("int", -5.0f), -5.0f);
        EXPECT_EQ(q.GetString("int", "none"), "none");
        EXPECT_EQ(q.GetInt("float", -5), -5);
        EXPECT_EQ(q.GetString("float", "none"), "none");
        EXPECT_EQ(q.GetInt("text", -5), -5);
        EXPECT_EQ(q.GetFloat("text", -5.0f), -5.0f);
    });
}

TYPED_TEST(PrefsContract, SettingReplacesValueAndType) {
    Prefs& p = this->P();
    p.SetInt("level", 1);
    p.SetInt("level", 2);
    p.SetInt("mode", 3);
    p.SetString("mode", "hard");
    p.SetString("volume", "loud");
    p.SetFloat("volume", 0.75f);

    this->Verify([](Prefs& q) {
        EXPECT_EQ(q.GetInt("level"), 2);
        EXPECT_EQ(q.GetString("mode"), "hard");
        EXPECT_EQ(q.GetInt("mode", -1), -1);
        EXPECT_EQ(q.GetFloat("volume"), 0.75f);
        EXPECT_EQ(q.GetString("volume", "none"), "none");
        // Six sets leave three entries, since a key holds one value of one type at a time.
        const std::vector<PrefEntry> expected = {{"level", 2}, {"mode", "hard"}, {"volume", 0.75f}};
        EXPECT_EQ(q.Entries(), expected);
    });
}

TYPED_TEST(PrefsContract, DeleteKeyRemovesOnlyThatKey) {
    Prefs& p = this->P();
    p.SetInt("keep", 1);
    p.SetString("drop", "x");
    p.DeleteKey("drop");
    // Deleting a key that was never set is allowed and changes nothing.
    p.DeleteKey("never-set");

    this->Verify([](Prefs& q) {
        EXPECT_FALSE(q.HasKey("drop"));
        EXPECT_EQ(q.GetString("drop", "gone"), "gone");
        EXPECT_EQ(q.GetInt("keep"), 1);
        EXPECT_EQ(q.Entries().size(), 1u);
    });
}

TYPED_TEST(PrefsContract, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    Prefs& p = this->P();
    p.SetInt("a", 1);
    p.SetFloat("b", 2.0f);
    p.SetString("c", "3");
    p.DeleteAll();
    p.SetInt("after", 4);

    this->Verify([](Prefs& q) {
        EXPECT_FALSE(q.HasKey("a"));
        EXPECT_FALSE(q.HasKey("b"));
        EXPECT_FALSE(q.HasKey("c"));
        const std::vector<PrefEntry> expected = {{"after", 4}};
        EXPECT_EQ(q.Entries(), expected);
    });
}

TYPED_TEST(PrefsContract, EntriesAreSortedByKeyBytes) {
    Prefs& p = this->P();
    for (const char* key : {"b", "é", "a", "B", "it's", "aa", "", "a b", "z"}) p.SetString(key, key);

    this->Verify([](Prefs& q) {
        std::vector<std::string> keys;
        for (const auto& entry : q.Entries()) {
            keys.push_back(entry.key);
            // Each key was stored as its own value, so a key paired with another's value shows
            // here.
            EXPECT_EQ(entry.value, PrefValue(entry.key));
        }
        // "B" (0x42) comes before "a" (0x61), "a b" before "aa" because a space is 0x20, and "é"
        // last because its UTF-8 form starts with 0xC3, above "z" (0x7A). Comparing bytes as
        // signed would move it ahead of "B".
        const std::vector<std::string> expected = {"", "B", "a", "a b", "aa", "b", "it's", "z", "é"};
        EXPECT_EQ(keys, expected);
    });
}

}  // namespace
}  // namespace engine
