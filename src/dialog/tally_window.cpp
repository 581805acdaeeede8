// The tally window's start-up and its three buttons.
#include "dialog/tally_window.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "app/end_program.h"
#include "dialog/brenvik.h"
#include "tally/pipe_type_order.h"
#include "tally/tally_csv.h"
#include "tally/tally_table.h"
#include "text/file.h"
#include "text/number.h"

namespace brenvik::dialog {
namespace {

std::vector<std::u16string> Captions() {
    return {std::begin(tally::kColumnCaptions), std::end(tally::kColumnCaptions)};
}

// The working folder as the user would read it; empty when it cannot be told.
std::u16string WorkingFolder() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::current_path(ec);
    if (ec) return {};
    try {
        return folder.u16string();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

TallyWindow::TallyWindow(app::Platform& platform)
    : caption_(u"Brenvik スリーブ集計" + std::u16string(kCaption.substr(kCaption.find(u"     ver")))),
      TallyList(form_, "TallyList", 0, Captions()),
      TallyNotLabels(form_, "TallyNotLabels", 1, {u"注記でない文字"}),
      TallyDraw(form_, "TallyDraw", 2, false),
      TallySave(form_, "TallySave", 3, false),
      TallyClose(form_, "TallyClose", 4, true),
      platform_(platform) {
    TallyDraw.on_click = [this] { TallyDraw_Click(); };
    TallySave.on_click = [this] { TallySave_Click(); };
    TallyClose.on_click = [this] { TallyClose_Click(); };
    form_.SetFocus(TallyList);
}

std::u16string TallyWindow::CountedText() const {
    return u"集計した注記: " + text::IntText(tally_.counted) + u" 件";
}

std::u16string TallyWindow::NotLabelsText() const {
    return u"注記でない文字: " + text::IntText(static_cast<long long>(tally_.not_labels.size())) + u" 件";
}

void TallyWindow::ShowMessage(std::u16string_view text, app::Icon icon) {
    platform_.ShowMessage(text, Caption(), icon);
}

void TallyWindow::Form_Load() {
    platform_.ShowDialog();
    std::vector<std::u16string> order = tally::SavedPipeTypeOrder();
    tally::SourceResult read = tally::ReadTallySourceFile();
    if (read.error == exchange::JwcTempError::CannotOpen) {
        ShowMessage(u"｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。");
        app::EndProgram();
    }
    if (read.error == exchange::JwcTempError::NotFromHost) {
        ShowMessage(u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。");
        app::EndProgram();
    }
    source_ = std::move(read.source);
    tally_ = tally::CountLabels(source_.texts, order);
    // The texts are held by the tally now; the source keeps only what the table needs.
    source_.texts = {};

    std::vector<std::vector<std::u16string>> rows;
    rows.reserve(tally_.rows.size());
    for (const tally::TallyRow& r : tally_.rows) rows.push_back({r.diameter, r.length, r.type, text::IntText(r.count)});
    TallyList.SetRows(std::move(rows));
    std::vector<std::vector<std::u16string>> others;
    others.reserve(tally_.not_labels.size());
    for (const std::u16string& t : tally_.not_labels) others.push_back({t});
    TallyNotLabels.SetRows(std::move(others));
    // Nothing to draw or save without a label.
    TallyDraw.SetEnabled(!tally_.rows.empty());
    TallySave.SetEnabled(!tally_.rows.empty());
}

void TallyWindow::TallyDraw_Click() {
    if (tally_.rows.empty()) return;
    tally::TableOutput table = tally::BuildTallyTable(source_, tally_);
    if (!table.error.empty()) {
        ShowMessage(table.error);
        return;
    }
    // The host copies whatever stands in temp.txt: it goes in place only when complete.
    if (!text::ReplaceFile("temp.txt", text::EncodeLines(table.lines))) {
        ShowMessage(u"｢temp.txt｣ファイルを書き込めないので、終了します。");
        app::EndProgram();
    }
    app::EndProgram();
}

void TallyWindow::TallySave_Click() {
    if (tally_.rows.empty()) return;
    tally::CsvPlace place = tally::PlaceCsv(source_.host.DrawingPath, WorkingFolder(),
                                            static_cast<char16_t>(std::filesystem::path::preferred_separator));
    bool saved = false;
    try {
        saved = text::ReplaceFile(std::filesystem::path(place.path), text::EncodeLines(tally::TallyCsvLines(tally_)));
    } catch (const std::exception&) {
        saved = false;  // a path that names no file
    }
    if (!saved) {
        ShowMessage(u"｢" + place.path +
                    u"｣を保存できませんでした。\r\n\r\nフォルダに書き込めるか、ファイルを開いていないか確かめてください。");
        return;
    }
    if (place.in_working_folder)
        ShowMessage(u"図面が保存されていないので、スリーブ集計を作業フォルダに保存しました。\r\n\r\n" + place.path,
                    app::Icon::None);
    else
        ShowMessage(u"スリーブ集計を保存しました。\r\n\r\n" + place.path, app::Icon::None);
}

void TallyWindow::TallyClose_Click() { app::EndProgram(); }

}  // namespace brenvik::dialog
