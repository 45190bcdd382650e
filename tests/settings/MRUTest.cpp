// Recent lists: ordering, the entry limit, JSON storage and the removal of vanished paths.
#include "settings/MRU.h"

#include "support/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace orvane;
using Strings = std::vector<std::string>;

namespace {

// Both ends are included, so Numbered(1, 21) gives 21 paths; a from above to gives an empty list.
Strings Numbered(int from, int to) {
    Strings out;
    for (int i = from; i <= to; ++i)
        out.push_back("/p/" + std::to_string(i));
    return out;
}

// Goes through Add for each path, so repeats and the entry limit have already taken effect in the
// result, and the last path given is the newest entry.
TMru Filled(const Strings& paths) {
    TMru mru;
    for (const std::string& p : paths)
        mru.Add(p);
    return mru;
}

// The first list is taken by value and extended as a copy, so the caller's list stays as it was.
Strings Concat(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(MRUTest, AddTable) {
    struct Case {
        const char* name;
        Strings adds;
        Strings want; // oldest first
    };
    // The limit is 21 entries: after 25 adds /p/1 to /p/4 are gone and /p/5 is the oldest.
    // Re-adding /p/1 to a full list only moves it, since the count stays at 21; dropping an entry
    // for it would lose /p/2 as well.
    const Case cases[] = {
        {"empty", {}, {}},
        {"order of use", {"/a", "/b", "/c"}, {"/a", "/b", "/c"}},
        {"re-adding the oldest moves it to the newest",
         {"/a", "/b", "/c", "/a"},
         {"/b", "/c", "/a"}},
        {"re-adding the newest changes nothing", {"/a", "/b", "/b"}, {"/a", "/b"}},
        {"letter case makes two entries",
         {"C:\\Proj\\a.bpr", "c:\\proj\\A.bpr"},
         {"C:\\Proj\\a.bpr", "c:\\proj\\A.bpr"}},
        {"21 entries are kept", Numbered(1, 21), Numbered(1, 21)},
        {"25 adds keep the 21 newest", Numbered(1, 25), Numbered(5, 25)},
        {"re-adding the oldest of a full list drops nothing", Concat(Numbered(1, 21), {"/p/1"}),
         Concat(Numbered(2, 21), {"/p/1"})},
        {"a new path on a full list drops the oldest", Concat(Numbered(1, 21), {"/new"}),
         Concat(Numbered(2, 21), {"/new"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMru mru = Filled(c.adds);
        EXPECT_EQ(mru.Items(), c.want);
        EXPECT_EQ(mru.Count(), int(c.want.size()));
    }
}

TEST(MRUTest, ClearEmptiesTheList) {
    TMru mru = Filled({"/a", "/b"});
    mru.Clear();
    EXPECT_EQ(mru.Count(), 0);
}

TEST(MRUTest, LoadFromJsonTable) {
    using Json = nlohmann::ordered_json;
    // 30 strings: /p/0 ../p/24, then /p/0 ../p/4 again.
    Json thirty = Json::array();
    for (int i = 0; i < 30; ++i)
        thirty.push_back("/p/" + std::to_string(i % 25));
    struct Case {
        const char* name;
        Json value;
        Strings want;
    };
    // The row with 30 strings depends on the order of the adds. After the first 25 the list holds
    // /p/4 to /p/24; the repeats /p/0 to /p/4 then each push out the oldest entry, /p/4 first and
    // /p/8 last, which leaves /p/9 to /p/24 and then /p/0 to /p/4.
    const Case cases[] = {
        {"array replaces the list", Json{"/x", "/y"}, {"/x", "/y"}},
        {"duplicates collapse through Add", Json{"/x", "/y", "/x"}, {"/y", "/x"}},
        {"30 strings with repeats keep 21 distinct", thirty,
         Concat(Numbered(9, 24), Numbered(0, 4))},
        {"non-string elements are skipped",
         Json::parse(R"(["/x", 1, null, ["/z"], "/y"])"),
         {"/x", "/y"}},
        {"empty array empties the list", Json::array(), {}},
        {"string leaves the list", Json("/x"), {"/old1", "/old2"}},
        {"object leaves the list", Json::object(), {"/old1", "/old2"}},
        {"null leaves the list", Json(), {"/old1", "/old2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts with two entries so that a replaced list, an emptied one and an
        // untouched one can be told apart.
        TMru mru = Filled({"/old1", "/old2"});
        mru.LoadFromJson(c.value);
        EXPECT_EQ(mru.Items(), c.want);
    }
}

TEST(MRUTest, ToJsonListsOldestFirst) {
    EXPECT_EQ(Filled({"/a", "/b", "/a"}).ToJson().dump(), R"(["/b","/a"])");
    EXPECT_EQ(TMru().ToJson().dump(), "[]");
}

TEST(MRUTest, RemoveObsoleteKeepsExistingFilesAndFoldersInOrder) {
    test::TTempDir dir;
    const std::string file = dir.Write("a.bpr", "x");
    const std::string folder = dir / "sub";
    std::filesystem::create_directory(folder);
    const std::string deleted = dir / "gone";
    std::filesystem::create_directory(deleted);
    // A folder that was made and removed again must be treated like a path that never existed.
    std::filesystem::remove(deleted);

    // Vanished paths stand at both ends and between the two kept ones. The folder is listed before
    // the file although it was made later, so the result must follow the order of the list.
    TMru mru = Filled({dir / "missing.bpr", folder, deleted, file, dir / "missing2"});
    mru.RemoveObsolete();
    EXPECT_EQ(mru.Items(), (Strings{folder, file}));
}
