// brenvik-script: runs the dialog headless in a working folder and plays a script of user actions.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "dialog/forms.h"
#include "headless/form_runner.h"
#include "headless/headless_platform.h"
#include "script/script.h"
#include "settings/check_tar32dll.h"

namespace {

// Reads the options and a script, builds the chosen form and plays the script on it, with the
// transcript going to standard output. Options, script and working folder are all checked before
// the form is made; a failure there is reported on standard error with exit code 2. Once the run
// returns, the exit code is 0.
int Usage() {
    std::fprintf(stderr,
                 "usage: brenvik-script [%s] [--dir DIR] [--archiver present|missing|no-function]\n"
                 "                      [--progress-after MS] SCRIPT\n"
                 "  --progress-after: start-up's long work shows its progress window after MS milliseconds\n"
                 "  (never without it)\n",
                 brenvik::dialog::FormWords("--").c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace brenvik;
    std::string dir;
    std::string script_path;
    int32_t archiver = 1;
    std::optional<std::chrono::milliseconds> progress_after;
    const dialog::FormChoice* form = &dialog::LabelDialog();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // --tally: the window of the host's tally BAT instead of the label dialog.
        if (const dialog::FormChoice* other = arg.size() > 2 && arg.starts_with("--") ? dialog::FindForm(arg.substr(2)) : nullptr) {
            form = other;
        } else if (arg == "--dir" && i + 1 < argc) {
            // The value is taken by advancing i. A `--dir` given last fails the bound check,
            // matches no later branch and ends in the usage message.
            dir = argv[++i];
        } else if (arg == "--progress-after" && i + 1 < argc) {
            progress_after = script::ReadMilliseconds(argv[++i]);
            if (!progress_after) return Usage();
        } else if (arg == "--archiver" && i + 1 < argc) {
            std::string v = argv[++i];
            if (v == "present") archiver = 1;
            else if (v == "missing") archiver = settings::kTar32Missing;
            else if (v == "no-function") archiver = 0;
            else return Usage();
        } else if (script_path.empty() && (arg == "-" || arg[0] != '-')) {
            script_path = arg;
        } else {
            return Usage();
        }
    }
    if (script_path.empty()) return Usage();

    std::string source;
    if (script_path == "-") {
        source.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        // Opened before the folder change below, so a relative script path counts from the folder
        // the program was started in, not from `--dir`.
        std::ifstream in(script_path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "brenvik-script: cannot read %s\n", script_path.c_str());
            return 2;
        }
        source.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Parsed only after all options are read, because the control table depends on the chosen
    // form, whose option may follow the script path.
    auto parsed = script::ParseScript(source, form->table);
    if (auto* error = std::get_if<script::ScriptError>(&parsed)) {
        std::fprintf(stderr, "brenvik-script: line %d: %s\n", error->line, error->message.c_str());
        return 2;
    }
    if (!dir.empty()) {
        std::error_code ec;
        std::filesystem::current_path(dir, ec);
        if (ec) {
            std::fprintf(stderr, "brenvik-script: cannot enter %s\n", dir.c_str());
            return 2;
        }
    }

    auto emit = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        // Flushed line by line, so a reader on a pipe sees each event at once and lines already
        // emitted survive an abnormal end.
        std::fflush(stdout);
    };
    // Declared before the model, which is built on it, so that it is destroyed after the model.
    headless::HeadlessPlatform platform(emit, archiver);
    std::unique_ptr<ui::FormModel> model = form->make(platform);
    // Must be set before RunForm, which begins with the form's start-up work.
    model->Form().progress.delay = progress_after;
    headless::RunForm(*model, platform, std::get<std::vector<script::Action>>(parsed), emit);
    return 0;
}
