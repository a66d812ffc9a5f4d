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
        int answer = 0;  ///< the button code it returned
    };

    int show(const std::string& prompt, int style, const std::string& title) override
    {
        const std::size_t call = calls.size();
        calls.push_back({prompt, style, title});
        if (onShow) onShow(calls.back());
        if (answers.empty() && style == message_style::WarningYesNo)
            throw std::logic_error("unscripted question: " + prompt);
        int answer = button_code::Ok;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return calls[call].answer = answer;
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
