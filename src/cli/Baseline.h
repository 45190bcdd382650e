// A baseline: the fingerprints of accepted findings with how often each occurred, so that a
// later run shows only what is new.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvane {

class EBaselineError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class TBaseline {
public:
    // Reads the JSON form written by ToText; throws EBaselineError saying what is wrong.
    static TBaseline FromText(std::string_view text);
    // {"orvaneBaseline": 1, "fingerprints": [{"fingerprint": ..., "count": n}, ...]}, sorted
    // by fingerprint, indented, ending with a line feed.
    std::string ToText() const;

    void Add(const std::string& fingerprint);
    // True when fingerprint still has an unused occurrence, which it then uses up: a
    // fingerprint counted twice hides two findings, not a third.
    bool Consume(const std::string& fingerprint);

    const std::map<std::string, int>& Counts() const { return FCounts; }

private:
    std::map<std::string, int> FCounts;
};

} // namespace orvane
