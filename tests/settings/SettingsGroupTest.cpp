// The groups of a settings object: made on first use from everything read before, written back
// as read when never used, and copied deeply.
#include "settings/SettingsGroup.h"

#include <gtest/gtest.h>
#include <string>

using namespace orvane;

namespace {

class TProbeSettings : public TSettingsGroupOf<TProbeSettings> {
public:
    static constexpr const char* Name = "probe";
    std::int32_t level = 1;
    std::string word = "a";
    void FromJson(const TJson& value) override {
        if (!value.is_object()) return;
        ReadJsonInt(value, "level", level);
        ReadJsonString(value, "word", word);
    }
    TJson ToJson() const override { return {{"level", level}, {"word", word}}; }
};

std::unique_ptr<TSettingsGroup> MakeProbe() {
    return std::make_unique<TProbeSettings>();
}

TProbeSettings& Probe(TSettingsGroups& groups) {
    return static_cast<TProbeSettings&>(groups.Get(TProbeSettings::Name, &MakeProbe));
}

} // namespace

TEST(SettingsGroupTest, ReadsBeforeTheFirstUseApplyInOrder) {
    struct Case {
        const char* name;
        std::vector<TJson> reads;
        std::int32_t wantLevel;
        std::string wantWord;
    };
    const Case cases[] = {
        {"nothing read", {}, 1, "a"},
        {"later value wins", {{{"level", 2}}, {{"level", 3}}}, 3, "a"},
        // As a group reading each file in turn: a value of the wrong type keeps the one before.
        {"wrong type keeps the earlier value", {{{"level", 2}}, {{"level", "x"}}}, 2, "a"},
        {"keys of different reads add up", {{{"level", 2}}, {{"word", "b"}}}, 2, "b"},
        {"values that are no objects are left out", {TJson(5), {{"word", "c"}}}, 1, "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSettingsGroups before, after;
        Probe(after); // made first: every read goes straight to the group
        for (const TJson& value : c.reads) {
            before.Read("probe", value);
            after.Read("probe", value);
        }
        for (TSettingsGroups* groups : {&before, &after}) {
            EXPECT_EQ(Probe(*groups).level, c.wantLevel);
            EXPECT_EQ(Probe(*groups).word, c.wantWord);
        }
    }
}

TEST(SettingsGroupTest, AGroupNeverUsedIsWrittenAsRead) {
    TSettingsGroups groups;
    groups.Read("later", {{"a", 1}, {"b", "x"}});
    groups.Read("later", {{"b", true}});
    Probe(groups).level = 7;
    TJson root = TJson::object();
    groups.Write(root);
    EXPECT_EQ(root.dump(), R"({"later":{"a":1,"b":true},"probe":{"level":7,"word":"a"}})");
}

TEST(SettingsGroupTest, CopiesOwnTheirGroups) {
    TSettingsGroups original;
    Probe(original).level = 4;
    original.Read("later", {{"a", 1}});
    TSettingsGroups copy = original;
    Probe(copy).level = 5;
    EXPECT_EQ(Probe(original).level, 4);
    TJson root = TJson::object();
    copy.Write(root);
    EXPECT_EQ(root.dump(), R"({"probe":{"level":5,"word":"a"},"later":{"a":1}})");
}
