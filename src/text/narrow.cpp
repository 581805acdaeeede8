// Narrowing tables for full-width signs and katakana.
#include "text/narrow.h"

namespace brenvik::text {
namespace {

// Half-width katakana has no voiced letters of its own, so the mark follows the kana as a second
// character.
constexpr char16_t kVoiced = u'\uFF9E';
constexpr char16_t kSemiVoiced = u'\uFF9F';

// One table entry: what a single full-width katakana turns into, as one or two half-width
// characters.
struct HalfForm {
    char16_t kana;  // 0: no half-width form
    char16_t mark;  // 0, or the sound mark that follows
};

// Full-width katakana U+30A1 (ァ) to U+30FC (ー), by offset from U+30A1.
constexpr HalfForm kKatakana[] = {
    {u'\uFF67', 0}, {u'\uFF71', 0}, {u'\uFF68', 0}, {u'\uFF72', 0}, {u'\uFF69', 0},  // ァアィイゥ
    {u'\uFF73', 0}, {u'\uFF6A', 0}, {u'\uFF74', 0}, {u'\uFF6B', 0}, {u'\uFF75', 0},  // ウェエォオ
    {u'\uFF76', 0}, {u'\uFF76', kVoiced}, {u'\uFF77', 0}, {u'\uFF77', kVoiced},      // カガキギ
    {u'\uFF78', 0}, {u'\uFF78', kVoiced}, {u'\uFF79', 0}, {u'\uFF79', kVoiced},      // クグケゲ
    {u'\uFF7A', 0}, {u'\uFF7A', kVoiced}, {u'\uFF7B', 0}, {u'\uFF7B', kVoiced},      // コゴサザ
    {u'\uFF7C', 0}, {u'\uFF7C', kVoiced}, {u'\uFF7D', 0}, {u'\uFF7D', kVoiced},      // シジスズ
    {u'\uFF7E', 0}, {u'\uFF7E', kVoiced}, {u'\uFF7F', 0}, {u'\uFF7F', kVoiced},      // セゼソゾ
    {u'\uFF80', 0}, {u'\uFF80', kVoiced}, {u'\uFF81', 0}, {u'\uFF81', kVoiced},      // タダチヂ
    {u'\uFF6F', 0}, {u'\uFF82', 0}, {u'\uFF82', kVoiced}, {u'\uFF83', 0},            // ッツヅテ
    {u'\uFF83', kVoiced}, {u'\uFF84', 0}, {u'\uFF84', kVoiced},                      // デトド
    {u'\uFF85', 0}, {u'\uFF86', 0}, {u'\uFF87', 0}, {u'\uFF88', 0}, {u'\uFF89', 0},  // ナニヌネノ
    {u'\uFF8A', 0}, {u'\uFF8A', kVoiced}, {u'\uFF8A', kSemiVoiced},                  // ハバパ
    {u'\uFF8B', 0}, {u'\uFF8B', kVoiced}, {u'\uFF8B', kSemiVoiced},                  // ヒビピ
    {u'\uFF8C', 0}, {u'\uFF8C', kVoiced}, {u'\uFF8C', kSemiVoiced},                  // フブプ
    {u'\uFF8D', 0}, {u'\uFF8D', kVoiced}, {u'\uFF8D', kSemiVoiced},                  // ヘベペ
    {u'\uFF8E', 0}, {u'\uFF8E', kVoiced}, {u'\uFF8E', kSemiVoiced},                  // ホボポ
    {u'\uFF8F', 0}, {u'\uFF90', 0}, {u'\uFF91', 0}, {u'\uFF92', 0}, {u'\uFF93', 0},  // マミムメモ
    {u'\uFF6C', 0}, {u'\uFF94', 0}, {u'\uFF6D', 0}, {u'\uFF95', 0}, {u'\uFF6E', 0},  // ャヤュユョ
    {u'\uFF96', 0},                                                                  // ヨ
    {u'\uFF97', 0}, {u'\uFF98', 0}, {u'\uFF99', 0}, {u'\uFF9A', 0}, {u'\uFF9B', 0},  // ラリルレロ
    {0, 0}, {u'\uFF9C', 0}, {0, 0}, {0, 0}, {u'\uFF66', 0}, {u'\uFF9D', 0},          // ヮワヰヱヲン
    {u'\uFF73', kVoiced}, {0, 0}, {0, 0},                                            // ヴヵヶ
    {0, 0}, {0, 0}, {0, 0}, {0, 0},                                                  // ヷヸヹヺ
    {u'\uFF65', 0}, {u'\uFF70', 0},                                                  // ・ー
};
// Narrow indexes the table by the offset from U+30A1, so it needs 0x30FC - 0x30A1 + 1 = 92
// entries. A dropped or extra entry stops the build, but two swapped ones would still pass: keep
// the entries in code point order.
static_assert(sizeof kKatakana / sizeof kKatakana[0] == 0x30FC - 0x30A1 + 1);

}  // namespace

// Works on one UTF-16 unit at a time. Surrogates fall in none of the ranges and are copied by the
// default case, so pairs stay whole; text that is already narrow comes out unchanged.
std::u16string Narrow(std::u16string_view text) {
    std::u16string out;
    // A first size only: each voiced kana adds one unit more than it had, so the string may still
    // grow.
    out.reserve(text.size());
    for (char16_t c : text) {
        // Both blocks run in the same order, so one shift serves them all: U+FF21 is 0x20 past
        // U+FF01 and becomes 0x21 + 0x20 = 0x41, the letter A.
        if (c >= u'\uFF01' && c <= u'\uFF5E') {
            out.push_back(static_cast<char16_t>(c - 0xFF01 + 0x21));
        } else if (c == u'\u3000') {
            out.push_back(u' ');
        } else if (c >= u'\u30A1' && c <= u'\u30FC' && kKatakana[c - 0x30A1].kana != 0) {
            const HalfForm& h = kKatakana[c - 0x30A1];
            out.push_back(h.kana);
            // U+30AC has offset 11, whose entry gives U+FF76 and then U+FF9E.
            if (h.mark != 0) out.push_back(h.mark);
        } else {
            // Punctuation and free-standing sound marks that lie outside the table's range.
            switch (c) {
                case u'\u3002': out.push_back(u'\uFF61'); break;  // 。
                case u'\u300C': out.push_back(u'\uFF62'); break;  // 「
                case u'\u300D': out.push_back(u'\uFF63'); break;  // 」
                case u'\u3001': out.push_back(u'\uFF64'); break;  // 、
                case u'\u309B': out.push_back(kVoiced); break;    // ゛
                case u'\u309C': out.push_back(kSemiVoiced); break;  // ゜
                default: out.push_back(c);
            }
        }
    }
    return out;
}

// The two ranges are just the characters that Narrow makes out of full-width ones, the blank and
// both sound marks included.
bool HasFullWidthForm(char16_t c) {
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xFF61 && c <= 0xFF9F);
}

}  // namespace brenvik::text
