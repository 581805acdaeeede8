// The captions of the program's windows and the messages that more than one of them shows.
#pragma once

#include <string_view>

#include "app/version.h"

namespace brenvik::dialog {

// Every window's caption ends with the program's version.
inline constexpr std::u16string_view kCaption = u"Brenvik (Jw_cad for windows only)     ver " BRENVIK_VERSION;
inline constexpr std::u16string_view kTallyCaption = u"Brenvik スリーブ集計     ver " BRENVIK_VERSION;
inline constexpr std::u16string_view kListCaption = u"Brenvik スリーブ一覧     ver " BRENVIK_VERSION;

// The host's interchange file, read at start-up.
inline constexpr std::u16string_view kCannotOpenHostFile = u"｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。";
inline constexpr std::u16string_view kHostFileBroken = u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。";
// The file that the BAT hands back to the host.
inline constexpr std::u16string_view kCannotWriteTemp = u"｢temp.txt｣ファイルを書き込めないので、終了します。";
// Memory ran out: the selection is too large for the computer.
inline constexpr std::u16string_view kOutOfMemoryTemp = u"メモリが足りないので、｢temp.txt｣ファイルを書き込まずに終了します。";
inline constexpr std::u16string_view kSelectSmaller = u"選択する範囲を分けて、もう一度お試しください。";

}  // namespace brenvik::dialog
