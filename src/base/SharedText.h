// An interned text: every distinct text is stored once for the life of the process, and a
// TSharedText is a pointer to it. A file name, a context, a message or a details text that
// thousands of findings show costs eight bytes each. Reads as a const std::string&;
// assigning or appending interns the new text. Equal texts are the same pointer.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace orvane {

class TSharedText {
public:
    TSharedText() = default;
    TSharedText(std::string_view text) : FText(Intern(text)) {}
    TSharedText(const std::string& text) : TSharedText(std::string_view(text)) {}
    TSharedText(const char* text) : TSharedText(std::string_view(text)) {}

    const std::string& str() const { return FText ? *FText : Empty(); }
    operator const std::string&() const { return str(); }
    operator std::string_view() const { return str(); }

    bool empty() const { return FText == nullptr; }
    size_t size() const { return str().size(); }
    const char* c_str() const { return str().c_str(); }
    const char* data() const { return str().data(); }
    size_t find(std::string_view part, size_t from = 0) const { return str().find(part, from); }
    bool starts_with(std::string_view part) const { return str().starts_with(part); }

    TSharedText& operator+=(std::string_view more) { return *this = str() + std::string(more); }

    friend bool operator==(const TSharedText& a, const TSharedText& b) {
        return a.FText == b.FText;
    }
    friend bool operator==(const TSharedText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const TSharedText& a, std::string_view b) { return a.str() == b; }
    friend bool operator==(const TSharedText& a, const char* b) { return a.str() == b; }
    friend bool operator<(const TSharedText& a, const TSharedText& b) { return a.str() < b.str(); }
    friend std::string operator+(const TSharedText& a, std::string_view b) {
        return a.str() + std::string(b);
    }
    friend std::string operator+(std::string_view a, const TSharedText& b) {
        return std::string(a) + b.str();
    }
    friend std::ostream& operator<<(std::ostream& out, const TSharedText& text) {
        return out << text.str();
    }

private:
    // The stored copy of text, null for the empty text; stored texts never move or go.
    static const std::string* Intern(std::string_view text);
    static const std::string& Empty();

    const std::string* FText = nullptr;
};

} // namespace orvane
