#pragma once
// Message box for tests: records every call and answers from a queue. A Yes/No question
// with no answer queued is a fault of the test and throws.
#include "platform/message_box.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quire {

class ScriptedMessageBox : public MessageBox {
public:
    struct Call {
        std::string prompt;
        int style;
        std::string title;
    };

    int show(const std::string& prompt, int style, const std::string& title) override
    {
        calls.push_back({prompt, style, title});
        if (onShow) onShow(calls.back());
        if (!answers.empty()) {
            const int answer = answers.front();
            answers.pop_front();
            return answer;
        }
        if (style == message_style::WarningYesNo) throw std::logic_error("unscripted question: " + prompt);
        return button_code::Ok;
    }

    /// The prompts of every call so far.
    std::vector<std::string> prompts() const
    {
        std::vector<std::string> shown;
        for (const Call& call : calls) shown.push_back(call.prompt);
        return shown;
    }

    std::vector<Call> calls;
    std::deque<int> answers;
    std::function<void(const Call&)> onShow;  ///< runs inside the modal call, before it returns
};

}  // namespace quire
