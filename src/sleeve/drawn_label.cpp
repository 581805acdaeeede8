// One grammar of the drawn label, read over a text's characters or straight over its bytes.
#include "sleeve/drawn_label.h"

#include <algorithm>
#include <array>
#include <memory>

#include "text/codepage.h"
#include "text/narrow.h"
#include "text/split.h"

namespace brenvik::sleeve {
namespace {

// What a reader sees besides characters: the end, a character that stays as it is and has no
// part in the grammar but to stand in a pipe type, and bytes that only their conversion can read.
constexpr char32_t kEnd = 0x110000;
constexpr char32_t kOther = 0x110001;
constexpr char32_t kUnsure = 0x110002;

struct Span {
    size_t begin = 0, end = 0;
};

struct Spans {
    Span diameter, length, type, height, depth;
};

// Ends a pipe type, a centre height or a depth.
bool EndsPart(char32_t c) { return c == u' ' || c == u'(' || c == u')' || c == u'芯' || c == kEnd || c == kUnsure; }

bool IsDigit(char32_t c) { return c >= u'0' && c <= u'9'; }

// The label's parts in their order; blanks may stand before each.
enum class Step { Phi, Diameter, Times, Length, Open, Type, Close, FlPlus, Height, Core, Depth, End };
constexpr Step kSteps[] = {Step::Phi,   Step::Diameter, Step::Times,  Step::Length, Step::Open,
                           Step::Type,  Step::Close,    Step::FlPlus, Step::Height, Step::Core,
                           Step::Open,  Step::Depth,    Step::Close,  Step::End};

// The grammar over a cursor with Peek() (the character where it stands, as narrowing makes it),
// Advance() and Position(). Nothing is looked at twice, so a text fails where it first leaves the
// grammar. One loop over the steps, so that each test stands once in the code.
template <typename Cursor>
bool ReadGrammar(Cursor c, Spans& spans) {
    char32_t now = c.Peek();
    auto next = [&] {
        c.Advance();
        now = c.Peek();
    };
    for (const Step step : kSteps) {
        while (now == u' ') next();
        switch (step) {
            case Step::Phi:
                if (now != u'φ' && now != u'Φ') return false;
                next();
                break;
            case Step::Times:
                if (now != u'x' && now != u'X' && now != u'×') return false;
                next();
                break;
            case Step::Open:
            case Step::Close:
            case Step::Core:
                if (now != (step == Step::Open ? u'(' : step == Step::Close ? u')' : u'芯')) return false;
                next();
                break;
            case Step::FlPlus:
                for (char16_t want : {u'F', u'L', u'+'}) {
                    if (now != want) return false;
                    next();
                }
                break;
            case Step::Diameter:
            case Step::Length: {
                // Digits with an optional fraction, as the dialog writes a diameter or a pipe length.
                Span& span = step == Step::Diameter ? spans.diameter : spans.length;
                span.begin = c.Position();
                bool point = false;
                size_t digits = 0;
                for (;; next()) {
                    if (IsDigit(now)) {
                        ++digits;
                    } else if (now == u'.' && !point && digits > 0) {
                        point = true;
                        digits = 0;
                    } else {
                        break;
                    }
                }
                if (digits == 0) return false;
                span.end = c.Position();
                break;
            }
            case Step::Type:
            case Step::Height:
            case Step::Depth: {
                Span& span = step == Step::Type ? spans.type : step == Step::Height ? spans.height : spans.depth;
                span.begin = c.Position();
                for (; !EndsPart(now); next())
                    if (step == Step::Type && now < 0x10000 && text::IsControl(static_cast<char16_t>(now))) return false;
                span.end = c.Position();
                if (step != Step::Height && span.begin == span.end) return false;
                break;
            }
            case Step::End:
                return now == kEnd;
        }
    }
    return false;
}

class TextCursor {
public:
    explicit TextCursor(std::u16string_view text) : text_(text) {}
    char32_t Peek() const { return at_ < text_.size() ? text_[at_] : kEnd; }
    void Advance() { ++at_; }
    size_t Position() const { return at_; }

private:
    std::u16string_view text_;
    size_t at_ = 0;
};

// What the reading makes of a character that is no ASCII: itself where the grammar names it, a
// blank for the ideographic space, kOther where narrowing leaves it as it is, kUnsure for the
// rest. Learnt from the code page once per lead byte.
char32_t Classify(std::string_view bytes) {
    const std::u16string c = text::FromCp932(bytes);
    if (c.size() != 1) return kUnsure;
    switch (c[0]) {
        case u'φ': case u'Φ': case u'芯': case u'×': return c[0];
        case u'\u3000': return u' ';
        default: break;
    }
    if (c[0] < 0x80 || text::IsControl(c[0]) || (c[0] >= 0xD800 && c[0] <= 0xDFFF) || text::Narrow(c) != c)
        return kUnsure;
    return kOther;
}

struct Classified {
    char32_t symbol;
    size_t width;  // in bytes
};

// The class of a character of code page 932 beyond ASCII, whose bytes start at `b` and end
// before `end`.
Classified ClassifyAt(const unsigned char* b, const unsigned char* end) {
    using Row = std::array<char32_t, 256>;
    static Row singles;  // one program, one thread: built once, kept
    static bool singles_built = false;
    static std::array<std::unique_ptr<Row>, 256> pairs;
    if (!text::IsCp932LeadByte(*b)) {
        if (!singles_built) {
            for (int i = 0; i < 256; ++i) {
                const char single = static_cast<char>(i);
                singles[i] = Classify(std::string_view(&single, 1));
            }
            singles_built = true;
        }
        return {singles[*b], 1};
    }
    if (b + 1 == end) return {kUnsure, 1};
    std::unique_ptr<Row>& row = pairs[*b];
    if (!row) {
        row = std::make_unique<Row>();
        for (int t = 0; t < 256; ++t) {
            const char pair[] = {static_cast<char>(*b), static_cast<char>(t)};
            (*row)[t] = Classify(std::string_view(pair, 2));
        }
    }
    return {(*row)[b[1]], 2};
}

class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes)
        : begin_(reinterpret_cast<const unsigned char*>(bytes.data())), at_(begin_), end_(begin_ + bytes.size()) {
        Look();
    }
    char32_t Peek() const { return now_; }
    void Advance() {
        at_ += width_;
        Look();
    }
    size_t Position() const { return static_cast<size_t>(at_ - begin_); }

private:
    void Look() {
        width_ = 1;
        if (at_ == end_) {
            now_ = kEnd;
        } else if (*at_ < 0x80) {
            now_ = *at_;
        } else {
            const Classified c = ClassifyAt(at_, end_);
            now_ = c.symbol;
            width_ = c.width;
        }
    }

    const unsigned char* begin_;
    const unsigned char* at_;
    const unsigned char* end_;
    size_t width_ = 1;
    char32_t now_ = kEnd;
};

// A sleeve number's characters, narrowed: "S-", digits.
template <typename Text>
std::optional<int64_t> NumberOf(Text s) {
    if (s.size() < 3 || s[0] != 'S' || s[1] != '-') return std::nullopt;
    const Text digits = s.substr(2);
    if (!std::all_of(digits.begin(), digits.end(), [](auto c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const Text significant = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.empty() || significant.size() > 15) return std::nullopt;
    int64_t n = 0;
    for (auto c : significant) n = n * 10 + (c - '0');
    return n;
}

std::u16string Joined(std::u16string_view before, std::u16string_view part, std::u16string_view after) {
    std::u16string joined;
    joined.reserve(before.size() + part.size() + after.size());
    joined.append(before).append(part).append(after);
    return joined;
}

}  // namespace

std::optional<LabelParts> ReadDrawnLabel(std::u16string_view text) {
    const std::u16string narrow = text::Narrow(text);
    Spans s;
    if (!ReadGrammar(TextCursor(narrow), s)) return std::nullopt;
    auto part = [&](Span span) { return std::u16string_view(narrow).substr(span.begin, span.end - span.begin); };
    LabelParts parts;
    parts.diameter = Joined(u"φ", part(s.diameter), u"");
    parts.pipe_length = std::u16string(part(s.length));
    parts.pipe_type = Joined(u"(", part(s.type), u")");
    parts.centre_height = part(s.height);
    parts.centre_depth = part(s.depth);
    return parts;
}

bool ReadDrawnLabelBytes(std::string_view bytes, LabelBytes& parts) {
    Spans s;
    if (!ReadGrammar(ByteCursor(bytes), s)) return false;
    auto part = [&](Span span) { return bytes.substr(span.begin, span.end - span.begin); };
    parts = {part(s.diameter), part(s.length), part(s.type), part(s.height), part(s.depth)};
    return true;
}

std::optional<int64_t> ReadSleeveNumber(std::u16string_view text) {
    const std::u16string narrow = text::Narrow(text);
    return NumberOf(std::u16string_view(narrow));
}

bool ReadSleeveNumberBytes(std::string_view bytes, std::optional<int64_t>& number) {
    if (std::any_of(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; })) return false;
    number = NumberOf(bytes);  // narrowing leaves ASCII as it is
    return true;
}

}  // namespace brenvik::sleeve
