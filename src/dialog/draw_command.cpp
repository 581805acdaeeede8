// "作　図": write the label into temp.txt for the host, save the settings and end.
#include "app/end_program.h"
#include "dialog/brenvik.h"
#include "exchange/label_writer.h"
#include "text/file.h"

namespace brenvik::dialog {

void Brenvik::Command1_Click() {
    if (!Text8.Text().empty()) return;
    if (Combo2.Text().empty()) {
        ShowMessage(u"管種が選択されていません。");
        Combo2.SetFocus();
        return;
    }
    if (JwcTempData_.TextSelected && JwcTempData_.ChCount > 1) {
        ShowMessage(u"文字が複数選択されていますので、終了します。");
        app::EndProgram();
    }

    exchange::LabelOutput output = exchange::BuildLabelOutput(
        JwcTempData_, {Text7.Text(), Combo3.Text(), Combo4.ListIndex(), Option7.Value()});
    if (!output.error.empty()) {
        ShowMessage(output.error);
        return;
    }
    if (!output.colour_number.empty()) JwcTempData_.Cn0Parts[4] = output.colour_number;

    // The host copies whatever stands in temp.txt: a half-written file that ends after "hd"
    // would delete the selected label and draw nothing. It goes in place only when complete.
    if (!text::ReplaceFile("temp.txt", text::EncodeLines(output.lines))) {
        ShowMessage(kCannotWriteTemp);
        app::EndProgram();
    }
    Save_int();
    app::EndProgram();
}

}  // namespace brenvik::dialog
