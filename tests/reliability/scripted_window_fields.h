#pragma once
// The model's fields put into the scripted window, and back, for the suite and the fuzzer alike.
#include "tests/reliability/page_model.h"
#include "tests/support/scripted_run_window.h"

#include <array>

namespace quire::reliability {

/// Each window field beside the model's field it stands for.
struct FieldPair {
    std::string FieldTexts::*window;
    std::string model::Fields::*model;
};

inline constexpr std::array FieldPairs = {
    FieldPair{&FieldTexts::author, &model::Fields::author},
    FieldPair{&FieldTexts::title, &model::Fields::title},
    FieldPair{&FieldTexts::face, &model::Fields::face},
    FieldPair{&FieldTexts::authorSize, &model::Fields::authorSize},
    FieldPair{&FieldTexts::titleSize, &model::Fields::titleSize},
    FieldPair{&FieldTexts::bodySize, &model::Fields::bodySize},
    FieldPair{&FieldTexts::headingColour, &model::Fields::headingColour},
    FieldPair{&FieldTexts::textColour, &model::Fields::textColour},
    FieldPair{&FieldTexts::indent, &model::Fields::indent},
};

/// Puts the model's fields into the window, BackgroundAttr as the window would build it.
inline void putFields(ScriptedRunWindow& window, const model::Fields& f)
{
    for (const FieldPair& pair : FieldPairs) window.fields.*pair.window = f.*pair.model;
    window.backgroundAttr = model::backgroundAttribute(f.picture);
}

/// The model's fields for the window's texts and picture name.
inline model::Fields modelFields(const FieldTexts& texts, const std::string& picture)
{
    model::Fields fields;
    for (const FieldPair& pair : FieldPairs) fields.*pair.model = texts.*pair.window;
    fields.picture = picture;
    return fields;
}

}  // namespace quire::reliability
