#pragma once
// The system dialogs and the shell for tests: each records its calls and answers from a script.
#include "platform/colour_dialog.h"
#include "platform/open_file_dialog.h"
#include "platform/open_file_record.h"
#include "platform/shell.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quire {

/// Answers OK with a colour and custom slots, or Cancel (with or without slots changed first).
class ScriptedColourDialog : public ColourDialog {
public:
    struct Answer {
        std::uint32_t colour;
        std::optional<std::array<std::uint32_t, 16>> customColours;  ///< slots the user left, if changed
        bool confirmed = true;  ///< false: the user changed the slots, then cancelled
    };
    std::int32_t ChooseColorA(CHOOSECOLOR& record) override
    {
        std::array<std::uint32_t, 16> offered{};
        for (std::size_t i = 0; i < offered.size(); ++i) offered[i] = record.lpCustColors[i];
        calls.push_back({record, offered});
        if (answers.empty()) return 0;
        const std::optional<Answer> answer = answers.front();
        answers.pop_front();
        if (!answer) return 0;
        // A dialog may edit the slots in place while it is open, one that is then cancelled too.
        if (answer->customColours)
            for (std::size_t i = 0; i < 16; ++i) record.lpCustColors[i] = (*answer->customColours)[i];
        if (!answer->confirmed) return 0;
        record.rgbResult = answer->colour;
        return 1;
    }
    struct Call {
        CHOOSECOLOR record;                        ///< as handed in
        std::array<std::uint32_t, 16> offeredSlots;  ///< the custom colours it opened with
    };
    std::vector<Call> calls;
    std::deque<std::optional<Answer>> answers;  ///< nothing (or an empty queue) is Cancel
};

/// Answers with a chosen path written back as the real dialog writes it, or Cancel. The
/// user never changes the filter, so the one the dialog opens with is the one written back.
class ScriptedOpenFileDialog : public OpenFileDialog {
public:
    std::int32_t GetOpenFileNameA(OPENFILENAME& record) override
    {
        calls.push_back(record);
        if (answers.empty()) return 0;
        const std::optional<std::string> path = answers.front();
        answers.pop_front();
        if (!path) return 0;
        const std::uint32_t filter = openingFilterIndex(record, filterList(record).size());
        return writeChosenFile(record, *path, filter) ? 1 : 0;
    }
    std::vector<OPENFILENAME> calls;                 ///< each record as handed in
    std::deque<std::optional<std::string>> answers;  ///< paths the user picks in order; nothing is Cancel
};

class ScriptedShell : public Shell {
public:
    struct Call {
        HWND owner;
        std::string operation, file, parameters, directory;
        std::int32_t showCommand;
    };
    std::int32_t ShellExecuteA(HWND owner, const std::string& operation, const std::string& file,
                               const std::string& parameters, const std::string& directory,
                               std::int32_t showCommand) override
    {
        calls.push_back({owner, operation, file, parameters, directory, showCommand});
        return 42;
    }
    /// Answers from `applications`, by the file's extension (".chm"); unknown types have none.
    std::int32_t FindExecutableA(const std::string& file, const std::string&, std::string& application) override
    {
        const std::size_t dot = file.rfind('.');
        const auto found = applications.find(dot == std::string::npos ? std::string() : file.substr(dot));
        if (found == applications.end()) return shell_result::NoAssociation;
        application = found->second;
        return shell_result::Found;
    }
    std::vector<Call> calls;
    std::map<std::string, std::string> applications;  ///< extension to application
};

}  // namespace quire
