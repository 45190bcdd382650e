// Reading, writing and consuming baselines.
#include "cli/Baseline.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace orvane {

namespace {

// Converts a baseline between JSON text and a map of counts, and uses those counts up as findings
// are matched. FromText checks the text step by step and throws at the first fault, so a caller
// gets a complete baseline or none. Add raises a count and Consume lowers it, so ToText gives the
// accepted findings only before Consume is called.
constexpr int FormatVersion = 1;

// Capital digits are refused, because fingerprints are later compared as plain text.
bool IsFingerprint(const std::string& text) {
    if (text.size() != 16) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

} // namespace

TBaseline TBaseline::FromText(std::string_view text) {
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw EBaselineError(std::string("not valid JSON: ") + e.what());
    }
    if (!root.is_object() || !root.contains("orvaneBaseline"))
        throw EBaselineError("not an Orvane baseline (no \"orvaneBaseline\" member)");
    if (root["orvaneBaseline"] != FormatVersion)
        throw EBaselineError("unsupported baseline version " + root["orvaneBaseline"].dump());
    const auto entries = root.find("fingerprints");
    if (entries == root.end() || !entries->is_array())
        throw EBaselineError("\"fingerprints\" must be an array");
    TBaseline baseline;
    for (size_t i = 0; i < entries->size(); ++i) {
        const auto& entry = (*entries)[i];
        // Messages count entries from 1: a fault in the first array element reads "entry 1: ".
        const std::string where = "entry " + std::to_string(i + 1) + ": ";
        if (!entry.is_object()) throw EBaselineError(where + "not an object");
        const auto fingerprint = entry.find("fingerprint");
        if (fingerprint == entry.end() || !fingerprint->is_string() ||
            !IsFingerprint(fingerprint->get<std::string>()))
            throw EBaselineError(where + "\"fingerprint\" must be 16 lower-case hex digits");
        const auto count = entry.find("count");
        // The range is tested on the JSON number itself, before get<int> narrows it: 3000000000 is
        // refused here.
        if (count == entry.end() || !count->is_number_integer() || *count < 1 ||
            *count > std::numeric_limits<int>::max())
            throw EBaselineError(where + "\"count\" must be a positive whole number");
        // emplace keeps the first count and reports false for a repeated fingerprint, which makes
        // the repeat an error.
        if (!baseline.FCounts.emplace(fingerprint->get<std::string>(), count->get<int>()).second)
            throw EBaselineError(where + "fingerprint " + fingerprint->get<std::string>() +
                                 " is listed twice");
    }
    return baseline;
}

std::string TBaseline::ToText() const {
    nlohmann::ordered_json root;
    root["orvaneBaseline"] = FormatVersion;
    auto& entries = root["fingerprints"] = nlohmann::ordered_json::array();
    // The map iterates in key order, which gives the sorted output.
    for (const auto& [fingerprint, count] : FCounts)
        entries.push_back({{"fingerprint", fingerprint}, {"count", count}});
    return root.dump(2) + "\n";
}

void TBaseline::Add(const std::string& fingerprint) {
    ++FCounts[fingerprint];
}

bool TBaseline::Consume(const std::string& fingerprint) {
    const auto it = FCounts.find(fingerprint);
    // A used-up fingerprint stays in the map with count 0: a count of 2 gives true, true, then
    // false.
    if (it == FCounts.end() || it->second == 0) return false;
    --it->second;
    return true;
}

} // namespace orvane
